#pragma once
// How a screen finds its drawn parts: it names them once, in one list of paths and kinds, and binds
// that list against its clip. A part that is missing or of another kind is logged and replaced by a
// stand-in of the right kind that is on no screen, so the screen works on without it; the asset
// test walks the same lists over the drawn interface, so a renamed part fails a test first.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace tolvane2::gui {

enum class PartKind { CLIP, BUTTON, TEXT };

struct Part {
    // Instance names from the screen's clip down, joined by "/".
    std::string path;
    PartKind kind = PartKind::CLIP;
};
using PartList = std::vector<Part>;

class Parts {
  public:
    using ObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

    Parts() = default;
    // Looks every part up; `owner` names the screen in the log.
    Parts(const std::shared_ptr<platform::display::DisplayObjectContainer>& clip, const PartList& list,
          const std::string& owner);

    // The part found at the path, or the stand-in made for it. A path the list does not name is a
    // fault of the screen's code: logged, and a stand-in as well.
    std::shared_ptr<platform::display::DisplayObjectContainer> clip(const std::string& path) const;
    std::shared_ptr<platform::display::SimpleButton> button(const std::string& path) const;
    std::shared_ptr<platform::display::TextField> text(const std::string& path) const;

    // The paths that had to be stood in for, in list order.
    const std::vector<std::string>& missing() const { return missing_; }

    // The object at the path below the root, or none; a step into a button names one of its looks
    // (up, over, down, hit).
    static ObjectPtr find(const ObjectPtr& root, const std::string& path);
    // Whether the object is of the kind.
    static bool isKind(const ObjectPtr& object, PartKind kind);
    // The kind as the log names it.
    static const char* kindName(PartKind kind);

  private:
    ObjectPtr get(const std::string& path, PartKind kind) const;

    std::string owner_;
    mutable std::map<std::string, ObjectPtr> found_;
    std::vector<std::string> missing_;
};

}  // namespace tolvane2::gui
