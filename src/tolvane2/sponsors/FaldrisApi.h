#pragma once
// The Faldris portal's score and advert interfaces. The portal serves them as movies that a hosted
// game loads at run time; this host loads no remote code. Our own local score client stands in for
// the score interface: it "loads" at once when the developer key and the game key are set (both
// are settings, empty by default) and writes what it would send to the outbox record. The advert
// interface never arrives, so an advert asked for only waits.
#include <functional>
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

    // Settings handed to the score interface; empty keeps it from loading.
    static inline std::string developerKey;
    static inline std::string gameKey;

    // The five score boards, in the order of the difficulties from easiest to hardest.
    static inline const std::vector<std::string> BOARDS{"Pretty Easy", "Kind of Tough", "Challenging",
                                                        "Seriously Hard", "Impossible"};

    // Starts loading the portal's two interfaces.
    static void init();
    // Shows the portal's advert in the container once the advert interface has loaded; until then
    // the container waits.
    static void showAd(const ContainerPtr& container);
    // Hides the portal's advert, if the advert interface has loaded.
    static void hideAdvertisement();
    // Opens the portal's score submission on the board of the difficulty.
    static void submitScore(long long score, const std::string& difficulty);
    // Opens the portal's score list over the five boards.
    static void showScore();

    static bool scoreInterfaceLoaded();
    // The board for a difficulty; the default difficulty's board for an unknown one.
    static std::string boardFor(const std::string& difficulty);

    // The container waiting for the advert, or none.
    static ContainerPtr waitingContainer();
    // The calls so far ("init", "showAd", "hideAdvertisement", "submitScore", "showScore"), for tests.
    static const std::vector<std::string>& calls();
    // Back to the start-of-run state: nothing loaded, no call noted.
    static void clearCalls();
};

}  // namespace tolvane2::sponsors
