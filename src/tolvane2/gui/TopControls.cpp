/*
 * Turns the drawn bar into working buttons and keeps their captions in step with the colony. The
 * constructor wires each button, and update() then rewrites the figures from the map, fort and
 * roster held in Context, so it has to be called again whenever those figures change. Clicks go on
 * to other screens through Context::gui, to DayManager to end the day, or to the map for its
 * overlay. The two debug fields live apart from the bar: initDebugText() moves them to
 * Config::tolvaneBase and ties them to the frame counter and the logger.
 */
#include "tolvane2/gui/TopControls.h"

#include <unistd.h>
#include <cmath>
#include <fstream>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/services/Clock.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/sound/MusicPlayer.h"
#include "tolvane2/gui/ConfigMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/main/StartMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::gui {

using game::Context;
using platform::display::Event;
using platform::display::TextField;

namespace tips {

void skipMessage(const game::TutorialMessage& tip) {
    auto fort = Context::fort;
    // The seen check keeps a title from being entered twice, which matters because the list is
    // also the order in which the tutorial box steps back.
    if (!fort || game::Tutorial::hasSeenMessage(tip)) return;
    fort->seenTutorialMessages.push_back(tip.title);
}

}  // namespace tips

namespace {

// The log field as the logger writes into it, newest line first.
class FieldSink : public TextSink {
  public:
    explicit FieldSink(std::shared_ptr<TextField> field) : field_(std::move(field)) {}
    std::string getText() const override { return field_->text(); }
    void setText(const std::string& text) override { field_->setText(text); }

  private:
    std::shared_ptr<TextField> field_;
};

// Megabytes in use by the process (resident) and in all (its whole address space).
std::pair<double, double> memoryMegabytes() {
    // The first two numbers of statm are the total and the resident size, both counted in pages,
    // so they are read in that order and returned the other way round. With 4096-byte pages, 25600
    // resident pages come out as 100 MB. If the file cannot be read, both stay 0.
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
    return {resident * page / 1024 / 1024, pages * page / 1024 / 1024};
}

std::string megabytes(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fmb", value);
    return text;
}

}  // namespace

const PartList TopControls::PARTS{
    {"buttonPellins", PartKind::BUTTON},    {"buttonFood", PartKind::BUTTON},
    {"buttonMorale", PartKind::BUTTON},     {"buttonDanger", PartKind::BUTTON},
    {"buttonSquares", PartKind::BUTTON},    {"nextDayButton", PartKind::BUTTON},
    {"buttonGear", PartKind::BUTTON},       {"buttonStats", PartKind::BUTTON},
    {"buttonOverlay", PartKind::BUTTON},    {"bloodBar", PartKind::CLIP},
    {"debugTextFramerate", PartKind::TEXT}, {"debugTextLog", PartKind::TEXT},
};

TopControls::TopControls(const ClipPtr& clip) {
    setName("topControls");
    if (clip) initGfx(clip);
    parts_ = Parts(gfx_, PARTS, "topControls");

    // Each name passed here must be a BUTTON entry of PARTS. The handlers look up Context::gui
    // when pressed rather than now, so the bar can be built before the interface is in place, and
    // a press without one does nothing.
    auto wire = [this](const char* name, OstrelButton::ClickFunction onClick) {
        return OstrelButton::replaceButton(parts_.button(name), std::move(onClick));
    };
    buttonPellins = wire("buttonPellins", [] {
        if (auto gui = Context::gui) gui->pellinsMenu->toggle();
    });
    buttonFood = wire("buttonFood", [this] { toggleStatsPanel(PANEL_FOOD); });
    buttonMorale = wire("buttonMorale", [this] { toggleStatsPanel(PANEL_MORALE); });
    buttonDanger = wire("buttonDanger", [this] { toggleStatsPanel(PANEL_DANGER); });
    buttonSquares = wire("buttonSquares", [this] { toggleStatsPanel(PANEL_MISSIONS); });
    nextDayButton = wire("nextDayButton", [this] { nextDayClicked(); });
    buttonGear = wire("buttonGear", [] {
        if (auto gui = Context::gui) gui->configMenu->toggle();
    });
    buttonStats = wire("buttonStats", [] {
        if (auto gui = Context::gui) gui->statsMenu->toggle();
    });
    buttonOverlay = wire("buttonOverlay", [this] { toggleCombinedOverlay(); });

    // The drip along the bar never changes: one snapshot draws it.
    auto blood = parts_.clip("bloodBar");
    if (blood->parent()) Utils::replaceWithBitmap(blood);

    debugTextFramerate = parts_.text("debugTextFramerate");
    debugTextLog = parts_.text("debugTextLog");
    // The fields may lie over other controls once they are on the base container, so they must not
    // catch the mouse.
    debugTextFramerate->setMouseEnabled(false);
    debugTextLog->setMouseEnabled(false);
    // Comes last because it places or removes both fields, which must already be set.
    initDebugText();
}

TopControls::~TopControls() {
    // The frame callback holds a bare pointer to this object, so it must not outlast it.
    if (frameListener_ != 0) removeEventListener(frameListener_);
}

