// The game context: building it at start-up, the message box, a new game behind the fade, the
// return to the title screen and the stage listeners it passes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../startup/StartupFixture.h"
#include "platform/display/Event.h"
#include "platform/storage/TestStore.h"
#include "tolvane2/Preloader.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/gui/main/SplashMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"

namespace {

using tolvane2::Config;
using tolvane2::fort::EquipType;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::game::Notice;
using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::game::SaveManagerCookies;
using tolvane2::game::Tutorial;
using tolvane2::gui::FadeoutMenu;
using tolvane2::map::Map;

// Adds the steps that lead into a game to the start-up fixture. They build on each other: newGame
// needs the interface made by buildContext, and the two counting helpers read the map that a new
// game fills.
class ContextTest : public testing_support::StartupTest {
  protected:
    // The context as frame 3 builds it, on a root whose playhead stays on the text loader's frame.
    void buildContext() {
        start(800, 600, /*playing=*/false);
        Context::init();
        // A fatal assertion in a helper ends the helper and not the test that called it, so the
        // test body goes on after a failure here.
        ASSERT_TRUE(Context::gui);
    }
    // A new game, run to the fade's midpoint where the colony is made.
    void newGame(const std::string& difficulty, const std::string& mapsize = Map::MAPSIZE_8x8) {
        Context::createNewFort("维多利亚", mapsize, difficulty, nullptr, EquipType::PISTOL);
        // createNewFort merely starts the fade. Context::fort stays empty until these frames have
        // run, so nothing may read it earlier.
        window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
        ASSERT_TRUE(Context::fort);
    }
    // The okay button of the message box, in layout coordinates.
    void clickOkay() {
        // The click is sent through the window at the middle of the button, so hit testing and
        // event delivery are exercised along with the handler.
        auto button = Context::gui->noticeMenu->okayButton;
        const auto bounds = button->getBounds(nullptr);
        window->click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    // Adds up the counts kept on the map squares. These are separate from the pellins listed in
    // the manager's allPellins.
    static int hiddenSurvivors() {
        int n = 0;
        for (const auto& square : Context::map->allSquares) n += square->numPellins;
        return n;
    }
    static int cityZombies() {
        int n = 0;
        for (const auto& square : Context::map->allSquares) n += square->numZombies();
        return n;
    }
};

TEST_F(ContextTest, InitBuildsTheInterfaceBeneathTheTopmostChildWithAnEmptyMapAndTheProfile) {
    start(800, 600, false);
    // Remembered before init so that the order can be compared afterwards. With n children the old
    // topmost has to stay at n - 1 and the interface has to sit right below it at n - 2.
    auto topmost = root->getChildAt(root->numChildren() - 1);
    Context::init();
    auto gui = Context::gui;
    ASSERT_TRUE(gui);
    EXPECT_EQ(Config::guiBase, gui);
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), topmost) << "the interface went on top";
    EXPECT_EQ(root->getChildIndex(gui.get()), static_cast<int>(root->numChildren()) - 2);

    ASSERT_TRUE(Context::map);
    // The map exists from the start but has no squares. Code that needs a city has to look at
    // doneLoading, not at whether the map pointer is set.
    EXPECT_FALSE(Context::map->doneLoading);
    EXPECT_TRUE(Context::map->allSquares.empty());
    EXPECT_FALSE(Context::fort);
    EXPECT_TRUE(Player::doneLoading());
    EXPECT_EQ(gui->loadMenu->timesFilled(), 1);
    // The storage self-test wrote its object and took it away again.
    EXPECT_EQ(store->objects.count(SaveManagerCookies::TEST_COOKIE), 0u);
    // Without this check a self-test that did not run at all would pass too, since its object
    // would be missing either way.
    EXPECT_GT(store->writes, 0);
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 0);

    // Pressing play on the loading screen leads through the splash to the title screen.
    ASSERT_TRUE(tolvane2::Preloader::splashMenuShowFunction);
    tolvane2::Preloader::splashMenuShowFunction();
    EXPECT_TRUE(gui->splashMenu->showing());
    pumpThroughSplash();
    EXPECT_TRUE(gui->mainMenu->showing());
}

