/*
 * Settles a food run to a square. numFoodToFind() and chanceOfEquipment() compute from the crew
 * and the square without changing either, so the same figures serve the mission screen and the
 * finish. subclassFinish() moves the food, trains the crew and then gives the airport story a
 * chance to replace the whole result; otherwise it rolls for an item, tries morale if none turned
 * up, and ends in addTexts(), which reads the fields set on the way.
 */
#include "tolvane2/mission/MissionAwayScavenge.h"

#include <algorithm>
#include <functional>

#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayScavengeTexts.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission {

using events::Result;
using events::plot::PlotManager;
using fort::EquipType;
using fort::Pellin;
using game::Context;
using map::MapSquareType;
namespace scavenge = texts::scavenge;

namespace {

// What a crew brings back from a square without food.
constexpr int FOOD_FROM_NOTHING = 2;
// Rather than leave fewer than this behind, the crew takes the rest.
constexpr int LEAVE_AT_LEAST = 3;
// While the colony owns fewer items than this, a safe run always finds one.
constexpr int FEW_ITEMS = 2;
// Both limits are exclusive: 4 food counts as scraps and 5 does not, while a big haul starts at
// 11.
constexpr int SCRAPS_BELOW = 5;
constexpr int BIG_HAUL_ABOVE = 10;

}  // namespace

MissionAwayScavenge::MissionAwayScavenge(SquarePtr square) : MissionAway(std::move(square)) {
    // Goes through the member because the parameter of the same name has already been moved from
    // and is empty here.
    const auto& s = this->square;
    const bool scoutedAndBare = s && s->isScouted() && s->numFood == 0;
    buttonTitle = scoutedAndBare ? "清扫杂物" : "清扫杂物堆";
    missionResultTitle = scoutedAndBare ? "杂物已清扫" : "杂物堆已清扫";
    actionText = scoutedAndBare ? "清扫杂物" : "杂物清扫中";
    buttonTooltip =
        scoutedAndBare ? "搜索任何可以食用的或有用的东西." : "搜寻食物和其它物品,但是要当心外面的僵尸.";
    bestPellinSkills = {Pellin::SKILL_SCAVENGING};
    icon = ICON_SCAVENGE;
    maxDaysRequired = 1;
    // Each draw is made only after the one before failed. On a scouted square the last four tips
    // come up 1 time in 4 each; on an unscouted one the first takes half and the others 1 in 8
    // each.
    if (s && !s->isScouted() && Utils::getRandChance(1, 2)) {
        tipText = "首先侦查这里会使这个地方更加安全,并且可以让我们知道这里有多少食物.";
    } else if (Utils::getRandChance(1, 4)) {
        tipText = "在某些建筑物里你更有可能找到武器, 并且有一些里面完全没有装备.";
    } else if (Utils::getRandChance(1, 3)) {
        tipText = "派遣额外的拾荒者能获得更多的食物并且有更大的几率找到装备.";
    } else if (Utils::getRandChance(1, 2)) {
        tipText = "即使没有任何食物,你也可以在某些建筑中找到一些装备.";
    } else {
        tipText = "派遣额外的士兵跟随可以降低危险, 而且可以搬运更多的食物.";
    }
}

bool MissionAwayScavenge::canExecute() {
    if (!MissionAway::canExecute()) return false;
    // Only a scouted square can be refused as empty; refusing an unscouted one would give away
    // what it holds.
    if (square->isScouted() && square->numFood == 0 && square->numEquipment == 0) {
        executeDeniedReason = "这里没有任何东西可以清理, 这是在浪费我们的时间.";
        return false;
    }
    return true;
}

int MissionAwayScavenge::numFoodToFind() const {
    if (!square || square->numFood <= 0) return FOOD_FROM_NOTHING;
    const double food = square->numFood;
    double sum = 0;
    for (const auto& p : pellins) {
        // Skill powers of 4 and 2 give (3 + 2) + (3 + 1) = 9 food. From a square with 12 the crew
        // takes 9 and leaves 3; with 11 only 2 would stay behind, so it takes all 11.
        if (p) sum += 3 + p->getDiminishingSkillPower(Pellin::SKILL_SCAVENGING) / 2.0;
    }
    if (sum < food && food - sum < LEAVE_AT_LEAST) sum = food;
    sum = std::clamp(sum, 0.0, food);
    // After the clamp: preserved food can come to more than the square held.
    if (MissionTech::fortHasTech(MissionTech::TECH_FOOD_PRESERVATION)) sum *= 1.2;
    // Rounds down: 9 with preservation is 10.8 and comes out as 10.
    return static_cast<int>(sum);
}

int MissionAwayScavenge::chanceOfEquipment() const {
    double chance = 0;
    for (const auto& p : pellins) {
        // Skill powers of 4 and 2 and one item known to the square give 6.5 + 4.5 + 5 = 16
        // percent.
        if (p) chance += 2.5 + p->getDiminishingSkillPower(Pellin::SKILL_SCAVENGING);
    }
    if (square) chance += 5.0 * square->numEquipment;
    return std::clamp(static_cast<int>(chance), 0, 95);
}

