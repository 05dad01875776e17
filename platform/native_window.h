// What the window system adds to a top-level window: the frame a window
// manager puts around it and the decorations it is asked to draw. Everything
// here is inert where there is no X server (offscreen) or no window manager.
#pragma once

#include <QMargins>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// Whether the program runs on an X server (Qt's xcb platform).
bool onX11();

// The Motif window-manager hints, as the window manager reads them from
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
using MotifHints = std::array<quint32, 5>;

inline constexpr quint32 kMwmHintsFunctions = 1u << 0;
inline constexpr quint32 kMwmHintsDecorations = 1u << 1;
inline constexpr quint32 kMwmFuncResize = 1u << 1;
inline constexpr quint32 kMwmFuncMove = 1u << 2;
inline constexpr quint32 kMwmFuncMinimize = 1u << 3;
inline constexpr quint32 kMwmFuncMaximize = 1u << 4;
inline constexpr quint32 kMwmFuncClose = 1u << 5;
inline constexpr quint32 kMwmDecorBorder = 1u << 1;
inline constexpr quint32 kMwmDecorTitle = 1u << 3;
inline constexpr quint32 kMwmDecorMenu = 1u << 4;
inline constexpr quint32 kMwmDecorMinimize = 1u << 5;
inline constexpr quint32 kMwmDecorMaximize = 1u << 6;

// The hints for a window with a title bar and no buttons at all: no window
// menu, no minimise, maximise or close, stated both as decorations and as
// functions. Qt states a title bar without buttons through the functions
// alone and leaves the decorations to the window manager, which then may draw
// every button. nullopt for any other kind of window, whose hints Qt gets right.
std::optional<MotifHints> titleOnlyMotifHints(Qt::WindowFlags flags);

// Writes the hints above on the window's native window when it is such a
// window and the program runs on X11; does nothing otherwise. Qt writes its own
// whenever the native window is created or its flags change, so call this
// after each of those.
void applyMotifHints(QWidget& window);

// Makes the native window of a top-level widget if it has none. On X11 it is
// made without Qt's stay-on-top flag, whatever the widget's flags say: Qt
// makes a new native window at the next showing of any window whose
// stay-on-top flag it changed, so the topmost state of the program's windows
// is the program's own business on X11: state it with setNativeTopmost
// before the window is first shown.
void createNativeWindow(QWidget& window);

// The topmost state on X11, told to the window manager directly: in
// _NET_WM_STATE of a window that is not mapped, which the window manager reads
// when the window is mapped, and by a request to the window manager for a
// mapped one. Does nothing but return false off X11 or before the native
// window is made; the caller then leaves it to Qt.
bool setNativeTopmost(QWidget& window, bool topmost);

// The frame a window manager has put around a shown top-level window, in
// pixels, or nullopt while nothing frames it: not shown yet, offscreen, a bare
// X server, a window without a border, or a window manager that has not yet
// said how wide the frame it is putting around the window is.
std::optional<QMargins> windowManagerFrame(const QWidget& window);

// Where the windows learn their frames from: windowManagerFrame unless a test
// has put its own source in place; an empty source puts the real one back.
using FrameSource = std::function<std::optional<QMargins>(const QWidget&)>;
void setFrameSource(FrameSource source);
std::optional<QMargins> frameOf(const QWidget& window);

} // namespace platform
