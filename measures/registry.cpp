/*
 * Keeps the one list of converter windows with their menu entries, and fills a window's "&Units"
 * menu by walking that window's entries in order, sending measures to addMeasure and separators to
 * the platform menu code.
 */
#include "measures/registry.h"

#include "measures/length_window.h"
#include "measures/liquid_window.h"
#include "measures/mechanism.h"
#include "measures/square_window.h"
#include "measures/temperature_window.h"
#include "measures/time_vel_window.h"
#include "measures/weight_window.h"
#include "platform/menu.h"

#include <QMenu>

namespace measures {

std::span<const WindowMeasures> windowMeasures()
{
    static const WindowMeasures windows[] = {
        {"frmLength", lengthWindowUnits()},
        {"frmSquare", squareWindowUnits()},
        {"frmLiquid", liquidWindowUnits()},
        {"frmTemperature", temperatureWindowUnits()},
        {"frmTime_Vel", timeVelWindowUnits()},
        {"frmWeight", weightWindowUnits()},
    };
    return windows;
}

void fillUnitsMenu(QMenu& units, const QString& windowName, UnitsHost& host)
{
    for (const WindowMeasures& window : windowMeasures()) {
        // The loop does not stop at a match, so every row with this name is filled; an unknown
        // name leaves the menu as it was.
        if (windowName != QLatin1String(window.window))
            continue;
        for (const UnitsEntry& entry : window.units) {
            // A null measure pointer marks a separator row.
            if (entry.measure)
                addMeasure(units, *entry.measure, host);
            else
                platform::addSeparator(units, QString::fromUtf8(entry.separator));
        }
    }
}

} // namespace measures