// Start-up claims the data folder before it reads the profile: a second copy of the game started
// on it is told once, first of anything, still loads the profile, and writes nothing (not even the
// storage self-test), so the failed-save notice does not pile up behind.
TEST_F(ContextTest, StartUpClaimsTheDataFolderAndASecondCopyIsToldOnce) {
    namespace fs = std::filesystem;
    using platform::storage::FileStore;
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string.
    // Afterwards the variable holds the real folder name.
    std::string folder = (fs::temp_directory_path() / "tolvane2-claim-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    platform::storage::LocalStorage::setStore(std::make_shared<FileStore>(folder));
    // Puts a profile with a recognisable score on disk, then clears the one in memory. When 4321
    // turns up again below, it can only have been read from the folder.
    SaveManager::loadPlayer();
    Player::setStat(Player::STAT_HIGHEST_SCORE, 4321);
    Player::reset();
    auto first = std::make_shared<FileStore>(folder);
    platform::storage::LocalStorage::setStore(first);
    buildContext();
    EXPECT_EQ(first->claimed(), FileStore::Claim::Ours);
    EXPECT_FALSE(Context::gui->noticeMenu->showing());
    // This takes down the first start-up, but the variable first still holds its store, so the
    // folder stays claimed while the second copy starts.
    clearStartup();

    auto second = std::make_shared<FileStore>(folder);
    platform::storage::LocalStorage::setStore(second);
    // The number of files before the second start. It has to be the same afterwards, since a copy
    // without the claim must not write.
    const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    buildContext();
    EXPECT_EQ(second->claimed(), FileStore::Claim::Elsewhere);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 4321);
    auto box = Context::gui->noticeMenu;
    EXPECT_TRUE(box->showing());
    EXPECT_EQ(box->details->text(), SaveManagerCookies::ANOTHER_COPY_NOTICE);
    EXPECT_EQ(SaveManagerCookies::saveErrors(), 0) << "the self-test wrote";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before);
    clearStartup();
    // The global store and both local pointers are let go before the folder is deleted, so that no
    // store still has hold of it.
    platform::storage::LocalStorage::setStore(nullptr);
    first.reset();
    second.reset();
    fs::remove_all(folder);
}

TEST_F(ContextTest, TheStoredProfileIsLoadedAtStartUp) {
    SaveManager::loadPlayer();
    // Both values differ from those of a new profile. The reset brings the tutorial flag back to
    // true, and the assertion after it proves that memory was cleared before the load is tested.
    Player::tutorial(false);
    Player::setStat(Player::STAT_HIGHEST_SCORE, 4321);
    Player::reset();
    ASSERT_TRUE(Player::tutorial());

    buildContext();
    EXPECT_FALSE(Player::tutorial());
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 4321);
}

TEST_F(ContextTest, ADamagedProfileStartsAFreshOneAndThePlayerIsToldOnce) {
    SaveManager::loadPlayer();
    // A new profile has music on, so storing it as off makes the two cases distinguishable:
    // finding it on again means the damaged data was not used.
    Player::music(false);
    Player::reset();
    // Switched on after the good profile has been written, so the damage appears on reading, as it
    // would with a spoiled file.
    store->corruptReads = platform::storage::TestStore::Corruption::Garbage;

    buildContext();
    EXPECT_TRUE(Player::music()) << "not a fresh profile";
    EXPECT_TRUE(trace.contains("ERROR - playerCookie data could not be loaded in loadPlayer"));
    // Raised before the interface reached the stage, and still there once it has.
    auto box = Context::gui->noticeMenu;
    EXPECT_TRUE(box->showing());
    EXPECT_TRUE(box->onStage());
    EXPECT_EQ(box->details->text(), SaveManagerCookies::STORAGE_NOTICE);
}

