// Velmar's Conversions: starts with the start-up box and runs until the
// program is ended from one of its windows.
#include "app/launch.h"

#include <QApplication>

int main(int argc, char** argv)
{
    app::choosePlatform();
    QApplication application(argc, argv);
    app::launch();
    return application.exec();
}
