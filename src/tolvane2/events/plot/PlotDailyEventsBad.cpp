// The bad daily events of PlotOther: wild dogs and madmen, illness, the colony's grumbling about
// drink and electricity, spoiled food and failed crops, and once a game a wall blown open.
#include <cmath>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotDailyEventsTexts.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotOther.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/mission/MissionTexts.h"

namespace tolvane2::events::plot {

using fort::PellinManager;
using game::Context;
using map::MapSquareType;
using mission::MissionTech;
using mission::texts::addLines;
namespace texts = daily_texts;

namespace {

// Title and square are left empty because each event settles them after its own draws. The living
// are handed over as the list the page's survivor comes from; without a roster that list is empty.
ResultPtr colonyPage(const std::string& type = Result::TYPE_EVENT) {
    auto roster = Context::pellinManager;
    return std::make_shared<Result>(type, std::nullopt, nullptr, std::nullopt, nullptr,
                                    roster ? roster->livingPellins : fort::PellinList{});
}

// The page's survivor is hurt: laid up when the injury rule spares him, else killed.
bool injuredElseKilled(const ResultPtr& result, double danger, const std::string& causeOfDeath) {
    // The outcome is settled before this returns, and the callers use the answer to pick the
    // wording that fits it. A true answer ends here, so nobody is both laid up and killed.
    if (PellinManager::maybeInjurePellin(result->mentionedPellin(), danger, result)) return true;
    result->killMentionedPellin(causeOfDeath);
    return false;
}

}  // namespace

// Illness fills three of the eight places, so an even draw lands on it three times in eight and on
// each other event once in eight. Each entry can give null when its conditions fail, so the caller
// has to cope with that.
std::vector<Plot::Event> PlotOther::badEvents() {
    return {
        [this] { return randomAttack(); }, [this] { return illness(); },
        [this] { return illness(); },      [this] { return illness(); },
        [this] { return demandBar(); },    [this] { return demandElectricity(); },
        [this] { return farmBlight(); },   [] { return sabotage(); },
    };
}

// The danger serves twice: as the percentage of attacks that get through at all, and as the figure
// given to the injury rule. At 30, about 70 attacks in a hundred are beaten off, and the other 30
// go on to harm somebody unless a hospital steps in.
ResultPtr PlotOther::randomAttack() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    auto result = colonyPage(Result::TYPE_ATTACK);
    const double danger = fort::FortUtils::getCustomAttackDanger(ZombieAttackManager::surroundingThreat(),
                                                                 fort->defenseValue());

    if (Utils::getRandChance(1, 2)) {
        result->title("Dogs Attack");
        if (!Utils::getRandChance(danger, 100)) {
            addLines(*result, texts::DOGS_DRIVEN_OFF);
        } else if (injuredElseKilled(result, danger, "Killed in the fort by wild dogs")) {
            addLines(*result, texts::DOGS_INJURE);
        } else {
            addLines(*result, texts::DOGS_KILL);
        }
        return result;
    }

    result->title("疯子袭击");
    if (!Utils::getRandChance(danger, 100)) {
        addLines(*result, texts::MADMAN_PUT_DOWN);
    } else if (fort->numHospitals() > 0) {
        // The hospital is looked at before the injury rule, so with one standing a madman who gets
        // through neither lays up nor kills anybody here. The dogs' branch has no such check.
        addLines(*result, texts::MADMAN_HOSPITAL);
    } else if (injuredElseKilled(result, danger, "Killed by a madman")) {
        addLines(*result, texts::MADMAN_INJURES);
    } else {
        addLines(*result, texts::MADMAN_KILLS);
    }
    return result;
}

ResultPtr PlotOther::illness() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    auto result = colonyPage();

    // Hidden bites only come in the late game; before it nothing is drawn for them.
    if (fort->day >= DayManager::LATEGAME_START_DAY && Utils::getRandChance(1, 2)) {
        result->title("僵尸咬伤");
        if (fort->hasTech(MissionTech::TECH_ZOMBIE_ANTIVENOM)) {
            addLines(*result, texts::BITE_CURED);
        } else {
            // A bite skips the injury rule: without the antivenom it kills outright, even in a
            // fort with a hospital.
            result->killMentionedPellin("死于僵尸感染");
            addLines(*result, texts::BITE_KILLS);
        }
        return result;
    }

    if (fort->numHospitals() > 0) {
        result->title("疾病被治愈");
        result->square(Utils::pickRandom(fort->squaresOfType({MapSquareType::hospital})));
        addLines(*result, texts::ILLNESS_CURED);
        return result;
    }

    result->title("疾病来袭");
    // The danger is a fixed 50, whatever the fort's defence, unlike in randomAttack.
    if (injuredElseKilled(result, 50, "死于疾病")) {
        addLines(*result, texts::ILLNESS_INJURES);
    } else {
        addLines(*result, texts::ILLNESS_KILLS);
    }
    return result;
}