TEST_F(ContextTest, OfTwoNoticesInARowOnlyTheFirstShows) {
    buildContext();
    auto box = Context::gui->noticeMenu;
    Context::showNotice("第一条消息");
    // The second notice is dropped, not queued. After the okay below, the box is closed instead of
    // moving on to this text.
    Context::showNotice("第二条消息");
    EXPECT_TRUE(box->showing());
    EXPECT_EQ(box->details->text(), "第一条消息");

    // A plain okay only closes the box; the next notice then shows.
    clickOkay();
    EXPECT_FALSE(box->showing());
    Notice::show("第三条消息");
    EXPECT_TRUE(box->showing());
    EXPECT_EQ(box->details->text(), "第三条消息");
    EXPECT_TRUE(Notice::recorded.empty()) << "the game's notices did not reach the box";
}

TEST_F(ContextTest, BeforeTheInterfaceExistsANoticeIsDropped) {
    // With no interface there is no box to hold the text, and it is not kept for later: once the
    // interface is built, the box stays closed.
    Context::showNotice("没有界面");
    EXPECT_FALSE(Context::gui);
    buildContext();
    EXPECT_FALSE(Context::gui->noticeMenu->showing());
}

TEST_F(ContextTest, ANewGameIsMadeWhenTheFadeCoversTheScreen) {
    buildContext();
    // Opened first so that the check further down means something: the title screen has to be
    // hidden by the new game, not merely never shown.
    Context::gui->mainMenu->show();
    Context::createNewFort("维多利亚", Map::MAPSIZE_8x8, DifficultyManager::MODE_NORMAL, nullptr,
                           EquipType::PISTOL);
    auto fade = Context::gui->fadeoutMenu;
    EXPECT_FALSE(Context::fort);
    EXPECT_TRUE(fade->showing());

    // Stops one frame short of the midpoint and then runs a single frame more, which pins the
    // making of the fort to that exact frame. Any earlier and the player would see the screens
    // change.
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME - 1);
    EXPECT_FALSE(Context::fort) << "made before the screen was covered";
    window->pumpFrames(1);
    ASSERT_TRUE(Context::fort);
    EXPECT_EQ(Context::fort->cityName, "维多利亚");
    EXPECT_TRUE(Context::map->doneLoading);
    EXPECT_FALSE(Context::gui->mainMenu->showing());
    EXPECT_EQ(testing_support::screens().tipsShown, (std::vector<std::string>{"Welcome", "The Map"}));
    // The map tip waits behind the welcome: not seen until it is on the screen.
    EXPECT_EQ(Context::fort->seenTutorialMessages, (std::vector<std::string>{"Welcome"}));
    // The autosave wrote the profile.
    EXPECT_EQ(store->objects.count(SaveManagerCookies::PLAYER_COOKIE), 1u);

    // Runs the rest of the fade. The fort is already there by now, and what is left to check is
    // that the fade hides and stops by itself.
    window->pumpFrames(FadeoutMenu::TOTAL_FRAMES - FadeoutMenu::MIDPOINT_FRAME);
    EXPECT_FALSE(fade->showing());
    EXPECT_FALSE(fade->running());
}

