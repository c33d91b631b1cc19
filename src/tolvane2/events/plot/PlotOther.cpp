// The milestones, the choice of the day's random event and the good events; the bad events live in
// PlotDailyEventsBad.cpp.
#include "tolvane2/events/plot/PlotOther.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/plot/PlotDailyEventsTexts.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot {

using fort::Pellin;
using game::Context;
using map::MapSquareType;
using mission::MissionTech;
using mission::texts::addLines;
using mission::texts::spliced;
namespace texts = daily_texts;

namespace {

// These must match the strings that eventOptions() returns; a drawn value that is neither gives no
// event that day.
const std::string GOOD = "good";
const std::string BAD = "bad";

// Returns a copy, empty when there is no roster, so levelTen() then finds nobody.
fort::PellinList livingPellins() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : fort::PellinList{};
}

// A page of the kind about the whole colony: the survivor it speaks of is picked among the living.
ResultPtr colonyPage(const std::string& type = Result::TYPE_EVENT) {
    // The title is left unset: the event has to give one, since the daily story step drops a page
    // that has none.
    return std::make_shared<Result>(type, std::nullopt, nullptr, std::nullopt, nullptr, livingPellins());
}

// Called with a skill that already has a milestone key, so what reaches the last line is science.
const mission::texts::Lines& milestoneLines(const std::string& skill) {
    if (skill == Pellin::SKILL_LEADING) return texts::LEVEL_TEN_LEADER;
    if (skill == Pellin::SKILL_SCAVENGING) return texts::LEVEL_TEN_SCAVENGER;
    if (skill == Pellin::SKILL_SOLDIERING) return texts::LEVEL_TEN_SOLDIER;
    if (skill == Pellin::SKILL_BUILDING) return texts::LEVEL_TEN_BUILDER;
    return texts::LEVEL_TEN_SCIENTIST;
}

}  // namespace

// Having no skill is a normal case and quietly gives no key; any other unknown name is logged.
std::optional<std::string> PlotOther::getLevelTenPlotForSkill(const std::string& skill) {
    if (skill == Pellin::SKILL_LEADING) return LEVEL_TEN_LEADER;
    if (skill == Pellin::SKILL_SCAVENGING) return LEVEL_TEN_SCAVENGER;
    if (skill == Pellin::SKILL_SOLDIERING) return LEVEL_TEN_SOLDIER;
    if (skill == Pellin::SKILL_BUILDING) return LEVEL_TEN_BUILDER;
    if (skill == Pellin::SKILL_SCIENCE) return LEVEL_TEN_SCIENTIST;
    if (skill != Pellin::SKILL_NONE) Utils::logError("Unknown skill", skill);
    return std::nullopt;
}

// The bonus hangs on the milestone recorded for the colony, not on who holds the skill, so it does
// not ask whether the survivor who reached level ten is still alive.
int PlotOther::getSkillBonus(const std::string& skill) {
    auto key = getLevelTenPlotForSkill(skill);
    // A survivor made on the new-game screen has skill values before any fort exists.
    auto fort = Context::fort;
    if (!key || !fort) return 0;
    return fort->hasPlot(*key) ? LEVEL_TEN_BONUS : 0;
}

ResultPtr PlotOther::doPlot() {
    // A milestone is told whatever the gap between random events, and starts none.
    if (auto milestone = levelTen()) return milestone;
    return doRandomEvents();
}

// Tells one milestone at a time: the first survivor in roster order whose best skill stands at ten
// and whose key is new. If a leader and a builder both qualify today, the second is left for a
// later call.
ResultPtr PlotOther::levelTen() {
    fort::PellinPtr master;
    std::string key;
    for (const auto& pellin : livingPellins()) {
        if (pellin->highestLevel() != 10) continue;
        auto skillKey = getLevelTenPlotForSkill(pellin->highestSkill());
        // A second survivor at ten in the same skill finds the key taken and is passed over.
        if (skillKey && !hasPlot(*skillKey)) {
            master = pellin;
            key = *skillKey;
            break;
        }
    }
    if (!master) return nullptr;

    const std::string skill = master->highestSkill();
    // This record also switches on getSkillBonus() for the skill.
    addPlot(key);
    auto result = std::make_shared<Result>(Result::TYPE_TECH, "十级 " + Pellin::getJobName(skill), nullptr,
                                           std::nullopt, master);
    addLines(*result, milestoneLines(skill));
    return result;
}

