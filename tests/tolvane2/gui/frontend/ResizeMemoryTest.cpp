// A player who drags the window's edge makes a new size every frame: what is drawn for each scale
// (art rasters, text, the fog) must not pile up, and what a size no longer shown used is let go.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>

#include "FrontEndFixture.h"
#include "platform/render/ObjectCache.h"
#include "support/Env.h"

#if defined(__SANITIZE_ADDRESS__)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// g++ 12 ships the sanitizer's library without its headers; the library exports this call.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace {

using namespace frontend_testing;

long long heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long long>(mallinfo2().uordblks);
#endif
}

// The heap may stand this much higher after many sizes than after the first.
constexpr long long BUDGET = 32ll << 20;

TEST_F(FrontEnd, ManyWindowSizesKeepTheHeapWithinItsBudget) {
    const int sizes = testing_support::envNumber("TOLVANE2_RESIZE_SIZES", 500);
    toTitle();
    newGame();
    finishFade();
    // Each size its own scale: widths and heights both change, all below the layout's own size.
    auto sizeAt = [](int i) { return std::pair{300 + i % 500, 240 + (i * 7) % 359}; };
    const auto [w0, h0] = sizeAt(0);
    window->resize(w0, h0);
    window->pumpFrames(2);
    const long long first = heapBytes();
    long long highest = first;
    for (int i = 1; i < sizes; ++i) {
        const auto [w, h] = sizeAt(i);
        window->resize(w, h);
        window->pumpFrames(1);
        highest = std::max(highest, heapBytes());
    }
    const long long last = heapBytes();
    std::cout << "heap after the first size " << (first >> 20) << " MB, after " << sizes << " sizes "
              << (last >> 20) << " MB, highest " << (highest >> 20) << " MB; rasters "
              << (platform::render::RasterCache::totalBytes() >> 20) << " MB\n";
    EXPECT_LT(highest - first, BUDGET);
    // Back at the layout's own size, the scales no longer shown give their memory back.
    window->resize(800, 600);
    window->pumpFrames(2);
    EXPECT_LT(heapBytes() - first, BUDGET);
}

}  // namespace
