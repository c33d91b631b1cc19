#include "SoakRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "platform/display/Event.h"
#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "support/Snapshot.h"
#include "support/Strategy.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/FoodManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapCreator.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionPlotLeave.h"
#include "tolvane2/mission/MissionRegistry.h"
#include "tolvane2/mission/MissionTech.h"

namespace soak {

namespace {

using tolvane2::Utils;
using tolvane2::events::DayManager;
using tolvane2::events::DayReport;
using tolvane2::events::ResultWithOptions;
using tolvane2::events::plot::PlotAirport;
using tolvane2::events::plot::PlotCure;
using tolvane2::events::plot::PlotGangs;
using tolvane2::events::plot::PlotManager;
using tolvane2::fort::Fort;
using tolvane2::fort::Pellin;
using tolvane2::fort::PellinList;
using tolvane2::fort::PellinPtr;
using tolvane2::game::Context;
using tolvane2::game::DifficultyManager;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquarePtr;
using tolvane2::mission::Mission;
using tolvane2::mission::MissionPlotLeave;
using tolvane2::mission::MissionPtr;
using tolvane2::mission::MissionRegistry;
namespace endings = tolvane2::events::endings;
// The player's decisions are shared with the click player.
using testing_support::Choices;
using testing_support::devoutAnswer;
using testing_support::devoutWant;
using testing_support::isStory;
using testing_support::pickWeighted;
using testing_support::want;

Fort& fort() {
    return *Context::fort;
}

void devoutStart() {
    if (!fort().hasPlot(PlotCure::SCIENTIST_JOINS_NO)) fort().addPlot(PlotCure::SCIENTIST_JOINS_NO);
}

// Every mission seen started in this game, and whether the player started it, so that the outcome
// can tell how each one ended.
class Ledger {
  public:
    void note(const MissionPtr& m, bool byPlayer) {
        if (known_.insert(m.get()).second) missions_.emplace_back(m, byPlayer);
    }
    // The missions the game started itself since the last look.
    void look() {
        if (!Context::fort) return;
        for (const auto& m : fort().missions) {
            if (m && m->started()) note(m, false);
        }
    }
    void tally(RunOutcome& out) const {
        for (const auto& [m, byPlayer] : missions_) {
            const std::string kind = m->classname();
            if (!byPlayer) ++out.startedByGame[kind];
            // A finish always makes the mission's page; a cancellation never does.
            if (m->finished) ++(m->result ? out.finished : out.cancelled)[kind];
        }
    }

    // A loaded game made its missions anew: each one seen goes on as its loaded copy, found by its
    // number (those not in the save had finished or been dropped, and keep how they ended).
    void reloaded() {
        std::map<int, MissionPtr> loaded;
        for (const auto& m : fort().missions) {
            if (m && m->started()) loaded[m->missionId] = m;
        }
        known_.clear();
        for (auto& [m, byPlayer] : missions_) {
            if (const auto it = loaded.find(m->missionId); it != loaded.end() && !m->finished) m = it->second;
            known_.insert(m.get());
        }
    }

