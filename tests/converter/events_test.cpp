// The seven event panels: a right press pops up the menu, a double-click
// closes the window; the boxes and buttons keep both to themselves.
#include "frame_fixture.h"

#include <QSignalSpy>

using namespace frame_tests;

namespace {

class PanelTest : public FrameTest, public ::testing::WithParamInterface<QString> {};

// Puts a window in a state that a fresh load must not show.
void dirty(ConverterWindow& w)
{
    w.text1().setText(QStringLiteral("12"));
    w.setResultText(QStringLiteral(" 3"));
    w.setToolBarCaption(QStringLiteral("            Length Measure"));
    w.setSourceCaption(QStringLiteral("Mile (Statute)"));
    w.setTargetCaption(QStringLiteral("Kilometer"));
    w.resultValue(QStringLiteral("cyResult")) = platform::Currency::fromCount(12345);
    w.menuItem(QString::fromLatin1(w.record().alwaysItem.name))->setMenuChecked(true);
    platform::setTopmost(w, true);
    // An italic font on text1 is one more piece of state that a fresh load must reset.
    QFont f = w.text1().font();
    f.setItalic(true);
    w.text1().setFont(f);
    // moveTo takes twips, so the window lands away from its centred load position.
    w.moveTo(15, 30);
}

void expectFresh(const ConverterWindow& w)
{
    EXPECT_EQ(w.text1().text(), QString());
    EXPECT_EQ(w.text2().text(), QString());
    // The caption is compared trimmed, because toolbar captions carry leading spaces, as "
    // Length Measure" does in dirty().
    EXPECT_EQ(w.toolBar().caption().trimmed(), QStringLiteral("Velmar's Conversions"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Source Units"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Target Units"));
    // resultValue is called on a non-const window, hence the const_cast.
    EXPECT_EQ(const_cast<ConverterWindow&>(w).resultValue(QStringLiteral("cyResult")), platform::Currency());
    EXPECT_FALSE(w.menuItem(QString::fromLatin1(w.record().alwaysItem.name))->isMenuChecked());
    EXPECT_FALSE(platform::isTopmost(w));
    EXPECT_FALSE(w.text1().font().italic());
    // A fresh window is centred within 9600 by 7200 twips; for example, a width of 6000 gives a
    // left of 1800.
    EXPECT_DOUBLE_EQ(w.leftTw(), (9600 - w.widthTw()) / 2);
    EXPECT_DOUBLE_EQ(w.topTw(), (7200 - w.heightTw()) / 2);
}

} // namespace

TEST_P(PanelTest, RightPressOnEachPanelPopsUpTheMenuAtTheMouseAndOtherButtonsDoNothing)
{
    ConverterWindow& w = open(GetParam());
    for (QWidget* panel : w.eventPanels()) {
        SCOPED_TRACE(panel->objectName().toStdString());
        hooks.popups.clear();
        // A left press and release and a middle press must pop nothing up.
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(3, 2));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(3, 2));
        QTest::mousePress(panel, Qt::MiddleButton, {}, QPoint(3, 2));
        EXPECT_TRUE(hooks.popups.empty());
        // With Shift held, a right press still pops the menu up, at the press point mapped to
        // global coordinates.
        QTest::mousePress(panel, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 2));
        ASSERT_EQ(hooks.popups.size(), 1u);
        EXPECT_EQ(hooks.popups[0].menu, QStringLiteral("Menu"));
        EXPECT_EQ(hooks.popups[0].pos, panel->mapToGlobal(QPoint(3, 2)));
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_P(PanelTest, DoubleClickOnEachPanelClosesTheWindowAndTheNextLoadIsFresh)
{
    // Each of the seven panels gets its own round: reopen the window, dirty it, close it by
    // double-clicking the i-th panel, and check that the next load is fresh.
    for (int i = 0; i < 7; ++i) {
        ConverterWindow* w = &open(GetParam());
        QWidget* panel = w->eventPanels()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(panel->objectName().toStdString());
        dirty(*w);
        QTest::mouseDClick(panel, Qt::LeftButton);
        EXPECT_FALSE(platform::isFormLoaded(GetParam()));
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(hooks.popups.empty());
        EXPECT_TRUE(trace::currentStack().isEmpty());
        // The closed window is flushed so that open() loads a new one.
        platform::flushReleasedForms();
        expectFresh(open(GetParam()));
    }
}

