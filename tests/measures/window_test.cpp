// The measures in the real frmLength, chosen from its popup menu.
#include "measures_fixture.h"

#include "measures/length_window.h"

#include <QTest>

using converter::ConverterWindow;
using measures_test::path;

namespace {

// Each test gets the window named frmLength from the shared converter fixture; the constructor
// only passes that form name on.
class LengthWindowTest : public measures_test::ConverterWindowTest {
protected:
    LengthWindowTest() : ConverterWindowTest(QStringLiteral("frmLength")) {}
};

} // namespace

TEST_F(LengthWindowTest, ConvertsThroughThePopupMenu)
{
    ConverterWindow& w = window();
    openTitle(w, QStringLiteral("mnuLengthConversion"));
    // Opening a menu title sets the toolbar caption for that measure, and the leading spaces are
    // part of the expected caption.
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Length Measure"));

    choose(w, path({"mnuLengthConversion", "FromSourceLengthConversion", "mnuSAmericanMeasure", "FromMiles"}));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Mile"));
    // Choosing a source checks its item and disables the target of the same unit, so a mile cannot
    // convert to miles.
    EXPECT_TRUE(item(w, "FromMiles")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToMiles")->isEnabled());
    // The value is typed with key clicks, so it passes through the box's key filter; -2.5 miles at
    // 5280 feet a mile gives -13200.
    QTest::keyClicks(&w.text1(), QStringLiteral("-2.5"));
    choose(w, path({"mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTAmericanMeasure", "ToFeet"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Feet"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("-13200"));

    openTitle(w, QStringLiteral("mnuAngles"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Angle Measure"));
    choose(w, path({"mnuAngles", "mnuSourceAngle", "FromRadians"}));
    // setText skips the key filter, and the later sections enter their values this way.
    w.text1().setText(QStringLiteral("1"));
    choose(w, path({"mnuAngles", "mnuTargetAngle", "ToMils"}));
    // Positive results carry a leading space where negative ones show the sign, as with -13200
    // above; 1 radian is 6400 / 2π ≈ 1018.6 mils.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1018.6"));

    openTitle(w, QStringLiteral("mnuEnergyMeasure"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Energy Measure"));
    choose(w, path({"mnuEnergyMeasure", "mnuSourceEnergyMeasure", "FromBritishThermalUnitIntl"}));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("BTU (International)"));
    choose(w, path({"mnuEnergyMeasure", "mnuTargetEnergyMeasure", "ToJoule"}));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1055.056"));
    // cyResult holds 100 times the shown value as Currency ten-thousandths: 1055.056 × 100 × 10000
    // = 1055056000.
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 1055056000);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LengthWindowTest, SharedResultShownAgainByATargetWithoutSource)
{
    ConverterWindow& w = window();
    // No energy source is chosen yet, so the target shows the empty shared result as 0.
    choose(w, path({"mnuEnergyMeasure", "mnuTargetEnergyMeasure", "ToQuad"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Quad"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0"));

    choose(w, path({"mnuAngles", "mnuSourceAngle", "FromDegrees"}));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path({"mnuAngles", "mnuTargetAngle", "ToMils"}));
    // A degree is 6400 / 360 ≈ 17.777921 mils.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 17.777921"));
    w.text2().clear();
    // A Length target with no Length source chosen shows the stored shared result again rather
    // than converting, so the cleared text2 gets the angle result back.
    choose(w, path({"mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTMetricMeasure", "ToMeters"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Meter"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 17.777921"));
}

TEST_F(LengthWindowTest, OverflowTellsTheUserAndKeepsTheResult)
{
    ConverterWindow& w = window();
    choose(w, path({"mnuAngles", "mnuSourceAngle", "FromRevolutions"}));
    w.text1().setText(QStringLiteral("7116799.99"));
    choose(w, path({"mnuAngles", "mnuTargetAngle", "ToSeconds"}));
    // This result times 100 lies just under the largest Currency value, so the slightly larger
    // input below must overflow.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    const platform::Currency before = w.resultValue(QStringLiteral("cyResult"));

    w.text1().setText(QStringLiteral("7116800"));
    choose(w, path({"mnuAngles", "mnuTargetAngle", "ToSeconds"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Second"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    // On overflow, cyResult and text2 keep the last good result, while the target caption still
    // follows the chosen item.
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")), before);
    measures_test::expectOverflowMessage(desktop);
    EXPECT_TRUE(w.isVisible());

    // The window goes on: a Length overflow, then a conversion that fits.
    choose(w, path({"mnuLengthConversion", "FromSourceLengthConversion", "mnuSAstronomical", "FromLightYears"}));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path({"mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTNauticalMeasure", "ToFathom"}));
    // One light year in fathoms overflows as well, so a second message appears and the kept result
    // stays on screen.
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Fathom"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    choose(w, path({"mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTNauticalMeasure", "ToNauticalMiles"}));
    // Nautical miles are much larger units, so the same light year now fits.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 5108278380560.8"));
}

TEST_F(LengthWindowTest, UnloadingForgetsSourcesAndDisabledTargets)
{
    ConverterWindow* w = &window();
    choose(*w, path({"mnuLengthConversion", "FromSourceLengthConversion", "mnuSMetricMeasure", "FromDecimeters"}));
    choose(*w, path({"mnuAngles", "mnuSourceAngle", "FromMils"}));
    // Sources from two measures stay chosen side by side, and the Decimeters source still disables
    // its own target.
    EXPECT_FALSE(item(*w, "ToDecimeters")->isEnabled());
    w = &reloaded(*w);
    // The reloaded window must show no checked source and no disabled target.
    measures_test::expectNothingChosen(w->unitsMenu());
}

// Every source and target of the three measures, through the popup menu: the
// item converts with its own pair's factor (a typed 1 shows the factor / 100),
// or reports the overflow.
TEST_F(LengthWindowTest, EveryPairConvertsThroughThePopupMenu)
{
    ConverterWindow& w = window();
    expectEveryPairConverts(w, {&measures::angleMeasure(), &measures::energyMeasure(), &measures::lengthMeasure()});
}
