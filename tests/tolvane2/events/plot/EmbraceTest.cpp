// The church story line: the book, the founding, the church's growth, dissent, the overthrow and the
// celebrations, and the fallen fort that ends in the embrace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "support/Reset.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotEmbraceTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionPostLead.h"

namespace plot_testing {
namespace {

using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotCure;
using tolvane2::events::plot::PlotEmbrace;
using tolvane2::mission::MissionPlotEmbracePreach;
using tolvane2::mission::MissionPostLead;
using E = PlotEmbrace;
namespace texts = tolvane2::events::plot::embrace_texts;

// Plays the church story step by step against a small colony and checks what each page shows and
// each answer changes. Progress lives in the fort's record of plot keys and the days they
// happened, so a test jumps to any stage by writing keys with recordedAgo and then asks doPlot, or
// a single step made public here, for the next page. A page with options changes the colony when
// optionChosen is called, with 1 for yes and 2 for no. Later stages build on founded() and
// atTheEnd(), which must run before the steps that need a writer.
class OpenEmbrace : public PlotEmbrace {
  public:
    using PlotEmbrace::bigGraveyard;
    using PlotEmbrace::bigParty;
    using PlotEmbrace::convertGraveyard;
    using PlotEmbrace::danceYourselfToDeath;
    using PlotEmbrace::doPlotEnd;
    using PlotEmbrace::doPlotPoints;
    using PlotEmbrace::foundChurch;
    using PlotEmbrace::hasPreacher;
    using PlotEmbrace::lotsaLeaders;
    using PlotEmbrace::overthrowChurch;
    using PlotEmbrace::points;
    using PlotEmbrace::preaching;
    using PlotEmbrace::stopDissent;
};

// Fifteen points give one level of leading, since the level sums further down count ten points as
// one level. That is enough to be a leader, and two such survivors add just 2 to the colony's
// total.
const Skills LEADER{{Pellin::SKILL_LEADING, 15}};

// The plot fixture's colony, with a fortified church beside the homes and a spare field on each side
// that a test may fortify as whatever it needs.
class EmbraceTest : public PlotFixture {
  protected:
    // The base set-up has to come first, because the church is placed on the map of the colony it
    // builds. A test that must do without a church unfortifies this square.
    void SetUp() override {
        PlotFixture::SetUp();
        churchSquare = fortifyAs(3, 4, MapSquareType::church);
    }

    // A new colony in place of this test's own, for a table whose cases each need one.
    void restart() {
        // The survivors' list is emptied before SetUp runs again, so that indexes such as
        // people[0] mean the new colony. Pointers a test took before the call still point into the
        // old one. The line object is not rebuilt; the tests rely on the story's progress being
        // kept in the fort.
        testing_support::resetGame();
        people.clear();
        SetUp();
    }
    SquarePtr fortifyAs(int x, int y, const MapSquareType* type) {
        auto square = map().getMapsquare(x, y);
        square->setType(type);
        square->setFortified(true);
        return square;
    }
    // Gives null both for a missing page and for a page without options, so one check on the
    // result covers the two failures.
    static std::shared_ptr<ResultWithOptions> asChoice(const ResultPtr& page) {
        return std::dynamic_pointer_cast<ResultWithOptions>(page);
    }
    // The founding, answered "是", with two leaders in the colony; gives the writer.
    PellinPtr founded() {
        auto first = survivor(LEADER, "", "Orm Lisk");
        auto second = survivor(LEADER, "", "Ivo Brand");
        // Five days is the shortest wait after the book at which the founding is asked for; at
        // four days doPlot gives no page.
        recordedAgo(E::BAN_BOOK_YES, 5);
        auto choice = asChoice(line.doPlot());
        EXPECT_TRUE(choice && choice->title() == "Zombies Are People Too");
        // A failed EXPECT lets the function run on, and ASSERT cannot be used in a function that
        // returns a value, so the null page is turned away by hand before it is used.
        if (!choice) return nullptr;
        choice->optionChosen(1);
        // Either leader may be picked, so callers must use the returned writer and not assume
        // which of the two it is.
        EXPECT_TRUE(PlotEmbrace::writer() == first || PlotEmbrace::writer() == second);
        return PlotEmbrace::writer();
    }
    // A founded church with the five points of its end phase held.
    PellinPtr atTheEnd() {
        // The founding has to come first: it makes the writer and the permanently safe church that
        // the end phase works with, and before it pointsInProgress() is false however many points
        // are held.
        auto writer = founded();
        for (const auto& key :
             {E::BAN_BOOK_NO, E::BIG_PARTY_YES, E::CONVERTED_GRAVEYARD, E::LOTSA_LEADERS, E::HAS_PREACHER}) {
            // Thirty days back puts the keys well beyond the four-day gap between growth events,
            // so no wait is left over from them.
            recordedAgo(key, 30);
        }
        // False here means that the points are complete, so doPlot now moves on to the end phase.
        // The same answer before a founding means that the middle phase has not begun.
        EXPECT_FALSE(line.pointsInProgress());
        return writer;
    }
    // Every living survivor but the writer can be picked to die: the fixture's four, ordinary.
    int livingOrdinary() {
        // The writer is unhurtable and so left out, which is why an overthrow that kills him and
        // two followers lowers this number by 2 and not by 3. After founded() the leader who was
        // not picked is counted too.
        int n = 0;
        for (const auto& p : roster().livingPellins) n += p->isUnhurtable() ? 0 : 1;
        return n;
    }

