// The program's windows under a window manager: the native window a form keeps
// for its life, and where its boxes stand.
#include "x11_fixture.h"

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/native_window.h"
#include "shell/help.h"
#include "shell/program.h"
#include "trace/trace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using converter::ConverterWindow;
using namespace x11_testing;

namespace {

const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");

// The print in a picture: pixels darker than the grey of the ground.
int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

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

    // Where the box shows its text and its button, the X server holds the
    // pixels the box paints there, print and all.
    testing::AssertionResult drawnWhole(QMessageBox& box)
    {
        const QImage held = x.pixels(nativeWindow(box));
        const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (held.size() != painted.size())
            return testing::AssertionFailure() << "the window's pixels are " << held.width() << " x " << held.height()
                                               << ", the box " << painted.width() << " x " << painted.height();
        const std::pair<const char*, QWidget*> parts[] = {
            {"text", box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))},
            {"button", box.button(QMessageBox::Ok)},
        };
        for (const auto& [name, part] : parts) {
            if (!part)
                return testing::AssertionFailure() << "the box has no " << name;
            const QRect r(part->mapTo(&box, QPoint()), part->size());
            const QImage want = painted.copy(r);
            if (darkPixels(want) < 10)
                return testing::AssertionFailure() << "the box paints no print in its " << name;
            const QImage got = held.copy(r);
            if (got != want)
                return testing::AssertionFailure() << "its " << name << " is not on the screen: " << darkPixels(got)
                                                   << " dark pixels there, the box paints " << darkPixels(want);
        }
        return testing::AssertionSuccess();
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

// Every message box stands in the middle of the screen, whatever window owns
// it; the owner gets the keyboard back when it closes.
TEST_F(X11WindowsTest, MessageBoxesStandInTheMiddleOfTheScreen)
{
    platform::setDesktop(nullptr); // the real boxes
    auto& toolbar = platform::form(QStringLiteral("frmFloatIngToolBar"));
    toolbar.showForm(); // at the top edge of the screen
    ASSERT_TRUE(QTest::qWaitForWindowActive(&toolbar));

    const QSize screen = x.screenSize();
    const auto centred = [&](const QRect& frame) {
        return std::abs(2 * frame.left() + frame.width() - screen.width()) <= 2
            && std::abs(2 * frame.top() + frame.height() - screen.height()) <= 2;
    };
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"help message", [] { shell::showHelpMessage(); }},
        {"the trace's warning",
         [] {
             trace::TraceCommand(trace::PUSH_PROC, 0, QString(), QStringLiteral("TEST"), QStringLiteral("+First"));
             trace::TraceCommand(trace::POP_PROC, 0, QString(), QStringLiteral("TEST"), QStringLiteral("+Second"));
         }},
    };
    for (const auto& [what, show] : boxes) {
        SCOPED_TRACE(what);
        QRect frame;
        QWidget* owner = nullptr;
        testing_support::whenModal([&](QWidget* box) {
            owner = box->parentWidget();
            const xcb_window_t id = nativeWindow(*box);
            waitFor([&] { return x.viewable(id) && centred(x.outerFrame(id)); });
            frame = x.outerFrame(id);
            static_cast<QMessageBox*>(box)->accept();
        });
        show();
        EXPECT_TRUE(centred(frame)) << "frame at " << frame.x() << ", " << frame.y() << ", " << frame.width()
                                    << " x " << frame.height();
        EXPECT_EQ(owner, &toolbar);
        EXPECT_TRUE(waitFor([&] { return x.activeWindow() == nativeWindow(toolbar) && toolbar.isActiveWindow(); }));
    }
    trace::resetForTests();
}

