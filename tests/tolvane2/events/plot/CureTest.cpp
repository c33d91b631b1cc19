// The cure story line: the scientist's arrival, his laboratory and post, the middle events and their
// answers, the explosion, the search and the cure offer, the hooks, and the line played through to
// the cure ending.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotCureTexts.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/SaveFormat.h"
#include "tolvane2/mission/MissionPlotCureInvestigate.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionPlotWinCure.h"

namespace {

using namespace plot_testing;
using testing_support::screens;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotCure;
using tolvane2::fort::EquipType;
using tolvane2::mission::MissionPlotCureInvestigate;
using tolvane2::mission::MissionPlotCurePost;
using tolvane2::mission::MissionPlotWinCure;
using tolvane2::mission::MissionPtr;

// Every step and event of the line callable from a test.
class OpenCure : public PlotCure {
  public:
    using PlotCure::buyLaptop;
    using PlotCure::doPlotEnd;
    using PlotCure::doPlotPoints;
    using PlotCure::doPlotStart;
    using PlotCure::exploreAvailable;
    using PlotCure::giveAssistant;
    using PlotCure::lotsaScientists;
    using PlotCure::points;
    using PlotCure::requestHorde;
    using PlotCure::scientistJoins;
    using PlotCure::strangeNoises;
    using PlotCure::zombieTechs;
};

// The points that no event of the line records and no gap waits for: other lines' and a built lab.
const std::vector<std::string> QUIET_POINTS{PlotCure::BUILT_LAB, "embraceBookBanned", "gangsCasinoNo",
                                            "merchantBuyCureYes"};

// Common ground for the cure tests: a colony whose first home square is the laboratory, and one
// cure line object that the tests call step by step. The helpers put the line at a chosen point by
// writing keys with past days instead of playing up to it.
class CureTest : public PlotFixture {
  protected:
    // fresh() runs this again on the same object, so the list of people left by the previous case
    // is emptied before the base set-up.
    void SetUp() override {
        people.clear();
        PlotFixture::SetUp();
        cure = std::make_shared<OpenCure>();
        // The manager and the test share one object, so code that reaches the line through
        // PlotManager works on the same one that the test calls directly.
        PlotManager::plotCure = cure;
        lab = home[0];
        lab->setType(MapSquareType::laboratory);
        Config::DISABLE_DAILY_EVENTS = true;
    }

    // A fresh colony in the middle of a test, for a table's next case.
    void fresh() {
        // The base is torn down before it is set up again, and the framework's own TearDown then
        // matches the last SetUp. Survivors, pages and squares held from before the call belong to
        // the old colony; read `lab` and `cure` again from the fields afterwards.
        TearDown();
        SetUp();
    }
    // Null both for a missing page and for a page without options, so callers can use it as a test
    // for "is this a question".
    static std::shared_ptr<ResultWithOptions> asChoice(const ResultPtr& page) {
        return std::dynamic_pointer_cast<ResultWithOptions>(page);
    }
    static ResultPtr answer(const ResultPtr& page, int option) {
        auto choice = asChoice(page);
        EXPECT_TRUE(choice) << (page ? page->title() : "no page");
        return choice ? choice->optionChosen(option) : nullptr;
    }
    // The word "none" stands for no page, which lets the tables compare a missing page and a title
    // in the same way.
    static std::string titleOf(const ResultPtr& page) { return page ? page->title() : "none"; }
    // Reading with the index operator adds a missing key with day 0. A result above 0 therefore
    // proves that the key was recorded, but a lookup of a missing key also changes the map, so ask
    // hasPlot() first where absence matters.
    int keyDay(const std::string& key) { return fort().plotEventDays[key]; }

    // The world as the scientist's arrival leaves it, with a known science value: the scientist at
    // work on his post in the laboratory, safe for good, his key recorded `daysAgo` days ago.
    PellinPtr scientistAtWork(int daysAgo = 15, int science = 50) {
        // The survivor carries the scientist's role and name, which is how the line's own lookups
        // can find him. With the default of 15 days, the waits of four, five and ten days tested
        // in this file are all over, so a test that is about a wait passes its own number.
        auto doctor = survivor({{Pellin::SKILL_SCIENCE, science}}, Pellin::NPC_CURE_SCIENTIST,
                               PlotCure::SCIENTIST_NAME);
        lab->setPermasafe(true);
        started<MissionPlotCurePost>(lab, {doctor});
        recordedAgo(PlotCure::SCIENTIST_JOINS_YES, daysAgo);
        return doctor;
    }
    void holdQuietPoints(int count) {
        // Takes the first `count` entries, so `count` must not exceed the four in the list; the
        // index is not checked. The keys are 15 days old, older than the waits under test.
        for (int i = 0; i < count; ++i) recordedAgo(QUIET_POINTS[static_cast<std::size_t>(i)], 15);
    }
    // The line at its end step: five points held, the noises heard `noisesAgo` days ago.
    PellinPtr atTheEnd(int noisesAgo) {
        // Four quiet points and the laptop make the five that close the middle phase. The laptop
        // is dated 15 days back as well, which leaves the day of the noises as the one date that
        // decides the next step.
        auto doctor = scientistAtWork();
        holdQuietPoints(4);
        recordedAgo(PlotCure::LAPTOP_YES, 15);
        recordedAgo(PlotCure::STRANGE_NOISES, noisesAgo);
        return doctor;
    }

