// The measures of frmWeight: Volume and Dry Weight.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

// frmWeight's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> weightWindowUnits();

} // namespace measures
