/*
 * Keeps an injured survivor in bed and makes his square safe from the start until the next daily
 * step or a cancel. The square's earlier safe-until day is remembered in start() and merged back
 * by restoreSquareSafety(), so start() has to run before either of them for the old value to be
 * known.
 */
#include "tolvane2/mission/MissionRecovery.h"

#include <algorithm>

#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::mission {

MissionRecovery::MissionRecovery(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "伤势回复情况";
    missionResultTitle = "伤愈复出";
    actionText = "recovering from injury";
    buttonTooltip = "经过休息伤势恢复了.";
    icon = ICON_RECOVER;
    maxDaysRequired = 3;
    isFinishable = true;
    isCancellable = false;
    reportWhenLastPellinIsHurt = false;
}

void MissionRecovery::addPellin(const fort::PellinPtr& pellin) {
    Mission::addPellin(pellin);
    if (pellin) buttonTooltip = pellin->pellinName() + "需要休息一段时间来恢复伤势.";
}

void MissionRecovery::start() {
    if (square) {
        // Read before setPermasafe(), which would otherwise hide the value to be given back.
        earlierSafeUntilDay_ = square->safeUntilDay;
        square->setPermasafe(true);
    }
    Mission::start();
}

void MissionRecovery::advance() {
    restoreSquareSafety();
    Mission::advance();
}

bool MissionRecovery::holdsSquareSafe() const {
    // If the square was already safe for good before the recovery, that safety is not this
    // mission's to hold.
    return !finished && square && square->isPermasafe() &&
           earlierSafeUntilDay_ != map::MapSquare::PERMASAFE_DAY;
}

void MissionRecovery::cancel() {
    // Tested before the base call ends the mission. A recovery already finished leaves the
    // square's present safety alone.
    if (!finished) restoreSquareSafety();
    Mission::cancel();
}

void MissionRecovery::restoreSquareSafety() {
    if (!square || !square->isPermasafe()) return;
    // Clearing the safety would take a lasting one (a story's laboratory) away for good; the day's own
    // safety stays either way.
    square->setPermasafe(false);
    // The later day wins: 12 now and 15 before gives 15. An unknown earlier day of -1 changes
    // nothing.
    square->safeUntilDay = std::max(square->safeUntilDay, earlierSafeUntilDay_);
}

int MissionRecovery::daysRequiredCalculated() const {
    if (numPellins() < minPellinsRequired) return -1;
    int days = Mission::daysRequiredCalculated();
    // The -1 for "cannot be done" must pass through unchanged; taking a day off would make it -2,
    // which callers testing for -1 would miss.
    if (days != -1 && square && square->type() == map::MapSquareType::hospital) --days;
    return days;
}

}  // namespace tolvane2::mission
