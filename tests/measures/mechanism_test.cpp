// The mechanism over table shapes that frmLength does not use: target sides
// in another order than source sides, unit groups, shown names that differ
// between the two items of a unit, item names off the pattern, one result
// value per measure, targets that convert by formula, and traced windows.
#include "measures_fixture.h"

#include "platform/numtext.h"
#include "trace/trace.h"

using measures::Measure;
using measures::MenuEntry;
using measures::Unit;
using measures_test::FakeHost;
using platform::Currency;

namespace {

// Three units whose items break frmLength's shapes: FromaLpha is off the name pattern, ToAlpha's
// caption keeps two trailing spaces, and Beta's target shows "Beta Shown" on Label3 while its
// source shows "Beta". Their order here is the index that the item ranges and the factor table
// below use.
constexpr Unit kGroupedUnits[] = {
    {.key = "Alpha", .source = {"FromaLpha", "From Alpha", "Alpha", "Alpha"},
     .target = {"ToAlpha", "To Alpha  ", "Alpha", "Alpha"}},
    {.key = "Beta", .source = {"FromBeta", "From Beta", "Beta", "Beta"},
     .target = {"ToBeta", "To Beta", "Beta", "Beta Shown"}},
    {.key = "Gamma", .source = {"FromGamma", "From Gamma", "Gamma", "Gamma"},
     .target = {"ToGamma", "To Gamma", "Gamma", "Gamma"}},
};

// The target side lists Beta before Alpha.
constexpr MenuEntry kGroupedMenu[] = {
    measures::submenu("mnuSrc", "&Source", "Source"),
        measures::submenu("mnuSOne", "&One", "One"),
            measures::sourceItems(0, 2),
        measures::endSubmenu(),
        measures::separator("mnuSep1"),
        measures::submenu("mnuSTwo", "&Two", "Two"),
            measures::sourceItems(2, 1),
        measures::endSubmenu(),
    measures::endSubmenu(),
    measures::separator("mnuSep2"),
    measures::submenu("mnuTgt", "&Target", "Target"),
        measures::submenu("mnuTOne", "&One", "One"),
            measures::targetItems(1, 1),
            measures::targetItems(0, 1),
        measures::endSubmenu(),
        measures::separator("mnuSep3"),
        measures::submenu("mnuTTwo", "&Two", "Two"),
            measures::targetItems(2, 1),
        measures::endSubmenu(),
    measures::endSubmenu(),
};

// Row is the source unit's index, column the target's; the result value is typed × factor and is
// shown divided by 100. From Alpha to Beta with 3 typed: 3 × 200 = 600, shown " 6". The zeros on
// the diagonal belong to pairs that choosing the source disables.
constexpr double kGroupedFactors[] = {
    0, 200, 1000,
    50, 0, 500,
    10, 20, 0,
};

// Both measures go into one menu on one host, so each keeps its own named result value in
// host.results; the title's last text is what its title item writes on ToolBar, as the Temp title
// shows.
constexpr Measure kGrouped = {
    .title = {"mnuGrouped", "&Grouped", "Grouped", "Grouped Measure"},
    .resultValue = "cyGrouped",
    .menu = kGroupedMenu,
    .units = kGroupedUnits,
    .factors = kGroupedFactors,
};

// With shownDivisor 1 the result is shown as stored: 100 typed gives 212, shown " 212".
Currency toFahrenheit(const QString& text)
{
    return Currency::fromDouble(platform::readNumber(text) * 1.8 + 32);
}

Currency toCelsius(const QString& text)
{
    // Multiplies by 100 because Celsius keeps the default divisor of 100: 0 typed gives (0 − 32) ×
    // 5 / 9 × 100 ≈ −1777.7778 stored, shown as -17.777778.
    return Currency::fromDouble((platform::readNumber(text) - 32) * 5 / 9 * 100);
}

// Targets by formula; Fahrenheit results are held and shown undivided.
constexpr Unit kFormulaUnits[] = {
    {.key = "Fahrenheit", .source = {"FromFahrenheit", "From Fahrenheit", "Fahrenheit", "Fahrenheit"},
     .target = {"ToFahrenheit", "To Fahrenheit", "Fahrenheit", "Fahrenheit"},
     .formula = toFahrenheit, .shownDivisor = 1},
    {.key = "Celsius", .source = {"FromCelsius", "From Celsius", "Celsius", "Celsius"},
     .target = {"ToCelsius", "To Celsius", "Celsius", "Celsius"},
     .formula = toCelsius},
};

// The submenu names FromTemp and ToTemp are off the mnu pattern and their tags carry a trailing
// space; both sides list the two units in the same order.
constexpr MenuEntry kFormulaMenu[] = {
    measures::submenu("FromTemp", "&Source", "Source "),
        measures::sourceItems(0, 2),
    measures::endSubmenu(),
    measures::separator("mnuSep4"),
    measures::submenu("ToTemp", "&Target", "Target "),
        measures::targetItems(0, 2),
    measures::endSubmenu(),
};

// A 2 × 2 table of zeros for the two units; both targets of this measure have a formula.
constexpr double kNoFactors[] = {0, 0, 0, 0};

constexpr Measure kFormula = {
    .title = {"mnuTemp", "&Temp", "Temp", "Temp Measure"},
    .resultValue = "cyTemp",
    .menu = kFormulaMenu,
    .units = kFormulaUnits,
    .factors = kNoFactors,
};

// Records the procedure stack while the handler writes the panels.
class TracedHost : public FakeHost {
public:
    // Only ToolBar and Label3 writes are recorded, so choosing a source item adds no line. This
    // local class, not measures_test::TracedHost, is the one MechanismTest holds.
    void setToolBarCaption(const QString& caption) override
    {
        FakeHost::setToolBarCaption(caption);
        // The stack is read while the handler is still running, so a traced handler shows its own
        // +source(name_Click) entry; an empty stack joins to an empty string.
        stacks << trace::currentStack().join(u' ');
    }
    void setTargetCaption(const QString& caption) override
    {
        FakeHost::setTargetCaption(caption);
        stacks << trace::currentStack().join(u' ');
    }
    QStringList stacks;
};

class MechanismTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Clears any trace state an earlier test left, before a handler here can push onto it.
        trace::resetForTests();
        // Both measures share one menu and one host, with a separator between them, so the tests
        // can check that a choice in one measure leaves the other's check marks and result value
        // alone.
        measures::addMeasure(units, kGrouped, host);
        platform::addSeparator(units, QStringLiteral("mnuBetween"));
        measures::addMeasure(units, kFormula, host);
    }
    void TearDown() override
    {
        // Reset again so whatever this test left on the stack does not reach the next test.
        trace::resetForTests();
        GuiTest::TearDown();
    }
    platform::MenuItem* item(const char* name) const
    {
        platform::MenuItem* found = platform::findItem(units, QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Triggers the item straight, not through the fixture's choose.
    void choose(const char* name) const { item(name)->trigger(); }

    TracedHost host;
    QMenu units;
};

// Object names of the menu's direct actions in order; items inside nested submenus are not listed.
QStringList names(const QMenu& menu)
{
    QStringList all;
    for (QAction* a : menu.actions())
        all << a->objectName();
    return all;
}

} // namespace

