/*
 * Takes the game's reports and hands them to the client of the portal the game runs on, chosen by
 * Config's portal tests at each call. Most reports are first noted in one bounded in-memory list.
 * Best score and kill figures go into the Player profile on every host, before any portal is
 * asked. On Zantro, init has to come first, because that client drops statistics until it has run.
 */
#include "tolvane2/sponsors/SponsorManager.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/sponsors/FaldrisApi.h"
#include "tolvane2/sponsors/MorventApi.h"
#include "tolvane2/sponsors/ZantroApi.h"

namespace tolvane2::sponsors {

namespace {

// The list is built on first use, so it exists however early the first report comes. note, calls
// and clearCalls all work on this one list.
std::vector<SponsorCall>& noted() {
    static std::vector<SponsorCall> calls;
    return calls;
}

}  // namespace

void SponsorManager::note(SponsorCall call) {
    auto& calls = noted();
    // At 500 entries the oldest goes before the new one is added, so the list never grows past 500
    // and keeps the order of the calls.
    if (calls.size() >= 500) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

const std::vector<SponsorCall>& SponsorManager::calls() {
    return noted();
}
void SponsorManager::clearCalls() {
    noted().clear();
}

void SponsorManager::init() {
    note({"init", "", 0});
    if (Config::isZantro()) ZantroApi::init();
}

std::uint64_t SponsorManager::addStageEventListener(const std::string& type, StageListener listener, bool,
                                                    int, bool) {
    note({"addStageEventListener", type, 0});
    // Capture, priority and weak references mean nothing to our stage: listeners run in the order added.
    auto root = Config::tolvaneBase;
    auto* stage = root ? root->stage() : nullptr;
    // An empty std::function would throw when called, so it is refused here along with a missing
    // stage.
    if (!stage || !listener) {
        Utils::logError("Couldn't set stage event listener", type, stage ? "no listener" : "no stage");
        return 0;
    }
    return stage->addEventListener(type, std::move(listener));
}

void SponsorManager::removeStageEventListener(const std::string& type, std::uint64_t listener) {
    note({"removeStageEventListener", type, static_cast<long long>(listener)});
    auto root = Config::tolvaneBase;
    // The number from addStageEventListener alone picks the listener; the type is only noted. With
    // no stage there is nothing to remove.
    if (auto* stage = root ? root->stage() : nullptr) stage->removeEventListener(listener);
}

void SponsorManager::recordScore(const std::string& name, int total, int previous) {
    auto map = game::Context::map;
    // Changes made while there is no map or it is still loading are ignored entirely: not noted,
    // not added to the profile, not sent.
    if (!map || !map->doneLoading) return;
    note({"recordScore", name, total});
    using game::Player;
    if (name == fort::Fort::SCORE_ZOMBIES_KILLED) {
        if (Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED) < total)
            Player::setStat(Player::STAT_MOST_ZOMBIES_KILLED, total);
        // Only a rise counts: a counter set lower (a new game) takes nothing off the lifetime count.
        const long long rise = static_cast<long long>(total) - previous;
        // The lifetime count grows by the difference, not the total: going from 12 to 15 adds 3,
        // while going from 40 to 0 gives -40 and adds nothing.
        if (rise > 0) {
            Player::setStat(Player::STAT_CUMULATIVE_ZOMBIES_KILLED,
                            Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED) + rise);
        }
    }
    if (Config::isZantro()) {
        // The most squares held is a profile figure in cells, kept by the daily statistics; the
        // game's own counter of squares is not passed on.
        static const std::vector<std::pair<std::string, std::string>> STATS{
            {fort::Fort::SCORE_FOOD_PRODUCED, "foodProduced"},
            {fort::Fort::SCORE_MISSIONS_COMPLETED, "numMissions"},
            {fort::Fort::SCORE_MORALE_GAINED, "happinessGained"},
            {fort::Fort::SCORE_ZOMBIES_KILLED, "zombiesKilled"}};
        // A counter that is not in the table matches no row, so it is noted above but not sent.
        for (const auto& [counter, stat] : STATS) {
            if (counter == name) ZantroApi::submitStat(stat, total);
        }
    }
}

void SponsorManager::recordKilledPellin() {
    note({"recordKilledPellin", "", 1});
    if (Config::isZantro()) ZantroApi::submitStat("survivorsKilledCumulative", 1);
}

void SponsorManager::submitDaily() {
    note({"submitDaily", "", 0});
    if (Config::isZantro()) ZantroApi::submitDaily();
    if (Config::isMorvent()) MorventTools::submitDaily();
}

void SponsorManager::recordFinish(const std::string& difficulty, const std::string& ending) {
    note({"recordFinish", difficulty + " " + ending, 0});
    // A lost game sends Zantro no endings, while the Morvent medals are checked after any ending.
    if (Config::isZantro() && ending != "lose") ZantroApi::submitGameEndings();
    if (Config::isMorvent()) MorventTools::submitGameEndings();
}

bool SponsorManager::hasHighscoresButton() {
    return Config::isFaldris() || Config::isMorvent();
}

void SponsorManager::recordFinalScore(long long score, const std::string& difficulty) {
    note({"recordFinalScore", difficulty, score});
    // Only one portal gets the score: with both tests true, Faldris wins.
    if (Config::isFaldris()) {
        FaldrisApi::submitScore(score, difficulty);
    } else if (Config::isMorvent()) {
        MorventApi::submitFinalScore(score, difficulty);
    }
}

void SponsorManager::recordFinalScoreAuto(long long score) {
    note({"recordFinalScoreAuto", "", score});
    using game::Player;
    const long long best = Player::getStatNumber(Player::STAT_HIGHEST_SCORE);
    // A best of 0 counts as no score yet, so the first score is stored whatever its value; later
    // ones must be higher.
    if (best == 0 || best < score) Player::setStat(Player::STAT_HIGHEST_SCORE, score);
    // This sends the score of the game just finished, even when the profile keeps a higher one.
    if (Config::isZantro()) ZantroApi::submitStat("finalScore", score);
}

void SponsorManager::showHighscores() {
    note({"showHighscores", "", 0});
    // Two tests, one after the other: a page that is somehow on both portals opens both.
    if (Config::isFaldris()) FaldrisApi::showScore();
    if (Config::isMorvent()) MorventApi::showScores();
}

}  // namespace tolvane2::sponsors
