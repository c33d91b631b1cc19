/*
 * Runs the gang story as events that return a page when their conditions hold and null when they
 * don't, with progress kept in plot keys recorded through addPlot. doPlotStart leads from the
 * first raid to the first help, doPlotPoints offers the middle's events behind a shared gap, and
 * doPlotEnd puts the war on offer. The hooks instead answer a page or mission handed to them.
 * Questions carry two lambdas that act when the answer is given, so whatever they need is captured
 * by value or looked up again at that moment.
 */
#include "tolvane2/events/plot/PlotGangs.h"

#include <algorithm>
#include <cmath>

#include "tolvane2/Utils.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/events/ZombieMobManager.h"
#include "tolvane2/events/plot/PlotGangsTexts.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::events::plot {

using fort::Equipment;
using fort::EquipType;
using fort::FortUtils;
using fort::Pellin;
using fort::PellinManager;
using game::Context;
using map::MapSquareType;
using map::SquarePtr;
using mission::texts::addLines;
using mission::texts::Lines;
using mission::texts::spliced;
namespace lines = gangs_texts;

namespace {

// A title used by more than one page is a constant here, so that a question and the outcome of its
// answer carry the same heading.
const std::string GANG = "末日审判会";
const std::string HILL_FOLK = "山民们";
const std::string PASSING_WOMAN = "她曾住在城外混混们的要塞中,";
const std::string DEFECTOR_CALLS = "帮派叛逃者";
const std::string WAR = "进攻末日审判";
const std::string CAGE_FIGHTS = "僵尸笼格斗";
const std::string DISTANT = "发现帮派";
const std::string FOOD_RIOTS = "粮食危机";

// With no roster the list is empty, which the raid handles as a page with nobody to mention.
fort::PellinList livingPellins() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : fort::PellinList{};
}

// Read afresh at each call. With no fort the store counts as 0, which is below every amount the
// events here ask for.
int food() {
    auto fort = Context::fort;
    return fort ? fort->numFood() : 0;
}

map::SquareList defenseBuildings() {
    auto fort = Context::fort;
    return fort ? fort->squaresWithProperty("defense") : map::SquareList{};
}

ResultPtr page(const std::string& type, const std::string& title, const SquarePtr& square = nullptr,
               const fort::PellinPtr& about = nullptr, const std::optional<fort::PellinList>& pellins = {}) {
    return std::make_shared<Result>(type, title, square, std::nullopt, about, pellins);
}

// The page shown after an answer. The values fill the "{0}" marks of the told lines and can be
// left out when the lines have none.
ResultPtr outcome(const std::string& title, const Lines& told, const SquarePtr& square = nullptr,
                  const fort::PellinPtr& about = nullptr, const std::optional<fort::PellinList>& pellins = {},
                  const std::vector<std::string>& values = {}) {
    auto result = page(Result::TYPE_OPTIONS_OUTCOME, title, square, about, pellins);
    addLines(*result, told, values);
    return result;
}

// A "是"/"否" question with its candidate texts.
std::shared_ptr<ResultWithOptions> ask(const std::string& title, const Lines& told,
                                       const std::vector<std::string>& values, const fort::PellinPtr& about,
                                       const SquarePtr& square, ResultWithOptions::Action yes,
                                       ResultWithOptions::Action no,
                                       const std::optional<fort::PellinList>& pellins = std::nullopt) {
    // The page is built without a text; addLines puts one in afterwards from the candidates. The
    // actions are moved in, so yes and no must not be used below this point.
    auto result = std::make_shared<ResultWithOptions>(title, std::nullopt, about, square, texts::YES,
                                                      std::move(yes), texts::NO, std::move(no), pellins);
    addLines(*result, told, values);
    return result;
}

// The hill folk kill a tenth of the zombies around the fort; the count goes into the text in words.
ResultPtr hillFolk(const std::string& title, const Lines& told) {
    auto result = page(Result::TYPE_EVENT, title);
    // The killing has to come before addLines, since its count is the value spliced into the text.
    // The page is handed over as well.
    const int killed = FortUtils::killSurroundingZombies(result);
    addLines(*result, told, {Utils::getNumberText(killed)});
    return result;
}

}  // namespace

