// The helicopter story line: its phases from the keys, the gap between its events, each event's
// conditions and the outcomes of its choices, the end step that offers the repair, the builder and
// part hooks, and the whole line played from the wreck to the flight.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "support/Screens.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/mission/MissionPlotWinAirport.h"

namespace {

using namespace plot_testing;
using testing_support::screens;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotAirport;
using tolvane2::fort::EquipType;
using tolvane2::mission::Mission;
using tolvane2::mission::MissionPlotWinAirport;

// The line's steps and events, callable from a test.
class OpenAirport : public PlotAirport {
  public:
    using PlotAirport::airport;
    using PlotAirport::doPlotEnd;
    using PlotAirport::doPlotPoints;
    using PlotAirport::electricity;
    using PlotAirport::flamethrower;
    using PlotAirport::hasTools;
    using PlotAirport::lazypellin;
    using PlotAirport::lotsaBuilders;
    using PlotAirport::manhunt;
    using PlotAirport::plotFinished;
    using PlotAirport::points;
    using PlotAirport::pointsStarted;
};

// A church story line in its middle phase, so that its writer may speak.
class EmbraceUnderWay : public tolvane2::events::plot::PlotEmbrace {
  public:
    // Forces the middle phase with no church keys recorded, so the zombie book test can switch the
    // writer's branch on by installing this object in PlotManager.
    bool pointsInProgress() const override { return true; }
};

// A small colony on day 20: a two by two home, a heliport held apart from it, a mall and a church
// still outside the fort, and four plain survivors. None of them has a building skill, tools,
// power or a church to read in, so at the start the saboteur hunt is the one event whose
// conditions hold, and each test adds what its own event needs.
class AirportTest : public EventsFixture {
  protected:
    // Runs again in the middle of a test through again(), so whatever it fills must be assigned
    // afresh or emptied first.
    void SetUp() override {
        EventsFixture::SetUp();
        // The home covers (4,4) to (5,5). The flamethrower test counts on this: (3,4) and (6,5)
        // lie just outside it, on its two sides.
        home = {fortified(4, 4, MapSquareType::apartment), fortified(5, 4, MapSquareType::apartment),
                fortified(4, 5, MapSquareType::burbs), fortified(5, 5, MapSquareType::burbs)};
        // Held from the start, because the line's later steps look at whether the heliport is
        // still in the fort. Tests that need it lost switch it off with setFortified.
        heliport = fortified(7, 2, MapSquareType::airportBroken);
        mall = put(2, 7, MapSquareType::mall);
        church = put(1, 1, MapSquareType::church);
        finishMap();
        for (int i = 0; i < 4; ++i) people.push_back(survivor({}, "", "Ada" + std::to_string(i) + " Vance"));
        // Day 20 makes "30 days ago" day -10. Negative days do no harm here, since it is the
        // distance to today that counts.
        fort().day = 20;
        fort().numFood(100);
        // Away from zero, so that the five points the hunt costs show up in full: 60 becomes 55.
        fort().morale(60);
        // The same object goes into PlotManager, so code that finds the line through the manager
        // and tests that call it through this field work on one line.
        line = std::make_shared<OpenAirport>();
        PlotManager::plotAirport = line;
    }
    void TearDown() override {
        // The random source is shared by the whole process. Clearing it before the base fixture
        // goes down keeps one test's source from reaching the next.
        Utils::setRandomSource(nullptr);
        EventsFixture::TearDown();
    }

    // Writes the key straight into the fort, without playing the event. A second call for the same
    // key replaces its day, and the gap test builds on that.
    void recordedAgo(const std::string& key, int daysAgo) {
        fort().plotEventDays[key] = fort().day - daysAgo;
    }
    // A missing key reads as day 0 through the index operator. With the day at 20 or later in
    // these tests, that counts as not recorded today.
    bool recordedToday(const std::string& key) { return fort().plotEventDays[key] == fort().day; }
    // The line under way: the heliport reclaimed long ago.
    void started() { recordedAgo(PlotAirport::FORTIFIED_AIRPORT, 30); }
    // Sets the progress directly to 100, the value at which the power event accepts the topic as
    // known.
    void research(const std::string& topic) { fort().techProgress[topic] = 100; }
    // Every point of the line but these, recorded long ago, so that no event is due.
    void pointsOtherThan(const std::vector<std::string>& keep) {
        // Goes through the nine point keys and no others, so the reclaiming and the answers that
        // earn no point stay as they were. A key in keep is merely left alone: if it was recorded
        // before, it remains.
        for (const auto& key : PlotAirport::POINTS) {
            if (std::find(keep.begin(), keep.end(), key) == keep.end()) recordedAgo(key, 30);
        }
    }
    // A missing page counts as not saying the words, so a failed event gives a failed expectation
    // and not a crash. Every possible text is searched, because a page may carry several.
    static bool says(const ResultPtr& page, const std::string& words) {
        if (!page) return false;
        for (const auto& text : page->possibleText) {
            if (text.find(words) != std::string::npos) return true;
        }
        return false;
    }
    // Survivors with the building value (100: level 10).
    PellinList builders(int count, int value = 100) {
        // Ten points of value make one level: two builders at 100 reach 20 levels, while one at
        // 100 and one at 90 reach 19. The names start again at Bo0 with each call.
        PellinList out;
        for (int i = 0; i < count; ++i)
            out.push_back(
                survivor({{Pellin::SKILL_BUILDING, value}}, "", "Bo" + std::to_string(i) + " Hart"));
        return out;
    }
    // Puts the crew on a mission from the first home square, which takes them out of the idle
    // survivors that the reading choice and the repair offer look for.
    void busy(const PellinList& crew) { onMission(crew, home[0]); }
    // A fresh colony laid out as at the start of the test.
    void again() {
        // SetUp appends to this list. Without the clearing, people[0] would still be a survivor of
        // the colony before, and the new four would sit behind the old ones.
        people.clear();
        SetUp();
    }
    int keysRecordedToday() {
        // Keys written by recordedAgo with a day count above zero are not counted, so after a
        // setup of that kind the result is what the event itself recorded.
        int n = 0;
        for (const auto& [key, day] : fort().plotEventDays) n += day == fort().day ? 1 : 0;
        return n;
    }

