// The load screen and the settings window on the real drawn interface: the slots from their
// summaries, their dates and labels, loading a slot, the switches, the save menu, quitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "SavesFixture.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "support/Screens.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"

namespace saves {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;
using tolvane2::game::Player;
using tolvane2::gui::ConfigMenu;
using tolvane2::gui::OstrelButton;
using tolvane2::gui::main::LoadMenu;

// The summary's text fields as the player reads them in a slot button's up look.
std::map<std::string, std::string> shownSummary(
    const std::shared_ptr<platform::display::SimpleButton>& button) {
    // An empty map means that no summary is on view, either because the button has no details clip
    // or because the clip is hidden. Callers test for a blank slot with empty().
    std::map<std::string, std::string> out;
    auto isDetails = [](const platform::display::DisplayObject& o) {
        return o.symbolClass() == "FortButtonDetails";
    };
    auto found = Utils::buttonClasses(button, isDetails);
    if (found.empty()) return out;
    auto details = std::dynamic_pointer_cast<DisplayObjectContainer>(found.front());
    if (!details->visible()) return out;
    for (const char* name : {"cityName", "date", "day", "food", "pellins", "squares"}) {
        // A field the clip lacks is left out of the map. A caller reading it with [] then gets an
        // empty string, so its comparison with a real value fails without a crash.
        if (auto f = std::dynamic_pointer_cast<TextField>(details->getChildByName(name)))
            out[name] = f->text();
    }
    return out;
}

// Calls the button's handler directly, with no mouse event. A failed ASSERT here returns from this
// helper alone, so the calling test records the failure and carries on.
void click(const std::shared_ptr<OstrelButton>& button) {
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->clickFunction);
    button->clickFunction();
}

// Fades advance on enter-frame broadcasts and no frame loop runs here, so the frames are sent by
// hand, three times the length of a fade to leave room to spare.
void finishFade() {
    for (int i = 0; i < 3 * tolvane2::gui::FadeoutMenu::TOTAL_FRAMES; ++i) {
        platform::display::EventDispatcher::broadcastEnterFrame();
    }
}

// Adds to the in-memory store of the base fixture what the screens depend on: a fixed time zone,
// and the static settings of ConfigMenu put back around each test, since statics outlive the
// fixture.
class SaveScreens : public SavesTest {
  protected:
    void SetUp() override {
        SavesTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ConfigMenu::initialized = false;
        // Answers in place of the platform, so the result is the same on every machine. A test
        // that wants another answer replaces it before it builds the interface.
        ConfigMenu::fullScreenPossible = [] { return false; };
    }
    void TearDown() override {
        // Runs out a fade the test may have left going while the game and the store are still
        // there; the base TearDown takes the store away.
        finishFade();
        ConfigMenu::fullScreenPossible = nullptr;
        ConfigMenu::initialized = false;
        tolvane2::Config::DEBUG_MODE = false;
        SavesTest::TearDown();
    }
    // Dereferences Context::gui unchecked, so a test calls buildInterface() first.
    tolvane2::gui::Gui& gui() { return *Context::gui; }
};

TEST_F(SaveScreens, TheLoadScreenShowsTheFilledSlotsWithTheirSummaries) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(0));
    // Renamed between the two saves, so slot 0 must still show the old name. That proves each
    // summary comes from its own save and not from the running fort.
    fort().cityName = "Second <b>City</b>\x07";
    ASSERT_TRUE(SaveManager::saveFort(2));
    testing_support::buildInterface();
    gui().fillSavedGames();
    auto& load = *gui().loadMenu;

    EXPECT_EQ(LoadMenu::numSavedForts, 2);
    // Having a parent is what tells a clip on the screen from one that merely exists; slotClip()
    // is dereferenced for empty slots too.
    EXPECT_TRUE(load.slotClip(0)->parent());
    EXPECT_FALSE(load.slotClip(1)->parent()) << "an empty slot is not on the screen";
    EXPECT_TRUE(load.slotClip(2)->parent());
    EXPECT_FALSE(load.slotClip(3)->parent());

    auto autosave = shownSummary(load.slotButton(0));
    EXPECT_EQ(autosave["cityName"], "Nordhavn & <Co>");
    // rfind with position 0 is a prefix test. The rest of the text depends on when the test runs,
    // so it is not compared.
    EXPECT_EQ(autosave["date"].rfind("autosave - ", 0), 0u) << autosave["date"];
    // The figures follow from smallColony(): day 7, food 123, four living of five survivors since
    // one is dead, and three fortified squares.
    EXPECT_EQ(autosave["day"], "7");
    EXPECT_EQ(autosave["food"], "123");
    EXPECT_EQ(autosave["pellins"], "4");
    EXPECT_EQ(autosave["squares"], "3");
    auto manual = shownSummary(load.slotButton(2));
    // Shown as text, never as markup, and without the control character.
    EXPECT_EQ(manual["cityName"], "Second <b>City</b>\\x07");
    EXPECT_EQ(manual["date"].find("autosave"), std::string::npos);
}

