#include "platform/x11_clipboard.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace platform::x11 {

namespace {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeReply>;

constexpr xcb_atom_t kString = 31; // the predefined STRING atom: Latin-1 text

// One connection of our own with an unseen window that receives the answer.
class Session {
public:
    explicit Session(const char* selection)
    {
        int screenNumber = 0;
        m_conn = xcb_connect(nullptr, &screenNumber);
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

        const std::array<const char*, 4> names{selection, "UTF8_STRING", "INCR", "VELMAR_CLIPBOARD_TEXT"};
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
        clipboard = atoms[0];
        utf8 = atoms[1];
        incr = atoms[2];
        property = atoms[3];
        m_ok = true;
    }
    ~Session()
    {
        if (m_window)
            xcb_destroy_window(m_conn, m_window);
        xcb_disconnect(m_conn);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return m_ok && !xcb_connection_has_error(m_conn); }
    xcb_connection_t* conn() const { return m_conn; }
    xcb_window_t window() const { return m_window; }

    // The next event that `wanted` accepts, or nullptr when `timeoutMs`
    // passes first, the owner's window goes away or the connection breaks.
    Owned<xcb_generic_event_t> waitFor(xcb_window_t owner, int timeoutMs,
                                       const std::function<bool(const xcb_generic_event_t&)>& wanted)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(m_conn)) {
                Owned<xcb_generic_event_t> event(raw);
                const int type = event->response_type & ~0x80;
                if (type == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == owner)
                    return nullptr;
                if (type != 0 && wanted(*event))
                    return event;
            }
            if (xcb_connection_has_error(m_conn))
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    // Takes the answer off our window's property, deleting it (which, in a
    // piecewise transfer, asks the owner for the next piece).
    Owned<xcb_get_property_reply_t> takeProperty()
    {
        const auto cookie = xcb_get_property(m_conn, 1, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                             UINT32_MAX / 4);
        Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_conn, cookie, nullptr));
        xcb_flush(m_conn);
        return reply;
    }

    xcb_atom_t clipboard = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
    xcb_atom_t property = XCB_NONE;

private:
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_window = XCB_NONE;
    bool m_ok = false;
};

QByteArray bytesOf(const xcb_get_property_reply_t& reply)
{
    const int length = xcb_get_property_value_length(&reply);
    return QByteArray(static_cast<const char*>(xcb_get_property_value(&reply)), length);
}

ClipboardRead failed()
{
    return {ClipboardRead::Status::Failed, QString()};
}

} // namespace

ClipboardRead readClipboard(const char* selection, int timeoutMs)
{
    Session s(selection);
    if (!s.ok())
        return {};
    xcb_connection_t* c = s.conn();

    const Owned<xcb_get_selection_owner_reply_t> ownerReply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, s.clipboard), nullptr));
    if (!ownerReply)
        return failed();
    const xcb_window_t owner = ownerReply->owner;
    if (owner == XCB_NONE)
        return {ClipboardRead::Status::NoText, QString()};
    // Hear at once of an owner that goes away while we wait for it.
    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &structure);

    for (const xcb_atom_t target : {s.utf8, kString}) {
        xcb_convert_selection(c, s.window(), s.clipboard, target, s.property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notify = s.waitFor(owner, timeoutMs, [&](const xcb_generic_event_t& e) {
            if ((e.response_type & ~0x80) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& n = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return n.requestor == s.window() && n.selection == s.clipboard && n.target == target;
        });
        if (!notify)
            return failed();
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE)
            continue; // the owner has no text in this form
        const auto first = s.takeProperty();
        if (!first)
            return failed();
        QByteArray bytes;
        if (first->type == s.incr) {
            // A large text comes in pieces: each time we delete the property
            // the owner writes the next one, and an empty piece ends it.
            for (;;) {
                const auto piece = s.waitFor(owner, timeoutMs, [&](const xcb_generic_event_t& e) {
                    if ((e.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
                        return false;
                    const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                    return p.window == s.window() && p.atom == s.property && p.state == XCB_PROPERTY_NEW_VALUE;
                });
                if (!piece)
                    return failed();
                const auto reply = s.takeProperty();
                if (!reply)
                    return failed();
                if (xcb_get_property_value_length(reply.get()) == 0)
                    break;
                bytes += bytesOf(*reply);
            }
        } else {
            bytes = bytesOf(*first);
        }
        const QString text = target == kString ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        return {ClipboardRead::Status::Text, text};
    }
    return {ClipboardRead::Status::NoText, QString()};
}

} // namespace platform::x11
