/*
 * Runs the game's score and statistics reporting as it would behave on each hosting portal's page,
 * and checks the player profile behind the figures. The page address held by LoaderInfo decides
 * which portal client is active; SponsorManager passes events to that client, and what would be
 * sent is written as lines to the Outbox file, which the tests read back. Keys, call lists and the
 * current page are static state shared by all tests, so the fixture clears them before and after
 * each one. A client needs the page first, then its keys, then init.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/services/Analytics.h"
#include "platform/services/LoaderInfo.h"
#include "platform/services/Outbox.h"
#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/ColonyFixture.h"
#include "tolvane2/Config.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveManager.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/sponsors/FaldrisApi.h"
#include "tolvane2/sponsors/MorventApi.h"
#include "tolvane2/sponsors/SponsorManager.h"
#include "tolvane2/sponsors/ZantroApi.h"

using platform::services::Analytics;
using platform::services::LoaderInfo;
using platform::services::Outbox;
using tolvane2::Config;
using tolvane2::fort::EquipType;
using tolvane2::fort::Fort;
using tolvane2::game::DifficultyManager;
using tolvane2::game::MetricsLog;
using tolvane2::game::Player;
using tolvane2::game::SaveManager;
using tolvane2::map::MapSquareType;
using tolvane2::sponsors::FaldrisApi;
using tolvane2::sponsors::MorventApi;
using tolvane2::sponsors::MorventTools;
using tolvane2::sponsors::SponsorManager;
using tolvane2::sponsors::ZantroApi;

namespace {

const std::string FALDRIS_PAGE = "https://play.faldris.example/tolvane2";
const std::string MORVENT_PAGE = "https://www.morvent.example/games/tolvane2";
const std::string ZANTRO_PAGE = "https://games.zantro.example/tolvane2";
// The game's own page belongs to no portal, so it is the case in which nothing may be sent.
const std::string OWN_PAGE = "https://tolvane2.example/play";

class Portals : public testing_support::colony::ColonyFixture {
  protected:
    void SetUp() override {
        // The process id and the test's name make the path unique, so test processes running side
        // by side don't write to one another's record.
        record = std::filesystem::temp_directory_path() /
                 ("tolvane2-outbox-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
        // A file left by an earlier run with the same process id would add its lines to this
        // test's.
        std::filesystem::remove(record);
        Outbox::setPath(record.string());
        store = std::make_shared<platform::storage::TestStore>();
        // The store is set before the profile is loaded, so loading and saving stay within the
        // test and don't touch a real profile.
        platform::storage::LocalStorage::setStore(store);
        clearServices();
        onPage(OWN_PAGE);
        // The colony first: starting one resets the profile, which then loads from the test store.
        newColony(7, tolvane2::map::Map::MAPSIZE_10x10);
        fort().difficulty = DifficultyManager::MODE_NORMAL;
        SaveManager::loadPlayer();
    }
    void TearDown() override {
        ColonyFixture::TearDown();
        clearServices();
        LoaderInfo::setCurrent(nullptr);
        platform::storage::LocalStorage::setStore(nullptr);
        Outbox::setPath("");
        std::filesystem::remove(record);
    }
    // Keys and call lists are static members and outlive a test. A key left behind would let a
    // client connect in a later test that expects it to stay off.
    static void clearServices() {
        FaldrisApi::developerKey.clear();
        FaldrisApi::gameKey.clear();
        MorventApi::appId.clear();
        MorventApi::encryptionKey.clear();
        MetricsLog::gameId.clear();
        MetricsLog::accountId.clear();
        MetricsLog::accountKey.clear();
        FaldrisApi::clearCalls();
        MorventApi::clearCalls();
        ZantroApi::reset();
        SponsorManager::clearCalls();
        Analytics::instance().setEnabled(false);
        Analytics::instance().clear();
    }
    // A new LoaderInfo replaces the old one, so nothing of the previous page carries over.
    // Changing the page starts no client by itself.
    static void onPage(const std::string& url) {
        auto info = std::make_shared<LoaderInfo>();
        info->url = url;
        LoaderInfo::setCurrent(info);
    }
    // The hosting portal's page, with its client's keys set and its interface started.
    static void hostedOn(const std::string& url) {
        // The order matters: isFaldris and isMorvent depend on the page, and init needs the keys
        // in place. Zantro has no keys and no line of its own here, because SponsorManager::init
        // starts its client.
        onPage(url);
        FaldrisApi::developerKey = "0123456789abcdef0123456789abcdef";
        FaldrisApi::gameKey = "tlv2game";
        MorventApi::appId = "12345:abcdefgh";
        MorventApi::encryptionKey = "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3";
        if (Config::isFaldris()) FaldrisApi::init();
        if (Config::isMorvent()) MorventApi::init();
        SponsorManager::init();
    }
    // The file is read anew on each call, so a test can look at it at several points. If nothing
    // has been written there is no file, the stream fails to open and the list is empty, which is
    // how the tests see that nothing was sent.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // The raw text, for searching the whole record at once regardless of how it is divided into
    // lines.
    std::string recordText() const {
        std::ifstream in(record);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void killZombies(int n) { fort().addScore(Fort::SCORE_ZOMBIES_KILLED, n); }

    std::filesystem::path record;
    std::shared_ptr<platform::storage::TestStore> store;
};

TEST_F(Portals, KillsAddUpInTheProfileAndSurviveARestartButLoadingCountsNothing) {
    // Counters set while the map is still loading (a new or loaded game) are not the player's kills.
    killZombies(40);
    // The statistic must not exist at all, which is stricter than being 0.
    EXPECT_EQ(Player::getStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED), std::nullopt);

    finishMap();
    // Drops the 40 left from loading, so that this game's counter and the profile both start from
    // nothing.
    fort().setScore(Fort::SCORE_ZOMBIES_KILLED, 0);
    killZombies(3);
    killZombies(2);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED), 5);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED), 5);

    // A best game of 12 stays; the lifetime count keeps growing; a counter set lower takes nothing off.
    Player::setStat(Player::STAT_MOST_ZOMBIES_KILLED, 12);
    // This game's counter is now 3 + 2 + 4 = 9, below the best of 12, so the best stays while the
    // lifetime count goes from 5 to 9. Setting the counter down to 1 afterwards is a negative
    // change and is not subtracted.
    killZombies(4);
    fort().setScore(Fort::SCORE_ZOMBIES_KILLED, 1);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED), 12);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED), 9);

    // Stands in for a restart: the profile in memory is dropped and read back from the store. No
    // save is called here, so the figures must have been stored as they changed.
    Player::reset();
    SaveManager::loadPlayer();
    EXPECT_EQ(Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED), 9);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED), 12);
    // Off the portals only the profile changed: nothing was recorded as sent.
    EXPECT_TRUE(lines().empty());
}

TEST_F(Portals, TheBestFinalScoreIsComparedAsANumber) {
    // Stored as text by an older profile: "900" < "1200" as numbers, not as texts.
    Player::setStat(Player::STAT_HIGHEST_SCORE, "900");
    SponsorManager::recordFinalScoreAuto(1200);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 1200);
    SponsorManager::recordFinalScoreAuto(800);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 1200);
    // A second trap for a comparison of texts, where "10000" would sort before "1200" and the new
    // best would be missed.
    SponsorManager::recordFinalScoreAuto(10000);
    EXPECT_EQ(Player::getStatNumber(Player::STAT_HIGHEST_SCORE), 10000);
}

// One played stretch of a game, reported through the router, as each host records it.
TEST_F(Portals, EachEventReachesOnlyTheHostingPortal) {
    // The lines are compared whole and in order, so a call sent twice, or sent to another portal,
    // fails as well. Blanks inside a field appear as \x20, since a plain blank separates the
    // fields. The 3 squares reclaimed on Zantro are cells: two for the mall and one for the field.
    const std::map<std::string, std::vector<std::string>> expected{
        {OWN_PAGE, {}},
        {FALDRIS_PAGE,
         {"faldris start 100,100",
          "faldris submitScore 1500 Kind\\x20of\\x20Tough "
          "Pretty\\x20Easy,Kind\\x20of\\x20Tough,Challenging,Seriously\\x20Hard,Impossible",
          "faldris showScore Pretty\\x20Easy,Kind\\x20of\\x20Tough,Challenging,Seriously\\x20Hard,Impossible "
          "Kind\\x20of\\x20Tough"}},
        {MORVENT_PAGE,
         {"morvent connect 12345:abcdefgh", "morvent unlockMedal Victory\\x20at\\x20Last",
          "morvent postScore All\\x20Difficulties 1500", "morvent postScore 有点麻烦 1500",
          "morvent showScores 有点麻烦", "morvent showScores All\\x20Difficulties"}},
        {ZANTRO_PAGE,
         {"zantro connect", "zantro submitStat zombiesKilled 3", "zantro submitStat foodProduced 7",
          "zantro submitStat survivorsKilledCumulative 1",
          // The day: endings first (none won yet), the colony, the records.
          "zantro submitStat finalScore 0", "zantro submitStat numSurvivors 1",
          "zantro submitStat maxSquaresReclaimed 3", "zantro submitStat zombiesKilled 3",
          "zantro submitStat zombiesKilledCumulative 3",
          // The win's endings, then the shown score.
          "zantro submitStat wonGame 1", "zantro submitStat wonTough 1", "zantro submitStat wonEasy 1",
          "zantro submitStat finalScore 0", "zantro submitStat finalScore 1500"}},
    };
    // The map iterates by address, not in the order written above, so each round has to build its
    // own colony, profile and record and take nothing from the round before.
    for (const auto& [page, want] : expected) {
        newColony(7, tolvane2::map::Map::MAPSIZE_10x10);
        fort().difficulty = DifficultyManager::MODE_NORMAL;
        // A profile of its own for each host.
        store = std::make_shared<platform::storage::TestStore>();
        platform::storage::LocalStorage::setStore(store);
        Player::reset();
        SaveManager::loadPlayer();
        fortified(4, 4, MapSquareType::mall);  // two cells
        fortified(6, 6, MapSquareType::field);
        survivor();
        finishMap();
        // While the colony is being built, the page and clients of the previous round are still in
        // force, and finishMap can report a day to them. Clearing the services and the record must
        // therefore come after it, or those lines would end up in this round's comparison.
        clearServices();
        std::filesystem::remove(record);
        hostedOn(page);

        killZombies(3);
        fort().addScore(Fort::SCORE_FOOD_PRODUCED, 7);
        fort().addScore(Fort::SCORE_MAX_FORTIFIED, 2);  // squares: never passed on
        SponsorManager::recordKilledPellin();
        SponsorManager::submitDaily();
        // Must be set before recordFinish, because Zantro's endings are worked out from the best
        // difficulty won in the profile. The daily report above ran without it and so sent a
        // finalScore of 0 and no win.
        Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, DifficultyManager::MODE_NORMAL);
        SponsorManager::recordFinish(DifficultyManager::MODE_NORMAL, "cure");
        SponsorManager::recordFinalScore(1500, DifficultyManager::MODE_NORMAL);
        SponsorManager::recordFinalScoreAuto(1500);
        SponsorManager::showHighscores();
        EXPECT_EQ(lines(), want) << page;
        EXPECT_EQ(SponsorManager::hasHighscoresButton(), page == FALDRIS_PAGE || page == MORVENT_PAGE)
            << page;
    }
}

// Each client is started with its keys missing and must stay off without breaking the calls that
// follow. The second half sets the keys and searches what was written for them.
TEST_F(Portals, AClientWithoutItsKeysStaysOffAndTheKeysAreNeverWritten) {
    Config::DEBUG_MODE = true;  // the close handler's line is a debug line
    platform::services::TraceCapture trace;
    onPage(FALDRIS_PAGE);
    FaldrisApi::init();
    // The score can't be shown, yet the close handler still runs, as the second trace line shows.
    // That line needs debug mode, which is static and is therefore switched back by hand below.
    SponsorManager::recordFinalScore(1500, DifficultyManager::MODE_NORMAL);
    EXPECT_FALSE(FaldrisApi::scoreInterfaceLoaded());
    EXPECT_TRUE(trace.contains("ERROR - FaldrisApi not yet initialized."));
    EXPECT_TRUE(trace.contains("Faldris box closed."));
    Config::DEBUG_MODE = false;

    onPage(MORVENT_PAGE);
    MorventApi::init();
    SponsorManager::recordFinalScore(1500, DifficultyManager::MODE_NORMAL);
    EXPECT_FALSE(MorventApi::connected());
    EXPECT_EQ(MorventApi::scoreBrowser(), nullptr);

    // Two of the three values are set. MetricsLog needs the account key as well, so reporting
    // stays disabled.
    MetricsLog::gameId = "1234";
    MetricsLog::accountId = "0123456789abcdef";
    MetricsLog::init();
    EXPECT_FALSE(Analytics::instance().enabled());
    EXPECT_TRUE(lines().empty());

    // With every key set, what is written holds no key.
    hostedOn(MORVENT_PAGE);
    MetricsLog::accountKey = "0123456789abcdef0123456789abcd";
    MetricsLog::init();
    MetricsLog::gameStarted();
    SponsorManager::recordFinalScore(1500, DifficultyManager::MODE_NORMAL);
    // Makes sure something was written at all; searching an empty record for the keys would prove
    // nothing.
    EXPECT_FALSE(lines().empty());
    const auto text = recordText();
    for (const std::string& key :
         {MorventApi::encryptionKey, MetricsLog::accountKey, FaldrisApi::developerKey})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
}

TEST_F(Portals, ZantroStatisticsBeforeItsInterfaceAreLoggedAndLost) {
    // The map is finished while the own page is still current, so the day reported by finishMap
    // doesn't go to Zantro and can't trace the error looked for below.
    finishMap();
    onPage(ZANTRO_PAGE);
    platform::services::TraceCapture trace;
    killZombies(3);
    EXPECT_TRUE(trace.contains("ERROR - Can't submitStat because zantro api not initialized."));
    SponsorManager::init();
    killZombies(2);
    ASSERT_EQ(ZantroApi::submitted().size(), 1u);
    EXPECT_EQ(ZantroApi::submitted()[0].name, "zombiesKilled");
    // The statistic carries the game's running total, not the increase: 3 + 2 = 5. The submission
    // made before init is gone and is not sent later, but the next one includes its kills.
    EXPECT_EQ(ZantroApi::submitted()[0].value, 5);
}

// A win counts for its own difficulty and for those below it, listed from the hardest down after
// wonGame. Normal, for example, gives wonTough and wonEasy. A difficulty the client doesn't know
// still counts as a won game, but gets no level and leaves an error in the trace.
TEST_F(Portals, ZantroWinsCountEveryEasierDifficulty) {
    onPage(ZANTRO_PAGE);
    ZantroApi::init();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {DifficultyManager::MODE_NIGHTMARE,
         {"wonGame", "wonImpossible", "wonHard", "wonChallenging", "wonTough", "wonEasy"}},
        {DifficultyManager::MODE_HARDER, {"wonGame", "wonHard", "wonChallenging", "wonTough", "wonEasy"}},
        {DifficultyManager::MODE_HARD, {"wonGame", "wonChallenging", "wonTough", "wonEasy"}},
        {DifficultyManager::MODE_NORMAL, {"wonGame", "wonTough", "wonEasy"}},
        {DifficultyManager::MODE_EASY, {"wonGame", "wonEasy"}},
        {"", {}},
        {"太难了", {"wonGame"}},
    };
    for (const auto& [best, want] : cases) {
        ZantroApi::reset();
        ZantroApi::init();
        Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, best);
        // Created inside the loop so that the error of the unknown difficulty is looked for in its
        // own round alone.
        platform::services::TraceCapture trace;
        ZantroApi::submitGameEndings();
        std::vector<std::string> names;
        for (const auto& stat : ZantroApi::submitted()) {
            EXPECT_EQ(stat.value, stat.name == "finalScore" ? 0 : 1) << stat.name;
            // finalScore closes the list whether or not there was a win, so it is left out of the
            // names here and checked separately as the last entry.
            if (stat.name != "finalScore") names.push_back(stat.name);
        }
        EXPECT_EQ(names, want) << best;
        EXPECT_EQ(ZantroApi::submitted().back().name, "finalScore") << best;
        EXPECT_EQ(trace.contains("ERROR - Unknown difficulty: 太难了"), best == "太难了");
    }
}

TEST_F(Portals, ZantroDailyFiguresSkipWhatTheColonyHasNot) {
    onPage(ZANTRO_PAGE);
    ZantroApi::init();
    fortified(2, 2, MapSquareType::allmart);  // two cells
    survivor({{tolvane2::fort::Pellin::SKILL_LEADING, 3}});
    finishMap();  // reports the day once itself
    // Discards the day that finishMap has just reported. Kept, it would make numSurvivors appear
    // twice. Each reset is followed by init, since statistics sent without the interface are lost.
    ZantroApi::reset();
    ZantroApi::init();
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& stat : ZantroApi::submitted()) out.push_back(stat.name);
        return out;
    };
    auto valueOf = [](const std::string& name) {
        // Starting from -1 keeps a statistic that was never sent apart from one sent as 0. If a
        // name was sent more than once, the last value counts.
        long long v = -1;
        for (const auto& stat : ZantroApi::submitted()) {
            if (stat.name == name) v = stat.value;
        }
        return v;
    };
    ZantroApi::submitDaily();
    const auto sent = names();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "numSurvivors"), 1);
    // What the colony lacks is left out of the report, not sent as 0.
    for (const char* absent : {"weaponsFound", "numTechs", "levelTenners", "leaderLivingDay"}) {
        EXPECT_EQ(std::count(sent.begin(), sent.end(), absent), 0) << absent;
    }
    // Cells, not squares: the profile keeps the most ever held.
    EXPECT_EQ(valueOf("maxSquaresReclaimed"), ZantroApi::fortifiedCells());
    EXPECT_EQ(Player::getStatNumber(Player::STAT_MAX_FORTIFIED), ZantroApi::fortifiedCells());

    ZantroApi::reset();
    ZantroApi::init();
    // One survivor at 100, one pistol and one technology at 100 turn three of the missing figures
    // into 1 each. The first survivor, with leading 3, is not counted in levelTenners.
    auto tenner = survivor({{tolvane2::fort::Pellin::SKILL_SOLDIERING, 100}}, "老兵");
    give(tenner, EquipType::PISTOL);
    fort().techProgress[tolvane2::mission::MissionTech::TECH_RADIO] = 100;
    ZantroApi::submitDaily();
    EXPECT_EQ(valueOf("weaponsFound"), 1);
    EXPECT_EQ(valueOf("numTechs"), 1);
    EXPECT_EQ(valueOf("levelTenners"), 1);
}

TEST_F(Portals, MorventMedalsByCityAndLifetimeCount) {
    hostedOn(MORVENT_PAGE);
    // Returns the medals unlocked since the last call and empties the list, so each check below
    // sees its own report alone. The client is then started again, ready for the next report.
    auto medals = [] {
        std::vector<std::string> out;
        for (const auto& call : MorventApi::calls()) {
            // A match at position 0 means the call begins with the prefix. Its 12 characters,
            // blank included, are cut off to leave the medal's name.
            if (call.rfind("unlockMedal ", 0) == 0) out.push_back(call.substr(12));
        }
        MorventApi::clearCalls();
        MorventApi::init();
        return out;
    };
    finishMap();
    // One short of the limit and then exactly on it: 99 kills earn nothing, 100 earn the first
    // medal.
    Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED, 99);
    MorventTools::submitDaily();
    EXPECT_EQ(medals(), std::vector<std::string>{});
    Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED, 100);
    MorventTools::submitDaily();
    EXPECT_EQ(medals(), std::vector<std::string>{MorventTools::MEDAL_ZED_SLAYER});

    // Every one of the hundred city squares held; the forest ring never counts.
    for (const auto& square : map().allSquares) {
        if (square->type() != MapSquareType::outside) square->setFortified(true);
    }
    // High enough for both kill medals. The first is sent again although it was unlocked above, so
    // the client keeps no memory of medals already given. The expected order is the city, then the
    // kills, then the endings.
    Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED, 100000);
    Player::setStat(Player::STAT_ENDINGS_FOUND, "lose");
    MorventTools::submitDaily();
    EXPECT_EQ(medals(), (std::vector<std::string>{
                            MorventTools::MEDAL_MEGA_CITY, MorventTools::MEDAL_ZED_SLAYER,
                            MorventTools::MEDAL_MOUNTAIN_OF_BODIES, MorventTools::MEDAL_BITTER_END}));
}

TEST_F(Portals, OneMorventScoreBrowserAtATimeAndAnyClickClosesIt) {
    auto root = std::make_shared<platform::display::DisplayObjectContainer>();
    auto gui = std::make_shared<platform::display::DisplayObjectContainer>();
    root->addChild(gui);
    Config::tolvaneBase = root;
    Config::guiBase = gui;
    hostedOn(MORVENT_PAGE);
    MorventApi::showScores();
    MorventApi::showScores(DifficultyManager::MODE_HARD);
    ASSERT_NE(MorventApi::scoreBrowser(), nullptr);
    // The two children are the gui and one browser: the second call did not add another beside the
    // first.
    EXPECT_EQ(root->numChildren(), 2u);
    platform::display::MouseEvent release(platform::display::MouseEvent::MOUSE_UP);
    gui->dispatchEvent(release);
    EXPECT_EQ(MorventApi::scoreBrowser(), nullptr);
    EXPECT_EQ(root->numChildren(), 1u);
    // The listener has to go together with the browser. Left on the gui, it would react to every
    // later click and pile up with each opening.
    EXPECT_FALSE(gui->hasEventListener(platform::display::MouseEvent::MOUSE_UP));
    // Both are static pointers that the fixture's tear-down here doesn't reset itself, so they are
    // released by hand to keep these containers out of the next test.
    Config::tolvaneBase.reset();
    Config::guiBase.reset();
}

TEST_F(Portals, WinsReportTheirDayAsFirstOrLaterWin) {
    MetricsLog::gameId = "1234";
    MetricsLog::accountId = "0123456789abcdef";
    MetricsLog::accountKey = "0123456789abcdef0123456789abcd";
    MetricsLog::init();
    // Gives the names reported since the last call and then clears them. The value is added for
    // averages alone, since there it is the day being checked; "start" entries are skipped as they
    // say nothing about a win.
    auto reported = [] {
        std::vector<std::string> out;
        for (const auto& call : Analytics::instance().calls()) {
            if (call.kind == "start") continue;
            out.push_back(call.name +
                          (call.kind == "levelAverage" ? " " + std::to_string(int(call.value)) : ""));
        }
        Analytics::instance().clear();
        return out;
    };
    // Called once for its clearing, so that nothing reported by init is counted with the first
    // win.
    reported();
    // The mobile edition sends no usage reports at all.
    using Reports = std::vector<std::string>;
    const bool reports = !Config::isMobileBuild();
    fort().day = 40;
    // The win's plot key is added before the report, as it would be in a game. The flag passed to
    // win decides the name under which the day goes out: true gives firstWinDay, false
    // extraWinDay.
    fort().addPlot(tolvane2::events::plot::PlotCure::WIN_CURE_RESEARCHED);
    MetricsLog::win(true);
    EXPECT_EQ(reported(), (reports ? Reports{"won", "firstWin", "firstWinDay 40"} : Reports{}));

    fort().day = 52;
    fort().addPlot(tolvane2::events::plot::PlotGangs::WIN_DEFEATED_GANG);
    MetricsLog::win(false);
    EXPECT_EQ(reported(), (reports ? Reports{"won", "extraWinDay 52"} : Reports{}));

    // Each report also went to the record, tagged with the difficulty and the map size.
    const auto all = lines();
    // On the mobile edition an empty record is the full result, and the check on the last line
    // below would have nothing to read.
    if (!reports) {
        EXPECT_TRUE(all.empty()) << all.front();
        return;
    }
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "analytics levelAverage extraWinDay 2-2 52");
}

TEST_F(Portals, RecordFieldsCannotSplitALine) {
    // The backslash is escaped as well, to \x5c. Otherwise a text that already holds the
    // characters \x20 could not be told from an escaped blank.
    EXPECT_EQ(Outbox::escape("a b\nc\\d"), "a\\x20b\\x0ac\\x5cd");
    // Characters outside ASCII pass through unchanged, so difficulty names stay readable in the
    // record.
    EXPECT_EQ(Outbox::escape("有点麻烦"), "有点麻烦");
    // Both fields hold a character that would break the format, a blank and a line break. The
    // result is still one line with four parts.
    Outbox::append("test", "call", {"two words", "line\nbreak"});
    EXPECT_EQ(lines(), std::vector<std::string>{"test call two\\x20words line\\x0abreak"});
}

}  // namespace
