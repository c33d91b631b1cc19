/*
 * Gives a farm one dedicated worker and works out the food he adds. The tech bonus is looked up
 * afresh each time the food is asked for, so it counts from the day the tech is known.
 */
#include "tolvane2/mission/MissionPostFarm.h"

#include "tolvane2/Text.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

MissionPostFarm::MissionPostFarm(SquarePtr square) : MissionPost(std::move(square)) {
    buttonTitle = "照料作物";
    actionText = "照料作物";
    // This figure is read once, at construction, unlike the one in screenFigures().
    buttonTooltip = "分配一个专职的农民增加食物产量 +" + toText(foodPerFarmer()) + ".";
    bestPellinSkills = {fort::Pellin::SKILL_SCAVENGING};
    icon = ICON_SCAVENGE;
    maxPellins = 1;
}

int MissionPostFarm::foodPerFarmer() {
    auto fort = game::Context::fort;
    return fort && fort->hasTech(MissionTech::TECH_FOOD_PESTICIDES) ? 2 : 1;
}

int MissionPostFarm::bonusFood() const {
    // Does not use working(), which also asks for a started post, so the mission screen can show
    // the gain while the farmer is still being chosen.
    return !finished && numLivingPellins() > 0 ? foodPerFarmer() : 0;
}

void MissionPostFarm::advance() {
    MissionPost::advance();
    // Tested after the base step, which may just have cancelled a post with nobody alive on it.
    if (working()) trainPellins(fort::Pellin::SKILL_SCAVENGING, 1);
}

std::vector<MissionFigure> MissionPostFarm::screenFigures() const {
    return {{2, MissionFigure::FOOD, std::to_string(bonusFood())}};
}

}  // namespace tolvane2::mission
