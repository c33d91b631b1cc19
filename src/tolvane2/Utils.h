#pragma once
// The game's static helpers: seeded random draws, logging and error reports.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvane2/Text.h"

namespace tolvane2 {

// Where the seeded draws come from. The game's generator is counter-based: draw n of seed s is a
// pure function of (s, n), so moving to any position costs nothing and replays exactly.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The number at `position` of `seed`'s sequence, in [0, 1).
    virtual double at(std::uint32_t seed, std::uint32_t position) = 0;
};

class CounterRandomSource : public RandomSource {
public:
    double at(std::uint32_t seed, std::uint32_t position) override;
};

// An error value: a message with the stack trace taken where it was made.
struct ErrorValue {
    std::string message;
    std::string stackTrace;
    std::string toString() const { return message; }
};

class Utils {
public:
    // ---- Seeded random draws ----
    static std::uint32_t randomSeed();
    // Sets the seed (as unsigned 32-bit) and restarts the sequence at position 0.
    static void randomSeed(std::int64_t seed);
    static std::uint32_t randomPointer();
    static void randomPointer(std::int64_t position);
    // One draw in [0, 1); every operation below goes through it.
    static double nextRandom();
    // Tests pin the draws with a scripted source; nullptr puts the game's own generator back.
    static void setRandomSource(std::shared_ptr<RandomSource> source);

    static bool getRandChance(double numerator, double denominator);
    static double getRandomNumber(double min, double max);
    static int getRandomInt(double min, double max);

    // Element or a default value (nullptr, empty text) for an empty list.
    template <class T>
    static T pickRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list.front();
        return list[indexFor(list.size())];
    }
    template <class T>
    static T pickRandom(const std::vector<T>* list) {
        return list ? pickRandom(*list) : T{};
    }

    template <class T>
    static T removeRandom(std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) {
            T last = list.back();
            list.pop_back();
            return last;
        }
        T picked = list[indexFor(list.size())];
        // The first occurrence goes, as with identical elements any one is the same.
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == picked) {
                list.erase(it);
                break;
            }
        }
        return picked;
    }

    // `weight` may throw: that element is logged and weighs nothing.
    template <class T>
    static T weightedRandom(const std::vector<T>& list, const std::function<double(const T&)>& weight) {
        if (list.empty()) return T{};
        auto weightOf = [&](const T& item) -> double {
            try {
                return weight(item);
            } catch (...) {
                logError("Couldn't get weight for " + toText(item) + " in weightedRandom");
                return 0;
            }
        };
        double total = 0;
        for (const T& item : list) total += weightOf(item);
        if (total == 0) {
            log("Total weight is 0 in weighted random.");
            return T{};
        }
        double x = getRandomNumber(0, total);
        double running = 0;
        for (const T& item : list) {
            double w = weightOf(item);
            running += w;
            if (w > 0 && running >= x) return item;
        }
        logError(ErrorValue{"could not find a random item by weight", currentStackTrace()}, total, x, running,
                 list);
        return T{};
    }

    template <class T>
    static T weightedRandomList(const std::vector<T>& list, const std::vector<double>& weights) {
        if (list.size() != weights.size()) {
            logError("list is different length from weights in weightedRandomList", list, weights);
        }
        std::function<double(const T&)> weight = [&](const T& item) -> double {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i] == item) {
                    if (i < weights.size()) return weights[i];
                    break;
                }
            }
            logError("item " + toText(item) + " not in weight list " + toText(weights));
            return 0;
        };
        return weightedRandom(list, weight);
    }

    // Shuffles in place with a merge sort whose comparator answers at random (one draw per comparison).
    template <class T>
    static std::vector<T>& randomizeVector(std::vector<T>& list) {
        if (list.size() < 2) return list;
        std::vector<T> scratch(list.size());
        mergeShuffle(list, scratch, 0, list.size());
        return list;
    }

    // ---- Logging ----
    // A plain log line: to the trace output in debug mode, to the on-screen log while it is shown.
    template <class First, class... Rest>
    static void log(const First& first, const Rest&... rest) {
        writeLog(toText(first), joinArgs(rest...));
    }
    // An error report, always made: trace, stack trace, on-screen log and analytics.
    template <class First, class... Rest>
    static void logError(const First& first, const Rest&... rest) {
        std::string stack;
        bool haveStack = false;
        if constexpr (std::is_same_v<First, ErrorValue>) {
            stack = first.stackTrace;
            haveStack = true;
        }
        if (!haveStack) haveStack = findErrorStack(stack, rest...);
        writeError(toText(first), joinArgs(rest...), haveStack ? &stack : nullptr);
    }
    // An error value carrying the caller's stack trace.
    static ErrorValue makeError(const std::string& message);
    static std::string currentStackTrace();

    // The further arguments of a log line, joined by commas.
    template <class... Rest>
    static std::string joinArgs(const Rest&... rest) {
        std::string out;
        bool firstArg = true;
        ((out += (firstArg ? "" : ","), out += toText(rest), firstArg = false), ...);
        return out;
    }

private:
    static std::size_t indexFor(std::size_t length);
    static void writeLog(const std::string& first, const std::string& rest);
    static void writeError(const std::string& first, const std::string& rest, const std::string* stack);

    static bool findErrorStack(std::string&) { return false; }
    template <class A, class... Rest>
    static bool findErrorStack(std::string& out, const A& a, const Rest&... rest) {
        if constexpr (std::is_same_v<A, ErrorValue>) {
            out = a.stackTrace;
            return true;
        } else {
            return findErrorStack(out, rest...);
        }
    }

    template <class T>
    static void mergeShuffle(std::vector<T>& list, std::vector<T>& scratch, std::size_t begin, std::size_t end) {
        if (end - begin < 2) return;
        std::size_t mid = begin + (end - begin) / 2;
        mergeShuffle(list, scratch, begin, mid);
        mergeShuffle(list, scratch, mid, end);
        std::size_t i = begin, j = mid, k = begin;
        while (i < mid && j < end) {
            // +1 puts the first element after the second.
            if (randomComparison() > 0) {
                scratch[k++] = list[j++];
            } else {
                scratch[k++] = list[i++];
            }
        }
        while (i < mid) scratch[k++] = list[i++];
        while (j < end) scratch[k++] = list[j++];
        for (std::size_t n = begin; n < end; ++n) list[n] = scratch[n];
    }
    static int randomComparison();
};

}  // namespace tolvane2
