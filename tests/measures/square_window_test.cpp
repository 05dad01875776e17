// frmSquare's two measures, Mass Density and Area: the "&Units" menu, source
// choices, conversions into cyDensity and cyArea, the constants, and the real
// window driven through its popup menu.
#include "measures_fixture.h"

#include "measures/square_window.h"
#include "platform/errors.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

using converter::ConverterWindow;
using measures::Measure;
using measures_test::decimal;
using measures_test::factorOf;
using measures_test::latin;
using measures_test::PublishedFactor;
using measures_test::PublishedValue;
using platform::Currency;

namespace {

// The window under test, its "&Units" menu, and the two result values it owns. kArea and kDensity
// are the keys used for host.results, count() and resultValue().
const QString kWindow = QStringLiteral("frmSquare");
const QString kUnits = QStringLiteral("menuItems");
const QString kArea = QStringLiteral("cyArea");
const QString kDensity = QStringLiteral("cyDensity");

// frmSquare's "&Units" menu on a fake window; items are chosen directly, and
// a disabled item does nothing, as in the popup menu.
class SquareUnitsTest : public measures_test::UnitsMenuTest {
protected:
    // Every test in this fixture drives frmSquare's "menuItems" menu on the fake host. Items are
    // picked by name instead of through a popup.
    SquareUnitsTest() : UnitsMenuTest(kWindow, kUnits) {}
};

// ---- The menu tree ----------------------------------------------------------

// One line per entry, indented by level: name "caption" [tag], then what the
// item's handler writes (ToolBar for a title item, Label2 or Label3 for a unit
// item); "---- name" for a separator. Captions keep their trailing blanks.
const char* const kSquareWindowUnits = R"tree(mnuDensity "&Mass Density" [Mass Density] ToolBar "            Mass Density Measure"
  mnuSourceDen "&Source" [Source]
    FromGramPerCuCm "From Gram per Cubic Centimeter" [Gram per Cubic Centimeter] Label2 "Gram per Cubic Centimeter"
    FromGramPerCuMeter "From Gram per Cubic Meter" [Gram per Cubic Meter] Label2 "Gram per Cubic Meter"
    FromGramPerCuKm "From Gram per Cubic Kilometer" [Gram per Cubic Kilometer] Label2 "Gram per Cubic Kilometer"
    FromKgPerCuCm "From Kilogram per Cubic Centimeter" [Kilogram per Cubic Centimeter] Label2 "Kilogram per Cubic Centimeter"
    FromKgPerCuMeter "From Kilogram per Cubic Meter" [Kilogram per Cubic Meter] Label2 "Kilogram per Cubic Meter"
    FromKgPerCuKm "From Kilogram per Cubic Kilometer" [Kilogram per Cubic Kilometer] Label2 "Kilogram per Cubic Kilometer"
    FromOzPerCuIn "From Ounce per Cubic Inch" [Ounce per Cubic Inch] Label2 "Ounce per Cubic Inch"
    FromOzPerCuFt "From Ounce per Cubic Foot" [Ounce per Cubic Foot] Label2 "Ounce per Cubic Foot"
    FromOzPerCuYd "From Ounce per Cubic Yard" [Ounce per Cubic Yard] Label2 "Ounce per Cubic Yard"
    FromLbPerCuIn "From Pound per Cubic Inch" [Pound per Cubic Inch] Label2 "Pound per Cubic Inch"
    FromlbPerCuFt "From Pound per Cubic Foot" [Pound per Cubic Foot] Label2 "Pound per Cubic Foot"
    FromLbPerCuYd "From Pound per Cubic Yard" [Pound per Cubic Yard] Label2 "Pound per Cubic Yard"
    FromTonSPerCuIn "From Ton (Short) per Cubic Inch" [Ton (Short) per Cubic Inch] Label2 "Ton (Short) per Cubic Inch"
    FromTonSPerCuFt "From Ton (Short) per Cubic Foot" [Ton (Short) per Cubic Foot] Label2 "Ton (Short) per Cubic Foot"
    FromTonSPerCuYd "From Ton (Short) per Cubic Yard" [Ton (Short) per Cubic Yard] Label2 "Ton (Short) per Cubic Yard"
    FromTonLPerCuIn "From Ton (Long) per Cubic Inch" [Ton (Long) per Cubic Inch] Label2 "Ton (Long) per Cubic Inch"
    FromTonLPerCuFt "From Ton (Long) per Cubic Foot" [Ton (Long) per Cubic Foot] Label2 "Ton (Long) per Cubic Foot"
    FromTonLPerCuYd "From Ton (Long) per Cubic Yard" [Ton (Long) per Cubic Yard] Label2 "Ton (Long) per Cubic Yard"
    FromCgPerCliter "From Centigram per Centiliter" [Centigram per Centiliter] Label2 "Centigram per Centiliter"
    FromCgPerLiter "From Centigram per Liter" [Centigram per Liter] Label2 "Centigram per Liter"
    FromGramPerCLiter "From Gram per Centiliter" [Gram per Centiliter] Label2 "Gram per Centiliter"
    FromGramPerLiter "From Gram per Liter" [Gram per Liter] Label2 "Gram per Liter"
    FromOzPerGal "From Ounce per Gallon" [Ounce per Gallon] Label2 "Ounce per Gallon"
    FromLbPerGal "From Pound per Gallon" [Pound per Gallon] Label2 "Pound per Gallon"
  ---- mnuCutt
  mnuTargetDen "&Target" [Target]
    ToGramPerCuCm "To Gram per Cubic Centimeter" [Gram per Cubic Centimeter] Label3 "Gram per Cubic Centimeter"
    ToGramPerCuMeter "To Gram per Cubic Meter  " [Gram per Cubic Meter] Label3 "Gram per Cubic Meter"
    ToGramPerCuKm "To Gram per Cubic Kilometer  " [Gram per Cubic Kilometer] Label3 "Gram per Cubic Kilometer"
    ToKgPerCuCm "To Kilogram per Cubic Centimeter" [Kilogram per Cubic Centimeter] Label3 "Kilogram per Cubic Centimeter"
    ToKgPerCuMeter "To Kilogram per Cubic Meter" [Kilogram per Cubic Meter] Label3 "Kilogram per Cubic Meter"
    ToKgPerCuKm "To Kilogram per Cubic Kilometer  " [Kilogram per Cubic Kilometer] Label3 "Kilogram per Cubic Kilometer"
    ToOzPerCuIn "To Ounce per Cubic Inch" [Ounce per Cubic Inch] Label3 "Ounce Per Cubic Inch"
    ToOzPerCuFt "To Ounce per Cubic Foot" [Ounce per Cubic Foot] Label3 "Ounce per Cubic Foot"
    ToOzPerCuYd "To Ounce per Cubic Yard  " [Ounce per Cubic Yard] Label3 "Ounce per Cubic Yard"
    ToLbPerCuIn "To Pound per Cubic Inch" [Pound per Cubic Inch] Label3 "Pound per Cubic Inch"
    ToLbPerCuFt "To Pound per Cubic Foot" [Pound per Cubic Foot] Label3 "Pound per Cubic Foot"
    ToLbPerCuYd "To Pound per Cubic Yard" [Pound per Cubic Yard] Label3 "Pound per Cubic Yard"
    ToTonSPerCuIn "To Ton (Short) per Cubic Inch  " [Ton (Short) per Cubic Inch] Label3 "Ton (Short) per Cubic Inch"
    ToTonSPerCuFt "To Ton (Short) per Cubic Foot  " [Ton (Short) per Cubic Foot] Label3 "Ton (Short) per Cubic Foot"
    ToTonSPerCuYd "To Ton (Short) per Cubic Yard" [Ton (Short) per Cubic Yard] Label3 "Ton (Short) per Cubic Yard"
    ToTonLPerCuIn "To Ton (Long) per Cubic Inch  " [Ton (Long) per Cubic Inch] Label3 "Ton (Long) per Cubic Inch"
    ToTonLPerCuFt "To Ton (Long) per Cubic Foot  " [Ton (Long) per Cubic Foot] Label3 "Ton (Long) per Cubic Foot"
    ToTonLPerCuYd "To Ton (Long) per Cubic Yard" [Ton (Long) per Cubic Yard] Label3 "Ton (Long) per Cubic Yard"
    ToCgPerCliter "To Centigram per Centiliter  " [Centigram per Centiliter] Label3 "Centigram per Centiliter"
    ToCgPerLiter "To Centigram per Liter  " [Centigram per Liter] Label3 "Centigram per Liter"
    ToGramPerCLiter "To Gram per Centiliter  " [Gram per Centiliter] Label3 "Gram per Centiliter"
    ToGramPerLiter "To Gram per Liter" [Gram per Liter] Label3 "Gram per Liter"
    ToOzPerGal "To Ounce per Gallon" [Ounce per Gallon] Label3 "Ounce per Gallon"
    ToLbPerGal "To Pound per Gallon" [Pound per Gallon] Label3 "Pound per Gallon"
---- mnuCu
mnuArea "&Area" [Area] ToolBar "            Area Measure"
  mnuSourceSq "&Source" [Source]
    FromSquareInches "From Square Inch" [Square Inch] Label2 "Square Inch"
    FromSquareFeet "From Square Feet" [Square Feet] Label2 "Square Feet"
    FromSquareYards "From Square Yard" [Square Yard] Label2 "Square Yard"
    FromSquareRods "From Square Rod" [Square Rod] Label2 "Square Rod"
    FromSquarePoles "From Square Pole" [Square Pole] Label2 "Square Pole"
    FromSquarePerches "From Square Perch" [Square Perch] Label2 "Square Perch"
    FromSquareLinks "From Square Link" [Square Link] Label2 "Square Link"
    FromSquareChains "From Square Chain" [Square Chain] Label2 "Square Chain"
    FromSquareMiles "From Square Mile" [Square Mile] Label2 "Square Mile"
    FromSquareCentimeters "From Square Centimeter" [Square Centimeter] Label2 "Square Centimeter"
    FromSquareMeters "From Square Meter" [Square Meter] Label2 "Square Meter"
    FromSquareKilometers "From Square Kilometer" [Square Kilometer] Label2 "Square Kilometer"
    FromBarns "From Barn" [Barn] Label2 "Barn"
    FromCircularMils "From Circular Mil" [Circular Mil] Label2 "Circular Mil"
    FromAcres "From Acre" [Acre] Label2 "Acre"
    FromAres "From Are" [Are] Label2 "Are"
    FromHectares "From Hectare" [Hectare] Label2 "Hectare"
    FromSections "From Section" [Section] Label2 "Section"
    FromTownships "From Township" [Township] Label2 "Township"
  ---- mnuA
  mnuTargetSq "&Target" [Target]
    ToSquareInches "To Square Inch" [Square Inch] Label3 "Square Inch"
    ToSquareFeet "To Square Feet" [Square Feet] Label3 "Square Feet"
    ToSquareYards "To Square Yard" [Square Yard] Label3 "Square Yard"
    ToSquareRods "To Square Rod" [Square Rod] Label3 "Square Rod"
    ToSquarePoles "To Square Pole" [Square Pole] Label3 "Square Pole"
    ToSquarePerches "To Square Perch" [Square Perch] Label3 "Square Perch"
    ToSquareLinks "To Square Link" [Square Link] Label3 "Square Link"
    ToSquareChains "To Square Chain" [Square Chain] Label3 "Square Chain"
    ToSquareMiles "To Square Mile" [Square Mile] Label3 "Square Mile"
    ToSquareCentimeters "To Square Centimeter" [Square Centimeter] Label3 "Square Centimeter"
    ToSquareMeters "To Square Meter" [Square Meter] Label3 "Square Meter"
    ToSquareKilometers "To Square Kilometer" [Square Kilometer] Label3 "Square Kilometer"
    ToBarns "To Barn" [Barn] Label3 "Barn"
    ToCircularMils "To Circular Mil" [Circular Mil] Label3 "Circular Mil"
    ToAcres "To Acre" [Acre] Label3 "Acre"
    ToAres "To Are" [Are] Label3 "Are"
    ToHectares "To Hectare" [Hectare] Label3 "Hectare"
    ToSections "To Section" [Section] Label3 "Section"
    ToTownships "To Township" [Township] Label3 "Township"
)tree";

} // namespace

