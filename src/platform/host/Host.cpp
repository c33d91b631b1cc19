/*
 * Drives a stage from an SDL window: events, time and window size go in, and a bitmap comes out
 * through a streaming texture. run() repeats runOnce(), which takes input first, then timers,
 * sound and a due frame, then brings the pointer, text input and cursor up to date and presents
 * last. frameTick() decides when a frame is due, draw() renders the stage into frame_, and
 * present() copies frame_ to the window when presentNeeded_ is set. The stage works in window
 * units and frame_ in pixels, with pixelRatio() between them.
 */
#include "platform/host/Host.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/display/Frame.h"
#include "platform/display/Log.h"
#include "platform/host/Keys.h"
#include "platform/services/Clock.h"
#include "platform/services/Timers.h"
#include "platform/sound/Sound.h"

namespace platform::host {
namespace {

// The KMOD masks cover the left and right key of each kind, so either one sets its flag.
stage::Modifiers modifiersOf(std::uint16_t mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

// For mouse events, which carry no modifier state of their own; key events bring theirs in
// keysym.mod.
stage::Modifiers currentModifiers() {
    return modifiersOf(static_cast<std::uint16_t>(SDL_GetModState()));
}

}  // namespace

bool Host::fullScreenAvailable() {
    // Only a real display can show a window full screen; the headless drivers have none.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL gives null here when no video driver has been started, so the test comes before
    // strcmp().
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
    SDL_DisplayMode mode;
    return SDL_GetNumVideoDisplays() > 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0;
}

void Host::reportFailure(const char* what, const char* message) {
    // Through the tree's error sink, which writes "ERROR - ..." to the trace unless the game
    // takes the errors into its own log.
    display::logError(std::string(what) + ": " + message);
}

Host::Host(HostOptions options) : options_(std::move(options)), stage_(std::make_shared<stage::Stage>()) {
    // The hints must be set before SDL_InitSubSystem(), which picks the driver. Override priority
    // makes them win over the environment variables of the same name.
    if (options_.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        reportFailure("Could not start SDL", SDL_GetError());
        return;
    }
    // Records that the destructor has a subsystem to release. The early return above leaves it
    // unset, so a failed start is not matched by a quit.
    sdlStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options_.width), std::max(1, options_.height), flags);
    if (!window_) {
        reportFailure("Could not open the window", SDL_GetError());
        return;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, options_.headless ? SDL_RENDERER_SOFTWARE : 0);
    // Falls back to drawing in software when the default renderer cannot be made.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) reportFailure("Could not draw into the window", SDL_GetError());
    // SDL starts taking text at once; only a focused input field should.
    SDL_StopTextInput();
    cursors_[int(stage::Cursor::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursors_[int(stage::Cursor::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    cursors_[int(stage::Cursor::IBeam)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);

    // Set before the handler is installed: the window was already created full screen, so
    // applyDisplayState() need not run for it.
    if (options_.fullScreen) stage_->setDisplayState(stage::DisplayState::FullScreen);
    stage_->setDisplayStateHandler([this](stage::DisplayState s) { applyDisplayState(s); });
    syncWindowSize();
    frameRateUsed_ = stage_->frameRate();
    frameBaseMs_ = services::Clock::nowMs();
}

Host::~Host() {
    // The handler captures this, and the stage is shared and may outlive the host, so it must be
    // detached before anything is torn down.
    stage_->setDisplayStateHandler(nullptr);
    if (textInputOn_) SDL_StopTextInput();
    for (SDL_Cursor*& c : cursors_) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    // Goes from the inside out: the texture belongs to the renderer and the renderer to the
    // window, and all of them need the video subsystem still running.
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts subsystem starts, so this gives back just the one made by the constructor.
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (options_.headless) {
        // A later host in the same process chooses its drivers afresh.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
}

// Runs on window events and again at the start of each runOnce(), so a size that changed without
// an event still reaches the stage. A changed size asks for a present even if the next draw finds
// nothing new.
void Host::syncWindowSize() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != stage_->stageWidth() || h != stage_->stageHeight()) presentNeeded_ = true;
    guarded("resize", [&] { stage_->windowResized(w, h); });
}

// Just asks SDL for the size, at least 1 by 1. The stage hears of it through syncWindowSize().
void Host::resizeWindow(int width, int height) {
    if (window_) SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

// Pixels per window unit: a window 800 units wide with 1600 pixels of output gives 2. Falls back
// to 1 when either size cannot be had, so callers can multiply without a check.
double Host::pixelRatio() const {
    if (!window_ || !sdlRenderer_) return 1;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph) != 0 || w <= 0 || pw <= 0) return 1;
    return double(pw) / w;
}

void Host::applyDisplayState(stage::DisplayState state) {
    if (!window_) return;
    bool full = state == stage::DisplayState::FullScreen;
    // Remembers the windowed size on the way into full screen. The flag test skips a window that
    // is already full screen, whose size would overwrite the one to go back to.
    if (full && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        reportFailure("Could not switch full screen", SDL_GetError());
        return;
    }
    // Without a window manager to restore it, the window would keep the screen's size.
    if (!full && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void Host::handleEvent(const SDL_Event& e) {
    stage::Stage& s = *stage_;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                syncWindowSize();
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                presentNeeded_ = true;
            else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                s.mouseLeave();
            break;
        case SDL_MOUSEMOTION:
            // SDL reports mouse positions in window units, the same ones the stage is sized in, so
            // no pixel ratio is applied.
            s.mouseMove(e.motion.x, e.motion.y, currentModifiers());
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) s.mouseDown(e.button.x, e.button.y, currentModifiers());
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) s.mouseUp(e.button.x, e.button.y, currentModifiers());
            break;
        case SDL_MOUSEWHEEL: {
            // Three steps per notch, positive away from the player.
            int steps = e.wheel.y * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            if (steps != 0) s.mouseWheel(steps * 3, currentModifiers());
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto mod = e.key.keysym.mod;
            unsigned keyCode = keyCodeOf(e.key.keysym.sym);
            unsigned charCode = charCodeOf(e.key.keysym.sym, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CAPS) != 0);
            // A key that maps to neither a key code nor a character is not passed on.
            if (keyCode == 0 && charCode == 0) break;
            if (e.type == SDL_KEYDOWN)
                s.keyDown(keyCode, charCode, modifiersOf(mod));
            else
                s.keyUp(keyCode, charCode, modifiersOf(mod));
            break;
        }
        // Carries committed text, while SDL_TEXTEDITING below carries what the IME is still
        // composing. Both arrive while text input is on, which syncTextInput() controls.
        case SDL_TEXTINPUT:
            s.textInput(e.text.text);
            break;
        case SDL_TEXTEDITING:
            s.textEditing(e.edit.text);
            break;
        default:
            break;
    }
}

