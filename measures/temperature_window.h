// The measures of frmTemperature: Force, Pressure and Temperature.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

// frmTemperature's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> temperatureWindowUnits();

} // namespace measures
