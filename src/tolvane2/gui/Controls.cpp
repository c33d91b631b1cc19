/*
 * Builds live controls from drawn art. The button helpers replace a drawn button and attach its
 * action, a switch's action being added after the button exists because it must call back into it.
 * The list finds its content and bar by name, stacks rows by their measured bounds, and returns
 * its scrollbar to the top after a change.
 */
#include "tolvane2/gui/Controls.h"

#include <utility>

#include "tolvane2/Utils.h"

namespace tolvane2::gui {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

std::shared_ptr<OstrelButton> Controls::labelledButton(const OstrelButton::ButtonPtr& drawn,
                                                       const std::string& label,
                                                       OstrelButton::ClickFunction onClick, bool makeBitmap) {
    return OstrelButton::replaceButton(drawn, std::move(onClick), label, true, nullptr, makeBitmap);
}

std::shared_ptr<OstrelButton> Controls::toggle(const OstrelButton::ButtonPtr& drawn, bool selected,
                                               std::function<void(bool)> onChange,
                                               const std::optional<std::string>& label, bool makeBitmap) {
    // Made without an action, since the action needs a pointer to the finished button. A shared
    // pointer captured there would form a cycle and keep the button from being freed.
    auto button = OstrelButton::replaceButton(drawn, nullptr, label, false, nullptr, makeBitmap);
    if (!button) return nullptr;
    button->selected(selected);
    // The action lives in the button, so it holds the button by a plain pointer.
    OstrelButton* self = button.get();
    button->clickFunction = [self, onChange = std::move(onChange)] {
        const bool now = self->toggle();
        if (onChange) onChange(now);
    };
    return button;
}

// With the bar missing but the content found, rows can still be added and counted; there is just
// no scrolling.
ScrollingList::ScrollingList(std::shared_ptr<DisplayObjectContainer> gfx) : gfx_(std::move(gfx)) {
    auto window = gfx_ ? gfx_->getChildAs<DisplayObjectContainer>("scrollingBox") : nullptr;
    content_ = window ? window->getChildAs<DisplayObjectContainer>("content") : nullptr;
    auto bar = gfx_ ? gfx_->getChildAs<DisplayObjectContainer>("scrollbar") : nullptr;
    if (!content_ || !bar) {
        Utils::logError("ScrollingList needs scrollingBox.content and scrollbar in ",
                        gfx_ ? gfx_->name() : std::string("no list"));
        return;
    }
    // The art draws the window's shape as its child "mask" (or the list's); only code can make it
    // the window's mask.
    if (!window->mask()) {
        auto mask = window->getChildByName("mask");
        if (!mask) mask = gfx_->getChildByName("mask");
        if (mask) window->setMask(mask);
    }
    scrollbar_ = std::make_unique<Scrollbar>(bar, content_);
}

void ScrollingList::appendRow(const std::shared_ptr<DisplayObject>& row) {
    if (!row) return;
    if (!content_) {
        Utils::logError("ScrollingList has no content for its rows");
        return;
    }
    // The newest row is the top child and the lowest one; the next goes beneath it.
    double next = 0;
    // Must be read before the new row is added, or the last child would be that row itself.
    if (content_->numChildren() > 0)
        next = content_->getChildAt(content_->numChildren() - 1)->getBounds(content_.get()).bottom();
    content_->addChild(row);
    // Places the row by its visible top, which need not be at its y. With next 60, y 5 and bounds
    // starting at 3, y becomes 62 and the visible top lands on 60.
    row->setY(row->y() + next - row->getBounds(content_.get()).y);
}

void ScrollingList::addRow(const std::shared_ptr<DisplayObject>& row) {
    appendRow(row);
    resetToTop();
}

void ScrollingList::setRows(const std::vector<std::shared_ptr<DisplayObject>>& rows) {
    if (content_) Utils::clearChildren(content_);
    // Uses appendRow() so the list scrolls to the top once, after the last row.
    for (const auto& row : rows) appendRow(row);
    resetToTop();
}

void ScrollingList::clearRows() {
    if (content_) Utils::clearChildren(content_);
    resetToTop();
}

std::size_t ScrollingList::numRows() const {
    return content_ ? content_->numChildren() : 0;
}

void ScrollingList::resetToTop() {
    if (scrollbar_) scrollbar_->resetToTop();
}

}  // namespace tolvane2::gui
