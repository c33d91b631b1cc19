// Composing a full 800x600 frame: 300 cached drawings with transforms under a full-screen fog layer
// (black, with blurred holes erased from it), and a frame in which nothing changed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"

using namespace platform::display;

namespace {

// Each picture is drawn around (0, 0), so position, scale and rotation act about its middle. The
// svg delimiter is needed because url(#g)" contains the two characters that would end a plain raw
// string.
const char* kIcons[] = {
    R"svg(<svg xmlns="http://www.w3.org/2000/svg"><defs><radialGradient id="g"><stop offset="0" stop-color="#ffe3a1"/>
      <stop offset="1" stop-color="#e0604a"/></radialGradient></defs>
      <circle cx="0" cy="0" r="22" fill="url(#g)" stroke="#2a1836" stroke-width="3"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg"><polygon points="0,-26 30,0 0,26 -30,0" fill="#675a76"
      stroke="#1b1028" stroke-width="2"/><rect x="-8" y="-20" width="16" height="22" fill="#a58887"/></svg>)svg",
    R"svg(<svg xmlns="http://www.w3.org/2000/svg"><path d="M-20,18 L-20,-6 L0,-22 L20,-6 L20,18 Z" fill="#8a4a6e"
      stroke="#f0b070" stroke-width="2"/><rect x="-5" y="4" width="10" height="14" fill="#f3b65c"/></svg>)svg",
};

// The root's child order is the paint order: backdrop, 300 drawings, fog. drawings and holes keep
// pointers to nodes already in that tree, so a benchmark can move one without searching for it.
struct Scene {
    platform::symbols::SymbolLibrary library;
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<DisplayObjectContainer> holes = std::make_shared<DisplayObjectContainer>();
    std::vector<std::shared_ptr<DisplayObject>> drawings;
    BitmapData target{800, 600, false, 0xFF000000};
    platform::render::Renderer renderer;

    Scene() {
        // The names Icon0 to Icon2 must be registered before the loop below creates drawings by
        // them.
        for (int i = 0; i < 3; ++i) library.loadSvg("Icon" + std::to_string(i), kIcons[i]);
        auto backdrop = std::make_shared<Shape>();
        backdrop->graphics().beginFill(0x2b2438);
        backdrop->graphics().drawRect(0, 0, 800, 600);
        root->addChild(backdrop);
        for (int i = 0; i < 300; ++i) {
            auto d = library.create("Icon" + std::to_string(i % 3));
            // The remainders keep x in 20 to 779 and y in 20 to 579, inside the picture. For i =
            // 20, x is 20 + 1060 % 760 = 320 and y is 20 + 751 % 560 = 211.
            d->setPosition(20 + (i * 53) % 760, 20 + (i * 37 + (i / 15) * 11) % 560);
            double s = 0.6 + 0.1 * (i % 9);
            d->setScaleX(s);
            d->setScaleY(s);
            if (i % 10 == 0) d->setRotation(15.0 * (i % 7));
            if (i % 7 == 0) d->setAlpha(0.7);
            if (i % 11 == 0) d->setColorTransform({0.5, 0.5, 0.5, 1, 100, 100, 100, 0});
            // For i = 0, 143 and 286 both colour conditions hold, and the brightness is set last.
            if (i % 13 == 0) d->setColorTransform(ColorTransform::brightness(1.3));
            root->addChild(d);
            drawings.push_back(d);
        }
        // The fog: a black layer over everything with soft holes cut out of it.
        auto fog = std::make_shared<DisplayObjectContainer>();
        // The holes erase from this layer only; without it they would cut into the drawings below
        // as well.
        fog->setBlendMode(BlendMode::Layer);
        auto black = std::make_shared<Shape>();
        black->graphics().beginFill(0x000000, 0.85);
        black->graphics().drawRect(0, 0, 800, 600);
        fog->addChild(black);
        for (int i = 0; i < 8; ++i) {
            auto hole = std::make_shared<Shape>();
            hole->graphics().beginFill(0xFFFFFF);
            hole->graphics().drawEllipse(-90, -50, 180, 100);
            // Four columns and two rows: hole 5 lands at (300, 450). The ellipse is centred on its
            // own origin, so this is its middle.
            hole->setPosition(100 + (i % 4) * 200, 150 + (i / 4) * 300);
            holes->addChild(hole);
        }
        holes->setBlendMode(BlendMode::Erase);
        // The blur sits on the container, so one filter covers all eight holes, and moving any of
        // them makes it stale.
        holes->setFilters({Filter::blur(30, 30, 3)});
        fog->addChild(holes);
        root->addChild(fog);
        renderer.render(*root, target);  // warm the caches
    }
};

// Built on the first call, before that benchmark's timed loop, then shared, so moves made by one
// benchmark remain for the next.
Scene& scene() {
    static Scene s;
    return s;
}

// Something moved: the whole frame is composed again; the fog's blurred layer is reused.
void BM_FullFrame(benchmark::State& state) {
    Scene& s = scene();
    int i = 0;
    for (auto _ : state) {
        auto& d = s.drawings[i++ % s.drawings.size()];
        d->setX(d->x() + ((i & 1) ? 1 : -1));
        benchmark::DoNotOptimize(s.renderer.render(*s.root, s.target));
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

// The fog itself changed (a square was scouted): the blur runs again over the whole screen.
void BM_FullFrameFogChanging(benchmark::State& state) {
    Scene& s = scene();
    int i = 0;
    for (auto _ : state) {
        auto hole = s.holes->getChildAt(0);
        // The first pass moves the hole up by one and the second moves it back, so it stays within
        // a pixel however many passes run.
        hole->setY(hole->y() + ((i++ & 1) ? 1 : -1));
        benchmark::DoNotOptimize(s.renderer.render(*s.root, s.target));
    }
}
BENCHMARK(BM_FullFrameFogChanging)->Unit(benchmark::kMillisecond);

// Nothing changed since the last frame: nothing is drawn.
void BM_UnchangedFrame(benchmark::State& state) {
    Scene& s = scene();
    // This untimed frame takes in whatever an earlier benchmark moved, so even the first timed
    // pass finds nothing changed.
    s.renderer.render(*s.root, s.target);
    for (auto _ : state) benchmark::DoNotOptimize(s.renderer.render(*s.root, s.target));
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
