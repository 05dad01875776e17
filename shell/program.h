// The program's windows and its start.
#pragma once

namespace shell {

// Makes every window of the program known to the window registry.
void registerWindows();
// Shows the start-up box.
void start();

} // namespace shell
