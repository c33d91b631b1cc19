// Esc on every screen: it closes the topmost screen that has a close or cancel button, exactly as
// that button would, and on the screens without one it changes nothing: it never skips the splash,
// leaves the title, ends the day or answers a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "FrontEndFixture.h"
#include "platform/display/Event.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsListItem.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace {

using namespace frontend_testing;
using tolvane2::events::DayReport;
using tolvane2::events::ResultWithOptions;
using tolvane2::fort::PellinList;
using tolvane2::mission::MissionPtr;

// The two types need each other: a row holds pointers to members of the fixture, and the fixture
// takes the row as its parameter type. A pointer to member needs only the declared class, so the
// names are enough here.
class EscapeKey;
struct Row;
void PrintTo(const Row& row, std::ostream* os);

struct Row {
    const char* name;
    // Brings the screen up; then Esc is pressed once and `after` checks what it did.
    void (EscapeKey::*open)();
    // Both functions run on the same fixture object, so what the first one stores in the members
    // is there for the second to compare with.
    void (EscapeKey::*after)();
};

// GoogleTest finds this by the argument's namespace. Without it a row would be printed as its raw
// bytes.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// The functions that open and check are public because the table outside the class takes their
// addresses. GoogleTest makes a new fixture for each row, so the private members start from their
// defaults every time.
class EscapeKey : public FrontEnd, public ::testing::WithParamInterface<Row> {
  public:
    void esc() { window->key(platform::display::Keyboard::ESCAPE, 27); }

    // ---- Over the title ----
    void settingsOverTheTitle() {
        toTitle();
        clickOn(*gui().mainMenu->configButton);
        ASSERT_TRUE(gui().configMenu->showing());
    }
    void settingsClosedToTheTitle() {
        EXPECT_FALSE(gui().configMenu->showing());
        EXPECT_TRUE(gui().mainMenu->showing());
    }
    void credits() {
        toTitle();
        clickOn(*gui().mainMenu->creditsButton);
        ASSERT_TRUE(gui().creditsMenu->showing());
    }
    void creditsClosedToTheTitle() {
        EXPECT_FALSE(gui().creditsMenu->showing());
        EXPECT_TRUE(gui().mainMenu->showing());
    }
    // The saved games, as start opens them when a game is saved.
    void savedGames() {
        toTitle();
        // The list is filled before the screen is shown, since this way round does not pass
        // through the start button.
        gui().fillSavedGames();
        gui().loadMenu->show();
        // The title is hidden here so that its showing afterwards can only come from Esc.
        gui().mainMenu->hide();
    }
    void savedGamesBackToTheTitle() {
        EXPECT_FALSE(gui().loadMenu->showing());
        EXPECT_TRUE(gui().mainMenu->showing());
    }

    // ---- Screens without a close or cancel button ----
    void splash() {
        start(800, 600);
        pumpToLoadingScreen();
        window->pumpFrames(1);
        // The pointer is tested before ready() is called on it, and the play button is clicked
        // only once loading is done.
        ASSERT_TRUE(preloader() && preloader()->ready());
        clickOn(*preloader()->playButton);
        ASSERT_TRUE(gui().splashMenu->showing());
    }
    void splashPlaysOn() {
        EXPECT_TRUE(gui().splashMenu->showing());
        EXPECT_FALSE(gui().mainMenu->showing());
    }
    void title() { toTitle(); }
    void titleStays() {
        EXPECT_TRUE(gui().mainMenu->showing());
        // No fort means that no game was started from the title.
        EXPECT_FALSE(Context::fort);
    }
    void newGameScreen() { toLeaderPage(); }
    void newGameScreenStays() {
        EXPECT_TRUE(gui().startMenu->showing());
        EXPECT_EQ(gui().startMenu->pageShown(), 1);
    }

