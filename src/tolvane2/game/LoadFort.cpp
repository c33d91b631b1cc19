#include "tolvane2/game/LoadFort.h"

#include <algorithm>
#include <map>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionRegistry.h"

namespace tolvane2::game {

void LoadFort::apply(const SavedGame& g) {
    if (Context::fort) {
        Utils::logError("Fort still exists while loading, overwriting.");
        Context::fort->missions.clear();
    }
    Context::state().startLoadedGame();
    Context::ui().closeResults();
    // A loaded city goes onto an empty map; the squares of an old one let go of each other.
    if (!Context::map || Context::map->doneLoading || !Context::map->allSquares.empty()) {
        if (Context::map) {
            for (const auto& square : Context::map->allSquares) {
                if (square) square->clearNeighbourLists();
            }
        }
        Context::map = std::make_shared<map::Map>();
    }
    auto& theMap = *Context::map;
    // What the missions draw when they are made comes from the saved seed, so loading a slot twice
    // gives the same game; the saved position is put back at the end.
    Utils::randomSeed(g.randomSeed);

    auto f = std::make_shared<fort::Fort>();
    Context::fort = f;
    f->maxSquareId = g.maxSquareId;
    f->maxMissionId = g.maxMissionId;
    f->maxPellinId = g.maxPellinId;
    f->day = g.day;
    f->startDay = g.startDay;
    f->cityName = g.cityName;
    // Before any square is fortified or any story key known: only held to 0..100.
    f->morale(g.morale);
    f->difficulty = g.difficulty;
    // Before the first square: the map sizes its grid from it.
    f->mapsize = g.mapsize;
    f->rioting = g.rioting;
    f->riotingCelebrating = g.riotingCelebrating;
    for (const auto& [tech, progress] : g.techs) f->techProgress[tech] = progress;
    for (const auto& [key, day] : g.plots) f->plotEventDays[key] = day;
    f->numFood(g.food);
    for (const auto& [score, value] : g.scores) f->setScore(score, value);
    f->seenTutorialMessages = g.tutorialList;

    std::map<int, map::SquarePtr> squares;
    for (const auto& s : g.squares) {
        auto square =
            map::MapSquare::create(s.x, s.y, s.type, true, s.threat, s.food, s.pellins, s.equipment,
                                   s.fortified, s.scouted, s.hasZombieMob, s.safeUntilDay, s.squareId);
        squares[s.squareId] = square;
        theMap.addSquare(square);
    }

    // The fort lists its squares in the order they were fortified, as it did when it was saved.
    if (!g.fortifiedOrder.empty()) {
        map::SquareList ordered;
        for (const int id : g.fortifiedOrder) {
            const auto& square = squares.at(id);
            if (square->isFortified()) ordered.push_back(square);
        }
        for (const auto& square : f->fortifiedSquares) {
            if (std::find(ordered.begin(), ordered.end(), square) == ordered.end()) ordered.push_back(square);
        }
        f->fortifiedSquares = ordered;
    }

    std::map<int, mission::MissionPtr> missions;
    for (const auto& m : g.missions) {
        auto made = mission::MissionRegistry::createByQualifiedName(m.type, squares.at(m.squareId));
        if (!made) continue;  // the first stage checked the kind; kept for safety
        // A mission not yet started, or a post, keeps nothing frozen: its days follow its crew.
        const bool frozen = m.startDay > -1 && !made->isPost();
        made->load(m.missionId, m.daysElapsed, m.startDay, frozen ? m.daysRequired : -1, m.dangerSaved);
        missions[m.missionId] = made;
        // Kept in the fort also when set up but not started, as the player left it.
        f->missions.push_back(made);
    }

    auto roster = Context::pellinManager;
    std::map<int, fort::PellinPtr> pellins;
    for (const auto& p : g.pellins) {
        auto pellin =
            std::make_shared<fort::Pellin>(p.pellinName, p.isMale, p.numMissions, p.pellinId, p.howDied,
                                           p.dead, p.face, p.hair, p.accessory, p.outfit, p.npcValue);
        if (p.missionId > 0) {
            if (auto m = missions.find(p.missionId); m != missions.end()) m->second->addPellin(pellin);
        }
        for (std::size_t i = 0; i < fort::Pellin::SKILLS.size(); ++i) {
            if (p.stats[i] != 0) pellin->adjustSkill(fort::Pellin::SKILLS[i], p.stats[i]);
        }
        pellins.emplace(p.pellinId, pellin);
        if (roster) roster->addPellin(pellin);
    }

    for (const auto& item : g.items) {
        fort::PellinPtr holder;
        if (item.pellinId != 0) {
            if (auto p = pellins.find(item.pellinId); p != pellins.end()) holder = p->second;
        }
        f->equipment.push_back(std::make_shared<fort::Equipment>(item.type, false, holder, item.properName));
    }

    // The forest ring is numbered when the city is finished, after its squares: a saved counter
    // that leaves room for it above every city square gives the ring the numbers it had.
    const int ring = 4 * map::Map::cellsPerSide(g.mapsize) + 4;
    int highestCity = 0;
    for (const auto& s : g.squares) highestCity = std::max(highestCity, s.squareId);
    if (g.maxSquareId - ring >= highestCity) f->maxSquareId = g.maxSquareId - ring;
    // The neighbours are shuffled where a new city shuffles them.
    Utils::randomPointer(MAP_DRAW_POSITION);
    theMap.loadComplete();
    // Last of all, after everything the load made has drawn what it draws.
    Utils::randomSeed(g.randomSeed);
    Utils::randomPointer(g.randomPointer);
}

}  // namespace tolvane2::game
