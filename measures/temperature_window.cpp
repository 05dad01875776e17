#include "measures/temperature_window.h"

namespace measures {

std::span<const UnitsEntry> temperatureWindowUnits()
{
    return {};
}

} // namespace measures