// Draws the kind first and then an event of that kind. When no event comes of it, no key is
// recorded, so the gap does not start and the next call may draw again; there is no fallback to
// the other kind.
ResultPtr PlotOther::doRandomEvents() {
    if (Config::DISABLE_DAILY_EVENTS) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // An event of either kind holds back both. A key not yet recorded is skipped, so the first
    // event has no gap to wait for.
    for (const auto& key : {RANDOM_EVENT_GOOD, RANDOM_EVENT_BAD}) {
        if (fort->hasPlot(key) && fort->daysSincePlot(key) < RANDOM_EVENT_GAP) return nullptr;
    }

    const std::string kind = Utils::pickRandom(game::DifficultyManager::eventOptions());
    ResultPtr result;
    if (kind == GOOD) {
        result = runRandomPlot(goodEvents());
        if (result) addPlot(RANDOM_EVENT_GOOD);
    } else if (kind == BAD) {
        result = runRandomPlot(badEvents());
        if (result) addPlot(RANDOM_EVENT_BAD);
    }
    return result;
}

// Each entry returns nullptr when its conditions fail. The closures hold this, so the list must
// not outlive the instance.
std::vector<Plot::Event> PlotOther::goodEvents() {
    return {
        [this] { return survivorArrives(); },   [this] { return party(); },
        [this] { return killZombies(); },       [this] { return bonusFood(); },
        [this] { return warnUnusedSquares(); }, [this] { return warnUnusedEquipment(); },
        [this] { return handouts(); },          [this] { return freeBuilding(); },
    };
}

// ---- Good events ----

ResultPtr PlotOther::survivorArrives() {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster || roster->pellinSlotsAvail() == 0) return nullptr;
    const bool radio = fort->hasTech(MissionTech::TECH_RADIO);
    // Without a radio to call them, fewer find the way.
    if (Utils::getRandChance(1, 2) && !radio) return nullptr;
    // Below 40 morale a newcomer turns away half the time. The draw stands first, so it is made
    // whatever the morale; swapping the operands would change the draws a seeded game sees. The
    // refusal is a page too, so it starts the event gap like an arrival.
    if (Utils::getRandChance(1, 2) && fort->morale() < 40) {
        auto refusal = std::make_shared<Result>(Result::TYPE_EVENT, "Survivor Rejects [CityName]");
        addLines(*refusal, texts::NEWCOMER_REFUSES);
        return refusal;
    }

    // From here the newcomer is in the roster, so any test that can give up has to stay above this
    // line.
    auto newcomer = fort::PellinManager::createAndAddPellin();
    auto result = std::make_shared<Result>(Result::TYPE_EVENT, "幸存者抵达", nullptr, std::nullopt, newcomer);
    result->addFoundPellin(newcomer);
    if (radio) {
        addLines(*result, texts::NEWCOMER_HEARD_RADIO);
    } else if (newcomer->highestSkill() == Pellin::SKILL_SOLDIERING) {
        addLines(*result, texts::NEWCOMER_SOLDIER);
    } else {
        result->addFood(Utils::getRandomInt(5, 10));
        addLines(*result, texts::NEWCOMER_BROUGHT_FOOD);
    }
    return result;
}

ResultPtr PlotOther::party() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const int morale = fort->morale();
    if (morale >= 95 || morale < 25) return nullptr;
    if (fort->numFood() < 70) return nullptr;

    // The page first, so that its figures show what the party cost and gave.
    auto result = colonyPage();
    result->title("Party");
    const double share = Utils::getRandomNumber(0.2, 0.4);
    // The share is taken of the stock before the party and rounded down: 0.25 of 90 is 22.5, so 22
    // is eaten.
    result->addFood(-static_cast<int>(std::floor(share * fort->numFood())));
    result->addMorale(5);
    addLines(*result, texts::PARTY);
    return result;
}

ResultPtr PlotOther::killZombies() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // The technology replaces the need for high morale; where both hold, the science wording wins.
    const bool vitals = fort->hasTech(MissionTech::TECH_ZOMBIE_VITALS);
    if (!vitals && fort->morale() < 75) return nullptr;

    auto result = colonyPage();
    fort::FortUtils::killSurroundingZombies(result);
    if (vitals) {
        result->title("反僵尸科学");
        addLines(*result, texts::ZOMBIE_SCIENCE);
    } else {
        result->title("僵尸射击比赛");
        addLines(*result, texts::SHOOTING_CONTEST);
    }
    return result;
}