    std::shared_ptr<OpenAirport> line;
    SquareList home;
    SquarePtr heliport, mall, church;
    // Just the four survivors of SetUp. Those a test adds later are not in here, so busy(people)
    // leaves a newcomer idle.
    PellinList people;
};

// The phase is worked out from the recorded keys alone: started needs the reclaiming, the middle
// lasts while there are fewer than five points, and finished needs the end key. The builder is
// wanted in the middle as long as he has not been found.
TEST_F(AirportTest, ThePhaseFollowsTheKeysAndOnlyTheNinePointsCount) {
    struct Case {
        std::vector<std::string> held;
        bool started, middle, finished, wantsBuilder;
    };
    const std::string F = PlotAirport::FORTIFIED_AIRPORT;
    // The cases sit on both sides of the limit of five. The fourth has four points with the found
    // builder and is still in the middle; the fifth has three, because its last three keys earn
    // nothing; the sixth has five and has left the middle. The second has five points too, but
    // without the reclaiming it has not even started.
    const std::vector<Case> cases{
        {{}, false, false, false, false},
        // Points without the reclaiming do not start it.
        {{PlotAirport::ELECTRICITY, PlotAirport::HAS_TOOLS, PlotAirport::FOUND_PART, PlotAirport::MANHUNT_YES,
          PlotAirport::LAZYGUY_AIRPORT},
         false,
         false,
         false,
         false},
        {{F}, true, true, false, true},
        {{F, PlotAirport::FOUND_BUILDER}, true, true, false, false},
        {{F, PlotAirport::FOUND_BUILDER, PlotAirport::ELECTRICITY, PlotAirport::LOTSA_BUILDERS,
          PlotAirport::HAS_TOOLS},
         true,
         true,
         false,
         false},
        // The answers that are no points leave it in the middle.
        {{F, PlotAirport::ELECTRICITY, PlotAirport::LOTSA_BUILDERS, PlotAirport::HAS_TOOLS,
          PlotAirport::FLAMETHROWER_YES, PlotAirport::MANHUNT_NO, PlotAirport::LAZYGUY_EMBRACE},
         true,
         true,
         false,
         true},
        // The merchant's part is the fifth point.
        {{F, PlotAirport::ELECTRICITY, PlotAirport::LOTSA_BUILDERS, PlotAirport::HAS_TOOLS,
          PlotAirport::FLAMETHROWER_NO, PlotAirport::MERCHANT_SOLD_PART},
         true,
         false,
         false,
         false},
        {{F, PlotAirport::ELECTRICITY, PlotAirport::LOTSA_BUILDERS, PlotAirport::HAS_TOOLS,
          PlotAirport::FLAMETHROWER_NO, PlotAirport::MANHUNT_YES, PlotAirport::FIXING_READY,
          PlotAirport::AIRPORT_END},
         true,
         false,
         true,
         false},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(testing::Message() << "case " << n);
        fort().plotEventDays.clear();
        // The age is the same for every key, as the phase depends on which keys are there and not
        // on how old they are.
        for (const auto& key : c.held) recordedAgo(key, 10);
        EXPECT_EQ(line->pointsStarted(), c.started);
        // Started stays true after the middle has ended, so the two must be checked apart: with
        // five points the line is started, out of the middle and not yet finished.
        EXPECT_EQ(line->pointsInProgress(), c.middle);
        EXPECT_EQ(line->plotFinished(), c.finished);
        EXPECT_EQ(line->builderRequested(), c.wantsBuilder);
    }
    // Guards the arithmetic of this file: pointsOtherThan with four keys left out has to leave
    // exactly five points. A tenth key would upset that without a word, so it fails here first.
    EXPECT_EQ(PlotAirport::POINTS.size(), 9u);
}

TEST_F(AirportTest, UntilTheHeliportIsReclaimedTheLineTellsNothing) {
    research(MissionTech::TECH_ELECTRICITY);
    // Eight of nine points are there, more than the end step asks for, and the power event has its
    // research. The absent reclaiming is all that holds back both the repair offer and the event.
    pointsOtherThan({PlotAirport::ELECTRICITY});
    EXPECT_EQ(line->doPlot(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotAirport::FIXING_READY));
    EXPECT_FALSE(fort().hasPlot(PlotAirport::ELECTRICITY));
}

TEST_F(AirportTest, EventsWaitFourDaysAfterTheLatestKeyOfTheGap) {
    struct Case {
        std::string key;
        int daysAgo;
        bool told;
    };
    // With today at 20, a key from day 17 still blocks and one from day 16 does not. The hunt's
    // refusal three days ago blocks although the reclaiming is ten days old: the latest key
    // decides, not the first.
    const std::vector<Case> cases{
        {PlotAirport::FORTIFIED_AIRPORT, 3, false},
        {PlotAirport::FORTIFIED_AIRPORT, 4, true},
        {PlotAirport::MANHUNT_NO, 3, false},
        {PlotAirport::LAZYGUY_EMBRACE, 0, false},
        {PlotAirport::FLAMETHROWER_YES, 2, false},
        {PlotAirport::FOUND_PART, 1, false},
        // The builder and the merchant's part come from elsewhere and hold nothing back.
        {PlotAirport::FOUND_BUILDER, 0, true},
        {PlotAirport::MERCHANT_SOLD_PART, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.daysAgo) + " days ago");
        // The case before may have recorded the power event, which comes once. Without the
        // clearing, later cases would get no page for that reason and not because of the gap.
        fort().plotEventDays.clear();
        // Only the power event can come: the hunt is over and the rest are wanting.
        recordedAgo(PlotAirport::FORTIFIED_AIRPORT, 10);
        recordedAgo(PlotAirport::MANHUNT_NO, 10);
        research(MissionTech::TECH_ELECTRICITY);
        // Must come after the two lines that set ten days: for a key already written there, this
        // later day replaces the earlier one.
        recordedAgo(c.key, c.daysAgo);
        auto page = line->doPlot();
        EXPECT_EQ(page != nullptr, c.told);
        EXPECT_EQ(fort().hasPlot(PlotAirport::ELECTRICITY), c.told);
    }
}

