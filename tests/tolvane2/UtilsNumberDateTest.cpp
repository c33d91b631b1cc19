/*
 * Checks the number and date helpers of Utils against tables of inputs and expected texts. The
 * tests share no state: each one walks its own table and streams the input into the EXPECT, so a
 * wrong row names itself and the rows after it still run. The date cases pass fixed Date values
 * instead of reading a clock, which keeps the results the same on any day.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Trace.h"
#include "tolvane2/Utils.h"

using tolvane2::Date;
using tolvane2::Utils;

namespace {

// Numbers 0 to 50 are spelled out; 51 and up and negatives fall back to plain digits. Eleven is 十一
// with no leading 一, while 21 needs its tens digit, 二十一. Chinese numerals have no capitals, so
// both functions must agree.
TEST(UtilsNumbers, ChineseNumerals) {
    const std::pair<int, const char*> cases[] = {
        {0, "零"},    {1, "一"},      {9, "九"},    {10, "十"},     {11, "十一"},   {19, "十九"},
        {20, "二十"}, {21, "二十一"}, {30, "三十"}, {35, "三十五"}, {49, "四十九"}, {50, "五十"},
        {51, "51"},   {-3, "-3"},     {-1, "-1"},   {100, "100"},
    };
    for (auto [number, expected] : cases) {
        EXPECT_EQ(Utils::getNumberText(number), expected) << number;
        EXPECT_EQ(Utils::getNumberTextCapitalized(number), expected) << number;
    }
}

// Grouping has to count digits and not the minus sign: -123 has three digits and must not become
// "-,123".
TEST(UtilsNumbers, FormatNumber) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"},   {1000, "1,000"},     {1234567, "1,234,567"},
        {-1234, "-1,234"}, {-123, "-123"}, {100000, "100,000"}, {-1000000, "-1,000,000"},
    };
    for (auto [number, expected] : cases) EXPECT_EQ(Utils::formatNumber(number), expected) << number;
}

// Halves move towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
// Decimals are padded to the requested count (1.5 at two gives 1.50), and -0.4 must lose its sign
// when it rounds to 0.
TEST(UtilsNumbers, RoundNumberTakesHalvesUp) {
    struct Case {
        double number;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 0, "3"},    {-2.5, 0, "-2"},    {-2.6, 0, "-3"},        {1.5, 2, "1.50"}, {3, 1, "3.0"},
        {2.45, 1, "2.5"}, {-1.25, 1, "-1.2"}, {123.456, 2, "123.46"}, {-0.4, 0, "0"},   {7, 0, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::roundNumber(c.number, c.decimals), c.expected) << c.number << " " << c.decimals;
    }
}

TEST(UtilsNumbers, MinMaxAndFriends) {
    struct Case {
        double value, min, max, expected;
        bool error;
    };
    const Case cases[] = {
        {5, 10, 3, 5, true},
        {5, 0, 3, 3, false},
        {-1, 0, 3, 0, false},
        {2, 0, 2147483647, 2, false},
        {5, 10, -2147483648.0, 10, false},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps the error of the first row from being found in a later
        // one. In that row max 3 is below min 10, so the value 5 comes back unchanged. In the last
        // row the max of -2147483648 does not act as a cap, and 5 is raised to 10.
        platform::services::TraceCapture trace;
        EXPECT_EQ(Utils::minMax(c.value, c.min, c.max), c.expected) << c.value;
        EXPECT_EQ(trace.contains("ERROR - MinMaxInt Max (3) less than Min (10)."), c.error) << trace.text();
    }
    // With the max left out, the upper bound is the largest 32-bit int.
    EXPECT_EQ(Utils::minMax(1e12, 0), 2147483647);
    EXPECT_EQ(Utils::smallerOf(2, 3), 2);
    EXPECT_EQ(Utils::smallerOf(3, 3), 3);
    struct P {
        double x, y;
    };
    EXPECT_DOUBLE_EQ(Utils::distanceTwoPoints(P{1, 1}, P{4, 5}), 5.0);
}

// The offset follows the real calendar: one day after 28 February is the 29th in 2016 but 1 March
// in 2015, and 31 December rolls into the next year.
TEST(UtilsDates, DateStringMovesByCalendarDays) {
    struct Case {
        Date date;
        int days;
        bool year;
        const char* expected;
    };
    const Case cases[] = {
        {{2014, 1, 1}, 31, true, "二月 1日 2014"},    {{2014, 1, 21}, 0, true, "一月 21日 2014"},
        {{2013, 12, 31}, 1, true, "一月 1日 2014"},   {{2016, 2, 28}, 1, true, "二月 29日 2016"},
        {{2015, 2, 28}, 1, true, "三月 1日 2015"},    {{2014, 3, 1}, -1, true, "二月 28日 2014"},
        {{2014, 1, 21}, 365, true, "一月 21日 2015"}, {{2014, 11, 5}, 0, false, "十一月 5日"},
        {{2014, 12, 25}, 0, false, "十二月 25日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::getDateString(c.date, c.days, false, c.year), c.expected) << c.expected;
    }
}

// Midnight stays hour 0 in the am form and is not turned into 12, while noon keeps 12 and takes
// pm. The 9 seconds never show up here.
TEST(UtilsDates, TimeOfDayForms) {
    struct Case {
        int hour, minute;
        const char* expected;
    };
    const Case cases[] = {
        {0, 5, "0:05am"}, {11, 59, "11:59am"}, {12, 30, "12:30pm"}, {13, 7, "1:07pm"}, {23, 0, "11:00pm"}};
    for (const auto& c : cases) {
        Date date{2014, 1, 21, c.hour, c.minute, 9};
        EXPECT_EQ(Utils::getDateString(date, 0, true), std::string("一月 21日 2014 ") + c.expected);
    }
    const Date afternoon{2014, 1, 21, 13, 7, 9};
    EXPECT_EQ(Utils::formatTime(afternoon), "1:07:09pm");
    // The flags drop the hour, drop the seconds and switch to the 24-hour clock, in that order.
    // Without the hour, 07:09 is minutes and seconds, and the pm suffix stays.
    EXPECT_EQ(Utils::formatTime(afternoon, false), "07:09pm");
    EXPECT_EQ(Utils::formatTime(afternoon, true, false), "1:07pm");
    EXPECT_EQ(Utils::formatTime(afternoon, true, true, false), "13:07:09");
}

}  // namespace
