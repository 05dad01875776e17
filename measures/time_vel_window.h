// The measures of frmTime_Vel: Velocity and Time, sharing cyResult.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& velocityMeasure();
const Measure& timeMeasure();

// frmTime_Vel's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> timeVelWindowUnits();

} // namespace measures