// The shared clock of the middle: the latest of these keys decides when the next event may come.
// Question events enter it with their answer keys, except the radio call, which counts from the
// call itself. LOTSA_SOLDIERS and HAS_SUBWAY are not listed, so those two pages do not restart the
// wait.
const Plot::Keys PlotGangs::GAP_KEYS{FIRST_HELP,      PASSING_WOMAN_YES, PASSING_WOMAN_NO, RESCUE_AVAILABLE,
                                     RESCUE_COMPLETE, REVENGE_RAID,      SECOND_RAID,      SECOND_HELP,
                                     CASINO_YES,      CASINO_NO,         HAS_GUNS};

// The keys that count as story points. Where an event is a question, only one of its answers is
// listed: accepting the casino earns a point, refusing it does not. The food riots earn theirs
// through CONTROL, not APPEASE.
Plot::Keys PlotGangs::plotPointsList() const {
    return {PASSING_WOMAN_YES, RESCUE_COMPLETE, CAGE_FIGHTS_YES,     FOOD_RIOTS_CONTROL, CASINO_YES,
            HAS_GUNS,          MASSIVE_DEFENSE, DISTANT_MISSION_YES, LOTSA_SOLDIERS,     HAS_SUBWAY};
}

bool PlotGangs::pointsStarted() const {
    return hasPlot(FIRST_HELP);
}

// Offering the war does not finish the story: WAR_AVAILABLE is recorded in doPlotEnd, while this
// waits for GANGS_END.
bool PlotGangs::plotFinished() const {
    return hasPlot(GANGS_END);
}

fort::PellinPtr PlotGangs::defector() {
    auto roster = Context::pellinManager;
    return roster ? roster->getNpc(Pellin::NPC_GANGS_DEFECTOR) : nullptr;
}

// The share is rounded down, raised to LEAST_RAID and then capped by the store. A store of 100
// loses about 20 to 40; a store of 12 gives a share of 2 to 4, raised to 5; a store of 3 gives 3.
// A result below LEAST_RAID therefore means the store itself is below 5, and the raids use that as
// their sign to stay away.
int PlotGangs::numFoodToRaid() {
    const int store = food();
    const int share = static_cast<int>(std::floor(Utils::getRandomNumber(0.2, 0.4) * store));
    return std::min(std::max(share, LEAST_RAID), store);
}

// ---- The start ----

ResultPtr PlotGangs::doPlotStart() {
    // One step per call: until the first raid has really happened, nothing else is tried. With a
    // raid on day 10 the hill folk come on day 15 at the soonest, and their key is what
    // pointsStarted looks for.
    if (!hasPlot(FIRST_RAID)) return firstRaid();
    if (!hasPlot(FIRST_HELP) && minDaysSincePlot(FIRST_RAID, FIRST_HELP_AFTER)) return firstHelp();
    return nullptr;
}

ResultPtr PlotGangs::firstRaid() {
    auto fort = Context::fort;
    if (!fort || fort->day < FIRST_RAID_DAY) return nullptr;
    const int taken = numFoodToRaid();
    // The key is recorded only after this check, so a nearly empty store delays the raid instead
    // of using it up. The same order, checks first and addPlot after, holds for the other events
    // that can decline.
    if (taken < LEAST_RAID) return nullptr;
    addPlot(FIRST_RAID);
    auto result = page(Result::TYPE_ATTACK, GANG);
    result->addFood(-taken);
    addLines(*result, lines::FIRST_RAID);
    return result;
}

ResultPtr PlotGangs::firstHelp() {
    addPlot(FIRST_HELP);
    return hillFolk(HILL_FOLK, lines::FIRST_HELP);
}

// ---- The middle ----

ResultPtr PlotGangs::doPlotPoints() {
    // The gang strikes back for its defector at the first chance, whatever the gap.
    if (hasPlot(RESCUE_COMPLETE) && !hasPlot(REVENGE_RAID)) {
        // When revengeRaid finds nothing to take it returns null without recording its key, and
        // the call goes on to the ordinary events below. It is then tried again at the next call.
        if (auto revenge = revengeRaid()) return revenge;
    }
    // An event on day 20 keeps the middle quiet on days 21 to 23; day 24 is the first on which
    // another can come.
    if (timeSinceLastPlot(GAP_KEYS) < EVENT_GAP) return nullptr;
    // Once three points are held the woman goes ahead of the random events. Her keys are recorded
    // by the answers, so either answer closes this branch for good.
    if (points() >= PASSING_WOMAN_POINTS && !hasPlot(PASSING_WOMAN_YES) && !hasPlot(PASSING_WOMAN_NO)) {
        return passingWoman();
    }
    // Raid and help have two entries each against one for the others. Each candidate checks its
    // own conditions and returns null without recording a key when it cannot happen.
    return runRandomPlot({raid, raid, help, help, casino, defectorRadios, hasGuns, lotsaSoldiers, hasSubway});
}