TEST_F(ContextTest, AfterResetTheFortIsGoneButTheFinishedGamesSurvivorsStay) {
    buildContext();
    newGame(DifficultyManager::MODE_NORMAL);
    auto roster = Context::pellinManager;
    ASSERT_TRUE(roster);
    // This is a copy of the list, not a reference to it, so a reset that emptied the roster would
    // be noticed in the comparison below.
    const auto survivors = roster->allPellins;
    ASSERT_FALSE(survivors.empty());
    // Holding the old map keeps it alive, so the new one cannot be placed at the same address and
    // make the comparison misleading.
    auto oldMap = Context::map;

    Context::resetGame();
    EXPECT_FALSE(Context::fort);
    EXPECT_EQ(Context::pellinManager, roster);
    EXPECT_EQ(Context::pellinManager->allPellins, survivors);
    ASSERT_TRUE(Context::map);
    EXPECT_NE(Context::map, oldMap);
    EXPECT_FALSE(Context::map->doneLoading);
    EXPECT_TRUE(Context::map->allSquares.empty());
    EXPECT_TRUE(Context::gui->mainMenu->showing());
    // The load menu was filled once by init and once more on the return to the title screen.
    EXPECT_EQ(Context::gui->loadMenu->timesFilled(), 2);

    // The next fort makes the next roster.
    newGame(DifficultyManager::MODE_NORMAL);
    EXPECT_NE(Context::pellinManager, roster);
}

TEST_F(ContextTest, TheOkayOfAFatalNoticeReturnsToTheTitleScreen) {
    buildContext();
    newGame(DifficultyManager::MODE_NORMAL);
    // The second argument marks the notice as fatal. Its okay then ends the running game as well,
    // where the okay of a plain notice does no more than close the box.
    Context::showNotice(SaveManagerCookies::CORRUPT_SAVE_NOTICE, true);
    clickOkay();
    EXPECT_FALSE(Context::fort);
    EXPECT_FALSE(Context::gui->noticeMenu->showing());
    EXPECT_TRUE(Context::gui->mainMenu->showing());
    // The city has been replaced by a map that is not loaded, the same state that resetGame
    // leaves.
    EXPECT_FALSE(Context::map->doneLoading);
}

TEST_F(ContextTest, AQuickStartFoundsItsCityAsSoonAsTheNewGameScreenOpens) {
    Config::QUICK_START = true;
    buildContext();
    // Start-up itself founds nothing: the front end shows as always.
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
    EXPECT_FALSE(Context::fort);
    // With quick start on, opening the new game screen starts the fade in its place, so the city
    // appears after the usual number of frames.
    Context::gui->startMenu->start();
    EXPECT_FALSE(Context::gui->startMenu->showing()) << "the screen opened instead";
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
    auto fort = Context::fort;
    ASSERT_TRUE(fort);
    EXPECT_EQ(fort->cityName, "Quickstart City");
    EXPECT_EQ(fort->mapsize, "小");
    EXPECT_EQ(Context::map->gridCellsPerSide(), 8);
    EXPECT_EQ(fort->difficulty, DifficultyManager::MODE_NORMAL);
    EXPECT_EQ(fort->startDay, 0);
    tolvane2::fort::PellinPtr leader;
    // The leader is found by role, because the position in the roster is not something to rely on.
    for (const auto& p : Context::pellinManager->allPellins) {
        if (p->npcValue == tolvane2::fort::Pellin::NPC_MAIN_LEADER) leader = p;
    }
    ASSERT_TRUE(leader);
    ASSERT_TRUE(leader->equipment());
    EXPECT_EQ(leader->equipment()->type, EquipType::PISTOL);
}

TEST_F(ContextTest, WithQuickStartLeavingTheLoadingScreenStillPlaysTheSplashBeforeTheTitle) {
    Config::QUICK_START = true;
    buildContext();
    ASSERT_TRUE(tolvane2::Preloader::splashMenuShowFunction);
    tolvane2::Preloader::splashMenuShowFunction();
    EXPECT_TRUE(Context::gui->splashMenu->showing());
    // Quick start must not shorten the way to the title, so the splash comes up first, and even
    // after it has run no fort has been made.
    EXPECT_FALSE(Context::gui->mainMenu->showing());
    pumpThroughSplash();
    EXPECT_FALSE(Context::fort);
}