// Uses the same formula as frameTick(), so both agree on when a frame is due. Rounding up keeps
// the loop from waking a fraction of a millisecond early and finding nothing to do.
std::int64_t Host::msUntilNextFrame() const {
    double due = frameBaseMs_ + frameIndex_ * 1000.0 / frameRateUsed_;
    double wait = due - static_cast<double>(services::Clock::nowMs());
    return wait <= 0 ? 0 : static_cast<std::int64_t>(std::ceil(wait));
}

// Due times are counted from a fixed base, so a slightly late frame does not delay the later ones.
// At 25 frames per second with base 1000 and index 5, the frame is due at 1200; run at 1210, it is
// still followed by one due at 1240.
void Host::frameTick(std::int64_t now) {
    double fps = stage_->frameRate();
    // A new rate starts a new base, since the old index would put the due time in the wrong place.
    // With the index at 0 the frame is due now and runs in this call.
    if (fps != frameRateUsed_) {
        frameRateUsed_ = fps;
        frameBaseMs_ = now;
        frameIndex_ = 0;
    }
    double interval = 1000.0 / fps;
    double due = frameBaseMs_ + frameIndex_ * 1000.0 / fps;
    if (static_cast<double>(now) < due) return;
    // A loop that fell behind (a long handler, a suspended laptop) goes on from now instead of
    // running the missed frames in a burst.
    if (static_cast<double>(now) - due >= interval) {
        frameBaseMs_ = now;
        frameIndex_ = 0;
    }
    ++frameIndex_;
    ++framesRun_;
    guarded("enterFrame", [&] { display::runFrame(*stage_); });
    // draw() stands first because || would skip it whenever a present is already pending.
    presentNeeded_ = draw() || presentNeeded_;
}

