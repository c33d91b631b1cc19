/*
 * Fills a drawn list clip with one row per survivor and keeps the selection those rows show. The
 * work runs through update: it copies the roster, drops the unsuited, sorts, picks a crew for a
 * mission not yet started and then lays the rows out in that order. Rows are kept by survivor
 * number between fills and ask the list back whether they are selected, so the selection has to be
 * settled before a row is redrawn. A click comes in from the row, which changes the selection here
 * or calls selectOnlyPellin.
 */
#include "tolvane2/gui/pellins/PellinsList.h"

#include <algorithm>
#include <cctype>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsListItem.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::gui::pellins {

using fort::Pellin;
using fort::PellinList;
using fort::PellinPtr;
using platform::display::DisplayObjectContainer;

namespace {

// Everything the order asks of one survivor, read once per sort.
struct SortKey {
    PellinPtr pellin;
    bool dead = false;
    bool available = false;
    bool selected = false;
    int missionScore = 0;
    // The place of his best skill in SKILLS_PLUS_NONE, so groups follow that list's order and not
    // the alphabet.
    std::size_t group = 0;
    int level = 0;
    std::string name;
};

// Names as a reader orders them: letters alike whatever their case, then by their exact spelling.
int compareNames(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached when both have the same length and the same letters: "Ann" and "ann" are told apart
    // here, the capital first by its byte value.
    return a.compare(b);
}

// How well he suits the mission, higher being better. The mission's skills are added up, but
// SKILL_NONE asks for the unskilled and sets the score instead: a highest level of 3 gives 10 - 3
// = 7. The result is held at 0 or above.
int missionScore(const Pellin& pellin, const mission::Mission& mission) {
    int score = 0;
    for (const auto& skill : mission.bestPellinSkills) {
        if (skill == Pellin::SKILL_NONE) {
            score = 10 - pellin.highestLevel();
        } else {
            score += pellin.getSkillValue(skill);
        }
    }
    return std::max(score, 0);
}

}  // namespace

PellinsList::PellinsList(ClipPtr gfx, bool isMissionMenu)
    : isMissionMenu(isMissionMenu), gfx_(std::move(gfx)) {
    auto window = gfx_ ? gfx_->getChildAs<DisplayObjectContainer>("scrollingBox") : nullptr;
    pellinsContainer_ = window ? window->getChildAs<DisplayObjectContainer>("content") : nullptr;
    auto bar = gfx_ ? gfx_->getChildAs<DisplayObjectContainer>("scrollbar") : nullptr;
    if (!pellinsContainer_ || !bar) {
        Utils::logError("Survivor list needs scrollingBox.content and scrollbar in ",
                        gfx_ ? gfx_->name() : std::string("no list"));
        // A container of its own, shown nowhere, lets the other methods fill the list without
        // checking for null; bar_ stays empty, so no scrollbar is made either.
        pellinsContainer_ = std::make_shared<DisplayObjectContainer>();
        return;
    }
    // The art draws the window's shape; only code can make it the window's mask.
    if (!window->mask()) {
        auto shape = window->getChildByName("mask");
        if (!shape) shape = gfx_->getChildByName("mask");
        if (shape) window->setMask(shape);
    }
    // Rows of a list made before this one go with it.
    Utils::clearChildren(pellinsContainer_);
    bar_ = bar;
    makeScrollbar();
}

void PellinsList::makeScrollbar() {
    // The wheel is heard on the stage: an interface built away from one (a test, a soak run) gets
    // its bar once the list is first filled.
    if (scrollbar_ || !bar_ || !game::Context::stage()) return;
    // Tried by the constructor and again by each update; once the bar exists the check above makes
    // further calls do nothing.
    scrollbar_ = std::make_unique<Scrollbar>(bar_, pellinsContainer_);
}

PellinsList::~PellinsList() {
    // Rows are shared and may outlive the list, for instance while one is handling a click, so
    // each loses its plain pointer back. The parent is checked because a newer list on the same
    // clip may already have cleared the container.
    for (const auto& [id, row] : pellinsListItems_) {
        row->detach();
        if (row->parent() == pellinsContainer_.get()) pellinsContainer_->removeChild(row.get());
    }
}

bool PellinsList::isSelected(const Pellin* pellin) const {
    return std::any_of(selectedPellins.begin(), selectedPellins.end(),
                       [pellin](const PellinPtr& p) { return p.get() == pellin; });
}

std::shared_ptr<PellinsListItem> PellinsList::itemFor(const Pellin* pellin) const {
    if (!pellin) return nullptr;
    auto it = pellinsListItems_.find(pellin->pellinId);
    // The number alone is not enough: another survivor object may carry a number seen before. Its
    // old row is then not returned, and update makes a new one in its place.
    if (it == pellinsListItems_.end() || it->second->pellin().get() != pellin) return nullptr;
    return it->second;
}

PellinPtr PellinsList::firstPellin() const {
    return pellins_.empty() ? nullptr : pellins_.front();
}

void PellinsList::showPellin(const PellinPtr& pellin) {
    if (!pellin) return;
    if (auto gui = game::Context::gui) gui->pellinEditorMenu->showPellin(pellin);
}

