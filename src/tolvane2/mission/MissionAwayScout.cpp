/*
 * Writes the report of a scouting trip. subclassFinish() tells one story per page, and the first
 * case that fits wins: a subway station, a square belonging to a plot, hidden survivors, then a
 * large food store. A square with none of these gets no title or text from here.
 */
#include "tolvane2/mission/MissionAwayScout.h"

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionAwayScoutTexts.h"

namespace tolvane2::mission {

using map::MapSquareType;
namespace scout = texts::scout;

namespace {

// Inclusive: 15 food is reported, 14 is not.
constexpr int FOOD_WORTH_TELLING = 15;

}  // namespace

MissionAwayScout::MissionAwayScout(SquarePtr square) : MissionAway(std::move(square)) {
    buttonTitle = "侦查未知区域";
    missionResultTitle = "已侦查";
    actionText = "scouting";
    buttonTooltip = "侦查区域并报告那里的僵尸,食物,以及幸存者数量.";
    bestPellinSkills = {fort::Pellin::SKILL_NONE};
    icon = ICON_SCOUT;
    maxDaysRequired = 1;
    // Each tip comes up 1 time in 3, since the second draw is made only after the first failed.
    if (Utils::getRandChance(1, 3)) {
        tipText = "侦查能得到僵尸,食物和幸存者的数量.";
    } else if (Utils::getRandChance(1, 2)) {
        tipText = "侦查这里会使今后的任务更加安全.";
    } else {
        tipText = "侦查是100%安全的,不需要特殊的技能.";
    }
}

bool MissionAwayScout::canExecute() {
    if (!MissionAway::canExecute()) return false;
    if (square->isScouted()) {
        executeDeniedReason = "这个" + square->squareName() + "已经被侦查了.";
        return false;
    }
    return true;
}

void MissionAwayScout::subclassFinish() {
    if (!square) return;
    const auto* type = square->type();
    if (type == MapSquareType::subway) {
        SquarePtr other;
        if (auto map = game::Context::map) {
            for (const auto& s : map->allSquares) {
                // Marks each subway square other than this one and remembers the last. If there is
                // no other, the result keeps the square it had, while the title and text stay the
                // same.
                if (s && s != square && s->type() == MapSquareType::subway) {
                    s->setScouted(true);
                    other = s;
                }
            }
        }
        if (other) result->square(other);
        result->title("地铁被发现");
        texts::addLines(*result, {scout::SUBWAY});
        return;
    }
    if (type->isPlotSquare()) return;
    // Survivors take precedence over food: a square with 3 people and 40 food reports only the
    // people.
    if (square->numPellins > 0) {
        result->title("发现幸存者");
        // The group's texts are added ahead of the general ones, which apply to a lone survivor as
        // well.
        if (square->numPellins >= 2) texts::addLines(*result, scout::SURVIVORS_GROUP);
        texts::addLines(*result, scout::SURVIVORS);
    } else if (square->numFood >= FOOD_WORTH_TELLING) {
        result->title("发现食物");
        if (type == MapSquareType::farm || type == MapSquareType::farmTall) {
            texts::addLines(*result, scout::FOOD_FARM, {toText(square->numFood)});
        }
        if (type == MapSquareType::convenience || type == MapSquareType::allmart) {
            texts::addLines(*result, scout::FOOD_STORE);
        }
        texts::addLines(*result, scout::FOOD);
    }
}

}  // namespace tolvane2::mission
