/*
 * Offers the rescue while the story has it open and no other one is running, then settles it in
 * one of two ways. A failure leaves the story keys alone, so the offer stands. A success adds the
 * closing key, creates the defector, enters her in the report and picks a text by what the crew
 * suffered.
 */
#include "tolvane2/mission/MissionPlotGangsRescue.h"

#include "tolvane2/Text.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission {

using events::plot::PlotGangs;
using fort::Pellin;
using game::Context;
namespace rescue = texts::rescue;

namespace {

// The defector's skill over that of any survivor found.
constexpr int DEFECTOR_BONUS = 30;
// Her own looks, always the same.
const std::string DEFECTOR_FACE = "femaleface7";
const std::string DEFECTOR_HAIR = "femalehairponytail";

}  // namespace

MissionPlotGangsRescue::MissionPlotGangsRescue(SquarePtr square) : MissionAway(std::move(square)) {
    buttonTitle = "营救邪教叛逃者";
    missionResultTitle = "邪教叛逃者已营救";
    actionText = "rescuing the gang defector";
    buttonTooltip = "一些人从末日审判教派发出了无线电呼救并需要我们的帮助来逃生.";
    bestPellinSkills = {Pellin::SKILL_SOLDIERING};
    icon = ICON_KILL;
    maxDaysRequired = 2;
}

bool MissionPlotGangsRescue::canShow() const {
    auto fort = Context::fort;
    if (!fort || !fort->hasPlot(PlotGangs::RESCUE_AVAILABLE) || fort->hasPlot(PlotGangs::RESCUE_COMPLETE))
        return false;
    // She can only be fetched once: a second rescue under way would bring her twice.
    for (const auto& m : fort->missions) {
        // This mission is skipped because it may itself be in the fort's list and would otherwise
        // hide its own offer. Finished rescues do not count either, so a failed one does not block
        // the next try.
        if (m && m.get() != this && !m->finished && m->isKind<MissionPlotGangsRescue>()) return false;
    }
    return true;
}

void MissionPlotGangsRescue::subclassFinish() {
    const bool someoneKilled = !result->killedPellins.empty();
    if (missionFailed()) {
        // A failure without deaths adds no text of its own here.
        if (someoneKilled) texts::addLines(*result, rescue::LOST);
        return;
    }
    auto fort = Context::fort;
    if (fort) fort->addPlot(PlotGangs::RESCUE_COMPLETE);
    // The bonus goes on top of a fresh pick: a pick of 40 asks for a soldiering skill of 70. Name,
    // face and hair are fixed.
    auto defector = fort::PellinManager::createAndAddPellinSet(
        Pellin::SKILL_SOLDIERING, game::DifficultyManager::pickFoundPellinSkillValue() + DEFECTOR_BONUS,
        PlotGangs::DEFECTOR_NAME, false, DEFECTOR_FACE, DEFECTOR_HAIR, "none",
        lowerCase(Pellin::getJobName(Pellin::SKILL_SOLDIERING)), Pellin::NPC_GANGS_DEFECTOR);
    result->addFoundPellin(defector);
    const std::vector<std::string> name{texts::spliced(defector->pellinName())};
    // A death outranks an injury: with one killed and another hurt, the text about the death is
    // the one added.
    if (someoneKilled) {
        texts::addLines(*result, rescue::JOINED_AFTER_A_DEATH, name);
    } else if (!result->injuredPellins.empty()) {
        texts::addLines(*result, rescue::JOINED_AFTER_AN_INJURY, name);
    } else {
        texts::addLines(*result, rescue::JOINED, name);
    }
}

}  // namespace tolvane2::mission
