#pragma once
// A small colony to save and load, on a store in memory that can be made to fail, with notices
// recorded instead of shown; and a fingerprint of the whole running game made without the saving
// code, so that a round trip is judged by what the game holds, not by what the writer wrote.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/ColonyFixture.h"
#include "tolvane2/Config.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionAwayScout.h"
#include "tolvane2/mission/MissionPostGuard.h"
#include "tolvane2/mission/MissionTech.h"

namespace saves {

using namespace testing_support::colony;
using tolvane2::game::Notice;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;
using tolvane2::game::XmlPtr;

// Everything the running game holds that a save must carry, in a stable text.
inline std::string fingerprint(bool withReport = true) {
    std::ostringstream out;
    auto& f = *Context::fort;
    out << "seed " << Utils::randomSeed() << " at " << Utils::randomPointer() << "\n";
    out << "fort " << f.day << " " << f.startDay << " " << f.numFood() << " " << f.morale() << " "
        << f.cityName << " " << f.difficulty << " " << f.mapsize << " " << f.rioting << f.riotingCelebrating
        << " " << f.maxSquareId << " " << f.maxMissionId << " " << f.maxPellinId << " mob "
        << (f.zombieMobSquare ? f.zombieMobSquare->squareId : 0) << "\n";
    for (const auto& [tech, progress] : f.techProgress)
        if (progress != 0) out << "tech " << tech << " " << progress << "\n";
    for (const auto& [key, day] : f.plotEventDays) out << "plot " << key << " " << day << "\n";
    for (const auto& score : Fort::SCORES) out << "score " << score << " " << f.getScore(score) << "\n";
    for (const auto& tip : f.seenTutorialMessages) out << "tip " << tip << "\n";
    // As a set: the format keeps no order of fortifying (a loaded fort lists them in map order).
    std::set<int> fortified;
    for (const auto& s : f.fortifiedSquares) fortified.insert(s->squareId);
    out << "fortified";
    for (int id : fortified) out << " " << id;
    out << "\n";
    for (const auto& s : Context::map->allSquares) {
        out << "square " << s->squareId << " " << s->xIndex << "," << s->yIndex << " " << s->type()->gfxClass
            << " " << s->numZombies() << " " << s->numFood << " " << s->numPellins << " " << s->numEquipment
            << " " << s->isFortified() << s->isScouted() << s->hasZombieMob() << s->hiddenUnderFog() << " "
            << s->safeUntilDay << " near";
        for (const auto& n : s->adjacentSquares()) out << " " << n->squareId;
        out << "\n";
    }
    for (const auto& m : f.missions) {
        out << "mission " << m->classname() << " " << m->missionId << " on "
            << (m->square ? m->square->squareId : 0) << " " << m->startDay << " " << m->daysElapsed << " "
            << m->daysRequired() << " " << m->danger() << " " << m->finished << " crew";
        for (const auto& p : m->pellinsClone()) out << " " << p->pellinId;
        out << "\n";
    }
    for (const auto& p : Context::pellinManager->allPellins) {
        out << "pellin " << p->pellinId << " " << p->pellinName() << " " << p->isMale << p->dead << " "
            << p->howDied << " " << p->numMissions << " " << p->face << "/" << p->hair << "/" << p->accessory
            << "/" << p->outfit << "/" << p->npcValue << " skills";
        for (const auto& skill : Pellin::SKILLS) out << " " << p->getSkillRaw(skill);
        auto m = p->mission();
        out << " on " << (m ? m->missionId : 0) << "\n";
    }
    out << "living";
    for (const auto& p : Context::pellinManager->livingPellins) out << " " << p->pellinId;
    out << "\n";
    for (const auto& e : f.equipment) {
        out << "item " << e->type->typeName << " " << (e->pellin ? e->pellin->pellinId : 0) << " "
            << e->properName.value_or("-") << "\n";
    }
    if (withReport) {
        for (const auto& page : tolvane2::events::DayReport::results()) {
            out << "page " << page->title() << " | " << page->text().value_or("") << "\n";
        }
    }
    return out.str();
}

class SavesTest : public ColonyFixture {
  public:
    using ColonyFixture::roster;

