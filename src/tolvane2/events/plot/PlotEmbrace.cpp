/*
 * Plays the embrace story in three stages, each handing back one page or none: the book and the
 * founding, the church's growth, then dissent and celebrations. Events without a question record
 * their key as they build the page, while questions record it in the answer, so an unanswered one
 * leaves the story where it was. Answers run later than the checks that led to them, which is why
 * several look at the fort or the survivors again. Founding gives a leader the writer's role and
 * makes his church safe for good, and writer() and church() find the two by those marks
 * afterwards. Accepting the overthrow cancels his service, lifts that safety and kills him.
 */
#include "tolvane2/events/plot/PlotEmbrace.h"

#include <algorithm>

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbraceTexts.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotMerchant.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionPlotPosts.h"
#include "tolvane2/mission/MissionPostLead.h"

namespace tolvane2::events::plot {

using fort::Pellin;
using fort::PellinManager;
using fort::PellinPtr;
using game::Context;
using map::MapSquareType;
using mission::texts::addLines;
using mission::texts::spliced;
using mission::texts::wording;
namespace texts = embrace_texts;

namespace {

using SquarePtr = std::shared_ptr<map::MapSquare>;

// Keys of the other story lines that the church reads.
const std::string& CAGE_FIGHTS_NO = PlotGangs::CAGE_FIGHTS_NO;
// These are references, not copies, so binding them does not depend on the other classes' strings
// being built first. The refused cage fights and LAZYGUY_EMBRACE count as story points; the
// accepted deals below only decide who helps the overthrow.
const std::string& CAGE_FIGHTS_YES = PlotGangs::CAGE_FIGHTS_YES;
const std::string& CASINO_YES = PlotGangs::CASINO_YES;
const std::string& LAZYGUY_EMBRACE = PlotAirport::LAZYGUY_EMBRACE;
const std::string& PROSTITUTION_YES = PlotMerchant::PROSTITUTION_YES;
const std::string& LAPTOP_YES = PlotCure::LAPTOP_YES;

// The days since any of these was recorded hold back the next growth event.
const Plot::Keys GROWTH_GAP_KEYS{PlotEmbrace::FOUND_CHURCH_YES, PlotEmbrace::BIG_GRAVEYARD,
                                 PlotEmbrace::LOTSA_LEADERS,    PlotEmbrace::CONVERTED_GRAVEYARD,
                                 PlotEmbrace::BIG_PARTY_YES,    PlotEmbrace::BIG_PARTY_NO,
                                 PlotEmbrace::BUILD_CHURCH,     PlotEmbrace::HAS_PREACHER};

// The list is returned by value, so a later kill that changes the roster does not disturb a list
// already in a caller's hands.
fort::PellinList living() {
    auto roster = Context::pellinManager;
    return roster ? roster->livingPellins : fort::PellinList{};
}

// A page of the story, its candidates added for its survivor.
ResultPtr page(const std::string& type, const std::string& title, const SquarePtr& square,
               const PellinPtr& about, const mission::texts::Lines& lines) {
    auto result = std::make_shared<Result>(type, title, square, std::nullopt, about);
    addLines(*result, lines);
    return result;
}

ResultPtr outcome(const std::string& title, const SquarePtr& square, const PellinPtr& about,
                  const mission::texts::Lines& lines) {
    return page(Result::TYPE_OPTIONS_OUTCOME, title, square, about, lines);
}

// One of the living, unhurt survivors without a story role that spares him is killed and recorded
// on the page without the usual loss of morale; nobody when nobody can be picked.
void killOneFor(Result& result, const std::string& cause) {
    // The living are read afresh on each call, so a second call in a row chooses from the roster
    // as the first death left it.
    auto roster = Context::pellinManager;
    auto victim = PellinManager::pickPellinToHurt(living());
    if (!roster || !victim) return;
    roster->killPellin(victim, cause);
    result.addKilledPellin(victim, false);
}

void celebrating() {
    if (auto fort = Context::fort) fort->riotingCelebrating = true;
}

}  // namespace

PellinPtr PlotEmbrace::writer() {
    auto roster = Context::pellinManager;
    return roster ? roster->getNpc(Pellin::NPC_EMBRACE_WRITER) : nullptr;
}

// Permanent safety is the mark looked for, so this answers only after the founding has set it, and
// a church whose safety the overthrow lifted no longer counts. Pages must accept a null square.
SquarePtr PlotEmbrace::church() {
    return getProtectedSquare(MapSquareType::church);
}

// Allowing the book is on the list and banning it is not, so a colony that allowed it enters the
// growth stage one step ahead. The sermon and a refused party are left out and bring the story no
// further.
Plot::Keys PlotEmbrace::plotPointsList() const {
    return {BAN_BOOK_NO,   BIG_PARTY_YES, CONVERTED_GRAVEYARD, LOTSA_LEADERS,  HAS_PREACHER,
            BIG_GRAVEYARD, BUILD_CHURCH,  CAGE_FIGHTS_NO,      LAZYGUY_EMBRACE};
}

bool PlotEmbrace::plotFinished() const {
    return hasPlot(EMBRACE_END);
}

// A refused founding never records this key; it records the end of the story instead.
bool PlotEmbrace::pointsStarted() const {
    return hasPlot(FOUND_CHURCH_YES);
}

// ---- Start: the book, then the church ----

ResultPtr PlotEmbrace::doPlotStart() {
    if (!hasPlot(BAN_BOOK_NO) && !hasPlot(BAN_BOOK_YES)) return banBook();
    // Either answer starts the wait. A debate answered on day 11 lets the founding be asked from
    // day 16 on, and when foundChurch finds its conditions unmet it can be tried again later.
    if (timeSinceLastPlot({BAN_BOOK_NO, BAN_BOOK_YES}) < DAYS_AFTER_BOOK) return nullptr;
    return foundChurch();
}

ResultPtr PlotEmbrace::banBook() {
    auto fort = Context::fort;
    if (!fort || fort->day < BOOK_DAY) return nullptr;
    auto yes = []() -> ResultPtr {
        addPlot(BAN_BOOK_YES);
        auto roster = Context::pellinManager;
        // The scientist is looked up when the player answers, not when the question is put, so one
        // who joined or died in between is treated as he stands now.
        auto scientist = roster ? roster->getNpc(Pellin::NPC_CURE_SCIENTIST) : nullptr;
        if (scientist && !scientist->dead) {
            return outcome(texts::BOOK_TITLE, PlotCure::lab(), scientist, texts::BOOK_BANNED_SCIENTIST);
        }
        return outcome(texts::BOOK_TITLE, nullptr, nullptr, texts::BOOK_BANNED);
    };
    auto no = []() -> ResultPtr {
        addPlot(BAN_BOOK_NO);
        auto result = outcome(texts::BOOK_TITLE, nullptr, nullptr, texts::BOOK_ALLOWED);
        result->addMorale(10);
        return result;
    };
    return storyChoice(texts::BOOK_TITLE, wording(texts::BOOK_DEBATE.front()), nullptr, nullptr, yes, no);
}

ResultPtr PlotEmbrace::foundChurch() {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    const auto churches = fort->squaresOfType({MapSquareType::church});
    if (churches.empty()) return nullptr;
    const SquarePtr square = Utils::pickRandom(churches);
    const auto leaders = PellinManager::leaders();
    // Two leaders are required, so making one of them the writer still leaves another.
    if (leaders.size() < 2) return nullptr;
    // The picker is used only as a filter here: it passes over the hurt and those who already have
    // a story role, whose role the founding would otherwise overwrite.
    const PellinPtr author = PellinManager::pickPellinToHurt(leaders);
    if (!author) return nullptr;

    auto yes = [square, author]() -> ResultPtr {
        auto fort = Context::fort;
        addPlot(FOUND_CHURCH_YES);
        // He leaves his old mission before the service takes him, so he is not on two at once, and
        // his equipment's link to him is cut as well.
        author->leaveMission();
        author->npcValue = Pellin::NPC_EMBRACE_WRITER;
        if (auto item = author->equipment()) item->pellin = nullptr;
        // The church may have been lost while the question stood open; then there is no church to
        // take over, only the writer's new calling.
        if (fort && square->isFortified()) {
            // Whatever was under way on the square is cancelled first, leaving it free for the
            // service. The writer is added before the service starts, so it does not start without
            // him.
            if (auto busy = square->mission()) busy->cancel();
            square->setPermasafe(true);
            auto service = std::make_shared<mission::MissionPlotEmbracePreach>(square);
            service->addPellin(author);
            fort->missions.push_back(service);
            service->start();
        }
        // The church is looked up anew instead of using the captured square: if that square was
        // lost, the page must not point to it.
        auto result = outcome(texts::FOUNDING_TITLE, church(), author, texts::FOUNDED);
        result->addMorale(10);
        return result;
    };
    auto no = [square, author]() -> ResultPtr {
        // The first key makes the writer a suspect in PlotOther::sabotage, the second closes the
        // story. He gets no role and stays an ordinary leader.
        addPlot(FOUND_CHURCH_NO);
        addPlot(EMBRACE_END);
        return outcome(texts::FOUNDING_TITLE, square, author, texts::FOUNDING_REFUSED);
    };
    return storyChoice(texts::FOUNDING_TITLE, wording(texts::FOUNDING_REQUEST.front()), author, square, yes,
                       no, std::nullopt, {.target = author, .affordable = nullptr});
}

// ---- Middle: the church grows ----

ResultPtr PlotEmbrace::doPlotPoints() {
    // The founding is among the gap keys too: founded on day 16, the church sees its first growth
    // event on day 20 at the earliest. The sermon below also waits for the gap, though it does not
    // restart it.
    if (timeSinceLastPlot(GROWTH_GAP_KEYS) < DAYS_BETWEEN_GROWTH) return nullptr;
    // The sermon is not a growth event: it leaves the gap where it was.
    if (points() >= 3 && !hasPlot(PREACHING)) return preaching();
    // Each of the five records its key only after its last check, or in the answer, so a candidate
    // that gives null leaves no trace and can come up again.
    return runRandomPlot({bigGraveyard, lotsaLeaders, convertGraveyard, bigParty, hasPreacher});
}

// There is no check here that the sermon was already given; doPlotPoints makes it before the call.
ResultPtr PlotEmbrace::preaching() {
    addPlot(PREACHING);
    auto result = page(Result::TYPE_EVENT, texts::SERMON_TITLE, church(), writer(), texts::SERMON);
    result->addMorale(10);
    return result;
}

ResultPtr PlotEmbrace::bigGraveyard() {
    auto fort = Context::fort;
    if (!fort || hasPlot(BIG_GRAVEYARD)) return nullptr;
    const auto graveyards = fort->squaresOfType({MapSquareType::bigGraveyard});
    if (graveyards.empty()) return nullptr;
    const SquarePtr square = Utils::pickRandom(graveyards);
    addPlot(BIG_GRAVEYARD);
    return page(Result::TYPE_EVENT, texts::BIG_GRAVEYARD_TITLE, square, writer(), texts::BIG_GRAVEYARD);
}

ResultPtr PlotEmbrace::lotsaLeaders() {
    if (hasPlot(LOTSA_LEADERS)) return nullptr;
    // The levels are summed over the colony, so two leaders at level 10 are enough, and so are
    // four at level 5.
    if (PellinManager::totalLevels(Pellin::SKILL_LEADING) < VOLUNTEER_LEADING_LEVELS) return nullptr;
    addPlot(LOTSA_LEADERS);
    auto result =
        page(Result::TYPE_EVENT, texts::VOLUNTEERS_TITLE, church(), writer(), texts::VOLUNTEER_LEADERS);
    result->addMorale(5);
    return result;
}

ResultPtr PlotEmbrace::convertGraveyard() {
    auto fort = Context::fort;
    if (!fort || hasPlot(CONVERTED_GRAVEYARD)) return nullptr;
    const auto graveyards = fort->squaresOfType({MapSquareType::graveyard});
    if (graveyards.empty()) return nullptr;
    const SquarePtr square = Utils::pickRandom(graveyards);
    // From now on a church like any other: it raises the morale floor and can hold the church. The
    // morale is held up to the new floor at once, which the fort would otherwise report as broken.
    const int moraleBefore = fort->morale();
    // The old morale has to be read before this line, because the change of type is what moves the
    // floor.
    square->setType(MapSquareType::church);
    fort->morale(moraleBefore);
    addPlot(CONVERTED_GRAVEYARD);
    auto result =
        page(Result::TYPE_EVENT, texts::GRAVEYARD_CHURCH_TITLE, square, writer(), texts::GRAVEYARD_CHURCH);
    result->addMorale(fort::Fort::BUILDING_MORALE_BONUS);
    celebrating();
    return result;
}

ResultPtr PlotEmbrace::bigParty() {
    auto fort = Context::fort;
    if (!fort || hasPlot(BIG_PARTY_YES)) return nullptr;
    const bool askedBefore = hasPlot(BIG_PARTY_NO);
    // A refusal holds back all growth for four days but the party itself for ten: refused on day
    // 30, other events may come from day 34 and the request again from day 40. An accepted party
    // is never asked for again.
    if (askedBefore && !minDaysSincePlot(BIG_PARTY_NO, PARTY_WAIT)) return nullptr;
    if (fort->numFood() < PARTY_FOOD) return nullptr;

    const PellinPtr author = writer();
    const SquarePtr square = church();
    auto yes = [square, author]() -> ResultPtr {
        addPlot(BIG_PARTY_YES);
        auto result = outcome(texts::PARTY_TITLE, square, author, texts::PARTY_THROWN);
        result->addFood(-PARTY_FOOD);
        result->addMorale(10);
        return result;
    };
    auto no = [square, author]() -> ResultPtr {
        addPlot(BIG_PARTY_NO);
        return outcome(texts::PARTY_TITLE, square, author, texts::PARTY_REFUSED);
    };
    // The colony may have eaten into the store while the question stood open.
    auto stillInStore = [] {
        auto fort = Context::fort;
        return fort && fort->numFood() >= PARTY_FOOD;
    };
    const auto& lines = askedBefore ? texts::PARTY_REQUEST_AGAIN : texts::PARTY_REQUEST;
    auto choice = storyChoice(texts::PARTY_TITLE, wording(lines.front()), author, square, yes, no,
                              std::nullopt, {.target = nullptr, .affordable = stillInStore});
    // The first line already went into the choice, so the loop starts at the second. The first
    // request has a single line and adds nothing here; the repeated one has two, and the page
    // receives both.
    for (std::size_t i = 1; i < lines.size(); ++i) choice->addText(wording(lines[i]));
    return choice;
}

ResultPtr PlotEmbrace::hasPreacher() {
    auto fort = Context::fort;
    if (!fort || hasPlot(HAS_PREACHER)) return nullptr;
    // The last leading post on a church counts; the writer's own service is no such post.
    std::shared_ptr<mission::Mission> post;
    for (const auto& m : fort->missions) {
        if (!m || m->finished || !m->square || m->square->type() != MapSquareType::church) continue;
        // A post without anybody on it is passed over, which is what makes taking the front
        // survivor below valid. The church need not be the writer's own.
        if (m->isKind<mission::MissionPostLead>() && m->numPellins() > 0) post = m;
    }
    if (!post) return nullptr;
    addPlot(HAS_PREACHER);
    return page(Result::TYPE_EVENT, texts::PREACHER_TITLE, post->square, post->pellinsClone().front(),
                texts::PREACHER);
}

// ---- End: dissent, then the overthrow or the celebrations ----

ResultPtr PlotEmbrace::doPlotEnd() {
    if (!hasPlot(STOP_DISSENT_YES) && !hasPlot(STOP_DISSENT_NO)) return stopDissent();
    // A day whose draw goes to the overthrow gives no celebration, even when no ally comes forward.
    if (hasPlot(STOP_DISSENT_NO) && !hasPlot(OVERTHROW_YES) && !hasPlot(OVERTHROW_NO) &&
        Utils::getRandChance(1, 2)) {
        return overthrowChurch();
    }
    return danceYourselfToDeath();
}

ResultPtr PlotEmbrace::stopDissent() {
    const PellinPtr author = writer();
    const SquarePtr square = church();
    auto yes = [square, author]() -> ResultPtr {
        addPlot(STOP_DISSENT_YES);
        auto result = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, texts::DISSENT_TITLE, square,
                                               std::nullopt, author);
        // Each call may find nobody, so the page can carry two deaths, one or none. The text that
        // names the dead is used from one death up.
        killOneFor(*result, texts::DIED_PLOTTING);
        killOneFor(*result, texts::DIED_PLOTTING);
        // The text names the dead, so it is added after them.
        addLines(*result,
                 result->killedPellins.empty() ? texts::DISSENTERS_GAVE_IN : texts::DISSENTERS_KILLED);
        return result;
    };
    auto no = [square, author]() -> ResultPtr {
        addPlot(STOP_DISSENT_NO);
        return outcome(texts::DISSENT_TITLE, square, author, texts::DISSENT_TOLERATED);
    };
    return storyChoice(texts::DISSENT_TITLE, wording(texts::DISSENT.front()), author, square, yes, no);
}

