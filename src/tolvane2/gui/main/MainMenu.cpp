/*
 * Binds the title screen's drawn parts, takes off those the edition does not use, and sends each
 * click on to another menu, a sponsor call or a web page. The optional parts are settled once, in
 * the constructor, while show sets the start button anew each time. Other menus are looked up
 * through Context::gui at the click, so they need not exist when this one is built. fit repaints
 * the dark margins whenever it is given a visible area.
 */
#include "tolvane2/gui/main/MainMenu.h"

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/CreditsMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::gui::main {

// The optional buttons are listed as well, because the constructor fetches them by name even when
// it only takes them off.
const PartList MainMenu::PARTS{
    {"version", PartKind::TEXT},
    {"startButton", PartKind::BUTTON},
    {"configButton", PartKind::BUTTON},
    {"creditsButton", PartKind::BUTTON},
    {"highscoresButton", PartKind::BUTTON},
    {"sponsorButton", PartKind::BUTTON},
    {"moreGamesButton", PartKind::BUTTON},
    {"testText", PartKind::TEXT},
};

namespace {

// A part that has no parent is left alone.
void takeOff(const std::shared_ptr<platform::display::DisplayObject>& part) {
    if (auto* holder = part->parent()) holder->removeChild(part.get());
}

}  // namespace

MainMenu::MainMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "mainMenu") {
    setName("mainMenu");
    margins_ = std::make_shared<platform::display::Shape>();
    margins_->setName("margins");
    // Index 0 puts the margins behind the drawn parts of the title.
    addChildAt(margins_, 0);

    version = parts_.text("version");
    std::string shown = Config::VERSION;
    if (Config::DEBUG_MODE) shown += " (DEBUG: " + Config::BUILD + ")";
    version->setText(shown);
    if (!Config::DEBUG_MODE) takeOff(parts_.text("testText"));

    startButton =
        Controls::labelledButton(parts_.button("startButton"), START_LABEL, [this] { startClicked(); });
    configButton = Controls::labelledButton(parts_.button("configButton"), CONFIG_LABEL, [] {
        if (auto gui = game::Context::gui) gui->configMenu->toggle();
    });
    creditsButton = Controls::labelledButton(parts_.button("creditsButton"), CREDITS_LABEL, [] {
        if (auto gui = game::Context::gui) gui->creditsMenu->show();
    });

    // On editions without the button the field stays null, as sponsorButton and moreGamesButton do
    // below, so users of these three must check them.
    if (sponsors::SponsorManager::hasHighscoresButton()) {
        highscoresButton = Controls::labelledButton(parts_.button("highscoresButton"), HIGHSCORES_LABEL,
                                                    [] { sponsors::SponsorManager::showHighscores(); });
    } else {
        takeOff(parts_.button("highscoresButton"));
    }

    if (Config::showHarnvell()) {
        sponsorButton = OstrelButton::replaceButton(parts_.button("sponsorButton"), [] {
            Utils::openUrl(Config::HARNVELL_LINK_MAINMENU, "mainmenu", "harnvell");
        });
    } else {
        takeOff(parts_.button("sponsorButton"));
    }
    if (Config::isFaldris()) {
        moreGamesButton = Controls::labelledButton(parts_.button("moreGamesButton"), MORE_GAMES_LABEL, [] {
            Utils::openUrl(Config::FALDRIS_LINK_MORE_GAMES, "moregames", "faldris");
        });
    } else {
        takeOff(parts_.button("moreGamesButton"));
    }
}

void MainMenu::show() {
    // The switch is read at the moment of use.
    startButton->enabled(!Config::DISABLE_START_GAME);
    Menu::show();
}

void MainMenu::startClicked() {
    game::MetricsLog::play();
    auto gui = game::Context::gui;
    if (!gui) return;
    // The choice rests on the load screen's own list and not on numSavedForts, which a filling of
    // another container can change.
    if (gui->loadMenu->forts().empty()) {
        gui->startMenu->start();
    } else {
        gui->loadMenu->show();
    }
    hide();
}

void MainMenu::fit(const platform::stage::Rect& visible) {
    auto& g = margins_->graphics();
    g.clear();
    // An empty area leaves the margins cleared.
    if (visible.width <= 0 || visible.height <= 0) return;
    const auto& layout = Config::GUI_SIZE;
    // The strips are what remains of the visible area past each layout edge. With a layout from 0
    // to 700 and a visible area from -50 to 750, the left strip runs from -50 to 0 and the right
    // one from 700, 750 - 0 - 700 = 50 wide.
    const double right = visible.x + visible.width;
    const double bottom = visible.y + visible.height;
    g.beginFill(0x000000);
    // Left, right and below the layout; a window never reaches above it.
    if (visible.x < layout.x) g.drawRect(visible.x, visible.y, layout.x - visible.x, visible.height);
    if (right > layout.x + layout.width)
        g.drawRect(layout.x + layout.width, visible.y, right - layout.x - layout.width, visible.height);
    // The side strips run the full visible height and so cover the lower corners; this one needs
    // no more than the layout's width.
    if (bottom > layout.y + layout.height)
        g.drawRect(layout.x, layout.y + layout.height, layout.width, bottom - layout.y - layout.height);
    g.endFill();
}

}  // namespace tolvane2::gui::main
