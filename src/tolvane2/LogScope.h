#pragma once
// A stretch of work whose input may flood the log, such as loading a hostile save. While a scope is
// open, the log and error lines of each kind are written only a few times, an error's stack trace
// only with the first of its kind, and closing the scope writes one line per kind with the count of
// those left out. A line's kind is its first argument with the figures taken out, the fixed text
// that names what happened (the further arguments carry the details). Scopes nest: each counts its
// own lines.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tolvane2 {

class LogScope {
  public:
    // Lines of one kind written in full.
    static constexpr int LINES_PER_KIND = 3;
    // Kinds counted one by one; the lines of further kinds are counted together.
    static constexpr std::size_t MAX_KINDS = 32;
    // A line written inside a scope is cut to this length.
    static constexpr std::size_t MAX_LINE_BYTES = 300;

    LogScope();
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

  private:
    friend class Utils;
    enum class Verdict { WRITE, WRITE_WITHOUT_STACK, COUNT_ONLY };
    struct Kind {
        std::string firstLine;
        bool error = false;
        long long lines = 0;
    };

    static LogScope* active();
    Verdict admit(bool error, const std::string& first, const std::string& rest);
    // True the first time this scope meets the stack: one written is not written again.
    bool newStack(const std::string& stack);

    std::map<std::string, std::size_t> kindIndex_;
    std::vector<Kind> kinds_;
    long long otherErrors_ = 0;
    long long otherLines_ = 0;
    std::set<std::size_t> stacks_;
    LogScope* previous_;
};

}  // namespace tolvane2
