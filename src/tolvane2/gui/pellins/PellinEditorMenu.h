#pragma once
// The survivor card: one survivor's full name, which the player may retype, his five skill values,
// whether he is dead or away with what killed him or what he is doing, his portrait and the equip
// button that opens the equipment list for him. It comes up beside the roster and the mission
// screen whenever their lists pick a survivor. The portrait itself never reaches the screen: the
// card shows a snapshot of it.
#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui::pellins {

class PellinBody;

class PellinEditorMenu : public Menu {
  public:
    static const PartList PARTS;
    static constexpr const char* STATUS_CLASS = "GfxPellinStatus";
    // What the player may type into the name field, and how much of it.
    static constexpr int MAX_NAME_CHARS = 25;
    static inline const std::string NAME_CHARACTERS = "a-zA-Z \\-'.\"";
    // Where the portrait stands in the card's photo, and how large.
    static constexpr double PORTRAIT_SCALE = 1.6;

    explicit PellinEditorMenu(const ClipPtr& clip);
    ~PellinEditorMenu() override;

    // The card closes with the screen it stands beside: Esc goes on to that one.
    bool escapePressed() override { return false; }

    // Shows the survivor on the card and the card on top; none is forgotten and changes nothing.
    void showPellin(const fort::PellinPtr& pellin);
    const fort::PellinPtr& pellin() const { return pellin_; }

    std::shared_ptr<platform::display::TextField> nameField() const { return parts_.text("pellinName"); }
    std::shared_ptr<platform::display::TextField> skillField(const std::string& skill) const;
    std::shared_ptr<OstrelButton> equipButton() const { return equipButton_; }
    std::shared_ptr<platform::display::SimpleButton> statusButton() const { return parts_.button("status"); }
    // The status text as the card shows it.
    std::string statusTooltip() const;
    // The portrait snapshot's holder.
    std::shared_ptr<platform::display::DisplayObjectContainer> bodyContainer() const {
        return parts_.clip("bodyContainer");
    }
    const PellinBody& pellinBody() const { return *pellinBody_; }

  protected:
    void equipClicked();
    // The name field lost the focus: a changed, non-blank name becomes his.
    void nameChanged();

  private:
    void drawStatus();
    void snapshotPortrait();
    // His row redrawn in the list on screen: the roster's first when `rosterFirst`.
    void redrawRow(bool rosterFirst) const;

    Parts parts_;
    // A long name is set smaller rather than run past the field.
    FittedText fittedName_;
    fort::PellinPtr pellin_;
    std::shared_ptr<PellinBody> pellinBody_;
    // Holds the portrait at the photo's size, so the snapshot is taken in the photo's own
    // coordinates.
    std::shared_ptr<platform::display::DisplayObjectContainer> portraitFrame_;
    std::shared_ptr<OstrelButton> equipButton_;
};

}  // namespace tolvane2::gui::pellins
