/*
 * Checks what scavenging and clearing missions yield: food, items, kills, losses, training, report
 * titles and the number of texts a report can choose from. Squares are rewritten with make() for
 * each case, and runDays() plays a mission to its end with scripted random draws and, if wanted, a
 * fixed danger. The order of the draws is therefore part of each test: with several people, first
 * who is at risk, then the loss and, if someone is hit, the injury roll; otherwise item and morale
 * rolls follow. A changed number or order of draws in a mission shifts every later value.
 */
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "StorySpies.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/mission/MissionAwayClear.h"
#include "tolvane2/mission/MissionAwayScavenge.h"
#include "tolvane2/mission/MissionTech.h"

namespace {

using namespace mission_testing;
using namespace tolvane2::mission;
using testing_support::ScriptedRandom;

class ScavengeClearTest : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        fort().difficulty = "很有挑战性";
        buildFort();
        mall = put(4, 1, MapSquareType::mall);
        finishMap();
        // next touches the fort square at (2,1), while twoOut lies one step further away. Clearing
        // reports offer extra texts for a square beside the fort, so the two are not
        // interchangeable.
        next = map().getMapsquare(3, 1);
        twoOut = map().getMapsquare(3, 2);
        fort().morale(50);
    }
    // Sets type, food, zombies, items and scouting together, so none of them is left over from an
    // earlier case on the same square. The square is returned to be passed straight into a
    // mission.
    SquarePtr make(const SquarePtr& s, const MapSquareType* type, int food, int zombies = 0, int items = 0,
                   bool scouted = true) {
        s->setType(type);
        s->numFood = food;
        s->setNumZombies(zombies);
        s->numEquipment = items;
        s->setScouted(scouted);
        return s;
    }
    // Two items owned already, so the item roll takes the mission's own chance.
    void ownTwoItems() {
        fort().equipment.push_back(std::make_shared<Equipment>(EquipType::CROWBAR, false));
        fort().equipment.push_back(std::make_shared<Equipment>(EquipType::CROWBAR, false));
    }
    // The draw that makes the weighted pick of the square's loot land on the kind.
    static double drawFor(const EquipType* kind, const MapSquareType* type) {
        // Adds up the weights in the order of EquipType::TYPES and aims at the middle of the
        // wanted kind's slice. With weights 1, 3 and 4 and the second kind wanted, before is 1 and
        // total 8, so the draw is (1 + 1.5) / 8 = 0.3125, inside the slice from 0.125 to 0.5. The
        // kind needs a weight above zero on this square type; without one it has no slice to land
        // in.
        double total = 0, before = 0, weight = 0;
        for (const auto* k : EquipType::TYPES) {
            if (k == kind) {
                before = total;
                weight = k->getRarity(type);
            }
            total += k->getRarity(type);
        }
        return (before + weight / 2) / total;
    }
    // Starts the mission and advances it one day at a time until it finishes. The mission has to
    // be of a kind that ends, or the loop would not stop. A negative danger, the default, keeps
    // the value the mission worked out for itself.
    template <class T>
    std::shared_ptr<T> runDays(const SquarePtr& square, const PellinList& crew, std::vector<double> draws,
                               double danger = -1) {
        auto m = started<T>(square, crew);
        // Starting the mission freezes its danger, so the override has to come after the start.
        if (danger >= 0) m->dangerSaved = danger;
        // The script begins only now, after the crew was made and the mission started, so its
        // first value goes to the first advance that draws.
        ScriptedRandom scripted(std::move(draws));
        while (!m->finished) {
            ++fort().day;
            m->advance();
        }
        return m;
    }
    SquarePtr mall, next, twoOut;
};

TEST_F(ScavengeClearTest, ScavengingTitlesFollowTheSquare) {
    struct Case {
        bool scouted;
        int food;
        std::string button, result, action, tooltip;
    };
    // Only a square known to be empty gets the modest wording. An unscouted one without food reads
    // like one with food, since the colony cannot know yet.
    const Case cases[] = {
        {true, 0, "清扫杂物", "杂物已清扫", "清扫杂物", "搜索任何可以食用的或有用的东西."},
        {false, 0, "清扫杂物堆", "杂物堆已清扫", "杂物清扫中", "搜寻食物和其它物品,但是要当心外面的僵尸."},
        {true, 5, "清扫杂物堆", "杂物堆已清扫", "杂物清扫中", "搜寻食物和其它物品,但是要当心外面的僵尸."},
    };
    for (const auto& c : cases) {
        MissionAwayScavenge m(make(next, MapSquareType::warehouse, c.food, 0, 0, c.scouted));
        EXPECT_EQ(m.buttonTitle, c.button);
        EXPECT_EQ(m.missionResultTitle, c.result);
        EXPECT_EQ(m.actionText, c.action);
        EXPECT_EQ(m.buttonTooltip, c.tooltip);
    }
}