    // Kept for the whole test, also across restart(). The steps made public above can be called on
    // it directly, which passes over the checks doPlot makes before it reaches them.
    OpenEmbrace line;
    SquarePtr churchSquare;
};

// ---- The book ----

TEST_F(EmbraceTest, TheBookDebateComesFromDayElevenAndUntilItIsAnswered) {
    fort().day = 10;
    EXPECT_EQ(line.doPlot(), nullptr);
    fort().day = 11;
    // Asked twice on the same day: showing the page records nothing, so an unanswered debate
    // simply comes back.
    for (int step = 0; step < 2; ++step) {
        auto choice = asChoice(line.doPlot());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->title(), "僵尸状态");
        EXPECT_EQ(choice->option1Title, "是");
        EXPECT_EQ(choice->square(), nullptr);
    }
    EXPECT_FALSE(fort().hasPlot(E::BAN_BOOK_YES) || fort().hasPlot(E::BAN_BOOK_NO));
}

TEST_F(EmbraceTest, TheBookAnswers) {
    struct Case {
        const char* name;
        int option;
        bool scientist;
        std::string key;
        int moraleChange;
        bool aboutScientist;
    };
    const std::vector<Case> cases{
        {"banned", 1, false, E::BAN_BOOK_YES, 0, false},
        {"banned, the scientist cheers", 1, true, E::BAN_BOOK_YES, 0, true},
        {"allowed", 2, false, E::BAN_BOOK_NO, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases share one colony. Wiping the keys makes the book question open again,
        // and morale is put back to 60 so that each change is measured from the same start.
        fort().plotEventDays.clear();
        fort().morale(60);
        PellinPtr scientist;
        SquarePtr lab;
        // The scientist gets a fortified, permanently safe laboratory, because the outcome is
        // expected to show that square along with him.
        if (c.scientist) {
            scientist = survivor({}, Pellin::NPC_CURE_SCIENTIST, "Doc Wyle");
            lab = fortifyAs(6, 4, MapSquareType::laboratory);
            lab->setPermasafe(true);
        }
        auto outcome = asChoice(line.doPlot())->optionChosen(c.option);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        EXPECT_EQ(outcome->title(), "僵尸状态");
        EXPECT_TRUE(fort().hasPlot(c.key));
        EXPECT_EQ(fort().morale(), 60 + c.moraleChange);
        // The second half guards the cases without a scientist: there both pointers may be null
        // and would compare equal, which must not pass for a page about him.
        EXPECT_EQ(outcome->mentionedPellin() == scientist && scientist, c.aboutScientist);
        // In the cases without a scientist lab is null, so the outcome must name no square. That
        // includes the last case, where the laboratory of the second one is still standing.
        EXPECT_EQ(outcome->square(), lab);
        // He must be gone before the next case, which expects a colony without a scientist.
        if (scientist) roster().killPellin(scientist, "Gone", true);
    }
}

// ---- The founding ----

TEST_F(EmbraceTest, TheFoundingRequestWaitsForTheBookAChurchAndTwoLeaders) {
    struct Case {
        const char* name;
        int daysSinceBook;
        int leaders;
        bool church;
        bool asked;
    };
    // The second row meets all the conditions: five days, two leaders, a church. Each other row
    // spoils exactly one of them, so a failure points to the condition that broke.
    const std::vector<Case> cases{
        {"four days after the book", 4, 2, true, false},
        {"five days after the book", 5, 2, true, true},
        {"one leader", 5, 1, true, false},
        {"no church", 5, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        for (int i = 0; i < c.leaders; ++i) survivor(LEADER, "", "Leader " + std::to_string(i));
        // Taking away the fortification is enough; the square keeps its church type but no longer
        // counts as the colony's church.
        if (!c.church) churchSquare->setFortified(false);
        recordedAgo(E::BAN_BOOK_NO, c.daysSinceBook);
        auto page = line.doPlot();
        EXPECT_EQ(page != nullptr, c.asked);
        // Without a page there is nothing more to look at, and the checks below would read through
        // a null pointer.
        if (!page) continue;
        EXPECT_EQ(page->title(), "Zombies Are People Too");
        EXPECT_EQ(page->square(), churchSquare);
        EXPECT_GE(page->mentionedPellin()->getSkillLevel(Pellin::SKILL_LEADING), 1);
    }
}

TEST_F(EmbraceTest, FoundingTheChurchMakesTheWriterAndHisService) {
    auto first = survivor(LEADER, "", "Orm Lisk");
    auto second = survivor(LEADER, "", "Ivo Brand");
    recordedAgo(E::BAN_BOOK_YES, 5);
    auto choice = asChoice(line.doPlot());
    ASSERT_TRUE(choice);
    // The page decides which leader asks, so the job and the pistol are given to him only after it
    // has been made. The answer must then cope with a state that changed while the page was open.
    auto author = choice->mentionedPellin();
    // He is out on a job, holds an item, and the church is being worked on.
    auto away = onMission({author}, home[0]);
    give(author, EquipType::PISTOL);
    auto work = onMission({people[0]}, churchSquare);

    // Saying yes has to clear everything in the way of the service: the writer's own job ends, his
    // item is taken from him, and the work on the church stops. After that his preaching mission
    // is started on that square.
    auto outcome = choice->optionChosen(1);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(fort().hasPlot(E::FOUND_CHURCH_YES));
    EXPECT_EQ(PlotEmbrace::writer(), author);
    EXPECT_EQ(author->npcValue, Pellin::NPC_EMBRACE_WRITER);
    EXPECT_TRUE(author->isUnhurtable());
    EXPECT_TRUE(away->finished);
    EXPECT_EQ(author->equipment(), nullptr);
    EXPECT_TRUE(work->finished);
    EXPECT_TRUE(churchSquare->isPermasafe());
    EXPECT_EQ(PlotEmbrace::church(), churchSquare);
    auto service = std::dynamic_pointer_cast<MissionPlotEmbracePreach>(author->mission());
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->started());
    EXPECT_EQ(service->square, churchSquare);
    EXPECT_EQ(outcome->square(), churchSquare);
    EXPECT_EQ(outcome->mentionedPellin(), author);
    EXPECT_EQ(fort().morale(), 70);
    EXPECT_TRUE(line.pointsInProgress());

    // He cannot be hurt, picked to die, or counted among those who hold the fort.
    EXPECT_EQ(PellinManager::pickPellinToHurt({author}), nullptr);
    roster().killPellin(author, "Killed by zombies");
    EXPECT_FALSE(author->dead);
    // A copy, because killPellin takes the dead out of the living list and looping over the list
    // itself would break the iteration.
    const PellinList others = roster().livingPellins;
    for (const auto& p : others) {
        if (p != author) roster().killPellin(p, "Murdered");
    }
    // The writer is still alive at this point, yet the fort is lost: being unhurtable, he does not
    // count as somebody who can hold it.
    EXPECT_TRUE(fort().lostTheGame());
    (void)first;
    (void)second;
}

TEST_F(EmbraceTest, TheOnlyPickableLeaderIsTakenEvenTheMainLeader) {
    auto chief = survivor(LEADER, Pellin::NPC_MAIN_LEADER, "Orm Lisk");
    survivor(LEADER, Pellin::NPC_CURE_SCIENTIST, "Doc Wyle");
    // Called directly and with no book key recorded, which shows that the wait for the book is
    // checked in doPlot and not in this step.
    auto choice = asChoice(line.foundChurch());
    ASSERT_TRUE(choice);
    // The cure scientist leads just as well but is passed over, which leaves the main leader.
    // Saying yes then replaces his old role with the writer's, since npcValue holds a single role.
    EXPECT_EQ(choice->mentionedPellin(), chief);
    choice->optionChosen(1);
    EXPECT_EQ(chief->npcValue, Pellin::NPC_EMBRACE_WRITER);
}

TEST_F(EmbraceTest, ARefusedFoundingEndsTheStoryForGood) {
    survivor(LEADER, "", "Orm Lisk");
    survivor(LEADER, "", "Ivo Brand");
    recordedAgo(E::BAN_BOOK_NO, 5);
    auto choice = asChoice(line.doPlot());
    ASSERT_TRUE(choice);
    auto asker = choice->mentionedPellin();
    auto outcome = choice->optionChosen(2);
    EXPECT_EQ(outcome->mentionedPellin(), asker);
    EXPECT_TRUE(fort().hasPlot(E::FOUND_CHURCH_NO));
    // The end key is what silences the story. The thirty days that follow are far longer than the
    // five-day wait after the book and the four-day growth gap, so a story that was merely waiting
    // would show up.
    EXPECT_TRUE(fort().hasPlot(E::EMBRACE_END));
    EXPECT_TRUE(asker->npcValue.empty());
    EXPECT_FALSE(churchSquare->isPermasafe());
    for (int day = 0; day < 30; ++day) {
        ++fort().day;
        EXPECT_EQ(line.doPlot(), nullptr);
    }
    EXPECT_FALSE(fort().hasPlot(E::DANCE_TO_DEATH));
}

TEST_F(EmbraceTest, AWriterGoneBeforeTheAnswerCannotFoundTheChurch) {
    survivor(LEADER, "", "Orm Lisk");
    survivor(LEADER, "", "Ivo Brand");
    recordedAgo(E::BAN_BOOK_NO, 5);
    auto choice = asChoice(line.doPlot());
    // The page still refers to the leader after his death, so the answer has to look at him again.
    // Option 1 then does nothing: no founding is recorded and the church gets no permanent safety.
    roster().killPellin(choice->mentionedPellin(), "Eaten");
    choice->optionChosen(1);
    EXPECT_FALSE(fort().hasPlot(E::FOUND_CHURCH_YES));
    EXPECT_FALSE(churchSquare->isPermasafe());
}

// ---- The middle phase ----

TEST_F(EmbraceTest, PointsRecordedBeforeTheFoundingCount) {
    // Two of these keys come from other story lines and still count towards the church. With the
    // allowed book they make 3 points.
    recordedAgo("gangsCageFightsNo", 40);
    recordedAgo("airportLazyguyEmbrace", 40);
    recordedAgo(E::BAN_BOOK_NO, 40);
    EXPECT_FALSE(line.pointsInProgress());
    founded();
    // founded() adds the banned book and the founding itself to the record; the total stays at 3,
    // so neither of them is a point.
    EXPECT_EQ(line.points(), 3);
    EXPECT_TRUE(line.pointsInProgress());
}

TEST_F(EmbraceTest, GrowthWaitsFourDaysAfterEachGrowthKeyButNotAfterTheSermon) {
    // One founded colony serves all rows, since only the recorded keys change between them. The
    // two survivors added next bring 10 levels each, which with the founders' 1 each makes 22,
    // above the 20 the volunteer leaders need.
    founded();
    // A growth event that can always happen, when nothing else is in the way.
    survivors(2, {{Pellin::SKILL_LEADING, 100}});
    struct Case {
        std::string key;
        int daysAgo;
        bool grows;
    };
    // The gap is four full days: a growth key 3 days old still blocks, and one 4 days old does
    // not. Building a church starts the gap as well, while a sermon held today leaves the way
    // open.
    const std::vector<Case> cases{
        {E::FOUND_CHURCH_YES, 3, false},
        {E::FOUND_CHURCH_YES, 4, true},
        {E::BIG_GRAVEYARD, 3, false},
        {E::LOTSA_LEADERS, 3, false},
        {E::CONVERTED_GRAVEYARD, 3, false},
        {E::BIG_PARTY_YES, 3, false},
        {E::BIG_PARTY_NO, 3, false},
        {E::BUILD_CHURCH, 0, false},
        {E::BUILD_CHURCH, 4, true},
        {E::HAS_PREACHER, 3, false},
        {E::PREACHING, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.daysAgo));
        fort().plotEventDays.clear();
        // The founding is written first and the row's key second, so that the rows about the
        // founding replace the 10 days with their own number. No row holds three points, so the
        // sermon cannot come in place of the growth event.
        recordedAgo(E::FOUND_CHURCH_YES, 10);
        recordedAgo(c.key, c.daysAgo);
        // Only the volunteer leaders can come (no graveyards, no preacher post, no food for a party).
        fort().numFood(0);
        auto page = line.doPlotPoints();
        EXPECT_EQ(page != nullptr, c.grows);
        if (page) {
            EXPECT_EQ(page->title(), "Volunteer Leaders");
        }
    }
}

TEST_F(EmbraceTest, TheSermonComesOnceAtThreePointsAndLeavesTheGap) {
    auto writer = founded();
    // Moves the founding back from today to ten days ago; otherwise its own four-day gap would
    // hold back the growth event expected at the end.
    recordedAgo(E::FOUND_CHURCH_YES, 10);
    recordedAgo(E::BAN_BOOK_NO, 30);
    recordedAgo(E::BIG_GRAVEYARD, 30);
    fort().numFood(0);
    // Two points: no sermon, and nothing else can happen.
    EXPECT_EQ(line.doPlotPoints(), nullptr);
    // The third point. The banned book that founded() recorded does not help, so the count is the
    // allowed book, the large graveyard and the volunteer leaders.
    recordedAgo(E::LOTSA_LEADERS, 30);
    const int morale = fort().morale();
    auto sermon = line.doPlotPoints();
    ASSERT_TRUE(sermon);
    EXPECT_EQ(sermon->title(), "We Are The Dinosaurs");
    EXPECT_EQ(sermon->type, Result::TYPE_EVENT);
    EXPECT_EQ(sermon->mentionedPellin(), writer);
    EXPECT_EQ(sermon->square(), churchSquare);
    EXPECT_EQ(fort().morale(), morale + 10);
    // The sermon is recorded as held today. The calendar is not moved on before the next call, so
    // the graveyard church has to come at zero days after it.
    EXPECT_EQ(fort().daysSincePlot(E::PREACHING), 0);
    // The next day a growth event may come at once; the sermon does not again.
    auto grave = fortifyAs(3, 5, MapSquareType::graveyard);
    auto next = line.doPlotPoints();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->title(), "Graveyard Church");
    (void)grave;
}