TEST_F(SaveScreens, DatesShowTheMonthTheDayAndTheTwelveHourTime) {
    struct Case {
        int hour, minute;
        const char* time;
    };
    // 15:07 must lose twelve hours, 12:30 must stay 12 and become pm, and 9:05 must keep the zero
    // in its minutes but gain none before the hour.
    const Case cases[] = {{15, 7, "3:07pm"}, {12, 30, "12:30pm"}, {9, 5, "9:05am"}};
    for (const auto& c : cases) {
        std::tm when{};
        when.tm_year = 2026 - 1900;
        when.tm_mon = 10;  // November
        when.tm_mday = 3;
        when.tm_hour = c.hour;
        when.tm_min = c.minute;
        // timegm reads the fields as UTC, and SetUp sets TZ to UTC, so the hour shown is the hour
        // given here. The date text takes milliseconds, hence the factor of 1000.
        const long long ms = static_cast<long long>(timegm(&when)) * 1000;
        const std::string text = LoadMenu::dateText(1, ms);
        EXPECT_NE(text.find("十一月"), std::string::npos) << text;
        EXPECT_NE(text.find("3日"), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.time).size()), c.time) << text;
        // Slot 0 is the autosave: the same moment gives the same text with only the prefix added.
        EXPECT_EQ(LoadMenu::dateText(0, ms), "autosave - " + text);
    }
}

TEST_F(SaveScreens, OfTwoSummariesClaimingOneSlotTheFirstIsShown) {
    testing_support::buildInterface();
    // Builds a bare summary by hand and hands it straight to the menu, because saving twice into
    // one slot could not leave two summaries for it.
    auto summary = [](const char* city) {
        auto doc = std::make_shared<pugi::xml_document>();
        auto s = doc->append_child("synopsis");
        s.append_child("saveSlot").text().set("1");
        s.append_child("cityName").text().set(city);
        return doc;
    };
    gui().loadMenu->setForts({summary("First"), summary("Second")});
    EXPECT_EQ(shownSummary(gui().loadMenu->slotButton(1))["cityName"], "First");
    // The count is of slots filled, not of summaries received: two came in, one is shown.
    EXPECT_EQ(LoadMenu::numSavedForts, 1);
}

TEST_F(SaveScreens, ClickingASlotLoadsItsGameBehindTheFade) {
    smallColony();
    ASSERT_TRUE(SaveManager::saveFort(3));
    // Taken before resetGame() throws the running game away. The false leaves the day report's
    // pages out of the comparison.
    const std::string saved = fingerprint(false);
    testing_support::resetGame();
    testing_support::buildInterface();
    Context::map = std::make_shared<Map>();
    gui().fillSavedGames();
    gui().loadMenu->show();
    click(gui().loadMenu->slotButton(3));
    // The load happens behind the fade, so the fort is checked only after the frames have run.
    finishFade();
    ASSERT_TRUE(Context::fort);
    EXPECT_EQ(fingerprint(false), saved);
    EXPECT_FALSE(gui().loadMenu->showing());
    EXPECT_FALSE(gui().mainMenu->showing());
}

TEST_F(SaveScreens, CancelGoesBackToTheTitleScreen) {
    testing_support::buildInterface();
    gui().loadMenu->show();
    gui().loadMenu->cancelClicked();
    EXPECT_FALSE(gui().loadMenu->showing());
    EXPECT_TRUE(gui().mainMenu->showing());
}

