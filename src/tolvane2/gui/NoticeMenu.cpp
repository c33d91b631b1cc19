#include "tolvane2/gui/NoticeMenu.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "tolvane2/game/Context.h"

namespace tolvane2::gui {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

namespace {

constexpr double kBoxX = 200, kBoxY = 210, kBoxW = 400, kBoxH = 180;
constexpr double kButtonW = 120, kButtonH = 36;

std::shared_ptr<DisplayObjectContainer> buttonLook(std::uint32_t fill) {
    auto look = std::make_shared<DisplayObjectContainer>();
    auto& g = look->graphics();
    g.lineStyle(2, 0x1b1028);
    g.beginFill(fill);
    g.drawRoundRect(0, 0, kButtonW, kButtonH, 18);
    g.endFill();
    auto label = std::make_shared<TextField>();
    label->setName("label");
    platform::display::TextFormat format;
    format.size = 16;
    format.bold = true;
    format.color = 0x2b1d3f;
    format.align = platform::display::TextAlign::Center;
    label->setDefaultTextFormat(format);
    label->setSize(kButtonW, 26);
    label->setPosition(0, 6);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    label->setText("确定");
    look->addChild(label);
    return look;
}

}  // namespace

NoticeMenu::NoticeMenu() {
    setName("noticeMenu");
    auto& g = graphics();
    // A veil over the screens beneath, so the box reads as the one thing to answer.
    g.beginFill(0x000000, 0.35);
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    g.lineStyle(3, 0xf28c38);
    g.beginFill(0x2b1d3f, 0.96);
    g.drawRoundRect(kBoxX, kBoxY, kBoxW, kBoxH, 16);
    g.endFill();

    details = std::make_shared<TextField>();
    details->setName("details");
    platform::display::TextFormat format;
    format.size = 16;
    format.color = 0xfff3dc;
    format.align = platform::display::TextAlign::Center;
    details->setDefaultTextFormat(format);
    details->setMultiline(true);
    details->setWordWrap(true);
    details->setSelectable(false);
    details->setSize(kBoxW - 40, kBoxH - 80);
    details->setPosition(kBoxX + 20, kBoxY + 20);
    addChild(details);

    okayButton = std::make_shared<platform::display::SimpleButton>(buttonLook(0xf28c38), buttonLook(0xffb347),
                                                                   buttonLook(0xd9702a));
    okayButton->setName("okayButton");
    okayButton->setPosition(kBoxX + (kBoxW - kButtonW) / 2, kBoxY + kBoxH - kButtonH - 16);
    okayButton->addEventListener(platform::display::MouseEvent::CLICK,
                                 [this](platform::display::Event&) { okayClicked(); });
    addChild(okayButton);
}

void NoticeMenu::showNotice(const std::string& message, bool fatal) {
    isFatalError = fatal;
    details->setText(message);
    show();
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
