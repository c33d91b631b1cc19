#pragma once
// The title screen over the city backdrop: start (the new-game screen, or the saved games when
// there are any), settings and credits, the version, and on the editions that have them the
// cross-promotion badge and the portal's games page.
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui::main {

class MainMenu : public Menu {
  public:
    static const PartList PARTS;
    static inline const std::string START_LABEL = "开始游戏";
    static inline const std::string CONFIG_LABEL = "设  置";
    static inline const std::string CREDITS_LABEL = "制作组";
    static inline const std::string HIGHSCORES_LABEL = "高分榜";
    static inline const std::string MORE_GAMES_LABEL = "更多游戏";

    explicit MainMenu(const ClipPtr& clip);

    void show() override;
    // Whatever of a large window lies outside the layout stays dark behind the title.
    void fit(const platform::stage::Rect& visible) override;

    std::shared_ptr<platform::display::TextField> version;
    std::shared_ptr<OstrelButton> startButton;
    std::shared_ptr<OstrelButton> configButton;
    std::shared_ptr<OstrelButton> creditsButton;
    std::shared_ptr<OstrelButton> highscoresButton;
    std::shared_ptr<OstrelButton> sponsorButton;
    std::shared_ptr<OstrelButton> moreGamesButton;

  private:
    void startClicked();

    Parts parts_;
    std::shared_ptr<platform::display::Shape> margins_;
};

}  // namespace tolvane2::gui::main