    // ---- In the city ----
    // A new game with its tips closed, or with them open.
    void city(bool tips = false) {
        // With tips left out, the open ones are closed in a loop, as another may open when one
        // goes, and then the tutorial is switched off. The day is noted at the very end, when the
        // new game stands, so that a later difference can only come from the key.
        buildContext();
        newGame();
        finishFade();
        if (!tips) {
            // No tip comes over the screen under test.
            while (gui().tutorialMenu->showing()) gui().tutorialMenu->hide();
            Player::tutorial(false);
        }
        day_ = Context::fort->day;
    }
    void cityAlone() { city(); }
    void dayGoesOn() {
        EXPECT_EQ(Context::fort->day, day_);
        EXPECT_FALSE(gui().resultsMenu->showing());
    }
    void tips() {
        city(true);
        ASSERT_TRUE(gui().tutorialMenu->showing());
        // At least one tip must be waiting behind the open one, or the step to the next tip could
        // not be seen.
        ASSERT_FALSE(gui().tutorialMenu->messageQueue().empty());
        firstTip_ = gui().tutorialMenu->currentMessage();
    }
    // As the close button: the next tip waiting opens, and the next Esc closes that one.
    void nextTipThenClosed() {
        ASSERT_TRUE(gui().tutorialMenu->showing());
        // The test has already pressed Esc once, so another message must be open by now. The
        // pointers are compared by identity only.
        EXPECT_NE(gui().tutorialMenu->currentMessage(), firstTip_);
        // An empty queue still leaves the last tip open, hence the one press after the loop. With
        // two tips waiting behind the open one, the loop presses twice and the last press closes
        // the third. The limit of 30 ends the loop if Esc should stop working.
        for (int i = 0; i < 30 && !gui().tutorialMenu->messageQueue().empty(); ++i) esc();
        esc();
        EXPECT_FALSE(gui().tutorialMenu->showing());
    }
    void settingsInTheCity() {
        city();
        clickOn(*gui().topControls->buttonGear);
        ASSERT_TRUE(gui().configMenu->showing());
    }
    void settingsClosed() {
        EXPECT_FALSE(gui().configMenu->showing());
        EXPECT_TRUE(Context::fort);
    }
    void roster() {
        city();
        clickOn(*gui().topControls->buttonPellins);
        ASSERT_TRUE(gui().pellinsMenu->showing());
        ASSERT_TRUE(gui().pellinEditorMenu->showing());
    }
    // The card above the roster goes with it.
    void rosterAndCardClosed() {
        // One press has to close both, although the card alone is the topmost.
        EXPECT_FALSE(gui().pellinsMenu->showing());
        EXPECT_FALSE(gui().pellinEditorMenu->showing());
    }
    void equipmentOverTheRoster() {
        roster();
        clickOn(*gui().pellinEditorMenu->equipButton());
        ASSERT_TRUE(gui().equipmentMenu->showing());
    }
    void equipmentClosedRosterStays() {
        // Only the top one of the three screens goes; the two below it stay.
        EXPECT_FALSE(gui().equipmentMenu->showing());
        EXPECT_TRUE(gui().pellinsMenu->showing());
        EXPECT_TRUE(gui().pellinEditorMenu->showing());
    }
    // The mission screen on the first mission offered next to the fort, its crew picked.
    void newMission() {
        city();
        for (const auto& square : Context::map->allSquares) {
            // Squares inside the fort, those not exactly one step away and those that already have
            // a mission are passed over.
            if (square->isFortified() || square->distanceFromFort() != 1 || square->mission()) continue;
            Context::ui().showSquarePanel(square);
            auto& panel = *gui().squareMenu;
            // Missions and buttons are matched by position: button i opens mission i. The first
            // mission that can be carried out is taken.
            for (std::size_t i = 0; i < panel.missions().size(); ++i) {
                if (!panel.missions()[i]->canExecute()) continue;
                mission_ = panel.missions()[i];
                clickOn(*panel.buttons()[i]);
                break;
            }
            // The break above leaves only the loop over the panel's missions, so the search over
            // the squares is ended here.
            if (mission_) break;
        }
        ASSERT_TRUE(mission_);
        ASSERT_TRUE(gui().missionMenu->showing());
        ASSERT_GT(mission_->numPellins(), 0);
        // The mission is in the fort's list before it is started. Without this check its absence
        // after Esc would prove nothing.
        ASSERT_TRUE(inFortsList(mission_));
    }
    // As the cancel button: the unstarted mission leaves the fort's list and its crew is free.
    void newMissionDropped() {
        EXPECT_FALSE(gui().missionMenu->showing());
        EXPECT_FALSE(inFortsList(mission_));
    }
    // A mission started today, opened again and its crew changed on the screen.
    void startedMissionWithItsCrewChanged() {
        newMission();
        // A failed ASSERT returns only from the function it stands in, so this one has to stop by
        // itself before it uses a mission that may be null.
        if (HasFatalFailure()) return;
        clickOn(*gui().missionMenu->startButton());
        ASSERT_TRUE(mission_->started());
        ASSERT_FALSE(gui().missionMenu->showing());
        // The crew as it was when the mission started, kept to compare with after Esc.
        crew_ = mission_->pellinsClone();
        gui().missionMenu->setMission(mission_);
        gui().missionMenu->show();
        // The first of the crew is looked up by its address. The crew is not empty, as newMission
        // has checked.
        auto row = gui().missionMenu->pellinsList->itemFor(crew_.front().get());
        ASSERT_TRUE(row);
        ASSERT_TRUE(mission_->isEditable());
        ASSERT_TRUE(window->pressButton(*row));
        // The press must really have changed the crew, or finding the old one after Esc would show
        // nothing.
        ASSERT_NE(mission_->pellinsClone(), crew_);
    }
    void crewRestored() {
        EXPECT_FALSE(gui().missionMenu->showing());
        EXPECT_TRUE(mission_->started());
        EXPECT_EQ(mission_->pellinsClone(), crew_);
        EXPECT_TRUE(inFortsList(mission_));
    }
    void notice() {
        city();
        Context::showNotice("存档失败", false);
        ASSERT_TRUE(gui().noticeMenu->showing());
    }
    void noticeClosed() {
        EXPECT_FALSE(gui().noticeMenu->showing());
        EXPECT_TRUE(Context::fort);
    }
    void fatalNotice() {
        city();
        // The last argument is what sets this case apart from the plain notice above: with true
        // the same key must leave the box open.
        Context::showNotice("无法继续", true);
        ASSERT_TRUE(gui().noticeMenu->showing());
    }
    // Its okay button goes back to the title; a key does not.
    void fatalNoticeStays() {
        EXPECT_TRUE(gui().noticeMenu->showing());
        EXPECT_TRUE(Context::fort);
    }
    void question() {
        city();
        // The answer's function only sets a flag on the fixture and returns an empty result, so
        // the flag tells whether the question was answered.
        question_ =
            std::make_shared<ResultWithOptions>("question", std::string("q"), nullptr, nullptr, "是", [this] {
                answered_ = true;
                return tolvane2::events::ResultPtr();
            });
        // The question is put into the day's report before the results are shown, as the screen
        // takes it from there.
        DayReport::addResult(question_);
        Context::ui().showResults();
        ASSERT_TRUE(gui().resultsMenu->showing());
        ASSERT_EQ(gui().resultsMenu->result(), question_);
    }
    void questionUnanswered() {
        EXPECT_TRUE(gui().resultsMenu->showing());
        // The same question must still be on show; a screen that stayed open but moved on would
        // fail here.
        EXPECT_EQ(gui().resultsMenu->result(), question_);
        EXPECT_FALSE(answered_);
    }

