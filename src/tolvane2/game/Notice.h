#pragma once
// How parts that run before (or without) the interface tell the player something: the game
// context points `handler` at its message box when it is built. Until then, and in tests,
// notices are only recorded.
#include <functional>
#include <string>
#include <vector>

namespace tolvane2::game {

class Notice {
  public:
    struct Shown {
        std::string text;
        bool fatal = false;
    };
    using Handler = std::function<void(const std::string& text, bool fatal)>;

    // Filled by the game context; it decides whether a notice shows (one at a time).
    static inline Handler handler;
    // Notices given while no handler was set, oldest first; a few at most.
    static inline std::vector<Shown> recorded;
    static constexpr std::size_t MAX_RECORDED = 16;

    // A fatal notice sends the player back to the title screen when it is closed.
    static void show(const std::string& text, bool fatal = false) {
        if (handler) {
            handler(text, fatal);
            return;
        }
        if (recorded.size() < MAX_RECORDED) recorded.push_back({text, fatal});
    }
};

}  // namespace tolvane2::game
