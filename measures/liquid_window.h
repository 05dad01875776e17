// The measures of frmLiquid: Liquid and Power.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

// frmLiquid's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> liquidWindowUnits();

} // namespace measures
