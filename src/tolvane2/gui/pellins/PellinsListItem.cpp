/*
 * Draws one survivor's row in each look of its button and turns a click into a change of the
 * list's selection. The list calls update, which writes name, status and badges into the looks,
 * passes the row's availability on to the platform button and ends with setSelected for the
 * highlight. The selection itself lives in the list, not here. The row knows its list by a plain
 * pointer that detach clears, so the methods check it before use.
 */
#include "tolvane2/gui/pellins/PellinsListItem.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::gui::pellins {

using fort::Pellin;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

// The drawn row names its badge slots job1 to job3, which update builds from this count.
constexpr int MAX_BADGES = 3;

std::shared_ptr<DisplayObjectContainer> child(const std::shared_ptr<DisplayObject>& parent,
                                              const char* name) {
    // A null parent, or one that is no container, gives null here, so lookups can be chained and
    // only the last result checked.
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? container->getChildAs<DisplayObjectContainer>(name) : nullptr;
}

std::shared_ptr<TextField> field(const std::shared_ptr<DisplayObject>& parent, const char* name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? container->getChildAs<TextField>(name) : nullptr;
}

std::string lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values, which a
    // plain char may hold for accented letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The up, over and down looks of the drawn row.
std::vector<std::shared_ptr<DisplayObject>> looks(const OstrelButton::ButtonPtr& drawn) {
    if (!drawn) return {};
    // setSelected pairs these by position with its opacities, so the order up, over, down matters;
    // an entry may be null.
    return {drawn->upState(), drawn->overState(), drawn->downState()};
}

}  // namespace

std::shared_ptr<PellinsListItem> PellinsListItem::create(const fort::PellinPtr& pellin, PellinsList* list) {
    auto row = std::make_shared<PellinsListItem>(pellin, list);
    auto drawn = platform::symbols::SymbolLibrary::shared().createAs<SimpleButton>(GFX_CLASS);
    if (!drawn) {
        Utils::logError("No drawn survivor row ", GFX_CLASS);
        // A plain button stands in for the missing symbol, so the list still gets a row it can
        // place and redraw.
        drawn = std::make_shared<SimpleButton>();
    }
    // The row must already be held by a shared pointer here, since it is handed over as the button
    // that replaces the drawn one.
    OstrelButton::replaceButton(drawn, nullptr, std::nullopt, true, row, false);
    return row;
}

PellinsListItem::PellinsListItem(const fort::PellinPtr& pellin, PellinsList* list)
    : pellin_(pellin), pellinsList_(list) {}

bool PellinsListItem::busyOnMission() const {
    auto own = pellin_ ? pellin_->mission() : nullptr;
    if (!own) return false;
    // In the roster the list has no mission, so being on any mission counts. On the mission screen
    // the crew of the mission shown is not busy, and its members can still be taken off.
    return !pellinsList_ || own != pellinsList_->mission;
}

bool PellinsListItem::enabled() const {
    if (!pellinsList_ || !pellinsList_->isMissionMenu) return true;
    if (!pellin_ || pellin_->dead) return false;
    if (pellinsList_->mission && !pellinsList_->mission->isEditable()) return false;
    return !busyOnMission();
}

void PellinsListItem::update() {
    if (!pellin_) return;
    const bool busy = busyOnMission();
    // Kept only when he is away on another mission, as the days left are written for that case
    // alone.
    auto own = busy ? pellin_->mission() : nullptr;

    // The badges: the best skills of level 1 or more, at most three, the best in the last slot used.
    std::vector<std::string> kept;
    for (const auto& skill : pellin_->orderedSkills()) {
        if (static_cast<int>(kept.size()) >= MAX_BADGES) break;
        if (pellin_->getSkillLevel(skill) >= 1) kept.push_back(skill);
    }

    // The dead are grey in both lists; someone away is grey on the mission screen but keeps his
    // colours in the roster.
    const bool grey = pellin_->dead || (pellinsList_ && pellinsList_->isMissionMenu && busy);
    for (const auto& look : looks(originalButton)) {
        auto inner = child(look, "inner");
        if (!inner) continue;
        if (auto name = field(inner, "pellinName")) {
            // Each look has its own text field and so its own fitter, made at the first redraw and
            // used again at later ones.
            names_.try_emplace(name.get(), name).first->second.setText(pellin_->pellinName());
        }
        if (auto status = child(inner, "status")) {
            if (auto dead = status->getChildByName("dead")) dead->setVisible(pellin_->dead);
            auto mission = child(status, "mission");
            if (mission) mission->setVisible(busy);
            if (auto days = field(mission, "days"); days && own) days->setText(own->daysToGoDisplay());
        }
        for (int slot = 0; slot < MAX_BADGES; ++slot) {
            auto badge = child(inner, ("job" + std::to_string(slot + 1)).c_str());
            if (!badge) continue;
            const int count = static_cast<int>(kept.size());
            if (slot >= count) {
                badge->setVisible(false);
                continue;
            }
            // The kept skills run best first and the slots are filled backwards: with two kept,
            // job1 shows the second best, job2 the best, and job3 is hidden.
            const std::string& skill = kept[static_cast<std::size_t>(count - 1 - slot)];
            badge->setVisible(true);
            Utils::toggleChildVisibility(badge, lower(Pellin::getJobName(skill)));
            if (auto level = field(badge, "level")) {
                // Set after the toggle, so the level shows whatever the toggle did to the badge's
                // other children.
                level->setVisible(true);
                level->setText(std::to_string(pellin_->getSkillLevel(skill)));
            }
        }
        // Set on each redraw, also when not grey, so that a survivor who has come back gets his
        // colours again. The highlight lies beside this part and is not tinted.
        inner->setColorTransform(grey ? DISABLED_COLOR : platform::display::ColorTransform{});
    }
    // The platform's own switch follows the reading, so a press on a row that cannot be picked is
    // silent; the row keeps its colours, the grey above says why.
    SimpleButton::setEnabled(enabled());
    setSelected();
}

void PellinsListItem::setSelected() {
    const bool selected = pellinsList_ && pellinsList_->isSelected(pellin_.get());
    const bool active = enabled();
    // Opacities for up, over and down. A selected row is fully lit in each; an unselected one
    // shows 0, 0.33 and, while pressed, 1 if it can be picked or 0.33 if not.
    const double alphas[3] = {selected ? 1.0 : 0.0, selected ? 1.0 : 0.33, selected || active ? 1.0 : 0.33};
    int i = 0;
    for (const auto& look : looks(originalButton)) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(look);
        if (auto highlight = container ? container->getChildByName("highlight") : nullptr)
            highlight->setAlpha(alphas[i]);
        // Counted also for a missing look, so the later ones keep their own opacity.
        ++i;
    }
}

void PellinsListItem::buttonClicked() {
    PellinsList* list = pellinsList_;
    if (!list || !pellin_) return;
    // Asked anew, because the mission or the survivor may have changed since the row was last
    // redrawn; he is then shown on the card but not picked.
    if (!enabled()) {
        PellinsList::showPellin(pellin_);
    } else if (list->isMissionMenu) {
        auto& selected = list->selectedPellins;
        auto at = std::find(selected.begin(), selected.end(), pellin_);
        if (at != selected.end()) {
            selected.erase(at);
        } else {
            selected.push_back(pellin_);
        }
        PellinsList::showPellin(pellin_);
        // Comes after the crew has changed, so the mission screen reads the new one.
        if (auto gui = game::Context::gui) gui->missionMenu->updateMission();
    } else {
        list->selectOnlyPellin(pellin_);
    }
    setSelected();
}

}  // namespace tolvane2::gui::pellins
