#pragma once
// What the screens were asked, for tests: the interface root's record when one is built, else the
// headless stand-in's in the game state.
#include <memory>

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
    if (auto* installed = dynamic_cast<tolvane2::game::HeadlessUi*>(Context::screens.get()))
        return *installed;
    return Context::state().screens;
}

// What the rules ask of screens that they cannot see open without the interface built.
struct ScreenAnswers {
    bool overlay = false;
    bool missionMenu = false;
    bool keyScreen = false;
};

// While it lives, the rules are told that the overlay, the mission screen or a screen that keeps the
// keys is on as its answers say; everything else goes on in the headless stand-in's record, which it
// takes over and hands back. Only where no interface is built.
class ScreensAnswering {
  public:
    explicit ScreensAnswering(ScreenAnswers answers) : ui_(std::make_shared<Answering>()) {
        using tolvane2::game::Context;
        static_cast<tolvane2::game::HeadlessUi&>(*ui_) = Context::state().screens;
        ui_->answers = answers;
        Context::screens = ui_;
    }
    ~ScreensAnswering() {
        using tolvane2::game::Context;
        Context::state().screens = *ui_;
        if (Context::screens == ui_) Context::screens.reset();
    }
    ScreensAnswering(const ScreensAnswering&) = delete;
    ScreensAnswering& operator=(const ScreensAnswering&) = delete;

    ScreenAnswers& answers() { return ui_->answers; }

  private:
    struct Answering : tolvane2::game::HeadlessUi {
        ScreenAnswers answers;
        bool showingOverlay() const override { return answers.overlay; }
        bool missionMenuShowing() const override { return answers.missionMenu; }
        bool keyScreenShowing() const override { return answers.keyScreen; }
    };
    std::shared_ptr<Answering> ui_;
};

}  // namespace testing_support
