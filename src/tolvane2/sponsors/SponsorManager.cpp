#include "tolvane2/sponsors/SponsorManager.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Player.h"

namespace tolvane2::sponsors {

namespace {

std::vector<SponsorCall>& noted() {
    static std::vector<SponsorCall> calls;
    return calls;
}

}  // namespace

void SponsorManager::note(SponsorCall call) {
    auto& calls = noted();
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
    Utils::log("SponsorManager.init: no portal service on this host");
    note({"init", "", 0});
}

std::uint64_t SponsorManager::addStageEventListener(const std::string& type, StageListener listener, bool,
                                                    int, bool) {
    note({"addStageEventListener", type, 0});
    // Capture, priority and weak references mean nothing to our stage: listeners run in the order added.
    auto root = Config::tolvaneBase;
    auto* stage = root ? root->stage() : nullptr;
    if (!stage || !listener) {
        Utils::logError("Couldn't set stage event listener", type, stage ? "no listener" : "no stage");
        return 0;
    }
    return stage->addEventListener(type, std::move(listener));
}

void SponsorManager::removeStageEventListener(const std::string& type, std::uint64_t listener) {
    note({"removeStageEventListener", type, static_cast<long long>(listener)});
    auto root = Config::tolvaneBase;
    if (auto* stage = root ? root->stage() : nullptr) stage->removeEventListener(listener);
}

void SponsorManager::recordScore(const std::string& name, int total) {
    Utils::log("SponsorManager.recordScore", name, total);
    note({"recordScore", name, total});
}

void SponsorManager::recordKilledPellin() {
    Utils::log("SponsorManager.recordKilledPellin");
    note({"recordKilledPellin", "", 1});
}

void SponsorManager::submitDaily() {
    Utils::log("SponsorManager.submitDaily");
    note({"submitDaily", "", 0});
}

void SponsorManager::recordFinish(const std::string& difficulty, const std::string& ending) {
    Utils::log("SponsorManager.recordFinish", difficulty, ending);
    note({"recordFinish", ending, 0});
}

bool SponsorManager::hasHighscoresButton() {
    return Config::isFaldris() || Config::isMorvent();
}

void SponsorManager::recordFinalScore(long long score, const std::string& difficulty) {
    Utils::log("SponsorManager.recordFinalScore", score, difficulty);
    note({"recordFinalScore", difficulty, score});
}

void SponsorManager::recordFinalScoreAuto(long long score) {
    note({"recordFinalScoreAuto", "", score});
    // As numbers: the stored text "900" is below 1200, though it sorts after it as text.
    const auto best = game::Player::getStatNumber(game::Player::STAT_HIGHEST_SCORE);
    if (best == 0 || best < score) game::Player::setStat(game::Player::STAT_HIGHEST_SCORE, score);
}

}  // namespace tolvane2::sponsors
