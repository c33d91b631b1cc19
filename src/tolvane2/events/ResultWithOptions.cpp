/*
 * Keeps the actions behind a question's answers until the player picks one, then runs that action
 * and passes its outcome page back to the caller.
 */
#include "tolvane2/events/ResultWithOptions.h"

#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Ui.h"

namespace tolvane2::events {

ResultWithOptions::ResultWithOptions(const std::string& title, const std::optional<std::string>& text,
                                     const fort::PellinPtr& mentionedPellin, const SquarePtr& square,
                                     std::string option1Title, Action option1Result,
                                     std::optional<std::string> option2Title, Action option2Result,
                                     const std::optional<fort::PellinList>& pellins)
    : Result(TYPE_OPTIONS, title, square, text, mentionedPellin, pellins),
      option1Title(std::move(option1Title)),
      option2Title(std::move(option2Title)),
      option1Result(std::move(option1Result)),
      option2Result(std::move(option2Result)) {}

ResultPtr ResultWithOptions::optionChosen(int option) {
    // Only 1 selects the first action; 2, 0 or 3 all select the second. That one is null when a
    // question was built with a single answer.
    const Action& action = option == 1 ? option1Result : option2Result;
    // A question built without this answer's action changes nothing when it is clicked.
    if (!action) {
        Utils::logError("No action for option", option, toString());
        return nullptr;
    }
    // The action runs first, so the top bar is refreshed after the choice's changes.
    ResultPtr outcome = action();
    game::Context::ui().updateTopBar();
    return outcome;
}

}  // namespace tolvane2::events
