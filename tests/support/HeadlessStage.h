#pragma once
// A stage on the headless host for tests: the real loop on SDL's dummy drivers, with the clock
// held still so that frames and timers run exactly when the test says.
//
//   testing_support::HeadlessStage s;
//   s.stage().addChild(screen);
//   s.pumpFrames(3);
//   s.click(400, 300);               // layout coordinates, whatever the window size
//   s.key(platform::display::Keyboard::ENTER, 13);
//   EXPECT_EQ(s.pixel(10, 10), 0xFF000000u);
#include <cstdint>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/host/Host.h"
#include "platform/services/Clock.h"
#include "platform/stage/Stage.h"

namespace testing_support {

class HeadlessStage {
  public:
    explicit HeadlessStage(int windowWidth = 800, int windowHeight = 600);

    platform::stage::Stage& stage() { return host_.stage(); }
    platform::host::Host& host() { return host_; }
    platform::services::FixedClock& clock() { return clock_; }

    // Runs n frames: each moves the clock on to the next frame's time and runs one pass of the loop
    // (timers due by then run too).
    void pumpFrames(int n = 1);
    // Moves the clock on by ms and runs one pass (a frame runs only if one fell due).
    void advance(std::int64_t ms);

    // Mouse input at layout coordinates, sent through the window's event queue; each runs one pass.
    void mouseMove(double x, double y);
    void mouseDown(double x, double y);
    void mouseUp(double x, double y);
    // Move, press and release at one point.
    void click(double x, double y);
    // True when the innermost object the window finds under the layout point belongs to the target.
    bool hits(double x, double y, const platform::display::DisplayObject& target);
    // Clicks the middle of the button's top half, as a player aims at a button, when it is shown and
    // nothing covers that point, then runs a frame; false (and no click) otherwise.
    bool pressButton(const platform::display::DisplayObject& button);
    // Wheel notches, positive away from the player (three steps of delta each).
    void wheel(int notches);
    // A key press and release with the game's key code and character code; runs one pass.
    void key(unsigned keyCode, unsigned charCode = 0, bool shift = false, bool ctrl = false);
    // Text typed by the player into the focused field; runs one pass.
    void type(const std::string& utf8);

    // Input as the window itself delivers it, for players that send what no real key would: each
    // pushes the window's own events and runs one pass. Mouse points here are window pixels.
    // A drag: press at the first point, `moves` motions on the way, release at the last.
    void windowDrag(int x0, int y0, int x1, int y1, int moves);
    // A press and release of the window's key `sym` (any value) with the window's modifier bits.
    void windowKey(int sym, unsigned modifiers);
    // Typed text as the window hands it over, any bytes (cut to the 31 the window's event holds).
    void windowText(const std::string& bytes);
    // Text the input method is still composing, any bytes (cut as above).
    void windowComposing(const std::string& bytes);
    // The window resized as a player would; the stage hears of it on this pass.
    void resize(int width, int height);

    // The picture as the window shows it (drawn first if anything changed).
    const platform::display::BitmapData& frame() { return host_.frame(); }
    // The pixel (0xAARRGGBB) the window shows at a layout point.
    std::uint32_t pixel(double x, double y);
    bool writePng(const std::string& path) { return frame().writePng(path); }

  private:
    void pushMouse(std::uint32_t type, double x, double y);

    platform::services::FixedClock clock_;
    platform::host::Host host_;
};

}  // namespace testing_support
