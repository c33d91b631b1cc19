/*
 * Sends trace lines to standard error or to the newest live TraceCapture, and renders the call
 * stack as text. Captures stack through previous_, so they must be destroyed in reverse order.
 * stackTrace only returns its text; writing it out is left to the caller.
 */
#include "platform/services/Trace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform::services {
namespace {
TraceCapture* activeCapture = nullptr;
}

TraceCapture::TraceCapture(Stacks stacks) : stacks_(stacks), previous_(activeCapture) {
    activeCapture = this;
}
TraceCapture::~TraceCapture() {
    activeCapture = previous_;
}

void trace(const std::string& line) {
    if (activeCapture) {
        activeCapture->text_ += line;
        activeCapture->text_ += '\n';
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string stackTrace() {
    if (activeCapture && activeCapture->stacks_ == TraceCapture::Stacks::Left) return {};
    void* frames[48];
    // A stack deeper than 48 frames loses its outermost callers.
    int count = backtrace(frames, 48);
    if (count <= 1) return {};
    // The array and its strings are one allocation, so a single free releases them all.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return {};
    std::string out;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        std::string entry = symbols.get()[i];
        // Demangle "binary(_ZN...+0x12)" into a readable name where possible.
        auto open = entry.find('(');
        // Searching from the parenthesis skips a '+' in the binary's own path.
        auto plus = entry.find('+', open == std::string::npos ? 0 : open);
        // An entry without a symbol, such as "binary(+0x12)", stays as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = entry.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, void (*)(void*)> name(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
            if (status == 0 && name) entry = name.get();
        }
        out += "    at ";
        out += entry;
        if (i + 1 < count) out += '\n';
    }
    return out;
}

}  // namespace platform::services