// Each event is called directly, past the gap and the draw, so that a refusal can have no other
// cause than the event's own condition.
TEST_F(AirportTest, TheProgressEventsComeOnceTheirConditionsHold) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::function<ResultPtr()> event;
        std::string key;  // empty: nothing happens
    };
    // Held tools are taken from the front of the list and stored ones from its back, so no kind
    // turns up twice: one held and two stored gives a wrench, a chainsaw and a toolbox. At most
    // three can be held, because the fourth survivor is kept for the pistol.
    auto tools = [this](int held, int stored) {
        const EquipType* kinds[] = {EquipType::WRENCH, EquipType::SAW, EquipType::TOOLBOX,
                                    EquipType::CHAINSAW};
        for (int i = 0; i < held; ++i) give(people[static_cast<std::size_t>(i)], kinds[i]);
        // With no survivor given, the item goes into the store.
        for (int i = 0; i < stored; ++i) give(nullptr, kinds[3 - i]);
        // A weapon that must not count. With two tools it makes three items in all, and the event
        // still has to refuse.
        give(people[3], EquipType::PISTOL);
    };
    // The arranging functions reach the survivors through the fixture when they run, not when the
    // table is built, so they meet the fresh colony that again() has made by then.
    const std::vector<Case> cases{
        {"no power yet", [] {}, [] { return OpenAirport::electricity(); }, ""},
        {"power", [this] { research(MissionTech::TECH_ELECTRICITY); },
         [] { return OpenAirport::electricity(); }, PlotAirport::ELECTRICITY},
        {"power told before",
         [this] {
             research(MissionTech::TECH_ELECTRICITY);
             recordedAgo(PlotAirport::ELECTRICITY, 9);
         },
         [] { return OpenAirport::electricity(); }, ""},
        {"19 building levels",
         [this] {
             // 10 levels and 9 levels make 19, one short of the 20 needed.
             builders(1);
             builders(1, 90);
         },
         [] { return OpenAirport::lotsaBuilders(); }, ""},
        {"20 building levels", [this] { builders(2); }, [] { return OpenAirport::lotsaBuilders(); },
         PlotAirport::LOTSA_BUILDERS},
        {"20 levels of the dead do not count", [this] { roster().killPellin(builders(2)[0], "test"); },
         [] { return OpenAirport::lotsaBuilders(); }, ""},
        {"two tools", [&tools] { tools(1, 1); }, [] { return OpenAirport::hasTools(); }, ""},
        {"three tools, held or in store", [&tools] { tools(1, 2); }, [] { return OpenAirport::hasTools(); },
         PlotAirport::HAS_TOOLS},
        {"three held tools", [&tools] { tools(3, 0); }, [] { return OpenAirport::hasTools(); },
         PlotAirport::HAS_TOOLS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Research, tools and builders pile up in a colony, so a case that expects nothing would
        // fail on what an earlier one left behind.
        again();
        // Dated 30 days back, so that the reclaiming itself is not among the keys counted as
        // recorded today.
        started();
        c.arrange();
        auto page = c.event();
        if (c.key.empty()) {
            EXPECT_EQ(page, nullptr);
            // A refused event must leave no trace: a key recorded without a page would use up the
            // event unseen.
            EXPECT_EQ(keysRecordedToday(), 0);
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_EQ(page->title(), "直升机进展");
        EXPECT_EQ(page->square(), heliport);
        EXPECT_EQ(page->possibleText.size(), 1u);
        EXPECT_TRUE(recordedToday(c.key));
    }
}

TEST_F(AirportTest, TheSaboteurHuntSuspectsAnyoneButTheStoryCharactersWhoCannotBeHurt) {
    started();
    // Only the church's writer and the scientist are left: nobody can be suspected.
    for (const auto& p : people) roster().killPellin(p, "test");
    // Both are alive, so an empty answer shows that they are passed over for their roles and not
    // for want of survivors.
    survivor({}, Pellin::NPC_EMBRACE_WRITER, "Wren Locke");
    survivor({}, Pellin::NPC_CURE_SCIENTIST, "Otto Brahm");
    EXPECT_EQ(OpenAirport::manhunt(), nullptr);

    auto suspect = survivor({}, "", "Kit Moss", false);
    // The cast gives null for no page and also for a page without options, so the one assertion
    // after it covers both.
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::manhunt());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->type, Result::TYPE_OPTIONS);
    EXPECT_EQ(question->title(), "调查破坏者");
    EXPECT_EQ(question->mentionedPellin(), suspect);
    EXPECT_EQ(question->square(), heliport);
    // The suspect travels in the page's list of found survivors, yet the count of found survivors
    // must stay 0: he was in the colony already.
    EXPECT_EQ(question->foundPellins, PellinList{suspect});
    EXPECT_EQ(question->getStat(Result::STAT_FOUND_PELLINS), 0);
    EXPECT_TRUE(says(question, "Kit"));
    EXPECT_EQ(keysRecordedToday(), 0) << "asking records nothing";
}

