#include "tolvane2/sponsors/FaldrisApi.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/services/Outbox.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/DifficultyManager.h"

namespace tolvane2::sponsors {

using platform::services::Outbox;

namespace {

std::vector<std::string>& noted() {
    static std::vector<std::string> calls;
    return calls;
}

bool& scoreLoaded() {
    static bool loaded = false;
    return loaded;
}

// Weak: a loading screen that has gone must not be kept alive by an advert that never came.
std::weak_ptr<platform::display::DisplayObjectContainer>& waiting() {
    static std::weak_ptr<platform::display::DisplayObjectContainer> container;
    return container;
}

std::string joinedBoards() {
    std::string all;
    for (const auto& board : FaldrisApi::BOARDS) all += (all.empty() ? "" : ",") + board;
    return all;
}

void boxClosed() {
    Utils::log("Faldris box closed.");
}

}  // namespace

void FaldrisApi::init() {
    Utils::log("Initializing FaldrisApi");
    noted().push_back("init");
    // The score interface is our own client: it is there at once, or, without its keys, never.
    if (developerKey.empty() || gameKey.empty()) {
        Utils::log("Faldris score interface off: no developer key or game key is set");
    } else {
        scoreLoaded() = true;
        Outbox::append("faldris", "start", {"100,100"});
    }
    // No advert movie is ever fetched on this host.
}

void FaldrisApi::showAd(const ContainerPtr& container) {
    noted().push_back("showAd");
    // The advert interface never loads on this host, so the container only waits.
    waiting() = container;
}

void FaldrisApi::hideAdvertisement() {
    noted().push_back("hideAdvertisement");
}

bool FaldrisApi::scoreInterfaceLoaded() {
    return scoreLoaded();
}

std::string FaldrisApi::boardFor(const std::string& difficulty) {
    const auto& order = game::DifficultyManager::DIFFICULTIES;
    auto it = std::find(order.begin(), order.end(), difficulty);
    if (it == order.end())
        it = std::find(order.begin(), order.end(), game::DifficultyManager::defaultDifficulty);
    return BOARDS[static_cast<std::size_t>(it - order.begin())];
}

void FaldrisApi::submitScore(long long score, const std::string& difficulty) {
    Utils::log("Submitting score to Faldris", score);
    noted().push_back("submitScore");
    if (!scoreLoaded()) {
        Utils::logError("FaldrisApi not yet initialized.");
        boxClosed();
        return;
    }
    Outbox::append("faldris", "submitScore", {std::to_string(score), boardFor(difficulty), joinedBoards()});
}

void FaldrisApi::showScore() {
    noted().push_back("showScore");
    if (!scoreLoaded()) {
        Utils::logError("FaldrisApi not yet initialized.");
        return;
    }
    Outbox::append("faldris", "showScore", {joinedBoards(), "Kind of Tough"});
}

FaldrisApi::ContainerPtr FaldrisApi::waitingContainer() {
    return waiting().lock();
}

const std::vector<std::string>& FaldrisApi::calls() {
    return noted();
}

void FaldrisApi::clearCalls() {
    noted().clear();
    waiting().reset();
    scoreLoaded() = false;
}

}  // namespace tolvane2::sponsors
