#include "tolvane2/sponsors/FaldrisApi.h"

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/Utils.h"

namespace tolvane2::sponsors {

namespace {

std::vector<std::string>& noted() {
    static std::vector<std::string> calls;
    return calls;
}

// Weak: a loading screen that has gone must not be kept alive by an advert that never came.
std::weak_ptr<platform::display::DisplayObjectContainer>& waiting() {
    static std::weak_ptr<platform::display::DisplayObjectContainer> container;
    return container;
}

}  // namespace

void FaldrisApi::init() {
    Utils::log("Initializing FaldrisApi");
    noted().push_back("init");
}

void FaldrisApi::showAd(const ContainerPtr& container) {
    noted().push_back("showAd");
    // The advert interface never loads on this host, so the container only waits.
    waiting() = container;
}

void FaldrisApi::hideAdvertisement() {
    noted().push_back("hideAdvertisement");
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
}

}  // namespace tolvane2::sponsors
