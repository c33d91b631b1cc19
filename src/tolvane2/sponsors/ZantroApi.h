#pragma once
// The Zantro portal's statistics. The portal serves an interface movie that a hosted game loads at
// run time; this host loads no remote code, so our own local client stands in: it is ready as soon
// as init has run on the Zantro portal and writes each statistic it would submit to the outbox
// record. Before init, or off the portal, nothing is submitted.
#include <string>
#include <vector>

namespace tolvane2::sponsors {

struct ZantroStat {
    std::string name;
    long long value = 0;
};

class ZantroApi {
  public:
    static void init();
    static bool initialized();
    // Off the Zantro portal nothing; before init the value is logged and lost.
    static void submitStat(const std::string& name, long long value);
    // The won difficulties, all five endings and the best final score.
    static void submitGameEndings();
    // The colony's daily figures; also keeps the profile's most squares' cells up to date.
    static void submitDaily();
    // The fort's cells: a fortified square counts 1, a two-cell building 2.
    static int fortifiedCells();

    // What was submitted so far, for tests.
    static const std::vector<ZantroStat>& submitted();
    // Back to the start-of-run state: not loaded, nothing submitted.
    static void reset();
};

}  // namespace tolvane2::sponsors
