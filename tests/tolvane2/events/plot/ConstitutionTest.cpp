// The constitution story line: the territory milestones on every map size, the city-hall question
// and its answers, one step a night, and a map without a city hall.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotConstitution.h"

namespace {

using namespace plot_testing;
using platform::services::TraceCapture;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotConstitution;

// Both milestones carry this one title, so a test has to look at the recorded key to tell them
// apart.
const std::string MILESTONE = "城市扩张";
const std::string QUESTION = "需要一个市政厅";

class ConstitutionTest : public EventsFixture {
  protected:
    // A city of the size with its city hall (unless told otherwise) in the top left corner, and
    // `blocks` fortified fields, on day 20.
    void city(const std::string& size, int blocks, bool withCityHall = true) {
        newColony(515, size, 20);
        fort().morale(50);
        if (withCityHall) cityHall = put(1, 1, MapSquareType::cityHall);
        // Read only after the new colony exists, since the width depends on the size chosen for
        // it.
        const int n = Map::squaresWide();
        int laid = 0;
        for (int y = 1; y <= n && laid < blocks; ++y) {
            for (int x = 1; x <= n && laid < blocks; ++x) {
                // Places that already hold a square, such as the city hall in the corner, are
                // passed over and do not count as laid.
                if (map().getMapsquare(x, y)) continue;
                fortified(x, y, MapSquareType::field);
                ++laid;
            }
        }
        finishMap();
        // Guards the numbers in the tables: each field must count as one block, and the city hall,
        // which is not fortified, as none.
        ASSERT_EQ(fort().numSquareChunks(), blocks);
    }
    static ResultPtr step() { return PlotManager::plotConstitution->doPlot(); }
    // Reading with [] would enter a missing key with day 0, which is not the day of any colony
    // here, so the answer is still no.
    bool recordedToday(const std::string& key) { return fort().plotEventDays[key] == fort().day; }
    // Stricter than a search through the texts: the page must exist and offer exactly one text,
    // and the words must be in it. No page at all gives false.
    static bool says(const ResultPtr& page, const std::string& words) {
        return page && page->possibleText.size() == 1 &&
               page->possibleText[0].find(words) != std::string::npos;
    }

