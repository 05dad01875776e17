// frmLiquid: the Liquid and Power measures, their menus, source choices,
// factors and conversions, on a stand-in window and on the real one.
#include "measures_fixture.h"

#include "measures/liquid_window.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <utility>

using measures::Measure;
using measures_test::Conversion;
using measures_test::decimal;
using measures_test::factorOfKeys;
using measures_test::kOverflow;
using measures_test::latin;
using measures_test::path;
using measures_test::PublishedValue;
using platform::Currency;

namespace {

// The window name is used both to build the Units menu fixture and to load the real window.
// kLiquid and kPower name the two result values that each measure writes, matched against
// latin(measure->resultValue).
const QString kWindow = QStringLiteral("frmLiquid");
const QString kLiquid = QStringLiteral("cyLiquid");
const QString kPower = QStringLiteral("cyPower");

// ---- The window's "&Units" menu on a stand-in window ----------------------

class LiquidUnitsTest : public measures_test::UnitsMenuTest {
protected:
    // Builds the Units menu fixture for frmLiquid. In these tests, choose, popUp, count, states,
    // checked, enabled and item act on that window's items, and the handlers write into the host's
    // text1, text2, label2, label3 and toolBar fields.
    LiquidUnitsTest() : UnitsMenuTest(kWindow) {}
};

// ---- Conversions: typed text, source item, target item, shown text --------

const Conversion kConversions[] = {
    // Liquid
    {"1", "FromGallons", "ToQuarts", " 4"},
    {"2", "FromGallons", "ToPints", " 16"},
    {"-1", "FromGallons", "ToQuarts", "-4"},
    {"1", "FromBarrels", "ToGallons", " 31.5"},
    {"1", "FromBarrels", "ToCubicInches", " 7276.5"},
    {"1", "FromCubicFeet", "ToCubicInches", " 1728"},
    {"1", "FromGallons", "ToLiters", " 3.785412"},
    {"5", "FromLiters", "ToGallons", " 1.32086"},
    {"1", "FromLiters", "ToOunces", " 33.814023"},
    {"1000000", "FromLiters", "ToOunces", " 33814022.70184"},
    {"1000000", "FromCubicDecimeters", "ToOunces", " 33814022.701843"},
    {"3", "FromTeaspoons", "ToTablespoons", " 1"},
    {"1", "FromCups", "ToTeaspoons", " 48"},
    {"2", "FromDecaliters", "ToCubicCentimeters", " 20000"},
    {"1", "FromMicroliters", "ToBarrels", " 0"},
    {"1", "FromMinims", "ToKiloliters", " 0"},
    {"1", "FromMicroliters", "ToMinims", " 0.016231"},
    {"1", "FromMinims", "ToMicroliters", " 61.61152"},
    {"1", "FromDramsF", "ToMinims", " 60"},
    {"1", "FromOunces", "ToDramsF", " 8"},
    {"1", "FromGills", "ToOunces", " 4"},
    {"1", "FromGallons", "ToCubicInches", " 231"},
    {"1", "FromCubicMillimeters", "ToMicroliters", " 1"},
    {"1", "FromCubicMeters", "ToKiloliters", " 1"},
    {"", "FromLiters", "ToMilliliters", " 0"},
    {"-", "FromLiters", "ToMilliliters", " 0"},
    {"abc", "FromLiters", "ToMilliliters", " 0"},
    {".5", "FromLiters", "ToMilliliters", " 500"},
    {"12.5.3", "FromLiters", "ToMilliliters", " 12500"},
    {"9223", "FromKiloliters", "ToMicroliters", " 9223000000000"},
    {"9224", "FromKiloliters", "ToMicroliters", kOverflow},
    {"-9224", "FromKiloliters", "ToMicroliters", kOverflow},
    {"9223.372", "FromCubicMeters", "ToCubicMillimeters", " 9223372000000"},
    {"9223.3721", "FromCubicMeters", "ToCubicMillimeters", kOverflow},
    {"77350", "FromBarrels", "ToMicroliters", " 9223250447010.6"},
    {"77352", "FromBarrels", "ToCubicMillimeters", kOverflow},
    // Power
    {"1", "FromKilowatt", "ToWatt", " 1000"},
    {"-3", "FromKilowatt", "ToWatt", "-3000"},
    {"1", "FromTonR", "ToWatt", " 3516.999999"},
    {"1", "FromTonR", "ToKilowatt", " 3.517"},
    {"1", "FromHp550", "ToWatt", " 745.6999"},
    {"1", "FromHpE", "ToWatt", " 746"},
    {"1", "FromHpB", "ToWatt", " 9809.5"},
    {"1", "FromKCT", "ToWatt", " 4184.000001"},
    {"1", "FromCalorieSecT", "ToWatt", " 4.184"},
    {"1000000", "FromCalorieSecT", "ToMegawatt", " 4.1849"},
    {"1", "FromMegawatt", "ToCalorieSecT", " 238954.335826"},
    {"1", "FromCalorieSecT", "ToKilowatt", " 0.004184"},
    {"1", "FromKilowatt", "ToCalorieSecT", " 239.005736"},
    {"1000000", "FromKilowatt", "ToCalorieSecT", " 239005736.1377"},
    {"1", "FromBtuMinT", "ToBtuHrT", " 60"},
    {"1", "FromBtuSecI", "ToBtuHrI", " 3600"},
    {"1", "FromBtuHrI", "ToFtPfHr", " 778.169333"},
    {"1", "FromWatt", "ToCalorieHrT", " 860.420695"},
    {"1", "FromCalorieHrT", "ToErgSec", " 11622.221897"},
    {"1", "FromKilowatt", "ToHpM", " 1.359621"},
    {"1", "FromErgSec", "ToWatt", " 0"},
    {"1000000", "FromErgSec", "ToMegawatt", " 0"},
    {"4999999", "FromErgSec", "ToMegawatt", " 0"},
    {"6000000", "FromErgSec", "ToMegawatt", " 0.000001"},
    {"", "FromWatt", "ToKilowatt", " 0"},
    {"0.9", "FromMegawatt", "ToErgSec", " 9000000000000"},
    {"0.92", "FromMegawatt", "ToErgSec", " 9200000000000"},
    {"0.923", "FromMegawatt", "ToErgSec", kOverflow},
    {"1", "FromMegawatt", "ToErgSec", kOverflow},
    {"-1", "FromMegawatt", "ToErgSec", kOverflow},
    {"94", "FromHpB", "ToErgSec", " 9220930000438.04"},
    {"95", "FromHpB", "ToErgSec", kOverflow},
    {"220", "FromKCT", "ToErgSec", " 9204800001449.8"},
    {"221", "FromKCT", "ToErgSec", kOverflow},
    {"922", "FromKilowatt", "ToErgSec", " 9220000000000"},
    {"923", "FromKilowatt", "ToErgSec", kOverflow},
};

} // namespace