// Checks the whole menu tree against kSquareWindowUnits, and also what each item's handler writes
// when chosen.
TEST_F(SquareUnitsTest, UnitsMenuAsTheUserSeesIt)
{
    // The outline joins each item's name, caption and tag with the text its handler writes,
    // quoted. Its lines must match the tree one for one, so any renamed item, changed caption or
    // changed label text fails here.
    measures_test::expectSameLines(
        measures_test::outline(units, host, measures_test::writtenTexts(kWindow, measures_test::Quoting::Quoted)),
        kSquareWindowUnits);
    // Titles write the ToolBar only: twelve blanks and the title, 32 and 24 characters.
    open("mnuDensity");
    // Twelve blanks plus "Mass Density Measure" (20 characters) make 32.
    EXPECT_EQ(host.toolBar.size(), 32);
    // Twelve blanks plus "Area Measure" (12 characters) make 24. Opening a title therefore
    // replaces the ToolBar text rather than appending to it.
    open("mnuArea");
    EXPECT_EQ(host.toolBar.size(), 24);
    // Title items leave both labels at their initial captions, so only the ToolBar changes.
    EXPECT_EQ(host.label2, QStringLiteral("Source Units"));
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    // Opening titles must not create or change a result value. The check passes whether the fake
    // host has no result entries yet or holds both at zero.
    EXPECT_TRUE(host.results.empty() || (count(kArea) == 0 && count(kDensity) == 0));
}

// ---- Source choices -----------------------------------------------------------

TEST_F(SquareUnitsTest, NewWindowHasNoSourceAndEveryTargetEnabled)
{
    // states() maps every From and To item name to its check mark and enabled flag.
    const auto all = states();
    // 24 Mass Density units and 19 Area units, each with one source item and one target item: 2 ×
    // 43 = 86 entries.
    EXPECT_EQ(all.size(), 2u * (24 + 19));
    for (const auto& [name, state] : all) {
        EXPECT_FALSE(state.checked) << name.toStdString();
        EXPECT_TRUE(state.enabled) << name.toStdString();
    }
}