// sourceItems(0, 2) lays out units 0 and 1 in unit order, while the two targetItems calls put Beta
// before Alpha; units stay paired by index, not by menu position.
TEST_F(MechanismTest, TargetSideKeepsItsOwnOrderAndUnitsStayPaired)
{
    EXPECT_EQ(names(*platform::findSubmenu(units, QStringLiteral("mnuSOne"))),
              (QStringList{QStringLiteral("FromaLpha"), QStringLiteral("FromBeta")}));
    EXPECT_EQ(names(*platform::findSubmenu(units, QStringLiteral("mnuTOne"))),
              (QStringList{QStringLiteral("ToBeta"), QStringLiteral("ToAlpha")}));
    // The caption is kept as written, trailing spaces included.
    EXPECT_EQ(item("ToAlpha")->text(), QStringLiteral("To Alpha  "));

    choose("FromaLpha");
    EXPECT_FALSE(item("ToAlpha")->isEnabled());
    EXPECT_TRUE(item("ToBeta")->isEnabled());
    host.text1 = QStringLiteral("3");
    choose("ToBeta");
    // Label3 gets the target's own shown text, not the source's "Beta".
    EXPECT_EQ(host.label3, QStringLiteral("Beta Shown"));
    EXPECT_EQ(host.text2, QStringLiteral(" 6"));
    // Still from Alpha: 3 × 1000 = 3000, shown 30.
    choose("ToGamma");
    EXPECT_EQ(host.text2, QStringLiteral(" 30"));

    // A source in another group moves the check mark across groups.
    choose("FromGamma");
    EXPECT_FALSE(item("FromaLpha")->isMenuChecked());
    EXPECT_TRUE(item("ToAlpha")->isEnabled());
    EXPECT_FALSE(item("ToGamma")->isEnabled());
    // From Gamma into Alpha: 3 × 10 = 30, divided by 100 for display, 0.3.
    choose("ToAlpha");
    EXPECT_EQ(host.text2, QStringLiteral(" 0.3"));
}

