#pragma once
// The photo card: an instant photo of a survivor, an item or a tutorial picture with its caption.
// It is built over a drawn card, but what it puts on the screen is always one flat snapshot of that
// card, taken anew whenever its contents change. The day report's two cards show the survivors and
// items of the page, with blood over the dead, the hurt and the lost; a click on a card that shows
// a survivor opens the roster, unless the card's screen gave it a click of its own.
#include <functional>
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/OstrelSprite.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

namespace pellins {
class PellinBody;
}

class Polaroid : public OstrelSprite {
  public:
    static inline const std::string MODE_COMBINED_TOP = "combinedTop";
    static inline const std::string MODE_COMBINED_BOTTOM = "combinedBottom";
    static inline const std::string MODE_PELLIN = "pellin";
    static inline const std::string MODE_PICTURE = "picture";
    // The drawn item symbol: one child per item kind, "equip" followed by the kind's art id.
    static constexpr const char* EQUIPMENT_GFX_CLASS = "GfxEquipment";
    // The card's parts, from the card down.
    static const PartList PARTS;

    using ClickFunction = std::function<void()>;

    // Adopts the drawn card (it leaves the art that held it) and shows nothing until the first set.
    Polaroid(const ClipPtr& card, std::string mode, ClickFunction clickedFunction = nullptr);
    ~Polaroid() override;

    void setPellin(const fort::PellinPtr& pellin);
    void setEquipment(const fort::EquipmentPtr& equipment);
    // The picture leaves wherever it was; no caption leaves the caption empty.
    void setPicture(const std::shared_ptr<platform::display::DisplayObject>& picture,
                    const std::string& caption = {});
    // The day report's cards: the top card shows the page's first entry, the bottom card its second,
    // entries taken killed, injured, lost items, found survivors, found items; a card without an
    // entry leaves the report.
    void setResult(const events::ResultPtr& result);

    const std::string& mode() const { return mode_; }
    const fort::PellinPtr& pellin() const { return pellin_; }
    const fort::EquipmentPtr& equipment() const { return equipment_; }
    const events::ResultPtr& result() const { return result_; }
    // The caption as last set.
    std::string caption() const;

    static constexpr double primarySingleY = -43;
    static constexpr double primaryDoubleY = -93;

  protected:
    void bitmapize();
    void adjustPrimaryHeight(std::size_t count);
    void polaroidClicked();
    void show();
    void hide();

  private:
    void overlay(bool killed, bool hurt);

    std::string mode_;
    ClickFunction clickedFunction_;
    fort::PellinPtr pellin_;
    fort::EquipmentPtr equipment_;
    events::ResultPtr result_;
    std::shared_ptr<pellins::PellinBody> pellinBody_;
    ClipPtr equipmentGfx_;
    // The part of the report's art the card lay in; the report's cards put themselves back there.
    std::weak_ptr<platform::display::DisplayObjectContainer> home_;
    Parts parts_;
    // A long name is set smaller rather than cut at the card's edges.
    FittedText caption_;
};

}  // namespace tolvane2::gui