// Every source choice of either measure: its own source item alone checked,
// its own target item alone disabled, within its measure; the other measure's
// items as they were; Label2 names the unit; nothing else written.
TEST_F(SquareUnitsTest, EachSourceChoiceSetsItsOwnMeasureOnly)
{
    // A source already checked in each measure, and known texts in every other box. This makes it
    // visible if a choice clears the other measure or writes more than Label2.
    choose("FromOzPerGal");
    choose("FromSquareRods");
    host.text1 = QStringLiteral("5");
    host.text2 = QStringLiteral(" 9");
    host.label3 = QStringLiteral("L3");
    host.toolBar = QStringLiteral("TB");
    // Density first, then Area. When the loop reaches Area, the density measure still holds its
    // last source, so statesAfterSource must keep it.
    for (const Measure* measure : {&measures::densityMeasure(), &measures::areaMeasure()}) {
        for (const measures::Unit& unit : measure->units) {
            SCOPED_TRACE(unit.source.name);
            // The expected map is taken before choosing, from the current states, with only this
            // measure's items replaced.
            const auto expected = statesAfterSource(*measure, unit);
            choose(unit.source.name);
            EXPECT_EQ(states(), expected);
            EXPECT_EQ(host.label2, QString::fromUtf8(unit.source.shown));
            // Choosing it again changes nothing.
            host.label2.clear();
            choose(unit.source.name);
            EXPECT_EQ(states(), expected);
            EXPECT_EQ(host.label2, QString::fromUtf8(unit.source.shown));
        }
    }
    // None of the source choices above touched Text1, Text2, Label3 or the ToolBar.
    EXPECT_EQ(host.text1, QStringLiteral("5"));
    EXPECT_EQ(host.text2, QStringLiteral(" 9"));
    EXPECT_EQ(host.label3, QStringLiteral("L3"));
    EXPECT_EQ(host.toolBar, QStringLiteral("TB"));
    // A source choice never converts, so both result values keep their initial count of zero.
    EXPECT_EQ(count(kArea), 0);
    EXPECT_EQ(count(kDensity), 0);
}

// Items are matched by name, not by size. Units with equal values (Rod, Pole and Perch share
// 2529.285264; Section and Square Mile share 258998811.0336) still check and disable only their
// own items.
TEST_F(SquareUnitsTest, UnitsOfOneSizeAreStillSeparateItems)
{
    // Choosing a second source in the same measure moves the check mark and re-enables the
    // previous source's target.
    choose("FromAcres");
    choose("FromHectares");
    EXPECT_FALSE(checked("FromAcres"));
    EXPECT_TRUE(enabled("ToAcres"));
    EXPECT_TRUE(checked("FromHectares"));
    EXPECT_FALSE(enabled("ToHectares"));
    EXPECT_EQ(host.label2, QStringLiteral("Hectare"));

    // Only ToSquareRods is disabled, although ToSquarePoles and ToSquarePerches have the same
    // value.
    choose("FromSquareRods");
    EXPECT_FALSE(enabled("ToSquareRods"));
    EXPECT_TRUE(enabled("ToSquarePoles"));
    EXPECT_TRUE(enabled("ToSquarePerches"));
    // Choosing Section re-enables Square Rod's target and leaves Square Mile's target enabled,
    // though both units have the same size.
    choose("FromSections");
    EXPECT_TRUE(enabled("ToSquareMiles"));

    // The source item and target item of row 11 differ in case.
    choose("FromlbPerCuFt");
    // The check lands on the lowercase source item, while the disabled target is the capitalised
    // one. The pairing therefore goes by row, not by spelling.
    EXPECT_TRUE(checked("FromlbPerCuFt"));
    EXPECT_FALSE(enabled("ToLbPerCuFt"));
    EXPECT_EQ(host.label2, QStringLiteral("Pound per Cubic Foot"));
    // Kilogram per Cubic Meter, Gram per Liter and Centigram per Centiliter all hold the value
    // 100. Only ToKgPerCuMeter is disabled.
    choose("FromKgPerCuMeter");
    EXPECT_TRUE(enabled("ToGramPerLiter"));
    EXPECT_TRUE(enabled("ToCgPerCliter"));
}

// ---- Conversions --------------------------------------------------------------