  protected:
    void SetUp() override {
        debugWas = tolvane2::Config::DEBUG_MODE;
        useStore(std::make_shared<platform::storage::TestStore>());
        SaveManagerCookies::resetSaveErrors();
        Notice::recorded.clear();
    }
    void TearDown() override {
        ColonyFixture::TearDown();
        tolvane2::Config::DEBUG_MODE = debugWas;
        platform::storage::LocalStorage::setStore(nullptr);
        SaveManagerCookies::resetSaveErrors();
    }
    void useStore(std::shared_ptr<platform::storage::TestStore> s) {
        store = std::move(s);
        platform::storage::LocalStorage::setStore(store);
    }

    // A 8 by 8 city: the fort (police station, farm, suburb), a scouted square with a horde, an
    // unscouted one with hidden survivors, a two-cell mall; five survivors (one dead, one holding a
    // named dog, one on a scouting mission, one on a guard post), research, story keys and tips.
    void smallColony(std::uint32_t seed = 4242) {
        newColony(seed, Map::MAPSIZE_8x8, 7);
        fort().cityName = "Nordhavn & <Co>";
        fort().startDay = 3;
        fort().difficulty = "很有挑战性";
        police = fortified(4, 4, MapSquareType::police);
        fortified(5, 4, MapSquareType::farm);
        fortified(4, 5, MapSquareType::burbs);
        horde = put(6, 4, MapSquareType::office, 12, 3, 0, 1);
        horde->setScouted(true);
        horde->setHasZombieMob(true);
        hidden = put(2, 2, MapSquareType::motel, 2, 5, 3, 2);
        mall = put(1, 7, MapSquareType::mall, 4);
        // Finished as a new city is: its neighbours shuffled where a loaded one shuffles them.
        fillRest();
        Utils::randomPointer(tolvane2::game::LoadFort::MAP_DRAW_POSITION);
        map().loadComplete();
        Utils::randomPointer(500);
        fort().numFood(123);
        fort().morale(61);
        fort().techProgress["Radio"] = 40;
        fort().techProgress["Fertilizer"] = 100;
        fort().plotEventDays["airportScouted"] = 5;
        fort().seenTutorialMessages = {"Welcome", "The Map"};
        fort().setScore(Fort::SCORE_ZOMBIES_KILLED, 17);
        auto crew = survivors(4, {{Pellin::SKILL_SOLDIERING, 35}, {Pellin::SKILL_SCAVENGING, 12}});
        crew[1]->dead = true;
        crew[1]->howDied = "Eaten on day 5";
        roster().livingPellins.erase(
            std::find(roster().livingPellins.begin(), roster().livingPellins.end(), crew[1]));
        leader = survivor({{Pellin::SKILL_LEADING, 55}}, "Ada \"Boss\" Lindqvist", false);
        leader->npcValue = Pellin::NPC_MAIN_LEADER;
        give(crew[0], EquipType::getTypeByName("狗"), "Rex");
        give(nullptr, EquipType::PISTOL);
        scout = started<tolvane2::mission::MissionAwayScout>(hidden, {crew[2]});
        guard = started<tolvane2::mission::MissionPostGuard>(police, {crew[3]});
    }

    // The document stored in a slot, as any reader would see it.
    XmlPtr stored(int slot) { return SaveManagerCookies::loadFort(slot, false); }

  public:
    std::shared_ptr<platform::storage::TestStore> store;
    bool debugWas = false;
    SquarePtr police, horde, hidden, mall;
    PellinPtr leader;
    std::shared_ptr<tolvane2::mission::Mission> scout, guard;
};

}  // namespace saves
