/*
 * Resolves a list of slash-joined paths against a clip once, in the constructor, and keeps what it
 * found in a map by path. The typed getters read that map through one checked lookup, so a bound
 * part stays reachable after it has been moved or taken out of the art. Where a lookup or the kind
 * check fails, a new object outside the art is stored under the path, so the getters' casts do not
 * yield null and repeated calls give the same object.
 */
#include "tolvane2/gui/Parts.h"

#include "platform/display/MovieClip.h"
#include "tolvane2/Utils.h"

namespace tolvane2::gui {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

Parts::ObjectPtr standIn(PartKind kind) {
    switch (kind) {
        case PartKind::BUTTON:
            return std::make_shared<SimpleButton>();
        case PartKind::TEXT:
            return std::make_shared<TextField>();
        case PartKind::CLIP:
            break;
    }
    return std::make_shared<MovieClip>();
}

}  // namespace

const char* Parts::kindName(PartKind kind) {
    switch (kind) {
        case PartKind::BUTTON:
            return "button";
        case PartKind::TEXT:
            return "text field";
        case PartKind::CLIP:
            break;
    }
    return "clip";
}

Parts::Parts(const std::shared_ptr<DisplayObjectContainer>& clip, const PartList& list,
             const std::string& owner)
    : owner_(owner) {
    for (const auto& part : list) {
        auto object = find(clip, part.path);
        if (!isKind(object, part.kind)) {
            Utils::logError("Missing drawn part ", owner + "/" + part.path, kindName(part.kind));
            missing_.push_back(part.path);
            object = standIn(part.kind);
        }
        found_[part.path] = object;
    }
}

// For "results/icons" the first round takes "results" and moves start to 8, the second takes
// "icons" and stops, as no slash follows. An empty path gives the root itself, and a step that
// finds nothing ends the walk with null.
Parts::ObjectPtr Parts::find(const ObjectPtr& root, const std::string& path) {
    ObjectPtr node = root;
    if (path.empty()) return node;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string step =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (auto button = std::dynamic_pointer_cast<SimpleButton>(node)) {
            // A step into a button picks one of its looks.
            node = step == "up"     ? button->upState()
                   : step == "over" ? button->overState()
                   : step == "down" ? button->downState()
                   : step == "hit"  ? button->hitTestState()
                                    : nullptr;
        } else {
            auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node);
            node = container ? container->getChildByName(step) : nullptr;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

bool Parts::isKind(const ObjectPtr& object, PartKind kind) {
    if (!object) return false;
    switch (kind) {
        case PartKind::BUTTON:
            return std::dynamic_pointer_cast<SimpleButton>(object) != nullptr;
        case PartKind::TEXT:
            return std::dynamic_pointer_cast<TextField>(object) != nullptr;
        case PartKind::CLIP:
            break;
    }
    // A button is refused as a clip, so the kinds stay apart.
    return std::dynamic_pointer_cast<DisplayObjectContainer>(object) != nullptr &&
           !std::dynamic_pointer_cast<SimpleButton>(object);
}

Parts::ObjectPtr Parts::get(const std::string& path, PartKind kind) const {
    auto it = found_.find(path);
    if (it != found_.end() && isKind(it->second, kind)) return it->second;
    Utils::logError("Drawn part not in the screen's list ", owner_ + "/" + path);
    auto object = standIn(kind);
    found_[path] = object;
    return object;
}

std::shared_ptr<DisplayObjectContainer> Parts::clip(const std::string& path) const {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(get(path, PartKind::CLIP));
}

std::shared_ptr<SimpleButton> Parts::button(const std::string& path) const {
    return std::dynamic_pointer_cast<SimpleButton>(get(path, PartKind::BUTTON));
}

std::shared_ptr<TextField> Parts::text(const std::string& path) const {
    return std::dynamic_pointer_cast<TextField>(get(path, PartKind::TEXT));
}

}  // namespace tolvane2::gui
