#include "platform/x11_display.h"

#include <QGuiApplication>

// Xlib's macros (Status, None, Bool, ...) clash with Qt's names: after Qt.
#include <X11/Xlib.h>

namespace platform::x11 {

QByteArray displayName()
{
#if QT_CONFIG(xcb)
    const auto* app = qGuiApp;
    const auto* native = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = native ? native->display() : nullptr;
    if (!display)
        return {};
    // Xlib keeps the name it connected with, whatever DISPLAY says now.
    const char* name = XDisplayString(display);
    return name ? QByteArray(name) : QByteArray();
#else
    return {};
#endif
}

} // namespace platform::x11
