/*
 * Checks how a MovieClip's playhead moves and what follows from it: labels, frame scripts, nested
 * clips, and children that come and go or tween with the frame. Most cases share a fixture whose
 * scripts record the frames entered, and time passes only when frames() runs the stage. A goto
 * takes effect at once, scripts included, while ordinary playing waits for the next run frame, so
 * the recorded list shows both the order and the moment of entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Frame.h"
#include "platform/display/Log.h"
#include "platform/display/MovieClip.h"

using namespace platform::display;

namespace {

// Clips advance only below a stage, so the fixture needs one of its own.
struct TestStage : DisplayObjectContainer {
    TestStage() { markAsStage(); }
};

// A 30-frame clip on a stage with labels and a script on every frame that records its frame.
struct Fixture {
    std::shared_ptr<TestStage> stage = std::make_shared<TestStage>();
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
    std::vector<int> ran;
    // The scripts capture this and write to ran, so a fixture has to stay where it was built; f is
    // captured by value to give each script its own frame number.
    Fixture() {
        clip->setTotalFrames(30);
        clip->addLabel("midpoint", 15);
        clip->addLabel("end", 30);
        for (int f = 1; f <= 30; ++f) clip->addFrameScript(f, [this, f] { ran.push_back(f); });
        stage->addChild(clip);
    }
    // Each round is one whole frame for everything on the stage, not just for the clip.
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(*stage);
    }
};

}  // namespace

TEST(Timeline, LabelsAndCurrentLabel) {
    Fixture fx;
    auto& clip = *fx.clip;
    EXPECT_EQ(clip.frameOfLabel("midpoint"), 15);
    EXPECT_EQ(clip.frameOfLabel("nowhere"), std::nullopt);
    // The playhead is on frame 1, ahead of the first label at 15, so there is no current label
    // yet.
    EXPECT_EQ(clip.currentLabel(), "");
    clip.gotoAndStop("midpoint");
    EXPECT_EQ(clip.currentFrame(), 15);
    EXPECT_EQ(clip.currentLabel(), "midpoint");
    EXPECT_EQ(clip.currentFrameLabel(), "midpoint");
    clip.gotoAndStop(20);
    EXPECT_EQ(clip.currentLabel(), "midpoint");  // the nearest label before
    EXPECT_EQ(clip.currentFrameLabel(), "");
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 30);  // held to the last frame
    EXPECT_EQ(clip.currentLabel(), "end");

    std::vector<std::string> errors;
    setErrorSink([&](const std::string& m) { errors.push_back(m); });
    // An unknown label is reported once and the playhead stays on 30 instead of jumping to a
    // default frame.
    clip.gotoAndPlay("nowhere");
    setErrorSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos);
    EXPECT_EQ(clip.currentFrame(), 30);
}

TEST(Timeline, FrameScriptsRunOncePerEnteredFrame) {
    Fixture fx;
    fx.frames(3);
    // Frame 1 was entered when the clip was made; it shows, and its script runs, at the first event.
    EXPECT_EQ(fx.ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(fx.clip->currentFrame(), 3);
    fx.clip->stop();
    fx.frames(5);  // standing still enters nothing
    EXPECT_EQ(fx.ran, (std::vector<int>{1, 2, 3}));
    // 29 is recorded by this call itself, before any frame runs; the three frames after it add 30,
    // 1 and 2.
    fx.clip->gotoAndPlay(29);
    fx.frames(3);  // 30, then wraps to 1 and 2
    EXPECT_EQ(fx.ran, (std::vector<int>{1, 2, 3, 29, 30, 1, 2}));
}

TEST(Timeline, GotoRunsOnlyTheTargetFramesScript) {
    Fixture fx;
    fx.frames(1);
    fx.ran.clear();
    fx.clip->gotoAndStop("midpoint");
    EXPECT_EQ(fx.ran, (std::vector<int>{15}));  // at once, frames 2 to 14 run nothing
    fx.clip->gotoAndStop(15);                   // already there: nothing entered
    fx.frames(2);
    EXPECT_EQ(fx.ran, (std::vector<int>{15}));
    // Enters 30 and runs its script at once. The clip is playing again, so the next frame wraps to
    // 1.
    fx.clip->gotoAndPlay("end");
    fx.frames(1);
    EXPECT_EQ(fx.ran, (std::vector<int>{15, 30, 1}));
}

TEST(Timeline, AScriptMayStopTheClipOrJumpElsewhere) {
    Fixture fx;
    // Takes the place of the fixture's recording script on frame 3. The fourth frame below then
    // finds the clip stopped and leaves it there.
    fx.clip->addFrameScript(3, [&] { fx.clip->stop(); });
    fx.clip->addFrameScript(5, [&] { fx.clip->gotoAndPlay(10); });
    fx.frames(4);
    EXPECT_EQ(fx.clip->currentFrame(), 3);
    EXPECT_FALSE(fx.clip->isPlaying());
    // Restarts the stopped clip. The script on 5 runs inside this call and jumps on, so the
    // playhead is already at 10 on return and still playing.
    fx.clip->gotoAndPlay(5);
    EXPECT_EQ(fx.clip->currentFrame(), 10);
    fx.frames(1);
    EXPECT_EQ(fx.clip->currentFrame(), 11);
}

TEST(Timeline, NestedClipsKeepTheirOwnPlayheads) {
    Fixture fx;
    auto inner = std::make_shared<MovieClip>();
    inner->setTotalFrames(4);
    fx.clip->addChild(inner);
    // Stopping a clip holds only its own playhead; the clip inside goes on.
    fx.clip->stop();
    fx.frames(6);
    EXPECT_EQ(fx.clip->currentFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 2);  // shows 1, then 2, 3, 4, 1, 2
    // Clips off the stage stand still.
    fx.clip->removeChild(inner.get());
    fx.frames(3);
    EXPECT_EQ(inner->currentFrame(), 2);
}

TEST(Timeline, ChildrenAppearOnTheirSpanAndFollowTheirTween) {
    Fixture fx;
    auto& clip = *fx.clip;
    clip.stop();
    auto back = std::make_shared<DisplayObjectContainer>();
    back->setName("back");
    auto flash = std::make_shared<DisplayObjectContainer>();
    flash->setName("flash");
    auto mover = std::make_shared<DisplayObjectContainer>();
    mover->setName("mover");
    TweenKey k1, k2;
    k1.frame = 1;
    k1.x = 0;
    k1.alpha = 0;
    k2.frame = 11;
    k2.x = 100;
    k2.alpha = 1;
    clip.addTimelineChild(back, 1, 30);
    clip.addTimelineChild(flash, 5, 10);
    // The keys are handed over with the later one first, and the tween still has to follow their
    // frame numbers.
    clip.addTimelineChild(mover, 1, 30, {k2, k1});
    auto coded = std::make_shared<DisplayObjectContainer>();
    coded->setName("coded");
    clip.addChild(coded);

    EXPECT_EQ(clip.getChildByName("flash"), nullptr);
    EXPECT_EQ(mover->x(), 0);
    clip.gotoAndStop(6);
    ASSERT_NE(clip.getChildByName("flash"), nullptr);
    // In its timeline place: above back, below mover; code-added children stay on top.
    EXPECT_EQ(clip.getChildIndex(flash.get()), 1);
    EXPECT_EQ(clip.getChildIndex(coded.get()), 3);
    // Frame 6 is halfway between the keys at 1 and 11: (6 - 1) / (11 - 1) = 0.5, which gives x 50
    // and alpha 0.5.
    EXPECT_DOUBLE_EQ(mover->x(), 50);
    EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
    // Frame 20 lies past flash's span of 5 to 10, so the clip takes it out again.
    clip.gotoAndStop(20);
    EXPECT_EQ(clip.getChildByName("flash"), nullptr);
    EXPECT_DOUBLE_EQ(mover->x(), 100);  // held after the last key

    // Code that removes a timeline child takes it off the timeline.
    clip.removeChild(back.get());
    // Frame 1 is inside back's span, so it would reappear here if the timeline still knew it.
    clip.gotoAndStop(1);
    EXPECT_EQ(clip.getChildByName("back"), nullptr);
}

TEST(Timeline, AThrowingFrameScriptIsLoggedAndTheClipPlaysOn) {
    Fixture fx;
    // Replaces the recording script of frame 2, which is why 2 is missing from ran below although
    // the clip did pass through that frame.
    fx.clip->addFrameScript(2, [] { throw std::runtime_error("broken script"); });
    std::vector<std::string> errors;
    setErrorSink([&](const std::string& m) { errors.push_back(m); });
    fx.frames(3);
    setErrorSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken script"), std::string::npos);
    EXPECT_EQ(fx.ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(fx.clip->currentFrame(), 3);
}
