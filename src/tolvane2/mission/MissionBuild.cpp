/*
 * Converts a fortified square into another type of building. MissionBuild does the work for every
 * kind: it decides when the offer shows, computes the days and applies and records the change. The
 * kinds mostly supply a target type, a minimum level and wording; the church and the laboratory
 * also add a plot mark to the fort after the shared finish. That finish compares the fort's
 * figures before and after the square changes type, so the order of its steps matters.
 */
#include "tolvane2/mission/MissionBuild.h"

#include <algorithm>

#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/MissionBuildTexts.h"

namespace tolvane2::mission {

using events::Result;
using fort::Pellin;
using map::MapSquareType;
namespace build = texts::build;

namespace {

constexpr int BASE_DAYS = 6;
constexpr int TRAINING = 5;

// Asked about both the new and the old type at the finish, since gaining such a building raises
// morale and losing one lowers it.
bool isMoraleType(const MapSquareType* type) {
    return type == MapSquareType::church || type == MapSquareType::bar;
}

// One draw per hint tried, each only after the one before failed: every hint comes up 1 time in 5.
std::string pickHint() {
    if (Utils::getRandChance(1, 5)) return "某些建筑只能依靠更高等级的建筑师来建造.";
    if (Utils::getRandChance(1, 4)) return "你可以在公园,停车场和别墅上建设农场.";
    if (Utils::getRandChance(1, 3)) return "某些建筑没有任何作用,应当加以改造.";
    if (Utils::getRandChance(1, 2)) return "建设任务会提高建造技能.";
    return "增加额外的建筑师可以加快建造时间.";
}

// Null means the type has no texts of its own and only the general lines are used. A church has
// its own only when it replaces a mcnoodles square.
const texts::Lines* textsFor(const MapSquareType* newType, const MapSquareType* oldType) {
    if (newType == MapSquareType::mallDefenses) return &build::MALL_DEFENSES;
    if (newType == MapSquareType::allmartDefenses) return &build::ALLMART_DEFENSES;
    if (newType == MapSquareType::farm) return &build::FARM;
    if (newType == MapSquareType::burbs) return &build::BURBS;
    if (newType == MapSquareType::apartment) return &build::APARTMENT;
    if (newType == MapSquareType::school) return &build::SCHOOL;
    if (newType == MapSquareType::bar) return &build::BAR;
    if (newType == MapSquareType::hospital) return &build::HOSPITAL;
    if (newType == MapSquareType::church && oldType == MapSquareType::mcnoodles) {
        return &build::CHURCH_FROM_FAST_FOOD;
    }
    return nullptr;
}

bool isDefences(const MapSquareType* type) {
    return type == MapSquareType::mallDefenses || type == MapSquareType::allmartDefenses;
}

}  // namespace

// Sets the defaults for all kinds. A derived constructor's body runs afterwards and overwrites
// what differs, such as the titles or onlyAllowBestSkill.
MissionBuild::MissionBuild(SquarePtr square, const MapSquareType* target, int minLevel)
    : Mission(std::move(square)), type(target), minLevel_(minLevel) {
    buttonTitle = "Build Something";
    missionResultTitle = "Building Complete";
    actionText = "building";
    maxDaysRequired = BASE_DAYS;
    bestPellinSkills = {Pellin::SKILL_BUILDING};
    onlyAllowBestSkill = true;
    icon = ICON_BUILD;
    tipText = pickHint();
}

// A null target hides the offer, and so does a square that already is the target;
// MissionBuildDefenses relies on both.
bool MissionBuild::canShow() const {
    return square && type && square->isFortified() && square->type() != type && !square->isPermasafe();
}

int MissionBuild::daysRequiredCalculated() const {
    // -1 stands for a crew that is still too small, so it must not be read as a number of days.
    if (numPellins() < minPellinsRequired) return -1;
    // A reduction of 2 days leaves 4; a reduction of 6 or more still leaves 1.
    return std::max(1, BASE_DAYS - fort::PellinManager::getBuildDaysMinus(pellins));
}

void MissionBuild::subclassFinish() {
    auto fort = game::Context::fort;
    if (!fort || !square || !type) {
        Utils::logError("Can't finish a building without its fort, square and target", toString());
        return;
    }
    // The morale comes before the change and goes after it, so the fort's floor of 5 per church or bar
    // never swallows the recorded +5 or -5.
    if (isMoraleType(type)) result->addMorale(fort::Fort::BUILDING_MORALE_BONUS);
    // Must be read before setType(), as the square doesn't keep its former type for the texts and
    // the morale loss below.
    const MapSquareType* oldType = square->type();
    const int housesBefore = fort->numHouses();
    const int defenseBefore = fort->defenseBuildingBonus();

    square->setType(type);

    // Recorded as a difference, so a conversion that costs housing shows up negative: 20 before
    // and 17 after gives -3.
    result->addStatChange(Result::STAT_HOUSES, fort->numHouses() - housesBefore);
    result->addStatChange(Result::STAT_DEFENSE, fort->defenseBuildingBonus() - defenseBefore);
    trainPellins(Pellin::SKILL_BUILDING, TRAINING);
    // Turning a church into a bar records +5 above and -5 here, which cancel out.
    if (isMoraleType(oldType)) result->addMorale(-fort::Fort::BUILDING_MORALE_BONUS);

    // The order is fixed by the placeholders: the old type's name fills "{0}", the new one's
    // "{1}".
    const std::vector<std::string> names{texts::spliced(oldType->typeName), texts::spliced(type->typeName)};
    if (const auto* own = textsFor(type, oldType)) texts::addLines(*result, *own, names);
    // Defences strengthen a building that keeps its purpose, so the general lines about a
    // conversion are left out.
    if (isDefences(type)) return;
    // Picks a single line and wraps it in braces, because addLines() takes a table.
    texts::addLines(*result, {numPellins() > 1 ? build::CONVERTED_TOGETHER : build::CONVERTED_ALONE}, names);
    texts::addLines(*result, build::ANY_NEW_BUILDING, names);
}

// ---- The kinds ----

MissionBuildFarm::MissionBuildFarm(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::farm, 0) {
    // Undoes the restriction to builders that the base constructor has just set; only the farm and
    // the suburbs do this.
    onlyAllowBestSkill = false;
    buttonTitle = "改建成一座农场";
    missionResultTitle = "农场建成";
    actionText = "建造一所农场";
    // The amount is put into the text when the mission is constructed and isn't refreshed
    // afterwards.
    buttonTooltip = "农场每天生产 " + toText(game::DifficultyManager::foodPerFarm()) + "份食物.";
}

MissionBuildBurbs::MissionBuildBurbs(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::burbs, 0) {
    onlyAllowBestSkill = false;
    buttonTitle = "改建为住宅";
    missionResultTitle = "Built Suburbs";
    actionText = "building suburbs";
    buttonTooltip = "建设更多的房子以便让更多的人加入我们的要塞..";
}

// From here on the kinds keep the restriction to builders, with minimum levels from 2 for
// apartments up to 5 for the laboratory.
MissionBuildApartment::MissionBuildApartment(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::apartment, 2) {
    buttonTitle = "改建为一所公寓";
    missionResultTitle = "公寓建成";
    actionText = "建造一所公寓";
    buttonTooltip = "建设更多的房子以便让更多的人加入我们的要塞.";
}

MissionBuildBar::MissionBuildBar(SquarePtr square) : MissionBuild(std::move(square), MapSquareType::bar, 3) {
    buttonTitle = "改建成一家酒吧";
    missionResultTitle = "酒吧建成";
    actionText = "建造一个酒吧";
    buttonTooltip = "伙计们会很高兴来到这里,这里的每个都会知道他们的名字.";
}

MissionBuildChurch::MissionBuildChurch(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::church, 3) {
    buttonTitle = "改建成一座教堂";
    missionResultTitle = "教堂建成";
    actionText = "建造一所教堂";
    buttonTooltip = "在这个黑暗时期教会可以给人的心灵一丝寄托.";
}

// The shared finish runs first, so the square is already a church when the plot is added. It
// reports nothing back, which is why the fort is tested again here.
void MissionBuildChurch::subclassFinish() {
    MissionBuild::subclassFinish();
    if (auto fort = game::Context::fort) fort->addPlot(events::plot::PlotEmbrace::BUILD_CHURCH);
}

namespace {

// A square that already has its defences maps to its own type, and canShow() then hides the offer
// because target and present type are equal. Other types give null, which hides it as well.
const MapSquareType* defencesFor(const MapSquareType* type) {
    if (type == MapSquareType::mall || type == MapSquareType::mallDefenses)
        return MapSquareType::mallDefenses;
    if (type == MapSquareType::allmart || type == MapSquareType::allmartDefenses) {
        return MapSquareType::allmartDefenses;
    }
    return nullptr;
}

}  // namespace

// The square is copied here, not moved as in the other kinds. The second argument reads it too,
// and the order in which arguments are evaluated is unspecified, so a move could leave it empty
// for that read.
MissionBuildDefenses::MissionBuildDefenses(SquarePtr square)
    : MissionBuild(square, defencesFor(square ? square->type() : nullptr), 3) {
    buttonTitle = "修建防御工事";
    missionResultTitle = "工事建成";
    actionText = "building defenses";
    buttonTooltip = "修建防御工事来帮助抵御僵尸的进攻.";
}

MissionBuildHospital::MissionBuildHospital(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::hospital, 4) {
    buttonTitle = "改建成一家医院";
    missionResultTitle = "医院建成";
    actionText = "建造一家医院";
    buttonTooltip = "拥有医院可以使人们免遭疾病和死亡.";
}

MissionBuildSchool::MissionBuildSchool(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::school, 4) {
    buttonTitle = "改建成一所学校";
    missionResultTitle = "学校建成";
    actionText = "建造一所学校";
    buttonTooltip = "人们可以在学校接受培训以提高他们的技能.";
}

// The target is the laboratory type, in spite of the class name.
MissionBuildWorkshop::MissionBuildWorkshop(SquarePtr square)
    : MissionBuild(std::move(square), MapSquareType::laboratory, 5) {
    buttonTitle = "改建成一所研究所";
    missionResultTitle = "实验室建成";
    actionText = "建造一间实验室";
    buttonTooltip = "我们的科学家需要实验室来研究和制造有用的东西.";
}

// Follows the same order as the church: convert the square first, then add the plot that depends
// on the laboratory.
void MissionBuildWorkshop::subclassFinish() {
    MissionBuild::subclassFinish();
    if (auto fort = game::Context::fort) fort->addPlot(events::plot::PlotCure::BUILT_LAB);
}

}  // namespace tolvane2::mission