  private:
    std::vector<std::pair<MissionPtr, bool>> missions_;
    std::set<const Mission*> known_;
};

// The survivors the mission screen would let the player pick, best suited first, with a little
// chance in the order so that the same survivors do not always go.
PellinList candidatesFor(const tolvane2::mission::Mission& m, Choices& choices) {
    std::vector<std::pair<int, PellinPtr>> scored;
    for (const auto& p : Context::pellinManager->idlePellins()) {
        bool fit = !m.onlyAllowBestSkill;
        int score = 0;
        for (const auto& skill : m.bestPellinSkills) {
            if (skill == Pellin::SKILL_NONE) {
                // The least skilled first, as the mission screen lists them for such a mission.
                for (const auto& s : Pellin::SKILLS) score -= p->getSkillValue(s);
            } else {
                score += p->getSkillValue(skill);
                fit = fit || p->getSkillLevel(skill) >= m.minLevel();
            }
        }
        if (fit) scored.emplace_back(score + choices.below(25), p);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    PellinList out;
    for (const auto& entry : scored) out.push_back(entry.second);
    return out;
}

// What the square panel offers on the square now: the kinds it lists, made as the panel makes them,
// those whose showing test passes and whose start test says yes.
std::vector<MissionPtr> offers(const SquarePtr& square) {
    const auto kinds =
        square->isFortified() ? square->type()->getMissionClasses() : MissionRegistry::awayMissionClasses();
    std::vector<MissionPtr> out;
    for (const auto& kind : kinds) {
        auto m = MissionRegistry::createByClassName(kind, square);
        if (!m) {
            Utils::logError("soak: the square panel offers an unknown kind", kind);
            continue;
        }
        if (m->canShow() && m->canExecute()) out.push_back(m);
    }
    return out;
}

// The mission screen: register, pick a crew, start. A player who finds the danger too high adds
// survivors while he can, and otherwise closes the screen without starting.
bool startMission(const MissionPtr& m, Choices& choices, int spare, int daring, Ledger& ledger,
                  RunOutcome& out) {
    const PellinList candidates = candidatesFor(*m, choices);
    const int fewest = std::max(1, m->minPellinsRequired);
    int most = m->maxPellins > 0 ? m->maxPellins : fewest + 4;
    most = std::min({most, static_cast<int>(candidates.size()), std::max(spare, fewest)});
    if (most < fewest) return false;
    int size = fewest + choices.below(std::min(most, fewest + 2) - fewest + 1);

    auto& list = fort().missions;
    list.push_back(m);
    for (;; ++size) {
        m->replacePellins(PellinList(candidates.begin(), candidates.begin() + size));
        const bool tooDangerous = m->isDangerous() && m->danger() > daring;
        if (m->numPellinsOverUnder() == 0 && !tooDangerous) break;
        // The story's missions are the way to win: for them the player goes with all he can send.
        if (size >= most && m->numPellinsOverUnder() == 0 && isStory(m->classname())) break;
        if (size >= most) {
            m->replacePellins({});
            list.erase(std::remove(list.begin(), list.end(), m), list.end());
            return false;
        }
    }
    // Now and then the player ends the day with the mission screen still open: the night drops such a
    // mission again. A post would stay, as its advance does nothing, so posts are always started.
    if (!m->isPost() && choices.oneIn(40)) {
        ++out.leftOpen;
        return true;
    }
    m->start();
    ++out.started[m->classname()];
    ledger.note(m, true);
    return true;
}

// A story answer may have opened the mission screen on its mission: the player picks its crew there
// as he would on any other, or closes the screen.
void storyMissionScreen(Choices& choices, int daring, Ledger& ledger, RunOutcome& out) {
    MissionPtr m;
    if (Context::gui) {
        auto& screen = *Context::gui->missionMenu;
        if (!screen.showing() || !screen.mission) return;
        m = screen.mission;
        // Closing the screen takes an unstarted mission off the fort's list again.
        screen.cancelClicked();
    } else {
        // Without the interface the stand-in noted the screen it was asked for.
        auto& opened = testing_support::screens().missionsOpened;
        if (opened.empty()) return;
        m = opened.back();
        opened.clear();
    }
    if (m->started() || m->finished) return;
    const int spare = static_cast<int>(Context::pellinManager->idlePellins().size());
    if (m->canShow() && m->canExecute()) startMission(m, choices, spare, daring, ledger, out);
}

// The player's turn: call back a few crews, move a guard onto a post now and then, then go over the
// squares in a random order and start some of what is on offer, keeping some survivors at home.
void playerDay(Choices& choices, const RunSetup& setup, int daring, Ledger& ledger, RunOutcome& out) {
    if (setup.devout) devoutStart();
    storyMissionScreen(choices, daring, ledger, out);

    const auto missions = fort().missions;
    for (const auto& m : missions) {
        if (!m->started() || m->finished || !m->isCancellable) continue;
        if (choices.oneIn(m->isPost() ? 30 : 120)) m->cancel();
    }
    for (const auto& m : missions) {
        if (m->finished || !m->isGuardPost() || !choices.oneIn(8)) continue;
        auto idle = Context::pellinManager->idlePellins();
        if (idle.empty()) break;
        auto crew = m->pellinsClone();
        crew.push_back(idle[static_cast<std::size_t>(choices.below(static_cast<int>(idle.size())))]);
        m->replacePellins(crew);
        m->saveState();
    }

    const int living = Context::pellinManager->numLivingPellins();
    const int keepHome = living / 4 + choices.below(living / 4 + 2);
    tolvane2::map::SquareList squares;
    for (const auto& s : Context::map->allSquares) {
        // The squares the player can click: visible ones, forest aside.
        const bool visible = s->isFortified() || s->isScouted() || !s->hiddenUnderFog();
        if (s->type() != MapSquareType::outside && visible) squares.push_back(s);
    }
    choices.shuffle(squares);
    for (const auto& square : squares) {
        const int spare = static_cast<int>(Context::pellinManager->idlePellins().size()) - keepHome;
        if (spare <= 0) break;
        if (auto running = square->mission()) {
            // The panel shows the running mission instead: its crew, days to go and danger.
            (void)running->numPellins();
            (void)running->daysToGoDisplay();
            (void)running->danger();
            continue;
        }
        auto offered = offers(square);
        if (offered.empty()) continue;
        auto wanted = [&setup](const MissionPtr& o) {
            const int w = want(*o, setup.storyOffers);
            return setup.devout ? devoutWant(*o, w) : w;
        };
        const auto& m = pickWeighted(offered, choices, wanted);
        // The more the player wants it, the likelier he acts on this square today.
        if (choices.below(50) >= wanted(m) + 10) continue;
        startMission(m, choices, spare, daring, ledger, out);
    }
}

// The day report as the player pages through it: every page's title and text, and an answer to
// every question, whose outcome page is read in its turn. Pages before `from` were read already.
void readReport(Choices& choices, bool devout, std::size_t from = 0) {
    const auto pages = tolvane2::events::DayReport::results();
    for (std::size_t i = from; i < pages.size(); ++i) {
        const auto& page = pages[i];
        (void)page->title();
        (void)page->text();
        auto question = std::dynamic_pointer_cast<ResultWithOptions>(page);
        if (!question) continue;
        int option = question->option2Title ? 1 + choices.below(2) : 1;
        if (devout && devoutAnswer(*question)) option = devoutAnswer(*question);
        if (auto outcome = question->optionChosen(option)) {
            (void)outcome->title();
            (void)outcome->text();
        }
        if (!Context::fort) return;
    }
}

void found(const RunSetup& setup, Choices& choices) {
    // The new-game screen seeds the generator with a number below 16777215.
    Utils::randomSeed(static_cast<std::int64_t>(setup.seed % 16777215u));
    Context::fort = std::make_shared<Fort>();
    fort().mapsize = setup.mapsize;
    fort().difficulty = setup.difficulty;
    Context::map = std::make_shared<tolvane2::map::Map>();
    tolvane2::map::MapCreator::createRandomMap();
    const auto& names = tolvane2::fort::FortCreator::CITY_NAMES;
    tolvane2::fort::FortCreator::createNew(
        names[static_cast<std::size_t>(choices.below(static_cast<int>(names.size())))], setup.difficulty,
        nullptr, tolvane2::fort::EquipType::PISTOL);
    if (setup.foundAsNewGame || setup.saveAndLoad) {
        Utils::randomPointer(tolvane2::game::LoadFort::MAP_DRAW_POSITION);
    }
    Context::map->loadComplete();
    tolvane2::game::SaveManager::autosave();
    tolvane2::game::Tutorial::showMessage(tolvane2::game::TutorialMessage::TUTORIAL_WELCOME);
    tolvane2::game::Tutorial::showMessage(tolvane2::game::TutorialMessage::TUTORIAL_MAP);
    tolvane2::game::MetricsLog::gameStarted();
}

// Folds the night's outcome into the run's fingerprint (64-bit FNV-1a).
void fold(std::uint64_t& digest, const std::string& text) {
    if (digest == 0) digest = 14695981039346656037ull;
    for (const unsigned char c : text) {
        digest ^= c;
        digest *= 1099511628211ull;
    }
}

std::string nightSummary() {
    Fort& f = fort();
    std::ostringstream line;
    line << f.day << " " << f.numFood() << " " << f.morale() << " "
         << Context::pellinManager->numLivingPellins() << " " << f.fortifiedSquares.size() << " "
         << f.missions.size();
    for (const auto& s : Context::map->allSquares) line << " " << s->numZombies();
    for (const auto& page : tolvane2::events::DayReport::results()) line << "|" << page->title();
    return line.str();
}

// The autosave the night begins with, written now, loaded into a fresh game (an empty map, as the
// title screen leaves it; the record of the screens stays, as the game keeps it), which then plays on.
void saveAndLoad(int day, Ledger& ledger, RunOutcome& out) {
    using tolvane2::game::SaveManager;
    if (!SaveManager::saveFort(0)) {
        out.broken.push_back({day, "the game could not be saved"});
        return;
    }
    Context::fort.reset();
    Context::map = std::make_shared<tolvane2::map::Map>();
    if (!SaveManager::loadFort(0) || !Context::fort) {
        out.broken.push_back({day, "the game just saved could not be loaded"});
        return;
    }
    ledger.reloaded();
}

// Moves the new error lines of the trace into the outcome, then forgets the trace.
void collectErrors(platform::services::TraceCapture& trace, int day, const std::string& when,
                   RunOutcome& out) {
    for (const auto& message : errorLines(trace.text())) {
        const std::string entry = allowedBy(message);
        if (!entry.empty()) {
            ++out.allowedErrors[entry];
        } else {
            out.errors.push_back({day, when + ": " + message});
        }
    }
    trace.clear();
}

// Counts the pages the night's story step adds to the day report, besides the pages of missions
// called off on squares it lost: one story line at most tells anything each night.
struct StoryStepWatch {
    StoryStepWatch() {
        DayManager::stepListener = [this](const std::string& step) {
            const auto& now = DayReport::results();
            if (step == "plots") {
                before = now;
                watching = true;
                return;
            }
            if (!watching) return;
            watching = false;
            for (const auto& page : now) {
                const bool told = std::find(before.begin(), before.end(), page) == before.end();
                if (told && page->type != tolvane2::events::Result::TYPE_MISSION) ++pages;
            }
        };
    }
    std::vector<tolvane2::events::ResultPtr> before;
    bool watching = false;
    int pages = 0;
};

// The leaving mission under way, or none.
MissionPtr leaving() {
    for (const auto& m : fort().missions) {
        if (m && m->started() && !m->finished && m->isKind<MissionPlotLeave>()) return m;
    }
    return nullptr;
}

// Plays the fade that a colony leaving the city goes behind, and says what went wrong on the way to
// the new-game screen, if anything.
std::string followTheDeparture(const MissionPtr& leave) {
    const int frames = 2 * tolvane2::gui::FadeoutMenu::TOTAL_FRAMES;
    for (int i = 0; i < frames && MissionPlotLeave::departurePending(); ++i) {
        platform::display::EventDispatcher::broadcastEnterFrame();
    }
    if (MissionPlotLeave::departurePending()) return "the colony never left the city";
    if (Context::fort) return "the city was left but the fort still stands";
    const auto& departure = MissionPlotLeave::lastDeparture();
    if (!departure || departure->pellins != leave->pellinsClone()) {
        return "the new-game screen did not get the leaving crew";
    }
    if (!Context::gui->startMenu->showing()) return "the new-game screen did not open";
    return {};
}

}  // namespace

void dropGame() {
    // A fade still under way ends first, so that nothing of it reaches the next game.
    if (Context::gui) {
        for (int i = 0; i < 2 * tolvane2::gui::FadeoutMenu::TOTAL_FRAMES; ++i) {
            platform::display::EventDispatcher::broadcastEnterFrame();
        }
        Context::gui.reset();
    }
    testing_support::resetGame();
}

RunOutcome play(const RunSetup& setup) {
    RunOutcome out;
    dropGame();
    // Saving writes the profile: into memory, never into the tester's own storage.
    platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::TestStore>());
    platform::services::TraceCapture trace;
    tolvane2::Config::CRAZY_EASY = setup.veryEasy;
    Choices choices(setup.seed);
    Memory memory;
    // How much danger this player lets a crew face.
    const int daring = 5 + choices.below(16);

