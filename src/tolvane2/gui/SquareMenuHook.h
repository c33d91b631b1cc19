#pragma once
// What the map's squares ask of the screens around them before those screens exist: the square
// panel (which square it shows, opening and closing it), whether the mission screen is open, the top
// bar's danger overlay switch and the squares listed on the day report's shown page (both read from
// the screens that hold them), whether a screen that keeps the arrow keys for itself (city
// statistics, survivor card) is open, and the click sound. The rest are plain stand-ins that keep
// their state here; the real screens take these over.
#include <memory>
#include <vector>

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::gui {

class SquareMenuHook {
  public:
    // ---- The square panel ----
    // The square the panel shows, or none.
    static std::shared_ptr<map::MapSquare> square();
    // Shows another square (or none): the old and the new square redraw their highlight.
    static void setSquare(const std::shared_ptr<map::MapSquare>& square);
    static void show();
    // Closes the panel and lets go of its square.
    static void hide();
    static bool showing();

    // ---- The mission screen: clicks on squares are ignored while it is open ----
    static bool missionMenuShowing();
    static void setMissionMenuShowing(bool showing);

    // ---- The top bar's overlay switch (TopControls holds it) ----
    static bool showingOverlay();

    // ---- The day report's shown page (ResultsMenu holds it) ----
    // Whether the page shown now lists the square among its squares.
    static bool resultListsSquare(const map::MapSquare* square);

    // ---- Screens that keep the keys: while one is open the map does not pan ----
    static bool keyScreenShowing();
    static void setKeyScreenShowing(bool showing);

    // ---- The click sound ----
    static void playClick();
    // How many clicks have sounded so far.
    static int clicksPlayed();

    // Back to nothing shown and nothing switched on.
    static void reset();
};

}  // namespace tolvane2::gui