// Every kind of message box is drawn whole at its first showing, in a window
// just shown, under a window manager or none (run_x11.sh): where the box
// shows its text and its button, the X server holds what the box paints.
TEST_F(X11WindowsTest, MessageBoxesAreDrawnWholeAtTheirFirstShowing)
{
    desktop.realBoxes = true;
    platform::form(QStringLiteral("frmFloatIngToolBar")).showForm();
    const auto shown = [&](const char* name) -> ConverterWindow& {
        auto& w = ConverterWindow::window(QString::fromLatin1(name));
        w.showForm();
        waitFor([&] { return x.viewable(nativeWindow(w)); });
        return w;
    };
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"the toolbar's help message", [] { clickToolbar(12); }},
        {"Help > Contents", [&] { choose(shown("frmSquare"), {QStringLiteral("mnuHelp"), QStringLiteral("mnuContents")}); }},
        {"File not found",
         [&] {
             desktop.failStarts = true;
             for (auto* b : shown("frmLength").findChildren<platform::PictureButton*>(QStringLiteral("ToolImage")))
                 if (b->tag() == QLatin1String("WordPad"))
                     QTest::mouseClick(b, Qt::LeftButton);
         }},
        {"Can't open Clipboard",
         [&] {
             desktop.clipboardFails = true;
             choose(shown("frmLiquid"), {QStringLiteral("mnuEdit"), QStringLiteral("mnuPaste")});
         }},
    };
    for (const auto& [what, show] : boxes) {
        SCOPED_TRACE(what);
        testing::AssertionResult drawn = testing::AssertionFailure() << "no box came up";
        testing_support::whenModal([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box) {
                widget->close();
                return;
            }
            waitFor([&] { return bool(drawn = drawnWhole(*box)); }, 3000);
            box->accept();
        });
        const std::size_t before = desktop.messages.size();
        show();
        EXPECT_EQ(desktop.messages.size(), before + 1);
        EXPECT_TRUE(drawn);
    }
}

// A window manager takes a window into its frame before it sizes the frame
// and says how wide it is. Until it has said so the window has no frame to be
// placed by, however the parent it now sits in measures: a box centred by
// that measure would stay off the middle.
TEST_F(X11WindowsTest, FrameIsWhatTheWindowManagerSaysOnceItHasSaidIt)
{
    // A window the window manager leaves alone, and a frame of the test's own.
    QWidget w;
    w.setWindowFlags(Qt::Window | Qt::X11BypassWindowManagerHint);
    w.setFixedSize(200, 84);
    w.show();
    const xcb_window_t id = nativeWindow(w);
    ASSERT_TRUE(waitFor([&] { return x.viewable(id); }));
    xcb_connection_t* c = x.connection();
    const xcb_window_t frame = xcb_generate_id(c);
    const uint32_t leftAlone = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, frame, x.root(), 300, 300, 300, 150, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &leftAlone);
    xcb_map_window(c, frame);

    // Taken in and moved below a title bar, the frame still at its first size.
    xcb_reparent_window(c, id, frame, 0, 0);
    const uint32_t belowTitle[] = {1, 20};
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, belowTitle);
    xcb_flush(c);
    ASSERT_TRUE(waitFor([&] { return w.geometry().topLeft() == QPoint(301, 320); }));
    EXPECT_EQ(platform::frameOf(w), std::nullopt);

    // The window manager's word: left, right, top, bottom.
    const uint32_t extents[] = {1, 1, 20, 1};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, x.atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                        extents);
    xcb_flush(c);
    EXPECT_TRUE(waitFor([&] { return platform::frameOf(w) == QMargins(1, 20, 1, 1); }));

    xcb_reparent_window(c, id, x.root(), 0, 0);
    xcb_destroy_window(c, frame);
    xcb_flush(c);
}

// The middle button pastes the primary selection at the caret, read as the
// clipboard is for Edit > Paste; a selection that cannot deliver leaves the
// box as it was, with a beep.
TEST_F(X11WindowsTest, MiddleButtonPastesThePrimarySelectionReadOnce)
{
    auto& w = ConverterWindow::window(QStringLiteral("frmLength"));
    w.showForm();
    ASSERT_TRUE(waitFor([&] { return x.viewable(nativeWindow(w)); }));
    platform::ValueBox& box = w.text1();
    box.setText(QStringLiteral("12.5"));
    box.setSelection(0, 2);

    desktop.clipboardFails = true;
    QTest::mouseClick(&box, Qt::MiddleButton);
    EXPECT_EQ(box.text(), QStringLiteral("12.5"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("12"));
    EXPECT_EQ(desktop.beeps, 1);
    ASSERT_EQ(desktop.clipboardReads, std::vector<platform::Selection>{platform::Selection::Primary});

    desktop.clipboardFails = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("7x"), QClipboard::Selection);
    QTest::mouseClick(&box, Qt::MiddleButton);
    EXPECT_EQ(box.text(), QStringLiteral("127x.5"));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(desktop.clipboardReads.size(), 2u);
    EXPECT_EQ(w.text2().text(), QString());
}
