/*
 * Runs the story of the scientist and his cure as a chain of steps, which hand back a report page,
 * or null while their conditions aren't met. The arrival, the middle and the end each have an
 * entry method, and the story keys held by the fort decide what may still come. A question carries
 * two actions that run only when the player answers, so actions that need the laboratory or the
 * post look them up again at that time. The class keeps no progress of its own: people, post and
 * laboratory are found anew through the roster and the fort.
 */
#include "tolvane2/events/plot/PlotCure.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotCureTexts.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotMerchant.h"
#include "tolvane2/events/plot/PlotTexts.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionPlotCureInvestigate.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionPlotWinCure.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::events::plot {

using fort::Pellin;
using fort::PellinManager;
using fort::PellinPtr;
using game::Context;
using map::MapSquareType;
using mission::MissionTech;
using mission::texts::addLines;
using mission::texts::Lines;
using mission::texts::spliced;
using SquarePtr = std::shared_ptr<map::MapSquare>;
namespace cure = cure_texts;

namespace {

// Where a step asks the player something, the question and its outcome pages share one of these
// titles.
const std::string TITLE_ARRIVAL = "神秘的科学家";
const std::string TITLE_NOISES = "奇怪的声音";
const std::string TITLE_HELPING = "协助研究";
const std::string TITLE_ANTIVENOM = "研究推进";
const std::string TITLE_MERCHANT = "商人古斯塔夫";
const std::string TITLE_SAMPLES = "Samples Requested";
const std::string TITLE_ASSISTANT = "要求助手";
const std::string TITLE_EXPLOSION = "实验室爆炸";
const std::string TITLE_CURE = "研究翻译";
const std::string TITLE_DOG = "狗死了";

// Points the other story lines record: a book banned by the church, the gang's casino refused and
// the merchant's false cure bought.
const std::string& BAN_BOOK_YES = PlotEmbrace::BAN_BOOK_YES;
// These are references bound to the other classes' own strings, not copies, so they don't depend
// on the order in which the strings of different source files are built.
const std::string& CASINO_NO = PlotGangs::CASINO_NO;
const std::string& BUY_CURE_YES = PlotMerchant::BUY_CURE_YES;

// Returned by value, so the caller's pointer keeps the fort alive while it is used. It may be
// null, and callers test for that first.
std::shared_ptr<fort::Fort> runningFort() {
    return Context::fort;
}

bool held(const std::string& key) {
    auto colony = runningFort();
    return colony && colony->hasPlot(key);
}

// Without a fort the key is silently dropped, just as held() then answers false.
void record(const std::string& key) {
    if (auto colony = runningFort()) colony->addPlot(key);
}

// The list is empty both without a fort and without laboratories, so callers handle the two cases
// alike.
fort::SquareList fortifiedLabs() {
    auto colony = runningFort();
    return colony ? colony->squaresOfType({MapSquareType::laboratory}) : fort::SquareList{};
}

bool anyoneIdle() {
    auto roster = Context::pellinManager;
    return roster && !roster->idlePellins().empty();
}

// A page of the kind with the lines as its candidates.
ResultPtr page(const std::string& type, const std::string& title, const SquarePtr& square,
               const PellinPtr& about, const Lines& lines, const std::vector<std::string>& values = {}) {
    auto result = std::make_shared<Result>(type, title, square, std::nullopt, about);
    addLines(*result, lines, values);
    return result;
}

ResultPtr outcome(const std::string& title, const SquarePtr& square, const PellinPtr& about,
                  const Lines& lines, const std::vector<std::string>& values = {}) {
    return page(Result::TYPE_OPTIONS_OUTCOME, title, square, about, lines, values);
}

// Event pages are about the scientist and his laboratory, so [Name] in their lines is his name.
ResultPtr event(const std::string& title, const Lines& lines) {
    return page(Result::TYPE_EVENT, title, PlotCure::lab(), PlotCure::scientist(), lines);
}

// Ends the colony's own work on a laboratory the story takes over.
void clearSquare(const SquarePtr& square) {
    if (!square) return;
    if (auto running = square->mission()) running->cancel();
}

// Opens the mission screen on a story mission, which the player then crews.
void offerMission(const mission::MissionPtr& m) {
    Context::ui().openMission(m);
}

// A choice with the lines as its candidates.
std::shared_ptr<ResultWithOptions> choice(const std::string& title, const Lines& lines,
                                          const std::vector<std::string>& values, const PellinPtr& about,
                                          const SquarePtr& square, ResultWithOptions::Action yes,
                                          ResultWithOptions::Action no,
                                          const std::optional<fort::PellinList>& pellins = std::nullopt) {
    // No StillPossible condition is passed here, unlike in the storyChoice() calls below. An
    // action handed to choice() must therefore check for itself what may have changed before the
    // answer, as the yes actions of the arrival and of the cure offer do.
    auto result = std::make_shared<ResultWithOptions>(title, std::nullopt, about, square, texts::YES,
                                                      std::move(yes), texts::NO, std::move(no), pellins);
    addLines(*result, lines, values);
    return result;
}

}  // namespace