TEST_F(AirportTest, TheHuntsAnswersKillTheSuspectOrLeaveHimAlone) {
    struct Case {
        int option;
        bool harsh;
        bool male;
        std::string key;
        bool killed;
        std::string words;
    };
    // The words tell the variants apart: the text follows the suspect's sex, and harsh language
    // has a wording of its own for the first answer. The death and the morale loss belong to the
    // first answer alone.
    const std::vector<Case> cases{
        {1, false, true, PlotAirport::MANHUNT_YES, true, "这个家伙的命"},
        {1, true, true, PlotAirport::MANHUNT_YES, true, "他妈的失控"},
        {1, false, false, PlotAirport::MANHUNT_YES, true, "这个小妞的命"},
        {2, false, true, PlotAirport::MANHUNT_NO, false, "古怪的家伙"},
        {2, false, false, PlotAirport::MANHUNT_NO, false, "古怪的小妞"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.option << (c.harsh ? ", harsh" : "")
                                        << (c.male ? ", a man" : ", a woman"));
        again();
        started();
        tolvane2::game::Player::harshLanguage(c.harsh);
        // Clears the field, so that the two survivors added next are the only ones the draw can
        // pick.
        for (const auto& p : people) roster().killPellin(p, "test");
        auto suspect = survivor({}, "", "Kit Moss", c.male);
        survivor({{Pellin::SKILL_LEADING, 50}}, "", "Lee Stone");
        // With two to pick from the draw decides; the leader is older in the colony.
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::manhunt());
        ASSERT_NE(question, nullptr);
        // The draw is not scripted here and may fall on the leader. Killing her leaves one
        // possible suspect, so the second question has to name him. Asking twice is allowed
        // because a question records nothing.
        if (question->mentionedPellin() != suspect) {
            roster().killPellin(question->mentionedPellin(), "test");
            question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::manhunt());
        }
        ASSERT_EQ(question->mentionedPellin(), suspect);
        // Read after the killings above, so that the difference measured below comes from the
        // answer alone.
        const int morale = fort().morale();

        auto outcome = question->optionChosen(c.option);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        EXPECT_EQ(outcome->title(), "调查破坏者");
        EXPECT_EQ(outcome->square(), heliport);
        EXPECT_EQ(outcome->mentionedPellin(), suspect);
        EXPECT_TRUE(recordedToday(c.key));
        EXPECT_EQ(suspect->dead, c.killed);
        EXPECT_TRUE(says(outcome, c.words)) << outcome->possibleText.front();
        EXPECT_EQ(outcome->possibleText.size(), 1u);
        if (c.killed) {
            EXPECT_EQ(suspect->howDied, "Died during sabotage interrogation");
            EXPECT_EQ(outcome->getStat(Result::STAT_KILLED_PELLINS), 1);
            // One loss of five in all for the interrogation, with nothing further added for the
            // death.
            EXPECT_EQ(fort().morale(), morale - 5);
        } else {
            EXPECT_EQ(fort().morale(), morale);
        }
        // The hunt comes once.
        EXPECT_EQ(OpenAirport::manhunt(), nullptr);
    }
}

