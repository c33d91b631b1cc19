/*
 * Starts the game once the root reaches the stage. init() prepares Config, does a first fitting,
 * subscribes to stage resizes and then adds the text loader as a child. fitLayout() is plain
 * arithmetic on a stage size, while setScale() gives it the live size and the page parameter and
 * passes the result to the stage, to Config::stageSize and to the backdrop. The resize handler
 * calls setScale() again, so these three change together.
 */
#include "tolvane2/GameFrame1.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/display/Event.h"
#include "platform/services/Clock.h"
#include "platform/services/Trace.h"
#include "platform/stage/Stage.h"
#include "tolvane2/Config.h"
#include "tolvane2/PrePreloader.h"
#include "tolvane2/Utils.h"

namespace tolvane2 {

using platform::display::Event;
using platform::stage::Align;
using platform::stage::ScaleMode;

namespace {

std::string dateTimeNow() {
    const auto now = platform::services::Clock::localNow();
    char text[32];
    // With a four-digit year the zero-padded fields make 19 characters, which fit the buffer with
    // their terminator; snprintf would cut a longer text, not overrun.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

}  // namespace

GameFrame1::Fit GameFrame1::fitLayout(int stageWidth, int stageHeight,
                                      std::optional<ScaleMode> scaleOverride) {
    const double layoutW = Config::GUI_SIZE.width;
    const double layoutH = Config::GUI_SIZE.height;
    const double w = stageWidth;
    const double h = stageHeight;
    Fit fit;
    fit.visible = {0, 0, w, h};
    if (scaleOverride) {
        fit.mode = *scaleOverride;
        fit.overridden = true;
    }
    // A wider stage shows layout coordinates left of zero: at 1000 by 700 x is (800 - 1000) / 2 =
    // -100, so the view runs from -100 to 900.
    if (fit.mode == ScaleMode::NoScale && w > layoutW) fit.visible.x = (layoutW - w) / 2;
    // This case wins over a requested mode, though overridden stays true, and it replaces the
    // whole rectangle, including any offset set above. The tighter direction keeps its layout size
    // and the other grows: 400 by 600 gives 800 by 1200, and 1000 by 500 gives 1200 by 600.
    if (w < layoutW || h < layoutH) {
        fit.align = Align::TopLeft;
        fit.mode = ScaleMode::ShowAll;
        if (w / layoutW < h / layoutH) {
            fit.visible = {0, 0, layoutW, layoutW * h / w};
        } else {
            fit.visible = {0, 0, layoutH * w / h, layoutH};
        }
    }
    return fit;
}

GameFrame1::GameFrame1() {
    setName("root");
    setTotalFrames(NUM_FRAMES);
    // Every frame is there from the start; the playhead rests on the last one.
    addFrameScript(NUM_FRAMES, [this] { stop(); });
    // init() has to wait for this event, because shared_from_this() throws while the constructor
    // is still running.
    addedListener_ = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { init(); });
}

GameFrame1::~GameFrame1() = default;

// Null when the root is off the stage or sits under some other kind of object, so callers test the
// result.
platform::stage::Stage* GameFrame1::stageObject() const {
    return dynamic_cast<platform::stage::Stage*>(stage());
}

void GameFrame1::init() {
    if (initialised_) return;
    initialised_ = true;
    Config::init(shared_from_this());
    removeEventListener(addedListener_);
    addedListener_ = 0;

    auto info = Config::loaderInfo();
    // Rounds to whole kilobytes of 1000 bytes, halves upwards: 1234500 bytes print as 1235.
    const double kb = info ? std::floor(static_cast<double>(info->bytesLoaded) / 1000 + 0.5) : 0;
    platform::services::trace("\nSTARTING TOLVANE 2 [" + Config::BUILD + "] v" + Config::VERSION + " (" +
                              toText(kb) + "kb loaded) - " + dateTimeNow());

    auto* s = stageObject();
    if (s) {
        s->setFrameRate(30);
        s->setColor(0x000000);
    }
    setScale();

    // Registered straight on the stage and first of all, so the visible area is up to date before
    // any other resize handler reads it.
    if (s) {
        // The stage holds this handler and may outlive the root. A weak pointer neither keeps the
        // root alive nor dangles: once the root is gone, the event does nothing.
        std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
        resizeListener_ = s->addEventListener(Event::RESIZE, [self](Event&) {
            if (auto root = std::static_pointer_cast<GameFrame1>(self.lock())) root->setScale();
        });
    }
    if (resizeListener_ == 0) Utils::logError("Could not listen for resize events");

    try {
        addChild(std::make_shared<PrePreloader>(std::static_pointer_cast<MovieClip>(shared_from_this())));
    } catch (const std::exception& e) {
        Utils::logError("Couldn't start the preloader", std::string(e.what()));
    }
}

void GameFrame1::setScale() {
    auto* s = stageObject();
    if (!s) {
        Utils::logError("Couldn't set screensize, defaulting to 800x600");
        // Without a stage the layout's own size stands in, so readers of stageSize still find a
        // usable area.
        Config::stageSize = Config::GUI_SIZE;
        placeBackdrop(Config::stageSize);
        return;
    }
    std::optional<ScaleMode> scaleOverride;
    if (auto wanted = Config::getFlashParam("scaleOverride")) {
        scaleOverride = platform::stage::scaleModeFromString(*wanted);
        if (scaleOverride) {
            Utils::log("Doing scaleOverride", *wanted);
        } else {
            // An unknown mode is ignored: the default fitting goes on.
            Utils::logError("Could not set scale", "unknown scaleOverride " + *wanted);
        }
    }
    const Fit fit = fitLayout(s->stageWidth(), s->stageHeight(), scaleOverride);
    s->setScaleMode(fit.mode);
    s->setAlign(fit.align);
    Config::stageSize = fit.visible;
    placeBackdrop(fit.visible);
}

void GameFrame1::placeBackdrop(const platform::stage::Rect& visible) {
    if (Config::isMobileBuild()) return;
    if (!backgroundSprite) {
        backgroundSprite = std::make_shared<platform::display::Shape>();
        backgroundSprite->setName("backgroundSprite");
        backgroundSprite->setMouseEnabled(false);
        // Beneath everything the root will ever hold.
        addChildAt(backgroundSprite, 0);
    }
    auto& g = backgroundSprite->graphics();
    // Without clearing, each resize would draw over the last rectangle, and a larger old one would
    // still show.
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(visible.x, visible.y, visible.width, visible.height);
    g.endFill();
}

}  // namespace tolvane2