    // Belongs to the city built last, so it has to be read after city() and not kept from one case
    // to the next.
    SquarePtr cityHall;
};

TEST_F(ConstitutionTest, EachMapSizeHasItsMilestonesAtHalfAndEightyFivePercentOfItsBlocks) {
    struct Case {
        std::string size;
        int blocks;
        std::vector<std::string> held;
        std::string key;  // recorded by the step; empty: the step gives nothing
        std::string title;
    };
    const std::string H = PlotConstitution::HALFWAY, A = PlotConstitution::ALMOST_DONE,
                      R = PlotConstitution::CONSTITUTION_READY;
    // The question needs 25, 30, 50 or 75 blocks, by map size, and the milestones are parts of
    // that, rounded up. For 25 blocks half is 12.5, so 13, and 85 percent is 21.25, so 22; for 75
    // they are 37.5, so 38, and 63.75, so 64. Most thresholds have a row one block short of them,
    // which must give nothing.
    const std::vector<Case> cases{
        {Map::MAPSIZE_8x8, 12, {}, "", ""},
        {Map::MAPSIZE_8x8, 13, {}, H, MILESTONE},
        {Map::MAPSIZE_8x8, 21, {H}, "", ""},
        {Map::MAPSIZE_8x8, 22, {H}, A, MILESTONE},
        {Map::MAPSIZE_8x8, 25, {H, A}, R, QUESTION},
        {Map::MAPSIZE_10x10, 14, {}, "", ""},
        {Map::MAPSIZE_10x10, 15, {}, H, MILESTONE},
        {Map::MAPSIZE_10x10, 25, {H}, "", ""},
        {Map::MAPSIZE_10x10, 26, {H}, A, MILESTONE},
        {Map::MAPSIZE_10x10, 29, {H, A}, "", ""},
        {Map::MAPSIZE_10x10, 30, {H, A}, R, QUESTION},
        {Map::MAPSIZE_12x12, 24, {}, "", ""},
        {Map::MAPSIZE_12x12, 25, {}, H, MILESTONE},
        {Map::MAPSIZE_12x12, 42, {H}, "", ""},
        {Map::MAPSIZE_12x12, 43, {H}, A, MILESTONE},
        {Map::MAPSIZE_12x12, 50, {H, A}, R, QUESTION},
        {Map::MAPSIZE_16x16, 37, {}, "", ""},
        {Map::MAPSIZE_16x16, 38, {}, H, MILESTONE},
        {Map::MAPSIZE_16x16, 63, {H}, "", ""},
        {Map::MAPSIZE_16x16, 64, {H}, A, MILESTONE},
        {Map::MAPSIZE_16x16, 74, {H, A}, "", ""},
        {Map::MAPSIZE_16x16, 75, {H, A}, R, QUESTION},
        // Only the first missing step runs: a colony past every threshold hears the half-way first.
        {Map::MAPSIZE_10x10, 28, {}, H, MILESTONE},
        // After the question there is nothing more to tell.
        {Map::MAPSIZE_10x10, 30, {H, A, R}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size << " with " << c.blocks << " blocks, " << c.held.size() << " keys held");
        city(c.size, c.blocks);
        // Dated three days back, so that a key held beforehand cannot pass for one recorded by
        // this step.
        for (const auto& key : c.held) fort().plotEventDays[key] = fort().day - 3;
        const int morale = fort().morale();
        const auto keysBefore = fort().plotEventDays.size();

        auto page = step();
        if (c.key.empty()) {
            EXPECT_EQ(page, nullptr);
            // A step that gives no page must not record a key in silence either.
            EXPECT_EQ(fort().plotEventDays.size(), keysBefore);
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), c.title);
        EXPECT_TRUE(recordedToday(c.key));
        // Exactly one key per step here, even for the colony of 28 blocks that is past two
        // thresholds.
        EXPECT_EQ(fort().plotEventDays.size(), keysBefore + 1);
        // The whole fort is on the page.
        EXPECT_EQ(page->squares.size(), fort().fortifiedSquares.size());
        // Only a milestone raises morale. The question brings options instead and leaves morale as
        // it was.
        if (c.title == MILESTONE) {
            EXPECT_EQ(page->type, Result::TYPE_EVENT);
            EXPECT_EQ(fort().morale(), morale + PlotConstitution::MILESTONE_MORALE);
            EXPECT_EQ(page->mentionedPellin(), nullptr);
        } else {
            EXPECT_NE(std::dynamic_pointer_cast<ResultWithOptions>(page), nullptr);
            EXPECT_EQ(fort().morale(), morale);
        }
    }
}

TEST_F(ConstitutionTest, MilestoneTextsGiveTheBlocksInWordsUpToFiftyAndInDigitsAbove) {
    struct Case {
        std::string size;
        int blocks;
        std::vector<std::string> held;
        std::string shown;
    };
    // The two question rows hold exactly the number of blocks needed, so the number shown is both
    // what the colony has and what it needs.
    const std::vector<Case> cases{
        {Map::MAPSIZE_10x10, 15, {}, "十五个街区"},
        {Map::MAPSIZE_16x16, 38, {}, "三十八个街区"},
        {Map::MAPSIZE_16x16, 60, {}, "60个街区"},
        // The question names the blocks needed.
        {Map::MAPSIZE_10x10, 30, {PlotConstitution::HALFWAY, PlotConstitution::ALMOST_DONE}, "三十个街区"},
        {Map::MAPSIZE_16x16, 75, {PlotConstitution::HALFWAY, PlotConstitution::ALMOST_DONE}, "75个街区"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " with " << c.blocks << " blocks");
        city(c.size, c.blocks);
        for (const auto& key : c.held) fort().addPlot(key);
        auto page = step();
        // The message may be built for a step that gave no page, hence the check before its text
        // is read.
        EXPECT_TRUE(says(page, c.shown)) << (page ? page->possibleText.front() : "no page");
    }
}

// The 30 blocks satisfy every threshold from the start, yet the line takes two nights: the
// half-way page first, then the question. The second milestone is recorded together with the
// question, without a page or its morale.
TEST_F(ConstitutionTest, AColonyWithAllItsBlocksBeforeTheSecondMilestoneIsAskedInsteadOfTold) {
    city(Map::MAPSIZE_10x10, 30);
    auto first = step();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title(), MILESTONE);

    // Moves on a night, so that the keys checked below can only have been recorded by the second
    // step.
    fort().day += 1;
    const int morale = fort().morale();
    auto second = step();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->title(), QUESTION);
    EXPECT_TRUE(recordedToday(PlotConstitution::ALMOST_DONE));
    EXPECT_TRUE(recordedToday(PlotConstitution::CONSTITUTION_READY));
    EXPECT_EQ(fort().morale(), morale) << "no milestone page of its own";

    // Everything is recorded by now, so a third night has nothing left to bring.
    fort().day += 1;
    EXPECT_EQ(step(), nullptr);
}

