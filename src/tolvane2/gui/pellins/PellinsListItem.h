#pragma once
// One survivor's row in a survivor list: a live button that draws his full name, whether he is dead
// or away on another mission (with the days it still needs), and up to three job badges with levels.
// A click picks him (for the crew, or as the one shown on the survivor card).
#include <map>
#include <memory>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/OstrelButton.h"

namespace tolvane2::gui::pellins {

class PellinsList;

class PellinsListItem : public OstrelButton {
  public:
    static constexpr const char* GFX_CLASS = "GfxPellinListItem";

    // A row on a fresh drawn row; it stands nowhere until its list adds it.
    static std::shared_ptr<PellinsListItem> create(const fort::PellinPtr& pellin, PellinsList* list);
    explicit PellinsListItem(const fort::PellinPtr& pellin, PellinsList* list);

    const fort::PellinPtr& pellin() const { return pellin_; }

    // Redraws name, status, badges and grey, then the highlight.
    void update();
    // The highlight's opacity in each look, by selection and availability.
    void setSelected();

    // Always in the roster; in a crew list not for the dead, not once the mission can no longer
    // change and not for a survivor away on another mission.
    bool enabled() const;

    // The list is going away; the row stays inert until it is dropped.
    void detach() { pellinsList_ = nullptr; }

  protected:
    void buttonClicked() override;
    // On a mission that is not the list's (in the roster, on any mission).
    bool busyOnMission() const;

  private:
    fort::PellinPtr pellin_;
    PellinsList* pellinsList_ = nullptr;
    // The name in each look of the row: a long one is set smaller rather than run past the row.
    std::map<const platform::display::TextField*, FittedText> names_;
};

}  // namespace tolvane2::gui::pellins
