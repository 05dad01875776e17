// The value box's key filter, the Edit commands and the Font command.
#include "frame_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace frame_tests;
using testing_support::sendKey;

namespace {

// Parameterized over the six window names, so each check runs once per window.
class ValueBoxTest : public FrameTest, public ::testing::WithParamInterface<QString> {};

// Each list is a path through the popup menu. choose hands the path to the desktop hook, which
// picks that item when the right press pops the menu.
const QStringList kCut{QStringLiteral("mnuEdit"), QStringLiteral("mnuCut")};
const QStringList kCopy{QStringLiteral("mnuEdit"), QStringLiteral("mnuCopy")};
const QStringList kPaste{QStringLiteral("mnuEdit"), QStringLiteral("mnuPaste")};
const QStringList kFont{QStringLiteral("mnuOptions"), QStringLiteral("mnuFont")};

} // namespace

// Only digits, points, control keys and a minus at the start get through. Points are not limited,
// so "1.2.3" stays whole.
TEST_P(ValueBoxTest, KeyFilterLetsThroughDigitsPointsControlsAndALeadingMinus)
{
    ConverterWindow& w = open(GetParam());
    platform::ValueBox& box = w.text1();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"-12.5", "-12.5"}, {"12-5", "125"}, {"1.2.3", "1.2.3"}, {"1e5", "15"},   {" 7", "7"},
        {"+3,4", "34"},     {"1E+2", "12"},  {"--1", "-1"},      {"0x1f", "01"},
    };
    // Traces: "12-5" loses its minus because the cursor is past the start. "--1" keeps one minus
    // because, after the first, the cursor is at 1. "0x1f" keeps only "01".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box.clear();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
    }
    // Characters beyond ASCII are dropped too.
    box.clear();
    // Sends characters with no Latin key behind them; the filter drops them as well.
    sendKey(&box, Qt::Key_Eacute, {}, QStringLiteral("\u00e9"));
    sendKey(&box, Qt::Key_unknown, {}, QStringLiteral("\u20ac"));
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// The minus passes whenever the selection, or the bare cursor, starts at 0. It passes even before
// an existing minus, which gives "--5".
TEST_P(ValueBoxTest, MinusPassesOnlyWhereTheSelectionStartsAtTheBeginning)
{
    ConverterWindow& w = open(GetParam());
    platform::ValueBox& box = w.text1();
    box.setText(QStringLiteral("5"));
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("-"));
    EXPECT_EQ(box.text(), QStringLiteral("-5"));
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("-"));
    EXPECT_EQ(box.text(), QStringLiteral("--5"));
    // With the cursor at 3, past the start, the minus is dropped and the text stays "--5".
    box.setCursorPosition(3);
    QTest::keyClicks(&box, QStringLiteral("-"));
    EXPECT_EQ(box.text(), QStringLiteral("--5"));
    box.setText(QStringLiteral("123"));
    // A whole selection starts at 0, so the minus replaces "123" and leaves "-".
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("-"));
    EXPECT_EQ(box.text(), QStringLiteral("-"));
    box.setText(QStringLiteral("123"));
    // Selection (1, 2) starts at 1, so the minus is dropped and "123" is untouched.
    box.setSelection(1, 2);
    QTest::keyClicks(&box, QStringLiteral("-"));
    EXPECT_EQ(box.text(), QStringLiteral("123"));
}

