#pragma once
// The sorted, selectable survivor list of the roster screen and of the mission screen. A controller
// over a drawn list clip: its `scrollingBox` is the masked window whose `content` holds the rows, its
// `scrollbar` the drawn bar. In the roster every survivor the colony has had is listed and one is
// picked for the survivor card; on the mission screen the selection is the crew in the making: the
// survivors who suit the mission come first, a new mission gets a crew picked for it, unsuited
// survivors are left out when the mission admits only suited ones, and those who cannot join are
// greyed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Scrollbar.h"

namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::gui::pellins {

class PellinsListItem;

class PellinsList {
  public:
    using ClipPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using MissionPtr = std::shared_ptr<mission::Mission>;

    // Rows stand this far apart, the first at the top.
    static constexpr double ROW_SPACING = 50;

    PellinsList(ClipPtr gfx, bool isMissionMenu);
    ~PellinsList();
    PellinsList(const PellinsList&) = delete;
    PellinsList& operator=(const PellinsList&) = delete;

    // Crew mode (the mission screen's list) or roster mode; fixed when made.
    const bool isMissionMenu;
    // The mission the list was last filled for; none in the roster.
    MissionPtr mission;
    // In selection order; on the mission screen the crew being chosen.
    fort::PellinList selectedPellins;

    // Fills the list for the mission, or for the roster without one.
    void update(const MissionPtr& forMission = nullptr);
    // Redraws that survivor's row after a change of his name or item.
    void updatePellin(const fort::PellinPtr& pellin);
    // Makes him the only one selected and shows him on the survivor card.
    void selectOnlyPellin(const fort::PellinPtr& pellin);
    // The first survivor in display order, or none.
    fort::PellinPtr firstPellin() const;

    bool isSelected(const fort::Pellin* pellin) const;
    // The survivors listed, in display order.
    const fort::PellinList& pellins() const { return pellins_; }
    // His row, or none when he has never been listed.
    std::shared_ptr<PellinsListItem> itemFor(const fort::Pellin* pellin) const;
    const ClipPtr& gfx() const { return gfx_; }
    Scrollbar* scrollbar() const { return scrollbar_.get(); }

    // Shows the survivor on the survivor card, which comes up over the screens.
    static void showPellin(const fort::PellinPtr& pellin);

  protected:
    void makeScrollbar();
    // Living first, then available, selected, fittest for the mission, by best-skill group, by best
    // level (lowest first) and by name.
    void sortPellins();
    // A crew of idle survivors up to the mission's minimum, each pick put in front.
    void selectPellins();

    ClipPtr gfx_;
    ClipPtr pellinsContainer_;
    ClipPtr bar_;
    std::unique_ptr<Scrollbar> scrollbar_;
    fort::PellinList pellins_;
    // One row per survivor number, kept while the list lives, also for survivors left out.
    std::map<int, std::shared_ptr<PellinsListItem>> pellinsListItems_;
};

}  // namespace tolvane2::gui::pellins
