// Building: what each kind needs and offers, how long it takes, what the conversion changes and
// what the report says.
#include <gtest/gtest.h>

#include "DevelopFixture.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/MissionBuild.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using namespace develop_testing;
using tolvane2::events::plot::PlotCure;
using tolvane2::events::plot::PlotEmbrace;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;
using tolvane2::game::DifficultyManager;

// Starts from a small fort on (1, 1) to (3, 1); tests put their own squares elsewhere. Missions
// are made by class name through the registry, so the tables can list kinds as strings.
class BuildTest : public DevelopFixture {
  protected:
    void SetUp() override {
        DevelopFixture::SetUp();
        police = fortified(1, 1, MapSquareType::police);
        fortified(2, 1, MapSquareType::apartment);
        fortified(3, 1, MapSquareType::apartment);
    }
    // Gives null when the registry's mission is not a building one, which the table tests check
    // before using it.
    std::shared_ptr<MissionBuild> make(const std::string& kind, const SquarePtr& square) {
        return std::dynamic_pointer_cast<MissionBuild>(MissionRegistry::createByClassName(kind, square));
    }
    // Runs the kind on the square with the crew until it is done.
    ResultPtr build(const std::string& kind, const SquarePtr& square, const PellinList& crew) {
        auto m = make(kind, square);
        m->replacePellins(crew);
        // The mission has to be on the fort's list for the nights to advance it.
        fort().missions.push_back(m);
        m->start();
        // Ten nights exceed the six-day maximum, so a mission that never ends fails the check
        // below instead of looping forever.
        for (int i = 0; i < 10 && !m->finished; ++i) night();
        EXPECT_TRUE(m->finished) << kind;
        auto list = pages();
        // This is the latest page of the report, whichever mission wrote it. Callers that build
        // repeatedly clear the results first, or a kind that reported nothing would hand back the
        // page of the one before.
        return list.empty() ? nullptr : list.back();
    }
    PellinPtr builder(int building = 50) { return survivor({{Pellin::SKILL_BUILDING, building}}); }
    SquarePtr police;
};

TEST_F(BuildTest, DaysFallWithTheBuildersSummedSkill) {
    auto square = fortified(4, 4, MapSquareType::gas);
    struct Case {
        std::vector<int> building;
        int days;
    };
    // Only the sum counts: 60 + 50 and 100 + 10 both make 110 and take 2 days. Three unskilled
    // builders still need the full 6, 200 points do not get below 2, and an empty crew gives -1
    // instead of a duration.
    const Case cases[] = {{{}, -1},  {{5}, 6},      {{10}, 5},      {{30}, 4},       {{20, 15}, 4},
                          {{70}, 3}, {{60, 50}, 2}, {{100, 10}, 2}, {{100, 100}, 2}, {{0, 0, 0}, 6}};
    for (const auto& c : cases) {
        auto m = make("MissionBuildApartment", square);
        PellinList crew;
        for (int value : c.building) crew.push_back(builder(value));
        m->replacePellins(crew);
        EXPECT_EQ(m->daysRequiredCalculated(), c.days) << crew.size() << " builders";
    }
}

