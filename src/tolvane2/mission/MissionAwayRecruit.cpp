/*
 * Resolves an attempt to talk the people hiding on a square into joining the colony. canShow() and
 * canExecute() gate the mission, and recruitChance() rates the crew both for the screen and for
 * the roll at the finish. subclassFinish() moves people from the square's count into the result,
 * records training and zombie losses, and then calls addTexts(). That call has to come last,
 * because the texts are chosen from the counts and lists the finish has just changed.
 */
#include "tolvane2/mission/MissionAwayRecruit.h"

#include <algorithm>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayRecruitTexts.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotAirport;
using events::plot::PlotManager;
using fort::Pellin;
using fort::PellinManager;
using fort::PellinPtr;
using game::Context;
using map::MapSquareType;
namespace recruit = texts::recruit;

namespace {

// Without a roster this reads as no room at all, so canExecute() refuses and the finish recruits
// nobody.
int freeHousing() {
    auto roster = Context::pellinManager;
    return roster ? roster->pellinSlotsAvail() : 0;
}

int numLiving() {
    auto roster = Context::pellinManager;
    return roster ? roster->numLivingPellins() : 0;
}

// Early on a small colony always wins the hiding survivors over.
constexpr int EASY_RECRUIT_BEFORE_DAY = 3;
// Both limits are exclusive: day 2 with 9 living survivors qualifies, while day 3 or a tenth
// survivor does not.
constexpr int EASY_RECRUIT_BELOW_PELLINS = 10;
constexpr int LOW_MORALE = 35;
constexpr int LOW_CHANCE = 35;

}  // namespace

MissionAwayRecruit::MissionAwayRecruit(SquarePtr square) : MissionAway(std::move(square)) {
    buttonTitle = "招募幸存者";
    missionResultTitle = "招募成功";
    actionText = "招募幸存者";
    buttonTooltip = "试图说服躲藏在这里的人加入我们的要塞.";
    bestPellinSkills = {Pellin::SKILL_LEADING};
    icon = ICON_RECRUIT;
    maxDaysRequired = 1;
    // The first draw is made only while the Signals research is missing. With it, the three other
    // tips come up 1 time in 3 each; without it, the first takes 1 in 5 and the others share the
    // rest evenly, 4 in 15 each.
    if (!MissionTech::fortHasTech(MissionTech::TECH_SIGNALS) && Utils::getRandChance(1, 5)) {
        tipText = "研究信号技术可以获得更高的几率成功.";
    } else if (Utils::getRandChance(1, 3)) {
        tipText = "如果你直接收复这座建筑那么这里的幸存者们会逃离到邻近的区域.";
    } else if (Utils::getRandChance(1, 2)) {
        tipText = "需找幸存者们并提高幸存者的领导技能.";
    } else {
        tipText = "派遣更多的领导者可以提高更高的成功几率, 更多的士兵则更加安全.";
    }
}

bool MissionAwayRecruit::canShow() const {
    return square && square->isScouted() && square->numPellins > 0;
}

bool MissionAwayRecruit::canExecute() {
    if (!MissionAway::canExecute()) return false;
    // Checked again at the finish, because the slots free today may be gone by the time the crew
    // is done.
    if (freeHousing() == 0) {
        executeDeniedReason = "没房子给他们住了,我们要建造更多住宅.";
        return false;
    }
    return true;
}

int MissionAwayRecruit::recruitChance() const {
    // Two recruiters with a leading power of 5 each give 20 + 15 + 15 = 50, and Signals lifts that
    // to 70. The difficulty multiplier comes last, so it scales the base and the research bonus as
    // well as the crew's share: at 0.5 the 70 becomes 35.
    double chance = 20;
    for (const auto& p : pellins) {
        if (p) chance += 5 + 2 * p->getDiminishingSkillPower(Pellin::SKILL_LEADING);
    }
    if (MissionTech::fortHasTech(MissionTech::TECH_SIGNALS)) chance += 20;
    chance *= game::DifficultyManager::recruitmentChanceMultiplier();
    // The fraction is dropped before the limits apply. The cap of 95 leaves every ordinary roll
    // some risk; only the early-colony rule in subclassFinish() goes past it.
    return std::clamp(static_cast<int>(chance), 0, 95);
}