TEST_F(ContextTest, ANewGameAtTheHardestDifficultyStartsWithThatDifficultysValues) {
    const std::string hardest = DifficultyManager::MODE_NIGHTMARE;
    const std::string normal = DifficultyManager::MODE_NORMAL;
    // Guards the test itself. If both difficulties started with the same food, the check of
    // numFood below could not tell which one had been applied.
    ASSERT_NE(DifficultyManager::startingFood(hardest), DifficultyManager::startingFood(normal));
    buildContext();
    newGame(hardest, Map::MAPSIZE_10x10);
    auto fort = Context::fort;
    EXPECT_EQ(fort->difficulty, hardest);
    EXPECT_EQ(fort->numFood(), DifficultyManager::startingFood(hardest));
    EXPECT_EQ(fort->morale(), DifficultyManager::startingMorale(hardest));
    EXPECT_EQ(Context::pellinManager->allPellins.size(),
              5 + DifficultyManager::startingPellinSkills(hardest).size());
    // The city itself was made by the hardest rules: its hidden survivors and its zombies come
    // near the hardest difficulty's targets, not the normal ones.
    auto nearer = [](int value, int wanted, int other) {
        return std::abs(value - wanted) < std::abs(value - other);
    };
    const int survivors = hiddenSurvivors();
    EXPECT_TRUE(nearer(survivors, DifficultyManager::numStartingSquarePellins(hardest, Map::MAPSIZE_10x10),
                       DifficultyManager::numStartingSquarePellins(normal, Map::MAPSIZE_10x10)))
        << survivors;
    const int zombies = cityZombies();
    EXPECT_TRUE(nearer(zombies, DifficultyManager::numStartingSquareZombies(hardest, Map::MAPSIZE_10x10),
                       DifficultyManager::numStartingSquareZombies(normal, Map::MAPSIZE_10x10)))
        << zombies;
}

TEST_F(ContextTest, StageListenersGoThroughThePortalRouterAndCanBeTakenAway) {
    // With no stage to listen on yet, nothing is added and the router logs it.
    EXPECT_EQ(
        Context::addStageEventListener(platform::display::Event::RESIZE, [](platform::display::Event&) {}),
        0u);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't set stage event listener")) << trace.text();

    buildContext();
    bool interfaceListens = false;
    // The router keeps a record of its calls. A listener put straight on the stage would work just
    // as well but would be missing from this list.
    for (const auto& call : tolvane2::sponsors::SponsorManager::calls()) {
        if (call.kind == "addStageEventListener" && call.name == "resize") interfaceListens = true;
    }
    EXPECT_TRUE(interfaceListens) << "the interface's resize handler did not go through the router";

    // Drops the interface's own registrations, so the counts at the end cover this test's listener
    // alone.
    tolvane2::sponsors::SponsorManager::clearCalls();
    int heard = 0;
    const auto id = Context::addStageEventListener(platform::display::Event::RESIZE,
                                                   [&heard](platform::display::Event&) { ++heard; });
    // Zero is the answer for a listener that could not be added, as seen before the interface was
    // built, so a usable id is never zero.
    ASSERT_NE(id, 0u);
    // The new size is followed by one pumped frame before the listener is expected to have heard
    // it.
    window->host().resizeWindow(900, 650);
    window->pumpFrames(1);
    EXPECT_EQ(heard, 1);

    // Removal needs the same event type and the id returned on adding. The next resize uses
    // another width, so there is a real change that the removed listener has to miss.
    Context::removeStageEventListener(platform::display::Event::RESIZE, id);
    window->host().resizeWindow(950, 650);
    window->pumpFrames(1);
    EXPECT_EQ(heard, 1);

    // One of each also shows that the two resizes in between did not cause the interface to
    // register its handler again.
    int added = 0, removed = 0;
    for (const auto& call : tolvane2::sponsors::SponsorManager::calls()) {
        if (call.kind == "addStageEventListener" && call.name == "resize") ++added;
        if (call.kind == "removeStageEventListener") ++removed;
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
}

}  // namespace
