#pragma once
// The host's trace output and debugging aids: where log lines and stack traces go.
#include <string>

namespace platform::services {

// Writes one line to the trace output (standard error), unless a capture is active.
void trace(const std::string& line);

// A readable stack trace of the caller, or an empty text when the host cannot give one or the
// active capture leaves stacks out.
std::string stackTrace();

// Tests read the trace instead of standard error while a capture is active.
class TraceCapture {
  public:
    // A capture that only silences the trace may leave the stacks out: naming every frame of a
    // stack costs far more than the rest of an error report, and the fuzz harnesses report many.
    enum class Stacks { Kept, Left };
    explicit TraceCapture(Stacks stacks = Stacks::Kept);
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(const std::string& needle) const { return text_.find(needle) != std::string::npos; }
    void clear() { text_.clear(); }

  private:
    friend void trace(const std::string& line);
    friend std::string stackTrace();
    std::string text_;
    Stacks stacks_;
    TraceCapture* previous_;
};

}  // namespace platform::services
