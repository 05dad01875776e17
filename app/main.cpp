// Velmar's Conversions: starts with the start-up box and runs until the
// program is ended from one of its windows.
#include "converter/windows.h"
#include "shell/pictures.h"
#include "shell/program.h"

#include "platform/desktop.h"
#include "platform/steady_style.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    // Windows are placed by the program and the toolbar stays on top, which
    // Wayland refuses: ask for X11 when an X display is there and nothing else was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    // Qt's style as it is, kept from filling its picture cache as the hours go by.
    platform::installSteadyStyle();
    QApplication::setApplicationName(QString::fromLatin1(platform::kProductName));
    QApplication::setApplicationVersion(QString::fromLatin1(platform::kVersion));
    QApplication::setWindowIcon(shell::programIcon());
    // Only ending the program ends it, never the closing of its last window.
    QApplication::setQuitOnLastWindowClosed(false);

    shell::registerWindows();
    converter::registerWindows();
    shell::start();
    return app.exec();
}