TEST_F(BuildTest, EveryKindsSettings) {
    auto gas = fortified(4, 4, MapSquareType::gas);
    auto mall = fortified(5, 5, MapSquareType::mall);
    auto allmart = fortified(6, 3, MapSquareType::allmart);
    struct Case {
        std::string kind;
        SquarePtr square;
        const MapSquareType* target;
        int minLevel;
        bool bestSkillOnly;
        std::string title, resultTitle, action, tooltip;
    };
    // Built from the current setting because the yield of a farm comes from the difficulty and not
    // from a fixed text.
    const std::string farmTooltip =
        "农场每天生产 " + std::to_string(DifficultyManager::foodPerFarm()) + "份食物.";
    // The target can depend on the square as well as on the kind: defenses become mallDefenses on
    // a mall and allmartDefenses on an allmart. In these rows the kinds that demand a builder
    // level are also the ones limited to the best skill. Texts are compared exactly, so a changed
    // translation must be changed here too.
    const Case cases[] = {
        {"MissionBuildFarm", gas, MapSquareType::farm, 0, false, "改建成一座农场", "农场建成", "建造一所农场",
         farmTooltip},
        {"MissionBuildBurbs", gas, MapSquareType::burbs, 0, false, "改建为住宅", "Built Suburbs",
         "building suburbs", "建设更多的房子以便让更多的人加入我们的要塞.."},
        {"MissionBuildApartment", gas, MapSquareType::apartment, 2, true, "改建为一所公寓", "公寓建成",
         "建造一所公寓", "建设更多的房子以便让更多的人加入我们的要塞."},
        {"MissionBuildBar", gas, MapSquareType::bar, 3, true, "改建成一家酒吧", "酒吧建成", "建造一个酒吧",
         "伙计们会很高兴来到这里,这里的每个都会知道他们的名字."},
        {"MissionBuildChurch", gas, MapSquareType::church, 3, true, "改建成一座教堂", "教堂建成",
         "建造一所教堂", "在这个黑暗时期教会可以给人的心灵一丝寄托."},
        {"MissionBuildDefenses", mall, MapSquareType::mallDefenses, 3, true, "修建防御工事", "工事建成",
         "building defenses", "修建防御工事来帮助抵御僵尸的进攻."},
        {"MissionBuildDefenses", allmart, MapSquareType::allmartDefenses, 3, true, "修建防御工事", "工事建成",
         "building defenses", "修建防御工事来帮助抵御僵尸的进攻."},
        {"MissionBuildHospital", gas, MapSquareType::hospital, 4, true, "改建成一家医院", "医院建成",
         "建造一家医院", "拥有医院可以使人们免遭疾病和死亡."},
        {"MissionBuildSchool", gas, MapSquareType::school, 4, true, "改建成一所学校", "学校建成",
         "建造一所学校", "人们可以在学校接受培训以提高他们的技能."},
        {"MissionBuildWorkshop", gas, MapSquareType::laboratory, 5, true, "改建成一所研究所", "实验室建成",
         "建造一间实验室", "我们的科学家需要实验室来研究和制造有用的东西."},
    };
    for (const auto& c : cases) {
        auto m = make(c.kind, c.square);
        ASSERT_TRUE(m) << c.kind;
        EXPECT_EQ(m->type, c.target) << c.kind;
        EXPECT_EQ(m->minLevel(), c.minLevel) << c.kind;
        EXPECT_EQ(m->onlyAllowBestSkill, c.bestSkillOnly) << c.kind;
        EXPECT_EQ(m->buttonTitle, c.title);
        EXPECT_EQ(m->missionResultTitle, c.resultTitle);
        EXPECT_EQ(m->actionText, c.action);
        EXPECT_EQ(m->buttonTooltip, c.tooltip);
        EXPECT_EQ(m->icon, "build");
        EXPECT_EQ(m->bestPellinSkills, std::vector<std::string>{Pellin::SKILL_BUILDING});
        EXPECT_EQ(m->maxDaysRequired, 6);
        EXPECT_FALSE(m->isDangerous());
    }
}

// A conversion swaps the type of a square in place and leaves its other cells where they are, so a
// target of another width or height would no longer match the cells it covers. Walking all types
// catches a newly added conversion that breaks this.
TEST_F(BuildTest, EveryConversionKeepsTheSquaresCells) {
    int x = 1;
    for (const auto* type : MapSquareType::types) {
        for (const auto& kind : type->getBuildMissionClasses()) {
            // A fresh column for each pair keeps the squares from sharing a position.
            auto square = MapSquare::create(x++, 20, type, true);
            auto m = make(kind, square);
            // A kind listed for a square it has no target for would leave the type null and stops
            // here.
            ASSERT_TRUE(m && m->type) << kind << " on " << type->gfxClass;
            EXPECT_EQ(m->type->squaresWide, type->squaresWide) << kind << " on " << type->gfxClass;
            EXPECT_EQ(m->type->squaresHigh, type->squaresHigh) << kind << " on " << type->gfxClass;
        }
    }
}

