/*
 * Moves a playhead over numbered frames and keeps the timeline children in step with it. Gotos and
 * the frame tick both end in enterFrame, which sets the frame, has syncTimeline add, remove and
 * tween the objects in the slots, and marks the frame's script as pending. A goto runs that script
 * at once, while a tick leaves it to runPendingFrameScript; until it has run, advancePlayhead does
 * not move on. Adding and removing children can call back into this code, so syncing_ marks the
 * time when syncTimeline itself is changing them.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <exception>

#include "platform/display/Log.h"

namespace platform::display {

void MovieClip::setTotalFrames(int frames) {
    totalFrames_ = std::max(1, frames);
    if (currentFrame_ > totalFrames_) {
        // This does not go through enterFrame, so the move marks no script as pending.
        currentFrame_ = totalFrames_;
        syncTimeline();
        invalidateTree();
    }
}

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    // With several labels on one frame, the >= picks the one added last, as currentFrameLabel
    // does.
    for (const auto& l : labels_)
        if (l.frame <= currentFrame_ && (!best || l.frame >= best->frame)) best = &l;
    return best ? best->name : std::string();
}

std::string MovieClip::currentFrameLabel() const {
    std::string found;
    for (const auto& l : labels_)
        if (l.frame == currentFrame_) found = l.name;
    return found;
}

void MovieClip::addLabel(std::string name, int frame) {
    if (frame < 1 || frame > totalFrames_) {
        logError("addLabel: frame " + std::to_string(frame) + " of label " + name + " is outside 1.." +
                 std::to_string(totalFrames_) + " in " + this->name());
        return;
    }
    for (auto& l : labels_) {
        // Names stay unique: adding a known name moves that label to the new frame.
        if (l.name == name) {
            l.frame = frame;
            return;
        }
    }
    labels_.push_back({std::move(name), frame});
}

std::optional<int> MovieClip::frameOfLabel(std::string_view name) const {
    for (const auto& l : labels_)
        if (l.name == name) return l.frame;
    return std::nullopt;
}

void MovieClip::gotoFrame(int frame, bool play) {
    // Set before the frame is entered, so a stop() or play() in the target frame's script has the
    // last word.
    playing_ = play;
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame != currentFrame_) enterFrame(frame, true);
}

bool MovieClip::gotoLabel(std::string_view label, bool play) {
    auto frame = frameOfLabel(label);
    if (!frame) {
        logError("goto: no frame labelled " + std::string(label) + " in " + name());
        playing_ = play;
        return false;
    }
    gotoFrame(*frame, play);
    return true;
}

void MovieClip::gotoAndPlay(int frame) {
    gotoFrame(frame, true);
}
void MovieClip::gotoAndPlay(std::string_view label) {
    gotoLabel(label, true);
}
void MovieClip::gotoAndStop(int frame) {
    gotoFrame(frame, false);
}
void MovieClip::gotoAndStop(std::string_view label) {
    gotoLabel(label, false);
}
void MovieClip::nextFrame() {
    gotoFrame(std::min(currentFrame_ + 1, totalFrames_), false);
}
void MovieClip::prevFrame() {
    gotoFrame(std::max(currentFrame_ - 1, 1), false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames_) {
        logError("addFrameScript: frame " + std::to_string(frame) + " is outside 1.." +
                 std::to_string(totalFrames_) + " in " + name());
        return;
    }
    auto it = std::find_if(scripts_.begin(), scripts_.end(), [&](const auto& s) { return s.first == frame; });
    if (!script) {
        if (it != scripts_.end()) scripts_.erase(it);
        return;
    }
    if (it != scripts_.end())
        it->second = std::move(script);
    else
        scripts_.emplace_back(frame, std::move(script));
}

void MovieClip::addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame,
                                 std::vector<TweenKey> tween) {
    if (!child) {
        logError("addTimelineChild: child is null in " + name());
        return;
    }
    firstFrame = std::clamp(firstFrame, 1, totalFrames_);
    // The lower limit is the first frame, so a span is never empty: 5 to 3 in a ten-frame clip
    // becomes 5 to 5.
    lastFrame = std::clamp(lastFrame, firstFrame, totalFrames_);
    // applyTween finds the keys around a frame in one pass and relies on ascending order.
    std::sort(tween.begin(), tween.end(),
              [](const TweenKey& a, const TweenKey& b) { return a.frame < b.frame; });
    // Slot order is also the stacking order that syncTimeline uses among timeline children.
    slots_.push_back({std::move(child), firstFrame, lastFrame, std::move(tween)});
    syncTimeline();
}

void MovieClip::enterFrame(int frame, bool runScriptNow) {
    currentFrame_ = frame;
    // Children are brought up to date before the script runs, so it finds those of the new frame.
    syncTimeline();
    invalidateTree();
    scriptPending_ = true;
    if (runScriptNow) runPendingFrameScript();
}

void MovieClip::advancePlayhead() {
    // A frame is shown for at least one frame event, and its script runs before the playhead leaves.
    if (!playing_ || totalFrames_ <= 1 || scriptPending_) return;
    // Wraps from the last frame to the first: with 10 frames, 9 gives 10 and 10 gives 1.
    enterFrame(currentFrame_ % totalFrames_ + 1, false);
}

void MovieClip::runPendingFrameScript() {
    if (!scriptPending_) return;
    // Cleared before the call, so a goto inside the script can mark and run the script of the
    // frame it enters.
    scriptPending_ = false;
    auto it = std::find_if(scripts_.begin(), scripts_.end(),
                           [&](const auto& s) { return s.first == currentFrame_; });
    if (it == scripts_.end()) return;
    auto script = it->second;  // the script may replace itself
    // Holds a shared clip alive if its script drops the last other reference, as the handlers
    // below still call name().
    auto keepAlive = weak_from_this().lock();
    // Exceptions end in the log, so a failing script does not break off the caller's work.
    try {
        script();
    } catch (const std::exception& e) {
        logError("Error in frame script " + std::to_string(currentFrame_) + " of " + name() + ": " +
                 e.what());
    } catch (...) {
        logError("Error in frame script " + std::to_string(currentFrame_) + " of " + name());
    }
}

void MovieClip::syncTimeline() {
    // A goto from a listener lands here while the outer call is still looping; that call sees the
    // changed frame at its end and syncs again.
    if (syncing_) return;
    syncing_ = true;
    const int frame = currentFrame_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // A copy: listeners of the add and remove events may change the slots.
        Slot slot{slots_[i].object, slots_[i].first, slots_[i].last, {}};
        // Reads the live frame rather than the saved one, so a jump made by a listener already
        // counts for the remaining slots.
        bool present = currentFrame_ >= slot.first && currentFrame_ <= slot.last;
        bool isChild = getChildIndex(slot.object.get()) >= 0;
        if (present && !isChild) {
            // Above the nearest earlier timeline child that is there, else below the nearest later one.
            std::size_t pos = 0;
            bool placed = false;
            // With slots A, B and C, and A and C at child indexes 0 and 1, an entering B finds A
            // first and goes in at index 1, between them.
            for (std::size_t j = i; j-- > 0;) {
                int idx = getChildIndex(slots_[j].object.get());
                if (idx >= 0) {
                    pos = static_cast<std::size_t>(idx) + 1;
                    placed = true;
                    break;
                }
            }
            if (!placed) {
                for (std::size_t j = i + 1; j < slots_.size(); ++j) {
                    int idx = getChildIndex(slots_[j].object.get());
                    if (idx >= 0) {
                        pos = static_cast<std::size_t>(idx);
                        break;
                    }
                }
            }
            auto obj = slot.object;
            addChildAt(obj, std::min(pos, numChildren()));
        } else if (!present && isChild) {
            removeChild(slot.object.get());
        }
        // Listeners may have changed the slots during the add, so the index must still exist and
        // hold the same object before its keys are used.
        if (present && i < slots_.size() && slots_[i].object == slot.object && !slots_[i].tween.empty())
            applyTween(*slot.object, slots_[i].tween, currentFrame_);
    }
    syncing_ = false;
    // A listener of the add or remove events jumped elsewhere: bring the children up to that frame
    // (a few times at most, should listeners keep jumping).
    static int depth = 0;
    if (currentFrame_ != frame && depth < 8) {
        ++depth;
        syncTimeline();
        --depth;
    }
}

void MovieClip::applyTween(DisplayObject& object, const std::vector<TweenKey>& keys, int frame) {
    // Each property is interpolated on its own, passing over keys that do not set it: an alpha key
    // at frame 5 does not split an x tween from 1 to 11.
    auto value = [&](auto member) -> std::optional<double> {
        const TweenKey* before = nullptr;
        const TweenKey* after = nullptr;
        for (const auto& k : keys) {
            if (!(k.*member)) continue;
            if (k.frame <= frame) before = &k;
            if (k.frame >= frame && !after) after = &k;
        }
        // A property without keys is left as it is, so code can still set it.
        if (!before && !after) return std::nullopt;
        if (!before) return *(after->*member);
        // Both point to the same frame when a key sits exactly on it; returning here also avoids
        // dividing by zero.
        if (!after || after->frame == before->frame) return *(before->*member);
        // Keys x = 0 at frame 1 and x = 100 at frame 11 give t = 0.5 and x = 50 at frame 6.
        double t = double(frame - before->frame) / double(after->frame - before->frame);
        return *(before->*member) + (*(after->*member) - *(before->*member)) * t;
    };
    if (auto v = value(&TweenKey::x)) object.setX(*v);
    if (auto v = value(&TweenKey::y)) object.setY(*v);
    if (auto v = value(&TweenKey::scaleX)) object.setScaleX(*v);
    if (auto v = value(&TweenKey::scaleY)) object.setScaleY(*v);
    if (auto v = value(&TweenKey::rotation)) object.setRotation(*v);
    if (auto v = value(&TweenKey::alpha)) object.setAlpha(*v);
}

void MovieClip::childRemoved(DisplayObject* child) {
    // When the timeline itself takes a child out, its slot must stay so the child can return on a
    // later pass; only removal by other code drops the slot.
    if (syncing_) return;
    std::erase_if(slots_, [child](const Slot& s) { return s.object.get() == child; });
}

void MovieClip::childReplaced(DisplayObject* oldChild, DisplayObject* replacement) {
    for (auto& s : slots_) {
        if (s.object.get() == oldChild) {
            // The slot shares ownership, so it needs an owning pointer; if the replacement has
            // none, the old object stays in the slot.
            if (auto keep = replacement->weak_from_this().lock()) s.object = keep;
        }
    }
}

}  // namespace platform::display
