/*
 * Turns the state of the fort, the survivors and the profile into named figures for the Zantro
 * portal. Every figure passes through submitStat, which checks the portal and the loaded flag,
 * keeps the figure in memory and appends it to the outbox. submitDaily begins with
 * submitGameEndings, so won difficulties are sent again with each daily report. The fort and the
 * survivor manager may each be missing, and the figures that need them are then left out.
 */
#include "tolvane2/sponsors/ZantroApi.h"

#include "platform/services/Outbox.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::sponsors {

using game::DifficultyManager;
using game::Player;

namespace {

bool& loaded() {
    static bool on = false;
    return on;
}

std::vector<ZantroStat>& sent() {
    static std::vector<ZantroStat> stats;
    return stats;
}

}  // namespace

void ZantroApi::init() {
    // The portal's page may name another interface address; no code is fetched from any address
    // here, so the local client takes its place whatever the page says.
    loaded() = true;
    platform::services::Outbox::append("zantro", "connect");
}

bool ZantroApi::initialized() {
    return loaded();
}

void ZantroApi::submitStat(const std::string& name, long long value) {
    // The portal test comes first, so other hosts leave quietly and the error is logged only on
    // Zantro before init.
    if (!Config::isZantro()) return;
    if (!loaded()) {
        Utils::logError("Can't submitStat because zantro api not initialized.");
        return;
    }
    auto& stats = sent();
    // Only the in-memory list is capped: the oldest of 1000 entries makes room, while each figure
    // is still appended to the outbox.
    if (stats.size() >= 1000) stats.erase(stats.begin());
    stats.push_back({name, value});
    platform::services::Outbox::append("zantro", "submitStat", {name, std::to_string(value)});
}

void ZantroApi::submitGameEndings() {
    const std::string best = Player::getStat(Player::STAT_BEST_WON_DIFFICULTY).value_or("");
    if (!best.empty()) {
        submitStat("wonGame", 1);
        // A difficulty won counts as every easier one won too.
        static const std::vector<std::string> STATS{"wonImpossible", "wonHard", "wonChallenging", "wonTough",
                                                    "wonEasy"};
        const auto& order = DifficultyManager::DIFFICULTIES;  // easiest first
        // The list's size stands for "not found", as no valid index can equal it.
        std::size_t place = order.size();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == best) place = i;
        }
        if (place == order.size()) {
            Utils::logError("Unknown difficulty: " + best);
        } else {
            // STATS runs hardest first and the difficulties easiest first, so the index is
            // mirrored. Place 0 starts at 4 and sends only wonEasy; place 2 starts at 2 and sends
            // wonChallenging, wonTough and wonEasy; place 4 starts at 0 and sends all five. Both
            // lists must keep matching orders and lengths.
            for (std::size_t i = STATS.size() - 1 - place; i < STATS.size(); ++i) submitStat(STATS[i], 1);
        }
    }
    if (Player::hasAllFiveEndings()) submitStat("allFiveEndings", 1);
    submitStat("finalScore", Player::getStatNumber(Player::STAT_HIGHEST_SCORE));
}

int ZantroApi::fortifiedCells() {
    const auto fort = game::Context::fort;
    if (!fort) return 0;
    int cells = 0;
    for (const auto& square : fort->fortifiedSquares) {
        // Empty entries are skipped. Three ordinary squares and one double-size building give 5.
        if (square) cells += square->type()->isDoubleSize() ? 2 : 1;
    }
    return cells;
}

void ZantroApi::submitDaily() {
    submitGameEndings();
    const auto fort = game::Context::fort;
    const auto pellins = game::Context::pellinManager;
    if (pellins) {
        submitStat("numSurvivors", pellins->numLivingPellins());
        if (auto leader = pellins->getNpc(fort::Pellin::NPC_MAIN_LEADER); leader && !leader->dead && fort)
            submitStat("leaderLivingDay", fort->day);
    }
    if (fort) {
        int weapons = 0;
        for (const auto& item : fort->equipment) {
            if (item && item->type && item->type->isWeapon()) ++weapons;
        }
        // Zero weapons send nothing, and the same goes for techs and level tenners below;
        // numSurvivors is sent even at 0.
        if (weapons > 0) submitStat("weaponsFound", weapons);
        int techs = 0;
        for (const auto& topic : mission::MissionTech::TECH_TYPES) techs += fort->hasTech(topic) ? 1 : 0;
        if (techs > 0) submitStat("numTechs", techs);
    }
    if (pellins) {
        int tenners = 0;
        for (const auto& p : pellins->livingPellins) {
            if (p && p->highestLevel() >= 10) ++tenners;
        }
        if (tenners > 0) submitStat("levelTenners", tenners);
    }
    const int cells = fortifiedCells();
    // The profile is raised before it is read for sending, so the figure sent is the highest ever
    // held: after a record of 12, a day with 9 cells still sends 12.
    if (Player::getStatNumber(Player::STAT_MAX_FORTIFIED) < cells)
        Player::setStat(Player::STAT_MAX_FORTIFIED, cells);
    submitStat("maxSquaresReclaimed", Player::getStatNumber(Player::STAT_MAX_FORTIFIED));
    submitStat("zombiesKilled", Player::getStatNumber(Player::STAT_MOST_ZOMBIES_KILLED));
    submitStat("zombiesKilledCumulative", Player::getStatNumber(Player::STAT_CUMULATIVE_ZOMBIES_KILLED));
}

const std::vector<ZantroStat>& ZantroApi::submitted() {
    return sent();
}

void ZantroApi::reset() {
    loaded() = false;
    sent().clear();
}

}  // namespace tolvane2::sponsors
