/*
 * Keeps one shared sink in a function-local static, built on first use, which logError looks up on
 * every call.
 */
#include "platform/display/Log.h"

#include "platform/services/Trace.h"

namespace platform::display {
namespace {
ErrorSink& sink() {
    static ErrorSink s;
    return s;
}
}  // namespace

void setErrorSink(ErrorSink s) {
    sink() = std::move(s);
}

void logError(const std::string& message) {
    if (auto& s = sink()) {
        s(message);
        return;
    }
    services::trace("ERROR - " + message);
}

}  // namespace platform::display
