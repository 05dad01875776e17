/*
 * Opens a connection of the fixture's own to the X server and answers questions about windows by
 * asking the server directly. Each query sends one request, blocks for its reply and holds that
 * reply in a Reply, so it is freed however the method returns. property32 is the shared reader
 * behind netWmState, motifHints, activeWindow and outerFrame. The constructor records the root
 * window and screen size once, and X11Test::SetUp stops a test when that connection failed or Qt
 * is not on xcb.
 */
#include "x11_fixture.h"

#include "platform/screen.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace x11_testing {

namespace {

// xcb hands back each reply as memory the caller must free with std::free; a null reply is allowed
// and frees nothing.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

} // namespace

XServer::XServer()
{
    int screenNumber = 0;
    // A null display name means the DISPLAY environment variable, and screenNumber comes back as
    // that display's default screen.
    m_conn = xcb_connect(nullptr, &screenNumber);
    // On a failed connection m_root stays 0 and m_screen empty; SetUp then fails the test with "no
    // X server".
    if (xcb_connection_has_error(m_conn))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    // Steps the iterator forward to the default screen; if the list runs out first, rem is 0 and
    // root and size stay unset.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (it.rem) {
        m_root = it.data->root;
        m_screen = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    }
}

XServer::~XServer()
{
    xcb_disconnect(m_conn);
}

xcb_atom_t XServer::atom(const char* name) const
{
    // only_if_exists is 0, so an unknown name is created rather than refused; a failed request
    // gives XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_conn, xcb_intern_atom(m_conn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QString XServer::atomName(xcb_atom_t atom) const
{
    const Reply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(m_conn, xcb_get_atom_name(m_conn, atom), nullptr));
    if (!reply)
        return {};
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

std::vector<quint32> XServer::property32(xcb_window_t window, const char* name) const
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    // A window without the property replies with format 0, and 8- or 16-bit properties are refused
    // too, both as an empty vector.
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // value_len counts items of the reply's format, here 32-bit items.
    return std::vector<quint32>(data, data + reply->value_len);
}

QStringList XServer::netWmState(xcb_window_t window) const
{
    QStringList names;
    for (const quint32 a : property32(window, "_NET_WM_STATE"))
        names.append(atomName(a));
    return names;
}

std::optional<std::array<quint32, 5>> XServer::motifHints(xcb_window_t window) const
{
    const std::vector<quint32> v = property32(window, "_MOTIF_WM_HINTS");
    // Fewer than five items, including no property at all, give nullopt.
    if (v.size() < 5)
        return std::nullopt;
    return std::array<quint32, 5>{v[0], v[1], v[2], v[3], v[4]};
}

bool XServer::viewable(xcb_window_t window) const
{
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, window), nullptr));
    // VIEWABLE needs the window and every ancestor mapped; an unmapped window or a failed request
    // gives false.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t XServer::activeWindow() const
{
    const std::vector<quint32> v = property32(m_root, "_NET_ACTIVE_WINDOW");
    // _NET_ACTIVE_WINDOW lives on the root window; its first item is the active one, and no
    // property means XCB_WINDOW_NONE.
    return v.empty() ? xcb_window_t{XCB_WINDOW_NONE} : v.front();
}

QRect XServer::outerFrame(xcb_window_t window) const
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
    // Translating the window's own origin to the root gives its place on the screen even when it
    // sits inside a frame window.
    const Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        m_conn, xcb_translate_coordinates(m_conn, window, m_root, 0, 0), nullptr));
    if (!geometry || !at)
        return {};
    QRect r(at->dst_x, at->dst_y, geometry->width, geometry->height);
    const std::vector<quint32> e = property32(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (e.size() == 4)
        r.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
    return r;
}

QSize XServer::screenSize() const
{
    return m_screen;
}

QImage XServer::pixels(xcb_window_t window) const
{
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
    // Windows shallower than 24 bits are not read and give a null image.
    if (!geometry || geometry->depth < 24)
        return {};
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        m_conn,
        xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    const int count = geometry->width * geometry->height;
    // The data must hold at least four bytes for each pixel, so a short reply gives a null image
    // rather than a read past its end.
    if (!image || xcb_get_image_data_length(image.get()) < count * 4)
        return {};
    QImage out(geometry->width, geometry->height, QImage::Format_RGB32);
    const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(image.get()));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = 0xff000000 | data[y * out.width() + x];
    }
    return out;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    // Keeps processing events until done returns true, giving false if the timeout passes first.
    return QTest::qWaitFor(done, timeoutMs);
}

xcb_window_t nativeWindow(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    // A widget without a platform window yet has no X window, reported as XCB_WINDOW_NONE.
    return handle ? static_cast<xcb_window_t>(handle->winId()) : xcb_window_t{XCB_WINDOW_NONE};
}

void X11Test::SetUp()
{
    // The base setup runs before the fake screen is cleared, and a failed assertion here stops the
    // test before its body.
    GuiTest::SetUp();
    // The windows go where the real screen says.
    platform::clearFakeScreen();
    ASSERT_FALSE(xcb_connection_has_error(x.connection())) << "no X server";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

} // namespace x11_testing