void MissionAwayRecruit::subclassFinish() {
    if (!missionFailed() && square) {
        auto fort = Context::fort;
        if (square->numPellins > 0 && freeHousing() > 0) {
            const bool easy =
                fort && fort->day < EASY_RECRUIT_BEFORE_DAY && numLiving() < EASY_RECRUIT_BELOW_PELLINS;
            const int chance = easy ? 100 : recruitChance();
            // One roll decides for the whole group: with three hiding and room for three, either
            // all three join or none does.
            if (Utils::getRandChance(chance, 100)) {
                // The smaller of the two counts wins: 4 hiding and 2 free slots bring in 2 and
                // leave 2 on the square. The test above keeps the upper bound positive, as
                // std::clamp needs bounds in ascending order. The number is settled before the
                // loop, so people added there can't change it midway.
                numPellinsFound = std::clamp(square->numPellins, 0, freeHousing());
                const bool onFarm =
                    square->type() == MapSquareType::farm || square->type() == MapSquareType::farmTall;
                for (int i = 0; i < numPellinsFound; ++i) {
                    PellinPtr found;
                    // Finding him records that the story has its builder, so at most one ever joins.
                    if (result->killedPellins.empty() && PlotManager::plotAirport->builderRequested() &&
                        onFarm) {
                        found = PlotManager::plotAirport->findBuilder();
                        if (found) foundNpcBuilder = true;
                    }
                    // Also the fallback when findBuilder() returns nothing, so each pass still
                    // brings in one person.
                    if (!found) found = PellinManager::createAndAddPellin();
                    result->addFoundPellin(found);
                }
                square->numPellins -= numPellinsFound;
            }
        }
        // Covers a lost roll, full housing and a square where nobody hides any more alike. The
        // training below is given in these cases too, but not after a failed mission.
        if (numPellinsFound == 0) missionResultTitle = "招募失败";
        trainPellins(Pellin::SKILL_LEADING, 5);
        // Each crew member lost takes one zombie along, up to the number present: 3 dead against 2
        // zombies records 2 and leaves the square at 0.
        const int killed = std::min(static_cast<int>(result->killedPellins.size()), square->numZombies());
        if (killed > 0) {
            square->setNumZombies(square->numZombies() - killed);
            result->addStatChange(Result::STAT_KILLED_ZOMBIES, killed);
        }
    }
    addTexts();
}

void MissionAwayRecruit::addTexts() {
    Result& page = *result;
    const bool killed = !page.killedPellins.empty();
    const bool injured = !page.injuredPellins.empty();
    // Read after the newcomers were subtracted, so this counts only those left behind.
    const int stillHiding = square ? square->numPellins : 0;
    const PellinPtr newcomer = page.foundPellins.empty() ? nullptr : page.foundPellins.front();
    // Gives an empty string for a missing newcomer, so a value list can be built without checking
    // the list's length first.
    auto casualOf = [&page](std::size_t i) {
        return i < page.foundPellins.size() && page.foundPellins[i]
                   ? texts::spliced(page.foundPellins[i]->casualName())
                   : std::string();
    };

    // Stands outside the chain below: a failed mission recruited nobody, so a lost party gets this
    // table and then KILLED_NONE_JOINED as well.
    if (missionFailed() && killed) texts::addLines(page, recruit::PARTY_LOST);
    // Tested before the injuries, so the builder's arrival is told even when someone in the crew
    // was hurt.
    if (foundNpcBuilder) {
        texts::addLines(page, recruit::BUILDER, {texts::spliced(PlotAirport::BUILDER_NAME)});
    } else if (killed && numPellinsFound >= 2) {
        texts::addLines(page, recruit::KILLED_SEVERAL_JOINED);
    } else if (killed && numPellinsFound == 1) {
        texts::addLines(page, recruit::KILLED_ONE_JOINED);
    } else if (killed) {
        texts::addLines(page, recruit::KILLED_NONE_JOINED);
    } else if (injured) {
        // The injury texts tell this page.
    } else if (numPellinsFound >= 2) {
        const std::vector<std::string> values{Utils::getNumberText(numPellinsFound), toText(numLiving()),
                                              casualOf(0), casualOf(1)};
        texts::addLines(page, recruit::SEVERAL_JOINED, values);
        texts::addLines(page, recruit::SEVERAL_JOINED_RECRUIT, values, newcomer);
    } else if (numPellinsFound == 1 && stillHiding >= 2) {
        // Reached when a single slot was free, for example 3 hiding and 1 joining. With 2 hiding
        // and 1 joining only one is left, and the plain single-newcomer texts below apply.
        texts::addLines(page, recruit::ONE_JOINED_FRIENDS_LEFT,
                        {Utils::getNumberText(stillHiding), toText(numLiving())}, newcomer);
    } else if (numPellinsFound == 1) {
        auto fort = Context::fort;
        const std::vector<std::string> values{toText(numLiving())};
        if (fort && fort->morale() < LOW_MORALE)
            texts::addLines(page, recruit::ONE_JOINED_LOW_MORALE, values, newcomer);
        texts::addLines(page, recruit::ONE_JOINED, values, newcomer);
    } else if (freeHousing() == 0) {
        // Nobody joined and no slot is free, so the blame goes to the housing and not to the
        // crew's persuasion.
        const std::vector<std::string> values{Utils::getNumberText(stillHiding)};
        if (stillHiding >= 2) texts::addLines(page, recruit::NO_ROOM_SEVERAL, values);
        texts::addLines(page, recruit::NO_ROOM, values);
    } else {
        if (recruitChance() < LOW_CHANCE) texts::addLines(page, recruit::REFUSED_LOW_CHANCE);
        texts::addLines(page, recruit::REFUSED);
    }
}

std::vector<MissionFigure> MissionAwayRecruit::screenFigures() const {
    // Shows the crew's ordinary chance; the certainty of the early-colony rule is not reflected in
    // this figure.
    return {{3, MissionFigure::FLAG, std::to_string(recruitChance()) + "%"}};
}

}  // namespace tolvane2::mission
