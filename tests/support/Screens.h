#pragma once
// What the screens were asked, for tests: the interface root's record when one is built, else the
// headless stand-in's in the game state.
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/HeadlessUi.h"
#include "tolvane2/gui/Gui.h"

namespace testing_support {

// The interface root without the rest of start-up: the rules then reach its screens, which take
// over what the headless stand-in was asked so far (a test may build it in the middle of a game).
inline void buildInterface() {
    using tolvane2::game::Context;
    Context::gui = std::make_shared<tolvane2::gui::Gui>();
    static_cast<tolvane2::game::HeadlessUi&>(*Context::gui) = Context::state().screens;
    Context::screens = Context::gui;
}

inline tolvane2::game::HeadlessUi& screens() {
    using tolvane2::game::Context;
    if (Context::gui) return *Context::gui;
    return Context::state().screens;
}

}  // namespace testing_support
