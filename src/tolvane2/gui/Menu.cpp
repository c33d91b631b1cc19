/*
 * Shows, raises and hides a screen by adding it to or taking it from the interface held in
 * game::Context::gui. It keeps no visible flag: a screen counts as showing while its parent is one
 * of two containers there. The cancel click, Esc and toggle go through virtual methods, so a
 * derived screen's own versions run.
 */
#include "tolvane2/gui/Menu.h"

#include "platform/display/SimpleButton.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"

namespace tolvane2::gui {

Menu::Menu(const ClipPtr& clip) {
    if (!clip) return;
    initGfx(clip);
    if (auto drawn = clip->getChildAs<platform::display::SimpleButton>("cancelButton")) {
        cancelButton_ = OstrelButton::replaceButton(drawn, [this] { cancelClicked(); });
    }
}

Menu::~Menu() = default;

void Menu::cancelClicked() {
    if (cancelButton_ && !cancelButton_->enabled()) {
        Utils::log("Cancel button is disabled");
        return;
    }
    hide();
}

bool Menu::escapePressed() {
    if (cancelButton_ && cancelButton_->onStage() && cancelButton_->visible()) cancelClicked();
    return true;
}

void Menu::showOnTop() {
    // A screen that shows already is only raised: its own show may open or reset things.
    if (!showing()) show();
    // show may refuse an unregistered screen, so showing is asked again before raising it.
    if (auto gui = game::Context::gui; gui && showing()) gui->addMenu(*this);
}

void Menu::show() {
    auto gui = game::Context::gui;
    if (!gui || !gui->isRegistered(this)) {
        Utils::logError("Menu no longer attached to gui, not showing.");
        return;
    }
    fit(Config::stageSize);
    gui->addMenu(*this);
}

void Menu::hide() {
    if (auto gui = game::Context::gui) {
        gui->removeMenu(*this);
    } else if (auto* holder = parent()) {
        holder->removeChild(this);
    }
}

void Menu::toggle() {
    if (showing()) {
        hide();
    } else {
        show();
    }
}

bool Menu::showing() const {
    auto gui = game::Context::gui;
    // A missing parent is ruled out first, so it cannot match an empty container pointer below.
    if (!gui || !parent()) return false;
    return parent() == gui->menuContainer.get() || parent() == gui->tutorialContainer.get();
}

void Menu::greyOutButtons() {
    if (!gfx_) return;
    for (const auto& drawn : Utils::findClasses<platform::display::SimpleButton>(gfx_)) {
        // The live cancel button already stands in the drawn one's place; skipping it leaves the
        // player a way out.
        if (drawn == cancelButton_) continue;
        if (auto live = OstrelButton::replaceButton(drawn)) live->enabled(false);
    }
}

}  // namespace tolvane2::gui
