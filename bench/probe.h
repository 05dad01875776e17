// What the benchmark programs report to the benchmark runner: one line
// "key value" on standard output for each figure, written as it is known.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace bench {

// Watches every window's painting from now on. `firstShown` runs once, from
// the event loop, right after the first window has been painted on the screen.
void watchWindows(std::function<void()> firstShown);

// Runs the event loop until the window has been painted on the screen;
// false when that did not happen within five seconds.
bool waitShown(const QWidget& window);

// The process's peak resident memory (VmHWM) in kB.
long long peakMemoryKb();

void report(const char* key, long long value);
void report(const char* key, const QString& value);

// Reports the platform and the Qt version, then "shown", the moment the runner
// takes as the first window on the screen, then the peak memory "startup-kb".
void reportShown();

} // namespace bench