    // The line under test, replaced by every SetUp.
    std::shared_ptr<OpenCure> cure;
    // The first home square, made a laboratory by every SetUp.
    SquarePtr lab;
};

// ---- The arrival ----

TEST_F(CureTest, TheScientistComesOnlyAfterOneOfThreeResearchesAndWithAFortifiedLaboratory) {
    // One row: the single finished research (empty for none), whether the square is a laboratory,
    // and whether the scientist should come.
    struct Case {
        std::string topic;
        bool withLab;
        bool comes;
    };
    // The radio row shows that not just any research will do, and the last row that a fitting
    // research is not enough without a laboratory.
    const std::vector<Case> cases{
        {"", true, false},
        {MissionTech::TECH_ZOMBIE_VITALS, true, true},
        {MissionTech::TECH_FOOD_PRESERVATION, true, true},
        {MissionTech::TECH_SIGNALS, true, true},
        {MissionTech::TECH_RADIO, true, false},
        {MissionTech::TECH_SIGNALS, false, false},
    };
    for (const auto& c : cases) {
        // Research and square type are both set anew for each row, so a row depends on nothing
        // that an earlier one left behind.
        fort().techProgress.clear();
        if (!c.topic.empty()) research(c.topic);
        lab->setType(c.withLab ? MapSquareType::laboratory : MapSquareType::apartment);
        auto page = cure->doPlot();
        EXPECT_EQ(titleOf(page), c.comes ? "神秘的科学家" : "none") << c.topic << " lab " << c.withLab;
        if (c.comes) {
            EXPECT_EQ(page->type, Result::TYPE_OPTIONS);
            EXPECT_EQ(asChoice(page)->option1Title, "是");
            EXPECT_EQ(page->square(), nullptr);
            EXPECT_EQ(page->mentionedPellin(), nullptr);
        }
        // Nothing is recorded before the answer: he is offered again at every step.
        EXPECT_TRUE(fort().plotEventDays.empty()) << c.topic;
    }
}

TEST_F(CureTest, LettingHimInGivesHimTheLaboratoryForGoodAndAPostThere) {
    research(MissionTech::TECH_SIGNALS);
    // A mission already running in the laboratory, there to be ended by the scientist's arrival.
    auto before = recordingMission({people[0]}, lab);
    auto outcome = answer(cure->doPlotStart(), 1);

    // Looked up through the line and not taken from the page, which also shows that he can be
    // found by his role from now on.
    auto doctor = PlotCure::scientist();
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->pellinName(), PlotCure::SCIENTIST_NAME);
    EXPECT_TRUE(doctor->isMale);
    EXPECT_EQ(doctor->face, "faceold");
    EXPECT_EQ(doctor->accessory, "accessoryglassesround");
    EXPECT_EQ(doctor->outfit, "scientist");
    EXPECT_TRUE(doctor->isUnhurtable());
    // A found survivor's value on day 20 is at least 10; he has thirty more.
    EXPECT_GE(doctor->getSkillRaw(Pellin::SKILL_SCIENCE), 40);
    EXPECT_EQ(doctor->getSkillRaw(Pellin::SKILL_SOLDIERING), 0);

    EXPECT_TRUE(before->finished) << "the colony's own work there ends";
    EXPECT_TRUE(lab->isPermasafe());
    EXPECT_EQ(PlotCure::lab(), lab);
    auto work = PlotCure::post();
    ASSERT_TRUE(work);
    EXPECT_EQ(work->square, lab);
    // He is the whole crew: the survivor who was working there has not been carried over to the
    // post.
    EXPECT_EQ(work->pellinsClone(), PellinList{doctor});
    EXPECT_FALSE(work->isCancellable);

    EXPECT_EQ(keyDay(PlotCure::SCIENTIST_JOINS_YES), 20);
    EXPECT_EQ(outcome->title(), "神秘的科学家");
    EXPECT_EQ(outcome->square(), lab);
    EXPECT_EQ(outcome->mentionedPellin(), doctor);
    EXPECT_EQ(outcome->getStat(Result::STAT_FOUND_PELLINS), 1);
    EXPECT_TRUE(says(outcome, PlotCure::SCIENTIST_NAME));
    // The arrival alone, with no points yet, opens the middle phase.
    EXPECT_TRUE(cure->pointsInProgress());
}

TEST_F(CureTest, TurningHimAwayEndsTheLineWithScienceBooks) {
    research(MissionTech::TECH_ZOMBIE_VITALS);
    // Counted before the answer, so the test holds whatever the colony already owns.
    const auto items = fort().equipment.size();
    auto outcome = answer(cure->doPlot(), 2);
    EXPECT_EQ(outcome->title(), "神秘的科学家");
    EXPECT_EQ(outcome->square(), nullptr);
    EXPECT_EQ(outcome->getStat(Result::STAT_EQUIPMENT), 1);
    ASSERT_EQ(fort().equipment.size(), items + 1);
    EXPECT_EQ(fort().equipment.back()->type, EquipType::SCIENCE_BOOKS);
    // A refusal writes two keys on the same day, one for the answer and one for the end of the
    // line.
    EXPECT_EQ(keyDay(PlotCure::SCIENTIST_JOINS_NO), 20);
    EXPECT_EQ(keyDay(PlotCure::SCIENTIST_END), 20);
    EXPECT_EQ(PlotCure::scientist(), nullptr);
    EXPECT_EQ(cure->doPlot(), nullptr) << "the line is over";
    EXPECT_FALSE(lab->isPermasafe());
}

// ---- The middle ----

TEST_F(CureTest, TheMiddleStepWaitsFourDaysAndHearsTheNoisesAtThreePoints) {
    // No middle event can happen here: no food for the laptop, day 20, no scientists to help.
    fort().numFood(0);
    // The arrival is the latest key in each row, since the quiet points are 15 days old; its age
    // is therefore the gap being tested.
    struct Case {
        int latestKeyAgo;
        int points;
        std::string title;
    };
    // The first row is a day short of the gap and the third a point short. The second sits exactly
    // on both limits, four days and three points, and the last lies above them.
    const std::vector<Case> cases{
        {3, 3, "none"},
        {4, 3, "奇怪的声音"},
        {4, 2, "none"},
        {10, 4, "奇怪的声音"},
    };
    for (const auto& c : cases) {
        // Only the keys are cleared between rows, and each row brings in another scientist. That
        // is why the page is compared with the one the line looks up, not with the one just made.
        fort().plotEventDays.clear();
        scientistAtWork(c.latestKeyAgo);
        holdQuietPoints(c.points);
        auto page = cure->doPlot();
        EXPECT_EQ(titleOf(page), c.title) << c.latestKeyAgo << " days, " << c.points << " points";
        if (c.title == "none") continue;
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->square(), lab);
        EXPECT_EQ(page->mentionedPellin(), PlotCure::scientist());
        EXPECT_EQ(keyDay(PlotCure::STRANGE_NOISES), 20);
        // The noises start a new gap.
        EXPECT_EQ(cure->doPlot(), nullptr);
    }
}

