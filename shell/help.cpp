/*
 * Shows the program's help message as an information box titled "Help File".
 */
#include "shell/help.h"

#include "platform/desktop.h"

namespace shell {

void showHelpMessage()
{
    platform::messageBox(platform::MsgIcon::Information, QStringLiteral("Help File"),
                         QStringLiteral("Please consult the WordPad document for help with this program. Thank you."));
}

} // namespace shell
