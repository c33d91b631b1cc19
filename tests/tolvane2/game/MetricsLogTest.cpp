/*
 * Checks when usage reports are sent and how they are tagged, by reading back the calls that the
 * shared Analytics instance recorded. Each test sets the ids or the off switch first and then
 * calls MetricsLog::init(), which decides whether the client is enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/Analytics.h"
#include "support/Reset.h"
#include "tolvane2/Config.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/MetricsLog.h"

using platform::services::Analytics;
using tolvane2::Config;
using tolvane2::game::Context;
using tolvane2::game::MetricsLog;

namespace {

class UsageReports : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        testing_support::resetGame();
    }
    // Runs before and after each test, since the ids, the switch and the recorded calls are all
    // global and would leak into the next one.
    static void reset() {
        Config::DISABLE_METRICS_LOGGING = false;
        MetricsLog::gameId.clear();
        MetricsLog::accountId.clear();
        MetricsLog::accountKey.clear();
        Analytics::instance().setEnabled(false);
        Analytics::instance().clear();
    }
    // Each comparison adds 1 for a match and 0 otherwise.
    static int countOf(const std::string& kind) {
        int n = 0;
        for (const auto& call : Analytics::instance().calls()) n += call.kind == kind;
        return n;
    }
};

TEST_F(UsageReports, WithoutConfiguredIdsNothingIsReported) {
    MetricsLog::init();
    EXPECT_FALSE(Analytics::instance().enabled());
    MetricsLog::gameStarted();
    EXPECT_EQ(countOf("levelCounter"), 0);
}

TEST_F(UsageReports, SwitchedOffTheClientIsNeverStarted) {
    Config::DISABLE_METRICS_LOGGING = true;
    MetricsLog::gameId = "1234";
    MetricsLog::accountId = "0123456789abcdef";
    MetricsLog::init();
    EXPECT_EQ(countOf("start"), 0);
    EXPECT_FALSE(Analytics::instance().enabled());
}

TEST_F(UsageReports, GameStartsAndMilestoneDaysAreTaggedWithDifficultyAndSize) {
    MetricsLog::gameId = "1234";
    MetricsLog::accountId = "0123456789abcdef";
    MetricsLog::accountKey = "0123456789abcdef0123456789abcd";
    MetricsLog::init();
    // The mobile edition reports nothing, whatever is configured.
    const bool reports = !Config::isMobileBuild();
    ASSERT_EQ(Analytics::instance().enabled(), reports);

    Context::fort = std::make_shared<tolvane2::fort::Fort>();
    Context::fort->difficulty = "非常困难";
    Context::fort->mapsize = "小";
    MetricsLog::gameStarted();
    const std::pair<int, bool> days[] = {{1, false}, {5, true}, {26, false}, {1000, true}, {1001, false}};
    for (auto [day, reported] : days) {
        // Drops what the game start and the previous day recorded, so the count below belongs to
        // this day alone.
        Analytics::instance().clear();
        Context::fort->day = day;
        MetricsLog::logDay();
        ASSERT_EQ(countOf("levelCounter"), reported && reports ? 1 : 0) << day;
        // The ASSERT above guarantees one recorded call here, so back() is valid. The group "4-1"
        // is the fourth difficulty and the first map size.
        if (reported && reports) {
            EXPECT_EQ(Analytics::instance().calls().back().name, "day" + std::to_string(day));
            EXPECT_EQ(Analytics::instance().calls().back().group, "4-1");
        }
    }
}

}  // namespace
