/*
 * Turns the context's bare fort into a playable one. createNew stores the difficulty and the
 * stocks, fills the roster and the item list through newColony or carriedColony, adds the
 * difficulty's extra survivors, and then fortifies the centre of the map. The helpers write
 * straight into the fort, map and roster held by Context, so the fort and the map must exist
 * beforehand. Later steps lean on earlier ones: crazyEasyItems picks holders from a roster that
 * must already be filled.
 */
#include "tolvane2/fort/FortCreator.h"

#include <algorithm>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::fort {

using game::Context;
using game::DifficultyManager;
using game::Player;

const std::vector<std::string> FortCreator::CITY_NAMES{
    "旧金山",     "西雅图",   "波特兰",   "爱丁堡", "亚伯丁",   "多伦多", "卡尔加里",   "温尼伯",
    "埃德蒙顿",   "哈密尔顿", "蒙特利尔", "渥太华", "魁北克",   "基奇纳", "哈里法克斯", "温莎",
    "萨斯卡通",   "里贾纳",   "基隆拿",   "温哥华", "里士满",   "吉布森", "坎卢普斯",   "彭蒂克顿",
    "本拿比",     "兰利",     "萨里",     "红鹿",   "维多利亚", "纳奈莫", "帕克斯维尔", "邓肯",
    "莱迪史密斯", "坎贝尔河", "茜美纳斯", "托里诺"};

FortPtr FortCreator::createNew(const std::string& cityName, const std::string& difficulty,
                               const PellinPtr& leader, const EquipType* equipType,
                               const std::optional<PellinList>& pellins,
                               const std::optional<std::vector<EquipmentPtr>>& equipment) {
    auto fortPtr = Context::fort;
    // On failure the caller gets back whatever the context held: null, or a fort still untouched
    // when only the map is missing.
    if (!fortPtr || !Context::map) {
        Utils::logError("Can't set up a new fort without a fort and a map");
        return fortPtr;
    }
    Fort& fort = *fortPtr;
    // The difficulty goes in before the DifficultyManager calls, which are handed no difficulty of
    // their own.
    fort.difficulty = difficulty;
    fort.numFood(DifficultyManager::startingFood());
    fort.morale(DifficultyManager::startingMorale());

    // A list that is given but empty still picks the carried branch: no leader is made there, and
    // leader and equipType are ignored.
    if (pellins) {
        carriedColony(fort, *pellins, equipment ? *equipment : std::vector<EquipmentPtr>{});
    } else {
        newColony(fort, leader, equipType);
    }

    DifficultyManager::addStartingPellins();
    if (Config::CRAZY_EASY) crazyEasyItems(fort);

    fortifyStartingBlock(fort);
    if (Config::CRAZY_EASY) {
        for (const auto& square : Context::map->allSquares) square->setScouted(true);
    }

    fort.cityName = cityName;
    Player::setStat(Player::STAT_LAST_DIFFICULTY, difficulty);
    // The map size is no parameter here; it must already be set on the fort.
    Player::setStat(Player::STAT_LAST_CITY_SIZE, fort.mapsize);
    return fortPtr;
}

void FortCreator::newColony(Fort& fort, PellinPtr leader, const EquipType* equipType) {
    if (!leader) {
        leader =
            PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 2, std::nullopt, std::nullopt, false);
    }
    // carriedColony keeps this one mark and clears the others, so the leader is still the leader
    // in the next city.
    leader->npcValue = Pellin::NPC_MAIN_LEADER;
    if (Context::pellinManager) Context::pellinManager->addPellin(leader);
    // Soldiering stands twice, so the leader starts with one scavenger, two soldiers and one
    // builder.
    for (const auto* skill : {&Pellin::SKILL_SCAVENGING, &Pellin::SKILL_SOLDIERING, &Pellin::SKILL_SOLDIERING,
                              &Pellin::SKILL_BUILDING}) {
        PellinManager::createAndAddPellin(*skill);
    }
    if (equipType) fort.equipment.push_back(std::make_shared<Equipment>(equipType, true, leader));
}

void FortCreator::carriedColony(Fort& fort, const PellinList& pellins,
                                const std::vector<EquipmentPtr>& equipment) {
    for (const auto& item : equipment) {
        if (!item) continue;
        // An item without a holder fails this test just like one whose holder stays behind.
        const bool holderComes =
            item->pellin && std::find(pellins.begin(), pellins.end(), item->pellin) != pellins.end();
        if (!holderComes) {
            Utils::logError("Have equipment but not the pellin for it", item);
            continue;
        }
        fort.equipment.push_back(
            std::make_shared<Equipment>(item->type, true, item->pellin, item->properName));
    }
    for (const auto& pellin : pellins) {
        if (!pellin) continue;
        // Ids are dealt anew from this fort's counter: with maxPellinId at 1, the first colonist
        // becomes 2 and the next 3.
        pellin->pellinId = ++fort.maxPellinId;
        if (pellin->npcValue != Pellin::NPC_MAIN_LEADER) pellin->npcValue.clear();
        if (Context::pellinManager) Context::pellinManager->addPellin(pellin);
    }
}

void FortCreator::crazyEasyItems(Fort& fort) {
    for (const auto* type : EquipType::TYPES) {
        auto item = std::make_shared<Equipment>(type, true);
        // One survivor is tried per item; if he already holds something, the item stays without a
        // holder. Items join the fort's list before the next pass, so equipment() sees the earlier
        // gifts and nobody gets two.
        if (Utils::getRandChance(2, 3) && Context::pellinManager) {
            auto pellin = Utils::pickRandom(Context::pellinManager->allPellins);
            if (pellin && !pellin->equipment()) item->pellin = pellin;
        }
        fort.equipment.push_back(item);
    }
}

void FortCreator::fortifyStartingBlock(Fort&) {
    auto& map = *Context::map;
    const map::GridPoint c = map.centerPoint();
    for (const map::GridPoint& p :
         {map::GridPoint{c.x, c.y}, {c.x, c.y - 1}, {c.x - 1, c.y}, {c.x - 1, c.y - 1}}) {
        // Two cells can give the same square when a building spans them; the isFortified test
        // below keeps it from being fortified twice.
        auto square = map.getMapsquare(p.x, p.y);
        if (!square) {
            Utils::logError("No square for the starting fort at", p);
            continue;
        }
        // Fortifying appends the square to the fort's list.
        if (!square->isFortified()) square->setFortified(true);
    }

    // The eight squares along the block's sides; a two-cell building covering two of those cells is
    // scouted and given its zombies once.
    map::SquareList neighbours;
    // With the centre at (5,5) the block covers 4..5 both ways, and these are (4,3), (5,3), (3,4),
    // (3,5), (4,6), (5,6), (6,4) and (6,5). Diagonal corners such as (3,3) are left out.
    for (const map::GridPoint& p : {map::GridPoint{c.x - 1, c.y - 2},
                                    {c.x, c.y - 2},
                                    {c.x - 2, c.y - 1},
                                    {c.x - 2, c.y},
                                    {c.x - 1, c.y + 1},
                                    {c.x, c.y + 1},
                                    {c.x + 1, c.y - 1},
                                    {c.x + 1, c.y}}) {
        auto square = map.getMapsquare(p.x, p.y);
        if (square && std::find(neighbours.begin(), neighbours.end(), square) == neighbours.end()) {
            neighbours.push_back(square);
        }
    }
    const int extra = DifficultyManager::extraStartingZombies();
    for (const auto& square : neighbours) {
        square->setScouted(true);
        square->setNumZombies(square->numZombies() + extra);
    }
}

}  // namespace tolvane2::fort
