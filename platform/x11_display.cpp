#include "platform/x11_display.h"

#include <QGuiApplication>

// Xlib's macros (Status, None, Bool, ...) clash with Qt's names: after Qt.
#include <X11/Xlib.h>

namespace platform::x11 {

namespace {

Display* qtDisplay()
{
#if QT_CONFIG(xcb)
    const auto* app = qGuiApp;
    const auto* native = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return native ? native->display() : nullptr;
#else
    return nullptr;
#endif
}

} // namespace

QByteArray displayName()
{
    Display* display = qtDisplay();
    if (!display)
        return {};
    // Xlib keeps the name it connected with, whatever DISPLAY says now. (The
    // macros read the display's own record: no call into Xlib.)
    const char* name = DisplayString(display);
    return name ? QByteArray(name) : QByteArray();
}

quint32 rootWindow()
{
    Display* display = qtDisplay();
    return display ? static_cast<quint32>(DefaultRootWindow(display)) : 0;
}

} // namespace platform::x11
