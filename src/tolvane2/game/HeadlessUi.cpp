#include "tolvane2/game/HeadlessUi.h"

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace tolvane2::game {

namespace {

void redrawHighlight(const std::shared_ptr<map::MapSquare>& square) {
    if (square && square->gfx()) square->gfx()->setHighlightGlow();
}

// The squares of a page that opens or closes redraw, since the shown page highlights them.
void redrawSquares(const Ui::ResultPtr& page) {
    if (!page) return;
    for (const auto& square : page->squares) redrawHighlight(square);
}

}  // namespace

void HeadlessUi::setMap(const std::shared_ptr<map::Map>&) {}

void HeadlessUi::updateTopBar() {
    ++topBarUpdates;
}

Ui::SquarePtr HeadlessUi::panelSquare() const {
    return panelSquare_.lock();
}

void HeadlessUi::showSquarePanel(const SquarePtr& square) {
    auto old = panelSquare_.lock();
    // Weak, so that a square of a map that has been replaced is not kept alive by a screen.
    panelSquare_ = square;
    panelShowing_ = square != nullptr;
    redrawHighlight(old);
    if (square != old) redrawHighlight(square);
}

void HeadlessUi::playClick() {
    ++clicks;
    Utils::log("click");
}

void HeadlessUi::showResults() {
    if (Config::DISABLE_RESULTS || resultsShowing_ || attackPending() || showingEnd()) return;
    resultsShowing_ = true;
    const auto& pages = events::DayReport::results();
    shownPage_ = pages.empty() ? events::Result::nullResult() : pages.front();
    redrawSquares(shownPage_);
}

void HeadlessUi::closeResults() {
    auto closed = shownPage_;
    shownPage_.reset();
    resultsShowing_ = false;
    redrawSquares(closed);
}

void HeadlessUi::showTutorialMessage(const TutorialMessage& tip) {
    recordTip(tip);
    // Nothing here to wait behind: the tip is shown, and seen, at once.
    Tutorial::markSeen(tip);
}

void HeadlessUi::recordTip(const TutorialMessage& tip) {
    Utils::log("Tutorial tip", tip.title);
    tipsShown.push_back(tip.title);
}

void HeadlessUi::showScene(std::function<void()> midpoint) {
    if (midpoint) midpoint();
}

void HeadlessUi::showNotice(const std::string& notice, bool fatal) {
    Utils::log("Notice with no interface to show it", notice, fatal);
}

void HeadlessUi::setZombieAttack(AttackScene scene) {
    lastAttackScene = std::move(scene);
    attacking_ = true;
}

void HeadlessUi::showAttackScene() {
    if (showingEnd_) return;
    // No scene to play: it closes at once and the day report follows.
    Utils::log("No attack scene to show; going on to the day report.");
    attacking_ = false;
    showResults();
}

void HeadlessUi::showEnding(const std::string& endingId) {
    showingEnd_ = true;
    endingsPlayed.push_back(endingId);
}

void HeadlessUi::returnToTitle() {
    resetScreens();
    ++titleScreensShown;
}

void HeadlessUi::openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>&,
                             const std::vector<std::shared_ptr<fort::Equipment>>&, int) {
    ++newGameScreensOpened;
}

void HeadlessUi::openMission(const std::shared_ptr<mission::Mission>& mission) {
    missionsOpened.push_back(mission);
}

void HeadlessUi::resetScreens() {
    closeResults();
    tipsShown.clear();
    missionsOpened.clear();
}

}  // namespace tolvane2::game
