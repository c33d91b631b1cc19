#include "tolvane2/gui/main/MainMenu.h"

#include <string_view>

#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"

namespace tolvane2::gui::main {

using platform::display::TextField;

namespace {

std::shared_ptr<TextField> textLine(double x, double y, double w, double h, double size, std::uint32_t color,
                                    platform::display::TextAlign align) {
    auto field = std::make_shared<TextField>();
    platform::display::TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = true;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setSize(w, h);
    field->setPosition(x, y);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

}  // namespace

MainMenu::MainMenu(const ClipPtr& clip) : Menu(clip) {
    setName("mainMenu");
    // The title screen's own buttons come with its work; until then its drawn art waits unseen
    // beneath the plain title state, which offers nothing that does not work.
    if (gfx_) gfx_->setVisible(false);
    background_ = std::make_shared<platform::display::Shape>();
    addChildAt(background_, 0);

    // The loading screen's dusk city and title, without its loading parts.
    if (auto art =
            platform::symbols::SymbolLibrary::shared().createAs<platform::display::DisplayObjectContainer>(
                "GfxPreloader")) {
        for (std::string_view part : {"ads", "loadingText", "playButton", "version"}) {
            if (auto child = art->getChildByName(part)) art->removeChild(child.get());
        }
        art->setMouseChildren(false);
        addChild(art);
    }

    // A dark band keeps the line readable over the lit windows of the city.
    auto band = std::make_shared<platform::display::Shape>();
    band->graphics().beginFill(0x140b26, 0.75);
    band->graphics().drawRoundRect(110, 410, 580, 46, 23);
    band->graphics().endFill();
    addChild(band);

    statusText = textLine(100, 418, 600, 30, 18, 0xfff3dc, platform::display::TextAlign::Center);
    statusText->setName("statusText");
    statusText->setText("Tolvane 2 的其余画面还在建造中，敬请期待。");
    addChild(statusText);

    version = textLine(560, 576, 230, 20, 12, 0xd8c8ec, platform::display::TextAlign::Right);
    version->setName("version");
    std::string shown = "V " + Config::VERSION;
    if (Config::DEBUG_MODE) shown += " (DEBUG: " + Config::BUILD + ")";
    version->setText(shown);
    addChild(version);
}

void MainMenu::fit(const platform::stage::Rect& visible) {
    auto& g = background_->graphics();
    g.clear();
    g.beginFill(0x000000);
    if (visible.width > 0 && visible.height > 0) {
        g.drawRect(visible.x, visible.y, visible.width, visible.height);
    } else {
        g.drawRect(0, 0, Config::GUI_SIZE.width, Config::GUI_SIZE.height);
    }
    g.endFill();
}

}  // namespace tolvane2::gui::main
