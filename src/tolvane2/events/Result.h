#pragma once
// One page of the day report: what happened, told by one of the colonists, with the squares it
// concerns, the changes of the colony's figures and the survivors and items gained or lost. The
// operations that change food, morale, items or kill the page's survivor change the fort and record
// the change actually applied in the same call.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}
namespace tolvane2::mission {
class Mission;
}

namespace tolvane2::events {

class Result {
  public:
    static inline const std::string TYPE_WIN = "win";
    static inline const std::string TYPE_ATTACK = "attack";
    static inline const std::string TYPE_STARVATION = "starvation";
    static inline const std::string TYPE_TECH = "tech";
    static inline const std::string TYPE_OPTIONS = "options";
    static inline const std::string TYPE_EVENT = "event";
    static inline const std::string TYPE_MISSION = "mission";
    static inline const std::string TYPE_NOTHING = "nothing";
    static inline const std::string TYPE_OPTIONS_OUTCOME = "outcome";
    // The day report's page order.
    static const std::vector<std::string> TYPES;

    static inline const std::string STAT_KILLED_PELLINS = "killedPellins";
    static inline const std::string STAT_INJURED_PELLINS = "injured";
    static inline const std::string STAT_FOOD = "food";
    static inline const std::string STAT_FOUND_PELLINS = "foundPellins";
    static inline const std::string STAT_MORALE = "morale";
    static inline const std::string STAT_HOUSES = "houses";
    static inline const std::string STAT_SQUARES = "squares";
    static inline const std::string STAT_KILLED_ZOMBIES = "killedZombies";
    static inline const std::string STAT_EQUIPMENT = "equipment";
    static inline const std::string STAT_DEFENSE = "defense";
    static const std::vector<std::string> STATS;

    using SquarePtr = std::shared_ptr<map::MapSquare>;

    explicit Result(std::string type, const std::optional<std::string>& title = std::nullopt,
                    const SquarePtr& square = nullptr, const std::optional<std::string>& text = std::nullopt,
                    const fort::PellinPtr& suppliedMentionedPellin = nullptr,
                    const std::optional<fort::PellinList>& pellins = std::nullopt);
    virtual ~Result() = default;

    static std::shared_ptr<Result> nullResult();

  protected:
    std::string _title;
    bool titled_ = false;
    std::optional<std::string> _text;
    fort::PellinPtr _reportingPellin;
    fort::PellinPtr _mentionedPellin;

  public:
    std::vector<SquarePtr> squares;
    std::map<std::string, int> statChanges;
    std::vector<std::string> possibleText;
    fort::PellinList killedPellins;
    fort::PellinList injuredPellins;
    fort::PellinList foundPellins;
    std::vector<fort::EquipmentPtr> foundEquipment;
    std::vector<fort::EquipmentPtr> lostEquipment;
    int day = 0;
    std::string type;
    std::shared_ptr<mission::Mission> injuryMission;

  protected:
    fort::PellinList _pellins;

  public:
    // Fills the text's tags for the survivor (the mentioned one by default) and adds it as a candidate.
    void addText(const std::string& text, const fort::PellinPtr& pellin = nullptr);
    const std::string& title() const { return _title; }
    void title(const std::string& value);
    // Whether a title was ever given, the empty one included; the story step drops a page without.
    bool hasTitle() const { return titled_; }
    // The picked candidate; picks one on the first read.
    std::optional<std::string> text();
    SquarePtr square() const { return squares.empty() ? nullptr : squares.front(); }
    void square(const SquarePtr& value);
    fort::PellinPtr mentionedPellin() const { return _mentionedPellin; }
    fort::PellinPtr reportingPellin();
    void reportingPellin(const fort::PellinPtr& value) { _reportingPellin = value; }
    fort::PellinList pellinsClone() const { return _pellins; }

    int getStat(const std::string& stat) const;
    void addStatChange(const std::string& stat, int change);
    std::string getStatChangeText(const std::string& statName) const;
    void addFood(int numFood);
    int addMorale(int numMorale);
    void addEquipment(const fort::EquipmentPtr& equipment);
    void loseEquipment(const fort::EquipmentPtr& equipment);
    void killMentionedPellin(const std::string& reason);
    void addKilledPellin(const fort::PellinPtr& pellin, bool loseMorale = true);
    void addInjuredPellin(const fort::PellinPtr& pellin);
    void addFoundPellin(const fort::PellinPtr& pellin);

    std::string toString() const;

  private:
    std::string filter(const std::string& text, const fort::PellinPtr& pellin) const;
};

using ResultPtr = std::shared_ptr<Result>;

}  // namespace tolvane2::events
