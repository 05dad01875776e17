/*
 * Tests Form: registering windows by name with a factory, loading on first reference through
 * form<T>, unloading with deletion put off until flushReleasedForms, the modal loop, geometry in
 * twips, window flags and showing. SelfClosing counts its formLoad and formUnload calls in g_loads
 * and g_unloads. The fixture zeroes those counters and registers the factory again before every
 * test. The window's button unloads it from inside its own clicked handler through entry.
 */
#include "platform/entry.h"
#include "platform/form.h"
#include "platform/native_window.h"
#include "platform/screen.h"

#include "support/test_desktop.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace platform;
using testing_support::GuiTest;

namespace {

int g_loads = 0;
int g_unloads = 0;

// A window that unloads itself from its own button's handler.
class SelfClosing : public Form {
public:
    SelfClosing()
        : Form(QStringLiteral("frmSelf"), BorderStyle::FixedSingle, 3000, 1500)
    {
        button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdClose"));
        // unload runs while the button's own clicked handler is still on the stack, so the form
        // cannot be deleted there; the unload test checks that it survives until
        // flushReleasedForms.
        connect(button, &QPushButton::clicked, this, [this] { entry([this] { unload(); }); });
    }
    QPushButton* button;
    int value = 0;

protected:
    void formLoad() override { ++g_loads; }
    void formUnload() override { ++g_unloads; }
};

class FormTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Tests compare the counters with exact values, so they start at zero each time.
        g_loads = g_unloads = 0;
        registerForm(QStringLiteral("frmSelf"), [] { return new SelfClosing; });
    }
};

} // namespace

// The first form<> call constructs and loads the window hidden. hideForm keeps the same object, so
// a later reference returns the same address with value 7 and no second load.
TEST_F(FormTest, FirstReferenceLoadsOnceAndHideKeepsState)
{
    EXPECT_FALSE(isFormLoaded(QStringLiteral("frmSelf")));
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    EXPECT_EQ(g_loads, 1);
    EXPECT_FALSE(f.isVisible());
    f.value = 7;
    f.showForm();
    f.hideForm();
    auto& again = form<SelfClosing>(QStringLiteral("frmSelf"));
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(again.value, 7);
    EXPECT_EQ(g_loads, 1);
}

// The click unloads at once: the unload is counted and isFormLoaded turns false. The object lives
// on, hidden, until flushReleasedForms deletes it. The next reference then builds a new window,
// giving a second load and value back to 0.
TEST_F(FormTest, UnloadFromOwnHandlerReleasesLaterAndNextReferenceLoadsAfresh)
{
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    f.value = 7;
    f.showForm();
    QPointer<SelfClosing> old(&f);
    f.button->click();
    EXPECT_EQ(g_unloads, 1);
    EXPECT_FALSE(isFormLoaded(QStringLiteral("frmSelf")));
    ASSERT_TRUE(old); // not deleted under its own handler
    EXPECT_FALSE(old->isVisible());
    flushReleasedForms();
    EXPECT_FALSE(old);

    auto& fresh = form<SelfClosing>(QStringLiteral("frmSelf"));
    EXPECT_EQ(g_loads, 2);
    EXPECT_EQ(fresh.value, 0);
}

