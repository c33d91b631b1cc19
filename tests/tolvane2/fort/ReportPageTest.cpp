// What the colony's rules rely on of a report page: changes are recorded as the fort applied them,
// items are never held twice, and the day report keeps its pages in kind order.
#include <gtest/gtest.h>

#include "FortFixture.h"
#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"

namespace {

using namespace fort_testing;
using platform::services::TraceCapture;
using testing_support::ScriptedRandom;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;

class ReportPageTest : public FortFixture {};

TEST_F(ReportPageTest, ChangesAreRecordedAsApplied) {
    fortified(1, 1, MapSquareType::church);
    fortified(2, 1, MapSquareType::church);
    // Morale stops at 100. From 95 a gain of 10 applies as 5, and the page and the fort's score
    // both record that 5 and not the 10 asked for.
    fort().morale(95);
    Result page(Result::TYPE_EVENT, "x");
    EXPECT_EQ(page.addMorale(10), 5);
    EXPECT_EQ(fort().getScore(Fort::SCORE_MORALE_GAINED), 5);
    // On the way down, with these two churches fortified, morale stops at 10: from 12 a loss of 10
    // applies as -2.
    fort().morale(12);
    Result loss(Result::TYPE_EVENT, "x");
    EXPECT_EQ(loss.addMorale(-10), -2);
    EXPECT_EQ(loss.getStatChangeText(Result::STAT_MORALE), "-2");

    // Food cannot go below zero, so taking 30 from 20 is recorded as -20. Changes to one stat add
    // up on the page, and giving back 2 leaves -18.
    fort().numFood(20);
    loss.addFood(-30);
    EXPECT_EQ(loss.getStat(Result::STAT_FOOD), -20);
    loss.addFood(2);
    EXPECT_EQ(loss.getStatChangeText(Result::STAT_FOOD), "-18");
    loss.addStatChange(Result::STAT_KILLED_ZOMBIES, 3);
    EXPECT_EQ(loss.getStatChangeText(Result::STAT_KILLED_ZOMBIES), "3");
    // A stat this page did not touch yields empty text, not a zero.
    EXPECT_EQ(loss.getStatChangeText(Result::STAT_HOUSES), "");
}

TEST_F(ReportPageTest, AnItemAlreadyOwnedIsNotAddedTwice) {
    auto item = std::make_shared<Equipment>(EquipType::SAW);
    Result page(Result::TYPE_MISSION, "x");
    page.addEquipment(item);
    TraceCapture trace;
    // The same object is offered again. The fort recognises it, logs the error and keeps its list
    // at one entry.
    page.addEquipment(item);
    EXPECT_TRUE(trace.contains("ERROR - fort already contains equipment.")) << trace.text();
    EXPECT_EQ(fort().equipment.size(), 1u);
    EXPECT_EQ(page.getStat(Result::STAT_EQUIPMENT), 2);
}

TEST_F(ReportPageTest, PagesAreAboutAndSignedByTheRightSurvivors) {
    auto a = survivor({{"Building", 20}});
    auto b = survivor({{"Building", 40}});
    // The survivor a page is about and the one who signs it are chosen separately. With a named as
    // the subject, b signs. If a is alone in the party, as in the second page, a takes both parts.
    Result given(Result::TYPE_MISSION, "x", nullptr, std::nullopt, a, PellinList{a, b});
    EXPECT_EQ(given.mentionedPellin(), a);
    EXPECT_EQ(given.reportingPellin(), b);
    Result alone(Result::TYPE_MISSION, "x", nullptr, std::nullopt, nullptr, PellinList{a});
    EXPECT_EQ(alone.mentionedPellin(), a);
    EXPECT_EQ(alone.reportingPellin(), a);
}

TEST_F(ReportPageTest, DayReportOrdersByKindAndDropsPagesWithoutText) {
    auto page = [](const std::string& type, bool withText) {
        auto r = std::make_shared<Result>(type, type);
        if (withText) r->addText("text");
        return r;
    };
    // A null page is ignored, and the event page without text is dropped, so four of the pages
    // offered remain. They are added out of order so that the order read back comes from their
    // kinds.
    tolvane2::events::DayReport::addResult(nullptr);
    tolvane2::events::DayReport::addResult(page(Result::TYPE_MISSION, true));
    tolvane2::events::DayReport::addResult(page(Result::TYPE_EVENT, false));
    tolvane2::events::DayReport::addResult(page(Result::TYPE_STARVATION, true));
    tolvane2::events::DayReport::addResult(page(Result::TYPE_ATTACK, true));
    tolvane2::events::DayReport::addResult(page(Result::TYPE_OPTIONS_OUTCOME, true));
    const auto& pages = tolvane2::events::DayReport::results();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0]->type, Result::TYPE_OPTIONS_OUTCOME);
    EXPECT_EQ(pages[1]->type, Result::TYPE_ATTACK);
    EXPECT_EQ(pages[2]->type, Result::TYPE_STARVATION);
    EXPECT_EQ(pages[3]->type, Result::TYPE_MISSION);
}

TEST_F(ReportPageTest, TheTextIsPickedOnce) {
    Result page(Result::TYPE_EVENT, "x");
    page.addText("one");
    page.addText("two");
    // With two texts a draw of 0.7 picks the second. The 0.0 behind it would pick the first, so a
    // second draw on the next read would show up as "one".
    ScriptedRandom script({0.7, 0.0});
    EXPECT_EQ(page.text(), "two");
    EXPECT_EQ(page.text(), "two");
    EXPECT_EQ(script.draws(), 1);
}

}  // namespace