TEST_F(ScavengeClearTest, NothingLeftToScavenge) {
    survivors(1);
    struct Case {
        bool scouted;
        int food, items;
        bool allowed;
    };
    // Refusal takes all three together: scouted, no food and no items. An unscouted empty square
    // may still be searched, and a single item is reason enough to go.
    for (const Case c :
         {Case{true, 0, 0, false}, Case{false, 0, 0, true}, Case{true, 0, 1, true}, Case{true, 3, 0, true}}) {
        MissionAwayScavenge m(make(next, MapSquareType::warehouse, c.food, 0, c.items, c.scouted));
        EXPECT_EQ(m.canExecute(), c.allowed) << c.scouted << c.food << c.items;
        EXPECT_EQ(m.executeDeniedReason, c.allowed ? "" : "这里没有任何东西可以清理, 这是在浪费我们的时间.");
    }
}

TEST_F(ScavengeClearTest, FoodToFind) {
    struct Case {
        int food;
        std::vector<int> scavenging;
        bool preservation;
        int found;
    };
    // Scavenging 18 gives a share of 8, 14 of 7, 28 of 10, none of 3.
    const Case cases[] = {
        {0, {0}, false, 2},   {0, {100, 100}, true, 2}, {10, {18}, false, 10},
        {10, {14}, false, 7}, {10, {28}, true, 12},     {10, {28, 28}, true, 12},
        {20, {0}, false, 3},  {4, {0, 0}, false, 4},    {20, {0, 0}, true, 7},
    };
    for (const auto& c : cases) {
        fort().techProgress[MissionTech::TECH_FOOD_PRESERVATION] = c.preservation ? 100 : 0;
        MissionAwayScavenge m(make(next, MapSquareType::warehouse, c.food));
        for (int value : c.scavenging) m.addPellin(survivor({{Pellin::SKILL_SCAVENGING, value}}));
        EXPECT_EQ(m.numFoodToFind(), c.found) << c.food << " food, " << c.scavenging.size() << " crew";
    }
}

TEST_F(ScavengeClearTest, ChanceOfAnItem) {
    struct Case {
        std::vector<int> scavenging;
        int items;
        int chance;
    };
    // Each item on the square adds 5 to the chance: an unskilled scavenger has 2 with none and 2 +
    // 15 = 17 with three. The ceiling is 95, which 20 items reach even without a crew.
    const Case cases[] = {
        {{0}, 0, 2}, {{0}, 3, 17}, {{50, 50}, 0, 47}, {{100, 100, 100, 100}, 5, 95}, {{}, 20, 95}};
    for (const auto& c : cases) {
        MissionAwayScavenge m(make(next, MapSquareType::warehouse, 10, 0, c.items));
        for (int value : c.scavenging) m.addPellin(survivor({{Pellin::SKILL_SCAVENGING, value}}));
        EXPECT_EQ(m.chanceOfEquipment(), c.chance);
    }
}

TEST_F(ScavengeClearTest, ASmallStoreAlwaysGetsAnItem) {
    // Two items and an unskilled scavenger give a chance of only 2 + 10 = 12, which a draw of
    // 0.999 would miss. The item is found because the fort owns none yet.
    make(next, MapSquareType::warehouse, 10, 0, 2);
    auto crew = survivors(1);
    // The loss roll at danger 0 fails; the item roll at the top still succeeds.
    auto m = runDays<MissionAwayScavenge>(next, crew, {0.999});
    ASSERT_NE(m->foundEquipment, nullptr);
    EXPECT_EQ(fort().equipment.size(), 1u);
    EXPECT_EQ(next->numEquipment, 1);
    EXPECT_EQ(m->numFoodFound, 3);
    EXPECT_EQ(next->numFood, 7);
    EXPECT_EQ(fort().numFood(), 3);
    EXPECT_EQ(m->moraleChange, 0) << "no morale roll after an item";
    EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_SCAVENGING), 5);
    EXPECT_EQ(m->result->title(), "杂物堆已清扫");
}

