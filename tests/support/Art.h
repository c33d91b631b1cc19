#pragma once
// Our drawn symbols as the asset tests read them: the whole folder loaded once into a library of
// its own, and parts found by their "a/b/c" instance paths (a step into a button names a look).
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/gui/Parts.h"

namespace testing_support {

inline const platform::symbols::SymbolLibrary& artLibrary() {
    static platform::symbols::SymbolLibrary lib;
    static const bool loaded = (lib.loadFolder(platform::symbols::SymbolLibrary::defaultFolder()), true);
    (void)loaded;
    return lib;
}

inline std::shared_ptr<platform::display::DisplayObject> findPart(
    const std::shared_ptr<platform::display::DisplayObject>& root, std::string_view path) {
    return tolvane2::gui::Parts::find(root, std::string(path));
}

}  // namespace testing_support
