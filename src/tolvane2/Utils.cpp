#include "tolvane2/Utils.h"

#include <cmath>
#include <exception>

#include "platform/services/Analytics.h"
#include "platform/services/Trace.h"
#include "tolvane2/Config.h"

namespace tolvane2 {
namespace {

std::uint64_t mix64(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The generator before any seed is set: seed 1 at position 0, the same on every run.
std::uint32_t seed_ = 1;
std::uint32_t position_ = 0;
std::shared_ptr<RandomSource>& source() {
    static std::shared_ptr<RandomSource> s = std::make_shared<CounterRandomSource>();
    return s;
}

}  // namespace

double CounterRandomSource::at(std::uint32_t seed, std::uint32_t position) {
    // Two rounds so that neighbouring positions and neighbouring seeds are unrelated.
    std::uint64_t z = mix64((static_cast<std::uint64_t>(seed) << 32) | position);
    z = mix64(z ^ 0x632BE59BD9B4E019ULL);
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::uint32_t Utils::randomSeed() { return seed_; }

void Utils::randomSeed(std::int64_t seed) {
    seed_ = static_cast<std::uint32_t>(seed);
    position_ = 0;
}

std::uint32_t Utils::randomPointer() { return position_; }

void Utils::randomPointer(std::int64_t position) { position_ = static_cast<std::uint32_t>(position); }

double Utils::nextRandom() {
    double r = source()->at(seed_, position_);
    ++position_;
    // A scripted source could hand back 1; the game relies on r < 1.
    if (!(r >= 0) || r >= 1) r = 0;
    return r;
}

void Utils::setRandomSource(std::shared_ptr<RandomSource> s) {
    source() = s ? std::move(s) : std::make_shared<CounterRandomSource>();
}

bool Utils::getRandChance(double numerator, double denominator) {
    if (std::isnan(numerator) || std::isnan(denominator)) {
        logError("NaN in getRandChance, num: " + toText(numerator) + ", denom: " + toText(denominator));
        return false;
    }
    if (denominator <= 0) {
        logError("Denominator is zero in Utils.getRandChance");
        return false;
    }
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
    double min = std::trunc(minArg), max = std::trunc(maxArg);
    if (max < min) {
        logError("GetRandom Max (" + toText(max) + ") less than Min (" + toText(min) + ").");
        return static_cast<int>(min);
    }
    return static_cast<int>(min + std::floor(nextRandom() * (max - min + 1)));
}

std::size_t Utils::indexFor(std::size_t length) {
    auto index = static_cast<std::size_t>(std::floor(nextRandom() * static_cast<double>(length)));
    return index < length ? index : length - 1;
}

int Utils::randomComparison() {
    static const std::vector<int> answers{1, -1};
    return pickRandom(answers);
}

ErrorValue Utils::makeError(const std::string& message) { return ErrorValue{message, currentStackTrace()}; }

std::string Utils::currentStackTrace() { return platform::services::stackTrace(); }

void Utils::writeLog(const std::string& first, const std::string& rest) {
    if (Config::DEBUG_MODE) platform::services::trace(first + " " + rest);
    auto& field = Config::debugTextField;
    if (field) {
        if (Config::SHOW_LOG) {
            field->setText(first + rest + "\n" + field->getText());
        } else {
            field->setText("");
        }
    }
}

void Utils::writeError(const std::string& first, const std::string& rest, const std::string* givenStack) {
    platform::services::trace("ERROR - " + first + " " + rest);
    std::string stack;
    try {
        stack = givenStack ? *givenStack : currentStackTrace();
        if (!stack.empty()) platform::services::trace(stack);
    } catch (const std::exception& e) {
        platform::services::trace(std::string("Couldn't log stack track ") + e.what());
    } catch (...) {
        platform::services::trace("Couldn't log stack track");
    }
    std::string line = first + rest;
    auto& field = Config::debugTextField;
    if (field) {
        std::string entry = line + "\n";
        if (!stack.empty()) entry += stack + "\n";
        field->setText(entry + field->getText());
    }
    try {
        platform::services::Analytics::instance().customMetric(line, "errorV103");
    } catch (...) {
        // An analytics failure must never turn an error report into a crash.
    }
}

}  // namespace tolvane2
