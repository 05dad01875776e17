/*
 * Reports a failure that reached an entry guard in a message box titled with the program's name.
 * Neither function lets an exception escape.
 */
#include "platform/entry.h"

#include <QDebug>

namespace platform {

void reportUntrapped(const RuntimeError& error) noexcept
{
    try {
        messageBox(MsgIcon::Exclamation, QString::fromLatin1(kAppTitle), error.text());
    } catch (...) {
        qWarning("run-time error %d: %s", error.number(), qPrintable(error.text()));
    }
}

void reportUnexpected(const char* what) noexcept
{
    try {
        // Logged first, so the failure is kept even when showing the box throws.
        qWarning("unexpected failure: %s", what);
        messageBox(MsgIcon::Exclamation, QString::fromLatin1(kAppTitle),
                   QString::fromUtf8(what));
    } catch (...) {
    }
}

} // namespace platform
