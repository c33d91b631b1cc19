/*
 * Shows one survivor on a card and lets the player rename and equip him. showPellin remembers the
 * survivor and redraws the whole card: name, skills, status, equip button and portrait. The other
 * methods work on that remembered survivor. Equipping hands over to EquipmentMenu, which calls
 * showPellin again once an item is chosen. A new name or an item taken back is passed on to the
 * open survivor list by redrawRow. The portrait on the card is a snapshot of a body kept apart, so
 * it has to be taken again after each change.
 */
#include "tolvane2/gui/pellins/PellinEditorMenu.h"

#include <cctype>

#include "platform/display/Event.h"
#include "platform/stage/Stage.h"
#include "platform/text/Html.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/pellins/EquipmentMenu.h"
#include "tolvane2/gui/pellins/PellinBody.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::gui::pellins {

using fort::Pellin;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::FocusEvent;
using platform::display::KeyboardEvent;
using platform::display::TextField;

namespace {

// The portrait art's own size, its registration point at the top left.
constexpr double PORTRAIT_WIDTH = 120;
constexpr double PORTRAIT_HEIGHT = 118;

Utils::KindTest isStatus() {
    return [](const DisplayObject& o) { return o.symbolClass() == PellinEditorMenu::STATUS_CLASS; };
}

// First character in capitals, the rest in small letters (Chinese passes unchanged).
std::string sentenceCase(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        text[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return text;
}

}  // namespace

// The skill keys in their display order, spelled out: the part list is built before the survivor's
// own tables can be relied on.
constexpr const char* SKILL_KEYS[] = {"Leading", "Soldiering", "Scavenging", "Building", "Science"};

// Each skill adds a text and a button, "skillLeading" and "symbolLeading" for the first, making 15
// parts with the five fixed ones. The spellings must match Pellin::SKILLS, whose keys are used
// later to look the parts up.
const PartList PellinEditorMenu::PARTS = [] {
    PartList parts{
        {"pellinName", PartKind::TEXT},    {"status", PartKind::BUTTON}, {"equipButton", PartKind::BUTTON},
        {"bodyContainer", PartKind::CLIP}, {"bodyMask", PartKind::CLIP},
    };
    for (const std::string skill : SKILL_KEYS) {
        parts.push_back({"skill" + skill, PartKind::TEXT});
        parts.push_back({"symbol" + skill, PartKind::BUTTON});
    }
    return parts;
}();

PellinEditorMenu::PellinEditorMenu(const ClipPtr& clip) : Menu(clip) {
    setName("pellinEditorMenu");
    parts_ = Parts(gfx_, PARTS, "pellinEditorMenu");

    auto name = nameField();
    name->setType(TextField::Type::Input);
    name->setMaxChars(MAX_NAME_CHARS);
    name->setRestrict(NAME_CHARACTERS);
    fittedName_ = FittedText(name);
    // Typing just refits the text; the survivor is renamed when the field loses focus.
    name->addEventListener(Event::CHANGE, [this](Event&) { fittedName_.fit(); });
    name->addEventListener(FocusEvent::FOCUS_OUT, [this](Event&) { nameChanged(); });
    // Enter puts the name down as a click elsewhere does.
    name->addEventListener(KeyboardEvent::KEY_DOWN, [field = name.get()](Event& event) {
        // Dropping the focus sets off the focus-out listener, which does the renaming, so nothing
        // is saved here. The field is held as a bare pointer because it owns this listener; a
        // shared one would make it keep itself alive.
        auto* key = dynamic_cast<KeyboardEvent*>(&event);
        if (!key || key->keyCode != platform::display::Keyboard::ENTER) return;
        if (auto* stage = dynamic_cast<platform::stage::Stage*>(field->stage())) stage->setFocus(nullptr);
    });

    equipButton_ = OstrelButton::replaceButton(
        parts_.button("equipButton"), [this] { equipClicked(); }, std::string("装备"));

    Utils::clearChildren(bodyContainer());
    pellinBody_ = std::make_shared<PellinBody>();
    // The frame is not put on the card; it holds the body for snapshotPortrait to draw from.
    portraitFrame_ = std::make_shared<DisplayObjectContainer>();
    portraitFrame_->addChild(pellinBody_);
    // Standing on the photo's lower edge, in the middle.
    const auto photo = parts_.clip("bodyMask")->getBounds(bodyContainer().get());
    pellinBody_->setScaleX(PORTRAIT_SCALE);
    pellinBody_->setScaleY(PORTRAIT_SCALE);
    // At a scale of 1, a photo with x 0, width 160 and bottom 200 puts the portrait at x (160 -
    // 120) / 2 = 20 and y 200 - 118 = 82.
    pellinBody_->setPosition(photo.x + (photo.width - PORTRAIT_WIDTH * PORTRAIT_SCALE) / 2,
                             photo.bottom() - PORTRAIT_HEIGHT * PORTRAIT_SCALE);

    for (const auto& skill : Pellin::SKILLS) {
        // No press action is given to these symbols, so the hand cursor is switched off.
        if (auto symbol = OstrelButton::replaceButton(parts_.button("symbol" + skill)))
            symbol->setUseHandCursor(false);
    }
    parts_.button("status")->setUseHandCursor(false);
}

PellinEditorMenu::~PellinEditorMenu() = default;

std::shared_ptr<TextField> PellinEditorMenu::skillField(const std::string& skill) const {
    return parts_.text("skill" + skill);
}

std::string PellinEditorMenu::statusTooltip() const {
    // drawStatus writes the same text into each field this search finds, so the first one stands
    // for all.
    auto fields = Utils::buttonClasses<TextField>(statusButton(), isStatus());
    return fields.empty() ? std::string() : fields.front()->text();
}

void PellinEditorMenu::showPellin(const fort::PellinPtr& pellin) {
    pellin_ = pellin;
    // None is remembered, but the card keeps what it last drew.
    if (!pellin) return;
    const Pellin& p = *pellin;
    auto gui = game::Context::gui;
    // An equipment list open for somebody else is no longer his to use.
    if (gui && gui->equipmentMenu->showing() && gui->equipmentMenu->equippingPellin() != pellin) {
        gui->equipmentMenu->hide();
    }

    fittedName_.setText(p.pellinName());
    for (const auto& skill : Pellin::SKILLS) {
        // Skill points are tenths of a level: 25 shows as 2.5.
        skillField(skill)->setText(Utils::roundNumber(p.getSkillValue(skill) / 10.0, 1));
    }
    drawStatus();
    gfx_->setColorTransform(p.dead ? OstrelButton::DISABLED_COLOR : platform::display::ColorTransform{});
    auto own = p.mission();
    // His item can be changed while he is alive and has either no mission or one still open to
    // editing.
    equipButton_->enabled(!p.dead && (!own || own->isEditable()));
    // The body must be drawn before the snapshot, which is a still picture and does not follow
    // later changes.
    pellinBody_->showPellin(pellin);
    snapshotPortrait();
    show();
}

void PellinEditorMenu::drawStatus() {
    const Pellin& p = *pellin_;
    const bool away = p.onStartedMission();
    // A mission not yet started leaves this empty, so he shows neither the mission mark nor its
    // text.
    auto own = away ? p.mission() : nullptr;
    auto status = statusButton();
    for (const auto& found : Utils::buttonClasses(status, isStatus())) {
        auto symbol = std::dynamic_pointer_cast<DisplayObjectContainer>(found);
        if (!symbol) continue;
        if (auto dead = symbol->getChildByName("dead")) dead->setVisible(p.dead);
        auto mission = symbol->getChildAs<DisplayObjectContainer>("mission");
        if (!mission) continue;
        mission->setVisible(away);
        if (auto days = mission->getChildAs<TextField>("days"); days && own)
            days->setText(own->daysToGoDisplay());
    }
    // The cause of death comes as the game's simple HTML, his name in it escaped.
    std::string html;
    // Death takes precedence over a mission; with neither, the empty text wipes what the last
    // survivor left.
    if (p.dead) {
        html = game::TextManager::filterText(p.howDied, pellin_, true);
    } else if (own) {
        // The action text is treated as plain, so it is escaped before it goes into the fields as
        // HTML.
        html = platform::text::escapeHtml(sentenceCase(own->actionText));
    }
    for (const auto& field : Utils::buttonClasses<TextField>(status, isStatus())) field->setHtmlText(html);
}

void PellinEditorMenu::snapshotPortrait() {
    auto holder = bodyContainer();
    const auto photo = parts_.clip("bodyMask")->getBounds(holder.get());
    Utils::clearChildren(holder);
    auto snapshot = Utils::bitmapize(portraitFrame_, 0, photo);
    snapshot->setMouseEnabled(false);
    snapshot->setMouseChildren(false);
    holder->addChild(snapshot);
}

void PellinEditorMenu::equipClicked() {
    auto gui = game::Context::gui;
    if (!gui) return;
    // The button works as a toggle: with the list open, a press closes it and takes no item back.
    if (gui->equipmentMenu->showing()) {
        gui->equipmentMenu->hide();
        return;
    }
    if (!pellin_) return;
    const fort::PellinPtr pellin = pellin_;
    // His own item goes back to the store first, so the list offers it again among the free ones.
    const bool tookBack = [&] {
        auto item = pellin->equipment();
        if (!item) return false;
        // Clearing the holder frees the item, and showPellin then redraws him without it. Nothing
        // in this method returns it if no item is chosen.
        item->pellin = nullptr;
        showPellin(pellin);
        return true;
    }();
    gui->equipmentMenu->toggleEquipping(pellin);
    redrawRow(false);
    // What he carried counted in the open mission's figures.
    if (tookBack && gui->missionMenu->showing()) gui->missionMenu->updateMission();
}

void PellinEditorMenu::nameChanged() {
    if (!pellin_) return;
    const std::string typed = nameField()->text();
    const std::string trimmed = Utils::trimSpaces(typed);
    // A blank name, or one that differs by outer spaces alone, changes nothing: " Ana " typed for
    // Ana stops here.
    if (trimmed.empty() || trimmed == pellin_->pellinName()) return;
    pellin_->pellinName(typed);
    redrawRow(true);
}

void PellinEditorMenu::redrawRow(bool rosterFirst) const {
    auto gui = game::Context::gui;
    if (!gui || !pellin_) return;
    const bool roster = gui->pellinsMenu->showing();
    const bool mission = gui->missionMenu->showing();
    // At most one list is redrawn. With both menus open, rosterFirst picks the roster and
    // otherwise the mission's list is taken; with one open, that one is redrawn either way.
    if (rosterFirst ? roster : !mission && roster) {
        gui->pellinsMenu->pellinsList->updatePellin(pellin_);
    } else if (mission) {
        gui->missionMenu->pellinsList->updatePellin(pellin_);
    }
}

}  // namespace tolvane2::gui::pellins
