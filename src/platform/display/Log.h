#pragma once
// Where the display tree, the symbols and the renderer report bad requests. The default writes
// "ERROR - " and the message to the trace output; the game points it at its own error log.
#include <functional>
#include <string>

namespace platform::display {

using ErrorSink = std::function<void(const std::string& message)>;

// An empty sink restores the default.
void setErrorSink(ErrorSink sink);
void logError(const std::string& message);

}  // namespace platform::display
