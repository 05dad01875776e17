// The bare Qt Widgets program the program is measured against: one frameless
// window of the start-up box's size (6036 x 3600 twips, 402 x 240 pixels at
// 15 twips a pixel) holding a text label. Ends once the window is on the screen.
#include "bench/probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    bench::watchWindows([] {
        bench::reportShown();
        QCoreApplication::quit();
    });

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(402, 240);
    auto* label = new QLabel(QStringLiteral("Velmar's Conversions"), &window);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(window.rect());
    window.show();
    return application.exec();
}