// Renders the stage into frame_ at the window's pixel size and tells whether the picture was
// redrawn. It leaves frame_ non-null even when no bitmap of that size can be made; frame() depends
// on that.
bool Host::draw() {
    double ratio = pixelRatio();
    int w = std::max(1, static_cast<int>(std::lround(stage_->stageWidth() * ratio)));
    int h = std::max(1, static_cast<int>(std::lround(stage_->stageHeight() * ratio)));
    // Sets the alpha byte so that the background is opaque; the stage's colour fills the rest.
    std::uint32_t background = 0xFF000000u | stage_->color();
    if (!frame_ || frame_->width() != w || frame_->height() != h) {
        // A window too large for any bitmap is told once, not every frame; a new size tries again.
        if (w == refusedWidth_ && h == refusedHeight_ && frame_) return false;
        auto made = std::make_unique<display::BitmapData>(w, h, false, background);
        if (!made->valid()) {
            refusedWidth_ = w;
            refusedHeight_ = h;
            // An earlier picture is kept when the new size is refused. The invalid bitmap is
            // stored only when there is none yet, and present() skips it.
            if (!frame_) frame_ = std::move(made);
            return false;
        }
        refusedWidth_ = refusedHeight_ = 0;
        frame_ = std::move(made);
    }
    const stage::StageLayout& l = stage_->layout();
    // Combines two scales: the stage's own layout within the window, and the window's units to
    // pixels. Offsets are multiplied by the ratio as well, or the picture would shift on a
    // high-density display.
    display::Matrix m{ratio * l.scaleX(), 0, 0, ratio * l.scaleY(), ratio * l.offsetX(), ratio * l.offsetY()};
    // Stays false unless render() returns true, so an unfinished draw is not counted in
    // framesDrawn_.
    bool drew = false;
    guarded("draw", [&] { drew = renderer_.render(*stage_, *frame_, m, background); });
    if (drew) ++framesDrawn_;
    return drew;
}

void Host::present() {
    // Cleared first, so a failure below is not retried on every pass but waits for the next
    // request.
    presentNeeded_ = false;
    if (!sdlRenderer_ || !frame_ || !frame_->valid()) return;
    // The texture is reused while its size matches the frame. After a failed creation texture_ is
    // null, so the next present tries again even at the same size.
    if (!texture_ || textureW_ != frame_->width() || textureH_ != frame_->height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame_->width(), frame_->height());
        textureW_ = frame_->width();
        textureH_ = frame_->height();
        if (!texture_) {
            reportFailure("Could not make the window's picture", SDL_GetError());
            return;
        }
    }
    // Passes the bitmap's own stride, as its rows may be longer than width times four bytes.
    SDL_UpdateTexture(texture_, nullptr, frame_->data(), frame_->stride());
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(sdlRenderer_);
}

// Turns SDL's text input on or off when the stage's wish changes, then keeps the IME's rectangle
// at the caret. Unchanged positions are not sent again, although this runs on every pass.
void Host::syncTextInput() {
    bool want = stage_->wantsTextInput();
    if (want != textInputOn_) {
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInputOn_ = want;
    }
    if (!want) return;
    stage::Rect r = stage_->textInputRect();
    if (r.x == textInputRect_.x && r.y == textInputRect_.y && r.height == textInputRect_.height) return;
    textInputRect_ = r;
    SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.width)),
                std::max(1, static_cast<int>(r.height))};
    SDL_SetTextInputRect(&sr);
}

void Host::syncCursor() {
    int c = static_cast<int>(stage_->cursor());
    // A system cursor that could not be created is null and leaves the current one showing.
    // cursorShown_ is then not changed either.
    if (c == cursorShown_ || !cursors_[c]) return;
    SDL_SetCursor(cursors_[c]);
    cursorShown_ = c;
}

void Host::runOnce() {
    if (!ok()) return;
    // Comes before the events, so that mouse positions are handled by a stage that already knows
    // the window's size.
    syncWindowSize();
    SDL_Event e;
    while (SDL_PollEvent(&e)) guarded("input", [&] { handleEvent(e); });
    // Read once after the input, so timers and the frame of this pass work from the same moment.
    std::int64_t now = services::Clock::nowMs();
    guarded("timers", [&] { services::Timers::instance().runDue(now); });
    // Sounds that reached their end are told before the frame that may start the next.
    guarded("sound", [&] { sound::Mixer::pump(); });
    frameTick(now);
    // Follows the frame, because objects may have moved under a pointer that stood still. The
    // cursor is chosen after that, from the refreshed state.
    guarded("pointer", [&] { stage_->refreshPointer(); });
    syncTextInput();
    syncCursor();
    if (presentNeeded_) present();
}

void Host::run() {
    while (!quit_ && ok()) {
        runOnce();
        // Checked again because the pass may have handled a quit; without it the loop would still
        // wait before ending.
        if (quit_) break;
        // Sleeps until the next frame or an event; the null argument leaves the event queued for
        // runOnce(). The cap keeps timers and ended sounds served at low rates: at 5 frames per
        // second a wait of 200 ms is cut to 100.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(msUntilNextFrame(), 100)));
    }
}

// Draws on request without running a frame or presenting. The reference holds until a draw at
// another size replaces frame_.
const display::BitmapData& Host::frame() {
    draw();
    return *frame_;
}

}  // namespace platform::host