// ---- People and places ----

PellinPtr PlotCure::scientist() {
    auto roster = Context::pellinManager;
    return roster ? roster->getNpc(Pellin::NPC_CURE_SCIENTIST) : nullptr;
}

PellinPtr PlotCure::assistant() {
    auto roster = Context::pellinManager;
    return roster ? roster->getNpc(Pellin::NPC_CURE_ASSISTANT) : nullptr;
}

SquarePtr PlotCure::lab() {
    return getProtectedSquare(MapSquareType::laboratory);
}

// The post is searched for in the fort's mission list on each call, not remembered. A post that
// isn't started or is already finished doesn't count, so null also means that the scientist is no
// longer at work.
mission::MissionPtr PlotCure::post() {
    auto colony = runningFort();
    if (!colony) return nullptr;
    for (const auto& m : colony->missions) {
        if (m && m->started() && !m->finished && m->isKind<mission::MissionPlotCurePost>()) return m;
    }
    return nullptr;
}

// ---- Phases ----

Plot::Keys PlotCure::plotPointsList() const {
    // Several of these keys come from outside the scientist's own events, such as a banned book or
    // the refused casino, so points can grow without him. Refusals in his own events, such as
    // LAPTOP_NO, are left out: they earn nothing.
    return {ASSISTANT_YES, BAN_BOOK_YES,    BUILT_LAB,      LOTSA_SCIENTISTS, ZOMBIE_TECHS,
            LAPTOP_YES,    HORDE_COLLECTED, ZOMBIE_DOG_YES, CASINO_NO,        BUY_CURE_YES};
}

// This list differs from the points list on purpose of pacing: refusals, the noises and the
// samples request restart the wait though they give no point, while BUILT_LAB and the keys of
// other story lines give points without delaying his next event.
const Plot::Keys& PlotCure::gapList() {
    static const Keys KEYS{
        SCIENTIST_JOINS_YES, STRANGE_NOISES, LOTSA_SCIENTISTS, ZOMBIE_TECHS,       HORDE_REQUESTED,
        HORDE_COLLECTED,     ASSISTANT_YES,  ASSISTANT_NO,     ASSISTANT_NO_TWICE, ZOMBIE_DOG_YES,
        ZOMBIE_DOG_NO,       LAPTOP_YES,     LAPTOP_NO};
    return KEYS;
}

bool PlotCure::plotFinished() const {
    return held(SCIENTIST_END);
}

// Only the yes action of the arrival records this key in this code, so the middle can't open while
// the question is unanswered.
bool PlotCure::pointsStarted() const {
    return held(SCIENTIST_JOINS_YES);
}

ResultPtr PlotCure::doPlotStart() {
    return scientistJoins();
}

