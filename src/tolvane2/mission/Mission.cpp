#include "tolvane2/mission/Mission.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::mission {

using game::Context;

Mission::Mission(std::shared_ptr<map::MapSquare> square) : square(std::move(square)) {}

void Mission::start() {
    auto fort = Context::fort;
    if (!fort) {
        Utils::logError("Can't start a mission without a fort", toString());
        return;
    }
    missionId = ++fort->maxMissionId;
    startDay = fort->day;
    subclassStart();
}

void Mission::cancel() {
    finished = true;
    pellins.clear();
    if (auto fort = Context::fort) {
        auto& list = fort->missions;
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const MissionPtr& m) { return m.get() == this; }),
            list.end());
    }
}

void Mission::addPellin(const fort::PellinPtr& pellin) {
    if (pellin) pellins.push_back(pellin);
}

void Mission::removePellin(const fort::PellinPtr& pellin) {
    auto it = std::find(pellins.begin(), pellins.end(), pellin);
    if (it != pellins.end()) pellins.erase(it);
}

void Mission::replacePellins(const fort::PellinList& newPellins) {
    pellins.clear();
    for (const auto& p : newPellins) addPellin(p);
}

bool Mission::holds(const fort::Pellin* pellin) const {
    return std::any_of(pellins.begin(), pellins.end(),
                       [pellin](const fort::PellinPtr& p) { return p.get() == pellin; });
}

std::string Mission::toString() const {
    std::string out = classname() + "[id=" + toText(missionId) + ", pellins=" + toText(numPellins());
    out += ", startDay=" + toText(startDay) + ", daysElapsed=" + toText(daysElapsed) +
           ", finished=" + toText(finished) + "]";
    return out;
}

}  // namespace tolvane2::mission