TEST_F(ScavengeClearTest, ScavengingReportTexts) {
    // The draws are computed from the farm's weights, so they fit only the rows that scavenge a
    // farm.
    const double dog = drawFor(EquipType::DOG_SMALL, MapSquareType::farm);
    const double shotgun = drawFor(EquipType::SHOTGUN, MapSquareType::farm);
    struct Case {
        std::string what;
        const MapSquareType* type;
        int food;
        int crew;
        bool fewItems;
        // loss roll, item roll, item kind or morale pick, ...
        std::vector<double> draws;
        int morale;
        std::size_t texts;
    };
    // A lone scavenger's list starts with the loss roll; larger crews have the draw for who is at
    // risk in front, so {0.9, 0.9, 0.0, shotgun} reads who, loss, item, kind. Without skill each
    // person finds 3 food: two strip a square of 6 but leave 24 of 30, which separates the
    // stripped rows from the rich one.
    const Case cases[] = {
        {"a dog", MapSquareType::farm, 10, 1, true, {0.9, 0.0, dog, 0.0}, 50, 3},
        {"an item", MapSquareType::farm, 10, 1, true, {0.9, 0.0, shotgun}, 50, 4},
        {"an item and a big haul", MapSquareType::farm, 40, 4, true, {0.9, 0.9, 0.0, shotgun}, 50, 7},
        {"morale", MapSquareType::warehouse, 10, 1, false, {0.9, 0.9, 0.9}, 50, 7},
        {"morale already at the top", MapSquareType::warehouse, 2, 1, false, {0.9, 0.9, 0.9}, 100, 5},
        {"scraps outdoors", MapSquareType::park, 3, 1, false, {0.9, 0.9, 0.0}, 50, 6},
        {"scraps indoors", MapSquareType::warehouse, 3, 1, false, {0.9, 0.9, 0.0}, 50, 5},
        {"rich", MapSquareType::warehouse, 30, 2, false, {0.9, 0.9, 0.9, 0.0}, 50, 4},
        {"a farm stripped", MapSquareType::farm, 6, 2, false, {0.9, 0.9, 0.9, 0.0}, 50, 10},
        {"a building stripped", MapSquareType::warehouse, 6, 2, false, {0.9, 0.9, 0.9, 0.0}, 50, 9},
        {"a park stripped", MapSquareType::park, 6, 2, false, {0.9, 0.9, 0.9, 0.0}, 50, 8},
    };
    for (const auto& c : cases) {
        // Items found in an earlier row would count as owned, and the rows marked fewItems rely on
        // the fort having none.
        fort().equipment.clear();
        if (!c.fewItems) ownTwoItems();
        fort().morale(c.morale);
        make(next, c.type, c.food);
        auto m = runDays<MissionAwayScavenge>(next, survivors(c.crew), c.draws);
        // The number of candidate texts stands for the branch taken, so adding or removing a
        // report text in the mission changes these figures.
        EXPECT_EQ(m->result->possibleText.size(), c.texts) << c.what;
    }
}

TEST_F(ScavengeClearTest, ScavengerKilledAmongOthers) {
    make(next, MapSquareType::warehouse, 10);
    auto crew = survivors(3);
    // Who is at risk, the loss, the failed injury roll; no item or morale roll follow.
    auto m = runDays<MissionAwayScavenge>(next, crew, {0.0, 0.0, 0.999}, 100);
    ASSERT_EQ(m->result->killedPellins.size(), 1u);
    EXPECT_GT(m->numFoodFound, 0);
    EXPECT_EQ(m->foundEquipment, nullptr);
    EXPECT_EQ(m->moraleChange, 0);
    EXPECT_EQ(m->result->possibleText.size(), 9u);
}

TEST_F(ScavengeClearTest, ScavengerInjuredAmongOthers) {
    make(next, MapSquareType::warehouse, 10);
    auto crew = survivors(2);
    // Both get the nickname, so the injured one has it whichever of them the draw picks.
    for (const auto& p : crew) p->nickName = "Ace";
    auto m = runDays<MissionAwayScavenge>(next, crew, {0.0, 0.0, 0.0}, 100);
    ASSERT_EQ(m->result->injuredPellins.size(), 1u);
    EXPECT_GT(m->numFoodFound, 0);
    EXPECT_NE(m->foundEquipment, nullptr) << "the item roll is made as usual";
    EXPECT_EQ(m->result->possibleText.size(), 9u) << "only the injury texts";
}

TEST_F(ScavengeClearTest, TheMallMayHideAHelicopterPart) {
    // The spy replaces the airport plot before the mission runs and hands over a part when asked.
    // The mission then reports the find under another title, while food and training are still
    // credited.
    auto airport = std::make_shared<SpyAirport>();
    airport->givesPart = true;
    PlotManager::plotAirport = airport;
    make(mall, MapSquareType::mall, 20);
    auto crew = survivors(1);
    auto m = runDays<MissionAwayScavenge>(mall, crew, {0.9});
    EXPECT_EQ(m->result->title(), "找到直升机部件");
    EXPECT_GT(fort().numFood(), 0);
    EXPECT_EQ(m->result->getStat(Result::STAT_FOOD), fort().numFood());
    EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_SCAVENGING), 5);
    // The fort owns nothing here, so an item roll would have been certain to succeed; finding none
    // shows that the roll was skipped.
    EXPECT_EQ(m->foundEquipment, nullptr) << "no item roll after the part";
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(pages()[0], m->result);
}

