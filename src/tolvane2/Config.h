#pragma once
// The game's static switches and constants. Every switch is read at the moment of use.
#include <memory>
#include <string>

namespace tolvane2 {

// The on-screen debug log: a text the top bar shows while the log is switched on.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual std::string getText() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class Config {
public:
    static inline bool DEBUG_MODE = false;
    static inline bool SHOW_LOG = false;

    static inline std::shared_ptr<TextSink> debugTextField;
};

}  // namespace tolvane2
