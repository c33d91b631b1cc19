// The story-line framework: the daily story step, phases read from the story keys, the key helpers
// and the answers of a story choice.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotTexts.h"

namespace {

using namespace plot_testing;
using tolvane2::events::ResultWithOptions;
namespace plot = tolvane2::events::plot;

// A story line that notes each step it is asked for and gives the page it was handed.
template <class Line>
class Spy : public Line {
  public:
    // The log is taken by reference, so spies given the same list write into it together and the
    // order across story lines can be compared.
    Spy(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}
    ResultPtr doPlot() override {
        // The call is noted before the page is returned, so a line that gives nothing still counts
        // as tried.
        calls_.push_back(name_);
        return gives;
    }
    // Null until a test sets it, which means the line has nothing to report. The page stays after
    // a step, so a further step would be given the same one.
    ResultPtr gives;

  private:
    std::string name_;
    std::vector<std::string>& calls_;
};

// Puts a spy in each of the seven story-line slots of PlotManager, so a test decides which line
// reports and reads from the shared log which lines were asked, and in what order.
class StoryStepTest : public PlotFixture {
  protected:
    void SetUp() override {
        PlotFixture::SetUp();
        PlotManager::plotEmbrace = spy<plot::PlotEmbrace>("embrace");
        PlotManager::plotCure = spy<plot::PlotCure>("cure");
        PlotManager::plotGangs = spy<plot::PlotGangs>("gangs");
        PlotManager::plotAirport = spy<plot::PlotAirport>("airport");
        PlotManager::plotMerchant = spy<plot::PlotMerchant>("merchant");
        PlotManager::plotConstitution = spy<plot::PlotConstitution>("constitution");
        PlotManager::plotOther = spy<plot::PlotOther>("other");
    }
    // Returns the spy with its own type, as each PlotManager slot needs, and leaves a setter under
    // its name in the map.
    template <class Line>
    std::shared_ptr<Spy<Line>> spy(const std::string& name) {
        auto line = std::make_shared<Spy<Line>>(name, calls);
        // The closure hides the template type, so spies of different lines fit in one map. It also
        // shares ownership, so giving a page still works after a test has put something else in
        // the slot.
        spies[name] = [line](ResultPtr page) { line->gives = std::move(page); };
        return line;
    }
    // A misspelt name throws from at() instead of leaving the intended line silent.
    void give(const std::string& name, ResultPtr page) { spies.at(name)(std::move(page)); }
    // Pass std::nullopt for a page without any text; leaving the argument out gives it one text.
    static ResultPtr page(const std::string& title, const std::optional<std::string>& text = "一页") {
        return std::make_shared<Result>(Result::TYPE_EVENT, title, nullptr, text);
    }

    // Unlike page(""), which has an empty title, this page has none at all.
    static ResultPtr untitled() {
        return std::make_shared<Result>(Result::TYPE_EVENT, std::nullopt, nullptr, "一页");
    }

