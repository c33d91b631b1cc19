#pragma once
// A running fort on an 8 by 8 map, quick ways to lay squares, make survivors and start missions on
// them, the night's mission pass, and the story keys and endings forgotten after every test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/ColonyFixture.h"
#include "support/Screens.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace develop_testing {

using namespace testing_support::colony;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::events::ResultPtr;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using tolvane2::game::Player;
using tolvane2::mission::Mission;
using tolvane2::mission::MissionPtr;

class DevelopFixture : public ColonyFixture {
  protected:
    void SetUp() override {
        newColony(31337, Map::MAPSIZE_8x8, 12);
        platform::storage::LocalStorage::setStore(std::make_shared<platform::storage::TestStore>());
        fort().morale(60);
    }
    void TearDown() override {
        ColonyFixture::TearDown();
        platform::storage::LocalStorage::setStore(nullptr);
    }

    // The night's mission passes, as the day cycle runs them: the day moves on, the draw position is
    // set, finished missions are dropped, the win missions go first, then every other mission.
    void night() {
        ++fort().day;
        Utils::randomPointer(static_cast<std::int64_t>(fort().day) * 1000);
        Mission::dropFinishedMissions();
        auto pending = fort().missions;
        while (Mission::advanceWinMissions(pending)) {
        }
        if (Context::fort) Mission::advanceMissions();
    }
    void nights(int n) {
        for (int i = 0; i < n && Context::fort; ++i) night();
    }
    void key(const std::string& storyKey) { fort().addPlot(storyKey); }

    static std::vector<ResultPtr> pages() { return tolvane2::events::DayReport::results(); }
    static std::vector<ResultPtr> pagesTitled(const std::string& title) {
        std::vector<ResultPtr> out;
        for (const auto& page : tolvane2::events::DayReport::results()) {
            if (page->title() == title) out.push_back(page);
        }
        return out;
    }
    bool inFort(const MissionPtr& m) const {
        const auto& list = Context::fort->missions;
        return std::find(list.begin(), list.end(), m) != list.end();
    }
};

}  // namespace develop_testing
