#pragma once
// The ending scenes: every game ends here. Behind a fade the drawn clip of the ending plays, the
// closing text is written, and the done button leads on to the score screen with the ending id.
// While an ending is under way the attack scene and the day report wait. Its art is handed over
// when the animation frame of the start-up arrives; the screen builds itself on its first use.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace platform::display {
class MovieClip;
}

namespace tolvane2::gui {

class OstrelButton;

class EndMenu : public Menu {
  public:
    static const PartList PARTS;
    // Every ending id, as the endings' table lists them.
    static const std::vector<std::string> ENDINGS;
    // The endings the story lines lead to.
    static const std::vector<std::string> FIVE_ENDINGS;
    static constexpr const char* DONE_LABEL = "done";

    EndMenu();
    ~EndMenu() override;

    // The class of the drawn ending symbol, none until its part of the game has arrived.
    std::optional<std::string> gfxClass;
    void movieLoaded(const std::string& gfxClassName);

    // Plays the ending behind a fade; without art goes straight on to the score screen.
    void showEnd(const std::string& end);
    // Takes the screen off; the map and the top bar come back.
    void hide() override;
    // A click anywhere: the screen skips to its closing text and done button.
    void menuClicked();

    // An ending is under way: from showEnd until the screen closes or the day cycle resumes.
    bool showingEnd = false;
    // The ending id shown, the one the score screen gets.
    std::string currentEnd;

    // ---- What the screen built, for its own checks ----
    std::shared_ptr<platform::display::MovieClip> animation() const { return animation_; }
    std::shared_ptr<platform::display::MovieClip> endingClip(const std::string& id) const;
    std::string closingText() const;
    std::shared_ptr<OstrelButton> doneButton;

    // The closing text of the ending for the running colony; empty for an id it does not know.
    static std::string endingText(const std::string& end);

  private:
    void init();
    void finish(const std::string& end);
    void wireEnding(const std::string& id, const std::shared_ptr<platform::display::MovieClip>& clip);

    bool initialized_ = false;
    Parts parts_;
    std::shared_ptr<platform::display::MovieClip> animation_;
    std::shared_ptr<platform::display::MovieClip> bgScene_;
    std::map<std::string, std::shared_ptr<platform::display::MovieClip>> endings_;
};

}  // namespace tolvane2::gui
