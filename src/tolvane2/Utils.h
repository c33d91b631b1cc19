#pragma once
// The game's static helpers: seeded random draws, logging and error reports, text, number, date and
// list helpers, timers and links.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/services/Clock.h"
#include "tolvane2/Text.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class SimpleButton;
}  // namespace platform::display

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

// A local calendar date with its time of day.
using Date = platform::services::CalendarTime;

// Element types that can be missing: pointers and optionals. Lists of these skip missing elements
// where the helpers say so, and removeFromVector answers "missing" with the type's own empty value.
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
using OrMissing = std::conditional_t<IsNullable<T>::value, T, std::optional<T>>;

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

    // ---- Text helpers (UTF-8; every count is in code points) ----
    // Without leading and trailing blanks; only the blank character counts.
    static std::string trimSpaces(const std::string& text);
    // True for a missing text or one made only of blanks.
    static bool isEmpty(const std::string& text);
    template <std::same_as<std::string> S>
    static bool isEmpty(const std::optional<S>& text) {
        return !text || isEmpty(*text);
    }
    static std::string deNull(const std::optional<std::string>& text) { return text.value_or(std::string()); }
    // Missing for an empty text (by isEmpty) or one that reads "null" in any letter case.
    static std::optional<std::string> reNull(const std::string& text);
    template <std::same_as<std::string> S>
    static std::optional<std::string> reNull(const std::optional<S>& text) {
        return text ? reNull(*text) : std::nullopt;
    }
    // Without the last `count` characters; empty when count is negative or larger than the text.
    static std::string removeLastCharacter(const std::string& text, int count = 1);
    // With all words, every piece between blanks gets its first character upper-cased and the rest
    // lower-cased (runs of blanks survive); otherwise the whole text is one piece.
    static std::string capitalize(const std::string& text, bool allWords = true);
    // Every occurrence of find, left to right, without overlap. With capitals, a second pass puts the
    // capitalised replacement for the capitalised find ("[job]" -> "[Job]": a bracket capitalises
    // its second character). An empty find changes nothing.
    static std::string replaceAll(const std::string& text, const std::string& find,
                                  const std::string& replacement, bool capitals = false);
    template <std::same_as<std::string> S>
    static std::optional<std::string> replaceAll(const std::optional<S>& text, const std::string& find,
                                                 const std::string& replacement, bool capitals = false) {
        if (!text) return std::nullopt;
        return replaceAll(*text, find, replacement, capitals);
    }

    // ---- Number and date helpers ----
    // Chinese numerals for 0 to 50, decimal digits otherwise.
    static std::string getNumberText(int number);
    static std::string getNumberTextCapitalized(int number);
    // Thousands separated by commas: 1234567 -> "1,234,567". Meant for whole numbers.
    static std::string formatNumber(double number);
    // Rounded, halves up, as text with exactly `decimals` decimals (0 to 15).
    static std::string roundNumber(double number, int decimals = 0);
    // The value held to [min, max]; max below min is an error and gives the value unchanged.
    static double minMax(double value, double min, double max = 2147483647);
    static double smallerOf(double a, double b) { return a < b ? a : b; }
    template <class P>
    static double distanceTwoPoints(const P& a, const P& b) {
        return std::hypot(static_cast<double>(a.x) - static_cast<double>(b.x),
                          static_cast<double>(a.y) - static_cast<double>(b.y));
    }
    // "二月 1日 2014", moved by `days` calendar days; with time "... 1:07pm".
    static std::string getDateString(const Date& date, std::int64_t days = 0, bool time = false,
                                     bool year = true);
    static std::string formatTime(const Date& date, bool hour = true, bool seconds = true, bool amPm = true);

    // ---- List helpers (comparison by value; shared pointers compare by identity) ----
    template <class T>
    static bool isMissing(const T& element) {
        if constexpr (IsNullable<T>::value) {
            return !element;
        } else {
            return false;
        }
    }
    template <class T>
    static std::vector<T> cloneVector(const std::vector<T>& list) {
        return list;
    }
    // Adds at the end (or the front) unless missing or already present.
    template <class T>
    static void addToVector(std::vector<T>& list, const std::type_identity_t<T>& element,
                            bool toFront = false) {
        if (isMissing(element) || std::find(list.begin(), list.end(), element) != list.end()) return;
        if (toFront) {
            list.insert(list.begin(), element);
        } else {
            list.push_back(element);
        }
    }
    // Removes the first occurrence; gives the element, or missing when it was not there.
    template <class T>
    static OrMissing<T> removeFromVector(const std::type_identity_t<T>& element, std::vector<T>& list) {
        auto it = std::find(list.begin(), list.end(), element);
        if (it == list.end()) return OrMissing<T>{};
        T found = *it;
        list.erase(it);
        return found;
    }
    // True when the list holds any of the elements.
    template <class T, class... E>
    static bool vectorContains(const std::vector<T>& list, const E&... elements) {
        return ((std::find(list.begin(), list.end(), elements) != list.end()) || ...);
    }
    template <class T>
    static void clearVector(std::vector<T>& list) {
        list.clear();
    }
    // The first list, then each element of the second that the growing copy does not hold yet.
    template <class T>
    static std::vector<T> unionVectors(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> out = first;
        for (const T& element : second) {
            if (std::find(out.begin(), out.end(), element) == out.end()) out.push_back(element);
        }
        return out;
    }
    // The elements of the first list (order and repetitions kept) that the second holds, leaving
    // out missing elements and blank texts.
    template <class T>
    static std::vector<T> intersection(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> out;
        for (const T& element : first) {
            if (isMissing(element)) continue;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
                if (isEmpty(element)) continue;
            }
            if (std::find(second.begin(), second.end(), element) != second.end()) out.push_back(element);
        }
        return out;
    }

    // ---- Display-list helpers (written in UtilsDisplay.cpp) ----
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    using ButtonPtr = std::shared_ptr<platform::display::SimpleButton>;
    // Which objects are of a kind; kindOf<TextField>() or kindOf<SimpleButton, MovieClip>() make one.
    using KindTest = std::function<bool(const platform::display::DisplayObject&)>;
    template <class... Kinds>
    static KindTest kindOf() {
        return [](const auto& object) { return ((dynamic_cast<const Kinds*>(&object) != nullptr) || ...); };
    }

    // Removing takes out a direct child only; adding puts a new child on top, and a child already
    // held (at any depth) goes to the top of its own parent.
    static void addRemoveChild(const DisplayObjectPtr& parent, const DisplayObjectPtr& child, bool adding);
    static void addToParent(const DisplayObjectPtr& parent, const DisplayObjectPtr& child);
    static void moveChildToTop(const DisplayObjectPtr& child);
    static void removeFromParent(const DisplayObjectPtr& child);
    static void toggleVisible(const DisplayObjectPtr& object, bool visible);
    // Shows the children with that name and hides all others.
    static void toggleChildVisibility(const ContainerPtr& container, const std::string& name);
    static void clearChildren(const ContainerPtr& container);
    // Depth first from the root itself, children in index order: an object of the kind is collected
    // and not entered; containers of a skipped kind and objects that hold no children are not entered.
    static std::vector<DisplayObjectPtr> findClasses(const DisplayObjectPtr& root, const KindTest& kind,
                                                     const KindTest& skip = {});
    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> findClasses(const DisplayObjectPtr& root,
                                                          const KindTest& skip = {}) {
        std::vector<std::shared_ptr<Kind>> out;
        for (const auto& found : findClasses(root, kindOf<Kind>(), skip)) {
            out.push_back(std::dynamic_pointer_cast<Kind>(found));
        }
        return out;
    }
    static DisplayObjectPtr findClass(const DisplayObjectPtr& root, const KindTest& kind,
                                      const KindTest& skip = {});
    template <class Kind>
    static std::shared_ptr<Kind> findClass(const DisplayObjectPtr& root, const KindTest& skip = {}) {
        return std::dynamic_pointer_cast<Kind>(findClass(root, kindOf<Kind>(), skip));
    }
    // findClasses over the button's up, over and down looks in that order (not its hit area).
    static std::vector<DisplayObjectPtr> buttonClasses(const ButtonPtr& button, const KindTest& kind,
                                                       const KindTest& skip = {});
    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> buttonClasses(const ButtonPtr& button,
                                                            const KindTest& skip = {}) {
        std::vector<std::shared_ptr<Kind>> out;
        for (const auto& found : buttonClasses(button, kindOf<Kind>(), skip)) {
            out.push_back(std::dynamic_pointer_cast<Kind>(found));
        }
        return out;
    }
    // Sets the text of every text field in the button's looks.
    static void setButtonText(const ButtonPtr& button, const std::string& text, const KindTest& skip = {});
    // A new container at the object's position holding a bitmap snapshot of it: of `bounds` (the
    // object's own bounds when none) grown by `margin` on every side.
    static ContainerPtr bitmapize(const DisplayObjectPtr& object, double margin = 0,
                                  const std::optional<platform::display::Rect>& bounds = std::nullopt,
                                  bool transparent = true, std::uint32_t background = 0);
    // Puts a mouse-deaf snapshot in the object's place (same index and name) and gives it back.
    static ContainerPtr replaceWithBitmap(const DisplayObjectPtr& object);
    static void replaceChildrenWithBitmaps(const ContainerPtr& container);

    // ---- Timer and links ----
    // Runs `action` after each `delayMs`, `count` times, on the main loop. A failing action is
    // logged as an error. Gives the timer's id for platform::services::Timers::cancel, or 0 when the
    // request is refused (logged).
    static std::uint64_t startTimer(double delayMs, std::function<void()> action, int count = 1);
    // Opens a web page in a new window; through the analytics link tracker while that is enabled.
    // The target window is accepted for the callers' sake: the desktop browser always opens a new one.
    static void openUrl(const std::string& url, const std::optional<std::string>& linkName = std::nullopt,
                        const std::optional<std::string>& linkGroup = std::nullopt,
                        const std::string& target = "_blank");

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
    static void mergeShuffle(std::vector<T>& list, std::vector<T>& scratch, std::size_t begin,
                             std::size_t end) {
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
