/*
 * Runs a mission from its start test to its removal from the fort's list. canExecute decides
 * whether it may begin, start numbers it and freezes its figures, and advance adds a day per call
 * until finish files the report or the lack of a living crew leads to cancel. The static passes at
 * the end drive advance over the missions, win missions apart from the others. The state shared
 * throughout is Context::fort, whose list holds the missions, and the roster in
 * Context::pellinManager, which supplies idle survivors and fixes the order of a crew. A start day
 * or saved figure of -1 means not set.
 */
#include "tolvane2/mission/Mission.h"

#include <algorithm>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/MissionAway.h"
#include "tolvane2/mission/MissionPost.h"
#include "tolvane2/mission/MissionPostFarm.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace tolvane2::mission {

using events::Result;
using fort::Pellin;
using fort::PellinPtr;
using game::Context;

Mission::Mission(SquarePtr square) : square(std::move(square)) {
    // The parameter hides the member and has just been moved from, so the body must go through
    // this->. An occupied square is only logged; the mission is still made.
    if (this->square && this->square->mission()) {
        Utils::logError("Creating a mission on a square that already has a mission",
                        this->square->toString());
    }
}

// ---- Lifecycle ----

void Mission::load(int missionId, int daysElapsed, int startDay, int daysRequiredSaved, double dangerSaved) {
    this->missionId = missionId;
    this->daysElapsed = daysElapsed;
    this->startDay = startDay;
    this->daysRequiredSaved = daysRequiredSaved;
    this->dangerSaved = dangerSaved;
    pellins.clear();
}

bool Mission::canShow() const {
    return square && !square->isPermasafe();
}

bool Mission::canExecute() {
    executeDeniedReason.clear();
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    // Comes first because the base canShow also establishes that there is a square, which the mob
    // test below dereferences.
    if (!canShow()) {
        executeDeniedReason = "Can't even see this mission so of course we can't execute it.";
        return false;
    }
    if (fort && fort->rioting) {
        executeDeniedReason = "People are rioting!";
        return false;
    }
    if (fort && fort->riotingCelebrating) {
        executeDeniedReason = "People are celebrating!";
        return false;
    }
    if (square->hasZombieMob()) {
        executeDeniedReason = "我们不能靠近僵尸群的附近.";
        return false;
    }
    // Without a roster the idle list is empty, so a mission that needs anyone is refused below.
    fort::PellinList idle = roster ? roster->idlePellins() : fort::PellinList{};
    if (onlyAllowBestSkill && !bestPellinSkills.empty()) {
        if (bestPellinSkills.size() > 1)
            Utils::logError("Can't only allow best multiple skills.", toString());
        // Only the first listed skill counts. With level 3 and two people required, idle survivors
        // at levels 3, 1 and 4 give two qualified, which passes.
        const std::string& skill = bestPellinSkills.front();
        int level = minLevel();
        int qualified = static_cast<int>(std::count_if(
            idle.begin(), idle.end(), [&](const PellinPtr& p) { return p->getSkillLevel(skill) >= level; }));
        if (qualified < minPellinsRequired) {
            const std::string job = Pellin::getJobName(skill);
            if (level > 1 && minPellinsRequired == 1) {
                executeDeniedReason = "需要一个等级 " + toText(level) + " " + job;
            } else {
                executeDeniedReason =
                    "我们至少需要" + toText(minPellinsRequired) + " idle " + job + "s to start this mission.";
            }
            return false;
        }
    }
    if (static_cast<int>(idle.size()) < minPellinsRequired) {
        if (minPellinsRequired == 1) {
            executeDeniedReason = "We need at least one idle person to start this mission.";
        } else {
            executeDeniedReason = "我们至少需要" + toText(minPellinsRequired) + "个闲置的人来开始这个任务.";
        }
        return false;
    }
    return true;
}

void Mission::start() {
    auto fort = Context::fort;
    if (!fort) {
        Utils::logError("Can't start a mission without a fort", toString());
        return;
    }
    // Incremented before use, so a started mission's number differs from the 0 that means
    // unstarted when the counter begins at 0 or above.
    missionId = ++fort->maxMissionId;
    // Runs before startDay is set, so the calculations behind the frozen figures still see an
    // unstarted mission. subclassStart then finds the number, figures and start day all in place.
    saveState();
    startDay = fort->day;
    subclassStart();
    redrawSquareIcons();
    game::Context::ui().updateTopBar();
}

void Mission::saveState() {
    // A post's crew may change at any time, so it keeps nothing frozen.
    if (isPost()) return;
    // A crew of the wrong size makes the base calculation return -1, which is also the mark for
    // not frozen, so daysRequired() goes on calculating live.
    daysRequiredSaved = daysRequiredCalculated();
    dangerSaved = std::clamp(dangerRawCalculated(), 0, 100);
}

