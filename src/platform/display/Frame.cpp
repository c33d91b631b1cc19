/*
 * Walks the tree for its movie clips and runs one frame in three passes: playheads, frame event,
 * then frame scripts.
 */
#include "platform/display/Frame.h"

#include <memory>
#include <vector>

#include "platform/display/MovieClip.h"

namespace platform::display {
namespace {

// Parents are collected before their children, and siblings from the bottom up, which sets the
// order of both clip passes.
void collectClips(DisplayObject* obj, std::vector<std::shared_ptr<MovieClip>>& out) {
    if (auto* clip = dynamic_cast<MovieClip*>(obj)) {
        // A clip that no shared pointer owns yields null and is left out.
        if (auto keep = std::dynamic_pointer_cast<MovieClip>(clip->weak_from_this().lock()))
            out.push_back(std::move(keep));
    }
    for (std::size_t i = 0; i < obj->numDisplayChildren(); ++i)
        if (auto* child = obj->displayChildAt(i)) collectClips(child, out);
}

}  // namespace

void runFrame(DisplayObject& root) {
    std::vector<std::shared_ptr<MovieClip>> clips;
    collectClips(&root, clips);
    for (auto& clip : clips) clip->advancePlayhead();
    EventDispatcher::broadcastEnterFrame();
    // Listeners may have changed the tree; scripts run for what is there now.
    clips.clear();
    collectClips(&root, clips);
    for (auto& clip : clips) clip->runPendingFrameScript();
}

}  // namespace platform::display
