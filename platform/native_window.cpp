#include "platform/native_window.h"

#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The atoms this file speaks of, interned together the first time one is
// needed: one round trip to the X server, made only by a window that needs
// one of them.
struct Atoms {
    xcb_atom_t netWmState = XCB_ATOM_NONE;
    xcb_atom_t netWmStateAbove = XCB_ATOM_NONE;
    xcb_atom_t netFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t netSupported = XCB_ATOM_NONE;
    xcb_atom_t motifWmHints = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* connection)
{
    static const Atoms interned = [connection] {
        const std::array<const char*, 5> names{"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_FRAME_EXTENTS",
                                               "_NET_SUPPORTED", "_MOTIF_WM_HINTS"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, names.size()> got{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            got[i] = XCB_ATOM_NONE;
            if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
                got[i] = reply->atom;
                std::free(reply);
            }
        }
        return Atoms{got[0], got[1], got[2], got[3], got[4]};
    }();
    return interned;
}

// The X window a widget shows on now. The widget's own winId() is the id its
// native window had when it was made.
xcb_window_t nativeId(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? static_cast<xcb_window_t>(handle->winId()) : xcb_window_t{XCB_WINDOW_NONE};
}

// The first `longest` 32-bit items of a window's property of the given type
// (ATOM, CARDINAL), empty when the window has no such property.
std::vector<uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type, uint32_t longest)
{
    std::vector<uint32_t> items;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, longest);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == type) {
            const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            items.assign(values, values + reply->value_len);
        }
        std::free(reply);
    }
    return items;
}

// _NET_WM_STATE of a window that is not mapped, with the above state added or
// taken out and every other state kept.
void writeAboveState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t above,
                     bool topmost)
{
    std::vector<xcb_atom_t> states = property32(connection, window, netWmState, XCB_ATOM_ATOM, 1024);
    std::erase(states, above);
    if (topmost)
        states.push_back(above);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

// Asks the window manager to add or remove the above state of a mapped window.
void requestAboveState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmState, xcb_atom_t above,
                       bool topmost)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = netWmState;
    message.data.data32[0] = topmost ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    message.data.data32[1] = above;
    message.data.data32[3] = 1; // from a normal program
    xcb_send_event(connection, 0, x11::rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

// The frame the window manager says it has put around a window, in its
// _NET_FRAME_EXTENTS (left, right, top, bottom); nullopt while it has said
// nothing.
std::optional<QMargins> statedFrame(xcb_connection_t* connection, xcb_window_t window)
{
    const std::vector<uint32_t> e
        = property32(connection, window, atoms(connection).netFrameExtents, XCB_ATOM_CARDINAL, 4);
    if (e.size() != 4)
        return std::nullopt;
    return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
}

// Whether the window manager running says it states the frames it puts
// around windows (_NET_FRAME_EXTENTS in _NET_SUPPORTED on the root window).
bool framesAreStated(xcb_connection_t* connection)
{
    const Atoms& a = atoms(connection);
    const std::vector<xcb_atom_t> supported
        = property32(connection, x11::rootWindow(), a.netSupported, XCB_ATOM_ATOM, 4096);
    return a.netFrameExtents != XCB_ATOM_NONE && std::ranges::find(supported, a.netFrameExtents) != supported.end();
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
    const xcb_atom_t atom = atoms(connection).motifWmHints;
    if (atom == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, nativeId(window), atom, atom, 32,
                        static_cast<quint32>(hints->size()), hints->data());
    xcb_flush(connection);
}

void createNativeWindow(QWidget& window)
{
    if (window.testAttribute(Qt::WA_WState_Created))
        return;
    const Qt::WindowFlags flags = window.windowFlags();
    if (!onX11() || !flags.testFlag(Qt::WindowStaysOnTopHint)) {
        window.winId();
        return;
    }
    window.overrideWindowFlags(flags & ~Qt::WindowStaysOnTopHint);
    window.winId();
    window.overrideWindowFlags(flags);
}

bool setNativeTopmost(QWidget& window, bool topmost)
{
    xcb_connection_t* connection = x11Connection();
    const QWindow* handle = window.windowHandle();
    if (!connection || !handle || !window.testAttribute(Qt::WA_WState_Created))
        return false;
    const Atoms& a = atoms(connection);
    if (a.netWmState == XCB_ATOM_NONE || a.netWmStateAbove == XCB_ATOM_NONE)
        return true;
    if (handle->isVisible())
        requestAboveState(connection, nativeId(window), a.netWmState, a.netWmStateAbove, topmost);
    else
        writeAboveState(connection, nativeId(window), a.netWmState, a.netWmStateAbove, topmost);
    xcb_flush(connection);
    return true;
}

std::optional<QMargins> windowManagerFrame(const QWidget& window)
{
    // Offscreen windows pretend to have a frame of their own; only a real
    // window manager's counts.
    if (!onX11())
        return std::nullopt;
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->isVisible() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return std::nullopt;
    // The window manager's own word on the frame, where it gives one. Qt
    // falls back on measuring the window's parent while that word is still
    // missing, and between taking the window in and sizing the frame around
    // it the parent is not yet the frame: a window placed by that reading
    // would stay where it fell.
    QMargins frame;
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t id = nativeId(window);
    if (const std::optional<QMargins> stated = connection ? statedFrame(connection, id) : std::nullopt)
        frame = *stated;
    else if (connection && framesAreStated(connection))
        return std::nullopt;
    else
        frame = handle->frameMargins();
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
