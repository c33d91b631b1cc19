#pragma once
// The panel beside the map for the square the player clicked: its name, what is known of it
// (fortified, not yet scouted, or its survivors, food and zombies), and either the mission that runs
// there, with a way into the mission screen, or one button per mission that could be set up there,
// greyed and struck through with the reason when it cannot run now.
#include <memory>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::map {
class MapSquare;
}
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::gui {

class SquareMenu : public Menu {
  public:
    using SquarePtr = std::shared_ptr<map::MapSquare>;
    using MissionPtr = std::shared_ptr<mission::Mission>;

    static const PartList PARTS;
    static constexpr const char* BUTTON_SYMBOL = "GfxMenuButton";
    static constexpr const char* STRIKETHROUGH_SYMBOL = "GfxMenuButtonStrikethrough";
    static constexpr const char* TOOLTIP_SYMBOL = "GfxMenuButtonTooltip";
    // The panel's two places, so that it never covers the square it shows.
    static constexpr double LEFT_X = 0;
    static constexpr double RIGHT_X = 350;
    // The mission buttons stand this far apart.
    static constexpr double BUTTON_SPACING = 40;

    explicit SquareMenu(const ClipPtr& clip);
    ~SquareMenu() override;

    SquarePtr square() const { return square_.lock(); }
    // Fills the panel for the square and moves the glow to it; none only takes the glow off.
    void square(const SquarePtr& value);
    // The figures again for the same square, after a change of the colony; a new offer only when
    // the square's mission came or went.
    void refresh();
    // Clears the square, then hides.
    void hide() override;

    // The offer now shown, one mission per button, in button order.
    const std::vector<std::shared_ptr<OstrelButton>>& buttons() const { return buttons_; }
    const std::vector<MissionPtr>& missions() const { return missions_; }
    std::shared_ptr<OstrelButton> detailsButton() const { return detailsButton_; }
    const Parts& parts() const { return parts_; }

  protected:
    void setMissionButtons();
    void setMissionButtonGfx(const std::shared_ptr<OstrelButton>& button, mission::Mission& mission);
    void missionButtonClicked(platform::display::Event& event);

  private:
    void showState(const map::MapSquare& square);
    void showMission(const map::MapSquare& square);
    void detailsClicked();
    // Loads the mission into the mission screen and opens it in this panel's place.
    void openMission(const MissionPtr& mission);

    Parts parts_;
    std::weak_ptr<map::MapSquare> square_;
    std::vector<std::shared_ptr<OstrelButton>> buttons_;
    std::vector<MissionPtr> missions_;
    std::shared_ptr<OstrelButton> detailsButton_;
    // Whether the offer on show was made for a square with a mission (details) or without (buttons).
    bool showingMission_ = false;
};

}  // namespace tolvane2::gui
