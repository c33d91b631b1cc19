/*
 * Founds forts with FortCreator::createNew and checks what lands in the shared Context: the fort
 * and its stocks, the roster, the equipment and the ground around the map's centre. A fort and a
 * map are put in Context before the call, by newCity or by hand. A leader made by leader() is
 * already on the roster when createNew runs, while colonists who move on are passed in as
 * arguments. Difficulty decides the stocks, the number of survivors and the zombies added next
 * door, and it is remembered in Player together with the city size.
 */
#include "tolvane2/fort/FortCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/services/Trace.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"

namespace {

using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipmentPtr;
using tolvane2::fort::EquipType;
using tolvane2::fort::Fort;
using tolvane2::fort::FortCreator;
using tolvane2::fort::Pellin;
using tolvane2::fort::PellinList;
using tolvane2::fort::PellinManager;
using tolvane2::fort::PellinPtr;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::game::Player;
using tolvane2::map::GridPoint;
using tolvane2::map::Map;
using tolvane2::map::MapCreator;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquarePtr;

class FortCreatorTest : public ::testing::Test {
  protected:
    // Context, Player and Config are static, so anything left in them would carry over into the
    // next test.
    void TearDown() override {
        Config::CRAZY_EASY = false;
        Context::map.reset();
        Context::fort.reset();
        Context::pellinManager.reset();
        Player::reset();
    }
    // What the game does before the set-up: a fort with its size and difficulty, and a random city.
    void newCity(const std::string& difficulty, const std::string& size = Map::MAPSIZE_10x10,
                 std::uint32_t seed = 2718) {
        // Seeding comes first so that the random city can be repeated. createRandomMap takes no
        // arguments, so the size and difficulty have to be on the Context fort before it is
        // called.
        Utils::randomSeed(seed);
        Context::fort = std::make_shared<Fort>();
        Context::map = std::make_shared<Map>();
        Context::fort->mapsize = size;
        Context::fort->difficulty = difficulty;
        MapCreator::createRandomMap();
    }
    static PellinPtr leader() {
        // createAndAddPellin also puts the leader on the roster, which is why the tests find this
        // person at index 0.
        auto p = PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 40, std::nullopt, "true", false);
        return p;
    }
    static Map& map() { return *Context::map; }
    // Gives one label per person in roster order: the skill's name when just one is above 0,
    // SKILL_NONE when none is, and "several" for two or more. With two skills, the first one found
    // sets the name and the second turns it into "several".
    static std::vector<std::string> rosterSkills() {
        std::vector<std::string> skills;
        for (const auto& p : Context::pellinManager->allPellins) {
            std::string only = Pellin::SKILL_NONE;
            for (const auto& skill : Pellin::SKILLS) {
                if (p->getSkillRaw(skill) > 0) only = only == Pellin::SKILL_NONE ? skill : "several";
            }
            skills.push_back(only);
        }
        return skills;
    }
};

