#pragma once
// The attack scene: on a night when zombies attack, before the day report, up to ten defenders
// stand as avatars by job and sex, the night's figures show, and one outcome panel chosen by what
// the attack cost slides in picture by picture. Its art is handed over when the animation frame of
// the start-up arrives; the scene builds itself from it on its first showing and is reused after.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/map/MapSquare.h"

namespace platform::display {
class MovieClip;
}

namespace tolvane2::gui {

class OstrelButton;
class ZombieAttackVignette;

class ZombieAttackMenu : public Menu {
  public:
    static const PartList PARTS;
    static constexpr int NUM_AVATARS = 10;
    static constexpr const char* RESULTS_LABEL = "results";
    static constexpr const char* END_LABEL = "end";
    // The scene's own timeline: the outcome panel's holder starts, and the scene stops.
    static constexpr int CONTAINER_PLAY_FRAME = 157;
    static constexpr int STOP_FRAME = 195;

    ZombieAttackMenu();
    ~ZombieAttackMenu() override;

    // The class of the drawn attack symbol, none until its part of the game has arrived.
    std::optional<std::string> gfxClass;
    void movieLoaded(const std::string& gfxClassName);

    // The night's attack: kept until the scene closes. The defenders come in the order the night
    // drew for their places; the caller's lists are copied.
    void setZombieAttack(int zombieAttackStrength, int defenseStrength,
                         const fort::PellinList& defendingPellins, const fort::PellinList& killedPellins,
                         const map::SquareList& lostSquares);

    // Fades into the scene; at once on to the day report without art; nothing while an ending is
    // under way (the scene waits for the day cycle's resume).
    void show() override;
    // Closes the scene (also the done button) and opens the day report.
    void hide() override;

    // Back to the title: nothing pending, no listeners left.
    void reset();

    // A click on the scene, or on the fade while it covers the scene.
    void sceneClicked();
    // The finished scene at once, every picture in place.
    void skipToEnd();
    // The outcome panel is up: the animation stands at or after its "results" frame.
    bool outcomeShown() const;

    bool attacking = false;
    int zombieAttackStrength = 0;
    int defenseStrength = 0;
    fort::PellinList defendingPellins;
    fort::PellinList killedPellins;
    map::SquareList lostSquares;
    bool clickedOnce = false;
    std::shared_ptr<ZombieAttackVignette> vignette;

    // ---- What a showing built, for the screen's own checks ----
    std::shared_ptr<platform::display::MovieClip> animation() const { return animation_; }
    std::shared_ptr<platform::display::MovieClip> avatar(int number) const;
    const std::map<std::string, std::shared_ptr<ZombieAttackVignette>>& vignettes() const {
        return vignettes_;
    }
    std::shared_ptr<OstrelButton> doneButton;

  private:
    void init();
    // At the fade's midpoint; `current` is false for a change left from an earlier showing.
    void finishShow(bool current);
    void onFrame();
    void keyReleased();
    // The panel into its holder, sliding in or at once in place.
    void showOutcome(bool atHome);
    // Up to ten defenders in random slots, taken from the back of the list; the other slots hide.
    void placeAvatars(fort::PellinList defenders);
    // The panel of the night's losses, its texts filled.
    std::shared_ptr<ZombieAttackVignette> prepareVignette(int numDefenders) const;
    void stopFrames();
    // The day report, once no fade covers the screen any more.
    void openReport();

    bool initialized_ = false;
    Parts parts_;
    std::shared_ptr<platform::display::MovieClip> animation_;
    std::shared_ptr<platform::display::MovieClip> container_;
    std::map<std::string, std::shared_ptr<ZombieAttackVignette>> vignettes_;
    std::uint64_t frameListener_ = 0;
    std::uint64_t keyListener_ = 0;
    std::uint64_t clickListener_ = 0;
    std::uint64_t reportListener_ = 0;
    // Counts the showings, so that a fade's change left over from a closed showing does nothing.
    int showing_ = 0;
};

}  // namespace tolvane2::gui
