#include "tolvane2/mission/MissionPost.h"

#include "tolvane2/Utils.h"

namespace tolvane2::mission {

MissionPost::MissionPost(SquarePtr square) : Mission(std::move(square)) {
    buttonTitle = "Post";
    missionResultTitle = "Post Mission Complete";
    actionText = "doing something";
    buttonTooltip = "Work at a post forever";
    maxDaysRequired = 99;
    isFinishable = false;
}

int MissionPost::daysRequiredCalculated() const {
    return numPellins() < minPellinsRequired ? -1 : maxDaysRequired;
}

void MissionPost::advance() {
    cancelIfNoLivingCrew();
}

void MissionPost::subclassFinish() {
    Utils::logError("Finished post mission.", toString());
}

bool MissionPost::working() const {
    // A post registered in the mission screen but not yet started does no work.
    return !finished && started() && numLivingPellins() > 0;
}

}  // namespace tolvane2::mission