ResultPtr PlotCure::doPlotPoints() {
    // The gap comes before everything else, the noises included. With POINTS_GAP at 4, a result of
    // 3 days still returns null and 4 days lets the step go on.
    if (timeSinceLastPlot(gapList()) < POINTS_GAP) return nullptr;
    if (points() >= POINTS_FOR_NOISES && !held(STRANGE_NOISES)) return strangeNoises();
    // Each candidate tests its own conditions and returns null if it can't come now or has already
    // been settled, so the list needs no filtering here.
    return runRandomPlot({lotsaScientists, buyLaptop, zombieTechs, requestHorde, giveAssistant});
}

ResultPtr PlotCure::doPlotEnd() {
    // Points can arrive between steps (other lines, a laboratory built, the hooks) and pass five
    // before the noises were ever heard: they come first then, or the explosion would never follow.
    if (!held(STRANGE_NOISES)) return strangeNoises();
    // The keys work as a ladder: noises, then the explosion, then the search, then the cure offer.
    // EXPLORE_AVAILABLE is recorded by exploreAvailable() itself, so when nobody is idle the key
    // stays unset and the explosion is tried again on a later run.
    if (!held(EXPLORE_AVAILABLE)) {
        return minDaysSincePlot(STRANGE_NOISES, END_GAP) ? exploreAvailable() : nullptr;
    }
    if (!held(CURE_AVAILABLE) && minDaysSincePlot(EXPLORED_LAB, END_GAP)) return cureAvailable();
    return nullptr;
}

// ---- The arrival ----

ResultPtr PlotCure::scientistJoins() {
    auto colony = runningFort();
    if (!colony) return nullptr;
    // Any one of the three techs is enough; he stays away only while all are missing.
    if (!colony->hasTech(MissionTech::TECH_ZOMBIE_VITALS) &&
        !colony->hasTech(MissionTech::TECH_FOOD_PRESERVATION) &&
        !colony->hasTech(MissionTech::TECH_SIGNALS)) {
        return nullptr;
    }
    if (fortifiedLabs().empty()) return nullptr;

    auto yes = []() -> ResultPtr {
        // The report may have stayed open while the laboratories were lost: then nothing is agreed.
        auto laboratory = Utils::pickRandom(fortifiedLabs());
        if (!laboratory) return outcome(TITLE_ARRIVAL, nullptr, nullptr, cure::NO_LAB_FOR_SCIENTIST);
        // Recorded only once a laboratory is certain. If the check above fails, neither arrival
        // key is set and the story stays where it was.
        record(SCIENTIST_JOINS_YES);
        // He gets 30 points on top of the skill picked for an ordinary found survivor. The role
        // passed last is what scientist() later finds him by, not his name.
        auto doctor = PellinManager::createAndAddPellinSet(
            Pellin::SKILL_SCIENCE, game::DifficultyManager::pickFoundPellinSkillValue() + 30, SCIENTIST_NAME,
            true, SCIENTIST_FACE, SCIENTIST_HAIR, SCIENTIST_ACCESSORY, SCIENTIST_OUTFIT,
            Pellin::NPC_CURE_SCIENTIST);
        // The colony's own work there has to end first, because the scientist's post takes over
        // the square.
        clearSquare(laboratory);
        // lab() accepts only a laboratory that is safe for good; without this flag the later steps
        // would find no laboratory to show or search.
        laboratory->setPermasafe(true);
        auto work = std::make_shared<mission::MissionPlotCurePost>(laboratory);
        work->addPellin(doctor);
        // post() sees only started missions in the fort's list, so both this line and the start
        // below are needed; otherwise the request for an assistant could never come.
        if (auto colony = runningFort()) colony->missions.push_back(work);
        work->start();
        auto result = outcome(TITLE_ARRIVAL, laboratory, doctor, cure::ARRIVAL_LET_IN);
        result->addFoundPellin(doctor);
        return result;
    };
    auto no = []() -> ResultPtr {
        record(SCIENTIST_JOINS_NO);
        // This second key is the one plotFinished() reads; SCIENTIST_JOINS_NO alone would not
        // close the story.
        record(SCIENTIST_END);
        auto result = outcome(TITLE_ARRIVAL, nullptr, nullptr, cure::ARRIVAL_TURNED_AWAY);
        result->addEquipment(std::make_shared<fort::Equipment>(fort::EquipType::SCIENCE_BOOKS));
        return result;
    };
    return choice(TITLE_ARRIVAL, cure::ARRIVAL, {}, nullptr, nullptr, yes, no);
}

