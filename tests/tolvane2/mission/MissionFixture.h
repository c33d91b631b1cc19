#pragma once
// A running fort on an 8 by 8 map with a small fortified block, quick ways to lay squares, make
// survivors and start missions on them, and the day's mission pass run the way the night runs it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ColonyFixture.h"
#include "support/Screens.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace mission_testing {

using namespace testing_support::colony;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::events::ResultPtr;
using tolvane2::events::plot::PlotManager;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using tolvane2::game::Player;
using tolvane2::mission::Mission;
using tolvane2::mission::MissionPtr;

class MissionFixture : public ColonyFixture {
  protected:
    void SetUp() override { newColony(777, Map::MAPSIZE_8x8, 7); }

    // The fort: a police station at (1,1) and apartments at (2,1), (1,2), so that the injured have beds.
    void buildFort() {
        police = fortified(1, 1, MapSquareType::police);
        beds = {fortified(2, 1, MapSquareType::apartment), fortified(1, 2, MapSquareType::apartment)};
    }
    // The night: the day moves on, the draw position is set as the day cycle sets it, every
    // mission advances.
    void night() {
        ++fort().day;
        Utils::randomPointer(static_cast<std::int64_t>(fort().day) * 1000);
        Mission::dropFinishedMissions();
        Mission::advanceMissions();
    }
    // The given draws, then a long run of varied ones for whatever else the step draws (new
    // survivors' names are drawn until they differ).
    static std::vector<double> thenVaried(std::vector<double> first) {
        double x = 0.123;
        for (int i = 0; i < 400; ++i) {
            x = x * 7.31 + 0.377;
            x -= static_cast<int>(x);
            first.push_back(x);
        }
        return first;
    }
    // The day report's pages.
    std::vector<ResultPtr> pages() const { return tolvane2::events::DayReport::results(); }
    static int count(const MissionPtr& m) {
        const auto& list = Context::fort->missions;
        return static_cast<int>(std::count(list.begin(), list.end(), m));
    }

    SquarePtr police;
    SquareList beds;
};

}  // namespace mission_testing