TEST_F(SaveScreens, TheSettingsWindowSwitchesTheOptions) {
    Player::loadComplete();
    testing_support::buildInterface();
    auto& config = *gui().configMenu;
    config.show();
    // On the title screen there is nothing to save or quit.
    EXPECT_FALSE(config.saveButton->parent());
    EXPECT_FALSE(config.quitButton->parent());
    // The platform says there is no full screen here: the switch is gone, and nothing was switched.
    EXPECT_FALSE(config.fullscreenToggle->parent());
    EXPECT_FALSE(config.debugButton->parent()) << "no debug button outside debug mode";

    struct Case {
        const char* what;
        std::shared_ptr<OstrelButton> button;
        // A function rather than a stored value, so that the option is read afresh after each
        // click.
        std::function<bool()> option;
    };
    const Case cases[] = {
        {"music", config.music, [] { return Player::music(); }},
        {"sound", config.sound, [] { return Player::sound(); }},
        {"harsh language", config.harshLanguage, [] { return Player::harshLanguage(); }},
        {"tutorial", config.tutorial, [] { return Player::tutorial(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = c.option();
        EXPECT_EQ(c.button->selected(), before);
        click(c.button);
        EXPECT_EQ(c.option(), !before);
        EXPECT_EQ(c.button->selected(), !before);
        // Saved with the profile at once.
        XmlPtr profile = SaveManagerCookies::loadPlayer();
        ASSERT_TRUE(profile);
        // The second click tests the other direction and puts the option back as it was found.
        click(c.button);
        EXPECT_EQ(c.option(), before);
    }
}

TEST_F(SaveScreens, SwitchingTheTutorialBackOnInAGameShowsTheFirstTips) {
    smallColony();
    Player::loadComplete();
    Player::tutorial(false);
    // smallColony() marks two tips as already seen; they are forgotten here so that they can be
    // shown again.
    fort().seenTutorialMessages.clear();
    testing_support::buildInterface();
    auto& config = *gui().configMenu;
    config.show();
    // Counted just before the click, so tips shown while the interface was being built do not
    // matter.
    const auto before = testing_support::screens().tipsShown.size();
    click(config.tutorial);
    EXPECT_TRUE(Player::tutorial());
    EXPECT_EQ(testing_support::screens().tipsShown.size(), before + 2);
}

TEST_F(SaveScreens, TheSaveMenuShowsTheSlotsAndSavesIntoTheOneChosen) {
    smallColony();
    Player::loadComplete();
    ASSERT_TRUE(SaveManager::saveFort(2));
    fort().cityName = "Renamed";
    testing_support::buildInterface();
    auto& config = *gui().configMenu;
    config.show();
    ASSERT_TRUE(config.saveButton->parent());
    ASSERT_TRUE(config.quitButton->parent());
    click(config.saveButton);
    ASSERT_TRUE(config.saveMenuShowing());
    // The save menu leaves out the autosave, so index n stands for slot n + 1: saveSlots[1] is
    // slot 2, and saveSlots[0] is slot 1.
    EXPECT_EQ(shownSummary(config.saveSlots[1])["cityName"], "Nordhavn & <Co>");
    EXPECT_TRUE(shownSummary(config.saveSlots[0]).empty()) << "an empty slot shows blank";

    click(config.saveSlots[1]);
    EXPECT_FALSE(config.saveMenuShowing());
    EXPECT_FALSE(config.showing());
    // Read back from the store, which shows that the click replaced the old "Nordhavn & <Co>"
    // there and not just on the button.
    EXPECT_STREQ(stored(2)->document_element().child("fort").child_value("cityName"), "Renamed");

    // A save the storage refuses says so.
    store->failWrites = true;
    SaveManagerCookies::resetSaveErrors();
    for (int i = 0; i < 3; ++i) SaveManagerCookies::test();  // the storage's own notices are used up
    // Cleared after the calls above, so that what is recorded from here on comes from the refused
    // save.
    Notice::recorded.clear();
    // The successful save closed the window, so it has to be opened again.
    config.show();
    click(config.saveButton);
    click(config.saveSlots[0]);
    ASSERT_FALSE(Notice::recorded.empty());
    EXPECT_EQ(Notice::recorded.back().text, SaveManager::saveFailedNotice(1));
    EXPECT_FALSE(stored(1));
}

TEST_F(SaveScreens, QuitEndsTheGameAtTheTitleScreen) {
    smallColony();
    testing_support::buildInterface();
    gui().configMenu->show();
    click(gui().configMenu->quitButton);
    // As with loading, the game is ended during the fade and not by the click itself.
    finishFade();
    EXPECT_FALSE(Context::fort);
    EXPECT_FALSE(gui().configMenu->showing());
    EXPECT_TRUE(gui().mainMenu->showing());
}

TEST_F(SaveScreens, FullScreenIsOfferedWhereThePlatformHasIt) {
    ConfigMenu::fullScreenPossible = [] { return true; };
    testing_support::buildInterface();
    gui().configMenu->show();
    EXPECT_TRUE(gui().configMenu->fullscreenToggle->parent());
    EXPECT_FALSE(gui().configMenu->fullscreenToggle->selected());
}

TEST_F(SaveScreens, InDebugModeTheDebugPanelHasSevenSwitches) {
    // Set before the interface is built; TearDown turns it off again.
    tolvane2::Config::DEBUG_MODE = true;
    testing_support::buildInterface();
    auto& config = *gui().configMenu;
    config.show();
    ASSERT_TRUE(config.debugButton->parent());
    click(config.debugButton);
    ASSERT_TRUE(config.debugMenuShowing());
    int buttons = 0;
    for (std::size_t i = 0; i < config.debugMenu->numChildren(); ++i) {
        // The panel may hold children other than buttons, so only those that cast to SimpleButton
        // add one to the count.
        buttons += std::dynamic_pointer_cast<platform::display::SimpleButton>(
                       config.debugMenu->getChildAt(i)) != nullptr;
    }
    EXPECT_EQ(buttons, 7);
    const bool before = tolvane2::Config::CONSTANT_ATTACKS;
    click(config.debugButtons[5]);
    EXPECT_EQ(tolvane2::Config::CONSTANT_ATTACKS, !before);
    // Clicked again to restore the switch, a static that would otherwise stay changed for later
    // tests.
    click(config.debugButtons[5]);
    // Fog of war is selected while the fog is on.
    EXPECT_EQ(config.debugButtons[0]->selected(), !tolvane2::Config::DISABLE_FOGOFWAR);
}

}  // namespace
}  // namespace saves
