// Every measure of the program, by the converter window that holds it.
#pragma once

#include "measures/units_host.h"

class QMenu;

namespace measures {

// Fills a window's "&Units" menu with the measures of that window, in menu
// order, and wires their title, source and target handlers to the host.
void fillUnitsMenu(QMenu& units, const QString& windowName, UnitsHost& host);

} // namespace measures
