// Reading the clipboard of an X server with one request and one bounded wait.
//
// Qt's own reading asks the owner of the clipboard for its formats and then
// tries several text formats in turn, waiting up to five seconds for each, and
// an owner that never answers reads as an empty clipboard. Here the text is
// asked for once, on a connection of our own to the display the program is
// shown on (Qt reads its connection on a thread of its own, so its events
// cannot be waited for here), and a silent or vanished owner is told apart
// from a clipboard that holds no text.
#pragma once

#include <QString>

namespace platform::x11 {

// A box holds at most this many characters (UTF-16 units). The reading stops
// once it has more: the text it gives is at most one UTF-16 unit longer, and
// never ends inside a character.
inline constexpr int kLongestBoxText = 32767;

struct ClipboardRead {
    enum class Status {
        Text,        // the owner answered with this text (at most kLongestBoxText + 1 units of it)
        NoText,      // nobody owns the selection, or its owner has no text (it refuses every
                     // text form, or answers with something that is not text)
        Failed,      // the owner did not deliver in time, went away, or broke off its answer
        Unavailable, // no X display to ask: read the selection some other way
    };
    Status status = Status::Unavailable;
    QString text;
};

// Asks the owner of a selection ("CLIPBOARD" or "PRIMARY") of the program's
// own X display for its text, as UTF8_STRING or, when the owner has no text in
// that form, as STRING. A byte order mark that begins a UTF-8 text is
// dropped. `timeoutMs` bounds the whole reading, from the first request to the
// last piece of a text sent in pieces. Never call it while this program
// owns the selection: nothing would answer while the caller waits.
ClipboardRead readClipboard(const char* selection, int timeoutMs);

} // namespace platform::x11
