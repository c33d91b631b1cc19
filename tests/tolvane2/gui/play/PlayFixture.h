#pragma once
// A colony played through its screens: the interface root on a headless 800 by 600 stage, a small
// city of empty fields around a fortified police station and two houses, and helpers to click what a
// player clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/render/HitTest.h"
#include "support/ColonyFixture.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsListItem.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"

namespace play_testing {

using namespace testing_support::colony;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Point;
using platform::display::SimpleButton;
using platform::display::TextField;
using tolvane2::Config;
using tolvane2::game::Player;
using tolvane2::game::Tutorial;
using tolvane2::game::sound::SoundPlayer;
using tolvane2::gui::Gui;
using tolvane2::gui::MissionMenu;
using tolvane2::gui::OstrelButton;
using tolvane2::gui::SquareMenu;
using tolvane2::gui::TopControls;
using tolvane2::gui::pellins::PellinsList;
using tolvane2::gui::pellins::PellinsListItem;
using tolvane2::mission::Mission;
using tolvane2::mission::MissionPtr;
namespace tips = tolvane2::gui::tips;

class PlayFixture : public ColonyFixture {
  protected:
    void SetUp() override {
        root_ = std::make_shared<DisplayObjectContainer>();
        stage_.stage().addChild(root_);
        Config::tolvaneBase = root_;
        Config::stageSize = {0, 0, 800, 600};
        newColony(20240521, tolvane2::map::Map::MAPSIZE_8x8);
        Player::tutorial(true);
        SoundPlayer::reset();
        testing_support::buildInterface();
        root_->addChild(Context::gui);
        stage_.pumpFrames(1);
    }
    void TearDown() override {
        Config::DISABLE_FOGOFWAR = false;
        Config::DISABLE_RESULTS = false;
        root_->removeChildren();
        ColonyFixture::TearDown();
        stage_.stage().removeChildren();
        Config::tolvaneBase.reset();
        Config::stageSize = {};
        SoundPlayer::reset();
    }

    Gui& gui() { return *Context::gui; }
    SquareMenu& panel() { return *gui().squareMenu; }
    MissionMenu& missionScreen() { return *gui().missionMenu; }
    TopControls& bar() { return *gui().topControls; }
    PellinsList& crewList() { return *missionScreen().pellinsList; }

    // The fort: a police station at (4,4) and houses at (5,4) and (4,5); the test's own squares
    // first, empty fields on the rest; every square within `scouted` steps of the fort is scouted.
    void city(int scouted = 1) {
        police = fortified(4, 4, MapSquareType::police);
        fortified(5, 4, MapSquareType::burbs);
        fortified(4, 5, MapSquareType::burbs);
        fillRest();
        for (const auto& square : map().allSquares) {
            if (square->distanceFromFort() <= scouted) square->setScouted(true);
        }
        map().loadComplete();
        stage_.pumpFrames(1);
    }

    // What the player does with the mouse on a square: the panel opens on it, or closes.
    void clickSquare(const SquarePtr& square) { square->gfx()->clicked(); }
    // The panel open on the square, its offer made.
    void openPanel(const SquarePtr& square) {
        if (panel().square() == square) return;
        clickSquare(square);
        ASSERT_EQ(panel().square(), square);
    }
    // The panel's button for the mission class, or none.
    std::shared_ptr<OstrelButton> offerButton(const std::string& className) {
        const auto& missions = panel().missions();
        for (std::size_t i = 0; i < missions.size(); ++i) {
            if (missions[i]->classname() == className) return panel().buttons()[i];
        }
        return nullptr;
    }
    MissionPtr offered(const std::string& className) {
        for (const auto& m : panel().missions()) {
            if (m->classname() == className) return m;
        }
        return nullptr;
    }
    std::vector<std::string> offerNames() {
        std::vector<std::string> names;
        for (const auto& m : panel().missions()) names.push_back(m->classname());
        return names;
    }
    // The mission screen open on the offered mission of the class, as a click on its button does.
    MissionPtr openOffer(const SquarePtr& square, const std::string& className) {
        openPanel(square);
        auto button = offerButton(className);
        EXPECT_TRUE(button) << className;
        if (!button) return nullptr;
        clickButton(*button);
        EXPECT_TRUE(missionScreen().showing()) << className;
        return missionScreen().mission;
    }

    // A click on a live button at its own place on the stage, when it shows there; otherwise sent
    // straight to it (a button under another screen's art still takes a scripted click).
    void clickButton(SimpleButton& button) {
        if (button.onStage() && button.visible()) {
            const auto b = button.getBounds(nullptr);
            const Point p{b.x + b.width / 2, b.y + std::min(b.height / 2, 15.0)};
            if (stage_.stage().targetAt(p.x, p.y) == &button) {
                stage_.click(p.x, p.y);
                return;
            }
        }
        platform::display::MouseEvent down(platform::display::MouseEvent::MOUSE_DOWN);
        button.dispatchEvent(down);
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        button.dispatchEvent(click);
    }
    // The row of the survivor in the crew list.
    PellinsListItem& row(const PellinPtr& p, PellinsList* list = nullptr) {
        auto item = (list ? list : &crewList())->itemFor(p.get());
        EXPECT_TRUE(item) << p->pellinName();
        return *item;
    }

    // Every text field of the button's looks, outside objects of the skipped symbol.
    static std::vector<std::shared_ptr<TextField>> fields(const OstrelButton& button,
                                                          const std::string& skipSymbol = "") {
        tolvane2::Utils::KindTest skip;
        if (!skipSymbol.empty()) {
            skip = [skipSymbol](const DisplayObject& o) { return o.symbolClass() == skipSymbol; };
        }
        return tolvane2::Utils::buttonClasses<TextField>(button.originalButton, skip);
    }
    // The text of the first field of the looks.
    static std::string label(const OstrelButton& button, const std::string& skipSymbol = "") {
        auto all = fields(button, skipSymbol);
        return all.empty() ? std::string("(no field)") : all.front()->text();
    }
    // The objects of the symbol in the button's looks.
    static std::vector<std::shared_ptr<DisplayObject>> inLooks(const OstrelButton& button,
                                                               const std::string& symbol) {
        return tolvane2::Utils::buttonClasses(
            button.originalButton, [symbol](const DisplayObject& o) { return o.symbolClass() == symbol; });
    }
    static bool grey(const DisplayObject& o) { return o.colorTransform() == OstrelButton::DISABLED_COLOR; }
    static bool isChildOf(const DisplayObject& child, const DisplayObjectContainer& parent) {
        return child.parent() == &parent;
    }
    bool tipRaised(const tolvane2::game::TutorialMessage& tip) {
        const auto& shown = testing_support::screens().tipsShown;
        return std::find(shown.begin(), shown.end(), tip.title) != shown.end();
    }

    testing_support::HeadlessStage stage_;
    std::shared_ptr<DisplayObjectContainer> root_;
    SquarePtr police;
};

}  // namespace play_testing
