/*
 * Wires up the credits screen: five buttons open configured addresses, and a sixth opens a panel
 * that closes on a click. The constructor binds everything once, and the panel's own visibility,
 * changed through showSubPanel, is the only state.
 */
#include "tolvane2/gui/main/CreditsMenu.h"

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/gui/Controls.h"

namespace tolvane2::gui::main {

const PartList CreditsMenu::PARTS{
    {"buttonOstrel", PartKind::BUTTON},     {"buttonVesk", PartKind::BUTTON},
    {"buttonMusic", PartKind::BUTTON},      {"buttonPellin", PartKind::BUTTON},
    {"quorlinButton", PartKind::BUTTON},    {"playtestersButton", PartKind::BUTTON},
    {"playtestersSubmenu", PartKind::CLIP},
};

namespace {

struct CreditLink {
    const char* button;
    // Points at the Config string itself, so the address is read when the button is clicked and
    // not when the screen is built.
    const std::string* url;
    const char* linkName;
};

}  // namespace

CreditsMenu::CreditsMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "creditsMenu") {
    setName("creditsMenu");
    const CreditLink links[] = {
        {"buttonOstrel", &Config::CREDITS_LINK_DESIGN, "design"},
        {"buttonVesk", &Config::CREDITS_LINK_ART, "art"},
        {"buttonMusic", &Config::CREDITS_LINK_MUSIC, "music"},
        {"buttonPellin", &Config::CREDITS_LINK_LICENSES, "licenses"},
        {"quorlinButton", &Config::QUORLIN_LINK_REVIEW, "quorlin"},
    };
    for (const auto& link : links) {
        const std::string* url = link.url;
        const std::string name = link.linkName;
        // Captures the pointer and the name by value, because the links table is gone once the
        // constructor returns.
        OstrelButton::replaceButton(parts_.button(link.button),
                                    [url, name] { Utils::openUrl(*url, name, std::string(LINK_GROUP)); });
    }
    Controls::labelledButton(parts_.button("playtestersButton"), PLAYTESTERS_LABEL,
                             [this] { showSubPanel(true); });
    playtestersSubmenu = parts_.clip("playtestersSubmenu");
    // A click anywhere on the panel closes it again.
    playtestersSubmenu->addEventListener(platform::display::MouseEvent::CLICK,
                                         [this](platform::display::Event&) { showSubPanel(false); });
    // Hides the panel whatever state it was drawn in.
    showSubPanel(false);
}

void CreditsMenu::show() {
    // Closes a panel left open at an earlier showing before the screen appears.
    showSubPanel(false);
    Menu::show();
}

bool CreditsMenu::subPanelShowing() const {
    return playtestersSubmenu->visible();
}

void CreditsMenu::showSubPanel(bool on) {
    playtestersSubmenu->setVisible(on);
}

}  // namespace tolvane2::gui::main
