/*
 * Compares the blocks the fort holds with the number needed and turns the progress into two
 * milestones and a closing question about the city hall. Each step records its key before it
 * builds its page, and doPlotPoints runs the first step whose key is missing. The counts are read
 * afresh each time, so nothing here has to be kept in step with the fort.
 */
#include "tolvane2/events/plot/PlotConstitution.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotConstitutionTexts.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::events::plot {

using game::Context;
using map::MapSquareType;
using mission::texts::addLines;
namespace txt = constitution_texts;

namespace {

int blocksHeld() {
    auto fort = Context::fort;
    return fort ? fort->numSquareChunks() : 0;
}

int blocksNeeded() {
    return game::DifficultyManager::neededSquares();
}

// Whether the blocks held have reached the share of the blocks needed.
bool reached(double share) {
    const int needed = blocksNeeded();
    // With nothing needed any share counts as reached, which also avoids dividing by zero.
    if (needed <= 0) return true;
    // The cast comes before the division to keep the fraction: 15 of 40 gives 0.375, where whole
    // numbers would give 0.
    return static_cast<double>(blocksHeld()) / needed >= share;
}

// A milestone shows the whole fort.
void showTheFort(Result& page) {
    if (auto fort = Context::fort) {
        for (const auto& square : fort->fortifiedSquares) page.squares.push_back(square);
    }
}

std::shared_ptr<map::MapSquare> findCityHall() {
    auto map = Context::map;
    if (!map) return nullptr;
    for (const auto& square : map->allSquares) {
        if (square && square->type() == MapSquareType::cityHall) return square;
    }
    return nullptr;
}

ResultPtr milestone(const mission::texts::Lines& lines, const std::vector<std::string>& values) {
    auto page = std::make_shared<Result>(Result::TYPE_EVENT, txt::MILESTONE_TITLE);
    addLines(*page, lines, values);
    page->addMorale(PlotConstitution::MILESTONE_MORALE);
    showTheFort(*page);
    return page;
}

}  // namespace

bool PlotConstitution::enoughChunks() {
    return squaresToGo() <= 0;
}

// The result goes below zero when the fort has outgrown the target: 45 held of 40 needed gives -5.
// Callers therefore test for zero or less.
int PlotConstitution::squaresToGo() {
    return blocksNeeded() - blocksHeld();
}

bool PlotConstitution::plotFinished() const {
    return hasPlot(WIN_CONSTITUTION);
}

// A step that is not yet due returns no page and also holds back those after it. A colony that
// gains all its blocks at once still gets the halfway page first and the question on a later call.
ResultPtr PlotConstitution::doPlotPoints() {
    // One step a night, in order, however far the colony has already come.
    if (!hasPlot(HALFWAY)) return halfway();
    if (!hasPlot(ALMOST_DONE)) return almostDone();
    if (!hasPlot(CONSTITUTION_READY)) return constitutionReady();
    return nullptr;
}

ResultPtr PlotConstitution::halfway() {
    if (hasPlot(HALFWAY) || !reached(HALFWAY_SHARE)) return nullptr;
    addPlot(HALFWAY);
    return milestone(txt::HALFWAY, {Utils::getNumberText(blocksHeld())});
}

ResultPtr PlotConstitution::almostDone() {
    if (hasPlot(ALMOST_DONE) || !reached(ALMOST_DONE_SHARE)) return nullptr;
    addPlot(ALMOST_DONE);
    // With every block already held the question itself is the news.
    if (squaresToGo() <= 0) return constitutionReady();
    return milestone(txt::ALMOST_DONE, {});
}

ResultPtr PlotConstitution::constitutionReady() {
    if (hasPlot(CONSTITUTION_READY) || hasPlot(WIN_CONSTITUTION)) return nullptr;
    if (!enoughChunks()) return nullptr;
    auto cityHall = findCityHall();
    if (!cityHall) {
        Utils::logError("Couldn't find cityHall.");
        return nullptr;
    }
    // Recorded only after the city hall has been found, so a failed search leaves the step open to
    // be tried again.
    addPlot(CONSTITUTION_READY);

    auto yes = [cityHall]() -> ResultPtr {
        auto outcome = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, txt::CITY_HALL_TITLE, cityHall);
        // Whether the hall is scouted is read when the answer comes, since it may have been found
        // in the meantime. The test must precede setScouted, as it also picks the text.
        if (!cityHall->isScouted()) {
            cityHall->setScouted(true);
            addLines(*outcome, txt::CITY_HALL_FOUND);
        } else {
            addLines(*outcome, txt::CITY_HALL_KNOWN);
        }
        return outcome;
    };
    auto no = [cityHall]() -> ResultPtr {
        // An unscouted city hall stays hidden: the page points nowhere.
        const bool known = cityHall->isScouted();
        auto outcome = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, txt::CITY_HALL_TITLE,
                                                known ? cityHall : nullptr);
        addLines(*outcome, known ? txt::CITY_HALL_KNOWN : txt::CITY_HALL_STILL_LOST);
        return outcome;
    };
    const std::string text =
        mission::texts::wording(txt::CITY_HALL_QUESTION.front(), {Utils::getNumberText(blocksNeeded())});
    // The question is given no square, so it does not reveal where the city hall lies; the fort's
    // own squares are shown instead.
    auto question = storyChoice(txt::CITY_HALL_TITLE, text, nullptr, nullptr, yes, no);
    showTheFort(*question);
    return question;
}

}  // namespace tolvane2::events::plot