namespace {

// One row of kConversions: the text typed into Text1, the source and target items chosen in that
// order, and the expected Text2. count is 10^6 times the shown number: " 43560" goes with
// 43560000000, and the starting 0.07 goes with 70000. Empty or unparsable text ("", "-", ".",
// "abc") converts as 0, while "2x" converts its leading 2. A non-negative result is shown with a
// leading blank, a negative one with '-'.
struct Conversion {
    const char* typed;
    const char* source;
    const char* target;
    const char* shown;  // kOverflow: the product does not fit the result value
    std::int64_t count; // the result value afterwards, in ten-thousandths
};

// Marks a row whose product cannot be held. The row's count is then ignored, because the result
// value must keep its starting 7.
constexpr const char* kOverflow = nullptr;

// Each row starts from a fresh window whose result values hold 7 (shown " 0.07").
const Conversion kConversions[] = {
    // Area
    {"43560", "FromSquareFeet", "ToAcres", " 1", 1000000},
    {"1", "FromAcres", "ToSquareFeet", " 43560", 43560000000},
    {"640", "FromAcres", "ToSquareMiles", " 1", 1000000},
    {"1", "FromTownships", "ToSections", " 36", 36000000},
    {"1", "FromSquareRods", "ToSquarePerches", " 1", 1000000},
    {"1", "FromSquareRods", "ToSquarePoles", " 1", 1000000},
    {"1", "FromSections", "ToSquareMiles", " 1", 1000000},
    {"2.5", "FromSquareYards", "ToSquareFeet", " 22.5", 22500000},
    {"1", "FromSquareMiles", "ToSquareMeters", " 2589988.110336", 2589988110336},
    {"1", "FromSquareMeters", "ToSquareFeet", " 10.76391", 10763910},
    {"1", "FromAcres", "ToSquareMeters", " 4046.856422", 4046856422},
    {"-1", "FromAcres", "ToSquareFeet", "-43560", -43560000000},
    {"1.1", "FromAcres", "ToCircularMils", " 8785230627676.34", 8785230627676338750},
    {"0.000000000000000000000001", "FromTownships", "ToBarns", " 932395719720.96", 932395719720960000},
    {"1", "FromSquareMeters", "ToSquareMiles", " 0", 0},
    {"1", "FromCircularMils", "ToSquareInches", " 0.000001", 1},
    {"1", "FromBarns", "ToTownships", " 0", 0},
    {"144", "FromSquareInches", "ToSquareFeet", " 1", 1000000},
    {"1", "FromSquareInches", "ToSquareFeet", " 0.006944", 6944},
    {"1", "FromHectares", "ToAcres", " 2.471054", 2471054},
    {"10", "FromSquareChains", "ToAcres", " 1", 1000000},
    {"1", "FromSquareChains", "ToSquareLinks", " 10000", 10000000000},
    {"1", "FromSquareKilometers", "ToHectares", " 100", 100000000},
    {"1", "FromSquareMeters", "ToSquareCentimeters", " 10000", 10000000000},
    {"1", "FromAres", "ToCircularMils", " 197352524138.999", 197352524138998984},
    {"", "FromAcres", "ToSquareFeet", " 0", 0},
    {"-", "FromAcres", "ToSquareFeet", " 0", 0},
    {".", "FromAcres", "ToSquareFeet", " 0", 0},
    {"abc", "FromAcres", "ToSquareFeet", " 0", 0},
    {"2x", "FromAcres", "ToSquareFeet", " 87120", 87120000000},
    {"1.1548", "FromAcres", "ToCircularMils", " 9222894844400.58", 9222894844400577500},
    {"1.155", "FromAcres", "ToCircularMils", kOverflow, 0},
    {"1.2", "FromAcres", "ToCircularMils", kOverflow, 0},
    {"1", "FromTownships", "ToBarns", kOverflow, 0},
    {"1", "FromHectares", "ToCircularMils", kOverflow, 0},
    {"1", "FromSquareMiles", "ToCircularMils", kOverflow, 0},
    {"0.00000000000000000000000989", "FromTownships", "ToBarns", " 9221393668040.29", 9221393668040295000},
    {"0.0000000000000000000000099", "FromTownships", "ToBarns", kOverflow, 0},
    {"-0.0000000000000000000000099", "FromTownships", "ToBarns", kOverflow, 0},
    {"0.00000182", "FromCircularMils", "ToBarns", " 9222076119574.45", 9222076119574445000},
    {"0.000001821", "FromCircularMils", "ToBarns", kOverflow, 0},
    // Mass Density
    {"1", "FromlbPerCuFt", "ToOzPerCuFt", " 16", 16000000},
    {"2", "FromTonSPerCuYd", "ToLbPerCuYd", " 4000", 4000000000},
    {"1", "FromGramPerCuCm", "ToKgPerCuMeter", " 1000", 1000000000},
    {"5", "FromKgPerCuMeter", "ToGramPerLiter", " 5", 5000000},
    {"1", "FromlbPerCuFt", "ToKgPerCuMeter", " 16.018463", 16018463},
    {"1", "FromOzPerCuIn", "ToKgPerCuMeter", " 1729.994044", 1729994044},
    {"7", "FromOzPerGal", "ToGramPerLiter", " 52.424062", 52424062},
    {"-1", "FromlbPerCuFt", "ToOzPerCuFt", "-16", -16000000},
    {"1", "FromOzPerGal", "ToGramPerCuKm", " 7489151707306.04", 7489151707306040000},
    {"1", "FromGramPerCuKm", "ToGramPerLiter", " 0", 0},
    {"0.03125", "FromCgPerLiter", "ToGramPerLiter", " 0.000312", 312},
    {"1", "FromLbPerCuIn", "ToLbPerCuFt", " 1728", 1728000000},
    {"1", "FromOzPerCuIn", "ToLbPerCuIn", " 0.0625", 62500},
    {"1", "FromOzPerCuYd", "ToLbPerCuFt", " 0.002315", 2315},
    {"1", "FromKgPerCuMeter", "ToCgPerCliter", " 1", 1000000},
    {"1", "FromCgPerCliter", "ToGramPerLiter", " 1", 1000000},
    {"1", "FromGramPerCuMeter", "ToKgPerCuMeter", " 0.001", 1000},
    {"1", "FromlbPerCuFt", "ToLbPerCuYd", " 27", 27000000},
    {"1", "FromLbPerGal", "ToOzPerGal", " 16", 16000000},
    {"1", "FromTonLPerCuIn", "ToTonSPerCuIn", " 1.12", 1120000},
    {"1", "FromGramPerCuKm", "ToKgPerCuCm", " 0", 0},
    {"31000000000000", "FromGramPerCuKm", "ToTonLPerCuIn", " 0", 0},
    {"32000000000000", "FromGramPerCuKm", "ToTonLPerCuIn", " 0.000001", 1},
    {"", "FromOzPerGal", "ToGramPerLiter", " 0", 0},
    {"2", "FromOzPerGal", "ToGramPerCuKm", kOverflow, 0},
    {"1", "FromKgPerCuCm", "ToGramPerCuKm", kOverflow, 0},
    {"0.00000922", "FromKgPerCuCm", "ToGramPerCuKm", " 9220000000000", 9220000000000000000},
    {"0.0000001487", "FromTonLPerCuIn", "ToGramPerCuKm", " 9219844100112.14", 9219844100112137500},
    {"0.0000001488", "FromTonLPerCuIn", "ToGramPerCuKm", kOverflow, 0},
    {"0.07697", "FromLbPerGal", "ToGramPerCuKm", " 9223040110581.56", 9223040110581561250},
    {"0.07698", "FromLbPerGal", "ToGramPerCuKm", kOverflow, 0},
    {"0.5757", "FromlbPerCuFt", "ToGramPerCuKm", " 9221829364388.83", 9221829364388830000},
    {"0.5758", "FromlbPerCuFt", "ToGramPerCuKm", kOverflow, 0},
    {"0.0922", "FromGramPerCLiter", "ToGramPerCuKm", " 9220000000000", 9220000000000000000},
    {"0.0923", "FromGramPerCLiter", "ToGramPerCuKm", kOverflow, 0},
    {"-0.0923", "FromGramPerCLiter", "ToGramPerCuKm", kOverflow, 0},
};

} // namespace