TEST_F(CureTest, EachMiddleEventComesOnceItsConditionHolds) {
    // `meet` and `miss` bring the colony just up to the condition or just short of it, so each
    // event is tested on both sides of its limit.
    struct Case {
        std::string name;
        std::function<void()> meet;
        std::function<void()> miss;
        std::function<ResultPtr()> event;
        std::string title;
        std::string key;  // recorded by the event itself; empty for a choice
    };
    // His own science level 5 counts among the colony's 30.
    auto scientists = [this](int third) {
        // With his 50 the values are 50, 100, 100 and 50, which give levels 5 + 10 + 10 + 5 = 30.
        // A third value of 49 counts as level 4, the sum is 29 and the event stays away.
        survivor({{Pellin::SKILL_SCIENCE, 100}});
        survivor({{Pellin::SKILL_SCIENCE, 100}});
        survivor({{Pellin::SKILL_SCIENCE, third}});
    };
    // The events fit a function without arguments because they are static members; they need no
    // line object, so the table stays usable after fresh() has replaced `cure`. The lambdas reach
    // the colony through `this` when they run, and so see the new one too.
    const std::vector<Case> cases{
        {"helping scientists", [&] { scientists(50); }, [&] { scientists(49); }, &OpenCure::lotsaScientists,
         "协助研究", PlotCure::LOTSA_SCIENTISTS},
        {"antivenom", [this] { research(MissionTech::TECH_ZOMBIE_ANTIVENOM); },
         [this] { research(MissionTech::TECH_ZOMBIE_VITALS); }, &OpenCure::zombieTechs, "研究推进",
         PlotCure::ZOMBIE_TECHS},
        {"samples", [this] { fort().day = 30; }, [this] { fort().day = 29; }, &OpenCure::requestHorde,
         "Samples Requested", PlotCure::HORDE_REQUESTED},
        {"laptop", [this] { fort().numFood(20); }, [this] { fort().numFood(19); }, &OpenCure::buyLaptop,
         "商人古斯塔夫", ""},
    };
    for (const auto& c : cases) {
        for (const bool met : {false, true}) {
            fresh();
            // The scientist comes first and the condition after him: his key is dated back from
            // day 20, before the samples row moves the day to 29 or 30.
            scientistAtWork();
            (met ? c.meet : c.miss)();
            auto page = c.event();
            EXPECT_EQ(titleOf(page), met ? c.title : "none") << c.name;
            if (!met) {
                // The one key is the scientist's arrival, written by the helper.
                EXPECT_EQ(fort().plotEventDays.size(), 1u) << c.name << " recorded nothing";
                continue;
            }
            // The laptop is a question, and its key is written by the answer, so there is nothing
            // to check here yet.
            if (!c.key.empty()) {
                EXPECT_EQ(page->type, Result::TYPE_EVENT) << c.name;
                EXPECT_EQ(page->square(), lab) << c.name;
                // Compared with the current day and not with 20, because the samples row has moved
                // it to 30.
                EXPECT_EQ(keyDay(c.key), fort().day) << c.name;
                EXPECT_EQ(c.event(), nullptr) << c.name << " comes once";
            }
        }
    }
}

TEST_F(CureTest, TheLaptopCostsTwentyFoodWhenBoughtAndComesOnce) {
    auto doctor = scientistAtWork();
    // Exactly the price, so buying leaves nothing.
    fort().numFood(20);
    auto bought = answer(cure->buyLaptop(), 1);
    EXPECT_EQ(bought->title(), "商人古斯塔夫");
    EXPECT_EQ(bought->square(), lab);
    EXPECT_EQ(bought->mentionedPellin(), doctor);
    EXPECT_EQ(fort().numFood(), 0);
    EXPECT_EQ(bought->getStat(Result::STAT_FOOD), -20);
    EXPECT_EQ(keyDay(PlotCure::LAPTOP_YES), 20);
    // Plenty of food again, so that the missing offer can only come from the recorded purchase and
    // not from an empty store.
    fort().numFood(100);
    EXPECT_EQ(cure->buyLaptop(), nullptr);

    // Refused: no square, no cost, never offered again. Agreed after the food ran out: nothing.
    fort().plotEventDays.erase(PlotCure::LAPTOP_YES);
    // The offer is made with 100 food in store and answered with 5. The price is checked again at
    // the answer: nothing is paid and no key is written, which is why the next call can offer the
    // laptop once more.
    auto offer = cure->buyLaptop();
    fort().numFood(5);
    auto tooLate = answer(offer, 1);
    EXPECT_FALSE(fort().hasPlot(PlotCure::LAPTOP_YES));
    EXPECT_EQ(fort().numFood(), 5);
    EXPECT_EQ(tooLate->getStat(Result::STAT_FOOD), 0);
    fort().numFood(100);
    auto refused = answer(cure->buyLaptop(), 2);
    EXPECT_EQ(refused->square(), nullptr);
    EXPECT_EQ(fort().numFood(), 100);
    EXPECT_EQ(keyDay(PlotCure::LAPTOP_NO), 20);
    EXPECT_EQ(cure->buyLaptop(), nullptr);
}

