/*
 * Runs the attack scene from the night's stored figures to the day report. setZombieAttack keeps
 * the data, show starts a fade, and the fade calls back finishShow, which fills in figures,
 * avatars and outcome panel before it starts the timeline. From then on a frame listener waits for
 * the results label and slides the panel in, while clicks and keys can jump to the end. Closing
 * goes through hide, which clears attacking, drops the listeners and asks for the report; reset
 * cleans up without a report.
 */
#include "tolvane2/gui/ZombieAttackMenu.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/ZombieAttackVignette.h"

namespace tolvane2::gui {

using platform::display::Event;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;
using platform::display::MovieClip;

namespace {

PartList makeParts() {
    PartList list;
    // Gives avatar1 to avatar10, the same one-based names that avatar() builds for its lookup, so
    // both must change together.
    for (int i = 1; i <= ZombieAttackMenu::NUM_AVATARS; ++i)
        list.push_back({"avatar" + std::to_string(i), PartKind::CLIP});
    list.push_back({"background", PartKind::CLIP});
    list.push_back({"container", PartKind::CLIP});
    list.push_back({"attackText", PartKind::CLIP});
    list.push_back({"attackText/numDefense", PartKind::TEXT});
    list.push_back({"attackText/numZombies", PartKind::TEXT});
    list.push_back({"doneButtonContainer", PartKind::CLIP});
    list.push_back({"doneButtonContainer/doneButton", PartKind::BUTTON});
    list.push_back({"skipText", PartKind::CLIP});
    return list;
}

// The avatar frame of a defender: the job of his best skill, then his sex.
std::string avatarLabel(const fort::Pellin& pellin) {
    // A man whose job name is "Guard" would give "guardMale". placeAvatars looks the result up as
    // a frame label, so the labels in the art must be spelled this way.
    return lowerCase(fort::Pellin::getJobName(pellin.highestSkill())) + (pellin.isMale ? "Male" : "Female");
}

}  // namespace

const PartList ZombieAttackMenu::PARTS = makeParts();

ZombieAttackMenu::ZombieAttackMenu() {
    setName("zombieAttackMenu");
}

ZombieAttackMenu::~ZombieAttackMenu() = default;

// Keeps just the class name; the art itself is created in init. show tests this name to decide
// whether there is a scene to fade into.
void ZombieAttackMenu::movieLoaded(const std::string& gfxClassName) {
    gfxClass = gfxClassName;
    Utils::log("ZombieAttackMenu has its scene", gfxClassName);
}

void ZombieAttackMenu::setZombieAttack(int attackStrength, int defense, const fort::PellinList& defenders,
                                       const fort::PellinList& killed, const map::SquareList& lost) {
    // finishShow turns back while this is false, so the attack must be set before show is called.
    attacking = true;
    zombieAttackStrength = attackStrength;
    defenseStrength = defense;
    // The night drew the defenders' order already; these are the scene's own copies.
    defendingPellins = defenders;
    killedPellins = killed;
    lostSquares = lost;
}

// Null until init has run, and also for a part that is no MovieClip; placeAvatars passes over such
// a slot.
std::shared_ptr<MovieClip> ZombieAttackMenu::avatar(int number) const {
    if (!initialized_) return nullptr;
    return std::dynamic_pointer_cast<MovieClip>(parts_.clip("avatar" + std::to_string(number)));
}

// When the class name or the art is absent, initialized_ stays false and a later showing tries
// again. finishShow looks at animation_ afterwards to learn whether there is a scene.
void ZombieAttackMenu::init() {
    if (initialized_) {
        Utils::logError("ZombieAttackMenu was already initialized.");
        return;
    }
    if (!gfxClass) {
        Utils::logError("ZombieAttackMenu gfxClass was null when initializing");
        return;
    }
    auto art = platform::symbols::SymbolLibrary::shared().createAs<MovieClip>(*gfxClass);
    if (!art) {
        Utils::logError("ZombieAttackMenu gfxClass was null when initializing", *gfxClass);
        return;
    }
    initialized_ = true;
    initGfx(art);
    animation_ = art;
    // Bound on the finished scene, where every part stands on the timeline.
    if (art->frameOfLabel(END_LABEL)) art->gotoAndStop(END_LABEL);
    parts_ = Parts(art, PARTS, "zombieAttackMenu");
    art->gotoAndStop(1);
    // Registered once and kept through hide and reset, because the scene is built once and reused.
    clickListener_ = addEventListener(MouseEvent::CLICK, [this](Event&) { sceneClicked(); });
    doneButton = OstrelButton::replaceButton(
        parts_.button("doneButtonContainer/doneButton"), [this] { hide(); }, std::string("完成"));

    container_ = std::dynamic_pointer_cast<MovieClip>(parts_.clip("container"));
    if (container_) {
        const auto drawn = container_->children();
        for (const auto& child : drawn) {
            auto panel = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
            // The panel's name becomes its key, which prepareVignette looks up later, so a child
            // without a name could not be found.
            if (!panel || panel->name().empty()) continue;
            vignettes_[panel->name()] = std::make_shared<ZombieAttackVignette>(panel);
        }
        // The holder is emptied once the panels are converted, since showOutcome puts in just the
        // chosen one.
        Utils::clearChildren(container_);
    }
    // An absent panel is logged but does not stop the scene. If it is picked later,
    // prepareVignette returns null and that showing has no outcome panel.
    for (const auto& id : ZombieAttackVignette::VIGNETTES) {
        if (!vignettes_.count(id)) Utils::logError("Couldn't load vignette", id);
    }

    // The scene's own timeline: the outcome's holder waits, starts when the outcome comes, and
    // the scene stands still at its end.
    std::weak_ptr<MovieClip> holder = container_;
    animation_->addFrameScript(1, [holder] {
        if (auto clip = holder.lock()) clip->gotoAndStop(1);
    });
    animation_->addFrameScript(CONTAINER_PLAY_FRAME, [holder] {
        if (auto clip = holder.lock()) clip->gotoAndPlay(1);
    });
    // A strong pointer in this script would make the animation own itself, and it would never be
    // freed.
    std::weak_ptr<MovieClip> scene = animation_;
    animation_->addFrameScript(STOP_FRAME, [scene] {
        if (auto clip = scene.lock()) clip->stop();
    });
}

void ZombieAttackMenu::show() {
    auto gui = game::Context::gui;
    if (!gui) return;
    // The scene waits through an ending; the day cycle's resume shows it afterwards.
    if (gui->endMenu->showingEnd) return;
    if (!gfxClass) {
        hide();
        return;
    }
    // The fade's callback compares its own number with the latest one. If showing 3 is followed by
    // showing 4 before the callback of 3 comes, 3 == 4 is false and finishShow returns.
    const int thisShowing = ++showing_;
    gui->fadeoutMenu->showScene([this, thisShowing] { finishShow(thisShowing == showing_); },
                                [this] { sceneClicked(); });
}

void ZombieAttackMenu::finishShow(bool current) {
    // A fade's change left from a showing already closed (the player skipped and went on to the
    // report) must not bring the scene back over the report.
    if (!current || !attacking) return;
    if (!initialized_) init();
    if (!animation_) {
        hide();
        return;
    }
    // skipToEnd may have brought the scene up ahead of the fade's callback; without this test the
    // late callback would start the timeline over.
    if (showing()) return;

    parts_.text("attackText/numDefense")->setText("防御值: " + std::to_string(defenseStrength));
    parts_.text("attackText/numZombies")->setText("僵尸数: " + std::to_string(zombieAttackStrength));

    // Counted before the avatars take defenders off their list: the texts speak of all of them.
    const int numDefenders = static_cast<int>(defendingPellins.size());
    placeAvatars(defendingPellins);

    if (auto background = std::dynamic_pointer_cast<MovieClip>(parts_.clip("background")))
        background->gotoAndStop(Utils::getRandomInt(1, background->totalFrames()));

    // Takes out the panel of an earlier night, so that showOutcome adds to an empty holder.
    if (container_) {
        Utils::clearChildren(container_);
        container_->gotoAndStop(1);
    }
    // May be null, so each use of it below is behind a test.
    vignette = prepareVignette(numDefenders);

    // An id of 0 stands for no listener, here and for the other ids, which keeps a second
    // registration out.
    if (frameListener_ == 0)
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    if (keyListener_ == 0) {
        // This listener sits on the stage and not on the menu, so it could fire after the menu is
        // gone. The weak pointer then gives null and the key is ignored.
        std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
        keyListener_ = game::Context::addStageEventListener(
            KeyboardEvent::KEY_UP,
            [self](Event&) {
                if (auto menu = std::static_pointer_cast<ZombieAttackMenu>(self.lock())) menu->keyReleased();
            },
            false, 0, true);
    }
    clickedOnce = false;
    game::sound::SoundPlayer::playGrowl();
    animation_->gotoAndPlay(1);
    Menu::show();
    // hide makes the matching endAnimation call.
    if (auto gui = game::Context::gui) gui->startAnimation();
}

// Shuffles the slot numbers and hands out defenders from the back of its own copy, so
// defendingPellins stays whole. With 3 defenders and all ten clips present, the first three
// shuffled slots are filled and the other seven hidden; with 12, the first two on the list get no
// avatar.
void ZombieAttackMenu::placeAvatars(fort::PellinList defenders) {
    std::vector<int> slots(NUM_AVATARS);
    std::iota(slots.begin(), slots.end(), 1);
    Utils::randomizeVector(slots);
    for (int number : slots) {
        auto clip = avatar(number);
        if (!clip) continue;
        if (defenders.empty()) {
            clip->setVisible(false);
            continue;
        }
        clip->setVisible(true);
        const auto pellin = defenders.back();
        defenders.pop_back();
        const std::string label = pellin ? avatarLabel(*pellin) : "";
        if (clip->frameOfLabel(label)) {
            clip->gotoAndStop(label);
        } else {
            Utils::logError("Unknown typeFramename", label, pellin ? pellin->pellinName() : "",
                            "no such frame");
            // A label that the art lacks is logged, and the slot still shows some figure, so the
            // defender is not left out.
            clip->gotoAndStop(Utils::getRandomInt(1, clip->totalFrames()));
        }
    }
}

// Two killed and no square lost, for example, choose at random from VIGNETTES_DEATHS.
std::shared_ptr<ZombieAttackVignette> ZombieAttackMenu::prepareVignette(int numDefenders) const {
    const auto& set = ZombieAttackVignette::candidates(!killedPellins.empty(), killedPellins.size() > 1,
                                                       !lostSquares.empty());
    const std::string id = Utils::pickRandom(set);
    auto found = vignettes_.find(id);
    if (found == vignettes_.end()) {
        Utils::logError("Couldn't load vignette", id);
        return nullptr;
    }
    // The panels are reused from night to night; this stops a slide still running and puts the
    // children home before the texts change.
    found->second->end();
    found->second->fillTexts(numDefenders, killedPellins, lostSquares);
    return found->second;
}

// False without art or when the art has no results label. The stopped end of the scene counts as
// well, which is how keyReleased tells closing from skipping.
bool ZombieAttackMenu::outcomeShown() const {
    if (!animation_) return false;
    const auto results = animation_->frameOfLabel(RESULTS_LABEL);
    return results && animation_->currentFrame() >= *results;
}

void ZombieAttackMenu::onFrame() {
    if (!outcomeShown()) return;
    // Stops listening first: otherwise each later frame would start the slide again from the
    // beginning.
    stopFrames();
    showOutcome(false);
}

void ZombieAttackMenu::showOutcome(bool atHome) {
    if (!vignette || !container_) return;
    container_->addChild(vignette);
    if (atHome) {
        vignette->end();
    } else {
        vignette->start();
    }
}

void ZombieAttackMenu::sceneClicked() {
    // The first click after finishShow just sets the flag and the second jumps to the end. Once
    // the outcome is up, clicks change nothing here.
    if (!clickedOnce) {
        clickedOnce = true;
        return;
    }
    if (!outcomeShown()) skipToEnd();
}

// Unlike a click, one key release is enough to skip; a release with the outcome up closes the
// scene.
void ZombieAttackMenu::keyReleased() {
    if (!showing()) return;
    if (outcomeShown()) {
        hide();
    } else {
        skipToEnd();
    }
}

void ZombieAttackMenu::skipToEnd() {
    // A click on the fade can come before the scene is up, so it is prepared here without waiting
    // for the callback.
    if (!showing()) finishShow(true);
    if (!animation_ || !showing()) return;
    // Must come before the jump: a frame event past the results label would otherwise make onFrame
    // slide in the panel that is set in place below.
    stopFrames();
    animation_->gotoAndStop(END_LABEL);
    showOutcome(true);
    if (auto gui = game::Context::gui) gui->fadeoutMenu->hide();
}

void ZombieAttackMenu::stopFrames() {
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
}

void ZombieAttackMenu::openReport() {
    auto gui = game::Context::gui;
    if (!gui) return;
    // Drops a wait left from an earlier closing, so that two listeners can't both open the report.
    if (reportListener_ != 0) removeEventListener(reportListener_);
    reportListener_ = 0;
    if (!gui->sceneRunning()) {
        gui->showResults();
        return;
    }
    // A skipped scene leaves the fade playing on to its end; the report waits for it.
    reportListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) {
        auto root = game::Context::gui;
        if (!root || root->sceneRunning()) return;
        removeEventListener(reportListener_);
        reportListener_ = 0;
        // An attack set during the wait has raised attacking again; the report is then left to the
        // closing of that scene.
        if (!attacking) root->showResults();
    });
}

void ZombieAttackMenu::reset() {
    // A fade callback still to come finds this false in finishShow and does not bring the scene
    // back.
    attacking = false;
    if (reportListener_ != 0) removeEventListener(reportListener_);
    reportListener_ = 0;
    stopFrames();
    if (keyListener_ != 0) game::Context::removeStageEventListener(KeyboardEvent::KEY_UP, keyListener_);
    keyListener_ = 0;
    if (vignette) vignette->end();
}

void ZombieAttackMenu::hide() {
    // Cleared before openReport, whose waiting listener opens the report only while no attack is
    // pending.
    attacking = false;
    stopFrames();
    if (keyListener_ != 0) game::Context::removeStageEventListener(KeyboardEvent::KEY_UP, keyListener_);
    keyListener_ = 0;
    // The panel has a frame listener of its own, which stopFrames does not touch; end removes it.
    if (vignette) vignette->end();
    auto gui = game::Context::gui;
    if (gui) gui->endAnimation();
    Menu::hide();
    openReport();
    // A tip on an interface that stands on no stage would reach nobody (and could not take keys).
    if (gui && gui->stage()) game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_DANGER);
}

}  // namespace tolvane2::gui