void TopControls::update() {
    auto map = Context::map;
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    // Until everything is there the captions stay as they were; a map that exists but is still
    // loading counts as absent.
    if (!map || !map->doneLoading || !fort || !roster) return;

    buttonPellins->text(std::to_string(roster->numLivingPellins()) + "/" + std::to_string(fort->numHouses()));
    buttonFood->text(foodText(fort->numFood(), fort->foodChangePerTurn()));

    // The flag is asked afresh on each update, so a hidden figure appears at the first update
    // after DayManager releases it. The same goes for danger and squares below, and a hidden
    // figure is not worked out at all.
    const bool hideMorale = events::DayManager::hideMorale();
    buttonMorale->setVisible(!hideMorale);
    if (!hideMorale) buttonMorale->text(std::to_string(fort->morale()) + "%");

    const bool hideDanger = events::DayManager::hideDanger();
    buttonDanger->setVisible(!hideDanger);
    if (!hideDanger) buttonDanger->text(dangerText(fort::FortUtils::attackDanger()));

    const bool hideSquares = events::DayManager::hideSquares();
    buttonSquares->setVisible(!hideSquares);
    if (!hideSquares) {
        buttonSquares->text(std::to_string(fort->numSquareChunks()) + "/" +
                            std::to_string(game::DifficultyManager::neededSquares()));
    }

    nextDayButton->text("结束当天" + std::to_string(fort->day));
}

std::string TopControls::foodText(int food, int change) {
    // Only the plus has to be added, since to_string already writes the minus of a negative
    // change.
    return std::to_string(food) + "(" + (change >= 0 ? "+" : "") + std::to_string(change) + ")";
}

std::string TopControls::dangerText(double danger) {
    return std::to_string(static_cast<long long>(std::floor(danger + 0.5))) + "%";
}

bool TopControls::cityDanger() {
    // Strictly above 15: a danger of exactly 15 raises no warning.
    return fort::FortUtils::attackDanger() > 15;
}

bool TopControls::pellinDanger() {
    auto roster = Context::pellinManager;
    // One free place already counts as a warning, not just a full house; without a roster there is
    // none.
    return roster && roster->pellinSlotsAvail() <= 1;
}

bool TopControls::foodDanger() {
    auto fort = Context::fort;
    // Looks five days ahead at the present rate. With 9 food and a change of -2 the sum is -1,
    // which warns; with 10 food it is 0, which does not.
    return fort && fort->numFood() + 5 * fort->foodChangePerTurn() < 0;
}

bool TopControls::moraleDanger() {
    auto fort = Context::fort;
    return fort && fort->morale() <= 30;
}

void TopControls::nextDayClicked() {
    auto gui = Context::gui;
    // The start and results screens have to be finished first, so a press under them is dropped
    // before any tip or day change.
    if (gui && (gui->startMenu->showing() || gui->resultsMenu->showing())) return;
    game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_IDLE);
    // The raw danger is compared, not the rounded caption: 49.5 is shown as 50% but still lets the
    // day end. When the warning is due, this press only shows it, and the day does not advance.
    if (!game::Tutorial::hasSeenMessage(game::TutorialMessage::TUTORIAL_DANGER_HIGH) &&
        fort::FortUtils::attackDanger() >= DANGER_WARNING) {
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_DANGER_HIGH);
        return;
    }
    // Whoever ends a day has no more need of the tip about ending it, so it is entered as seen
    // before the day moves on.
    tips::skipMessage(game::TutorialMessage::TUTORIAL_ENDTURN);
    events::DayManager::advanceDay();
}

void TopControls::toggleStatsPanel(const std::string& panel) {
    auto gui = Context::gui;
    if (!gui) return;
    auto& stats = *gui->statsMenu;
    // The statistics screen remembers its last panel after closing, so the panel name alone is not
    // enough. Without the showing() test, pressing the button of the panel last viewed would hide
    // a closed screen instead of opening it.
    if (stats.showing() && stats.panel() == panel) {
        stats.hide();
        return;
    }
    stats.showPanel(panel);
}

void TopControls::toggleCombinedOverlay() {
    // The flag flips first so that anything reading showingOverlay() during the refresh gets the
    // new state.
    showingOverlay_ = !showingOverlay_;
    buttonOverlay->selected(showingOverlay_);
    update();
    if (auto map = Context::map) map->refreshAllDataOverlays();
}

void TopControls::initDebugText() {
    // If the base is missing or is not a container, root is null and both fields are taken down,
    // whatever the switches say.
    auto root = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(Config::tolvaneBase);
    if (Config::SHOW_FRAMERATE && root) {
        root->addChild(debugTextFramerate);
        // This method may run repeatedly; a second listener would count every frame twice and
        // double the pace of the readings.
        if (frameListener_ == 0) {
            frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { updateFramerate(); });
        }
    } else {
        if (debugTextFramerate->parent()) Utils::removeFromParent(debugTextFramerate);
        if (frameListener_ != 0) removeEventListener(frameListener_);
        frameListener_ = 0;
    }
    if (Config::SHOW_LOG && root) {
        root->addChild(debugTextLog);
        // From here on log lines written to Config::debugTextField land in the field. The sink
        // shares ownership of it, so it stays valid for as long as the sink is held.
        Config::debugTextField = std::make_shared<FieldSink>(debugTextLog);
    } else {
        if (debugTextLog->parent()) Utils::removeFromParent(debugTextLog);
        Config::debugTextField.reset();
    }
}

void TopControls::updateFramerate() {
    ++frameCount_;
    if (frameCount_ < 20) return;
    frameCount_ = 0;
    const std::int64_t now = platform::services::Clock::nowMs();
    const std::int64_t elapsed = now - prevTime_;
    // Twenty frames over the elapsed milliseconds: 400 ms gives 20000 / 400 = 50. The division
    // drops fractions, and a zero or negative interval gives 0 instead of dividing by zero.
    const long long fps = elapsed > 0 ? 1000LL * 20 / elapsed : 0;
    const auto [used, total] = memoryMegabytes();
    std::string line =
        " mem: " + megabytes(used) + "(" + megabytes(total) + " total)" + " fps: " + std::to_string(fps);
    const std::string song = game::sound::MusicPlayer::currentSong();
    if (song != "none") line += "music: " + song;
    debugTextFramerate->setText(line);
    prevTime_ = now;
}

}  // namespace tolvane2::gui
