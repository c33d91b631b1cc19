/*
 * Keeps the colony's stocks, squares, story keys and scores, and computes from them what the rest
 * of the game asks for. Defence, housing and harvest are not stored but worked out on each call
 * from the fortified squares, the missions and the roster in the shared context. Changes to food,
 * morale and scores go through setters that enforce the limits and pass score changes on to the
 * sponsors.
 */
#include "tolvane2/fort/Fort.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::fort {

using game::Context;
using game::DifficultyManager;
using map::MapSquareType;

// The only names getScore() and setScore() accept; a new counter must be added here.
const std::vector<std::string> Fort::SCORES{SCORE_ZOMBIES_KILLED, SCORE_FOOD_PRODUCED, SCORE_MORALE_GAINED,
                                            SCORE_MISSIONS_COMPLETED, SCORE_MAX_FORTIFIED};

namespace {

const std::string TECH_ZOMBIE_ANTIVENOM = "Zombie Antivenom";

bool mapDoneLoading() {
    return Context::map && Context::map->doneLoading;
}

int sizeOf(const SquareList& list) {
    return static_cast<int>(list.size());
}

}  // namespace

// Installs a fresh roster in the shared context, so creating a fort replaces whichever roster was
// there.
Fort::Fort() {
    Context::pellinManager = std::make_shared<PellinManager>();
}

// ---- Stocks ----

void Fort::numFood(int value) {
    // Limiting comes before scoring, so food that does not fit earns nothing. A rise from 40 to 55
    // scores 15; a fall scores nothing.
    int held = std::clamp(value, 0, MAX_FOOD);
    // Generating or loading a game fills the store without the player producing anything.
    if (mapDoneLoading() && held > numFood_) addScore(SCORE_FOOD_PRODUCED, held - numFood_);
    numFood_ = held;
}

// Reading can write: the floor rises when a church or bar joins the fort, and a stored value below
// it is lifted here and logged.
int Fort::morale() {
    int floor = moraleBuildingBonus();
    if (morale_ < floor) {
        Utils::logError("Morale was lower than building bonus.", morale_, floor);
        morale_ = floor;
    }
    return std::clamp(morale_, 0, 100);
}

void Fort::morale(int value) {
    // Once this key is held, morale stays at 100 and the requested value is ignored.
    if (hasPlot(events::plot::PlotConstitution::WIN_CONSTITUTION)) {
        morale_ = 100;
        return;
    }
    morale_ = std::clamp(value, moraleBuildingBonus(), 100);
}

int Fort::moraleBuildingBonus() const {
    // The cap at 100 also protects the setter above, whose clamp is undefined if its lower bound
    // exceeds its upper one.
    return std::clamp(BUILDING_MORALE_BONUS * sizeOf(squaresWithProperty("morale")), 0, 100);
}

// ---- Squares of the fort ----

SquareList Fort::squaresOfType(std::initializer_list<const MapSquareType*> types) const {
    SquareList out;
    for (const auto& s : fortifiedSquares) {
        if (s && std::find(types.begin(), types.end(), s->type()) != types.end()) out.push_back(s);
    }
    return out;
}

// Results are ordered by type first, then by place in the fort: all churches precede all bars. An
// unknown group is logged and gives an empty list.
SquareList Fort::squaresWithProperty(const std::string& group) const {
    std::vector<const MapSquareType*> types;
    if (group == "farm") {
        types = {MapSquareType::farm, MapSquareType::farmTall};
    } else if (group == "houses") {
        types = {MapSquareType::burbs, MapSquareType::trailerpark, MapSquareType::apartment,
                 MapSquareType::motel};
    } else if (group == "defense") {
        types = {MapSquareType::police, MapSquareType::mallDefenses, MapSquareType::allmartDefenses};
    } else if (group == "morale") {
        types = {MapSquareType::church, MapSquareType::bar};
    } else {
        Utils::logError("unknown property in squaresWithProperty: " + group);
        return {};
    }
    SquareList out;
    for (const auto* type : types) {
        for (const auto& s : fortifiedSquares) {
            if (s && s->type() == type) out.push_back(s);
        }
    }
    return out;
}

int Fort::numSquareChunks() const {
    int cells = 0;
    for (const auto& s : fortifiedSquares) {
        // A double-size square is one entry in the list but covers two cells.
        if (s) cells += s->doubleSize() ? 2 : 1;
    }
    return cells;
}

int Fort::numHouses() const {
    return sizeOf(squaresWithProperty("houses")) * DifficultyManager::housesPerSquare() +
           DifficultyManager::baseHouses();
}

int Fort::numFarms() const {
    // A tall farm counts as two, so three farms and one tall farm make 5.
    return sizeOf(squaresOfType({MapSquareType::farm})) +
           2 * sizeOf(squaresOfType({MapSquareType::farmTall}));
}

int Fort::numHospitals() const {
    return sizeOf(squaresOfType({MapSquareType::hospital}));
}

SquareList Fort::upgradeableSquares() const {
    const auto& useless = MapSquareType::uselessUpgradeableTypes;
    SquareList out;
    for (const auto& s : fortifiedSquares) {
        // A square with a mission on it is passed over, so no upgrade is offered on ground in use.
        if (!s || s->mission()) continue;
        if (std::find(useless.begin(), useless.end(), s->type()) != useless.end()) out.push_back(s);
    }
    return out;
}

// ---- Defence ----

double Fort::fortDefenseMultiplier() {
    // Static, so it reads the running fort from the context, not a particular object; without one
    // the lower factor applies.
    auto fort = Context::fort;
    return fort && fort->hasTech(TECH_ZOMBIE_ANTIVENOM) ? 1.0 : 0.75;
}