// ---- The middle ----

ResultPtr PlotCure::strangeNoises() {
    record(STRANGE_NOISES);
    return event(TITLE_NOISES, cure::STRANGE_NOISES);
}

ResultPtr PlotCure::lotsaScientists() {
    if (held(LOTSA_SCIENTISTS)) return nullptr;
    // At 29 levels in total nothing happens yet; at 30 the event can come.
    if (PellinManager::totalLevels(Pellin::SKILL_SCIENCE) < HELPING_SCIENCE_LEVELS) return nullptr;
    record(LOTSA_SCIENTISTS);
    return event(TITLE_HELPING, cure::HELPING_SCIENTISTS);
}

ResultPtr PlotCure::zombieTechs() {
    if (held(ZOMBIE_TECHS)) return nullptr;
    auto colony = runningFort();
    if (!colony || !colony->hasTech(MissionTech::TECH_ZOMBIE_ANTIVENOM)) return nullptr;
    record(ZOMBIE_TECHS);
    return event(TITLE_ANTIVENOM, cure::ANTIVENOM);
}

ResultPtr PlotCure::buyLaptop() {
    Utils::log("buy laptop running");
    // Both keys are set by the answers, not by the offer, so either answer settles the matter for
    // good.
    if (held(LAPTOP_YES) || held(LAPTOP_NO)) return nullptr;
    auto colony = runningFort();
    if (!colony || colony->numFood() < LAPTOP_PRICE) return nullptr;

    auto yes = []() -> ResultPtr {
        record(LAPTOP_YES);
        auto result = outcome(TITLE_MERCHANT, lab(), scientist(), cure::LAPTOP_BOUGHT);
        // The price is booked as a negative amount of food on the outcome page: a store of exactly
        // 20 is enough and would be used up.
        result->addFood(-LAPTOP_PRICE);
        return result;
    };
    auto no = []() -> ResultPtr {
        record(LAPTOP_NO);
        return outcome(TITLE_MERCHANT, nullptr, nullptr, cure::LAPTOP_REFUSED);
    };
    // The price is asked again when the player agrees: the stores may have emptied meanwhile.
    auto affordable = [] {
        auto colony = runningFort();
        return colony && colony->numFood() >= LAPTOP_PRICE;
    };
    return storyChoice(TITLE_MERCHANT, mission::texts::wording(cure::LAPTOP_OFFER.front()), nullptr, nullptr,
                       yes, no, std::nullopt, StillPossible{nullptr, affordable});
}

// The request itself gives no point. It makes hordeRequested() true while the middle runs, and the
// point comes with HORDE_COLLECTED.
ResultPtr PlotCure::requestHorde() {
    if (held(HORDE_REQUESTED)) return nullptr;
    auto colony = runningFort();
    if (!colony || colony->day < HORDE_REQUEST_DAY) return nullptr;
    record(HORDE_REQUESTED);
    return event(TITLE_SAMPLES, cure::SAMPLES_REQUESTED);
}

