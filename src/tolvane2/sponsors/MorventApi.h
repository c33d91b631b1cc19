#pragma once
// The Morvent portal's client package: connecting, scores, medals and the portal's advert. This
// host has no such package, so the calls are only noted and nothing is sent anywhere.
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}

namespace tolvane2::sponsors {

class MorventApi {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    // Connects the package with the root display object.
    static void init();
    // Adds the portal's advert component to the container.
    static void showAd(const ContainerPtr& container);

    // The calls so far ("init", "showAd"), for tests.
    static const std::vector<std::string>& calls();
    static void clearCalls();
};

}  // namespace tolvane2::sponsors
