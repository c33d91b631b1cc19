#pragma once
// A standing colony for the story step and the daily events: four fortified homes in the middle of
// an 8 by 8 city, four survivors without skills at home, food and spirits to spare, day 20. The
// daily events are opened up so that a test can call each one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScriptedRandom.h"
#include "tolvane2/events/EventsFixture.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/events/plot/PlotOther.h"
#include "tolvane2/mission/MissionTech.h"

namespace plot_testing {

using namespace events_testing;
using testing_support::ScriptedRandom;
using tolvane2::events::plot::Plot;
using tolvane2::events::plot::PlotManager;
using tolvane2::events::plot::PlotOther;
using tolvane2::mission::MissionTech;

// A report page as the two-answer page it should be; none when it is not one.
inline std::shared_ptr<tolvane2::events::ResultWithOptions> asChoice(
    const tolvane2::events::ResultPtr& page) {
    return std::dynamic_pointer_cast<tolvane2::events::ResultWithOptions>(page);
}

// The longest stretch of a text line without tags or spliced values: what any filling of it shows.
inline std::string plainPart(std::string_view text) {
    std::string longest;
    std::string run;
    bool inside = false;
    for (const char c : text) {
        if (c == '[' || c == '{') inside = true;
        if (!inside) run += c;
        if (inside || c == ']' || c == '}') {
            if (run.size() > longest.size()) longest = run;
            run.clear();
        }
        if (c == ']' || c == '}') inside = false;
    }
    return run.size() > longest.size() ? run : longest;
}

// Every daily event callable from a test.
class OpenEvents : public PlotOther {
  public:
    using PlotOther::badEvents;
    using PlotOther::bonusFood;
    using PlotOther::demandBar;
    using PlotOther::demandElectricity;
    using PlotOther::doRandomEvents;
    using PlotOther::farmBlight;
    using PlotOther::freeBuilding;
    using PlotOther::goodEvents;
    using PlotOther::handouts;
    using PlotOther::illness;
    using PlotOther::killZombies;
    using PlotOther::levelTen;
    using PlotOther::party;
    using PlotOther::randomAttack;
    using PlotOther::sabotage;
    using PlotOther::survivorArrives;
    using PlotOther::warnUnusedEquipment;
    using PlotOther::warnUnusedSquares;
};

// Scripted draws first, then the game's own generator from where it stands: for events that make a
// whole random survivor after the draws a test cares about.
class ScriptThenGame : public tolvane2::RandomSource {
  public:
    explicit ScriptThenGame(std::vector<double> script) : script_(std::move(script)) {}
    double at(std::uint32_t seed, std::uint32_t position) override {
        if (next_ < script_.size()) return script_[next_++];
        return game_.at(seed, position);
    }

  private:
    std::vector<double> script_;
    std::size_t next_ = 0;
    tolvane2::CounterRandomSource game_;
};

class PlotFixture : public EventsFixture {
  protected:
    void SetUp() override {
        EventsFixture::SetUp();
        home = {fortified(4, 4, MapSquareType::apartment), fortified(5, 4, MapSquareType::apartment),
                fortified(4, 5, MapSquareType::burbs), fortified(5, 5, MapSquareType::burbs)};
        finishMap();
        for (int i = 0; i < 4; ++i) people.push_back(survivor({}, "", "Ada" + std::to_string(i) + " Vance"));
        fort().day = 20;
        fort().numFood(100);
        fort().morale(60);
    }
    void TearDown() override {
        Utils::setRandomSource(nullptr);
        EventsFixture::TearDown();
    }

    void research(const std::string& topic) { fort().techProgress[topic] = 100; }
    // The key as recorded `daysAgo` days before today.
    void recordedAgo(const std::string& key, int daysAgo) {
        fort().plotEventDays[key] = fort().day - daysAgo;
    }
    static int count(const ResultPtr& page) {
        return page ? static_cast<int>(page->possibleText.size()) : -1;
    }
    static bool says(const ResultPtr& page, const std::string& words) {
        for (const auto& text : page->possibleText) {
            if (text.find(words) != std::string::npos) return true;
        }
        return false;
    }

    OpenEvents events;
    SquareList home;
    PellinList people;
};

}  // namespace plot_testing
