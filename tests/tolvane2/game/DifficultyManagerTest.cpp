/*
 * Pins the values DifficultyManager gives for each difficulty name and map size, and what it does
 * with names it does not know. The plain tests pass names in and compare with hand-written tables;
 * the RunningFort tests put a fort and a map into the shared Context and call the forms without
 * arguments, which read that state. Trace output is captured as well, since whether a fallback is
 * logged or silent is part of the contract. Scripted draws fix both the result and the number of
 * random picks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Trace.h"
#include "support/Reset.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"

using testing_support::ScriptedRandom;
using tolvane2::game::DifficultyManager;

namespace {

const std::string kEasy = "非常简单";
const std::string kNormal = "有点麻烦";
const std::string kHard = "很有挑战性";
const std::string kHarder = "非常困难";
const std::string kNightmare = "不可能的任务";
// Names that are not difficulties take the hardest column.
const std::vector<std::string> kOthers = {"", "easy", "非常 简单", "NORMAL"};

// Expected answers for one difficulty name. Rows are filled by position, so moving a field here
// without moving it in the rows can swap two values of the same type and still compile.
struct Column {
    std::string name;
    int startingFood, startingMorale, baseHouses, housesPerSquare, foodPerFarm, moraleCheckBonus,
        maxZombiesPerSquare, extraStartingZombies, mobSpawnFrequency;
    double startingZombieMultiplier, zombieSpawnRate, zombieAttackChance, mobStrengthMultiplier,
        lossMultiplier, injuryChanceBase, recruitmentChanceMultiplier, scoreMultiplier, foundSkillFactor;
    std::vector<std::string> eventOptions;
    std::vector<std::string> startingSkills;
};

// Ten rows: the five difficulties, the four names in kOthers with the nightmare values, and the
// easy name with blanks around it. The easy row must stay first because it is copied from the
// front.
std::vector<Column> columns() {
    // Kept apart from the list because the unknown names reuse it. The chances need the
    // floating-point 100.0: an integer 100 / 6 would be 16, not about 16.67.
    const Column nightmare{
        kNightmare, 25,  25,        5,    2, 2,  0, 75, 4,   6,
        1.5,        1.5, 100.0 / 4, 1.25, 1, 15, 1, 2,  0.5, {"good", "bad", "bad", "bad", "", "", ""},
        {}};
    std::vector<Column> out = {
        {kEasy,
         75,
         60,
         8,
         3,
         3,
         45,
         40,
         0,
         10,
         0.6,
         0.5,
         100.0 / 6,
         0.5,
         0.3,
         50,
         1.3,
         0.75,
         1.25,
         {"good", "good", "good", "bad", "", "", ""},
         {"Soldiering", "Soldiering", "none"}},
        {kNormal,
         50,
         50,
         8,
         2,
         3,
         30,
         50,
         0,
         10,
         0.8,
         0.75,
         100.0 / 6,
         0.75,
         0.5,
         33,
         1.15,
         1,
         1,
         {"good", "good", "good", "bad", "", "", ""},
         {"Soldiering", "none"}},
        {kHard,
         50,
         50,
         6,
         2,
         3,
         15,
         50,
         1,
         8,
         1,
         1,
         100.0 / 5,
         1,
         0.7,
         33,
         1,
         1.25,
         0.75,
         {"good", "good", "bad", "bad", "", "", ""},
         {"Soldiering"}},
        {kHarder, 25,   35,        5,    2,   2,  0, 60,  2,    7,
         1.25,    1.25, 100.0 / 4, 1.25, 0.9, 20, 1, 1.5, 0.75, {"good", "bad", "bad", "bad", "", "", ""},
         {}},
        nightmare,
    };
    // Only blanks at the ends are forgiven. "非常 简单" has one inside, so it is an unknown name and
    // gets 25 starting food, not the 75 of easy.
    for (const std::string& other : kOthers) {
        Column c = nightmare;
        c.name = other;
        out.push_back(c);
    }
    // Surrounding blanks do not change the column.
    Column easy = out.front();
    easy.name = "  " + kEasy + " ";
    out.push_back(easy);
    return out;
}

TEST(DifficultyRules, EveryPerDifficultyValue) {
    for (const Column& c : columns()) {
        platform::services::TraceCapture trace;
        const std::string& d = c.name;
        SCOPED_TRACE("difficulty '" + d + "'");
        EXPECT_EQ(DifficultyManager::startingFood(d), c.startingFood);
        EXPECT_EQ(DifficultyManager::startingMorale(d), c.startingMorale);
        EXPECT_EQ(DifficultyManager::baseHouses(d), c.baseHouses);
        EXPECT_EQ(DifficultyManager::housesPerSquare(d), c.housesPerSquare);
        EXPECT_EQ(DifficultyManager::foodPerFarm(d, false), c.foodPerFarm);
        // The flag adds one to the difficulty's own rate, so easy goes from 3 to 4.
        EXPECT_EQ(DifficultyManager::foodPerFarm(d, true), c.foodPerFarm + 1);
        EXPECT_EQ(DifficultyManager::moraleCheckBonus(d), c.moraleCheckBonus);
        EXPECT_EQ(DifficultyManager::maxZombiesPerSquare(d), c.maxZombiesPerSquare);
        EXPECT_EQ(DifficultyManager::extraStartingZombies(d), c.extraStartingZombies);
        EXPECT_EQ(DifficultyManager::mobSpawnFrequency(d), c.mobSpawnFrequency);
        EXPECT_DOUBLE_EQ(DifficultyManager::startingZombieMultiplier(d), c.startingZombieMultiplier);
        EXPECT_DOUBLE_EQ(DifficultyManager::zombieSpawnMultiplier(d, "普通"), c.zombieSpawnRate);
        EXPECT_DOUBLE_EQ(DifficultyManager::zombieAttackChance(d), c.zombieAttackChance);
        EXPECT_DOUBLE_EQ(DifficultyManager::mobStrengthMultiplier(d), c.mobStrengthMultiplier);
        EXPECT_DOUBLE_EQ(DifficultyManager::lossMultiplier(d), c.lossMultiplier);
        EXPECT_DOUBLE_EQ(DifficultyManager::injuryChanceBase(d), c.injuryChanceBase);
        EXPECT_DOUBLE_EQ(DifficultyManager::recruitmentChanceMultiplier(d), c.recruitmentChanceMultiplier);
        EXPECT_DOUBLE_EQ(DifficultyManager::scoreMultiplier(d), c.scoreMultiplier);
        EXPECT_DOUBLE_EQ(DifficultyManager::foundPellinSkillFactor(d), c.foundSkillFactor);
        EXPECT_EQ(DifficultyManager::eventOptions(d), c.eventOptions);
        EXPECT_EQ(DifficultyManager::startingPellinSkills(d), c.startingSkills);
        // An unknown name silently plays the hardest column.
        EXPECT_EQ(trace.text(), "");
    }
}

// Expected answers for one map size. The three vectors need five entries each, in the order of the
// names list below, because the loop indexes them without a bounds check.
struct SizeCase {
    std::string size;
    int neededSquares;
    double multiplier;
    // From easiest to hardest.
    std::vector<int> pellins, food, zombies;
};

TEST(DifficultyRules, EveryMapSizeAndCompositeValue) {
    const std::vector<std::string> names = {kEasy, kNormal, kHard, kHarder, kNightmare};
    const SizeCase cases[] = {
        {"小", 25, 0.64, {35, 32, 29, 26, 22}, {416, 352, 288, 256, 224}, {140, 187, 234, 292, 350}},
        {"普通", 30, 1, {55, 50, 45, 40, 35}, {650, 550, 450, 400, 350}, {219, 292, 365, 456, 548}},
        {"大", 50, 1.44, {79, 72, 65, 58, 50}, {936, 792, 648, 576, 504}, {315, 420, 526, 657, 788}},
        {"巨大",
         75,
         2.56,
         {141, 128, 115, 102, 90},
         {1664, 1408, 1152, 1024, 896},
         {561, 748, 934, 1168, 1402}},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("size " + c.size);
        platform::services::TraceCapture trace;
        // The second argument is the map's square count, used for unknown sizes. A third of 999
        // would be 333, so getting 25 shows it was ignored.
        EXPECT_EQ(DifficultyManager::neededSquares(c.size, 999), c.neededSquares);
        EXPECT_DOUBLE_EQ(DifficultyManager::mapsizeMultiplier(c.size), c.multiplier);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE("difficulty " + names[i]);
            EXPECT_EQ(DifficultyManager::numStartingSquarePellins(names[i], c.size), c.pellins[i]);
            EXPECT_EQ(DifficultyManager::numStartingSquareFood(names[i], c.size), c.food[i]);
            EXPECT_EQ(DifficultyManager::numStartingSquareZombies(names[i], c.size), c.zombies[i]);
            EXPECT_DOUBLE_EQ(DifficultyManager::zombieSpawnMultiplier(names[i], c.size),
                             DifficultyManager::zombieSpawnMultiplier(names[i], "普通") * c.multiplier);
        }
        EXPECT_EQ(trace.text(), "");
    }
}

// Unlike an unknown difficulty, an unknown size is logged. The square count falls back to a third
// of the total, 100 / 3 cut to 33, and the multiplier to 1. The two messages differ by a colon.
TEST(DifficultyRules, UnknownMapSizeIsLoggedAndFallsBack) {
    platform::services::TraceCapture trace;
    EXPECT_EQ(DifficultyManager::neededSquares("中", 100), 33);
    EXPECT_TRUE(trace.contains("ERROR - Unknown map size 中")) << trace.text();
    trace.clear();
    EXPECT_DOUBLE_EQ(DifficultyManager::mapsizeMultiplier("中"), 1);
    EXPECT_TRUE(trace.contains("ERROR - Unknown map size: 中")) << trace.text();
}

// Needs a Context without a fort. The answers are then those of normal difficulty, size "普通" and
// day 30, which is too early for the dangerous zombie limit to have risen above 20.
TEST(DifficultyRules, WithoutAGameTheDefaultsAnswer) {
    platform::services::TraceCapture trace;
    EXPECT_EQ(DifficultyManager::difficulty(), kNormal);
    EXPECT_EQ(DifficultyManager::day(), 30);
    EXPECT_EQ(DifficultyManager::mapsize(), "普通");
    EXPECT_EQ(DifficultyManager::startingFood(), 50);
    EXPECT_EQ(DifficultyManager::maxZombiesPerSquare(), 50);
    EXPECT_EQ(DifficultyManager::maxDangerousZombies(), 20);
    EXPECT_DOUBLE_EQ(DifficultyManager::mapsizeMultiplier(), 1);
    EXPECT_EQ(DifficultyManager::difficultyAndSize(), "2-2");
    EXPECT_EQ(trace.text(), "");
}

// The values fit 20 plus half of the days beyond 65, rounded down and capped at 50: day 100 gives
// 37.5 and so 37, and day 125 reaches 50 exactly.
TEST(DifficultyRules, MaxDangerousZombiesGrowsLateAndStops) {
    const std::pair<int, int> cases[] = {{1, 20},   {65, 20},  {66, 20},  {67, 21},  {68, 21},
                                         {100, 37}, {124, 49}, {125, 50}, {1000, 50}};
    for (auto [day, expected] : cases)
        EXPECT_EQ(DifficultyManager::maxDangerousZombies(day), expected) << day;
}

// Here an unknown name becomes normal and is logged, while the value lookups silently take the
// hardest column. The message shows the trimmed, lowercased text, so " HARD " appears as "hard"
// and an empty name leaves a gap before the comma.
TEST(DifficultyRules, GetDifficultyIgnoresCaseAndBlanks) {
    platform::services::TraceCapture trace;
    EXPECT_EQ(DifficultyManager::getDifficulty("  很有挑战性 "), kHard);
    for (const std::string& name : DifficultyManager::DIFFICULTIES) {
        EXPECT_EQ(DifficultyManager::getDifficulty(name), name);
    }
    EXPECT_EQ(trace.text(), "");

    EXPECT_EQ(DifficultyManager::getDifficulty(""), kNormal);
    EXPECT_TRUE(trace.contains("ERROR - unknown difficulty: , returning normal.")) << trace.text();
    trace.clear();
    EXPECT_EQ(DifficultyManager::getDifficulty(" HARD "), kNormal);
    EXPECT_TRUE(trace.contains("ERROR - unknown difficulty: hard, returning normal.")) << trace.text();
    trace.clear();
    EXPECT_EQ(DifficultyManager::getDifficulty(std::nullopt), kNormal);
    EXPECT_TRUE(trace.contains("ERROR - null targetDifficulty, returning normal.")) << trace.text();
}

// The cycle wraps from the last difficulty to normal, not to easy. An unknown name counts as
// normal, so its successor is the hard one.
TEST(DifficultyRules, NextDifficulty) {
    const std::pair<std::string, std::string> cases[] = {
        {kEasy, kNormal}, {kNormal, kHard}, {kHard, kHarder}, {kHarder, kNightmare}, {kNightmare, kNormal}};
    for (const auto& [from, to] : cases) EXPECT_EQ(DifficultyManager::getNextDifficulty(from), to) << from;

    platform::services::TraceCapture trace;
    EXPECT_EQ(DifficultyManager::getNextDifficulty("whatever"), kHard);
    EXPECT_TRUE(trace.contains("ERROR - unknown difficulty: whatever")) << trace.text();
}

// Difficulty comes first and size second, both counted from 1. An unknown name gives 0 in its own
// half and leaves the other half intact.
TEST(DifficultyRules, DifficultyAndSizePositions) {
    EXPECT_EQ(DifficultyManager::difficultyAndSize(kHarder, "巨大"), "4-4");
    EXPECT_EQ(DifficultyManager::difficultyAndSize(kEasy, "小"), "1-1");
    EXPECT_EQ(DifficultyManager::difficultyAndSize("odd", "大"), "0-3");
    EXPECT_EQ(DifficultyManager::difficultyAndSize(kNightmare, "odd"), "5-0");
}

// The draw count is checked as well as the skill, because one draw more or less would shift the
// random values that later picks receive.
TEST(DifficultyRules, FoundSkillDrawsOnceUnlessTheSoldierChanceFails) {
    {
        // The soldier chance succeeds: one draw.
        ScriptedRandom script({0.2});
        EXPECT_EQ(DifficultyManager::pickFoundPellinSkill(kEasy), "Soldiering");
        EXPECT_EQ(script.draws(), 1);
    }
    {
        // It fails, then the uniform pick of five lands on the last.
        ScriptedRandom script({0.7, 0.95});
        // The second draw is scaled to the five skills: 0.95 * 5 = 4.75, cut to index 4.
        EXPECT_EQ(DifficultyManager::pickFoundPellinSkill(kNormal), "Science");
        EXPECT_EQ(script.draws(), 2);
    }
    {
        // No soldier chance on the harder names.
        ScriptedRandom script({0.0});
        // A draw of 0.0 would pass any soldier chance above zero, so a uniform pick after a single
        // draw shows that no chance was tried.
        EXPECT_EQ(DifficultyManager::pickFoundPellinSkill(kHard), "Leading");
        EXPECT_EQ(script.draws(), 1);
    }
}

// The value is half the day plus a random number from -5 to 10, times the difficulty's factor,
// then rounded and limited. One draw is used even when a limit decides the result.
TEST(DifficultyRules, FoundSkillValueIsHeldToTenToSeventy) {
    struct Case {
        std::string difficulty;
        int day;
        double draw;  // r of getRandomNumber(-5, 10): -5 + 15r
        int expected;
    };
    const Case cases[] = {
        {kNormal, 1, 0.999, 10},    // 0.5 + 9.985 = 10.485
        {kHard, 1, 0.999, 10},      // held up to 10
        {kEasy, 1, 0.999, 13},      // 10.485 * 1.25 = 13.1
        {kEasy, 1, 0.0, 10},        // held up to 10
        {kNormal, 148, 0.0, 69},    // 74 - 5
        {kNormal, 149, 0.0, 70},    // 74.5 - 5 = 69.5 rounds up
        {kNormal, 400, 0.5, 70},    // held down to 70
        {kNightmare, 60, 0.3, 15},  // (30 - 0.5) * 0.5 = 14.75
        {"odd", 60, 0.3, 15},       // the hardest factor
    };
    for (const Case& c : cases) {
        ScriptedRandom script({c.draw});
        EXPECT_EQ(DifficultyManager::pickFoundPellinSkillValue(c.difficulty, c.day), c.expected)
            << c.difficulty << " day " << c.day;
        EXPECT_EQ(script.draws(), 1);
    }
}

}  // namespace

namespace {

// A running fort for the fort-reading forms; the context is emptied again afterwards.
class RunningFort : public ::testing::Test {
  protected:
    // Replaces both objects, so a test may call it again midway to get an untouched fort.
    void SetUp() override {
        tolvane2::game::Context::fort = std::make_shared<tolvane2::fort::Fort>();
        tolvane2::game::Context::map = std::make_shared<tolvane2::map::Map>();
    }
    void TearDown() override {
        tolvane2::Config::CRAZY_EASY = false;
        testing_support::resetGame();
    }
    // Looks the fort up at each call, so after a second SetUp() it returns the new one.
    tolvane2::fort::Fort& fort() { return *tolvane2::game::Context::fort; }
};

TEST_F(RunningFort, TheRulesReadTheFortAtEveryQuestion) {
    platform::services::TraceCapture trace;
    fort().difficulty = " 非常简单 ";
    EXPECT_EQ(DifficultyManager::difficulty(), kEasy);
    EXPECT_EQ(DifficultyManager::startingFood(), 75);
    fort().difficulty = "made up";
    EXPECT_EQ(DifficultyManager::maxZombiesPerSquare(), 75);
    EXPECT_DOUBLE_EQ(DifficultyManager::lossMultiplier(), 1);
    EXPECT_EQ(DifficultyManager::difficultyAndSize(), "0-2");
    EXPECT_EQ(trace.text(), "") << "an unknown name in the fort is not logged";

    fort().difficulty = kHarder;
    fort().mapsize = "巨大";
    fort().day = 100;
    EXPECT_EQ(DifficultyManager::difficultyAndSize(), "4-4");
    EXPECT_EQ(DifficultyManager::maxDangerousZombies(), 37);
    EXPECT_EQ(DifficultyManager::numStartingSquareFood(), 1024);
    EXPECT_EQ(DifficultyManager::neededSquares(), 75);
    EXPECT_DOUBLE_EQ(DifficultyManager::zombieSpawnMultiplier(), 1.25 * 2.56);

    EXPECT_EQ(DifficultyManager::foodPerFarm(), 2);
    // The bonus needs finished research: progress of 99 leaves the rate at 2, and 100 raises it to
    // 3.
    fort().techProgress["Fertilizer"] = 99;
    EXPECT_EQ(DifficultyManager::foodPerFarm(), 2);
    fort().techProgress["Fertilizer"] = 100;
    EXPECT_EQ(DifficultyManager::foodPerFarm(), 3);

    // An unknown size needs a third of the map's squares.
    fort().mapsize = "奇怪";
    tolvane2::game::Context::map->allSquares.resize(100);
    EXPECT_EQ(DifficultyManager::neededSquares(), 33);
    EXPECT_TRUE(trace.contains("ERROR - Unknown map size 奇怪")) << trace.text();

    fort().day = 60;
    fort().difficulty = kNightmare;
    ScriptedRandom script({0.3});
    EXPECT_EQ(DifficultyManager::pickFoundPellinSkillValue(), 15);
}

// The counts match the startingSkills lists in columns(), "none" entries included: easy has two
// soldiers and one "none", so three. SetUp() runs before each case because leftover survivors
// would spoil the exact count.
TEST_F(RunningFort, StartingSurvivorsFollowTheDifficulty) {
    const std::pair<std::string, std::size_t> cases[] = {{kEasy, 3},   {kNormal, 2},    {kHard, 1},
                                                         {kHarder, 0}, {kNightmare, 0}, {"odd", 0}};
    for (const auto& [name, count] : cases) {
        SetUp();
        fort().difficulty = name;
        DifficultyManager::addStartingPellins();
        EXPECT_EQ(tolvane2::game::Context::pellinManager->allPellins.size(), count) << name;
    }
    SetUp();
    fort().difficulty = kHarder;
    tolvane2::Config::CRAZY_EASY = true;
    DifficultyManager::addStartingPellins();
    EXPECT_EQ(tolvane2::game::Context::pellinManager->allPellins.size(), 15u);
}

}  // namespace