TEST_F(CureTest, TheAssistantRequestAsksAgainAfterTenDaysAndEndsAfterASecondRefusal) {
    auto doctor = scientistAtWork();
    EXPECT_EQ(cure->giveAssistant(), nullptr) << "no science survivor";
    // The assistant's role makes this survivor unhurtable, and such a one is not asked for even
    // with enough science.
    auto hurt = survivor({{Pellin::SKILL_SCIENCE, 30}}, Pellin::NPC_CURE_ASSISTANT);
    EXPECT_EQ(cure->giveAssistant(), nullptr) << "the only one cannot be hurt";
    // The role is taken away first, because a survivor who cannot be hurt would outlive the kill.
    // With this one dead, the next survivor is the only candidate left.
    hurt->npcValue.clear();
    roster().killPellin(hurt, "Eaten");
    auto helper = survivor({{Pellin::SKILL_SCIENCE, 30}}, "", "Ida Roth", false);

    auto first = cure->giveAssistant();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), "要求助手");
    EXPECT_EQ(first->mentionedPellin(), helper);
    EXPECT_EQ(first->square(), lab);
    // The request lists the helper among the found survivors, yet the statistic stays 0: he
    // already lives in the colony and must not be counted as a newcomer.
    EXPECT_EQ(first->foundPellins, PellinList{helper});
    EXPECT_EQ(first->getStat(Result::STAT_FOUND_PELLINS), 0);
    EXPECT_TRUE(says(first, "Ida Roth"));
    EXPECT_FALSE(says(first, "又"));
    auto refused = answer(first, 2);
    EXPECT_EQ(refused->mentionedPellin(), doctor);
    EXPECT_EQ(keyDay(PlotCure::ASSISTANT_NO), 20);

    // Rows for the two sides of the ten-day wait after a refusal.
    struct Case {
        int daysAfter;
        bool asks;
    };
    for (const auto& c : std::vector<Case>{{9, false}, {10, true}}) {
        // Dates the same refusal anew for each row. The second row leaves it ten days old, which
        // the next request relies on.
        recordedAgo(PlotCure::ASSISTANT_NO, c.daysAfter);
        EXPECT_EQ(cure->giveAssistant() != nullptr, c.asks) << c.daysAfter << " days after the refusal";
    }
    auto again = cure->giveAssistant();
    EXPECT_TRUE(says(again, "又")) << "the ask-again text";
    const auto items = fort().equipment.size();
    auto twice = answer(again, 2);
    EXPECT_EQ(keyDay(PlotCure::ASSISTANT_NO_TWICE), 20);
    // The second refusal yields an item, as turning the scientist away does, but here it is a
    // chemistry kit.
    EXPECT_EQ(twice->getStat(Result::STAT_EQUIPMENT), 1);
    ASSERT_EQ(fort().equipment.size(), items + 1);
    EXPECT_EQ(fort().equipment.back()->type, EquipType::CHEMISTRY_KIT);
    // Dated well past the ten days, so that the wait cannot be the reason for the silence; the
    // second refusal is.
    recordedAgo(PlotCure::ASSISTANT_NO, 15);
    EXPECT_EQ(cure->giveAssistant(), nullptr) << "no more requests";
    EXPECT_FALSE(helper->isUnhurtable());
}

TEST_F(CureTest, AnAssistantLeavesHisWorkAndItemForThePostAndCannotBeHurt) {
    scientistAtWork();
    auto helper = survivor({{Pellin::SKILL_SCIENCE, 30}});
    give(helper, EquipType::SCIENCE_BOOKS);
    // A crew of one, so taking the helper away leaves the mission empty and it must end.
    auto work = recordingMission({helper}, home[3]);
    auto outcome = answer(cure->giveAssistant(), 1);
    EXPECT_EQ(outcome->title(), "要求助手");
    EXPECT_EQ(outcome->mentionedPellin(), helper);
    EXPECT_EQ(outcome->square(), lab);
    EXPECT_EQ(PlotCure::assistant(), helper);
    EXPECT_TRUE(helper->isUnhurtable());
    EXPECT_EQ(helper->equipment(), nullptr);
    EXPECT_TRUE(work->finished) << "left without a crew";
    EXPECT_EQ(helper->mission(), PlotCure::post());
    EXPECT_EQ(keyDay(PlotCure::ASSISTANT_YES), 20);
    // Three ways to come to harm are tried: being picked as a victim, being injured, and being
    // killed outright. None may touch him while he has the role.
    EXPECT_EQ(PellinManager::pickPellinToHurt({helper}), nullptr);
    EXPECT_FALSE(PellinManager::maybeInjurePellin(helper, 50));
    roster().killPellin(helper, "Eaten");
    EXPECT_FALSE(helper->dead);
    // Moves the answer back 15 days, so that no wait explains why the request does not return.
    recordedAgo(PlotCure::ASSISTANT_YES, 15);
    EXPECT_EQ(cure->giveAssistant(), nullptr);
}

// ---- The hooks ----

TEST_F(CureTest, TheDogIsOfferedOnlyInTheMiddlePhaseAndOnce) {
    auto dog = std::make_shared<tolvane2::fort::Equipment>(EquipType::DOG_SMALL, false, nullptr, "Rex");
    auto lost = [this] {
        // A new page for each call, with people, a kill count and an injured survivor on it. The
        // checks below show that the dog's offer carries all of these over, so the mission's own
        // report is not lost when the offer takes its place.
        auto page = std::make_shared<Result>(Result::TYPE_MISSION, "任务完成", home[2], std::nullopt,
                                             people[0], PellinList{people[0], people[1]});
        page->addStatChange(Result::STAT_KILLED_ZOMBIES, 3);
        page->injuredPellins.push_back(people[1]);
        return page;
    };
    EXPECT_EQ(cure->dogDied(lost(), dog), nullptr) << "before the arrival";
    scientistAtWork();
    auto offer = cure->dogDied(lost(), dog);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title(), "狗死了");
    EXPECT_EQ(offer->mentionedPellin(), people[0]);
    EXPECT_EQ(offer->square(), home[2]);
    EXPECT_EQ(offer->pellinsClone(), (PellinList{people[0], people[1]}));
    EXPECT_EQ(offer->getStat(Result::STAT_KILLED_ZOMBIES), 3);
    EXPECT_EQ(offer->injuredPellins, PellinList{people[1]});
    EXPECT_TRUE(says(offer, "Rex"));
    EXPECT_TRUE(says(offer, PlotCure::SCIENTIST_NAME));

    // Taken after the offer, so the ten points lost are the price of giving the dog away and not
    // of its death.
    const int morale = fort().morale();
    auto given = answer(offer, 1);
    EXPECT_EQ(given->title(), "狗死了");
    EXPECT_EQ(given->square(), home[2]);
    EXPECT_EQ(fort().morale(), morale - 10);
    EXPECT_EQ(keyDay(PlotCure::ZOMBIE_DOG_YES), 20);
    EXPECT_EQ(cure->dogDied(lost(), dog), nullptr) << "after an answer";

    // Removing the answer opens the offer again without building a new colony.
    fort().plotEventDays.erase(PlotCure::ZOMBIE_DOG_YES);
    answer(cure->dogDied(lost(), dog), 2);
    EXPECT_EQ(keyDay(PlotCure::ZOMBIE_DOG_NO), 20);
    // Still only ten below the start: burying the dog costs nothing more.
    EXPECT_EQ(fort().morale(), morale - 10);
    fort().plotEventDays.erase(PlotCure::ZOMBIE_DOG_NO);
    // Four quiet points and the laptop make five, which closes the middle phase and the dog's
    // offer with it.
    holdQuietPoints(4);
    recordedAgo(PlotCure::LAPTOP_YES, 9);
    EXPECT_EQ(cure->dogDied(lost(), dog), nullptr) << "after five points";
}

