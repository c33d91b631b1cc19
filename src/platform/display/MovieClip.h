#pragma once
// A container with a timeline. Frames count from 1. A new clip plays from frame 1 and loops; each
// frame event moves the playhead of every playing clip on the stage by one frame (nested clips keep
// their own playheads). A new clip shows frame 1 for one frame event before it moves on.
//
// Frame scripts are added in code. A frame's script runs once each time the playhead enters that
// frame: after the frame event's listeners when the clip plays into it (for a new clip, at its first
// frame event on the stage), at once when code jumps to it with goto (only the target frame's script
// runs; frames passed over run nothing; a goto to the frame already shown enters nothing). A script
// added for the frame the clip stands on runs at the next frame event if that frame's entry has not
// run its script yet.
//
// Timeline children appear only on their span of frames and may carry keyframe tweens of their
// position, scale, rotation and alpha (linear between keys, held before the first and after the
// last). Children added in code are always there. Removing a timeline child in code ends its
// timeline management.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

struct TweenKey {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

class MovieClip : public DisplayObjectContainer {
  public:
    MovieClip() = default;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    // At least 1; the playhead moves back when it stood beyond the new end.
    void setTotalFrames(int frames);

    // The label of the current frame or, failing that, the nearest label before it; empty for none.
    std::string currentLabel() const;
    // The label of exactly the current frame, or empty.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const { return labels_; }
    // A frame outside 1..totalFrames is a logged error.
    void addLabel(std::string name, int frame);
    // The frame of a label, or none.
    std::optional<int> frameOfLabel(std::string_view name) const;

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frames beyond the ends are held to 1..totalFrames; an unknown label is a logged error and
    // leaves the clip where it is (still switching play or stop).
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    // One frame forward or back, and stop; no wrap.
    void nextFrame();
    void prevFrame();

    // Sets (or with an empty function clears) the script of a frame.
    void addFrameScript(int frame, std::function<void()> script);

    // A child shown from firstFrame to lastFrame (inclusive), with optional tween keys.
    void addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame,
                          std::vector<TweenKey> tween = {});

    // The frame tick's two steps, run by runFrame for every clip on the stage.
    void advancePlayhead();
    void runPendingFrameScript();

  protected:
    void childRemoved(DisplayObject* child) override;
    void childReplaced(DisplayObject* oldChild, DisplayObject* replacement) override;

  private:
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        int first = 1;
        int last = 1;
        std::vector<TweenKey> tween;
    };
    void enterFrame(int frame, bool runScriptNow);
    void syncTimeline();
    static void applyTween(DisplayObject& object, const std::vector<TweenKey>& keys, int frame);
    void gotoFrame(int frame, bool play);
    bool gotoLabel(std::string_view label, bool play);

    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = true;
    bool scriptPending_ = true;
    bool syncing_ = false;
    std::vector<FrameLabel> labels_;
    std::vector<std::pair<int, std::function<void()>>> scripts_;
    std::vector<Slot> slots_;
};

}  // namespace platform::display