ResultPtr PlotEmbrace::overthrowChurch() {
    std::string ally;
    // The first match wins, in the order scientist, gang, merchant. A colony with both the casino
    // and the laptop deal hears of the gang.
    if (hasPlot(PlotCure::SCIENTIST_JOINS_NO)) {
        ally = texts::ALLY_SCIENTIST;
    } else if (hasPlot(CASINO_YES) || hasPlot(CAGE_FIGHTS_YES)) {
        ally = texts::ALLY_GANG;
    } else if (hasPlot(PROSTITUTION_YES) || hasPlot(LAPTOP_YES)) {
        ally = texts::ALLY_MERCHANT;
    } else {
        return nullptr;
    }

    const PellinPtr author = writer();
    const SquarePtr square = church();
    auto yes = [square, author]() -> ResultPtr {
        addPlot(OVERTHROW_YES);
        addPlot(EMBRACE_END);
        auto result = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, texts::OVERTHROW_TITLE, square,
                                               std::nullopt, author);
        if (auto fort = Context::fort; fort && square) {
            // The loop runs over a copy because cancelling a mission may change the fort's own
            // list. Only the preaching service on this square is stopped; other missions go on.
            const auto missions = fort->missions;
            for (const auto& m : missions) {
                if (m && !m->finished && m->square == square &&
                    m->isKind<mission::MissionPlotEmbracePreach>())
                    m->cancel();
            }
            square->setPermasafe(false);
        }
        // His role spares him from every ordinary death: this one he chose.
        if (auto roster = Context::pellinManager; roster && author && !author->dead) {
            roster->killPellin(author, texts::DIED_FOR_THE_CHURCH, true);
            result->addKilledPellin(author, false);
        }
        // The followers are drawn after the writer's death, and his role would keep the picker
        // from choosing him in any case.
        killOneFor(*result, texts::DIED_FOR_THE_CHURCH);
        killOneFor(*result, texts::DIED_FOR_THE_CHURCH);
        addLines(*result, texts::OVERTHROWN);
        return result;
    };
    auto no = [square, author]() -> ResultPtr {
        addPlot(OVERTHROW_NO);
        auto result = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, texts::OVERTHROW_TITLE, square,
                                               std::nullopt, author);
        // Dissenters who walk out go through the same path as the dead, with a cause of their own,
        // and so leave the living for good.
        killOneFor(*result, texts::DIED_LEFT);
        killOneFor(*result, texts::DIED_LEFT);
        addLines(*result, texts::OVERTHROW_REFUSED);
        return result;
    };
    // The ally's text fills the "{0}" of the question, so it has to be settled before the choice
    // is built.
    return storyChoice(texts::OVERTHROW_TITLE, wording(texts::OVERTHROW.front(), {spliced(ally)}), author,
                       square, yes, no);
}

