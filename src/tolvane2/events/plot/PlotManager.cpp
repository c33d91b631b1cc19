/*
 * Keeps the table of story lines and gives them their daily turn. storyLines() ties each static
 * instance to a way to read it, a way to replace it and an optional ending. The win keys, the
 * daily step and the reset all walk that one table, so a line entered there is picked up by all
 * three.
 */
#include "tolvane2/events/plot/PlotManager.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::events::plot {

namespace {

// Slot is the address of the static pointer, so instance() reads it on each call and sees the
// object that renew() last put there.
template <class T, std::shared_ptr<T>* Slot>
StoryLine line(std::string ending = {}) {
    return {[] { return std::static_pointer_cast<Plot>(*Slot); }, [] { *Slot = std::make_shared<T>(); },
            std::move(ending)};
}

std::vector<std::string> storyWinKeys() {
    std::vector<std::string> keys;
    for (const auto& id : PlotManager::storyEndings()) {
        if (const auto* ending = endings::find(id)) keys.push_back(ending->winKey);
    }
    return keys;
}

}  // namespace

const std::vector<StoryLine>& PlotManager::storyLines() {
    // Built on first use, so it is ready even for WIN_PLOTS, which reads it during static
    // initialisation.
    static const std::vector<StoryLine> LINES{
        line<PlotEmbrace, &plotEmbrace>("embrace"),
        line<PlotCure, &plotCure>("cure"),
        line<PlotGangs, &plotGangs>("gangs"),
        line<PlotAirport, &plotAirport>("airport"),
        line<PlotMerchant, &plotMerchant>(),
        line<PlotConstitution, &plotConstitution>("constitution"),
        line<PlotOther, &plotOther>(),
    };
    return LINES;
}

std::vector<std::string> PlotManager::storyEndings() {
    std::vector<std::string> ids;
    for (const auto& story : storyLines()) {
        if (!story.ending.empty()) ids.push_back(story.ending);
    }
    return ids;
}

const std::vector<std::string> PlotManager::WIN_PLOTS = storyWinKeys();

void PlotManager::managePlots() {
    auto fort = game::Context::fort;
    if (!fort || fort->day < FIRST_PLOT_DAY) return;
    // A colony that fell earlier tonight has no story left to tell.
    if (fort->lostTheGame()) return;

    std::vector<std::shared_ptr<Plot>> plots;
    for (const auto& story : storyLines()) plots.push_back(story.instance());
    Utils::randomizeVector(plots);
    ResultPtr result;
    // Stops at the first page returned, even one without a title that is then dropped: the
    // remaining lines get no turn that day.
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
    for (const auto& story : storyLines()) story.renew();
}

}  // namespace tolvane2::events::plot
