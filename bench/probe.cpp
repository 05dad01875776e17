#include "bench/probe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace bench {

namespace {

// Notes the windows that have painted. A window paints in one go, itself and
// its children, and hands the result to the screen before the event loop
// runs again: a call queued from its first paint runs once it is on the screen.
class PaintWatch : public QObject {
public:
    std::function<void()> firstShown;
    QSet<const QWidget*> painted;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted.insert(static_cast<QWidget*>(watched)->window());
            if (firstShown)
                QTimer::singleShot(0, std::exchange(firstShown, nullptr));
        }
        return false;
    }
};

PaintWatch& watch()
{
    static auto* w = new PaintWatch;
    return *w;
}

} // namespace

void watchWindows(std::function<void()> firstShown)
{
    watch().firstShown = std::move(firstShown);
    QCoreApplication::instance()->installEventFilter(&watch());
}

bool waitShown(const QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    while (!watch().painted.contains(&window)) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    // Whatever the paint queued runs too, as it would before the next user action.
    QCoreApplication::processEvents();
    return true;
}

long long peakMemoryKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

void report(const char* key, long long value)
{
    std::printf("%s %lld\n", key, value);
    std::fflush(stdout);
}

void report(const char* key, const QString& value)
{
    std::printf("%s %s\n", key, qPrintable(value));
    std::fflush(stdout);
}

void reportShown()
{
    std::printf("shown\n");
    std::fflush(stdout);
    report("platform", QGuiApplication::platformName());
    report("qt", QString::fromLatin1(qVersion()));
    report("startup-kb", peakMemoryKb());
}

} // namespace bench
