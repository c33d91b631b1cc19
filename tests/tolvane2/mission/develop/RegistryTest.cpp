// Every mission kind is made from the name a saved game stores, and every kind a square offers is one
// of them.
#include <gtest/gtest.h>

#include <set>

#include "DevelopFixture.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace {

using namespace develop_testing;
using tolvane2::mission::MissionRegistry;

// Checks the mission registry against this hand-written list, which is kept apart from the
// registry so that a renamed, missing or extra kind shows up as a difference. The tests create
// each listed kind by name, compare the registered names with the list, and look up what the
// square types offer. A new kind needs an entry here and a higher count in the size checks.
const std::vector<std::string> ALL_KINDS{
    "MissionAwayClear",      "MissionAwayFortify",       "MissionAwayRecruit",
    "MissionAwayScavenge",   "MissionAwayScout",         "MissionBuildApartment",
    "MissionBuildBar",       "MissionBuildBurbs",        "MissionBuildChurch",
    "MissionBuildDefenses",  "MissionBuildFarm",         "MissionBuildHospital",
    "MissionBuildSchool",    "MissionBuildWorkshop",     "MissionPlotCureInvestigate",
    "MissionPlotCurePost",   "MissionPlotEmbracePreach", "MissionPlotGangsRescue",
    "MissionPlotLeave",      "MissionPlotWinAirport",    "MissionPlotWinConstitution",
    "MissionPlotWinCure",    "MissionPlotWinGangs",      "MissionPostFarm",
    "MissionPostGuard",      "MissionPostLead",          "MissionRecovery",
    "MissionTechFood",       "MissionTechPellins",       "MissionTechZombies",
    "MissionTrainBuilder",   "MissionTrainLeader",       "MissionTrainScavenger",
    "MissionTrainScientist", "MissionTrainSoldier",
};

class RegistryTest : public DevelopFixture {};

TEST_F(RegistryTest, EveryStoredNameMakesItsKindAndReportsThatNameBack) {
    auto square = fortified(2, 2, MapSquareType::police);
    ASSERT_EQ(ALL_KINDS.size(), 35u);
    for (const auto& name : ALL_KINDS) {
        // The stored form puts a dot before the package's last part and a double colon before the
        // class; classname() gives back the last part alone.
        const std::string qualified = "tolvane2.mission::" + name;
        auto m = MissionRegistry::createByQualifiedName(qualified, square);
        ASSERT_TRUE(m) << qualified;
        EXPECT_EQ(m->classname(), name);
        EXPECT_EQ(m->qualifiedClassName(), qualified);
        EXPECT_EQ(m->square, square) << name;
    }
    const auto registered = MissionRegistry::classNames();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()),
              std::set<std::string>(ALL_KINDS.begin(), ALL_KINDS.end()));
    // The sets above swallow duplicates: 36 registered names with one repeated would still compare
    // equal, so the raw count is checked too.
    EXPECT_EQ(registered.size(), 35u) << "a kind registered twice";
}

TEST_F(RegistryTest, EveryKindASquareOffersIsRegistered) {
    for (const auto* type : MapSquareType::types) {
        for (const auto& name : type->getMissionClasses()) {
            EXPECT_TRUE(MissionRegistry::isRegistered(name)) << type->gfxClass << " offers " << name;
        }
    }
}

// Win missions advance before all others in the night, so a kind wrongly marked would change the
// order of the day. Each kind is asked, which also catches a fifth one.
TEST_F(RegistryTest, OnlyTheFourStoryWinsAreWinMissions) {
    auto square = fortified(2, 2, MapSquareType::police);
    const std::set<std::string> wins{"MissionPlotWinCure", "MissionPlotWinGangs", "MissionPlotWinAirport",
                                     "MissionPlotWinConstitution"};
    for (const auto& name : ALL_KINDS) {
        auto m = MissionRegistry::createByClassName(name, square);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->isWinMission(), wins.count(name) == 1) << name;
    }
}

}  // namespace
