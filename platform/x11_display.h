// The X display the program is shown on.
#pragma once

#include <QByteArray>

namespace platform::x11 {

// The name of the X display this program's windows are on (":1.0", say), as
// Qt opened it: from the -display argument when the program was started with
// one, from DISPLAY otherwise. Empty when the program is not shown on an X
// display or the name cannot be had.
QByteArray displayName();

// The root window of the screen Qt opened on that display, known without
// asking the X server; 0 when the program is not shown on an X display.
quint32 rootWindow();

} // namespace platform::x11
