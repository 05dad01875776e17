#include "measures/square_window.h"

namespace measures {

std::span<const UnitsEntry> squareWindowUnits()
{
    return {};
}

} // namespace measures
