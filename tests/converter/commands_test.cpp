// The toolbar buttons and the commands of Options and Help.
#include "frame_fixture.h"

#include <QMetaObject>
#include <QMouseEvent>

using namespace frame_tests;
using converter::ButtonRole;

namespace {

// Each command test runs once for every window name in kWindows, and the fixture opens that
// window.
class CommandTest : public FrameTest, public ::testing::WithParamInterface<QString> {
protected:
    // A pointer that is not the default, to see that commands put back what they found.
    static constexpr int kSomePointer = 3;
};

// This is the menu path prefix shared by the Options commands chosen below.
const QStringList kOptions{QStringLiteral("mnuOptions")};

// Appends the names in `tail` to `head`; for example, path(kOptions, {"mnuExtras", "mnuWinCalc"})
// gives mnuOptions, mnuExtras, mnuWinCalc, and an empty tail gives a copy of `head`.
QStringList path(const QStringList& head, std::initializer_list<const char*> tail)
{
    QStringList p = head;
    for (const char* s : tail)
        p << QString::fromLatin1(s);
    return p;
}

// Posts an event that records, when it runs, what the value box then holds.
// The test must let it run before `seen` goes away.
void postRecorder(const ConverterWindow& w, std::optional<QString>& seen)
{
    platform::ValueBox* box = &w.text1();
    // Queued this way, the lambda fires only when the event loop next processes events, so whether
    // `seen` is set shows whether a command let pending events run.
    QMetaObject::invokeMethod(
        box, [box, &seen] { seen = box->text(); }, Qt::QueuedConnection);
}

// A double-click on a panel that waits in the event queue.
void queueDoubleClick(QWidget& panel)
{
    const QPointF at(3, 2);
    // postEvent takes ownership of the event, and the event reaches the panel only when events are
    // next processed.
    QCoreApplication::postEvent(&panel, new QMouseEvent(QEvent::MouseButtonDblClick, at, panel.mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

} // namespace

TEST_P(CommandTest, ButtonsActByTheirPlaceWhateverTheirIndex)
{
    ConverterWindow& w = open(GetParam());
    // Buttons are taken by screen position, so index 0 is WordPad, 1 is Calculator, 2 is Erase and
    // 3 is Exit Program, whatever their control indexes are.
    const auto buttons = buttonsLeftToRight(w);
    std::vector<int> pointerAtStart;
    // Records the pointer at each start, to show that starts run under the hourglass while the
    // pointer set before the click comes back afterwards.
    hooks.onStart = [&pointerAtStart] { pointerAtStart.push_back(platform::mousePointer()); };
    platform::setMousePointer(kSomePointer);

    buttons[0]->click();
    buttons[1]->click();
    EXPECT_EQ(hooks.started, (std::vector<QString>{QStringLiteral("C:\\Windows\\Write.exe"),
                                                    QStringLiteral("C:\\Windows\\Calc.exe")}));
    EXPECT_EQ(pointerAtStart, (std::vector<int>{platform::kPointerHourglass, platform::kPointerHourglass}));
    EXPECT_EQ(platform::mousePointer(), kSomePointer);

    // Erase empties both boxes and nothing else.
    w.text1().setText(QStringLiteral("12"));
    w.setResultText(QStringLiteral(" 19.31"));
    w.setToolBarCaption(QStringLiteral("            Length Measure"));
    w.setSourceCaption(QStringLiteral("Mile (Statute)"));
    w.setTargetCaption(QStringLiteral("Kilometer"));
    w.resultValue(QStringLiteral("cyResult")) = platform::Currency::fromCount(19312128);
    buttons[2]->click();
    EXPECT_EQ(w.text1().text(), QString());
    EXPECT_EQ(w.text2().text(), QString());
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Length Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Mile (Statute)"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Kilometer"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 19312128);
    EXPECT_EQ(platform::mousePointer(), kSomePointer);
    EXPECT_FALSE(hooks.ended);
    // An empty trace stack shows that every traced procedure entered by the clicks has been left.
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // Exit Program ends at once, with the pointer as it was and no window unloaded.
    ConverterWindow& other = open(GetParam() == QLatin1String("frmSquare") ? QStringLiteral("frmWeight")
                                                                            : QStringLiteral("frmSquare"));
    // Text typed into a second window shows that ending neither unloads nor clears other windows.
    other.text1().setText(QStringLiteral("7"));
    // The sentinel stays only if onEnd never runs; an empty list shows that no traced procedure
    // was on the stack when the program ended.
    QStringList stackAtEnd{QStringLiteral("not ended")};
    hooks.onEnd = [&stackAtEnd] { stackAtEnd = trace::currentStack(); };
    buttons[3]->click();
    EXPECT_TRUE(hooks.ended);
    // From the toolbar, the end sees the pointer found before the click, unlike Exit Program from
    // the Options menu further down, which ends under the hourglass.
    EXPECT_EQ(hooks.pointerAtEnd, kSomePointer);
    EXPECT_EQ(stackAtEnd, QStringList());
    EXPECT_TRUE(platform::isFormLoaded(GetParam()));
    EXPECT_EQ(other.text1().text(), QStringLiteral("7"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_P(CommandTest, PendingEventsRunBeforeAStartAndInTwoWindowsOnEveryButton)
{
    ConverterWindow& w = open(GetParam());
    // Only the Length and Liquid windows let pending events run inside the Erase click, so only
    // there does the recorder see "12" before the boxes are emptied.
    const bool onEntry = GetParam() == QLatin1String("frmLength") || GetParam() == QLatin1String("frmLiquid");
    std::optional<QString> seen;
    w.text1().setText(QStringLiteral("12"));
    postRecorder(w, seen);
    w.button(ButtonRole::Erase).click();
    if (onEntry) {
        // It ran inside the click, before the boxes were emptied.
        EXPECT_EQ(seen, QStringLiteral("12"));
    } else {
        // Elsewhere the recorder is still queued after the click, and when it is run here it finds
        // the box already emptied.
        EXPECT_FALSE(seen.has_value());
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, QString());
    }

    // In every window, WordPad and Calculator let pending events run before starting: the recorder
    // posted after typing "5" has fired by the time the start hook copies it.
    for (ButtonRole role : {ButtonRole::WordPad, ButtonRole::Calculator}) {
        std::optional<QString> seenBeforeStart;
        std::optional<QString> recorder;
        // The hook captures `recorder` by reference, so it copies the value as it stands at the
        // moment of the start.
        hooks.onStart = [&] { seenBeforeStart = recorder; };
        w.text1().setText(QStringLiteral("5"));
        postRecorder(w, recorder);
        w.button(role).click();
        EXPECT_EQ(seenBeforeStart, QStringLiteral("5"));
    }
}

TEST_P(CommandTest, FailedStartTellsTheUserAndPutsThePointerBack)
{
    ConverterWindow& w = open(GetParam());
    // Traced windows report the failure through the error window with its trace rows, while the
    // others show a plain message box.
    const bool traced = kTracedWindows.contains(GetParam());
    hooks.failStarts = true;
    platform::setMousePointer(kSomePointer);
    for (ButtonRole role : {ButtonRole::WordPad, ButtonRole::Calculator}) {
        hooks.messages.clear();
        if (traced) {
            // The click runs inside answeringErrorWindow, whose result tells whether the error
            // window opened and gives its number, its text and its trace rows.
            const ErrorShown shown = answeringErrorWindow([&] { w.button(role).click(); });
            EXPECT_TRUE(shown.opened);
            EXPECT_EQ(shown.number, QStringLiteral("53"));
            EXPECT_EQ(shown.text, QStringLiteral("File not found"));
            EXPECT_EQ(shown.rows,
                      QStringList{QStringLiteral(">>\t>>\t+\t") + sourceOf(GetParam()) + QStringLiteral("(ToolImage_Click)")});
            EXPECT_TRUE(hooks.messages.empty());
        } else {
            w.button(role).click();
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].icon, platform::MsgIcon::Exclamation);
            EXPECT_EQ(hooks.messages[0].text, QStringLiteral("File not found"));
            EXPECT_EQ(hooks.messages[0].pointer, platform::kPointerDefault); // waits under the arrow
        }
        // Whether the report comes through the error window or the message box, the pointer from
        // before the command comes back and the trace stack is empty.
        EXPECT_EQ(platform::mousePointer(), kSomePointer);
        EXPECT_TRUE(trace::currentStack().isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
    for (const char* item : {"mnuWinCalc", "mnuWinNote"}) {
        hooks.messages.clear();
        // mnuWinCalc sits directly under Extras, and mnuWinNote sits one level deeper under Notes.
        const QStringList where = item == std::string("mnuWinCalc")
                                      ? path(kOptions, {"mnuExtras", "mnuWinCalc"})
                                      : path(kOptions, {"mnuExtras", "mnuNotes", "mnuWinNote"});
        if (traced) {
            const ErrorShown shown = answeringErrorWindow([&] { choose(w, where); });
            EXPECT_EQ(shown.number, QStringLiteral("53"));
            // For menu items, the handler's row is the second one; QStringList::value(1) gives an
            // empty string if that row is missing.
            EXPECT_EQ(shown.rows.value(1), QStringLiteral(">>\t>>\t+\t") + sourceOf(GetParam()) + u'(' +
                                               QString::fromLatin1(item) + QStringLiteral("_Click)"));
        } else {
            choose(w, where);
            ASSERT_EQ(hooks.messages.size(), 1u);
            EXPECT_EQ(hooks.messages[0].text, QStringLiteral("File not found"));
            EXPECT_EQ(hooks.messages[0].pointer, platform::kPointerDefault); // waits under the arrow
        }
        EXPECT_EQ(platform::mousePointer(), kSomePointer);
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}

TEST_P(CommandTest, ExtrasStartTheirAccessoriesUnderTheHourglassWithoutLettingEventsRun)
{
    ConverterWindow& w = open(GetParam());
    platform::setMousePointer(kSomePointer);
    std::vector<int> pointers;
    std::vector<bool> ranBefore;
    std::optional<QString> recorder;
    // For each start, the hook records the pointer and whether the recorder posted before the
    // first choice has run yet.
    hooks.onStart = [&] {
        pointers.push_back(platform::mousePointer());
        ranBefore.push_back(recorder.has_value());
    };
    postRecorder(w, recorder);
    choose(w, path(kOptions, {"mnuExtras", "mnuWinCalc"}));
    choose(w, path(kOptions, {"mnuExtras", "mnuNotes", "mnuWinNote"}));
    choose(w, path(kOptions, {"mnuExtras", "mnuNotes", "mnuWinWrite"}));
    // WordPad is chosen twice, and both starts are expected in hooks.started.
    choose(w, path(kOptions, {"mnuExtras", "mnuNotes", "mnuWinWrite"}));
    // The menu commands spell the extension .EXE, unlike the toolbar's .exe, and the comparison is
    // exact.
    EXPECT_EQ(hooks.started,
              (std::vector<QString>{QStringLiteral("C:\\Windows\\Calc.EXE"), QStringLiteral("C:\\Windows\\Notepad.EXE"),
                                    QStringLiteral("C:\\Windows\\Write.EXE"), QStringLiteral("C:\\Windows\\Write.EXE")}));
    // All four starts run under the hourglass, and none of them lets the queued recorder run
    // first.
    EXPECT_EQ(pointers, std::vector<int>(4, platform::kPointerHourglass));
    EXPECT_EQ(ranBefore, std::vector<bool>(4, false));
    EXPECT_EQ(platform::mousePointer(), kSomePointer);
    EXPECT_TRUE(w.isVisible());
    // The recorder fires only when events are processed here, after all four commands have
    // returned.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.has_value());
}

TEST_P(CommandTest, EachCategoryItemShowsItsWindowAndHidesThisOne)
{
    const std::map<QString, QString> captions{
        {QStringLiteral("frmLength"), QStringLiteral("Angle, Energy, Length")},
        {QStringLiteral("frmSquare"), QStringLiteral("Area, Mass Density")},
        {QStringLiteral("frmLiquid"), QStringLiteral("Liquid, Power")},
        {QStringLiteral("frmTemperature"), QStringLiteral("Force, Pressure, Temperature")},
        {QStringLiteral("frmTime_Vel"), QStringLiteral("Time, Velocity")},
        {QStringLiteral("frmWeight"), QStringLiteral("Volume, Dry Weight")},
    };
    ConverterWindow& w = open(GetParam());
    QMenu* categories = platform::findSubmenu(w.menu(), QStringLiteral("mnuUnitCategories"));
    ASSERT_NE(categories, nullptr);
    // There are five items, and the check at the end shows they are exactly the converter windows
    // other than this one.
    ASSERT_EQ(categories->actions().size(), 5);
    QStringList shownWindows;
    for (QAction* item : categories->actions()) {
        SCOPED_TRACE(item->objectName().toStdString());
        platform::setMousePointer(kSomePointer);
        // This window is shown again on each round because the previous item hid it.
        w.showForm();
        choose(w, path(kOptions, {"mnuUnitCategories"}) << item->objectName());
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(platform::mousePointer(), kSomePointer);
        QStringList visible;
        for (const QString& name : kWindows) {
            if (platform::isFormLoaded(name) && platform::form(name).isVisible())
                visible << name;
        }
        // Exactly one window may be visible, the target; this window is hidden but stays loaded.
        ASSERT_EQ(visible.size(), 1);
        const ConverterWindow& target = ConverterWindow::window(visible[0]);
        // The item's caption names the category of the window it shows.
        EXPECT_EQ(QString(item->text()).remove(u' '), QString(captions.at(visible[0])).remove(u' '));
        // The target is centred across 9600 twips; for example, a 6000-twip-wide window gives a
        // left of (9600 - 6000) / 2 = 1800.
        EXPECT_DOUBLE_EQ(target.leftTw(), (9600 - target.widthTw()) / 2);
        shownWindows << visible[0];
        // Hiding the target again leaves only the next item's window visible on the next round.
        platform::form(visible[0]).hideForm();
    }
    shownWindows.sort();
    QStringList others = kWindows;
    others.removeAll(GetParam());
    others.sort();
    // Once sorted, the list of shown windows equals kWindows without this window, so each other
    // window was shown exactly once.
    EXPECT_EQ(shownWindows, others);
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// The command runs under the hourglass, but the box waits for the user under
// the arrow; the pointer found before the command comes back.
TEST_P(CommandTest, HelpContentsShowsTheHelpMessageUnderTheArrow)
{
    ConverterWindow& w = open(GetParam());
    platform::setMousePointer(kSomePointer);
    choose(w, {QStringLiteral("mnuHelp"), QStringLiteral("mnuContents")});
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(hooks.messages[0].title, QStringLiteral("Help File"));
    EXPECT_EQ(hooks.messages[0].text,
              QStringLiteral("Please consult the WordPad document for help with this program. Thank you."));
    EXPECT_EQ(hooks.messages[0].pointer, platform::kPointerDefault);
    EXPECT_EQ(platform::mousePointer(), kSomePointer);
}

TEST_P(CommandTest, AboutShowsTheAboutBoxWithoutWaiting)
{
    ConverterWindow& w = open(GetParam());
    // The name of the About item is read from the window's record rather than written here.
    const QString about = QString::fromLatin1(w.record().aboutName);
    platform::setMousePointer(kSomePointer);
    choose(w, {QStringLiteral("mnuHelp"), about});
    ASSERT_TRUE(platform::isFormLoaded(QStringLiteral("frmAboutBox")));
    platform::Form& box = platform::form(QStringLiteral("frmAboutBox"));
    EXPECT_TRUE(box.isVisible());
    // Choosing the item returns while the box stays visible and non-modal.
    EXPECT_FALSE(box.isModalShowing());
    // After the box is moved and the item chosen again, a load count of 1 and a left of 100 show
    // that the loaded box is reused without being reloaded or re-placed.
    box.moveTo(100, 200);
    choose(w, {QStringLiteral("mnuHelp"), about});
    EXPECT_EQ(StandIn::loads, 1);
    EXPECT_DOUBLE_EQ(box.leftTw(), 100);
    EXPECT_EQ(platform::mousePointer(), kSomePointer);
    EXPECT_TRUE(w.isVisible());
}

TEST_P(CommandTest, AlwaysOnTopSwitchesThisWindowOnlyAndKeepsItsPlace)
{
    ConverterWindow& w = open(GetParam());
    ConverterWindow& other = open(GetParam() == QLatin1String("frmWeight") ? QStringLiteral("frmSquare")
                                                                            : QStringLiteral("frmWeight"));
    const QString always = QString::fromLatin1(w.record().alwaysItem.name);
    const QRect before = w.geometry();
    platform::setMousePointer(kSomePointer);
    choose(w, {QStringLiteral("mnuHelp"), always});
    EXPECT_TRUE(w.menuItem(always)->isMenuChecked());
    EXPECT_TRUE(platform::isTopmost(w));
    EXPECT_TRUE(w.isVisible());
    // Becoming topmost leaves the geometry unchanged, so the window is neither moved nor resized.
    EXPECT_EQ(w.geometry(), before);
    // The other window keeps both its unchecked item and its non-topmost state.
    EXPECT_FALSE(platform::isTopmost(other));
    EXPECT_FALSE(other.menuItem(QString::fromLatin1(other.record().alwaysItem.name))->isMenuChecked());
    EXPECT_EQ(platform::mousePointer(), kSomePointer);

    // Hidden and shown again, it is still on top.
    w.hideForm();
    w.showForm();
    EXPECT_TRUE(platform::isTopmost(w));
    EXPECT_TRUE(w.menuItem(always)->isMenuChecked());

    // Choosing the item again switches it back, clearing both the check mark and the topmost
    // state.
    choose(w, {QStringLiteral("mnuHelp"), always});
    EXPECT_FALSE(w.menuItem(always)->isMenuChecked());
    EXPECT_FALSE(platform::isTopmost(w));
    EXPECT_EQ(w.geometry(), before);
}

TEST_P(CommandTest, ExitProgramEndsAtOnceUnderTheHourglass)
{
    ConverterWindow& w = open(GetParam());
    const QString exit = QString::fromLatin1(w.record().exitItem.name);
    ConverterWindow& other = ConverterWindow::window(QStringLiteral("frmLiquid"));
    other.text1().setText(QStringLiteral("3"));
    QStringList stackAtEnd{QStringLiteral("not ended")};
    hooks.onEnd = [&stackAtEnd] { stackAtEnd = trace::currentStack(); };
    // The menu is popped from pzLabel1, so traced windows show that panel's MouseDown entry on the
    // stack at the end.
    choose(w, path(kOptions, {}) << exit, &w.pzLabel1());
    EXPECT_TRUE(hooks.ended);
    // From the Options menu, the program ends under the hourglass, unlike the toolbar's Exit
    // Program.
    EXPECT_EQ(hooks.pointerAtEnd, platform::kPointerHourglass);
    const QString source = sourceOf(GetParam());
    // Untraced windows have an empty source and so an empty stack; traced ones hold only the
    // panel's MouseDown entry.
    EXPECT_EQ(stackAtEnd, source.isEmpty() ? QStringList()
                                           : QStringList{QLatin1Char('+') + source + QStringLiteral("(PZLabel1_MouseDown)")});
    EXPECT_TRUE(platform::isFormLoaded(GetParam()));
    EXPECT_TRUE(platform::isFormLoaded(QStringLiteral("frmLiquid")));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_P(CommandTest, ButtonStillActsWhenAQueuedDoubleClickClosesItsWindow)
{
    // The double-click runs inside the click, where pending events are let
    // run, and unloads the window before the button acts.
    const QString name = GetParam();
    platform::setMousePointer(kSomePointer);
    ConverterWindow* w = &open(name);
    // Posted before the click, the double-click waits in the queue until the Calculator click lets
    // pending events run.
    queueDoubleClick(w->label2());
    w->button(ButtonRole::Calculator).click();
    // Even though the window has been unloaded, Calculator still starts once, the pointer comes
    // back, and no message or beep occurs.
    EXPECT_FALSE(platform::isFormLoaded(name));
    EXPECT_EQ(hooks.started, std::vector<QString>{QStringLiteral("C:\\Windows\\Calc.exe")});
    EXPECT_EQ(platform::mousePointer(), kSomePointer);
    EXPECT_TRUE(trace::currentStack().isEmpty());
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(hooks.beeps, 0);

    // Where every button lets them run first, Exit Program still ends the program.
    platform::flushReleasedForms();
    w = &open(name);
    queueDoubleClick(w->label2());
    w->button(ButtonRole::ExitProgram).click();
    EXPECT_TRUE(hooks.ended);
}

// Each instance is named after its window, so a failing case shows which window it ran on.
INSTANTIATE_TEST_SUITE_P(Windows, CommandTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(FrameTest, SwitchingAwayAndBackKeepsTheWindowsState)
{
    ConverterWindow& length = open(QStringLiteral("frmLength"));
    length.text1().setText(QStringLiteral("12"));
    length.setResultText(QStringLiteral(" 19.312128"));
    length.setSourceCaption(QStringLiteral("Mile (Statute)"));
    length.setTargetCaption(QStringLiteral("Kilometer"));
    length.resultValue(QStringLiteral("cyResult")) = platform::Currency::fromCount(19312128);
    // mAlways is the Length window's always-on-top item, switched on here so that the switch back
    // can show it is kept.
    choose(length, {QStringLiteral("mnuHelp"), QStringLiteral("mAlways")});
    length.moveTo(1500, 900);

    // Switching to Square hides Length without unloading it, and switching back shows the same
    // instance, so every value set above must survive.
    choose(length, path(kOptions, {"mnuUnitCategories", "mnuSquareMeasure"}));
    ConverterWindow& square = ConverterWindow::window(QStringLiteral("frmSquare"));
    EXPECT_TRUE(square.isVisible());
    EXPECT_FALSE(length.isVisible());
    choose(square, path(kOptions, {"mnuUnitCategories", "mnuLengthConversion"}));
    EXPECT_TRUE(length.isVisible());
    EXPECT_FALSE(square.isVisible());

    EXPECT_EQ(length.text1().text(), QStringLiteral("12"));
    EXPECT_EQ(length.text2().text(), QStringLiteral(" 19.312128"));
    EXPECT_EQ(length.label2().caption(), QStringLiteral("Mile (Statute)"));
    EXPECT_EQ(length.label3().caption(), QStringLiteral("Kilometer"));
    EXPECT_EQ(length.resultValue(QStringLiteral("cyResult")).count(), 19312128);
    EXPECT_TRUE(length.menuItem(QStringLiteral("mAlways"))->isMenuChecked());
    EXPECT_TRUE(platform::isTopmost(length));
    EXPECT_DOUBLE_EQ(length.leftTw(), 1500);
    EXPECT_DOUBLE_EQ(length.topTw(), 900);
}

TEST_F(FrameTest, SwitchingToAClosedWindowLoadsItFresh)
{
    ConverterWindow* square = &open(QStringLiteral("frmSquare"));
    square->text1().setText(QStringLiteral("4"));
    square->resultValue(QStringLiteral("cyArea")) = platform::Currency::fromCount(5);
    // The double-click closes the window, and the flush completes the unload, so frmSquare is no
    // longer loaded.
    QTest::mouseDClick(&square->label1(), Qt::LeftButton);
    platform::flushReleasedForms();
    ASSERT_FALSE(platform::isFormLoaded(QStringLiteral("frmSquare")));

    ConverterWindow& length = open(QStringLiteral("frmLength"));
    choose(length, path(kOptions, {"mnuUnitCategories", "mnuSquareMeasure"}));
    // The window is fetched again because the first instance was released.
    square = &ConverterWindow::window(QStringLiteral("frmSquare"));
    EXPECT_TRUE(square->isVisible());
    EXPECT_EQ(square->text1().text(), QString());
    EXPECT_EQ(square->resultValue(QStringLiteral("cyArea")), platform::Currency());
    // Loaded fresh, the window has empty boxes and an empty cyArea, and it sits at 2220, 2760
    // twips.
    EXPECT_DOUBLE_EQ(square->leftTw(), 2220);
    EXPECT_DOUBLE_EQ(square->topTw(), 2760);
}

TEST_F(FrameTest, FactorsShowOneChartAndHideTheOtherTwo)
{
    ConverterWindow& w = open(QStringLiteral("frmTemperature"));
    platform::setMousePointer(3);
    const QStringList heat = path(kOptions, {"mnuFactors", "mnuHeatIndex"});
    // The first choice loads all three chart windows, taking the load count to 3, but shows only
    // the Heat Index chart.
    choose(w, heat);
    for (const char* chart : {"frmDewPoint", "frmHeatIndex", "frmWindChill"})
        EXPECT_TRUE(platform::isFormLoaded(QString::fromLatin1(chart))) << chart;
    EXPECT_TRUE(platform::form(QStringLiteral("frmHeatIndex")).isVisible());
    EXPECT_FALSE(platform::form(QStringLiteral("frmDewPoint")).isVisible());
    EXPECT_FALSE(platform::form(QStringLiteral("frmWindChill")).isVisible());
    EXPECT_EQ(StandIn::loads, 3);
    // Choosing the same item again keeps its chart shown.
    choose(w, heat);
    EXPECT_TRUE(platform::form(QStringLiteral("frmHeatIndex")).isVisible());

    choose(w, path(kOptions, {"mnuFactors", "mnuWindChill"}));
    EXPECT_TRUE(platform::form(QStringLiteral("frmWindChill")).isVisible());
    EXPECT_FALSE(platform::form(QStringLiteral("frmHeatIndex")).isVisible());
    choose(w, path(kOptions, {"mnuFactors", "mnuDewPoint"}));
    EXPECT_TRUE(platform::form(QStringLiteral("frmDewPoint")).isVisible());
    EXPECT_FALSE(platform::form(QStringLiteral("frmWindChill")).isVisible());
    // The load count is still 3, because the later choices only switch between the charts that are
    // already loaded.
    EXPECT_EQ(StandIn::loads, 3);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(platform::mousePointer(), 3);
    EXPECT_TRUE(trace::currentStack().isEmpty());
}