// The question keeps the suspect it was asked about, and he can die before the answer comes. The
// answer must look at him again: his first cause of death stays, the page counts no kill and no
// key is written.
TEST_F(AirportTest, AHuntWhoseSuspectDiedMeanwhileKillsNobodyAndRecordsNothing) {
    started();
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::manhunt());
    ASSERT_NE(question, nullptr);
    auto suspect = question->mentionedPellin();
    // Dies of something else between question and answer, with a cause that differs from the
    // hunt's so the two can be told apart.
    roster().killPellin(suspect, "bitten");
    auto outcome = question->optionChosen(1);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(suspect->howDied, "bitten");
    EXPECT_FALSE(fort().hasPlot(PlotAirport::MANHUNT_YES));
    EXPECT_EQ(outcome->getStat(Result::STAT_KILLED_PELLINS), 0);
}

TEST_F(AirportTest, TheFlamethrowerNeedsTwoBuildersAndTheHeliportHeld) {
    struct Case {
        int builders;
        bool heliportHeld;
        bool asked;
    };
    const std::vector<Case> cases{{1, true, false}, {2, false, false}, {2, true, true}, {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.builders << " builders, heliport held " << c.heliportHeld);
        again();
        started();
        // A value of 10 is one level each. It is the number of builders that decides here, not the
        // sum of their levels as in the builders event.
        builders(c.builders, 10);
        // Comes after again(), which lays out a new heliport that is held. Set any earlier, it
        // would change the square of the old map.
        heliport->setFortified(c.heliportHeld);
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::flamethrower());
        EXPECT_EQ(question != nullptr, c.asked);
        if (!question) continue;
        EXPECT_EQ(question->title(), "飞行燃料喷火器");
        EXPECT_EQ(question->square(), heliport);
        EXPECT_EQ(question->mentionedPellin(), nullptr);
    }
}

TEST_F(AirportTest, BurningTheFuelKillsAFifthOfTheZombiesBesideTheFortKeepingItIsAPoint) {
    struct Case {
        int option;
        int zombies;  // on each of two squares beside the fort
        bool harsh;
        std::string key;
        int killed;
        std::size_t squaresAdded;
        std::string words;
    };
    // Three zombies on each of two squares, each with a chance of 20 in 100 to burn: a draw of 0.1
    // is under 0.2, so all 3 + 3 = 6 die and both squares join the heliport on the page, three in
    // all. With no zombies, the heliport stands there alone.
    const std::vector<Case> cases{
        // Draws of 0.1 make every chance of 20 in 100.
        {1, 3, false, PlotAirport::FLAMETHROWER_YES, 6, 2, "那股臭味也恶心透了"},
        {1, 3, true, PlotAirport::FLAMETHROWER_YES, 6, 2, "他妈的恶心透了"},
        {1, 0, false, PlotAirport::FLAMETHROWER_YES, 0, 0, "烧起来真容易"},
        {2, 3, false, PlotAirport::FLAMETHROWER_NO, 0, 0, "航空燃料必须留着"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.option << ", " << c.zombies << " zombies");
        again();
        started();
        tolvane2::game::Player::harshLanguage(c.harsh);
        auto crew = builders(2, 10);
        map().getMapsquare(3, 4)->setNumZombies(c.zombies);
        map().getMapsquare(6, 5)->setNumZombies(c.zombies);
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::flamethrower());
        ASSERT_NE(question, nullptr);
        // Installed after the question has been asked, so the script feeds the draws of the answer
        // and none of those made while asking.
        ScriptedRandom draws({0.1});
        auto outcome = question->optionChosen(c.option);
        ASSERT_NE(outcome, nullptr);
        EXPECT_TRUE(recordedToday(c.key));
        EXPECT_EQ(outcome->square(), heliport);
        EXPECT_EQ(outcome->getStat(Result::STAT_KILLED_ZOMBIES), c.killed);
        EXPECT_EQ(outcome->squares.size(), 1 + c.squaresAdded);
        EXPECT_TRUE(says(outcome, c.words)) << outcome->possibleText.front();
        if (c.option == 1) {
            // The question names nobody; whoever lights the fuel is picked at the answer and has
            // to be one of the two builders.
            EXPECT_NE(std::find(crew.begin(), crew.end(), outcome->mentionedPellin()), crew.end());
            EXPECT_EQ(map().getMapsquare(3, 4)->numZombies(), 0);
        } else {
            EXPECT_EQ(map().getMapsquare(3, 4)->numZombies(), c.zombies);
        }
        EXPECT_EQ(OpenAirport::flamethrower(), nullptr) << "the idea comes once";
    }
}