TEST_F(FortCreatorTest, StartingStocksAndSurvivorsPerDifficulty) {
    const std::string L = Pellin::SKILL_LEADING, Sc = Pellin::SKILL_SCAVENGING, So = Pellin::SKILL_SOLDIERING,
                      B = Pellin::SKILL_BUILDING;
    // The roster field lists the expected skills by position, with the leader at index 0. Normal
    // and hard differ only in the extra split survivor, harder and nightmare only in morale, 35
    // against 25.
    struct Case {
        std::string difficulty;
        int food, morale;
        std::vector<std::string> roster;  // "split" marks the survivor made with no skill
    };
    const std::vector<Case> cases = {
        {DifficultyManager::MODE_EASY, 75, 60, {L, Sc, So, So, B, So, So, "split"}},
        {DifficultyManager::MODE_NORMAL, 50, 50, {L, Sc, So, So, B, So, "split"}},
        {DifficultyManager::MODE_HARD, 50, 50, {L, Sc, So, So, B, So}},
        {DifficultyManager::MODE_HARDER, 25, 35, {L, Sc, So, So, B}},
        {DifficultyManager::MODE_NIGHTMARE, 25, 25, {L, Sc, So, So, B}},
    };
    for (const auto& c : cases) {
        newCity(c.difficulty);
        auto chief = leader();
        auto fort = FortCreator::createNew("温哥华", c.difficulty, chief, EquipType::PISTOL);
        ASSERT_EQ(fort, Context::fort);
        EXPECT_EQ(fort->difficulty, c.difficulty);
        EXPECT_EQ(fort->numFood(), c.food) << c.difficulty;
        EXPECT_EQ(fort->morale(), c.morale) << c.difficulty;
        EXPECT_EQ(fort->cityName, "温哥华");

        const auto& roster = Context::pellinManager->allPellins;
        ASSERT_EQ(roster.size(), c.roster.size()) << c.difficulty;
        EXPECT_EQ(roster[0], chief);
        EXPECT_EQ(chief->npcValue, Pellin::NPC_MAIN_LEADER);
        EXPECT_EQ(chief->getSkillRaw(L), 40) << "the leader keeps his value";
        const bool easy = c.difficulty == DifficultyManager::MODE_EASY;
        for (std::size_t i = 1; i < roster.size(); ++i) {
            const auto& p = roster[i];
            EXPECT_TRUE(p->npcValue.empty());
            // This survivor's skills are drawn, so the sum is checked instead of a skill name. A
            // value of 13 splits into 7 and 6 and still totals 13.
            if (c.roster[i] == "split") {
                // Half the value, rounded up and down, in two drawn skills (or all of it in one).
                const int total = p->totalSkill();
                EXPECT_GE(total, 10);
                EXPECT_LE(total, easy ? 13 : 10);
                continue;
            }
            EXPECT_EQ(rosterSkills()[i], c.roster[i]) << c.difficulty << " #" << i;
            const int value = p->getSkillRaw(c.roster[i]);
            // Outside easy mode both bounds are 10, so the value must be exactly 10; in easy mode
            // it may be 10 to 13.
            EXPECT_GE(value, 10) << c.difficulty;
            EXPECT_LE(value, easy ? 13 : 10) << c.difficulty;
        }
        ASSERT_EQ(fort->equipment.size(), 1u);
        EXPECT_EQ(fort->equipment[0]->type, EquipType::PISTOL);
        EXPECT_EQ(fort->equipment[0]->pellin, chief);
        EXPECT_EQ(Player::getStat(Player::STAT_LAST_DIFFICULTY), c.difficulty);
        EXPECT_EQ(Player::getStat(Player::STAT_LAST_CITY_SIZE), Map::MAPSIZE_10x10);
    }
}

TEST_F(FortCreatorTest, WithoutALeaderOneIsMade) {
    newCity(DifficultyManager::MODE_NORMAL, Map::MAPSIZE_8x8);
    // A null leader makes createNew supply one, with Leading at 2 rather than the 40 of leader(),
    // and the starting item goes to that person.
    FortCreator::createNew("Quickstart City", DifficultyManager::MODE_NORMAL, nullptr, EquipType::PISTOL);
    const auto& first = Context::pellinManager->allPellins.front();
    EXPECT_EQ(first->npcValue, Pellin::NPC_MAIN_LEADER);
    EXPECT_EQ(first->getSkillRaw(Pellin::SKILL_LEADING), 2);
    EXPECT_EQ(Context::fort->equipment.at(0)->pellin, first);
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_CITY_SIZE), Map::MAPSIZE_8x8);
}

