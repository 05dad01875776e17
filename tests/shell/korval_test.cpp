/*
 * Tests the window-placement routines of KORVAL and centreOnWholeTwips, taking the screen as 9600
 * by 7200 twips, as the expected positions show. Each routine is checked against the window's
 * outer size in three settings: with no border, with the fixed frame model of a bordered window,
 * and with a frame the window manager reports once the window is shown. TestForm records the
 * procedure stack at each move. That lets the tests see that a routine moves under its own stack
 * entry and leaves the stack as it found it.
 */
#include "shell_fixture.h"

#include "shell/korval.h"

#include "platform/desktop.h"
#include "platform/native_window.h"
#include "platform/screen.h"

#include <QMoveEvent>
#include <QTest>

#include <functional>

using shell_tests::ShellTest;

namespace {

// A window whose outer size is the given one, and which notes the procedure
// stack whenever it is moved.
class TestForm : public platform::Form {
public:
    TestForm(platform::BorderStyle border, double width, double height)
        : platform::Form(QStringLiteral("frmTest"), border, width, height)
    {
    }
    // Cleared by a test before the call it checks, so a stale record cannot pass.
    QStringList stackAtMove;

protected:
    void moveEvent(QMoveEvent* event) override
    {
        stackAtMove = trace::currentStack();
        platform::Form::moveEvent(event);
    }
};

// Expected outer size and position, all in twips.
struct PlacementRow {
    const char* name;
    void (*routine)(platform::Form&);
    double width, height;
    double left, top;
};

} // namespace

TEST_F(ShellTest, PlacementRoutinesOnTheScreenFromTheOuterSize)
{
    // Worked example: centred left is (9600 − 5160) / 2 = 2220 and top is (7200 − 1680) / 2 =
    // 2760. Half twips are kept, and a window larger than the screen gets a negative offset.
    const PlacementRow rows[] = {
        {"converter window centred", &KORVAL::CenterForm, 5160, 1680, 2220, 2760},
        {"toolbar at the top edge", &KORVAL::TopAlign, 4836, 660, 2382, 0},
        {"chart in the bottom-left corner", &KORVAL::BLAlign, 6996, 3780, 0, 3420},
        {"odd width keeps the half twip", &KORVAL::CenterForm, 5161, 1681, 2219.5, 2759.5},
        {"odd width at the top keeps the half", &KORVAL::TopAlign, 4837, 660, 2381.5, 0},
        {"larger than the screen overhangs both sides", &KORVAL::CenterForm, 10001, 8000, -200.5, -400},
        {"taller than the screen overhangs the top", &KORVAL::BLAlign, 100, 7500, 0, -300},
    };
    for (const PlacementRow& row : rows) {
        SCOPED_TRACE(row.name);
        TestForm window(platform::BorderStyle::None, row.width, row.height);
        // Starts away from every target, so a routine that did not move the window would fail.
        window.moveTo(123, 456);
        // Stands for the caller's entry; the check after the routine shows this entry is still the
        // only one.
        trace::TraceCommand(trace::PUSH_PROC, 0, QString(), QStringLiteral("FRMFLOAT"), QStringLiteral("+Form_Load"));
        row.routine(window);
        EXPECT_DOUBLE_EQ(window.leftTw(), row.left);
        EXPECT_DOUBLE_EQ(window.topTw(), row.top);
        EXPECT_DOUBLE_EQ(window.widthTw(), row.width);
        EXPECT_DOUBLE_EQ(window.heightTw(), row.height);
        EXPECT_EQ(trace::currentStack(), QStringList{QStringLiteral("+FRMFLOAT(Form_Load)")});
        // Clears the pushed entry so the next row starts with an empty stack.
        trace::resetForTests();
    }
}

TEST_F(ShellTest, PlacementCountsTheFrameOfABorderedWindow)
{
    TestForm window(platform::BorderStyle::FixedSingle, 5160, 1680);
    const platform::FrameModel frame = platform::frameModel(platform::BorderStyle::FixedSingle);
    // With a zero frame this test would be no different from the borderless one.
    ASSERT_GT(frame.extraWidth(), 0);
    KORVAL::CenterForm(window);
    EXPECT_DOUBLE_EQ(window.leftTw(), (9600 - 5160 - frame.extraWidth()) / 2);
    EXPECT_DOUBLE_EQ(window.topTw(), (7200 - 1680 - frame.extraHeight()) / 2);
    KORVAL::BLAlign(window);
    EXPECT_DOUBLE_EQ(window.leftTw(), 0);
    EXPECT_DOUBLE_EQ(window.topTw(), 7200 - 1680 - frame.extraHeight());
}

