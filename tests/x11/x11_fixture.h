// The fixture of the tests on a real X server: the program's windows on the
// screen the server has, and what the server itself says about them, read
// over a connection of the test's own.
#pragma once

#include "support/test_desktop.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace x11_testing {

// A connection of the test's own to the X server the program runs on.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    xcb_connection_t* connection() const { return m_conn; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t atom(const char* name) const;
    QString atomName(xcb_atom_t atom) const;

    // A property of 32-bit items (CARDINAL, ATOM, WINDOW, or the Motif
    // hints), empty when the window has none.
    std::vector<quint32> property32(xcb_window_t window, const char* name) const;
    // The names of the states in the window's _NET_WM_STATE.
    QStringList netWmState(xcb_window_t window) const;
    // _MOTIF_WM_HINTS as the window manager reads it.
    std::optional<std::array<quint32, 5>> motifHints(xcb_window_t window) const;
    // Whether the window is mapped with all its ancestors.
    bool viewable(xcb_window_t window) const;
    // The window the window manager calls active (_NET_ACTIVE_WINDOW).
    xcb_window_t activeWindow() const;
    // The outer frame the window manager has put around a window, in pixels:
    // its client area on the screen widened by _NET_FRAME_EXTENTS.
    QRect outerFrame(xcb_window_t window) const;
    // The screen's size in pixels.
    QSize screenSize() const;
    // The pixels of a window as the server holds them (24 bits a pixel),
    // null when they cannot be read.
    QImage pixels(xcb_window_t window) const;

private:
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    QSize m_screen;
};

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

// The X window of a top-level widget as the platform knows it now (not the
// id the widget remembers from its creation).
xcb_window_t nativeWindow(const QWidget& window);

// GUI tests on the X server's own screen.
class X11Test : public testing_support::GuiTest {
protected:
    void SetUp() override;

    XServer x;
};

} // namespace x11_testing
