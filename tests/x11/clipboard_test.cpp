// Reading the clipboard and the primary selection from owners that answer
// slowly, in pieces, without end, or with something other than text.
#include "x11_fixture.h"

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "platform/desktop.h"
#include "platform/x11_clipboard.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

// Failures show texts and reading outcomes as such.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.left(40).toStdString() << (text.size() > 40 ? "...\"" : "\"") << " (" << text.size()
        << " characters)";
}

namespace platform::x11 {
inline void PrintTo(ClipboardRead::Status status, std::ostream* os)
{
    static const char* const names[] = {"Text", "NoText", "Failed", "Unavailable"};
    *os << names[static_cast<int>(status)];
}
} // namespace platform::x11

using namespace x11_testing;
using testing_support::sendKey;
using platform::Selection;
using platform::x11::ClipboardRead;
using platform::x11::kLongestBoxText;

namespace {

// The wait Desktop::readClipboard gives an owner for its whole text.
constexpr int kWaitMs = 5000;

// An owner of a selection of the tests' own (x11_selection_owner), ended by
// its process id when it goes.
class Owner {
public:
    explicit Owner(const QStringList& arguments)
    {
        m_process.setProgram(QStringLiteral(VELMAR_SELECTION_OWNER));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_ready = m_process.waitForReadyRead(5000) && m_process.readLine().trimmed() == "ready";
    }
    ~Owner() { end(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool ready() const { return m_ready; }
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

// The most memory the process has held since resetPeakMemory(), in kB.
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

class ClipboardTest : public X11Test {
protected:
    // Starts an owner of the clipboard (or of what --selection names) and
    // waits until Qt too has heard that the selection is no longer its own.
    std::unique_ptr<Owner> own(const QStringList& arguments)
    {
        auto owner = std::make_unique<Owner>(arguments);
        EXPECT_TRUE(owner->ready()) << arguments.join(QLatin1Char(' ')).toStdString();
        const bool primary = arguments.contains(QStringLiteral("PRIMARY"));
        QClipboard* clipboard = QGuiApplication::clipboard();
        EXPECT_TRUE(waitFor([&] { return !(primary ? clipboard->ownsSelection() : clipboard->ownsClipboard()); }));
        return owner;
    }

    static std::optional<QString> read(Selection which = Selection::Clipboard)
    {
        return platform::desktop().readClipboard(which);
    }

    // The Angle, Energy, Length window with "12.5" in its value box and "12"
    // of it selected.
    static converter::ConverterWindow& lengthWindow()
    {
        converter::registerWindows();
        converter::ConverterWindow& w = converter::ConverterWindow::window(QStringLiteral("frmLength"));
        w.showForm();
        w.text1().setFocus();
        w.text1().setText(QStringLiteral("12.5"));
        w.text1().setSelection(0, 2);
        return w;
    }

    // Edit > Paste, as chosen from the window's menu.
    void paste(converter::ConverterWindow& w)
    {
        desktop.choose({QStringLiteral("mnuEdit"), QStringLiteral("mnuPaste")});
        QTest::mousePress(&w.toolBar(), Qt::RightButton);
    }

    // A paste the window reported as failed, leaving its box as it was.
    void expectFailedPaste(const converter::ConverterWindow& w)
    {
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Can't open Clipboard"));
        EXPECT_EQ(w.text1().text(), QStringLiteral("12.5"));
        EXPECT_EQ(w.text1().selectedText(), QStringLiteral("12"));
    }
};

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

} // namespace

TEST_F(ClipboardTest, TextComesWholeInPiecesOrAsLatin1UpToWhatABoxHolds)
{
    const struct {
        QStringList owner;
        QString text;
    } cases[] = {
        {args({"--text", "12.5"}), QStringLiteral("12.5")},
        {args({"--text", ""}), QString()},
        // Characters split between one-byte pieces.
        {args({"--text", "\u00e9\u20ac\U0001F600 1", "--incr", "1"}), QStringLiteral("\u00e9\u20ac\U0001F600 1")},
        {args({"--text", "\u00e9\u00b5", "--latin1", "--refuse-utf8"}), QStringLiteral("\u00e9\u00b5")},
        // A byte order mark that begins a UTF-8 text is no character of it,
        // whole or split between pieces; further on it is one.
        {{QStringLiteral("--text"), QStringLiteral("\ufeff12.5")}, QStringLiteral("12.5")},
        {{QStringLiteral("--text"), QStringLiteral("\ufeff12.5"), QStringLiteral("--incr"), QStringLiteral("1")},
         QStringLiteral("12.5")},
        {{QStringLiteral("--text"), QStringLiteral("\ufeff\ufeff1")}, QStringLiteral("\ufeff1")},
        // As long as a box holds, in three-byte characters, whole or in pieces.
        {args({"--text", "\u20ac", "--size", "98301"}), QString(kLongestBoxText, QChar(0x20ac))},
        {args({"--text", "a", "--size", "32767", "--incr", "1000"}), QString(kLongestBoxText, QLatin1Char('a'))},
        // Longer than a box holds: one character more is enough to tell.
        {args({"--text", "\u00e9", "--size", "4000000"}), QString(kLongestBoxText + 1, QChar(0xe9))},
        {args({"--text", "x", "--latin1", "--refuse-utf8", "--size", "4000000"}),
         QString(kLongestBoxText + 1, QLatin1Char('x'))},
        // Never cut inside a character.
        {{QStringLiteral("--text"), QString(kLongestBoxText, QLatin1Char('a')) + QStringLiteral("\U0001F600")},
         QString(kLongestBoxText, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner.join(QLatin1Char(' ')).left(60).toStdString());
        const auto owner = own(c.owner);
        const ClipboardRead r = platform::x11::readClipboard("CLIPBOARD", kWaitMs);
        EXPECT_EQ(r.status, ClipboardRead::Status::Text);
        EXPECT_EQ(r.text.size(), c.text.size());
        EXPECT_TRUE(r.text == c.text);
    }
}

// An answer that is not text (a picture, say), however it is sent, is no text
// in that form: the next form is asked for, and an owner with text in neither
// holds no text. Pasting no text takes the selection out of the box, and
// nothing is reported.
TEST_F(ClipboardTest, AnswerThatIsNotTextIsNoText)
{
    const struct {
        QStringList owner;
        QString text; // null: no text
    } cases[] = {
        {args({"--text", "12", "--type", "ATOM", "--format", "32"}), QString()},
        {args({"--text", "12", "--type", "INTEGER", "--format", "32"}), QString()},
        {args({"--text", "12", "--type", "COMPOUND_TEXT"}), QString()},
        {args({"--text", "1234", "--format", "32"}), QString()},
        {args({"--text", "12", "--format", "16"}), QString()},
        {args({"--text", "12", "--refuse-utf8", "--type", "INTEGER"}), QString()},
        {args({"--text", "PNG picture", "--type", "image/png"}), QString()},
        // Pieces of another kind than text.
        {args({"--text", "1234", "--incr", "2", "--type", "INTEGER"}), QString()},
        {args({"--text", "1234", "--incr", "4", "--format", "32"}), QString()},
        {args({"--text", "PNG picture", "--size", "300000", "--incr", "65536", "--type", "image/png"}), QString()},
        // No text as UTF-8, text as Latin-1.
        {args({"--text", "2.5", "--utf8-type", "image/png"}), QStringLiteral("2.5")},
        {args({"--text", "2.5", "--utf8-type", "INTEGER", "--incr", "1"}), QStringLiteral("2.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner.join(QLatin1Char(' ')).toStdString());
        const auto owner = own(c.owner);
        const ClipboardRead r = platform::x11::readClipboard("CLIPBOARD", kWaitMs);
        EXPECT_EQ(r.status, c.text.isNull() ? ClipboardRead::Status::NoText : ClipboardRead::Status::Text);
        EXPECT_EQ(r.text, c.text);
    }

    converter::ConverterWindow& w = lengthWindow();
    const auto owner = own(args({"--text", "PNG picture", "--type", "image/png"}));
    paste(w);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(w.text1().text(), QStringLiteral(".5"));
    w.text1().setText(QStringLiteral("12.5"));
    w.text1().setSelection(0, 2);
    sendKey(&w.text1(), Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(w.text1().text(), QStringLiteral(".5"));
    EXPECT_EQ(desktop.beeps, 0);
}

// An owner that goes away while asked is a failure at once, not after the wait.
TEST_F(ClipboardTest, OwnerThatVanishesFailsTheReadAtOnce)
{
    const auto owner = own(args({"--text", "12", "--vanish", "200"}));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_LT(clock.elapsed(), kWaitMs / 2);
}

// A text that trickles in one byte a second, without end: the paste fails
// after the one wait, not when (or if) the owner is done.
TEST_F(ClipboardTest, TrickleWithoutEndFailsThePasteWithinOneWait)
{
    converter::ConverterWindow& w = lengthWindow();
    const auto owner = own(args({"--text", "7", "--incr", "1", "--interval", "1000", "--endless"}));
    QElapsedTimer clock;
    clock.start();
    paste(w);
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, kWaitMs - 500);
    EXPECT_LT(elapsed, kWaitMs + 3000);
    expectFailedPaste(w);
}

// The one wait covers both requests: an owner that takes most of it to refuse
// UTF8_STRING has only the rest of it to give STRING.
TEST_F(ClipboardTest, OneWaitCoversTheRefusalAndTheSecondRequest)
{
    const auto owner = own(args({"--text", "5", "--refuse-utf8", "--delay", "3000"}));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_LT(clock.elapsed(), kWaitMs + 1000);
}

// Large pieces as fast as they are taken, without end: the reading stops once
// a box is full, soon and without holding more than that.
TEST_F(ClipboardTest, FloodWithoutEndFillsTheBoxQuicklyAndHoldsLittle)
{
    const auto owner = own(args({"--text", "1234567890", "--incr", "262144", "--endless"}));
    const QString digits = QStringLiteral("1234567890").repeated(4000).left(kLongestBoxText);

    resetPeakMemory();
    const long before = peakMemoryKb();
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> text = read();
    EXPECT_LT(clock.elapsed(), kWaitMs);
    const long after = peakMemoryKb();
    ASSERT_TRUE(text);
    EXPECT_GE(text->size(), kLongestBoxText);
    EXPECT_TRUE(text->startsWith(digits));
    if (before > 0 && after > 0) {
        EXPECT_LT(after - before, 32 * 1024) << "kB more at the peak";
    }

    converter::ConverterWindow& w = lengthWindow();
    w.text1().selectAll();
    paste(w);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(w.text1().text().size(), kLongestBoxText);
    EXPECT_TRUE(w.text1().text() == digits) << w.text1().text().left(20).toStdString() << "..." << w.text1().text().right(20).toStdString();
}

// Every paste is one undo step of its own, whichever way it comes: the typing
// before it and after it are undone apart from it.
TEST_F(ClipboardTest, EveryPasteIsAnUndoStepOfItsOwn)
{
    converter::ConverterWindow& w = lengthWindow();
    platform::ValueBox& box = w.text1();
    const auto clipboard = own(args({"--text", "5"}));
    const auto primary = own(args({"--selection", "PRIMARY", "--text", "5"}));
    const std::pair<const char*, std::function<void()>> pastes[] = {
        {"Edit > Paste", [&] { paste(w); }},
        {"Ctrl+V", [&] { sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22))); }},
        {"Shift+Insert", [&] { sendKey(&box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"middle button", [&] { QTest::mouseClick(&box, Qt::MiddleButton); }},
    };
    const auto undo = [&] { sendKey(&box, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26))); };
    for (const auto& [how, pasteNow] : pastes) {
        SCOPED_TRACE(how);
        box.setText(QString());
        QTest::keyClicks(&box, QStringLiteral("12"));
        pasteNow();
        EXPECT_EQ(box.text(), QStringLiteral("125"));
        QTest::keyClicks(&box, QStringLiteral("3"));
        undo();
        EXPECT_EQ(box.text(), QStringLiteral("125"));
        undo();
        EXPECT_EQ(box.text(), QStringLiteral("12"));
        undo();
        EXPECT_EQ(box.text(), QString());
    }

    // A paste of no text over the whole text leaves nothing to type after,
    // and is a step of its own all the same.
    const auto picture = own(args({"--text", "PNG picture", "--type", "image/png"}));
    box.setText(QString());
    QTest::keyClicks(&box, QStringLiteral("12"));
    box.selectAll();
    sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(box.text(), QString());
    QTest::keyClicks(&box, QStringLiteral("3"));
    undo();
    EXPECT_EQ(box.text(), QString());
    undo();
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_TRUE(desktop.messages.empty());
}

// A text longer than a box holds is cut between two characters, never inside
// one: a character outside the basic plane that does not fit stays out whole.
TEST_F(ClipboardTest, LongTextIsCutBetweenCharacters)
{
    const QString letters(kLongestBoxText - 1, QLatin1Char('a'));
    const auto owner = own({QStringLiteral("--text"), letters + QStringLiteral("\U0001F600")});
    converter::ConverterWindow& w = lengthWindow();
    platform::ValueBox& box = w.text1();
    const std::pair<const char*, std::function<void()>> pastes[] = {
        {"Edit > Paste", [&] { paste(w); }},
        {"Ctrl+V", [&] { sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22))); }},
    };
    for (const auto& [how, pasteNow] : pastes) {
        SCOPED_TRACE(how);
        box.setText(QStringLiteral("12.5"));
        box.selectAll();
        pasteNow();
        EXPECT_EQ(box.text().size(), letters.size());
        EXPECT_TRUE(box.text() == letters) << "ends in U+" << std::hex << static_cast<unsigned>(box.text().back().unicode());
    }
    // With one character before the caret the room is one less: the letters
    // fill it and the emoji stays out.
    box.setText(QStringLiteral("7"));
    sendKey(&box, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_TRUE(box.text() == QStringLiteral("7") + letters);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ClipboardTest, PrimarySelectionIsReadFromItsOwnOwner)
{
    auto primary = own(args({"--selection", "PRIMARY", "--text", "3.25"}));
    const auto clipboard = own(args({"--text", "9"}));
    EXPECT_EQ(read(Selection::Primary), QStringLiteral("3.25"));
    EXPECT_EQ(read(Selection::Clipboard), QStringLiteral("9"));

    // Once its owner has gone, the primary selection holds nothing.
    primary->end();
    EXPECT_TRUE(waitFor([] {
        return platform::x11::readClipboard("PRIMARY", kWaitMs).status == ClipboardRead::Status::NoText;
    }));
    EXPECT_EQ(read(Selection::Clipboard), QStringLiteral("9"));
}

// The program started with -display on one X server while DISPLAY names
// another (run_x11.sh --other-display): the paste reads the clipboard of the
// server the program is shown on.
TEST_F(ClipboardTest, PasteReadsTheDisplayTheProgramIsShownOn)
{
    const QString shown = qEnvironmentVariable("VELMAR_SHOWN_DISPLAY");
    const QString other = qEnvironmentVariable("VELMAR_OTHER_DISPLAY");
    if (shown.isEmpty() || other.isEmpty() || qEnvironmentVariable("DISPLAY") != other)
        GTEST_SKIP() << "needs a second X server named by DISPLAY";
    const auto there = own({QStringLiteral("--display"), other, QStringLiteral("--text"), QStringLiteral("2.5")});
    const auto here = own({QStringLiteral("--display"), shown, QStringLiteral("--text"), QStringLiteral("1.5")});

    converter::ConverterWindow& w = lengthWindow();
    paste(w);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(w.text1().text(), QStringLiteral("1.5.5"));
}
