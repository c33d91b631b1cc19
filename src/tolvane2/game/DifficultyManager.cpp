/*
 * Turns the running game's difficulty, map size and day into the numbers, names and skill lists
 * that the rules work with. A rule asked without arguments gets its inputs through current(), or
 * the defaults when there is no fort, and passes them to the explicit form that holds the table.
 * There column() turns the difficulty name into a place from 0 to 4 and pick() or a switch selects
 * the entry, so the tables must stay in the order of DIFFICULTIES. Composite values multiply such
 * an entry by the map-size factor and round once, at the end.
 */
#include "tolvane2/game/DifficultyManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::game {

namespace {

using map::Map;

// Smallest first; a label's place here is its rank in the usage reports.
const std::vector<std::string>& mapsizes() {
    // Built at the first call rather than at program start, when the strings of Map might not be
    // constructed yet. A new size also needs a branch in neededSquares and mapsizeMultiplier.
    static const std::vector<std::string> SIZES{Map::MAPSIZE_8x8, Map::MAPSIZE_10x10, Map::MAPSIZE_12x12,
                                                Map::MAPSIZE_16x16};
    return SIZES;
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// Callers name T because a braced list gives nothing to deduce it from. A sixth entry does not
// compile, but a missing one is silently filled with 0. The column must be 0 to 4, which column()
// guarantees; there is no bounds check here.
template <class T>
T pick(const std::array<T, 5>& columns, int column) {
    return columns[static_cast<std::size_t>(column)];
}

}  // namespace

DifficultyManager::GameInputs DifficultyManager::current() {
    GameInputs game;
    const auto& fort = Context::fort;
    // Without a fort the struct keeps its defaults and running stays false, so callers must test
    // running before they use the difficulty, day or map size.
    if (!fort) return game;
    game.running = true;
    game.difficulty = fort->difficulty;
    game.day = fort->day;
    game.mapsize = fort->mapsize;
    game.hasFertilizer = fort->hasTech("Fertilizer");
    // A fort can exist before its map does; the count is then 0.
    if (Context::map) game.numMapSquares = static_cast<int>(Context::map->allSquares.size());
    return game;
}

int DifficultyManager::column(const std::string& difficulty) {
    std::string name = Utils::trimSpaces(difficulty);
    for (std::size_t i = 0; i < DIFFICULTIES.size(); ++i) {
        // The comparison is exact after trimming, so letter case counts here, unlike in
        // getDifficulty.
        if (name == DIFFICULTIES[i]) return static_cast<int>(i);
    }
    // A name from an old or damaged save plays as the hardest, without a log line.
    return static_cast<int>(DIFFICULTIES.size()) - 1;
}

std::string DifficultyManager::difficulty() {
    GameInputs game = current();
    // Trimmed here as well as in column(), because difficultyAndSize compares the name as it
    // stands.
    return game.running ? Utils::trimSpaces(game.difficulty) : defaultDifficulty;
}

int DifficultyManager::day() {
    GameInputs game = current();
    return game.running ? game.day : defaultDay;
}

std::string DifficultyManager::mapsize() {
    GameInputs game = current();
    return game.running ? game.mapsize : defaultMapsize;
}

// ---- Per-difficulty values ----

int DifficultyManager::startingFood() {
    return startingFood(difficulty());
}
int DifficultyManager::startingFood(const std::string& d) {
    return pick<int>({75, 50, 50, 25, 25}, column(d));
}

int DifficultyManager::startingMorale() {
    return startingMorale(difficulty());
}
int DifficultyManager::startingMorale(const std::string& d) {
    return pick<int>({60, 50, 50, 35, 25}, column(d));
}

int DifficultyManager::baseHouses() {
    return baseHouses(difficulty());
}
int DifficultyManager::baseHouses(const std::string& d) {
    return pick<int>({8, 8, 6, 5, 5}, column(d));
}

int DifficultyManager::housesPerSquare() {
    return housesPerSquare(difficulty());
}
int DifficultyManager::housesPerSquare(const std::string& d) {
    return pick<int>({3, 2, 2, 2, 2}, column(d));
}

int DifficultyManager::foodPerFarm() {
    // With no game running the bonus is off and the default difficulty applies, which gives 3.
    return foodPerFarm(difficulty(), current().hasFertilizer);
}
int DifficultyManager::foodPerFarm(const std::string& d, bool hasFertilizer) {
    // The bonus is added after the lookup, so it is worth the same on every difficulty.
    return pick<int>({3, 3, 3, 2, 2}, column(d)) + (hasFertilizer ? fort::Fort::FERTILIZER_FOOD_BONUS : 0);
}

int DifficultyManager::moraleCheckBonus() {
    return moraleCheckBonus(difficulty());
}
int DifficultyManager::moraleCheckBonus(const std::string& d) {
    return pick<int>({45, 30, 15, 0, 0}, column(d));
}

int DifficultyManager::maxZombiesPerSquare() {
    return maxZombiesPerSquare(difficulty());
}
int DifficultyManager::maxZombiesPerSquare(const std::string& d) {
    return pick<int>({40, 50, 50, 60, 75}, column(d));
}

double DifficultyManager::startingZombieMultiplier() {
    return startingZombieMultiplier(difficulty());
}
double DifficultyManager::startingZombieMultiplier(const std::string& d) {
    return pick<double>({0.6, 0.8, 1, 1.25, 1.5}, column(d));
}

int DifficultyManager::extraStartingZombies() {
    return extraStartingZombies(difficulty());
}
int DifficultyManager::extraStartingZombies(const std::string& d) {
    return pick<int>({0, 0, 1, 2, 4}, column(d));
}

double DifficultyManager::zombieSpawnMultiplier() {
    return zombieSpawnMultiplier(difficulty(), mapsize());
}
double DifficultyManager::zombieSpawnMultiplier(const std::string& d, const std::string& size) {
    // The two factors multiply: the hardest difficulty on 16 by 16 gives 1.5 * 2.56 = 3.84, the
    // easiest on 8 by 8 gives 0.5 * 0.64 = 0.32.
    return pick<double>({0.5, 0.75, 1, 1.25, 1.5}, column(d)) * mapsizeMultiplier(size);
}

int DifficultyManager::mobSpawnFrequency() {
    return mobSpawnFrequency(difficulty());
}
int DifficultyManager::mobSpawnFrequency(const std::string& d) {
    return pick<int>({10, 10, 8, 7, 6}, column(d));
}

double DifficultyManager::zombieAttackChance() {
    return zombieAttackChance(difficulty());
}
double DifficultyManager::zombieAttackChance(const std::string& d) {
    return pick<double>({100.0 / 6, 100.0 / 6, 100.0 / 5, 100.0 / 4, 100.0 / 4}, column(d));
}

double DifficultyManager::mobStrengthMultiplier() {
    return mobStrengthMultiplier(difficulty());
}
double DifficultyManager::mobStrengthMultiplier(const std::string& d) {
    return pick<double>({0.5, 0.75, 1, 1.25, 1.25}, column(d));
}

double DifficultyManager::lossMultiplier() {
    return lossMultiplier(difficulty());
}
double DifficultyManager::lossMultiplier(const std::string& d) {
    return pick<double>({0.3, 0.5, 0.7, 0.9, 1}, column(d));
}

double DifficultyManager::injuryChanceBase() {
    return injuryChanceBase(difficulty());
}
double DifficultyManager::injuryChanceBase(const std::string& d) {
    return pick<double>({50, 33, 33, 20, 15}, column(d));
}

double DifficultyManager::recruitmentChanceMultiplier() {
    return recruitmentChanceMultiplier(difficulty());
}
double DifficultyManager::recruitmentChanceMultiplier(const std::string& d) {
    return pick<double>({1.3, 1.15, 1, 1, 1}, column(d));
}

double DifficultyManager::scoreMultiplier() {
    return scoreMultiplier(difficulty());
}
double DifficultyManager::scoreMultiplier(const std::string& d) {
    return pick<double>({0.75, 1, 1.25, 1.5, 2}, column(d));
}

double DifficultyManager::foundPellinSkillFactor(const std::string& d) {
    return pick<double>({1.25, 1, 0.75, 0.75, 0.5}, column(d));
}

std::vector<std::string> DifficultyManager::eventOptions() {
    return eventOptions(difficulty());
}
std::vector<std::string> DifficultyManager::eventOptions(const std::string& d) {
    // Repeated entries set the proportions: good to bad is 3 to 1 in the first two columns, 2 to 2
    // in the middle and 1 to 3 in the last two, with three blanks each time.
    switch (column(d)) {
        case 0:
        case 1:
            return {"good", "good", "good", "bad", "", "", ""};
        case 2:
            return {"good", "good", "bad", "bad", "", "", ""};
        default:
            return {"good", "bad", "bad", "bad", "", "", ""};
    }
}

// ---- Composite values ----

int DifficultyManager::numStartingSquarePellins() {
    return numStartingSquarePellins(difficulty(), mapsize());
}
int DifficultyManager::numStartingSquarePellins(const std::string& d, const std::string& size) {
    // Normal on 8 by 8 gives 50 * 0.64 = 32; hard on 16 by 16 gives 45 * 2.56 = 115.2, so 115.
    return roundHalfUp(pick<int>({55, 50, 45, 40, 35}, column(d)) * mapsizeMultiplier(size));
}

int DifficultyManager::numStartingSquareFood() {
    return numStartingSquareFood(difficulty(), mapsize());
}
int DifficultyManager::numStartingSquareFood(const std::string& d, const std::string& size) {
    return roundHalfUp(pick<int>({650, 550, 450, 400, 350}, column(d)) * mapsizeMultiplier(size));
}

int DifficultyManager::numStartingSquareZombies() {
    return numStartingSquareZombies(difficulty(), mapsize());
}
int DifficultyManager::numStartingSquareZombies(const std::string& d, const std::string& size) {
    // Normal on 8 by 8 gives 365 * 0.8 * 0.64 = 186.88, so 187. The amount from
    // extraStartingZombies is not included.
    return roundHalfUp(365 * startingZombieMultiplier(d) * mapsizeMultiplier(size));
}

int DifficultyManager::maxDangerousZombies() {
    return maxDangerousZombies(day());
}
int DifficultyManager::maxDangerousZombies(int currentDay) {
    double most = 20;
    // The start day itself still gives 20; growth begins the day after.
    if (currentDay > LATEGAME_START_DAY) {
        // One more for every two days, up to 30 more: day 66 gives 20.5, day 67 gives 21, and from
        // day 125 on it stays at 50.
        most += std::clamp((currentDay - LATEGAME_START_DAY) / 2.0, 0.0, 30.0);
    }
    // The half is cut off, not rounded, so day 66 still answers 20.
    return static_cast<int>(most);
}

// ---- Per-map-size values ----

int DifficultyManager::neededSquares() {
    // One reading supplies both the size and the square count. Without a game the count is 0,
    // which matters only if the size is not recognised.
    GameInputs game = current();
    return neededSquares(game.running ? game.mapsize : defaultMapsize, game.numMapSquares);
}
int DifficultyManager::neededSquares(const std::string& size, int numMapSquares) {
    if (size == Map::MAPSIZE_8x8) return 25;
    if (size == Map::MAPSIZE_10x10) return 30;
    if (size == Map::MAPSIZE_12x12) return 50;
    if (size == Map::MAPSIZE_16x16) return 75;
    Utils::logError("Unknown map size", size);
    // Whole-number division: 100 squares need 33.
    return numMapSquares / 3;
}

double DifficultyManager::mapsizeMultiplier() {
    return mapsizeMultiplier(mapsize());
}
double DifficultyManager::mapsizeMultiplier(const std::string& size) {
    // The map's area relative to 10 by 10.
    if (size == Map::MAPSIZE_8x8) return 64 / 100.0;
    if (size == Map::MAPSIZE_10x10) return 1;
    if (size == Map::MAPSIZE_12x12) return 144 / 100.0;
    if (size == Map::MAPSIZE_16x16) return 256 / 100.0;
    Utils::logError("Unknown map size: " + size);
    // A neutral factor keeps the composite values at their 10 by 10 amounts when the size is
    // unknown.
    return 1;
}

// ---- Names ----

std::string DifficultyManager::getDifficulty(const std::optional<std::string>& text) {
    if (!text) {
        Utils::logError("null targetDifficulty, returning normal.");
        return MODE_NORMAL;
    }
    // Only the comparison uses the lowered text; the answer is the list's own spelling, so callers
    // can compare it exactly.
    std::string wanted = lowerAscii(Utils::trimSpaces(*text));
    for (const std::string& name : DIFFICULTIES) {
        if (lowerAscii(name) == wanted) return name;
    }
    // Unrecognised text becomes normal here, whereas column() treats it as the hardest.
    Utils::logError("unknown difficulty: " + wanted + ", returning normal.");
    return MODE_NORMAL;
}

std::string DifficultyManager::getNextDifficulty(const std::optional<std::string>& text) {
    std::string found = getDifficulty(text);
    // Stops one short of the end so that i + 1 stays inside the list; the hardest name therefore
    // falls through to the return below. Unrecognised text has already become normal, so its next
    // difficulty is hard.
    for (std::size_t i = 0; i + 1 < DIFFICULTIES.size(); ++i) {
        if (DIFFICULTIES[i] == found) return DIFFICULTIES[i + 1];
    }
    return MODE_NORMAL;
}

std::string DifficultyManager::difficultyAndSize() {
    return difficultyAndSize(difficulty(), mapsize());
}
std::string DifficultyManager::difficultyAndSize(const std::string& d, const std::string& size) {
    // Counts from 1 so that 0 can mean not found. Nothing is trimmed, so a name with surrounding
    // blanks also gives 0.
    auto position = [](const std::vector<std::string>& list, const std::string& value) {
        auto it = std::find(list.begin(), list.end(), value);
        return it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
    };
    return std::to_string(position(DIFFICULTIES, d)) + "-" + std::to_string(position(mapsizes(), size));
}

// ---- Survivors ----

std::vector<std::string> DifficultyManager::startingPellinSkills(const std::string& d) {
    using fort::Pellin;
    switch (column(d)) {
        case 0:
            return {Pellin::SKILL_SOLDIERING, Pellin::SKILL_SOLDIERING, Pellin::SKILL_NONE};
        case 1:
            return {Pellin::SKILL_SOLDIERING, Pellin::SKILL_NONE};
        case 2:
            return {Pellin::SKILL_SOLDIERING};
        default:
            return {};
    }
}

void DifficultyManager::addStartingPellins() {
    // The two hardest difficulties have an empty list, so nobody is added here. No record is kept
    // of having run: a second call adds the survivors again.
    for (const std::string& skill : startingPellinSkills(difficulty())) {
        fort::PellinManager::createAndAddPellin(skill);
    }
    if (Config::CRAZY_EASY) {
        // Each round picks its own skill, so skills can repeat.
        for (int i = 0; i < 15; ++i)
            fort::PellinManager::createAndAddPellin(Utils::pickRandom(fort::Pellin::SKILLS));
    }
}

std::string DifficultyManager::pickFoundPellinSkill() {
    return pickFoundPellinSkill(difficulty());
}
std::string DifficultyManager::pickFoundPellinSkill(const std::string& d) {
    using fort::Pellin;
    // The chance is drawn only in the two easiest columns, since the column test comes first. A
    // failed draw goes on to the list below, which can still give soldiering.
    if (column(d) <= 1 && Utils::getRandChance(1, 2)) return Pellin::SKILL_SOLDIERING;
    const std::vector<std::string> skills{Pellin::SKILL_LEADING, Pellin::SKILL_SOLDIERING,
                                          Pellin::SKILL_SCAVENGING, Pellin::SKILL_BUILDING,
                                          Pellin::SKILL_SCIENCE};
    return Utils::pickRandom(skills);
}

int DifficultyManager::pickFoundPellinSkillValue() {
    return pickFoundPellinSkillValue(difficulty(), day());
}
int DifficultyManager::pickFoundPellinSkillValue(const std::string& d, int currentDay) {
    double value = currentDay / 2.0;
    value += Utils::getRandomNumber(-5, 10);
    // The factor scales the random part too. On day 30 a draw of 10 makes 25, which stays 25 on
    // normal and becomes 12.5, rounded to 13, on the hardest.
    value *= foundPellinSkillFactor(d);
    // Early days usually end at the floor: day 2 with a draw of -5 makes -4 before the factor, and
    // the answer is 10.
    return std::clamp(roundHalfUp(value), 10, 70);
}

}  // namespace tolvane2::game
