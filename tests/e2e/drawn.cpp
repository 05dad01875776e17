// Whether a window is drawn on the X server: its pixels as the server holds
// them (GetImage of the window), not as the program renders them.
//
//   velmar_drawn box WINDOW_ID
//   velmar_drawn window WINDOW_ID
//
// Any drawn window has a ground that is not the black of a window never
// drawn on this server, and print that stands out from its ground. A drawn
// message box also has the dark print of its text beside the icon, above the
// button row, and the button: a framed field at the bottom right with its
// caption in it. Prints what it found; exits 0 when all of it is there, 1
// when not, 2 when the window cannot be read.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, row by row

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

int luma(std::uint32_t c)
{
    return (299 * ((c >> 16) & 0xff) + 587 * ((c >> 8) & 0xff) + 114 * (c & 0xff)) / 1000;
}

bool dark(std::uint32_t c)
{
    return luma(c) < 100;
}

// The window's pixels, on a server of 24 or 32 bits a pixel.
bool readWindow(xcb_connection_t* c, xcb_window_t window, Image& image)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry || geometry->depth < 24)
        return false;
    image.width = geometry->width;
    image.height = geometry->height;
    const std::unique_ptr<xcb_get_image_reply_t, FreeReply> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    if (!reply)
        return false;
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    if (static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < count * 4)
        return false;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    image.rgb.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        image.rgb[i] = data[i] & 0xffffff;
    return true;
}

// Dark pixels within a part of the image.
int darkIn(const Image& image, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += dark(image.at(x, y));
    return n;
}

// The longest run of one colour other than the ground along a row within
// the part: a button's frame is such a line.
int longestEdge(const Image& image, std::uint32_t ground, int left, int top, int right, int bottom)
{
    int longest = 0;
    for (int y = top; y < bottom; ++y) {
        int run = 0;
        for (int x = left; x < right; ++x) {
            const std::uint32_t p = image.at(x, y);
            run = p != ground && x > left && p == image.at(x - 1, y) ? run + 1 : 0;
            longest = std::max(longest, run + 1);
        }
    }
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    const bool box = argc == 3 && std::strcmp(argv[1], "box") == 0;
    if (argc != 3 || (!box && std::strcmp(argv[1], "window") != 0)) {
        std::fprintf(stderr, "usage: %s box|window WINDOW_ID\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    Image image;
    const bool read = !xcb_connection_has_error(c) && readWindow(c, window, image);
    xcb_disconnect(c);
    if (!read || image.width < 20 || image.height < 20) {
        std::fprintf(stderr, "cannot read window %s\n", argv[2]);
        return 2;
    }

    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t p : image.rgb)
        ++counts[p];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t ground = most->first;
    const auto share = [&](long long n) { return static_cast<int>(100 * n / static_cast<long long>(image.rgb.size())); };
    const int blackShare = share(counts.count(0) ? counts[0] : 0);
    const int print = static_cast<int>(std::count_if(image.rgb.begin(), image.rgb.end(), [&](std::uint32_t p) {
        return std::abs(luma(p) - luma(ground)) >= 80;
    }));
    bool drawn = ground != 0 && blackShare < 50 && print >= 20;
    std::printf("%dx%d ground #%06x (%d%%), black %d%%, print %d pixels", image.width, image.height, ground,
                share(most->second), blackShare, print);

    if (box) {
        // The text: to the right of the icon, above the button row. The
        // button: the bottom right.
        const int w = image.width;
        const int h = image.height;
        const int textPixels = darkIn(image, w / 4, 0, w, h * 11 / 20);
        const int buttonPixels = darkIn(image, w / 2, h / 2, w, h);
        const int buttonEdge = longestEdge(image, ground, w / 2, h / 2, w, h);
        drawn = drawn && luma(ground) >= 160 && share(most->second) >= 50 && textPixels >= 20 && buttonPixels >= 10
            && buttonEdge >= 30;
        std::printf(", text %d dark pixels, button %d dark pixels, frame line %d px", textPixels, buttonPixels,
                    buttonEdge);
    }
    std::printf(": %s\n", drawn ? "drawn" : "NOT drawn");
    return drawn ? 0 : 1;
}
