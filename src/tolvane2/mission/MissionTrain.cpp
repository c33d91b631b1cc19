/*
 * Raises one skill of each surviving trainee and reports it with texts chosen by that skill. The
 * shared constructor sets the limits and the tip while the skill is still unset; each kind then
 * calls init with its key, which names the buttons. subclassFinish depends on that key for both
 * the gain and the texts.
 */
#include "tolvane2/mission/MissionTrain.h"

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/mission/MissionTrainTexts.h"

namespace tolvane2::mission {

using fort::Pellin;

MissionTrain::MissionTrain(SquarePtr square) : Mission(std::move(square)) {
    missionResultTitle = "培训完成";
    maxDaysRequired = 2;
    maxPellins = 3;
    icon = ICON_RECRUIT;
    // The least skilled come first in the survivor list.
    bestPellinSkills = {Pellin::SKILL_NONE};
    reportWhenLastPellinIsHurt = false;
    // Each draw only after the one before failed: every tip comes up 1 time in 4.
    if (Utils::getRandChance(1, 4)) {
        tipText = "幸存者可以学多种技能,并且一旦习得就不会忘记.";
    } else if (Utils::getRandChance(1, 3)) {
        tipText = "训练将增加 +" + toText(skillIncrease()) + " 所选技能的等级, 满级100点.";
    } else if (Utils::getRandChance(1, 2)) {
        // Reached after two failed draws: 3/4 * 2/3 * 1/2 = 1/4.
        tipText = "做任务也能升级技能, 不过在学校学得更快.";
    } else {
        // Reads maxPellins, so the limit has to be set before the tip is built.
        tipText = "你一次最多训练" + Utils::getNumberText(maxPellins) + "个人.";
    }
}

void MissionTrain::init(const std::string& skillKey) {
    skill = skillKey;
    buttonTitle = Pellin::getJobName(skill) + "培训";
    // Copies the title, so it must follow the line above.
    actionText = buttonTitle;
    buttonTooltip = "提升幸存者的" + lowerCase(skill) + "技能.";
}

int MissionTrain::daysRequiredCalculated() const {
    return numPellins() < minPellinsRequired ? -1 : maxDaysRequired;
}

void MissionTrain::subclassFinish() {
    for (const auto& p : pellins) {
        // Each living trainee gets the full 15 points, not a share of them; the dead gain nothing.
        if (p && !p->dead) p->adjustSkill(skill, skillIncrease());
    }
    // A skill without a table adds no text, but the points above are still given.
    if (const auto* lines = texts::train::forSkill(skill)) texts::addLines(*result, *lines);
}

MissionTrainLeader::MissionTrainLeader(SquarePtr square) : MissionTrain(std::move(square)) {
    init(Pellin::SKILL_LEADING);
}

MissionTrainBuilder::MissionTrainBuilder(SquarePtr square) : MissionTrain(std::move(square)) {
    init(Pellin::SKILL_BUILDING);
}

MissionTrainSoldier::MissionTrainSoldier(SquarePtr square) : MissionTrain(std::move(square)) {
    init(Pellin::SKILL_SOLDIERING);
}

MissionTrainScientist::MissionTrainScientist(SquarePtr square) : MissionTrain(std::move(square)) {
    init(Pellin::SKILL_SCIENCE);
}

MissionTrainScavenger::MissionTrainScavenger(SquarePtr square) : MissionTrain(std::move(square)) {
    init(Pellin::SKILL_SCAVENGING);
}

}  // namespace tolvane2::mission
