/*
 * Keeps one in-memory profile behind static accessors and hands it to SaveManager::autosavePlayer
 * after a change. The setters write the value first and then call save, which does nothing until
 * loadComplete has set doneLoading, so values set during loading are not written back half
 * complete. The win and ending queries are worked out from the statistics on each call rather than
 * stored.
 */
#include "tolvane2/game/Player.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/SaveManager.h"

namespace tolvane2::game {

namespace {

struct Profile {
    bool music = true;
    bool sound = true;
    bool harshLanguage = false;
    bool tutorial = true;
    std::optional<std::string> username;
    std::map<std::string, std::string> stats;
    bool doneLoading = false;
};

// The function-local static is built on the first call, so the profile exists whichever part of
// the program asks first.
Profile& profile() {
    static Profile p;
    return p;
}

bool isStat(const std::string& key) {
    return std::find(Player::STATS.begin(), Player::STATS.end(), key) != Player::STATS.end();
}

}  // namespace

// ---- Options ----

bool Player::music() {
    return profile().music;
}
void Player::music(bool on) {
    profile().music = on;
    // Before loading is done the option is stored silently. An unset callback is skipped, since
    // calling an empty std::function would throw.
    if (profile().doneLoading && musicSwitched) musicSwitched(on);
    save();
}

bool Player::sound() {
    return profile().sound;
}
void Player::sound(bool on) {
    profile().sound = on;
    save();
}

bool Player::harshLanguage() {
    return profile().harshLanguage;
}
void Player::harshLanguage(bool on) {
    profile().harshLanguage = on;
    save();
}

bool Player::tutorial() {
    return profile().tutorial;
}
void Player::tutorial(bool on) {
    profile().tutorial = on;
    save();
}

std::optional<std::string> Player::username() {
    return profile().username;
}
void Player::username(const std::optional<std::string>& name) {
    profile().username = (name && *name == "null") ? std::optional<std::string>("") : name;
    save();
}

// ---- Lifetime statistics ----

std::optional<std::string> Player::getStat(const std::string& key) {
    if (!isStat(key)) {
        Utils::logError("Unknown statName in Player.getStat: " + key);
        return std::nullopt;
    }
    auto it = profile().stats.find(key);
    if (it == profile().stats.end()) return std::nullopt;
    return it->second;
}

long long Player::getStatNumber(const std::string& key) {
    auto value = getStat(key);
    if (!value) return 0;
    // Exactly one whole number, blanks around it allowed; "12abc" or "1.5" are not numbers.
    std::string text = Utils::trimSpaces(*value);
    // from_chars takes a minus sign but no plus, so one leading plus is removed: "+12" reads 12.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    long long number = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = std::from_chars(begin, end, number);
    // A number too large for a long long sets ec and so also counts as 0.
    if (text.empty() || ec != std::errc() || stop != end) return 0;
    return number;
}

void Player::setStat(const std::string& key, const std::string& value) {
    if (!isStat(key)) {
        Utils::logError("Unknown statName in Player.setStat: " + key);
        return;
    }
    profile().stats[key] = value;
    save();
}

void Player::setStat(const std::string& key, long long value) {
    setStat(key, std::to_string(value));
}

bool Player::hasWonGame() {
    auto best = getStat(STAT_BEST_WON_DIFFICULTY);
    return !Utils::isEmpty(best);
}

bool Player::hasWonImpossible() {
    // An unset statistic compares unequal to any text, so it counts as not won.
    return getStat(STAT_BEST_WON_DIFFICULTY) == DifficultyManager::MODE_NIGHTMARE;
}

bool Player::endingsContain(const std::string& ending) {
    auto endings = getStat(STAT_ENDINGS_FOUND);
    if (!endings || endings->empty()) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = endings->find(',', start);
        // Compares the whole entry between two commas, so with "win,loseAll" stored, "lose" is not
        // found.
        if (endings->compare(start, comma == std::string::npos ? std::string::npos : comma - start, ending) ==
            0) {
            return true;
        }
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

bool Player::hasLostGame() {
    return endingsContain("lose");
}

bool Player::hasAllFiveEndings() {
    for (const auto& ending : events::plot::PlotManager::storyEndings()) {
        if (!endingsContain(ending)) return false;
    }
    return true;
}

// ---- Loading ----

bool Player::doneLoading() {
    return profile().doneLoading;
}

void Player::loadComplete() {
    profile().doneLoading = true;
    // Comes after doneLoading is set, so this change is saved at once.
    if (Config::DISABLE_TUTORIAL) tutorial(false);
}

void Player::save() {
    // Before the stored profile is in, saving would overwrite it with defaults.
    if (!profile().doneLoading) return;
    SaveManager::autosavePlayer();
}

void Player::reset() {
    // doneLoading falls back to false too, so later changes stay in memory until loadComplete is
    // called again; musicSwitched keeps its callback.
    profile() = Profile{};
    firstPlay = true;
}

}  // namespace tolvane2::game