void MissionAwayScavenge::subclassFinish() {
    // A failed mission brings no food, item, morale or training; the fields keep their initial
    // values and only the texts are added.
    if (missionFailed() || !square) {
        addTexts();
        return;
    }
    numFoodFound = numFoodToFind();
    // The haul can exceed the stock, through the minimum from an empty square or through
    // preservation: 11 held and 13 found must leave 0, not -2.
    square->numFood = std::max(0, square->numFood - numFoodFound);
    result->addFood(numFoodFound);
    trainPellins(Pellin::SKILL_SCAVENGING, 5);

    // Comes after the food and the training, so both still happen on a day a part is found. The
    // story's result then stands in for this one, and the item roll, the morale and the usual
    // texts are skipped.
    if (auto part = PlotManager::plotAirport->foundPart(result)) {
        result = part;
        return;
    }
    const bool nobodyDied = result->killedPellins.empty();
    if (nobodyDied) rollForItem();
    if (nobodyDied && !foundEquipment) {
        static const std::vector<int> MORALE_VALUES{0, 0, 0, 0, 0, 5, 5, 5, 5};
        // Four of the nine entries are 5, the rest 0. The returned gain is kept rather than the
        // value drawn, so a 5 that raises nothing is not reported as a morale boost.
        moraleChange = result->addMorale(Utils::pickRandom(MORALE_VALUES));
    }
    addTexts();
}

void MissionAwayScavenge::rollForItem() {
    auto fort = Context::fort;
    // Without a fort the ordinary chance applies.
    const int chance =
        fort && static_cast<int>(fort->equipment.size()) < FEW_ITEMS ? 100 : chanceOfEquipment();
    if (!Utils::getRandChance(chance, 100)) return;
    const auto* squareType = square->type();
    // Weighs each kind by its rarity value for this square's type, so the same roll yields
    // different finds in different buildings.
    std::function<double(const EquipType* const&)> weight = [squareType](const EquipType* const& kind) {
        return kind->getRarity(squareType);
    };
    const EquipType* kind = Utils::weightedRandom(EquipType::TYPES, weight);
    // foundEquipment stays empty here, so the caller goes on to the morale draw as if the roll had
    // failed.
    if (!kind) {
        Utils::log("No appropriate equipment for square", square->toString());
        return;
    }
    foundEquipment = std::make_shared<fort::Equipment>(kind);
    // An item can turn up where the count is already 0, which must then not go negative.
    if (square->numEquipment > 0) --square->numEquipment;
    result->addEquipment(foundEquipment);
}

void MissionAwayScavenge::addTexts() {
    Result& page = *result;
    const bool killed = !page.killedPellins.empty();
    const bool injured = !page.injuredPellins.empty();
    auto add = [&page](const texts::Lines& lines, const std::vector<std::string>& values = {}) {
        texts::addLines(page, lines, values);
    };
    // The cases run from gravest to most ordinary, and each return keeps a lesser story off the
    // page: a find is told only if nobody died or was hurt, morale only without a find, and the
    // food only when nothing else happened.
    if (missionFailed()) {
        if (killed) add(scavenge::FAILED_KILLED);
        return;
    }
    // The injury texts tell a page on which someone was hurt.
    if (killed) {
        add(scavenge::KILLED);
        return;
    }
    if (injured) return;
    if (foundEquipment) {
        const std::string name = texts::spliced(foundEquipment->equipmentName());
        if (foundEquipment->type->isDog()) {
            add(scavenge::FOUND_DOG, {name});
        } else {
            add(scavenge::FOUND_ITEM, {name});
            if (numFoodFound > BIG_HAUL_ABOVE) add(scavenge::FOUND_ITEM_AND_FOOD, {name});
        }
        return;
    }
    if (moraleChange > 0) {
        add(scavenge::MORALE);
        return;
    }
    const bool outdoors = square && square->type()->isOutdoors();
    // An empty square's minimum of 2 food lands here too.
    if (numFoodFound < SCRAPS_BELOW) {
        add(outdoors ? scavenge::SCRAPS_OUTDOORS : scavenge::SCRAPS_INDOORS);
        add(scavenge::SCRAPS);
    } else if (square && square->numFood > 0) {
        add(scavenge::RICH);
    } else {
        const bool farm =
            square && (square->type() == MapSquareType::farm || square->type() == MapSquareType::farmTall);
        add(farm ? scavenge::STRIPPED_FARM : scavenge::STRIPPED_ELSEWHERE);
        if (!outdoors) add(scavenge::STRIPPED_INDOORS);
        add(scavenge::STRIPPED);
    }
}

std::vector<MissionFigure> MissionAwayScavenge::screenFigures() const {
    // The food estimate is capped by the square's stock, so showing it before scouting would
    // reveal that stock.
    const bool scouted = square && square->isScouted();
    return {{3, MissionFigure::FOOD, scouted ? std::to_string(numFoodToFind()) : std::string("?")},
            {4, MissionFigure::EQUIPMENT, std::to_string(chanceOfEquipment()) + "%"}};
}

}  // namespace tolvane2::mission