ResultPtr PlotGangs::revengeRaid() {
    if (hasPlot(REVENGE_RAID) || !hasPlot(RESCUE_COMPLETE) || !defector()) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // The most endangered square falls; the story's own buildings, safe for good, are never taken.
    map::SquareList squares = fort->fortifiedSquares;
    // This sorts a local copy, so the order of the fort's own list stays as it was.
    map::Map::sortSquaresByDanger(squares);
    auto it = std::find_if(squares.begin(), squares.end(), [](const SquarePtr& s) {
        return s && !s->isPermasafe() && !s->isFinalDefenses();
    });
    // Nothing the gang can take yet: the revenge waits.
    if (it == squares.end()) return nullptr;
    // Recorded only once a square has been found. The key is also in GAP_KEYS, so the next
    // ordinary event waits its full gap after the revenge.
    addPlot(REVENGE_RAID);
    auto result = page(Result::TYPE_ATTACK, "复仇团队");
    FortUtils::loseSquare(*it, result);
    addLines(*result, lines::REVENGE_RAID);
    return result;
}

ResultPtr PlotGangs::passingWoman() {
    // Looked up once, when the question is asked, and captured by the yes answer. The wording of
    // the question and the price of the story thus agree even if the roster changes in between.
    const bool defectorHere = defector() != nullptr;
    auto yes = [defectorHere]() -> ResultPtr {
        addPlot(PASSING_WOMAN_YES);
        auto result = outcome(PASSING_WOMAN, lines::PASSING_WOMAN_STORY);
        // With the defector to vouch for her, she asks for nothing.
        if (!defectorHere) result->addFood(-PASSING_WOMAN_FOOD);
        return result;
    };
    auto no = []() -> ResultPtr {
        addPlot(PASSING_WOMAN_NO);
        return outcome(PASSING_WOMAN, lines::PASSING_WOMAN_HURRIES);
    };
    // The name is passed with either set of lines, though only the meeting with the defector has a
    // "{0}" to fill.
    return ask(PASSING_WOMAN,
               defectorHere ? lines::PASSING_WOMAN_MEETS_DEFECTOR : lines::PASSING_WOMAN_FLEEING,
               {spliced(DEFECTOR_NAME)}, nullptr, nullptr, yes, no);
}

ResultPtr PlotGangs::raid() {
    if (hasPlot(SECOND_RAID) && !minDaysSincePlot(SECOND_RAID, RAID_GAP)) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const int taken = numFoodToRaid();
    if (taken < LEAST_RAID) return nullptr;
    // Recorded again before the outcome is known, so a raid that is beaten off also starts the
    // RAID_GAP of 10 days.
    addPlot(SECOND_RAID);

    // The page carries all the living, since the victim is taken from the page itself through
    // mentionedPellin.
    auto result = page(Result::TYPE_ATTACK, GANG, nullptr, nullptr, livingPellins());
    const int defense = fort->defenseValue();
    const int threat = ZombieAttackManager::surroundingThreat();
    const double killDanger = FortUtils::getCustomAttackDanger(threat, defense);
    // Both dangers use the same defence, but this one adds the strength of the mob to the threat.
    // The first governs harm to people, the second the theft of food alone.
    const double raidDanger =
        FortUtils::getCustomAttackDanger(threat + ZombieMobManager::mobStrength(), defense);

    // The second chance is drawn only when the first fails. Read as chances out of 100, a
    // killDanger of 10 and a raidDanger of 30 give harm in 10 raids of 100, bare theft in 30% of
    // the other 90, which is 27, and no loss in 63.
    if (Utils::getRandChance(killDanger, 100)) {
        // Nobody the gang could hurt: only the food goes.
        auto victim = result->mentionedPellin();
        if (!victim) {
            addLines(*result, lines::RAID_FOOD_STOLEN);
        } else if (PellinManager::maybeInjurePellin(victim, killDanger, result)) {
            // A refusal from maybeInjurePellin means death here: the else branch kills the same
            // mentioned pellin.
            addLines(*result, lines::RAID_INJURED);
        } else {
            result->killMentionedPellin(RAID_CAUSE_OF_DEATH);
            addLines(*result, lines::RAID_KILLED);
        }
        // Shared by the three cases above, so food goes whether someone died, was hurt or could
        // not be found.
        result->addFood(-taken);
    } else if (Utils::getRandChance(raidDanger, 100)) {
        addLines(*result, lines::RAID_FOOD_STOLEN);
        result->addFood(-taken);
    } else if (killDanger <= 0 && defense >= MASSIVE_DEFENSE_VALUE && !hasPlot(MASSIVE_DEFENSE)) {
        addPlot(MASSIVE_DEFENSE);
        result->addEquipment(std::make_shared<Equipment>(EquipType::ASSAULT_RIFLE));
        addLines(*result, lines::RAID_MASSIVE_DEFENSE);
    } else {
        addLines(*result, lines::RAID_BEATEN_OFF);
    }
    return result;
}

