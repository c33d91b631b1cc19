/*
 * Plays a whole game by sending clicks, keys and wheel turns to a headless window, reading the
 * game's state only to decide what to do next. A new game is set up from the title; then playDay
 * and endDay alternate until an ending begins, and the watch methods carry that ending to the
 * score screen or the title. Clicks are aimed by drawn bounds and most are hit-tested first, so a
 * covered or missing control counts as not clickable. The methods share the seeded choices_, the
 * ending list and broken_, which stops further play once set. Tips are closed between steps
 * because they can lie over the controls the next step needs.
 */
#include "ClickPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/NoticeMenu.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/ScoreMenu.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsListItem.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"
#include "tolvane2/mission/Mission.h"

namespace wholegame {

using tolvane2::Config;
using tolvane2::game::Context;

namespace {

using platform::display::DisplayObject;
using platform::display::Point;
using tolvane2::Utils;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotConstitution;
using tolvane2::game::TutorialMessage;
using tolvane2::gui::OstrelButton;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquarePtr;
using tolvane2::mission::MissionPtr;
namespace Keyboard = platform::display::Keyboard;

// The layout the screens are drawn for.
constexpr double WIDTH = 800, HEIGHT = 600;
// The top bar covers the top of the map; the panel and the other screens come and go.
constexpr double TOP = 70;

// The answer the player who turned the scientist away gives at the gate.
const std::string SCIENTIST_ARRIVES = "神秘的科学家";

}  // namespace

void ClickGame::SetUp() {
    FrontEnd::SetUp();
    // A window without full screen, as the headless host is.
    tolvane2::gui::ConfigMenu::fullScreenPossible = [] { return false; };
    // The player pans with the keys and aims at each square's building part, as the pinned games
    // were found: in every edition the squares are drawn the desktop way here (the mobile drawing
    // is played by the mouse player and its own tests).
    tolvane2::map::MapSquareGraphics::setMobileForm(false);
}

// The random source and the switches reset here are static, so they would outlive this fixture and
// leak into the next game of the same run. They are cleared before the base class takes its own
// part down.
void ClickGame::TearDown() {
    tolvane2::Utils::setRandomSource(nullptr);
    Config::CRAZY_EASY = false;
    Config::DEBUG_MODE = false;
    tolvane2::gui::ConfigMenu::fullScreenPossible = nullptr;
    tolvane2::map::MapSquareGraphics::setMobileForm(Config::isMobileBuild());
    FrontEnd::TearDown();
}

bool ClickGame::hits(double x, double y, const DisplayObject& target) {
    return window->hits(x, y, target);
}

// Finds the button by its name among the menu's drawn parts, for screens whose cancel is no
// OstrelButton held in a field. It returns false when the part is missing, off the stage, hidden
// or covered at its centre. True says only that the click was sent, not that the menu closed.
bool ClickGame::pressCancel(const tolvane2::gui::Menu& menu) {
    auto drawn = tolvane2::gui::Parts::find(menu.gfx(), "cancelButton");
    if (!drawn || !drawn->onStage() || !drawn->visible()) return false;
    const auto b = drawn->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    if (!hits(x, y, *drawn)) return false;
    window->click(x, y);
    window->pumpFrames(1);
    return true;
}

// A null button counts as not pressable, so callers can chain alternatives with || without
// checking each one first.
bool ClickGame::press(const std::shared_ptr<OstrelButton>& button) {
    return button && window->pressButton(*button);
}

// Each successful press starts the loop over, since closing one message can bring up another. The
// loop ends at the first pass that presses nothing, and after 20 passes at the latest. Notices are
// tried before tips.
void ClickGame::closeTips() {
    for (int i = 0; i < 20; ++i) {
        auto& tip = *gui().tutorialMenu;
        auto& notice = *gui().noticeMenu;
        if (notice.showing() && press(notice.okayButton)) continue;
        // Noted before the close button is pressed, because the current message can change with
        // the press. The flag stays set until endDay clears it, so any closeTips call during the
        // day's end can record the warning.
        if (tip.showing() && tip.currentMessage() == &TutorialMessage::TUTORIAL_DANGER_HIGH)
            sawDangerWarning_ = true;
        if (tip.showing() && press(tip.closeButton)) continue;
        break;
    }
}

// Sends at most one arrow key per try and measures the building again each time, because the map
// has moved under it. The aim point must end with x from 120 to 680 and y from 130 to 540; a point
// at x 90 gets LEFT first, even if its y is also out of range. None comes back when the square has
// no building part or the 30 tries run out.
std::optional<Point> ClickGame::bringIntoView(const SquarePtr& square) {
    for (int tries = 0; tries < 30; ++tries) {
        auto art = square->gfx() ? square->gfx()->gfx() : nullptr;
        auto building = art ? art->getChildByName(tolvane2::map::MapSquareGraphics::PART_BUILDING) : nullptr;
        if (!building) return std::nullopt;
        const auto b = building->getBounds(nullptr);
        // Three quarters of the way down the building: one 40 high with its top at 200 gives 230.
        const double cx = b.x + b.width / 2, cy = b.y + b.height * 0.75;
        // Away from the edges, where the panel and the bar stand.
        if (cx < 120) {
            window->key(Keyboard::LEFT);
        } else if (cx > WIDTH - 120) {
            window->key(Keyboard::RIGHT);
        } else if (cy < TOP + 60) {
            window->key(Keyboard::UP);
        } else if (cy > HEIGHT - 60) {
            window->key(Keyboard::DOWN);
        } else {
            // Tries a grid of points over the middle and lower part of the building, since
            // neighbouring drawings or an open panel may cover some of them. The first point that
            // the window assigns to this square is used.
            for (double dy = 0.5; dy < 1; dy += 0.1) {
                for (double dx = 0.3; dx < 0.7; dx += 0.1) {
                    const Point p{b.x + b.width * dx, b.y + b.height * dy};
                    if (p.x > 0 && p.y > TOP && p.x < WIDTH && p.y < HEIGHT && hits(p.x, p.y, *square))
                        return p;
                }
            }
            // The square is already well placed, so more panning would not uncover it; the caller
            // skips it.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// For very easy games the debug mode has to be on before newGameFromTitle runs, as that method
// reaches the switch through the settings' debug button.
void ClickGame::newGame(const GameSetup& setup) {
    // The settings' debug switches are there in a debug build only.
    Config::DEBUG_MODE = setup.veryEasy;
    toTitle();
    // A failed ASSERT inside a helper only returns from that helper, so the failure has to be
    // looked for here before going on.
    ASSERT_FALSE(HasFatalFailure());
    newGameFromTitle(setup);
}

// Expects the title to be showing. All of the player's own state is reset first, so a second game
// in the same run starts with the same choices as the first one on that seed.
void ClickGame::newGameFromTitle(const GameSetup& setup) {
    setup_ = setup;
    choices_ = std::make_unique<testing_support::Choices>(setup.seed);
    // The most danger this player accepts for an ordinary mission, fixed for the whole game: 5
    // plus a draw below 16, so 5 to 20.
    daring_ = 5 + choices_->below(16);
    memory_ = {};
    endings_.clear();
    missionsStarted_ = 0;
    broken_ = false;
    // The game draws from its own source, separate from choices_ though both start from the same
    // seed. A decision of the player therefore uses up none of the game's numbers. It is installed
    // before the start button is pressed, so the new game is built from it.
    tolvane2::Utils::setRandomSource(std::make_shared<testing_support::SeededSource>(setup.seed));
    // The switch stays as an earlier game of this run left it.
    if (setup.veryEasy && !Config::CRAZY_EASY) {
        auto& settings = *gui().configMenu;
        ASSERT_TRUE(press(gui().mainMenu->configButton));
        ASSERT_TRUE(settings.showing());
        ASSERT_TRUE(press(settings.debugButton));
        // The button is taken by position, so its text is checked before the press; a reordered
        // list fails here instead of switching something else.
        const auto& crazy = settings.debugButtons[6];
        ASSERT_TRUE(crazy && crazy->text() == std::optional<std::string>("Crazy Easy"));
        ASSERT_TRUE(press(crazy));
        ASSERT_TRUE(Config::CRAZY_EASY);
        // The debug button again closes the panel; the window's close button closes the window.
        ASSERT_TRUE(press(settings.debugButton));
        ASSERT_FALSE(settings.debugMenuShowing());
        ASSERT_TRUE(press(settings.cancelButton()));
        ASSERT_FALSE(settings.showing());
    }
    ASSERT_TRUE(press(gui().mainMenu->startButton));
    auto& loads = *gui().loadMenu;
    // The start button may lead to the saved games first; then the new game is chosen from there.
    if (loads.showing()) {
        ASSERT_TRUE(press(loads.newGameButton));
    }
    auto& screen = *gui().startMenu;
    ASSERT_EQ(screen.pageShown(), 1);
    clickOn(*screen.continueButton);
    ASSERT_EQ(screen.pageShown(), 2);
    // Each click moves the option on to another value, so it is clicked until the wanted text
    // shows. The click limit keeps an unknown name from looping forever, and the assertion after
    // the loop reports it. The difficulty below works the same way.
    for (int i = 0; i < 5 && screen.cityPage.firstText->text() != setup.mapsize; ++i)
        clickOn(*screen.cityPage.firstOption);
    ASSERT_EQ(screen.cityPage.firstText->text(), setup.mapsize);
    for (int i = 0; i < 6 && screen.cityPage.secondText->text() != setup.difficulty; ++i)
        clickOn(*screen.cityPage.secondOption);
    ASSERT_EQ(screen.cityPage.secondText->text(), setup.difficulty);
    clickOn(*screen.continueButton);
    finishFade();
    ASSERT_TRUE(Context::fort);
    ASSERT_EQ(Context::fort->mapsize, setup.mapsize);
    ASSERT_EQ(Context::fort->difficulty, setup.difficulty);
    window->pumpFrames(2);
    closeTips();
    // A first check right after the start, against the freshly emptied memory_, before any day has
    // been played.
    checkTheDay(false);
}

// Failures are added as non-fatal ones, so broken_ is what tells the play loops to stop. Without a
// colony only the log is checked, which lets this run on the title screen too.
void ClickGame::checkTheDay(bool afterNight) {
    const auto broken =
        Context::fort ? testing_support::checkInvariants(memory_, afterNight) : std::vector<std::string>{};
    for (const auto& text : broken) {
        ADD_FAILURE() << "day " << (Context::fort ? Context::fort->day : 0) << ": " << text;
        broken_ = true;
    }
    for (const auto& message : testing_support::errorLines(trace.text())) {
        if (testing_support::allowedBy(message).empty()) {
            ADD_FAILURE() << "day " << (Context::fort ? Context::fort->day : 0)
                          << ": error logged: " << message;
            broken_ = true;
        }
    }
    // Emptied so that the next check sees only new lines and no message is reported twice.
    trace.clear();
}

// Expects the mission screen to be open. It leaves with the mission started or, failing that,
// tries to cancel the screen.
void ClickGame::crewAndStart() {
    auto& screen = *gui().missionMenu;
    auto& list = *screen.pellinsList;
    // Held in a local because started() is asked after the screen may have closed.
    const MissionPtr m = screen.mission;
    if (!m) return;
    // Idle survivors join by a click on their rows, best suited first, while the crew is short or the
    // danger is more than the player dares; the story's missions get everyone he can send.
    for (int round = 0; round < 12 && screen.showing(); ++round) {
        // Worked out again every round, because the crew changes from round to round. With a
        // daring of 10, a danger of 12 is too much and 10 is not; a story mission is never too
        // dangerous.
        const bool tooDangerous =
            m->isDangerous() && m->danger() > daring_ && !testing_support::isStory(m->classname());
        if (m->numPellinsOverUnder() > 0) break;
        // A crew of the right size still takes more people while the danger is too high, until the
        // number goes over or the maximum below is reached.
        if (m->numPellinsOverUnder() == 0 && !tooDangerous) break;
        // A maxPellins of zero or less sets no limit here.
        if (m->maxPellins > 0 && m->numPellins() >= m->maxPellins) break;
        const auto idle = Context::pellinManager->idlePellins();
        bool added = false;
        for (const auto& p : list.pellins()) {
            if (list.isSelected(p.get()) || std::find(idle.begin(), idle.end(), p) == idle.end()) continue;
            auto row = list.itemFor(p.get());
            if (!row || !row->onStage()) continue;
            const auto b = row->getBounds(nullptr);
            // Aims at the middle of a low row but at most 15 below the top of a tall one: a row 24
            // high is clicked 12 down, one 80 high 15 down.
            const double x = b.x + b.width / 2, y = b.y + std::min(b.height / 2, 15.0);
            if (!hits(x, y, *row)) continue;
            window->click(x, y);
            window->pumpFrames(1);
            added = true;
            // One survivor per round, so that size and danger are weighed again before the next
            // joins.
            break;
        }
        if (!added) {
            // The rows further down come up under the wheel.
            const auto b = list.gfx()->getBounds(nullptr);
            // The wheel acts where the pointer is, so the pointer is moved over the list first. A
            // scroll uses up a round as well, and from round 9 on a pass that adds nobody ends the
            // search.
            window->mouseMove(b.x + b.width / 2, b.y + b.height / 2);
            window->wheel(-1);
            if (round > 8) break;
        }
    }
    closeTips();
    const bool tooDangerous =
        m->isDangerous() && m->danger() > daring_ && !testing_support::isStory(m->classname());
    if (!tooDangerous && m->numPellinsOverUnder() == 0) {
        // The first press over the danger mark raises its tip; the second starts.
        for (int tries = 0; tries < 3 && screen.showing(); ++tries) {
            if (!press(screen.startButton())) break;
            closeTips();
        }
        // Counted by the mission's own state, since a closed screen alone does not prove a start.
        if (m->started()) ++missionsStarted_;
    }
    if (screen.showing()) press(screen.cancelButton());
    // The drawn cancel button is the fallback when the screen is still open after the first one.
    if (screen.showing()) pressCancel(screen);
    closeTips();
}

// Goes over the visible squares in random order and offers each a mission while enough survivors
// are idle. Does nothing without a colony or once the game is broken.
void ClickGame::playDay() {
    if (!Context::fort || broken_) return;
    closeTips();
    // A story answer may have opened the mission screen.
    if (gui().missionMenu->showing()) crewAndStart();
    auto& panel = *gui().squareMenu;
    const int living = Context::pellinManager->numLivingPellins();
    // How many idle survivors stay home today. With 12 living it is 3 plus a draw below 5, so 3 to
    // 7; with 3 living it is 0 or 1. The added 2 keeps the draw's range from being empty in a tiny
    // colony.
    const int keepHome = living / 4 + choices_->below(living / 4 + 2);
    tolvane2::map::SquareList squares;
    for (const auto& s : Context::map->allSquares) {
        const bool visible = s->isFortified() || s->isScouted() || !s->hiddenUnderFog();
        if (s->type() != MapSquareType::outside && visible) squares.push_back(s);
    }
    choices_->shuffle(squares);
    for (const auto& square : squares) {
        // A click or an answer earlier in the loop may have ended the game, and what follows reads
        // the colony.
        if (!Context::fort) return;
        // Counted anew for each square, as missions started on the way use people up. The cast
        // comes before the subtraction, because an unsigned size would wrap instead of going
        // negative.
        const int spare = static_cast<int>(Context::pellinManager->idlePellins().size()) - keepHome;
        if (spare <= 0) break;
        if (square->mission()) continue;
        auto at = bringIntoView(square);
        if (!at) continue;
        window->click(at->x, at->y);
        window->pumpFrames(1);
        closeTips();
        // The click may have opened something else or closed the panel, so it must be showing this
        // very square.
        if (!panel.showing() || panel.square() != square) continue;
        // What the panel offers, each with its button, live ones only.
        std::vector<std::size_t> offered;
        // Mission i belongs to button i; the loop stops at the shorter of the two lists.
        for (std::size_t i = 0; i < panel.missions().size() && i < panel.buttons().size(); ++i) {
            if (setup_.stays && panel.missions()[i]->classname() == "MissionPlotLeave") continue;
            if (panel.buttons()[i]->enabled() && panel.missions()[i]->canExecute()) offered.push_back(i);
        }
        // How much the player wants a mission; a devout player adjusts the ordinary figure instead
        // of replacing the whole judgement.
        auto wanted = [this, &panel](std::size_t i) {
            const auto& m = *panel.missions()[i];
            const int w = testing_support::want(m, setup_.storyOffers);
            return setup_.devout ? testing_support::devoutWant(m, w) : w;
        };
        if (!offered.empty()) {
            const std::size_t pick = testing_support::pickWeighted(offered, *choices_, wanted);
            // Even the picked mission is not always taken. A want of 0 passes for 10 of the 50
            // draws, one in five, and a want of 40 or more passes every time.
            if (choices_->below(50) < wanted(pick) + 10 && press(panel.buttons()[pick])) {
                closeTips();
                if (gui().missionMenu->showing()) crewAndStart();
            }
        }
        // The panel closes with a second click on its square.
        if (panel.showing() && panel.square() == square) {
            // The square is located again, since the map may have moved since the first click.
            if (auto again = bringIntoView(square)) {
                window->click(again->x, again->y);
                window->pumpFrames(1);
            }
        }
        closeTips();
    }
    if (panel.showing()) pressCancel(panel);
    closeTips();
    checkTheDay(false);
}

// Turns the report's pages and answers their questions until it closes. Running out of the 120
// passes is no failure here: settleScenes calls it again while the report still shows.
void ClickGame::readReport() {
    auto& report = *gui().resultsMenu;
    for (int pages = 0; pages < 120 && report.showing() && Context::fort; ++pages) {
        closeTips();
        // An answer may open the mission screen on the story's mission, over the report.
        if (gui().missionMenu->showing()) {
            crewAndStart();
            continue;
        }
        // Null for an ordinary page, which then goes straight to the page buttons.
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(report.result());
        if (question && report.option1Button && report.option1Button->onStage() &&
            report.option1Button->visible()) {
            // The draw is made before the devout answer can replace it, so it is used up either
            // way. A question without a second title takes the first option.
            int option = question->option2Title ? 1 + choices_->below(2) : 1;
            if (setup_.devout) {
                // An answer of 0 means no preference and leaves the drawn option in place.
                if (const int answer = testing_support::devoutAnswer(*question)) option = answer;
                if (question->title() == SCIENTIST_ARRIVES) option = 2;
            }
            if (press(option == 2 ? report.option2Button : report.option1Button)) continue;
        }
        // The next page is tried before the done button, so the report is read through before it
        // is closed.
        if (press(report.nextPage) || press(report.doneButton)) continue;
        ADD_FAILURE() << "no way on from the report's page " << report.currentResultId() << " on day "
                      << Context::fort->day;
        broken_ = true;
        return;
    }
}

// Runs whatever the night shows, in whatever order it comes, until nothing is left, an ending
// takes over or the colony is gone. Each step presses, clicks, pumps a frame or reads the report,
// and the cap of 400 turns a stuck scene into a failure.
void ClickGame::settleScenes() {
    for (int step = 0; step < 400; ++step) {
        closeTips();
        // An ending is left untouched for the watch methods, which click through its scene
        // themselves.
        if (gui().endMenu->showingEnd || !Context::fort) return;
        if (gui().fadeoutMenu->showing()) {
            window->pumpFrames(1);
            continue;
        }
        auto& attack = *gui().zombieAttackMenu;
        if (attack.showing()) {
            // A click lets the scene run on, a second jumps to its outcome, the done button closes it.
            if (attack.outcomeShown() && press(attack.doneButton)) continue;
            window->click(WIDTH / 2, HEIGHT / 2);
            window->pumpFrames(1);
            continue;
        }
        if (gui().resultsMenu->showing()) {
            readReport();
            if (broken_) return;
            continue;
        }
        return;
    }
    ADD_FAILURE() << "the night's scenes never ended";
    broken_ = true;
}

// Title is returned both when the colony is gone and when play is broken, so callers must look at
// broken_ to tell the two apart.
DayEnd ClickGame::endDay() {
    if (!Context::fort || broken_) return DayEnd::Title;
    closeTips();
    const int before = Context::fort->day;
    // Endings played from this index on belong to this night.
    const std::size_t endingsBefore = gui().endingsPlayed.size();
    // Every square held plays the constitution's scene too; the win key the night adds tells the two
    // apart, also after the constitution itself was won.
    const bool allSquaresBefore = Context::fort && Context::fort->hasPlot(PlotConstitution::WIN_ALLSQUARES);
    // A colony in high danger is warned once, and the day must not end before the warning was read.
    const bool warningDue =
        tolvane2::game::Player::tutorial() &&
        !tolvane2::game::Tutorial::hasSeenMessage(TutorialMessage::TUTORIAL_DANGER_HIGH) &&
        tolvane2::fort::FortUtils::attackDanger() >= tolvane2::gui::TopControls::DANGER_WARNING;
    sawDangerWarning_ = false;
    bool pressed = false;
    // The first press may only raise a tip, such as the danger warning, so the button is pressed
    // again until the day number moves on or the colony is gone.
    for (int tries = 0; tries < 3 && Context::fort && Context::fort->day == before; ++tries) {
        // press stands on the left of the ||, so it runs on every try; the other way round, the
        // first success would suppress the later presses.
        pressed = press(gui().topControls->nextDayButton) || pressed;
        closeTips();
    }
    if (warningDue) {
        EXPECT_TRUE(sawDangerWarning_)
            << "day " << before << " ended without the danger warning on the screen";
    }
    if (!pressed) {
        ADD_FAILURE() << "the end of the day could not be clicked on day " << before;
        broken_ = true;
        return DayEnd::Title;
    }
    settleScenes();
    const bool ended = gui().endingsPlayed.size() > endingsBefore;
    if (ended) {
        for (auto i = endingsBefore; i < gui().endingsPlayed.size(); ++i) {
            std::string id = gui().endingsPlayed[i];
            // Only a win key that appeared during this night renames the ending. If it was there
            // before, a constitution scene keeps its own id.
            if (id == "constitution" && !allSquaresBefore && Context::fort &&
                Context::fort->hasPlot(PlotConstitution::WIN_ALLSQUARES)) {
                id = "allsquares";
            }
            endings_.push_back(id);
        }
    }
    if (!Context::fort) return DayEnd::Title;
    EXPECT_EQ(Context::fort->day, before + 1);
    // When an ending interrupts the night, the after-night check is not asked for here;
    // keepPlaying makes it once the rest of the night has run.
    checkTheDay(!ended);
    if (std::getenv("TOLVANE2_CLICKS_TRACE")) {
        std::fprintf(stderr, "day %d living %d idle %zu fortified %zu started %d\n", Context::fort->day,
                     Context::pellinManager->numLivingPellins(), Context::pellinManager->idlePellins().size(),
                     Context::fort->fortifiedSquares.size(), missionsStarted_);
    }
    return ended ? DayEnd::Ending : DayEnd::Playing;
}

// The day is tested before playing: with days at 150, a colony on day 149 plays once more and one
// on day 150 stops. It can be called again after keepPlaying, and it then returns the newest
// ending.
std::optional<std::string> ClickGame::playToAnEnding() {
    while (!broken_ && Context::fort && Context::fort->day < setup_.days) {
        playDay();
        if (endDay() == DayEnd::Ending) return endings_.back();
    }
    return std::nullopt;
}

// Must be called while an ending is under way.
void ClickGame::watchTheEndingToTheTitle(const std::string& expected) {
    watchTheEndingToTheScore(expected);
    if (HasFatalFailure()) return;
    auto& score = *gui().scoreMenu;
    ASSERT_TRUE(press(score.quitButton));
    for (int i = 0; i < 200 && !titleShowing(); ++i) window->pumpFrames(1);
    ASSERT_TRUE(titleShowing()) << "the score screen's quit never led back to the title";
    // The fade is finished first, as it could still cover the start button that the hit test below
    // looks for.
    finishFade();
    // The title takes clicks again: its start button is there to be pressed.
    const auto b = gui().mainMenu->startButton->getBounds(nullptr);
    EXPECT_TRUE(hits(b.x + b.width / 2, b.y + b.height / 2, *gui().mainMenu->startButton));
    EXPECT_FALSE(Context::fort);
    if (std::getenv("TOLVANE2_CLICKS_SHOTS")) window->writePng("clicks-title.png");
    checkTheDay(false);
}

// Needs the top bar within reach, so no ending or report may be open over it.
void ClickGame::quitToTitle() {
    auto& settings = *gui().configMenu;
    ASSERT_TRUE(press(gui().topControls->buttonGear));
    ASSERT_TRUE(settings.showing());
    ASSERT_TRUE(press(settings.quitButton));
    for (int i = 0; i < 200 && !titleShowing(); ++i) window->pumpFrames(1);
    ASSERT_TRUE(titleShowing()) << "the settings' quit never led back to the title";
    finishFade();
    EXPECT_FALSE(Context::fort);
    checkTheDay(false);
}

void ClickGame::keepPlaying(const std::string& ending) {
    watchTheEndingToTheScore(ending);
    if (HasFatalFailure()) return;
    auto& score = *gui().scoreMenu;
    ASSERT_TRUE(score.keepPlayingButton->enabled()) << ending;
    ASSERT_TRUE(press(score.keepPlayingButton));
    EXPECT_FALSE(score.showing());
    // endDay stopped at the ending, so whatever was left of that night, such as the report, is
    // played out now.
    settleScenes();
    closeTips();
    checkTheDay(true);
}

void ClickGame::watchTheEndingToTheScore(const std::string& expected) {
    auto& end = *gui().endMenu;
    // The fade in, then the clip plays to its closing text and the done button.
    for (int i = 0; i < 1200 && !(end.showing() && press(end.doneButton)); ++i) window->pumpFrames(1);
    ASSERT_FALSE(end.showing()) << "the ending scene never offered its done button";
    auto& score = *gui().scoreMenu;
    ASSERT_TRUE(score.showing());
    // Holding every square plays the constitution's scene, so the scene's id differs from the
    // expected one in that case alone.
    EXPECT_EQ(end.currentEnd, expected == "allsquares" ? "constitution" : expected);
    // The advert before the score is turned down.
    if (!score.scorePanelShowing()) {
        ASSERT_TRUE(press(score.noButton));
    }
    ASSERT_TRUE(score.scorePanelShowing());
    window->mouseMove(20, 20);
    // rfind with position 0 can match only at the start, so this tests that the title begins with
    // the score label, whatever number follows.
    EXPECT_EQ(score.text("title").rfind("最后评分: ", 0), 0u) << score.text("title");
    if (std::getenv("TOLVANE2_CLICKS_SHOTS")) window->writePng("clicks-score.png");
}

}  // namespace wholegame
