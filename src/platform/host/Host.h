#pragma once
// The host loop: one thread, one pass after another. Each pass reads the window's events and hands
// them to the stage, runs the due main-loop timers, sends the frame event when one is due (at the
// stage's frame rate), draws when anything changed and presents the picture in the window.
//
// Every handler the loop calls is guarded: an exception is logged as "ERROR - ..." to the trace
// output and the loop goes on. The headless host runs the same loop on SDL's dummy video and audio
// drivers, without a screen, for tests.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/stage/Stage.h"

typedef union SDL_Event SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace platform::host {

struct HostOptions {
    std::string title = "Tolvane 2";
    int width = 800;  // window size in pixels
    int height = 600;
    bool headless = false;
    bool fullScreen = false;
};

class Host {
  public:
    // Whether the display can show a window full screen, asked without switching to it.
    static bool fullScreenAvailable();

    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // False when SDL or the window could not start (logged); the loop then does nothing.
    bool ok() const { return window_ != nullptr; }
    stage::Stage& stage() { return *stage_; }
    const std::shared_ptr<stage::Stage>& stagePtr() const { return stage_; }

    // One pass of the loop; never waits.
    void runOnce();
    // Passes until quit() or the window is closed, sleeping until the next event or frame.
    void run();
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Milliseconds until the next frame event is due (0 when it is due now).
    std::int64_t msUntilNextFrame() const;
    std::uint64_t framesRun() const { return framesRun_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

    // The picture as last drawn (window pixels), drawn first if anything changed.
    const display::BitmapData& frame();

    // Resizes the window as a player would (the stage gets its resize event on the next pass).
    void resizeWindow(int width, int height);

    // Runs fn, logging an exception as "ERROR - <what>: <message>"; true when it did not throw.
    template <class F>
    static bool guarded(const char* what, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            reportFailure(what, e.what());
        } catch (...) {
            reportFailure(what, "unknown exception");
        }
        return false;
    }

  private:
    static void reportFailure(const char* what, const char* message);
    void handleEvent(const SDL_Event& event);
    void syncWindowSize();
    void frameTick(std::int64_t now);
    bool draw();
    void present();
    void syncTextInput();
    void syncCursor();
    void applyDisplayState(stage::DisplayState state);
    double pixelRatio() const;

    HostOptions options_;
    std::shared_ptr<stage::Stage> stage_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the window's size before full screen
    SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
    int cursorShown_ = -1;
    bool textInputOn_ = false;
    stage::Rect textInputRect_;
    std::unique_ptr<display::BitmapData> frame_;
    // The last size no bitmap could be made for (0 when none).
    int refusedWidth_ = 0;
    int refusedHeight_ = 0;
    render::Renderer renderer_;
    bool presentNeeded_ = true;
    bool quit_ = false;
    bool sdlStarted_ = false;

    double frameRateUsed_ = 0;
    std::int64_t frameBaseMs_ = 0;
    std::uint64_t frameIndex_ = 0;  // frames since frameBaseMs_
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform::host