TEST_F(EmbraceTest, GrowthEventsTheirConditionsAndOnce) {
    auto writer = founded();
    // Each case first brings the colony to just short of the condition, where the event must stay
    // away and record nothing, and then supplies what was missing. The events are called directly,
    // so the gap between growth events plays no part.
    struct Case {
        const char* name;
        std::function<ResultPtr()> event;
        std::function<void()> withoutCondition;
        std::function<void()> withCondition;
        std::string key;
        std::string title;
        int moraleChange;
    };
    const std::vector<Case> cases{
        {"large graveyard", [] { return OpenEmbrace::bigGraveyard(); }, [] {},
         [this] { fortifyAs(6, 6, MapSquareType::bigGraveyard); }, E::BIG_GRAVEYARD, "Graveyard Celebration",
         0},
        {"volunteer leaders", [] { return OpenEmbrace::lotsaLeaders(); },
         [this] {
             survivor({{Pellin::SKILL_LEADING, 70}}, "", "Ann Tull");
         },  // 19 levels
         [this] {
             survivor({{Pellin::SKILL_LEADING, 10}}, "", "Bo Tull");
         },  // 20 levels
         E::LOTSA_LEADERS, "Volunteer Leaders", 5},
        {"graveyard church", [] { return OpenEmbrace::convertGraveyard(); }, [] {},
         [this] { fortifyAs(3, 5, MapSquareType::graveyard); }, E::CONVERTED_GRAVEYARD, "Graveyard Church",
         5},
        {"preacher", [] { return OpenEmbrace::hasPreacher(); }, [this] { onMission({people[1]}, home[1]); },
         [this] { started<MissionPostLead>(fortifyAs(6, 5, MapSquareType::church), {people[2]}); },
         E::HAS_PREACHER, "Spreading the Word", 0},
    };
    // The two founders' level each and ten more: 12 levels.
    survivor({{Pellin::SKILL_LEADING, 100}}, "", "Cy Tull");
    // The order of the cases matters, because they share one colony and nothing is undone between
    // them. For the leaders the sum runs from 12 to 19 with 70 points of leading and to 20 with 10
    // more.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.withoutCondition();
        EXPECT_EQ(c.event(), nullptr);
        EXPECT_FALSE(fort().hasPlot(c.key));
        c.withCondition();
        const int morale = fort().morale();
        auto page = c.event();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_EQ(page->type, Result::TYPE_EVENT);
        EXPECT_TRUE(fort().hasPlot(c.key));
        EXPECT_EQ(fort().morale(), morale + c.moraleChange);
        // The volunteer leaders still have their 20 levels at this point, so the condition holds
        // and the recorded key is what keeps the event from coming again.
        EXPECT_EQ(c.event(), nullptr) << "it comes once";
    }
    (void)writer;
}

