#pragma once
// The Faldris portal's score and advert interfaces. The portal serves them as movies that a hosted
// game loads at run time; this host loads no remote code, so neither ever arrives: the calls are
// noted, an advert asked for waits for a movie that does not come, and nothing is sent anywhere.
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
}

namespace tolvane2::sponsors {

class FaldrisApi {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    // Starts loading the portal's two interfaces.
    static void init();
    // Shows the portal's advert in the container once the advert interface has loaded; until then
    // the container waits.
    static void showAd(const ContainerPtr& container);
    // Hides the portal's advert, if the advert interface has loaded.
    static void hideAdvertisement();

    // The container waiting for the advert, or none.
    static ContainerPtr waitingContainer();
    // The calls so far ("init", "showAd", "hideAdvertisement"), for tests.
    static const std::vector<std::string>& calls();
    static void clearCalls();
};

}  // namespace tolvane2::sponsors