ResultPtr PlotGangs::help() {
    // The first help of the middle has no wait of its own. After that, 10 days must pass, and 20
    // while the danger is below 10: twelve days after the last visit, a danger of 5 keeps the hill
    // folk away and a danger of 10 lets them come.
    if (hasPlot(SECOND_HELP)) {
        if (!minDaysSincePlot(SECOND_HELP, HELP_GAP)) return nullptr;
        if (FortUtils::attackDanger() < QUIET_DANGER && !minDaysSincePlot(SECOND_HELP, QUIET_HELP_GAP))
            return nullptr;
    }
    addPlot(SECOND_HELP);
    return hillFolk(HILL_FOLK, lines::HELP);
}

ResultPtr PlotGangs::casino() {
    if (hasPlot(CASINO_YES) || hasPlot(CASINO_NO)) return nullptr;
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // The bartender: the first of the crew of the last bar's leading post.
    fort::PellinPtr bartender;
    SquarePtr bar;
    // There is no break, so each match replaces the one before and the last staffed bar wins. A
    // post with an empty crew is passed over and leaves an earlier match standing.
    for (const auto& m : fort->missions) {
        if (!m || m->finished || !m->isKind<mission::MissionPostLead>()) continue;
        if (!m->square || m->square->type() != MapSquareType::bar) continue;
        const auto crew = m->pellinsClone();
        if (crew.empty()) continue;
        bartender = crew.front();
        bar = m->square;
    }
    if (!bartender) return nullptr;

    const std::string title = " [CityName]赌场";
    auto yes = [title, bar, bartender]() -> ResultPtr {
        addPlot(CASINO_YES);
        // Looked up when the answer is given, so an assistant who has died since the offer no
        // longer brings the scientist's complaint. Morale rises the same in both cases.
        auto assistant =
            Context::pellinManager ? Context::pellinManager->getNpc(Pellin::NPC_CURE_ASSISTANT) : nullptr;
        auto result = page(Result::TYPE_OPTIONS_OUTCOME, title, bar, bartender);
        if (assistant && !assistant->dead) {
            addLines(*result, lines::CASINO_ASSISTANTS, {spliced(PlotCure::SCIENTIST_NAME)});
        } else {
            addLines(*result, lines::CASINO_OPENS);
        }
        result->addMorale(CASINO_MORALE);
        return result;
    };
    auto no = [title, bar, bartender]() -> ResultPtr {
        addPlot(CASINO_NO);
        return outcome(title, lines::CASINO_REFUSED, bar, bartender);
    };
    return ask(title, lines::CASINO_OFFER, {}, bartender, bar, yes, no, livingPellins());
}

ResultPtr PlotGangs::defectorRadios() {
    auto fort = Context::fort;
    if (!fort || hasPlot(RESCUE_AVAILABLE)) return nullptr;
    // Radio and a defence building are both needed before the key is recorded. The answers tell
    // the player that the rescue sets out from such a building, so without one the call waits.
    if (!fort->hasTech(mission::MissionTech::TECH_RADIO)) return nullptr;
    const SquarePtr building = Utils::pickRandom(defenseBuildings());
    if (!building) return nullptr;
    // Whatever the answer, the rescue can start from now on.
    addPlot(RESCUE_AVAILABLE);
    auto yes = [building] { return outcome(DEFECTOR_CALLS, lines::RESCUE_LATER, building); };
    auto no = [building] { return outcome(DEFECTOR_CALLS, lines::RESCUE_NO_HANDS, building); };
    return ask(DEFECTOR_CALLS, lines::RADIO_CALL, {}, nullptr, nullptr, yes, no);
}

