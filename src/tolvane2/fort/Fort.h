#pragma once
// The colony's whole state in one running game, apart from the survivors (the roster) and the
// squares (the map). Figures are computed from the lists on every call; nothing is cached.
#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/fort/Equipment.h"

namespace tolvane2::map {
class MapSquare;
class MapSquareType;
}  // namespace tolvane2::map
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::fort {

using SquarePtr = std::shared_ptr<map::MapSquare>;
using SquareList = std::vector<SquarePtr>;
using MissionPtr = std::shared_ptr<mission::Mission>;

class Fort {
  public:
    static constexpr std::chrono::year_month_day DAY_ZERO{std::chrono::year{2014}, std::chrono::January,
                                                          std::chrono::day{21}};
    static constexpr int BUILDING_DEFENSE_BONUS = 15;
    static constexpr int BUILDING_MORALE_BONUS = 5;
    static constexpr int FERTILIZER_FOOD_BONUS = 1;
    static constexpr int MAX_FOOD = 999;

    static inline const std::string SCORE_ZOMBIES_KILLED = "zombiesKilled";
    static inline const std::string SCORE_FOOD_PRODUCED = "foodProduced";
    static inline const std::string SCORE_MORALE_GAINED = "moraleGained";
    static inline const std::string SCORE_MISSIONS_COMPLETED = "missionsCompleted";
    static inline const std::string SCORE_MAX_FORTIFIED = "maxFortified";

    // A new fort replaces the context's roster with a fresh, empty one.
    Fort();

    std::string cityName = "unknown";

  private:
    int numFood_ = 0;
    int morale_ = 0;

  public:
    int day = 1;
    SquarePtr zombieMobSquare;
    int startDay = 0;
    std::string difficulty = "有点麻烦";
    bool rioting = false;
    bool riotingCelebrating = false;
    bool enddayInProgress = false;
    int maxSquareId = 0;
    int maxMissionId = 0;
    int maxPellinId = 1;
    SquareList fortifiedSquares;
    std::vector<MissionPtr> missions;
    std::vector<EquipmentPtr> equipment;
    std::map<std::string, int> techProgress;

  private:
    std::map<std::string, int> scores;

  public:
    std::string mapsize = "普通";
    std::vector<std::string> seenTutorialMessages;
    std::map<std::string, int> plotEventDays;

    // ---- Stocks ----
    int numFood() const { return numFood_; }
    // Held to 0..999; once the map has loaded a rise counts as food produced.
    void numFood(int value);
    // Repairs a stored value found below the building floor.
    int morale();
    void morale(int value);
    int moraleBuildingBonus() const;

    // ---- Squares of the fort ----
    SquareList squaresOfType(std::initializer_list<const map::MapSquareType*> types) const;
    // Groups: "farm", "houses", "defense", "morale".
    SquareList squaresWithProperty(const std::string& group) const;
    int numSquareChunks() const;
    int numHouses() const;
    int numFarms() const;
    int numHospitals() const;
    SquareList upgradeableSquares() const;

    // ---- Defence ----
    static double fortDefenseMultiplier();
    int defenseBuildingBonus() const;
    int defenseIdlePellinsBonus() const;
    int defenseActiveGuardBonus() const;
    int defenseValue() const;

    // ---- Food ----
    int foodPlusPerTurn() const;
    int numFarmersBonusFood() const;
    int foodChangePerTurn() const;

    // ---- Research ----
    bool hasTech(const std::string& name) const;

    // ---- Story keys ----
    void addPlot(const std::string& key);
    bool hasPlot(const std::string& key) const;
    int daysSincePlot(const std::string& key) const;

    // ---- Missions ----
    MissionPtr endgameMission() const;
    MissionPtr randomFinishableMission() const;
    // Whether an unfinished mission of class T (or derived from it) exists.
    template <class T>
    bool hasMission() const {
        for (const auto& m : missions) {
            if (m && !isFinished(*m) && dynamic_cast<const T*>(m.get())) return true;
        }
        return false;
    }

    // ---- Score counters ----
    static const std::vector<std::string> SCORES;
    int getScore(const std::string& name) const;
    void setScore(const std::string& name, int value);
    void addScore(const std::string& name, int amount);

    // ---- Game state ----
    bool lostTheGame() const;
    std::string toString() const;

  private:
    static bool isFinished(const mission::Mission& m);
};

using FortPtr = std::shared_ptr<Fort>;

}  // namespace tolvane2::fort
