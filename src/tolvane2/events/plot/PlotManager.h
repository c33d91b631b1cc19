#pragma once
// The story lines' single instances, through which missions and daily steps call their hooks and
// test a line's middle phase, and the daily story step that gives each of them its chance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotMerchant.h"
#include "tolvane2/events/plot/PlotOther.h"

namespace tolvane2::events::plot {

// One story line as the game knows it: its single instance, how a fresh one is made, and the ending
// it leads to (an id of the endings' table; empty for none). Its win key is that ending's.
struct StoryLine {
    std::function<std::shared_ptr<Plot>()> instance;
    std::function<void()> renew;
    std::string ending;
};

class PlotManager {
  public:
    // The first day with a story step: the colony gets five quiet days to settle in.
    static constexpr int FIRST_PLOT_DAY = 6;

    // Every story line, each registered once. Their order is the order the daily story step
    // shuffles, so it decides which line a seeded game tries first.
    static const std::vector<StoryLine>& storyLines();
    // The endings the story lines lead to, in that order.
    static std::vector<std::string> storyEndings();
    // The keys of the five story endings (the all-squares win is not one of them).
    static const std::vector<std::string> WIN_PLOTS;

    // The daily story step, run by the day cycle after morale: from FIRST_PLOT_DAY on, and while the
    // colony stands, the story lines are tried in a random order and the first report one of them
    // gives goes into the day report.
    static void managePlots();

    static inline std::shared_ptr<PlotEmbrace> plotEmbrace = std::make_shared<PlotEmbrace>();
    static inline std::shared_ptr<PlotCure> plotCure = std::make_shared<PlotCure>();
    static inline std::shared_ptr<PlotGangs> plotGangs = std::make_shared<PlotGangs>();
    static inline std::shared_ptr<PlotAirport> plotAirport = std::make_shared<PlotAirport>();
    static inline std::shared_ptr<PlotMerchant> plotMerchant = std::make_shared<PlotMerchant>();
    static inline std::shared_ptr<PlotConstitution> plotConstitution = std::make_shared<PlotConstitution>();
    static inline std::shared_ptr<PlotOther> plotOther = std::make_shared<PlotOther>();

    // Fresh story lines, as at the start of the run.
    static void reset();
};

}  // namespace tolvane2::events::plot
