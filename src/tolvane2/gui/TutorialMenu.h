#pragma once
// The tutorial box, in the top layer with the message box: one tip at a time, with its picture on a
// photo card when it has one. A tip asked for while another is open waits in a queue; the back
// button returns to the tip seen before the open one; a button switches the tutorial off. Whether a
// tip may show at all is the rules' question (game::Tutorial); the box shows what it is handed.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/TextField.h"
#include "tolvane2/game/TutorialMessage.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class Polaroid;

class TutorialMenu : public Menu {
  public:
    static const PartList PARTS;
    static inline const std::string CLOSE_LABEL = "好的";
    static inline const std::string NEXT_LABEL = "继续";

    explicit TutorialMenu(const ClipPtr& clip);
    ~TutorialMenu() override;

    bool inTopLayer() const override { return true; }
    // Esc closes the tip as its close button does.
    bool escapePressed() override;

    // Nothing while the tutorial is off, or when showAgain is off and the tip counts as seen; queued
    // behind the open tip; otherwise opened (and marked seen).
    void showOrQueueMessage(const game::TutorialMessage& tip, bool showAgain = false);
    // Closes the open tip: the next one waiting opens, or the box goes.
    void hide() override;
    // Back to closed with nothing waiting, without showing anything (the interface's reset).
    void reset();

    const game::TutorialMessage* currentMessage() const { return currentMessage_; }
    const std::deque<const game::TutorialMessage*>& messageQueue() const { return messageQueue_; }

    std::shared_ptr<OstrelButton> closeButton;
    std::shared_ptr<OstrelButton> disableTutorialButton;
    std::shared_ptr<OstrelButton> backButton;
    std::shared_ptr<platform::display::TextField> tutorialTextWide;
    std::shared_ptr<platform::display::TextField> tutorialTextNarrow;
    // The photo card that shows a tip's picture with its caption.
    std::shared_ptr<Polaroid> polaroid;

  protected:
    void setButtonText();
    void backClicked();
    void skipTutorialClicked();
    void keyPressed(unsigned charCode);

  private:
    void listenForKeys();
    // While the box shows it follows the tutorial switch: switched off anywhere, the box closes
    // with nothing waiting.
    void watchSwitch(bool on);
    void closeAll();

    Parts parts_;
    const game::TutorialMessage* currentMessage_ = nullptr;
    std::deque<const game::TutorialMessage*> messageQueue_;
    // The drawn pictures, taken out of the art: the tips only point at them.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> pictures_;
    std::uint64_t keyListener_ = 0;
    // What the stage's key listener holds on to: gone with the box.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::uint64_t switchWatch_ = 0;
};

}  // namespace tolvane2::gui
