// Painting that does not make the program grow. Qt's styles keep what they
// draw in QPixmapCache under keys made from the identity of the palette or
// icon they draw with (its cacheKey), not from its colours; the keys stay
// after their pictures have been dropped. A window built anew for every error,
// a palette copied for every paint, or an icon made for every message box
// would each add new keys for as long as the program runs. What follows keeps
// one palette and one icon for each look, so the same look finds the same keys.
#pragma once

#include <QPalette>

class QMenu;
class QWidget;

namespace platform {

// The palette kept for these colours (all groups and roles compared), made on
// the first request; it has the current colour group of `palette`. Every brush
// of it is set explicitly, so a widget given it keeps it as it is instead of
// resolving it into a copy of its own. The program has a handful of looks, so
// only a handful are ever kept.
QPalette steadyPalette(const QPalette& palette);

// Gives `window` and every widget inside it the kept palette with the colours
// it has now: nothing looks different, and the next window built the same way
// paints with the very same palettes. Call it once the window's controls are
// built; controls added later get palettes of their own again.
void keepPalettes(QWidget& window);

// Wraps the application's style (the one Qt would choose, or the one asked for
// on the command line) in one that draws exactly as it does but keeps one
// palette for the highlighted items of menus, which the style copies on every
// paint, and one icon for each standard icon (the buttons of message boxes and
// dialogs ask for theirs anew each time). Call it once, after the application
// object is made.
void installSteadyStyle();

// Qt links a popup's window to the application each time the popup takes the
// focus, and does not undo the link when the popup closes and its window is
// taken down. A menu that lives as long as its window would collect one link
// per popup: this drops the links of a closed menu and of its submenus.
void releaseClosedMenu(QMenu& menu);

} // namespace platform
