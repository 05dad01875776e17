// The measures of frmSquare: Area and Mass Density.
#pragma once

#include "measures/measure.h"

#include <span>

namespace measures {

// frmSquare's "&Units" menu: its measures with their separators.
std::span<const UnitsEntry> squareWindowUnits();

} // namespace measures