TEST_F(EmbraceTest, TheGraveyardChurchIsAChurchLikeAnyOther) {
    founded();
    auto grave = fortifyAs(3, 5, MapSquareType::graveyard);
    const int floor = fort().moraleBuildingBonus();
    // Starting exactly at the floor lets the two gains be told apart. With a floor of 20, the new
    // church would lift the floor and morale to 25, and the event's five would make it 30.
    fort().morale(floor);
    auto page = line.convertGraveyard();
    ASSERT_TRUE(page);
    EXPECT_EQ(grave->type(), MapSquareType::church);
    EXPECT_EQ(page->square(), grave);
    EXPECT_EQ(fort().moraleBuildingBonus(), floor + 5);
    // Held up to the new floor, then the event's own five.
    EXPECT_EQ(fort().morale(), floor + 10);
    // The page reports the event's own gain alone; the lift to the new floor does not appear in
    // its morale figure.
    EXPECT_EQ(page->getStat(Result::STAT_MORALE), 5);
    EXPECT_TRUE(fort().riotingCelebrating);
    EXPECT_EQ(fort().squaresOfType({MapSquareType::church}).size(), 2u);
}

TEST_F(EmbraceTest, ThePreacherIsTheLastLeadingPostsFirstCrewAndNotTheWritersService) {
    auto writer = founded();
    // The writer is already preaching in the first church here, but his service is a different
    // kind of mission from a leading post.
    EXPECT_EQ(line.hasPreacher(), nullptr) << "the writer's service is no preacher post";
    auto other = fortifyAs(6, 5, MapSquareType::church);
    started<MissionPostLead>(other, {people[0]});
    auto later = started<MissionPostLead>(fortifyAs(6, 6, MapSquareType::church), {people[2], people[1]});
    auto page = line.hasPreacher();
    ASSERT_TRUE(page);
    // Two posts are running and the later one must win. The expected survivor is read from that
    // mission's own crew, so the check does not depend on the order in which the names were passed
    // in.
    EXPECT_EQ(page->mentionedPellin(), later->pellinsClone().front());
    EXPECT_EQ(page->square(), later->square);
    (void)writer;
}

