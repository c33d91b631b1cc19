#pragma once
// One outcome panel of the attack scene: the drawn pictures, each framed by a border, and the
// panel's texts on black boxes. On each showing its texts are filled for the night and its
// pictures slide in from the right one after another.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/map/MapSquare.h"

namespace platform::display {
class Shape;
class TextField;
}  // namespace platform::display

namespace tolvane2::gui {

class ZombieAttackVignette : public platform::display::DisplayObjectContainer {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    static const std::vector<std::string> VIGNETTES_WON;
    static const std::vector<std::string> VIGNETTES_DEATH;
    static const std::vector<std::string> VIGNETTES_DEATHS;
    static const std::vector<std::string> VIGNETTES_SQUARES;
    static const std::vector<std::string> VIGNETTES_BOTH;
    // Every panel id, in the order of the sets above.
    static const std::vector<std::string> VIGNETTES;

    // Frames the whole slide-in takes, and how far right of home a picture starts.
    static constexpr int SLIDE_FRAMES = 50;
    static constexpr double SLIDE_DISTANCE = 800;

    // Builds the panel from one drawn panel clip, whose children it takes over.
    explicit ZombieAttackVignette(const ContainerPtr& drawn);
    ~ZombieAttackVignette() override;

    // The set the night's losses choose from.
    static const std::vector<std::string>& candidates(bool killedAny, bool killedMany, bool lostSquares);

    // Fills the texts for the night: plural when more than one survivor defended.
    void fillTexts(int numDefenders, const fort::PellinList& killed, const map::SquareList& lostSquares);

    // Every picture to its start right of home; then one step on each frame event.
    void start();
    // One frame of the slide-in; ends it once its frames are spent.
    void step();
    // Stops the slide-in with every child at home.
    void end();
    bool sliding() const { return sliding_; }

    const std::string& vignetteName() const { return vignetteName_; }
    int numFrames() const { return numFrames_; }
    // The text fields in the order the panel's texts were drawn.
    const std::vector<std::shared_ptr<platform::display::TextField>>& texts() const { return texts_; }
    const std::vector<std::string>& originalChildTexts() const { return originalChildTexts_; }
    const std::vector<double>& originalChildXs() const { return originalChildXs_; }

  private:
    void addPicture(const ContainerPtr& picture);
    void addText(const std::shared_ptr<platform::display::TextField>& text);

    std::string vignetteName_;
    int numFrames_ = 0;
    int lastMovedChild_ = -1;
    bool sliding_ = false;
    std::uint64_t frameListener_ = 0;
    std::vector<double> originalChildXs_;
    std::vector<std::string> originalChildTexts_;
    std::vector<std::shared_ptr<platform::display::TextField>> texts_;
    // The drawing area behind each text, in the order of texts_.
    std::vector<std::shared_ptr<platform::display::Shape>> boxes_;
};

}  // namespace tolvane2::gui
