// The measures of frmTime_Vel: Time and Velocity.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

// frmTime_Vel's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> timeVelWindowUnits();

} // namespace measures
