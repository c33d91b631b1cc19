/*
 * Supplies the game's seeded random draws, its log and error output, and helpers for text,
 * numbers, dates, timers and links. A draw reads a seed and a position shared by the whole process
 * and then steps the position, so the order of calls decides the results. Log and error lines
 * first ask the innermost open LogScope, if there is one, whether they may be written; then they
 * go to the trace output, the on-screen field and, for errors, analytics. Range checks in the
 * number, timer and link helpers report through that same error path and return a fallback instead
 * of throwing.
 */
#include "tolvane2/Utils.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

#include "platform/services/Analytics.h"
#include "platform/services/Links.h"
#include "platform/services/Timers.h"
#include "platform/services/Trace.h"
#include "platform/text/Utf8.h"
#include "tolvane2/Config.h"
#include "tolvane2/LogScope.h"

namespace tolvane2 {
namespace {

// Each step, an addition, an xor with a shifted copy or a multiplication by an odd constant, can
// be undone modulo 2^64, so two different inputs cannot give the same output.
std::uint64_t mix64(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The generator before any seed is set: seed 1 at position 0, the same on every run.
std::uint32_t seed_ = 1;
std::uint32_t position_ = 0;
// Built on first use, so a draw made while other globals are still being set up finds a generator.
// The reference lets setRandomSource swap the object in place.
std::shared_ptr<RandomSource>& source() {
    static std::shared_ptr<RandomSource> s = std::make_shared<CounterRandomSource>();
    return s;
}

}  // namespace

double CounterRandomSource::at(std::uint32_t seed, std::uint32_t position) {
    // Two rounds so that neighbouring positions and neighbouring seeds are unrelated.
    std::uint64_t z = mix64((static_cast<std::uint64_t>(seed) << 32) | position);
    // The seed fills the high 32 bits and the position the low 32, so each pair enters the mixing
    // as a number of its own.
    z = mix64(z ^ 0x632BE59BD9B4E019ULL);
    // Dropping 11 bits leaves 53, as many as a double holds exactly. Scaled by 2^-53, the largest
    // result is 1 - 2^-53, still below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::uint32_t Utils::randomSeed() {
    return seed_;
}

void Utils::randomSeed(std::int64_t seed) {
    // The conversion keeps the low 32 bits, so a seed of -1 becomes 4294967295 and randomSeed()
    // reads back that value.
    seed_ = static_cast<std::uint32_t>(seed);
    position_ = 0;
}

std::uint32_t Utils::randomPointer() {
    return position_;
}

void Utils::randomPointer(std::int64_t position) {
    // Setting a position read earlier from randomPointer() replays the draws from there, as long
    // as the seed and the generator are the same.
    position_ = static_cast<std::uint32_t>(position);
}

// An answer that is NaN, negative or at least 1 counts as 0, but it still uses up a position.
double Utils::nextRandom() {
    double r = source()->at(seed_, position_);
    // Stepped only once the source has answered, so a source that throws leaves the position where
    // it was. After 4294967295 it wraps to 0.
    ++position_;
    // A scripted source could hand back 1; the game relies on r < 1.
    if (!(r >= 0) || r >= 1) r = 0;
    return r;
}

void Utils::setRandomSource(std::shared_ptr<RandomSource> s) {
    // Seed and position stay untouched, so the new source is asked next for the current position,
    // not for position 0.
    source() = s ? std::move(s) : std::make_shared<CounterRandomSource>();
}

bool Utils::getRandChance(double numerator, double denominator) {
    // The refusals here and below return before drawing, so they do not shift the sequence for
    // later callers.
    if (std::isnan(numerator) || std::isnan(denominator)) {
        logError("NaN in getRandChance, num: " + toText(numerator) + ", denom: " + toText(denominator));
        return false;
    }
    if (denominator <= 0) {
        logError("Denominator is zero in Utils.getRandChance");
        return false;
    }
    // With 1 and 4 a draw below 0.25 succeeds. As draws lie in [0, 1), a numerator of 0 cannot
    // succeed and one equal to the denominator cannot fail.
    return nextRandom() < numerator / denominator;
}

double Utils::getRandomNumber(double min, double max) {
    if (max < min) {
        logError("GetRandom Max (" + toText(max) + ") less than Min (" + toText(min) + ").");
        return min;
    }
    return min + nextRandom() * (max - min);
}

int Utils::getRandomInt(double minArg, double maxArg) {
    // Both bounds are cut towards zero before they are compared, so 2.7 and 2.1 both become 2 and
    // are accepted.
    double min = std::trunc(minArg), max = std::trunc(maxArg);
    if (max < min) {
        logError("GetRandom Max (" + toText(max) + ") less than Min (" + toText(min) + ").");
        return static_cast<int>(min);
    }
    // The added 1 makes max reachable: for 1 to 3 a draw of 0.99 gives floor(2.97) = 2, hence 3.
    return static_cast<int>(min + std::floor(nextRandom() * (max - min + 1)));
}

// Needs a length of at least 1, as length - 1 would wrap round for 0. pickRandom and removeRandom
// deal with empty and one-element lists themselves, and so spend no draw on them.
std::size_t Utils::indexFor(std::size_t length) {
    auto index = static_cast<std::size_t>(std::floor(nextRandom() * static_cast<double>(length)));
    return index < length ? index : length - 1;
}

int Utils::randomComparison() {
    static const std::vector<int> ANSWERS{1, -1};
    // A draw below 0.5 picks 1, any other -1. mergeShuffle counts on exactly one draw for each
    // comparison; a different number would change every seeded result that follows a shuffle.
    return pickRandom(ANSWERS);
}

ErrorValue Utils::makeError(const std::string& message) {
    return ErrorValue{message, currentStackTrace()};
}

std::string Utils::currentStackTrace() {
    return platform::services::stackTrace();
}

// ---- Log scopes ----

namespace {

// The innermost open scope, not owned here. Each scope remembers the one it replaced, so scopes
// must close in the reverse order of their opening.
LogScope* activeScope = nullptr;

// A line as a scope writes it: bounded, cut between characters.
std::string cut(const std::string& line) {
    return line.size() <= LogScope::MAX_LINE_BYTES
               ? line
               : platform::text::printableText(line, LogScope::MAX_LINE_BYTES);
}

// The fixed part of a line's first argument: every run of figures stands for any.
std::string kindOf(bool error, const std::string& first) {
    // The leading letter keeps an error and a log line of the same text apart, and it means
    // key.back() below has a character to read.
    std::string key = error ? "E" : "L";
    const std::size_t length = std::min(first.size(), LogScope::MAX_LINE_BYTES);
    for (std::size_t i = 0; i < length; ++i) {
        const bool digit = first[i] >= '0' && first[i] <= '9';
        if (!digit) {
            key += first[i];
        } else if (key.back() != '#') {
            // A whole run of digits leaves one mark: "Took 12 of 345 ms" as a log line becomes
            // "LTook # of # ms".
            key += '#';
        }
    }
    return key;
}

// Used for a scope's closing summaries. They go straight to the outputs, so an enclosing scope
// does not count them and they bring no stack trace or metric.
void writeErrorLine(const std::string& line) {
    platform::services::trace("ERROR - " + line);
    if (auto& field = Config::debugTextField) field->setText(line + "\n" + field->getText());
}

void writeLogLine(const std::string& line) {
    if (Config::DEBUG_MODE) platform::services::trace(line);
    auto& field = Config::debugTextField;
    // Unlike writeLog, this leaves the field alone while the log is hidden.
    if (field && Config::SHOW_LOG) field->setText(line + "\n" + field->getText());
}

}  // namespace

LogScope::LogScope() : previous_(activeScope) {
    activeScope = this;
}

LogScope::~LogScope() {
    activeScope = previous_;
    try {
        for (const Kind& kind : kinds_) {
            // kind.lines counts the withheld lines as well as the written ones, so the excess over
            // the limit is exactly the number left out.
            if (kind.lines <= LINES_PER_KIND) continue;
            const std::string line =
                std::to_string(kind.lines - LINES_PER_KIND) + " more like: " + kind.firstLine;
            kind.error ? writeErrorLine(line) : writeLogLine(line);
        }
        // Kinds that arrived after the table was full have no stored text, so only their totals
        // can be given.
        if (otherErrors_ > 0)
            writeErrorLine(std::to_string(otherErrors_) + " more error lines of other kinds");
        if (otherLines_ > 0) writeLogLine(std::to_string(otherLines_) + " more log lines of other kinds");
    } catch (...) {
        // Closing a scope must never throw out of a destructor.
    }
}

LogScope* LogScope::active() {
    return activeScope;
}

// Decides how much of a line is written. Its kind comes from the first argument alone, so lines
// that differ only in `rest` share one limit.
LogScope::Verdict LogScope::admit(bool error, const std::string& first, const std::string& rest) {
    const std::string key = kindOf(error, first);
    auto found = kindIndex_.find(key);
    if (found == kindIndex_.end()) {
        // Only new kinds are turned away by a full table; those already in it go on being counted
        // one by one.
        if (kinds_.size() >= MAX_KINDS) {
            ++(error ? otherErrors_ : otherLines_);
            return Verdict::COUNT_ONLY;
        }
        // The size before the push below is the slot the new entry will take, so these two
        // statements must keep their order.
        found = kindIndex_.emplace(key, kinds_.size()).first;
        // The entry starts at 0 lines because the shared increment below counts this first line
        // too.
        kinds_.push_back(Kind{cut(rest.empty() ? first : first + " " + rest), error, 0});
    }
    Kind& kind = kinds_[found->second];
    ++kind.lines;
    if (kind.lines > LINES_PER_KIND) return Verdict::COUNT_ONLY;
    // Only the first line of a kind asks for a stack trace; the repeats within the limit are
    // written without one.
    return kind.lines == 1 ? Verdict::WRITE : Verdict::WRITE_WITHOUT_STACK;
}

bool LogScope::newStack(const std::string& stack) {
    // Only the hash is kept, not the text. The insertion succeeds the first time a stack is seen
    // in this scope.
    return stacks_.insert(std::hash<std::string>{}(stack)).second;
}

// ---- Logging ----

void Utils::writeLog(const std::string& first, const std::string& rest) {
    LogScope* scope = LogScope::active();
    // Without an open scope nothing is counted or cut, and each line goes through whole.
    if (scope && scope->admit(false, first, rest) == LogScope::Verdict::COUNT_ONLY) return;
    auto cutIn = [scope](const std::string& line) { return scope ? cut(line) : line; };
    if (Config::DEBUG_MODE) platform::services::trace(cutIn(first + " " + rest));
    auto& field = Config::debugTextField;
    if (field) {
        if (Config::SHOW_LOG) {
            field->setText(cutIn(first + rest) + "\n" + field->getText());
        } else {
            // While the log is hidden, a log line that gets this far empties the field, including
            // error entries written to it before.
            field->setText("");
        }
    }
}

void Utils::writeError(const std::string& first, const std::string& rest, const std::string* givenStack) {
    LogScope* scope = LogScope::active();
    // With no scope open, each error is treated as the first of its kind and gets its stack trace.
    const auto verdict = scope ? scope->admit(true, first, rest) : LogScope::Verdict::WRITE;
    // Left out before anything costly: no text built, no stack taken, nothing reported.
    if (verdict == LogScope::Verdict::COUNT_ONLY) return;
    auto cutIn = [scope](const std::string& line) { return scope ? cut(line) : line; };
    platform::services::trace(cutIn("ERROR - " + first + " " + rest));
    std::string stack;
    if (verdict == LogScope::Verdict::WRITE) {
        try {
            // A stack carried by an ErrorValue wins over the current one, as it shows where the
            // error was made and not where it was logged.
            stack = givenStack ? *givenStack : currentStackTrace();
            // A stack this scope has written already says nothing new.
            if (scope && !stack.empty() && !scope->newStack(stack)) stack.clear();
            if (!stack.empty()) platform::services::trace(stack);
        } catch (const std::exception& e) {
            platform::services::trace(std::string("Couldn't log stack track ") + e.what());
        } catch (...) {
            platform::services::trace("Couldn't log stack track");
        }
    }
    std::string line = cutIn(first + rest);
    auto& field = Config::debugTextField;
    if (field) {
        // The stack is empty here if it was a repeat, could not be taken or was not asked for;
        // then the entry is the line alone. New entries go on top of the old text.
        std::string entry = line + "\n";
        if (!stack.empty()) entry += stack + "\n";
        field->setText(entry + field->getText());
    }
    // Reached by repeats written without a stack as well, so the metric counts the lines written,
    // not the kinds.
    try {
        // Only the fixed first argument names the metric: the rest may carry a player's text or
        // a path, which must not leave the machine as a metric name.
        platform::services::Analytics::instance().customMetric(cutIn(first), "errorV103");
    } catch (...) {
        // An analytics failure must never turn an error report into a crash.
    }
}

// ---- Text helpers ----

std::string Utils::trimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // A text of blanks alone has no first or last character to measure between, so it ends here.
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool Utils::isEmpty(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::optional<std::string> Utils::reNull(const std::string& text) {
    if (isEmpty(text)) return std::nullopt;
    // The length is tested first, so longer texts are not lower-cased for nothing. Blanks count: "
    // null" has five bytes and is kept.
    if (text.size() == 4 && lowerCase(text) == "null") return std::nullopt;
    return text;
}

std::string Utils::removeLastCharacter(const std::string& text, int count) {
    const auto points = codePoints(text);
    if (count < 0 || static_cast<std::size_t>(count) > points.size()) return std::string();
    // Must come before the lookup below, where a count of 0 would point one past the last code
    // point.
    if (count == 0) return text;
    // The cut falls at the first byte of the first code point to go. For "añb" and a count of 2
    // that is ñ at byte 1, which leaves "a". A count equal to the length picks the first code
    // point and leaves nothing.
    const std::string_view& firstGone = points[points.size() - static_cast<std::size_t>(count)];
    return text.substr(0, static_cast<std::size_t>(firstGone.data() - text.data()));
}

namespace {

// The first character upper-cased; with `lowerRest` the others lower-cased, else left as they are.
std::string capitalizeFirst(const std::string& piece, bool lowerRest) {
    // capitalize passes an empty piece for each doubled blank, and an empty piece has no first
    // code point to read.
    if (piece.empty()) return piece;
    const auto points = codePoints(piece);
    const std::size_t firstLength = points.front().size();
    std::string rest = piece.substr(firstLength);
    return upperCase(points.front()) + (lowerRest ? lowerCase(rest) : rest);
}

// `find` must not be empty: the search would then match at the same place for ever. replaceAll
// checks this beforehand.
std::string replaceEvery(const std::string& text, const std::string& find, const std::string& replacement) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(find, from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        out += replacement;
        // The search goes on behind the match in the original text, so replacements are not
        // searched again: "aa" by "b" in "aaa" gives "ba".
        from = at + find.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

std::string Utils::capitalize(const std::string& text, bool allWords) {
    if (text.empty()) return text;
    if (!allWords) return capitalizeFirst(text, true);
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const auto blank = text.find(' ', from);
        out += capitalizeFirst(
            text.substr(from, blank == std::string::npos ? std::string::npos : blank - from), true);
        if (blank == std::string::npos) break;
        out += ' ';
        from = blank + 1;
    }
    return out;
}

std::string Utils::replaceAll(const std::string& text, const std::string& find,
                              const std::string& replacement, bool capitals) {
    if (find.empty()) return text;
    std::string out = replaceEvery(text, find, replacement);
    if (capitals) {
        // Upper-casing a bracket changes nothing, so it is set aside and the character after it
        // becomes the capital.
        std::string capitalFind =
            find[0] == '[' ? "[" + capitalizeFirst(find.substr(1), false) : capitalizeFirst(find, false);
        // This pass reads the result of the first one, so a capitalised match inside text just put
        // in is replaced as well.
        out = replaceEvery(out, capitalFind, capitalizeFirst(replacement, false));
    }
    return out;
}

// ---- Number and date helpers ----

std::string Utils::getNumberText(int number) {
    static const char* const DIGITS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (number < 0 || number > 50) return std::to_string(number);
    if (number < 10) return DIGITS[number];
    // A single ten is written without a leading one and zero units are left out: 10 gives 十, 21
    // gives 二十一, 30 gives 三十.
    const int tens = number / 10, units = number % 10;
    std::string out = tens == 1 ? "十" : std::string(DIGITS[tens]) + "十";
    if (units) out += DIGITS[units];
    return out;
}

std::string Utils::getNumberTextCapitalized(int number) {
    return capitalize(getNumberText(number));
}

std::string Utils::formatNumber(double number) {
    const std::string text = numberText(number);
    // Where the run of digits that reaches the end of the text begins.
    std::size_t runStart = text.size();
    while (runStart > 0 && text[runStart - 1] >= '0' && text[runStart - 1] <= '9') --runStart;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        const std::size_t after = text.size() - (i + 1);
        // A comma follows a digit when a multiple of three characters is still to come: in 1234567
        // after the 1 (6 left) and the 4 (3 left). The sign of -123456 also has 6 behind it, but
        // is no digit and gets none.
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (digit && i + 1 >= runStart && after > 0 && after % 3 == 0) out += ',';
    }
    return out;
}

std::string Utils::roundNumber(double number, int decimals) {
    if (decimals < 0 || decimals > 15) {
        logError("roundNumber decimals out of range: " + toText(decimals));
        decimals = decimals < 0 ? 0 : 15;
    }
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
    if (decimals == 0) return numberText(std::floor(number + 0.5));
    const double scale = std::pow(10.0, decimals);
    std::string text = numberText(std::floor(number * scale + 0.5) / scale);
    // NaN, infinities and exponent forms have no decimals to pad.
    if (text.find_first_not_of("-0123456789.") != std::string::npos) return text;
    auto point = text.find('.');
    // numberText writes whole values without a point, so one is added before the zeros.
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    // For 3.5 and 2 decimals the scaled value is floor(350.5) = 350, the text is "3.5" with 1
    // decimal, and one zero makes it "3.50".
    const std::size_t have = text.size() - point - 1;
    if (have < static_cast<std::size_t>(decimals))
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    return text;
}

double Utils::minMax(double value, double min, double max) {
    if (max < min && max != -2147483648.0) {
        logError("MinMaxInt Max (" + toText(max) + ") less than Min (" + toText(min) + ").");
        return value;
    }
    if (value < min) return min;
    if (value > max) return max;
    // NaN fails both comparisons above and so comes back as it is.
    return value;
}

std::string Utils::formatTime(const Date& date, bool hour, bool seconds, bool amPm) {
    std::string out;
    // Only the printed hour is reduced, 13 to 1 while 12 stays 12; the am or pm below still goes
    // by the full hour.
    if (hour) out += std::to_string(amPm && date.hour > 12 ? date.hour - 12 : date.hour) + ":";
    out += twoDigits(date.minute);
    if (seconds) out += ":" + twoDigits(date.second);
    if (amPm) out += date.hour < 12 ? "am" : "pm";
    return out;
}

std::string Utils::getDateString(const Date& date, std::int64_t days, bool time, bool year) {
    // Month, day, year and time are all read from the moved date, so a shift over the end of a
    // year shows the new year.
    const Date moved = date.plusDays(days);
    std::string out = getNumberText(moved.month) + "月 " + std::to_string(moved.day) + "日";
    if (year) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%04d", moved.year);
        out += std::string(" ") + buf;
    }
    if (time) out += " " + formatTime(moved, true, false, true);
    return out;
}

// ---- Timer and links ----

std::uint64_t Utils::startTimer(double delayMs, std::function<void()> action, int count) {
    if (!action) {
        logError("startTimer without an action");
        return 0;
    }
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative delays.
    if (!(delayMs >= 0)) {
        logError("startTimer delay must be 0 or more, not " + toText(delayMs));
        return 0;
    }
    if (count < 1) {
        logError("startTimer count must be at least 1, not " + toText(count));
        return 0;
    }
    // About 31 years; beyond that a timer would never fire anyway.
    const double capped = std::min(delayMs, 1e12);
    // The wrapper owns the action, which therefore lives as long as the timer holds it, and keeps
    // the action's exceptions from reaching the timer loop.
    auto guarded = [action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& e) {
            logError("Timer action failed", std::string(e.what()));
        } catch (...) {
            logError("Timer action failed");
        }
    };
    // The cap also keeps an infinite delay within the integer's range. Fractions of a millisecond
    // are dropped: 16.7 becomes 16.
    return platform::services::Timers::instance().add(static_cast<std::int64_t>(capped), guarded, count);
}

void Utils::openUrl(const std::string& url, const std::optional<std::string>& linkName,
                    const std::optional<std::string>& linkGroup, const std::string& /*target*/) {
    if (isEmpty(url)) {
        logError("Can't open a null url");
        return;
    }
    // A refused address is not counted as an opened link either.
    if (!platform::services::Links::isOpenable(url)) {
        logError("Couldn't open url: " + url, "not an http or https address, nor a file of the game's");
        return;
    }
    try {
        auto& analytics = platform::services::Analytics::instance();
        if (analytics.enabled()) analytics.trackLink(url, deNull(linkName), deNull(linkGroup));
        std::string failure;
        // A failed opening can show itself as a false return with its reason in `failure`, or as
        // an exception; both end as an error line naming the address.
        if (!platform::services::Links::open(url, failure)) logError("Couldn't open url: " + url, failure);
    } catch (const std::exception& e) {
        logError("Couldn't open url: " + url, std::string(e.what()));
    }
}

}  // namespace tolvane2
