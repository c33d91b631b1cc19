/*
 * Drives the host's main loop on a headless stage and checks what comes out of it: frame events,
 * timer actions, logged failures, pixels, mouse clicks and key codes. Time is held and moves only
 * when a test advances it or pumps frames, so frame and timer counts come out exact. Tests reach
 * the scene through the stage, then run the loop and read back counters, the trace or the drawn
 * frame. Timers are added to the shared Timers instance, which the loop runs as part of its
 * passes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/host/Keys.h"
#include "platform/services/Timers.h"
#include "platform/services/Trace.h"
#include "support/HeadlessStage.h"

using namespace platform::display;
using platform::host::charCodeOf;
using platform::host::keyCodeOf;
using testing_support::HeadlessStage;

namespace {

// Steps the held clock one millisecond at a time, one pass each, as a real loop would see it.
void runFor(HeadlessStage& s, int ms) {
    // The step size matters: a jump of 1000 ms in one call is treated as a stall and gives one
    // frame, where a thousand small steps give 30.
    for (int i = 0; i < ms; ++i) s.advance(1);
}

TEST(Host, HeadlessLoopRunsFramesAtTheStageFrameRate) {
    HeadlessStage s;
    ASSERT_TRUE(s.host().ok());
    int frames = 0;
    auto counter = std::make_shared<Shape>();
    counter->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });

    s.host().runOnce();  // the first frame is due at once
    // With the pass at 0 this covers times 0 to 999. At 30 frames a second the frames fall due
    // about 33.3 ms apart, the last near 967, so the 31st, due at 1000, stays outside the count.
    runFor(s, 999);
    EXPECT_EQ(frames, 30);

    s.stage().setFrameRate(60);
    frames = 0;
    runFor(s, 1000);
    EXPECT_EQ(frames, 60);

    // A loop that stalled for seconds goes on from now: one frame, not a burst of the missed ones.
    s.stage().setFrameRate(30);
    // One pass at the new rate comes before the reset, so a frame falling due here is not counted
    // with the stalled one.
    s.advance(1);
    frames = 0;
    s.advance(5000);
    EXPECT_EQ(frames, 1);
}

TEST(Host, TimersRunOnTheLoop) {
    HeadlessStage s;
    std::vector<std::int64_t> fired;
    platform::services::Timers::instance().add(
        100, [&] { fired.push_back(platform::services::Clock::nowMs()); }, 2);
    // The two firings are due at 100 and 200. Millisecond steps let the action read the very time
    // it was due, where a single jump of 250 would record 250.
    runFor(s, 250);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 200}));
}

TEST(Host, FailuresAreLoggedAndTheLoopGoesOn) {
    HeadlessStage s;
    platform::services::TraceCapture trace;
    int frames = 0;
    auto o = std::make_shared<Shape>();
    // The count goes up before the throw, so reaching 3 shows that the listener stays registered
    // and is called again after it has failed.
    o->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        ++frames;
        throw std::runtime_error("frame handler failed");
    });
    bool timerAfter = false;
    // The failing timer falls due before the good one, so timerAfter can only become true if the
    // queue survives the exception.
    platform::services::Timers::instance().add(10, [] { throw std::logic_error("timer failed"); });
    platform::services::Timers::instance().add(20, [&] { timerAfter = true; });
    s.pumpFrames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(timerAfter);
    EXPECT_TRUE(trace.contains("ERROR - ")) << trace.text();
    EXPECT_TRUE(trace.contains("frame handler failed")) << trace.text();
    EXPECT_TRUE(trace.contains("timer failed")) << trace.text();

    // A failure outside any listener (here in the loop's own input step) is caught as well.
    EXPECT_FALSE(platform::host::Host::guarded("input", [] { throw std::runtime_error("bad event"); }));
    // guarded turns the exception into a false result and logs its label in front of the
    // exception's text.
    EXPECT_TRUE(trace.contains("ERROR - input: bad event")) << trace.text();
}

TEST(Host, DrawsOnlyWhatChanged) {
    HeadlessStage s;
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x00FF00);
    square->graphics().drawRect(0, 0, 50, 50);
    square->graphics().endFill();
    s.stage().addChild(square);
    s.pumpFrames(2);
    // The first frames put the square on the screen, and the count taken here is the base for the
    // comparisons below.
    std::uint64_t drawn = s.host().framesDrawn();
    EXPECT_EQ(s.pixel(25, 25), 0xFF00FF00u);
    EXPECT_EQ(s.pixel(75, 25), 0xFF000000u);
    s.pumpFrames(5);
    EXPECT_EQ(s.host().framesDrawn(), drawn);  // nothing changed, nothing drawn
    square->setX(100);
    // The square now covers x from 100 to 150, so one redraw is due and x = 125 lies inside it.
    s.pumpFrames(1);
    EXPECT_EQ(s.host().framesDrawn(), drawn + 1);
    EXPECT_EQ(s.pixel(125, 25), 0xFF00FF00u);
}

TEST(Host, ResizedWindowScalesTheLayoutAndMapsTheMouse) {
    HeadlessStage s;
    int resizes = 0;
    s.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    s.stage().setScaleMode(platform::stage::ScaleMode::ShowAll);
    s.stage().setAlign(platform::stage::Align::TopLeft);
    auto square = std::make_shared<DisplayObjectContainer>();
    square->graphics().beginFill(0xFFFFFF);
    square->graphics().drawRect(700, 500, 100, 100);  // the layout's bottom-right corner
    square->graphics().endFill();
    s.stage().addChild(square);
    int clicks = 0;
    square->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });

    // The layout is 800 x 600, as the square's far corner shows, so a 400 x 300 window gives a
    // scale of 0.5 both ways and leaves no bars at the sides.
    s.host().resizeWindow(400, 300);
    s.pumpFrames(1);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(s.stage().stageWidth(), 400);
    EXPECT_EQ(s.frame().width(), 400);
    // Half size: the layout's corner square is drawn at window (350..400, 250..300).
    EXPECT_EQ(s.frame().getPixel32(375, 275), 0xFFFFFFFFu);
    EXPECT_EQ(s.frame().getPixel32(340, 275), 0xFF000000u);
    s.click(750, 550);  // layout coordinates, sent as window pixels (375, 275)
    EXPECT_EQ(clicks, 1);
}

TEST(Host, KeysUseTheGameKeyNumbering) {
    struct Case {
        SDL_Keycode key;
        bool shift;
        unsigned keyCode, charCode;
    };
    // The key code names the key and ignores shift, so both forms of A give 65, while the
    // character code follows shift. Keys that type nothing give character 0, and the keypad's 5
    // has its own key code, 101, but the same character as the main one.
    const Case cases[] = {
        {SDLK_a, false, 65, 'a'},       {SDLK_a, true, 65, 'A'},        {SDLK_z, false, 90, 'z'},
        {SDLK_0, false, 48, '0'},       {SDLK_1, true, 49, '!'},        {SDLK_LEFT, false, 37, 0},
        {SDLK_UP, false, 38, 0},        {SDLK_RIGHT, false, 39, 0},     {SDLK_DOWN, false, 40, 0},
        {SDLK_RETURN, false, 13, 13},   {SDLK_KP_ENTER, false, 13, 13}, {SDLK_SPACE, false, 32, ' '},
        {SDLK_ESCAPE, false, 27, 27},   {SDLK_BACKSPACE, false, 8, 8},  {SDLK_DELETE, false, 46, 127},
        {SDLK_LSHIFT, true, 16, 0},     {SDLK_RCTRL, false, 17, 0},     {SDLK_F1, false, 112, 0},
        {SDLK_F11, false, 122, 0},      {SDLK_KP_5, false, 101, '5'},   {SDLK_MINUS, true, 189, '_'},
        {SDLK_QUOTE, false, 222, '\''}, {SDLK_HOME, false, 36, 0},      {SDLK_PAGEDOWN, false, 34, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(keyCodeOf(c.key), c.keyCode);
        EXPECT_EQ(charCodeOf(c.key, c.shift, false), c.charCode);
    }
    EXPECT_EQ(charCodeOf(SDLK_q, false, true), unsigned('Q'));  // caps lock
    // Shift and caps lock cancel each other for letters.
    EXPECT_EQ(charCodeOf(SDLK_q, true, true), unsigned('q'));

    // Through the window's queue: an SDL key arrives at the stage with the game's numbering.
    HeadlessStage s;
    std::vector<unsigned> codes;
    s.stage().addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        codes.push_back(e.keyCode);
        codes.push_back(e.charCode);
        codes.push_back(e.shiftKey);
    });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    // The modifier travels inside the event, and both the character 'W' and the shift flag
    // expected below depend on it. Without shift the character would be 'w', 119.
    e.key.keysym.mod = KMOD_LSHIFT;
    SDL_PushEvent(&e);
    s.host().runOnce();
    EXPECT_EQ(codes, (std::vector<unsigned>{87, 'W', 1}));
}

}  // namespace

namespace {

// The search resumes one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Host, AWindowTooLargeForAnyBitmapIsReportedOnce) {
    HeadlessStage s;
    platform::services::TraceCapture trace;
    s.host().resizeWindow(9000, 300);
    auto o = std::make_shared<Shape>();
    o->addEventListener(Event::ENTER_FRAME, [&](Event&) { o->setX(o->x() + 1); });
    s.pumpFrames(20);
    // The loop runs twenty frames at the impossible size, yet the log holds the message once and
    // is not filled with repeats.
    EXPECT_EQ(count(trace.text(), "BitmapData: invalid size"), 1) << trace.text();
    // Back to a size that fits, it draws again.
    s.host().resizeWindow(400, 300);
    s.pumpFrames(2);
    EXPECT_EQ(s.host().frame().width(), 400);
}

}  // namespace
