#pragma once
// A name or another short text that keeps inside its drawn box: when it is too wide for the box it
// is set in smaller type until it fits, as the day report sets its long texts; a line keeps the
// drawn line's middle, so the smaller type does not creep up the box. The drawn size is kept, and
// a text that fits again gets it back.
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/TextField.h"

namespace tolvane2::gui {

class FittedText {
  public:
    // Below this the type would be unreadable; a text that does not fit even so is cut at the box.
    static constexpr double MIN_SIZE = 5;

    FittedText() = default;
    explicit FittedText(std::shared_ptr<platform::display::TextField> field);
    // For a field that may have been fitted before: the size and top it was drawn with.
    FittedText(std::shared_ptr<platform::display::TextField> field, double drawnSize, double drawnY);

    // Shows the text as it is (not markup) and fits it.
    void setText(std::string_view text);
    // Fits what the field holds now, e.g. after the player typed into it.
    void fit();

    const std::shared_ptr<platform::display::TextField>& field() const { return field_; }
    // The type size in use.
    double size() const;
    // Whether the field's text lies inside its box.
    static bool fits(const platform::display::TextField& field);

  private:
    void setSize(double size);

    std::shared_ptr<platform::display::TextField> field_;
    double drawnSize_ = 0;
    double drawnY_ = 0;
    // The text last set through setText, and whether the field still shows it fitted.
    std::string fittedText_;
    bool fitted_ = false;
};

}  // namespace tolvane2::gui
