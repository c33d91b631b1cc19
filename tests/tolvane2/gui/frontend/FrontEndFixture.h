#pragma once
// The front end as the player meets it: the game started by its real start-up frames on a headless
// window, the player's clicks and typing sent through the window, and a running game reached either
// through the screens or, where a test is about the tutorial box, through the new-game routine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../startup/StartupFixture.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "platform/text/Utf8.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/main/CreditsMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/Map.h"

namespace frontend_testing {

using tolvane2::Config;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::game::Player;
using tolvane2::gui::FadeoutMenu;
using tolvane2::map::Map;

class FrontEnd : public testing_support::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The title screen of a normal build: no debug line, two map sizes on offer.
        Config::DEBUG_MODE = false;
    }
    void TearDown() override {
        Config::DISABLE_START_GAME = false;
        StartupTest::TearDown();
    }

    static tolvane2::gui::Gui& gui() { return *Context::gui; }

    // From the first frame through the loading screen's play button and the splash credits.
    void toTitle(int width = 800, int height = 600) {
        start(width, height);
        pumpToLoadingScreen();
        window->pumpFrames(1);
        ASSERT_TRUE(preloader() && preloader()->ready());
        clickOn(*preloader()->playButton);
        ASSERT_TRUE(gui().splashMenu->showing());
        pumpThroughSplash();
    }
    // The title screen's start button, on a profile without saved games: the leader page.
    void toLeaderPage() {
        toTitle();
        clickOn(*gui().mainMenu->startButton);
        ASSERT_EQ(gui().startMenu->pageShown(), 1);
    }
    // The context as frame 3 builds it, on a root that stays on its first frame: quicker where the
    // front end itself does not matter.
    void buildContext() {
        start(800, 600, /*playing=*/false);
        Context::init();
        ASSERT_TRUE(Context::gui);
    }
    // A new game through the new-game routine, run to the fade's midpoint.
    void newGame(const std::string& difficulty = DifficultyManager::MODE_NORMAL,
                 const std::string& mapsize = Map::MAPSIZE_8x8) {
        Context::createNewFort("维多利亚", mapsize, difficulty, nullptr, tolvane2::fort::EquipType::PISTOL);
        window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
        ASSERT_TRUE(Context::fort);
    }
    // The fade of a new game played out.
    void finishFade() {
        for (int i = 0; i < FadeoutMenu::TOTAL_FRAMES + 1 && gui().fadeoutMenu->showing(); ++i)
            window->pumpFrames(1);
    }

    // A click at the middle of whatever shows the object, in layout coordinates.
    void clickOn(const platform::display::DisplayObject& object) {
        const auto box = object.getBounds(nullptr);
        window->click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Clicks into a text field, clears it key by key and types the text, as the player would.
    void retype(const platform::display::TextField& field, const std::string& text) {
        clickOn(field);
        window->key(platform::display::Keyboard::END);
        const auto length = platform::text::codePointCount(field.text());
        for (std::size_t i = 0; i < length; ++i) window->key(platform::display::Keyboard::BACKSPACE);
        if (!text.empty()) window->type(text);
    }
};

}  // namespace frontend_testing
