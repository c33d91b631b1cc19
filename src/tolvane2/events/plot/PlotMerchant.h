#pragma once
// The merchant story line: a travelling trader and his wares. Its steps give nothing yet.
#include "tolvane2/events/plot/Plot.h"

namespace tolvane2::events::plot {

class PlotMerchant : public Plot {};

}  // namespace tolvane2::events::plot
