#pragma once
// The settings window, opened by the top bar's gear during a game and by the title screen's
// settings button: the player's options, full-screen display, and while a game runs a save into
// slot 1, 2 or 3 and the way back to the title screen. In debug mode a panel of debug switches.
#include <array>
#include <functional>
#include <memory>

#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class OstrelButton;

class ConfigMenu : public Menu {
  public:
    using ContainerPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;
    static const PartList PARTS;
    static constexpr int NUM_DEBUG_BUTTONS = 10;
    static constexpr int NUM_DEBUG_SWITCHES = 7;

    // Set by the window's first full-screen test.
    static inline bool initialized = false;
    // Whether the platform can show the game full screen, asked without switching; the host's
    // answer unless a test puts its own.
    static inline std::function<bool()> fullScreenPossible;

    explicit ConfigMenu(const ClipPtr& clip);

    // Each opening shows every option as it stands, the save menu and the debug panel closed.
    void show() override;

    // Whether the stage shows full screen; false when that cannot be read (logged).
    static bool fullscreen();
    // Switches full screen on or off when it is not already so, then refits the layout. False when
    // the switch failed.
    static bool setFullscreen(bool on);

    // ---- Controls ----
    std::shared_ptr<OstrelButton> music, sound, harshLanguage, tutorial, fullscreenToggle;
    std::shared_ptr<OstrelButton> saveButton, quitButton, debugButton;
    ContainerPtr saveMenu, debugMenu;
    // Slots 1 to 3 of the save menu.
    std::array<std::shared_ptr<OstrelButton>, 3> saveSlots;
    std::array<std::shared_ptr<OstrelButton>, NUM_DEBUG_BUTTONS> debugButtons;

    void saveClicked();
    void saveSlotClicked(int slot);
    void quitClicked();
    void fullscreenClicked();
    void debugClicked();
    bool saveMenuShowing() const;
    bool debugMenuShowing() const;

  private:
    void initFullscreen();
    void setDebugButton(int index);
    void closePanels();
    void place(const std::shared_ptr<platform::display::DisplayObject>& part, bool shown);

    Parts parts_;
};

}  // namespace tolvane2::gui