    // Shared by the spies and not emptied between steps, so tests with several cases clear it
    // themselves.
    std::vector<std::string> calls;
    std::map<std::string, std::function<void(ResultPtr)>> spies;
};

// A step that records its key and then gives a page without a title.
class KeyThenUntitled : public plot::PlotOther {
  public:
    ResultPtr doPlot() override {
        // The key is recorded before the page exists, so what later happens to the page cannot
        // keep it from being written.
        addPlot("untitledStep");
        return std::make_shared<Result>(Result::TYPE_EVENT, std::nullopt, nullptr, "一页");
    }
};

TEST_F(StoryStepTest, TheLinesAreTriedInAShuffledOrderUntilOneGivesAReport) {
    // Draws of 0.99 leave the list in its order and 0 reverses it; the last of the list goes first.
    const std::vector<std::string> kept{"other", "constitution", "merchant", "airport",
                                        "gangs", "cure",         "embrace"};
    const std::vector<std::string> reversed(kept.rbegin(), kept.rend());
    struct Case {
        double draws;
        std::vector<std::string> giving;
        // Ends with the line that gave the page. With draws of 0 and both gangs and airport ready
        // to give, embrace and cure are asked in vain, gangs reports, and airport is not reached.
        std::vector<std::string> tried;
        std::string shown;  // the title of the page the day report gets, "-" for none
    };
    const std::vector<Case> cases{
        {0.99, {}, kept, "-"},
        {0.0, {}, reversed, "-"},
        {0.99, {"gangs"}, {"other", "constitution", "merchant", "airport", "gangs"}, "gangs"},
        {0.0, {"gangs", "airport"}, {"embrace", "cure", "gangs"}, "gangs"},
        {0.99, {"other", "embrace"}, {"other"}, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws " << c.draws << ", first shown " << c.shown);
        calls.clear();
        DayReport::clearResults();
        // Pages from the previous case are still in the spies, so each line is silenced before the
        // giving ones are set.
        for (const auto& name : kept) give(name, nullptr);
        // The page is titled with the name of its line, so the title in the day report tells which
        // line was shown.
        for (const auto& name : c.giving) give(name, page(name));
        ScriptedRandom script({c.draws});
        PlotManager::managePlots();
        EXPECT_EQ(calls, c.tried);
        const auto& shown = DayReport::results();
        if (c.shown == "-") {
            EXPECT_TRUE(shown.empty());
        } else {
            // Must stop the test on failure, because front() on an empty list is undefined.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front()->title(), c.shown);
        }
    }
}

TEST_F(StoryStepTest, TheFirstReportEndsTheStepAndOnlyATextlessOneIsNotShown) {
    struct Case {
        ResultPtr first;
        std::size_t shown;
    };
    const std::vector<Case> cases{
        {page("事件"), 1},
        {page(""), 1},                    // an empty title is still a title
        {page("沉默", std::nullopt), 0},  // refused by the day report, but the step is over
        {untitled(), 0},                  // no title at all: dropped, and the step is over too
    };
    for (const Case& c : cases) {
        calls.clear();
        DayReport::clearResults();
        give("other", c.first);
        // With draws of 0.99 constitution is asked right after other. It has a page ready, so a
        // step that went on would show up both in the log and in the day report.
        give("constitution", page("不该出现"));
        ScriptedRandom script({0.99});
        PlotManager::managePlots();
        EXPECT_EQ(calls, std::vector<std::string>{"other"});
        EXPECT_EQ(DayReport::results().size(), c.shown) << c.first->title();
    }
}

TEST_F(StoryStepTest, AnUntitledPageIsDroppedButTheKeyItsStepRecordedStays) {
    // This line replaces the spy and writes nothing to the log, so an empty log means that none of
    // the remaining spies was asked.
    PlotManager::plotOther = std::make_shared<KeyThenUntitled>();
    give("constitution", page("不该出现"));
    ScriptedRandom script({0.99});
    PlotManager::managePlots();
    EXPECT_TRUE(DayReport::results().empty());
    EXPECT_TRUE(fort().hasPlot("untitledStep"));
    EXPECT_EQ(calls, std::vector<std::string>{}) << "the untitled page still ends the step";
}

TEST_F(StoryStepTest, TheFirstStoryStepComesOnDaySixAndNoneOnceTheColonyHasFallen) {
    struct Case {
        int day;
        bool fallen;
        bool runs;
    };
    const std::vector<Case> cases{
        {1, false, false}, {5, false, false}, {6, false, true}, {40, false, true}, {40, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << (c.fallen ? ", fallen" : ""));
        calls.clear();
        fort().day = c.day;
        // Starts at 1, so the first survivor stays alive and the fallen case does not need all
        // four dead. The flag is written in both directions, which undoes the previous case.
        for (std::size_t i = 1; i < people.size(); ++i) people[i]->dead = c.fallen;
        ScriptedRandom script({0.99});
        PlotManager::managePlots();
        // No spy has a page here, so a step that runs asks all seven lines and one that is held
        // back asks none.
        EXPECT_EQ(calls.size(), c.runs ? 7u : 0u);
    }
}

// Notes the position of the first draw asked for after the day cycle announces the story step.
class FirstDrawAfter : public tolvane2::RandomSource {
  public:
    // The draw itself comes unchanged from the game's generator, so listening does not alter the
    // course of the night.
    double at(std::uint32_t seed, std::uint32_t position) override {
        if (armed && !first) first = position;
        return game.at(seed, position);
    }
    // Set by the step listener: true from the announcement of "plots" until a different step is
    // announced.
    bool armed = false;
    std::optional<std::uint32_t> first;
    tolvane2::CounterRandomSource game;
};

TEST_F(StoryStepTest, TheNightsStoryStepDrawsFromTheDaysPositionWhateverThePlayerDrew) {
    for (const std::uint32_t playerDraws : {5u, 777u}) {
        SCOPED_TRACE(testing::Message() << "player's draws " << playerDraws);
        // Set again for each round, since advancing the day moves it on. Both rounds thus start
        // from the same day and differ only in the player's draws.
        fort().day = 9;
        calls.clear();
        // A new source for each round, so that the position noted in the round before is gone.
        auto source = std::make_shared<FirstDrawAfter>();
        Utils::setRandomSource(source);
        DayManager::stepListener = [&source](const std::string& step) { source->armed = step == "plots"; };
        // Moves the draw position as the player's own draws would. It has to come before the day
        // advances, or the night would not start from a different position.
        Utils::randomPointer(playerDraws);
        DayManager::advanceDay();
        // Reading an empty optional is undefined, so the test stops here if the story step drew
        // nothing.
        ASSERT_TRUE(source->first);
        EXPECT_EQ(*source->first, 10000u);
        EXPECT_EQ(calls.size(), 7u);
        // The listener refers to the local source by reference, so it is removed before that
        // variable goes out of scope.
        DayManager::stepListener = nullptr;
        Utils::setRandomSource(nullptr);
    }
}

// A story line whose phase is read from six made-up point keys and its own start and end keys.
class Testline : public Plot {
  public:
    using Plot::points;
    static inline const std::string START = "testStart";
    static inline const std::string END = "testEnd";

  protected:
    // Each phase gives a page titled after itself and records no key, so the title shows which
    // phase was chosen and asking does not change the state.
    ResultPtr doPlotStart() override { return page("start"); }
    ResultPtr doPlotPoints() override { return page("middle"); }
    ResultPtr doPlotEnd() override { return page("end"); }
    Keys plotPointsList() const override { return {"p1", "p2", "p3", "p4", "p5", "p6"}; }
    bool pointsStarted() const override { return hasPlot(START); }
    bool plotFinished() const override { return hasPlot(END); }

  private:
    static ResultPtr page(const std::string& title) {
        return std::make_shared<Result>(Result::TYPE_EVENT, title);
    }
};

TEST_F(StoryStepTest, APhaseFollowsFromTheKeysAlone) {
    struct Case {
        std::vector<std::string> keys;
        std::string step;  // "-" for none
        bool inProgress;
    };
    // Once started, four of the six points keep the line in the middle and five bring the end. The
    // case with five leaves out p5, so the points need not be held without a gap.
    const std::vector<Case> cases{
        {{}, "start", false},
        {{"p1", "p2", "p3", "p4", "p5"}, "start", false},  // points count only once started
        {{Testline::START}, "middle", true},
        {{Testline::START, "p1", "p2", "p3", "p4"}, "middle", true},
        {{Testline::START, "p1", "p2", "p3", "p4", "p6"}, "end", false},
        {{Testline::START, "p1", "p2", "p3", "p4", "p5", "p6"}, "end", false},
        // The middle-phase test reads only the start and the points.
        {{Testline::START, Testline::END}, "-", true},
        {{Testline::END}, "-", false},  // finished is asked first
        {{Testline::START, "p1", "p2", "p3", "p4", "p5", Testline::END}, "-", false},
    };
    // One object serves all cases, because the phase has to come from the colony's keys and not
    // from anything the line remembers.
    Testline line;
    for (const Case& c : cases) {
        fort().plotEventDays.clear();
        for (const auto& key : c.keys) fort().addPlot(key);
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, points " << line.points());
        auto step = line.doPlot();
        EXPECT_EQ(step ? step->title() : "-", c.step);
        EXPECT_EQ(line.pointsInProgress(), c.inProgress);
    }
    // A key recorded as never happened (day 0) is not held.
    fort().plotEventDays.clear();
    // The entry is present in the map, yet the line begins again at its start phase.
    fort().plotEventDays[Testline::START] = 0;
    EXPECT_EQ(line.doPlot()->title(), "start");
}

// Opens the protected helpers of Plot; the tests call them through the class name, without an
// object.
class OpenPlot : public Plot {
  public:
    using Plot::getProtectedSquare;
    using Plot::minDaysSincePlot;
    using Plot::runRandomPlot;
    using Plot::StillPossible;
    using Plot::storyChoice;
};

TEST_F(StoryStepTest, TimeSinceTheLastKeyIsTheFewestDaysAndNinetyNineAtMost) {
    // Late enough that a key from 150 days ago still falls on a positive day, 50. From the
    // fixture's day 20 it would be negative.
    fort().day = 200;
    struct Case {
        std::vector<std::pair<std::string, int>> recorded;  // key, days ago
        std::vector<std::string> asked;
        int days;
    };
    // With a recorded 3 days ago, b 7 days ago and c not at all, the answer is 3: unrecorded keys
    // are passed over. The last case records a key that the list of win keys does not hold in that
    // spelling, so the answer stays 99.
    const std::vector<Case> cases{
        {{}, {}, 99},
        {{{"a", 3}}, {}, 99},
        {{{"a", 3}}, {"b"}, 99},
        {{{"a", 0}}, {"a"}, 0},
        {{{"a", 3}, {"b", 7}}, {"a", "b", "c"}, 3},
        {{{"a", 150}}, {"a"}, 99},
        {{}, PlotManager::WIN_PLOTS, 99},
        {{{"gangsWinDefeatedGang", 0}}, PlotManager::WIN_PLOTS, 0},
        {{{"winAllsquares", 0}}, PlotManager::WIN_PLOTS, 99},
    };
    for (const Case& c : cases) {
        fort().plotEventDays.clear();
        for (const auto& [key, ago] : c.recorded) recordedAgo(key, ago);
        EXPECT_EQ(Plot::timeSinceLastPlot(c.asked), c.days) << c.asked.size() << " keys asked";
    }
}

TEST_F(StoryStepTest, AGapIsMeasuredFromTheKeysLastRecording) {
    struct Case {
        int ago;  // -1: never recorded
        int days;
        bool passed;
    };
    // A gap passes when at least that many days have gone by: 5 days ago satisfies 5 but not 6. A
    // key that was not recorded fails even a gap of 0.
    const std::vector<Case> cases{{-1, 0, false}, {-1, 5, false}, {0, 0, true},
                                  {0, 1, false},  {5, 5, true},   {5, 6, false}};
    for (const Case& c : cases) {
        fort().plotEventDays.clear();
        // Without this check, -1 would record the key for tomorrow instead of leaving it out.
        if (c.ago >= 0) recordedAgo("gap", c.ago);
        EXPECT_EQ(OpenPlot::minDaysSincePlot("gap", c.days), c.passed) << c.ago << " days ago, " << c.days;
    }
    // Recording it again starts the gap again.
    recordedAgo("gap", 5);
    fort().addPlot("gap");
    EXPECT_FALSE(OpenPlot::minDaysSincePlot("gap", 1));
    EXPECT_EQ(Plot::timeSinceLastPlot({"gap"}), 0);
}

TEST_F(StoryStepTest, EventsInRandomOrderLeaveTheCallersListAsItWas) {
    std::vector<std::string> tried;
    auto event = [&tried](const std::string& name, bool happens) -> Plot::Event {
        // The name and the flag are copied because they are parameters that end when the outer
        // lambda returns; the log is a reference so that all events write to the same one.
        return [&tried, name, happens]() -> ResultPtr {
            tried.push_back(name);
            return happens ? std::make_shared<Result>(Result::TYPE_EVENT, name) : nullptr;
        };
    };
    const std::vector<Plot::Event> list{event("a", false), event("b", true), event("a", false),
                                        event("c", false)};
    std::vector<Plot::Event> callers = list;

    // In its order (draws of 0.99) the last is tried first; an event listed twice is tried twice.
    {
        ScriptedRandom script({0.99});
        EXPECT_EQ(OpenPlot::runRandomPlot(callers)->title(), "b");
        EXPECT_EQ(tried, (std::vector<std::string>{"c", "a", "b"}));
    }
    tried.clear();
    {
        // Draws of 0 turn the list into c, a, b, a. Taken from the back, that gives a, then b,
        // which happens and ends the run.
        ScriptedRandom script({0.0});
        EXPECT_EQ(OpenPlot::runRandomPlot(callers)->title(), "b");
        EXPECT_EQ(tried, (std::vector<std::string>{"a", "b"}));
    }
    // Nothing happening tries every entry.
    tried.clear();
    const std::vector<Plot::Event> quiet{event("a", false), event("a", false), event("c", false)};
    {
        ScriptedRandom script({0.99});
        EXPECT_EQ(OpenPlot::runRandomPlot(quiet), nullptr);
        EXPECT_EQ(tried, (std::vector<std::string>{"c", "a", "a"}));
    }

    // The caller's list is neither shuffled nor emptied.
    ASSERT_EQ(callers.size(), list.size());
    tried.clear();
    // Function objects cannot be compared with each other, so the order is read by calling each
    // one and looking at the names it logs.
    for (const auto& e : callers) e();
    EXPECT_EQ(tried, (std::vector<std::string>{"a", "b", "a", "c"}));
}

TEST_F(StoryStepTest, TheProtectedSquareIsTheFirstFortifiedOneSafeForGood) {
    // A laboratory outside the fortified homes. It is made safe for good below, yet must not be
    // returned.
    auto open = map().getMapsquare(2, 2);
    open->setType(MapSquareType::laboratory);
    auto labA = home[1];
    auto labB = home[2];
    labA->setType(MapSquareType::laboratory);
    labB->setType(MapSquareType::laboratory);
    // Both fortified laboratories exist by now, but neither is safe for good, so there is no
    // match.
    EXPECT_EQ(OpenPlot::getProtectedSquare(MapSquareType::laboratory), nullptr);
    open->safeUntilDay = MapSquare::PERMASAFE_DAY;
    labB->safeUntilDay = MapSquare::PERMASAFE_DAY;
    EXPECT_EQ(OpenPlot::getProtectedSquare(MapSquareType::laboratory), labB);
    labA->safeUntilDay = MapSquare::PERMASAFE_DAY;
    // Both qualify now, and labA wins although it was marked later: the order of the squares
    // decides, not the order of marking.
    EXPECT_EQ(OpenPlot::getProtectedSquare(MapSquareType::laboratory), labA);
    EXPECT_EQ(OpenPlot::getProtectedSquare(MapSquareType::church), nullptr);
    EXPECT_EQ(plot::PlotCure::lab(), labA);
}

// A choice as a story line offers one: "是" records its key and costs 10 food, "否" records its own.
std::shared_ptr<ResultWithOptions> offer(const PellinPtr& target) {
    // The closure keeps its own pointer to the target, so the answer can still name that survivor
    // after the roster has dropped them.
    auto yes = [target]() -> ResultPtr {
        Context::fort->addPlot("testYes");
        auto outcome =
            std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, "交易", nullptr, "成交了.", target);
        outcome->addFood(-10);
        return outcome;
    };
    auto no = []() -> ResultPtr {
        Context::fort->addPlot("testNo");
        return std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, "交易", nullptr, "算了.");
    };
    // The person and the condition are looked at when the answer is given, not when the choice is
    // offered. The limit of 10 matches the cost of the trade, so a kept answer cannot take more
    // food than there is.
    OpenPlot::StillPossible needs{target, [] { return Context::fort->numFood() >= 10; }};
    return OpenPlot::storyChoice("交易", "[Name]想用十份食物换一把枪.", target, nullptr, yes, no,
                                 std::nullopt, needs);
}