ResultPtr PlotCure::giveAssistant() {
    // A single refusal is not in this test, since ASSISTANT_NO only delays the second request. A
    // yes or a second refusal ends the requests.
    if (held(ASSISTANT_YES) || held(ASSISTANT_NO_TWICE)) return nullptr;
    auto colony = runningFort();
    if (!colony) return nullptr;
    const bool askedBefore = colony->hasPlot(ASSISTANT_NO);
    // After a first refusal, 9 days since that key still return null and 10 let him ask again.
    if (askedBefore && colony->daysSincePlot(ASSISTANT_NO) < ASSISTANT_ASK_AGAIN_DAYS) return nullptr;
    // An assistant works on the scientist's post: with the post gone there is nobody to assist.
    if (!post()) return nullptr;
    auto candidate = PellinManager::pickPellinToHurt(PellinManager::scientists());
    if (!candidate) return nullptr;

    auto yes = [candidate]() -> ResultPtr {
        auto work = post();
        if (!work) return outcome(TITLE_ASSISTANT, lab(), candidate, cure::NO_POST_FOR_ASSISTANT);
        // The role makes assistant() find this survivor, which is how the explosion later knows
        // whom to kill beside the scientist.
        candidate->npcValue = Pellin::NPC_CURE_ASSISTANT;
        // The item's link to its holder is cut before the survivor moves to the post, so it no
        // longer counts him as its owner.
        if (auto item = candidate->equipment()) item->pellin = nullptr;
        // The old mission has to be left before joining the post, or the survivor would be on two
        // crews.
        candidate->leaveMission();
        work->addPellin(candidate);
        record(ASSISTANT_YES);
        return outcome(TITLE_ASSISTANT, work->square, candidate, cure::ASSISTANT_GIVEN);
    };
    // Whether this is the second request is fixed when the page is made. A first no records
    // ASSISTANT_NO and a second one ASSISTANT_NO_TWICE, which also brings the chemistry kit.
    auto no = [askedBefore]() -> ResultPtr {
        if (!askedBefore) {
            record(ASSISTANT_NO);
            return outcome(TITLE_ASSISTANT, lab(), scientist(), cure::ASSISTANT_REFUSED);
        }
        record(ASSISTANT_NO_TWICE);
        auto result = outcome(TITLE_ASSISTANT, lab(), scientist(), cure::ASSISTANT_REFUSED_TWICE);
        result->addEquipment(std::make_shared<fort::Equipment>(fort::EquipType::CHEMISTRY_KIT));
        return result;
    };
    auto request =
        storyChoice(TITLE_ASSISTANT,
                    mission::texts::wording(
                        (askedBefore ? cure::ASSISTANT_ASK_AGAIN : cure::ASSISTANT_FIRST_ASK).front()),
                    candidate, lab(), yes, no, std::nullopt, StillPossible{candidate, nullptr});
    // Named on the page, not counted as found.
    request->foundPellins.push_back(candidate);
    return request;
}

// ---- The end ----

ResultPtr PlotCure::exploreAvailable() {
    if (!anyoneIdle()) return nullptr;
    // The explosion is a fact as soon as this page is made: the key, the cancelled post and the
    // deaths below don't wait for the answer. Yes or no only decides whether the search is opened
    // now.
    record(EXPLORE_AVAILABLE);

    auto doctor = scientist();
    auto helper = assistant();
    const auto laboratory = lab();
    auto yes = []() -> ResultPtr {
        // Read when the player answers: the laboratory may have been lost since.
        auto ruins = lab();
        if (!ruins) return outcome(TITLE_EXPLOSION, nullptr, nullptr, cure::NO_LAB_TO_SEARCH);
        // Work the colony started there since goes on; the square panel offers the search after it.
        if (!ruins->mission()) offerMission(std::make_shared<mission::MissionPlotCureInvestigate>(ruins));
        return outcome(TITLE_EXPLOSION, ruins, nullptr, cure::EXPLOSION_SEARCH);
    };
    auto no = []() -> ResultPtr { return outcome(TITLE_EXPLOSION, lab(), nullptr, cure::EXPLOSION_LATER); };
    auto result = std::make_shared<ResultWithOptions>(TITLE_EXPLOSION, std::nullopt, doctor, laboratory,
                                                      texts::YES, yes, texts::NO, no);

    if (auto work = post()) work->cancel();
    auto roster = Context::pellinManager;
    for (const auto& victim : {doctor, helper}) {
        // The helper is null if no assistant was ever given, and a victim who died earlier must
        // not be killed or listed a second time.
        if (!victim || victim->dead || !roster) continue;
        roster->killPellin(victim, CAUSE_OF_DEATH, true);
        result->addKilledPellin(victim, false);
    }
    addLines(*result, cure::EXPLOSION);
    return result;
}