TEST_F(AirportTest, TheReadingChoiceNeedsAChurchAndAnIdleReaderAndItsNoGoesToTheChurch) {
    started();
    EXPECT_EQ(OpenAirport::lazypellin(), nullptr) << "no church";
    church->setFortified(true);
    // Now the church is held, so the refusal that follows can only come from nobody being idle.
    busy(people);
    EXPECT_EQ(OpenAirport::lazypellin(), nullptr) << "nobody idle";

    // The one idle survivor in the colony, which settles who the reader is without a scripted
    // draw.
    auto reader = survivor({}, "", "Ira Book");
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::lazypellin());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), "Time Enough At Last");
    EXPECT_EQ(question->mentionedPellin(), reader);
    EXPECT_EQ(question->square(), nullptr);

    auto yes = question->optionChosen(1);
    EXPECT_TRUE(recordedToday(PlotAirport::LAZYGUY_AIRPORT));
    EXPECT_EQ(yes->square(), heliport);
    EXPECT_EQ(yes->mentionedPellin(), reader);
    EXPECT_TRUE(says(yes, "维修手册"));
    EXPECT_EQ(OpenAirport::lazypellin(), nullptr) << "answered once";
}

TEST_F(AirportTest, TheZombieBookPleasesTheWriterOnlyWhileTheChurchLineIsUnderWay) {
    struct Case {
        bool underWay;
        bool writer;
        bool writerDead;
        std::string words;
    };
    // The writer's text needs both his line under way and a writer in the roster. When either is
    // wanting, the general text about someone obsessed with zombies takes its place.
    const std::vector<Case> cases{
        {false, true, false, "迷恋僵尸的人"},
        {true, false, false, "迷恋僵尸的人"},
        {true, true, false, "驻地记者Wren Locke"},
        // Found by his role, living or dead.
        {true, true, true, "驻地记者Wren Locke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "under way " << c.underWay << ", writer " << c.writer);
        again();
        started();
        church->setFortified(true);
        if (c.underWay) PlotManager::plotEmbrace = std::make_shared<EmbraceUnderWay>();
        if (c.writer) {
            auto writer = survivor({}, Pellin::NPC_EMBRACE_WRITER, "Wren Locke");
            // Sent away so that the draw for an idle reader cannot fall on the writer himself.
            busy({writer});
            if (c.writerDead) roster().killPellin(writer, "story", true);
        }
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(OpenAirport::lazypellin());
        ASSERT_NE(question, nullptr);
        auto reader = question->mentionedPellin();
        auto no = question->optionChosen(2);
        ASSERT_NE(no, nullptr);
        EXPECT_TRUE(recordedToday(PlotAirport::LAZYGUY_EMBRACE));
        EXPECT_FALSE(fort().hasPlot(PlotAirport::LAZYGUY_AIRPORT));
        EXPECT_EQ(no->square(), church);
        EXPECT_EQ(no->mentionedPellin(), reader);
        EXPECT_TRUE(says(no, c.words)) << no->possibleText.front();
    }
}

// Whatever order the events are tried in, one that refuses must not end the night's search: the
// next is tried until one gives a page or all have refused.
TEST_F(AirportTest, TheHuntIsTriedThreeTimesAsOftenAndOnceAnsweredTheOthersAreTried) {
    started();
    // Nothing but the hunt can come yet.
    auto first = line->doPlotPoints();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), "调查破坏者");
    recordedAgo(PlotAirport::MANHUNT_NO, 10);
    // With the hunt answered and nothing else possible, every try refuses and the step comes back
    // empty.
    EXPECT_EQ(line->doPlotPoints(), nullptr);
    research(MissionTech::TECH_ELECTRICITY);
    auto power = line->doPlotPoints();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->title(), "直升机进展");
}