TEST_F(StoryStepTest, AnAnswerThatCanNoLongerBeKeptSaysSoAndRecordsNothing) {
    enum class Before { nothing, targetDied, targetLeft, colonyAte };
    struct Case {
        Before before;
        bool kept;
        std::string says;
    };
    // Each case starts with 15 food. Kept, the trade leaves 5; in the last case the store is down
    // to 9, one short of the price, so it is refused and stays at 9.
    const std::vector<Case> cases{
        {Before::nothing, true, "成交了."},
        {Before::targetDied, false, "Ada1 Vance"},
        {Before::targetLeft, false, "Ada1 Vance"},
        {Before::colonyAte, false, "仓库"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.before));
        fort().plotEventDays.clear();
        fort().numFood(15);
        // Undoes the death or departure of the previous case: the flag is cleared and the roster
        // gets back the full list, in its original order.
        people[1]->dead = false;
        roster().livingPellins = people;
        auto choice = offer(people[1]);
        EXPECT_EQ(choice->type, Result::TYPE_OPTIONS);
        EXPECT_EQ(choice->option1Title, "是");
        EXPECT_EQ(choice->option2Title, std::optional<std::string>("否"));

        if (c.before == Before::targetDied) roster().killPellin(people[1], "Killed by zombies");
        // The roster was just restored from people, so its second entry is the target. The
        // survivor is gone but not marked dead, so the refusal has to come from the roster.
        if (c.before == Before::targetLeft) roster().livingPellins.erase(roster().livingPellins.begin() + 1);
        if (c.before == Before::colonyAte) fort().numFood(9);
        // Read after the mishap, so the comparison below measures only what the answer itself
        // costs.
        const int food = fort().numFood();

        auto outcome = choice->optionChosen(1);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        // A refusal comes as an ordinary outcome page under the title of the choice, so the kept
        // and refused cases share these checks.
        EXPECT_EQ(outcome->title(), "交易");
        EXPECT_TRUE(says(outcome, c.says)) << outcome->possibleText.front();
        EXPECT_EQ(fort().hasPlot("testYes"), c.kept);
        EXPECT_EQ(fort().numFood(), c.kept ? food - 10 : food);
    }
    // The other answer asks nothing of the target.
    fort().plotEventDays.clear();
    // The last case left 9 food, so by the time of the answer both needs of the trade fail: the
    // target is dead and the store is too low. The second answer still records its key.
    auto choice = offer(people[2]);
    roster().killPellin(people[2], "Killed by zombies");
    choice->optionChosen(2);
    EXPECT_TRUE(fort().hasPlot("testNo"));
    EXPECT_FALSE(fort().hasPlot("testYes"));
}

}  // namespace
