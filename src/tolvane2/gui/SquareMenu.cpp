/*
 * Turns one map square into the contents of the panel, and a click on its buttons into an opened
 * mission screen. The constructor looks up the drawn parts once and swaps some for bitmaps and
 * working buttons; square(value) then stores the square and fills the state and mission areas from
 * it, and refresh() fills them again for the same square. The square is held weakly, so refresh()
 * and the building of the buttons stop when it is gone. buttons_ and missions_ run in parallel: a
 * clicked button's index picks the mission, which openMission hands to the mission screen before
 * hide() lets go of the square.
 */
#include "tolvane2/gui/SquareMenu.h"

#include <algorithm>
#include <string>

#include "platform/display/SimpleButton.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace tolvane2::gui {

using game::Context;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

// The test keeps only the pointer, not a copy of the text, so the symbol's text must outlive it;
// the class's literal constants do.
Utils::KindTest symbolKind(const char* symbol) {
    return [symbol](const DisplayObject& object) { return object.symbolClass() == symbol; };
}

// Passes over an absent square and one without graphics, so callers can hand in whatever a weak
// pointer gave them.
void redrawHighlight(const std::shared_ptr<map::MapSquare>& square) {
    if (square && square->gfx()) square->gfx()->setHighlightGlow();
}

// Snapshots draw only what is visible: the drawing is shown for its picture and left shown, since
// the panel decides what shows every time it is filled.
void snapshot(const std::shared_ptr<DisplayObject>& drawing) {
    // A drawing outside any parent has no place where a bitmap could take over, so it is left
    // alone.
    if (!drawing || !drawing->parent()) return;
    drawing->setVisible(true);
    Utils::replaceWithBitmap(drawing);
}

// Each child becomes a bitmap of its own instead of the holder becoming one, because showState
// later shows a single picture of the holder by itself.
void snapshotChildren(const std::shared_ptr<DisplayObjectContainer>& holder) {
    for (const auto& child : holder->children()) snapshot(child);
}

}  // namespace

const PartList SquareMenu::PARTS = [] {
    PartList parts{
        {"squareName", PartKind::TEXT},
        {"debug", PartKind::TEXT},
        {"fortified", PartKind::CLIP},
        {"notScouted", PartKind::CLIP},
        {"fortifiedDetails", PartKind::CLIP},
        {"fortifiedDetails/details", PartKind::TEXT},
        {"pellinsHolder", PartKind::CLIP},
        {"foodHolder", PartKind::CLIP},
        {"foodHolder/none", PartKind::CLIP},
        {"foodHolder/some", PartKind::CLIP},
        {"foodHolder/lots", PartKind::CLIP},
        {"threatHolder", PartKind::CLIP},
        {"threatHolder/mob", PartKind::CLIP},
        {"threatHolder/fortified", PartKind::CLIP},
        {"missionDetails", PartKind::CLIP},
        {"missionDetails/missionName", PartKind::TEXT},
        {"missionDetails/tooltip", PartKind::TEXT},
        {"missionDetails/numPellins", PartKind::TEXT},
        {"missionDetails/daysRemaining", PartKind::TEXT},
        {"missionDetails/detailsButton", PartKind::BUTTON},
        {"buttonsContainer", PartKind::CLIP},
        {"sponsorButton", PartKind::BUTTON},
    };
    // Numbered pictures: pellins0 to pellins4 and level1 to level5. The first range must agree
    // with the clamp in showState, which builds the same names from the square's count.
    for (int i = 0; i <= 4; ++i)
        parts.push_back({"pellinsHolder/pellins" + std::to_string(i), PartKind::CLIP});
    for (int i = 1; i <= 5; ++i) parts.push_back({"threatHolder/level" + std::to_string(i), PartKind::CLIP});
    return parts;
}();