int Fort::defenseBuildingBonus() const {
    return BUILDING_DEFENSE_BONUS * sizeOf(squaresWithProperty("defense"));
}

int Fort::defenseIdlePellinsBonus() const {
    auto roster = Context::pellinManager;
    if (!roster) return 0;
    // The cast drops the fraction, and idle survivors and guards are cut separately: 5 and 5 at
    // 0.75 give 3 + 3 = 6, not 7.
    return static_cast<int>(PellinManager::getDefenseValue(roster->idlePellins()) * fortDefenseMultiplier());
}

int Fort::defenseActiveGuardBonus() const {
    auto roster = Context::pellinManager;
    if (!roster) return 0;
    return static_cast<int>(PellinManager::getDefenseValue(roster->activeGuardDutyPellins()) *
                            fortDefenseMultiplier());
}

int Fort::defenseValue() const {
    return std::max(0, defenseBuildingBonus() + defenseIdlePellinsBonus() + defenseActiveGuardBonus());
}

// ---- Food ----

int Fort::foodPlusPerTurn() const {
    return numFarms() * DifficultyManager::foodPerFarm() + numFarmersBonusFood();
}

int Fort::numFarmersBonusFood() const {
    int bonus = 0;
    // A farm post counts from the moment it is registered, started or not.
    for (const auto& m : missions) {
        if (m && !m->finished && m->isFarmPost()) bonus += m->bonusFood();
    }
    return bonus;
}

// A forecast that can be negative and takes no account of the store's limit.
int Fort::foodChangePerTurn() const {
    auto roster = Context::pellinManager;
    return foodPlusPerTurn() - (roster ? roster->numLivingPellins() : 0);
}

// ---- Research ----

bool Fort::hasTech(const std::string& name) const {
    auto it = techProgress.find(name);
    // Research counts only at exactly 100; partial progress gives no benefit.
    return it != techProgress.end() && it->second == 100;
}

// ---- Story keys ----

void Fort::addPlot(const std::string& key) {
    // Recording a key again overwrites its day, so daysSincePlot() counts from the latest time.
    plotEventDays[key] = day;
}

bool Fort::hasPlot(const std::string& key) const {
    auto it = plotEventDays.find(key);
    // Day 0 stands for "not happened", the same as a missing key.
    return it != plotEventDays.end() && it->second != 0;
}

int Fort::daysSincePlot(const std::string& key) const {
    auto it = plotEventDays.find(key);
    // -1 means never, while 0 means today. A key recorded on day 12 gives 3 on day 15.
    if (it == plotEventDays.end() || it->second == 0) return -1;
    return day - it->second;
}

// ---- Missions ----

bool Fort::isFinished(const mission::Mission& m) {
    return m.finished;
}

MissionPtr Fort::endgameMission() const {
    for (const auto& m : missions) {
        if (m && !m->finished && m->isWinMission()) return m;
    }
    return nullptr;
}

MissionPtr Fort::randomFinishableMission() const {
    std::vector<MissionPtr> finishable;
    for (const auto& m : missions) {
        if (m && !m->finished && m->isFinishable) finishable.push_back(m);
    }
    return Utils::pickRandom(finishable);
}

// ---- Score counters ----

int Fort::getScore(const std::string& name) const {
    if (std::find(SCORES.begin(), SCORES.end(), name) == SCORES.end()) {
        Utils::logError("Unknown score in Fort.getScore: " + name);
        return 0;
    }
    auto it = scores.find(name);
    return it == scores.end() ? 0 : it->second;
}

void Fort::setScore(const std::string& name, int value) {
    if (std::find(SCORES.begin(), SCORES.end(), name) == SCORES.end()) {
        Utils::logError("Unknown score in Fort.setScore: " + name);
        return;
    }
    auto& counter = scores[name];
    // Copied before the write, because counter is a reference and would already show the new
    // value. A counter not yet present starts at 0.
    const int previous = counter;
    counter = value;
    sponsors::SponsorManager::recordScore(name, value, previous);
}

void Fort::addScore(const std::string& name, int amount) {
    // Goes through setScore() so that the sponsors hear of every gain.
    setScore(name, getScore(name) + amount);
}

// ---- Game state ----

bool Fort::lostTheGame() const {
    int able = 0;
    if (auto roster = Context::pellinManager) {
        for (const auto& p : roster->livingPellins) {
            if (!p->dead && !p->isInjured() && !p->isUnhurtable()) ++able;
        }
    }
    // A bed made safe by a recovery is still a square the colony holds; counting it as safe for good
    // would declare a fort with its wounded in bed fallen.
    auto heldForARecovery = [this](const map::SquarePtr& s) {
        return std::any_of(missions.begin(), missions.end(), [&](const mission::MissionPtr& m) {
            // The cast gives null for other kinds of mission, which then do not count.
            auto recovery = std::dynamic_pointer_cast<mission::MissionRecovery>(m);
            return recovery && recovery->square == s && recovery->holdsSquareSafe();
        });
    };
    int holdable = 0;
    for (const auto& s : fortifiedSquares) {
        // Three fortified squares, two of them permanently safe, leave 1 and the fort falls; if
        // one of those two is held by a recovery, 2 remain and it stands.
        if (s && s->isFortified() && (!s->isPermasafe() || heldForARecovery(s))) ++holdable;
    }
    return able < 2 || holdable < 2;
}

std::string Fort::toString() const {
    return "Fort[name=" + cityName + ", food=" + toText(numFood_) + ", morale=" + toText(morale_) +
           ", day=" + toText(day) + "]";
}

}  // namespace tolvane2::fort