TEST_P(PanelTest, BoxesAndButtonsKeepRightPressesAndDoubleClicksFromThePanels)
{
    ConverterWindow& w = open(GetParam());
    std::vector<QWidget*> targets{&w.text1(), &w.text2()};
    for (converter::ButtonRole role : {converter::ButtonRole::WordPad, converter::ButtonRole::Calculator,
                                       converter::ButtonRole::Erase})
        targets.push_back(&w.button(role));
    for (QWidget* target : targets) {
        // The tag is added to the trace label so that targets sharing a name can be told apart.
        SCOPED_TRACE(target->objectName().toStdString() + target->property("tag").toString().toStdString());
        QTest::mousePress(target, Qt::RightButton);
        QTest::mouseRelease(target, Qt::RightButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        EXPECT_TRUE(hooks.popups.empty());
        EXPECT_TRUE(platform::isFormLoaded(GetParam()));
        EXPECT_TRUE(w.isVisible());
    }
    // Exit Program is checked on its own: a right press there must neither pop the menu up nor
    // click the button, which would end the program.
    QSignalSpy exitClicks(&w.button(converter::ButtonRole::ExitProgram), &QAbstractButton::clicked);
    QTest::mousePress(&w.button(converter::ButtonRole::ExitProgram), Qt::RightButton);
    EXPECT_TRUE(hooks.popups.empty());
    EXPECT_EQ(exitClicks.size(), 0);
    EXPECT_FALSE(hooks.ended);
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.toStdString(); });

// These tests run only for the windows in kTracedWindows.
class TracedPanelTest : public FrameTest, public ::testing::WithParamInterface<QString> {};

TEST_P(TracedPanelTest, PanelEntryLiesUnderTheCommandWhileTheCommandRuns)
{
    ConverterWindow& w = open(GetParam());
    const QString source = sourceOf(GetParam());
    for (QWidget* panel : w.eventPanels()) {
        SCOPED_TRACE(panel->objectName().toStdString());
        QStringList seen;
        hooks.onMessage = [&seen](const auto&) { seen = trace::currentStack(); };
        choose(w, {QStringLiteral("mnuHelp"), QStringLiteral("mnuContents")}, panel);
        // While the Contents message is showing, the stack holds the panel's MouseDown entry with
        // the command's Click entry above it.
        const QStringList expected{QLatin1Char('+') + source + u'(' + panel->objectName() + QStringLiteral("_MouseDown)"),
                                   QLatin1Char('+') + source + QStringLiteral("(mnuContents_Click)")};
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TracedPanelTest, ::testing::ValuesIn(kTracedWindows),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(FrameTest, UntracedWindowsReportNothingToTheTrace)
{
    // Even while a command runs from a panel, these three windows leave the trace stack empty.
    for (const char* name : {"frmLength", "frmSquare", "frmLiquid"}) {
        SCOPED_TRACE(name);
        ConverterWindow& w = open(QString::fromLatin1(name));
        QStringList seen{QStringLiteral("not run")};
        hooks.onMessage = [&seen](const auto&) { seen = trace::currentStack(); };
        choose(w, {QStringLiteral("mnuHelp"), QStringLiteral("mnuContents")}, &w.label3());
        EXPECT_EQ(seen, QStringList());
    }
}

TEST_F(FrameTest, WeightWindowCanBeMovedAndKeepsItsPlaceUntilItIsClosed)
{
    ConverterWindow* w = &open(QStringLiteral("frmWeight"));
    // The user drags it by its title bar.
    w->QWidget::move(20, 40);
    EXPECT_DOUBLE_EQ(w->leftTw(), 300);
    EXPECT_DOUBLE_EQ(w->topTw(), 600);
    w->hideForm();
    w->showForm();
    EXPECT_DOUBLE_EQ(w->leftTw(), 300);
    EXPECT_DOUBLE_EQ(w->topTw(), 600);
    // Double-clicking closes the window, and after the flush a new load is centred again,
    // forgetting the dragged place.
    QTest::mouseDClick(&w->pzPanel1(), Qt::LeftButton);
    platform::flushReleasedForms();
    w = &open(QStringLiteral("frmWeight"));
    EXPECT_DOUBLE_EQ(w->leftTw(), (9600 - w->widthTw()) / 2);
}
