/*
 * Runs the events that earn the helicopter repair its points, then offers the repair mission at
 * the heliport. The base class calls doPlotPoints until five keys of POINTS are held and doPlotEnd
 * after that. Plain progress events record their key as they report, while the middle step's
 * questions record theirs inside the chosen answer, so an unanswered question changes nothing.
 * findBuilder and foundPart stand outside the daily draw and add their points when called.
 */
#include "tolvane2/events/plot/PlotAirport.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotAirportTexts.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionPlotWinAirport.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::events::plot {

using fort::Pellin;
using fort::PellinList;
using fort::PellinManager;
using fort::PellinPtr;
using game::Context;
using map::MapSquareType;
using mission::texts::addLines;
using mission::texts::wording;
namespace txt = airport_texts;

namespace {

// The builder's looks: one face and one hair of the men's table, in a builder's clothes.
const std::string BUILDER_FACE = "face7";
const std::string BUILDER_HAIR = "hairshort";
// The lower-case job word of the building skill.
const std::string BUILDER_OUTFIT = "builder";

// The list is a copy, and it is empty without a roster, so callers need only test for an empty
// list.
PellinList livingPellins() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : PellinList{};
}

PellinList idlePellins() {
    auto roster = Context::pellinManager;
    return roster ? roster->idlePellins() : PellinList{};
}

ResultPtr outcome(const std::string& title, const std::shared_ptr<map::MapSquare>& square,
                  const PellinPtr& about = nullptr) {
    return std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, title, square, std::nullopt, about);
}

ResultPtr progress(const mission::texts::Lines& lines, const std::shared_ptr<map::MapSquare>& square) {
    auto page = std::make_shared<Result>(Result::TYPE_EVENT, txt::PROGRESS_TITLE, square);
    addLines(*page, lines);
    return page;
}

}  // namespace

// Nine keys stand against the five points needed, so a choice can cost a point without closing the
// line. Burning the fuel, calling off the hunt and handing over the zombie book lose three, which
// still leaves six to collect.
const Plot::Keys PlotAirport::POINTS{FOUND_BUILDER,  ELECTRICITY,        FOUND_PART,
                                     LOTSA_BUILDERS, FLAMETHROWER_NO,    HAS_TOOLS,
                                     MANHUNT_YES,    MERCHANT_SOLD_PART, LAZYGUY_AIRPORT};

// The builder and the merchant's part come from elsewhere and do not hold the events back.
const Plot::Keys PlotAirport::GAP_KEYS{FORTIFIED_AIRPORT, MANHUNT_YES,     MANHUNT_NO,       ELECTRICITY,
                                       LOTSA_BUILDERS,    HAS_TOOLS,       FLAMETHROWER_YES, FLAMETHROWER_NO,
                                       FOUND_PART,        LAZYGUY_AIRPORT, LAZYGUY_EMBRACE};

bool PlotAirport::pointsStarted() const {
    return hasPlot(FORTIFIED_AIRPORT);
}

bool PlotAirport::plotFinished() const {
    return hasPlot(AIRPORT_END);
}

std::shared_ptr<map::MapSquare> PlotAirport::airport() {
    auto map = Context::map;
    if (!map) return nullptr;
    for (const auto& square : map->allSquares) {
        if (square &&
            (square->type() == MapSquareType::airport || square->type() == MapSquareType::airportBroken))
            return square;
    }
    return nullptr;
}

// ---- Hooks ----

bool PlotAirport::builderRequested() {
    return pointsInProgress() && !hasPlot(FOUND_BUILDER);
}

// It does not ask builderRequested itself. The caller has to, because each call creates a builder
// and adds him to the roster.
PellinPtr PlotAirport::findBuilder() {
    const int skill = game::DifficultyManager::pickFoundPellinSkillValue() + BUILDER_SKILL_BONUS;
    auto builder = PellinManager::createAndAddPellinSet(Pellin::SKILL_BUILDING, skill, BUILDER_NAME, true,
                                                        BUILDER_FACE, BUILDER_HAIR, "none", BUILDER_OUTFIT,
                                                        Pellin::NPC_AIRPORT_BUILDER);
    addPlot(FOUND_BUILDER);
    return builder;
}

ResultPtr PlotAirport::foundPart(const ResultPtr& result) {
    if (!result) return nullptr;
    auto square = result->square();
    if (!square || square->type() != MapSquareType::mall) return nullptr;
    if (hasPlot(FOUND_PART) || !pointsInProgress()) return nullptr;
    // The new page takes the place of the mission's report but carries over just the crew and the
    // stat changes. A mission with deaths therefore keeps its own report, and the part can still
    // turn up on a later trip to the mall.
    if (!result->killedPellins.empty()) return nullptr;
    addPlot(FOUND_PART);
    auto page = std::make_shared<Result>(Result::TYPE_MISSION, txt::PART_TITLE, square, std::nullopt, nullptr,
                                         result->pellinsClone());
    page->statChanges = result->statChanges;
    addLines(*page, txt::PART_FOUND);
    return page;
}

