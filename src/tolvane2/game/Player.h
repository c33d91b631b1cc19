#pragma once
// The profile of the person playing, kept across games: four options, a user name and eight
// lifetime statistics. From the moment the stored profile has loaded, every change saves the whole
// profile at once; before that, changes stay in memory.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane2::game {

class Player {
  public:
    static inline const std::string STAT_HIGHEST_SCORE = "highestScore";
    static inline const std::string STAT_BEST_WON_DIFFICULTY = "bestWonDifficulty";
    static inline const std::string STAT_ENDINGS_FOUND = "endingsFound";
    static inline const std::string STAT_MOST_ZOMBIES_KILLED = "mostZombiesKilled";
    static inline const std::string STAT_CUMULATIVE_ZOMBIES_KILLED = "cumulativeZombiesKilled";
    static inline const std::string STAT_MAX_FORTIFIED = "maxFortified";
    static inline const std::string STAT_LAST_DIFFICULTY = "lastDifficulty";
    static inline const std::string STAT_LAST_CITY_SIZE = "lastCitySize";
    // In the order the profile is written and read.
    static inline const std::vector<std::string> STATS{STAT_HIGHEST_SCORE,
                                                       STAT_BEST_WON_DIFFICULTY,
                                                       STAT_ENDINGS_FOUND,
                                                       STAT_MOST_ZOMBIES_KILLED,
                                                       STAT_CUMULATIVE_ZOMBIES_KILLED,
                                                       STAT_MAX_FORTIFIED,
                                                       STAT_LAST_DIFFICULTY,
                                                       STAT_LAST_CITY_SIZE};

    // True when no stored profile had a music setting: the first game ever.
    static inline bool firstPlay = true;

    // Set by the music player: starts (true) or stops (false) the music once it has loaded.
    // Called on every write of the music option after the profile has loaded.
    static inline std::function<void(bool on)> musicSwitched;

    // ---- Options ----
    static bool music();
    static void music(bool on);
    static bool sound();
    static void sound(bool on);
    static bool harshLanguage();
    static void harshLanguage(bool on);
    static bool tutorial();
    static void tutorial(bool on);
    static std::optional<std::string> username();
    // The text "null" is kept as the empty text.
    static void username(const std::optional<std::string>& name);

    // ---- Lifetime statistics ----
    // As stored: the loader gives texts, the game's writers numbers and texts. None when never set.
    static std::optional<std::string> getStat(const std::string& key);
    // The statistic as one whole number: none, an empty text or anything but a whole number is 0.
    static long long getStatNumber(const std::string& key);
    static void setStat(const std::string& key, const std::string& value);
    static void setStat(const std::string& key, long long value);
    static void setStat(const std::string& key, int value) { setStat(key, static_cast<long long>(value)); }
    static void setStat(const std::string& key, const char* value) { setStat(key, std::string(value)); }

    static bool hasWonGame();
    static bool hasWonImpossible();
    static bool hasLostGame();
    static bool hasAllFiveEndings();

    // ---- Loading ----
    static bool doneLoading();
    // The profile has been read (or found missing); from now on changes are saved.
    static void loadComplete();

    // Back to the start-of-run state. The game never calls it; tests do.
    static void reset();

  private:
    static void save();
    static bool endingsContain(const std::string& ending);
};

}  // namespace tolvane2::game