void PellinsList::update(const MissionPtr& forMission) {
    makeScrollbar();
    mission = forMission;
    auto roster = game::Context::pellinManager;
    // A copy, so that the filter and the sort below leave the roster's own list as it is.
    pellins_ = roster ? roster->allPellins : PellinList{};
    // A started mission brings its crew. For one not yet started the selection begins empty on
    // each call, so crew picked by hand before is replaced by a fresh pick.
    selectedPellins = mission && mission->started() ? mission->pellinsClone() : PellinList{};

    if (mission && mission->onlyAllowBestSkill) {
        const int minLevel = mission->minLevel();
        // The dead and the crew already chosen stay whatever their skills. For the others one
        // skill at the minimum is enough: with a minimum of 2, levels 1 and 2 keep him listed, 1
        // and 1 do not.
        std::erase_if(pellins_, [&](const PellinPtr& p) {
            if (p->dead || isSelected(p.get())) return false;
            for (const auto& skill : mission->bestPellinSkills) {
                if (p->getSkillLevel(skill) >= minLevel) return false;
            }
            return true;
        });
    }
    // Sorting comes before the picking, which takes survivors from the front. The order is not
    // worked out again afterwards, so those just picked keep their place.
    sortPellins();
    if (mission && !mission->started()) selectPellins();
    if (!selectedPellins.empty()) showPellin(selectedPellins.front());

    Utils::clearChildren(pellinsContainer_);
    for (std::size_t i = 0; i < pellins_.size(); ++i) {
        const PellinPtr& pellin = pellins_[i];
        auto row = itemFor(pellin.get());
        if (!row) {
            row = PellinsListItem::create(pellin, this);
            pellinsListItems_[pellin->pellinId] = row;
        }
        row->update();
        // The third row, i = 2, stands at 2 * 50 = 100. Rows of survivors left out stay in the map
        // but are not added to the container.
        row->setPosition(0, ROW_SPACING * static_cast<double>(i));
        pellinsContainer_->addChild(row);
    }
    if (scrollbar_) scrollbar_->resetToTop();
}

void PellinsList::sortPellins() {
    std::vector<SortKey> keys;
    keys.reserve(pellins_.size());
    const mission::Mission* forMission = mission.get();
    for (const auto& pellin : pellins_) {
        SortKey key;
        key.pellin = pellin;
        key.dead = pellin->dead;
        auto own = pellin->mission();
        // Being on the listed mission does not count against him. In the roster there is no such
        // mission, so anyone away sorts behind those at home.
        key.available = !own || own.get() == forMission;
        key.selected = isSelected(pellin.get());
        if (forMission) key.missionScore = missionScore(*pellin, *forMission);
        const std::string best = pellin->highestSkill();
        const auto& groups = Pellin::SKILLS_PLUS_NONE;
        // A skill missing from the list gets the index one past its end and so sorts after the
        // known groups.
        key.group = static_cast<std::size_t>(std::find(groups.begin(), groups.end(), best) - groups.begin());
        key.level = best == Pellin::SKILL_NONE ? 0 : pellin->getSkillLevel(best);
        // Quotation marks are left out of the comparison, so a name that begins with a quoted
        // nickname is sorted by the nickname's first letter.
        key.name = Utils::replaceAll(pellin->pellinName(), "\"", "");
        keys.push_back(std::move(key));
    }
    std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.dead != b.dead) return !a.dead;
        if (a.available != b.available) return a.available;
        if (a.selected != b.selected) return a.selected;
        if (a.missionScore != b.missionScore) return a.missionScore > b.missionScore;
        if (a.group != b.group) return a.group < b.group;
        if (a.level != b.level) return a.level < b.level;
        return compareNames(a.name, b.name) < 0;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) pellins_[i] = std::move(keys[i].pellin);
}

void PellinsList::selectPellins() {
    if (!mission) return;
    const int needed = mission->minPellinsRequired;
    // This counts everyone listed, also the dead and the busy; the loop below skips those and may
    // end with fewer than needed.
    if (needed > static_cast<int>(pellins_.size())) {
        Utils::logError("Not enough pellins to autoselect for mission: ", mission->toString());
        selectedPellins.clear();
        return;
    }
    for (const auto& pellin : pellins_) {
        if (static_cast<int>(selectedPellins.size()) >= needed) break;
        if (pellin->dead || !pellin->isIdle() || isSelected(pellin.get())) continue;
        // If A is picked and then B, the selection reads B, A, and update shows B on the card.
        selectedPellins.insert(selectedPellins.begin(), pellin);
    }
}

// Redraws the row where it stands. A new name may belong elsewhere in the order, but the row moves
// there at the next update.
void PellinsList::updatePellin(const PellinPtr& pellin) {
    if (!pellin) {
        Utils::logError("Can't update a null pellin.");
        return;
    }
    auto row = itemFor(pellin.get());
    if (!row) {
        Utils::logError("Can't find list item for pellin", pellin->toString());
        return;
    }
    row->update();
}

void PellinsList::selectOnlyPellin(const PellinPtr& pellin) {
    if (!pellin) return;
    auto row = itemFor(pellin.get());
    if (!row) {
        Utils::logError("Tried to select a pellin not in the list.", pellin->toString());
        return;
    }
    // The selection is emptied before the old rows are redrawn, because setSelected asks the list;
    // with the old entries still in it they would stay lit.
    const PellinList before = selectedPellins;
    selectedPellins.clear();
    for (const auto& old : before) {
        if (auto oldRow = itemFor(old.get())) oldRow->setSelected();
    }
    selectedPellins.push_back(pellin);
    row->setSelected();
    showPellin(pellin);
}

}  // namespace tolvane2::gui::pellins
