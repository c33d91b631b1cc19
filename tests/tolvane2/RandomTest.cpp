/*
 * Checks the random helpers of Utils, first against scripted draws and then against the seeded
 * generator itself. In the scripted tests a ScriptedRandom feeds chosen r values to the static
 * helpers, so the expected result can be worked out by hand, and its draw count shows whether a
 * helper used up randomness at all. The last two tests use no script: they set the shared seed and
 * position themselves, since both persist between calls.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/services/Trace.h"
#include "support/ScriptedRandom.h"
#include "tolvane2/Utils.h"

using testing_support::ScriptedRandom;
using tolvane2::Utils;

namespace {

// A null error means the trace is not checked for that row, not that it must be empty.
struct ChanceCase {
    double num, denom, r;
    bool expected;
    int draws;
    const char* error;
};

// The chance holds when r < num / denom, strictly: with 1/2, r = 0.5 fails and 0.49 passes, and
// with 0/5 even r = 0 fails. A zero or negative denominator or a NaN numerator is refused before a
// draw is taken.
TEST(RandomDraws, ChanceTable) {
    const ChanceCase cases[] = {
        {1, 2, 0.5, false, 1, nullptr},
        {1, 2, 0.49, true, 1, nullptr},
        {5, 5, 0.999, true, 1, nullptr},
        {0, 5, 0.0, false, 1, nullptr},
        {-1, 5, 0.0, false, 1, nullptr},
        {1, 0, 0.0, false, 0, "Denominator is zero in Utils.getRandChance"},
        {1, -3, 0.0, false, 0, "Denominator is zero in Utils.getRandChance"},
        {NAN, 3, 0.0, false, 0, "NaN in getRandChance, num: NaN, denom: 3"},
    };
    for (const auto& c : cases) {
        ScriptedRandom script({c.r});
        platform::services::TraceCapture trace;
        EXPECT_EQ(Utils::getRandChance(c.num, c.denom), c.expected) << c.num << "/" << c.denom;
        EXPECT_EQ(script.draws(), c.draws) << c.num << "/" << c.denom;
        if (c.error) {
            EXPECT_TRUE(trace.contains(std::string("ERROR - ") + c.error)) << trace.text();
        }
    }
}

TEST(RandomDraws, IntegerAndRealRanges) {
    struct Case {
        double min, max, r, expected;
        int draws;
    };
    // The rows fit min + floor(r * (max - min + 1)) on whole bounds: 1.9..3.9 becomes 1..3, and
    // 0.99 * 3 = 2.97 gives 1 + 2 = 3. Equal bounds still take a draw, while reversed bounds
    // return min without one.
    const Case ints[] = {{3, 3, 0.7, 3, 1}, {0, 9, 0.999, 9, 1},    {0, 9, 0.0, 0, 1},
                         {5, 2, 0.3, 5, 0}, {1.9, 3.9, 0.99, 3, 1}, {-3, -1, 0.5, -2, 1}};
    for (const auto& c : ints) {
        ScriptedRandom script({c.r});
        platform::services::TraceCapture trace;
        EXPECT_EQ(Utils::getRandomInt(c.min, c.max), c.expected) << c.min << ".." << c.max;
        EXPECT_EQ(script.draws(), c.draws);
        if (c.draws == 0) {
            EXPECT_TRUE(trace.contains("ERROR - GetRandom Max (2) less than Min (5).")) << trace.text();
        }
    }
    ScriptedRandom script({0.25});
    // 2 + 0.25 * (6 - 2) = 3; no rounding for the real range.
    EXPECT_DOUBLE_EQ(Utils::getRandomNumber(2, 6), 3.0);
}

TEST(RandomDraws, PickAndRemove) {
    {
        ScriptedRandom script({0.7});
        std::vector<std::string> one{"a"};
        EXPECT_EQ(Utils::pickRandom(one), "a");
        EXPECT_EQ(Utils::pickRandom(std::vector<std::string>{}), "");
        // Neither a single item nor an empty list costs a draw; the one count covers both calls
        // above.
        EXPECT_EQ(script.draws(), 0);
    }
    {
        ScriptedRandom script({0.7});
        std::vector<int> list{1, 2, 3};
        // 0.7 * 3 = 2.1 picks index 2, and the value leaves the caller's own list.
        EXPECT_EQ(Utils::removeRandom(list), 3);
        EXPECT_EQ(list, (std::vector<int>{1, 2}));
        EXPECT_EQ(script.draws(), 1);
    }
}

TEST(RandomDraws, WeightedPickSkipsZeroWeights) {
    std::vector<std::string> items{"first", "zero", "third"};
    std::vector<double> weights{2, 0, 3};
    // x = r * 5: x <= 2 gives the first, 2 < x < 5 the third; never the zero-weight one.
    const std::pair<double, const char*> cases[] = {
        {0.0, "first"}, {0.4, "first"}, {0.41, "third"}, {0.999, "third"}};
    for (auto [r, expected] : cases) {
        ScriptedRandom script({r});
        EXPECT_EQ(Utils::weightedRandomList(items, weights), expected) << r;
        EXPECT_EQ(script.draws(), 1);
    }
    ScriptedRandom script({0.5});
    platform::services::TraceCapture trace;
    // Weights that sum to zero leave nothing to pick: the result is an empty string, with no draw
    // and no error.
    EXPECT_EQ(Utils::weightedRandomList(items, {0, 0, 0}), "");
    EXPECT_EQ(script.draws(), 0);
    EXPECT_FALSE(trace.contains("ERROR"));
}

TEST(RandomDraws, ShuffleKeepsElementsAndTakesOneDrawPerComparison) {
    ScriptedRandom script({0.1, 0.9, 0.3, 0.7, 0.2, 0.8, 0.6, 0.4, 0.1, 0.9, 0.5});
    std::vector<int> empty, one{7};
    Utils::randomizeVector(empty);
    Utils::randomizeVector(one);
    EXPECT_EQ(script.draws(), 0);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::randomizeVector(list);
    EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Ordering 8 items needs at least 7 comparisons, and a merge sort takes at most 4 + 6 + 7 =
    // 17.
    EXPECT_GE(script.draws(), 7);
    EXPECT_LE(script.draws(), 17);
}

TEST(RandomDraws, SeedAndPositionReplayWhateverCameBefore) {
    auto drawFive = [] {
        std::vector<double> out;
        for (int i = 0; i < 5; ++i) out.push_back(Utils::nextRandom());
        return out;
    };
    for (std::int64_t seed : {0LL, 1LL, 16777214LL}) {
        for (std::int64_t position : {0LL, 1000LL, 4294967295LL}) {
            Utils::randomSeed(seed);
            Utils::randomPointer(position);
            auto first = drawFive();
            // Draws under another seed disturb the state, so the replay below can't succeed by
            // merely carrying on.
            Utils::randomSeed(seed + 1);
            drawFive();
            Utils::randomSeed(seed);
            // Seeding resets the position to 0, so the position has to be set after the seed.
            EXPECT_EQ(Utils::randomPointer(), 0u);
            Utils::randomPointer(position);
            EXPECT_EQ(drawFive(), first);
            // The position wraps at 32 bits: 4294967295 + 5 becomes 4.
            EXPECT_EQ(Utils::randomPointer(), static_cast<std::uint32_t>(position + 5));
            for (double r : first) {
                EXPECT_GE(r, 0.0);
                EXPECT_LT(r, 1.0);
            }
        }
    }
    // A high position is not a replay of the start of the sequence.
    Utils::randomSeed(7);
    double start = Utils::nextRandom();
    for (std::int64_t position : {1000LL, 3000000000LL, 4294967295LL}) {
        Utils::randomPointer(position);
        EXPECT_NE(Utils::nextRandom(), start) << position;
    }
}

TEST(RandomDraws, DrawsAreSpreadOverTheUnitInterval) {
    Utils::randomSeed(0);
    int buckets[10] = {};
    // The index relies on r < 1; a draw of exactly 1 would write past the ten buckets.
    for (int i = 0; i < 10000; ++i) ++buckets[static_cast<int>(Utils::nextRandom() * 10)];
    for (int b : buckets) EXPECT_NEAR(b, 1000, 150);
}

}  // namespace