    found(setup, choices);
    collectErrors(trace, 1, "founding", out);
    for (const auto& text : checkInvariants(memory, false))
        out.broken.push_back({1, "after founding: " + text});
    Ledger ledger;
    for (int turn = 0; turn < setup.days && out.broken.empty(); ++turn) {
        out.day = fort().day;
        playerDay(choices, setup, daring, ledger, out);
        ledger.look();
        for (const auto& text : checkInvariants(memory, false))
            out.broken.push_back({out.day, "after the player's day: " + text});
        collectErrors(trace, out.day, "the player's day", out);
        if (!out.broken.empty()) break;

        if (setup.saveAndLoad) {
            saveAndLoad(out.day, ledger, out);
            collectErrors(trace, out.day, "saving and loading", out);
            if (!out.broken.empty()) break;
        }

        // The player has no screens but one: a colony leaving the city goes behind the fade to the
        // new-game screen, where its next city is founded.
        const MissionPtr leave = leaving();
        if (leave && !Context::gui) testing_support::buildInterface();
        const std::size_t endingsBefore = testing_support::screens().endingsPlayed.size();
        const int dayBefore = fort().day;
        StoryStepWatch storyStep;
        DayManager::advanceDay();
        DayManager::stepListener = nullptr;
        out.storyPages += storyStep.pages;
        if (storyStep.pages > 1) {
            out.broken.push_back({dayBefore + 1, "the story step told " + std::to_string(storyStep.pages) +
                                                     " pages; it tells one at most"});
        }
        if (leave && leave->finished) {
            const std::string fault = followTheDeparture(leave);
            if (!fault.empty()) out.broken.push_back({dayBefore + 1, fault});
        }
        if (!Context::fort) {
            collectErrors(trace, dayBefore + 1, "the night", out);
            out.endings = testing_support::screens().endingsPlayed;
            out.endings.push_back("left the city");
            break;
        }
        out.day = fort().day;
        if (out.day != dayBefore + 1) {
            out.broken.push_back({out.day, "the night went from day " + std::to_string(dayBefore) + " to " +
                                               std::to_string(out.day)});
        }
        // The night ends by testing for the fall of the fort; a fallen fort always ends the game.
        if (fort().lostTheGame() && testing_support::screens().endingsPlayed.size() == endingsBefore) {
            out.broken.push_back({out.day, "the fort has fallen but no ending was played"});
        }
        readReport(choices, setup.devout);
        collectErrors(trace, out.day, "the night", out);
        if (!Context::fort) break;

        // A night that played an ending stops advancing the win missions there; those left, started or
        // not, wait for the player to play on, and are checked then.
        const bool noEndingPlayed = testing_support::screens().endingsPlayed.size() == endingsBefore;
        for (const auto& text : checkInvariants(memory, noEndingPlayed))
            out.broken.push_back({out.day, "after the night: " + text});
        collectErrors(trace, out.day, "the checks", out);
        if (std::getenv("TOLVANE2_SOAK_TRACE")) {
            std::string titles;
            for (const auto& page : tolvane2::events::DayReport::results()) titles += page->title() + "; ";
            std::fprintf(
                stderr, "day %d food %d morale %d living %d idle %d fortified %zu missions %zu | %s\n",
                fort().day, fort().numFood(), fort().morale(), Context::pellinManager->numLivingPellins(),
                static_cast<int>(Context::pellinManager->idlePellins().size()),
                fort().fortifiedSquares.size(), fort().missions.size(), titles.c_str());
        }
        fold(out.digest, nightSummary());
        if (setup.snapshots) out.snapshots.emplace_back(fort().day, testing_support::snapshot());
        out.mostSurvivors = std::max(out.mostSurvivors, Context::pellinManager->numLivingPellins());
        out.mostFortified = std::max(out.mostFortified, static_cast<int>(fort().fortifiedSquares.size()));
        ledger.look();
        if (testing_support::screens().endingsPlayed.size() > endingsBefore) {
            out.endings = testing_support::screens().endingsPlayed;
            // A win ends the game too, unless the player keeps playing as the end screen lets him: then
            // the night's other win missions go on, and their pages follow.
            const bool lost = std::find(out.endings.begin(), out.endings.end(), "lose") != out.endings.end();
            if (lost || !setup.playOn) break;
            std::size_t read = tolvane2::events::DayReport::results().size();
            for (std::size_t seen = out.endings.size(); Context::fort;) {
                DayManager::resumeAfterEndgame();
                readReport(choices, setup.devout,
                           std::min(read, tolvane2::events::DayReport::results().size()));
                read = tolvane2::events::DayReport::results().size();
                if (testing_support::screens().endingsPlayed.size() == seen) break;
                seen = testing_support::screens().endingsPlayed.size();
            }
            out.endings = testing_support::screens().endingsPlayed;
            collectErrors(trace, out.day, "playing on after the ending", out);
            if (!Context::fort) break;
            for (const auto& text : checkInvariants(memory, true))
                out.broken.push_back({out.day, "playing on after the ending: " + text});
            ledger.look();
        }
    }
    ledger.tally(out);
    dropGame();
    tolvane2::Config::CRAZY_EASY = false;
    platform::storage::LocalStorage::setStore(nullptr);
    return out;
}

}  // namespace soak
