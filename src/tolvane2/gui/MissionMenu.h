#pragma once
// The mission screen: where a mission is set up, a running one looked at, the crew of one that may
// still change is changed, or one is cancelled. It shows the mission's title and tip, up to four
// figures that follow the crew as it is picked, and the survivor list in crew mode.
//
// A mission being set up joins the fort's list as soon as it is loaded here, so the roster, the top
// bar and the square's icons already count its crew; only cancelling here takes it out again.
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::gui {

namespace pellins {
class PellinsList;
}

class MissionMenu : public Menu {
  public:
    using MissionPtr = std::shared_ptr<mission::Mission>;

    static const PartList PARTS;

    // The children of the drawn icon symbol that the four figures show.
    static inline const std::string SYMBOL_FOOD = mission::MissionFigure::FOOD;
    static inline const std::string SYMBOL_EQUIPMENT = mission::MissionFigure::EQUIPMENT;
    static inline const std::string SYMBOL_FLAG = mission::MissionFigure::FLAG;
    static inline const std::string SYMBOL_ZOMBIE = mission::MissionFigure::ZOMBIE;
    static inline const std::string SYMBOL_MORALE = mission::MissionFigure::MORALE;
    static inline const std::string SYMBOL_BULLSEYE = mission::MissionFigure::BULLSEYE;
    static inline const std::string SYMBOL_PELLIN = mission::MissionFigure::PELLIN;
    static inline const std::string SYMBOL_DANGER = mission::MissionFigure::DANGER;
    static inline const std::string SYMBOL_CLOCK = mission::MissionFigure::CLOCK;
    static constexpr const char* SYMBOLS_CLASS = "GfxMissionSymbols";
    static constexpr const char* TOOLTIP_CLASS = "GfxTooltipLeft";
    static constexpr int NUM_INFO = 4;
    // From this danger a first start only warns.
    static constexpr int DANGER_WARNING = 10;

    explicit MissionMenu(const ClipPtr& clip);
    ~MissionMenu() override;

    // The mission on show, or none before the first.
    MissionPtr mission;
    // The crew list; renewed by reset.
    std::unique_ptr<pellins::PellinsList> pellinsList;
    // The crew a started mission had when it was loaded: what cancelling gives back.
    fort::PellinList originalSelectedPellins;

    // A fresh crew list on the drawn list.
    void reset();
    // Loads the mission; the caller then shows the screen.
    void setMission(const MissionPtr& value);
    // The list's selection becomes the crew, and the screen follows it.
    void updateMission();
    void show() override;
    // A crew change never confirmed goes back to the crew confirmed.
    void hide() override;
    void cancelClicked() override;
    void startClicked();
    void cancelMissionClicked();

    std::shared_ptr<OstrelButton> startButton() const { return startButton_; }
    std::shared_ptr<OstrelButton> cancelMissionButton() const { return cancelMissionButton_; }
    std::shared_ptr<OstrelButton> cancelButton() const { return cancelButton_; }
    std::shared_ptr<OstrelButton> infoButton(int number) const;
    std::shared_ptr<platform::display::TextField> missionTitle() const { return parts_.text("missionTitle"); }
    std::shared_ptr<platform::display::TextField> tipDetails() const { return parts_.text("tipDetails"); }

    const Parts& parts() const { return parts_; }

    static std::string getTooltipForSymbol(const std::string& symbol);

  protected:
    void setInfoIcon(int buttonId, const std::string& symbol, const std::string& text);

  private:
    void hideInfoIcons();
    void setMissionFigures(mission::Mission& m);
    // Puts the crew confirmed back on the mission and redraws what counts it.
    void restoreCrew();
    void redrawSquare() const;

    Parts parts_;
    std::shared_ptr<OstrelButton> startButton_;
    std::shared_ptr<OstrelButton> cancelMissionButton_;
    std::shared_ptr<OstrelButton> info_[NUM_INFO];
    // Whether the crew on the mission now is the one the player confirmed (or had when loaded).
    bool crewConfirmed_ = true;
    // Cancelled here: the mission is out of the fort's list and must stay out.
    bool dropped_ = false;
};

}  // namespace tolvane2::gui
