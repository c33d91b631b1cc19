/*
 * Turns the state of the running game into weights for missions and fixed answers for story
 * questions. A weight is a share in the draw of pickWeighted, so a higher one makes a mission
 * likelier, not certain. The general weighting asks the helicopter story first when told to follow
 * it, while the devout player's weighting takes another weight as its fallback. The fort, the
 * airport plot and the pellin manager are used without a null check, so a game must be set up
 * first.
 */
#include "support/Strategy.h"

#include <map>

#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionTech.h"

namespace testing_support {

namespace {

using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotAirport;
using tolvane2::events::plot::PlotManager;
using tolvane2::fort::Fort;
using tolvane2::game::Context;
using tolvane2::map::MapSquareType;

Fort& fort() {
    return *Context::fort;
}

}  // namespace

bool isStory(const std::string& kind) {
    // Searching from position 0 backwards can match at the start alone, so this is a prefix test.
    return kind.rfind("MissionPlot", 0) == 0;
}

int devoutAnswer(const ResultWithOptions& question) {
    static const std::map<std::string, int> answers{
        {"僵尸状态", 2}, {"Zombies Are People Too", 1}, {"死亡庆典", 1}, {"反对教会", 2}, {"推翻教会", 1},
    };
    // Titles must match exactly; a reworded question falls back to 0, which no listed answer uses.
    const auto it = answers.find(question.title());
    return it == answers.end() ? 0 : it->second;
}

int devoutWant(const tolvane2::mission::Mission& m, int otherwise) {
    const std::string kind = m.classname();
    // 45 tops the highest weight the general weighting gives, 40.
    if (kind == "MissionBuildChurch") return 45;
    if (kind == "MissionPostLead" && m.square->type() == MapSquareType::church) return 35;
    return otherwise;
}

int helicopterWant(const tolvane2::mission::Mission& m) {
    auto& line = *PlotManager::plotAirport;
    const auto* type = m.square->type();
    const std::string kind = m.classname();
    if (kind == "MissionAwayClear" && type == MapSquareType::airport) return 40;
    if (kind == "MissionAwayRecruit" && line.builderRequested() &&
        (type == MapSquareType::farm || type == MapSquareType::farmTall)) {
        return 40;
    }
    // Clearing the airport and looking for the builder are decided above, so they count even when
    // no points are in progress; the mall and the research do not.
    if (!line.pointsInProgress()) return 0;
    if (kind == "MissionAwayScavenge" && type == MapSquareType::mall &&
        !fort().hasPlot(PlotAirport::FOUND_PART)) {
        return 40;
    }
    if (kind == "MissionTechPellins" && !fort().hasTech(tolvane2::mission::MissionTech::TECH_ELECTRICITY)) {
        return 30;
    }
    return 0;
}

int want(const tolvane2::mission::Mission& m, bool followsTheStory) {
    if (followsTheStory) {
        // A zero means the story has no wish for this mission, and the ordinary weights below
        // decide.
        if (const int story = helicopterWant(m); story > 0) return story;
    }
    Fort& f = fort();
    const auto& square = *m.square;
    const std::string kind = m.classname();
    // Food for the next ten days at today's rate, and whether the farms feed everyone.
    const bool hungry = f.numFood() + 10 * f.foodChangePerTurn() < 40;
    // Breaking even counts as short, so farms keep their weight of 35 however full the stores are.
    const bool shortOfFarms = f.foodChangePerTurn() <= 0;
    const bool unhappy = f.morale() < 60;
    const bool crowded = Context::pellinManager->pellinSlotsAvail() <= 1;
    if (kind == "MissionAwayFortify") return 40;
    // With 50 food and a loss of 2 a day the ten-day sum is 30, under 40, so a scouted square with
    // food weighs 40. At a loss of 1 the sum is exactly 40, which is not hungry, and it weighs 10.
    if (kind == "MissionAwayScavenge") {
        if (!square.isScouted()) return 2;
        return square.numFood > 0 ? (hungry ? 40 : 10) : 3;
    }
    if (kind == "MissionAwayScout") return square.distanceFromFort() <= 2 ? 8 : 2;
    if (kind == "MissionAwayRecruit") return 15;
    if (kind == "MissionAwayClear") return square.distanceFromFort() == 1 ? 25 : 2;
    if (kind == "MissionPostFarm" || kind == "MissionBuildFarm") return hungry || shortOfFarms ? 35 : 6;
    if (kind == "MissionBuildBurbs" || kind == "MissionBuildApartment") return crowded ? 25 : 4;
    if (kind == "MissionBuildBar" || kind == "MissionBuildChurch" || kind == "MissionPostLead") {
        return unhappy ? 25 : 4;
    }
    if (kind == "MissionPostGuard") return 6;
    // Winning comes first once the story offers the way.
    if (isStory(kind)) return 40;
    // Kinds not named above land here, so a new mission is still played.
    return 8;
}

}  // namespace testing_support
