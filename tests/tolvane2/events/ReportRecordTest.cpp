// Report pages: who is on them and who signs them, when tags are filled, answers to questions, and
// the day report that collects the pages.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/game/TextManager.h"

namespace {

using namespace events_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::ResultWithOptions;
using tolvane2::game::TextManager;

// Builds report pages directly on a small fort and checks what they record, who signs them, which
// text they show and in what order the day report keeps them. A page works on the running fort:
// adding morale or food changes the fort and notes the part that took effect, and the signer is
// looked up among the living survivors. The order of calls matters, because tags are filled in
// when a text is added, while the signer and the shown text are settled when asked for. Refused
// calls leave the page as it was and are checked through the captured log.
class ReportRecordTest : public EventsFixture {
  protected:
    void SetUp() override {
        EventsFixture::SetUp();
        fortified(4, 4, MapSquareType::apartment);
        fortified(5, 4, MapSquareType::hospital);
        finishMap();
    }
    // The building skill sets who is senior: the tests on signers give each survivor a different
    // value, so that the expected one is never a tie.
    PellinPtr named(const std::string& name, int building = 0) {
        return survivor({{Pellin::SKILL_BUILDING, building}}, "", name);
    }
    // Checks that the injury took hold, since the tests using it depend on the survivor being
    // unfit to sign.
    void injure(const PellinPtr& p) { ASSERT_TRUE(PellinManager::maybeInjurePellin(p, 0, nullptr, true)); }
    static ResultPtr page(const std::string& type, const std::string& title) {
        auto r = std::make_shared<Result>(type, title);
        // The page needs a text, because the day report leaves out a page whose text is blank.
        r->addText(title);
        return r;
    }
};

TEST_F(ReportRecordTest, ChangesAreRecordedAsTheFortAppliedThem) {
    struct Case {
        const char* name;
        int morale;
        int churches;
        bool constitution;
        int change;
        int applied;
    };
    // Worked through: 95 + 10 stops at 100, so 5 is applied; two churches hold morale at 10, so 12
    // can lose 2 of the 10; with the constitution recorded, the 30 are not taken at all.
    for (const Case c :
         {Case{"capped at 100", 95, 0, false, 10, 5}, Case{"floor of two churches", 12, 2, false, -10, -2},
          Case{"held after the constitution", 100, 0, true, -30, 0},
          Case{"plain loss", 50, 0, false, -5, -5}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (int i = 0; i < c.churches; ++i) {
            auto church = map().getMapsquare(1 + i, 1);
            church->setType(MapSquareType::church);
            church->setFortified(true);
        }
        if (c.constitution) fort().addPlot(plot::PlotConstitution::WIN_CONSTITUTION);
        fort().morale(c.morale);
        // Read after the starting morale is set, so that the difference is the page's own change.
        const int gained = fort().getScore(Fort::SCORE_MORALE_GAINED);
        Result page(Result::TYPE_EVENT, "x");
        EXPECT_EQ(page.addMorale(c.change), c.applied);
        EXPECT_EQ(page.getStat(Result::STAT_MORALE), c.applied);
        // The score counts gains alone: a loss leaves it where it was.
        EXPECT_EQ(fort().getScore(Fort::SCORE_MORALE_GAINED), gained + std::max(c.applied, 0));
    }

    fort().numFood(20);
    Result food(Result::TYPE_EVENT, "x");
    // Only 20 are in store, so the page records -20 and not -30.
    food.addFood(-30);
    EXPECT_EQ(food.getStat(Result::STAT_FOOD), -20);
    EXPECT_EQ(fort().numFood(), 0);
    food.addFood(22);
    // Changes of one kind add up: -20 + 22 = 2. A gain of food is shown with a plus, while the
    // count of the killed below has no sign.
    EXPECT_EQ(food.getStatChangeText(Result::STAT_FOOD), "+2");
    food.addStatChange(Result::STAT_KILLED_PELLINS, 3);
    EXPECT_EQ(food.getStatChangeText(Result::STAT_KILLED_PELLINS), "3");
    food.addStatChange(Result::STAT_MORALE, -5);
    EXPECT_EQ(food.getStatChangeText(Result::STAT_MORALE), "-5");
}

TEST_F(ReportRecordTest, AnAttackPageOfTheHurtIsSignedByTheSeniorHealthySurvivor) {
    auto dead = named("Al Dane", 80);
    auto hurt = named("Bea Cole", 60);
    auto junior = named("Cy Ames", 10);
    auto senior = named("Di Fox", 40);
    roster().killPellin(dead, "Died during a zombie attack");
    injure(hurt);
    // Nobody is named as the page's mentioned survivor, and the two on the page cannot sign. The
    // choice goes to the healthy rest, where 40 beats 10, although the dead and the hurt had 80
    // and 60.
    Result attack(Result::TYPE_ATTACK, "僵尸进攻", nullptr, std::nullopt, nullptr, PellinList{dead, hurt});
    EXPECT_EQ(attack.mentionedPellin(), nullptr);
    EXPECT_EQ(attack.reportingPellin(), senior);
    (void)junior;
}

TEST_F(ReportRecordTest, ASignerWhoFallsIsReplaced) {
    auto a = named("Al Dane", 10);
    auto b = named("Bea Cole", 50);
    auto c = named("Cy Ames", 30);
    Result page(Result::TYPE_MISSION, "x", nullptr, std::nullopt, a, PellinList{a, b});
    ASSERT_EQ(page.reportingPellin(), b);
    injure(b);
    // The replacement comes from outside the page: a is healthy and on it, but is the one it
    // mentions.
    EXPECT_EQ(page.reportingPellin(), c);
    // The replacement stays.
    roster().killPellin(a, "Murdered");
    EXPECT_EQ(page.reportingPellin(), c);
}

TEST_F(ReportRecordTest, TheKilledAreNamedOnlyInTextsAddedAfterThem) {
    auto a = named("Al Dane");
    auto b = named("Bea Cole");
    Result page(Result::TYPE_EVENT, "x", nullptr, std::nullopt, nullptr, PellinList{a, b});
    TraceCapture trace;
    page.addText("[killedPellinNames] 不见了.");
    // Nobody is recorded as killed yet, so the tag cannot be filled and is logged. The text is not
    // filled in later either.
    EXPECT_TRUE(trace.contains("ERROR - square brace still found")) << trace.text();
    roster().killPellin(a, "Murdered");
    // Recording the death is a step of its own after killPellin, and has to come before the text
    // that names the dead.
    page.addKilledPellin(a);
    page.addText("[killedPellinNames] 不见了.");
    EXPECT_EQ(page.possibleText[1], "Al Dane 不见了.");
    EXPECT_EQ(page.getStat(Result::STAT_KILLED_PELLINS), 1);
}

TEST_F(ReportRecordTest, RecordsRefuseWhatDidNotHappen) {
    auto alive = named("Al Dane");
    auto scientist = named("Bea Cole");
    // A survivor with this role cannot be killed through a page, so the call below fails and
    // leaves no count behind.
    scientist->npcValue = Pellin::NPC_CURE_SCIENTIST;
    Result page(Result::TYPE_EVENT, "x");
    TraceCapture trace;
    page.addKilledPellin(alive);
    page.addInjuredPellin(alive);
    page.killMentionedPellin("Murdered");
    EXPECT_TRUE(trace.contains("Pellin isn't dead in result.addKilledPellin"));
    EXPECT_TRUE(trace.contains("Pellin isn't injured in result.addInjuredPellin"));
    EXPECT_TRUE(trace.contains("No mentioned pellin to kill."));

    Result aboutScientist(Result::TYPE_EVENT, "x", nullptr, std::nullopt, scientist);
    aboutScientist.killMentionedPellin("Murdered");
    EXPECT_FALSE(scientist->dead);
    EXPECT_TRUE(trace.contains("Failed to kill mentioned pellin")) << trace.text();
    // A refused call must not leave half a record: neither the numbers nor the lists may change.
    EXPECT_TRUE(page.statChanges.empty() && aboutScientist.statChanges.empty());
    EXPECT_TRUE(page.killedPellins.empty() && aboutScientist.killedPellins.empty());
}

TEST_F(ReportRecordTest, ALoneCandidateTakesNoDrawAndABlankOneIsPickedAgain) {
    Result one(Result::TYPE_EVENT, "x", nullptr, std::string("只有一个."));
    ScriptedRandom script({0.0});
    EXPECT_EQ(one.text(), "只有一个.");
    EXPECT_EQ(script.draws(), 0);

    Result blank(Result::TYPE_EVENT, "x");
    blank.addText("  ");
    blank.addText("有内容.");
    // The script above is still in force, and its 0.0 picks the first candidate. A blank choice is
    // not kept, so the next call draws again: of two candidates, 0.9 picks the second.
    EXPECT_EQ(blank.text(), "  ");
    ScriptedRandom second({0.9});
    EXPECT_EQ(blank.text(), "有内容.");
}

TEST_F(ReportRecordTest, LongTextsAreLoggedInDebugMode) {
    // The red-text markup does not count.
    const std::string red = TextManager::redText(std::string(150, 'x'));
    TraceCapture trace;
    Config::DEBUG_MODE = true;
    Result page(Result::TYPE_EVENT, "x");
    // 150 + 50 = 200 is just within the limit; one character more, below, is logged with its count
    // and with the markup taken out.
    page.addText(red + std::string(50, 'y'));
    EXPECT_FALSE(trace.contains("LONG result text")) << trace.text();
    page.addText(red + std::string(51, 'y'));
    EXPECT_TRUE(trace.contains("LONG result text (201): " + std::string(150, 'x') + std::string(51, 'y')))
        << trace.text();

    // Characters are counted, not bytes: 200 Chinese characters fill three times as many bytes.
    auto chinese = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "尸";
        return text;
    };
    // Drops the earlier message, which would make the next check fail.
    trace.clear();
    page.addText(chinese(200));
    EXPECT_FALSE(trace.contains("LONG result text")) << trace.text();
    page.addText(chinese(201));
    EXPECT_TRUE(trace.contains("LONG result text (201): " + chinese(201))) << trace.text();
}

TEST_F(ReportRecordTest, AnAnswerRunsOnlyItsOwnAction) {
    int ran1 = 0, ran2 = 0;
    auto outcome = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, "后来");
    ResultWithOptions question(
        "问题", std::string("要不要?"), nullptr, nullptr, "是",
        [&] {
            ++ran1;
            return ResultPtr{};
        },
        std::string("否"),
        [&] {
            ++ran2;
            return ResultPtr{outcome};
        });
    EXPECT_EQ(question.type, Result::TYPE_OPTIONS);
    const int updates = testing_support::screens().topBarUpdates;
    EXPECT_EQ(question.optionChosen(2), outcome);
    // The counters tell the two actions apart, as a returned page alone would not show that the
    // first had run too.
    EXPECT_EQ(ran1, 0);
    EXPECT_EQ(ran2, 1);
    EXPECT_EQ(testing_support::screens().topBarUpdates, updates + 1);
}

