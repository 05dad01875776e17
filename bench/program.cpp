// The program as main() starts it, measured: the start-up box on the screen,
// the toolbar's first converter button until all six converter windows exist,
// one conversion, and the peak memory once every window has been opened.
// Reports its figures as "key value" lines (probe.h) and ends.
#include "bench/probe.h"

#include "app/launch.h"
#include "converter/converter_window.h"
#include "converter/window_records.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/menu.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using converter::ConverterWindow;

// The toolbar's converter buttons, by index; 1 is the first from the left.
constexpr int kFirstConverterButton = 1;
constexpr int kLastConverterButton = 6;
// Timed conversions; the median is reported.
constexpr int kConversions = 301;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "benchmark: %s\n", what);
    std::_Exit(1);
}

void waitShown(const QWidget& window)
{
    if (!bench::waitShown(window))
        fail(qPrintable(window.objectName() + QStringLiteral(" was not shown")));
}

platform::Form& form(const char* name)
{
    return platform::form(QString::fromLatin1(name));
}

platform::PictureButton& toolbarButton(int index)
{
    for (auto* button : form("frmFloatIngToolBar").findChildren<platform::PictureButton*>()) {
        if (button->index() == index)
            return *button;
    }
    fail("no such toolbar button");
}

platform::MenuItem& menuItem(const ConverterWindow& window, const char* name)
{
    platform::MenuItem* item = window.menuItem(QString::fromLatin1(name));
    if (!item)
        fail(name);
    return *item;
}

// Waits for the converter window a toolbar button has just shown.
void waitConverterShown()
{
    for (const converter::WindowRecord& record : converter::windowRecords()) {
        const platform::Form* window = platform::loadedForm(QString::fromLatin1(record.name));
        if (window && window->isVisible())
            waitShown(*window);
    }
}

// From the start-up box as a double-click leaves it to the toolbar's first
// converter button, until that has loaded all six converter windows.
void measureConverterWindows()
{
    auto* picture = form("frmIntroBox").findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
    if (!picture)
        fail("no start-up picture");
    emit picture->doubleClicked();
    waitShown(form("frmFloatIngToolBar"));

    platform::PictureButton& first = toolbarButton(kFirstConverterButton);
    QElapsedTimer clock;
    clock.start();
    first.click();
    const qint64 elapsed = clock.nsecsElapsed();

    qsizetype items = 0;
    for (const converter::WindowRecord& record : converter::windowRecords()) {
        const platform::Form* window = platform::loadedForm(QString::fromLatin1(record.name));
        if (!window)
            fail("a converter window was not loaded");
        items += window->findChildren<platform::MenuItem*>().size();
    }
    bench::report("windows-ns", elapsed);
    bench::report("menu-items", items);
    waitConverterShown();
}

// A typed value converted by a target item into the text of the result box.
void measureConversion()
{
    ConverterWindow& window = ConverterWindow::window(QStringLiteral("frmLength"));
    window.text1().setText(QStringLiteral("1234.5"));
    menuItem(window, "FromDegrees").trigger();
    platform::MenuItem* targets[] = {&menuItem(window, "ToRadians"), &menuItem(window, "ToMinutes")};

    std::vector<qint64> times;
    QElapsedTimer clock;
    for (int i = 0; i < kConversions; ++i) {
        platform::MenuItem* target = targets[i % 2];
        window.text2().clear();
        clock.start();
        target->trigger();
        times.push_back(clock.nsecsElapsed());
        if (window.text2().text().isEmpty())
            fail("a conversion showed nothing");
    }
    std::nth_element(times.begin(), times.begin() + kConversions / 2, times.end());
    bench::report("conversion-ns", times[kConversions / 2]);
}

// Every window opened once: the six converter windows, the three charts and
// the About box.
void openEverything()
{
    for (int index = kFirstConverterButton; index <= kLastConverterButton; ++index) {
        toolbarButton(index).click();
        waitConverterShown();
    }
    const ConverterWindow& withCharts = ConverterWindow::window(QStringLiteral("frmTemperature"));
    const std::pair<const char*, const char*> charts[] = {
        {"mnuDewPoint", "frmDewPoint"}, {"mnuHeatIndex", "frmHeatIndex"}, {"mnuWindChill", "frmWindChill"}};
    for (const auto& [item, chart] : charts) {
        menuItem(withCharts, item).trigger();
        waitShown(form(chart));
    }
    for (auto* item : withCharts.menu().findChildren<platform::MenuItem*>()) {
        if (item->text() == QStringLiteral("About Velmar"))
            item->trigger();
    }
    waitShown(form("frmAboutBox"));
    bench::report("everything-kb", bench::peakMemoryKb());
}

} // namespace

int main(int argc, char** argv)
{
    app::choosePlatform();
    QApplication application(argc, argv);
    bench::watchWindows([] {
        bench::reportShown();
        measureConverterWindows();
        measureConversion();
        openEverything();
        platform::endProgram();
    });
    app::launch();
    return application.exec();
}