TEST_F(EmbraceTest, ThePartyRequestItsWaitItsPriceAndItsAnswers) {
    auto writer = founded();
    struct Case {
        const char* name;
        int food;
        int refusedDaysAgo;  // -1: never refused
        int texts;           // -1: not asked
    };
    // Thirty food is just enough and 29 is not; after a refusal nine days are too few and ten are
    // enough. The last number tells the wordings apart: the first request has one candidate, a
    // repeated one has two.
    const std::vector<Case> cases{
        {"first request", 30, -1, 1},
        {"too little food", 29, -1, -1},
        {"refused nine days ago", 100, 9, -1},
        {"refused ten days ago", 100, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal left by the row before would turn a first request into a repeated one, or hold
        // it back altogether.
        fort().plotEventDays.erase(E::BIG_PARTY_NO);
        if (c.refusedDaysAgo >= 0) recordedAgo(E::BIG_PARTY_NO, c.refusedDaysAgo);
        fort().numFood(c.food);
        auto page = line.bigParty();
        EXPECT_EQ(count(page), c.texts);
        if (page) {
            EXPECT_EQ(page->title(), "死亡庆典");
            EXPECT_EQ(page->mentionedPellin(), writer);
            EXPECT_EQ(page->square(), churchSquare);
        }
    }

    // Refused: asked again only ten days later.
    fort().plotEventDays.erase(E::BIG_PARTY_NO);
    fort().numFood(100);
    // Refusing costs no food and starts the ten-day wait, so the very next call gives no page
    // although 100 food is in store.
    asChoice(line.bigParty())->optionChosen(2);
    EXPECT_EQ(fort().daysSincePlot(E::BIG_PARTY_NO), 0);
    EXPECT_EQ(fort().numFood(), 100);
    EXPECT_EQ(line.bigParty(), nullptr);

    // Eaten into before the answer: the party cannot be paid and nothing is recorded.
    recordedAgo(E::BIG_PARTY_NO, 10);
    auto choice = asChoice(line.bigParty());
    // The price was checked when the page was made, and now 20 is left of the 30 needed. The
    // answer has to check again; nothing is taken, and since nothing is recorded the party can be
    // asked for once more below.
    fort().numFood(20);
    choice->optionChosen(1);
    EXPECT_FALSE(fort().hasPlot(E::BIG_PARTY_YES));
    EXPECT_EQ(fort().numFood(), 20);

    // Accepted: thirty food for ten morale, and never asked again.
    fort().numFood(100);
    fort().morale(60);
    choice = asChoice(line.bigParty());
    auto outcome = choice->optionChosen(1);
    EXPECT_TRUE(fort().hasPlot(E::BIG_PARTY_YES));
    EXPECT_EQ(fort().numFood(), 70);
    EXPECT_EQ(fort().morale(), 70);
    EXPECT_EQ(outcome->getStat(Result::STAT_FOOD), -30);
    // Thirty more days are well past the wait after a refusal and 70 food would pay for another
    // party, so it is the accepted party that stops the request.
    fort().day += 30;
    EXPECT_EQ(line.bigParty(), nullptr);
}

// ---- The end phase ----

TEST_F(EmbraceTest, DissentComesFirstAndItsAnswers) {
    // All five points are held and the dissent has no answer yet, so doPlot must show it before
    // any overthrow or celebration.
    auto writer = atTheEnd();
    auto choice = asChoice(line.doPlot());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->title(), "反对教会");
    EXPECT_EQ(choice->mentionedPellin(), writer);
    EXPECT_EQ(choice->square(), churchSquare);

    const int before = livingOrdinary();
    const int morale = fort().morale();
    auto outcome = choice->optionChosen(1);
    EXPECT_TRUE(fort().hasPlot(E::STOP_DISSENT_YES));
    ASSERT_EQ(outcome->killedPellins.size(), 2u);
    EXPECT_EQ(livingOrdinary(), before - 2);
    EXPECT_FALSE(writer->dead);
    // The morale is compared with the value taken before the answer, so a loss for each death, or
    // a gain from the answer itself, would show here.
    EXPECT_EQ(fort().morale(), morale) << "the dissenters' deaths cost no morale";
    for (const auto& dead : outcome->killedPellins) {
        EXPECT_EQ(dead->howDied, "Killed for plotting against the church");
        EXPECT_TRUE(says(outcome, dead->pellinName()));
    }
}

