/*
 * Each spy stands in for one story line: a test sets its public flags, installs it where the
 * missions look for that story, and reads the counters afterwards. A null answer means the story
 * has nothing to tell. Some flags clear themselves once used, so a test must set them again to get
 * a second answer.
 */
#pragma once
// Story lines that answer the missions' hooks the way a test asks and count the calls.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/mission/Mission.h"

namespace mission_testing {

using tolvane2::events::Result;
using tolvane2::events::ResultPtr;

// Without a source result the page has no square and an empty crew.
inline ResultPtr storyPage(const std::string& title, const ResultPtr& from) {
    auto page =
        std::make_shared<Result>(Result::TYPE_OPTIONS, title, from ? from->square() : nullptr, "story text",
                                 nullptr, from ? from->pellinsClone() : tolvane2::fort::PellinList{});
    return page;
}

class SpyGangs : public tolvane2::events::plot::PlotGangs {
  public:
    bool answer = true;
    int distantCalls = 0;
    int cageCalls = 0;
    ResultPtr distantMission(const std::shared_ptr<tolvane2::mission::Mission>& mission) override {
        // Counted before the answer is chosen, so a refused call shows up too.
        ++distantCalls;
        if (!answer) return nullptr;
        return std::make_shared<Result>(Result::TYPE_OPTIONS, "发现帮派", mission->square, "gang text");
    }
    ResultPtr cageFights(const ResultPtr& result) override {
        ++cageCalls;
        return answer ? storyPage("僵尸笼格斗", result) : nullptr;
    }
};

class SpyCure : public tolvane2::events::plot::PlotCure {
  public:
    int calls = 0;
    ResultPtr dogDied(const ResultPtr& result, const tolvane2::fort::EquipmentPtr&) override {
        ++calls;
        return storyPage("狗死了", result);
    }
};

class SpyAirport : public tolvane2::events::plot::PlotAirport {
  public:
    bool wantsBuilder = false;
    bool givesPart = false;
    int builders = 0;
    bool builderRequested() override { return wantsBuilder; }
    // Adds a real survivor to the roster, and withdraws the request so that one mission cannot
    // find two builders.
    tolvane2::fort::PellinPtr findBuilder() override {
        ++builders;
        wantsBuilder = false;
        return tolvane2::fort::PellinManager::createAndAddPellin(std::string("Building"), 40,
                                                                 std::string(BUILDER_NAME));
    }
    // Gives one part per request. The page replaces the mission's own, so it takes over the stat
    // changes as well.
    ResultPtr foundPart(const ResultPtr& result) override {
        if (!givesPart) return nullptr;
        givesPart = false;
        auto page = std::make_shared<Result>(Result::TYPE_MISSION, "找到直升机部件", result->square(),
                                             "part text", nullptr, result->pellinsClone());
        page->statChanges = result->statChanges;
        return page;
    }
};

}  // namespace mission_testing
