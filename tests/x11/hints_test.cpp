// The hints the windows give the window manager, as the X server holds them.
#include "x11_fixture.h"