TEST_F(EmbraceTest, DissentersThatCannotBePickedAreSkipped) {
    auto writer = atTheEnd();
    // Copied before the killing starts, as the living list shrinks with each death. With only the
    // unhurtable writer left there is nobody to pick, and the answer must still record its key and
    // fill its page.
    const PellinList others = roster().livingPellins;
    for (const auto& p : others) {
        if (p != writer) roster().killPellin(p, "Murdered");
    }
    auto outcome = asChoice(line.stopDissent())->optionChosen(1);
    EXPECT_TRUE(outcome->killedPellins.empty());
    EXPECT_EQ(count(outcome), 1);
    EXPECT_TRUE(fort().hasPlot(E::STOP_DISSENT_YES));
}

TEST_F(EmbraceTest, AfterPunishedDissentTheChurchCelebratesEveryTurn) {
    atTheEnd();
    recordedAgo(E::STOP_DISSENT_YES, 1);
    // An ally is at hand, so an overthrow would be possible. Five turns in a row without one show
    // that punished dissent shuts that path and leaves only celebrations.
    recordedAgo("scientistRejected", 1);
    for (int turn = 0; turn < 5; ++turn) {
        auto page = line.doPlot();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "Celebrations");
    }
    EXPECT_FALSE(fort().hasPlot(E::OVERTHROW_YES) || fort().hasPlot(E::OVERTHROW_NO));
}