TEST_F(ReportRecordTest, AnAnswerWithoutAnActionDoesNothing) {
    int ran = 0;
    ResultWithOptions question("问题", std::string("好吗?"), nullptr, nullptr, "好", [&] {
        ++ran;
        return ResultPtr{};
    });
    const int updates = testing_support::screens().topBarUpdates;
    TraceCapture trace;
    // The question has one action, so answer 2 finds none: it logs an error, returns null and
    // leaves the top bar alone.
    EXPECT_EQ(question.optionChosen(2), nullptr);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(trace.contains("ERROR - No action for option")) << trace.text();
    EXPECT_EQ(testing_support::screens().topBarUpdates, updates);
}

TEST_F(ReportRecordTest, PagesOfOneKindKeepTheirArrivalOrder) {
    // The kinds are mixed on purpose: sorting them by kind must not turn round e1, e2, e3 or m1,
    // m2, m3.
    const std::vector<std::pair<std::string, std::string>> arrivals{
        {Result::TYPE_MISSION, "m1"}, {Result::TYPE_EVENT, "e1"},   {Result::TYPE_MISSION, "m2"},
        {Result::TYPE_ATTACK, "a1"},  {Result::TYPE_EVENT, "e2"},   {Result::TYPE_MISSION, "m3"},
        {Result::TYPE_EVENT, "e3"},   {Result::TYPE_NOTHING, "n1"}, {Result::TYPE_WIN, "w1"},
    };
    for (const auto& [type, title] : arrivals) tolvane2::events::DayReport::addResult(page(type, title));
    auto blank = std::make_shared<Result>(Result::TYPE_EVENT, "blank");
    blank->addText("   ");
    tolvane2::events::DayReport::addResult(blank);
    std::vector<std::string> titles;
    for (const auto& p : tolvane2::events::DayReport::results()) titles.push_back(p->title());
    // Kinds go from win through attack, event and mission to nothing. The blank page is missing,
    // as it was not taken in.
    EXPECT_EQ(titles, (std::vector<std::string>{"w1", "a1", "e1", "e2", "e3", "m1", "m2", "m3", "n1"}));
}

