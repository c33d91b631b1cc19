#pragma once
// Every number of the game that depends on the difficulty or on the map size. Nothing is cached:
// each question reads the running fort again, so a change of difficulty acts at the next question.
// Each rule also has a form that takes the difficulty (and map size or day) explicitly.
#include <optional>
#include <string>
#include <vector>

namespace tolvane2::game {

class DifficultyManager {
  public:
    // The difficulty names, easiest first. They are shown, stored in saves and the profile, and compared.
    static inline const std::string MODE_EASY = "非常简单";
    static inline const std::string MODE_NORMAL = "有点麻烦";
    static inline const std::string MODE_HARD = "很有挑战性";
    static inline const std::string MODE_HARDER = "非常困难";
    static inline const std::string MODE_NIGHTMARE = "不可能的任务";
    static inline const std::vector<std::string> DIFFICULTIES{MODE_EASY, MODE_NORMAL, MODE_HARD, MODE_HARDER,
                                                              MODE_NIGHTMARE};

    // What the rules read while no game runs.
    static inline const std::string defaultDifficulty = MODE_NORMAL;
    static inline const int defaultDay = 30;
    static inline const std::string defaultMapsize = "普通";

    // From this day on the most dangerous zombies per square grow.
    static inline const int LATEGAME_START_DAY = 65;

    // ---- The three inputs of every rule ----
    // The running fort's difficulty without surrounding blanks, or the default.
    static std::string difficulty();
    static int day();
    static std::string mapsize();

    // ---- Per-difficulty values ----
    static int startingFood();
    static int startingFood(const std::string& difficulty);
    static int startingMorale();
    static int startingMorale(const std::string& difficulty);
    static int baseHouses();
    static int baseHouses(const std::string& difficulty);
    static int housesPerSquare();
    static int housesPerSquare(const std::string& difficulty);
    // Needs a running game: it asks the fort for the fertiliser research.
    static int foodPerFarm();
    static int foodPerFarm(const std::string& difficulty, bool hasFertilizer);
    static int moraleCheckBonus();
    static int moraleCheckBonus(const std::string& difficulty);
    static int maxZombiesPerSquare();
    static int maxZombiesPerSquare(const std::string& difficulty);
    static double startingZombieMultiplier();
    static double startingZombieMultiplier(const std::string& difficulty);
    static int extraStartingZombies();
    static int extraStartingZombies(const std::string& difficulty);
    // The nightly spawn rate times the map-size factor.
    static double zombieSpawnMultiplier();
    static double zombieSpawnMultiplier(const std::string& difficulty, const std::string& mapsize);
    static int mobSpawnFrequency();
    static int mobSpawnFrequency(const std::string& difficulty);
    static double zombieAttackChance();
    static double zombieAttackChance(const std::string& difficulty);
    static double mobStrengthMultiplier();
    static double mobStrengthMultiplier(const std::string& difficulty);
    static double lossMultiplier();
    static double lossMultiplier(const std::string& difficulty);
    static double injuryChanceBase();
    static double injuryChanceBase(const std::string& difficulty);
    static double recruitmentChanceMultiplier();
    static double recruitmentChanceMultiplier(const std::string& difficulty);
    static double scoreMultiplier();
    static double scoreMultiplier(const std::string& difficulty);
    static double foundPellinSkillFactor(const std::string& difficulty);
    // Seven entries: "good", "bad" or "" (no event that day).
    static std::vector<std::string> eventOptions();
    static std::vector<std::string> eventOptions(const std::string& difficulty);

    // ---- Composite values ----
    static int numStartingSquarePellins();
    static int numStartingSquarePellins(const std::string& difficulty, const std::string& mapsize);
    static int numStartingSquareFood();
    static int numStartingSquareFood(const std::string& difficulty, const std::string& mapsize);
    static int numStartingSquareZombies();
    static int numStartingSquareZombies(const std::string& difficulty, const std::string& mapsize);
    static int maxDangerousZombies();
    static int maxDangerousZombies(int day);

    // ---- Per-map-size values ----
    // Needs a running game: an unknown size counts a third of the map's squares.
    static int neededSquares();
    static int neededSquares(const std::string& mapsize, int numMapSquares);
    static double mapsizeMultiplier();
    static double mapsizeMultiplier(const std::string& mapsize);

    // ---- Names ----
    // The name equal to the text ignoring case and surrounding blanks; the normal name otherwise (logged).
    static std::string getDifficulty(const std::optional<std::string>& text);
    // The one after getDifficulty's answer; the normal name after the hardest.
    static std::string getNextDifficulty(const std::optional<std::string>& text);
    // "2-2" for the normal difficulty on the 10 by 10 map; 0 for a name not in its list.
    static std::string difficultyAndSize();
    static std::string difficultyAndSize(const std::string& difficulty, const std::string& mapsize);

    // ---- Survivors ----
    // The fixed extra starting survivors' skills, in creation order (the random extras are not included).
    static std::vector<std::string> startingPellinSkills(const std::string& difficulty);
    // Adds the difficulty's extra starting survivors to the roster, and fifteen more of random skills
    // under CRAZY_EASY. Once per new game.
    static void addStartingPellins();
    // Skill of a survivor found without one: never "none".
    static std::string pickFoundPellinSkill();
    static std::string pickFoundPellinSkill(const std::string& difficulty);
    // Needs a running game (reads its day). Held to 10..70.
    static int pickFoundPellinSkillValue();
    static int pickFoundPellinSkillValue(const std::string& difficulty, int day);

  private:
    // What the rules read of the running game. The one place that looks at the fort and the map.
    struct GameInputs {
        bool running = false;
        std::string difficulty;
        int day = 0;
        std::string mapsize;
        bool hasFertilizer = false;
        int numMapSquares = 0;
    };
    static GameInputs current();
    // 0 for the easiest name .. 4 for the hardest; every other text takes the hardest column.
    static int column(const std::string& difficulty);
};

}  // namespace tolvane2::game
