/*
 * Tests the floating toolbar window: its layout, its placement and topmost state on load, and what
 * each of its picture buttons does. Buttons are found by their index among the ToolImage children
 * and clicked with the mouse. Each click handler runs under kClickEntry. The tests therefore look
 * at the procedure stack and the mouse pointer during an action, through the converter windows'
 * records, the test desktop or a watcher. They look again after it, when the stack must be empty
 * and the pointer back to default.
 */
#include "shell_fixture.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/screen.h"
#include "platform/tab_list.h"
#include "trace/error_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

using shell_tests::kConverterNames;
using shell_tests::ShellTest;
using shell_tests::StandIn;

namespace {

const QString kToolBar = QStringLiteral("frmFloatIngToolBar");
const QString kClickEntry = QStringLiteral("+FRMFLOAT(ToolImage_Click)");

// Some tests call this only to have the toolbar in place before they set up what they check.
platform::Form& toolBar()
{
    return platform::form(kToolBar);
}

platform::PictureButton* button(int index)
{
    // Buttons are matched by index, not by order, since all of them share the name ToolImage.
    for (auto* b : toolBar().findChildren<platform::PictureButton*>(QStringLiteral("ToolImage"))) {
        if (b->index() == index)
            return b;
    }
    // A missing button fails the test without stopping it, and click then does nothing with the
    // null.
    ADD_FAILURE() << "no ToolImage " << index;
    return nullptr;
}

void click(int index)
{
    if (auto* b = button(index))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Records the procedure stack and the pointer at each program start.
class StartWatcher : public testing_support::TestDesktop {
public:
    // Records before passing the call on, so the stack and pointer are those of the moment the
    // program starts.
    void startProgram(const QString& path) override
    {
        stacks.push_back(trace::currentStack());
        pointers.push_back(platform::mousePointer());
        TestDesktop::startProgram(path);
    }
    std::vector<QStringList> stacks;
    std::vector<int> pointers;
};

} // namespace

TEST_F(ShellTest, ToolbarLayoutCaptionAndButtonsLeftToRight)
{
    platform::Form& bar = toolBar();
    EXPECT_EQ(bar.caption(), QStringLiteral("Velmar's Conversions Floating ToolBar"));
    EXPECT_EQ(bar.borderStyle(), platform::BorderStyle::FixedSingle);
    EXPECT_DOUBLE_EQ(bar.clientWidthTw(), 4836);
    EXPECT_DOUBLE_EQ(bar.clientHeightTw(), 660);
    EXPECT_EQ(bar.palette().color(QPalette::Window), QColor::fromRgb(platform::kLightGrey));
    EXPECT_FALSE(bar.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(bar.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    auto* panel = bar.findChild<platform::Panel3D*>(QStringLiteral("ToolBar"));
    ASSERT_NE(panel, nullptr);
    // The panel starts 48 twips left of the client area and is 4884 wide, so its right edge meets
    // the client's at 4836.
    EXPECT_EQ(panel->geometry(), QRect(platform::twipsToPixelsX(-48), 0, platform::twipsToPixelsX(4884),
                                       platform::twipsToPixelsY(672)));
    ASSERT_NE(panel->findChild<QObject*>(QStringLiteral("Tips1")), nullptr);

    struct Row {
        int index;
        double left, width;
        const char* tag;
    };
    // Each left is the previous left plus its width (84 + 468 = 552, and so on), so the buttons
    // touch. Indices are not in left-to-right order: 7 sits second, and 12 and 13 come last.
    const Row rows[] = {
        {0, 84, 468, "WordPad"},
        {7, 552, 480, "Calculator"},
        {1, 1032, 492, "Volume, Dry Weight"},
        {2, 1524, 468, "Angle, Energy, Length"},
        {3, 1992, 468, "Liquid, Power"},
        {4, 2460, 468, "Force, Pressure, Temperature"},
        {5, 2928, 480, "Time, Velocity"},
        {6, 3408, 468, "Area, Mass Density"},
        {12, 3876, 456, "Help"},
        {13, 4332, 444, "Exit Program"},
    };
    auto buttons = panel->findChildren<platform::PictureButton*>(QStringLiteral("ToolImage"));
    // findChildren gives no layout order, so the buttons are sorted by x before they are matched
    // to the rows.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    ASSERT_EQ(buttons.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(buttons[i]->index(), row.index);
        EXPECT_EQ(buttons[i]->tag(), QString::fromLatin1(row.tag));
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromLatin1(row.tag));
        EXPECT_EQ(buttons[i]->geometry(),
                  QRect(platform::twipsToPixelsX(row.left), platform::twipsToPixelsY(84),
                        platform::twipsToPixelsX(row.width), platform::twipsToPixelsY(480)));
    }
}

TEST_F(ShellTest, ToolbarLoadsTopmostAtTheTopEdgeAndLeavesTheStackEmpty)
{
    platform::Form& bar = toolBar();
    EXPECT_TRUE(platform::isTopmost(bar));
    // Placed by its outer width: the client area and the frame.
    EXPECT_DOUBLE_EQ(bar.leftTw(), (9600 - bar.widthTw()) / 2);
    // This holds only if the frame is counted, since the client width is 4836.
    EXPECT_GT(bar.widthTw(), 4836);
    EXPECT_DOUBLE_EQ(bar.topTw(), 0);
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // Nothing closes it from outside; it stays for the whole run.
    bar.showForm();
    // A close request leaves the toolbar loaded and visible.
    bar.close();
    EXPECT_TRUE(platform::isFormLoaded(kToolBar));
    EXPECT_TRUE(bar.isVisible());
}

TEST_F(ShellTest, ConverterButtonShowsItsWindowAndLoadsTheOthersHidden)
{
    // One click loads all six converter windows.
    click(2); // Angle, Energy, Length
    for (const QString& name : kConverterNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(platform::isFormLoaded(name));
        EXPECT_EQ(platform::loadedForm(name)->isVisible(), name == QStringLiteral("frmLength"));
        const StandIn::Record& r = StandIn::records()[name];
        EXPECT_EQ(r.loads, 1);
        // Each load happened inside the click, with the hourglass showing.
        EXPECT_EQ(r.stackAtLoad, QStringList{kClickEntry});
        EXPECT_EQ(r.pointerAtLoad, platform::kPointerHourglass);
    }
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // Each button shows its own window, hides the others, and loads nothing again.
    const std::pair<int, const char*> buttons[] = {{2, "frmLength"}, {1, "frmWeight"}, {3, "frmLiquid"},
                                                   {4, "frmTemperature"}, {5, "frmTime_Vel"}, {6, "frmSquare"}};
    // The first pair repeats button 2 on its already shown window. Moving each target before its
    // click shows that showing it again does not re-place it.
    for (const auto& [index, shown] : buttons) {
        SCOPED_TRACE(shown);
        platform::loadedForm(QString::fromLatin1(shown))->moveTo(300, 450); // state a hide keeps
        click(index);
        for (const QString& name : kConverterNames)
            EXPECT_EQ(platform::loadedForm(name)->isVisible(), name == QString::fromLatin1(shown)) << name.toStdString();
        EXPECT_DOUBLE_EQ(platform::loadedForm(QString::fromLatin1(shown))->leftTw(), 300);
    }
    for (const QString& name : kConverterNames) {
        EXPECT_EQ(StandIn::records()[name].loads, 1) << name.toStdString();
        // Buttons only hide windows, never unload them.
        EXPECT_EQ(StandIn::records()[name].unloads, 0) << name.toStdString();
    }
}

TEST_F(ShellTest, PendingEventsRunInsideTheClickBeforeItsAction)
{
    toolBar();
    QStringList stackSeen;
    // 99 marks that the queued call never ran.
    std::size_t messagesSeen = 99;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            stackSeen = trace::currentStack();
            messagesSeen = desktop.messages.size();
        },
        Qt::QueuedConnection);
    // click() emits directly without the test processing events, so the queued call can run only
    // if the handler processes pending events itself.
    button(12)->click();
    EXPECT_EQ(stackSeen, QStringList{kClickEntry});
    // No message was shown yet when the pending events ran, so they ran before the help box.
    EXPECT_EQ(messagesSeen, 0u);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(ShellTest, HelpButtonShowsTheHelpMessageUnderTheArrow)
{
    QStringList stackSeen;
    // Called while the message is up, so it sees the stack during the box.
    desktop.onMessage = [&](const testing_support::TestDesktop::Message&) { stackSeen = trace::currentStack(); };
    click(12);
    ASSERT_EQ(desktop.messages.size(), 1u);
    const auto& m = desktop.messages.front();
    EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    EXPECT_EQ(m.title, QStringLiteral("Help File"));
    EXPECT_EQ(m.text, QStringLiteral("Please consult the WordPad document for help with this program. Thank you."));
    EXPECT_EQ(m.pointer, platform::kPointerDefault); // the box waits for the user
    EXPECT_EQ(stackSeen, QStringList{kClickEntry});
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_F(ShellTest, WordPadAndCalculatorStartByTheirFixedPaths)
{
    StartWatcher watcher;
    // The watcher replaces the fixture's desktop for this test and is put back at the end; EXPECT
    // failures do not return early, so the restore always runs.
    platform::setDesktop(&watcher);
    click(0);
    click(7);
    EXPECT_EQ(watcher.started, (std::vector<QString>{QStringLiteral("C:\\Windows\\Write.exe"),
                                                     QStringLiteral("C:\\Windows\\Calc.exe")}));
    EXPECT_EQ(watcher.stacks, (std::vector<QStringList>{{kClickEntry}, {kClickEntry}}));
    // The hourglass is up when each program starts, and the pointer is back to default afterwards.
    EXPECT_EQ(watcher.pointers, (std::vector<int>{platform::kPointerHourglass, platform::kPointerHourglass}));
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
    EXPECT_TRUE(trace::currentStack().isEmpty());
    platform::setDesktop(&desktop);
}

TEST_F(ShellTest, AProgramThatCannotStartIsReportedInTheErrorWindowAndThePointerComesBack)
{
    toolBar();
    desktop.failStarts = true;
    for (const int index : {0, 7}) {
        SCOPED_TRACE(index);
        bool shown = false;
        // Runs when a modal window opens during the click; closing the error window through its
        // first button lets the click return.
        testing_support::whenModal([&](QWidget* w) {
            auto* window = qobject_cast<trace::ErrorWindow*>(w);
            if (!window) {
                ADD_FAILURE() << "the modal window is not the error window";
                w->close();
                return;
            }
            shown = true;
            EXPECT_EQ(window->lblErr()->text(), QString::number(platform::kErrFileNotFound));
            EXPECT_EQ(window->lblErrMsg()->text(), platform::errorText(platform::kErrFileNotFound));
            EXPECT_EQ(window->lstStack()->count(), 1);
            // Guards the item read, so an empty list fails only the count check.
            if (window->lstStack()->count() > 0) {
                EXPECT_EQ(window->lstStack()->item(0)->text(),
                          QStringLiteral(">>\t>>\t+\tFRMFLOAT(ToolImage_Click)"));
            }
            // The pointer is back to default while the error window waits for the user.
            EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
            window->cmdButton(0)->click();
        });
        click(index);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(desktop.started.empty());
        EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
        EXPECT_TRUE(trace::currentStack().isEmpty());
        // The error window is unloaded once it is dismissed.
        EXPECT_FALSE(platform::isFormLoaded(QString::fromLatin1(trace::kErrorWindowName)));
    }
    // The toolbar goes on working.
    desktop.failStarts = false;
    click(0);
    EXPECT_EQ(desktop.started.size(), 1u);
}

TEST_F(ShellTest, ExitEndsTheProgramAtOnceWithItsEntryPopped)
{
    // Loads the converter windows and shows the about box, so there are windows an unload could
    // have touched.
    click(2);
    platform::form(QStringLiteral("frmAboutBox")).showForm();
    click(13);
    EXPECT_TRUE(desktop.ended);
    // The program ends from inside the click while the hourglass is still set.
    EXPECT_EQ(desktop.pointerAtEnd, platform::kPointerHourglass);
    EXPECT_TRUE(trace::currentStack().isEmpty());
    // No unload procedure ran: every window is still there.
    for (const QString& name : kConverterNames) {
        EXPECT_TRUE(platform::isFormLoaded(name)) << name.toStdString();
        EXPECT_EQ(StandIn::records()[name].unloads, 0) << name.toStdString();
    }
    EXPECT_TRUE(platform::isFormLoaded(kToolBar));
    EXPECT_TRUE(platform::isFormLoaded(QStringLiteral("frmAboutBox")));
}