ResultPtr PlotGangs::hasGuns() {
    auto fort = Context::fort;
    if (!fort || hasPlot(HAS_GUNS)) return nullptr;
    const auto guns = std::count_if(fort->equipment.begin(), fort->equipment.end(),
                                    [](const fort::EquipmentPtr& e) { return e && e->type->isGun(); });
    if (guns < GUNS_NEEDED) return nullptr;
    addPlot(HAS_GUNS);
    auto result = page(Result::TYPE_EVENT, "全副武装");
    addLines(*result, lines::HAS_GUNS);
    return result;
}

ResultPtr PlotGangs::lotsaSoldiers() {
    if (hasPlot(LOTSA_SOLDIERS)) return nullptr;
    // The levels of all soldiers are added up, so 30 can come from a few veterans or many
    // beginners.
    if (PellinManager::totalLevels(Pellin::SKILL_SOLDIERING) < SOLDIER_LEVELS_NEEDED) return nullptr;
    addPlot(LOTSA_SOLDIERS);
    return hillFolk("这么多战士", lines::LOTSA_SOLDIERS);
}

ResultPtr PlotGangs::hasSubway() {
    auto fort = Context::fort;
    if (!fort || hasPlot(HAS_SUBWAY)) return nullptr;
    // The station is needed for the page, whose text speaks of its tunnels by name.
    const SquarePtr station = Utils::pickRandom(fort->squaresOfType({MapSquareType::subway}));
    if (!station) return nullptr;
    addPlot(HAS_SUBWAY);
    auto result = page(Result::TYPE_EVENT, "接近末日审判会总部", station);
    addLines(*result, lines::HAS_SUBWAY);
    return result;
}

// ---- The end ----

ResultPtr PlotGangs::doPlotEnd() {
    if (hasPlot(WAR_AVAILABLE)) return nullptr;
    // The outcome points at a defence building when there is one; the war is on offer either way.
    const SquarePtr building = Utils::pickRandom(defenseBuildings());
    // Recorded before the question is answered, so both answers leave the war open and differ only
    // in what is told. It also keeps the offer from being made twice.
    addPlot(WAR_AVAILABLE);

    std::string text = lines::WAR_READY;
    // Only the first clue that applies is told, in the order defector, subway, followed riders.
    // With none of them the offer goes straight from the opening to the question about the hill
    // folk.
    if (hasPlot(RESCUE_COMPLETE)) {
        text += mission::texts::wording({lines::WAR_THANKS_DEFECTOR}, {spliced(DEFECTOR_NAME)});
    } else if (hasPlot(HAS_SUBWAY)) {
        text += lines::WAR_THANKS_SUBWAY;
    } else if (hasPlot(DISTANT_MISSION_YES)) {
        text += lines::WAR_FORTRESS_KNOWN;
    }
    text += lines::WAR_ASK_HILL_FOLK;

    auto yes = [building] { return outcome(WAR, lines::WAR_HILL_FOLK_JOIN, building); };
    auto no = [building] { return outcome(WAR, lines::WAR_ALONE, building); };
    // Built directly and not through ask, because the text is one string already put together
    // here, not a table of candidates.
    return std::make_shared<ResultWithOptions>(WAR, text, nullptr, nullptr, texts::YES, yes, texts::NO, no);
}

// ---- Hooks ----

