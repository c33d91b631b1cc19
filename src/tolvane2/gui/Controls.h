#pragma once
// The controls that recur from screen to screen, made once here on the live button and the scroll
// bar: a labelled button, a switch, and a scrolling list of drawn rows.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Scrollbar.h"

namespace tolvane2::gui {

class Controls {
  public:
    // A drawn button made live, with its label and its action.
    static std::shared_ptr<OstrelButton> labelledButton(const OstrelButton::ButtonPtr& drawn,
                                                        const std::string& label,
                                                        OstrelButton::ClickFunction onClick,
                                                        bool makeBitmap = true);
    // A drawn switch: every click flips it and tells onChange the new state. Hovering keeps the
    // look of the state it is in, so the player always sees what is set.
    static std::shared_ptr<OstrelButton> toggle(const OstrelButton::ButtonPtr& drawn, bool selected,
                                                std::function<void(bool)> onChange,
                                                const std::optional<std::string>& label = std::nullopt,
                                                bool makeBitmap = true);
};

// A list of rows inside a drawn list clip: its `scrollingBox` is the masked window whose child
// `content` holds the rows, its `scrollbar` the drawn bar. A window that carries no mask yet is
// given the clip's drawn `mask`, since the art cannot set one itself. Rows stack downward in the
// order added; every change of the rows scrolls back to the top.
class ScrollingList {
  public:
    explicit ScrollingList(std::shared_ptr<platform::display::DisplayObjectContainer> gfx);

    // Puts the row below the lowest one.
    void addRow(const std::shared_ptr<platform::display::DisplayObject>& row);
    // The rows replaced by these, in this order.
    void setRows(const std::vector<std::shared_ptr<platform::display::DisplayObject>>& rows);
    void clearRows();
    std::size_t numRows() const;
    void resetToTop();

    const std::shared_ptr<platform::display::DisplayObjectContainer>& gfx() const { return gfx_; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& content() const { return content_; }
    // None when the art lacks its parts (logged).
    Scrollbar* scrollbar() const { return scrollbar_.get(); }

  private:
    void appendRow(const std::shared_ptr<platform::display::DisplayObject>& row);

    std::shared_ptr<platform::display::DisplayObjectContainer> gfx_;
    std::shared_ptr<platform::display::DisplayObjectContainer> content_;
    std::unique_ptr<Scrollbar> scrollbar_;
};

}  // namespace tolvane2::gui
