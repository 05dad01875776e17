// The measures of frmWeight: Dry Weight and Volume, sharing cyResult.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

const Measure& dryWeightMeasure();
const Measure& volumeMeasure();

// frmWeight's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> weightWindowUnits();

} // namespace measures
