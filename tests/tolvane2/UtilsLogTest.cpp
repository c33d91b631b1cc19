/*
 * Checks how Utils logs, reports errors, starts timers and opens links. A log call can reach up to
 * three places: the trace, the text field held by Config and, for errors, the analytics client;
 * the switches in Config and the client's enabled flag decide which. While a LogScope is open it
 * limits repeated lines, and it writes the counts of the rest when it closes. Config, Analytics
 * and Timers are shared by the whole program, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"
#include "platform/services/Clock.h"
#include "platform/services/Links.h"
#include "platform/services/Timers.h"
#include "platform/services/Trace.h"
#include "tolvane2/Config.h"
#include "tolvane2/LogScope.h"
#include "tolvane2/Utils.h"

using platform::services::Analytics;
using platform::services::TraceCapture;
using tolvane2::Config;
using tolvane2::Utils;

namespace {

class FakeField : public tolvane2::TextSink {
  public:
    std::string getText() const override { return text; }
    void setText(const std::string& t) override { text = t; }
    std::string text;
};

// Puts back every switch, the log field and the analytics client a test touches.
class UtilsLog : public ::testing::Test {
  protected:
    // Also cleared up front, because tests outside this fixture may have left calls behind.
    void SetUp() override {
        Analytics::instance().clear();
        Analytics::instance().setEnabled(false);
    }
    void TearDown() override {
        Config::DEBUG_MODE = false;
        Config::SHOW_LOG = false;
        Config::debugTextField.reset();
        Analytics::instance().setEnabled(false);
        Analytics::instance().clear();
        // Timer actions here capture test locals by reference, so one left pending could later
        // touch a variable that is gone.
        platform::services::Timers::instance().clear();
    }
    static int count(const std::string& text, const std::string& needle) {
        int n = 0;
        // Moves on by one character, so overlapping matches count too.
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
    // Runs of "    at" lines.
    static int stackTraces(const std::string& text) {
        int n = 0;
        bool inStack = false;
        for (std::size_t start = 0; start < text.size();) {
            // On a last line without a newline find returns npos, and min turns that into the end
            // of the text.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const bool frame = text.compare(start, 7, "    at ") == 0;
            // Adds 1 only on the first frame of a run, so a trace of many frames counts once.
            n += frame && !inStack;
            inStack = frame;
            start = end + 1;
        }
        return n;
    }
    // Config and the caller share the returned field, so a test can read what was logged into it.
    std::shared_ptr<FakeField> installField(const std::string& text = "old") {
        auto field = std::make_shared<FakeField>();
        field->text = text;
        Config::debugTextField = field;
        return field;
    }
};

TEST_F(UtilsLog, PlainLogFollowsTheSwitches) {
    {
        TraceCapture trace;
        Utils::log("quiet ", 1);
        EXPECT_EQ(trace.text(), "");
    }
    Config::DEBUG_MODE = true;
    auto field = installField();
    {
        TraceCapture trace;
        Config::SHOW_LOG = true;
        Utils::log("Already showing fadeout ", true, false);
        // The trace puts a space after the first argument and joins the others with commas; the
        // field gets no extra space. New lines go in front of the field's old text.
        EXPECT_EQ(trace.text(), "Already showing fadeout  true,false\n");
        EXPECT_EQ(field->text, "Already showing fadeout true,false\nold");
        Utils::log(std::vector<int>{1, 2}, "x");
        EXPECT_EQ(field->text.substr(0, 6), "1,2x\nA");
    }
    Config::SHOW_LOG = false;
    // With SHOW_LOG off, the next log call empties the field instead of leaving old lines in it.
    Utils::log("hidden");
    EXPECT_EQ(field->text, "");
}

TEST_F(UtilsLog, ErrorReportUsesTheErrorValuesStackAndReportsTheMetric) {
    auto field = installField();
    Analytics::instance().setEnabled(true);
    TraceCapture trace;
    tolvane2::ErrorValue failure{"boom", "    at fakeFrame"};
    Utils::logError("Failed to load ", failure, 3);
    // Both switches are off here, and the error still reaches the trace and the field. The
    // ErrorValue adds its message to the text and supplies the stack.
    EXPECT_EQ(trace.text(), "ERROR - Failed to load  boom,3\n    at fakeFrame\n");
    EXPECT_EQ(field->text, "Failed to load boom,3\n    at fakeFrame\nold");
    const auto& calls = Analytics::instance().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, "customMetric");
    // Only the fixed first argument names the metric; the rest may be a player's text.
    EXPECT_EQ(calls[0].name, "Failed to load ");
    EXPECT_EQ(calls[0].group, "errorV103");

    // With the client off nothing is reported, and a stack of its own is taken.
    Analytics::instance().setEnabled(false);
    Analytics::instance().clear();
    trace.clear();
    Utils::logError("plain");
    EXPECT_TRUE(Analytics::instance().calls().empty());
    // rfind from position 0 tests for a prefix; the stack after it differs from build to build and
    // is not compared.
    EXPECT_EQ(trace.text().rfind("ERROR - plain \n", 0), 0u) << trace.text();
}

// A flood of one kind (the same text but for its figures) inside a scope: its first lines, one
// stack trace, one report each, and when the scope closes a line with the count of the rest.
TEST_F(UtilsLog, AFloodInsideAScopeCollapsesIntoItsFirstLinesAndACount) {
    // Needed for the plain log lines below, which are dropped without it; errors are not.
    Config::DEBUG_MODE = true;
    Analytics::instance().setEnabled(true);
    TraceCapture trace;
    {
        tolvane2::LogScope scope;
        for (int i = 0; i < 100000; ++i) {
            Utils::logError("square at " + std::to_string(i) + ",1 is outside the city; left out");
            Utils::log("Unstarted mission ", i);
        }
        // These two share their first argument and count as one kind: both lines fit within the
        // limit, with one stack trace between them. Together with the square errors that makes the
        // two traces expected below.
        Utils::logError("unknown type name: ", "laser sword");
        Utils::logError("unknown type name: ", "ray gun");
        EXPECT_EQ(count(trace.text(), "ERROR - "), tolvane2::LogScope::LINES_PER_KIND + 2) << trace.text();
        EXPECT_TRUE(trace.contains("ERROR - square at 2,1 is outside the city; left out \n"));
        EXPECT_FALSE(trace.contains("square at 3,1"));
        EXPECT_EQ(count(trace.text(), "Unstarted mission "), tolvane2::LogScope::LINES_PER_KIND);
        EXPECT_EQ(Analytics::instance().calls().size(), std::size_t{tolvane2::LogScope::LINES_PER_KIND + 2});
    }
    // The scope has closed by now and written its counts: 100000 - 3 = 99997, quoted with the
    // first text of the kind. The trace was declared outside the block so that it catches these
    // lines.
    EXPECT_TRUE(trace.contains("ERROR - 99997 more like: square at 0,1 is outside the city; left out\n"))
        << trace.text();
    EXPECT_TRUE(trace.contains("99997 more like: Unstarted mission  0\n")) << trace.text();
    EXPECT_FALSE(trace.contains("more like: unknown type name"));
    // One stack trace for each kind of error.
    EXPECT_EQ(count("\n" + trace.text(), "\nERROR - square at 0,1 is outside the city; left out \n    at "),
              1);
    EXPECT_EQ(stackTraces(trace.text()), 2) << trace.text();
    EXPECT_LT(trace.text().size(), 16000u);

    // Closed, every line is written again.
    trace.clear();
    for (int i = 0; i < 5; ++i) Utils::logError("square at " + std::to_string(i) + ",1 is outside the city");
    // Five is more than the three a scope would let through.
    EXPECT_EQ(count(trace.text(), "ERROR - square at"), 5);
}

// Texts that differ in more than figures are kinds of their own, up to a bound: the lines of
// further kinds are counted together, and a line is cut to a bounded length.
TEST_F(UtilsLog, AScopeBoundsItsKindsAndTheLengthOfALine) {
    TraceCapture trace(TraceCapture::Stacks::Left);
    {
        tolvane2::LogScope scope;
        // Uses up one kind, which is why only MAX_KINDS - 1 are left for the loop.
        Utils::logError("unknown type name: " + std::string(1000000, 'x') + ", returning pistol.");
        for (int i = 0; i < 10000; ++i) {
            std::string name;  // i in letters: no figures to take out
            // Base 26 with the lowest digit first: 0 gives "a", 26 gives "ab". Each i gets a name
            // of its own, and the test for an empty name lets 0 produce a letter.
            for (int k = i; k > 0 || name.empty(); k /= 26) name += static_cast<char>('a' + k % 26);
            Utils::logError("Unknown square type: " + name);
        }
    }
    const std::size_t kinds = tolvane2::LogScope::MAX_KINDS;
    EXPECT_EQ(count(trace.text(), "ERROR - Unknown square type: "), static_cast<int>(kinds - 1));
    EXPECT_TRUE(trace.contains("ERROR - " + std::to_string(10000 - (kinds - 1)) +
                               " more error lines of other kinds\n"))
        << trace.text();
    // An uncut line would contain a run of x this long.
    EXPECT_FALSE(trace.contains(std::string(tolvane2::LogScope::MAX_LINE_BYTES, 'x')));
    EXPECT_LT(trace.text().size(), 64u * 1024u);
}

TEST_F(UtilsLog, TimersRunOnTheLoopAndFailuresAreLogged) {
    platform::services::FixedClock clock(1000);
    auto& timers = platform::services::Timers::instance();
    int runs = 0;
    // The clock stands at 1000, so a delay of 20000 is due at 21000: not yet at 20999. The late
    // call at 90000 shows that it runs once only.
    EXPECT_NE(Utils::startTimer(20000, [&] { ++runs; }), 0u);
    timers.runDue(20999);
    EXPECT_EQ(runs, 0);
    timers.runDue(21000);
    timers.runDue(90000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(timers.pending(), 0u);

    TraceCapture trace;
    Utils::startTimer(
        10, [] { throw std::runtime_error("bad swap"); }, 2);
    // The first of two runs throws. The error is logged and must not cancel the second run, due at
    // 1020, after which nothing is pending.
    timers.runDue(1010);
    EXPECT_TRUE(trace.contains("ERROR - Timer action failed bad swap")) << trace.text();
    timers.runDue(1020);
    EXPECT_EQ(timers.pending(), 0u);

    trace.clear();
    // An id of 0 means the timer was refused; each reason has its own message and nothing is
    // queued.
    EXPECT_EQ(Utils::startTimer(-5, [] {}), 0u);
    EXPECT_EQ(Utils::startTimer(
                  5, [] {}, 0),
              0u);
    EXPECT_EQ(Utils::startTimer(5, nullptr), 0u);
    EXPECT_TRUE(trace.contains("ERROR - startTimer delay must be 0 or more, not -5"));
    EXPECT_TRUE(trace.contains("ERROR - startTimer count must be at least 1, not 0"));
    EXPECT_TRUE(trace.contains("ERROR - startTimer without an action"));
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(UtilsLog, OpenUrl) {
    platform::services::LinkCapture links;
    TraceCapture trace;
    // An address of spaces alone is treated as missing.
    Utils::openUrl("   ", "preload", "harnvell");
    EXPECT_TRUE(links.opened().empty());
    EXPECT_TRUE(trace.contains("ERROR - Can't open a null url"));

    Utils::openUrl(Config::HARNVELL_LINK_PRELOAD, "preload", "harnvell");
    // The link was opened, but with the client off nothing is reported.
    EXPECT_TRUE(Analytics::instance().calls().empty());
    Analytics::instance().setEnabled(true);
    Utils::openUrl(Config::HARNVELL_LINK_FLYER);
    ASSERT_EQ(links.opened().size(), 2u);
    EXPECT_EQ(links.opened()[1], Config::HARNVELL_LINK_FLYER);
    ASSERT_EQ(Analytics::instance().calls().size(), 1u);
    EXPECT_EQ(Analytics::instance().calls()[0].kind, "link");
    EXPECT_EQ(Analytics::instance().calls()[0].name, "");

    trace.clear();
    Utils::openUrl("javascript:alert(1)");
    // Still two: an address with another scheme is refused before it reaches the links service.
    EXPECT_EQ(links.opened().size(), 2u);
    EXPECT_TRUE(trace.contains("ERROR - Couldn't open url: javascript:alert(1) not an http or https address"))
        << trace.text();
}

}  // namespace