TEST_F(MechanismTest, EachMeasureWritesItsOwnResultValue)
{
    choose("FromaLpha");
    host.text1 = QStringLiteral("2");
    choose("ToBeta");
    // 2 × 200 = 400 stored; count() is in ten-thousandths, so 4000000.
    EXPECT_EQ(host.results[QStringLiteral("cyGrouped")].count(), 4000000);
    // No temperature source yet: its own result value, still 0, is shown.
    choose("ToCelsius");
    // ToCelsius has a formula, yet with no temperature source it shows cyTemp as it stands, while
    // cyGrouped keeps the earlier 400.
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(host.results[QStringLiteral("cyTemp")].count(), 0);
    EXPECT_EQ(host.results[QStringLiteral("cyGrouped")].count(), 4000000);
}

TEST_F(MechanismTest, FormulaTargetsAndUndividedResults)
{
    choose("FromCelsius");
    EXPECT_FALSE(item("FromaLpha")->isMenuChecked());
    host.text1 = QStringLiteral("100");
    // 100 through toFahrenheit is 212; shownDivisor 1 shows it undivided, and its count is 212 ×
    // 10000.
    choose("ToFahrenheit");
    EXPECT_EQ(host.text2, QStringLiteral(" 212"));
    EXPECT_EQ(host.results[QStringLiteral("cyTemp")].count(), 2120000);

    choose("FromFahrenheit");
    host.text1 = QStringLiteral("0");
    choose("ToCelsius");
    // toCelsius(0) stores about −1777.7778; divided by 100 that is -17.777778, where the minus
    // sign takes the place a positive result fills with a space.
    EXPECT_EQ(host.text2, QStringLiteral("-17.777778"));
}

TEST_F(MechanismTest, TracedWindowRunsHandlersAsPlusProcedures)
{
    host.source = QStringLiteral("TEMPERAT");
    // Emitting aboutToShow stands for opening the title submenu; the title handler then writes the
    // padded ToolBar caption.
    emit platform::findSubmenu(units, QStringLiteral("mnuTemp"))->aboutToShow();
    EXPECT_EQ(host.toolBar, QStringLiteral("            Temp Measure"));
    choose("FromCelsius");
    choose("ToFahrenheit");
    // One line from the title's ToolBar write and one from ToFahrenheit's Label3 write;
    // FromCelsius writes only Label2, which TracedHost does not record.
    EXPECT_EQ(host.stacks, (QStringList{QStringLiteral("+TEMPERAT(mnuTemp_Click)"),
                                        QStringLiteral("+TEMPERAT(ToFahrenheit_Click)")}));
    // Each traced handler pops its own entry on the way out.
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // Untraced, the same handlers leave the stack alone.
    host.source.clear();
    host.stacks.clear();
    choose("ToFahrenheit");
    // With no trace source nothing is pushed, so the one Label3 write records an empty line.
    EXPECT_EQ(host.stacks, QStringList{QString()});
}

TEST_F(MechanismTest, TracedOverflowGoesToTheErrorWindowAndKeepsTheResult)
{
    host.source = QStringLiteral("WEIGHT");
    choose("FromaLpha");
    host.text1 = QStringLiteral("2");
    choose("ToBeta");
    ASSERT_EQ(host.text2, QStringLiteral(" 4"));

    // The answer is set up before the overflow, since the error window opens while the target is
    // chosen.
    const auto report = measures_test::closeNextErrorWindow();
    // 1e15 x 1000 lies beyond the result value's range.
    host.text1 = QStringLiteral("1000000000000000");
    choose("ToGamma");
    EXPECT_EQ(report->number, QStringLiteral("6"));
    EXPECT_EQ(report->text, QStringLiteral("Overflow"));
    // The stack list separates with a tab, unlike the space-joined lines TracedHost records.
    EXPECT_TRUE(report->lastEntry().endsWith(QStringLiteral("+\tWEIGHT(ToGamma_Click)")))
        << report->lastEntry().toStdString();
    // Label3 is written even though the conversion fails; the box and cyGrouped keep the earlier 2
    // × 200 result.
    EXPECT_EQ(host.label3, QStringLiteral("Gamma"));
    EXPECT_EQ(host.text2, QStringLiteral(" 4"));
    EXPECT_EQ(host.results[QStringLiteral("cyGrouped")].count(), 4000000);
    // With a trace source the overflow shows in the error window and no message box, and the stack
    // is unwound all the same.
    EXPECT_TRUE(desktop.messages.empty()) << "reported in the error window only";
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // The window still converts after the overflow: 3 × 1000 = 3000, shown 30.
    host.text1 = QStringLiteral("3");
    choose("ToGamma");
    EXPECT_EQ(host.text2, QStringLiteral(" 30"));
}
