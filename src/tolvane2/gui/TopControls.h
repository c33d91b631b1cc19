#pragma once
// The strip above the city map while a game runs: the colony's figures (survivors against housing,
// food with its daily change, happiness, attack danger, squares held against the goal), the end-day
// button with the day number, the buttons into the roster, the statistics, the settings and the map's
// combined overlay, and the two debug text fields. A plain display node, not a screen: it has no show
// or hide of its own and the interface root puts it over the map.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/OstrelSprite.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/StatsMenu.h"

namespace tolvane2::gui {

namespace tips {
// Marks the tip seen in the running game without showing it.
void skipMessage(const game::TutorialMessage& tip);
}  // namespace tips

class TopControls : public OstrelSprite {
  public:
    static const PartList PARTS;

    // The statistics screen's panels that the figure buttons open.
    static inline const std::string& PANEL_FOOD = StatsMenu::PANEL_FOOD;
    static inline const std::string& PANEL_MORALE = StatsMenu::PANEL_MORALE;
    static inline const std::string& PANEL_DANGER = StatsMenu::PANEL_DANGER;
    static inline const std::string& PANEL_MISSIONS = StatsMenu::PANEL_MISSIONS;

    // The attack danger from which the end-day button first warns instead of ending the day.
    static constexpr double DANGER_WARNING = 50;

    explicit TopControls(const ClipPtr& clip);
    ~TopControls() override;

    // Every figure afresh from the colony; nothing before a loaded map, a fort and a roster exist.
    void update();
    // Shows or removes the frame-rate and log fields as their switches say.
    void initDebugText();

    // Whether the map's combined data overlay is on; only the overlay button changes it.
    bool showingOverlay() const { return showingOverlay_; }

    // The warnings the statistics screen shows in red.
    static bool cityDanger();
    static bool pellinDanger();
    static bool foodDanger();
    static bool moraleDanger();

    // "50(+2)", "50(+0)", "50(-3)".
    static std::string foodText(int food, int change);
    // Halves up: 49.5 shows 50.
    static std::string dangerText(double danger);

    // ---- The controls, for the screens that reach them ----
    std::shared_ptr<OstrelButton> buttonPellins;
    std::shared_ptr<OstrelButton> buttonFood;
    std::shared_ptr<OstrelButton> buttonMorale;
    std::shared_ptr<OstrelButton> buttonDanger;
    std::shared_ptr<OstrelButton> buttonSquares;
    std::shared_ptr<OstrelButton> nextDayButton;
    std::shared_ptr<OstrelButton> buttonGear;
    std::shared_ptr<OstrelButton> buttonStats;
    std::shared_ptr<OstrelButton> buttonOverlay;
    std::shared_ptr<platform::display::TextField> debugTextFramerate;
    std::shared_ptr<platform::display::TextField> debugTextLog;

    // Ends the day, unless a screen that must be finished first is open or the high-danger
    // warning has yet to be seen.
    void nextDayClicked();
    // Opens the statistics screen on the panel, or closes it when it already shows that panel.
    void toggleStatsPanel(const std::string& panel);
    void toggleCombinedOverlay();

  private:
    void updateFramerate();

    Parts parts_;
    bool showingOverlay_ = false;
    std::int64_t prevTime_ = 0;
    int frameCount_ = 0;
    platform::display::ListenerId frameListener_ = 0;
};

}  // namespace tolvane2::gui
