#pragma once
// The game's static switches and constants. Every switch is read at the moment of use, so one
// flipped at run time (the debug menu does) acts from its next use on.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Links.h"
#include "platform/services/LoaderInfo.h"
#include "platform/stage/StageLayout.h"

namespace platform::display {
class DisplayObject;
}

namespace tolvane2 {

// The on-screen debug log: a text the top bar shows while the log is switched on.
class TextSink {
  public:
    virtual ~TextSink() = default;
    virtual std::string getText() const = 0;
    virtual void setText(const std::string& text) = 0;
};

namespace detail {
constexpr bool isKnownBuildKind(std::string_view kind) {
    return kind == "primary" || kind == "mobile" || kind == "faldris" || kind == "morvent" ||
           kind == "zantro" || kind == "qev";
}

constexpr const char* HARNVELL_PAGE = "https://harnvell.tolvane.example/play";
constexpr const char* HARNVELL_AFFILIATE_CODE = "tolvane2";
inline std::string harnvellLink(int source) {
    return std::string(HARNVELL_PAGE) + "?cp=" + HARNVELL_AFFILIATE_CODE + "&sid=" + std::to_string(source);
}
}  // namespace detail

class Config {
  public:
    // ---- Switches, all off by default ----
    static inline bool DEBUG_MODE = false;
    static inline bool DISABLE_LOADERS = false;
    static inline bool DISABLE_MUSIC = false;
    static inline bool DISABLE_FOGOFWAR = false;
    static inline bool DISABLE_DAILY_EVENTS = false;
    static inline bool DISABLE_RESULTS = false;
    static inline bool DISABLE_ZOMBIE_ATTACKS = false;
    static inline bool DISABLE_ZOMBIE_SPAWNMOVE = false;
    static inline bool DISABLE_SAVING = false;
    static inline bool DISABLE_START_GAME = false;
    static inline bool DISABLE_TUTORIAL = false;
    static inline bool DISABLE_METRICS_LOGGING = false;
    static inline bool CONSTANT_ATTACKS = false;
    static inline bool CRAZY_EASY = false;
    static inline bool SHOW_FRAMERATE = false;
    static inline bool SHOW_LOG = false;
    static inline bool QUICK_START = false;

    // ---- Constants ----
    static inline const std::string VERSION = "1.03";
    // The layout: 800 by 600 at (0, 0).
    static constexpr platform::stage::Rect GUI_SIZE{0, 0, 800, 600};

    // ---- Build kinds ----
    static inline const std::string BUILD_PRIMARY = "primary";
    static inline const std::string BUILD_MOBILE = "mobile";
    static inline const std::string BUILD_FALDRIS = "faldris";
    static inline const std::string BUILD_MORVENT = "morvent";
    static inline const std::string BUILD_ZANTRO = "zantro";
    static inline const std::string BUILD_QEV = "qev";
    // The edition, fixed when it is built (CMake option TOLVANE2_BUILD_KIND); defined in
    // ConfigEdition.cpp alone, so an edition costs one compile and a link.
    static const std::string BUILD;

    // ---- Outgoing links ----
    // The cross-promoted Harnvell game's page; `cp` carries our affiliate code, `sid` where it was opened.
    static constexpr const char* HARNVELL_PAGE = detail::HARNVELL_PAGE;
    static constexpr const char* HARNVELL_AFFILIATE_CODE = detail::HARNVELL_AFFILIATE_CODE;
    static inline const std::string HARNVELL_LINK_PRELOAD = detail::harnvellLink(1);
    static inline const std::string HARNVELL_LINK_MAINMENU = detail::harnvellLink(2);
    static inline const std::string HARNVELL_LINK_SCOREMENU = detail::harnvellLink(3);
    static inline const std::string HARNVELL_LINK_FLYER = detail::harnvellLink(4);
    static inline const std::string HARNVELL_LINK_SQUAREMENU = detail::harnvellLink(5);
    static inline const std::string FALDRIS_LINK_MORE_GAMES = "https://www.faldris.example/";
    // The credits' pages: the team's own work, the licences of the software and fonts the game is
    // built with, and the game's page at the Quorlin review site. The licences are the texts the
    // game carries with its assets (tools/licenses/collect writes them), so they open without a network.
    static inline const std::string CREDITS_LINK_DESIGN = "https://tolvane2.example/credits/design";
    static inline const std::string CREDITS_LINK_ART = "https://tolvane2.example/credits/art";
    static inline const std::string CREDITS_LINK_MUSIC = "https://tolvane2.example/credits/music";
    static inline const std::string CREDITS_LINK_LICENSES =
        platform::services::Links::assetFileUrl("licenses/index.html");
    static inline const std::string QUORLIN_LINK_REVIEW = "https://www.quorlin.example/reviews/tolvane-2";

    // ---- Portal domains (a host ending in one of these is that portal) ----
    static inline const std::vector<std::string> FALDRIS_DOMAINS{"faldris.example", "faldrisgames.example"};
    static inline const std::vector<std::string> MORVENT_DOMAINS{"morvent.example", "morventplay.example",
                                                                 "morvent-cdn.example"};
    static inline const std::vector<std::string> ZANTRO_DOMAINS{"zantro.example"};

    // ---- References to display objects, all empty at first ----
    // The root object, set by init.
    static inline std::shared_ptr<platform::display::DisplayObject> tolvaneBase;
    // The interface root, set by the game context.
    static inline std::shared_ptr<platform::display::DisplayObject> guiBase;
    // The visible area in layout coordinates, set by the root's fitting.
    static inline platform::stage::Rect stageSize{};
    // The on-screen log, set by the top bar while SHOW_LOG is on.
    static inline std::shared_ptr<TextSink> debugTextField;

    static void init(std::shared_ptr<platform::display::DisplayObject> root);

    static bool isMobileBuild() { return BUILD == BUILD_MOBILE; }
    static bool isFaldris() { return isPortal(BUILD, BUILD_FALDRIS, FALDRIS_DOMAINS); }
    static bool isMorvent() { return isPortal(BUILD, BUILD_MORVENT, MORVENT_DOMAINS); }
    static bool isZantro() { return isPortal(BUILD, BUILD_ZANTRO, ZANTRO_DOMAINS); }
    // One portal's test: the edition is that portal's, or the page's host ends with one of its domains.
    static bool isPortal(const std::string& buildKind, const std::string& portalBuild,
                         const std::vector<std::string>& domains);
    // Cross-promotion adverts are shown in every edition but mobile and qev.
    static bool showHarnvell() { return BUILD != BUILD_MOBILE && BUILD != BUILD_QEV; }
    // The later frames and the music always take their full variants.
    static bool isMediaLight() { return false; }

    // The game's loading information; an empty one (logged) when it cannot be read, null while
    // there is none yet.
    static std::shared_ptr<const platform::services::LoaderInfo> loaderInfo();
    // The page parameter of that key; none when missing or empty.
    static std::optional<std::string> getFlashParam(const std::string& key);
    // True when, for one suffix in list order, its first occurrence in the address's host part ends
    // exactly at the end of the host. There is deliberately no dot boundary: "ample.org" matches
    // "games.example.org".
    static bool validateDomains(const std::vector<std::string>& domains);
};

}  // namespace tolvane2
