#pragma once
// A running fort on an empty 8 by 8 map (see FortFixture), with the night's switches, the story
// stand-ins and the scene figures put back after every test, and missions that note the generator's
// position when they advance.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/FortFixture.h"
#include "tolvane2/game/Player.h"

namespace events_testing {

using namespace fort_testing;
using tolvane2::events::DayManager;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::events::ResultPtr;
namespace endings = tolvane2::events::endings;
namespace plot = tolvane2::events::plot;

// A test mission that writes down the generator's position each time it is advanced.
class RecordingMission : public TestMission {
  public:
    using TestMission::TestMission;
    void advance() override {
        positions.push_back(Utils::randomPointer());
        TestMission::advance();
    }
    void finish() override {
        TestMission::finish();
        if (onFinish) onFinish();
    }
    std::vector<std::uint32_t> positions;
    std::function<void()> onFinish;
};

class EventsFixture : public FortFixture {
  protected:
    void SetUp() override {
        FortFixture::SetUp();
        tolvane2::game::Player::harshLanguage(false);
        tolvane2::game::Player::tutorial(true);
    }
    void TearDown() override {
        DayManager::stepListener = nullptr;
        Config::CONSTANT_ATTACKS = false;
        Config::DISABLE_ZOMBIE_ATTACKS = false;
        Config::DISABLE_ZOMBIE_SPAWNMOVE = false;
        Config::DISABLE_DAILY_EVENTS = false;
        Config::DISABLE_RESULTS = false;
        FortFixture::TearDown();
    }

    // Started today, registered with the fort, done after `days` days of work.
    std::shared_ptr<RecordingMission> recordingMission(const PellinList& crew, const SquarePtr& square,
                                                       TestMission::Kind kind = TestMission::Kind::plain,
                                                       int days = 1) {
        auto m = std::make_shared<RecordingMission>(square, kind);
        m->maxDaysRequired = days;
        for (const auto& p : crew) m->addPellin(p);
        fort().missions.push_back(m);
        m->start();
        return m;
    }

    // The day report's pages of one kind, in their order.
    static std::vector<ResultPtr> pagesOfType(const std::string& type) {
        std::vector<ResultPtr> out;
        for (const auto& page : tolvane2::events::DayReport::results()) {
            if (page->type == type) out.push_back(page);
        }
        return out;
    }
};

}  // namespace events_testing