// Runs every kConversions row in its own fresh window and checks Label3, Text2, both result values
// and the message list.
TEST_F(SquareUnitsTest, TypedTextSourceTargetShownText)
{
    // A result value with count 70000 is shown as " 0.07", the text Text2 is preset to. A
    // conversion that leaves Text2 or the value untouched is therefore told apart from one that
    // writes zero.
    const Currency seven = Currency::fromCount(70000);
    for (const Conversion& row : kConversions) {
        SCOPED_TRACE(std::string("\"") + row.typed + "\" " + row.source + " -> " + row.target);
        // The row's measure is found from its source item. That measure's resultValue names the
        // value the conversion writes; the other measure's value must stay seven.
        const Measure* m = measures_test::unitOfItem(kWindow, row.source).measure;
        ASSERT_NE(m, nullptr);
        const QString own = latin(m->resultValue);
        const QString other = own == kArea ? kDensity : kArea;
        // Both result values start at seven and Text2 starts at " 0.07". The typed text is
        // entered, then the source and the target are chosen.
        const auto fresh =
            convertAfresh(row.typed, row.source, row.target, {{kArea, seven}, {kDensity, seven}}, QStringLiteral(" 0.07"));
        // Guards the later lookups, so a misnamed target stops this row instead of reading a
        // missing item.
        ASSERT_NE(fresh->item(row.target), nullptr);

        // Label3 names the target even when the product overflows; the label is written before the
        // conversion can fail.
        EXPECT_EQ(fresh->host.label3, measures_test::targetShown(*m, row.target));
        EXPECT_EQ(fresh->host.results[other], seven);
        // An overflow must leave Text2, the own result value and the other value all at their
        // starting text and seven. It must also post the overflow message. For example, 1.155
        // Acres to Circular Mil gives 1.155 × 798657329788758 ≈ 9.224e14, beyond what the result
        // value can hold. 1.1548 gives 9.2229e14 and still fits.
        if (row.shown == kOverflow) {
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 0.07"));
            EXPECT_EQ(fresh->host.results[own], seven);
            measures_test::expectOverflowMessage(desktop);
        } else {
            // A successful row posts no message, shows exactly row.shown, and stores row.count in
            // the own result value.
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
            EXPECT_EQ(fresh->host.results[own].count(), row.count);
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
}

// Each measure converts from its own checked source into its own result
// value; a target of a measure without a source shows that measure's value.
TEST_F(SquareUnitsTest, MeasuresKeepTheirOwnSourcesAndResultValues)
{
    // No source is chosen in either measure, so the target only shows cyArea's current value, 0,
    // and names Acre in Label3.
    host.text1 = QStringLiteral("1");
    choose("ToAcres");
    EXPECT_EQ(host.label3, QStringLiteral("Acre"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));

    // Only a density source: an Area target still shows cyArea, 0.
    choose("FromGramPerLiter");
    // A density source does not count as an Area source, so the Area target still has nothing to
    // convert from.
    choose("ToSquareFeet");
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(count(kArea), 0);

    // One Acre into Square Feet uses the factor 4356000. The stored value is 4356000 × 10^4 =
    // 43560000000, shown as 4356000 / 100 = 43560.
    choose("FromAcres");
    choose("ToSquareFeet");
    EXPECT_EQ(host.text2, QStringLiteral(" 43560"));
    EXPECT_EQ(host.label2, QStringLiteral("Acre"));
    // Label2 names an area unit; the density target converts from Gram per Liter.
    choose("ToKgPerCuMeter");
    // From the checked Gram per Liter: factor 100 × 100 / 100 = 100, so a typed 1 shows " 1" and
    // stores 1000000 in cyDensity. cyArea keeps its 43560000000.
    EXPECT_EQ(host.text2, QStringLiteral(" 1"));
    EXPECT_EQ(host.label3, QStringLiteral("Kilogram per Cubic Meter"));
    EXPECT_EQ(count(kDensity), 1000000);
    EXPECT_EQ(count(kArea), 43560000000);

    // A Mass Density source chosen last: the Area target converts from Acre.
    choose("FromOzPerGal");
    // Label2 now names Ounce per Gallon, yet the Area target converts from the still-checked Acre:
    // 2 × 43560 = 87120. cyDensity keeps its earlier count.
    host.text1 = QStringLiteral("2");
    choose("ToSquareFeet");
    EXPECT_EQ(host.text2, QStringLiteral(" 87120"));
    EXPECT_EQ(host.label2, QStringLiteral("Ounce per Gallon"));
    EXPECT_EQ(count(kDensity), 1000000);

    // A fresh measure's value is shown again, not the other measure's.
    measures_test::FreshWindow fresh(kWindow);
    fresh.convert("1", "FromAcres", "ToSquareFeet");
    EXPECT_EQ(fresh.host.text2, QStringLiteral(" 43560"));
    // cyArea holds 43560000000 here, but the density target shows cyDensity's 0. A measure without
    // a source shows its own value, never the other measure's.
    fresh.choose("ToGramPerLiter");
    EXPECT_EQ(fresh.host.label3, QStringLiteral("Gram per Liter"));
    EXPECT_EQ(fresh.host.text2, QStringLiteral(" 0"));
}

// Each conversion reads Text1 as it is at that moment. An overflow keeps both Text2 and the stored
// value and only posts a message.
TEST_F(SquareUnitsTest, TheTextOfTheMomentConvertsAndOverflowKeepsTheResult)
{
    // Pound per Cubic Foot to Ounce per Cubic Foot uses the factor 1600, so a typed 1 shows 16.
    choose("FromlbPerCuFt");
    host.text1 = QStringLiteral("1");
    choose("ToOzPerCuFt");
    EXPECT_EQ(host.text2, QStringLiteral(" 16"));
    host.text1.clear(); // Erase empties the boxes; the source stays
    host.text2.clear();
    // With the boxes emptied, the same target converts the empty text as 0 and stores 0. The
    // source survives the erase.
    choose("ToOzPerCuFt");
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(count(kDensity), 0);

    // The first choice stores 16000000 again. The second tries 1 × 1.60184633739601e15, which
    // exceeds the result value's range.
    host.text1 = QStringLiteral("1");
    choose("ToOzPerCuFt");
    choose("ToGramPerCuKm");
    // Label3 moves to the new target, but Text2 and cyDensity keep the 16 from before the failed
    // conversion.
    EXPECT_EQ(host.label3, QStringLiteral("Gram per Cubic Kilometer"));
    EXPECT_EQ(host.text2, QStringLiteral(" 16"));
    EXPECT_EQ(count(kDensity), 16000000);
    // Exactly one message, the overflow text, for this one failure.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, platform::errorText(platform::kErrOverflow));
    // A failed conversion leaves the source check mark and the disabled own target as they were.
    EXPECT_TRUE(checked("FromlbPerCuFt"));
    EXPECT_FALSE(enabled("ToLbPerCuFt"));
    // After the overflow, the next target converts normally from the same source: factor 2700 /
    // 100 = 27.
    choose("ToLbPerCuYd");
    EXPECT_EQ(host.text2, QStringLiteral(" 27"));

    // A number too large for a double is an overflow too, not a crash.
    host.text1 = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    // 10^400 exceeds the largest double (about 1.8e308). It posts a second overflow message and
    // keeps the " 27" from before.
    choose("ToKgPerCuMeter");
    EXPECT_EQ(host.text2, QStringLiteral(" 27"));
    EXPECT_EQ(desktop.messages.size(), 2u);
}

// ---- The constants ----------------------------------------------------------

namespace {

// The scaled factor of each target item into the base unit, as printed:
// F(unit -> Square Meter), as printed with the Area conversions.
const PublishedValue kAreaValues[] = {
    {"ToSquareInches", "0.064516"}, {"ToSquareFeet", "9.290304"}, {"ToSquareYards", "83.612736"},
    {"ToSquareRods", "2529.285264"}, {"ToSquarePoles", "2529.285264"}, {"ToSquarePerches", "2529.285264"},
    {"ToSquareLinks", "4.0468564224"}, {"ToSquareChains", "40468.564224"}, {"ToSquareMiles", "258998811.0336"},
    {"ToSquareCentimeters", "0.01"}, {"ToSquareMeters", "100"}, {"ToSquareKilometers", "100000000"},
    {"ToBarns", "1E-26"}, {"ToCircularMils", "5.06707479097497E-8"}, {"ToAcres", "404685.64224"},
    {"ToAres", "10000"}, {"ToHectares", "1000000"}, {"ToSections", "258998811.0336"},
    {"ToTownships", "9323957197.2096"},
};

// V, the scaled factor into Kilogram per Cubic Meter, as printed.
const PublishedValue kDensityValues[] = {
    {"ToGramPerCuCm", "100000"}, {"ToGramPerCuMeter", "0.1"}, {"ToGramPerCuKm", "1e-10"},
    {"ToKgPerCuCm", "1e8"}, {"ToKgPerCuMeter", "100"}, {"ToKgPerCuKm", "1e-7"},
    {"ToOzPerCuIn", "172999.40443877"}, {"ToOzPerCuFt", "100.115396087251"}, {"ToOzPerCuYd", "3.70797763286114"},
    {"ToLbPerCuIn", "2767990.47102031"}, {"ToLbPerCuFt", "1601.84633739601"}, {"ToLbPerCuYd", "59.3276421257783"},
    {"ToTonSPerCuIn", "5535980942.04063"}, {"ToTonSPerCuFt", "3203692.67479203"},
    {"ToTonSPerCuYd", "118655.284251557"}, {"ToTonLPerCuIn", "6200298655.0855"},
    {"ToTonLPerCuFt", "3588135.79576707"}, {"ToTonLPerCuYd", "132893.918361743"}, {"ToCgPerCliter", "100"},
    {"ToCgPerLiter", "1"}, {"ToGramPerCLiter", "10000"}, {"ToGramPerLiter", "100"},
    {"ToOzPerGal", "748.915170730604"}, {"ToLbPerGal", "11982.6427316897"},
};

// The Area constants as the handlers hold them; the first two depart from
// the rounded rule in their last digit.
const PublishedFactor kAreaFactors[] = {
    {"FromSquareInches", "ToSquareFeet", 0.694444444444445},
    {"FromCircularMils", "ToSquareInches", 7.85398163397448E-5},
    {"FromSquareFeet", "ToAcres", 0.00229568411386593},
    {"FromAcres", "ToSquareFeet", 4356000},
    {"FromAcres", "ToSquareMiles", 0.15625},
    {"FromTownships", "ToSections", 3600},
    {"FromSquareMeters", "ToSquareFeet", 1076.39104167097},
    {"FromTownships", "ToBarns", 9.3239571972096E+37},
    {"FromBarns", "ToTownships", 1.07250599595124E-34},
    {"FromCircularMils", "ToBarns", 5.06707479097497E+20},
    {"FromAcres", "ToCircularMils", 798657329788758},
    {"FromSquareMeters", "ToSquareMiles", 3.86102158542446E-5},
    {"FromSquareRods", "ToSquarePerches", 100},
    {"FromSquarePoles", "ToSquareRods", 100},
    {"FromSections", "ToSquareMiles", 100},
    {"FromSquareYards", "ToSquareFeet", 900},
};

// The Mass Density constants as stated; the first three are whole ratios that
// the rounded rule misses in its last digits.
const PublishedFactor kDensityFactors[] = {
    {"FromlbPerCuFt", "ToOzPerCuFt", 1600},
    {"FromOzPerCuIn", "ToLbPerCuIn", 6.25},
    {"FromTonSPerCuYd", "ToLbPerCuYd", 200000},
    {"FromLbPerCuIn", "ToLbPerCuFt", 172800},
    {"FromOzPerCuYd", "ToLbPerCuFt", 0.231481481481482},
    {"FromGramPerCuCm", "ToKgPerCuMeter", 100000},
    {"FromKgPerCuMeter", "ToGramPerLiter", 100},
    {"FromOzPerGal", "ToGramPerLiter", 748.915170730604},
    {"FromGramPerCuKm", "ToGramPerLiter", 1e-10},
    {"FromCgPerLiter", "ToGramPerLiter", 1},
    {"FromGramPerCuKm", "ToKgPerCuCm", 1e-16},
    {"FromKgPerCuCm", "ToGramPerCuKm", 1e20},
    {"FromGramPerCuKm", "ToTonLPerCuIn", 1.61282553571802e-18},
    {"FromOzPerGal", "ToGramPerCuKm", 748915170730604},
};

// The pairs that go beyond the result value's range for the typed value 1.
const PublishedFactor kDensityOverflows[] = {
    {"FromTonLPerCuIn", "ToGramPerCuKm", 6.2002986550855e21},
    {"FromTonSPerCuIn", "ToGramPerCuKm", 5.53598094204063e21},
    {"FromKgPerCuCm", "ToGramPerCuKm", 1e20},
    {"FromTonLPerCuIn", "ToKgPerCuKm", 6.2002986550855e18},
    {"FromTonSPerCuIn", "ToKgPerCuKm", 5.53598094204063e18},
    {"FromTonLPerCuFt", "ToGramPerCuKm", 3.58813579576707e18},
    {"FromTonSPerCuFt", "ToGramPerCuKm", 3.20369267479203e18},
    {"FromLbPerCuIn", "ToGramPerCuKm", 2.76799047102031e18},
    {"FromOzPerCuIn", "ToGramPerCuKm", 1.7299940443877e17},
    {"FromTonLPerCuYd", "ToGramPerCuKm", 1.32893918361743e17},
    {"FromTonSPerCuYd", "ToGramPerCuKm", 1.18655284251557e17},
    {"FromGramPerCuCm", "ToGramPerCuKm", 1e17},
    {"FromKgPerCuCm", "ToKgPerCuKm", 1e17},
    {"FromLbPerGal", "ToGramPerCuKm", 1.19826427316897e16},
    {"FromGramPerCLiter", "ToGramPerCuKm", 1e16},
    {"FromTonLPerCuFt", "ToKgPerCuKm", 3.58813579576707e15},
    {"FromTonSPerCuFt", "ToKgPerCuKm", 3.20369267479203e15},
    {"FromLbPerCuIn", "ToKgPerCuKm", 2.76799047102031e15},
    {"FromlbPerCuFt", "ToGramPerCuKm", 1.60184633739601e15},
};

} // namespace

// Checks that each measure's units appear in the printed order and hold the printed values, and
// that both rounding rules have the stated digits and number of exceptions.
TEST(SquareFactorsTest, UnitValuesAreThePrintedOnes)
{
    // ASSERT_EQ inside the lambda returns only from the lambda, so a size mismatch for Area still
    // lets the density check run.
    const auto expectValues = [](const Measure& m, std::span<const PublishedValue> published) {
        // The rows of kAreaValues and kDensityValues must line up index for index with the
        // measure's units. The tolerance test relies on that order.
        ASSERT_EQ(m.units.size(), published.size());
        for (std::size_t i = 0; i < published.size(); ++i) {
            EXPECT_STREQ(m.units[i].target.name, published[i].name);
            // The program keeps the unit's size, a hundredth of the scaled factor.
            EXPECT_EQ(decimal(m.units[i].value, 2), decimal(published[i].value))
                << published[i].name << ": held " << m.units[i].value;
        }
    };
    expectValues(measures::areaMeasure(), kAreaValues);
    expectValues(measures::densityMeasure(), kDensityValues);
    // The rule is checked for null first, because the following lines read through it.
    ASSERT_NE(measures::areaMeasure().rule, nullptr);
    ASSERT_NE(measures::densityMeasure().rule, nullptr);
    // Both measures use a 15-digit rule.
    EXPECT_EQ(measures::areaMeasure().rule->digits, 15);
    EXPECT_EQ(measures::densityMeasure().rule->digits, 15);
    // Area has two exceptions and Mass Density three, matching the pairs the comments above
    // kAreaFactors and kDensityFactors call out.
    EXPECT_EQ(measures::areaMeasure().rule->exceptions.size(), 2u);
    EXPECT_EQ(measures::densityMeasure().rule->exceptions.size(), 3u);
}

// Compares the held factors with exact double equality. Even a difference in the last bit of a
// stated constant fails.
TEST(SquareFactorsTest, ConstantsAreTheStatedOnes)
{
    for (const PublishedFactor& p : kAreaFactors)
        EXPECT_EQ(factorOf(measures::areaMeasure(), p.source, p.target), p.factor) << p.source << " -> " << p.target;
    const Measure& density = measures::densityMeasure();
    for (const PublishedFactor& p : kDensityFactors)
        EXPECT_EQ(factorOf(density, p.source, p.target), p.factor) << p.source << " -> " << p.target;
    // The overflowing density pairs are also pinned exactly, so their overflow below comes from
    // the value as stated.
    for (const PublishedFactor& p : kDensityOverflows)
        EXPECT_EQ(factorOf(density, p.source, p.target), p.factor) << p.source << " -> " << p.target;
}

// Every pair lies within the stated tolerance of 100 x value(S) / value(T)
// taken in double precision: 4e-15 for Area, 1e-14 for Mass Density.
TEST(SquareFactorsTest, EveryPairIsWithinTheStatedToleranceOfTheRule)
{
    // For every ordered pair with S not equal to T, the held factor must lie within a relative
    // tolerance of 100 × value(S) / value(T). For example, Acre to Square Feet gives 100 ×
    // 404685.64224 / 9.290304 = 4356000.
    const auto check = [](const Measure& m, std::span<const PublishedValue> published, double tolerance) {
        for (int s = 0; s < m.unitCount(); ++s) {
            for (int t = 0; t < m.unitCount(); ++t) {
                if (s == t)
                    continue;
                // Index s of the published table is taken to be unit s of the measure. The first
                // test checks that the target names agree in order.
                const double rule = 100.0 * std::strtod(published[static_cast<std::size_t>(s)].value, nullptr)
                    / std::strtod(published[static_cast<std::size_t>(t)].value, nullptr);
                // The bound scales with the rule's value. An Area factor of 4356000 may therefore
                // differ by at most about 1.7e-8.
                EXPECT_LE(std::fabs(m.factor(s, t) - rule), tolerance * rule)
                    << m.units[s].key << " -> " << m.units[t].key;
            }
        }
    };
    check(measures::areaMeasure(), kAreaValues, 4e-15);
    check(measures::densityMeasure(), kDensityValues, 1e-14);

    // Between the ten metric density units the factors are exact powers of ten.
    const Measure& d = measures::densityMeasure();
    // Metric density units only. Ratios between them are powers of ten, so no rounding is
    // expected.
    const char* const metric[] = {"GramPerCuCm", "GramPerCuMeter", "GramPerCuKm", "KgPerCuCm", "KgPerCuMeter",
                                  "KgPerCuKm", "CgPerCliter", "CgPerLiter", "GramPerCLiter", "GramPerLiter"};
    for (const char* a : metric) {
        for (const char* b : metric) {
            const int s = measures::unitIndex(d, a);
            const int t = measures::unitIndex(d, b);
            ASSERT_TRUE(s >= 0 && t >= 0);
            if (s == t)
                continue;
            const double f = d.factor(s, t);
            // Rounding log10 gives the nearest whole exponent. For Gram per Cubic Centimeter to
            // Kilogram per Cubic Meter, the factor 100000 gives 5.
            const double power = std::round(std::log10(f));
            // The factor must equal the double that "1eN" parses to, so a product that lands one
            // bit away fails here even though it passes the tolerance check.
            EXPECT_EQ(f, std::strtod(("1e" + std::to_string(static_cast<int>(power))).c_str(), nullptr))
                << a << " -> " << b;
        }
    }
}

// factorSpread counts the ordered pairs whose factor, at a typed value of 1, does not fit the
// result value, and the pairs whose stored value rounds to 0. Example of a zero: Square Meter to
// Square Mile gives 3.86e-5, which is 0.386 ten-thousandths, stored as 0.
TEST(SquareFactorsTest, OverflowingAndVanishingPairsForTheTypedValueOne)
{
    // Area: every pair into Barn and five into Circular Mil overflow; 63 give 0.
    const measures_test::FactorSpread area = measures_test::factorSpread(measures::areaMeasure());
    // 18 pairs into Barn plus 5 into Circular Mil make 23 overflows.
    EXPECT_EQ(std::make_pair(area.overflows, area.zeros), std::make_pair(23, 63));
    // Mass Density: the nineteen listed pairs overflow; 72 give 0.
    const measures_test::FactorSpread density = measures_test::factorSpread(measures::densityMeasure());
    EXPECT_EQ(std::make_pair(density.overflows, density.zeros), std::make_pair(19, 72));
    const Measure& d = measures::densityMeasure();
    // Currency::fromDouble throws platform::RuntimeError for each listed factor. Even the smallest
    // of these, 1.60184633739601e15, is beyond the range. 748915170730604 (Ounce per Gallon to
    // Gram per Cubic Kilometer) is within it, and its double overflows, as kConversions shows.
    for (const PublishedFactor& p : kDensityOverflows)
        EXPECT_THROW(Currency::fromDouble(factorOf(d, p.source, p.target)), platform::RuntimeError) << p.source;
    // These five Area sources are the ones whose factor into Circular Mil overflows at a typed 1.
    // Acre's 798657329788758 still fits.
    const Measure& a = measures::areaMeasure();
    for (const char* source : {"FromTownships", "FromSquareMiles", "FromSections", "FromSquareKilometers",
                               "FromHectares"})
        EXPECT_THROW(Currency::fromDouble(factorOf(a, source, "ToCircularMils")), platform::RuntimeError) << source;
}

// ---- The real window ----------------------------------------------------------

namespace {

// Drives the real ConverterWindow through its popup menu and posts messages to the fixture's
// desktop.
class SquareWindowTest : public measures_test::ConverterWindowTest {
protected:
    // Same window and menu names as the menu-only fixture, but on the real window.
    SquareWindowTest() : ConverterWindowTest(kWindow, kUnits) {}

    // A right press on Label2, answered with the item at the end of the path.
    void choose(ConverterWindow& w, const char* title, const char* submenu, const char* item)
    {
        // The path runs from title to submenu to item. Label2 is the widget whose right press
        // opens the popup.
        chooseOn(w.label2(), measures_test::path({title, submenu, item}));
    }
    void area(ConverterWindow& w, const char* item)
    {
        // Every item in this menu starts with "From" or "To", so the first letter is enough to
        // pick the Source or Target submenu.
        choose(w, "mnuArea", item[0] == 'F' ? "mnuSourceSq" : "mnuTargetSq", item);
    }
    void density(ConverterWindow& w, const char* item)
    {
        // The same choice for Mass Density. Passing an Area item name here would search the wrong
        // submenu.
        choose(w, "mnuDensity", item[0] == 'F' ? "mnuSourceDen" : "mnuTargetDen", item);
    }
};

} // namespace

// Converts in both measures on one window and checks that each keeps its own source, result value
// and check marks.
TEST_F(SquareWindowTest, ConvertsBothMeasuresThroughThePopupMenu)
{
    ConverterWindow& w = window();
    // A new window starts with both result values at zero.
    EXPECT_EQ(w.resultValue(kArea).count(), 0);
    EXPECT_EQ(w.resultValue(kDensity).count(), 0);
    openTitle(w, QStringLiteral("mnuArea"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Area Measure"));

    area(w, "FromAcres");
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Acre"));
    EXPECT_TRUE(item(w, "FromAcres")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToAcres")->isEnabled());
    // Typed key by key, as a user would, rather than set directly; either way the text is read at
    // conversion time.
    QTest::keyClicks(&w.text1(), QStringLiteral("-1"));
    area(w, "ToSquareFeet");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Square Feet"));
    // A negative result is shown with '-' where a positive one has a leading blank.
    EXPECT_EQ(w.text2().text(), QStringLiteral("-43560"));
    EXPECT_EQ(w.resultValue(kArea).count(), -43560000000);

    openTitle(w, QStringLiteral("mnuDensity"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Mass Density Measure"));
    // No density source yet: the target shows cyDensity, 0, not the Area result.
    density(w, "ToGramPerLiter");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Gram per Liter"));
    // The Area result of -43560 is still in cyArea, but this density target shows cyDensity's
    // zero.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0"));

    density(w, "FromOzPerGal");
    w.text1().setText(QStringLiteral("7"));
    density(w, "ToGramPerLiter");
    // 7 × 748.915170730604 / 100 = 52.4240619..., stored as 52424062 and shown to six decimals.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 52.424062"));
    EXPECT_EQ(w.resultValue(kDensity).count(), 52424062);
    density(w, "ToOzPerCuIn");
    // Label3 gets the handler's own text, whose case differs from the item caption "To Ounce per
    // Cubic Inch".
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Ounce Per Cubic Inch"));
    // The density conversions leave cyArea and Area's check mark alone, while Label2 shows the
    // last source chosen.
    EXPECT_EQ(w.resultValue(kArea).count(), -43560000000);
    EXPECT_TRUE(item(w, "FromAcres")->isMenuChecked());
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Ounce per Gallon"));
    EXPECT_TRUE(desktop.messages.empty());
}

// After an overflow, the window stays open, reports the overflow once, and keeps the last good
// result.
TEST_F(SquareWindowTest, OverflowTellsTheUserAndKeepsTheResult)
{
    ConverterWindow& w = window();
    area(w, "FromAcres");
    w.text1().setText(QStringLiteral("1.1"));
    area(w, "ToCircularMils");
    // 1.1 × 798657329788758 = 878523062767633.8, stored as 8785230627676338750 ten-thousandths.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 8785230627676.34"));

    // 1.2 gives about 9.58e14, out of range.
    w.text1().setText(QStringLiteral("1.2"));
    area(w, "ToCircularMils");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Circular Mil"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 8785230627676.34"));
    // The stored value is still the 1.1 result, unchanged to the last unit.
    EXPECT_EQ(w.resultValue(kArea).count(), 8785230627676338750);
    measures_test::expectOverflowMessage(desktop);
    // The message does not close or hide the window.
    EXPECT_TRUE(w.isVisible());

    // A density overflow: 1 × 1e20 cannot be held.
    density(w, "FromKgPerCuCm");
    w.text1().setText(QStringLiteral("1"));
    density(w, "ToGramPerCuKm");
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Gram per Cubic Kilometer"));
    // Text2 still shows the earlier Area result, because a failed conversion writes nothing there.
    // cyDensity stays at its initial 0.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 8785230627676.34"));
    EXPECT_EQ(w.resultValue(kDensity).count(), 0);
    density(w, "ToGramPerCuMeter");
    // Kilogram per Cubic Centimeter to Gram per Cubic Meter: 100 × 1e8 / 0.1 = 1e11, shown as 1e11
    // / 100.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1000000000"));
}

TEST_F(SquareWindowTest, EraseAndHidingKeepTheSelectionUnloadingForgetsIt)
{
    // A pointer, because reloaded() gives back a different window and the old one must not be used
    // after that.
    ConverterWindow* w = &window();
    area(*w, "FromSquareMeters");
    density(*w, "FromlbPerCuFt");
    w->text1().setText(QStringLiteral("1"));
    density(*w, "ToOzPerCuFt");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 16"));

    // Erase empties both boxes but does not touch sources, labels or result values.
    w->button(converter::ButtonRole::Erase).click();
    EXPECT_TRUE(w->text1().text().isEmpty());
    EXPECT_TRUE(w->text2().text().isEmpty());
    // Hiding and showing keep the window's state. Check marks, disabled targets, labels and
    // cyDensity are all as before.
    w->hideForm();
    w->showForm();
    EXPECT_TRUE(item(*w, "FromSquareMeters")->isMenuChecked());
    EXPECT_FALSE(item(*w, "ToSquareMeters")->isEnabled());
    EXPECT_TRUE(item(*w, "FromlbPerCuFt")->isMenuChecked());
    EXPECT_FALSE(item(*w, "ToLbPerCuFt")->isEnabled());
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Pound per Cubic Foot"));
    EXPECT_EQ(w->label3().caption(), QStringLiteral("Ounce per Cubic Foot"));
    EXPECT_EQ(w->resultValue(kDensity).count(), 16000000);
    // The empty box converts to 0 from the kept source.
    density(*w, "ToOzPerCuFt");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 0"));

    w->text1().setText(QStringLiteral("1"));
    // From the still-checked Square Meter: 1076.39104167097 is stored to four decimals as
    // 1076.3910 and shown / 100 as 10.76391.
    area(*w, "ToSquareFeet");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 10.76391"));
    // Unloading forgets all selections. The new window has no source checked, its initial Label2,
    // and zero in both result values.
    w = &reloaded(*w);
    measures_test::expectNothingChosen(w->unitsMenu());
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Source Units"));
    EXPECT_EQ(w->resultValue(kArea).count(), 0);
    EXPECT_EQ(w->resultValue(kDensity).count(), 0);
    // With no Area source after the reload, the target only shows cyArea's 0.
    area(*w, "ToSquareFeet");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 0"));
}

// Every pair of both measures through the popup menu: the item converts with
// its own pair's factor (a typed 1 shows the factor / 100), or reports the
// overflow and keeps the box.
TEST_F(SquareWindowTest, EveryPairConvertsThroughThePopupMenu)
{
    // One window for the whole run. The sources and result values carry over from pair to pair.
    ConverterWindow& w = window();
    // The lambda picks the submenu family by comparing the measure's address with areaMeasure().
    // Any other measure is sent through the density submenus.
    expectEveryPairConverts(w, {&measures::densityMeasure(), &measures::areaMeasure()},
                            [&](const Measure& m, const char* name) {
                                &m == &measures::areaMeasure() ? area(w, name) : density(w, name);
                            });
}
