// A day played with the mouse alone, every click sent through the window at the place where the
// player sees what he clicks.
#include <gtest/gtest.h>

#include "tolvane2/gui/play/PlayFixture.h"

namespace {

using namespace play_testing;

class PlayByMouse : public PlayFixture {
  protected:
    // The innermost object the window finds under the point belongs to the target.
    bool hits(const Point& p, const DisplayObject& target) {
        for (auto* o = stage_.stage().targetAt(p.x, p.y); o; o = o->parent()) {
            if (o == &target) return true;
        }
        return false;
    }
    // A point of the square's building that the square takes.
    Point onSquare(const SquarePtr& square) {
        auto art = square->gfx()->gfx();
        auto building = art ? art->getChildByName(tolvane2::map::MapSquareGraphics::PART_BUILDING) : nullptr;
        EXPECT_TRUE(building) << square->toString();
        if (!building) return {};
        const auto b = building->getBounds(nullptr);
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

}  // namespace