ResultPtr PlotOther::bonusFood() {
    auto fort = Context::fort;
    if (!fort || fort->numFarms() < 2) return nullptr;
    const bool fertilizer = fort->hasTech(MissionTech::TECH_FOOD_FERTILIZER);
    // The odds depend on fertilizer and morale together. Without fertilizer the first third fails,
    // and of the other two thirds morale below 70 loses half: 2/3 at good morale, 1/3 at low. With
    // fertilizer the harvest is certain at good morale and comes 2/3 of the time at low.
    if (Utils::getRandChance(1, 3)) {
        if (!fertilizer) return nullptr;
    } else if (Utils::getRandChance(1, 2) && fort->morale() < 70) {
        return nullptr;
    }

    auto result = colonyPage();
    result->squares = fort->squaresWithProperty("farm");
    // Each farm adds its rate once: 3 farms at a rate of 4 give 12.
    result->addFood(fort->numFarms() * game::DifficultyManager::foodPerFarm());
    // The wording goes by what the colony has, not by which draw let the event through, so
    // fertilizer is named first even at high morale.
    if (fertilizer) {
        result->title("化肥增产");
        addLines(*result, texts::FERTILIZER_HARVEST);
    } else if (fort->morale() >= 70) {
        result->title("额外食物");
        addLines(*result, texts::PROSPERING_HARVEST);
    } else {
        result->title("Farm Bonus");
        addLines(*result, texts::RAINY_HARVEST);
    }
    return result;
}

ResultPtr PlotOther::warnUnusedSquares() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const auto squares = fort->upgradeableSquares();
    if (squares.size() < 2) return nullptr;

    auto result = colonyPage();
    result->title("空置建筑");
    result->squares = squares;

    // Counted by type name, in the order the types first turn up; three at most are named.
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& square : squares) {
        const std::string& name = square->type()->typeName;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == name; });
        if (it == counts.end()) {
            counts.emplace_back(name, 1);
        } else {
            ++it->second;
        }
    }
    // Types past the third are left out of the text only; result->squares still holds all the
    // squares.
    if (counts.size() > 3) counts.resize(3);
    std::string list;
    for (const auto& [name, count] : counts) {
        list += Utils::getNumberText(count) + " " + Utils::capitalize(name) + (count != 1 ? "s" : "") + ", ";
    }
    // Each entry ends in a comma and a space, so two characters come off. The list is not empty
    // here, because at least two squares were found.
    list = Utils::removeLastCharacter(list, 2);
    addLines(*result, texts::UNUSED_SQUARES, {spliced(list)});
    return result;
}

ResultPtr PlotOther::warnUnusedEquipment() {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster) return nullptr;
    std::vector<fort::EquipmentPtr> inStore;
    for (const auto& item : fort->equipment) {
        if (item && !item->pellin) inStore.push_back(item);
    }
    // Besides setting the threshold, this guarantees that inStore.front() below exists.
    if (inStore.size() < 2) return nullptr;
    const auto emptyHanded = std::count_if(roster->livingPellins.begin(), roster->livingPellins.end(),
                                           [](const fort::PellinPtr& p) { return !p->equipment(); });
    if (emptyHanded < 2) return nullptr;

    auto result = colonyPage();
    result->title("闲置装备");
    addLines(*result, texts::UNUSED_EQUIPMENT,
             {std::to_string(inStore.size()), spliced(inStore.front()->equipmentName())});
    return result;
}

ResultPtr PlotOther::handouts() {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster) return nullptr;
    // With 10 living survivors, 19 food still qualifies and 20 does not.
    if (fort->numFood() >= 2 * roster->numLivingPellins()) return nullptr;

    auto result = colonyPage();
    result->title("救济");
    result->addFood(Utils::getRandomInt(5, 10));
    addLines(*result, texts::HANDOUTS);
    return result;
}

ResultPtr PlotOther::freeBuilding() {
    auto fort = Context::fort;
    if (!fort || fort->day < DayManager::LATEGAME_START_DAY) return nullptr;
    const auto& useless = MapSquareType::uselessUpgradeableTypes;
    // A copy is shuffled, so the fort keeps its own order; the first match in it is then a random
    // choice among the squares that qualify.
    map::SquareList squares = fort->fortifiedSquares;
    Utils::randomizeVector(squares);
    // A square with a mission is passed over, since the conversion would change the building under
    // it.
    auto it = std::find_if(squares.begin(), squares.end(), [&](const map::SquarePtr& s) {
        return s && s->type()->buildToMoraleType() && !s->mission() &&
               std::find(useless.begin(), useless.end(), s->type()) != useless.end();
    });
    if (it == squares.end()) return nullptr;
    const map::SquarePtr square = *it;

    auto result = std::make_shared<Result>(Result::TYPE_EVENT, std::nullopt, square, std::nullopt, nullptr,
                                           livingPellins());
    result->addMorale(fort::Fort::BUILDING_MORALE_BONUS);
    // The text names the building as it was, so it is filled before the conversion.
    const MapSquareType* building = square->type()->buildToMoraleType();
    // A target other than the bar is made a church, so the title, the text and the type set below
    // agree.
    if (building == MapSquareType::bar) {
        result->title("免费酒吧");
        addLines(*result, texts::FREE_BAR);
    } else {
        result->title("免费教堂");
        addLines(*result, texts::FREE_CHURCH);
        building = MapSquareType::church;
    }
    square->setType(building);
    return result;
}

}  // namespace tolvane2::events::plot