TEST_F(CureTest, TheHordeIsWantedFromTheRequestUntilTheObservationsCome) {
    // One row: which keys are set, how many points are held, and whether a horde is then wanted.
    struct Case {
        bool started;
        bool requested;
        bool collected;
        int points;
        bool wanted;
    };
    // Only the third row has the arrival and the request, no observations yet and fewer than five
    // points. Each other row breaks one of these conditions.
    const std::vector<Case> cases{
        {false, true, false, 0, false}, {true, false, false, 0, false}, {true, true, false, 0, true},
        {true, true, true, 0, false},   {true, true, false, 5, false},
    };
    for (const auto& c : cases) {
        fort().plotEventDays.clear();
        // Only keys are written here; no scientist and no post are made, so the answer has to come
        // from the keys alone.
        if (c.started) recordedAgo(PlotCure::SCIENTIST_JOINS_YES, 10);
        if (c.requested) recordedAgo(PlotCure::HORDE_REQUESTED, 5);
        if (c.collected) recordedAgo(PlotCure::HORDE_COLLECTED, 1);
        // The list of quiet points has just four entries. For the row with five, the laptop key
        // supplies the last one.
        holdQuietPoints(std::min(c.points, 4));
        if (c.points == 5) recordedAgo(PlotCure::LAPTOP_YES, 3);
        EXPECT_EQ(cure->hordeRequested(), c.wanted)
            << c.started << c.requested << c.collected << " points " << c.points;
    }
}

// ---- The end ----

TEST_F(CureTest, TheExplosionFollowsTheNoisesAfterFiveDaysAndKillsBothWithoutMoraleLoss) {
    auto doctor = atTheEnd(4);
    auto helper = survivor({{Pellin::SKILL_SCIENCE, 30}}, Pellin::NPC_CURE_ASSISTANT);
    // The role alone does not put the helper to work, so he is added to the post by hand.
    PlotCure::post()->addPellin(helper);
    EXPECT_EQ(cure->doPlot(), nullptr) << "four days after the noises";
    recordedAgo(PlotCure::STRANGE_NOISES, 5);
    // Kept from before the explosion, since the line no longer finds a post afterwards and the
    // test still has to see that this one finished.
    auto work = PlotCure::post();
    const int morale = fort().morale();

    auto page = cure->doPlot();
    ASSERT_EQ(titleOf(page), "实验室爆炸");
    EXPECT_EQ(page->type, Result::TYPE_OPTIONS);
    EXPECT_EQ(page->square(), lab);
    EXPECT_EQ(page->mentionedPellin(), doctor);
    // The scientist comes first and the assistant second; the comparison depends on the order.
    EXPECT_EQ(page->killedPellins, (PellinList{doctor, helper}));
    EXPECT_EQ(page->getStat(Result::STAT_KILLED_PELLINS), 2);
    EXPECT_EQ(fort().morale(), morale);
    EXPECT_TRUE(doctor->dead);
    EXPECT_TRUE(helper->dead);
    EXPECT_EQ(doctor->howDied, "Killed while experimenting");
    EXPECT_TRUE(work->finished);
    EXPECT_EQ(PlotCure::post(), nullptr);
    EXPECT_EQ(keyDay(PlotCure::EXPLORE_AVAILABLE), 20);
    // Found by their roles, dead as they are.
    EXPECT_EQ(PlotCure::scientist(), doctor);
    EXPECT_EQ(PlotCure::assistant(), helper);

    auto search = answer(page, 1);
    EXPECT_EQ(search->title(), "实验室爆炸");
    EXPECT_EQ(search->square(), lab);
    // Agreeing only offers the search mission on its screen; the colony still has to choose a crew
    // and start it.
    ASSERT_EQ(screens().missionsOpened.size(), 1u);
    auto offered = screens().missionsOpened.back();
    EXPECT_TRUE(offered->isKind<MissionPlotCureInvestigate>());
    EXPECT_EQ(offered->square, lab);
    EXPECT_TRUE(offered->canShow());

    // The same page is answered a second time, this time with the other option. The count of
    // opened missions must stay at the one from the first answer.
    auto later = answer(page, 2);
    EXPECT_EQ(later->square(), lab);
    EXPECT_EQ(screens().missionsOpened.size(), 1u) << "no mission screen for a later search";
    EXPECT_EQ(cure->doPlot(), nullptr) << "nothing until the search";
}

TEST_F(CureTest, TheExplosionWaitsForSomebodyIdleAndRecordsNothingMeanwhile) {
    atTheEnd(9);
    // One mission for each survivor, spread over home squares 1, 2, 3, 1 and so on, which keeps
    // square 0, the laboratory, out of it. Nine days have passed since the noises, more than the
    // five needed, so only the lack of idle people holds the explosion back.
    for (std::size_t i = 0; i < people.size(); ++i) recordingMission({people[i]}, home[1 + i % 3]);
    EXPECT_EQ(cure->doPlot(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotCure::EXPLORE_AVAILABLE));
    EXPECT_FALSE(PlotCure::scientist()->dead);
}

