#include "tolvane2/events/Endings.h"

#include <optional>
#include <utility>
#include <vector>

#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Ui.h"

namespace tolvane2::events::endings {

namespace {

// Win keys and the ending each plays; every square fortified plays the constitution's.
const std::vector<std::pair<std::string, std::string>>& endingIds() {
    static const std::vector<std::pair<std::string, std::string>> ids{
        {"gangsWinDefeatedGang", "gangs"}, {"scientistWinCureResearched", "cure"},
        {"winAllsquares", "constitution"}, {"winConstitution", "constitution"},
        {"embraceWinEmbrace", "embrace"},  {"airportWinFixedHelicopter", "airport"},
    };
    return ids;
}

}  // namespace

void winGame(const std::string& winKey) {
    if (auto fort = game::Context::fort) fort->addPlot(winKey);
    std::optional<std::string> ending;
    for (const auto& [key, id] : endingIds()) {
        if (key == winKey) ending = id;
    }
    if (!ending) {
        Utils::log("Unknown ending " + winKey);
        return;
    }
    game::Context::ui().showEnding(*ending);
}

void loseGame() {
    game::Context::ui().showEnding("lose");
}

bool showingEnd() {
    return game::Context::state().movingToNewCity || game::Context::ui().showingEnd();
}

void movingToNewCity(bool value) {
    game::Context::state().movingToNewCity = value;
}

}  // namespace tolvane2::events::endings
