#pragma once
// A random player on a headless window: it clicks, drags, turns the wheel, types any text (Latin,
// Chinese, control characters, bytes that are no UTF-8 at all), presses any key with or without
// shift and control, and resizes the window from 1 by 1 up to 4096 by 2160. Everything it does comes
// from its seed, so the same seed sends the same inputs again.
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "platform/display/Geometry.h"
#include "support/HeadlessStage.h"

namespace monkey {

class Monkey {
  public:
    Monkey(testing_support::HeadlessStage& window, std::uint32_t seed);

    // One input, aimed mostly inside `aim` (layout coordinates) and now and then anywhere in the
    // window, then one frame. What it did, to name in a failure.
    std::string step(const platform::display::Rect& aim);

    // The inputs sent so far, by kind.
    const std::map<std::string, int>& inputs() const { return inputs_; }
    int inputCount() const;

    // 0 .. n-1, and a chance of one in n.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
    bool oneIn(int n) { return below(n) == 0; }

  private:
    // A point in window pixels: inside the aim, or anywhere (a little outside the window too).
    void pointIn(const platform::display::Rect& aim, int& x, int& y);
    void pointAnywhere(int& x, int& y);
    std::string text();
    void windowSize(int& w, int& h);
    std::string did(const std::string& kind, const std::string& detail);

    testing_support::HeadlessStage& window_;
    std::mt19937 gen_;
    std::map<std::string, int> inputs_;
    int width_ = 800, height_ = 600;  // the window's size as last set
    int largeFor_ = 0;                // steps left before a very large window is made ordinary again
};

}  // namespace monkey
