/*
 * Tests the trace's error window through its widgets while it is open. Each test first arms
 * whileShown and then traps an error through push, plusProc, minusProc or TraceCommand. The window
 * opens modally, and the armed callback runs inside its nested loop. The trap returns only once
 * the window is closed, so values captured inside the callback are checked afterwards. In the
 * stack list, '>>' in the Origin column marks the row where the error was raised, and '>>' in the
 * Trap column marks the entry that trapped it; those rows are selected. Errors trapped while the
 * window is open become rows of its cascade list.
 */
#include "trace_fixture.h"

#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/tab_list.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

using namespace trace;
using trace_tests::TraceTest;

namespace {

// The window's object name, as isFormLoaded takes it, used to check that the window is released
// after closing.
const QString kWindow = QString::fromLatin1(kErrorWindowName);

// Indices in ascending order; the tests compare them with the rows marked '>>'.
QList<int> selectedRows(const platform::TabList& list)
{
    QList<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            rows << i;
    }
    return rows;
}

// Row texts as stored, tabs included, so the column layout is compared as well.
QStringList rows(const platform::TabList& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Runs `inspect` on the error window once it is shown modally and active (so
// that the focus moves as it does for the user), then closes it with its
// button unless `inspect` closed it already.
void whileShown(std::function<void(ErrorWindow&)> inspect)
{
    // whenModal fires only inside the modal loop opened by the trap that follows, so whileShown
    // must be called before that trap.
    testing_support::whenModal([inspect](QWidget* w) {
        auto* window = qobject_cast<ErrorWindow*>(w);
        EXPECT_NE(window, nullptr) << "the modal window is not the error window";
        if (!window) {
            // Any other modal window is closed so that the trap's call still returns.
            w->close();
            return;
        }
        // A QPointer is used because waiting for activation and inspect both run events, and
        // either may close and delete the window.
        QPointer<ErrorWindow> alive(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (!alive)
            return;
        inspect(*window);
        // Closing with the Close button ends the modal loop; without it the trap's call would not
        // return.
        if (alive && alive->isVisible())
            alive->cmdButton(0)->click();
    });
}

void raiseOverflow()
{
    platform::raiseError(platform::kErrOverflow);
}

} // namespace

TEST_F(TraceTest, OverflowInATargetItemChosenFromThePopupMenu)
{
    // The caller's entry is pushed by hand; it stays on the stack after the trap and is popped at
    // the end.
    push("TIME_VEL", "+Label2_MouseDown");
    bool shown = false;
    whileShown([&](ErrorWindow& w) {
        shown = true;
        EXPECT_EQ(w.objectName(), kWindow);
        EXPECT_EQ(w.caption(), QStringLiteral("- Pertrace -"));
        EXPECT_EQ(w.borderStyle(), platform::BorderStyle::FixedDialog);
        EXPECT_EQ(w.lblErr()->text(), QStringLiteral("6"));
        EXPECT_EQ(w.lblErrMsg()->text(), QStringLiteral("Overflow"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblError"))->text(), QStringLiteral("Error:"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblExplanation"))->text(), QStringLiteral("Explanation:"));
        EXPECT_EQ(w.txtStack()->text(), QStringLiteral("Origin\tTrap\t \tProcedure"));
        // Row 0 is the caller, unmarked. Row 1, where the overflow was both raised and trapped,
        // carries '>>' in both columns.
        EXPECT_EQ(rows(*w.lstStack()), (QStringList{QStringLiteral(" \t \t+\tTIME_VEL(Label2_MouseDown)"),
                                                    QStringLiteral(">>\t>>\t+\tTIME_VEL(ToKnots_Click)")}));
        // The marked row is selected while no row is current.
        EXPECT_EQ(selectedRows(*w.lstStack()), QList<int>{1});
        EXPECT_EQ(w.lstStack()->currentRow(), -1);
        EXPECT_EQ(w.lstCascade()->count(), 0);

        // One "&Close" button, default and cancel; the other two hidden.
        const auto buttons = w.findChildren<QPushButton*>(QStringLiteral("cmdButton"));
        ASSERT_EQ(buttons.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.cmdButton(i)->property("index").toInt(), i);
        EXPECT_EQ(w.cmdButton(0)->text(), QStringLiteral("&Close"));
        EXPECT_TRUE(w.cmdButton(0)->isVisible());
        EXPECT_TRUE(w.cmdButton(0)->isEnabled());
        EXPECT_TRUE(w.cmdButton(0)->isDefault());
        EXPECT_TRUE(w.cmdButton(0)->property("cancel").toBool());
        for (int i = 1; i < 3; ++i) {
            EXPECT_FALSE(w.cmdButton(i)->isVisible());
            EXPECT_FALSE(w.cmdButton(i)->isDefault());
            EXPECT_FALSE(w.cmdButton(i)->property("cancel").toBool());
        }

        // Cut above the cascade band, centred on the 9600 x 7200 screen, above topmost windows.
        EXPECT_EQ(w.clientHeightTw(), 3840);
        EXPECT_EQ(w.clientWidthTw(), 7368);
        // Centred in whole twips on the fake screen, using the outer width and height, frame
        // included.
        EXPECT_EQ(w.leftTw(), (9600 - w.widthTw()) / 2);
        EXPECT_EQ(w.topTw(), (7200 - w.heightTw()) / 2);
        EXPECT_TRUE(platform::isTopmost(w));

        EXPECT_EQ(w.txtStack()->tabStops(), (QList<int>{22, 42, 50}));
        EXPECT_EQ(w.lstStack()->tabStops(), (QList<int>{22, 42, 50}));
        EXPECT_EQ(w.lstStack()->horizontalExtent(), 778); // 2 x 5835 twips at 15 twips a pixel
        EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
        // errorWindowBusy stays true for as long as the first error is being shown.
        EXPECT_TRUE(errorWindowBusy());
    });
    // plusProc returns only after the window has been closed.
    plusProc(QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"), [] { raiseOverflow(); });
    EXPECT_TRUE(shown);
    // One beep for the first error, and no message box, since the window itself showed the error.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(errorWindowBusy());
    EXPECT_FALSE(platform::isFormLoaded(kWindow));
    // The trapping procedure is gone; its caller goes on and pops normally.
    EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TIME_VEL(Label2_MouseDown)")});
    pop("TIME_VEL", "+Label2_MouseDown");
    EXPECT_EQ(stackDepth(), 0);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TraceTest, ErrorInAPlacementRoutineMarksItsRowAsOrigin)
{
    QStringList shownRows;
    QList<int> selected;
    whileShown([&](ErrorWindow& w) {
        shownRows = rows(*w.lstStack());
        selected = selectedRows(*w.lstStack());
    });
    plusProc(QStringLiteral("FRMFLOAT"), QStringLiteral("+Form_Load"), [] {
        // The '-' entry raises the error but does not trap it. Its row is the origin, with a blank
        // sign, and FRMFLOAT's '+' entry is marked as the trap; both rows end up selected.
        minusProc(QStringLiteral("KORVAL"), QStringLiteral("-StayOnTop"), [] { raiseOverflow(); });
    });
    EXPECT_EQ(shownRows, (QStringList{QStringLiteral(" \t>>\t+\tFRMFLOAT(Form_Load)"),
                                      QStringLiteral(">>\t \t \tKORVAL(StayOnTop)")}));
    EXPECT_EQ(selected, (QList<int>{0, 1}));
    // Depth 0 afterwards: both entries are gone once the window closes.
    EXPECT_EQ(stackDepth(), 0);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TraceTest, EmptyStackShowsTheErrorWithoutRows)
{
    bool shown = false;
    whileShown([&](ErrorWindow& w) {
        shown = true;
        EXPECT_EQ(w.lstStack()->count(), 0);
        EXPECT_TRUE(w.lstStack()->selectedItems().isEmpty());
        EXPECT_EQ(w.lstStack()->topIndex(), 0);
        EXPECT_EQ(w.lblErr()->text(), QStringLiteral("13"));
        EXPECT_EQ(w.lblErrMsg()->text(), QStringLiteral("Type mismatch"));
    });
    // Trapped with nothing pushed: the window still shows, with an empty list scrolled to the top.
    TraceCommand(TRAP_PROC, 13, QStringLiteral("Type mismatch"), QStringLiteral("WEIGHT"), QStringLiteral("+Form_Load"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(stackDepth(), 0);
}

TEST_F(TraceTest, ExplanationIsTheTextGivenOrMadeFromTheNumber)
{
    struct Case {
        std::int32_t number;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {6, "Overflow", "Overflow"},                     // as it stands, no "." added
        {0, "", "<none>"},
        {-5, "", "<none>"},
        {32768, "", "<none>"},
        {6, "", "Overflow."},
        {32755, "", "Cancel was selected."},             // already ends in "."
        {32767, "", "Application-defined or object-defined error."},
        {1, "", "Application-defined or object-defined error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        QString explanation;
        QString number;
        whileShown([&](ErrorWindow& w) {
            explanation = w.lblErrMsg()->text();
            number = w.lblErr()->text();
        });
        // Each case gets a window of its own, since whileShown is armed anew before every trap.
        TraceCommand(TRAP_PROC, c.number, QString::fromLatin1(c.text), QStringLiteral("WEIGHT"),
                     QStringLiteral("+ToBushels_Click"));
        EXPECT_EQ(explanation, QString::fromLatin1(c.shown));
        EXPECT_EQ(number, QString::number(c.number));
    }
    // One beep per case, because every trap here is a first error.
    EXPECT_EQ(desktop.beeps, static_cast<int>(std::size(cases)));
}

TEST_F(TraceTest, TrapRowIsScrolledToTheTopAndClicksChangeNothing)
{
    // Twelve entries, P1 to P12. The trap names P4, so row 3 is the trap and row 11, the deepest,
    // is the origin.
    for (int i = 1; i <= 12; ++i)
        TraceCommand(PUSH_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P%1").arg(i));
    whileShown([&](ErrorWindow& w) {
        platform::TabList& list = *w.lstStack();
        ASSERT_EQ(list.count(), 12);
        EXPECT_EQ(list.item(3)->text(), QStringLiteral(" \t>>\t+\tWEIGHT(P4)"));
        EXPECT_EQ(list.item(11)->text(), QStringLiteral(">>\t \t+\tWEIGHT(P12)"));
        EXPECT_EQ(list.topIndex(), 3);
        EXPECT_EQ(selectedRows(list), (QList<int>{3, 11}));

        // Clicking rows, marked or not, leaves the same rows selected and the list where it was.
        QList<int> clicked{5, 3, 4};
        // Also the last row in view when it is only partly visible.
        int last = 3;
        // Walks down from row 3 to the last row whose top lies inside the viewport. If that row's
        // bottom passes the viewport's height, it is only partly shown and is clicked too.
        while (last + 1 < list.count() && list.visualItemRect(list.item(last + 1)).top() < list.viewport()->height())
            ++last;
        if (list.visualItemRect(list.item(last)).bottom() >= list.viewport()->height())
            clicked << last;
        for (int row : clicked) {
            // An offset of 20, 2 from the row's corner keeps the click inside the row; the next
            // line checks that it is also inside the viewport.
            const QPoint at = list.visualItemRect(list.item(row)).topLeft() + QPoint(20, 2);
            ASSERT_TRUE(list.viewport()->rect().contains(at));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
            EXPECT_EQ(selectedRows(list), (QList<int>{3, 11}));
            EXPECT_EQ(list.topIndex(), 3);
            EXPECT_EQ(list.currentRow(), -1);
            EXPECT_EQ(QApplication::focusWidget(), w.cmdButton(0));
        }
    });
    TraceCommand(TRAP_PROC, 6, QStringLiteral("Overflow"), QStringLiteral("WEIGHT"), QStringLiteral("+P4"));
    EXPECT_EQ(currentStack().size(), 4); // unwound to the trapping procedure
}

TEST_F(TraceTest, TrapRowNearTheEndScrollsAsFarAsTheListCan)
{
    for (int i = 1; i <= 12; ++i)
        TraceCommand(PUSH_PROC, 0, QString(), QStringLiteral("WEIGHT"), QStringLiteral("+P%1").arg(i));
    whileShown([&](ErrorWindow& w) {
        platform::TabList& list = *w.lstStack();
        // Trapped at P12, the last row, which is both origin and trap. That row cannot reach the
        // top, so the list stops at its scroll bar's maximum, strictly between rows 0 and 11.
        EXPECT_GT(list.topIndex(), 0);
        EXPECT_LT(list.topIndex(), 11);
        EXPECT_EQ(list.topIndex(), list.verticalScrollBar()->maximum());
        EXPECT_EQ(selectedRows(list), QList<int>{11});
    });
    TraceCommand(TRAP_PROC, 6, QStringLiteral("Overflow"), QStringLiteral("WEIGHT"), QStringLiteral("+P12"));
}

TEST_F(TraceTest, ListsGiveTheFocusBackAndEnterOrEscapeClose)
{
    // Each key gets a window of its own: whileShown is armed anew for each trap.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        bool closedByKey = false;
        whileShown([&](ErrorWindow& w) {
            EXPECT_EQ(QApplication::focusWidget(), w.cmdButton(0));
            // Tab focus into either list is handed straight back to the Close button. That button
            // is both default and cancel, so Escape, Return and Enter all reach it.
            w.lstStack()->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(QApplication::focusWidget(), w.cmdButton(0));
            w.lstCascade()->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(QApplication::focusWidget(), w.cmdButton(0));
            QTest::keyClick(w.cmdButton(0), key);
            // Read right after the key, so the window must have closed while the key was handled.
            closedByKey = !w.isVisible();
        });
        TraceCommand(TRAP_PROC, 6, QStringLiteral("Overflow"), QStringLiteral("WEIGHT"), QStringLiteral("+Form_Load"));
        EXPECT_TRUE(closedByKey);
        EXPECT_FALSE(platform::isFormLoaded(kWindow));
    }
}

TEST_F(TraceTest, CascadedErrorsAreRowsOfTheOpenWindow)
{
    push("TIME_VEL", "+Label2_MouseDown");
    whileShown([&](ErrorWindow& w) {
        const double left = w.leftTw();
        const QStringList firstRows = rows(*w.lstStack());
        const int beeps = desktop.beeps;

        // An event procedure that runs while the window is open and traps an error.
        plusProc(QStringLiteral("TEMPERAT"), QStringLiteral("+Text1_KeyPress"),
                 [] { platform::raiseError(platform::kErrDivisionByZero); });
        // A cascade row holds the number, the sign and the procedure. The trap inside the open
        // window opens no window of its own.
        EXPECT_EQ(rows(*w.lstCascade()), QStringList{QStringLiteral("11\t+\tTEMPERAT(Text1_KeyPress)")});
        // The first cascaded error grows the client height from 3840 to 5295 and centres the
        // window vertically again; the left edge stays where it was.
        EXPECT_EQ(w.clientHeightTw(), 5295);
        EXPECT_EQ(w.topTw(), (7200 - w.heightTw()) / 2);
        EXPECT_EQ(w.leftTw(), left);
        EXPECT_EQ(w.txtCascade()->text(), QStringLiteral("Error\t \tProcedure"));
        EXPECT_EQ(w.txtCascade()->tabStops(), (QList<int>{27, 35}));
        EXPECT_EQ(w.lstCascade()->tabStops(), (QList<int>{27, 35}));
        EXPECT_EQ(w.lstCascade()->horizontalExtent(), 778);
        EXPECT_EQ(rows(*w.lstStack()), firstRows);
        // The first trap's entry stays on the stack while its window is open; it is unwound only
        // after the window closes.
        EXPECT_EQ(currentStack(), (QStringList{QStringLiteral("+TIME_VEL(Label2_MouseDown)"),
                                               QStringLiteral("+TIME_VEL(ToKnots_Click)")}));
        // Cascaded errors make no beep.
        EXPECT_EQ(desktop.beeps, beeps);
        EXPECT_TRUE(w.isVisible());

        // A second one adds a row and moves nothing; a "-" entry has a blank sign.
        const double top = w.topTw();
        // A '-' procedure adds a second row with a blank sign. The window has already grown, so
        // its top stays where it is.
        TraceCommand(TRAP_PROC, 6, QString(), QStringLiteral("KORVAL"), QStringLiteral("-CenterForm"));
        EXPECT_EQ(rows(*w.lstCascade()), (QStringList{QStringLiteral("11\t+\tTEMPERAT(Text1_KeyPress)"),
                                                      QStringLiteral("6\t \tKORVAL(CenterForm)")}));
        EXPECT_EQ(w.clientHeightTw(), 5295);
        EXPECT_EQ(w.topTw(), top);
        EXPECT_EQ(w.leftTw(), left);

        // A click on a cascade row leaves nothing selected.
        platform::TabList& cascade = *w.lstCascade();
        QTest::mouseClick(cascade.viewport(), Qt::LeftButton, {}, cascade.visualItemRect(cascade.item(1)).topLeft() + QPoint(20, 4));
        EXPECT_TRUE(cascade.selectedItems().isEmpty());
        EXPECT_EQ(cascade.currentRow(), -1);
        EXPECT_EQ(QApplication::focusWidget(), w.cmdButton(0));
    });
    plusProc(QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"), [] { raiseOverflow(); });
    // Closing the window ends the first error, cascade rows included.
    EXPECT_FALSE(errorWindowBusy());
    EXPECT_TRUE(desktop.messages.empty());

    // The next first error has a fresh window: no cascade rows, cut again, another beep.
    int cascadeRows = -1;
    double height = 0;
    whileShown([&](ErrorWindow& w) {
        cascadeRows = w.lstCascade()->count();
        height = w.clientHeightTw();
    });
    plusProc(QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"), [] { raiseOverflow(); });
    EXPECT_EQ(cascadeRows, 0);
    // Back to 3840, since the new window starts without the cascade band.
    EXPECT_EQ(height, 3840);
    EXPECT_EQ(desktop.beeps, 2);
}

TEST_F(TraceTest, PointerIsTheArrowWhileOpenAndPutBackAfterwards)
{
    // An hourglass set before the error must come back once the window closes.
    platform::setMousePointer(platform::kPointerHourglass);
    int pointerWhileOpen = -1;
    whileShown([&](ErrorWindow&) { pointerWhileOpen = platform::mousePointer(); });
    plusProc(QStringLiteral("FRMFLOAT"), QStringLiteral("+ToolImage_Click"), [] { raiseOverflow(); });
    EXPECT_EQ(pointerWhileOpen, platform::kPointerDefault);
    EXPECT_EQ(platform::mousePointer(), platform::kPointerHourglass);
}

// A failing step is reported with the error being shown, and the rest goes
// on; whatever fails, the first error ends with the window released, the
// pointer put back and the next error opening a window of its own.
TEST_F(TraceTest, AFailingStepIsReportedAndTheFirstErrorStillEndsCleanly)
{
    const QString rule(50, u'-');
    const QString appPart = QStringLiteral("Application\n") + rule
        + QStringLiteral("\nError: 6\n\nExplanation: Overflow\n\nProcedure: +TIME_VEL(ToKnots_Click)");
    struct Case {
        int step;
        bool windowShown;
    };
    // In each case, one step of showing the error raises a subscript error through the hook. For
    // steps 1 and 12 no window appears, so whileShown is not armed for them.
    for (const Case c : {Case{1, false}, Case{5, true}, Case{8, true}, Case{12, false}, Case{13, true}}) {
        SCOPED_TRACE(c.step);
        desktop.messages.clear();
        platform::setMousePointer(platform::kPointerHourglass);
        // The hook is called with each step's number, and only the chosen step raises an error.
        setShowErrorStepHookForTests([&](int step) {
            if (step == c.step)
                platform::raiseError(platform::kErrSubscript);
        });
        bool shown = false;
        QString number;
        if (c.windowShown)
            whileShown([&](ErrorWindow& w) { shown = true; number = w.lblErr()->text(); });
        push("TIME_VEL", "+ToKnots_Click");
        TraceCommand(TRAP_PROC, 6, QStringLiteral("Overflow"), QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"));
        // The hook is cleared before the next error, so that error runs every step.
        setShowErrorStepHookForTests({});

        // Exactly one internal-error box. Its text gives the step's failure under ShowError,
        // followed by the application error that was being shown.
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].title, QStringLiteral("- Pertrace Internal Error -"));
        EXPECT_EQ(desktop.messages[0].text,
                  QStringLiteral("Pertrace\n") + rule
                      + QStringLiteral("\nError: 9\n\nExplanation: Subscript out of range\n\nProcedure: ShowError\n\n\n\n")
                      + appPart);
        EXPECT_EQ(shown, c.windowShown);
        if (c.windowShown) {
            // A failure at step 5 leaves the number label empty, while the window still shows.
            EXPECT_EQ(number, c.step == 5 ? QString() : QStringLiteral("6"));
        }
        // Whatever step failed, the window is released, the pointer is put back and the trapping
        // entry is kept.
        EXPECT_FALSE(errorWindowBusy());
        EXPECT_FALSE(platform::isFormLoaded(kWindow));
        EXPECT_EQ(platform::mousePointer(), platform::kPointerHourglass);
        EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TIME_VEL(ToKnots_Click)")});
        pop("TIME_VEL", "+ToKnots_Click");

        // The next error opens its own window.
        bool nextShown = false;
        whileShown([&](ErrorWindow& w) { nextShown = w.lblErr()->text() == QStringLiteral("11"); });
        TraceCommand(TRAP_PROC, 11, QString(), QStringLiteral("TIME_VEL"), QStringLiteral("+Form_Load"));
        EXPECT_TRUE(nextShown);
        // Still one message: every step of the next error ran without failing.
        EXPECT_EQ(desktop.messages.size(), 1u);
    }
}

TEST_F(TraceTest, ACascadedErrorWithNoWindowIsShownInABoxOfItsOwn)
{
    bool busyAfterUnload = false;
    whileShown([&](ErrorWindow& w) {
        // Something releases the window while an event is still running...
        w.unload();
        busyAfterUnload = errorWindowBusy();
        // ...and the same event traps an error.
        plusProc(QStringLiteral("WEIGHT"), QStringLiteral("+ToBushels_Click"), [] { raiseOverflow(); });
    });
    // The cascaded trap finds no window, so it is shown in an exclamation message box with a
    // three-line text.
    plusProc(QStringLiteral("TIME_VEL"), QStringLiteral("+ToKnots_Click"), [] { raiseOverflow(); });
    EXPECT_TRUE(busyAfterUnload);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("- Pertrace -"));
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Error: 6\nExplanation: Overflow\nProcedure: +WEIGHT(ToBushels_Click)"));
    EXPECT_FALSE(errorWindowBusy());
    EXPECT_FALSE(platform::isFormLoaded(kWindow));
    // The WEIGHT entry and the trapping TIME_VEL entry are both gone.
    EXPECT_EQ(stackDepth(), 0);
}

// Whatever leaves a traced procedure's body is reported through the trace,
// and the procedure's entry goes with it: the caller pops its own entry with
// no out-of-sync warning, and the program goes on.
TEST_F(TraceTest, AForeignExceptionIsReportedAndLeavesTheStackBalanced)
{
    struct Case {
        const char* name;
        std::function<void()> body;
        const char* number;
        const char* text;
    };
    // Standard exceptions and thrown values of other types show number 51, while bad_alloc shows
    // 7. Each is shown like a trapped error, with the throwing procedure's row as both origin and
    // trap.
    const Case cases[] = {
        {"standard exception", [] { throw std::runtime_error("boom"); }, "51", "Internal error"},
        {"out of memory", [] { throw std::bad_alloc(); }, "7", "Out of memory"},
        {"not an exception class", [] { throw 42; }, "51", "Internal error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        push("TEMPERAT", "+Label2_MouseDown");
        QStringList shownRows;
        QString number, text;
        whileShown([&](ErrorWindow& w) {
            shownRows = rows(*w.lstStack());
            number = w.lblErr()->text();
            text = w.lblErrMsg()->text();
        });
        plusProc(QStringLiteral("TEMPERAT"), QStringLiteral("+ToCelsius_Click"), c.body);
        EXPECT_EQ(number, QString::fromLatin1(c.number));
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_EQ(shownRows, (QStringList{QStringLiteral(" \t \t+\tTEMPERAT(Label2_MouseDown)"),
                                          QStringLiteral(">>\t>>\t+\tTEMPERAT(ToCelsius_Click)")}));
        // The throwing procedure's entry went with the error, so the caller's own pop matches the
        // top of the stack.
        EXPECT_EQ(currentStack(), QStringList{QStringLiteral("+TEMPERAT(Label2_MouseDown)")});
        pop("TEMPERAT", "+Label2_MouseDown");
        EXPECT_EQ(stackDepth(), 0);
        EXPECT_TRUE(desktop.messages.empty()) << "no out-of-sync warning";
        EXPECT_FALSE(errorWindowBusy());
    }
}