void Mission::advance() {
    auto fort = Context::fort;
    // The daily pass walks a copy of the list, so a mission that ended earlier in the same pass
    // can still arrive here.
    if (finished) {
        Utils::log(classname() + " already finished, not advancing. ", toString());
        return;
    }
    if (!started()) {
        Utils::log(classname() + " not started, not advancing.", toString());
        removeFromFort();
        return;
    }
    // Tested before the start-day check, so a mission whose crew died on the day it began is
    // cancelled that same day.
    if (cancelIfNoLivingCrew()) return;
    if (fort && startDay == fort->day) {
        Utils::log(classname() + " started today, not advancing.", toString());
        return;
    }
    ++daysElapsed;
    // A two-day mission started on day 5 gains nothing on day 5, reaches 1 on day 6, and reaches 2
    // and finishes on day 7.
    if (daysElapsed >= daysRequired()) finish();
    // finish() may already have taken the mission off the fort's list, so the caller must hold its
    // own pointer to keep this object alive here. Both passes below do.
    redrawSquareIcons();
}

void Mission::finish() {
    auto fort = Context::fort;
    if (!result) {
        result = std::make_shared<Result>(Result::TYPE_MISSION, "", square, std::nullopt, nullptr, pellins);
    }
    // Set before subclassFinish, so a crew that dies in that hook can no longer turn the finish
    // into a cancellation.
    finished = true;
    if (pellins.empty()) Utils::logError("no pellins involved on mission during finish", toString());
    for (const auto& p : pellins) {
        if (p) ++p->numMissions;
    }
    if (fort) fort->addScore(fort::Fort::SCORE_MISSIONS_COMPLETED, 1);

    subclassFinish();

    // Such a mission stays in the fort's list, marked finished, until dropFinishedMissions removes
    // it.
    if (endsTheGameAtFinish()) return;
    // The default title fills in only where neither an early result nor subclassFinish has set
    // one.
    if (result->title().empty()) result->title(missionResultTitle);
    // A page without a text is dropped by the day report: such a kind makes no report.
    events::DayReport::addResult(result);
    pellins.clear();
    removeFromFort();
}

void Mission::cancel() {
    finished = true;
    pellins.clear();
    redrawSquareIcons();
    game::Context::ui().updateTopBar();
    // Kept last because erasing the list's pointer may destroy this mission; no member may be
    // touched afterwards.
    removeFromFort();
}

void Mission::removeFromFort() {
    auto fort = Context::fort;
    if (!fort) return;
    // Only this mission goes, however often it is asked and whether or not it is in the list.
    auto& list = fort->missions;
    list.erase(
        std::remove_if(list.begin(), list.end(), [this](const MissionPtr& m) { return m.get() == this; }),
        list.end());
}

bool Mission::cancelIfNoLivingCrew() {
    if (!started() || finished || numLivingPellins() > 0) return false;
    // Work nobody alive is doing would otherwise hold its square, and count, for ever.
    Utils::log("No living pellin left on mission, cancelling mission", toString());
    cancel();
    return true;
}

void Mission::trainPellins(const std::string& stat, int value) {
    for (const auto& p : pellins) {
        if (p && !p->dead) p->adjustSkill(stat, value);
    }
}

void Mission::redrawSquareIcons() const {
    if (square && square->gfx()) square->gfx()->setIcons();
}

// ---- Days and danger ----

int Mission::daysRequired() const {
    return daysRequiredSaved != -1 ? daysRequiredSaved : daysRequiredCalculated();
}

int Mission::daysRequiredCalculated() const {
    // With a minimum of 2 and a maximum of 4, a crew of 3 gives maxDaysRequired, while a crew of 1
    // or 5 gives -1.
    return numPellinsOverUnder() != 0 ? -1 : maxDaysRequired;
}

int Mission::daysToGo() const {
    // While the crew can still change and the mission menu is open, the count follows the present
    // crew instead of the frozen figure.
    int toGo = isEditable() && game::Context::ui().missionMenuShowing()
                   ? daysRequiredCalculated() - daysElapsed
                   : daysRequired() - daysElapsed;
    // Covers the -1 of an unfit crew: with 3 days at most and 1 elapsed, -1 - 1 = -2 is replaced
    // by 3 - 1 = 2.
    if (toGo < 0) toGo = maxDaysRequired - daysElapsed;
    return toGo;
}

std::string Mission::daysToGoDisplay() const {
    return isFinishable ? toText(daysToGo()) : NEVER_ENDING_DAYS;
}

int Mission::danger() const {
    // On the start day the frozen value exists but is passed over, since the mission is still
    // editable then.
    if (dangerSaved != -1 && !isEditable()) return static_cast<int>(dangerSaved);
    return std::clamp(dangerRawCalculated(), 0, 100);
}

// ---- Crew ----