SquareMenu::SquareMenu(const ClipPtr& clip) : Menu(clip) {
    setName("squareMenu");
    // Comes before the removals and replacements below, which ask parts_ for what they work on.
    parts_ = Parts(gfx_, PARTS, "squareMenu");

    detailsButton_ = OstrelButton::replaceButton(
        parts_.button("missionDetails/detailsButton"), [this] { detailsClicked(); }, std::string("详细情况"));
    // square(value) writes this field under the same switch, so without debug mode the field is
    // gone and nothing fills it.
    if (!Config::DEBUG_MODE) {
        auto debug = parts_.text("debug");
        if (debug->parent()) Utils::removeFromParent(debug);
    }
    auto sponsor = OstrelButton::replaceButton(parts_.button("sponsorButton"), [] {
        Utils::openUrl(Config::HARNVELL_LINK_SQUAREMENU, std::string("squaremenu"), std::string("harnvell"));
    });
    if (sponsor && !Config::showHarnvell() && sponsor->parent()) Utils::removeFromParent(sponsor);

    snapshot(parts_.clip("fortified"));
    snapshotChildren(parts_.clip("pellinsHolder"));
    snapshotChildren(parts_.clip("foodHolder"));
    snapshotChildren(parts_.clip("threatHolder"));
}

SquareMenu::~SquareMenu() = default;

// The new square is stored before either redraw, as setHighlightGlow is not told which square is
// shown. With none, only the name changes: the other areas and the two lists keep their last
// contents until the next square fills them.
void SquareMenu::square(const SquarePtr& value) {
    auto old = square_.lock();
    square_ = value;
    redrawHighlight(old);
    if (!value) {
        parts_.text("squareName")->setText("UNKNOWN");
        return;
    }
    redrawHighlight(value);
    const map::MapSquare& square = *value;

    parts_.text("squareName")->setText(Utils::capitalize(square.type()->shortName()));
    if (Config::DEBUG_MODE) {
        // A double-size square shows both its coordinates, and the last two marks appear only when
        // they apply: "id:12 (3,4-3,5) z:6 d: 2 f: 1 c:0 e:0 s:9 m!".
        std::string debug = "id:" + std::to_string(square.squareId) + " (" + std::to_string(square.xIndex) +
                            "," + std::to_string(square.yIndex);
        if (square.doubleSize()) {
            const auto second = square.secondCoords();
            debug += "-" + std::to_string(second.x) + "," + std::to_string(second.y);
        }
        debug += ") z:" + std::to_string(square.numZombies()) +
                 " d: " + std::to_string(square.distanceFromFort()) +
                 " f: " + std::to_string(square.numFood) + " c:" + std::to_string(square.numPellins) +
                 " e:" + std::to_string(square.numEquipment);
        if (square.isSafe()) debug += " s:" + std::to_string(square.safeUntilDay);
        if (square.hasZombieMob()) debug += " m!";
        parts_.text("debug")->setText(debug);
    }
    showState(square);
    showMission(square);

    // The panel opens on the side away from the square.
    setX(value->localToGlobal({0, 0}).x < 400 ? RIGHT_X : LEFT_X);
}

void SquareMenu::showState(const map::MapSquare& square) {
    auto fortified = parts_.clip("fortified");
    auto details = parts_.clip("fortifiedDetails");
    auto notScouted = parts_.clip("notScouted");
    auto pellins = parts_.clip("pellinsHolder");
    auto food = parts_.clip("foodHolder");
    auto threat = parts_.clip("threatHolder");
    const bool isFortified = square.isFortified();
    // Exactly one of three states holds: fortified, known or not scouted. Fortified wins even over
    // a scouted square, and switching the fog off makes every square that is not fortified count
    // as known.
    const bool known = !isFortified && (square.isScouted() || Config::DISABLE_FOGOFWAR);
    fortified->setVisible(isFortified);
    details->setVisible(isFortified);
    notScouted->setVisible(!isFortified && !known);
    pellins->setVisible(known);
    food->setVisible(known);
    threat->setVisible(known);
    if (isFortified) parts_.text("fortifiedDetails/details")->setText(square.type()->description());
    if (known) {
        // The drawing stops at four survivors, so a count of 7 still shows pellins4; without the
        // clamp the name would match no picture.
        Utils::toggleChildVisibility(pellins,
                                     "pellins" + std::to_string(std::clamp(square.numPellins, 0, 4)));
        Utils::toggleChildVisibility(food, square.foodLevelText());
        Utils::toggleChildVisibility(threat, square.threatLevelCategory());
    }
}

