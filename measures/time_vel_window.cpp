/*
 * Supplies frmTime_Vel's Units menu list, which here is returned empty.
 */
#include "measures/time_vel_window.h"

namespace measures {

std::span<const UnitsEntry> timeVelWindowUnits()
{
    return {};
}

} // namespace measures
