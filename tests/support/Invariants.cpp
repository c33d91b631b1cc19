#include "support/Invariants.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace testing_support {

namespace {

using tolvane2::fort::Fort;
using tolvane2::fort::Pellin;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::map::MapSquare;
using tolvane2::mission::MissionRegistry;

// Errors the game's own rules log in ordinary play, by the start of their message. Keep this short:
// every entry hides a message from the soak.
const std::vector<std::string>& allowList() {
    static const std::vector<std::string> prefixes{
        // A fight among unhappy survivors needs a third one besides the survivor it befalls and the one
        // who reports it; in a colony down to two the fight rule logs this and nothing happens.
        "Could not find a killer pellin from ",
    };
    return prefixes;
}

Fort& fort() {
    return *Context::fort;
}

}  // namespace

std::vector<std::string> errorLines(const std::string& trace) {
    static const std::string prefix = "ERROR - ";
    std::vector<std::string> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line.substr(prefix.size()));
    }
    return out;
}

std::string allowedBy(const std::string& message) {
    for (const auto& prefix : allowList()) {
        if (message.compare(0, prefix.size(), prefix) == 0) return prefix;
    }
    return {};
}

std::vector<std::string> checkInvariants(Memory& memory, bool afterNight) {
    std::vector<std::string> broken;
    auto say = [&broken](const std::string& text) { broken.push_back(text); };
    Fort& f = fort();
    const auto& map = *Context::map;
    const auto& roster = *Context::pellinManager;

    if (f.numFood() < 0 || f.numFood() > Fort::MAX_FOOD) say("food " + std::to_string(f.numFood()));
    const int floor = f.moraleBuildingBonus();
    const int morale = f.morale();
    if (morale < floor || morale > 100) {
        say("morale " + std::to_string(morale) + " outside " + std::to_string(floor) + "..100");
    }
    if (f.hasPlot(tolvane2::events::plot::PlotConstitution::WIN_CONSTITUTION) && morale != 100) {
        say("morale " + std::to_string(morale) + " after the constitution");
    }

    // Squares: zombies within the cap, one number each, the fort's list and the horde in step.
    const int cap = DifficultyManager::maxZombiesPerSquare();
    std::set<const MapSquare*> onMap;
    std::set<int> squareIds;
    int horde = 0;
    for (const auto& s : map.allSquares) {
        onMap.insert(s.get());
        // The story buildings start above the cap; no square is ever taken above it.
        const int zombies = s->numZombies();
        const auto before = memory.zombies.find(s->squareId);
        const bool grewPastCap = zombies > cap && (before == memory.zombies.end() ? !s->type()->isPlotSquare()
                                                                                  : zombies > before->second);
        if (zombies < 0 || grewPastCap) {
            say(s->toString() + " has " + std::to_string(zombies) + " zombies, cap " + std::to_string(cap) +
                (before == memory.zombies.end() ? "" : ", the day before " + std::to_string(before->second)));
        }
        // Fortifying empties a square, and nothing spawns on or drifts onto the fort.
        if (s->isFortified() && zombies != 0) say(s->toString() + " is fortified and holds zombies");
        memory.zombies[s->squareId] = zombies;

        if (s->squareId <= 0 || !squareIds.insert(s->squareId).second) {
            say("square number " + std::to_string(s->squareId) + " not unique: " + s->toString());
        }
        const bool listed =
            std::find(f.fortifiedSquares.begin(), f.fortifiedSquares.end(), s) != f.fortifiedSquares.end();
        if (s->isFortified() != listed) say(s->toString() + " fortified but the fort's list disagrees");
        if (s->hasZombieMob()) {
            ++horde;
            if (f.zombieMobSquare != s)
                say(s->toString() + " holds the horde but the fort names another square");
        }
    }
    if (horde > 1) say(std::to_string(horde) + " squares hold the horde");
    if (f.zombieMobSquare && !f.zombieMobSquare->hasZombieMob()) {
        say("the fort's horde square " + f.zombieMobSquare->toString() + " holds no horde");
    }
    std::set<const MapSquare*> fortified;
    for (const auto& s : f.fortifiedSquares) {
        if (!s || !onMap.count(s.get())) {
            say("a fortified square that is not on the map");
        } else if (!fortified.insert(s.get()).second) {
            say(s->toString() + " twice in the fort's list");
        }
    }

    // Survivors: one number each, and the living list is exactly the survivors not dead.
    std::set<int> pellinIds;
    std::set<const Pellin*> known;
    for (const auto& p : roster.allPellins) {
        known.insert(p.get());
        if (!pellinIds.insert(p->pellinId).second) {
            say("survivor number " + std::to_string(p->pellinId) + " not unique: " + p->toString());
        }
    }
    std::set<const Pellin*> living;
    for (const auto& p : roster.livingPellins) {
        if (p->dead) say("dead " + p->toString() + " in the living list");
        if (!known.count(p.get())) say(p->toString() + " living but not in the roster");
        if (!living.insert(p.get()).second) say(p->toString() + " twice in the living list");
    }
    for (const auto& p : roster.allPellins) {
        if (!p->dead && !living.count(p.get())) say(p->toString() + " alive but not in the living list");
    }

    // Items: held by nobody or by one living survivor of the roster, one item each.
    std::set<const Pellin*> holders;
    for (const auto& item : f.equipment) {
        if (!item || !item->type) {
            say("an empty item in the fort's list");
            continue;
        }
        if (!item->pellin) continue;
        if (!known.count(item->pellin.get())) say("an item held by a survivor not in the roster");
        if (item->pellin->dead) say("an item still held by dead " + item->pellin->toString());
        if (!holders.insert(item->pellin.get()).second) say(item->pellin->toString() + " holds two items");
    }

    for (const auto& [topic, progress] : f.techProgress) {
        if (progress < 0 || progress > 100) say("research " + topic + " at " + std::to_string(progress));
    }
    for (const auto& score : Fort::SCORES) {
        if (f.getScore(score) < 0) say("score " + score + " at " + std::to_string(f.getScore(score)));
    }

    // Missions: each on a square of the map, one number each, crews of living survivors of the roster,
    // nobody on two missions and no square with two.
    std::set<int> missionIds;
    std::set<const Pellin*> busy;
    std::set<const MapSquare*> worked;
    for (const auto& m : f.missions) {
        if (!m) {
            say("an empty entry in the mission list");
            continue;
        }
        if (!m->square || !onMap.count(m->square.get()))
            say(m->toString() + " is on a square not on the map");
        // The night drops a mission left unstarted when it advances it, which a riot or a celebration
        // skips.
        const bool onlyRecoveries = f.rioting || f.riotingCelebrating;
        if (afterNight && !m->started() && !onlyRecoveries)
            say(m->toString() + " never started but in the list after the night");
        // A mission takes its number when it starts.
        if (m->started() &&
            (m->missionId <= 0 || m->missionId > f.maxMissionId || !missionIds.insert(m->missionId).second)) {
            say("mission number " + std::to_string(m->missionId) +
                " not unique or not handed out: " + m->toString());
        }
        if (m->finished) continue;
        if (m->square && !worked.insert(m->square.get()).second) {
            say(m->toString() + " shares its square with another mission");
        }
        // The five away missions work on open squares; everything else is started from inside the
        // walls (the story's rescue and search too) and ends when its square is lost, except a
        // recovery, which goes on wherever its bed was.
        if (m->square && !m->isRecoveryMission()) {
            const auto& away = MissionRegistry::awayMissionClasses();
            const bool outside = std::find(away.begin(), away.end(), m->classname()) != away.end();
            if (outside == m->square->isFortified()) {
                say(m->toString() + (outside ? " works on a fortified square" : " works outside the fort"));
            }
        }
        for (const auto& p : m->pellinsClone()) {
            if (!p || !known.count(p.get())) {
                say(m->toString() + " has a crew member not in the roster");
                continue;
            }
            if (p->dead) say(m->toString() + " still holds dead " + p->toString());
            if (!busy.insert(p.get()).second) say(p->toString() + " is on two missions");
        }
    }
    return broken;
}

}  // namespace testing_support