// whenModal clicks cmdClose while showModal's loop runs; the unload inside that loop ends it, so
// showModal returns with the form no longer loaded.
TEST_F(FormTest, ModalShowRunsItsOwnLoopUntilUnloadedInside)
{
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    QPointer<SelfClosing> p(&f);
    testing_support::whenModal([](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    f.showModal();
    EXPECT_FALSE(isFormLoaded(QStringLiteral("frmSelf")));
    EXPECT_EQ(g_unloads, 1);
    flushReleasedForms();
    EXPECT_FALSE(p);
}

// The constructor's 3000 by 1500 is the client area, so the outer size adds the frame's extra.
// Fractional positions such as 2219.5 are kept exactly, before and after showing. Cutting the
// height by 500 leaves a client height of 1000. At 15 twips per pixel, 3000/15 = 200 and 1000/15 ≈
// 66.7, rounded to 67.
TEST_F(FormTest, GeometryInTwipsKeepsHalvesAndKnowsTheFrame)
{
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    const FrameModel frame = frameModel(BorderStyle::FixedSingle);
    EXPECT_EQ(f.widthTw(), 3000 + frame.extraWidth());
    EXPECT_EQ(f.heightTw(), 1500 + frame.extraHeight());
    f.moveTo(2219.5, -10.25);
    EXPECT_EQ(f.leftTw(), 2219.5);
    EXPECT_EQ(f.topTw(), -10.25);
    f.showForm();
    EXPECT_EQ(f.leftTw(), 2219.5);
    f.setHeightTw(f.heightTw() - 500);
    EXPECT_EQ(f.clientHeightTw(), 1000);
    EXPECT_EQ(f.size(), QSize(200, 67));
    EXPECT_EQ(frameModel(BorderStyle::None).extraWidth(), 0);
}

TEST_F(FormTest, ScreenIsTheFakeOne)
{
    // The fake screen is 9600 by 7200 twips at 15 twips per pixel, that is 640 by 480 pixels.
    const ScreenMetrics s = screen();
    EXPECT_EQ(s.width, 9600);
    EXPECT_EQ(s.height, 7200);
    EXPECT_EQ(s.twipsPerPixelX, 15);
}

TEST_F(FormTest, ClosingTheLastWindowDoesNotEndTheProgram)
{
    // With quit-on-last-window off, closing the only window must unload it without ending the
    // program.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    f.showForm();
    f.close();
    EXPECT_FALSE(isFormLoaded(QStringLiteral("frmSelf")));
}

TEST_F(FormTest, NoBorderStyleAsksForWindowButtons)
{
    const std::pair<BorderStyle, bool> styles[] = {
        {BorderStyle::None, false}, {BorderStyle::FixedSingle, true}, {BorderStyle::FixedDialog, true}};
    for (const auto& [border, titleBar] : styles) {
        for (const bool inTaskBar : {true, false}) {
            SCOPED_TRACE(testing::Message() << "border " << static_cast<int>(border) << ", task bar " << inTaskBar);
            const Qt::WindowFlags flags = windowFlagsFor(border, inTaskBar);
            // The window type is Window while in the task bar and Tool otherwise; no style asks
            // for a system menu, min/max or close buttons, and only None is frameless.
            EXPECT_EQ(flags & Qt::WindowType_Mask, inTaskBar ? Qt::Window : Qt::Tool);
            EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
            EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !titleBar);

            // A title bar alone gets hints of the program's own (their bits
            // as the X server holds them are checked in the X11 tests); a
            // frameless window keeps Qt's.
            EXPECT_EQ(titleOnlyMotifHints(flags).has_value(), titleBar);
        }
    }
    // A window that asks for a button of its own keeps Qt's hints.
    EXPECT_FALSE(titleOnlyMotifHints(windowFlagsFor(BorderStyle::FixedSingle, true) | Qt::WindowCloseButtonHint));

    // The flags survive the widget's own adjustments, and leaving the task bar
    // keeps the topmost state.
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    // The form is built with windowFlagsFor's flags. Leaving the task bar switches the type to
    // Tool and must keep a stays-on-top hint set earlier.
    EXPECT_EQ(f.windowFlags(), windowFlagsFor(BorderStyle::FixedSingle, true));
    f.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    f.setInTaskBar(false);
    EXPECT_EQ(f.windowType(), Qt::Tool);
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(titleOnlyMotifHints(f.windowFlags()).has_value());
}

TEST_F(FormTest, ShowingActivatesAndBringsAMinimisedWindowBackNormal)
{
    auto& f = form<SelfClosing>(QStringLiteral("frmSelf"));
    f.showForm();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    f.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(f.isMinimized());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // Showing again must restore a minimised window to normal and activate it, even though another
    // window now holds the keyboard.
    f.showForm();
    EXPECT_FALSE(f.isMinimized());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
}
