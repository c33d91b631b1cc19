/*
 * Shows tutorial tips one at a time in a box over the game. showOrQueueMessage() opens a tip if
 * none is open and otherwise puts it in messageQueue_; hide() moves on to the next waiting tip and
 * closes the box only when the queue is empty. currentMessage_ marks a tip as open, so it must be
 * cleared before another can be opened. The back button walks the fort's list of seen titles and
 * puts the tip it leaves at the front of the queue. While a tip is open, a frame listener closes
 * everything once the tutorial is switched off.
 */
#include "tolvane2/gui/TutorialMenu.h"

#include <algorithm>
#include <string>

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/game/Ui.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"

namespace tolvane2::gui {

using game::TutorialMessage;
using platform::display::Event;
using platform::display::KeyboardEvent;

const PartList TutorialMenu::PARTS{
    {"closeButton", PartKind::BUTTON},    {"disableTutorialButton", PartKind::BUTTON},
    {"backButton", PartKind::BUTTON},     {"polaroid", PartKind::CLIP},
    {"tutorialTextWide", PartKind::TEXT}, {"tutorialTextNarrow", PartKind::TEXT},
    {"panelWide", PartKind::CLIP},        {"panelNarrow", PartKind::CLIP},
    {"pictures", PartKind::CLIP},
};

namespace {

// The running fort's seen list, oldest first; empty between games.
std::vector<std::string> seenTitles() {
    auto fort = game::Context::fort;
    return fort ? fort->seenTutorialMessages : std::vector<std::string>{};
}

// Where the open tip's title stands in the seen list; one past the end when it is not there.
std::size_t seenPlace(const TutorialMessage& tip, const std::vector<std::string>& seen) {
    return static_cast<std::size_t>(std::find(seen.begin(), seen.end(), tip.title) - seen.begin());
}

}  // namespace

TutorialMenu::TutorialMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "tutorialMenu") {
    setName("tutorialMenu");
    // The button calls hide(), which leads to the next waiting tip when there is one, so the same
    // button serves as close and next.
    closeButton = Controls::labelledButton(parts_.button("closeButton"), CLOSE_LABEL, [this] { hide(); });
    disableTutorialButton = OstrelButton::replaceButton(parts_.button("disableTutorialButton"),
                                                        [this] { skipTutorialClicked(); });
    backButton = OstrelButton::replaceButton(parts_.button("backButton"), [this] { backClicked(); });
    tutorialTextWide = parts_.text("tutorialTextWide");
    tutorialTextNarrow = parts_.text("tutorialTextNarrow");
    // The card adopts its drawn frame and lies on top of the box's art; it takes no clicks.
    polaroid = std::make_shared<Polaroid>(parts_.clip("polaroid"), Polaroid::MODE_PICTURE);
    if (gfx_) gfx_->addChild(polaroid);

    auto pictures = parts_.clip("pictures");
    for (const auto& picture : pictures->children()) {
        const std::string id = picture->name();
        bool used = false;
        for (const TutorialMessage* tip : TutorialMessage::TUTORIALS) {
            // A tip without a picture id never equals a name, so it is passed over. The search
            // goes on after a match, so several tips can share one picture.
            if (tip->pictureId != id) continue;
            tip->picture = picture;
            used = true;
        }
        if (!used) {
            Utils::logError("Couldn't find any tutorialMessage for picture", id);
            continue;
        }
        picture->setPosition(0, 0);
        // The tip's own link to the picture has to be locked before use and does not keep it
        // alive, so the matched pictures are collected here before their holder is taken off the
        // box.
        pictures_.push_back(picture);
    }
    if (auto* holder = pictures->parent()) holder->removeChild(pictures.get());

    // Built at start-up, when the stage is there; an interface built without one listens once it
    // first shows a tip.
    if (Config::tolvaneBase && Config::tolvaneBase->stage()) listenForKeys();
}

TutorialMenu::~TutorialMenu() {
    if (keyListener_ != 0) game::Context::removeStageEventListener(KeyboardEvent::KEY_DOWN, keyListener_);
}

void TutorialMenu::listenForKeys() {
    // Called from the constructor and for every tip opened. A second listener would make one key
    // press close two tips.
    if (keyListener_ != 0) return;
    // The stage outlives the box in tests; the listener must not reach a box that is gone.
    std::weak_ptr<bool> alive = alive_;
    keyListener_ = game::Context::addStageEventListener(KeyboardEvent::KEY_DOWN, [this, alive](Event& event) {
        if (alive.expired()) return;
        if (auto* key = event.as<KeyboardEvent>()) keyPressed(key->charCode);
    });
}