TEST_F(EmbraceTest, AfterToleratedDissentTheDrawDecides) {
    atTheEnd();
    recordedAgo(E::STOP_DISSENT_NO, 1);
    struct Case {
        const char* name;
        double draw;
        std::string ally;
        std::string title;  // empty: no page at all
    };
    // A draw of 0.4 succeeds and 0.6 fails. Once the draw has succeeded the turn belongs to the
    // overthrow: without an ally there is no page at all, and no celebration steps in.
    const std::vector<Case> cases{
        {"draw fails", 0.6, "scientistRejected", "Celebrations"},
        {"draw succeeds", 0.4, "scientistRejected", "推翻教会"},
        {"draw succeeds, no ally", 0.4, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ally of an earlier row must be gone for the last one. The overthrow page is never
        // answered here, so it leaves no key behind that would change the next row.
        fort().plotEventDays.erase("scientistRejected");
        if (!c.ally.empty()) recordedAgo(c.ally, 1);
        ScriptedRandom draws({c.draw});
        auto page = line.doPlotEnd();
        EXPECT_EQ(page ? page->title() : "", c.title);
    }
}

TEST_F(EmbraceTest, TheOverthrowNamesTheFirstAlly) {
    atTheEnd();
    struct Case {
        std::vector<std::string> keys;
        std::string ally;
    };
    // The scientist comes before the Riffs and the Riffs before Gustav. The first row holds a key
    // for each of them and must name the scientist; the second lacks his key and must name the
    // Riffs.
    const std::vector<Case> cases{
        {{"scientistRejected", "gangsCasinoYes", "merchantProstitutionYes"}, "that crazy old scientist"},
        {{"gangsCasinoYes", "merchantLaptopBought"}, "the Riffs"},
        {{"gangsCageFightsYes"}, "the Riffs"},
        {{"merchantProstitutionYes"}, "Gustav the merchant"},
        {{"merchantLaptopBought"}, "Gustav the merchant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ally);
        for (const auto& key : {"scientistRejected", "gangsCasinoYes", "gangsCageFightsYes",
                                "merchantProstitutionYes", "merchantLaptopBought"}) {
            fort().plotEventDays.erase(key);
        }
        for (const auto& key : c.keys) recordedAgo(key, 1);
        auto page = line.overthrowChurch();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "推翻教会");
        EXPECT_TRUE(says(page, c.ally));
    }
}

TEST_F(EmbraceTest, AnAcceptedOverthrowKillsTheWriterAndTwoFollowersAndEndsTheStory) {
    auto writer = atTheEnd();
    recordedAgo(E::STOP_DISSENT_NO, 1);
    recordedAgo("gangsCasinoYes", 1);
    // The mission is taken while the writer is alive, so that its end can still be checked after
    // his death.
    auto service = writer->mission();
    const int before = livingOrdinary();
    const int morale = fort().morale();
    auto outcome = asChoice(line.overthrowChurch())->optionChosen(1);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(fort().hasPlot(E::OVERTHROW_YES));
    EXPECT_TRUE(fort().hasPlot(E::EMBRACE_END));
    EXPECT_EQ(outcome->square(), churchSquare);
    EXPECT_TRUE(writer->dead);
    EXPECT_EQ(writer->howDied, "Killed [他自己] for the church");
    // The writer and two followers make three. The count of ordinary survivors drops by 2 only,
    // because he was never part of it.
    EXPECT_EQ(outcome->killedPellins.size(), 3u);
    EXPECT_EQ(livingOrdinary(), before - 2);
    EXPECT_EQ(fort().morale(), morale);
    EXPECT_TRUE(service->finished);
    // His death undoes what the founding gave the square. The lasting safety is gone, and
    // PlotEmbrace::church() no longer finds a church of the story.
    EXPECT_FALSE(churchSquare->isPermasafe());
    EXPECT_TRUE(churchSquare->isSafe()) << "safe for today only";
    EXPECT_EQ(PlotEmbrace::church(), nullptr);
    EXPECT_EQ(line.doPlot(), nullptr);
}

TEST_F(EmbraceTest, WithTheChurchLostTheOverthrowStillKillsAndRecords) {
    auto writer = atTheEnd();
    recordedAgo("gangsCasinoYes", 1);
    // Without its fortification the church is no longer found, so the page has no square. The
    // deaths and the end key must not depend on that square being there.
    churchSquare->setFortified(false);
    auto choice = asChoice(line.overthrowChurch());
    EXPECT_EQ(choice->square(), nullptr);
    auto outcome = choice->optionChosen(1);
    EXPECT_TRUE(writer->dead);
    EXPECT_EQ(outcome->killedPellins.size(), 3u);
    EXPECT_TRUE(fort().hasPlot(E::EMBRACE_END));
}

TEST_F(EmbraceTest, ARefusedOverthrowSendsTwoAwayAndTheChurchCelebratesOn) {
    auto writer = atTheEnd();
    recordedAgo(E::STOP_DISSENT_NO, 1);
    recordedAgo("merchantLaptopBought", 1);
    const int before = livingOrdinary();
    auto outcome = asChoice(line.overthrowChurch())->optionChosen(2);
    EXPECT_TRUE(fort().hasPlot(E::OVERTHROW_NO));
    EXPECT_FALSE(fort().hasPlot(E::EMBRACE_END));
    // Those who leave are listed with the dead, and the text of howDied is what tells a departure
    // from a death.
    ASSERT_EQ(outcome->killedPellins.size(), 2u);
    EXPECT_EQ(outcome->killedPellins[0]->howDied, "Left after clash with the church");
    EXPECT_EQ(livingOrdinary(), before - 2);
    EXPECT_FALSE(writer->dead);
    // The ally's key is still recorded, but the refusal has been given, so the overthrow is not
    // asked again and each later turn is a celebration.
    for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(line.doPlot()->title(), "Celebrations");
}

// The day's celebration counts its morale once: +10, and -5 more when somebody walks out to the
// Chosen; never a second +10 for the page that replaces the writer's.
TEST_F(EmbraceTest, CelebrationsTheFirstNeverKillsLaterOnesMay) {
    auto writer = atTheEnd();
    struct Case {
        const char* name;
        bool first;
        double draw;
        int texts;
        bool death;
        int moraleChange;
    };
    // The line lies at 0.75: a draw of 0.74 costs a life and 0.75 does not. The candidate counts
    // 2, 3 and 4 show which of the three text tables filled the page.
    const std::vector<Case> cases{
        {"first, even with a deadly draw", true, 0.0, 2, false, 10},
        {"later, deadly draw", false, 0.74, 3, true, 5},
        {"later, harmless draw", false, 0.75, 4, false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first case takes the key away. The celebration it holds records the key again,
        // and that is what makes the two cases after it later ones, so their order must stay.
        if (c.first) fort().plotEventDays.erase(E::DANCE_TO_DEATH);
        // Cleared so that the flag checked below is set by this celebration and not left over from
        // the one before. Morale goes back to 60 for the same reason: a death gives 60 + 10 - 5 =
        // 65, a harmless day 70.
        fort().riotingCelebrating = false;
        fort().morale(60);
        const int before = livingOrdinary();
        ScriptedRandom draws({c.draw, 0.0});
        auto page = line.danceYourselfToDeath();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->title(), "Celebrations");
        EXPECT_EQ(page->square(), churchSquare);
        EXPECT_EQ(count(page), c.texts);
        EXPECT_TRUE(fort().hasPlot(E::DANCE_TO_DEATH));
        EXPECT_TRUE(fort().riotingCelebrating);
        EXPECT_EQ(fort().morale(), 60 + c.moraleChange);
        EXPECT_EQ(page->getStat(Result::STAT_MORALE), c.moraleChange);
        EXPECT_EQ(livingOrdinary(), before - (c.death ? 1 : 0));
        if (c.death) {
            ASSERT_EQ(page->killedPellins.size(), 1u);
            // When somebody dies the page is about the victim; otherwise it is about the writer.
            EXPECT_EQ(page->mentionedPellin(), page->killedPellins.front());
            EXPECT_EQ(page->killedPellins.front()->howDied, "Suicide during church celebrations");
        } else {
            EXPECT_EQ(page->mentionedPellin(), writer);
            EXPECT_TRUE(page->killedPellins.empty());
        }
    }
}

// ---- The ending ----

TEST_F(EmbraceTest, TheFallenFortEndsInTheEmbraceOnlyAfterACelebrationAndAnAcceptedOverthrow) {
    struct Case {
        const char* name;
        bool celebrated;
        int overthrowAnswer;
        std::string ending;
    };
    // The embrace needs both a celebration held and an overthrow accepted. The second row lacks
    // the celebration and the third the acceptance, and both end as an ordinary loss.
    const std::vector<Case> cases{
        {"celebrated, then overthrown", true, 1, "embrace"},
        {"overthrown before any celebration", false, 1, "lose"},
        {"celebrated, overthrow refused", true, 2, "lose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Config::DISABLE_DAILY_EVENTS = true;
        atTheEnd();
        recordedAgo("scientistRejected", 1);
        // Dissent is tolerated here. The steps are then called one by one instead of through
        // doPlot, so that no random draw decides whether a celebration or the overthrow comes.
        asChoice(line.stopDissent())->optionChosen(2);
        if (c.celebrated) line.danceYourselfToDeath();
        asChoice(line.overthrowChurch())->optionChosen(c.overthrowAnswer);
        // One able survivor is too few to hold the fort.
        const PellinList living = roster().livingPellins;
        // The writer is passed over because he cannot be killed this way, and he may still be
        // alive after a refused overthrow. That leaves people[0] as the one ordinary survivor.
        for (const auto& p : living) {
            if (!p->isUnhurtable() && p != people[0]) roster().killPellin(p, "Murdered");
        }
        ASSERT_TRUE(fort().lostTheGame());
        DayManager::advanceDay();
        // The whole list is compared, so exactly one ending may have played; a loss shown before
        // or after the embrace would fail as well.
        EXPECT_EQ(testing_support::screens().endingsPlayed, std::vector<std::string>{c.ending});
        EXPECT_EQ(fort().hasPlot(E::WIN_EMBRACE), c.ending == "embrace");
    }
}

// ---- The texts ----

TEST_F(EmbraceTest, EveryPageHasItsCandidatesAndEveryTagIsFilled) {
    struct Table {
        const char* name;
        const tolvane2::mission::texts::Lines& lines;
        int candidates;
    };
    // One number per table is enough, because these texts have as many candidates under harsh
    // language as under mild.
    const std::vector<Table> tables{
        {"BOOK_DEBATE", texts::BOOK_DEBATE, 1},
        {"BOOK_BANNED_SCIENTIST", texts::BOOK_BANNED_SCIENTIST, 1},
        {"BOOK_BANNED", texts::BOOK_BANNED, 1},
        {"BOOK_ALLOWED", texts::BOOK_ALLOWED, 1},
        {"FOUNDING_REQUEST", texts::FOUNDING_REQUEST, 1},
        {"FOUNDED", texts::FOUNDED, 1},
        {"FOUNDING_REFUSED", texts::FOUNDING_REFUSED, 1},
        {"SERMON", texts::SERMON, 1},
        {"BIG_GRAVEYARD", texts::BIG_GRAVEYARD, 1},
        {"VOLUNTEER_LEADERS", texts::VOLUNTEER_LEADERS, 1},
        {"GRAVEYARD_CHURCH", texts::GRAVEYARD_CHURCH, 1},
        {"PARTY_REQUEST", texts::PARTY_REQUEST, 1},
        {"PARTY_REQUEST_AGAIN", texts::PARTY_REQUEST_AGAIN, 2},
        {"PARTY_THROWN", texts::PARTY_THROWN, 1},
        {"PARTY_REFUSED", texts::PARTY_REFUSED, 1},
        {"PREACHER", texts::PREACHER, 1},
        {"DISSENT", texts::DISSENT, 1},
        {"DISSENTERS_KILLED", texts::DISSENTERS_KILLED, 1},
        {"DISSENTERS_GAVE_IN", texts::DISSENTERS_GAVE_IN, 1},
        {"DISSENT_TOLERATED", texts::DISSENT_TOLERATED, 1},
        {"OVERTHROW", texts::OVERTHROW, 1},
        {"OVERTHROWN", texts::OVERTHROWN, 1},
        {"OVERTHROW_REFUSED", texts::OVERTHROW_REFUSED, 1},
        {"FIRST_CELEBRATION", texts::FIRST_CELEBRATION, 2},
        {"CELEBRATION_DEATH", texts::CELEBRATION_DEATH, 3},
        {"CELEBRATION", texts::CELEBRATION, 4},
    };
    // Names and a city that would break the markup if they were not escaped.
    people[0]->pellinName("Jo [Bo] <Li>");
    people[1]->pellinName("Al <B> Cy");
    fort().cityName = "A&B";
    for (const bool harsh : {false, true}) {
        tolvane2::game::Player::harshLanguage(harsh);
        for (const Table& t : tables) {
            SCOPED_TRACE(testing::Message() << t.name << (harsh ? ", harsh" : ", mild"));
            auto page =
                std::make_shared<Result>(Result::TYPE_EVENT, "", churchSquare, std::nullopt, people[0]);
            // A dead survivor is put on the page so that texts naming the killed have somebody to
            // name. His name holds '<', so it is tested for escaping too.
            page->killedPellins.push_back(people[1]);
            platform::services::TraceCapture trace;
            // The ally's description is passed to each table, and the check for "{0}" below makes
            // sure that no text keeps the bare placeholder.
            tolvane2::mission::texts::addLines(*page, t.lines, {texts::ALLY_SCIENTIST});
            EXPECT_EQ(count(page), t.candidates);
            EXPECT_EQ(trace.text(), "");
            for (const auto& text : page->possibleText) {
                EXPECT_EQ(text.find('['), std::string::npos) << text;
                EXPECT_EQ(text.find('<'), std::string::npos) << text;
                EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
}  // namespace plot_testing