TEST_F(CureTest, PointsCompleteBeforeTheNoisesGiveTheNoisesFirstSoTheEndingStaysReachable) {
    // Five points came in while the middle step was waiting out its gap: the noises were never heard.
    scientistAtWork(1);
    // Four points here and the laptop make five, so the middle phase closes without the noises.
    // They then come although the latest key is only one day old, and the wait for the explosion
    // starts with them: nothing on day 24, the explosion on day 25.
    holdQuietPoints(4);
    recordedAgo(PlotCure::LAPTOP_YES, 1);
    ASSERT_FALSE(cure->pointsInProgress());
    auto page = cure->doPlot();
    EXPECT_EQ(titleOf(page), "奇怪的声音");
    EXPECT_EQ(keyDay(PlotCure::STRANGE_NOISES), 20);
    fort().day += 4;
    EXPECT_EQ(cure->doPlot(), nullptr);
    fort().day += 1;
    EXPECT_EQ(titleOf(cure->doPlot()), "实验室爆炸");
}

TEST_F(CureTest, AnExplosionWithoutALaboratoryGivesItsPageWithoutAMission) {
    // The laboratory fell before the explosion, or after it while the report stayed open.
    for (const bool before : {true, false}) {
        // Each case needs its own colony, because the explosion has killed the scientist and
        // written its key.
        fresh();
        atTheEnd(5);
        if (before) lab->setFortified(false);
        auto page = cure->doPlot();
        ASSERT_EQ(titleOf(page), "实验室爆炸") << before;
        // The page names the square only if the laboratory was still there when the page was made.
        EXPECT_EQ(page->square(), before ? nullptr : lab);
        EXPECT_TRUE(PlotCure::scientist()->dead);
        if (!before) lab->setFortified(false);
        auto outcome = answer(page, 1);
        EXPECT_EQ(outcome->title(), "实验室爆炸");
        EXPECT_EQ(outcome->square(), nullptr);
        EXPECT_FALSE(outcome->possibleText.empty());
        EXPECT_TRUE(screens().missionsOpened.empty()) << before;
        // A mission without a square must not be left in the colony; the save that follows covers
        // the same ground from the other side.
        for (const auto& m : fort().missions) EXPECT_TRUE(m->square) << m->toString();
        EXPECT_TRUE(tolvane2::game::SaveFormat::write(1, 0)) << "the game still saves";
    }
}

TEST_F(CureTest, TheCureIsOfferedFiveDaysAfterTheSearchInAFortifiedLaboratory) {
    atTheEnd(15);
    // The explosion is set up by hand: the post ends, the scientist is dead and the key is
    // written. The test can then choose the day of the search freely.
    PlotCure::post()->cancel();
    roster().killPellin(PlotCure::scientist(), PlotCure::CAUSE_OF_DEATH, true);
    recordedAgo(PlotCure::EXPLORE_AVAILABLE, 15);
    // The first laboratory is lost, so the offer has to find the second one on another square.
    lab->setFortified(false);
    lab->setPermasafe(false);
    auto other = home[2];
    other->setType(MapSquareType::laboratory);

    // One day short of the five-day wait; the same key is dated one day earlier below to meet it.
    recordedAgo(PlotCure::EXPLORED_LAB, 4);
    EXPECT_EQ(titleOf(cure->doPlot()), "none");
    recordedAgo(PlotCure::EXPLORED_LAB, 5);
    auto running = recordingMission({people[0]}, other);
    auto page = cure->doPlot();
    ASSERT_EQ(titleOf(page), "研究翻译");
    EXPECT_EQ(page->square(), other);
    EXPECT_EQ(page->mentionedPellin(), PlotCure::scientist());
    EXPECT_TRUE(says(page, PlotCure::SCIENTIST_NAME));
    EXPECT_EQ(keyDay(PlotCure::CURE_AVAILABLE), 20);

    // Putting it off is tried first, because it must leave the running mission alone, while
    // agreeing ends that mission to free the laboratory.
    auto later = answer(page, 2);
    EXPECT_EQ(later->square(), other);
    EXPECT_FALSE(running->finished);
    auto research = answer(page, 1);
    EXPECT_EQ(research->square(), other);
    EXPECT_TRUE(running->finished);
    ASSERT_EQ(screens().missionsOpened.size(), 1u);
    EXPECT_TRUE(screens().missionsOpened.back()->isKind<MissionPlotWinCure>());
    EXPECT_EQ(screens().missionsOpened.back()->square, other);
    // The offer has been recorded and does not come a second time.
    EXPECT_EQ(cure->doPlot(), nullptr);
}

TEST_F(CureTest, TheCureOfferNeedsALaboratoryAndSomebodyIdle) {
    struct Case {
        bool withLab;
        bool idle;
        bool offered;
    };
    // Each of the first two rows lacks one condition, and the last has both.
    for (const auto& c : std::vector<Case>{{false, true, false}, {true, false, false}, {true, true, true}}) {
        fresh();
        atTheEnd(15);
        recordedAgo(PlotCure::EXPLORE_AVAILABLE, 15);
        recordedAgo(PlotCure::EXPLORED_LAB, 10);
        if (!c.withLab) lab->setFortified(false);
        if (!c.idle) {
            for (std::size_t i = 0; i < people.size(); ++i) recordingMission({people[i]}, home[1 + i % 3]);
        }
        EXPECT_EQ(titleOf(cure->cureAvailable()), c.offered ? "研究翻译" : "none");
        // The key is written exactly when the page appears, so an offer that was held back can
        // still come on a later day.
        EXPECT_EQ(fort().hasPlot(PlotCure::CURE_AVAILABLE), c.offered);
    }
}

