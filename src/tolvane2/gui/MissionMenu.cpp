/*
 * Edits the crew of one mission and starts, confirms or cancels it. setMission loads the mission
 * into the list; updateMission then copies the list's selection onto the mission and redraws
 * title, figures and buttons from it. Edits thus reach the mission at once, and
 * originalSelectedPellins with crewConfirmed_ lets hide undo those never confirmed. dropped_ stops
 * updateMission from listing a cancelled mission again. Code that confirms a crew must set both
 * crew fields before it calls hide.
 */
#include "tolvane2/gui/MissionMenu.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::gui {

using game::Context;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The test keeps the pointer, not a copy of the text, so the symbol must outlive it; the callers
// here pass string constants.
Utils::KindTest symbolKind(const char* symbol) {
    return [symbol](const DisplayObject& object) { return object.symbolClass() == symbol; };
}

std::string infoName(int number) {
    return "info" + std::to_string(number);
}

}  // namespace

const PartList MissionMenu::PARTS = [] {
    PartList parts{
        {"startButton", PartKind::BUTTON},
        {"cancelMissionButton", PartKind::BUTTON},
        {"cancelButton", PartKind::BUTTON},
        {"missionTitle", PartKind::TEXT},
        {"tipDetails", PartKind::TEXT},
        {"pellinsList", PartKind::CLIP},
        {"pellinsList/scrollingBox", PartKind::CLIP},
        {"pellinsList/scrollingBox/content", PartKind::CLIP},
        {"pellinsList/scrollbar", PartKind::CLIP},
    };
    // Adds info1 to info4, the same names the constructor asks for.
    for (int i = 1; i <= NUM_INFO; ++i) parts.push_back({infoName(i), PartKind::BUTTON});
    return parts;
}();

MissionMenu::MissionMenu(const ClipPtr& clip) : Menu(clip) {
    setName("missionMenu");
    // The drawn cancel button is wired by the base before the parts are bound: its place in the
    // list stands for the live one.
    parts_ = Parts(gfx_, PARTS, "missionMenu");
    startButton_ = OstrelButton::replaceButton(parts_.button("startButton"), [this] { startClicked(); });
    cancelMissionButton_ = OstrelButton::replaceButton(
        parts_.button("cancelMissionButton"), [this] { cancelMissionClicked(); }, std::string("取消任务"));
    for (int i = 0; i < NUM_INFO; ++i) {
        // Names count from 1 and the array from 0: info1 lands in info_[0]. These buttons get no
        // click action, hence no hand cursor.
        info_[i] = OstrelButton::replaceButton(parts_.button(infoName(i + 1)));
        if (info_[i]) info_[i]->setUseHandCursor(false);
    }
    reset();
}

MissionMenu::~MissionMenu() = default;

std::shared_ptr<OstrelButton> MissionMenu::infoButton(int number) const {
    if (number < 1 || number > NUM_INFO) return nullptr;
    return info_[number - 1];
}

void MissionMenu::reset() {
    // The old list is destroyed before the new one is built; assignment alone would leave both on
    // the same clip for a moment.
    pellinsList.reset();
    pellinsList = std::make_unique<pellins::PellinsList>(parts_.clip("pellinsList"), true);
}

void MissionMenu::setMission(const MissionPtr& value) {
    mission = value;
    if (!mission) {
        Utils::logError("mission is null in setMission.");
        return;
    }
    // Both flags are set before updateMission runs, which reads the first and may clear the
    // second.
    dropped_ = false;
    crewConfirmed_ = true;
    // A mission not yet started has no confirmed crew, so its list here is empty.
    originalSelectedPellins = mission->started() ? mission->pellinsClone() : fort::PellinList{};
    for (const auto& pellin : mission->pellinsClone()) {
        if (!pellin->dead) continue;
        Utils::logError("Dead pellin on mission", mission->toString());
        pellin->leaveMission();
    }
    // The list must load this mission first: updateMission writes the list's selection to the
    // mission, and an old selection would become its crew.
    pellinsList->update(mission);
    updateMission();
}