TEST_F(AirportTest, TheRepairIsOfferedOnceWhenTheHeliportIsHeldAndSomebodyIsIdle) {
    started();
    // Nine points less these four leaves five, the smallest number that takes the line out of its
    // middle.
    pointsOtherThan({PlotAirport::FOUND_BUILDER, PlotAirport::FOUND_PART, PlotAirport::MERCHANT_SOLD_PART,
                     PlotAirport::LAZYGUY_AIRPORT});
    ASSERT_FALSE(line->pointsInProgress());

    heliport->setFortified(false);
    EXPECT_EQ(line->doPlot(), nullptr) << "the heliport is lost";
    // An offer that could not be made must not be recorded, or the repair would never be offered
    // once the heliport is back.
    EXPECT_FALSE(fort().hasPlot(PlotAirport::FIXING_READY));
    heliport->setFortified(true);
    busy(people);
    EXPECT_EQ(line->doPlot(), nullptr) << "nobody idle";
    EXPECT_FALSE(fort().hasPlot(PlotAirport::FIXING_READY));

    // The next day brings two idle builders. The offer now comes, and its key bears the new day,
    // 21, not the day of the failed tries.
    fort().day += 1;
    auto crew = builders(2);
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(line->doPlot());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), "准备修复");
    EXPECT_EQ(question->square(), heliport);
    EXPECT_EQ(question->mentionedPellin(), nullptr);
    EXPECT_TRUE(recordedToday(PlotAirport::FIXING_READY));
    EXPECT_EQ(line->doPlot(), nullptr) << "offered once";
    // From now on the repair is on offer at the heliport, whatever the answer.
    EXPECT_TRUE(MissionPlotWinAirport(heliport).canShow());

    // The same question is answered twice, first no and then yes. The no must open nothing, so the
    // single mission counted afterwards belongs to the yes.
    auto no = question->optionChosen(2);
    EXPECT_EQ(no->title(), "准备修复");
    EXPECT_TRUE(screens().missionsOpened.empty());
    auto yes = question->optionChosen(1);
    EXPECT_EQ(yes->square(), heliport);
    ASSERT_EQ(screens().missionsOpened.size(), 1u);
    auto repair = screens().missionsOpened.front();
    EXPECT_TRUE(repair->isKind<MissionPlotWinAirport>());
    EXPECT_EQ(repair->square, heliport);
}

// The answer looks at the fort as it is when given, not as it was when asked: a repair already set
// up is opened again, and a heliport lost in between opens none.
TEST_F(AirportTest, TheRepairAnswerOpensTheRepairAlreadySetUpAndNoneOnALostHeliport) {
    started();
    pointsOtherThan({});
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(line->doPlot());
    ASSERT_NE(question, nullptr);
    auto setUp = std::make_shared<MissionPlotWinAirport>(heliport);
    fort().missions.push_back(setUp);
    question->optionChosen(1);
    ASSERT_EQ(screens().missionsOpened.size(), 1u);
    // Compares the pointers: the very mission that was set up must be opened, not a second one
    // like it.
    EXPECT_EQ(screens().missionsOpened.front(), setUp) << "one mission on the square, not two";

    fort().missions.clear();
    heliport->setFortified(false);
    auto late = question->optionChosen(1);
    ASSERT_NE(late, nullptr);
    // The list of opened missions keeps the one from the first answer, so a count still at 1 means
    // the late answer added nothing.
    EXPECT_EQ(screens().missionsOpened.size(), 1u) << "no repair on a heliport the zombies hold";
}

TEST_F(AirportTest, TheBuilderIsFoundOnceWithHisOwnNameLooksAndSkill) {
    started();
    ASSERT_TRUE(line->builderRequested());
    int expected = 0;
    {
        // The expected skill is drawn with the same scripted 0.5 that the builder gets below, plus
        // 30. The block ends this script before the second starts, so each begins from its own
        // first draw.
        ScriptedRandom draws({0.5});
        expected = tolvane2::game::DifficultyManager::pickFoundPellinSkillValue() + 30;
    }
    ScriptedRandom draws({0.5});
    const auto before = roster().allPellins.size();
    auto builder = line->findBuilder();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(roster().allPellins.size(), before + 1);
    EXPECT_EQ(builder->pellinName(), PlotAirport::BUILDER_NAME);
    EXPECT_TRUE(builder->isMale);
    EXPECT_EQ(builder->getSkillRaw(Pellin::SKILL_BUILDING), expected);
    for (const auto& skill :
         {Pellin::SKILL_LEADING, Pellin::SKILL_SOLDIERING, Pellin::SKILL_SCAVENGING, Pellin::SKILL_SCIENCE}) {
        EXPECT_EQ(builder->getSkillRaw(skill), 0) << skill;
    }
    EXPECT_EQ(builder->npcValue, Pellin::NPC_AIRPORT_BUILDER);
    EXPECT_FALSE(builder->isUnhurtable());
    EXPECT_EQ(builder->accessory, "none");
    EXPECT_EQ(builder->outfit, "builder");
    // Face and hair are drawn at random, so the test asks whether they come from the men's lists
    // and not for one certain look.
    EXPECT_NE(std::find(Pellin::FACES_MALE.begin(), Pellin::FACES_MALE.end(), builder->face),
              Pellin::FACES_MALE.end());
    EXPECT_NE(std::find(Pellin::HAIR_MALE.begin(), Pellin::HAIR_MALE.end(), builder->hair),
              Pellin::HAIR_MALE.end());
    EXPECT_TRUE(recordedToday(PlotAirport::FOUND_BUILDER));
    EXPECT_EQ(roster().getNpc(Pellin::NPC_AIRPORT_BUILDER), builder);
    // Finding him has recorded his key, and that ends the request although the line is still in
    // its middle.
    EXPECT_FALSE(line->builderRequested());
}

