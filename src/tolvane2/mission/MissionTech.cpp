/*
 * Moves research on by one day per call of advance and turns a finished topic into its rewards.
 * Progress is kept in the fort's techProgress table, keyed by topic name, and not in the mission,
 * so a later mission on the same topic carries on from the stored figure. daysToGo runs the same
 * daily formula ahead without touching that table. A family picks its topic once, in its
 * constructor, and its subclassFinish adds texts, survivors and morale before the base marks the
 * topic complete.
 */
#include "tolvane2/mission/MissionTech.h"

#include <algorithm>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/mission/MissionTechTexts.h"

namespace tolvane2::mission {

using fort::Pellin;
using game::Context;
namespace research = texts::research;

namespace {

constexpr int COMPLETE = 100;
// Also ends the forecast loop when a crew's daily progress rounds down to 0.
constexpr int MAX_DAYS_SHOWN = 99;
constexpr int RADIO_SCIENTISTS = 2;
constexpr int ELECTRICITY_MORALE = 25;

// Tier 3 and any other value, such as the cure's 5, get 0.1, so tier 1 has seven times their
// factor.
double tierFactor(int tier) {
    if (tier == 1) return 0.7;
    if (tier == 2) return 0.2;
    return 0.1;
}

}  // namespace

bool MissionTech::fortHasTech(const std::string& name) {
    auto fort = Context::fort;
    return fort && fort->hasTech(name);
}

MissionTech::MissionTech(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "研究";
    missionResultTitle = "研究完成";
    actionText = "researching";
    buttonTooltip = "开发一种对要塞有帮助的科技.";
    bestPellinSkills = {Pellin::SKILL_SCIENCE};
    icon = ICON_SCIENCE;
    maxDaysRequired = 99;
}

int MissionTech::progress() const {
    auto fort = Context::fort;
    if (!fort) return 0;
    auto it = fort->techProgress.find(techType);
    return it == fort->techProgress.end() ? 0 : it->second;
}

bool MissionTech::canExecute() {
    if (!Mission::canExecute()) return false;
    auto fort = Context::fort;
    if (!fort) return true;
    // Compares topics and not classes, so any kind of MissionTech blocks another on the same
    // topic. This mission may itself be in the list and is skipped.
    for (const auto& m : fort->missions) {
        if (!m || m.get() == this || m->finished) continue;
        auto* other = dynamic_cast<const MissionTech*>(m.get());
        if (other && other->techType == techType) {
            executeDeniedReason = "已经研究过此科技.";
            return false;
        }
    }
    return true;
}

// Science is held to 0..100 before the flat 5 is added, so an unskilled member still counts.
// Skills 20 and 35 give 25 + 40 = 65, times 0.3 is 19.5, cut to 19; that goes through the
// diminishing curve, then times 3.5 and the tier factor, and is cut again.
int MissionTech::getProgressPerDay(int extraSkill) const {
    int sum = 0;
    for (const auto& p : pellins) {
        if (p) sum += std::clamp(p->getSkillValue(Pellin::SKILL_SCIENCE) + extraSkill, 0, 100) + 5;
    }
    const int scaled = static_cast<int>(sum * 0.3);
    const double power = Pellin::getDiminishingPower(scaled) * 3.5;
    return static_cast<int>(power * tierFactor(techLevel));
}

int MissionTech::daysToGo() const {
    if (numPellins() < minPellinsRequired) return MAX_DAYS_SHOWN;
    // Each day ahead the crew has trained one more point of science.
    int simulated = progress();
    int days = 0;
    // The first simulated day adds no extra skill, just as advance counts a day's progress before
    // training.
    while (simulated < COMPLETE && days < MAX_DAYS_SHOWN) {
        simulated += getProgressPerDay(days);
        ++days;
    }
    if (days + daysElapsed < minDaysRequired) return minDaysRequired - daysElapsed;
    return days;
}

void MissionTech::advance() {
    auto fort = Context::fort;
    if (!started()) {
        Utils::log(classname() + " not started, not advancing.", toString());
        removeFromFort();
        return;
    }
    if (fort && startDay == fort->day) return;
    if (finished) return;
    if (cancelIfNoLivingCrew()) return;
    if (!fort) return;
    if (techType == TECH_NONE || progress() >= COMPLETE) {
        Utils::log("Already researched tech, cancelling mission", toString());
        cancel();
        return;
    }
    ++daysElapsed;
    // Worked out before trainPellins, so today's training first counts tomorrow.
    const int reached = progress() + getProgressPerDay();
    trainPellins(Pellin::SKILL_SCIENCE, 1);
    fort->techProgress[techType] = std::clamp(reached, 0, COMPLETE);
    redrawSquareIcons();
    if (progress() >= COMPLETE) finish();
}

void MissionTech::completeTopic() {
    if (auto fort = Context::fort) fort->techProgress[techType] = COMPLETE;
}

void MissionTech::subclassFinish() {
    completeTopic();
    result->type = events::Result::TYPE_TECH;
}

// ---- The three families ----

MissionTechFamily::MissionTechFamily(SquarePtr square, const std::string& tier1, const std::string& tier2,
                                     const std::string& tier3)
    : MissionTech(std::move(square)), lastTopic_(tier3) {
    // Tested from the top down: with only tier1 complete, tier2 is offered at level 2 with 12
    // days. With tier3 complete there is no topic, topic() returns null and the base class's
    // button texts stay.
    if (fortHasTech(tier3)) {
        techType = TECH_NONE;
        techLevel = 0;
    } else if (fortHasTech(tier2)) {
        techType = tier3;
        techLevel = 3;
    } else if (fortHasTech(tier1)) {
        techType = tier2;
        techLevel = 2;
    } else {
        techType = tier1;
        techLevel = 1;
    }
    maxDaysRequired = DAYS_PER_LEVEL * techLevel;
    if (const auto* t = research::topic(techType)) {
        buttonTitle = t->buttonTitle;
        buttonTooltip = texts::wording({t->buttonTooltip}, {toText(fort::Fort::FERTILIZER_FOOD_BONUS)});
        actionText = t->actionText;
    }
}

// Asks the fort again on each call, since techType was fixed at construction and the topic may
// have been completed since.
bool MissionTechFamily::canShow() const {
    return MissionTech::canShow() && !fortHasTech(lastTopic_);
}

void MissionTechFamily::subclassFinish() {
    if (const auto* t = research::topic(techType)) {
        texts::addLines(*result, {t->done}, {toText(fort::Fort::FERTILIZER_FOOD_BONUS)});
    }
    if (techType == TECH_RADIO) {
        // They answered the broadcast: they join whether or not there is room for them.
        for (int i = 0; i < RADIO_SCIENTISTS; ++i) {
            result->addFoundPellin(fort::PellinManager::createAndAddPellin(Pellin::SKILL_SCIENCE));
        }
    }
    if (techType == TECH_ELECTRICITY) result->addMorale(ELECTRICITY_MORALE);
    MissionTech::subclassFinish();
}

MissionTechFood::MissionTechFood(SquarePtr square)
    : MissionTechFamily(std::move(square), TECH_FOOD_PRESERVATION, TECH_FOOD_PESTICIDES,
                        TECH_FOOD_FERTILIZER) {}

MissionTechPellins::MissionTechPellins(SquarePtr square)
    : MissionTechFamily(std::move(square), TECH_SIGNALS, TECH_RADIO, TECH_ELECTRICITY) {}

MissionTechZombies::MissionTechZombies(SquarePtr square)
    : MissionTechFamily(std::move(square), TECH_ZOMBIE_VITALS, TECH_ZOMBIE_STEALTH, TECH_ZOMBIE_ANTIVENOM) {}

}  // namespace tolvane2::mission
