/*
 * Gives both story posts their daily training: the shared base runs the ordinary post's day and
 * then trains the crew, while the two kinds supply the skill, the texts and the icon.
 */
#include "tolvane2/mission/MissionPlotPosts.h"

#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::mission {

using fort::Pellin;

MissionPlotPost::MissionPlotPost(SquarePtr square, std::string trainedSkill)
    : MissionPost(std::move(square)), trainedSkill_(std::move(trainedSkill)) {
    bestPellinSkills = {Pellin::SKILL_NONE};
    isCancellable = false;
}

void MissionPlotPost::advance() {
    MissionPost::advance();
    // Asked after the base has advanced, so the training follows the state that day leaves behind;
    // a post not working then trains nobody.
    if (working()) trainPellins(trainedSkill_, 1);
}

MissionPlotCurePost::MissionPlotCurePost(SquarePtr square)
    : MissionPlotPost(std::move(square), Pellin::SKILL_SCIENCE) {
    buttonTitle = "秘密研究";
    missionResultTitle = "秘密研究完成";
    actionText = "进行秘密研究";
    buttonTooltip = events::plot::PlotCure::SCIENTIST_NAME + "接管了这间实验室来进行他的秘密研究.";
    icon = ICON_SCIENCE;
}

MissionPlotEmbracePreach::MissionPlotEmbracePreach(SquarePtr square)
    : MissionPlotPost(std::move(square), Pellin::SKILL_LEADING) {
    buttonTitle = "主持礼拜";
    missionResultTitle = "主持礼拜";
    actionText = "主持礼拜";
    buttonTooltip = "天选者教会现在控制了这间建筑.";
    icon = ICON_RECRUIT;
}

}  // namespace tolvane2::mission