TEST_F(BuildTest, AFortifiedBarOffersItsConversionsButTheBar) {
    auto bar = fortified(4, 4, MapSquareType::bar);
    auto field = put(6, 6, MapSquareType::field);
    for (const auto& kind : MapSquareType::bar->getBuildMissionClasses()) {
        // The bar lists its own kind among its conversions, so the mission itself has to hide when
        // the square already is what it would build.
        EXPECT_EQ(make(kind, bar)->canShow(), kind != "MissionBuildBar") << kind;
        EXPECT_FALSE(make(kind, field)->canShow()) << "not fortified: " << kind;
    }
    // The same bar showed its conversions a moment ago, so permanent safety alone now hides them.
    bar->setPermasafe(true);
    for (const auto& kind : MapSquareType::bar->getBuildMissionClasses()) {
        EXPECT_FALSE(make(kind, bar)->canShow()) << "permanently safe: " << kind;
    }
}

TEST_F(BuildTest, TheBuilderLevelRefusal) {
    auto gas = fortified(4, 4, MapSquareType::gas);
    finishMap();
    // Skill 35 lies between the two limits: it satisfies level 2 for the apartment but not level 4
    // for the hospital. The farm asks for no level at all.
    builder(35);
    survivor();
    auto hospital = make("MissionBuildHospital", gas);
    EXPECT_FALSE(hospital->canExecute());
    EXPECT_EQ(hospital->executeDeniedReason, "需要一个等级 4 Builder");
    auto farm = make("MissionBuildFarm", gas);
    EXPECT_TRUE(farm->canExecute()) << farm->executeDeniedReason;
    auto apartment = make("MissionBuildApartment", gas);
    EXPECT_TRUE(apartment->canExecute()) << apartment->executeDeniedReason;
}

TEST_F(BuildTest, WhatAConversionRecords) {
    const int houses = DifficultyManager::housesPerSquare();
    struct Case {
        int x, y;
        const MapSquareType* from;
        std::string kind;
        int startMorale;
        int morale, houses, defense;
    };
    // In this order: each row's new church or bar raises the morale floor for the rows after it.
    const Case cases[] = {
        {4, 1, MapSquareType::bar, "MissionBuildApartment", 60, -5, houses, 0},
        {5, 1, MapSquareType::bar, "MissionBuildApartment", 5, -5, houses, 0},
        {6, 1, MapSquareType::gas, "MissionBuildBar", 60, 5, 0, 0},
        {7, 1, MapSquareType::gas, "MissionBuildBar", 0, 5, 0, 0},
        {8, 1, MapSquareType::gas, "MissionBuildBar", 98, 2, 0, 0},
        {4, 3, MapSquareType::mall, "MissionBuildDefenses", 60, 0, 0, 15},
        {5, 3, MapSquareType::burbs, "MissionBuildFarm", 60, 0, -houses, 0},
    };
    for (const auto& c : cases) {
        tolvane2::events::DayReport::clearResults();
        auto square = fortified(c.x, c.y, c.from);
        fort().morale(c.startMorale);
        // Read back instead of using the row's start value, since the morale floor may have lifted
        // it.
        const int moraleBefore = fort().morale();
        auto b = builder(50);
        // Taken before the build, to show that the converted square still covers the same cells.
        const auto cells = square->secondCoords();
        auto page = build(c.kind, square, {b});
        ASSERT_TRUE(page) << c.kind;
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), c.morale) << c.kind << " from " << moraleBefore;
        EXPECT_EQ(fort().morale() - moraleBefore, c.morale);
        EXPECT_EQ(page->statChanges.count(Result::STAT_HOUSES), 1u) << "recorded also when 0";
        EXPECT_EQ(page->statChanges.count(Result::STAT_DEFENSE), 1u) << "recorded also when 0";
        EXPECT_EQ(page->getStat(Result::STAT_HOUSES), c.houses) << c.kind;
        EXPECT_EQ(page->getStat(Result::STAT_DEFENSE), c.defense) << c.kind;
        EXPECT_EQ(square->secondCoords(), cells);
        // Training is given once for the whole building, not for each night: 50 becomes 55
        // although the work takes several days.
        EXPECT_EQ(b->getSkillRaw(Pellin::SKILL_BUILDING), 55);
        // The square is already converted here, which does no harm because the result title
        // belongs to the kind.
        EXPECT_EQ(page->title(), make(c.kind, square)->missionResultTitle);
    }
}