TEST_F(FortCreatorTest, TheFortifiedBlockAndItsScoutedNeighbours) {
    // Zombies that founding adds to each neighbouring square, on top of the count it had before.
    const std::pair<std::string, int> extra[] = {{DifficultyManager::MODE_EASY, 0},
                                                 {DifficultyManager::MODE_NORMAL, 0},
                                                 {DifficultyManager::MODE_HARD, 1},
                                                 {DifficultyManager::MODE_HARDER, 2},
                                                 {DifficultyManager::MODE_NIGHTMARE, 4}};
    for (const auto& size : Map::MAPSIZES) {
        for (const auto& [difficulty, zombies] : extra) {
            newCity(difficulty, size);
            // The block covers the centre cell and the cells to its west, north and north-west.
            // With the centre at (5,5) it spans 4 to 5 both ways, so sides holds the eight cells
            // sharing an edge with it, such as (4,3) and (6,5), and corners the four that touch it
            // diagonally.
            const GridPoint c = map().centerPoint();
            const GridPoint sides[] = {{c.x - 1, c.y - 2}, {c.x, c.y - 2},     {c.x - 2, c.y - 1},
                                       {c.x - 2, c.y},     {c.x - 1, c.y + 1}, {c.x, c.y + 1},
                                       {c.x + 1, c.y - 1}, {c.x + 1, c.y}};
            const GridPoint corners[] = {
                {c.x - 2, c.y - 2}, {c.x + 1, c.y - 2}, {c.x - 2, c.y + 1}, {c.x + 1, c.y + 1}};
            // Counts are taken before founding, because createNew changes them. Keying by pointer
            // gives a building one entry even if it covers two cells.
            std::map<MapSquare*, int> before;
            for (const auto& s : map().allSquares) before[s.get()] = s->numZombies();

            FortCreator::createNew("西雅图", difficulty, leader(), EquipType::DOG_SMALL);

            // Vector equality compares position by position, so this also fixes the order: centre,
            // north, west, north-west.
            const std::vector<SquarePtr> block{map().getMapsquare(c.x, c.y), map().getMapsquare(c.x, c.y - 1),
                                               map().getMapsquare(c.x - 1, c.y),
                                               map().getMapsquare(c.x - 1, c.y - 1)};
            EXPECT_EQ(Context::fort->fortifiedSquares, block) << size << " " << difficulty;
            EXPECT_EQ(block[0]->type(), MapSquareType::police);
            for (const auto& s : block) {
                EXPECT_TRUE(s->isScouted());
                EXPECT_EQ(s->numZombies(), 0);
                EXPECT_EQ(s->numPellins, 0);
                EXPECT_EQ(s->numFood, 0);
            }
            std::vector<MapSquare*> neighbours;
            for (const auto& p : sides) {
                auto s = map().getMapsquare(p.x, p.y);
                EXPECT_TRUE(s->isScouted()) << s->toString();
                EXPECT_FALSE(s->isFortified());
                // A two-cell building on two of these cells gains its zombies once.
                EXPECT_EQ(s->numZombies(), before[s.get()] + zombies) << s->toString();
                neighbours.push_back(s.get());
            }
            for (const auto& p : corners) {
                auto s = map().getMapsquare(p.x, p.y);
                // A building may stretch from a side cell into a corner cell. It was then scouted
                // as a neighbour, so it must not be checked as an untouched corner.
                if (std::count(neighbours.begin(), neighbours.end(), s.get())) continue;
                EXPECT_FALSE(s->isScouted()) << s->toString();
                EXPECT_EQ(s->numZombies(), before[s.get()]) << s->toString();
            }
            int scouted = 0;
            for (const auto& s : map().allSquares) scouted += s->isScouted() ? 1 : 0;
            // unique drops only adjacent duplicates, so sorting has to come first. If one building
            // fills two side cells there are 7 distinct neighbours, and 4 + 7 = 11 squares are
            // scouted, not 12.
            std::sort(neighbours.begin(), neighbours.end());
            neighbours.erase(std::unique(neighbours.begin(), neighbours.end()), neighbours.end());
            EXPECT_EQ(scouted, 4 + static_cast<int>(neighbours.size())) << size << " " << difficulty;
        }
    }
}

TEST_F(FortCreatorTest, ATwoCellNeighbourIsTreatedOnce) {
    Context::fort = std::make_shared<Fort>();
    Context::map = std::make_shared<Map>();
    Context::fort->mapsize = Map::MAPSIZE_8x8;
    Context::fort->difficulty = DifficultyManager::MODE_NIGHTMARE;
    // A department store along the whole north side of the block: cells (4,3) and (5,3).
    auto store = MapSquare::create(4, 3, MapSquareType::allmart, true, 3);
    // The store goes in before the fill, since the loop adds a park only where the map has no
    // square yet; (4,3) and (5,3) are then already taken.
    map().addSquare(store);
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (!map().getMapsquare(x, y))
                map().addSquare(MapSquare::create(x, y, MapSquareType::park, true));
        }
    }
    FortCreator::createNew("萨里", DifficultyManager::MODE_NIGHTMARE, leader(), EquipType::WRENCH);
    // 3 zombies to start with plus 4 for nightmare make 7. Adding them once per cell would give
    // 11.
    EXPECT_EQ(store->numZombies(), 7);
    EXPECT_TRUE(store->isScouted());
}

