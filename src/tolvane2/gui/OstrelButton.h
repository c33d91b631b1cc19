#pragma once
// The live button. No drawn button of the art is used as drawn: each screen replaces each of its
// buttons once, when it is built, by one of these, which takes over the drawn looks, the place in
// the art and the name, and adds what every button of the game shares: a click function whose
// failures are caught, the click sound on the press, a label, a selected state for toggles, one grey
// look for everything unavailable and, in the mobile build, bitmap snapshots of its looks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/ColorTransform.h"
#include "platform/display/SimpleButton.h"
#include "tolvane2/Utils.h"

namespace tolvane2::gui {

class OstrelButton : public platform::display::SimpleButton {
  public:
    using ClickFunction = std::function<void()>;
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
    using ButtonPtr = std::shared_ptr<platform::display::SimpleButton>;

    // The grey of every control that cannot be used now, on every screen.
    static inline const platform::display::ColorTransform DISABLED_COLOR{0.5, 0.5, 0.5, 1, 100, 100, 100, 0};

    OstrelButton();

    // Puts a live button in the drawn button's place and gives it back; none (logged) without a
    // drawn button. A subclass row passes itself as `button`. Without `uniqueOverState` hovering
    // keeps the look of the current selected state, as toggles want.
    static std::shared_ptr<OstrelButton> replaceButton(const ButtonPtr& originalButton,
                                                       ClickFunction clickFunction = nullptr,
                                                       const std::optional<std::string>& text = std::nullopt,
                                                       bool uniqueOverState = true,
                                                       std::shared_ptr<OstrelButton> button = nullptr,
                                                       bool makeBitmap = true);

    // A selected button rests in the drawn pressed look.
    bool selected() const { return selected_; }
    void selected(bool value);
    // Flips the selected state; gives the new one.
    bool toggle();

    // A disabled button is grey, silent and runs nothing; enabling it takes every tint away,
    // including one copied from the drawn button.
    using SimpleButton::enabled;
    void enabled(bool value);
    // The platform's name for the same switch, so that no caller can skip the grey.
    void setEnabled(bool value) { enabled(value); }

    // The label last set, none at first.
    const std::optional<std::string>& text() const { return text_; }
    void text(const std::optional<std::string>& value);
    // Writes the label into the text fields of the drawn up, over and down looks; with a kind, only
    // into the text fields inside the objects of that kind in those looks.
    void setTextInClass(const std::optional<std::string>& value, const Utils::KindTest& inClass = {});

    // Shows the drawn looks again after a caller changed them in place (texts, tints, parts taken
    // out); in the mobile build they are snapshotted anew, or the old snapshots would stay.
    void refreshLooks();

    ClickFunction clickFunction;
    // Whether the looks become bitmap snapshots in the mobile build.
    bool makeBitmap = true;
    // The drawn button replaced; its looks stay the source of this one's.
    ButtonPtr originalButton;
    DisplayObjectPtr selectedUpState, deselectedUpState, selectedOverState, deselectedOverState;

  protected:
    // In the mobile build, with makeBitmap, swaps each look for a snapshot of it.
    virtual void bitmapize();
    // No button keeps the keyboard focus when its screen opens.
    void resetFocus();
    virtual void buttonClicked();
    // The click sounds on the press, before the click.
    void buttonDown();

  private:
    // Takes the drawn looks afresh and shows the ones of the current selected state.
    void takeLooks();

    bool selected_ = false;
    std::optional<std::string> text_;
    bool uniqueOverState_ = true;
};

}  // namespace tolvane2::gui
