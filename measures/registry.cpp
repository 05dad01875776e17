#include "measures/registry.h"

#include "measures/length_window.h"
#include "measures/mechanism.h"
#include "platform/menu.h"

#include <QMenu>

namespace measures {

std::span<const WindowMeasures> windowMeasures()
{
    static const WindowMeasures windows[] = {
        {"frmLength", lengthWindowUnits()},
    };
    return windows;
}

void fillUnitsMenu(QMenu& units, const QString& windowName, UnitsHost& host)
{
    for (const WindowMeasures& window : windowMeasures()) {
        if (windowName != QLatin1String(window.window))
            continue;
        for (const UnitsEntry& entry : window.units) {
            if (entry.measure)
                addMeasure(units, *entry.measure, host);
            else
                platform::addSeparator(units, QString::fromUtf8(entry.separator));
        }
    }
}

} // namespace measures
