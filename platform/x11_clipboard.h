// Reading the clipboard of an X server with one request and one bounded wait.
//
// Qt's own reading asks the owner of the clipboard for its formats and then
// tries several text formats in turn, waiting up to five seconds for each, and
// an owner that never answers reads as an empty clipboard. Here the text is
// asked for once, on a connection of our own (Qt reads its connection on a
// thread of its own, so its events cannot be waited for here), and a silent or
// vanished owner is told apart from a clipboard that holds no text.
#pragma once

#include <QString>

namespace platform::x11 {

struct ClipboardRead {
    enum class Status {
        Text,        // the owner answered with this text
        NoText,      // nobody owns the clipboard, or its owner has no text
        Failed,      // the owner did not answer in time or went away
        Unavailable, // no X server to ask: read the clipboard some other way
    };
    Status status = Status::Unavailable;
    QString text;
};

// Asks the owner of a selection ("CLIPBOARD" or "PRIMARY") for its text and
// waits at most `timeoutMs` for each step of the answer (the whole answer, or
// each piece of a large one). Never call it while this program owns the
// selection: nothing would answer while the caller waits.
ClipboardRead readClipboard(const char* selection, int timeoutMs);

} // namespace platform::x11