TEST_F(ReportRecordTest, TheReportOpensAtItsFirstPageWhenNothingElseIsShowing) {
    tolvane2::game::Context::ui().showResults();
    ASSERT_TRUE(testing_support::screens().resultsShowing());
    // Showing an empty report still opens it, on a page of the kind that says nothing happened.
    EXPECT_EQ(tolvane2::game::Context::ui().shownResult()->type, Result::TYPE_NOTHING);

    tolvane2::events::DayReport::clearResults();
    EXPECT_FALSE(testing_support::screens().resultsShowing());
    EXPECT_EQ(tolvane2::game::Context::ui().shownResult(), nullptr);
    tolvane2::events::DayReport::addResult(page(Result::TYPE_EVENT, "e"));
    tolvane2::events::DayReport::addResult(page(Result::TYPE_ATTACK, "a"));
    // From here, each thing that keeps the report closed is set up and lifted in turn: a waiting
    // attack, the end screen, the switch. Each has to be gone before the next is tried, or the
    // check could pass for the wrong reason.
    tolvane2::game::Context::ui().setZombieAttack(tolvane2::game::AttackScene{5, 5, {}, {}, {}});
    tolvane2::game::Context::ui().showResults();
    EXPECT_FALSE(testing_support::screens().resultsShowing());
    tolvane2::game::Context::ui().clearAttackPending();
    tolvane2::events::endings::winGame("winConstitution");
    tolvane2::game::Context::ui().showResults();
    EXPECT_FALSE(testing_support::screens().resultsShowing());
    tolvane2::game::Context::ui().clearShowingEnd();
    Config::DISABLE_RESULTS = true;
    tolvane2::game::Context::ui().showResults();
    EXPECT_FALSE(testing_support::screens().resultsShowing());
    Config::DISABLE_RESULTS = false;
    tolvane2::game::Context::ui().showResults();
    // The attack page was added second but is sorted ahead of the event, so the report opens on
    // it.
    EXPECT_EQ(tolvane2::game::Context::ui().shownResult()->title(), "a");
}

}  // namespace
