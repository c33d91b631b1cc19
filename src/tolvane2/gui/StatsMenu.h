#pragma once
// The city statistics: the colony's figures explained in six panels (survivors, equipment, food,
// happiness, danger, missions), one at a time, with the city's name to rename it and links into the
// roster and the day report. The top bar opens it on a panel. A panel's text is worked out when the
// screen shows or switches panel, not while it stays open.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class OstrelButton;

class StatsMenu : public Menu {
  public:
    static const PartList PARTS;

    static inline const std::string PANEL_PELLINS = "pellins";
    static inline const std::string PANEL_EQUIPMENT = "equipment";
    static inline const std::string PANEL_FOOD = "food";
    static inline const std::string PANEL_MORALE = "morale";
    static inline const std::string PANEL_DANGER = "danger";
    static inline const std::string PANEL_MISSIONS = "missions";
    // In the order of their buttons down the screen.
    static const std::vector<std::string>& panels();

    // The city's name takes no more than this many characters from the player.
    static constexpr int CITY_NAME_MAX_CHARS = 15;
    // A tab of the panel texts stands for this many blanks.
    static constexpr int TAB_BLANKS = 4;

    explicit StatsMenu(const ClipPtr& clip);

    // Switches to the panel (its button pressed, the others not) and shows the screen; an unknown
    // name is logged and changes nothing.
    void showPanel(const std::string& panel);
    // The current panel's text afresh from the colony, then the screen.
    void show() override;
    // The panel shown, or last shown.
    const std::string& panel() const { return panel_; }

    // The panel's text from the running game, in the screen's HTML with tabs still as tabs; empty
    // without a fort and roster, or for an unknown panel.
    static std::string panelText(const std::string& panel);

    // A link of the text: the roster from the survivor and equipment panels; anything else is logged.
    void hyperlinkClicked(const std::string& event);
    // The player edited the city's name.
    void cityNameChanged();

    // ---- Parts, for the screen's tests ----
    std::shared_ptr<platform::display::TextField> cityName, stats;
    // By panel name.
    std::map<std::string, std::shared_ptr<OstrelButton>> panelButtons;
    std::shared_ptr<OstrelButton> panelResults;
    // None until the screen first shows on a stage, where the wheel is heard.
    const ScrollingList* statsList() const { return statsList_.get(); }

  private:
    // A long city name is set smaller rather than run past the field.
    FittedText fittedCityName_;
    void statsDoubleClicked();

    Parts parts_;
    std::unique_ptr<ScrollingList> statsList_;
    std::string panel_ = PANEL_FOOD;
};

}  // namespace tolvane2::gui
