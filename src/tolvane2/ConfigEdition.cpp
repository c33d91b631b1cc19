// The edition this program is built as. Nothing else knows it at compile time: every other file
// reads Config::BUILD, so each edition is this file compiled once and the same objects linked again.
#include "tolvane2/Config.h"

#ifndef TOLVANE2_BUILD_KIND
#define TOLVANE2_BUILD_KIND "primary"
#endif
static_assert(tolvane2::detail::isKnownBuildKind(TOLVANE2_BUILD_KIND),
              "TOLVANE2_BUILD_KIND must be primary, mobile, faldris, morvent, zantro or qev");

namespace tolvane2 {

// Nothing else may be defined here: a program linking another edition's copy of this file must not
// pull this one out of the rules library for some other symbol.
const std::string Config::BUILD = TOLVANE2_BUILD_KIND;

}  // namespace tolvane2
