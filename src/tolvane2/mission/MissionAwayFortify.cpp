/*
 * Turns the mission's square into a part of the fort and reports what was gained. canExecute
 * admits a scouted, zombie-free square at distance 1, and daysRequiredCalculated shortens the work
 * by the crew's building bonus. At the finish, subclassFinish takes food, moves the hidden
 * survivors out, marks the square fortified and notes the change in the fort's figures. A subway,
 * city hall or airport can then end with its own page or text; otherwise addSquareTexts fills the
 * report.
 */
#include "tolvane2/mission/MissionAwayFortify.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayFortifyTexts.h"

namespace tolvane2::mission {

using events::Result;
using events::ResultWithOptions;
using events::plot::PlotAirport;
using events::plot::PlotConstitution;
using fort::Fort;
using fort::Pellin;
using fort::PellinManager;
using game::Context;
using map::MapSquareType;
namespace fortify = texts::fortify;

namespace {

constexpr int NOMINAL_DAYS = 5;
// Hidden survivors flee to a neighbour until it hides this many.
constexpr int FLEE_FILL_UP_TO = 2;

// The city's other subway station: the first in map order.
Mission::SquarePtr otherStation(const Mission::SquarePtr& station) {
    auto map = Context::map;
    if (!map) return nullptr;
    for (const auto& s : map->allSquares) {
        if (s && s != station && s->type() == MapSquareType::subway) return s;
    }
    return nullptr;
}

}  // namespace

MissionAwayFortify::MissionAwayFortify(SquarePtr square) : MissionAway(std::move(square)) {
    // this->square is used because the parameter has been moved from and is empty by now.
    const std::string name = this->square ? this->square->squareName() : std::string();
    buttonTitle = "收复区域";
    missionResultTitle = name + "已收复";
    actionText = "回收" + name;
    buttonTooltip = "在这个地方筑起围墙和工事使它成为我们要塞的一部分.";
    bestPellinSkills = {Pellin::SKILL_BUILDING};
    icon = ICON_BUILD;
    maxDaysRequired = NOMINAL_DAYS;
    const auto& s = this->square;
    // The square is checked before each roll. Survivors are hinted at only on a scouted square, so
    // this tip does not reveal them early.
    if (s && s->numPellins > 0 && s->isScouted() && Utils::getRandChance(1, 2)) {
        tipText = "在重建之前先搭救这里的生还者否则他们会跑到附近的区域.";
    } else if (s && s->numFood > 5 && Utils::getRandChance(1, 3)) {
        tipText = "如果你现在就重建将会自动得到一半的食物但是不会得到装备.";
    } else if (Utils::getRandChance(1, 2)) {
        tipText = "等级高的建筑师能工作地更快.";
    } else {
        tipText = "重建总是100%安全.";
    }
}

bool MissionAwayFortify::canExecute() {
    if (!MissionAway::canExecute()) return false;
    // The first test that fails gives the reason shown, so an unscouted square with zombies is
    // refused for its zombies.
    if (square->numZombies() > 0) {
        executeDeniedReason = "有太多的僵尸在这里,我们必须先消灭它们.";
        return false;
    }
    if (square->distanceFromFort() != 1) {
        executeDeniedReason = "这个" + square->squareName() + "离要塞太远了.";
        return false;
    }
    if (!square->isScouted()) {
        executeDeniedReason = "我们需要先侦查" + square->squareName() + "才行.";
        return false;
    }
    return true;
}

int MissionAwayFortify::daysRequiredCalculated() const {
    if (numPellins() < minPellinsRequired) return -1;
    // A bonus of 2 gives 3 days; a bonus of 4 or more gives 1.
    return std::max(1, NOMINAL_DAYS - PellinManager::getBuildDaysMinus(pellins));
}

void MissionAwayFortify::subclassFinish() {
    auto fort = Context::fort;
    if (!square || !fort) return;
    if (square->numZombies() > 0) result->addStatChange(Result::STAT_KILLED_ZOMBIES, square->numZombies());
    // The larger half of an odd amount.
    result->addFood((square->numFood + 1) / 2);
    // What was not taken is discarded: of 7 food the fort gets 4 and the other 3 are gone.
    square->numFood = 0;
    fleeHiddenSurvivors();
    if (square->type() == MapSquareType::church || square->type() == MapSquareType::bar) {
        result->addMorale(Fort::BUILDING_MORALE_BONUS);
    }

    // These are read before setFortified so that the differences below show what this square
    // brought. Read afterwards, they would make each change 0.
    const int houses = fort->numHouses();
    const int defense = fort->defenseBuildingBonus();
    const int chunks = fort->numSquareChunks();
    square->setFortified(true);
    result->addStatChange(Result::STAT_HOUSES, fort->numHouses() - houses);
    result->addStatChange(Result::STAT_DEFENSE, fort->defenseBuildingBonus() - defense);
    result->addStatChange(Result::STAT_SQUARES, fort->numSquareChunks() - chunks);

    trainPellins(Pellin::SKILL_BUILDING, 5);

    const auto* type = square->type();
    // On true, result already points to the question page, so the texts below must not be added to
    // it.
    if (type == MapSquareType::subway && askAboutOtherStation()) return;
    if (type == MapSquareType::cityHall && !fort->hasPlot(PlotConstitution::WIN_CONSTITUTION)) {
        if (PlotConstitution::enoughChunks()) {
            result->addText("[CityName]的市政厅终于又回到人类手中了. 现在我们可以起草一部宪法宣布建立政府.");
        } else {
            result->addText("[CityName]的市政厅终于又回到人类手中了. 我们现在只需要继续收复" +
                            Utils::getNumberText(PlotConstitution::squaresToGo()) + "街区.");
        }
        return;
    }
    if (type == MapSquareType::airport && !fort->hasPlot(PlotAirport::FORTIFIED_AIRPORT)) {
        // The plot is set together with the explosion, so a fort that has it does not go through
        // this again. Title and type are changed on the existing page, which keeps the figures
        // added above.
        fort->addPlot(PlotAirport::FORTIFIED_AIRPORT);
        square->setType(MapSquareType::airportBroken);
        result->title("直升机坪爆炸");
        result->type = Result::TYPE_EVENT;
        result->addText(
            "我们不知道是谁点燃了油罐车, 爆炸几乎将直升机坪夷为平地. 我们必须找到 飞机碎片,工具, "
            "和修理专家才能修好这架直升机.");
        return;
    }
    addSquareTexts();
}

void MissionAwayFortify::fleeHiddenSurvivors() {
    int fleeing = square->numPellins;
    for (const auto& neighbour : square->adjacentSquares()) {
        if (fleeing <= 0) break;
        if (!neighbour || neighbour->isFortified() || neighbour->numPellins >= FLEE_FILL_UP_TO) continue;
        // The test above keeps this above zero. With 5 fleeing and neighbours hiding 0, 1 and 2,
        // the first takes 2, the second takes 1 and the third is skipped; the last 2 are logged
        // and lost.
        const int moving = std::min(FLEE_FILL_UP_TO - neighbour->numPellins, fleeing);
        neighbour->numPellins += moving;
        fleeing -= moving;
    }
    if (fleeing > 0) Utils::log("Survivors lost fleeing the fortified square", fleeing, square->toString());
    square->numPellins = 0;
}

bool MissionAwayFortify::askAboutOtherStation() {
    auto other = otherStation(square);
    // Nothing to ask about when the other station is missing or already part of the fort.
    if (!other || other->isFortified()) return false;
    // The answers may run after this mission is over, so they capture their own copy of the crew
    // and the other station, and nothing of this mission itself.
    const auto crew = pellins;
    const std::string question =
        game::Player::harshLanguage()
            ? "[我们]确认了地铁隧道是安全的. 这里没有僵尸l, 只有一些大的要死的老鼠. "
              "需要将其他的入口也改建成要塞吗?"
            : "[我们]确认了地铁隧道是安全的. 这里没有僵尸l, 只有一些大老鼠.需要将其他的入口也 改建成要塞吗?";
    auto yes = [other, crew]() -> events::ResultPtr {
        auto outcome = std::make_shared<Result>(
            Result::TYPE_OPTIONS_OUTCOME, "地铁已收复", other,
            "[我们]确认入口和地下铁是安全的. 对了,这里的老鼠没有被感染,对吧?", nullptr, crew);
        auto fort = Context::fort;
        // Whatever happened to the station since the question, the page shows what this answer did.
        if (fort && !other->isFortified()) {
            // A crew still out on that station comes home: the square is part of the fort now, and
            // an away mission left running inside it would finish there later for nothing.
            if (auto running = other->mission()) running->cancel();
            const int chunks = fort->numSquareChunks();
            other->setFortified(true);
            outcome->addStatChange(Result::STAT_SQUARES, fort->numSquareChunks() - chunks);
        }
        return outcome;
    };
    // This answer changes nothing on the map; it just closes the question with a page.
    auto no = [other, crew]() -> events::ResultPtr {
        return std::make_shared<Result>(
            Result::TYPE_OPTIONS_OUTCOME, "地铁已收复", other,
            "[我们] 离开了第二入口并将之封闭在地底. 对了,这里的老鼠没有被感染,对吧?", nullptr, crew);
    };
    result = std::make_shared<ResultWithOptions>("地铁已收复", question, nullptr, other, "是", yes, "否", no,
                                                 crew);
    return true;
}

void MissionAwayFortify::addSquareTexts() {
    const texts::Lines& own = fortify::forType(square->type());
    texts::addLines(*result, own);
    // A type without lines of its own gets the general ones for certain; the others get them only
    // when the roll succeeds.
    if (own.empty() || Utils::getRandChance(1, 2)) texts::addLines(*result, fortify::GENERAL);
}

}  // namespace tolvane2::mission
