// Source choices: check marks, enabled target items and Label2, across the
// measures of frmLength.
#include "measures_fixture.h"

#include "measures/length_window.h"

using measures_test::UnitsMenuTest;

namespace {

class SelectionTest : public UnitsMenuTest {
protected:
    SelectionTest() : UnitsMenuTest(QStringLiteral("frmLength")) {}
};

} // namespace

TEST_F(SelectionTest, NewWindowHasNoSourceAndEveryTargetEnabled)
{
    const auto all = states();
    EXPECT_EQ(all.size(), 2u * (9 + 21 + 34));
    for (const auto& [name, state] : all) {
        EXPECT_FALSE(state.checked) << name.toStdString();
        EXPECT_TRUE(state.enabled) << name.toStdString();
    }
}

// Each source choice, in every measure and group: only its own source item
// checked, only its own target item disabled, within its measure; nothing of
// the other measures changes; Label2 names the unit.
TEST_F(SelectionTest, SourceChoiceSetsItsOwnMeasureOnly)
{
    // Give every measure a source first, so that untouched state is visible.
    choose(QStringLiteral("FromMils"));
    choose(QStringLiteral("FromWattsecond"));
    choose(QStringLiteral("FromHands"));
    for (const measures::Measure* measure :
         {&measures::angleMeasure(), &measures::energyMeasure(), &measures::lengthMeasure()}) {
        for (const measures::Unit& unit : measure->units) {
            SCOPED_TRACE(unit.source.name);
            const auto expected = statesAfterSource(*measure, unit);
            host.text2 = QStringLiteral("kept");
            choose(QString::fromLatin1(unit.source.name));
            EXPECT_EQ(states(), expected);
            EXPECT_EQ(host.label2, QString::fromUtf8(unit.source.shown));
            EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
            EXPECT_EQ(host.text2, QStringLiteral("kept"));
            EXPECT_EQ(host.toolBar, QStringLiteral("ToolBar"));
        }
    }
    EXPECT_EQ(cyResult().count(), 0);
}

TEST_F(SelectionTest, CheckMarksStayPerMeasureWhileLabel2Follows)
{
    choose(QStringLiteral("FromMils"));
    EXPECT_TRUE(checked("FromMils"));
    EXPECT_FALSE(enabled("ToMils"));
    choose(QStringLiteral("FromJoule"));
    EXPECT_EQ(host.label2, QStringLiteral("Joule"));
    EXPECT_TRUE(checked("FromJoule"));
    EXPECT_FALSE(enabled("ToJoule"));
    EXPECT_TRUE(checked("FromMils"));
    EXPECT_FALSE(enabled("ToMils"));

    choose(QStringLiteral("FromGrades"));
    EXPECT_FALSE(checked("FromMils"));
    EXPECT_TRUE(enabled("ToMils"));
    EXPECT_TRUE(checked("FromGrades"));
    EXPECT_FALSE(enabled("ToGrades"));
    EXPECT_TRUE(checked("FromJoule"));

    // Across Length groups: American to Astronomical.
    choose(QStringLiteral("FromHands"));
    choose(QStringLiteral("FromLightYears"));
    EXPECT_FALSE(checked("FromHands"));
    EXPECT_TRUE(enabled("ToHands"));
    EXPECT_FALSE(enabled("ToLightYears"));

    // The same source again changes nothing but writes Label2 again.
    choose(QStringLiteral("FromDegrees"));
    const auto before = states();
    choose(QStringLiteral("FromLightYears"));
    EXPECT_EQ(states(), before);
    EXPECT_EQ(host.label2, QStringLiteral("Light Year"));
}

TEST_F(SelectionTest, DisabledOwnTargetCannotBeChosen)
{
    choose(QStringLiteral("FromWattsecond"));
    host.text1 = QStringLiteral("1");
    choose(QStringLiteral("ToWattsecond"));
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    EXPECT_TRUE(host.text2.isEmpty());
    choose(QStringLiteral("FromWatthour"));
    EXPECT_TRUE(enabled("ToWattsecond"));
    EXPECT_FALSE(enabled("ToWatthour"));
    choose(QStringLiteral("ToWattsecond"));
    EXPECT_EQ(host.text2, QStringLiteral(" 3600"));
}

TEST_F(SelectionTest, ChoosingNeverTogglesAQtCheckMarkOnTargets)
{
    choose(QStringLiteral("FromFeet"));
    choose(QStringLiteral("ToYards"));
    choose(QStringLiteral("ToYards"));
    EXPECT_FALSE(item(QStringLiteral("ToYards"))->isChecked());
    EXPECT_TRUE(item(QStringLiteral("FromFeet"))->isChecked());
    choose(QStringLiteral("FromFeet"));
    EXPECT_TRUE(item(QStringLiteral("FromFeet"))->isChecked());
}