ResultPtr PlotCure::cureAvailable() {
    auto laboratory = Utils::pickRandom(fortifiedLabs());
    if (!laboratory) return nullptr;
    // Both early returns come before the key is recorded, so a colony without a laboratory or an
    // idle survivor gets the offer later instead of losing it.
    if (!anyoneIdle()) return nullptr;
    // Recorded with the offer and not with a yes, so that declining leaves the research available.
    record(CURE_AVAILABLE);

    auto yes = [laboratory]() -> ResultPtr {
        // The picked laboratory may have fallen while the report stayed open; any other will do.
        auto target = laboratory->isFortified() ? laboratory : Utils::pickRandom(fortifiedLabs());
        if (!target) return outcome(TITLE_CURE, nullptr, nullptr, cure::NO_LAB_FOR_CURE);
        // Unlike the search of the ruins, which gives way to work already running on the square,
        // the cure research cancels it.
        clearSquare(target);
        offerMission(std::make_shared<mission::MissionPlotWinCure>(target));
        return outcome(TITLE_CURE, target, nullptr, cure::CURE_RESEARCH);
    };
    auto no = [laboratory]() -> ResultPtr {
        return outcome(TITLE_CURE, laboratory, nullptr, cure::CURE_LATER);
    };
    return choice(TITLE_CURE, cure::CURE_OFFER, {spliced(SCIENTIST_NAME)}, scientist(), laboratory, yes, no);
}

// ---- Hooks ----

bool PlotCure::hordeRequested() const {
    return pointsInProgress() && held(HORDE_REQUESTED) && !held(HORDE_COLLECTED);
}

ResultPtr PlotCure::dogDied(const ResultPtr& result, const fort::EquipmentPtr& dog) {
    // Either answer sets a key that blocks this test, so the scientist asks about one dog at most
    // once it is answered.
    if (!result || !pointsInProgress() || held(ZOMBIE_DOG_YES) || held(ZOMBIE_DOG_NO)) return nullptr;
    const auto square = result->square();
    auto yes = [square]() -> ResultPtr {
        record(ZOMBIE_DOG_YES);
        auto answer = outcome(TITLE_DOG, square, nullptr, cure::DOG_GIVEN);
        // Handing over the dog costs 10 morale and earns a story point; burying it costs nothing,
        // earns none, and still restarts the gap.
        answer->addMorale(DOG_MORALE);
        return answer;
    };
    auto no = [square]() -> ResultPtr {
        record(ZOMBIE_DOG_NO);
        return outcome(TITLE_DOG, square, nullptr, cure::DOG_BURIED);
    };
    const std::string dogName = dog ? dog->equipmentName() : std::string{};
    auto offer = choice(TITLE_DOG, cure::DOG_OFFER, {spliced(dogName), spliced(SCIENTIST_NAME)},
                        result->mentionedPellin(), square, yes, no, result->pellinsClone());
    // The new page is built from scratch, so stat changes and injuries of the mission's report
    // have to be carried over or they would be missing from it.
    offer->statChanges = result->statChanges;
    for (const auto& hurt : result->injuredPellins) offer->injuredPellins.push_back(hurt);
    return offer;
}

}  // namespace tolvane2::events::plot
