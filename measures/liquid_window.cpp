/*
 * Gives frmLiquid's "&Units" menu entries as a span, which here is empty.
 */
#include "measures/liquid_window.h"

namespace measures {

std::span<const UnitsEntry> liquidWindowUnits()
{
    return {};
}

} // namespace measures
