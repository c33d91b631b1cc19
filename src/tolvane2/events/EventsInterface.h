#pragma once
// What the day cycle and the nightly attack ask of the screens: the attack scene's pending figures
// and the endings. Gathered here so that these steps reach the interface in one way; until the
// attack and ending scenes are built, this keeps what they would be given.
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::events::ui {

// ---- The attack scene ----
// True while an attack scene waits to be shown.
bool attackPending();
void clearAttackPending();
// Hands the night's figures to the scene and marks it pending; the defenders are shuffled in place.
void setZombieAttack(int attackStrength, int defense, fort::PellinList& defenders,
                     const fort::PellinList& killed, const map::SquareList& lostSquares);
// Plays the pending scene, which leads on to the day report; nothing while an ending is under way.
void showAttackScene();

// The figures of the last scene handed over.
struct AttackScene {
    int attackStrength = 0;
    int defense = 0;
    fort::PellinList defenders;
    fort::PellinList killed;
    map::SquareList lostSquares;
};
const std::optional<AttackScene>& lastAttackScene();

// ---- Endings ----
// True while an ending is under way.
bool showingEnd();
void clearShowingEnd();
// Records the win key in the fort and plays its ending.
void winGame(const std::string& winKey);
void loseGame();
// The ending ids played since the last clear, oldest first ("lose" for a lost game).
const std::vector<std::string>& endingsPlayed();

// Forgets every figure and flag kept here.
void reset();

}  // namespace tolvane2::events::ui
