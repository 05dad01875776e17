// The measures of frmTemperature: Force, Pressure and Temperature, each with
// its own result value (cyForce, cyPressure, cyTemperature).
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& forceMeasure();
const Measure& pressureMeasure();
// Converts by formula; "To Fahrenheit" keeps and shows its result undivided.
const Measure& temperatureMeasure();

// frmTemperature's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> temperatureWindowUnits();

} // namespace measures