  private:
    static bool inFortsList(const MissionPtr& m) {
        const auto& list = Context::fort->missions;
        return std::find(list.begin(), list.end(), m) != list.end();
    }

    int day_ = 0;
    const tolvane2::game::TutorialMessage* firstTip_ = nullptr;
    MissionPtr mission_;
    PellinList crew_;
    std::shared_ptr<ResultWithOptions> question_;
    bool answered_ = false;
};

// Each row pairs the way to a screen with the check that belongs to it. A new screen needs those
// two functions and a row here.
const Row kRows[] = {
    {"SettingsOverTheTitle", &EscapeKey::settingsOverTheTitle, &EscapeKey::settingsClosedToTheTitle},
    {"Credits", &EscapeKey::credits, &EscapeKey::creditsClosedToTheTitle},
    {"SavedGames", &EscapeKey::savedGames, &EscapeKey::savedGamesBackToTheTitle},
    {"TutorialTips", &EscapeKey::tips, &EscapeKey::nextTipThenClosed},
    {"SettingsInTheCity", &EscapeKey::settingsInTheCity, &EscapeKey::settingsClosed},
    {"Roster", &EscapeKey::roster, &EscapeKey::rosterAndCardClosed},
    {"EquipmentOverTheRoster", &EscapeKey::equipmentOverTheRoster, &EscapeKey::equipmentClosedRosterStays},
    {"NewMission", &EscapeKey::newMission, &EscapeKey::newMissionDropped},
    {"StartedMissionWithItsCrewChanged", &EscapeKey::startedMissionWithItsCrewChanged,
     &EscapeKey::crewRestored},
    {"Notice", &EscapeKey::notice, &EscapeKey::noticeClosed},
    // Without a close or cancel button nothing happens.
    {"FatalNotice", &EscapeKey::fatalNotice, &EscapeKey::fatalNoticeStays},
    {"Splash", &EscapeKey::splash, &EscapeKey::splashPlaysOn},
    {"Title", &EscapeKey::title, &EscapeKey::titleStays},
    {"NewGameScreen", &EscapeKey::newGameScreen, &EscapeKey::newGameScreenStays},
    {"CityWithNothingOpen", &EscapeKey::cityAlone, &EscapeKey::dayGoesOn},
    {"DayReportQuestion", &EscapeKey::question, &EscapeKey::questionUnanswered},
};

TEST_P(EscapeKey, ClosesWhatItsCloseOrCancelButtonWouldAndNothingElse) {
    (this->*GetParam().open)();
    // A fatal failure while the screen was being opened ends only that function. Without this line
    // Esc would go to some other screen and the check would report a misleading second failure.
    if (HasFatalFailure()) return;
    esc();
    // One frame passes before the check, so a change that waits for the next frame is seen too.
    window->pumpFrames(1);
    (this->*GetParam().after)();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EscapeKey, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The row's name becomes the end of the test's name, as in
                             // EveryScreen/EscapeKey with /Roster at the end. GoogleTest requires
                             // such names to be unique and made of letters, digits and underscores
                             // only.
                             return std::string(info.param.name);
                         });

}  // namespace
