// The measures of frmLength: Angle, Energy and Length, sharing cyResult.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& angleMeasure();
const Measure& energyMeasure();
const Measure& lengthMeasure();

// frmLength's "&Units" menu: the three measures with their separators.
std::span<const UnitsEntry> lengthWindowUnits();

} // namespace measures
