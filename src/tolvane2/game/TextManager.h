#pragma once
// Fills the tags in square brackets of report, story and status texts: the survivor's names and
// job, gendered and singular/plural words, the killed survivors, the city and the squares. The
// results are simple HTML: every value put in from data (names, the city) is escaped, and a value
// is never searched for tags again, so a "<", "&", "[" or "]" in a name shows as itself.
#include <optional>
#include <string>
#include <vector>

#include "tolvane2/fort/Pellin.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::game {

class TextManager {
  public:
    // Every tag of the text is filled from the survivor (male words when there is none), the plural
    // flag, the killed survivors (the first is the survivor when none is given), the running fort's
    // city and the squares (the first is the one the text is about). A bracket of the text left
    // unfilled is logged. Needs a running fort for the city.
    static std::optional<std::string> filterText(const std::optional<std::string>& text,
                                                 const fort::PellinPtr& pellin = nullptr, bool plural = false,
                                                 const fort::PellinList& killedPellins = {},
                                                 const map::SquareList& squares = {});
    static std::string filterText(const std::string& text, const fort::PellinPtr& pellin = nullptr,
                                  bool plural = false, const fort::PellinList& killedPellins = {},
                                  const map::SquareList& squares = {});
    static std::string filterText(const char* text, const fort::PellinPtr& pellin = nullptr,
                                  bool plural = false, const fort::PellinList& killedPellins = {},
                                  const map::SquareList& squares = {});

    // The tutorial's number tags and the city. Needs a running game.
    static std::string replaceTutorialVariables(const std::string& text);

    // "the police station", or "the farm and 二 apartments", plain text.
    static std::string listSquares(const map::SquareList& squares);

    static std::string redText(const std::string& text);
    static std::string blueText(const std::string& text);

    // A value from data made safe to stand in simple HTML, brackets included.
    static std::string escape(const std::string& text);
};

}  // namespace tolvane2::game
