/*
 * Supplies the weight window's Units menu entries as an empty span.
 */
#include "measures/weight_window.h"

namespace measures {

std::span<const UnitsEntry> weightWindowUnits()
{
    return {};
}

} // namespace measures
