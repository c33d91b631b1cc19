#pragma once
// The shared rules for threats against the colony: how dangerous an attack is, how many losses a
// danger causes and how many of them fall on survivors, which fortified squares fall and what losing
// one does, and killing a share of the zombies around the fort.
#include <memory>

#include "tolvane2/fort/Fort.h"

namespace tolvane2::events {
class Result;
}

namespace tolvane2::fort {

class FortUtils {
  public:
    // The danger of an attack on the fort right now, 0..90.
    static double attackDanger();
    static double getCustomAttackDanger(int numAttack, int numDefense);
    // A day of 0 means the current day.
    static int getNumLosses(int numTotal, double danger, int day = 0);
    static int getNumPellinsLost(int totalLosses, int totalPellins, int totalSquares);
    static SquarePtr pickSquareToLose();
    static SquareList pickSquaresToLose(int numToLose);
    static void loseSquare(const SquarePtr& square, const std::shared_ptr<events::Result>& result = nullptr);
    static int killSurroundingZombies(const std::shared_ptr<events::Result>& result = nullptr,
                                      int percent = 10);
    static void test() {}
};

}  // namespace tolvane2::fort
