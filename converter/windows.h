// The six converter windows.
#pragma once

namespace converter {

// Makes the six converter windows known to the window registry by their names.
void registerWindows();

} // namespace converter