void Mission::addPellin(const PellinPtr& pellin) {
    if (!pellin) return;
    // Counting one survivor twice would make the crew look larger than it is.
    if (std::find(pellins.begin(), pellins.end(), pellin) != pellins.end()) {
        Utils::log("Pellin is already on this mission", pellin->toString(), toString());
        return;
    }
    // The crew stands in roster order, whoever was picked first: a saved game records only which
    // mission each survivor is on, and the loaded crew must draw its injuries in the same order.
    auto roster = Context::pellinManager;
    if (!roster) {
        pellins.push_back(pellin);
        return;
    }
    const auto& all = roster->allPellins;
    auto place = std::find(all.begin(), all.end(), pellin);
    // Someone the roster doesn't list has no place to sort by and goes to the end.
    if (place == all.end()) {
        pellins.push_back(pellin);
        return;
    }
    // Finds the first member who stands later in the roster and inserts before him. With roster A,
    // B, C, D and crew B, D, adding C gives B, C, D. If nobody stands later, the newcomer goes
    // last.
    auto later = std::find_if(pellins.begin(), pellins.end(), [&](const PellinPtr& p) {
        auto at = std::find(all.begin(), all.end(), p);
        return at != all.end() && at > place;
    });
    pellins.insert(later, pellin);
}

void Mission::removePellin(const PellinPtr& pellin) {
    auto it = std::find(pellins.begin(), pellins.end(), pellin);
    if (it != pellins.end()) pellins.erase(it);
}

int Mission::numLivingPellins() const {
    return static_cast<int>(
        std::count_if(pellins.begin(), pellins.end(), [](const PellinPtr& p) { return p && !p->dead; }));
}

void Mission::replacePellins(const fort::PellinList& newPellins) {
    // The argument must not be this mission's own crew list, which would be emptied before it is
    // read; pellinsClone gives a copy. Frozen figures are left as they were until saveState runs
    // again.
    pellins.clear();
    for (const auto& p : newPellins) addPellin(p);
}

bool Mission::holds(const Pellin* pellin) const {
    return std::any_of(pellins.begin(), pellins.end(),
                       [pellin](const PellinPtr& p) { return p.get() == pellin; });
}

int Mission::numPellinsOverUnder() const {
    // Dead members still in the crew count here, unlike in numLivingPellins.
    int n = numPellins();
    if (n < minPellinsRequired) return n - minPellinsRequired;
    if (maxPellins > 0 && n > maxPellins) return n - maxPellins;
    return 0;
}

// ---- State ----

bool Mission::isEditable() const {
    auto fort = Context::fort;
    // Without a fort, a started mission that can finish counts as not editable.
    return !started() || !isFinishable || (fort && startDay == fort->day);
}

// ---- Kinds ----

bool Mission::isRecoveryMission() const {
    return isKind<MissionRecovery>();
}

bool Mission::isGuardPost() const {
    return isKind<MissionPostGuard>();
}

bool Mission::isFarmPost() const {
    return isKind<MissionPostFarm>();
}

bool Mission::isAwayMission() const {
    return isKind<MissionAway>();
}

bool Mission::isPost() const {
    // Not virtual, unlike the four tests above, so whether saveState freezes anything depends on
    // class derivation alone.
    return isKind<MissionPost>();
}

std::string Mission::classname() const {
    return MissionRegistry::classNameOf(*this);
}

std::string Mission::qualifiedClassName() const {
    return MissionRegistry::PACKAGE + "::" + classname();
}

std::string Mission::toString() const {
    std::string out = classname() + "[id=" + toText(missionId) + ", pellins=" + toText(numPellins());
    if (square) {
        out += ", square=" + square->squareName() + " " + square->coords().toString();
    }
    out += ", startDay=" + toText(startDay) + ", daysElapsed=" + toText(daysElapsed) +
           ", finished=" + toText(finished) + "]";
    return out;
}

// ---- The day's mission passes ----

void Mission::dropFinishedMissions() {
    auto fort = Context::fort;
    if (!fort) return;
    auto& list = fort->missions;
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const MissionPtr& m) { return !m || m->finished; }),
        list.end());
}

bool Mission::advanceWinMissions(MissionList& pending) {
    while (!pending.empty()) {
        MissionPtr m = pending.front();
        // Each entry leaves the list before it is looked at, so other kinds and empty pointers are
        // discarded on the way. From scout, win A, win B, with A finishing, only B remains.
        pending.erase(pending.begin());
        if (!m || !m->isWinMission()) continue;
        m->advance();
        if (m->finished) {
            Utils::log("one win mission finished.");
            return true;
        }
    }
    return false;
}

void Mission::advanceMissions() {
    auto fort = Context::fort;
    if (!fort) return;
    // Read once, so a riot that breaks out or ends during the pass changes nothing until the next
    // one.
    const bool onlyRecovery = fort->rioting || fort->riotingCelebrating;
    // A copy: missions finish, cancel and start recoveries while the pass runs.
    const MissionList copy = fort->missions;
    // Missions added to the fort's list during the pass are not in the copy and wait for the next
    // pass.
    for (const auto& m : copy) {
        if (!m || m->isWinMission()) continue;
        if (onlyRecovery && !m->isRecoveryMission()) continue;
        m->advance();
        // Looked up afresh because an advance may leave the game without a fort, which the local
        // pointer would not show.
        if (!Context::fort) return;
    }
}

}  // namespace tolvane2::mission
