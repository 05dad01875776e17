// The one mechanism of every measure: builds a measure's menus from its table
// and runs its title, source and target handlers.
#pragma once

#include "measures/measure.h"
#include "measures/units_host.h"

class QMenu;

namespace measures {

// Adds the measure's title item, with the menu tree of its table, to a
// window's "&Units" menu and wires the handlers to the host:
// - opening the title item writes the measure's title on ToolBar;
// - a source item becomes the measure's only checked source item, its own
//   target item the only disabled target item, and its name goes on Label2;
// - a target item writes its name on Label3, converts the typed value from the
//   checked source unit (if any) into the measure's result value, and shows
//   that value in Text2.
// A handler runs as the window's event procedure "+<item name>_Click", traced
// where the host has a trace source. Returns the title item's submenu.
QMenu* addMeasure(QMenu& units, const Measure& measure, UnitsHost& host);

// The text the result box shows for a result value.
QString shownNumber(platform::Currency result, double divisor = 100.0);

} // namespace measures