void SquareMenu::showMission(const map::MapSquare& square) {
    auto mission = square.mission();
    // Kept for refresh(), which has to notice a mission that has ended since the panel was filled.
    showingMission_ = mission != nullptr;
    // The two areas exclude each other and are taken out of the panel, not just hidden. parts_
    // still hands out the removed one, so it can be put back for another square.
    Utils::addRemoveChild(gfx_, parts_.clip("missionDetails"), showingMission_);
    Utils::addRemoveChild(gfx_, parts_.clip("buttonsContainer"), !showingMission_);
    if (!mission) {
        setMissionButtons();
        return;
    }
    parts_.text("missionDetails/missionName")->setText(mission->buttonTitle);
    parts_.text("missionDetails/tooltip")->setText(mission->buttonTooltip);
    parts_.text("missionDetails/numPellins")->setText(std::to_string(mission->numPellins()));
    parts_.text("missionDetails/daysRemaining")->setText(mission->daysToGoDisplay());
}

void SquareMenu::refresh() {
    auto value = square();
    if (!value || !showing()) return;
    // Mid-turn the day report takes the panel away; filling it then would only draw from the
    // seeded sequence that the night's steps rely on.
    if (Context::fort && Context::fort->enddayInProgress) return;
    showState(*value);
    // True when a mission runs now or ran at the last fill. The second case is a mission that
    // ended: showMission then finds none and builds a new set of buttons.
    if (showingMission_ || value->mission()) {
        showMission(*value);
        return;
    }
    // No mission before or after, so the same buttons stay and only their text and colours are
    // worked out again. A kind whose canShow has changed is not added or dropped here.
    for (std::size_t i = 0; i < buttons_.size() && i < missions_.size(); ++i) {
        setMissionButtonGfx(buttons_[i], *missions_[i]);
    }
}

void SquareMenu::setMissionButtons() {
    auto value = square();
    if (!value) return;
    // A fortified square offers what its own type lists; the others share one list for missions
    // away from the fort.
    const std::vector<std::string> kinds = value->isFortified()
                                               ? value->type()->getMissionClasses()
                                               : mission::MissionRegistry::awayMissionClasses();
    // Both lists are emptied together and below grow together, which keeps each mission at the
    // index of its button.
    buttons_.clear();
    missions_.clear();
    auto container = parts_.clip("buttonsContainer");
    Utils::clearChildren(container);
    for (const auto& kind : kinds) {
        auto mission = mission::MissionRegistry::createByClassName(kind, value);
        if (!mission) {
            Utils::logError("Unknown mission kind offered ", kind);
            continue;
        }
        // Two levels of refusal: a mission that cannot show gets no button at all, while one that
        // shows but cannot execute gets a greyed one.
        if (!mission->canShow()) continue;
        auto drawn = platform::symbols::SymbolLibrary::shared().createAs<SimpleButton>(BUTTON_SYMBOL);
        // The same symbol serves every kind, so the loop ends here instead of logging the error
        // once per mission. Buttons already made stay.
        if (!drawn) {
            Utils::logError("No drawn mission button ", BUTTON_SYMBOL);
            return;
        }
        auto button = OstrelButton::replaceButton(drawn);
        setMissionButtonGfx(button, *mission);
        button->addEventListener(MouseEvent::CLICK, [this](Event& e) { missionButtonClicked(e); });
        // Spaced by the buttons made so far, not by the position in kinds, so a skipped kind
        // leaves no gap: the first three stand at 0, 40 and 80.
        button->setY(BUTTON_SPACING * static_cast<double>(buttons_.size()));
        buttons_.push_back(button);
        missions_.push_back(mission);
        // Each button lies under the ones above it, so a hovered button's note hangs over the next.
        container->addChildAt(button, 0);
    }
}

