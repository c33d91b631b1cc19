#pragma once
// The one fixed table of mission kinds: each kind's class name and the factory that constructs it on
// a square. Saved games store a mission by its qualified name ("tolvane2.mission::MissionAwayScout")
// and the square panel offers kinds by class name; both are made through here, never by loading code.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionRegistry {
  public:
    // The package part of a qualified name.
    static inline const std::string PACKAGE = "tolvane2.mission";

    // The kind named by its qualified name, constructed on the square; none for an unknown name.
    static MissionPtr createByQualifiedName(const std::string& qualifiedName,
                                            const Mission::SquarePtr& square);
    // The kind named by its class name alone ("MissionPostGuard"); none for an unknown name.
    static MissionPtr createByClassName(const std::string& className, const Mission::SquarePtr& square);
    static bool isRegistered(const std::string& className);
    // Every registered class name, in table order.
    static std::vector<std::string> classNames();
    // The registered class name of the mission's own class; "Mission" for a class not in the table.
    static std::string classNameOf(const Mission& mission);

    // The kinds a square outside the fort offers, in button order.
    static const std::vector<std::string>& awayMissionClasses();
};

}  // namespace tolvane2::mission
