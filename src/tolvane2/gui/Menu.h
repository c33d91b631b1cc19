#pragma once
// The base of every screen: it adopts its clip of drawn art, wires a drawn cancel button, and is
// put into its layer of the interface root when it shows and taken out when it hides.
#include <memory>

#include "platform/stage/StageLayout.h"
#include "tolvane2/gui/OstrelSprite.h"

namespace tolvane2::gui {

class OstrelButton;

class Menu : public OstrelSprite {
  public:
    // With a clip: adopts it, and a child `cancelButton` becomes a live button that runs
    // cancelClicked.
    explicit Menu(const ClipPtr& clip = nullptr);
    ~Menu() override;

    virtual void deinit() {}
    // Hides the screen, unless its drawn cancel button is disabled.
    virtual void cancelClicked();
    // Shows the screen when it is not showing, then raises it to the top of its layer.
    void showOnTop();
    // Puts the screen on top of its layer; a screen the interface does not know stays hidden (logged).
    virtual void show();
    virtual void hide();
    void toggle();
    // Whether the screen is in its layer of the interface (which stands on the stage from start-up
    // on), so a box shown while the interface is still being built already counts as shown.
    bool showing() const;
    // Lays the screen out for the visible part of the layout; run on show and after every resize.
    virtual void fit(const platform::stage::Rect& visible) { (void)visible; }

    // The tutorial box and the message box sit in the top layer, above every other screen.
    virtual bool inTopLayer() const { return false; }

    // Esc reaches the topmost screen showing: it does what the screen's close or cancel button does,
    // checks included, and a screen without one shown keeps the key and stays. False passes the key
    // to the screen below (a screen that only goes along with another one).
    virtual bool escapePressed();
    // The drawn cancel button made live, or none.
    std::shared_ptr<OstrelButton> cancelButton() const { return cancelButton_; }

  protected:
    // A screen still to be built: every drawn button becomes live but grey and does nothing, so the
    // player sees at once that it cannot be used yet.
    void greyOutButtons();

    std::shared_ptr<OstrelButton> cancelButton_;
};

}  // namespace tolvane2::gui
