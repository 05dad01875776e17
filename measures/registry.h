// Every measure of the program, by the converter window that holds it.
#pragma once

#include "measures/measure.h"
#include "measures/units_host.h"

#include <span>

class QMenu;

namespace measures {

// A converter window's "&Units" menu: its measures and separators, in menu order.
struct WindowMeasures {
    const char* window;
    std::span<const UnitsEntry> units;
};

// The windows whose measures are known.
std::span<const WindowMeasures> windowMeasures();

// Fills a window's "&Units" menu with the measures of that window, in menu
// order, and wires their title, source and target handlers to the host.
void fillUnitsMenu(QMenu& units, const QString& windowName, UnitsHost& host);

} // namespace measures
