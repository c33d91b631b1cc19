#pragma once
// One game played headless by a simple seeded player: a colony is founded as the new-game screen
// founds it, then each day the player looks over the squares, starts some of the missions the square
// panel would offer (with idle survivors, as the mission screen would crew them), answers the day
// report's questions, and ends the day. After a win he may keep playing; a colony that leaves the
// city ends the game at the new-game screen. After every day the colony's invariants are checked and
// every error line the game wrote is collected.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/Invariants.h"

namespace soak {

struct RunSetup {
    std::string mapsize;
    std::string difficulty;
    // Seeds both the game's generator and the player's own choices.
    std::uint32_t seed = 1;
    int days = 200;
    // With this on, the player follows the hints the story lines give (the helicopter's wreck, its
    // builder and parts), so that the story missions get played too.
    bool storyOffers = false;
    // After a win the player keeps playing, as the end screen lets him, instead of stopping there; so
    // a colony can win more than once and leave the city.
    bool playOn = false;
    // A player won over by the church of the Chosen: he allows the book, lets the church be founded,
    // pays for its party, spares its dissenters and accepts its overthrow. He also turned the scientist
    // away at the start, which gives the dissenters their ally.
    bool devout = false;
    // The game's very easy mode (more survivors and items, the city scouted, nobody starving), so that
    // colonies grow large enough for the late game.
    bool veryEasy = false;
    // Founds the city as the new-game screen does: its squares' neighbours shuffled at the position a
    // loaded game shuffles them at, so that a save of this game can play on exactly as the game would.
    bool foundAsNewGame = false;
    // Just before every night the game is saved as the autosave saves it (into the memory store),
    // loaded back into a fresh game, and the night is played by the loaded game. Founds the city as
    // the new-game screen does.
    bool saveAndLoad = false;
    // After every night, the outcome keeps a snapshot of the whole game (see RunOutcome::snapshots).
    bool snapshots = false;
};

// Something that went wrong, and when: day 1 is the founding and the first player's day.
struct Finding {
    int day = 0;
    std::string what;
};

struct RunOutcome {
    // The last day reached.
    int day = 0;
    // The ending ids played, oldest first ("lose" for a fallen fort, "left the city" when a colony
    // left for a new city); empty when the days ran out first.
    std::vector<std::string> endings;
    // Missions the player started, by class name.
    std::map<std::string, int> started;
    // Missions the game started itself (a recovery when a survivor is hurt), by class name.
    std::map<std::string, int> startedByGame;
    // Of all the missions started, those that finished with their page, and those called off (by the
    // player, the game or a failure), by class name; the rest were still running at the end.
    std::map<std::string, int> finished;
    std::map<std::string, int> cancelled;
    // Missions registered and crewed but left unstarted over the night.
    int leftOpen = 0;
    // Error lines the game wrote that no allow-list entry covers.
    std::vector<Finding> errors;
    // Error lines covered by the allow-list, by the entry's text.
    std::map<std::string, int> allowedErrors;
    // The first broken invariants (the run stops on the first day that breaks one).
    std::vector<Finding> broken;
    // Pages the nightly story step told (milestones and the daily events, so far).
    int storyPages = 0;
    int mostSurvivors = 0;
    int mostFortified = 0;
    // A fingerprint of the colony's figures and report titles after every night: the same seed must
    // always play the same game.
    std::uint64_t digest = 0;
    // With RunSetup::snapshots: after every night (once the report is read), the day and the game's
    // snapshot (support/Snapshot.h).
    std::vector<std::pair<int, std::string>> snapshots;
};

RunOutcome play(const RunSetup& setup);

// The colony's invariants and the error lines' allow-list are shared with the other whole-game tests.
using testing_support::allowedBy;
using testing_support::checkInvariants;
using testing_support::errorLines;
using testing_support::Memory;

// Drops whatever game is running and every remembered screen and story state.
void dropGame();

}  // namespace soak