// Asks canExecute once and lets title, strike line and note all follow that answer. The title
// search skips the strike and tooltip symbols, since a note's own text field would otherwise be
// overwritten with the title.
void SquareMenu::setMissionButtonGfx(const std::shared_ptr<OstrelButton>& button, mission::Mission& mission) {
    const bool available = mission.canExecute();
    const auto strikeKind = symbolKind(STRIKETHROUGH_SYMBOL);
    const auto tipKind = symbolKind(TOOLTIP_SYMBOL);
    const auto skip = [strikeKind, tipKind](const DisplayObject& o) { return strikeKind(o) || tipKind(o); };
    const auto& drawn = button->originalButton;
    const std::string title = "- " + mission.buttonTitle;
    double titleWidth = 0;
    for (const auto& field : Utils::buttonClasses<TextField>(drawn, skip)) {
        field->setText(title);
        field->setColorTransform(available ? platform::display::ColorTransform{}
                                           : OstrelButton::DISABLED_COLOR);
        // The widest title field counts, as the strike line below is sized from it: a title 120
        // wide gets a line of 128.
        titleWidth = std::max(titleWidth, field->textWidth());
    }
    for (const auto& strike : Utils::buttonClasses(drawn, strikeKind)) {
        if (available) {
            Utils::removeFromParent(strike);
        } else {
            strike->setColorTransform(OstrelButton::DISABLED_COLOR);
            strike->setWidth(titleWidth + 8);
        }
    }
    for (const auto& tip : Utils::buttonClasses(drawn, tipKind)) {
        for (const auto& field : Utils::findClasses<TextField>(tip)) {
            field->setText(available ? mission.buttonTooltip : mission.executeDeniedReason);
        }
        tip->setColorTransform(available ? platform::display::ColorTransform{}
                                         : OstrelButton::DISABLED_COLOR);
    }
    // Comes last, so that the button takes up the texts and colours just set.
    button->refreshLooks();
}

void SquareMenu::missionButtonClicked(Event& event) {
    // One past the last index stands for not found, which the test below turns into a logged
    // error.
    std::size_t index = buttons_.size();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // currentTarget is the object the listener was added to, while target may be a drawing
        // inside it. The cast brings both sides to the same base type before the addresses are
        // compared.
        if (static_cast<platform::display::EventDispatcher*>(buttons_[i].get()) == event.currentTarget())
            index = i;
    }
    if (index >= buttons_.size() || index >= missions_.size()) {
        auto* target = dynamic_cast<DisplayObject*>(event.target());
        Utils::logError("Couldn't identify button ", target ? target->name() : std::string("none"));
        return;
    }
    // An own reference, so the mission stays alive whatever openMission and hide() do to the
    // lists.
    auto mission = missions_[index];
    // A greyed button still hears clicks, and the answer may have changed since it was drawn, so
    // the mission is asked again.
    if (!mission->canExecute()) return;
    openMission(mission);
}

void SquareMenu::detailsClicked() {
    auto value = square();
    if (!value) return;
    openMission(value->mission());
}

void SquareMenu::openMission(const MissionPtr& mission) {
    auto gui = Context::gui;
    if (!gui) return;
    // The mission is loaded before the screen shows, and this panel hides last.
    gui->missionMenu->setMission(mission);
    gui->missionMenu->show();
    hide();
}

void SquareMenu::hide() {
    // Clearing the square first takes its glow off the map.
    square(nullptr);
    Menu::hide();
}

}  // namespace tolvane2::gui