// ---- The middle step ----

ResultPtr PlotAirport::doPlotPoints() {
    // If the latest key was recorded on day 10, days 10 to 13 read 0 to 3 and stay quiet, and day
    // 14 reads 4 and draws an event. FORTIFIED_AIRPORT is among the keys, so the first event also
    // waits four days after the heliport is taken. For a question the wait runs from the answer,
    // which is when its key is recorded.
    if (timeSinceLastPlot(GAP_KEYS) < EVENT_GAP) return nullptr;
    // The hunt for the saboteur is on everybody's mind: it is tried three times as often.
    return runRandomPlot(
        {manhunt, manhunt, manhunt, electricity, lotsaBuilders, hasTools, flamethrower, lazypellin});
}

// Either answer closes the hunt for good, but only MANHUNT_YES is a point. If the suspect has died
// or left by the time of a yes, the guard answers instead and neither key is recorded, so the hunt
// can come up again with a new suspect.
ResultPtr PlotAirport::manhunt() {
    if (hasPlot(MANHUNT_YES) || hasPlot(MANHUNT_NO)) return nullptr;
    // Story characters who cannot be hurt are never suspected.
    auto suspect = PellinManager::pickPellinToHurt(livingPellins());
    if (!suspect) return nullptr;
    auto square = airport();

    auto yes = [suspect, square]() -> ResultPtr {
        addPlot(MANHUNT_YES);
        auto page = outcome(txt::MANHUNT_TITLE, square, suspect);
        addLines(*page, txt::MANHUNT_YES);
        // This acts on the survivor the page mentions, so the page must have been built with the
        // suspect.
        page->killMentionedPellin(txt::INTERROGATION_DEATH);
        return page;
    };
    auto no = [suspect, square]() -> ResultPtr {
        addPlot(MANHUNT_NO);
        auto page = outcome(txt::MANHUNT_TITLE, square, suspect);
        addLines(*page, txt::MANHUNT_NO);
        return page;
    };
    // The suspect is the target the yes depends on; the null beside him means there is no price to
    // check.
    auto question = storyChoice(txt::MANHUNT_TITLE, wording(txt::MANHUNT_QUESTION.front()), suspect, square,
                                yes, no, std::nullopt, {suspect, nullptr});
    // Shown with the page, not counted as a newcomer.
    question->foundPellins.push_back(suspect);
    return question;
}

ResultPtr PlotAirport::electricity() {
    if (hasPlot(ELECTRICITY)) return nullptr;
    auto fort = Context::fort;
    if (!fort || !fort->hasTech(mission::MissionTech::TECH_ELECTRICITY)) return nullptr;
    addPlot(ELECTRICITY);
    return progress(txt::ELECTRICITY, airport());
}

// The levels are summed over the colony, so many modest builders count as much as a few masters: a
// total of 19 is too low and 20 is enough.
ResultPtr PlotAirport::lotsaBuilders() {
    if (hasPlot(LOTSA_BUILDERS)) return nullptr;
    if (PellinManager::totalLevels(Pellin::SKILL_BUILDING) < BUILDER_LEVELS) return nullptr;
    addPlot(LOTSA_BUILDERS);
    return progress(txt::LOTSA_BUILDERS, airport());
}

// The tools are counted on the day of the event and not used up. Once the key is recorded the
// point stays, even if the colony later drops below three tools.
ResultPtr PlotAirport::hasTools() {
    if (hasPlot(HAS_TOOLS)) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const auto tools =
        std::count_if(fort->equipment.begin(), fort->equipment.end(),
                      [](const fort::EquipmentPtr& item) { return item && item->type->isTool(); });
    if (tools < TOOLS_NEEDED) return nullptr;
    addPlot(HAS_TOOLS);
    return progress(txt::HAS_TOOLS, airport());
}

