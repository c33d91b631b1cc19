#pragma once
// The host's trace output and debugging aids: where log lines and stack traces go.
#include <string>

namespace platform::services {

// Writes one line to the trace output (standard error), unless a capture is active.
void trace(const std::string& line);

// A readable stack trace of the caller, or an empty text when the host cannot give one.
std::string stackTrace();

// Tests read the trace instead of standard error while a capture is active.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(const std::string& needle) const { return text_.find(needle) != std::string::npos; }
    void clear() { text_.clear(); }

  private:
    friend void trace(const std::string& line);
    std::string text_;
    TraceCapture* previous_;
};

}  // namespace platform::services
