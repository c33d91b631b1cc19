#include "tolvane2/events/plot/PlotManager.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::events::plot {

const std::vector<std::string> PlotManager::WIN_PLOTS{
    PlotConstitution::WIN_CONSTITUTION, PlotCure::WIN_CURE_RESEARCHED, PlotAirport::WIN_FIXED_HELICOPTER,
    PlotEmbrace::WIN_EMBRACE, PlotGangs::WIN_DEFEATED_GANG};

void PlotManager::managePlots() {
    auto fort = game::Context::fort;
    if (!fort || fort->day < FIRST_PLOT_DAY) return;
    // A colony that fell earlier tonight has no story left to tell.
    if (fort->lostTheGame()) return;

    std::vector<std::shared_ptr<Plot>> plots{plotEmbrace,  plotCure,         plotGangs, plotAirport,
                                             plotMerchant, plotConstitution, plotOther};
    Utils::randomizeVector(plots);
    ResultPtr result;
    while (!result && !plots.empty()) {
        auto plot = plots.back();
        plots.pop_back();
        if (plot) result = plot->doPlot();
    }
    // A page never given a title is dropped (the empty title is still a title); what its step
    // recorded stays. The day report itself refuses one without text.
    if (result && result->hasTitle()) DayReport::addResult(result);
}

void PlotManager::reset() {
    plotEmbrace = std::make_shared<PlotEmbrace>();
    plotCure = std::make_shared<PlotCure>();
    plotGangs = std::make_shared<PlotGangs>();
    plotAirport = std::make_shared<PlotAirport>();
    plotMerchant = std::make_shared<PlotMerchant>();
    plotConstitution = std::make_shared<PlotConstitution>();
    plotOther = std::make_shared<PlotOther>();
}

}  // namespace tolvane2::events::plot
