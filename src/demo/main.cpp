// The demonstration of the display layer, a program of its own: the symbol GfxDemo in a resizable
// window. It needs nothing of the game.
#include <cstdio>
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/text/Html.h"

namespace {

using namespace platform;

// Fits the layout the way the game does: unscaled and centred across a large window, scaled to
// show all of it in a small one.
void fitDemo(stage::Stage& s) {
    if (s.stageWidth() < stage::StageLayout::kLayoutWidth ||
        s.stageHeight() < stage::StageLayout::kLayoutHeight) {
        s.setScaleMode(stage::ScaleMode::ShowAll);
        s.setAlign(stage::Align::TopLeft);
    } else {
        s.setScaleMode(stage::ScaleMode::NoScale);
        s.setAlign(stage::Align::Top);
    }
}

// The demonstration of the platform layer: the symbol GfxDemo in a resizable window. Its button
// greys out and back when clicked, the text mixes Chinese and English, the shape is blurred and
// the spinner's timeline plays. F11 switches full screen.
int runDemo() {
    host::Host host;
    if (!host.ok()) return 1;
    stage::Stage& s = host.stage();
    s.setFrameRate(30);
    s.setColor(0x202428);
    fitDemo(s);
    s.addEventListener(display::Event::RESIZE, [&s](display::Event&) { fitDemo(s); });

    // Only the demonstration's own file: the demo needs none of the game's art.
    symbols::SymbolLibrary library;
    library.loadFile(symbols::SymbolLibrary::defaultFolder() + "/GfxDemo.svg");
    auto demo = library.createAs<display::DisplayObjectContainer>("GfxDemo");
    if (!demo) {
        std::fprintf(stderr, "tolvane2_demo: the demonstration symbol GfxDemo is missing\n");
        return 1;
    }
    s.addChild(demo);

    if (auto text = demo->getChildAs<display::TextField>("demoText")) {
        // The drawn text stays; a name from data goes in escaped, so its "<b>&" shows as written.
        text->setHtmlText(text::escapeHtml(text->text()) + "<br><font color=\"#ffe3a1\">幸存者 " +
                          text::escapeHtml("<b>&Ann") +
                          "</font> <a href=\"event:more\"><u>点这里 click</u></a>");
        // Listeners hold their object weakly: a strong hold would keep it alive for ever.
        std::weak_ptr<display::TextField> field = text;
        text->addEventListener<display::TextEvent>(display::TextEvent::LINK, [field](display::TextEvent& e) {
            if (auto shown = field.lock()) shown->setText("链接已点击 link clicked: " + e.text);
        });
    }
    if (auto blurred = demo->getChildByName("blurShape"); blurred && blurred->filters().empty())
        blurred->setFilters({display::Filter::blur(12, 12, 3)});
    if (auto spinner = demo->getChildAs<display::MovieClip>("spinner")) spinner->play();
    if (auto button = demo->getChildAs<display::SimpleButton>("demoButton")) {
        std::weak_ptr<display::SimpleButton> held = button;
        button->addEventListener(display::MouseEvent::CLICK, [held](display::Event&) {
            auto button = held.lock();
            if (!button) return;
            bool enable = !button->enabled();
            button->setEnabled(enable);
            // The one grey of everything unavailable.
            button->setColorTransform(enable ? display::ColorTransform{}
                                             : display::ColorTransform{0.5, 0.5, 0.5, 1, 100, 100, 100, 0});
            for (const auto& look : {button->upState(), button->overState(), button->downState()}) {
                auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(look);
                if (auto label = holder ? holder->getChildAs<display::TextField>("label") : nullptr)
                    label->setText(enable ? "开始 Start" : "停用 Disabled");
            }
        });
    }
    host.run();
    return 0;
}

}  // namespace

int main() {
    return runDemo();
}
