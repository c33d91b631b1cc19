#pragma once
// The score screen after every ending: the final score from the fort's counters and the state of
// the colony, line by line with each bonus beside its figure; the best won difficulty and the
// endings found go into the profile. From here the player quits to the title, plays on after a
// win, or looks at the survivors.
#include <memory>
#include <optional>
#include <string>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class OstrelButton;
class Polaroid;

class ScoreMenu : public Menu {
  public:
    static const PartList PARTS;

    // The figures of one final score and the bonus each earns.
    struct Score {
        int daysBonus = 0;
        int squaresBonus = 0;
        int happinessBonus = 0;
        int livingBonus = 0;
        int deadBonus = 0;
        int researchBonus = 0;
        int foodBonus = 0;
        int missionsBonus = 0;
        int zombiesBonus = 0;
        int bestPellinBonus = 0;
        int endingsBonus = 0;

        int day = 0;
        int maxFortified = 0;
        int moraleGained = 0;
        int living = 0;
        int dead = 0;
        int research = 0;
        int foodProduced = 0;
        int missionsCompleted = 0;
        int zombiesKilled = 0;
        int endings = 0;
        fort::PellinPtr bestPellin;
        double multiplier = 1;

        int sum() const;
        // The sum times the difficulty's multiplier, to the nearest whole number.
        long long total() const;
    };

    explicit ScoreMenu(const ClipPtr& clip);
    ~ScoreMenu() override;

    // The running game's figures.
    static Score computeScore();
    // "x 125%" for a multiplier of 1.25.
    static std::string multiplierText(double multiplier);

    // Computes, records and shows the score; `ending` is the ending id, or none.
    void showScore(const std::optional<std::string>& ending);

    double currentScore = 0;
    std::shared_ptr<Polaroid> polaroid;

    std::shared_ptr<OstrelButton> sendScoreButton;
    std::shared_ptr<OstrelButton> quitButton;
    std::shared_ptr<OstrelButton> keepPlayingButton;
    std::shared_ptr<OstrelButton> viewPellinsButton;
    std::shared_ptr<OstrelButton> noButton;

    // The shown texts, for the screen's own checks.
    std::string text(const std::string& field) const;
    bool scorePanelShowing() const;

  private:
    void writeTexts(const Score& score);
    void recordEnding(const std::string& ending);
    void keepPlaying();
    void sendScore();
    void closeAdvert();

    Parts parts_;
};

}  // namespace tolvane2::gui
