// frmLength's "&Units" menu: names, captions, tags, order, separators, and the
// text each item's handler writes.
#include "measures_fixture.h"

using measures_test::expectSameLines;
using measures_test::FakeHost;
using measures_test::FreshWindow;
using measures_test::outline;
using measures_test::writtenTexts;

namespace {

// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)
const char* const kLengthWindowUnits = R"tree(mnuAngles "&Angle Measure" [Angle Measure] ToolBar "            Angle Measure"
  mnuSourceAngle "&Source" [Source]
    FromRadians "From Radian" [Radian] Label2 Radian
    FromDegrees "From Degree" [Degree] Label2 Degree
    FromMinutes "From Minute" [Minute] Label2 Minute
    FromSeconds "From Second" [Second] Label2 Second
    FromRevolutions "From Revolution" [Revolution] Label2 Revolution
    FromMils "From Mil" [Mil] Label2 Mil
    FromGrades "From Grade" [Grade] Label2 Grade
    FromCentigrades "From Centigrade" [Centigrade] Label2 Centigrade
    FromQuadrants "From Quadrant" [Quadrant] Label2 Quadrant
  ---- mnuY
  mnuTargetAngle "&Target" [Target]
    ToRadians "To Radian" [Radian] Label3 Radian
    ToDegrees "To Degree" [Degree] Label3 Degree
    ToMinutes "To Minute" [Minute] Label3 Minute
    ToSeconds "To Second" [Second] Label3 Second
    ToRevolutions "To Revolution" [Revolution] Label3 Revolution
    ToMils "To Mil" [Mil] Label3 Mil
    ToGrades "To Grade" [Grade] Label3 Grade
    ToCentigrades "To Centigrade" [Centigrade] Label3 Centigrade
    ToQuadrants "To Quadrant" [Quadrant] Label3 Quadrant
---- mnuZ
mnuEnergyMeasure "&Energy Measure" [Energy Measure] ToolBar "            Energy Measure"
  mnuSourceEnergyMeasure "&Source" [Source]
    FromJoule "From Joule" [Joule] Label2 Joule
    FromErg "From Erg" [Erg] Label2 Erg
    FromElectronvolt "From Electronvolt" [Electronvolt] Label2 Electronvolt
    FromCaloriesIntl "From Calorie (International)" [Calorie (International)] Label2 Calorie (International)
    FromCalorieMean "From Calorie (Mean)" [Calorie (Mean)] Label2 Calorie (Mean)
    FromCalorieTherm "From Calorie (Therm)" [Calorie (Therm)] Label2 Calorie (Therm)
    FromCalorieNutrition "From Calorie (Nutrition)" [Calorie (Nutrition)] Label2 Calorie (Nutrition)
    FromKilocaloriesIntl "From Kilocalorie (Int'l)" [Kilocalorie (Int'l)] Label2 Kilocalorie (Int'l)
    FromKilocaloriesMean "From Kilocalorie (Mean)" [Kilocalorie (Mean)] Label2 Kilocalorie (Mean)
    FromQuad "From Quad" [Quad] Label2 Quad
    FromTonTNT "From Ton (TNT)" [Ton (TNT)] Label2 Ton (TNT)
    FromWattsecond "From Wattsecond" [Wattsecond] Label2 Wattsecond
    FromWatthour "From Watthour" [Watthour] Label2 Watthour
    FromKilowatthour "From Kilowatthour" [Kilowatthour] Label2 Kilowatthour
    FromFootPoundForce "From Foot Pound Force" [Foot Pound Force] Label2 Foot Pound Force
    FromFootPoundal "From Foot Poundal" [Foot Poundal] Label2 Foot Poundal
    FromThermsEuropean "From Therm (European)" [Therm (European)] Label2 Therm (European)
    FromThermsUS "From Therm (US)" [Therm (US)] Label2 Therm (US)
    FromBritishThermalUnitIntl "From British Thermal Unit (Int'l)" [BTU (International)] Label2 BTU (International)
    FromBritishThermalUnitMean "From British Thermal Unit (Mean)" [BTU (Mean)] Label2 BTU (Mean)
    FromBritishThermalUnitTherm "From British Thermal Unit (Therm)" [BTU (Therm)] Label2 BTU (Therm)
  ---- mnuZz
  mnuTargetEnergyMeasure "&Target" [Target]
    ToJoule "To Joule" [Joule] Label3 Joule
    ToErg "To Erg" [Erg] Label3 Erg
    ToElectronvolt "To Electronvolt" [Electronvolt] Label3 Electronvolt
    ToCaloriesIntl "To Calorie (International)" [Calorie (International)] Label3 Calorie (International)
    ToCalorieMean "To Calorie (Mean)" [Calorie (Mean)] Label3 Calorie (Mean)
    ToCalorieTherm "To Calorie (Therm)" [Calorie (Therm)] Label3 Calorie (Therm)
    ToCalorieNutrition "To Calorie (Nutrition)" [Calorie (Nutritional)] Label3 Calorie (Nutrition)
    ToKilocaloriesIntl "To Kilocalorie (Int'l)" [Kilocalorie (Int'l)] Label3 Kilocalorie (Int'l)
    ToKilocaloriesMean "To Kilocalorie (Mean)" [Kilocalorie (Mean)] Label3 Kilocalorie (Mean)
    ToQuad "To Quad" [Quad] Label3 Quad
    ToTonTNT "To Ton (TNT)" [Ton (TNT)] Label3 Ton (TNT)
    ToWattsecond "To Wattsecond" [Wattsecond] Label3 Wattsecond
    ToWatthour "To Watthour" [Watthour] Label3 Watthour
    ToKilowatthour "To Kilowatthour" [Kilowatthour] Label3 Kilowatthour
    ToFootPoundForce "To Foot Pound Force" [Foot Pound Force] Label3 Foot Pound Force
    ToFootPoundal "To Foot Poundal" [Foot Poundal] Label3 Foot Poundal
    ToThermsEuropean "To Therm (European)" [Therm (European)] Label3 Therm (European)
    ToThermsUS "To Therm (US)" [Therm (US)] Label3 Therm (US)
    ToBritishThermalUnitIntl "To British Thermal Unit (Int'l)" [BTU (International)] Label3 BTU (International)
    ToBritishThermalUnitMean "To British Thermal Unit (Mean)" [BTU (Mean)] Label3 BTU (Mean)
    ToBritishThermalUnitTherm "To British Thermal Unit (Therm)" [BTU (Therm)] Label3 BTU (Therm)
---- mnuX
mnuLengthConversion "&Length Measure" [Length Measure] ToolBar "            Length Measure"
  FromSourceLengthConversion "&Source" [Source ]
    mnuSAmericanMeasure "&American Measure" [American Measure]
      FromMicroinches "From Microinch" [Microinch] Label2 Microinch
      FromInches "From Inch" [Inch] Label2 Inch
      FromFeet "From Feet" [Feet] Label2 Feet
      FromYards "From Yard" [Yard] Label2 Yard
      FromMiles "From Mile (Statute)" [Mile (Statute)] Label2 Mile
      FromRods "From Rod" [Rod] Label2 Rod
      FromFurlongs "From Furlong" [Furlong] Label2 Furlong
      FromLeagues "From League (Land)" [League (Land)] Label2 League (Land)
      FromCubits "From Cubit (18")" [Cubit (18")] Label2 Cubit
      FromHands "From Hand" [Hand] Label2 Hand
    ---- mnuBurp
    mnuSAstronomical "A&stronomical Measure" [Astronomical Measure]
      FromAstronomicalUnits "From Astronomical Unit" [Astronomical Unit] Label2 Astronomical Unit
      FromLightYears "From Light Year" [Light Year] Label2 Light Year
    ---- EE
    mnuSChainMeasure "C&hain Measure" [Chain Measure]
      FromLinkS "From Link (Surveyors')" [Link (Surveyors')] Label2 Link (Surveyors')
      FromLinkE "From Link (Engineers')" [Link (Engineers')] Label2 Link (Engineers')
      FromChainS "From Chain (Surveyors')" [Chain (Surveyors')] Label2 Chain (Surveyors')
      FromChainE "From Chain (Engineers')" [Chain (Engineers')] Label2 Chain (Engineers')
    ---- DD
    mnuSMetricMeasure "&Metric Measure" [Metric Measure]
      FromAttometers "From Attometer" [Attometer] Label2 Attometer
      FromFemtometers "From Femtometer" [Femtometer] Label2 Femtometer
      FromPicometers "From Picometer" [Picometer] Label2 Picometer
      FromAngstroms "From Angstrom" [Angstrom] Label2 Angstrom
      FromNanometers "From Nanometer" [Nanometer] Label2 Nanometer
      FromMicrometers "From Micrometer" [Micrometer] Label2 Micrometer
      FromMillimeters "From Millimeter" [Millimeter] Label2 Millimeter
      FromCentimeters "From Centimeter" [Centimeter] Label2 Centimeter
      FromDecimeters "From Decimeter " [Decimeter] Label2 Decimeter
      FromMeters "From Meter" [Meter] Label2 Meter
      FromDecameters "From Decameter" [Decameter] Label2 Decameter
      FromHectometers "From Hectometer" [Hectometer] Label2 Hectometer
      FromKilometers "From Kilometer" [Kilometer] Label2 Kilometer
      FromMyriameters "From Myriameter" [Myriameter] Label2 Myriameter
    ---- DE
    mnuSNauticalMeasure "&Nautical Measure" [Nautical Measure]
      FromCable "From Cable (USN)" [Cable (USN)] Label2 Cable (USN)
      FromFathom "From Fathom" [Fathom] Label2 Fathom
      FromNauticalMiles "From Nautical Mile" [Nautical Mile] Label2 Nautical Mile
      FromMarineLeague "From Marine League" [Marine League] Label2 Marine League
  ---- EDE
  mnuToSourceLenghtConversion "&Target" [Target ]
    mnuTAmericanMeasure "&American Measure" [American Measure]
      ToMicroinches "To Microinch" [Microinch] Label3 Microinch
      ToInches "To Inch" [Inch] Label3 Inch
      ToFeet "To Feet" [Feet] Label3 Feet
      ToYards "To Yard" [Yard] Label3 Yard
      ToMiles "To Mile (Statute)" [Mile (Statute)] Label3 Mile
      ToRods "To Rod" [Rod] Label3 Rod
      ToFurlongs "To Furlong" [Furlong] Label3 Furlong
      ToLeagues "To League (Land)" [League (Land)] Label3 League (Land)
      ToCubits "To Cubit (18")" [Cubit (18")] Label3 Cubit
      ToHands "To Hand" [Hand] Label3 Hand
    ---- mnuBurps
    mnuTAstronomical "A&stronomical Measure" [Astronomical Measure]
      ToAstronomicalUnits "To Astronomical Unit" [Astronomical Units] Label3 Astronomical Unit
      ToLightYears "To Light Year" [Light Year] Label3 Light Year
    ---- ED
    mnuTChainMeasure "C&hain Measure" [Chain Measure]
      ToLinkS "To Link (Surveyors')" [Link (Surveyors')] Label3 Link (Surveyors')
      ToLinkE "To Link (Engineers')" [Link (Engineers')] Label3 Link (Engineers')
      ToChainS "To Chain (Surveyors')" [Chain (Surveyors')] Label3 Chain (Surveyors')
      ToChainE "To Chain (Engineers')" [Chain (Engineers')] Label3 Chain (Engineers')
    ---- Aabba
    mnuTMetricMeasure "&Metric Measure" [Metric Measure]
      ToAttometers "To Attometer" [Attometer] Label3 Attometer
      ToFemtometers "To Femtometer" [Femtometer] Label3 Femtometer
      ToPicometers "To Picometer" [Picometer] Label3 Picometer
      ToAngstroms "To Angstrom" [Angstrom] Label3 Angstrom
      ToNanometers "To Nanometer" [Nanometer] Label3 Nanometer
      ToMicrometers "To Micrometer" [Micrometer] Label3 Micrometer
      ToMillimeters "To Millimeter" [Millimeter] Label3 Millimeter
      ToCentimeters "To Centimeter" [Centimeter] Label3 Centimeter
      ToDecimeters "To Decimeter" [Decimeter] Label3 Decimeter
      ToMeters "To Meter" [Meter] Label3 Meter
      ToDecameters "To Decameter" [Decameter] Label3 Decameter
      ToHectometers "To Hectometer" [Hectometer] Label3 Hectometer
      ToKilometers "To Kilometer" [Kilometer] Label3 Kilometer
      ToMyriameters "To Myriameter" [Myriameter] Label3 Myriameter
    ---- C
    mnuTNauticalMeasure "&Nautical Measure" [Nautical Measure]
      ToCable "To Cable (USN)" [Cable (USN)] Label3 Cable (USN)
      ToFathom "To Fathom" [Fathom] Label3 Fathom
      ToNauticalMiles "To Nautical Mile" [Nautical Mile] Label3 Nautical Mile
      ToMarineLeague "To Marine League" [Marine League] Label3 Marine League
)tree";

// Adds nothing to GuiTest: each test builds its own host and "&Units" menu, so no state carries
// from one test to the next.
class MenuTreeTest : public testing_support::GuiTest {};

} // namespace

// Pins frmLength's menu as loaded, entry by entry: the three measures in registry order with mnuZ
// and mnuX between them, each measure's Source and Target sides, the Length measure's five unit
// groups on both sides, and every name, caption and tag as it stands, among them the trailing
// spaces in the Length sides' tags and in FromDecimeters' caption and the target side's name
// mnuToSourceLenghtConversion.
TEST_F(MenuTreeTest, LengthWindowUnitsMenuAsTheUserSeesIt)
{
    FreshWindow fresh(QStringLiteral("frmLength"));
    expectSameLines(outline(fresh.units, fresh.host, writtenTexts(QStringLiteral("frmLength"))), kLengthWindowUnits);
}

// A source chosen in one measure survives opening another measure's title: the Length title writes
// only ToolBar, leaving Label2, Label3, the check mark and the result values as they were.
TEST_F(MenuTreeTest, TitleItemsWriteOnlyTheToolBar)
{
    FakeHost host;
    QMenu units;
    // Fills the menu from the registry entries for frmLength; its handlers write on this host.
    measures::fillUnitsMenu(units, QStringLiteral("frmLength"), host);
    // FromMils is an Angle unit, so this writes "Mil" on Label2 and checks FromMils before the
    // Length title is opened.
    platform::findItem(units, QStringLiteral("FromMils"))->trigger();
    // The Length measure's title submenu, which the popup below opens.
    QMenu* length = platform::findSubmenu(units, QStringLiteral("mnuLengthConversion"));
    // The popup emits aboutToShow each time the submenu opens.
    length->popup(QPoint(0, 0));
    // Hidden straight away so no popup stays open after the test; the caption is already written
    // by then.
    length->hide();
    // The ToolBar caption keeps the leading spaces of the title's text.
    EXPECT_EQ(host.toolBar, QStringLiteral("            Length Measure"));
    EXPECT_EQ(host.label2, QStringLiteral("Mil"));
    // Still the host's default, since no target item was chosen in any measure.
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    // Opening the Length title does not clear the Angle source's check mark.
    EXPECT_TRUE(platform::findItem(units, QStringLiteral("FromMils"))->isMenuChecked());
    // A source choice and a title opening store no result: the map is either empty or its first
    // entry still counts 0.
    EXPECT_TRUE(host.results.empty() || host.results.begin()->second.count() == 0);
}

TEST_F(MenuTreeTest, AWindowWithoutMeasuresGetsNothing)
{
    FakeHost host;
    QMenu units;
    // A window name with no registry entries yields an empty menu, with no title items and no
    // separators; filling it does not fail.
    measures::fillUnitsMenu(units, QStringLiteral("frmNoSuchWindow"), host);
    EXPECT_TRUE(units.actions().isEmpty());
}
