#include "platform/x11_clipboard.h"

#include "platform/x11_display.h"

#include <QByteArray>
#include <QStringDecoder>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace platform::x11 {

namespace {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeReply>;

constexpr xcb_atom_t kString = XCB_ATOM_STRING; // Latin-1 text

// Characters enough to fill a box and to tell that the text was longer.
constexpr qsizetype kEnough = qsizetype{kLongestBoxText} + 1;

// One connection of our own, to the program's display, with an unseen window
// that receives the answer; both go when the reading ends, however it ends.
class Session {
public:
    Session(const QByteArray& display, const char* selectionName, Clock::time_point deadline)
        : m_deadline(deadline)
    {
        int screenNumber = 0;
        m_conn = xcb_connect(display.constData(), &screenNumber);
        if (xcb_connection_has_error(m_conn))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        m_window = xcb_generate_id(m_conn);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);

        // Each text form is asked for into a property of its own: an owner
        // still busy with an answer we gave up on writes nothing into the
        // next one.
        const std::array<const char*, 5> names{selectionName, "UTF8_STRING", "INCR", "VELMAR_CLIPBOARD_UTF8",
                                               "VELMAR_CLIPBOARD_STRING"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = xcb_intern_atom(m_conn, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, names.size()> atoms{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Owned<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(m_conn, cookies[i], nullptr));
            if (!r)
                return;
            atoms[i] = r->atom;
        }
        selection = atoms[0];
        utf8 = atoms[1];
        incr = atoms[2];
        utf8Property = atoms[3];
        stringProperty = atoms[4];
        m_ok = true;
    }
    ~Session()
    {
        // An owner still sending pieces learns from its next write that we
        // have gone.
        if (m_window) {
            xcb_destroy_window(m_conn, m_window);
            xcb_flush(m_conn);
        }
        xcb_disconnect(m_conn);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return m_ok && !xcb_connection_has_error(m_conn); }
    xcb_connection_t* conn() const { return m_conn; }
    xcb_window_t window() const { return m_window; }

    // The next event of the given type (an xcb_..._event_t and its code)
    // that `wanted` accepts, or nullopt when the deadline passes first, the
    // owner's window goes away or the connection breaks.
    template <class Event, class Wanted>
    std::optional<Event> waitFor(xcb_window_t owner, int type, Wanted wanted)
    {
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(m_conn)) {
                const Owned<xcb_generic_event_t> event(raw);
                const int got = event->response_type & ~0x80;
                if (got == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == owner)
                    return std::nullopt;
                if (got == type) {
                    const auto& e = *reinterpret_cast<const Event*>(event.get());
                    if (wanted(e))
                        return e;
                }
            }
            if (xcb_connection_has_error(m_conn))
                return std::nullopt;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    // The type, format and length of the answer on our window, read without
    // its value: the value comes in bytes_after.
    Owned<xcb_get_property_reply_t> peekProperty(xcb_atom_t property)
    {
        return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    }

    // At most `maxBytes` of the answer (rounded up to whole 32-bit units),
    // deleting it when that is all of it: in a piecewise transfer, that asks
    // the owner for the next piece.
    Owned<xcb_get_property_reply_t> takeProperty(xcb_atom_t property, std::uint32_t maxBytes)
    {
        const auto cookie = xcb_get_property(m_conn, 1, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                             maxBytes / 4 + (maxBytes % 4 != 0));
        Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_conn, cookie, nullptr));
        xcb_flush(m_conn);
        return reply;
    }

    void deleteProperty(xcb_atom_t property)
    {
        xcb_delete_property(m_conn, m_window, property);
        xcb_flush(m_conn);
    }

    xcb_atom_t selection = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
    xcb_atom_t utf8Property = XCB_NONE;
    xcb_atom_t stringProperty = XCB_NONE;

private:
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_window = XCB_NONE;
    Clock::time_point m_deadline;
    bool m_ok = false;
};

// The text as it comes, piece by piece, decoded as it comes (a character may
// be split between pieces), until it holds more than a box can.
class Text {
public:
    explicit Text(bool latin1)
        : m_latin1(latin1),
          // A byte order mark that begins a UTF-8 text is no character of it.
          m_decoder(latin1 ? QStringConverter::Latin1 : QStringConverter::Utf8)
    {
    }

    bool latin1() const { return m_latin1; }
    bool full() const { return m_enough || m_text.size() >= kEnough; }
    // More has come than was read.
    void markFull() { m_enough = true; }

    // The most bytes that can still add characters the text needs: one a
    // character in Latin-1; in UTF-8 at most three a UTF-16 unit, and the
    // rest of a character begun in the last piece.
    std::uint32_t room() const
    {
        const auto missing = static_cast<std::uint32_t>(std::max<qsizetype>(kEnough - m_text.size(), 0));
        return m_latin1 ? missing : 3 * missing + 3;
    }

