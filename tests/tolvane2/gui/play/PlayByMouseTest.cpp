// A day played with the mouse alone, every click sent through the window at the place where the
// player sees what he clicks.
#include <gtest/gtest.h>

#include <optional>

#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/play/PlayFixture.h"

namespace {

using namespace play_testing;

class PlayByMouse : public PlayFixture {
  protected:
    // The innermost object the window finds under the point belongs to the target.
    bool hits(const Point& p, const DisplayObject& target) { return stage_.hits(p.x, p.y, target); }
    // Where the square's building is drawn: its own part on the desktop; the mobile edition draws
    // each square as one snapshot, so there the whole drawing.
    static const DisplayObject* building(const SquarePtr& square) {
        if (!square->gfx()) return nullptr;
        if (tolvane2::map::MapSquareGraphics::mobileForm()) {
            return square->gfx()->numChildren() > 0 ? square->gfx().get() : nullptr;
        }
        auto art = square->gfx()->gfx();
        return art ? art->getChildByName(tolvane2::map::MapSquareGraphics::PART_BUILDING).get() : nullptr;
    }
    // A point of the square's building that the square takes.
    Point onSquare(const SquarePtr& square) {
        const DisplayObject* drawn = building(square);
        EXPECT_TRUE(drawn) << square->toString();
        if (!drawn) return {};
        const auto b = drawn->getBounds(nullptr);
        for (double dy = 0.5; dy < 1; dy += 0.05) {
            for (double dx = 0.3; dx < 0.7; dx += 0.05) {
                const Point p{b.x + b.width * dx, b.y + b.height * dy};
                if (p.x > 0 && p.y > 60 && p.x < 800 && p.y < 600 && hits(p, *square)) return p;
            }
        }
        ADD_FAILURE() << "no point on " << square->toString();
        return {};
    }
    // The middle of a button's top half, which it takes.
    Point onButton(const DisplayObject& button) {
        const auto b = button.getBounds(nullptr);
        const Point p{b.x + b.width / 2, b.y + std::min(b.height / 2, 15.0)};
        EXPECT_TRUE(hits(p, button)) << button.name();
        return p;
    }
    void click(const Point& p) { stage_.click(p.x, p.y); }
    // A point of the square's building where the window finds the square, or none while the
    // square is off the screen or under another screen.
    std::optional<Point> pointOn(const SquarePtr& square) {
        const DisplayObject* drawn = building(square);
        if (!drawn) return std::nullopt;
        const auto b = drawn->getBounds(nullptr);
        for (double dy = 0.5; dy < 1; dy += 0.1) {
            for (double dx = 0.3; dx < 0.7; dx += 0.1) {
                const Point p{b.x + b.width * dx, b.y + b.height * dy};
                if (p.x > 0 && p.y > 60 && p.x < 800 && p.y < 600 && hits(p, *square)) return p;
            }
        }
        return std::nullopt;
    }
    // Clicks the button through the window when the player can see and reach it.
    bool press(const OstrelButton* button) { return button && stage_.pressButton(*button); }
    // Reads every tip that came up and closes it with its own button, as the player does.
    void closeTips() {
        auto& box = *Context::gui->tutorialMenu;
        for (int i = 0; i < 10 && box.showing(); ++i) {
            ASSERT_TRUE(box.closeButton);
            click(onButton(*box.closeButton));
            stage_.pumpFrames(1);
        }
        EXPECT_FALSE(box.showing());
    }
};

TEST_F(PlayByMouse, ASquareAMissionItsCrewAndTheEndOfTheDay) {
    auto office = put(3, 4, MapSquareType::office, 20);
    city();
    auto people = survivors(3, {{Pellin::SKILL_SOLDIERING, 30}});
    map().centerMap(office, false);
    Context::ui().updateTopBar();
    stage_.pumpFrames(1);

    closeTips();
    click(onSquare(office));
    closeTips();
    ASSERT_TRUE(panel().showing());
    ASSERT_EQ(panel().square(), office);

    click(onButton(*offerButton("MissionAwayClear")));
    closeTips();
    ASSERT_TRUE(missionScreen().showing());
    auto clear = missionScreen().mission;
    ASSERT_EQ(clear->numPellins(), 1);

    // A second soldier joins, scrolled into view or not, by a click on his row.
    PellinPtr second;
    for (const auto& p : crewList().pellins()) {
        if (!crewList().isSelected(p.get())) {
            second = p;
            break;
        }
    }
    click(onButton(row(second)));
    EXPECT_EQ(clear->numPellins(), 2);

    // The danger warns once; the second press starts.
    ASSERT_GE(clear->danger(), MissionMenu::DANGER_WARNING);
    click(onButton(*missionScreen().startButton()));
    closeTips();
    click(onButton(*missionScreen().startButton()));
    closeTips();
    EXPECT_TRUE(clear->started());
    EXPECT_FALSE(missionScreen().showing());

    click(onButton(*bar().nextDayButton));
    EXPECT_EQ(fort().day, 2);
    EXPECT_EQ(label(*bar().nextDayButton), "结束当天2");
    EXPECT_EQ(clear->daysElapsed, 1);
}

// Fifteen days played through the window alone: each day a square, a mission on it and a crew, then
// the end of the day and the whole report read; the bar's figures are the fort's after every day.
TEST_F(PlayByMouse, FifteenDaysWithTheMouseAlone) {
    city(2);
    survivors(6, {{Pellin::SKILL_SOLDIERING, 25}, {Pellin::SKILL_SCAVENGING, 25}});
    Context::ui().updateTopBar();
    stage_.pumpFrames(1);
    int started = 0;
    for (int day = 1; day <= 15 && Context::fort; ++day) {
        closeTips();
        // The first square on the screen that offers a mission the colony can start.
        for (const auto& square : map().allSquares) {
            if (missionScreen().showing()) break;
            if (square->type() == MapSquareType::outside || square->mission() || !square->isScouted())
                continue;
            auto at = pointOn(square);
            if (!at) continue;
            click(*at);
            closeTips();
            if (!panel().showing() || panel().square() != square) continue;
            for (const auto& button : panel().buttons()) {
                if (!button->enabled() || !press(button.get())) continue;
                closeTips();
                break;
            }
            if (missionScreen().showing()) break;
            click(*at);  // closes the panel again
        }
        if (missionScreen().showing()) {
            auto mission = missionScreen().mission;
            for (int tries = 0; tries < 3 && missionScreen().showing(); ++tries) {
                press(missionScreen().startButton().get());
                closeTips();
            }
            if (missionScreen().showing()) press(missionScreen().cancelButton().get());
            if (mission && mission->started()) ++started;
        }
        closeTips();
        ASSERT_FALSE(missionScreen().showing()) << "day " << day;
        if (panel().showing() && panel().square()) {
            if (auto at = pointOn(panel().square())) click(*at);
        }

        const int before = fort().day;
        for (int tries = 0; tries < 3 && Context::fort && fort().day == before; ++tries) {
            ASSERT_TRUE(press(bar().nextDayButton.get())) << "day " << day;
            closeTips();
        }
        if (!Context::fort) break;
        ASSERT_EQ(fort().day, before + 1);

        // The report, page by page; a question takes its first answer.
        auto& report = *gui().resultsMenu;
        for (int pages = 0; pages < 80 && report.showing(); ++pages) {
            closeTips();
            if (press(report.option1Button.get()) || press(report.nextPage.get()) ||
                press(report.doneButton.get())) {
                continue;
            }
            ADD_FAILURE() << "no way on from the report's page on day " << fort().day;
            break;
        }
        closeTips();
        EXPECT_FALSE(report.showing()) << "day " << fort().day;

        EXPECT_EQ(label(*bar().nextDayButton), "结束当天" + std::to_string(fort().day));
        EXPECT_EQ(label(*bar().buttonPellins), std::to_string(Context::pellinManager->numLivingPellins()) +
                                                   "/" + std::to_string(fort().numHouses()));
        EXPECT_EQ(label(*bar().buttonFood).rfind(std::to_string(fort().numFood()) + "(", 0), 0u)
            << label(*bar().buttonFood);
    }
    EXPECT_GT(started, 3) << "missions were started through the screens";
}

}  // namespace
