#pragma once
// How a game reaches its end: a win records its key in the fort and plays the ending that goes with
// it, a loss plays "lose". A colony leaving the city counts as an ending under way until its new
// city opens.
//
// Every ending the game knows is one row of the table below; the rules, the ending scenes, the score
// screen and the usage reports all read it.
#include <string>
#include <vector>

namespace tolvane2::events::endings {

struct Ending {
    std::string id;
    // The story key a win records in the fort; empty for the loss.
    std::string winKey;
    // The ending scene's clip that plays, and the id the score screen then records.
    std::string clip;
    // Whether the closing text opens with the survivors who held out, or with the fallen city alone.
    bool heldOut = true;
    // The closing text after its opening; empty for an ending that plays another's clip.
    std::string closingText;
    // Added to the final score for each game in which the win key was reached.
    int scoreBonus = 0;
    // Whether the score screen lets the colony play on afterwards.
    bool keepPlaying = true;
};

// Every ending, the loss first.
const std::vector<Ending>& all();
// The ids of all, in that order.
std::vector<std::string> ids();
const Ending* find(const std::string& id);
const Ending* forWinKey(const std::string& winKey);

// Records the win key in the running fort's story keys, then plays its ending.
void winGame(const std::string& winKey);
void loseGame();

// True while an ending or a move to a new city is under way.
bool showingEnd();
// Marks a move to a new city as under way, or over.
void movingToNewCity(bool value);

}  // namespace tolvane2::events::endings
