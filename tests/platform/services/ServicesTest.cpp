/*
 * Checks the services around the program: calendar arithmetic and the clock, the timer queue,
 * which addresses may be opened, the command line and the trace. Clock, link and trace tests work
 * through objects that take effect for as long as they live, so their scopes are part of what is
 * tested. Timer tests hold the clock still and pass the time of a pass to runDue themselves. Most
 * other tests run tables of inputs and compare results, including the text of the messages given
 * for refused input.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/Links.h"
#include "platform/services/LoaderInfo.h"
#include "platform/services/Timers.h"
#include "platform/services/Trace.h"

using namespace platform::services;

namespace {

TEST(Clock, CalendarMoves) {
    struct Case {
        CalendarTime from;
        long long days;
        CalendarTime to;
    };
    // 2016 and 2000 are leap years and 2100 is not, since a century counts only when it divides by
    // 400. The 3650 days end on 19 January 2024 and not on the 21st, because 29 February of 2016
    // and of 2020 take up two of them. A move of 0 days still brings fields that are out of range
    // back into order.
    const Case cases[] = {
        {{2014, 1, 21, 13, 7, 9}, 0, {2014, 1, 21, 13, 7, 9}},
        {{2014, 1, 31, 23, 59}, 1, {2014, 2, 1, 23, 59}},
        {{2013, 12, 31}, 1, {2014, 1, 1}},
        {{2016, 2, 28}, 1, {2016, 2, 29}},
        {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2014, 3, 1}, -1, {2014, 2, 28}},
        {{2014, 1, 21}, 3650, {2024, 1, 19}},
        // Out-of-range fields roll over as a calendar does.
        {{2014, 13, 1}, 0, {2015, 1, 1}},
        {{2014, 1, 0}, 0, {2013, 12, 31}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.from.plusDays(c.days), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " +" << c.days;
    }
    // Absurd moves stay defined.
    CalendarTime far = CalendarTime{2014, 1, 1}.plusDays(9'000'000'000'000LL);
    // So many days make about 24.6 billion years, more than a 32-bit int can hold. The test only
    // asks that the result does not wrap round to an earlier year.
    EXPECT_GT(far.year, 2014);
}

TEST(Clock, FixedClockForTests) {
    const CalendarTime noon{2014, 1, 21, 12, 0};
    {
        // While this object lives, Clock gives its values: 500 at first, then 750 after the
        // advance.
        FixedClock clock(500, noon);
        EXPECT_EQ(Clock::nowMs(), 500);
        clock.advance(250);
        EXPECT_EQ(Clock::nowMs(), 750);
        EXPECT_EQ(Clock::localNow(), noon);
    }
    // The fixed clock is gone, so the real one answers again and only ranges can be checked.
    const auto real = Clock::localNow();
    EXPECT_GE(real.month, 1);
    EXPECT_LE(real.month, 12);
    EXPECT_GE(Clock::nowMs(), 0);
}

class TimerQueue : public ::testing::Test {
  protected:
    // Declared before the queue, so time is already held at 0 when the queue is built and stays
    // held until after it is destroyed. The queue is the test's own, apart from the shared
    // instance, so numbering starts afresh for each test.
    FixedClock clock{0};
    Timers timers;
};

TEST_F(TimerQueue, FiresInOrderCountTimesAndCatchesUpOnePerPass) {
    std::vector<std::string> fired;
    timers.add(30, [&] { fired.push_back("late"); });
    timers.add(
        10, [&] { fired.push_back("tick"); }, 3);
    // Ids count up from 1, so the third timer added gets 3.
    EXPECT_EQ(timers.add(0, [&] { fired.push_back("now"); }), 3u);
    timers.runDue(0);
    EXPECT_EQ(fired, (std::vector<std::string>{"now"}));
    // The loop stalled until 100: every timer fires once per pass, earliest first.
    timers.runDue(100);
    // At 100 the tick has been due three times, at 10, 20 and 30, yet it runs once in this pass.
    // It comes before "late" because it was due at 10 and the other at 30.
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "tick", "late"}));
    timers.runDue(100);
    timers.runDue(100);
    timers.runDue(100);
    // Two more passes use up the remaining ticks: now, tick, late, tick, tick. The last pass finds
    // nothing left to run.
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimerQueue, CancelAndRefusals) {
    int runs = 0;
    std::uint64_t second = 0;
    // An action may cancel a timer that is due in the same pass, and add one for later passes.
    timers.add(5, [&] {
        // Both timers are due at 5 and the one added first runs first. It captures second by
        // reference, because that id is only assigned after this timer has been added.
        ++runs;
        timers.cancel(second);
        timers.add(0, [&] { runs += 100; });
    });
    second = timers.add(5, [&] { runs += 10; });
    timers.runDue(5);
    // The cancelled timer would have added 10 and the new one 100. The new one is already due,
    // having no delay, but still waits for the next pass; otherwise an action that adds itself
    // again without delay could keep one pass going forever.
    EXPECT_EQ(runs, 1);
    timers.runDue(5);
    EXPECT_EQ(runs, 101);
    // Cancelling reports false for a timer already cancelled and for an id that was not given out.
    EXPECT_FALSE(timers.cancel(second));
    EXPECT_FALSE(timers.cancel(12345));
    // A negative delay, a count of 0 and an empty action are refused with 0, which no timer has as
    // its id.
    EXPECT_EQ(timers.add(-1, [] {}), 0u);
    EXPECT_EQ(timers.add(
                  1, [] {}, 0),
              0u);
    EXPECT_EQ(timers.add(1, nullptr), 0u);
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimerQueue, AFailingActionIsReportedAndTheQueueGoesOn) {
    int runs = 0;
    timers.add(1, [] { throw std::runtime_error("broken"); });
    // An int is not a std::exception and carries no text, so it is reported as an unknown failure.
    // Catching only std::exception would let it escape from the pass.
    timers.add(1, [] { throw 7; });
    timers.add(2, [&] { ++runs; });
    {
        TraceCapture trace;
        timers.runDue(5);
        EXPECT_TRUE(trace.contains("ERROR - Timer action failed: broken"));
        EXPECT_TRUE(trace.contains("ERROR - Timer action failed: unknown failure"));
    }
    EXPECT_EQ(runs, 1);
    std::vector<std::string> reports;
    // With a handler set, the message arrives there as plain text, without the "ERROR - " that the
    // trace puts in front.
    timers.setErrorHandler([&](const std::string& what) { reports.push_back(what); });
    timers.add(0, [] { throw std::runtime_error("again"); });
    timers.runDue(5);
    EXPECT_EQ(reports, (std::vector<std::string>{"Timer action failed: again"}));
}

TEST(Links, OnlyPlainWebAddressesOpen) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme may be in upper case, but a host must follow it. Spaces, line breaks and other
    // schemes are refused, as is a leading dash, which a program given the address as an argument
    // could take for an option.
    const Case cases[] = {
        {"https://harnvell.tolvane.example/play?cp=x&sid=1", true},
        {"HTTP://tolvane.example/", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://tolvane.example/a b", false},
        {"https://tolvane.example/\n--x", false},
        {"-https://tolvane.example/", false},
        {"", false},
    };
    // While the capture lives, accepted addresses are recorded in it, which lets the test count
    // them below.
    LinkCapture capture;
    std::size_t opened = 0;
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_EQ(Links::open(c.url, failure), c.ok) << c.url;
        // The failure text must be empty exactly when the address was accepted, so callers can
        // rely on either one.
        EXPECT_EQ(failure.empty(), c.ok) << c.url;
        if (c.ok) ++opened;
    }
    EXPECT_EQ(capture.opened().size(), opened);
    // 2124 plain characters under a valid host, so the length alone is the reason to refuse it.
    EXPECT_FALSE(Links::isOpenable("https://tolvane.example/" + std::string(2100, 'a')));
}

// Files open only from the game's own assets, and only files that are there.
TEST(Links, FilesOpenOnlyFromTheGamesAssets) {
    // The asset directory is an absolute path, so its own leading slash becomes the third one
    // after "file:".
    const std::string assets = "file://" + std::string(TOLVANE2_ASSET_DIR);
    struct Case {
        std::string url;
        bool ok;
    };
    // Both ways of writing the first address are accepted. Steps out of the directory are refused
    // whether the dots are plain or percent-escaped, and so are a folder, a file that is not
    // there, an escaped zero byte, a host name and a relative address. The accepted cases need
    // licenses/index.html on disk.
    const Case cases[] = {
        {Links::assetFileUrl("licenses/index.html"), true},
        {assets + "/licenses/index.html", true},
        {Links::assetFileUrl("licenses/../../CMakeLists.txt"), false},
        {assets + "/licenses/%2E%2E/%2E%2E/CMakeLists.txt", false},
        {assets + "/licenses/none.html", false},
        {assets + "/licenses", false},
        {assets + "/licenses/index.html%00", false},
        {"file://localhost" + std::string(TOLVANE2_ASSET_DIR) + "/licenses/index.html", false},
        {"file:///etc/passwd", false},
        {"file:licenses/index.html", false},
    };
    LinkCapture capture;
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_EQ(Links::open(c.url, failure), c.ok) << c.url;
        EXPECT_EQ(failure.empty(), c.ok) << c.url;
    }
    EXPECT_EQ(capture.opened(), (std::vector<std::string>{cases[0].url, cases[1].url}));
}

TEST(Links, AFileAddressEscapesWhatAnAddressCannotHold) {
    // The slashes stay, while the space, '#' and '%' are escaped, as is each UTF-8 byte of the
    // Chinese characters. Left as it is, '#' would start a fragment and '%' would be read as the
    // start of an escape.
    EXPECT_EQ(Links::fileUrl("/opt/游戏 2/a#b%.html"), "file:///opt/%E6%B8%B8%E6%88%8F%202/a%23b%25.html");
}

TEST(LoaderInfo, CommandLine) {
    // The name given twice keeps its last value, and an empty value is stored as an empty string
    // and not refused.
    auto result = parseCommandLine({"--param", "scaleOverride=showAll", "--url", "https://host/path/game",
                                    "--param", "empty=", "--param", "scaleOverride=noScale"});
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(result.info.url, "https://host/path/game");
    EXPECT_EQ(result.info.parameters.at("scaleOverride"), "noScale");
    EXPECT_EQ(result.info.parameters.at("empty"), "");
    EXPECT_EQ(result.info.bytesLoaded, result.info.bytesTotal);

    auto none = parseCommandLine(std::vector<std::string>{});
    EXPECT_TRUE(none.problems.empty());
    // Without --url the parser supplies a file address. Searching backwards from position 0 can
    // only match at the very start, so this is a prefix test.
    EXPECT_EQ(none.info.url.rfind("file:///", 0), 0u) << none.info.url;
    EXPECT_EQ(none.info.url.find_first_of(" \t\n"), std::string::npos);

    const char* argv[] = {"tolvane2", "--url", "app:/name", nullptr};
    // The first entry is the program's name and is skipped; it would otherwise be reported as an
    // unknown argument.
    EXPECT_EQ(parseCommandLine(3, argv).info.url, "app:/name");
}

TEST(LoaderInfo, MalformedArgumentsAreRefusedOneByOne) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"--param"}, "--param needs a value"},
        {{"--url"}, "--url needs a value"},
        {{"--param", "noequals"}, "--param needs name=value"},
        {{"--param", "=x"}, "--param name must be"},
        {{"--param", "1st=x"}, "--param name must be"},
        {{"--param", "na me=x"}, "--param name must be"},
        {{"--param", "name=a\x01"}, "control characters"},
        {{"--param", "name=" + std::string(1025, 'v')}, "longer than 1024"},
        {{"--url", "no-scheme"}, "--url needs an address with a scheme"},
        {{"--url", "https://a/\n"}, "--url needs an address with a scheme"},
        {{"--url", "https://" + std::string(2100, 'h')}, "longer than 2048"},
        {{"--url", "https://a/", "--url", "https://b/"}, "--url given more than once; give one address"},
    };
    for (const auto& c : cases) {
        auto result = parseCommandLine(c.args);
        ASSERT_EQ(result.problems.size(), 1u) << c.problem;
        EXPECT_NE(result.problems[0].find(c.problem), std::string::npos) << result.problems[0];
        // Messages stay short even when the refused argument has more than two thousand
        // characters.
        EXPECT_LE(result.problems[0].size(), 200u);
        EXPECT_TRUE(result.info.parameters.empty() || c.args[0] == "--url");
    }
    std::vector<std::string> many;
    for (int i = 0; i < 70; ++i) {
        many.push_back("--param");
        many.push_back("p" + std::to_string(i) + "=1");
    }
    auto capped = parseCommandLine(many);
    // 64 parameters are kept, and the 6 beyond that are refused with a message each.
    EXPECT_EQ(capped.info.parameters.size(), 64u);
    EXPECT_EQ(capped.problems.size(), 6u);
}

TEST(LoaderInfo, ThousandsOfBadArgumentsGiveOneMessage) {
    std::vector<std::string> junk(5000, "--nonsense");
    auto result = parseCommandLine(junk);
    // A flood of bad arguments is folded into one message that gives their number, so the log does
    // not grow with the input.
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("5000"), std::string::npos) << result.problems[0];
    EXPECT_LE(result.problems[0].size(), 200u);
}

TEST(LoaderInfo, AnEchoedArgumentIsCutBetweenCharactersWithControlBytesEscaped) {
    // 59 bytes, then a three-byte character across the cut at 60.
    auto cut = parseCommandLine(std::vector<std::string>{std::string(59, 'a') + "\xe5\x9f\x8e" + "tail"});
    ASSERT_EQ(cut.problems.size(), 1u);
    // Only the 59 whole letters are echoed. The next character takes three bytes and would pass
    // 60, so it is left out entirely, since part of it would not be valid UTF-8.
    EXPECT_NE(cut.problems[0].find(std::string(59, 'a') + "...\""), std::string::npos) << cut.problems[0];
    auto control = parseCommandLine(std::vector<std::string>{"bad\x1b[2Jarg"});
    ASSERT_EQ(control.problems.size(), 1u);
    // The escape byte is written out as the four characters \x1b, and the raw byte must not appear
    // anywhere in the message.
    EXPECT_NE(control.problems[0].find("bad\\x1b[2Jarg"), std::string::npos) << control.problems[0];
    EXPECT_EQ(control.problems[0].find('\x1b'), std::string::npos);
}

// A terminal acts on C1 controls and may garble stray bytes, so both are echoed as escapes, byte by
// byte; whole characters, wide ones included, are echoed as they are.
TEST(LoaderInfo, AnEchoedNameEscapesC1ControlsAndBytesThatAreNotUtf8) {
    struct Case {
        std::string name;
        std::string echoed;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: "\x85b" in
    // one piece would be read as a single, longer escape.
    const Case cases[] = {
        {"a\xc2\x85"
         "b",
         "a\\xc2\\x85b"},  // U+0085, next line
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},                                  // U+009B, the control sequence introducer
        {"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},      // both ends of the C1 block
        {"\xc2\xa0\xe5\x9f\x8e", "\xc2\xa0\xe5\x9f\x8e"},  // U+00A0 and a Chinese character stay
        {"x\xff", "x\\xff"},                               // never a UTF-8 byte
        {"\x80y", "\\x80y"},                               // a continuation byte on its own
        {"\xe5\x9fz", "\\xe5\\x9fz"},                      // a character broken off
        {"\xc0\xaf", "\\xc0\\xaf"},                        // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},               // a surrogate half
    };
    for (const auto& c : cases) {
        // The same name is tried as an unknown argument and as a parameter name, since both
        // messages echo it. The quotes in the search make sure the whole name is matched, with
        // nothing before or after it.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.name}, std::vector<std::string>{"--param", c.name + "=1"}}) {
            auto result = parseCommandLine(args);
            ASSERT_EQ(result.problems.size(), 1u) << c.echoed;
            EXPECT_NE(result.problems[0].find("\"" + c.echoed + "\""), std::string::npos)
                << result.problems[0];
        }
    }
}

TEST(LoaderInfo, AnAddressGivenTwiceIsRefusedAndSaysSo) {
    auto twice = parseCommandLine(std::vector<std::string>{"--url", "https://a/", "--url", "https://b/"});
    ASSERT_EQ(twice.problems.size(), 1u);
    // The text is compared in full, which also shows that neither address is repeated in it.
    EXPECT_EQ(twice.problems[0], "--url given more than once; give one address");
}

}  // namespace

TEST(Trace, ACaptureThatLeavesStacksOutGivesNoneWhileItIsTheActiveOne) {
    TraceCapture kept;
    ASSERT_FALSE(stackTrace().empty());
    {
        // The newest capture is the active one and its setting decides whether stacks are given,
        // even though the outer capture allows them.
        TraceCapture left(TraceCapture::Stacks::Left);
        EXPECT_TRUE(stackTrace().empty());
        {
            TraceCapture inner;
            EXPECT_FALSE(stackTrace().empty());
        }
        // The end of the inner capture makes this one active again, along with its setting.
        EXPECT_TRUE(stackTrace().empty());
        trace("still captured");
        EXPECT_TRUE(left.contains("still captured"));
    }
    EXPECT_FALSE(stackTrace().empty());
    // Messages go to the active capture alone and are not passed on to the outer one.
    EXPECT_FALSE(kept.contains("still captured"));
}