TEST_F(CureTest, ACureOfferAnsweredAfterItsLaboratoryFellUsesAnotherOrNone) {
    atTheEnd(15);
    recordedAgo(PlotCure::EXPLORE_AVAILABLE, 15);
    recordedAgo(PlotCure::EXPLORED_LAB, 10);
    lab->setPermasafe(false);
    auto page = cure->cureAvailable();
    // Becomes a laboratory only after the page was made, so the answer has to look for one again
    // instead of relying on the square in the page.
    auto other = home[1];
    other->setType(MapSquareType::laboratory);
    lab->setFortified(false);
    auto research = answer(page, 1);
    EXPECT_EQ(research->square(), other);
    ASSERT_EQ(screens().missionsOpened.size(), 1u);
    EXPECT_EQ(screens().missionsOpened.back()->square, other);

    other->setFortified(false);
    // The same page once more, now with no laboratory left: a page without a square, and no
    // further mission opened.
    auto none = answer(page, 1);
    EXPECT_EQ(none->square(), nullptr);
    EXPECT_EQ(screens().missionsOpened.size(), 1u);
}

TEST_F(CureTest, AnswersAboutALaboratoryOrPostThatIsGoneRecordNothing) {
    // The scientist let in after every laboratory was lost.
    research(MissionTech::TECH_SIGNALS);
    // The question is asked while the laboratory stands and answered after it has fallen. The
    // answer must then bring neither a scientist nor a post nor a key.
    auto arrival = cure->doPlot();
    lab->setFortified(false);
    auto noLab = answer(arrival, 1);
    EXPECT_EQ(noLab->title(), "神秘的科学家");
    EXPECT_FALSE(fort().hasPlot(PlotCure::SCIENTIST_JOINS_YES));
    EXPECT_EQ(PlotCure::scientist(), nullptr);
    EXPECT_TRUE(fort().missions.empty());

    // An assistant given after the post ended.
    lab->setFortified(true);
    scientistAtWork();
    auto helper = survivor({{Pellin::SKILL_SCIENCE, 30}});
    // Asked while the post still runs; the post is cancelled before the answer, which has to
    // notice that.
    auto request = cure->giveAssistant();
    PlotCure::post()->cancel();
    EXPECT_EQ(cure->giveAssistant(), nullptr) << "no post, no request";
    auto noPost = answer(request, 1);
    EXPECT_EQ(noPost->title(), "要求助手");
    EXPECT_FALSE(fort().hasPlot(PlotCure::ASSISTANT_YES));
    EXPECT_EQ(PlotCure::assistant(), nullptr);
    EXPECT_FALSE(helper->isUnhurtable());
}

// ---- The whole line ----

// From the arrival to the cure ending, day by day, every question answered "是", the missions the
// answers offer crewed and worked to their end: the keys come in their order and gaps.
TEST_F(CureTest, TheLinePlaysThroughToTheCureEnding) {
    research(MissionTech::TECH_ZOMBIE_VITALS);
    research(MissionTech::TECH_ZOMBIE_ANTIVENOM);
    // More than enough for the laptop, so food never holds the line up.
    fort().numFood(500);
    // A laboratory built before he came counts from his arrival on.
    recordedAgo(PlotCure::BUILT_LAB, 15);
    // Five skilled survivors, so that some stay idle for the search after one has left as the
    // assistant.
    for (int i = 0; i < 5; ++i) survivor({{Pellin::SKILL_SCIENCE, 100}, {Pellin::SKILL_SOLDIERING, 100}});
    std::vector<std::string> titles;
    MissionPtr search, win;
    // Stops at the first ending. Day 200 is only a limit that keeps a stuck line from looping for
    // ever; the check for the ending then fails.
    for (int day = 20; day < 200 && screens().endingsPlayed.empty(); ++day) {
        // The day is set directly and only the cure line and its missions are moved on, so nothing
        // else in the colony interferes.
        fort().day = day;
        if (auto page = cure->doPlot()) {
            titles.push_back(page->title());
            if (asChoice(page)) answer(page, 1);
        }
        for (const auto& m : screens().missionsOpened) {
            // Opened missions stay in the list, so the ones already under way are passed over.
            if (m->started()) continue;
            PellinList crew;
            // Up to nine for the cure research and two for the search. Only idle survivors with
            // full science are taken.
            const std::size_t most = m->isKind<MissionPlotWinCure>() ? 9 : 2;
            for (const auto& p : roster().idlePellins()) {
                if (p->getSkillRaw(Pellin::SKILL_SCIENCE) >= 100 && crew.size() < most) crew.push_back(p);
            }
            m->replacePellins(crew);
            fort().missions.push_back(m);
            m->start();
            (m->isKind<MissionPlotWinCure>() ? win : search) = m;
        }
        // Each mission advances once a day, beginning on the day it was started, until it is
        // finished.
        for (const auto& m : std::vector<MissionPtr>{search, win}) {
            if (m && !m->finished) m->advance();
        }
        // The searched laboratory went back to the zombies: the colony turns another building into one.
        if (fort().hasPlot(PlotCure::EXPLORED_LAB)) home[3]->setType(MapSquareType::laboratory);
    }
    // Stops here if the line never finished, because the checks below read the first and last
    // title.
    ASSERT_EQ(screens().endingsPlayed, std::vector<std::string>{"cure"});
    EXPECT_EQ(titles.front(), "神秘的科学家");
    EXPECT_EQ(titles.back(), "研究翻译");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "奇怪的声音"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "实验室爆炸"), titles.end());

    auto at = [this](const std::string& key) { return keyDay(key); };
    EXPECT_EQ(at(PlotCure::SCIENTIST_JOINS_YES), 20);
    // At least five days and not exactly five, since a step may also have to wait for idle people
    // or a laboratory.
    EXPECT_GE(at(PlotCure::EXPLORE_AVAILABLE), at(PlotCure::STRANGE_NOISES) + 5);
    EXPECT_GE(at(PlotCure::CURE_AVAILABLE), at(PlotCure::EXPLORED_LAB) + 5);
    EXPECT_GT(at(PlotCure::EXPLORED_LAB), 0);
    EXPECT_GT(at(PlotCure::SCIENTIST_END), at(PlotCure::CURE_AVAILABLE));
    EXPECT_GT(at(PlotCure::WIN_CURE_RESEARCHED), 0);
    // The middle events came at least four days apart.
    std::vector<int> middle;
    for (const auto& key : {PlotCure::LOTSA_SCIENTISTS, PlotCure::ZOMBIE_TECHS, PlotCure::LAPTOP_YES,
                            PlotCure::ASSISTANT_YES, PlotCure::STRANGE_NOISES}) {
        // Only keys that were recorded are taken: two missing ones would both read as day 0 and
        // fail the gap check.
        if (fort().hasPlot(key)) middle.push_back(at(key));
    }
    // The events may come in any order, so the days are sorted before neighbours are compared.
    std::sort(middle.begin(), middle.end());
    for (std::size_t i = 1; i < middle.size(); ++i) EXPECT_GE(middle[i] - middle[i - 1], 4);
    EXPECT_EQ(cure->doPlot(), nullptr) << "the line is over";
    EXPECT_FALSE(lab->isFortified()) << "the laboratory went back to the zombies";
}