TEST_F(ScavengeClearTest, KillPowerAndTheLastFew) {
    struct Case {
        std::vector<int> soldiering;
        bool vitals;
        int zombies;
        int killed;
    };
    // Soldiering 8 kills 5, none kills 2, 50 kills 16.
    const Case cases[] = {
        {{8}, false, 7, 7},    {{8}, false, 8, 5},   {{0}, false, 4, 4},      {{0}, false, 5, 2},
        {{50}, false, 30, 16}, {{50}, true, 30, 20}, {{10, 0}, false, 20, 8}, {{50}, false, 3, 3},
    };
    for (const auto& c : cases) {
        fort().techProgress[MissionTech::TECH_ZOMBIE_VITALS] = c.vitals ? 100 : 0;
        make(twoOut, MapSquareType::warehouse, 0, c.zombies);
        PellinList crew;
        for (int value : c.soldiering) crew.push_back(survivor({{Pellin::SKILL_SOLDIERING, value}}));
        auto m = runDays<MissionAwayClear>(twoOut, crew, {0.999}, 0);
        EXPECT_EQ(m->numZombiesKilled, c.killed) << c.zombies;
        EXPECT_EQ(twoOut->numZombies(), c.zombies - c.killed);
        EXPECT_EQ(m->result->getStat(Result::STAT_KILLED_ZOMBIES), c.killed);
        EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_SOLDIERING), c.soldiering[0] + 5);
    }
}

TEST_F(ScavengeClearTest, AClearedSquareStaysSafeTodayAndTomorrow) {
    // An unskilled soldier kills 2, and the one left over goes with them, so the square ends up
    // cleared.
    make(twoOut, MapSquareType::warehouse, 0, 3);
    auto m = runDays<MissionAwayClear>(twoOut, survivors(1), {0.999}, 0);
    // Clearing takes two days, from day 7 to day 9, and the square is then safe through the
    // following day.
    EXPECT_EQ(fort().day, 9);
    EXPECT_EQ(twoOut->safeUntilDay, 10);
    EXPECT_EQ(m->result->title(), "僵尸已被消灭");
    EXPECT_EQ(fort().getScore(Fort::SCORE_ZOMBIES_KILLED), 3);
}

TEST_F(ScavengeClearTest, NothingToClear) {
    survivors(1);
    make(twoOut, MapSquareType::warehouse, 0, 0);
    MissionAwayClear refused(twoOut);
    EXPECT_FALSE(refused.canExecute());
    EXPECT_EQ(refused.executeDeniedReason, "我们把他们全干掉了l, 这里已经没有僵尸了.");

    // The same empty square, now unscouted, can be cleared. The mission finds nobody to fight, and
    // all it leaves behind is the scouting: no training and no report page.
    twoOut->setScouted(false);
    auto crew = survivors(1);
    auto m = runDays<MissionAwayClear>(twoOut, crew, {0.999}, 0);
    EXPECT_TRUE(twoOut->isScouted());
    EXPECT_EQ(m->numZombiesKilled, 0);
    EXPECT_EQ(crew[0]->getSkillRaw(Pellin::SKILL_SOLDIERING), 0);
    EXPECT_TRUE(pages().empty());
}

TEST_F(ScavengeClearTest, CageFightsAtThePoliceStation) {
    // With the spy in place of the gang plot, clearing a police station hands the report over to
    // it, which changes the title but must not lose the kills from the score.
    auto gangs = std::make_shared<SpyGangs>();
    PlotManager::plotGangs = gangs;
    make(twoOut, MapSquareType::police, 0, 6);
    auto m = runDays<MissionAwayClear>(twoOut, survivors(1, {{Pellin::SKILL_SOLDIERING, 50}}), {0.999}, 0);
    EXPECT_EQ(gangs->cageCalls, 1);
    EXPECT_EQ(m->result->title(), "僵尸笼格斗");
    EXPECT_EQ(fort().getScore(Fort::SCORE_ZOMBIES_KILLED), 6) << "the zombies still count";
}

