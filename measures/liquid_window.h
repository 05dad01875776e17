// The measures of frmLiquid: Liquid and Power, each with its own result value.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& liquidMeasure(); // writes cyLiquid
const Measure& powerMeasure();  // writes cyPower

// frmLiquid's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> liquidWindowUnits();

} // namespace measures
