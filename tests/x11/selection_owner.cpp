// An owner of a selection for the tests: takes the selection, says "ready" on
// its standard output once the X server names it the owner, and answers every
// request for UTF8_STRING or STRING as its arguments tell, until another
// client takes the selection over or it is ended.
//
//   x11_selection_owner [--display NAME] [--selection CLIPBOARD|PRIMARY]
//                       [--text TEXT] [--latin1] [--size BYTES] [--endless]
//                       [--incr PIECE_BYTES] [--interval MS]
//                       [--type ATOM_NAME] [--utf8-type ATOM_NAME] [--format 8|16|32]
//                       [--refuse-utf8] [--delay MS] [--vanish MS]
//
//   --text      the text, in UTF-8 (default empty)
//   --latin1    the text goes out in Latin-1 (its characters past U+00FF as '?')
//   --size      the answer is the text repeated to this many bytes
//   --endless   the answer never ends (only with --incr)
//   --incr      the answer comes in pieces of this many bytes (INCR)
//   --interval  the time between a piece taken and the next one written
//   --type      the answer's type in place of the target asked for
//   --utf8-type the type of the answer to UTF8_STRING alone (before --type)
//   --format    the answer's format (default 8)
//   --refuse-utf8  refuses UTF8_STRING, so that STRING is asked for next
//   --delay     waits this long before answering each request
//   --vanish    ends, without answering, this long after the first request
//
// An endless answer still ends after 20 s or 64 MiB, so that a reader that
// never stops cannot hang the tests.
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kLongestEndless = std::chrono::seconds(20);
constexpr std::uint64_t kMostEndlessBytes = 64ull << 20;

struct Options {
    const char* display = nullptr;
    std::string selection = "CLIPBOARD";
    std::string text;
    bool latin1 = false;
    std::optional<std::uint64_t> size;
    bool endless = false;
    std::uint32_t incr = 0;
    int intervalMs = 0;
    std::string type;
    std::string utf8Type;
    int format = 8;
    bool refuseUtf8 = false;
    int delayMs = 0;
    std::optional<int> vanishMs;
};

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr, "x11_selection_owner: %s\n", why);
    std::exit(2);
}

std::string latin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += code < 0x100 ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                usage(("no value after " + a).c_str());
            return argv[++i];
        };
        if (a == "--display")
            o.display = value();
        else if (a == "--selection")
            o.selection = value();
        else if (a == "--text")
            o.text = value();
        else if (a == "--latin1")
            o.latin1 = true;
        else if (a == "--size")
            o.size = std::strtoull(value(), nullptr, 10);
        else if (a == "--endless")
            o.endless = true;
        else if (a == "--incr")
            o.incr = static_cast<std::uint32_t>(std::strtoul(value(), nullptr, 10));
        else if (a == "--interval")
            o.intervalMs = std::atoi(value());
        else if (a == "--type")
            o.type = value();
        else if (a == "--utf8-type")
            o.utf8Type = value();
        else if (a == "--format")
            o.format = std::atoi(value());
        else if (a == "--refuse-utf8")
            o.refuseUtf8 = true;
        else if (a == "--delay")
            o.delayMs = std::atoi(value());
        else if (a == "--vanish")
            o.vanishMs = std::atoi(value());
        else
            usage(("unknown argument " + a).c_str());
    }
    if (o.format != 8 && o.format != 16 && o.format != 32)
        usage("the format is 8, 16 or 32");
    if (o.endless && !o.incr)
        usage("--endless needs --incr");
    if (o.latin1)
        o.text = latin1(o.text);
    if (o.text.empty() && (o.size || o.endless))
        usage("nothing to repeat");
    return o;
}

// A piece of a piecewise answer on its way to a requestor.
struct Transfer {
    xcb_window_t requestor = 0;
    xcb_atom_t property = 0;
    xcb_atom_t type = 0;
    std::uint64_t sent = 0;
    bool awaitingDelete = true; // the requestor has not taken the last piece yet
    Clock::time_point due;      // when the next piece is written
    Clock::time_point started;
};