void MissionMenu::updateMission() {
    if (!mission) return;
    mission::Mission& m = *mission;
    // A mission cancelled here, or ended meanwhile, takes no crew and never rejoins the fort.
    if (!dropped_ && !m.finished) {
        const fort::PellinList crew = pellinsList->selectedPellins;
        // Only a started mission has a confirmed crew to fall back on. Picking the old crew again
        // does not set the flag back; hide then merely restores that same crew.
        if (m.started() && crew != originalSelectedPellins) crewConfirmed_ = false;
        // The crew goes on before the texts, figures and start button below, which are worked out
        // from the mission.
        m.replacePellins(crew);
        auto fort = Context::fort;
        if (fort && std::find(fort->missions.begin(), fort->missions.end(), mission) == fort->missions.end())
            fort->missions.push_back(mission);
    }
    Context::ui().updateTopBar();

    missionTitle()->setText(m.started() ? m.actionText : m.buttonTitle);
    tipDetails()->setText(Utils::trimSpaces(m.tipText).empty() ? m.buttonTooltip : m.tipText);
    setMissionFigures(m);

    startButton_->text(std::string(m.started() ? "完成" : "开始"));
    // A mission that is not editable keeps the button live, since it then only closes the screen.
    // An editable one needs an exact fit: at -2 or 1 the button is grey, at 0 it works.
    startButton_->enabled(!m.isEditable() || m.numPellinsOverUnder() == 0);
    Utils::addRemoveChild(gfx_, cancelMissionButton_, m.started() && m.isCancellable);
}

// Later calls overwrite earlier ones in the same place. The days stand in place 1 until a crew
// mismatch replaces them: -2 gives "选定2或更多", 1 gives "1人多出". Otherwise the mission's own figures
// are laid over the defaults, and a place outside 1 to 4 is ignored.
void MissionMenu::setMissionFigures(mission::Mission& m) {
    hideInfoIcons();
    setInfoIcon(1, SYMBOL_CLOCK, m.daysToGoDisplay());
    if (m.isDangerous()) setInfoIcon(2, SYMBOL_DANGER, std::to_string(m.danger()) + "%");

    const int overUnder = m.numPellinsOverUnder();
    if (overUnder < 0 && m.isEditable()) {
        setInfoIcon(1, SYMBOL_PELLIN, "选定" + std::to_string(-overUnder) + "或更多");
    } else if (overUnder > 0 && m.isEditable()) {
        setInfoIcon(1, SYMBOL_PELLIN, std::to_string(overUnder) + "人多出");
    } else {
        for (const auto& figure : m.screenFigures()) setInfoIcon(figure.place, figure.symbol, figure.text);
    }
}

void MissionMenu::hideInfoIcons() {
    for (const auto& info : info_) {
        if (info) info->setVisible(false);
    }
}

void MissionMenu::setInfoIcon(int buttonId, const std::string& symbol, const std::string& text) {
    auto button = infoButton(buttonId);
    if (!button) return;
    button->setVisible(true);
    // The symbols are switched on the drawn button before the text calls, as those end in
    // refreshLooks. Where looks are snapshots, a later switch would leave the old icon in the
    // picture.
    for (const auto& symbols : Utils::buttonClasses(button->originalButton, symbolKind(SYMBOLS_CLASS))) {
        Utils::toggleChildVisibility(std::dynamic_pointer_cast<DisplayObjectContainer>(symbols), symbol);
    }
    button->text(text);
    button->setTextInClass(getTooltipForSymbol(symbol), symbolKind(TOOLTIP_CLASS));
}

std::string MissionMenu::getTooltipForSymbol(const std::string& symbol) {
    if (symbol == SYMBOL_FOOD) return "食物收集";
    if (symbol == SYMBOL_EQUIPMENT) return "寻找装备";
    if (symbol == SYMBOL_FLAG) return "Recruit chance";
    if (symbol == SYMBOL_ZOMBIE) return "周围僵尸数目";
    if (symbol == SYMBOL_MORALE) return "Happiness";
    if (symbol == SYMBOL_BULLSEYE) return "Killing zombies";
    if (symbol == SYMBOL_PELLIN) return "Survivors";
    if (symbol == SYMBOL_DANGER) return "危险度";
    if (symbol == SYMBOL_CLOCK) return "完成天数";
    // The empty result blanks the tooltip in setInfoIcon, so the previous figure's text does not
    // linger.
    Utils::logError("Unknown symbol", symbol);
    return "";
}

