// The program's start, shared by main() and the benchmark, which must start
// exactly as the program does.
#pragma once

namespace app {

// Windows are placed by the program and the toolbar stays on top, which
// Wayland refuses: asks for X11 when an X display is there and nothing else
// was chosen. Call before the application object exists.
void choosePlatform();

// Names the program, makes its windows known and shows the start-up box.
// Call once the application object exists, before its event loop runs.
void launch();

} // namespace app
