/*
 * Builds a report page and applies its changes to the running fort. The constructor settles who is
 * mentioned and who reports; texts are then filled and gathered as candidates, one of which is
 * picked when the page is first read. Food and morale are changed in the fort and read back, so
 * the page holds the difference that really took effect. Without a running fort, food, morale and
 * found items are left alone, while plain figures are still recorded.
 */
#include "tolvane2/events/Result.h"

#include <algorithm>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/TextManager.h"

namespace tolvane2::events {

using fort::PellinList;
using fort::PellinManager;
using fort::PellinPtr;
using game::Context;

// TYPE_OPTIONS_OUTCOME is not listed, so a walk over this order does not reach an outcome page.
const std::vector<std::string> Result::TYPES{TYPE_WIN,     TYPE_ATTACK, TYPE_STARVATION, TYPE_TECH,
                                             TYPE_OPTIONS, TYPE_EVENT,  TYPE_MISSION,    TYPE_NOTHING};

const std::vector<std::string> Result::STATS{
    STAT_KILLED_PELLINS, STAT_INJURED_PELLINS, STAT_FOOD,           STAT_FOUND_PELLINS, STAT_MORALE,
    STAT_HOUSES,         STAT_SQUARES,         STAT_KILLED_ZOMBIES, STAT_EQUIPMENT,     STAT_DEFENSE};

namespace {

PellinList livingPellins() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : PellinList{};
}

// The text as the player reads it: without the red-text markup.
std::string withoutRedText(std::string text) {
    // Marking an empty string leaves just the two tags, which are then split where the closing one
    // begins. The tags need not be spelled out here, but both must be non-empty, or the search
    // below would match everywhere.
    const std::string open = game::TextManager::redText("");
    const std::string openTag = open.substr(0, open.find("</"));
    const std::string closeTag = open.substr(openTag.size());
    for (const std::string& tag : {openTag, closeTag}) {
        // After an erase the search goes on at the same index, because the following text has
        // moved up to it.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    }
    return text;
}

}  // namespace

Result::Result(std::string type, const std::optional<std::string>& title, const SquarePtr& square,
               const std::optional<std::string>& text, const PellinPtr& suppliedMentionedPellin,
               const std::optional<PellinList>& pellins) {
    // The order matters: it fixes what the title sees and which draws are taken.
    if (auto fort = Context::fort) day = fort->day;
    this->type = std::move(type);
    // The title sees only the city and the default words: nothing else is recorded yet.
    _title = filter(title.value_or(""), nullptr);
    // Tells a missing title from an empty one: nullResult passes "" and counts as titled.
    titled_ = title.has_value();
    if (square) squares.push_back(square);
    if (pellins) _pellins = *pellins;

    // A supplied survivor joins the page's list only when that list is empty; otherwise he may be
    // mentioned without being in it.
    if (suppliedMentionedPellin) {
        _mentionedPellin = suppliedMentionedPellin;
        if (_pellins.empty()) _pellins.push_back(suppliedMentionedPellin);
    } else {
        _mentionedPellin = PellinManager::pickPellinToHurt(_pellins);
    }

    // With a single survivor, the one just drawn could only be that same person, so the supplied
    // one, or null, is passed instead.
    if (_pellins.size() == 1) {
        _reportingPellin = PellinManager::findSeniorPellin(_pellins, false, suppliedMentionedPellin);
    } else {
        _reportingPellin = PellinManager::findSeniorPellin(_pellins, false, _mentionedPellin);
    }
    // Nobody on the page can report, so the reporter is sought among all the living.
    if (!_reportingPellin) {
        _reportingPellin = PellinManager::findSeniorPellin(livingPellins(), false, _mentionedPellin);
    }

    // Comes last, since filling the tags needs the mentioned survivor, the list and the squares.
    if (text) addText(*text);
}

std::shared_ptr<Result> Result::nullResult() {
    auto result = std::make_shared<Result>(TYPE_NOTHING, "");
    // Pushed directly so that text() answers an empty string rather than no value.
    result->possibleText.push_back("");
    return result;
}

// Squares and killed survivors are taken as they stand at the call; a death recorded later does
// not alter texts already filled.
std::string Result::filter(const std::string& text, const PellinPtr& pellin) const {
    return game::TextManager::filterText(text, pellin, _pellins.size() > 1, killedPellins, squares);
}

void Result::addText(const std::string& text, const PellinPtr& pellin) {
    possibleText.push_back(filter(text, pellin ? pellin : _mentionedPellin));
    if (Config::DEBUG_MODE) {
        // Long pages overflow the report's paper.
        const std::string plain = withoutRedText(possibleText.back());
        // Counts characters, not bytes: a Chinese character usually takes three bytes in UTF-8, so
        // 100 of them would already measure 300.
        const std::size_t length = codePointCount(plain);
        if (length > 200) Utils::log("LONG result text (" + toText(length) + "): " + plain);
    }
}

// Unlike the constructor, this fills the tags for the mentioned survivor, so a title that names
// him has to be set here.
void Result::title(const std::string& value) {
    _title = filter(value, _mentionedPellin);
    titled_ = true;
}

// Once a non-empty text is picked it stays, and candidates added later no longer count. With no
// candidates the answer is no value.
std::optional<std::string> Result::text() {
    if (Utils::isEmpty(_text) && !possibleText.empty()) _text = Utils::pickRandom(possibleText);
    return _text;
}

// Replaces all squares with this one; null leaves the page without any.
void Result::square(const SquarePtr& value) {
    squares.clear();
    if (value) squares.push_back(value);
}

// Reading may change the stored reporter. A dead or injured one is replaced from the living, and
// the answer is null if nobody is found.
PellinPtr Result::reportingPellin() {
    if (!_reportingPellin) return nullptr;
    if (_reportingPellin->dead || _reportingPellin->isInjured()) {
        Utils::log("Reporting pellin is dead or injured, swapping from ", _reportingPellin->pellinName());
        _reportingPellin = PellinManager::findSeniorPellin(livingPellins(), false, _mentionedPellin);
        if (!_reportingPellin) return nullptr;
    }
    // Prefers that someone other than the mentioned survivor tells the story. If the page has no
    // other healthy survivor, he reports on himself.
    if (_reportingPellin == _mentionedPellin) {
        for (const auto& p : _pellins) {
            if (p && !p->dead && !p->isInjured() && p != _mentionedPellin) {
                _reportingPellin = p;
                break;
            }
        }
    }
    return _reportingPellin;
}

int Result::getStat(const std::string& stat) const {
    auto it = statChanges.find(stat);
    return it == statChanges.end() ? 0 : it->second;
}

void Result::addStatChange(const std::string& stat, int change) {
    statChanges[stat] = getStat(stat) + change;
    auto fort = Context::fort;
    // Only gains reach the score: 5 zombies killed add 5, while a morale change of -5 is recorded
    // on the page and leaves the score alone.
    if (!fort || change <= 0) return;
    if (stat == STAT_KILLED_ZOMBIES) fort->addScore(fort::Fort::SCORE_ZOMBIES_KILLED, change);
    if (stat == STAT_MORALE) fort->addScore(fort::Fort::SCORE_MORALE_GAINED, change);
}

// A food change of 12 reads "+12", but 12 killed zombies read "12", as those counts carry no sign.
// Zero gives an empty text.
std::string Result::getStatChangeText(const std::string& statName) const {
    int value = getStat(statName);
    if (value == 0) return "";
    if (statName == STAT_KILLED_ZOMBIES || statName == STAT_KILLED_PELLINS) return toText(value);
    return value > 0 ? "+" + toText(value) : toText(value);
}

void Result::addFood(int numFood) {
    auto fort = Context::fort;
    if (!fort) return;
    int before = fort->numFood();
    fort->numFood(before + numFood);
    // Records what the store really changed by: if 8 are to be taken from 5 and the store stops at
    // 0, the page says -5.
    addStatChange(STAT_FOOD, fort->numFood() - before);
}

// Answers the change that took effect, which may be smaller than asked, or 0 without a fort.
int Result::addMorale(int numMorale) {
    auto fort = Context::fort;
    if (!fort) return 0;
    int before = fort->morale();
    fort->morale(before + numMorale);
    int change = fort->morale() - before;
    addStatChange(STAT_MORALE, change);
    return change;
}

void Result::addEquipment(const fort::EquipmentPtr& equipment) {
    auto fort = Context::fort;
    if (!fort || !equipment) return;
    auto& items = fort->equipment;
    // Appending it twice would make one item count as two in the store.
    if (std::find(items.begin(), items.end(), equipment) != items.end()) {
        Utils::logError("fort already contains equipment.", equipment->toString());
    } else {
        items.push_back(equipment);
    }
    // Listed and counted as found even when the fort already held the item.
    foundEquipment.push_back(equipment);
    addStatChange(STAT_EQUIPMENT, 1);
}

// Without a fort the item is still released and listed as lost. No figure is recorded, unlike in
// addEquipment.
void Result::loseEquipment(const fort::EquipmentPtr& equipment) {
    if (!equipment) return;
    auto fort = Context::fort;
    if (fort) {
        auto& items = fort->equipment;
        auto it = std::find(items.begin(), items.end(), equipment);
        if (it == items.end()) {
            Utils::logError("Can't lose equipment we don't have.", equipment->toString());
        } else {
            items.erase(it);
        }
    }
    equipment->pellin = nullptr;
    lostEquipment.push_back(equipment);
}

void Result::killMentionedPellin(const std::string& reason) {
    if (!_mentionedPellin) {
        Utils::logError("No mentioned pellin to kill.");
        return;
    }
    if (_mentionedPellin->dead) {
        Utils::logError("Mentioned pellin is already dead", _mentionedPellin->toString());
        return;
    }
    if (auto roster = Context::pellinManager) roster->killPellin(_mentionedPellin, reason);
    // The roster gives no answer that is used here, so the dead flag decides. Without a roster
    // nothing is killed, and neither count nor morale changes.
    if (!_mentionedPellin->dead) {
        Utils::logError("Failed to kill mentioned pellin", _mentionedPellin->toString());
        return;
    }
    killedPellins.push_back(_mentionedPellin);
    addStatChange(STAT_KILLED_PELLINS, 1);
    addMorale(-5);
}

// For survivors already killed elsewhere: it records the death and does not cause it. Refusing a
// repeat keeps one death from counting twice or costing morale twice.
void Result::addKilledPellin(const PellinPtr& pellin, bool loseMorale) {
    if (!pellin) return;
    if (Utils::vectorContains(killedPellins, pellin)) {
        Utils::logError("Result already contains killed pellin", pellin->toString());
        return;
    }
    if (!pellin->dead) {
        Utils::logError("Pellin isn't dead in result.addKilledPellin", pellin->toString());
        return;
    }
    killedPellins.push_back(pellin);
    addStatChange(STAT_KILLED_PELLINS, 1);
    if (loseMorale) addMorale(-5);
}

// The injury must be in place before this call. Each survivor counts once per page and costs 5
// morale, with no way to waive it.
void Result::addInjuredPellin(const PellinPtr& pellin) {
    if (!pellin) return;
    if (Utils::vectorContains(injuredPellins, pellin)) {
        Utils::logError("Result already contains injured pellin", pellin->toString());
        return;
    }
    if (!pellin->isInjured()) {
        Utils::logError("Pellin isn't injured in result.addInjuredPellin", pellin->toString());
        return;
    }
    injuredPellins.push_back(pellin);
    addStatChange(STAT_INJURED_PELLINS, 1);
    addMorale(-5);
}

// Records the find on the page only; the roster is not touched here, and a repeat would count
// twice.
void Result::addFoundPellin(const PellinPtr& pellin) {
    if (!pellin) return;
    foundPellins.push_back(pellin);
    addStatChange(STAT_FOUND_PELLINS, 1);
}

std::string Result::toString() const {
    return "Result[type=" + type + ", title=" + _title + "]";
}

}  // namespace tolvane2::events
