#pragma once
// The base of every screen: a container that the interface root puts into one of its layers when
// the screen shows and takes out again when it hides.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/stage/StageLayout.h"

namespace tolvane2::gui {

class Menu : public platform::display::DisplayObjectContainer {
  public:
    // Puts the screen on top of its layer of the interface; a screen the interface does not know
    // stays hidden (logged).
    virtual void show();
    virtual void hide();
    // Whether the screen is in its layer of the interface (which stands on the stage from start-up
    // on), so a box shown while the interface is still being built already counts as shown.
    bool showing() const;
    // Lays the screen out for the visible part of the layout; run on show and after every resize.
    virtual void fit(const platform::stage::Rect& visible) { (void)visible; }

  protected:
    // The tutorial box and the message box sit in the top layer, above every other screen.
    virtual bool inTopLayer() const { return false; }
};

}  // namespace tolvane2::gui