// The event needs both a church and an idle survivor, though the church matters only to the second
// answer, whose page points at it. Both are chosen when the question is asked and kept for the
// answer.
ResultPtr PlotAirport::lazypellin() {
    if (hasPlot(LAZYGUY_AIRPORT) || hasPlot(LAZYGUY_EMBRACE)) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const auto churches = fort->squaresOfType({MapSquareType::church});
    if (churches.empty()) return nullptr;
    auto church = Utils::pickRandom(churches);
    const auto idle = idlePellins();
    if (idle.empty()) return nullptr;
    auto reader = Utils::pickRandom(idle);

    auto yes = [reader]() -> ResultPtr {
        addPlot(LAZYGUY_AIRPORT);
        auto page = outcome(txt::READER_TITLE, airport(), reader);
        addLines(*page, txt::READER_MANUAL);
        return page;
    };
    auto no = [reader, church]() -> ResultPtr {
        addPlot(LAZYGUY_EMBRACE);
        auto page = outcome(txt::READER_TITLE, church, reader);
        // The church's writer, found by his role whether he still lives or not.
        auto roster = Context::pellinManager;
        auto writer = roster ? roster->getNpc(Pellin::NPC_EMBRACE_WRITER) : nullptr;
        // The writer is named only while his own story line is in its middle phase; otherwise the
        // text without a name is used.
        if (writer && PlotManager::plotEmbrace && PlotManager::plotEmbrace->pointsInProgress()) {
            addLines(*page, txt::READER_ZOMBIE_BOOK_WRITER, {mission::texts::spliced(writer->pellinName())});
        } else {
            addLines(*page, txt::READER_ZOMBIE_BOOK);
        }
        return page;
    };
    // Both answers are about the reader, so both are guarded. storyChoice would guard only the
    // first, which is why the page is built directly here. If the reader is gone, neither key is
    // recorded and the question may return.
    const StillPossible readerHere{reader, nullptr};
    return std::make_shared<ResultWithOptions>(
        txt::READER_TITLE, wording(txt::READER_QUESTION.front()), reader, nullptr, texts::YES,
        whileStillPossible(yes, txt::READER_TITLE, nullptr, readerHere), texts::NO,
        whileStillPossible(no, txt::READER_TITLE, nullptr, readerHere));
}

// Keeping the fuel earns the point; using it kills zombies around the fort instead and gives the
// point up. No survivor or price is tied to the yes, so it runs whenever it is given.
ResultPtr PlotAirport::flamethrower() {
    if (hasPlot(FLAMETHROWER_YES) || hasPlot(FLAMETHROWER_NO)) return nullptr;
    if (static_cast<int>(PellinManager::builders().size()) < FLAMETHROWER_BUILDERS) return nullptr;
    auto square = airport();
    if (!square || !square->isFortified()) return nullptr;

    auto yes = [square]() -> ResultPtr {
        addPlot(FLAMETHROWER_YES);
        // Whoever builds best by the time the answer comes lights it.
        auto builders = PellinManager::builders();
        // The builders counted when the question was asked may be gone by now, so the choice
        // widens to the living, and with nobody left the page names no one. The empty test keeps
        // pickRandom from being handed an empty list.
        if (builders.empty()) builders = livingPellins();
        auto builder = builders.empty() ? nullptr : Utils::pickRandom(builders);
        auto page = outcome(txt::FLAMETHROWER_TITLE, square, builder);
        addLines(*page, txt::FLAMETHROWER_YES);
        fort::FortUtils::killSurroundingZombies(page, FLAMETHROWER_PERCENT);
        return page;
    };
    auto no = [square]() -> ResultPtr {
        addPlot(FLAMETHROWER_NO);
        auto page = outcome(txt::FLAMETHROWER_TITLE, square);
        addLines(*page, txt::FLAMETHROWER_NO);
        return page;
    };
    return storyChoice(txt::FLAMETHROWER_TITLE, wording(txt::FLAMETHROWER_QUESTION.front()), nullptr, square,
                       yes, no);
}

// ---- The end step ----

ResultPtr PlotAirport::doPlotEnd() {
    // The key is recorded when the question is asked, not when it is answered, so the offer is
    // made once whatever the player says. The checks for a fortified heliport and an idle survivor
    // come before the recording, so a day that fails them leaves the offer open for the next.
    if (hasPlot(FIXING_READY)) return nullptr;
    auto square = airport();
    if (!square || !square->isFortified()) return nullptr;
    if (idlePellins().empty()) return nullptr;
    addPlot(FIXING_READY);

    auto yes = [square]() -> ResultPtr {
        auto page = outcome(txt::FIXING_TITLE, square);
        addLines(*page, txt::FIXING_YES);
        // The heliport is asked again: the report may have sat open while the city changed. A repair
        // already set up there is the one the screen opens; a heliport gone from the fort gets none.
        auto fort = Context::fort;
        auto map = Context::map;
        const bool onMap = map && Utils::vectorContains(map->allSquares, square);
        if (!fort || !onMap || !square->isFortified()) return page;
        // A mission of another kind already set up on the square is left alone: the kind test
        // fails, no screen opens and the player sees just the page.
        auto repair = square->mission();
        if (!repair) repair = std::make_shared<mission::MissionPlotWinAirport>(square);
        if (repair->isKind<mission::MissionPlotWinAirport>()) Context::ui().openMission(repair);
        return page;
    };
    auto no = [square]() -> ResultPtr {
        auto page = outcome(txt::FIXING_TITLE, square);
        addLines(*page, txt::FIXING_NO);
        return page;
    };
    // No conditions are passed because the yes closure makes its own checks on the heliport.
    return storyChoice(txt::FIXING_TITLE, wording(txt::FIXING_QUESTION.front()), nullptr, square, yes, no);
}

}  // namespace tolvane2::events::plot
