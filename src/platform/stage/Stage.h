#pragma once
// The stage: the root of the display tree, in the 800x600 layout's coordinates, and the one place
// where window input enters the tree.
//
// The host hands it window events (window pixels); the stage maps them through its scale mode and
// alignment and sends mouse events to the topmost object whose drawn pixels are opaque under the
// pointer (an object that is not mouse-enabled lets the pointer through to what lies beneath, a
// container whose children are not mouse-enabled takes their events itself), and key events to the
// object with the keyboard focus, from where they bubble up to the stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/stage/StageLayout.h"

namespace platform::display {
class TextField;
}

namespace platform::stage {

enum class DisplayState { Normal, FullScreen };
enum class Cursor { Arrow, Hand, IBeam };

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

class Stage : public display::DisplayObjectContainer {
  public:
    static constexpr std::int64_t kDoubleClickMs = 500;

    Stage();
    ~Stage() override;

    // The window's size in pixels, whatever the scale mode.
    int stageWidth() const { return layout_.windowWidth(); }
    int stageHeight() const { return layout_.windowHeight(); }
    ScaleMode scaleMode() const { return layout_.scaleMode(); }
    void setScaleMode(ScaleMode mode);
    Align align() const { return layout_.align(); }
    void setAlign(Align align);
    const StageLayout& layout() const { return layout_; }
    // Bumped whenever the mapping from layout to window changes (size, mode, alignment).
    std::uint64_t layoutRevision() const { return layoutRevision_; }

    // Frames per second; held to 0.01..1000.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);

    // The colour behind everything, 0xRRGGBB.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    DisplayState displayState() const { return displayState_; }
    // Asks the host to switch the window; sends Event::FULLSCREEN. The window's new size arrives
    // as a resize.
    void setDisplayState(DisplayState state);
    void setDisplayStateHandler(std::function<void(DisplayState)> handler) {
        displayStateHandler_ = std::move(handler);
    }

    // The object with the keyboard focus, or none (keys then go to the stage itself). Focusing the
    // stage is the same as none. Sends FocusEvent::FOCUS_OUT and FOCUS_IN.
    display::DisplayObject* focus() const;
    void setFocus(display::DisplayObject* object);

    // The host's input, in window pixels.
    void windowResized(int width, int height);
    void mouseMove(double windowX, double windowY, Modifiers mods = {});
    void mouseDown(double windowX, double windowY, Modifiers mods = {});
    void mouseUp(double windowX, double windowY, Modifiers mods = {});
    // Steps away from the player are positive.
    void mouseWheel(int delta, Modifiers mods = {});
    // The pointer left the window.
    void mouseLeave();
    void keyDown(unsigned keyCode, unsigned charCode, Modifiers mods = {});
    void keyUp(unsigned keyCode, unsigned charCode, Modifiers mods = {});
    // Text typed or committed by the IME, and text the IME is still composing.
    void textInput(const std::string& utf8);
    void textEditing(const std::string& utf8);
    // Sends over/out again when the tree changed under a pointer that stood still (once a frame).
    void refreshPointer();

    // The topmost mouse target under a layout point (the stage itself where nothing is).
    display::DisplayObject* targetAt(double layoutX, double layoutY) const;
    // The object the pointer is over now, or none.
    display::DisplayObject* pointerTarget() const;
    Cursor cursor() const;

    // Whether the host should take text input (an input field has the focus), and where the caret
    // is in window pixels, so the IME can place its candidate window.
    bool wantsTextInput() const;
    Rect textInputRect() const;

  private:
    using Ptr = std::shared_ptr<display::DisplayObject>;
    void setPointerTarget(const Ptr& target, Modifiers mods);
    void sendMouse(display::DisplayObject* target, const char* type, Modifiers mods, int delta = 0,
                   display::DisplayObject* related = nullptr);
    display::TextField* focusedField() const;
    void checkFocusStillShown();
    void dispatchKey(const std::string& type, unsigned keyCode, unsigned charCode, Modifiers mods);

    StageLayout layout_;
    std::uint64_t layoutRevision_ = 1;
    double frameRate_ = 30;
    std::uint32_t color_ = 0x000000;
    DisplayState displayState_ = DisplayState::Normal;
    std::function<void(DisplayState)> displayStateHandler_;

    std::weak_ptr<display::DisplayObject> focus_;
    std::weak_ptr<display::DisplayObject> over_;
    std::weak_ptr<display::DisplayObject> pressed_;
    std::weak_ptr<display::DisplayObject> lastClick_;
    std::int64_t lastClickMs_ = 0;
    bool pointerInside_ = false;
    bool buttonDown_ = false;
    double pointerX_ = 0;  // layout coordinates
    double pointerY_ = 0;
    std::uint64_t seenTreeRevision_ = 0;
};

}  // namespace platform::stage