// Each kConversions row runs on a fresh window whose liquid and power result values start at
// counts 70000 and 80000. That preset lets a row show that the other measure's result stays
// untouched and that an overflow keeps the row's own result.
TEST_F(LiquidUnitsTest, TypedTextSourceTargetShownText)
{
    for (const Conversion& row : kConversions) {
        SCOPED_TRACE(std::string(row.typed) + " " + row.source + " " + row.target);
        // The target item decides which measure converts, and so which of the two result values
        // the row may write. The other one must keep its preset.
        const auto [measure, unit] = measures_test::unitOfItem(kWindow, row.target);
        ASSERT_NE(measure, nullptr);
        const QString own = latin(measure->resultValue);
        // A target belongs to exactly one measure, so the other result value is whichever of the
        // two names this measure does not own.
        const QString other = own == kLiquid ? kPower : kLiquid;

        const auto fresh =
            convertAfresh(row, {{kLiquid, Currency::fromCount(70000)}, {kPower, Currency::fromCount(80000)}});

        EXPECT_EQ(fresh->host.label3, QString::fromUtf8(unit->target.shown));
        // A conversion writes only its own measure's result value, whether it fits or overflows.
        EXPECT_EQ(fresh->host.results[other], Currency::fromCount(other == kLiquid ? 70000 : 80000));
        if (row.shown == kOverflow) {
            // The target is named; the result value and the result box keep
            // what they had, and the user is told.
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            EXPECT_EQ(fresh->host.results[own], Currency::fromCount(own == kLiquid ? 70000 : 80000));
            measures_test::expectOverflowMessage(desktop);
        } else {
            // The shown text is the held result divided by 100, after rounding to four decimals.
            // For example, Ton Refrigeration to Kilowatt has factor 351.6999999451, is held as
            // 351.7000, and shows " 3.517". Non-negative results carry a leading space where
            // negatives carry the minus sign.
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
}

// Each result value keeps four decimals of typed text times the pair factor, and text2 shows it
// divided by 100. So rounding happens at the hundredths of the shown unit's ten-thousandths.
TEST_F(LiquidUnitsTest, ResultValuesHoldFourDecimals)
{
    choose("FromGallons");
    host.text1 = QStringLiteral("1");
    choose("ToLiters");
    // Gallon to Liter has factor 378.5411784. A typed 1 is held as 378.5412, which is count
    // 3785412, shown as 3.785412.
    EXPECT_EQ(count(kLiquid), 3785412);
    EXPECT_EQ(host.text2, QStringLiteral(" 3.785412"));
    // Three teaspoons are one tablespoon, though the factor is 33.3333333333333.
    choose("FromTeaspoons");
    host.text1 = QStringLiteral("3");
    choose("ToTablespoons");
    // 3 × 33.3333333333333 = 99.9999999999999, which rounds at four decimals to 100.0000. That is
    // count 1000000, shown as 1.
    EXPECT_EQ(count(kLiquid), 1000000);

    choose("FromMegawatt");
    host.text1 = QStringLiteral("1");
    choose("ToCalorieSecT");
    // 1 × 23895433.58264 is held as 23895433.5826, dropping the pair constant's fifth decimal.
    // That gives count 238954335826, shown as 238954.335826.
    EXPECT_EQ(count(kPower), 238954335826);
    choose("FromTonR");
    // Text1 still holds 1. Ton Refrigeration to Watt is 351699.9999451, held as 351699.9999, which
    // is count 3516999999.
    choose("ToWatt");
    EXPECT_EQ(count(kPower), 3516999999);
    // Power conversions leave the liquid result at the 100.0000 from the teaspoon step.
    EXPECT_EQ(count(kLiquid), 1000000);
}

// ---- The menu tree ----------------------------------------------------------

namespace {

// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)
const char* const kLiquidWindowUnits = R"tree(mnuLiquid "&Liquid Measure" [Liquid Measure] ToolBar "            Liquid Measure"
  From "&Source" [Source ]
    mnuSAmerican "&American Measure" [American Measure]
      FromOunces "From Ounce (Fluid)" [Ounce (Fluid)] Label2 Ounce (Fluid)
      FromPints "From Pint (Fluid)" [Pint (Fluid)] Label2 Pint (Fluid)
      FromQuarts "From Quart (Fluid)" [Quart (Fluid)] Label2 Quart (Fluid)
      FromGallons "From Gallon (US)" [Gallon (US)] Label2 Gallon (US)
      FromGills "From Gill" [Gill] Label2 Gill
      FromBarrels "From Barrel (US)" [Barrel (US)] Label2 Barrel
    ---- mnuSee
    mnuSApothecariesFluidMeasure "A&pothecaries' Measure (Fluid)" [Apothecaries' Measure (Fluid)]
      FromMinims "From Minim" [Minim] Label2 Minim
      FromDramsF "From Dram (Fluid)" [Dram (Fluid)] Label2 Dram (Fluid)
    ---- mnuWep0
    mnuSCooking "Coo&king Measure" [Cooking Measure]
      FromTeaspoons "From Teaspoon" [Teaspoon] Label2 Teaspoon
      FromTablespoons "From Tablespoon" [Tablespoon] Label2 Tablespoon
      FromCups "From Cup" [Cup] Label2 Cup
    ---- mnuSepSep
    mnuSCubicMeasure "&Cubic Measure" [Cubic Measure]
      FromCubicInches "From Cubic Inch" [Cubic Inch] Label2 Cubic Inch
      FromCubicFeet "From Cubic Feet" [Cubic Feet] Label2 Cubic Feet
      FromCubicMillimeters "From Cubic Millimeter" [Cubic Millimeter] Label2 Cubic Millimeter
      FromCubicCentimeters "From Cubic Centimeter" [Cubic Centimeter] Label2 Cubic Centimeter
      FromCubicDecimeters "From Cubic Decimeter" [Cubic Decimeter] Label2 Cubic Decimeter
      FromCubicMeters "From Cubic Meter" [Cubic Meter] Label2 Cubic Meter
    ---- D
    mnuSMetricMeasure "&Metric Measure" [Metric Measure]
      FromMicroliters "From Microliter" [Microliter] Label2 Microliter
      FromMilliliters "From Milliliter" [Milliliter] Label2 Milliliter
      FromCentiliters "From Centiliter" [Centiliter] Label2 Centiliter
      FromDeciliters "From Deciliter" [Deciliter] Label2 Deciliter
      FromLiters "From Liter" [Liter] Label2 Liter
      FromDecaliters "From Decaliter" [Decaliter] Label2 Decaliter
      FromHectoliters "From Hectoliter" [Hectoliter] Label2 Hectoliter
      FromKiloliters "From Kiloliter" [Kiloliter] Label2 Kiloliter
  ---- mnuA
  mnuTo "&Target" [Target ]
    mnuTAmericanMeasure "&American Measure" [American Measure]
      ToOunces "To Ounce (Fluid)" [Ounce (Fluid)] Label3 Ounce (Fluid)
      ToPints "To Pint (Fluid)" [Pint (Fluid)] Label3 Pint (Fluid)
      ToQuarts "To Quart (Fluid)" [Quart (Fluid)] Label3 Quart (Fluid)
      ToGallons "To Gallon (US)" [Gallon (US)] Label3 Gallon (US)
      ToGills "To Gill" [Gill] Label3 Gill
      ToBarrels "To Barrel (US)" [Barrel (US)] Label3 Barrel
    ---- MnuEes
    mnuTApothecariesFluidMeasure "A&pothecaries' Measure (Fluid)" [Apothecaries' Measure (Fluid) ]
      ToDramsF "To Dram (Fluid)" [Dram (Fluid)] Label3 Dram (Fluid)
      ToMinims "To Minim" [Minim] Label3 Minim
    ---- mnuWep1
    mnuTCookingMeasure "Coo&king Measure" [Cooking Measure]
      ToTeaspoons "To Teaspoon" [Teaspoon] Label3 Teaspoon
      ToTablespoons "To Tablespoon" [Tablespoon] Label3 Tablespoon
      ToCups "To Cup" [Cup] Label3 Cup
    ---- mnuSeppSep
    mnuTCubicMeasure "&Cubic Measure" [Cubic Measure]
      ToCubicInches "To Cubic Inch" [Cubic Inch] Label3 Cubic Inch
      ToCubicFeet "To Cubic Feet" [Cubic Feet] Label3 Cubic Feet
      ToCubicMillimeters "To Cubic Millimeter" [Cubic Millimeter] Label3 Cubic Millimeter
      ToCubicCentimeters "To Cubic Centimeter" [Cubic Centimeter] Label3 Cubic Centimeter
      ToCubicDecimeters "To Cubic Decimeter" [Cubic Decimeter] Label3 Cubic Decimeter
      ToCubicMeters "To Cubic Meter" [Cubic Meter] Label3 Cubic Meter
    ---- Babbss
    mnuTMetricMeasure "&Metric Measure" [Metric Measure]
      ToMicroliters "To Microliter" [Microliter] Label3 Microliter
      ToMilliliters "To Milliliter" [Milliliter] Label3 Milliliter
      ToCentiliters "To Centiliter" [Centiliter] Label3 Centiliter
      ToDeciliters "To Deciliter" [Deciliter] Label3 Deciliter
      ToLiters "To Liter" [Liter] Label3 Liter
      ToDecaliters "To Decaliter" [Decaliter] Label3 Decaliter
      ToHectoliters "To Hectoliter" [Hectoliter] Label3 Hectoliter
      ToKiloliters "To Kiloliter" [Kiloliter] Label3 Kiloliter
---- mnuXer
mnuPowerMeasure "&Power Measure" [Power Measure] ToolBar "            Power Measure"
  mnuSourcePower "&Source" [Source]
    FromWatt "From Watt" [Watt] Label2 Watt
    FromKilowatt "From Kilowatt" [Kilowatt] Label2 Kilowatt
    FromMegawatt "From Megawatt" [Megawatt] Label2 Megawatt
    FromBtuHrI "From BTU per Hour (Int'l)" [BTU per Hour (Intermational)] Label2 BTU per Hour (International)
    FromBtuMinI "From BTU per Minute (Int'l)" [BTU per Minute (Int'l)] Label2 BTU per Minute (Int'l)
    FromBtuSecI "From BTU per Second (Int'l)" [BTU per Second (Int'l)] Label2 BTU per Second (Int'l)
    FromBtuHrT "From BTU per Hour (Therm)" [BTU per Hour (Therm)] Label2 BTU per Hour (Therm)
    FromBtuMinT "From BTU per Minute (Therm)" [BTU per Minute (Therm)] Label2 BTU per Minute (Therm)
    FromBtuSecT "From BTU per Second (Therm)" [BTU per Second (Therm)] Label2 BTU per Second (Therm)
    FromKCT "From Kilocalorie per Second (Therm)" [Kilocalorie per Second (Therm)] Label2 Kilocalorie per Second (Therm)
    FromCalorieHrT "From Calorie per Hour (Therm)" [Calorie per Hour (Therm)] Label2 Calorie per Hour (Therm)
    FromCalorieSecT "From Calorie per Second (Therm)" [Calorie per Second (Therm)] Label2 Calorie per Second (Therm)
    FromErgSec "From Erg per Second" [Erg per Second] Label2 Erg per Second
    FromFtPfHr "From Foot Pound Force per Hour" [Ft Pound Force per Hour] Label2 Ft Pound Force per Hour
    FromFtPfMin "From Foot Pound Force per Minute" [Ft Pound Force per Minute] Label2 Ft Pound Force per Minute
    FromFtPfSec "From Foot Pound Force per Second" [Ft Pound Force per Second] Label2 Ft Pound Force per Second
    FromHp550 "From Horsepower (550 ft-lbf/s)" [Horsepower (550 ft-lbf/s)] Label2 Horsepower (550 ft-lbf/s)
    FromHpB "From Horsepower (Boiler)" [Horsepower (Boiler)] Label2 Horsepower (Boiler)
    FromHpE "From Horsepower (Electric)" [Horsepower (Electric)] Label2 Horsepower (Electric)
    FromHpM "From Horsepower (Metric)" [Horsepower (Metric)] Label2 Horsepower (Metric)
    FromHpW "From Horsepower (Water)" [Horsepower (Water)] Label2 Horsepower (Water)
    FromTonR "From Ton Refrigeration" [Ton Refrigeration] Label2 Ton Refrigeration
  ---- mnuYer
  mnuTargetPower "&Target" [Target]
    ToWatt "To Watt" [Watt] Label3 Watt
    ToKilowatt "To Kilowatt" [Kilowatt] Label3 Kilowatt
    ToMegawatt "To Megawatt" [Megawatt] Label3 Megawatt
    ToBtuHrI "To BTU per Hour (Int'l)" [BTU per Hour (International)] Label3 BTU per Hour (International)
    ToBtuMinI "To BTU per Minute (Int'l)" [BTU per Minute (Int'l)] Label3 BTU per Minute (Int'l)
    ToBtuSecI "To BTU per Second (Int'l)" [BTU per Second (Int'l)] Label3 BTU per Second (Int'l)
    ToBtuHrT "To BTU per Hour (Therm)" [BTU per Hour (Therm)] Label3 BTU per Hour (Therm)
    ToBtuMinT "To BTU per Minute (Therm)" [BTU per Minute (Therm)] Label3 BTU per Minute (Therm)
    ToBtuSecT "To BTU per Second (Therm)" [BTU per Second (Therm)] Label3 BTU per Second (Thermal)
    ToKCT "To Kilocalorie (Therm)" [Kilocalorie (Therm)] Label3 Kilocalorie per Second (Therm)
    ToCalorieHrT "To Calorie per Hour (Therm)" [Calorie per Hour (Therm)] Label3 Calorie per Hour (Therm)
    ToCalorieSecT "To Calorie per Second (Therm)" [Calorie per Second (Therm)] Label3 Calorie per Second (Therm)
    ToErgSec "To Erg per Second" [Erg per Second] Label3 Erg per Second
    ToFtPfHr "To Foot Pound Force per Hour" [Ft Pound Force per Hour] Label3 Ft Pound Force per Hour
    ToFtPfMin "To Foot Pound Force per Minute" [Ft Pound Force per Minute] Label3 Ft Pound Force per Minute
    ToFtPfSec "To Foot Pound Force per Second" [Ft Pound Force per Second] Label3 Ft Pound Force per Second
    ToHp550 "To Horsepower (550 ft-lbf/s)" [Horsepower (550 ft-lbf/s)] Label3 Horsepower (550 ft-lbf/s)
    ToHpB "To Horsepower (Boiler)" [Horsepower (Boiler)] Label3 Horsepower (Boiler)
    ToHpE "To Horsepower (Electric)" [Horsepower (Electric)] Label3 Horsepower (Electric)
    ToHpM "To Horsepower (Metric)" [Horsepower (Metric)] Label3 Horsepower (Metric)
    ToHpW "To Horsepower (Water)" [Horsepower (Water)] Label3 Horsepower (Water)
    ToTonR "To Ton Refrigeration" [Ton Refrigeration] Label3 Ton Refrigerator
)tree";

} // namespace

TEST_F(LiquidUnitsTest, UnitsMenuAsTheUserSeesIt)
{
    // The outline walks the units menu and, through writtenTexts, records what each item's handler
    // writes. It must equal kLiquidWindowUnits line for line, so a changed caption, tag, order,
    // separator name or label text fails here.
    measures_test::expectSameLines(measures_test::outline(units, host, measures_test::writtenTexts(kWindow)),
                                   kLiquidWindowUnits);
}

// ---- Source choices: check marks, enabled targets, Label2 -------------------

TEST_F(LiquidUnitsTest, NewWindowHasNoSourceAndEveryTargetEnabled)
{
    const auto all = states();
    // There are two items per unit, one under Source and one under Target. That makes 25 liquid
    // and 22 power units, the lengths of kMilliliterFactors and kWattFactors.
    EXPECT_EQ(all.size(), 2u * (25 + 22));
    // Before any choice, no item is checked and none is disabled.
    for (const auto& [name, state] : all) {
        EXPECT_FALSE(state.checked) << name.toStdString();
        EXPECT_TRUE(state.enabled) << name.toStdString();
    }
}

// Each source choice, in both measures and every group: only its own source
// item checked and its own target item disabled, within its measure; nothing
// of the other measure changes; Label2 names the unit; nothing converts.
TEST_F(LiquidUnitsTest, SourceChoiceSetsItsOwnMeasureOnly)
{
    // A source is chosen in each measure first, so every later choice must also clear an earlier
    // check, not only set a new one.
    choose("FromCups");
    choose("FromHpW");
    for (const Measure* measure : {&measures::liquidMeasure(), &measures::powerMeasure()}) {
        for (const measures::Unit& unit : measure->units) {
            SCOPED_TRACE(unit.source.name);
            // The expected check and enable state of every item is taken before this choice, so
            // the comparison below covers what the choice changed.
            const auto expected = statesAfterSource(*measure, unit);
            // A marker goes into text2 so the checks below can prove that a source choice writes
            // no result text.
            host.text2 = QStringLiteral("kept");
            choose(unit.source.name);
            EXPECT_EQ(states(), expected);
            EXPECT_EQ(host.label2, QString::fromUtf8(unit.source.shown));
            // Label3 keeps its first caption, because only target choices write it.
            EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
            EXPECT_EQ(host.text2, QStringLiteral("kept"));
            EXPECT_EQ(host.toolBar, QStringLiteral("ToolBar"));
        }
    }
    // Only target choices convert, so after every source choice both result values are still zero.
    EXPECT_EQ(count(kLiquid), 0);
    EXPECT_EQ(count(kPower), 0);
}

TEST_F(LiquidUnitsTest, CheckMarksStayPerMeasureWhileLabel2Follows)
{
    // A source disables the target item of the same unit, so a unit is never offered as its own
    // target.
    choose("FromBarrels");
    EXPECT_TRUE(checked("FromBarrels"));
    EXPECT_FALSE(enabled("ToBarrels"));
    EXPECT_EQ(host.label2, QStringLiteral("Barrel"));

    // A second source of the same measure moves the check and re-enables the earlier unit's
    // target, even across submenus. Barrel and Minim sit in different groups.
    choose("FromMinims");
    choose("FromDramsF");
    EXPECT_FALSE(checked("FromMinims"));
    EXPECT_TRUE(checked("FromDramsF"));
    EXPECT_FALSE(enabled("ToDramsF"));
    EXPECT_TRUE(enabled("ToMinims"));
    EXPECT_TRUE(enabled("ToBarrels"));

    // Label2 follows the latest source of either measure, while the check marks and disabled
    // targets of the liquid measure stay as they were.
    choose("FromMegawatt");
    EXPECT_EQ(host.label2, QStringLiteral("Megawatt"));
    EXPECT_TRUE(checked("FromDramsF"));
    EXPECT_FALSE(enabled("ToDramsF"));
    choose("FromKilowatt");
    EXPECT_FALSE(checked("FromMegawatt"));
    EXPECT_TRUE(enabled("ToMegawatt"));
    EXPECT_FALSE(enabled("ToKilowatt"));

    // The same source again changes nothing but names it on Label2 again.
    const auto before = states();
    choose("FromDramsF");
    EXPECT_EQ(states(), before);
    EXPECT_EQ(host.label2, QStringLiteral("Dram (Fluid)"));

    choose("FromKCT");
    EXPECT_FALSE(enabled("ToKCT"));
    // Menu captions and label texts are separate strings. The ToKCT item reads "Kilocalorie
    // (Therm)" while Label2 and Label3 name "Kilocalorie per Second".
    EXPECT_EQ(item("ToKCT")->text(), QStringLiteral("To Kilocalorie (Therm)"));
    EXPECT_EQ(host.label2, QStringLiteral("Kilocalorie per Second (Therm)"));
    choose("FromBtuHrI");
    EXPECT_EQ(host.label2, QStringLiteral("BTU per Hour (International)"));
    choose("FromFtPfMin");
    EXPECT_EQ(host.label2, QStringLiteral("Ft Pound Force per Minute"));
}

TEST_F(LiquidUnitsTest, TitlesNameTheMeasureOnTheToolBarOnly)
{
    // A source is chosen first so the test can show that opening a measure's title menu leaves the
    // source, its check and Label2 in place.
    choose("FromCups");
    // popUp on a title item writes only the toolbar caption, and each title writes its own
    // measure's name.
    popUp("mnuLiquid");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Liquid Measure"));
    popUp("mnuPowerMeasure");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Power Measure"));
    popUp("mnuLiquid");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Liquid Measure"));
    // Twelve leading spaces plus the 14 characters of "Liquid Measure" make 26.
    EXPECT_EQ(host.toolBar.size(), 26);
    EXPECT_EQ(host.label2, QStringLiteral("Cup"));
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    EXPECT_TRUE(checked("FromCups"));
    EXPECT_TRUE(host.text2.isEmpty());
}

// ---- Each measure its own result value --------------------------------------

TEST_F(LiquidUnitsTest, WithoutSourceATargetShowsItsOwnMeasuresResult)
{
    // With no source in either measure, a target still names its unit on Label3 and shows its own
    // measure's result value, which is zero here.
    choose("ToLiters");
    EXPECT_EQ(host.label3, QStringLiteral("Liter"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    choose("ToTonR");
    // Label3 takes the item's Label3 text, "Ton Refrigerator", not the caption "Ton
    // Refrigeration".
    EXPECT_EQ(host.label3, QStringLiteral("Ton Refrigerator"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));

    // A power result is never shown by a liquid target.
    choose("FromKilowatt");
    host.text1 = QStringLiteral("1");
    choose("ToWatt");
    EXPECT_EQ(host.text2, QStringLiteral(" 1000"));
    // No liquid source is chosen, so a liquid target shows the liquid result, still zero, and not
    // the power result just computed.
    choose("ToPints");
    EXPECT_EQ(host.label3, QStringLiteral("Pint (Fluid)"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(count(kLiquid), 0);

    // Nor a liquid result by a power target.
    choose("FromGallons");
    choose("ToQuarts");
    EXPECT_EQ(host.text2, QStringLiteral(" 4"));
    choose("ToMegawatt");
    // The power source is still Kilowatt and text1 still holds 1. Kilowatt to Megawatt is 0.1,
    // shown as 0.001.
    EXPECT_EQ(host.text2, QStringLiteral(" 0.001"));
    choose("ToQuarts");
    EXPECT_EQ(host.text2, QStringLiteral(" 4"));
    // 4000000 is 400 at four decimals, the Gallon to Quart factor times 1. The power count of 1000
    // is the 0.1 from the Megawatt step.
    EXPECT_EQ(count(kLiquid), 4000000);
    EXPECT_EQ(count(kPower), 1000);
}

TEST_F(LiquidUnitsTest, EachTargetConvertsFromItsOwnMeasuresSource)
{
    choose("FromMegawatt");
    // Megawatt is picked before Gallons, so Label2 names Gallon while the power source stays
    // Megawatt.
    choose("FromGallons");
    EXPECT_EQ(host.label2, QStringLiteral("Gallon (US)"));
    host.text1 = QStringLiteral("1");
    choose("ToKilowatt");
    // Kilowatt converts from Megawatt, not from the gallon on Label2. The factor is 100000, shown
    // as 1000.
    EXPECT_EQ(host.text2, QStringLiteral(" 1000"));
    EXPECT_EQ(host.label2, QStringLiteral("Gallon (US)"));

    choose("ToQuarts");
    EXPECT_EQ(host.text2, QStringLiteral(" 4"));
    choose("FromHpE");
    EXPECT_EQ(host.label2, QStringLiteral("Horsepower (Electric)"));
    // Choosing a power source replaces Label2, but Pints still converts from Gallons: 1 gallon is
    // 8 pints.
    choose("ToPints");
    EXPECT_EQ(host.text2, QStringLiteral(" 8"));

    // Typing converts nothing; the same target again converts the new text,
    // and an emptied box converts as 0.
    host.text1 = QStringLiteral("2");
    EXPECT_EQ(host.text2, QStringLiteral(" 8"));
    choose("ToPints");
    // Choosing the same target again reads text1 anew, so 2 gallons give 16 pints.
    EXPECT_EQ(host.text2, QStringLiteral(" 16"));
    host.text1.clear();
    choose("ToPints");
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(count(kLiquid), 0);
    // The liquid result was reset to 0 by the empty box. The power result still holds 100000,
    // count 1000000000, from Megawatt to Kilowatt.
    EXPECT_EQ(count(kPower), 1000000000);
}

TEST_F(LiquidUnitsTest, TargetNamesHoldAlsoWhenNothingConvertsOrItOverflows)
{
    // These targets' Label3 texts differ from their captions. Each is chosen with no source, so
    // the names are written even though nothing converts.
    const std::pair<const char*, const char*> names[] = {
        {"ToBtuSecT", "BTU per Second (Thermal)"},
        {"ToKCT", "Kilocalorie per Second (Therm)"},
        {"ToTonR", "Ton Refrigerator"},
        {"ToBtuHrI", "BTU per Hour (International)"},
        {"ToFtPfHr", "Ft Pound Force per Hour"},
        {"ToBarrels", "Barrel"},
    };
    for (const auto& [target, shown] : names) {
        choose(target);
        EXPECT_EQ(host.label3, latin(shown));
    }
    choose("FromMegawatt");
    host.text1 = QStringLiteral("1");
    choose("ToWatt");
    // Megawatt to Erg per Second has factor 1e15, so even a typed 1 overflows. Label3 names the
    // target, while text2 and the power result keep the Watt conversion: 1e8 held, count 1e12,
    // shown 1000000.
    choose("ToErgSec");
    EXPECT_EQ(host.label3, QStringLiteral("Erg per Second"));
    EXPECT_EQ(host.text2, QStringLiteral(" 1000000"));
    EXPECT_EQ(count(kPower), 1000000000000);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// ---- Factors ----------------------------------------------------------------

namespace {

// Each unit's factor into the base unit as published, by key: 100 times the
// number of milliliters, or of watts, in one unit.
const PublishedValue kMilliliterFactors[] = {
    {"Ounces", "2957.35295625"}, {"Pints", "47317.6473"}, {"Quarts", "94635.2946"},
    {"Gallons", "378541.1784"}, {"Gills", "11829.411825"}, {"Barrels", "11924047.1196"},
    {"DramsF", "369.66911953125"}, {"Minims", "6.1611519921875"}, {"Teaspoons", "492.892159375"},
    {"Tablespoons", "1478.676478125"}, {"Cups", "23658.82365"}, {"CubicInches", "1638.7064"},
    {"CubicFeet", "2831684.6592"}, {"CubicMillimeters", "0.1"}, {"CubicCentimeters", "100"},
    {"CubicDecimeters", "100000"}, {"CubicMeters", "100000000"}, {"Microliters", "0.1"},
    {"Milliliters", "100"}, {"Centiliters", "1000"}, {"Deciliters", "10000"}, {"Liters", "100000"},
    {"Decaliters", "1000000"}, {"Hectoliters", "10000000"}, {"Kiloliters", "100000000"},
};

// The layout matches the liquid table, each entry 100 times the watts in one unit.
// PowerFactorsFollowTheWattFactorsButForTheListedPairs indexes this table by unit position, so its
// order must follow powerMeasure().units.
const PublishedValue kWattFactors[] = {
    {"Watt", "100"}, {"Kilowatt", "100000"}, {"Megawatt", "100000000"}, {"BtuHrI", "29.30711"},
    {"BtuMinI", "1758.426666691"}, {"BtuSecI", "105505.6"}, {"BtuHrT", "29.28751"}, {"BtuMinT", "1757.25"},
    {"BtuSecT", "105435"}, {"KCT", "418400.0000659"}, {"CalorieHrT", "0.116222216202"},
    {"CalorieSecT", "418.3999999999"}, {"ErgSec", "0.00001"}, {"FtPfHr", "0.03766161000001"},
    {"FtPfMin", "2.259697"}, {"FtPfSec", "135.5818"}, {"Hp550", "74569.99002726"}, {"HpB", "980950.0000466"},
    {"HpE", "74599.99998478"}, {"HpM", "73549.90000873"}, {"HpW", "74604.29998654"}, {"TonR", "351699.9999451"},
};

// The power pairs with constants of their own: F(a, b) and F(b, a).
struct PairFactors {
    // Unit keys of the pair, in the form factorOfKeys takes.
    const char* a;
    const char* b;
    // The factor held for a into b.
    double ab;
    // The factor held for b into a. ReversePairsMultiplyTo10000 also checks that ab × ba is near
    // 10000.
    double ba;
};

// Each entry stands for two exceptions to the power rule, so these 26 pairs give 52 of the 53
// exceptions.
const PairFactors kPowerPairs[] = {
    {"Megawatt", "CalorieSecT", 23895433.58264, 0.00041849},
    {"BtuHrI", "BtuMinI", 1.666666666, 6000.0000024},
    {"BtuHrI", "BtuSecI", 0.02777777777778, 360000},
    {"BtuHrI", "FtPfHr", 77816.9333402, 0.1285067345983},
    {"BtuMinI", "BtuHrT", 6004.015485557, 1.665552},
    {"BtuMinI", "CalorieSecT", 420.2740610514, 23.7939976},
    {"BtuMinI", "FtPfHr", 4669016.177694, 0.002141778828648},
    {"BtuSecI", "CalorieHrT", 90779199.48243, 0.000110157393511},
    {"BtuHrT", "BtuMinT", 1.66666666653, 6000.000000492},
    {"BtuHrT", "BtuSecT", 0.0277777777755, 360000.0000295},
    {"BtuHrT", "CalorieHrT", 25199.5790995, 0.3968320248729},
    {"BtuHrT", "HpM", 0.03981991878, 251130.5976099},
    {"BtuMinT", "CalorieHrT", 1511974.229716, 0.00661386933948},
    {"BtuSecT", "CalorieHrT", 90718453.78294, 0.000110231155658},
    {"KCT", "CalorieHrT", 360000000.0101, 0.000027777777777},
    {"CalorieHrT", "CalorieSecT", 0.02777777777778, 360000},
    {"CalorieHrT", "ErgSec", 1162222.18968, 0.008604206741874},
    {"CalorieHrT", "FtPfHr", 308.595991961, 32.40482786719},
    {"CalorieHrT", "FtPfMin", 5.14326562225, 1944.290016199},
    {"CalorieHrT", "FtPfSec", 0.0857211063491, 116657.3837635},
    {"CalorieHrT", "Hp550", 0.000155856556998, 64161561.07008},
    {"CalorieHrT", "HpB", 0.0000118479248655, 844029660.3432},
    {"CalorieHrT", "HpE", 0.000155793859206, 64187382.29456},
    {"CalorieHrT", "HpM", 0.000158018187609, 63283854.54429},
    {"CalorieHrT", "HpW", 0.000155784879649, 64191082.10329},
    {"CalorieHrT", "TonR", 0.0000330458399113, 302609951.1116},
};

// Holds the base factors as published: the unit values are a hundredth of
// them, and each factor into the base unit is the published one exactly.
void expectBaseFactors(const Measure& m, std::span<const PublishedValue> published, const char* base)
{
    // The table must list exactly as many keys as the measure has units, and each key must name a
    // unit. A unit added without a published factor fails here.
    ASSERT_EQ(m.units.size(), published.size());
    for (const PublishedValue& p : published) {
        SCOPED_TRACE(p.name);
        const int u = measures::unitIndex(m, p.name);
        ASSERT_GE(u, 0);
        // Per the comment above, the held Gallons value, for example, is 3785.411784 against the
        // published 378541.1784.
        EXPECT_EQ(decimal(m.units[static_cast<std::size_t>(u)].value, 2), decimal(p.value))
            << "held value " << m.units[static_cast<std::size_t>(u)].value;
        // The base unit itself is skipped. For any other unit the factor into the base is 100 ×
        // value / base value. The base value is 1, so this is the published figure, compared
        // exactly as a parsed double.
        if (std::strcmp(p.name, base) != 0) {
            EXPECT_EQ(factorOfKeys(m, p.name, base), std::strtod(p.value, nullptr));
        }
    }
}

} // namespace

TEST(LiquidFactorsTest, LiquidFactorsFollowTheMilliliterFactors)
{
    const Measure& liquid = measures::liquidMeasure();
    expectBaseFactors(liquid, kMilliliterFactors, "Milliliters");
    ASSERT_NE(liquid.rule, nullptr);
    EXPECT_EQ(liquid.rule->digits, 15);
    // The one printed constant that the rule misses: liter to fluid ounce.
    ASSERT_EQ(liquid.rule->exceptions.size(), 1u);
    EXPECT_STREQ(liquid.rule->exceptions[0].source, "Liters");
    EXPECT_STREQ(liquid.rule->exceptions[0].target, "Ounces");
    // Liters to Ounces keeps its own constant. Cubic Decimeters, the same size, gets
    // 3381.4022701843 from the rule. The kConversions rows for a typed 1000000 show the two differ
    // in the last shown digit.
    EXPECT_EQ(factorOfKeys(liquid, "Liters", "Ounces"), 3381.402270184);
    EXPECT_EQ(factorOfKeys(liquid, "CubicDecimeters", "Ounces"), 3381.4022701843);

    const struct {
        const char* source;
        const char* target;
        double factor;
    } stated[] = {
        {"Gallons", "Quarts", 400}, {"Gallons", "Pints", 800}, {"Gallons", "CubicInches", 23100},
        {"Barrels", "Gallons", 3150}, {"CubicFeet", "CubicInches", 172800}, {"Gills", "Ounces", 400},
        {"Cups", "Tablespoons", 1600}, {"Tablespoons", "Teaspoons", 300}, {"Ounces", "Teaspoons", 600},
        {"Ounces", "DramsF", 800}, {"DramsF", "Minims", 6000}, {"Liters", "Milliliters", 100000},
        {"CubicMeters", "Kiloliters", 100}, {"Kiloliters", "CubicMeters", 100},
        {"CubicMillimeters", "Microliters", 100}, {"Microliters", "CubicMillimeters", 100},
        {"CubicCentimeters", "Milliliters", 100}, {"Milliliters", "CubicCentimeters", 100},
        {"CubicDecimeters", "Liters", 100}, {"Liters", "CubicDecimeters", 100},
        {"Barrels", "CubicInches", 727650}, {"Cups", "Teaspoons", 4800}, {"Decaliters", "CubicCentimeters", 1000000},
        {"Gallons", "Liters", 378.5411784}, {"Liters", "Gallons", 26.4172052358148},
        {"Teaspoons", "Tablespoons", 33.3333333333333}, {"Microliters", "Barrels", 8.38641436057614e-7},
    };
    // Each stated factor must match exactly, so a change in how the rule rounds surfaces here. For
    // example, Gallons to Quarts is 400, and a typed 1 shows 4.
    for (const auto& w : stated)
        EXPECT_EQ(factorOfKeys(liquid, w.source, w.target), w.factor) << w.source << " -> " << w.target;

    const measures_test::FactorSpread e = measures_test::factorSpread(liquid);
    // The largest factor is Cubic Meters or Kiloliters into Cubic Millimeters or Microliters: 100
    // × 1000000 / 0.001 = 1e11. The smallest, 1e-7, is the reverse.
    EXPECT_EQ(e.largest, 1e11);
    // Barrel into Microliter is 100 × 119240.471196 / 0.001. Times 77350 this gives
    // 922325044701060, the last Barrel row of kConversions that fits.
    EXPECT_EQ(factorOfKeys(liquid, "Barrels", "Microliters"), 11924047119.6);
    EXPECT_EQ(e.smallest, 1e-7);
    EXPECT_EQ(e.zeros, 16);
    EXPECT_EQ(e.overflows, 0);
}

TEST(LiquidFactorsTest, PowerFactorsFollowTheWattFactorsButForTheListedPairs)
{
    const Measure& power = measures::powerMeasure();
    expectBaseFactors(power, kWattFactors, "Watt");
    ASSERT_NE(power.rule, nullptr);
    EXPECT_EQ(power.rule->digits, 15);

    // The exceptions are exactly the published pairs, both ways, and the one
    // stated beside them.
    std::set<std::pair<std::string, std::string>> listed;
    // Each exception goes into a set, so a pair listed twice fails through insert returning false.
    for (const measures::FactorException& e : power.rule->exceptions)
        EXPECT_TRUE(listed.insert({e.source, e.target}).second) << e.source << " -> " << e.target;
    std::set<std::pair<std::string, std::string>> published;
    for (const PairFactors& p : kPowerPairs) {
        EXPECT_EQ(factorOfKeys(power, p.a, p.b), p.ab) << p.a << " -> " << p.b;
        EXPECT_EQ(factorOfKeys(power, p.b, p.a), p.ba) << p.b << " -> " << p.a;
        published.insert({p.a, p.b});
        published.insert({p.b, p.a});
    }
    // Beside the table, Kilowatt to Calorie per Second keeps digits of its own
    // one way only; its reverse is the rule's value.
    EXPECT_EQ(factorOfKeys(power, "Kilowatt", "CalorieSecT"), 23900.57361377);
    // The reverse is the plain rule: 100 × 4.183999999999 / 1000 = 0.4183999999999.
    EXPECT_EQ(factorOfKeys(power, "CalorieSecT", "Kilowatt"), 0.4183999999999);
    published.insert({"Kilowatt", "CalorieSecT"});
    EXPECT_EQ(listed, published);
    // 26 table pairs, both ways, give 52, plus Kilowatt to Calorie per Second one way.
    EXPECT_EQ(listed.size(), 53u);

    // Every other pair is the rule from the watt factors within 1e-9.
    for (int s = 0; s < power.unitCount(); ++s) {
        for (int t = 0; t < power.unitCount(); ++t) {
            const std::pair<std::string, std::string> pair{power.units[s].key, power.units[t].key};
            if (s == t || published.count(pair))
                continue;
            // The rule for s into t is 100 × value(s) / value(t). The published strings are 100
            // times the values, so the hundreds cancel. Kilowatt into Watt gives 100 × 100000 /
            // 100 = 100000.
            const double rule = 100.0 * std::strtod(kWattFactors[s].value, nullptr)
                / std::strtod(kWattFactors[t].value, nullptr);
            // The check is a ratio because the factors run from 1e-11 to 1e15, a range no fixed
            // tolerance could cover at both ends.
            EXPECT_NEAR(power.factor(s, t) / rule, 1.0, 1e-9) << pair.first << " -> " << pair.second;
        }
    }

    const measures_test::FactorSpread e = measures_test::factorSpread(power);
    EXPECT_EQ(e.largest, 1e15);
    // With values at a hundredth of the published figures, Megawatt 1000000 and Erg per Second
    // 0.0000001 give 100 × 1000000 / 0.0000001 = 1e15. That is why a typed 1 overflows.
    EXPECT_EQ(factorOfKeys(power, "Megawatt", "ErgSec"), 1e15);
    EXPECT_EQ(e.overflows, 1);
    EXPECT_EQ(e.smallest, 1e-11);
    EXPECT_EQ(factorOfKeys(power, "ErgSec", "Megawatt"), 1e-11);
    EXPECT_EQ(e.zeros, 32);
    // These are the factors into Erg per Second near the overflow edge. For example, 220 ×
    // 4184000000659 = 920480000144980 fits, and 221 Kilocalories per second overflow, as the
    // matching kConversions rows show.
    for (const auto& [source, f] : std::initializer_list<std::pair<const char*, double>>{
             {"HpB", 9809500000466}, {"KCT", 4184000000659}, {"TonR", 3516999999451},
             {"BtuSecI", 1055056000000}, {"BtuSecT", 1054350000000}, {"Kilowatt", 1000000000000}})
        EXPECT_EQ(factorOfKeys(power, source, "ErgSec"), f) << source;
}

// A factor times the factor of the reverse pair is 10000, in both measures.
TEST(LiquidFactorsTest, ReversePairsMultiplyTo10000)
{
    // For a rule pair the product is 100·a/b × 100·b/a, which is 10000 up to rounding. Exception
    // pairs hold constants of their own, so the bound is relative, and looser for power.
    for (const auto& [m, tolerance] : {std::pair{&measures::liquidMeasure(), 1e-13},
                                       std::pair{&measures::powerMeasure(), 1e-12}}) {
        for (int s = 0; s < m->unitCount(); ++s) {
            // t starts above s because the product is the same both ways, so each unordered pair
            // is checked once.
            for (int t = s + 1; t < m->unitCount(); ++t)
                EXPECT_NEAR(m->factor(s, t) * m->factor(t, s) / 10000.0, 1.0, tolerance)
                    << m->units[s].key << " <-> " << m->units[t].key;
        }
    }
}

// ---- The real window, through its popup menu --------------------------------

namespace {

class LiquidWindowTest : public measures_test::ConverterWindowTest {
protected:
    // Loads the real frmLiquid converter window. window, choose, chooseItem, item, count, reloaded
    // and desktop come from ConverterWindowTest.
    LiquidWindowTest() : ConverterWindowTest(kWindow) {}
};

} // namespace

TEST_F(LiquidWindowTest, ConvertsBothMeasuresThroughThePopupMenu)
{
    converter::ConverterWindow& w = window();
    EXPECT_TRUE(w.traceSource().isEmpty());
    // path lists the route from a title menu down to the item, and choose opens each level in turn
    // before triggering the item.
    choose(w, path({"mnuLiquid", "From", "mnuSAmerican", "FromGallons"}));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Liquid Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Gallon (US)"));
    EXPECT_TRUE(item(w, "FromGallons")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToGallons")->isEnabled());
    // keyClicks types into text1 key by key, so a leading minus must get through the real text
    // box's input.
    QTest::keyClicks(&w.text1(), QStringLiteral("-1"));
    choose(w, path({"mnuLiquid", "mnuTo", "mnuTAmericanMeasure", "ToQuarts"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Quart (Fluid)"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("-4"));
    // -1 × 400 is held as -400, which is count -4000000, shown as -4.
    EXPECT_EQ(count(w, kLiquid), -4000000);

    choose(w, path({"mnuPowerMeasure", "mnuSourcePower", "FromKilowatt"}));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Power Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Kilowatt"));
    // The liquid check survives a power source choice, because checks are kept per measure.
    EXPECT_TRUE(item(w, "FromGallons")->isMenuChecked());
    w.text1().setText(QStringLiteral("1"));
    choose(w, path({"mnuPowerMeasure", "mnuTargetPower", "ToHpM"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Horsepower (Metric)"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1.359621"));
    // Kilowatt to Horsepower (Metric) is 100 × 1000 / 735.4990000873, held as 135.9621, which is
    // count 1359621.
    EXPECT_EQ(count(w, kPower), 1359621);
    EXPECT_EQ(count(w, kLiquid), -4000000);

    // The liquid target still converts from Gallon (US), Label2 naming Kilowatt.
    choose(w, path({"mnuLiquid", "mnuTo", "mnuTCubicMeasure", "ToCubicInches"}));
    // 1 gallon times factor 23100 shows 231 cubic inches.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 231"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Kilowatt"));
    EXPECT_TRUE(desktop.messages.empty());
}

// The apothecaries' group lists Dram (Fluid) first on the Target side only.
TEST_F(LiquidWindowTest, ApothecariesTargetsStandInTheirOwnOrder)
{
    converter::ConverterWindow& w = window();
    // Returns the object names of one submenu's actions, in menu order.
    const auto names = [&](const char* group) {
        QStringList n;
        for (QAction* a : platform::findSubmenu(w.unitsMenu(), latin(group))->actions())
            n << a->objectName();
        return n;
    };
    EXPECT_EQ(names("mnuSApothecariesFluidMeasure"), path({"FromMinims", "FromDramsF"}));
    EXPECT_EQ(names("mnuTApothecariesFluidMeasure"), path({"ToDramsF", "ToMinims"}));

    choose(w, path({"mnuLiquid", "From", "mnuSApothecariesFluidMeasure", "FromDramsF"}));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path({"mnuLiquid", "mnuTo", "mnuTApothecariesFluidMeasure", "ToMinims"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Minim"));
    // 1 fluid dram is 60 minims.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 60"));
    choose(w, path({"mnuLiquid", "From", "mnuSApothecariesFluidMeasure", "FromMinims"}));
    choose(w, path({"mnuLiquid", "mnuTo", "mnuTApothecariesFluidMeasure", "ToDramsF"}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Dram (Fluid)"));
    // 1 minim is 1/60 dram. The factor is held as 1.6667 at four decimals and shown as 0.016667.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0.016667"));
}

TEST_F(LiquidWindowTest, OverflowTellsTheUserAndKeepsTheResult)
{
    converter::ConverterWindow& w = window();
    chooseItem(w, "FromHpB");
    w.text1().setText(QStringLiteral("94"));
    chooseItem(w, "ToErgSec");
    // 94 × 9809500000466 = 922093000043804, which fits.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9220930000438.04"));

    w.text1().setText(QStringLiteral("95"));
    chooseItem(w, "ToWatt");
    // 95 × 980950.0000466 = 93190250.004427, held as 93190250.0044 and shown divided by 100.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 931902.500044"));
    const std::int64_t before = count(w, kPower);
    // 95 × 9809500000466 = 931902500044270 overflows. Label3 still changes, but text2 and the
    // power result keep the Watt conversion.
    chooseItem(w, "ToErgSec");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Erg per Second"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 931902.500044"));
    EXPECT_EQ(count(w, kPower), before);
    measures_test::expectOverflowMessage(desktop);
    // The overflow message leaves the window open.
    EXPECT_TRUE(w.isVisible());

    // A liquid overflow the same way; then a conversion that fits.
    chooseItem(w, "FromKiloliters");
    w.text1().setText(QStringLiteral("9224"));
    // 9224 × 1e11 overflows the liquid result. text2 keeps the earlier power text, and the liquid
    // result keeps its 0, since nothing liquid had converted yet.
    chooseItem(w, "ToMicroliters");
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Microliter"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 931902.500044"));
    EXPECT_EQ(count(w, kLiquid), 0);
    w.text1().setText(QStringLiteral("9223"));
    chooseItem(w, "ToMicroliters");
    // 9223 × 1e11 fits, so no third message is added.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223000000000"));
    EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST_F(LiquidWindowTest, HidingAndErasingKeepTheStateUnloadingForgetsTheMenus)
{
    converter::ConverterWindow* w = &window();
    chooseItem(*w, "FromGallons");
    // Both measures get a source, leaving Label2 on Megawatt while Gallons stays checked.
    chooseItem(*w, "FromMegawatt");
    w->text1().setText(QStringLiteral("1"));
    chooseItem(*w, "ToQuarts");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 4"));

    // After hideForm, window gives a window whose checks, disabled targets, Label2 and text1 are
    // as they were before the hide.
    w->hideForm();
    w = &window();
    EXPECT_TRUE(item(*w, "FromGallons")->isMenuChecked());
    EXPECT_FALSE(item(*w, "ToMegawatt")->isEnabled());
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Megawatt"));
    EXPECT_EQ(w->text1().text(), QStringLiteral("1"));
    chooseItem(*w, "ToPints");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 8"));

    // Erase empties the boxes only; the next target converts the empty box.
    w->button(converter::ButtonRole::Erase).click();
    EXPECT_TRUE(w->text1().text().isEmpty());
    EXPECT_TRUE(w->text2().text().isEmpty());
    EXPECT_TRUE(item(*w, "FromGallons")->isMenuChecked());
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Megawatt"));
    // Erase leaves the liquid result at 800, count 8000000, from the 8 pints before.
    EXPECT_EQ(count(*w, kLiquid), 8000000);
    chooseItem(*w, "ToPints");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 0"));
    EXPECT_EQ(count(*w, kLiquid), 0);

    // reloaded gives a window with nothing chosen in either measure and Label2 back on its first
    // caption.
    w = &reloaded(*w);
    measures_test::expectNothingChosen(w->unitsMenu());
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Source Units"));
    // With no power source after the reload, a power target shows 0.
    chooseItem(*w, "ToWatt");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 0"));
}

// Every pair of both measures through the popup menu: the item converts with
// its own pair's factor (a typed 1 shows the factor / 100), or reports the
// overflow.
TEST_F(LiquidWindowTest, EveryPairConvertsThroughThePopupMenu)
{
    converter::ConverterWindow& w = window();
    // Both measures are passed in one call, so liquid and power pairs are walked on the same
    // window.
    expectEveryPairConverts(w, {&measures::liquidMeasure(), &measures::powerMeasure()});
}
