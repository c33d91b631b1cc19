#pragma once
// The text form of values in log lines and messages: what the game prints for a number,
// a truth value, a list or an object; and the UTF-8 basics the text helpers count with.
#include <charconv>
#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/Ascii.h"
#include "platform/text/Utf8.h"

namespace tolvane2 {

// Whole-valued reals print without a fraction (3, not 3.0); others in their shortest exact form.
inline std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    if (value == std::trunc(value) && std::fabs(value) < 1e21) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
        return ec == std::errc() ? std::string(buf, end) : std::string("0");
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}

// The code points of a UTF-8 text, each as its own bytes. A byte that starts no valid sequence
// counts as one code point of its own, so broken text is never split mid-way or dropped.
using platform::text::codePointCount;
using platform::text::codePoints;
// Only A to Z change: for the game's own keys and names of kinds, and a collation free of the locale.
using platform::text::lowerAscii;
// Letter case, code point by code point: Latin, Greek and Cyrillic letters change; every other
// character (Chinese included) stays as it is.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

template <class T>
concept HasToString = requires(const T& t) {
    { t.toString() } -> std::convertible_to<std::string>;
};

std::string toText(const std::string& s);
std::string toText(std::string_view s);
std::string toText(const char* s);
std::string toText(bool b);
std::string toText(char c);

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) std::string
    toText(T value) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return numberText(static_cast<double>(value));
    }
}

template <HasToString T>
std::string toText(const T& value) {
    return value.toString();
}

template <class T>
std::string toText(const std::shared_ptr<T>& p);
template <class T>
std::string toText(const std::weak_ptr<T>& p);
template <class T>
std::string toText(const T* p);
template <class T>
std::string toText(const std::optional<T>& o);
template <class T>
std::string toText(const std::vector<T>& list);

template <class T>
std::string toText(const T* p) {
    if (!p) return "null";
    if constexpr (HasToString<T>) {
        return p->toString();
    } else {
        return "[object]";
    }
}

template <class T>
std::string toText(const std::shared_ptr<T>& p) {
    return toText(static_cast<const T*>(p.get()));
}

template <class T>
std::string toText(const std::weak_ptr<T>& p) {
    return toText(p.lock());
}

template <class T>
std::string toText(const std::optional<T>& o) {
    return o ? toText(*o) : std::string("null");
}

// A list contributes its elements joined by commas.
template <class T>
std::string toText(const std::vector<T>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        if constexpr (std::is_same_v<T, bool>) {
            out += toText(static_cast<bool>(list[i]));
        } else {
            out += toText(list[i]);
        }
    }
    return out;
}

}  // namespace tolvane2
