// The help message, shown by the floating toolbar and by every converter window.
#pragma once

namespace shell {

// Information box "Help File"; returns when the user has closed it.
void showHelpMessage();

} // namespace shell
