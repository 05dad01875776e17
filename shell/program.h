// The program's windows and its start. The shell's windows, by name:
// "frmIntroBox" (start-up box), "frmFloatIngToolBar" (floating toolbar),
// "frmAboutBox" (About box, shown without waiting), and the chart windows
// "frmDewPoint", "frmHeatIndex", "frmWindChill" (placed in the bottom-left
// corner when they load). Address them through platform::form(name).
#pragma once

namespace shell {

// Makes every window of the shell known to the window registry.
void registerWindows();
// Shows the start-up box.
void start();

} // namespace shell
