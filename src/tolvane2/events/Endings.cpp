/*
 * Looks endings up in one fixed table and starts them. A win key is first stored in the running
 * fort, then matched to a row, and that row's clip goes to the interface; a loss goes straight to
 * the interface. Nothing is remembered here: the move flag sits in the shared game state, and
 * whether an ending shows is asked of the interface.
 */
#include "tolvane2/events/Endings.h"

#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotAirport.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/events/plot/PlotCure.h"
#include "tolvane2/events/plot/PlotEmbrace.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Ui.h"

namespace tolvane2::events::endings {

// Built on the first call and not changed afterwards, so the pointers that find and forWinKey hand
// out stay valid for the rest of the run.
const std::vector<Ending>& all() {
    using namespace plot;
    // Every square fortified plays the constitution's clip, and counts for nothing beyond it.
    static const std::vector<Ending> TABLE{
        {"lose", "", "lose", false,
         "最后的幸存者被杀死，城市被不死之物吞没。如今，僵尸统治着大地。\n\n祝你下次好运。", 0, false},
        {"constitution", PlotConstitution::WIN_CONSTITUTION, "constitution", true,
         "他们签署了一部宪法，把这座城市变成了安全的避风港，一个新的国家就此诞生。\n\n"
         "废墟之上，灯火重新亮起。",
         10000, true},
        {"cure", PlotCure::WIN_CURE_RESEARCHED, "cure", true,
         "他们研制出了解药，整个世界从此摆脱了僵尸的诅咒。\n\n人类终于可以再次抬头看天。", 10000, true},
        {"gangs", PlotGangs::WIN_DEFEATED_GANG, "gangs", true,
         "他们彻底击溃了那个袭掠城市、欺凌妇女的邪教团伙。\n\n从今往后，再没有人需要在夜里躲藏。", 10000,
         true},
        {"embrace", PlotEmbrace::WIN_EMBRACE, "embrace", false,
         "最后的幸存者欣然接受了感染，加入了统治大地的天选者之列。\n\n愿他们永远呻吟下去。", 10000, false},
        {"airport", PlotAirport::WIN_FIXED_HELICOPTER, "airport", true,
         "他们修好了一架直升机，飞向一座更好的城市。\n\n身后的废墟渐渐隐没在暮色里。", 10000, true},
        {"allsquares", PlotConstitution::WIN_ALLSQUARES, "constitution", true, "", 0, true},
    };
    return TABLE;
}

std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const auto& ending : all()) out.push_back(ending.id);
    return out;
}

const Ending* find(const std::string& id) {
    for (const auto& ending : all()) {
        if (ending.id == id) return &ending;
    }
    return nullptr;
}

const Ending* forWinKey(const std::string& winKey) {
    // The loss row has an empty win key, so without this check an empty key would find "lose".
    if (winKey.empty()) return nullptr;
    for (const auto& ending : all()) {
        if (ending.winKey == winKey) return &ending;
    }
    return nullptr;
}

void winGame(const std::string& winKey) {
    if (auto fort = game::Context::fort) fort->addPlot(winKey);
    const Ending* ending = forWinKey(winKey);
    // The key is already in the fort by now, so an unknown one stays recorded although no ending
    // plays.
    if (!ending) {
        Utils::log("Unknown ending " + winKey);
        return;
    }
    // The clip is passed, not the id: the "allsquares" row shows "constitution".
    game::Context::ui().showEnding(ending->clip);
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