TEST_F(AirportTest, APartIsFoundAtTheMallOnceWhileTheLineIsUnderWayAndNobodyDied) {
    struct Case {
        std::string name;
        bool atTheMall;
        bool started;
        bool found;
        bool death;
        bool part;
    };
    const std::vector<Case> cases{
        {"the part", true, true, false, false, true},
        {"elsewhere", false, true, false, false, false},
        {"before the line", true, false, false, false, false},
        {"found before", true, true, true, false, false},
        {"with a death", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        if (c.started) started();
        if (c.found) recordedAgo(PlotAirport::FOUND_PART, 10);
        const PellinList crew{people[0], people[1]};
        // A finished scavenging report as the hook receives it, at the mall or on a home square,
        // with two survivors as its crew.
        auto report = std::make_shared<Result>(Result::TYPE_MISSION, "搜刮", c.atTheMall ? mall : home[0],
                                               std::nullopt, nullptr, crew);
        report->addFood(7);
        // The death is entered in the report alone, while the survivor lives on in the roster. It
        // is the report that the hook has to go by.
        if (c.death) report->killedPellins.push_back(people[1]);
        auto page = line->foundPart(report);
        EXPECT_EQ(page != nullptr, c.part);
        // In the case found before, the key is there from ten days ago although no new page comes,
        // hence the either-or.
        EXPECT_EQ(fort().hasPlot(PlotAirport::FOUND_PART), c.part || c.found);
        if (!page) continue;
        EXPECT_EQ(page->type, Result::TYPE_MISSION);
        EXPECT_EQ(page->title(), "找到直升机部件");
        EXPECT_EQ(page->square(), mall);
        // The new page takes over the crew and the food of the report it was made from, so nothing
        // the mission brought home is lost.
        EXPECT_EQ(page->pellinsClone(), crew);
        EXPECT_EQ(page->getStat(Result::STAT_FOOD), 7);
        EXPECT_TRUE(says(page, "旋转斜盘"));
    }
}

TEST_F(AirportTest, TheLinePlayedFromTheWreckToTheFlight) {
    // Nights of the story step alone, each question answered as the case says, until the repair is
    // offered; then the repair itself.
    tolvane2::Config::DISABLE_DAILY_EVENTS = true;
    // Recorded today, day 20, so the gap starts running here and the first event can come on day
    // 24 at the earliest.
    recordedAgo(PlotAirport::FORTIFIED_AIRPORT, 0);
    research(MissionTech::TECH_ELECTRICITY);
    // Three builders bring 30 levels. Should the hunt take one of them, 20 levels and two builders
    // remain, still enough for the builders event and for the fuel.
    auto crew = builders(3);
    for (const auto& p : crew) give(p, EquipType::WRENCH);
    std::vector<std::pair<int, std::string>> told;
    // The limit on nights keeps a line that never reaches its end from running for ever. Five
    // events at least four days apart need 20 nights, so 60 leaves ample room for nights without
    // one.
    for (int night = 0; night < 60 && !fort().hasPlot(PlotAirport::FIXING_READY); ++night) {
        ++fort().day;
        auto page = line->doPlot();
        if (!page) continue;
        told.emplace_back(fort().day, page->title());
        // Hunt the saboteur down and keep the fuel: both are points.
        if (auto question = std::dynamic_pointer_cast<ResultWithOptions>(page)) {
            // Every question but the hunt gets the second answer, the repair offer included. That
            // no opens no mission, so the repair is set up by hand below.
            question->optionChosen(page->title() == "调查破坏者" ? 1 : 2);
        }
    }
    ASSERT_TRUE(fort().hasPlot(PlotAirport::FIXING_READY));
    // Four days at least between events: power, builders, tools, the hunt, the fuel.
    ASSERT_GE(told.size(), 5u);
    // The loop stops before the last entry, the repair offer: it is not one of the progress
    // events, and the four days are not demanded of it here.
    for (std::size_t i = 1; i + 1 < told.size(); ++i) EXPECT_GE(told[i].first - told[i - 1].first, 4);
    EXPECT_EQ(told.back().second, "准备修复");
    EXPECT_GE(line->points(), 5);

    auto repair = std::make_shared<MissionPlotWinAirport>(heliport);
    repair->replacePellins(crew);
    fort().missions.push_back(repair);
    repair->start();
    for (int night = 0; night < 40 && !repair->finished; ++night) {
        ++fort().day;
        // Runs each night before the list is copied, so that missions already finished are not
        // advanced again.
        Mission::dropFinishedMissions();
        // A copy, so the loop below works through its own list while the fort's missions stay as
        // they are. It is called until it reports that nothing more is to be advanced.
        auto pending = fort().missions;
        while (Mission::advanceWinMissions(pending)) {
        }
    }
    ASSERT_TRUE(repair->finished);
    EXPECT_TRUE(fort().hasPlot(PlotAirport::AIRPORT_END));
    EXPECT_TRUE(fort().hasPlot(PlotAirport::WIN_FIXED_HELICOPTER));
    // Comparing the whole list shows that the ending was played exactly once and that no other
    // ending came with it.
    EXPECT_EQ(screens().endingsPlayed, std::vector<std::string>{"airport"});
    EXPECT_EQ(line->doPlot(), nullptr) << "finished";
}

}  // namespace