TEST_F(ConstitutionTest, TheCityHallAnswersUncoverItOnlyWhenTheColonySaysYes) {
    struct Case {
        bool scouted;
        int option;
        bool scoutedAfter;
        bool onTheCityHall;
        std::string words;
    };
    // The answer matters only while the city hall is still hidden: yes uncovers it and the page
    // points at it, no leaves it hidden and the page points nowhere. Once it is scouted, both
    // answers lead to the same text and the same square.
    const std::vector<Case> cases{
        {false, 1, true, true, "我们找到了老市政厅"},
        {true, 1, true, true, "市政厅将成为我们新政府的中心. 最后一步"},
        {false, 2, false, false, "我们得先找到它, 再把它收复"},
        {true, 2, true, true, "市政厅将成为我们新政府的中心. 最后一步"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scouted " << c.scouted << ", answer " << c.option);
        // Built anew for each answer, because the question comes only once in a colony.
        city(Map::MAPSIZE_8x8, 25);
        fort().addPlot(PlotConstitution::HALFWAY);
        fort().addPlot(PlotConstitution::ALMOST_DONE);
        cityHall->setScouted(c.scouted);
        // The cast gives null both for no page and for a page without options, so the check below
        // covers the two.
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(step());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->option1Title, "是");
        EXPECT_EQ(question->option2Title, "否");

        auto outcome = question->optionChosen(c.option);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->type, Result::TYPE_OPTIONS_OUTCOME);
        EXPECT_EQ(outcome->title(), QUESTION);
        EXPECT_EQ(cityHall->isScouted(), c.scoutedAfter);
        EXPECT_EQ(outcome->square(), c.onTheCityHall ? cityHall : nullptr);
        EXPECT_TRUE(says(outcome, c.words)) << outcome->possibleText.front();
        // Every answer ends in the same plan. As says() accepts a single text only, these words
        // stand in the same text as the ones above.
        EXPECT_TRUE(says(outcome, "起草一部新的宪法"));
    }
}

TEST_F(ConstitutionTest, WithoutACityHallTheQuestionIsNeverAskedAndTheLineWaits) {
    city(Map::MAPSIZE_10x10, 30, false);
    fort().addPlot(PlotConstitution::HALFWAY);
    // Has to exist before the step, so that the message about the city hall falls within what it
    // captures.
    TraceCapture trace;
    // The second milestone is passed over with every block held; it is recorded all the same.
    EXPECT_EQ(step(), nullptr);
    EXPECT_TRUE(recordedToday(PlotConstitution::ALMOST_DONE));
    EXPECT_FALSE(fort().hasPlot(PlotConstitution::CONSTITUTION_READY));
    EXPECT_NE(trace.text().find("Couldn't find cityHall."), std::string::npos);

    // A second night changes nothing: the question stays unrecorded, so the line is still waiting
    // and not closed.
    fort().day += 1;
    EXPECT_EQ(step(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotConstitution::CONSTITUTION_READY));
}

TEST_F(ConstitutionTest, LosingBlocksUndoesNothingAndTheEndingFinishesTheLine) {
    city(Map::MAPSIZE_10x10, 30);
    fort().addPlot(PlotConstitution::HALFWAY);
    fort().addPlot(PlotConstitution::ALMOST_DONE);
    // Fewer blocks by the time of the question: it waits for them.
    fort().fortifiedSquares.back()->setFortified(false);
    EXPECT_EQ(step(), nullptr);
    EXPECT_TRUE(fort().hasPlot(PlotConstitution::HALFWAY));

    city(Map::MAPSIZE_10x10, 30);
    // With 30 blocks and no milestone held, this colony would get its half-way page now. The
    // recorded ending stops the line before that, so no page comes and the half-way key stays
    // absent.
    fort().addPlot(PlotConstitution::WIN_CONSTITUTION);
    EXPECT_EQ(step(), nullptr);
    EXPECT_FALSE(fort().hasPlot(PlotConstitution::HALFWAY));
}

}  // namespace
