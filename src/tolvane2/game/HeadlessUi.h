#pragma once
// The screens as the rules see them before the interface is built, and in the rules' own tests:
// nothing is drawn, but what the screens would have been asked is kept, so a test can read it, and
// the few states the rules ask back (the panel's square, the report's page, an attack or ending
// waiting) behave as the screens' would. Screens still to be built keep their state here too.
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/game/Ui.h"

namespace tolvane2::game {

class HeadlessUi : public Ui {
  public:
    void setMap(const std::shared_ptr<map::Map>& map) override;
    void updateTopBar() override;
    bool showingOverlay() const override { return overlay; }

    SquarePtr panelSquare() const override;
    void showSquarePanel(const SquarePtr& square) override;
    bool squarePanelShowing() const override { return panelShowing_; }
    bool missionMenuShowing() const override { return missionMenuOpen; }
    bool keyScreenShowing() const override { return keyScreenOpen; }
    void playClick() override;
    void openMission(const std::shared_ptr<mission::Mission>& mission) override;

    void showResults() override;
    void closeResults() override;
    ResultPtr shownResult() const override { return shownPage_; }
    virtual bool resultsShowing() const { return resultsShowing_; }

    void showTutorialMessage(const TutorialMessage& tip) override;
    void showScene(std::function<void()> midpoint) override;
    bool sceneRunning() const override { return false; }
    void showNotice(const std::string& notice, bool fatal) override;

    void setZombieAttack(AttackScene scene) override;
    bool attackPending() const override { return attacking_; }
    void clearAttackPending() override { attacking_ = false; }
    void showAttackScene() override;

    void showEnding(const std::string& endingId) override;
    bool showingEnd() const override { return showingEnd_; }
    void clearShowingEnd() override { showingEnd_ = false; }

    void returnToTitle() override;
    void newGameStarted() override {}
    void openNewGame(const std::vector<std::shared_ptr<fort::Pellin>>& pellins,
                     const std::vector<std::shared_ptr<fort::Equipment>>& equipment, int startDay) override;

    // Back to nothing shown and nothing switched on.
    void resetScreens();

    // ---- Switches of screens still to be built ----
    bool overlay = false;
    bool missionMenuOpen = false;
    bool keyScreenOpen = false;

    // ---- What was asked, for tests ----
    int topBarUpdates = 0;
    int clicks = 0;
    // The titles of the tips shown, oldest first.
    std::vector<std::string> tipsShown;
    // The last attack scene handed over.
    std::optional<AttackScene> lastAttackScene;
    // The ending ids played, oldest first ("lose" for a lost game).
    std::vector<std::string> endingsPlayed;
    int titleScreensShown = 0;
    int newGameScreensOpened = 0;
    // The missions the mission screen was opened on, oldest first.
    std::vector<std::shared_ptr<mission::Mission>> missionsOpened;

  protected:
    // Keeps the tip's title in tipsShown.
    void recordTip(const TutorialMessage& tip);

  private:
    std::weak_ptr<map::MapSquare> panelSquare_;
    bool panelShowing_ = false;
    ResultPtr shownPage_;
    bool resultsShowing_ = false;
    bool attacking_ = false;
    bool showingEnd_ = false;
};

}  // namespace tolvane2::game
