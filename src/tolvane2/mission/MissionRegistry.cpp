/*
 * Maps mission class names to factories and mission objects back to their names. Both directions
 * read the same table, so a name obtained from classNameOf() for a listed kind can be given to
 * createByClassName() to build that kind again. Qualified names only have their package prefix
 * checked and removed before taking the same path. The table is built on first use and does not
 * change afterwards.
 */
#include "tolvane2/mission/MissionRegistry.h"

#include <functional>
#include <typeindex>

#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayFortify.h"
#include "tolvane2/mission/MissionAwayRecruit.h"
#include "tolvane2/mission/MissionAwayScavenge.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionBuild.h"
#include "tolvane2/mission/MissionPlotCureInvestigate.h"
#include "tolvane2/mission/MissionPlotGangsRescue.h"
#include "tolvane2/mission/MissionPlotLeave.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionPlotWinAirport.h"
#include "tolvane2/mission/MissionPlotWinConstitution.h"
#include "tolvane2/mission/MissionPlotWinCure.h"
#include "tolvane2/mission/MissionPlotWinGangs.h"
#include "tolvane2/mission/MissionPostFarm.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionRecovery.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/mission/MissionTrain.h"

namespace tolvane2::mission {

namespace {

// Ties together the three things known about a kind: the name used for lookup, the runtime type
// used to find that name from an object, and the factory.
struct Entry {
    std::string className;
    std::type_index type;
    std::function<MissionPtr(const Mission::SquarePtr&)> make;
};

// Takes all but the name from T, so type and factory cannot disagree within an entry. T must be
// constructible from a square pointer alone, or the entry does not compile. The name is a separate
// string that the compiler does not check against T.
template <class T>
Entry entry(const char* className) {
    return {className, std::type_index(typeid(T)),
            [](const Mission::SquarePtr& square) -> MissionPtr { return std::make_shared<T>(square); }};
}

// One line per kind; a new kind is one more line here.
const std::vector<Entry>& table() {
    // A local static is initialised on the first call, so the table is ready even for a caller
    // that runs during the start of the program. The strings are also what saved games refer to:
    // after renaming one, a mission saved under the old name is no longer found and comes back as
    // null.
    static const std::vector<Entry> ENTRIES{
        entry<MissionPostGuard>("MissionPostGuard"),
        entry<MissionPostFarm>("MissionPostFarm"),
        entry<MissionPostLead>("MissionPostLead"),
        entry<MissionRecovery>("MissionRecovery"),
        entry<MissionAwayScout>("MissionAwayScout"),
        entry<MissionAwayRecruit>("MissionAwayRecruit"),
        entry<MissionAwayScavenge>("MissionAwayScavenge"),
        entry<MissionAwayClear>("MissionAwayClear"),
        entry<MissionAwayFortify>("MissionAwayFortify"),
        entry<MissionTechFood>("MissionTechFood"),
        entry<MissionTechPellins>("MissionTechPellins"),
        entry<MissionTechZombies>("MissionTechZombies"),
        entry<MissionBuildFarm>("MissionBuildFarm"),
        entry<MissionBuildBurbs>("MissionBuildBurbs"),
        entry<MissionBuildApartment>("MissionBuildApartment"),
        entry<MissionBuildBar>("MissionBuildBar"),
        entry<MissionBuildChurch>("MissionBuildChurch"),
        entry<MissionBuildDefenses>("MissionBuildDefenses"),
        entry<MissionBuildHospital>("MissionBuildHospital"),
        entry<MissionBuildSchool>("MissionBuildSchool"),
        entry<MissionBuildWorkshop>("MissionBuildWorkshop"),
        entry<MissionTrainLeader>("MissionTrainLeader"),
        entry<MissionTrainBuilder>("MissionTrainBuilder"),
        entry<MissionTrainSoldier>("MissionTrainSoldier"),
        entry<MissionTrainScientist>("MissionTrainScientist"),
        entry<MissionTrainScavenger>("MissionTrainScavenger"),
        entry<MissionPlotWinCure>("MissionPlotWinCure"),
        entry<MissionPlotWinGangs>("MissionPlotWinGangs"),
        entry<MissionPlotWinAirport>("MissionPlotWinAirport"),
        entry<MissionPlotWinConstitution>("MissionPlotWinConstitution"),
        entry<MissionPlotLeave>("MissionPlotLeave"),
        entry<MissionPlotGangsRescue>("MissionPlotGangsRescue"),
        entry<MissionPlotCureInvestigate>("MissionPlotCureInvestigate"),
        entry<MissionPlotCurePost>("MissionPlotCurePost"),
        entry<MissionPlotEmbracePreach>("MissionPlotEmbracePreach"),
    };
    return ENTRIES;
}

// The pointer refers into the static table, so it stays valid after the call. Names must match
// exactly, including case, and if two entries shared a name the first would be used.
const Entry* find(const std::string& className) {
    for (const auto& e : table()) {
        if (e.className == className) return &e;
    }
    return nullptr;
}

}  // namespace

MissionPtr MissionRegistry::createByQualifiedName(const std::string& qualifiedName,
                                                  const Mission::SquarePtr& square) {
    const std::string prefix = PACKAGE + "::";
    // The size test also turns away a bare "tolvane2.mission::" with no class after it. For
    // "tolvane2.mission::MissionAwayScout" the 18 characters of the prefix are cut off and
    // "MissionAwayScout" is looked up.
    if (qualifiedName.size() <= prefix.size() || qualifiedName.compare(0, prefix.size(), prefix) != 0) {
        return nullptr;
    }
    return createByClassName(qualifiedName.substr(prefix.size()), square);
}

MissionPtr MissionRegistry::createByClassName(const std::string& className,
                                              const Mission::SquarePtr& square) {
    const Entry* e = find(className);
    // An unknown name is an ordinary outcome, not an error, so callers have to check for null. A
    // null square is not checked here but handed on to the constructor.
    return e ? e->make(square) : nullptr;
}

bool MissionRegistry::isRegistered(const std::string& className) {
    return find(className) != nullptr;
}

std::vector<std::string> MissionRegistry::classNames() {
    std::vector<std::string> names;
    for (const auto& e : table()) names.push_back(e.className);
    return names;
}

std::string MissionRegistry::classNameOf(const Mission& mission) {
    // Through a reference to a class with virtual methods, typeid gives the object's real class.
    // The match is exact: a class derived from a listed kind but without its own entry does not
    // get its parent's name.
    const std::type_index type(typeid(mission));
    for (const auto& e : table()) {
        if (e.type == type) return e.className;
    }
    // This fallback has no entry in the table, so createByClassName() returns null for it. A kind
    // that has to survive saving and loading therefore needs its own entry.
    return "Mission";
}

const std::vector<std::string>& MissionRegistry::awayMissionClasses() {
    // These strings are kept apart from the table, and each must equal an entry's name there or
    // createByClassName() yields null for it. Their order can be changed without touching the
    // table.
    static const std::vector<std::string> NAMES{"MissionAwayScout", "MissionAwayRecruit",
                                                "MissionAwayScavenge", "MissionAwayClear",
                                                "MissionAwayFortify"};
    return NAMES;
}

}  // namespace tolvane2::mission