ResultPtr PlotOther::demandBar() {
    auto fort = Context::fort;
    // Exactly 25 still passes, and the page's loss of 5 then leaves 20; at 24 the page is
    // withheld. No key is recorded, so the complaint can come back until a bar stands.
    if (!fort || fort->morale() < 25) return nullptr;
    if (fort->day < DayManager::LATEGAME_START_DAY) return nullptr;
    if (!fort->squaresOfType({MapSquareType::bar}).empty()) return nullptr;

    auto result = colonyPage();
    result->addMorale(-5);
    result->title("糟糕的月光酒");
    addLines(*result, texts::BAD_MOONSHINE);
    return result;
}

ResultPtr PlotOther::demandElectricity() {
    auto fort = Context::fort;
    if (!fort || fort->morale() < 25) return nullptr;
    // The technology silences this complaint, where demandBar looks for a building; the other
    // gates are the same.
    if (fort->hasTech(MissionTech::TECH_ELECTRICITY)) return nullptr;
    if (fort->day < DayManager::LATEGAME_START_DAY) return nullptr;

    auto result = colonyPage();
    result->addMorale(-5);
    result->title("没有电力");
    addLines(*result, texts::NO_ELECTRICITY);
    return result;
}

ResultPtr PlotOther::farmBlight() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // Counted by square here: a large farm alone is not enough for a blight.
    const auto farms = fort->squaresWithProperty("farm");
    if (farms.size() < 2) return nullptr;
    // The loss is a fifth to two fifths of the store, rounded down, and under 5 there is no event,
    // not even a page about a prevented loss. With 12 food it is 4 at most, so nothing comes; with
    // 40 it lies between 8 and 16.
    const int loss = static_cast<int>(std::floor(Utils::getRandomNumber(0.2, 0.4) * fort->numFood()));
    if (loss < 5) return nullptr;

    auto result = colonyPage();
    result->squares = farms;
    if (Utils::getRandChance(1, 2)) {
        if (fort->hasTech(MissionTech::TECH_FOOD_PRESERVATION)) {
            result->title("Food Preserved");
            addLines(*result, texts::FOOD_PRESERVED);
        } else {
            result->addFood(-loss);
            result->title("Food Goes Bad");
            addLines(*result, texts::FOOD_GOES_BAD);
        }
    } else if (fort->hasTech(MissionTech::TECH_FOOD_PESTICIDES)) {
        result->title("Farm Blight Prevented");
        addLines(*result, texts::BLIGHT_PREVENTED);
    } else {
        result->addFood(-loss);
        result->title("Farm Blight");
        addLines(*result, texts::BLIGHT);
    }
    return result;
}

ResultPtr PlotOther::sabotage() {
    auto fort = Context::fort;
    if (!fort || fort->hasPlot(SABOTAGE)) return nullptr;
    if (fort->day < SABOTAGE_START_DAY) return nullptr;

    // Those the colony wronged, in this order; two are named.
    std::vector<std::string> suspects;
    // Slots go to the first two held grudges, and later ones are dropped. With the arsonist, the
    // gang and the scientist all wronged, the page names the arsonist and the gang.
    auto suspect = [&](bool held, const std::string& who) {
        if (held && suspects.size() < 2) suspects.push_back(who);
    };
    suspect(fort->hasPlot(PlotAirport::MANHUNT_NO), texts::SUSPECT_ARSONIST);
    suspect(fort->hasPlot(PlotEmbrace::FOUND_CHURCH_NO), texts::SUSPECT_WRITER);
    suspect(fort->hasPlot(PlotGangs::RESCUE_COMPLETE) && !fort->hasPlot(PlotGangs::WIN_DEFEATED_GANG),
            texts::SUSPECT_GANG);
    suspect(fort->hasPlot(PlotCure::SCIENTIST_JOINS_NO), texts::SUSPECT_SCIENTIST);
    // Leaving before the key is recorded keeps the event open: a day with fewer than two suspects
    // does not use up the one sabotage of the game.
    if (suspects.size() < 2) return nullptr;

    fort->addPlot(SABOTAGE);
    auto result = std::make_shared<Result>(Result::TYPE_EVENT, "Disaster!");
    // Fifteen in a hundred of the fortified squares, rounded up, in whole numbers.
    const int fortified = static_cast<int>(fort->fortifiedSquares.size());
    // Adding 99 before the division rounds up: 20 squares give 399 / 100 = 3, and 21 give 414 /
    // 100 = 4. The limits take over at the ends, so 5 squares ask for 2 and 60 ask for 6.
    const int toLose = static_cast<int>(Utils::minMax((15 * fortified + 99) / 100, 2, 6));
    for (const auto& square : fort::FortUtils::pickSquaresToLose(toLose)) {
        fort::FortUtils::loseSquare(square, result);
    }
    // The number told is the count of squares on the page, not toLose, so the text has to be built
    // after the loop.
    result->addText(texts::SABOTAGE_OPENING + Utils::getNumberText(static_cast<int>(result->squares.size())) +
                    texts::SABOTAGE_CULPRIT + suspects[0] + texts::SUSPECTS_JOIN + suspects[1] +
                    texts::SUSPECTS_END);
    return result;
}

}  // namespace tolvane2::events::plot