TEST_F(BuildTest, TheSquareChangesOnlyWhenTheBuildingIsDone) {
    auto gas = fortified(4, 4, MapSquareType::gas);
    auto m = started<MissionBuildApartment>(gas, {builder(30)});
    ASSERT_EQ(m->daysRequired(), 4);
    nights(3);
    EXPECT_EQ(gas->type(), MapSquareType::gas);
    // Cancelled one night before the end, the last moment at which nothing may have changed. The
    // extra night shows that the conversion does not happen afterwards.
    m->cancel();
    night();
    EXPECT_EQ(gas->type(), MapSquareType::gas) << "a cancelled building leaves the square as it was";
    auto again = started<MissionBuildApartment>(gas, {builder(30)});
    nights(4);
    EXPECT_TRUE(again->finished);
    EXPECT_EQ(gas->type(), MapSquareType::apartment);
}

TEST_F(BuildTest, LaboratoriesAndChurchesRecordTheirStoryKeyEveryTime) {
    // The laboratory key is on record before anything is built, so the check below passes only if
    // finishing the building writes it again with the new day.
    key(PlotCure::BUILT_LAB);
    fort().day = 20;
    build("MissionBuildWorkshop", fortified(4, 4, MapSquareType::gas), {builder(60)});
    // The helper stops on the night the building finishes, so the current day is still the day of
    // completion.
    EXPECT_EQ(fort().plotEventDays[PlotCure::BUILT_LAB], fort().day);
    EXPECT_FALSE(fort().hasPlot(PlotEmbrace::BUILD_CHURCH));
    build("MissionBuildChurch", fortified(4, 6, MapSquareType::office), {builder(60)});
    EXPECT_EQ(fort().plotEventDays[PlotEmbrace::BUILD_CHURCH], fort().day);
}

TEST_F(BuildTest, HowManyTextsEachNewBuildingHas) {
    struct Case {
        int x, y;
        const MapSquareType* from;
        std::string kind;
        std::size_t texts;
    };
    // The former square matters too: a church has 6 texts on a mcnoodles and 5 on an office, and
    // defenses have 4 on a mall but 3 on an allmart.
    const Case cases[] = {
        {1, 3, MapSquareType::field, "MissionBuildFarm", 7},
        {2, 3, MapSquareType::gas, "MissionBuildWorkshop", 5},
        {3, 3, MapSquareType::mall, "MissionBuildDefenses", 4},
        {4, 3, MapSquareType::allmart, "MissionBuildDefenses", 3},
        {6, 3, MapSquareType::mcnoodles, "MissionBuildChurch", 6},
        {7, 3, MapSquareType::office, "MissionBuildChurch", 5},
        {1, 5, MapSquareType::field, "MissionBuildBurbs", 6},
        {2, 5, MapSquareType::gas, "MissionBuildApartment", 6},
        {4, 5, MapSquareType::gas, "MissionBuildSchool", 7},
        {5, 5, MapSquareType::gas, "MissionBuildBar", 6},
        {6, 5, MapSquareType::gas, "MissionBuildHospital", 6},
    };
    std::vector<SquarePtr> squares;
    // Created once and matched to the rows by index, because both passes build on the same
    // squares.
    for (const auto& c : cases) squares.push_back(fortified(c.x, c.y, c.from));
    // The option picks a wording, never the number of texts.
    for (bool harsh : {false, true}) {
        Player::harshLanguage(harsh);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            tolvane2::events::DayReport::clearResults();
            auto page = build(c.kind, squares[i], {builder(60)});
            ASSERT_TRUE(page) << c.kind;
            EXPECT_EQ(page->possibleText.size(), c.texts) << c.kind << " from " << c.from->gfxClass;
            // Turns the square back, or the second pass would start from the finished building
            // instead of the row's own kind.
            squares[i]->setType(c.from);
        }
    }
}