TEST_P(ValueBoxTest, ControlKeysReachTheBoxAndOnlyTheValueBoxIsFiltered)
{
    ConverterWindow& w = open(GetParam());
    platform::ValueBox& box = w.text1();
    box.setText(QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
    box.selectAll();
    // Codes 3, 24 and 22 are the control characters that Ctrl+C, Ctrl+X and Ctrl+V produce. They
    // pass the filter, so the box's own clipboard handling runs.
    sendKey(&box, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1"));
    sendKey(&box, Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    EXPECT_EQ(box.text(), QString());
    // After the cut, the clipboard holds "1"; pasting twice gives "11", and Home then Delete
    // leaves "1".
    sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(box.text(), QStringLiteral("11"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
    // The result box takes any text.
    QTest::keyClicks(&w.text2(), QStringLiteral("a -b"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("a -b"));
}

TEST_P(ValueBoxTest, CopyAndCutTakeTheSelectionOfTheFocusedBoxOnly)
{
    ConverterWindow& w = open(GetParam());
    // The caption and the cyResult value are set only to show that cut and copy leave them alone.
    w.setSourceCaption(QStringLiteral("Mile (Statute)"));
    w.resultValue(QStringLiteral("cyResult")) = platform::Currency::fromCount(160934);
    w.text1().setText(QStringLiteral("12.5"));
    w.text2().setText(QStringLiteral(" 20.1168"));

    // Selection (1, 2) of "12.5" is "2.".
    w.text1().setSelection(1, 2);
    // The menu pops over Label2, but the command acts on the focused box, Text1.
    choose(w, kCopy, &w.label2());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("2."));
    EXPECT_EQ(w.text1().text(), QStringLiteral("12.5"));

    w.text2().setFocus();
    // Selection (0, 3) of " 20.1168" is " 20", so the cut leaves ".1168" and Text1 keeps "12.5".
    w.text2().setSelection(0, 3);
    choose(w, kCut, &w.label1());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral(" 20"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(".1168"));
    EXPECT_EQ(w.text1().text(), QStringLiteral("12.5"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 160934);
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Mile (Statute)"));

    // Nothing selected: the clipboard is emptied and the box keeps its text.
    w.text2().deselect();
    // With no selection, Cut still runs: it empties the clipboard without touching the text.
    choose(w, kCut);
    EXPECT_EQ(platform::clipboardText(), QString());
    EXPECT_EQ(w.text2().text(), QStringLiteral(".1168"));
    // Seeds the clipboard with "x" to show that Copy with nothing selected clears it too.
    platform::setClipboardText(QStringLiteral("x"));
    choose(w, kCopy);
    EXPECT_EQ(platform::clipboardText(), QString());
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_P(ValueBoxTest, PasteReplacesTheSelectionUnfiltered)
{
    ConverterWindow& w = open(GetParam());
    platform::setClipboardText(QStringLiteral("12abc"));
    // Paste goes to the focused Text1 and bypasses the key filter, so "12abc" arrives whole and
    // Text2 stays empty.
    choose(w, kPaste);
    EXPECT_EQ(w.text1().text(), QStringLiteral("12abc"));
    EXPECT_EQ(w.text2().text(), QString());

    // Selection (2, 3) is "abc"; replacing it with "-7" gives "12-7", a minus in the middle
    // included.
    w.text1().setSelection(2, 3);
    platform::setClipboardText(QStringLiteral("-7"));
    choose(w, kPaste);
    EXPECT_EQ(w.text1().text(), QStringLiteral("12-7"));

    // An empty clipboard deletes the selection, and with none changes nothing.
    platform::clearClipboard();
    // An empty clipboard deletes the selected "12", leaving "-7". The second paste has no
    // selection and no change.
    w.text1().setSelection(0, 2);
    choose(w, kPaste);
    EXPECT_EQ(w.text1().text(), QStringLiteral("-7"));
    choose(w, kPaste);
    EXPECT_EQ(w.text1().text(), QStringLiteral("-7"));
}

// A clipboard whose owner does not answer: the paste is reported like any
// clipboard failure, asks once, and leaves the box as it was.
TEST_P(ValueBoxTest, PasteFromAClipboardThatCannotDeliverChangesNothing)
{
    ConverterWindow& w = open(GetParam());
    w.activateWindow(); // the user's window: the selection outlives the error window
    // ASSERT stops here if the window never becomes active, because the selection checks below
    // depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString source = sourceOf(GetParam());
    w.text1().setText(QStringLiteral("12.5"));
    w.text1().setSelection(0, 2);
    hooks.clipboardFails = true;
    // Traced windows report through the error window, with error 521 and two stack rows. Untraced
    // ones show a single exclamation message.
    if (kTracedWindows.contains(GetParam())) {
        const ErrorShown shown = answeringErrorWindow([&] { choose(w, kPaste, &w.pzPanel3()); });
        EXPECT_TRUE(shown.opened);
        EXPECT_EQ(shown.number, QStringLiteral("521"));
        EXPECT_EQ(shown.text, QStringLiteral("Can't open Clipboard"));
        // The first row is the panel's MouseDown; the second, marked ">>", is the click that
        // raised the error. Tabs separate the columns.
        EXPECT_EQ(shown.rows, (QStringList{QStringLiteral(" \t \t+\t") + source + QStringLiteral("(PZPanel3_MouseDown)"),
                                           QStringLiteral(">>\t>>\t+\t") + source + QStringLiteral("(mnuPaste_Click)")}));
        EXPECT_TRUE(hooks.messages.empty());
    } else {
        choose(w, kPaste, &w.pzPanel3());
        ASSERT_EQ(hooks.messages.size(), 1u);
        EXPECT_EQ(hooks.messages[0].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Can't open Clipboard"));
    }
    // The clipboard is read exactly once; the failure is not retried.
    EXPECT_EQ(hooks.clipboardReads.size(), 1u);
    EXPECT_EQ(w.text1().text(), QStringLiteral("12.5"));
    // The box's text and its selected "12" survive the failure.
    EXPECT_EQ(w.text1().selectedText(), QStringLiteral("12"));
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // Once the clipboard answers again, the paste goes through.
    hooks.clipboardFails = false;
    // With the clipboard answering again, "7" replaces the selected "12" of "12.5", giving "7.5".
    platform::setClipboardText(QStringLiteral("7"));
    choose(w, kPaste);
    EXPECT_EQ(w.text1().text(), QStringLiteral("7.5"));
}

// The boxes' own pastes read the clipboard as Edit > Paste does: once, and a
// clipboard that cannot deliver leaves the box as it was, with a beep.
TEST_P(ValueBoxTest, PasteKeysReadTheClipboardOnceAndBeepWhenItCannotDeliver)
{
    ConverterWindow& w = open(GetParam());
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } keys[] = {
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, QString(QChar(22))},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QString()},
    };
    // Covers both boxes; the result box reads the clipboard the same way.
    for (platform::ValueBox* box : {&w.text1(), &w.text2()}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + k.name);
            // Counters are reset per case, so each case expects exactly one beep and one read.
            hooks.clipboardReads.clear();
            hooks.beeps = 0;
            box->setText(QStringLiteral("12.5"));
            box->setSelection(0, 2);
            hooks.clipboardFails = true;
            sendKey(box, k.key, k.modifiers, k.text);
            EXPECT_EQ(box->text(), QStringLiteral("12.5"));
            EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
            EXPECT_EQ(hooks.beeps, 1);
            // A failed read leaves the text and selection as they were, with one beep and no
            // message.
            EXPECT_EQ(hooks.clipboardReads.size(), 1u);

            hooks.clipboardFails = false;
            platform::setClipboardText(QStringLiteral("7x"));
            sendKey(box, k.key, k.modifiers, k.text);
            // "7x" replaces the selected "12", giving "7x.5". The box's own paste is unfiltered,
            // even in Text1.
            EXPECT_EQ(box->text(), QStringLiteral("7x.5"));
            EXPECT_EQ(hooks.beeps, 1);
            // Both reads, the failed one and the successful one, ask for the clipboard rather than
            // the primary selection.
            EXPECT_EQ(hooks.clipboardReads,
                      std::vector<platform::Selection>(2, platform::Selection::Clipboard));
        }
    }
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_P(ValueBoxTest, ClipboardCommandWithAButtonFocusedFailsAndKeepsTheClipboard)
{
    ConverterWindow& w = open(GetParam());
    const bool traced = kTracedWindows.contains(GetParam());
    const QString source = sourceOf(GetParam());
    w.text1().setText(QStringLiteral("12"));
    w.text1().selectAll();
    // Focus moves to the Erase button, so the clipboard commands find a focused control that is
    // not a box.
    w.button(converter::ButtonRole::Erase).setFocus();
    ASSERT_EQ(w.focusWidget(), &w.button(converter::ButtonRole::Erase));
    for (const QStringList& command : {kCut, kCopy, kPaste}) {
        SCOPED_TRACE(command.last().toStdString());
        // Each command starts from a known clipboard text, the default pointer, and no messages.
        platform::setClipboardText(QStringLiteral("user's text"));
        platform::setMousePointer(platform::kPointerDefault);
        hooks.messages.clear();
        if (traced) {
            const ErrorShown shown = answeringErrorWindow([&] { choose(w, command, &w.label3()); });
            EXPECT_TRUE(shown.opened);
            // Traced windows show error 438 with the Label3 MouseDown row and the failing item's
            // Click row.
            EXPECT_EQ(shown.number, QStringLiteral("438"));
            EXPECT_EQ(shown.text, QStringLiteral("Object doesn't support this property or method"));
            const QStringList rows{QStringLiteral(" \t \t+\t") + source + QStringLiteral("(Label3_MouseDown)"),
                                   QStringLiteral(">>\t>>\t+\t") + source + u'(' + command.last() +
                                       QStringLiteral("_Click)")};
            EXPECT_EQ(shown.rows, rows);
            EXPECT_TRUE(hooks.messages.empty());
        } else {
            choose(w, command, &w.label3());
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].icon, platform::MsgIcon::Exclamation);
            EXPECT_EQ(hooks.messages[0].text, QStringLiteral("Object doesn't support this property or method"));
        }
        // After each failure, the clipboard, Text1, the pointer and the stack are back as they
        // were, and the window is still shown.
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("user's text"));
        EXPECT_EQ(w.text1().text(), QStringLiteral("12"));
        EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
        EXPECT_TRUE(trace::currentStack().isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
    // The window stays usable.
    w.text1().setFocus();
    w.text1().selectAll();
    choose(w, kCopy);
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("12"));
}

TEST_P(ValueBoxTest, FontChosenGoesToBothBoxesAndIsTheDialogsNextStart)
{
    ConverterWindow& w = open(GetParam());
    platform::FontChoice chosen;
    chosen.name = QStringLiteral("Courier New");
    chosen.size = 14.25f;
    chosen.bold = false;
    chosen.italic = true;
    chosen.underline = true;
    chosen.strikeout = true;
    // Queues the answer the test desktop returns to the next font dialog.
    hooks.fontAnswers.push_back(chosen);
    choose(w, kFont, &w.pzPanel3());
    for (const platform::ValueBox* box : {&w.text1(), &w.text2()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->font().family(), QStringLiteral("Courier New"));
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 14.25);
        EXPECT_FALSE(box->font().bold());
        EXPECT_TRUE(box->font().italic());
        EXPECT_TRUE(box->font().underline());
        EXPECT_FALSE(box->font().strikeOut());
    }
    // Both boxes end up with one identical font.
    EXPECT_EQ(w.text1().font(), w.text2().font());
    // fontInitials records what each dialog was started with; one dialog so far.
    ASSERT_EQ(hooks.fontInitials.size(), 1u);

    // Cancel: the dialog started from the previous choice; nothing changes.
    const QFont before = w.text1().font();
    // No answer is queued, so the dialog is cancelled.
    choose(w, kFont);
    ASSERT_EQ(hooks.fontInitials.size(), 2u);
    // The second dialog starts from the first choice: name, size and italic.
    EXPECT_EQ(hooks.fontInitials[1].name, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(hooks.fontInitials[1].size, 14.25f);
    EXPECT_TRUE(hooks.fontInitials[1].italic);
    EXPECT_EQ(w.text1().font(), before);
    EXPECT_EQ(w.text2().font(), before);
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_TRUE(trace::currentStack().isEmpty());
    // Cancelling shows no message and does not load the error window.
    EXPECT_FALSE(platform::isFormLoaded(QString::fromLatin1(trace::kErrorWindowName)));

    auto* dialog = w.findChild<converter::CommonDialog*>(QStringLiteral("CommonDialog1"));
    EXPECT_TRUE(dialog->cancelError());
    EXPECT_EQ(dialog->flags(), 0x103);
}

TEST_P(ValueBoxTest, FontDialogWaitsUnderTheArrow)
{
    ConverterWindow& w = open(GetParam());
    platform::setMousePointer(platform::kPointerHourglass);
    int pointerWhileOpen = -1;
    // Records the pointer while the dialog is open.
    hooks.onFont = [&] { pointerWhileOpen = platform::mousePointer(); };
    choose(w, kFont);
    // The pointer is the arrow while the dialog is open, and the hourglass returns afterwards.
    EXPECT_EQ(pointerWhileOpen, platform::kPointerDefault);
    EXPECT_EQ(platform::mousePointer(), platform::kPointerHourglass);
}

TEST_P(ValueBoxTest, FontStaysThroughHideAndShow)
{
    ConverterWindow& w = open(GetParam());
    platform::FontChoice chosen;
    chosen.name = QStringLiteral("Times New Roman");
    chosen.size = 9;
    hooks.fontAnswers.push_back(chosen);
    choose(w, kFont);
    // Hiding and showing the window must not reset the chosen font.
    w.hideForm();
    w.showForm();
    EXPECT_EQ(w.text2().font().family(), QStringLiteral("Times New Roman"));
}

INSTANTIATE_TEST_SUITE_P(Windows, ValueBoxTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(FrameTest, TracedCopyRunsOverThePanelThatPoppedTheMenu)
{
    ConverterWindow& w = open(QStringLiteral("frmWeight"));
    w.text1().setText(QStringLiteral("4"));
    w.text1().selectAll();
    QStringList seen;
    // Captures the trace stack at the moment the clipboard changes, which is inside the copy.
    const auto connection = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                             [&seen] { seen = trace::currentStack(); });
    choose(w, kCopy, &w.label3());
    // Disconnects before seen goes out of scope, because the lambda holds a reference to it.
    QObject::disconnect(connection);
    // The copy runs nested in Label3's MouseDown, and both entries carry '+'.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("+WEIGHT(Label3_MouseDown)"), QStringLiteral("+WEIGHT(mnuCopy_Click)")}));
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_F(FrameTest, TracedFontCommandIsAMinusProcedureAndLeavesTheStackAsItFoundIt)
{
    // Checks only the traced windows, because only they push entries on the stack.
    for (const QString& name : kTracedWindows) {
        SCOPED_TRACE(name.toStdString());
        ConverterWindow& w = open(name);
        QStringList seen;
        hooks.onFont = [&seen] { seen = trace::currentStack(); };
        choose(w, kFont, &w.label2());
        // The Font click is pushed with '-', unlike the '+' of the MouseDown below it. The stack
        // is empty again once the command returns.
        EXPECT_EQ(seen, (QStringList{QLatin1Char('+') + sourceOf(name) + QStringLiteral("(Label2_MouseDown)"),
                                     QLatin1Char('-') + sourceOf(name) + QStringLiteral("(mnuFont_Click)")}));
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}