TEST_F(ShellTest, AMovingRoutineMovesUnderItsOwnStackEntry)
{
    TestForm window(platform::BorderStyle::None, 5160, 1680);
    window.showForm();
    const std::pair<void (*)(platform::Form&), const char*> routines[] = {
        {&KORVAL::CenterForm, "-KORVAL(CenterForm)"},
        {&KORVAL::TopAlign, "-KORVAL(TopAlign)"},
        {&KORVAL::BLAlign, "-KORVAL(BLAlign)"},
    };
    for (const auto& [routine, entry] : routines) {
        SCOPED_TRACE(entry);
        // Moves away from the target before each routine, so each routine's own move fires
        // moveEvent.
        window.moveTo(15 * 7, 15 * 9);
        window.stackAtMove.clear();
        routine(window);
        // During the move the routine's own entry is alone on the stack, and the next check shows
        // it is gone afterwards.
        EXPECT_EQ(window.stackAtMove, QStringList{QString::fromLatin1(entry)});
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}

TEST_F(ShellTest, StayOnTopMakesTopmostWithoutMovingOrSizing)
{
    TestForm window(platform::BorderStyle::FixedSingle, 4836, 660);
    // A fractional left shows that the routine neither rounds nor moves the window.
    window.moveTo(1000.5, 2000);
    for (int call = 0; call < 2; ++call) { // the second call finds it topmost already
        SCOPED_TRACE(call);
        KORVAL::StayOnTop(window);
        EXPECT_TRUE(platform::isTopmost(window));
        EXPECT_DOUBLE_EQ(window.leftTw(), 1000.5);
        EXPECT_DOUBLE_EQ(window.topTw(), 2000);
        EXPECT_DOUBLE_EQ(window.clientWidthTw(), 4836);
        EXPECT_DOUBLE_EQ(window.clientHeightTw(), 660);
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}

TEST_F(ShellTest, CentringOnWholeTwipsRoundsHalvesToEvenAndCutsTheHalf)
{
    struct Row {
        double width, height, left, top;
    };
    // 9600 - 6036 = 3564; 7200 - 3600 = 3600; 9600 - 5161 = 4439 -> 2219;
    // 9600 - 6035.5 = 3564.5 -> 3564 -> 1782; 7200 - 3598.5 = 3601.5 -> 3602 -> 1801;
    // a window larger than the screen: -401 -> -200 (cut toward zero).
    const Row rows[] = {
        {6036, 3600, 1782, 1800},
        {5161, 3601, 2219, 1799},
        {6035.5, 3598.5, 1782, 1801},
        {10001, 7201, -200, 0},
    };
    // In the last row the height gives 7200 − 7201 = −1, whose half −0.5 is cut to 0.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        TestForm window(platform::BorderStyle::None, row.width, row.height);
        shell::centreOnWholeTwips(window);
        EXPECT_DOUBLE_EQ(window.leftTw(), row.left);
        EXPECT_DOUBLE_EQ(window.topTw(), row.top);
    }
}

TEST_F(ShellTest, PlacementWorksFromTheWindowManagersFrameOnceItHasFramedTheWindow)
{
    // The frame a window manager puts around shown windows: one pixel at the
    // sides and the bottom, a 20-pixel title bar; wider and taller than the
    // fixed model, so every placement from the model is off.
    platform::setFrameSource([](const QWidget& w) -> std::optional<QMargins> {
        // Hidden windows report no frame, so placement before the first show falls back to the
        // fixed model.
        if (!w.isVisible())
            return std::nullopt;
        return QMargins(1, 20, 1, 1);
    });
    // At 15 twips per pixel, the frame adds 2 pixels across and 21 down to the client size.
    const double width = 5160 + 2 * 15;
    const double height = 1680 + 21 * 15;
    const PlacementRow rows[] = {
        {"centred", &KORVAL::CenterForm, width, height, (9600 - width) / 2, (7200 - height) / 2},
        {"top edge, centred across", &KORVAL::TopAlign, width, height, (9600 - width) / 2, 0},
        {"bottom-left corner", &KORVAL::BLAlign, width, height, 0, 7200 - height},
        {"elsewhere keeps its place", [](platform::Form& w) { w.moveTo(300, 600); }, width, height, 300, 600},
    };
    for (const PlacementRow& row : rows) {
        SCOPED_TRACE(row.name);
        TestForm window(platform::BorderStyle::FixedSingle, 5160, 1680);
        // Placed while not shown: from the fixed model, then again from the
        // real frame when the window is first mapped.
        row.routine(window);
        window.showForm();
        // The second placement, from the real frame, happens only once the window is mapped, so
        // the checks wait for exposure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_DOUBLE_EQ(window.widthTw(), row.width);
        EXPECT_DOUBLE_EQ(window.heightTw(), row.height);
        EXPECT_DOUBLE_EQ(window.leftTw(), row.left);
        EXPECT_DOUBLE_EQ(window.topTw(), row.top);
        // The whole-pixel position of the outer frame agrees with the twip position.
        EXPECT_EQ(window.pos(), QPoint(platform::twipsToPixelsX(row.left), platform::twipsToPixelsY(row.top)));

        // Placed while shown, and after a hide and a show: the real frame.
        window.moveTo(15, 15);
        // Placed again while visible, so the real frame is used from the start.
        row.routine(window);
        window.hideForm();
        window.showForm();
        EXPECT_DOUBLE_EQ(window.leftTw(), row.left);
        EXPECT_DOUBLE_EQ(window.topTw(), row.top);
    }
}