ResultPtr PlotGangs::cageFights(const ResultPtr& result) {
    if (!result || !pointsInProgress()) return nullptr;
    // The key is recorded by the answer, so either one ends the offers. A null return means there
    // is no page to put in place of the report.
    if (hasPlot(CAGE_FIGHTS_YES) || hasPlot(CAGE_FIGHTS_NO)) return nullptr;
    const SquarePtr square = result->square();
    const auto crew = result->pellinsClone();
    auto yes = [square, crew]() -> ResultPtr {
        addPlot(CAGE_FIGHTS_YES);
        auto told = outcome(CAGE_FIGHTS, lines::CAGE_FIGHTS_HELD, square, nullptr, crew);
        told->addMorale(CAGE_FIGHTS_MORALE);
        return told;
    };
    auto no = [square, crew]() -> ResultPtr {
        addPlot(CAGE_FIGHTS_NO);
        // While the church is rising, its writer hears of it, wherever the church stands.
        auto roster = Context::pellinManager;
        auto writer = roster ? roster->getNpc(Pellin::NPC_EMBRACE_WRITER) : nullptr;
        // The writer must exist and the church story be in its middle; otherwise the plain refusal
        // is told. This page shows the church and the writer in place of the clearing's square and
        // crew.
        if (writer && PlotManager::plotEmbrace && PlotManager::plotEmbrace->pointsInProgress()) {
            return outcome(CAGE_FIGHTS, lines::CAGE_FIGHTS_WRITER_GLAD,
                           getProtectedSquare(MapSquareType::church), writer);
        }
        return outcome(CAGE_FIGHTS, lines::CAGE_FIGHTS_REFUSED, square, nullptr, crew);
    };
    auto choice =
        ask(CAGE_FIGHTS, lines::CAGE_FIGHTS_OFFER, {}, result->mentionedPellin(), square, yes, no, crew);
    // The clearing's figures stay on the page that takes its place.
    choice->statChanges = result->statChanges;
    return choice;
}

ResultPtr PlotGangs::distantMission(const std::shared_ptr<mission::Mission>& mission) {
    if (!mission || !pointsInProgress() || hasPlot(DISTANT_MISSION_START)) return nullptr;
    // Recorded when the question is put, unlike the cage fights, so the riders are seen once
    // whatever the answer. Only following them adds a story point.
    addPlot(DISTANT_MISSION_START);
    const SquarePtr square = mission->square;
    const auto crew = mission->pellinsClone();
    auto yes = [square, crew]() -> ResultPtr {
        addPlot(DISTANT_MISSION_YES);
        return outcome(DISTANT, lines::DISTANT_FOLLOWED, square, nullptr, crew);
    };
    auto no = [square, crew]() -> ResultPtr {
        addPlot(DISTANT_MISSION_NO);
        return outcome(DISTANT, lines::DISTANT_LET_GO, square, nullptr, crew);
    };
    return ask(DISTANT, lines::DISTANT_GANG_SEEN, {spliced(mission->actionText)}, nullptr, square, yes, no,
               crew);
}

ResultPtr PlotGangs::foodRiots(const ResultPtr& starvationResult) {
    // The food step offers its page only after the day's eating, when a starving colony has no food
    // left; so, as the day runs, this question is never put.
    if (!starvationResult) return nullptr;
    // This hook is static, so it asks the running story through PlotManager whether its middle is
    // under way.
    const auto& gangs = PlotManager::plotGangs;
    if (!gangs || !gangs->pointsInProgress()) return nullptr;
    if (hasPlot(FOOD_RIOTS_APPEASE) || hasPlot(FOOD_RIOTS_CONTROL)) return nullptr;
    if (PellinManager::soldiers().size() < 2 || food() < 3) return nullptr;

    const SquarePtr square = starvationResult->square();
    const auto crew = starvationResult->pellinsClone();
    const auto starving = starvationResult->mentionedPellin();
    auto yes = [square, starving]() -> ResultPtr {
        addPlot(FOOD_RIOTS_CONTROL);
        // Whoever is a soldier when the order is given takes charge.
        auto guard = Utils::pickRandom(PellinManager::soldiers());
        // With no soldier left by the time of the answer, the person mentioned on the starvation
        // page takes the role, since the text needs a name.
        if (!guard) guard = starving;
        auto told = outcome(FOOD_RIOTS, lines::FOOD_RIOTS_CONTROLLED, square, guard);
        told->addMorale(FOOD_RIOTS_MORALE);
        return told;
    };
    auto no = [square, crew]() -> ResultPtr {
        addPlot(FOOD_RIOTS_APPEASE);
        auto told = outcome(FOOD_RIOTS, lines::FOOD_RIOTS_FIRE, square, nullptr, crew);
        // The store is read when the answer is given, so the fire takes what is there then, not
        // what was there when the question was put.
        told->addFood(-food());
        return told;
    };
    auto choice = ask(FOOD_RIOTS, lines::FOOD_RIOTS_OFFER, {}, starvationResult->mentionedPellin(), square,
                      yes, no, crew);
    choice->statChanges = starvationResult->statChanges;
    return choice;
}

}  // namespace tolvane2::events::plot
