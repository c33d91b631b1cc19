#pragma once
// Pins the seeded draws in a test: each draw takes the next scripted value (then repeats the last).
#include <initializer_list>
#include <memory>
#include <vector>

#include "tolvane2/Utils.h"

namespace testing_support {

class ScriptedRandomSource : public tolvane2::RandomSource {
  public:
    explicit ScriptedRandomSource(std::vector<double> values) : values_(std::move(values)) {}
    double at(std::uint32_t, std::uint32_t) override {
        ++draws;
        if (values_.empty()) return 0;
        double v = values_[next_ < values_.size() ? next_ : values_.size() - 1];
        ++next_;
        return v;
    }
    int draws = 0;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

// Installs a scripted source for the life of the object; the game's generator comes back after.
class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::vector<double> values)
        : source_(std::make_shared<ScriptedRandomSource>(std::move(values))) {
        tolvane2::Utils::setRandomSource(source_);
    }
    ~ScriptedRandom() { tolvane2::Utils::setRandomSource(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    int draws() const { return source_->draws; }

  private:
    std::shared_ptr<ScriptedRandomSource> source_;
};

// The game's generator on one seed of the test's choosing, whatever seed the game sets: a run
// replays from that seed alone.
class SeededSource : public tolvane2::RandomSource {
  public:
    explicit SeededSource(std::uint32_t seed) : seed_(seed) {}
    double at(std::uint32_t, std::uint32_t position) override { return inner_.at(seed_, position); }

  private:
    std::uint32_t seed_;
    tolvane2::CounterRandomSource inner_;
};

}  // namespace testing_support
