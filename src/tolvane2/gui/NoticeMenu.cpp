#include "tolvane2/gui/NoticeMenu.h"

#include "platform/display/Event.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/OstrelButton.h"

namespace tolvane2::gui {

const PartList NoticeMenu::PARTS{
    {"details", PartKind::TEXT},
    {"okayButton", PartKind::BUTTON},
};

NoticeMenu::NoticeMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "noticeMenu") {
    setName("noticeMenu");
    details = parts_.text("details");
    // The box answers the click itself, outside the live button's catch: a fatal okay must reset.
    okayButton = OstrelButton::replaceButton(parts_.button("okayButton"));
    if (okayButton) {
        okayButton->addEventListener(platform::display::MouseEvent::CLICK,
                                     [this](platform::display::Event&) { okayClicked(); });
    }
}

void NoticeMenu::showNotice(const std::string& message, bool fatal) {
    if (showing() && (isFatalError || !fatal)) return;
    isFatalError = fatal;
    details->setText(message);
    show();
}

bool NoticeMenu::escapePressed() {
    if (!isFatalError) okayClicked();
    return true;
}

void NoticeMenu::okayClicked() {
    if (isFatalError) {
        // Resetting empties the top layer, which takes the box away too.
        game::Context::resetGame();
    } else {
        hide();
    }
}

}  // namespace tolvane2::gui
