// The hints the windows give the window manager, as the X server holds them.
#include "x11_fixture.h"

#include "platform/form.h"
#include "platform/native_window.h"

using namespace x11_testing;

namespace {

// The first bit of the functions and of the decorations turns the rest into a
// list of what is left out.
constexpr quint32 kAllBut = 1u << 0;

class Bordered : public platform::Form {
public:
    Bordered(const QString& name, platform::BorderStyle border)
        : platform::Form(name, border, 3000, 1500)
    {
        setCaption(name);
    }
};

} // namespace

TEST_F(X11Test, WindowsAskForATitleBarWithoutButtonsOrForNoDecorations)
{
    const std::pair<platform::BorderStyle, const char*> styles[] = {
        {platform::BorderStyle::None, "None"},
        {platform::BorderStyle::FixedSingle, "FixedSingle"},
        {platform::BorderStyle::FixedDialog, "FixedDialog"},
    };
    for (const auto& [border, styleName] : styles) {
        for (const bool inTaskBar : {true, false}) {
            const QString name = QStringLiteral("frm%1%2").arg(QString::fromLatin1(styleName),
                                                               QString::fromLatin1(inTaskBar ? "Listed" : "Tool"));
            SCOPED_TRACE(name.toStdString());
            platform::registerForm(name, [name, border = border] { return new Bordered(name, border); });
            platform::Form& f = platform::form(name);
            if (!inTaskBar)
                f.setInTaskBar(false);
            f.showForm();
            const xcb_window_t window = nativeWindow(f);
            ASSERT_NE(window, xcb_window_t{XCB_WINDOW_NONE});
            ASSERT_TRUE(waitFor([&] { return x.viewable(window); }));

            const std::optional<std::array<quint32, 5>> hints = x.motifHints(window);
            ASSERT_TRUE(hints.has_value()) << "no _MOTIF_WM_HINTS on the window";
            const auto [flags, functions, decorations, inputMode, status] = *hints;
            EXPECT_TRUE(flags & platform::kMwmHintsDecorations);
            if (border == platform::BorderStyle::None) {
                EXPECT_EQ(decorations, 0u);
            } else {
                // A title bar and a border, no window menu or buttons; moved
                // by its title bar, never closed, minimised or maximised by
                // the window manager.
                EXPECT_FALSE(decorations & kAllBut);
                EXPECT_EQ(decorations & (platform::kMwmDecorTitle | platform::kMwmDecorBorder),
                          platform::kMwmDecorTitle | platform::kMwmDecorBorder);
                EXPECT_FALSE(decorations
                             & (platform::kMwmDecorMenu | platform::kMwmDecorMinimize | platform::kMwmDecorMaximize));
                ASSERT_TRUE(flags & platform::kMwmHintsFunctions);
                EXPECT_FALSE(functions & kAllBut);
                EXPECT_TRUE(functions & platform::kMwmFuncMove);
                EXPECT_FALSE(functions
                             & (platform::kMwmFuncClose | platform::kMwmFuncMinimize | platform::kMwmFuncMaximize));
            }
            f.unload();
        }
    }
}
