// Windows that are hidden keep no pixels: a window hands back the pixels it
// was drawn into when it is hidden (not when it is minimised), and paints
// itself anew when it is shown again. The program hides most of its windows
// for most of a run.
#pragma once

namespace platform {

// From now on, for every window of the application.
void releasePixelsOfHiddenWindows();

} // namespace platform
