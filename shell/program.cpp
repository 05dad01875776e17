/*
 * Registers each shell window under its name with a factory, so that platform::form can create the
 * window by that name, and starts the program by showing the start-up box from the platform entry.
 */
#include "shell/program.h"

#include "shell/about_box.h"
#include "shell/chart_windows.h"
#include "shell/floating_toolbar.h"
#include "shell/intro_box.h"

#include "platform/entry.h"

namespace shell {

void registerWindows()
{
    platform::registerForm(QStringLiteral("frmIntroBox"), [] { return new IntroBox; });
    platform::registerForm(QStringLiteral("frmFloatIngToolBar"), [] { return new FloatingToolBar; });
    platform::registerForm(QStringLiteral("frmAboutBox"), [] { return new AboutBox; });
    // Each chart window is registered under its own design's name, and its factory builds the
    // window from that design.
    for (const ChartWindow::Design* design :
         {&ChartWindow::kDewPoint, &ChartWindow::kHeatIndex, &ChartWindow::kWindChill}) {
        platform::registerForm(QString::fromLatin1(design->name),
                               [design] { return new ChartWindow(*design); });
    }
}

void start()
{
    platform::entry([] { platform::form(QStringLiteral("frmIntroBox")).showForm(); });
}

} // namespace shell
