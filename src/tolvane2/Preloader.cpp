/*
 * Assembles the loading screen from its drawn symbol, then lets onFrame() drive the rest: it
 * refreshes the percentage, waits for the frame in loadingFrame, builds its class and moves on by
 * one. Building frame 3 also brings the play button, whose click leads to close() and from there
 * to splashMenuShowFunction. The pointer in building() owns the screen until stopListening() drops
 * it, which lets frames 4 and 5 be built after close() has taken the screen off the root. Only
 * create() sets that pointer, so a screen made by the constructor alone lacks this owner.
 */
#include "tolvane2/Preloader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/display/Event.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrames.h"
#include "tolvane2/Utils.h"
#include "tolvane2/sponsors/FaldrisApi.h"
#include "tolvane2/sponsors/MorventApi.h"

namespace tolvane2 {

using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;
using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

namespace {

// The screen that still builds frames; held here so that it goes on after it has left the root.
std::shared_ptr<Preloader>& building() {
    static std::shared_ptr<Preloader> screen;
    return screen;
}

// Null when the list, the advert or its inner container is missing; callers test for it before
// showing an advert.
ContainerPtr adContainer(const ContainerPtr& ads, const char* advert) {
    auto holder = ads ? ads->getChildAs<DisplayObjectContainer>(advert) : nullptr;
    return holder ? holder->getChildAs<DisplayObjectContainer>("container") : nullptr;
}

void showFaldrisAd(const ContainerPtr& ads) {
    Utils::toggleChildVisibility(ads, "faldrisAd");
    auto container = adContainer(ads, "faldrisAd");
    // Filled only while empty, so showing the advert again does not request a second one.
    if (container && container->numChildren() == 0) sponsors::FaldrisApi::showAd(container);
}

void showHarnvellAd(const ContainerPtr& ads) {
    Utils::toggleChildVisibility(ads, "harnvellAd");
    auto advert = ads->getChildAs<DisplayObjectContainer>("harnvellAd");
    if (!advert) {
        Utils::logError("The loading screen has no harnvellAd");
        return;
    }
    advert->setButtonMode(true);
    advert->setMouseChildren(false);
    // Shown twice on a portal that swaps its adverts; one handler is enough.
    if (!advert->hasEventListener(MouseEvent::CLICK)) {
        advert->addEventListener(MouseEvent::CLICK, [](Event&) {
            Utils::openUrl(Config::HARNVELL_LINK_PRELOAD, std::string("preload"), std::string("harnvell"));
        });
    }
}

}  // namespace

std::shared_ptr<Preloader> Preloader::create(const std::shared_ptr<platform::display::MovieClip>& base) {
    auto screen = std::make_shared<Preloader>(base);
    building() = screen;
    return screen;
}

Preloader::Preloader(const std::shared_ptr<platform::display::MovieClip>& base) : base_(base) {
    setName("preloader");
    gfx = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxPreloader");
    if (!gfx) {
        Utils::logError("The loading screen's symbol GfxPreloader is missing");
        // An empty container lets the lookups below find nothing and take their own fallbacks.
        gfx = std::make_shared<DisplayObjectContainer>();
    }
    addChild(gfx);
    loadingText = gfx->getChildAs<platform::display::TextField>("loadingText");
    version = gfx->getChildAs<platform::display::TextField>("version");
    playButton = gfx->getChildAs<platform::display::SimpleButton>("playButton");
    if (!loadingText) {
        // Without its drawn field the screen still says what it is doing.
        Utils::logError("GfxPreloader has no loadingText");
        loadingText = std::make_shared<platform::display::TextField>();
        loadingText->setPosition(130, 412);
        loadingText->setSize(540, 30);
        gfx->addChild(loadingText);
    }
    if (version) {
        version->setText("V " + Config::VERSION);
    } else {
        Utils::logError("GfxPreloader has no version");
    }
    showMessage("LOADED 0% of TOLVANE 2");

    if (playButton) {
        playButton->addEventListener(MouseEvent::CLICK, [this](Event&) { close(); });
        // The index must be read before the button is removed. A negative result is held to 0,
        // since the cast to an unsigned type would turn it into a huge index.
        playButtonIndex_ = static_cast<std::size_t>(std::max(0, gfx->getChildIndex(playButton.get())));
        gfx->removeChild(playButton.get());
    } else {
        Utils::logError("GfxPreloader has no playButton");
    }

    setUpAdverts();

    // Frames 1 and 2 have no work left here: the root is the first, and building the second is
    // what creates this screen.
    loadingFrame = GAME_FRAME;
    frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

Preloader::~Preloader() = default;

void Preloader::setUpAdverts() {
    auto ads = gfx->getChildAs<DisplayObjectContainer>("ads");
    if (!ads) {
        Utils::logError("GfxPreloader has no ads");
        return;
    }
    if (Config::isFaldris()) {
        sponsors::FaldrisApi::init();
        Utils::clearChildren(adContainer(ads, "faldrisAd"));
        if (Utils::getRandChance(1, 2)) {
            showFaldrisAd(ads);
        } else {
            showHarnvellAd(ads);
        }
        // One swap to the other advert; a screen already gone has nothing left to swap.
        std::weak_ptr<DisplayObjectContainer> weakAds = ads;
        Utils::startTimer(20000, [weakAds] {
            auto shown = weakAds.lock();
            if (!shown) return;
            // The choice follows what is visible when the timer fires, so the random first pick
            // need not be remembered.
            auto harnvell = shown->getChildByName("harnvellAd");
            if (harnvell && harnvell->visible()) {
                showFaldrisAd(shown);
            } else {
                showHarnvellAd(shown);
            }
        });
    } else if (Config::isMorvent()) {
        sponsors::MorventApi::init();
        Utils::toggleChildVisibility(ads, "morventAd");
        auto container = adContainer(ads, "morventAd");
        Utils::clearChildren(container);
        if (container) sponsors::MorventApi::showAd(container);
    } else if (Config::showHarnvell()) {
        showHarnvellAd(ads);
    } else {
        gfx->removeChild(ads.get());
    }
}

int Preloader::percentLoaded(std::uint64_t bytesLoaded) {
    // The integer division drops a started kilobyte: 1875999 bytes count as 1875, which is 50
    // percent of 3750. Rounding reaches 100 a little early, at 3732 kilobytes, and anything beyond
    // the expected size is held there.
    const std::uint64_t kb = bytesLoaded / 1000;
    const double percent = std::floor(100.0 * static_cast<double>(kb) / frame2SizeKb + 0.5);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

bool Preloader::entireFileLoaded() {
    auto info = Config::loaderInfo();
    return info && info->bytesLoaded == info->bytesTotal;
}

void Preloader::showMessage(const std::string& text) {
    loadingText->setText(text);
}

void Preloader::onFrame() {
    // Once the game is ready its text stays: the percentage only tells of the loading before.
    if (onStage() && !ready_) {
        auto info = Config::loaderInfo();
        const int percent = percentLoaded(info ? info->bytesLoaded : 0);
        // At 100 the text is left alone, so the last lower figure stays until the game is ready or
        // a frame fails.
        if (percent < 100) showMessage("已读取 " + std::to_string(percent) + "%  TOLVANE 2 请稍候");
    }

    auto base = base_.lock();
    // A root that is gone counts as resting on frame 1, so from then on only a complete download
    // lets the building go on.
    if ((base ? base->currentFrame() : 1) < loadingFrame) {
        if (!entireFileLoaded()) return;
        Utils::log("Haven't finished frame, but loaded everything so starting.");
    }

    const int frame = loadingFrame;
    try {
        // The list starts at index 0, so frame 3 takes entry 2. at() throws for a number outside
        // the list, and the handler below reports it like any other failure.
        const std::string& name = FRAME_CLASSES.at(static_cast<std::size_t>(frame - 1));
        if (!FrameClasses::create(name)) throw std::runtime_error("no class named " + name);
    } catch (const std::exception& e) {
        Utils::logError("Couldn't init frame " + std::to_string(frame), std::string(e.what()));
        showMessage("ERROR - " + std::string(e.what()));
        // One failure ends the sequence: later frames are not tried, and loadingFrame keeps the
        // number that failed.
        stopListening();
        return;
    }

    if (frame == GAME_FRAME) {
        if (Config::DISABLE_LOADERS) {
            close();
        } else {
            showMessage(READY_TEXT + Utils::pickRandom(TAGLINES));
            putBackPlayButton();
            ready_ = true;
        }
    }

    // After frame 5, the last in the list, loadingFrame stays at 5 and listening ends.
    if (loadingFrame >= static_cast<int>(FRAME_CLASSES.size())) {
        stopListening();
    } else {
        ++loadingFrame;
    }
}

void Preloader::putBackPlayButton() {
    if (!playButton) return;
    // The container may have shrunk since the index was taken, as setUpAdverts() can remove the
    // adverts. A button once at index 4 of five children then finds three left and goes in at 3.
    gfx->addChildAt(playButton, std::min(playButtonIndex_, gfx->numChildren()));
}

void Preloader::stopListening() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    // The comparison keeps an older screen from releasing a newer one. The reset may drop the last
    // reference to this object, so it comes last and callers touch no members afterwards.
    if (building().get() == this) building().reset();
}

void Preloader::close() {
    // Checked before anything is removed, so a missing menu leaves the player on this screen with
    // a message.
    if (!splashMenuShowFunction) {
        Utils::logError("Splash menu function is null in preloader.");
        showMessage("ERROR - Main menu not loaded");
        return;
    }
    // Once the last frame is built, the parent may be the only owner left. This reference keeps
    // the screen alive through its removal and the calls after it.
    auto keep = shared_from_this();
    if (auto* holder = parent()) holder->removeChild(this);
    if (Config::isFaldris()) sponsors::FaldrisApi::hideAdvertisement();
    splashMenuShowFunction();
}

void Preloader::reset() {
    // The local copy keeps the screen alive while stopListening() clears the shared pointer.
    if (auto screen = building()) screen->stopListening();
    building().reset();
    loadingFrame = 1;
    splashMenuShowFunction = nullptr;
}

}  // namespace tolvane2