TEST_F(BuildTest, TheConversionIsToldByOneBuilderOrBySeveral) {
    // Counts over all candidate texts rather than the one shown, so the outcome does not hang on a
    // random pick.
    auto countAlone = [](const ResultPtr& page) {
        return std::count_if(page->possibleText.begin(), page->possibleText.end(),
                             [](const std::string& t) { return t.find("一个人") != std::string::npos; });
    };
    auto alone = build("MissionBuildFarm", fortified(4, 4, MapSquareType::field), {builder()});
    EXPECT_EQ(countAlone(alone), 1);
    auto together = build("MissionBuildFarm", fortified(4, 6, MapSquareType::field), {builder(), builder()});
    EXPECT_EQ(countAlone(together), 0);
    // The farm's texts name the ground it was built on.
    const auto named =
        std::count_if(together->possibleText.begin(), together->possibleText.end(),
                      [](const std::string& t) { return t.find("荒地") != std::string::npos; });
    // Three of the farm's seven texts mention the field; the others fit any ground.
    EXPECT_EQ(named, 3);
}

TEST_F(BuildTest, TheHarshOptionPicksTheCoarseWording) {
    auto swearing = [](const ResultPtr& page) {
        return std::count_if(page->possibleText.begin(), page->possibleText.end(),
                             [](const std::string& t) { return t.find("他妈的") != std::string::npos; });
    };
    // Set before each build, as the wording is settled when the report is made. One of the bar's
    // six texts has a coarse variant, hence 0 and then 1.
    Player::harshLanguage(false);
    EXPECT_EQ(swearing(build("MissionBuildBar", fortified(4, 4, MapSquareType::gas), {builder()})), 0);
    Player::harshLanguage(true);
    EXPECT_EQ(swearing(build("MissionBuildBar", fortified(4, 6, MapSquareType::gas), {builder()})), 1);
}

TEST_F(BuildTest, TheHintIsDrawnAtConstruction) {
    auto gas = fortified(4, 4, MapSquareType::gas);
    struct Case {
        std::vector<double> draws;
        std::string hint;
        int drawsTaken;
    };
    // The hints are tried one after another, each with its own draw, and the first hit ends the
    // search. With 0.9, 0.9, 0.1 two are passed over and the third is taken after three draws. The
    // last hint is what remains after four misses, so it costs no fifth draw.
    const Case cases[] = {
        {{0.1}, "某些建筑只能依靠更高等级的建筑师来建造.", 1},
        {{0.9, 0.1}, "你可以在公园,停车场和别墅上建设农场.", 2},
        {{0.9, 0.9, 0.1}, "某些建筑没有任何作用,应当加以改造.", 3},
        {{0.9, 0.9, 0.9, 0.1}, "建设任务会提高建造技能.", 4},
        {{0.9, 0.9, 0.9, 0.9}, "增加额外的建筑师可以加快建造时间.", 4},
    };
    for (const auto& c : cases) {
        // Must exist before the mission, whose constructor takes the draws.
        ScriptedRandom random(c.draws);
        MissionBuildHospital m(gas);
        EXPECT_EQ(m.tipText, c.hint);
        EXPECT_EQ(random.draws(), c.drawsTaken);
    }
}

}  // namespace