    void add(const xcb_get_property_reply_t& piece)
    {
        const int length = xcb_get_property_value_length(&piece);
        m_text += m_decoder.decode(QByteArrayView(static_cast<const char*>(xcb_get_property_value(&piece)), length));
    }

    // The text, cut after kEnough UTF-16 units or before, never inside a
    // character.
    QString take()
    {
        if (m_text.size() > kEnough)
            m_text.truncate(m_text.at(kEnough - 1).isHighSurrogate() ? kEnough - 1 : kEnough);
        return std::move(m_text);
    }

private:
    bool m_latin1;
    bool m_enough = false;
    QStringDecoder m_decoder;
    QString m_text;
};

ClipboardRead failed()
{
    return {ClipboardRead::Status::Failed, QString()};
}

bool isTextType(const Session& s, const xcb_get_property_reply_t& reply)
{
    return (reply.type == s.utf8 || reply.type == kString) && reply.format == 8;
}

// Adds the answer on our window to the text, at most as much of it as the
// text has room for. False when it is not text, or not of the text's kind.
bool takeText(Session& s, xcb_atom_t property, std::optional<Text>& text, const xcb_get_property_reply_t& peeked)
{
    if (!isTextType(s, peeked))
        return false;
    const bool latin1 = peeked.type == kString;
    if (!text)
        text.emplace(latin1);
    else if (text->latin1() != latin1)
        return false;
    const auto reply = s.takeProperty(property, std::min(peeked.bytes_after, text->room()));
    if (!reply || !isTextType(s, *reply))
        return false;
    text->add(*reply);
    // What was left unread is more than the text has room for.
    if (reply->bytes_after > 0)
        text->markFull();
    return true;
}

} // namespace

ClipboardRead readClipboard(const char* selection, int timeoutMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Only ever the display the program is on: never some other one that
    // DISPLAY may name.
    const QByteArray display = displayName();
    if (display.isEmpty())
        return {};
    Session s(display, selection, deadline);
    if (!s.ok())
        return {};
    xcb_connection_t* c = s.conn();

    const Owned<xcb_get_selection_owner_reply_t> ownerReply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, s.selection), nullptr));
    if (!ownerReply)
        return failed();
    const xcb_window_t owner = ownerReply->owner;
    if (owner == XCB_NONE)
        return {ClipboardRead::Status::NoText, QString()};
    // Hear at once of an owner that goes away while we wait for it.
    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &structure);

    // UTF-8 first, then Latin-1. An owner that refuses a form, or answers
    // it with something other than text (a picture, say), has no text in that
    // form; one that has it in neither holds no text.
    const std::array<std::pair<xcb_atom_t, xcb_atom_t>, 2> forms{
        {{s.utf8, s.utf8Property}, {kString, s.stringProperty}}};
    for (const auto& [target, property] : forms) {
        xcb_convert_selection(c, s.window(), s.selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notify = s.waitFor<xcb_selection_notify_event_t>(
            owner, XCB_SELECTION_NOTIFY, [&](const xcb_selection_notify_event_t& n) {
                return n.requestor == s.window() && n.selection == s.selection && n.target == target;
            });
        if (!notify)
            return failed();
        if (notify->property == XCB_NONE)
            continue;

        const auto first = s.peekProperty(property);
        if (!first)
            return failed();
        std::optional<Text> text;
        if (first->type != s.incr) {
            if (!isTextType(s, *first))
                continue;
            if (!takeText(s, property, text, *first))
                return failed();
            return {ClipboardRead::Status::Text, text->take()};
        }
        // A large answer comes in pieces: each time we delete the property
        // the owner writes the next one, and an empty piece ends it. Pieces
        // that are not text are left where they are: the owner gets no word
        // to send more of them.
        s.deleteProperty(property);
        bool notText = false;
        for (;;) {
            const auto written = s.waitFor<xcb_property_notify_event_t>(
                owner, XCB_PROPERTY_NOTIFY, [&](const xcb_property_notify_event_t& p) {
                    return p.window == s.window() && p.atom == property && p.state == XCB_PROPERTY_NEW_VALUE;
                });
            if (!written)
                return failed();
            const auto piece = s.peekProperty(property);
            if (!piece)
                return failed();
            if (piece->bytes_after == 0)
                break; // the empty piece, of whatever type
            if (!text && !isTextType(s, *piece)) {
                notText = true;
                break;
            }
            // A text that turns into something else on the way is broken off.
            if (!takeText(s, property, text, *piece))
                return failed();
            if (text->full())
                break; // more than a box holds: the rest is not waited for
        }
        if (notText)
            continue;
        return {ClipboardRead::Status::Text, text ? text->take() : QString()};
    }
    return {ClipboardRead::Status::NoText, QString()};
}

} // namespace platform::x11
