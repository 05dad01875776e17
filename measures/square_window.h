// The measures of frmSquare: Mass Density and Area, each with its own result
// value (cyDensity, cyArea).
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& densityMeasure();
const Measure& areaMeasure();

// frmSquare's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> squareWindowUnits();

} // namespace measures
