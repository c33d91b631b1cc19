/*
 * These tests pin down the catalogue of square kinds: its order, weights, names, sizes, mission
 * offers and starting contents. The first group reads the static catalogue without setting up a
 * game. The group built on GameFixture needs a fort, because descriptions and zombie counts change
 * with its city name and difficulty. Where chance matters, a ScriptedRandom supplies the draws and
 * counts them, so a test fixes both the result and how many draws it took.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapSquareType.h"

namespace {

using namespace map_testing;
using T = MapSquareType;
using testing_support::ScriptedRandom;
using tolvane2::game::DifficultyManager;

// The order of the catalogue counts as well as its size: the last kind must be the forest, and the
// random pick test below addresses kinds by index. The size is an ASSERT because front() and
// back() may not be called on an empty vector.
TEST(MapSquareTypeCatalogue, ThirtyFiveKindsWithUniqueArtAndSaneSizes) {
    ASSERT_EQ(T::types.size(), 35u);
    EXPECT_EQ(T::types.front(), T::mall);
    EXPECT_EQ(T::types.back(), T::outside);
    std::set<std::string> symbols;
    for (const auto* type : T::types) {
        // insert() reports false in second when the symbol is already in the set, so two kinds
        // sharing a symbol fail here, with that symbol in the message.
        EXPECT_TRUE(symbols.insert(type->gfxClass).second) << type->gfxClass;
        EXPECT_TRUE(type->squaresWide == 1 || type->squaresWide == 2) << type->typeName;
        EXPECT_TRUE(type->squaresHigh == 1 || type->squaresHigh == 2) << type->typeName;
        // A kind may be wide or high but not both, so a square covers at most two cells.
        EXPECT_FALSE(type->squaresWide == 2 && type->squaresHigh == 2) << type->typeName;
        // The symbol class is what saves store: it must lead back to the same kind.
        EXPECT_EQ(T::getByGfxClass(type->gfxClass), type) << type->gfxClass;
    }
}

// Since both columns sum to 100, a weight can be read as a percentage.
// RandomPickFollowsTheWeightsOfEachHalf depends on that when it turns a weight into an expected
// count. The comparison allows a few units in the last place, so fractional weights may add up
// with a little rounding error.
TEST(MapSquareTypeCatalogue, BothWeightColumnsSumToOneHundred) {
    double urban = 0, rural = 0;
    for (const auto* type : T::types) {
        urban += type->rarityUrban;
        rural += type->rarityRural;
    }
    EXPECT_DOUBLE_EQ(urban, 100);
    EXPECT_DOUBLE_EQ(rural, 100);
}

TEST(MapSquareTypeCatalogue, NamesSizesAndPlurals) {
    struct Case {
        const MapSquareType* type;
        const char* name;
        int wide, high;
        // The plural can't be derived from the name by one rule. Some kinds append an s, the
        // laboratory has a word of its own, and church, burbs, gas and rubble keep the name
        // unchanged.
        const char* plural;
    };
    const Case cases[] = {
        {T::mall, "购物中心", 1, 2, "购物中心s"},
        {T::allmart, "奥尔玛", 2, 1, "奥尔玛s"},
        {T::laboratory, "实验室", 1, 1, "laboratories"},
        {T::church, "教堂", 1, 1, "教堂"},
        {T::burbs, "别墅", 1, 1, "别墅"},
        {T::trailerpark, "宿营车场k", 1, 1, "宿营车场ks"},
        {T::gas, "Xx加油站", 1, 1, "Xx加油站"},
        {T::rubble, "废墟", 1, 1, "废墟"},
        {T::farmTall, "大农场", 1, 2, "大农场s"},
        {T::cityHall, "市政厅", 2, 1, "市政厅s"},
        {T::bigGraveyard, "墓地", 2, 1, "墓地s"},
        {T::airport, "直升机坪", 1, 2, "直升机坪s"},
        {T::outside, "森林", 1, 1, "森林s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type->typeName, c.name);
        EXPECT_EQ(c.type->toString(), c.name);
        EXPECT_EQ(c.type->squaresWide, c.wide) << c.name;
        EXPECT_EQ(c.type->squaresHigh, c.high) << c.name;
        EXPECT_EQ(c.type->pluralName, c.plural) << c.name;
    }
    EXPECT_EQ(T::police->shortName(), "警察局");
    EXPECT_EQ(T::school->shortName(), "学校");
}

// The plain airport symbol belongs to the broken helipad, and the one ending in Fixed to
// T::airport. Swapping them would turn one into the other when a symbol is looked up.
TEST(MapSquareTypeCatalogue, HelipadAndGraveyardSymbols) {
    EXPECT_EQ(T::getByGfxClass("GfxSquareAirport"), T::airportBroken);
    EXPECT_EQ(T::getByGfxClass("GfxSquareAirportFixed"), T::airport);
    EXPECT_EQ(T::getByGfxClass("GfxSquarePortal"), T::bigGraveyard);
}

// The uniform pick among all kinds is still drawn, so what follows draws from the same place, but
// rubble is taken whatever it picks: never a two-cell kind that would crowd a neighbour.
TEST(MapSquareTypeCatalogue, UnknownSymbolGivesRubbleThroughOneDraw) {
    for (const std::string cls : {"GfxSquareSpaceport", ""}) {
        // A uniform pick over 35 kinds with 0.99 would land at 0.99 * 35 = 34.65, the last kind,
        // which is the forest. Getting rubble therefore shows that the draw is made but its result
        // is not used.
        ScriptedRandom script({0.99});
        platform::services::TraceCapture trace;
        EXPECT_EQ(T::getByGfxClass(cls), T::rubble) << cls;
        EXPECT_EQ(script.draws(), 1) << cls;
        EXPECT_TRUE(trace.contains("ERROR - ")) << trace.text();
        if (!cls.empty()) {
            EXPECT_TRUE(trace.contains("unknown gfx class: GfxSquareSpaceport")) << trace.text();
        }
    }
}

// Sweeping the draw evenly over [0, 1) must hand out each kind in proportion to its weight.
TEST(MapSquareTypeCatalogue, RandomPickFollowsTheWeightsOfEachHalf) {
    for (bool urban : {true, false}) {
        std::map<const MapSquareType*, int> counts;
        const int steps = 1000;
        for (int i = 0; i < steps; ++i) {
            // The draws sit in the middle of each step, from 0.0005 to 0.9995, so they stay clear
            // of both ends of the range. A new script per step also keeps the draw count at one.
            ScriptedRandom script({(i + 0.5) / steps});
            counts[T::getRandom(urban)]++;
            EXPECT_EQ(script.draws(), 1);
        }
        for (const auto* type : T::types) {
            const double weight = urban ? type->rarityUrban : type->rarityRural;
            // A weight of 4.5 should give 45 of the 1000 picks. The tolerance of one covers a
            // boundary between two kinds that falls between two sample points. Asking the map for
            // a kind that was never picked adds it with a count of 0, so missing kinds are
            // compared too.
            EXPECT_NEAR(counts[type], weight * steps / 100, 1)
                << type->typeName << (urban ? " urban" : " rural");
        }
        // The tolerance above would let a kind of weight zero through with a single pick, so the
        // kinds that must not occur in this half are checked for exactly none.
        const std::vector<const MapSquareType*> never =
            urban ? std::vector<const MapSquareType*>{T::burbs, T::field, T::farm, T::farmTall}
                  : std::vector<const MapSquareType*>{T::apartment, T::rubble, T::parking, T::pawnshop};
        for (const auto* type : never) EXPECT_EQ(counts[type], 0) << type->typeName;
        // Indexes 27 to 34, the last eight kinds with the forest among them, must not come out of
        // the random pick in either half. Inserting a kind earlier in the catalogue moves this
        // boundary.
        for (std::size_t i = 27; i < T::types.size(); ++i) EXPECT_EQ(counts[T::types[i]], 0);
    }
}

TEST(MapSquareTypeCatalogue, NamedSets) {
    // Both lists are collected in catalogue order and compared as whole vectors, so an extra kind,
    // a missing kind or a changed order fails.
    std::vector<const MapSquareType*> plot, defensive;
    for (const auto* type : T::types) {
        if (type->isPlotSquare()) plot.push_back(type);
        if (type->isDefensive()) defensive.push_back(type);
    }
    EXPECT_EQ(plot, (std::vector<const MapSquareType*>{T::cityHall, T::bigGraveyard, T::airport,
                                                       T::airportBroken}));
    EXPECT_EQ(defensive, (std::vector<const MapSquareType*>{T::police, T::mallDefenses, T::allmartDefenses}));
    EXPECT_EQ(T::uselessUpgradeableTypes,
              (std::vector<const MapSquareType*>{T::gas, T::mcnoodles, T::convenience, T::office,
                                                 T::warehouse, T::park, T::field, T::rubble, T::parking,
                                                 T::pawnshop, T::grocery, T::drivein}));
    EXPECT_TRUE(T::farmTall->isStartingZone());
    EXPECT_FALSE(T::graveyard->isStartingZone());
    EXPECT_TRUE(T::drivein->isOutdoors());
    EXPECT_FALSE(T::parking->isOutdoors());
    EXPECT_TRUE(T::grocery->canHasPellins());
    EXPECT_FALSE(T::pawnshop->canHasPellins());
}

// A null result means the kind has no conversion, so a caller has to test for it. The church and
// the bar, which are the two possible results, give null themselves.
TEST(MapSquareTypeCatalogue, MoraleConversions) {
    const std::pair<const MapSquareType*, const MapSquareType*> cases[] = {
        {T::gas, T::bar},         {T::convenience, T::bar}, {T::grocery, T::bar},
        {T::hospital, T::bar},    {T::warehouse, T::bar},   {T::mcnoodles, T::church},
        {T::pawnshop, T::church}, {T::office, T::church},   {T::apartment, T::church},
        {T::motel, T::church},    {T::church, nullptr},     {T::bar, nullptr},
        {T::mall, nullptr},       {T::farm, nullptr},       {T::outside, nullptr},
    };
    for (const auto& [type, morale] : cases) EXPECT_EQ(type->buildToMoraleType(), morale) << type->typeName;
}

// The lists are compared in order. Where a kind has both, its post missions stand before its build
// missions, as with the church. The tall farm offers the farm post alone, while the small farm can
// also be rebuilt.
TEST(MapSquareTypeCatalogue, MissionOffersOfAFortifiedSquare) {
    using L = std::vector<std::string>;
    EXPECT_EQ(T::hospital->getMissionClasses(),
              (L{"MissionBuildApartment", "MissionBuildBar", "MissionBuildHospital", "MissionBuildSchool",
                 "MissionBuildWorkshop"}));
    EXPECT_EQ(T::farmTall->getMissionClasses(), (L{"MissionPostFarm"}));
    EXPECT_EQ(T::farm->getMissionClasses(), (L{"MissionPostFarm", "MissionBuildBurbs", "MissionBuildFarm"}));
    EXPECT_EQ(T::police->getMissionClasses(),
              (L{"MissionPostGuard", "MissionPlotGangsRescue", "MissionPlotWinGangs", "MissionPlotLeave"}));
    EXPECT_EQ(T::church->getMissionClasses(),
              (L{"MissionPostLead", "MissionBuildApartment", "MissionBuildChurch", "MissionBuildHospital",
                 "MissionBuildSchool", "MissionBuildWorkshop"}));
    EXPECT_EQ(T::mall->getMissionClasses(), (L{"MissionBuildDefenses"}));
    EXPECT_TRUE(T::outside->getMissionClasses().empty());
    EXPECT_TRUE(T::cityHall->getBuildMissionClasses().empty());
}

class MapSquareTypeInGame : public GameFixture {};

TEST_F(MapSquareTypeInGame, DescriptionsReadTheLiveFigures) {
    fort().cityName = "温哥华";
    EXPECT_EQ(T::pawnshop->description(), "");
    EXPECT_EQ(T::outside->description(), "forest");
    EXPECT_EQ(T::police->description(), "警局为要塞提升15点防御,并且那里的战士们会进行警戒.");
    EXPECT_EQ(T::cityHall->description(), "曾经是温哥华的市政中心, 如果我们恢复其功能它也许能再现荣光.");
    EXPECT_EQ(T::apartment->description(), "这座公寓可以提供 2 个房屋给幸存者们居住.");
    EXPECT_EQ(T::farmTall->description(),
              "大型农场每天生产6 食物. 都是些无趣但高产的食物,比如萝卜, 土豆,还有南瓜.");
    // The difficulty changes between two descriptions in the same test, and the motel's text has
    // to show the figure for easy, three people.
    fort().difficulty = DifficultyManager::MODE_EASY;
    EXPECT_EQ(T::motel->description(), "床很脏不过总比没有好. 最多可以让3人住在这儿.");
}

TEST_F(MapSquareTypeInGame, StartingZombiesFollowTheDifficulty) {
    struct Case {
        std::string difficulty;
        const MapSquareType* type;
        int zombies;
    };
    // The figures beside the first rows are the values before rounding, with halves going up: 2.5
    // gives 3 and 1.5 gives 2, while 3.2 gives 3. The church and the plot squares keep a fixed
    // number, so they are tried at the ends of the difficulty range.
    const std::vector<Case> cases = {
        {DifficultyManager::MODE_EASY, T::farm, 1},         // 0.6
        {DifficultyManager::MODE_EASY, T::mall, 4},         // 3.6
        {DifficultyManager::MODE_HARDER, T::apartment, 3},  // 2.5 rounds up
        {DifficultyManager::MODE_NIGHTMARE, T::farm, 2},    // 1.5 rounds up
        {DifficultyManager::MODE_NORMAL, T::police, 3},     // 3.2
        {DifficultyManager::MODE_EASY, T::church, 0},
        {DifficultyManager::MODE_NIGHTMARE, T::church, 0},
        {DifficultyManager::MODE_EASY, T::cityHall, 100},
        {DifficultyManager::MODE_NIGHTMARE, T::airport, 100},
        {DifficultyManager::MODE_NIGHTMARE, T::airportBroken, 100},
        {DifficultyManager::MODE_EASY, T::bigGraveyard, 50},
        {DifficultyManager::MODE_NIGHTMARE, T::bigGraveyard, 50},
        {DifficultyManager::MODE_NIGHTMARE, T::outside, 0},
    };
    for (const auto& c : cases) {
        // The difficulty must be set before the square is created, because create() is given no
        // zombie count here and settles the number itself.
        fort().difficulty = c.difficulty;
        auto square = MapSquare::create(3, 3, c.type);
        EXPECT_EQ(square->numZombies(), c.zombies) << c.type->typeName << " on " << c.difficulty;
    }
}

TEST_F(MapSquareTypeInGame, StartingContentsDrawInTheKindsOwnOrder) {
    struct Case {
        const MapSquareType* type;
        // The draws are listed in the order the kind consumes them, which differs from the order
        // of the result columns. For the pawnshop 0.0 picks one item and then 0.9 gives two
        // survivors; reading them the other way round would change both.
        std::vector<double> draws;
        int pellins, food, items, numDraws;
    };
    const std::vector<Case> cases = {
        // survivors, food, items
        {T::mall, {0.95, 0.0, 0.5}, 2, 5, 2, 3},
        // items before survivors: the first draw picks from the items list
        {T::pawnshop, {0.0, 0.9}, 2, 0, 1, 2},
        // items before food
        {T::convenience, {0.0, 0.9}, 0, 10, 0, 2},
        {T::church, {0.9, 0.9}, 2, 0, 1, 2},
        {T::hospital, {0.9}, 0, 0, 3, 1},
        {T::rubble, {0.9}, 0, 0, 0, 0},
        {T::outside, {0.9}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The square starts with nines, so a count that initSquare leaves untouched shows up as 9
        // where the table expects 0, as for rubble.
        auto square = MapSquare::create(3, 3, c.type, true, 9, 9, 9, 9);
        // The script starts after the square is created, so only the draws made by initSquare are
        // counted.
        ScriptedRandom script(c.draws);
        c.type->initSquare(*square);
        EXPECT_EQ(square->numPellins, c.pellins) << c.type->typeName;
        EXPECT_EQ(square->numFood, c.food) << c.type->typeName;
        EXPECT_EQ(square->numEquipment, c.items) << c.type->typeName;
        // The count matters even when the contents are right, since one draw too many or too few
        // would shift whatever is drawn next. Rubble and the forest are offered a value and must
        // not take it.
        EXPECT_EQ(script.draws(), c.numDraws) << c.type->typeName;
    }
}

}  // namespace
