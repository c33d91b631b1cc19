#include "tolvane2/gui/FittedText.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace tolvane2::gui {

using platform::display::TextField;
using platform::text::TextLayout;

namespace {
// Each step down; fine enough that a name is not set smaller than it needs.
constexpr double STEP = 0.5;
// Pango's measures carry rounding of their own.
constexpr double SLACK = 0.01;
}  // namespace

FittedText::FittedText(std::shared_ptr<TextField> field) : field_(std::move(field)) {
    if (!field_) return;
    drawnSize_ = field_->defaultTextFormat().size;
    drawnY_ = field_->y();
}

FittedText::FittedText(std::shared_ptr<TextField> field, double drawnSize, double drawnY)
    : field_(std::move(field)), drawnSize_(drawnSize), drawnY_(drawnY) {}

bool FittedText::fits(const TextField& field) {
    const double width = field.boxWidth() - 2 * TextLayout::kGutter;
    if (field.textWidth() > width + SLACK) return false;
    // A wrapping field grows downwards instead; one line may stand as tall as its drawn box allows.
    return !field.wordWrap() || field.textHeight() <= field.boxHeight() - 2 * TextLayout::kGutter + SLACK;
}

double FittedText::size() const {
    return field_ ? field_->defaultTextFormat().size : 0;
}

void FittedText::setSize(double size) {
    auto format = field_->defaultTextFormat();
    if (format.size == size) return;
    format.size = size;
    field_->setDefaultTextFormat(format);
}

void FittedText::setText(std::string_view text) {
    if (!field_) return;
    // Lists set every row's name again whenever they refresh: a name already fitted costs no
    // measuring.
    if (fitted_ && fittedText_ == text && field_->text() == text) return;
    field_->setText(text);
    fit();
    fittedText_ = text;
    fitted_ = true;
}

void FittedText::fit() {
    if (!field_) return;
    fitted_ = false;
    setSize(drawnSize_);
    field_->setY(drawnY_);
    // No glyph is wider than its type is tall (with room to spare): a line short enough by that
    // count fits without measuring it, which keeps long lists of names cheap to refresh.
    if (!field_->wordWrap() &&
        static_cast<double>(platform::text::codePointCount(field_->text())) * drawnSize_ * 1.2 <=
            field_->boxWidth() - 2 * TextLayout::kGutter) {
        return;
    }
    if (fits(*field_)) return;
    const double drawnHeight = field_->textHeight();
    double size = drawnSize_;
    if (!field_->wordWrap() && field_->textWidth() > 0) {
        // The width of a line follows its size: start close below the size that fits.
        const double width = field_->boxWidth() - 2 * TextLayout::kGutter;
        size = std::max(MIN_SIZE, std::min(drawnSize_ - STEP, drawnSize_ * width / field_->textWidth()));
        setSize(size);
    }
    while (!fits(*field_) && size > MIN_SIZE) {
        size = std::max(MIN_SIZE, size - STEP);
        setSize(size);
    }
    if (!field_->wordWrap()) field_->setY(drawnY_ + (drawnHeight - field_->textHeight()) / 2);
}

}  // namespace tolvane2::gui