ResultPtr PlotEmbrace::danceYourselfToDeath() {
    const SquarePtr square = church();
    // The day is celebrated once: the page of a survivor who walks out to the Chosen replaces the
    // writer's page, and carries the same one rise of morale before the loss of the dead.
    if (!hasPlot(DANCE_TO_DEATH)) {
        addPlot(DANCE_TO_DEATH);
        auto result =
            page(Result::TYPE_EVENT, texts::CELEBRATION_TITLE, square, writer(), texts::FIRST_CELEBRATION);
        result->addMorale(10);
        celebrating();
        return result;
    }
    // Three draws in four look for a survivor who walks out. When none can be picked the code
    // falls through to the plain celebration, so a colony with nobody to spare still gets its
    // page.
    if (Utils::getRandChance(3, 4)) {
        if (auto victim = PellinManager::pickPellinToHurt(living())) {
            auto result =
                page(Result::TYPE_EVENT, texts::CELEBRATION_TITLE, square, victim, texts::CELEBRATION_DEATH);
            result->addMorale(10);
            celebrating();
            // The page was built about the victim, so he is the mentioned survivor who dies here,
            // not the writer.
            result->killMentionedPellin(texts::DIED_CELEBRATING);
            return result;
        }
    }
    auto result = page(Result::TYPE_EVENT, texts::CELEBRATION_TITLE, square, writer(), texts::CELEBRATION);
    result->addMorale(10);
    celebrating();
    return result;
}

}  // namespace tolvane2::events::plot
