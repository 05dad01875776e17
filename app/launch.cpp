#include "app/launch.h"

#include "converter/windows.h"
#include "shell/pictures.h"
#include "shell/program.h"

#include "platform/desktop.h"
#include "platform/steady_style.h"
#include "platform/window_pixels.h"

#include <QApplication>

namespace app {

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void launch()
{
    // Qt's style as it is, kept from filling its picture cache as the hours go by.
    platform::installSteadyStyle();
    QApplication::setApplicationName(QString::fromLatin1(platform::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(platform::kVersion));
    // Only ending the program ends it, never the closing of its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::releasePixelsOfHiddenWindows();

    shell::registerWindows();
    converter::registerWindows();
    shell::start();
    // The start-up box has drawn the icon for itself by now.
    QApplication::setWindowIcon(shell::programIcon());
}

} // namespace app