void TutorialMenu::showOrQueueMessage(const TutorialMessage& tip, bool showAgain) {
    if (!game::Player::tutorial()) return;
    // showAgain is how hide() and backClicked() reopen tips that are already on the seen list.
    if (!showAgain && game::Tutorial::hasSeenMessage(tip)) return;
    if (currentMessage_) {
        // Only the address is stored, so the tip must outlive its wait. It is not marked as seen
        // until its turn comes, and the redraw turns the close label into the next label.
        messageQueue_.push_back(&tip);
        setButtonText();
        return;
    }
    currentMessage_ = &tip;
    // Has to come before setButtonText(), which looks for this title in the seen list to decide
    // whether there is a way back.
    game::Tutorial::markSeen(tip);
    const std::string text = game::TextManager::replaceTutorialVariables(tip.text);
    const auto picture = tip.picture.lock();
    // A tip that names a picture but has none is logged and still shown, in the wide layout
    // without the card.
    if (!picture && tip.pictureId) Utils::logError("No tutorial picture ", *tip.pictureId);
    if (picture) polaroid->setPicture(picture, tip.caption.value_or(""));
    const bool narrow = picture != nullptr;
    (narrow ? tutorialTextNarrow : tutorialTextWide)->setHtmlText(text);
    tutorialTextNarrow->setVisible(narrow);
    parts_.clip("panelNarrow")->setVisible(narrow);
    polaroid->setVisible(narrow);
    tutorialTextWide->setVisible(!narrow);
    parts_.clip("panelWide")->setVisible(!narrow);
    setButtonText();
    listenForKeys();
    show();
    watchSwitch(true);
}

void TutorialMenu::setButtonText() {
    if (closeButton) closeButton->text(messageQueue_.empty() ? CLOSE_LABEL : NEXT_LABEL);
    if (!backButton) return;
    bool back = false;
    if (currentMessage_) {
        const auto seen = seenTitles();
        const std::size_t place = seenPlace(*currentMessage_, seen);
        // With A, B and C seen, B stands at 1 and can go back. A stands at 0 and has nothing
        // before it, and a title not in the list stands at 3, the list's size, so both hide the
        // button.
        back = place > 0 && place < seen.size();
    }
    backButton->setVisible(back);
}

void TutorialMenu::hide() {
    // Cleared first, or showOrQueueMessage() would take the old tip as still open and put the next
    // one back in the queue.
    currentMessage_ = nullptr;
    // With the tutorial off showOrQueueMessage() returns at once, so a waiting tip would be taken
    // out and the box left open. Emptying the queue lets the code run on to the real close.
    if (!game::Player::tutorial()) messageQueue_.clear();
    if (!messageQueue_.empty()) {
        const TutorialMessage* next = messageQueue_.front();
        messageQueue_.pop_front();
        showOrQueueMessage(*next, true);
        return;
    }
    watchSwitch(false);
    Menu::hide();
}

bool TutorialMenu::escapePressed() {
    // Escape works only while the close button can be seen, and then acts like it, going on to the
    // next tip if one waits. The result is true even when nothing was closed.
    if (closeButton && closeButton->onStage() && closeButton->visible()) hide();
    return true;
}

void TutorialMenu::backClicked() {
    if (!currentMessage_) {
        Utils::logError("Current message is null");
        return;
    }
    const auto seen = seenTitles();
    if (seen.size() < 2) return;
    const std::size_t place = seenPlace(*currentMessage_, seen);
    if (place == 0) return;
    // A title missing from the list counts as standing after the last one.
    const std::string& earlierTitle = seen[std::min(place, seen.size()) - 1];
    const TutorialMessage* earlier = TutorialMessage::getByTitle(earlierTitle);
    if (!earlier) {
        Utils::logError("Couldn't find last message.");
        return;
    }
    // A tip that is already waiting keeps its place, so going back does not make it appear twice.
    if (std::find(messageQueue_.begin(), messageQueue_.end(), currentMessage_) == messageQueue_.end()) {
        messageQueue_.push_front(currentMessage_);
    }
    // Needed for the earlier tip to open now rather than join the queue.
    currentMessage_ = nullptr;
    showOrQueueMessage(*earlier, true);
}

void TutorialMenu::skipTutorialClicked() {
    game::Player::tutorial(false);
    closeAll();
    // The top bar's figures that wait for their tips show now: every tip counts as seen.
    game::Context::ui().updateTopBar();
}

void TutorialMenu::closeAll() {
    currentMessage_ = nullptr;
    messageQueue_.clear();
    watchSwitch(false);
    Menu::hide();
}

void TutorialMenu::reset() {
    // Clears the same state as closeAll() but leaves the box's visibility alone.
    currentMessage_ = nullptr;
    messageQueue_.clear();
    watchSwitch(false);
}

void TutorialMenu::watchSwitch(bool on) {
    // An id of 0 means no listener. Both directions can be called repeatedly: tips that follow one
    // another ask for the watch again without ending it first.
    if (!on) {
        if (switchWatch_ != 0) removeEventListener(switchWatch_);
        switchWatch_ = 0;
        return;
    }
    if (switchWatch_ != 0) return;
    switchWatch_ = addEventListener(Event::ENTER_FRAME, [this](Event&) {
        // The setting can also change outside this box, so it is polled every frame. closeAll() is
        // used because hide() is for stepping through the queue.
        if (!game::Player::tutorial()) closeAll();
    });
}

void TutorialMenu::keyPressed(unsigned charCode) {
    if (!showing()) return;
    if (auto gui = game::Context::gui) {
        // While one of these three screens is showing, the key does nothing here and the tip stays
        // open.
        if (gui->zombieAttackMenu->showing() || gui->statsMenu->showing() || gui->pellinsMenu->showing())
            return;
    }
    // 32 is the space bar and 13 is Enter; both act like the close button.
    if (charCode == 32 || charCode == 13) hide();
}

}  // namespace tolvane2::gui
