/*
 * Gives the primary screen's size in twips, 1440 to the inch, from its logical DPI (96 dpi gives
 * 15 twips per pixel), unless a test has put fake metrics in place, which are returned until
 * cleared.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace platform {

namespace {
std::optional<ScreenMetrics> g_fake;
}

ScreenMetrics screen()
{
    if (g_fake)
        return *g_fake;
    ScreenMetrics m;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) {
        // With no screen the size is 9600 by 7200 twips, which is 640 by 480 pixels at the default
        // 15 twips per pixel.
        m.width = 9600;
        m.height = 7200;
        return m;
    }
    const double dpiX = s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
    const double dpiY = s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
    m.twipsPerPixelX = std::max(1.0, std::round(1440.0 / dpiX));
    m.twipsPerPixelY = std::max(1.0, std::round(1440.0 / dpiY));
    m.width = s->geometry().width() * m.twipsPerPixelX;
    m.height = s->geometry().height() * m.twipsPerPixelY;
    return m;
}

void setFakeScreen(const ScreenMetrics& metrics)
{
    g_fake = metrics;
}

void clearFakeScreen()
{
    g_fake.reset();
}

} // namespace platform
