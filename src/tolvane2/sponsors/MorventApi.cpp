#include "tolvane2/sponsors/MorventApi.h"

#include "tolvane2/Utils.h"

namespace tolvane2::sponsors {

namespace {

std::vector<std::string>& noted() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

void MorventApi::init() {
    Utils::log("Initializing Morvent API");
    noted().push_back("init");
}

void MorventApi::showAd(const ContainerPtr&) {
    // No package, so no advert component: the container stays as the loading screen left it.
    noted().push_back("showAd");
}

const std::vector<std::string>& MorventApi::calls() {
    return noted();
}

void MorventApi::clearCalls() {
    noted().clear();
}

}  // namespace tolvane2::sponsors
