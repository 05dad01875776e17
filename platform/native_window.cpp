#include "platform/native_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

FrameSource g_frameSource;

xcb_connection_t* x11Connection()
{
    if (!onX11())
        return nullptr;
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_atom_t motifHintsAtom(xcb_connection_t* connection)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom != XCB_ATOM_NONE)
        return atom;
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

} // namespace

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::optional<MotifHints> titleOnlyMotifHints(Qt::WindowFlags flags)
{
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    if (flags.testFlag(Qt::FramelessWindowHint) || !flags.testFlag(Qt::CustomizeWindowHint)
        || !flags.testFlag(Qt::WindowTitleHint) || (flags & buttons))
        return std::nullopt;
    // Moved by its title bar; sized only by the program, which the size hints
    // already tell the window manager.
    return MotifHints{kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncResize,
                      kMwmDecorBorder | kMwmDecorTitle, 0, 0};
}

void applyMotifHints(QWidget& window)
{
    const std::optional<MotifHints> hints = titleOnlyMotifHints(window.windowFlags());
    xcb_connection_t* connection = hints ? x11Connection() : nullptr;
    if (!connection || !window.windowHandle())
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, static_cast<quint32>(hints->size()), hints->data());
    xcb_flush(connection);
}

std::optional<QMargins> windowManagerFrame(const QWidget& window)
{
    // Offscreen windows pretend to have a frame of their own; only a real
    // window manager's counts.
    if (!onX11())
        return std::nullopt;
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible())
        return std::nullopt;
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return std::nullopt;
    return frame;
}

void setFrameSource(FrameSource source)
{
    g_frameSource = std::move(source);
}

std::optional<QMargins> frameOf(const QWidget& window)
{
    return g_frameSource ? g_frameSource(window) : windowManagerFrame(window);
}

} // namespace platform
