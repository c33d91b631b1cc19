#pragma once
// The survivor portrait: one drawn symbol whose named children are the layers (a body in the outfit
// of his first job, face, hair, accessory, the item he holds and a hand that grips it or hangs
// empty). Drawing a survivor shows exactly his layers; hair and hats that would poke through a hat
// he wears or holds stay hidden. The survivor card and the photo cards show snapshots of it.
#include <memory>
#include <string>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/OstrelSprite.h"

namespace tolvane2::gui::pellins {

class PellinBody : public OstrelSprite {
  public:
    static constexpr const char* GFX_CLASS = "GfxBodySurvivor";
    static inline const std::string FEMALE = "female";
    static inline const std::string BODY = "body";
    static inline const std::string EQUIP = "equip";
    static inline const std::string HAND_GRIP = "handgrip";
    static inline const std::string HAND_GRIP_UNDER = "handgripunder";
    static inline const std::string HAND_NO_GRIP = "handnogrip";

    PellinBody();

    // Remembers and draws the survivor; none is remembered and changes nothing.
    void showPellin(const fort::PellinPtr& pellin);
    const fort::PellinPtr& pellin() const { return pellin_; }

    // The body layer's name for an outfit: "bodysoldier", "femalebodysoldier".
    static std::string bodyName(const std::string& outfit, bool isMale);

  protected:
    fort::PellinPtr pellin_;

  private:
    std::shared_ptr<platform::display::DisplayObject> layer(const std::string& name) const;
    // Shows the layer when the art has it; false when it has not.
    bool showLayer(const std::string& name) const;
};

}  // namespace tolvane2::gui::pellins
