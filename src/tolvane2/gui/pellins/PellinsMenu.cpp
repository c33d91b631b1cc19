/*
 * Runs the roster screen over a single PellinsList in roster mode, and closes the survivor card
 * and the equipment list along with itself.
 */
#include "tolvane2/gui/pellins/PellinsMenu.h"

#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"

namespace tolvane2::gui::pellins {

const PartList PellinsMenu::PARTS{
    {"pellinsList", PartKind::CLIP},
    {"pellinsList/scrollingBox", PartKind::CLIP},
    {"pellinsList/scrollingBox/content", PartKind::CLIP},
    {"pellinsList/scrollbar", PartKind::CLIP},
};

PellinsMenu::PellinsMenu(const ClipPtr& clip) : Menu(clip) {
    setName("pellinsMenu");
    parts_ = Parts(gfx_, PARTS, "pellinsMenu");
    reset();
}

PellinsMenu::~PellinsMenu() = default;

void PellinsMenu::reset() {
    // The old list goes first: its destructor takes its rows out of the clip that the new list is
    // about to use.
    pellinsList.reset();
    pellinsList = std::make_unique<PellinsList>(parts_.clip("pellinsList"), false);
}

void PellinsMenu::show() {
    pellinsList->update();
    Menu::show();
    // Picking needs the rows that update made. An empty roster gives no survivor, and the call
    // then does nothing.
    pellinsList->selectOnlyPellin(pellinsList->firstPellin());
}

void PellinsMenu::hide() {
    Menu::hide();
    if (auto gui = game::Context::gui) {
        gui->pellinEditorMenu->hide();
        gui->equipmentMenu->hide();
    }
}

}  // namespace tolvane2::gui::pellins
