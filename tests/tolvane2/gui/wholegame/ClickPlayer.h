#pragma once
// Whole games played through the screens alone, from the splash screen on: every act of the player is
// a click, a key or typed text sent through the headless window, aimed at where the player sees what
// he clicks. The player reads the game as his screens show it to decide, with the decisions the soak's
// player makes (support/Strategy.h), and never calls the rules to act.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../frontend/FrontEndFixture.h"
#include "support/Invariants.h"
#include "support/Strategy.h"

namespace tolvane2::map {
class MapSquare;
}

namespace wholegame {

// What the new-game screen and the title's settings are set to, and how the player plays.
struct GameSetup {
    // The game's generator draws from this seed alone.
    std::uint32_t seed = 1;
    std::string mapsize;
    std::string difficulty;
    // The settings' debug switch of that name: more survivors and items, the city scouted, nobody
    // starving.
    bool veryEasy = false;
    // The player follows the helicopter story's hints.
    bool storyOffers = false;
    // A player won over by the church (see Strategy.h); he also turns the scientist away.
    bool devout = false;
    // After a win that is not the one sought the player keeps playing, as the score screen lets him.
    bool playOn = false;
    // The player never leads the colony out of the city after a win, so that the game goes on in it.
    bool stays = false;
    // Days the game may last before the test gives up.
    int days = 150;
};

// How a day ended.
enum class DayEnd { Playing, Ending, Title };

class ClickGame : public frontend_testing::FrontEnd {
  protected:
    void SetUp() override;
    void TearDown() override;

    // From the first frame to the city of a new game set up on the new-game screen by clicks.
    void newGame(const GameSetup& setup);
    // From the title screen, as a player who came back to it, to the city of a new game; the
    // player starts afresh.
    void newGameFromTitle(const GameSetup& setup);
    // The settings from the top bar and their way out of the game, to the title screen.
    void quitToTitle();
    // The player's day: missions started through the square panel and the mission screen.
    void playDay();
    // The day's end button, then the night's scenes and the report read to the end. Says whether an
    // ending began or the game went back to the title.
    DayEnd endDay();
    // Days played until an ending begins, at most the setup's days; the ending's id, or none.
    std::optional<std::string> playToAnEnding();
    // The ending scene watched to its closing text, its done button, the score screen's quit button,
    // and the title screen again.
    void watchTheEndingToTheTitle(const std::string& expected);
    // The ending scene watched to the score screen (its advert turned down).
    void watchTheEndingToTheScore(const std::string& expected);
    // From the ending scene and the score screen back into the city, as its keep-playing button lets
    // the player after a win.
    void keepPlaying(const std::string& ending);

    // ---- Clicks as the player makes them ----
    // The innermost object the window finds under the point belongs to the target.
    bool hits(double x, double y, const platform::display::DisplayObject& target);
    // Clicks the button where the player sees it; false when it is not there to be clicked.
    bool press(const std::shared_ptr<tolvane2::gui::OstrelButton>& button);
    // The screen's own drawn cancel button, clicked where it shows.
    bool pressCancel(const tolvane2::gui::Menu& menu);
    // Closes every tip and notice showing.
    void closeTips();
    // The map moved by its arrow keys until the square shows away from the screens' edges; then a
    // point of the square's building where the window finds the square, or none.
    std::optional<platform::display::Point> bringIntoView(const std::shared_ptr<tolvane2::map::MapSquare>& s);

    // After every day: the colony's invariants and no error line the allow-list does not cover.
    void checkTheDay(bool afterNight);

    GameSetup setup_;
    std::unique_ptr<testing_support::Choices> choices_;
    testing_support::Memory memory_;
    int daring_ = 10;
    // The ending ids whose scenes began, in order.
    std::vector<std::string> endings_;
    int missionsStarted_ = 0;
    // Whether the high-danger warning was on the screen during the day's end.
    bool sawDangerWarning_ = false;
    // True from the first fatal check on: the test stops playing.
    bool broken_ = false;

  private:
    void crewAndStart();
    void readReport();
    void settleScenes();
};

}  // namespace wholegame
