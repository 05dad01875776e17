/*
 * Tests the platform desktop layer: error texts, the mouse pointer and its busy guard, how entry
 * handles raised errors and program end, the clipboard, the topmost state, and the real message
 * box and program start. Most tests run against the fake desktop from GuiTest, whose recorded
 * messages and ended flag stand in for real dialogs. The tests named Real call setDesktop(nullptr)
 * to reach Qt's own widgets, and answer each modal box through a whenModal callback that acts on
 * it while it is showing.
 */
#include "platform/desktop.h"
#include "platform/entry.h"
#include "platform/errors.h"

#include "support/test_desktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace platform;
using testing_support::GuiTest;

class DesktopTest : public GuiTest {};

namespace {

// Counts the hides and shows a widget goes through.
class HideShowCounter : public QObject {
public:
    // Installed before any setTopmost call, so only hides and shows caused by the code under test
    // are counted.
    explicit HideShowCounter(QWidget& w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
            ++count;
        // Returning false lets every event through, so counting never changes what the widget
        // sees.
        return false;
    }
};

} // namespace

// Known numbers map to fixed texts, a few others only need some text, and an unknown number such
// as 12345 falls back to the generic application-defined text; RuntimeError::text reads the same
// table.
TEST_F(DesktopTest, ErrorTable)
{
    EXPECT_EQ(errorText(6), QStringLiteral("Overflow"));
    EXPECT_EQ(errorText(13), QStringLiteral("Type mismatch"));
    EXPECT_EQ(errorText(53), QStringLiteral("File not found"));
    EXPECT_EQ(errorText(32755), QStringLiteral("Cancel was selected."));
    for (int n : {5, 7, 9, 11})
        EXPECT_FALSE(errorText(n).isEmpty());
    EXPECT_EQ(errorText(12345), QStringLiteral("Application-defined or object-defined error"));
    EXPECT_EQ(RuntimeError(6).text(), QStringLiteral("Overflow"));
}

// Qt's override cursor is a stack, so two pushes would need two pops; one reset to default leaving
// no override cursor shows that setMousePointer replaces the cursor rather than stacking it.
TEST_F(DesktopTest, PointerReplacesNeverStacks)
{
    setMousePointer(kPointerHourglass);
    setMousePointer(kPointerHourglass);
    EXPECT_EQ(mousePointer(), kPointerHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(kPointerDefault);
    EXPECT_EQ(mousePointer(), kPointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// BusyPointer records the pointer it finds and puts it back when destroyed. In the first case that
// is the hourglass, even though the inner code set default. In the second, raiseError unwinds out
// of the lambda through entry and default still comes back.
TEST_F(DesktopTest, BusyPointerPutsBackWhatItFoundOnEveryWayOut)
{
    setMousePointer(kPointerHourglass);
    {
        BusyPointer busy;
        setMousePointer(kPointerDefault);
    }
    EXPECT_EQ(mousePointer(), kPointerHourglass);

    setMousePointer(kPointerDefault);
    entry([] {
        BusyPointer busy;
        EXPECT_EQ(mousePointer(), kPointerHourglass);
        raiseError(kErrFileNotFound);
    });
    EXPECT_EQ(mousePointer(), kPointerDefault);
}

// An untrapped error becomes one exclamation box carrying the error's text. endProgram leaves the
// lambda at once, so `after` stays false, marks the fake desktop ended and adds no box.
TEST_F(DesktopTest, EntryReportsUntrappedErrorsAndSwallowsProgramEnd)
{
    entry([] { raiseError(kErrOverflow); });
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Overflow"));

    bool after = false;
    entry([&] {
        endProgram();
        after = true;
    });
    EXPECT_TRUE(desktop.ended);
    EXPECT_FALSE(after);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(DesktopTest, ClipboardText)
{
    // The leading blank survives the round trip, and a cleared clipboard reads as a null QString.
    setClipboardText(QStringLiteral(" 57.29578"));
    EXPECT_EQ(clipboardText(), QStringLiteral(" 57.29578"));
    clearClipboard();
    EXPECT_EQ(clipboardText(), QString());
}

TEST_F(DesktopTest, TopmostChangesTheWindowInPlace)
{
    QWidget other;
    QWidget w;
    w.setGeometry(100, 120, 200, 80);
    w.show();
    other.show();
    // Making another window active first lets the loop check that changing topmost never takes the
    // keyboard from it.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const QRect before = w.geometry();
    const WId id = w.winId();
    HideShowCounter hidesAndShows(w);
    // true is set twice so that repeating the current state is checked as well as changing it; an
    // unchanged winId shows the native window was not recreated.
    for (const bool topmost : {true, true, false}) {
        setTopmost(w, topmost);
        EXPECT_EQ(isTopmost(w), topmost);
        EXPECT_EQ(w.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), topmost);
        // The same native window, never hidden, where it was, and the
        // keyboard stays where it is.
        EXPECT_EQ(w.winId(), id);
        EXPECT_EQ(hidesAndShows.count, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.geometry(), before);
        EXPECT_EQ(QApplication::activeWindow(), &other);
    }

    // A window not created yet takes the state when it is.
    QWidget later;
    // A widget never shown has no QWindow; setTopmost must not create one, and the hint is applied
    // once the window exists.
    setTopmost(later, true);
    EXPECT_EQ(later.windowHandle(), nullptr);
    later.show();
    EXPECT_TRUE(later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(DesktopTest, RealMessageBoxIsPlainTextAndAnsweredFromItsModalLoop)
{
    setDesktop(nullptr);
    QString seenText;
    // format starts as RichText so the check proves the box switched to PlainText; the tags come
    // back literally rather than being rendered.
    Qt::TextFormat format = Qt::RichText;
    testing_support::whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    messageBox(MsgIcon::Information, QStringLiteral("Help File"), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(seenText, QStringLiteral("<b>x</b>"));
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(DesktopTest, RealStartOfAnUnknownPathFailsWithFileNotFound)
{
    setDesktop(nullptr);
    try {
        // This path must raise RuntimeError with kErrFileNotFound rather than return, and FAIL
        // catches a normal return.
        startProgram(QStringLiteral("C:\\Windows\\Unknown.exe"));
        FAIL() << "started";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), kErrFileNotFound);
    }
}

TEST_F(DesktopTest, RealMessageBoxBelongsToTheActiveWindowAndGivesItTheKeyboardBack)
{
    setDesktop(nullptr);
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    // The box's parent must be the window that was active when messageBox was called, and that
    // window must be active again once the box is answered.
    QWidget* parent = nullptr;
    testing_support::whenModal([&](QWidget* w) {
        parent = w->parentWidget();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    messageBox(MsgIcon::Information, QStringLiteral("Help File"), QStringLiteral("x"));
    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));

    // The owner released while its box waits takes the box along.
    QPointer<QWidget> released = new QWidget;
    released->show();
    released->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(released));
    testing_support::whenModal([&](QWidget*) {
        delete released.data();
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the box outlived its owner";
            box->close();
        }
    });
    messageBox(MsgIcon::Exclamation, QStringLiteral("t"), QStringLiteral("x"));
    EXPECT_FALSE(released);
}
