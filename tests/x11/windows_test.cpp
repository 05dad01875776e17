// The program's windows under a window manager: the native window a form keeps
// for its life, and where its boxes stand.
#include "x11_fixture.h"

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/native_window.h"
#include "shell/program.h"

#include <QTest>

using converter::ConverterWindow;
using namespace x11_testing;

namespace {

const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");

class X11WindowsTest : public X11Test {
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        shell::registerWindows();
        converter::registerWindows();
    }

    // Chooses an item of a converter window's popup menu, as a right press on
    // its top panel and a choice would.
    void choose(ConverterWindow& w, const QStringList& path)
    {
        desktop.choose(path);
        QTest::mousePress(&w.toolBar(), Qt::RightButton);
    }

    // Clicks a button of the floating toolbar by its index.
    static void clickToolbar(int index)
    {
        for (auto* b : platform::form(QStringLiteral("frmFloatIngToolBar"))
                           .findChildren<platform::PictureButton*>(QStringLiteral("ToolImage"))) {
            if (b->index() == index)
                QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    // The form shows on the X window it was made with: mapped, in the
    // topmost state asked for, with a title bar and no buttons asked for.
    testing::AssertionResult showsOnItsOwnWindow(const platform::Form& f, bool topmost)
    {
        const auto own = static_cast<xcb_window_t>(f.winId());
        if (nativeWindow(f) != own)
            return testing::AssertionFailure() << "shows on X window " << nativeWindow(f) << ", made as " << own;
        if (!waitFor([&] { return x.viewable(own) && x.netWmState(own).contains(kAbove) == topmost; }))
            return testing::AssertionFailure() << "window " << own << (x.viewable(own) ? " mapped" : " not mapped")
                                               << ", state " << x.netWmState(own).join(QLatin1Char(' ')).toStdString();
        const auto hints = x.motifHints(own);
        const auto wanted = platform::titleOnlyMotifHints(f.windowFlags());
        if (wanted && hints != wanted)
            return testing::AssertionFailure() << "Motif hints are not the title-only ones";
        return testing::AssertionSuccess();
    }
};

} // namespace

// Qt makes a new native window when a window whose stay-on-top flag it
// changed is shown again; the program's windows keep theirs, whichever way
// they are hidden and shown.
TEST_F(X11WindowsTest, TopmostWindowKeepsItsNativeWindowThroughHidingAndShowing)
{
    auto& weight = ConverterWindow::window(QStringLiteral("frmWeight"));
    weight.showForm();
    ASSERT_TRUE(showsOnItsOwnWindow(weight, false));
    choose(weight, {QStringLiteral("mnuHelp"), QStringLiteral("mAlways")});
    ASSERT_TRUE(platform::isTopmost(weight));
    ASSERT_TRUE(showsOnItsOwnWindow(weight, true));

    // Hidden by a switch, shown by the other window's switch back.
    choose(weight, {QStringLiteral("mnuOptions"), QStringLiteral("mnuUnitCategories"), QStringLiteral("mnuLength")});
    auto& length = ConverterWindow::window(QStringLiteral("frmLength"));
    ASSERT_TRUE(waitFor([&] { return !x.viewable(static_cast<xcb_window_t>(weight.winId())); }));
    choose(length, {QStringLiteral("mnuOptions"), QStringLiteral("mnuUnitCategories"), QStringLiteral("mnuWeight")});
    EXPECT_TRUE(showsOnItsOwnWindow(weight, true));

    // Hidden and shown by the floating toolbar's buttons, which is topmost
    // from its birth and keeps its own window too.
    auto& toolbar = platform::form(QStringLiteral("frmFloatIngToolBar"));
    toolbar.showForm();
    EXPECT_TRUE(showsOnItsOwnWindow(toolbar, true));
    clickToolbar(2); // Angle, Energy, Length
    ASSERT_TRUE(waitFor([&] { return !x.viewable(static_cast<xcb_window_t>(weight.winId())); }));
    clickToolbar(1); // Volume, Dry Weight
    EXPECT_TRUE(showsOnItsOwnWindow(weight, true));

    // Minimised by the window manager and brought back.
    weight.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(waitFor([&] { return !x.viewable(static_cast<xcb_window_t>(weight.winId())); }));
    clickToolbar(1);
    EXPECT_TRUE(showsOnItsOwnWindow(weight, true));

    // Taken off the top, hidden and shown: still its own window, not above.
    choose(weight, {QStringLiteral("mnuHelp"), QStringLiteral("mAlways")});
    ASSERT_FALSE(platform::isTopmost(weight));
    EXPECT_TRUE(showsOnItsOwnWindow(weight, false));
    weight.hideForm();
    ASSERT_TRUE(waitFor([&] { return !x.viewable(static_cast<xcb_window_t>(weight.winId())); }));
    weight.showForm();
    EXPECT_TRUE(showsOnItsOwnWindow(weight, false));
    EXPECT_TRUE(showsOnItsOwnWindow(toolbar, true));
}
