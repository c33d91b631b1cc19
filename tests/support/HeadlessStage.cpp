/*
 * Plays the part of player and clock for a real host loop, so a test decides when anything
 * happens. Mouse, wheel and window input is queued as SDL events, and a single pass of the loop
 * then takes it in, while the game's own key codes and typed text go straight to the stage before
 * that pass. Time moves only when frames are pumped or the clock is advanced; input alone leaves
 * it where it was. Layout points are turned into window pixels on the way in, both for the mouse
 * and for reading a pixel.
 */
#include "support/HeadlessStage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

platform::host::HostOptions headlessOptions(int w, int h) {
    platform::host::HostOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    return o;
}

// A left-button mouse event at window pixels; `held` is the button state a motion reports.
void pushWindowMouse(std::uint32_t type, int x, int y, std::uint32_t held) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = held;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace

// The clock is declared before the host, so it stands at 0 before the host is built and outlives
// it.
HeadlessStage::HeadlessStage(int windowWidth, int windowHeight)
    : clock_(0), host_(headlessOptions(windowWidth, windowHeight)) {}

void HeadlessStage::pumpFrames(int n) {
    for (int i = 0; i < n; ++i) {
        clock_.advance(host_.msUntilNextFrame());
        // Counted before the pass, so a pass that ran no frame is noticed and not taken for one of
        // the n.
        std::uint64_t before = host_.framesRun();
        host_.runOnce();
        // The clock is whole milliseconds; step on until the frame has run.
        while (host_.framesRun() == before) {
            clock_.advance(1);
            host_.runOnce();
        }
    }
}

// However large ms is, the loop gets one pass, so a long jump is not the same as pumping the
// frames that would fit in it.
void HeadlessStage::advance(std::int64_t ms) {
    clock_.advance(ms);
    host_.runOnce();
}

void HeadlessStage::pushMouse(std::uint32_t type, double x, double y) {
    platform::stage::Point w = stage().layout().layoutToWindow({x, y});
    // Floor, not a plain cast, keeps points just off the window outside it: -0.5 becomes -1, where
    // a cast would give 0, the first pixel.
    pushWindowMouse(type, static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)), 0);
}

void HeadlessStage::mouseMove(double x, double y) {
    pushMouse(SDL_MOUSEMOTION, x, y);
    host_.runOnce();
}

void HeadlessStage::mouseDown(double x, double y) {
    pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    host_.runOnce();
}

void HeadlessStage::mouseUp(double x, double y) {
    pushMouse(SDL_MOUSEBUTTONUP, x, y);
    host_.runOnce();
}

// All three events are queued before the one pass, so no pass comes between press and release.
void HeadlessStage::click(double x, double y) {
    pushMouse(SDL_MOUSEMOTION, x, y);
    pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    pushMouse(SDL_MOUSEBUTTONUP, x, y);
    host_.runOnce();
}

bool HeadlessStage::hits(double x, double y, const platform::display::DisplayObject& target) {
    // Walks up from the innermost object, so a label inside a button counts as the button; with
    // nothing under the point the answer is false.
    for (auto* o = stage().targetAt(x, y); o; o = o->parent()) {
        if (o == &target) return true;
    }
    return false;
}

bool HeadlessStage::pressButton(const platform::display::DisplayObject& button) {
    if (!button.onStage() || !button.visible()) return false;
    const auto b = button.getBounds(nullptr);
    // The drop from the top edge is capped at 15: a button 40 high at y 20 is pressed at 35, one
    // 20 high at 30.
    const double x = b.x + b.width / 2, y = b.y + std::min(b.height / 2, 15.0);
    if (!hits(x, y, button)) return false;
    click(x, y);
    pumpFrames(1);
    return true;
}

void HeadlessStage::wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    host_.runOnce();
}

void HeadlessStage::key(unsigned keyCode, unsigned charCode, bool shift, bool ctrl) {
    // The game's key codes have no SDL key behind them here, so they go to the stage directly.
    platform::stage::Modifiers mods{shift, ctrl, false};
    platform::host::Host::guarded("input", [&] { stage().keyDown(keyCode, charCode, mods); });
    platform::host::Host::guarded("input", [&] { stage().keyUp(keyCode, charCode, mods); });
    host_.runOnce();
}

void HeadlessStage::type(const std::string& utf8) {
    platform::host::Host::guarded("input", [&] { stage().textInput(utf8); });
    host_.runOnce();
}

void HeadlessStage::windowDrag(int x0, int y0, int x1, int y1, int moves) {
    auto mouse = [](std::uint32_t type, int x, int y) { pushWindowMouse(type, x, y, SDL_BUTTON_LMASK); };
    mouse(SDL_MOUSEMOTION, x0, y0);
    mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    host_.runOnce();
    for (int i = 1; i <= moves; ++i) {
        // Multiplying before dividing keeps the steps even and ends exactly on the last point: 0
        // to 10 in 4 moves gives 2, 5, 7, 10. With no moves the loop is skipped and the release
        // alone carries the end point.
        mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
        host_.runOnce();
    }
    mouse(SDL_MOUSEBUTTONUP, x1, y1);
    host_.runOnce();
}

void HeadlessStage::windowKey(int sym, unsigned modifiers) {
    for (std::uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        // The event holds 16 modifier bits; higher ones are dropped.
        e.key.keysym.mod = static_cast<std::uint16_t>(modifiers);
        SDL_PushEvent(&e);
    }
    host_.runOnce();
}

namespace {

template <std::size_t N>
void copyBytes(char (&to)[N], const std::string& bytes) {
    // The cut counts bytes, not characters, so it can split a multi-byte UTF-8 character; one
    // place is kept for the closing zero.
    const std::size_t n = std::min(bytes.size(), N - 1);
    std::copy_n(bytes.data(), n, to);
    to[n] = '\0';
}

}  // namespace

void HeadlessStage::windowText(const std::string& bytes) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    copyBytes(e.text.text, bytes);
    SDL_PushEvent(&e);
    host_.runOnce();
}

void HeadlessStage::windowComposing(const std::string& bytes) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    copyBytes(e.edit.text, bytes);
    SDL_PushEvent(&e);
    host_.runOnce();
}

void HeadlessStage::resize(int width, int height) {
    host_.resizeWindow(width, height);
    host_.runOnce();
}

std::uint32_t HeadlessStage::pixel(double x, double y) {
    const auto& f = frame();
    platform::stage::Point w = stage().layout().layoutToWindow({x, y});
    // Rounded as mouse input is, so a click and a pixel read at one layout point meet the same
    // window pixel.
    return f.getPixel32(static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)));
}

}  // namespace testing_support