TEST_F(ScavengeClearTest, ASoldierKilledAmongOthers) {
    make(twoOut, MapSquareType::warehouse, 0, 10);
    auto crew = survivors(2, {{Pellin::SKILL_SOLDIERING, 20}});
    // Draws in order: who is at risk, the loss, and an injury roll that fails. The danger of 30
    // also matters for the text count below, which expects the low-danger wording.
    auto m = runDays<MissionAwayClear>(twoOut, crew, {0.0, 0.0, 0.999}, 30);
    ASSERT_EQ(m->result->killedPellins.size(), 1u);
    EXPECT_GT(m->numZombiesKilled, 0);
    // The test does not fix which of the two dies; the dead one keeps 20 and the survivor trains
    // to 25.
    for (const auto& p : crew) EXPECT_EQ(p->getSkillRaw(Pellin::SKILL_SOLDIERING), p->dead ? 20 : 25);
    // Mild words, no antivenom, a low danger and few left: 7 + 1 + 7.
    EXPECT_EQ(m->result->possibleText.size(), 15u);
}

TEST_F(ScavengeClearTest, ClearingReportTexts) {
    struct Case {
        std::string what;
        SquarePtr square;
        const MapSquareType* type;
        int zombies;
        std::vector<int> soldiering;
        const EquipType* item;
        bool harsh;
        std::size_t texts;
    };
    // The rows differ by one thing at a time, with 21 texts for zombies left as the base. A
    // shotgun adds 6, or 8 with coarse words, a pistol adds 4 and a bat none. A cleared square
    // beside the fort offers 4 more than one further out.
    const Case cases[] = {
        {"cleared next to the fort", next, MapSquareType::warehouse, 3, {0}, nullptr, false, 26},
        {"cleared two out", twoOut, MapSquareType::warehouse, 3, {0}, nullptr, false, 22},
        {"zombies left", twoOut, MapSquareType::warehouse, 20, {0}, nullptr, false, 21},
        {"a shotgun, mild words", twoOut, MapSquareType::warehouse, 20, {0}, EquipType::SHOTGUN, false, 27},
        {"a shotgun, coarse words", twoOut, MapSquareType::warehouse, 20, {0}, EquipType::SHOTGUN, true, 29},
        {"a pistol", twoOut, MapSquareType::warehouse, 20, {0}, EquipType::PISTOL, false, 25},
        {"a bat", twoOut, MapSquareType::warehouse, 20, {0}, EquipType::BASEBALL_BAT, false, 21},
    };
    for (const auto& c : cases) {
        // A static setting that persists between rows, so it is set on every pass and not just for
        // the coarse one.
        Player::harshLanguage(c.harsh);
        make(c.square, c.type, 0, c.zombies);
        auto p = survivor({{Pellin::SKILL_SOLDIERING, c.soldiering[0]}});
        if (c.item) give(p, c.item);
        auto m = runDays<MissionAwayClear>(c.square, {p}, {0.999}, 0);
        EXPECT_EQ(m->result->possibleText.size(), c.texts) << c.what;
        // Takes the weapon away again, so the next row starts with an unequipped fort.
        if (c.item) fort().equipment.clear();
    }
}

TEST_F(ScavengeClearTest, ClearingInTheMall) {
    make(mall, MapSquareType::mall, 0, 20);
    auto m = runDays<MissionAwayClear>(mall, survivors(1), {0.999}, 0);
    // One text more than the 21 of a warehouse with 20 zombies left: the mall contributes its own.
    EXPECT_EQ(m->result->possibleText.size(), 22u);
}

TEST_F(ScavengeClearTest, ALoneSoldierKilled) {
    struct Case {
        int soldiering;
        double danger;
        std::size_t texts;
    };
    // Low skill or high danger each bring the count to 5: no soldiering at danger 30, or
    // soldiering 20 at danger 50. With neither, 3 texts remain.
    const Case cases[] = {{0, 30, 5}, {20, 50, 5}, {20, 30, 3}};
    for (const auto& c : cases) {
        make(twoOut, MapSquareType::warehouse, 0, 10);
        auto p = survivor({{Pellin::SKILL_SOLDIERING, c.soldiering}});
        // Nobody has to be chosen from a crew of one, so the script starts with the loss roll,
        // followed by the failed injury roll.
        auto m = runDays<MissionAwayClear>(twoOut, {p}, {0.0, 0.999}, c.danger);
        ASSERT_TRUE(p->dead) << c.soldiering;
        EXPECT_EQ(m->result->title(), "任务失败");
        EXPECT_EQ(m->result->possibleText.size(), c.texts) << c.soldiering << " " << c.danger;
        // With the whole crew lost no zombies are killed, unlike above, where a second soldier
        // survived and kills were counted.
        EXPECT_EQ(twoOut->numZombies(), 10);
    }
}

}  // namespace