class Owner {
public:
    explicit Owner(Options o)
        : m_o(std::move(o))
    {
        int screenNumber = 0;
        m_conn = xcb_connect(m_o.display, &screenNumber);
        if (xcb_connection_has_error(m_conn))
            usage("cannot connect to the X server");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        m_window = xcb_generate_id(m_conn);
        xcb_create_window(m_conn, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_selection = atom(m_o.selection.c_str());
        m_utf8 = atom("UTF8_STRING");
        m_incr = atom("INCR");
        m_answerType = m_o.type.empty() ? XCB_NONE : atom(m_o.type.c_str());
        m_utf8AnswerType = m_o.utf8Type.empty() ? m_answerType : atom(m_o.utf8Type.c_str());
    }
    ~Owner() { xcb_disconnect(m_conn); }

    int run()
    {
        xcb_set_selection_owner(m_conn, m_window, m_selection, XCB_CURRENT_TIME);
        const auto owner = xcb_get_selection_owner_reply(m_conn, xcb_get_selection_owner(m_conn, m_selection), nullptr);
        const bool owns = owner && owner->owner == m_window;
        std::free(owner);
        if (!owns)
            usage("could not take the selection");
        std::printf("ready\n");
        std::fflush(stdout);

        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
                const bool goOn = handle(*event);
                std::free(event);
                if (!goOn)
                    return 0;
            }
            if (xcb_connection_has_error(m_conn))
                return 1;
            const Clock::time_point now = Clock::now();
            if (m_vanishAt && now >= *m_vanishAt)
                return 0;
            if (!m_delayed.empty() && m_delayed.front().first <= now) {
                const xcb_selection_request_event_t request = m_delayed.front().second;
                m_delayed.erase(m_delayed.begin());
                answer(request);
            }
            for (Transfer& t : m_transfers)
                if (t.requestor != XCB_NONE && !t.awaitingDelete && t.due <= now)
                    writePiece(t);
            std::erase_if(m_transfers, [](const Transfer& t) { return t.requestor == XCB_NONE; });
            xcb_flush(m_conn);

            pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
            ::poll(&fd, 1, msUntilNextStep());
        }
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const auto reply = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return a;
    }

    int msUntilNextStep() const
    {
        std::optional<Clock::time_point> next = m_vanishAt;
        const auto sooner = [&](Clock::time_point t) {
            if (!next || t < *next)
                next = t;
        };
        if (!m_delayed.empty())
            sooner(m_delayed.front().first);
        for (const Transfer& t : m_transfers)
            if (!t.awaitingDelete)
                sooner(t.due);
        if (!next)
            return -1;
        const auto left = std::chrono::ceil<milliseconds>(*next - Clock::now()).count();
        return static_cast<int>(std::max<long long>(left, 0));
    }

    // False once the selection has gone to another client.
    bool handle(const xcb_generic_event_t& event)
    {
        switch (event.response_type & ~0x80) {
        case 0: { // a requestor gone while we wrote to it
            const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
            for (Transfer& t : m_transfers)
                if (t.requestor == error.resource_id)
                    t.requestor = XCB_NONE;
            break;
        }
        case XCB_DESTROY_NOTIFY: { // a requestor gone: its window's id may come back with another one
            const auto& d = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
            for (Transfer& t : m_transfers)
                if (t.requestor == d.window)
                    t.requestor = XCB_NONE;
            break;
        }
        case XCB_SELECTION_CLEAR:
            return false;
        case XCB_SELECTION_REQUEST: {
            const auto& request = reinterpret_cast<const xcb_selection_request_event_t&>(event);
            if (m_o.vanishMs && !m_vanishAt)
                m_vanishAt = Clock::now() + milliseconds(*m_o.vanishMs);
            if (m_o.vanishMs)
                break;
            if (m_o.delayMs > 0)
                m_delayed.emplace_back(Clock::now() + milliseconds(m_o.delayMs), request);
            else
                answer(request);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (p.state != XCB_PROPERTY_DELETE)
                break;
            for (Transfer& t : m_transfers)
                if (t.requestor == p.window && t.property == p.atom && t.awaitingDelete) {
                    t.awaitingDelete = false;
                    t.due = Clock::now() + milliseconds(m_o.intervalMs);
                }
            break;
        }
        default:
            break;
        }
        return true;
    }

    std::uint64_t total() const { return m_o.size ? *m_o.size : m_o.text.size(); }

    // `count` bytes of the answer from `offset` on: the text repeated.
    std::string bytes(std::uint64_t offset, std::uint64_t count) const
    {
        std::string out;
        out.reserve(count);
        if (m_o.size || m_o.endless) {
            for (std::uint64_t i = 0; i < count; ++i)
                out += m_o.text[(offset + i) % m_o.text.size()];
        } else {
            out = m_o.text.substr(offset, count);
        }
        // Whole items of the format.
        const std::size_t unit = static_cast<std::size_t>(m_o.format / 8);
        out.resize((out.size() + unit - 1) / unit * unit, '\0');
        return out;
    }

    void put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const std::string& data)
    {
        const std::size_t unit = static_cast<std::size_t>(m_o.format / 8);
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, window, property, type,
                            static_cast<std::uint8_t>(m_o.format), static_cast<std::uint32_t>(data.size() / unit),
                            data.data());
    }

    // The type an answer to a request for `target` is written with.
    xcb_atom_t answerType(xcb_atom_t target) const
    {
        const xcb_atom_t type = target == m_utf8 ? m_utf8AnswerType : m_answerType;
        return type ? type : target;
    }

    void answer(const xcb_selection_request_event_t& request)
    {
        xcb_atom_t property = request.property ? request.property : request.target;
        const bool text = request.target == XCB_ATOM_STRING || (request.target == m_utf8 && !m_o.refuseUtf8);
        if (!text) {
            property = XCB_NONE;
        } else if (m_o.incr) {
            for (Transfer& t : m_transfers)
                if (t.requestor == request.requestor && t.property == property)
                    t.requestor = XCB_NONE; // asked again: the last answer is given up
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(m_conn, request.requestor, XCB_CW_EVENT_MASK, &events);
            const auto lowerBound = static_cast<std::uint32_t>(std::min<std::uint64_t>(total(), UINT32_MAX));
            xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, request.requestor, property, m_incr, 32, 1,
                                &lowerBound);
            Transfer t;
            t.requestor = request.requestor;
            t.property = property;
            t.type = answerType(request.target);
            t.started = Clock::now();
            m_transfers.push_back(t);
        } else {
            put(request.requestor, property, answerType(request.target), bytes(0, total()));
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(m_conn, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(m_conn);
    }

    void writePiece(Transfer& t)
    {
        bool last = false;
        if (m_o.endless)
            last = t.sent >= kMostEndlessBytes || Clock::now() - t.started >= kLongestEndless;
        else
            last = t.sent >= total();
        if (last) {
            // The empty piece that ends the answer; then the requestor is left alone.
            xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, t.requestor, t.property, t.type, 8, 0, nullptr);
            t.requestor = XCB_NONE;
            return;
        }
        const std::uint64_t count = m_o.endless ? m_o.incr : std::min<std::uint64_t>(m_o.incr, total() - t.sent);
        put(t.requestor, t.property, t.type, bytes(t.sent, count));
        t.sent += count;
        t.awaitingDelete = true;
    }

    Options m_o;
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_selection = 0;
    xcb_atom_t m_utf8 = 0;
    xcb_atom_t m_incr = 0;
    xcb_atom_t m_answerType = 0;
    xcb_atom_t m_utf8AnswerType = 0;
    std::vector<std::pair<Clock::time_point, xcb_selection_request_event_t>> m_delayed;
    std::vector<Transfer> m_transfers;
    std::optional<Clock::time_point> m_vanishAt;
};

} // namespace

int main(int argc, char** argv)
{
    Owner owner(parse(argc, argv));
    return owner.run();
}
