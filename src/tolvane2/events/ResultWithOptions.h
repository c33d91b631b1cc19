#pragma once
// A report page that asks the player to choose between one or two answers. Each answer is an action
// that makes the choice's changes and returns the outcome page, which takes the question's place in
// the day report.
#include <functional>
#include <optional>
#include <string>

#include "tolvane2/events/Result.h"

namespace tolvane2::events {

class ResultWithOptions : public Result {
  public:
    using Action = std::function<ResultPtr()>;

    // Note the order: the text comes before the mentioned survivor and the square.
    ResultWithOptions(const std::string& title, const std::optional<std::string>& text,
                      const fort::PellinPtr& mentionedPellin, const SquarePtr& square,
                      std::string option1Title, Action option1Result,
                      std::optional<std::string> option2Title = std::nullopt, Action option2Result = nullptr,
                      const std::optional<fort::PellinList>& pellins = std::nullopt);

    std::string option1Title;
    // None: a single answer.
    std::optional<std::string> option2Title;

    // Runs the first action for option 1 and the second otherwise; gives what it returned.
    ResultPtr optionChosen(int option);

  protected:
    Action option1Result;
    Action option2Result;
};

}  // namespace tolvane2::events