TEST_F(FortCreatorTest, ColonistsMovingOnKeepThemselvesAndTheirItems) {
    newCity(DifficultyManager::MODE_NORMAL);
    auto chief = std::make_shared<Pellin>(std::string("Mara Quell"), false, 7, 1);
    chief->npcValue = Pellin::NPC_MAIN_LEADER;
    chief->adjustSkill(Pellin::SKILL_LEADING, 55);
    auto scientist = std::make_shared<Pellin>(std::string("Doc Varn"), true, 3, 9);
    scientist->npcValue = Pellin::NPC_CURE_SCIENTIST;
    scientist->adjustSkill(Pellin::SKILL_SCIENCE, 80);
    auto soldier = std::make_shared<Pellin>(std::string("Tam Ostrow"), true, 0, 12);
    auto stranger = std::make_shared<Pellin>(std::string("Left Behind"), true, 0, 13);

    // The dog's holder travels along, the shotgun's holder is not among the colonists and the saw
    // has no holder. Of the three, the dog alone reaches the new fort.
    const std::vector<EquipmentPtr> items{
        std::make_shared<Equipment>(EquipType::DOG_HAPPY, false, soldier, std::string("旺财")),
        std::make_shared<Equipment>(EquipType::SHOTGUN, false, stranger),
        std::make_shared<Equipment>(EquipType::SAW, false),
    };
    platform::services::TraceCapture trace;
    FortCreator::createNew("红鹿", DifficultyManager::MODE_NORMAL, nullptr, nullptr,
                           PellinList{chief, scientist, soldier}, items);

    const auto& roster = Context::pellinManager->allPellins;
    ASSERT_EQ(roster.size(), 5u) << "three carried and the difficulty's two";
    EXPECT_EQ(roster[0], chief);
    EXPECT_EQ(roster[1], scientist);
    EXPECT_EQ(roster[2], soldier);
    // Ids are dealt out again in list order, from 2 here.
    EXPECT_EQ(chief->pellinId, 2);
    EXPECT_EQ(scientist->pellinId, 3);
    EXPECT_EQ(soldier->pellinId, 4);
    EXPECT_EQ(chief->npcValue, Pellin::NPC_MAIN_LEADER);
    // The scientist loses the special role but keeps the skill of 80, while the main leader keeps
    // the role.
    EXPECT_EQ(scientist->npcValue, "");
    EXPECT_EQ(chief->pellinName(), "Mara Quell");
    EXPECT_EQ(scientist->getSkillRaw(Pellin::SKILL_SCIENCE), 80);
    EXPECT_EQ(chief->numMissions, 7);

    ASSERT_EQ(Context::fort->equipment.size(), 1u);
    const auto& dog = Context::fort->equipment[0];
    // The item is rebuilt with the same kind, holder and name, so a pointer to the carried item
    // does not lead to the one in the new fort.
    EXPECT_NE(dog, items[0]) << "a fresh item";
    EXPECT_EQ(dog->type, EquipType::DOG_HAPPY);
    EXPECT_EQ(dog->pellin, soldier);
    EXPECT_EQ(dog->properName, "旺财");
    EXPECT_TRUE(trace.contains("ERROR - Have equipment but not the pellin for it")) << trace.text();
}

TEST_F(FortCreatorTest, TheVeryEasySwitchGivesEverythingAndShowsTheCity) {
    Config::CRAZY_EASY = true;
    newCity(DifficultyManager::MODE_HARDER, Map::MAPSIZE_8x8);
    FortCreator::createNew("邓肯", DifficultyManager::MODE_HARDER, leader(), EquipType::PISTOL);
    EXPECT_EQ(Context::pellinManager->allPellins.size(), 5u + 15u);
    // As many items as there are kinds come on top of the pistol: 1 + 26 = 27 items for 20 people.
    // With no one holding two, at least 7 stay without a holder, which is why null holders are
    // skipped below.
    EXPECT_EQ(Context::fort->equipment.size(), 1u + EquipType::TYPES.size());
    for (const auto& s : map().allSquares) EXPECT_TRUE(s->isScouted()) << s->toString();
    // Nobody holds two items.
    std::map<Pellin*, int> held;
    for (const auto& item : Context::fort->equipment) {
        if (item->pellin) ++held[item->pellin.get()];
    }
    for (const auto& [p, n] : held) EXPECT_EQ(n, 1) << p->toString();
}

// A plain TEST is enough, because the list is static and needs no fort or map.
TEST(FortCreatorNames, ThirtySixCities) {
    ASSERT_EQ(FortCreator::CITY_NAMES.size(), 36u);
    EXPECT_EQ(FortCreator::CITY_NAMES.front(), "旧金山");
    EXPECT_EQ(FortCreator::CITY_NAMES.back(), "托里诺");
}

}  // namespace