// ---- The texts ----

TEST_F(CureTest, EveryPageHasOneCandidateWithEveryTagFilledAndTheCureOfferSwearsOnlyWhenAsked) {
    namespace cure_texts = tolvane2::events::plot::cure_texts;
    // The names serve the failure messages and pick out the cure offer below. A new text table has
    // to be added here by hand to be covered.
    const std::vector<std::pair<const char*, const tolvane2::mission::texts::Lines*>> tables{
        {"ARRIVAL", &cure_texts::ARRIVAL},
        {"ARRIVAL_LET_IN", &cure_texts::ARRIVAL_LET_IN},
        {"ARRIVAL_TURNED_AWAY", &cure_texts::ARRIVAL_TURNED_AWAY},
        {"STRANGE_NOISES", &cure_texts::STRANGE_NOISES},
        {"HELPING_SCIENTISTS", &cure_texts::HELPING_SCIENTISTS},
        {"ANTIVENOM", &cure_texts::ANTIVENOM},
        {"LAPTOP_OFFER", &cure_texts::LAPTOP_OFFER},
        {"LAPTOP_BOUGHT", &cure_texts::LAPTOP_BOUGHT},
        {"LAPTOP_REFUSED", &cure_texts::LAPTOP_REFUSED},
        {"SAMPLES_REQUESTED", &cure_texts::SAMPLES_REQUESTED},
        {"ASSISTANT_FIRST_ASK", &cure_texts::ASSISTANT_FIRST_ASK},
        {"ASSISTANT_ASK_AGAIN", &cure_texts::ASSISTANT_ASK_AGAIN},
        {"ASSISTANT_GIVEN", &cure_texts::ASSISTANT_GIVEN},
        {"ASSISTANT_REFUSED", &cure_texts::ASSISTANT_REFUSED},
        {"ASSISTANT_REFUSED_TWICE", &cure_texts::ASSISTANT_REFUSED_TWICE},
        {"DOG_OFFER", &cure_texts::DOG_OFFER},
        {"DOG_GIVEN", &cure_texts::DOG_GIVEN},
        {"DOG_BURIED", &cure_texts::DOG_BURIED},
        {"EXPLOSION", &cure_texts::EXPLOSION},
        {"EXPLOSION_SEARCH", &cure_texts::EXPLOSION_SEARCH},
        {"EXPLOSION_LATER", &cure_texts::EXPLOSION_LATER},
        {"CURE_OFFER", &cure_texts::CURE_OFFER},
        {"CURE_RESEARCH", &cure_texts::CURE_RESEARCH},
        {"CURE_LATER", &cure_texts::CURE_LATER},
        {"NO_LAB_FOR_SCIENTIST", &cure_texts::NO_LAB_FOR_SCIENTIST},
        {"NO_POST_FOR_ASSISTANT", &cure_texts::NO_POST_FOR_ASSISTANT},
        {"NO_LAB_TO_SEARCH", &cure_texts::NO_LAB_TO_SEARCH},
        {"NO_LAB_FOR_CURE", &cure_texts::NO_LAB_FOR_CURE},
    };
    // A name that would break the markup if it were not escaped.
    people[0]->pellinName("Jo [Bo] <Li>");
    // The cure offer's text under each language setting, for the comparison at the end.
    std::map<bool, std::string> cureOffer;
    for (const bool harsh : {false, true}) {
        tolvane2::game::Player::harshLanguage(harsh);
        for (const auto& [name, lines] : tables) {
            SCOPED_TRACE(testing::Message() << name << (harsh ? ", harsh" : ", mild"));
            auto page = std::make_shared<Result>(Result::TYPE_EVENT, "", lab, std::nullopt, people[0]);
            // Starts before the lines are added, so that anything written to the trace while the
            // tags are filled is caught.
            platform::services::TraceCapture trace;
            tolvane2::mission::texts::addLines(*page, *lines, {"Rex", PlotCure::SCIENTIST_NAME});
            // Has to stop on failure, because the checks below read the first candidate.
            ASSERT_EQ(count(page), 1);
            EXPECT_EQ(trace.text(), "");
            // A tag left unfilled and a bracket from the survivor's name that was not escaped
            // would both show up as one of these two characters.
            EXPECT_EQ(page->possibleText[0].find('['), std::string::npos) << page->possibleText[0];
            EXPECT_EQ(page->possibleText[0].find('<'), std::string::npos) << page->possibleText[0];
            // Turned into a string first, so that the characters are compared and not the two
            // pointers.
            if (std::string(name) == "CURE_OFFER") cureOffer[harsh] = page->possibleText[0];
        }
    }
    // Both settings must give different texts, with the swear word only in the harsh one.
    EXPECT_NE(cureOffer[true], cureOffer[false]);
    EXPECT_NE(cureOffer[true].find("混蛋"), std::string::npos);
    EXPECT_EQ(cureOffer[false].find("混蛋"), std::string::npos);
}

}  // namespace