void MissionMenu::show() {
    Menu::show();
    game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_MISSION);
    if (auto gui = Context::gui) gui->pellinEditorMenu->showOnTop();
}

void MissionMenu::hide() {
    if (auto gui = Context::gui) {
        gui->pellinEditorMenu->hide();
        gui->equipmentMenu->hide();
    }
    // With A and B confirmed and C just picked, closing unconfirmed puts A and B back. A mission
    // not started keeps its picks, and a finished one is left alone.
    if (mission && mission->started() && !mission->finished && !crewConfirmed_) restoreCrew();
    Menu::hide();
}

void MissionMenu::restoreCrew() {
    mission->replacePellins(originalSelectedPellins);
    // Set so that another hide does not restore again.
    crewConfirmed_ = true;
    redrawSquare();
    Context::ui().updateTopBar();
}

void MissionMenu::redrawSquare() const {
    if (mission && mission->square && mission->square->gfx()) mission->square->gfx()->setIcons();
}

void MissionMenu::startClicked() {
    if (!mission) return;
    mission::Mission& m = *mission;
    // The live button checks this too, but the method is public and can be called without a click.
    if (!startButton_->enabled()) {
        Utils::log("Start button is disabled");
        return;
    }
    if (!m.isEditable()) {
        hide();
        return;
    }
    if (static_cast<int>(pellinsList->selectedPellins.size()) < m.minPellinsRequired) {
        Utils::log("Must select at least ", m.minPellinsRequired, " Pellins for this mission.");
        return;
    }
    // The warning ends this click without starting; once the message counts as seen, the next
    // click passes. Danger 9 goes straight on, 10 warns first.
    if (m.danger() >= DANGER_WARNING &&
        !game::Tutorial::hasSeenMessage(game::TutorialMessage::TUTORIAL_MISSION_DANGER)) {
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_MISSION_DANGER);
        return;
    }
    if (m.started()) {
        m.saveState();
        redrawSquare();
    } else {
        // The day may have ended under the open screen and dropped the mission it was setting up.
        auto fort = Context::fort;
        if (fort && std::find(fort->missions.begin(), fort->missions.end(), mission) == fort->missions.end())
            fort->missions.push_back(mission);
        m.start();
    }
    Context::ui().updateTopBar();
    // The new crew is recorded as confirmed before hide, which would otherwise put the former crew
    // back on the running mission.
    originalSelectedPellins = m.pellinsClone();
    crewConfirmed_ = true;
    hide();
    auto fort = Context::fort;
    // Counted after the start, so this mission is included: the third one in the list brings the
    // end-turn message.
    if (fort && fort->missions.size() > 2) {
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_ENDTURN);
    } else {
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_IDLE);
    }
}

void MissionMenu::cancelClicked() {
    // The base checks this as well, but only after the crew or the fort's list would have been
    // changed here.
    if (cancelButton_ && !cancelButton_->enabled()) return;
    if (mission) {
        if (mission->started()) {
            // Restored here with the flag set, so the hide that follows finds nothing to undo.
            mission->replacePellins(originalSelectedPellins);
            crewConfirmed_ = true;
        } else if (auto fort = Context::fort) {
            Utils::removeFromVector(mission, fort->missions);
            dropped_ = true;
        }
    }
    Context::ui().updateTopBar();
    redrawSquare();
    Menu::cancelClicked();
}

void MissionMenu::cancelMissionClicked() {
    if (!mission) return;
    // Unconfirmed picks are taken back first, so cancel works on the confirmed crew.
    mission->replacePellins(originalSelectedPellins);
    mission->cancel();
    dropped_ = true;
    hide();
}

}  // namespace tolvane2::gui
