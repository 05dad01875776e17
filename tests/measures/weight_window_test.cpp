// frmWeight: the Dry Weight and Volume measures, sharing cyResult, traced as
// "WEIGHT": menus, source choices, conversions, factors and overflow reports.
#include "measures_fixture.h"

#include "measures/weight_window.h"
#include "trace/trace.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

using measures::Measure;
using measures_test::Conversion;
using measures_test::kOverflow;
using measures_test::PublishedFactor;
using measures_test::PublishedValue;
using platform::Currency;

namespace {

// Window name used by both fixtures to build the menu or window, and by targetShown to look up the
// caption a target writes into Label3.
const QString kWindow = QStringLiteral("frmWeight");
// Trace source shared by every handler of this window, so each stack entry reads
// "+WEIGHT(<item>_Click)". HandlersRunAsTracedProcedures and both overflow checks compare against
// this form.
const QString kSource = QStringLiteral("WEIGHT");
// Key of the single result value that the Dry Weight and Volume targets both write. Its count is
// in ten-thousandths, so a count of 28349523 stands for 2834.9523, and the text shown is that
// value divided by 100, 28.349523.
const QString kCyResult = QStringLiteral("cyResult");

// frmWeight's "&Units" menu on a fake window with the window's trace source.
class WeightUnitsTest : public measures_test::UnitsMenuTest {
protected:
    // Builds the Units menu named mnuItems for frmWeight on a fake host. Tests can then choose
    // items by name and read host.label2, label3, text1, text2, toolBar and the results map
    // without opening a real window.
    WeightUnitsTest() : UnitsMenuTest(kWindow, QStringLiteral("mnuItems"), kSource) {}
};

// ---- Conversions ------------------------------------------------------------

// kOverflow: error 6 goes to the error window.
const Conversion kConversions[] = {
    // Dry Weight into metric and troy units
    {"1", "FromKilograms", "ToGrams", " 1000"},
    {"1", "FromMyriagrams", "ToKilograms", " 10"},
    {"1", "FromOuncesDry", "ToGrams", " 28.349523"},
    {"1", "FromOunceTW", "ToGrams", " 31.103477"},
    {"1", "FromPounds", "ToGrams", " 453.59237"},
    {"1", "FromStone", "ToKilograms", " 6.350293"},
    {"1", "FromTonsL", "ToMetricTons", " 1.016047"},
    {"5", "FromCaratsTW", "ToGrams", " 1"},
    {"-20", "FromPounds", "ToKilograms", "-9.071847"},
    {"1", "FromQuintals", "ToMetricTons", " 0.1"},
    {"1", "FromPoundTW", "ToOunceTW", " 12"},
    {"20", "FromPennyWeightTW", "ToOunceTW", " 1"},
    {"100", "FromGrainsTW", "ToPennyWeightTW", " 4.166667"},
    {"1", "FromGrams", "ToGrainsTW", " 15.432358"},
    {"1", "FromKilograms", "ToPennyWeightTW", " 643.014931"},
    {"1", "FromCaratsTW", "ToPoundTW", " 0.000536"},
    {"12", "FromOunceTW", "ToPoundTW", " 1"}, // a product just below 100
    {"1", "FromMilligrams", "ToMetricTons", " 0"},
    {"", "FromPounds", "ToGrams", " 0"},
    {"abc", "FromPounds", "ToGrams", " 0"},
    {"2.5kg", "FromPounds", "ToGrams", " 1133.980925"},
    {"9077", "FromTonsL", "ToMilligrams", " 9222657791177.6"},
    {"9077.7", "FromTonsL", "ToMilligrams", " 9223369024013.76"},
    {"9077.8", "FromTonsL", "ToMilligrams", kOverflow},
    {"9078", "FromTonsL", "ToMilligrams", kOverflow},
    {"-9078", "FromTonsL", "ToMilligrams", kOverflow},
    // Dry Weight into American, apothecaries', avoirdupois and other units
    {"1", "FromKilograms", "ToPounds", " 2.204623"},
    {"1", "FromTonsL", "ToTons", " 1.12"},
    {"1", "FromPounds", "ToOuncesDry", " 16"},
    {"1", "FromOunceTW", "ToDramsAW", " 8"},
    {"1", "FromDramsAW", "ToGrainsAW", " 60"},
    {"1", "FromGrams", "ToGrainsAW", " 15.432358"},
    {"1", "FromPoundTW", "ToScruplesAW", " 288"},
    {"1", "FromDramsA", "ToScruplesAW", " 1.367188"},
    {"3", "FromDramsA", "ToScruplesAW", " 4.101562"}, // 410.15625 halves to even
    {"1", "FromPounds", "ToDramsA", " 256"},
    {"1", "FromMetricTons", "ToDramsA", " 564383.391193"},
    {"1", "FromMyriagrams", "ToDramsA", " 5643.833912"},
    {"1", "FromGrams", "ToGrainsA", " 15.432358"},
    {"1", "FromCaratsTW", "ToGrainsA", " 3.086472"},
    {"1", "FromGrainsTW", "ToGrainsAW", " 1"},
    {"1", "FromGrainsAW", "ToGrainsA", " 1"},
    {"1", "FromTonsL", "ToHundredWeightL", " 20"},
    {"1", "FromCental", "ToHundredWeightA", " 1"},
    {"1", "FromHundredWeightA", "ToCental", " 1"},
    {"1", "FromTonsL", "ToStone", " 160"},
    {"1", "FromHundredWeightL", "ToCental", " 1.12"},
    {"100", "FromKilograms", "ToStone", " 15.747304"},
    {"50", "FromStone", "ToCental", " 7"},
    {"1", "FromMilligrams", "ToTonsL", " 0"},
    // The program's own constant shows where the product is large enough.
    {"1000000000000", "FromGrams", "ToScruplesAW", " 771617917647.071"},
    {"588225", "FromTonsL", "ToGrainsA", " 9223368000000"},
    {"588225.2574", "FromTonsL", "ToGrainsAW", " 9223372036032"},
    {"588225.2575", "FromTonsL", "ToGrainsAW", kOverflow},
    {"588226", "FromTonsL", "ToGrainsA", kOverflow},
    {"-588226", "FromTonsL", "ToGrainsA", kOverflow},
    // Volume into dry-measure units
    {"1", "FromBushels", "ToPecks", " 4"},
    {"3", "FromPecks", "ToGallons", " 6"},
    {"-2", "FromQuarts", "ToPints", "-4"},
    {"1", "FromGallons", "ToLiters", " 4.404884"},
    {"1", "FromBushels", "ToLiters", " 35.23907"},
    {"1", "FromCord", "ToLiters", " 3624.556364"},
    {"1", "FromLiters", "ToPints", " 1.816166"},
    {"1", "FromCubicFeet", "ToBoardFoot", " 12"},
    {"1", "FromCubicYards", "ToBoardFoot", " 324"},
    {"1", "FromCord", "ToBoardFoot", " 1536"},
    {"1536", "FromBoardFoot", "ToCord", " 1"},
    {"5", "FromCubicCentimeters", "ToMilliliters", " 5"},
    {"1", "FromCubicMeters", "ToHectoliters", " 10"},
    {"7", "FromCubicYards", "ToCord", " 1.476562"}, // 147.65625 halves to even
    {"1", "FromMicroliters", "ToHectoliters", " 0"},
    {"1", "FromCubicMiles", "ToLiters", " 4168181825440.58"},
    {"2.2", "FromCubicMiles", "ToLiters", " 9170000015969.28"},
    {"2.3", "FromCubicMiles", "ToLiters", kOverflow},
    {"0.00000221", "FromCubicMiles", "ToMicroliters", " 9211681834223.68"},
    {"0.00000222", "FromCubicMiles", "ToMicroliters", kOverflow},
    {"8020", "FromCubicMiles", "ToCord", " 9222871680000"},
    {"8021", "FromCubicMiles", "ToCord", kOverflow},
    // Volume into cubic units
    {"1", "FromCubicYards", "ToCubicFeet", " 27"},
    {"1", "FromCord", "ToCubicFeet", " 128"},
    {"1", "FromCubicFeet", "ToCubicInches", " 1728"},
    {"1728", "FromCubicInches", "ToCubicFeet", " 1"},
    {"1", "FromCubicInches", "ToCubicCentimeters", " 16.387064"},
    {"1", "FromBoardFoot", "ToCubicInches", " 144"},
    {"1", "FromGallons", "ToCubicInches", " 268.8025"},
    {"1", "FromBushels", "ToCubicInches", " 2150.42"},
    {"1", "FromPints", "ToCubicInches", " 33.600312"}, // 3360.03125 halves to even
    {"1", "FromCubicMeters", "ToCubicCentimeters", " 1000000"},
    {"1", "FromCubicMeters", "ToCubicMillimeters", " 1000000000"},
    {"1", "FromLiters", "ToCubicInches", " 61.023744"},
    {"1000", "FromLiters", "ToCubicFeet", " 35.314667"},
    {"1000", "FromCubicFeet", "ToCubicMeters", " 28.316847"},
    {"100", "FromDecaliters", "ToCubicYards", " 1.307951"},
    {"10", "FromHectoliters", "ToCubicYards", " 1.307951"},
    {"1000", "FromLiters", "ToCubicYards", " 1.307951"},
    {"1", "FromCubicMeters", "ToCubicYards", " 1.307951"},
    {"1", "FromCubicMiles", "ToCubicYards", " 5451776000"},
    {"1", "FromCubicMiles", "ToCubicMeters", " 4168181825.44058"},
    {"1", "FromMicroliters", "ToCubicMillimeters", " 1"},
    {"1", "FromMilliliters", "ToCubicCentimeters", " 1"},
    {"1", "FromCord", "ToCubicMiles", " 0"},
    {"-2", "FromCubicYards", "ToCubicFeet", "-54"},
    {"0.000002212", "FromCubicMiles", "ToCubicMillimeters", " 9220018197874.56"},
    {"0.000002213", "FromCubicMiles", "ToCubicMillimeters", kOverflow},
    {"0.036", "FromCubicMiles", "ToCubicInches", " 9156890198016"},
    {"0.037", "FromCubicMiles", "ToCubicInches", kOverflow},
    {"62.6", "FromCubicMiles", "ToCubicFeet", " 9214591795200"},
    {"62.7", "FromCubicMiles", "ToCubicFeet", kOverflow},
};

} // namespace

// Runs every kConversions row on a fresh fake window: type the value, choose the source, then
// choose the target, and compare the shown text. The rows fix the input rules: "" and "abc" read
// as 0, and "2.5kg" reads its leading 2.5, giving 2.5 × 453.59237 = 1133.980925 grams. Shown text
// keeps at most six decimals and drops trailing zeros, and a non-negative result carries a leading
// blank where a negative one carries its minus sign.
TEST_F(WeightUnitsTest, TypedTextSourceTargetShownText)
{
    for (const Conversion& row : kConversions) {
        // Names the row in any failure message, since all the rows run inside one test.
        SCOPED_TRACE(std::string(row.typed) + " " + row.source + " " + row.target);
        // Stays empty for ordinary rows; only an overflow row needs a report to check.
        std::shared_ptr<measures_test::ErrorReport> report;
        // The error window appears while the target click is still running, so the closer must be
        // armed before convertAfresh. It answers that window and returns the report it read.
        if (row.shown == kOverflow)
            report = measures_test::closeNextErrorWindow();
        // Each row starts from a new window whose cyResult holds a count of 70000, so an overflow
        // row can show that the stored value was not touched.
        const auto fresh = convertAfresh(row, {{kCyResult, Currency::fromCount(70000)}});

        // Label3 names the target for every row, overflow rows included, so the caption is written
        // even when the multiplication fails.
        EXPECT_EQ(fresh->host.label3, measures_test::targetShown(kWindow, row.target));
        // The boundary rows bracket the largest product cyResult accepts. 588225.2574 long tons ×
        // 1568000000 = 922337203603200 still fits and shows as 9223372036032. 588225.2575 gives
        // 922337203760000 and overflows. Likewise 9077.7 × 101604690880 = 922336902401376 fits,
        // while 9077.8 does not.
        if (row.shown == kOverflow) {
            // Error 6 in the error window; the target is named, the result
            // value and the result box keep what they had.
            EXPECT_TRUE(report->shown);
            EXPECT_EQ(report->number, QStringLiteral("6"));
            EXPECT_EQ(report->text, QStringLiteral("Overflow"));
            // The report's last trace entry ends with a tab, the "+" mark and the target's
            // handler, for example "+\tWEIGHT(ToMilligrams_Click)" for the 9078 long-ton row. The
            // stream message prints the whole entry when it does not match.
            const QString entry = QStringLiteral("+\tWEIGHT(%1_Click)").arg(QLatin1String(row.target));
            EXPECT_TRUE(report->lastEntry().endsWith(entry)) << report->lastEntry().toStdString();
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            // The 70000 count given to convertAfresh is still there, so a failed multiplication
            // leaves no partial value behind.
            EXPECT_EQ(fresh->host.results[kCyResult], Currency::fromCount(70000));
        } else {
            // Compared as std::string so a mismatch prints both texts, leading blank included.
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
        }
        // Errors in this window go only to the error window, never to a desktop message box.
        EXPECT_TRUE(desktop.messages.empty()) << "no message box in a traced window";
        // Each handler pops its trace entry even when it ends in error 6.
        EXPECT_TRUE(trace::currentStack().isEmpty());
    }
}

// cyResult keeps four decimals and rounds a half to the even digit. For example, 3 avoirdupois
// drams × 136.71875 = 410.15625 is stored as count 4101562, not 4101563, and is shown as 4.101562.
// Each case chooses the source before typing, and the value is read when the target is chosen.
TEST_F(WeightUnitsTest, ResultValueRoundsToFourDecimalsHalvesToEven)
{
    choose("FromOuncesDry");
    host.text1 = QStringLiteral("1");
    choose("ToGrams");
    EXPECT_EQ(cyResult().count(), 28349523); // 2834.9523125
    choose("FromDramsA");
    host.text1 = QStringLiteral("3");
    choose("ToScruplesAW");
    EXPECT_EQ(cyResult().count(), 4101562); // 410.15625
    choose("FromPints");
    host.text1 = QStringLiteral("1");
    choose("ToCubicInches");
    EXPECT_EQ(cyResult().count(), 33600312); // 3360.03125
    choose("FromOunceTW");
    host.text1 = QStringLiteral("12");
    choose("ToPoundTW");
    // Twelve troy ounces times the Ounce (Troy) to Pound (Troy) factor lands just under 100.
    // Rounding to four decimals gives exactly 100.0000, a count of 1000000, which shows as " 1".
    EXPECT_EQ(cyResult().count(), 1000000); // just below 100
}

// Dry Weight and Volume write one cyResult; a target of a measure without its
// own source shows whatever the other measure left there, under its own name.
TEST_F(WeightUnitsTest, MeasuresShareCyResultButEachKeepsItsSource)
{
    // On a new window neither measure has a source, and cyResult is still zero. A Volume target
    // and then a Dry Weight target both show " 0"; each only renames Label3.
    host.text1 = QStringLiteral("1");
    choose("ToLiters");
    EXPECT_EQ(host.label3, QStringLiteral("Liter"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    choose("ToStone");
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));

    // One pound into grams stores 453.59237, shown unchanged because it has five decimals.
    choose("FromPounds");
    choose("ToGrams");
    EXPECT_EQ(host.text2, QStringLiteral(" 453.59237"));
    // Clearing the box proves that the next target rewrites text2 from cyResult instead of leaving
    // the old text.
    host.text2.clear();
    choose("ToLiters");
    EXPECT_EQ(host.label3, QStringLiteral("Liter"));
    EXPECT_EQ(host.text2, QStringLiteral(" 453.59237"));

    // A Volume source does not move the Dry Weight one, and Label2 follows the last.
    choose("FromGallons");
    choose("FromPounds");
    EXPECT_EQ(host.label2, QStringLiteral("Pound"));
    // This target converts from the Volume source, Gallons, even though Label2 now says Pound: 1
    // dry gallon = 4.404884 liters.
    choose("ToLiters");
    EXPECT_EQ(host.text2, QStringLiteral(" 4.404884"));
    // The Dry Weight target uses its own source, Pounds: 453.59237 g / 1000 = 0.45359237 kg, cut
    // to six decimals as 0.453592.
    choose("ToKilograms");
    EXPECT_EQ(host.text2, QStringLiteral(" 0.453592"));
    EXPECT_EQ(host.label2, QStringLiteral("Pound"));

    // A new value converts only when a target is chosen again.
    host.text1 = QStringLiteral("2");
    // Choosing a source only checks it and writes Label2; text2 still shows the previous result
    // until a target is chosen.
    choose("FromStone");
    EXPECT_EQ(host.text2, QStringLiteral(" 0.453592"));
    // 2 stone × 6350.29318 g = 12700.58636 g, shown as 12.700586 kg.
    choose("ToKilograms");
    EXPECT_EQ(host.text2, QStringLiteral(" 12.700586"));
}

// ---- Source choices ------------------------------------------------------------

TEST_F(WeightUnitsTest, NewWindowHasNoSourceAndEveryTargetEnabled)
{
    // Ninety-eight items: a From and a To item for each of the 28 Dry Weight units and each of the
    // 21 Volume units. These counts match kDryWeightValues and kVolumeValues.
    EXPECT_EQ(units.findChildren<platform::MenuItem*>().size(), 2 * (28 + 21));
    // A new window has no checked source and no disabled target in either measure.
    measures_test::expectNothingChosen(units);
}

// Each source choice of either measure: its own item the only checked source
// and its own target the only disabled target of its measure; the other
// measure untouched; Label2 names the unit; nothing else changes.
TEST_F(WeightUnitsTest, SourceChoiceSetsItsOwnMeasureOnly)
{
    // A source is chosen in each measure first. Each later choice then has a check mark to move,
    // and the other measure has a chosen state that must survive.
    choose("FromStone");
    choose("FromCord");
    // Sentinel texts: no source choice may write text2 or Label3.
    host.text2 = QStringLiteral("kept");
    host.label3 = QStringLiteral("kept");
    for (const Measure* m : {&measures::dryWeightMeasure(), &measures::volumeMeasure()}) {
        for (const measures::Unit& unit : m->units) {
            SCOPED_TRACE(unit.source.name);
            // The expected item states are computed from the menu as it stands before this choice,
            // so they follow on from the earlier passes of the loop.
            const auto expected = statesAfterSource(*m, unit);
            // Reset on each pass, so a tool bar write by any single source choice would show up.
            host.toolBar = QStringLiteral("kept");
            choose(unit.source.name);
            EXPECT_EQ(states(), expected);
            // Label2 receives the unit's shown name, not the item caption with its "From " prefix.
            EXPECT_EQ(host.label2, QString::fromUtf8(unit.source.shown));
            EXPECT_EQ(host.label3, QStringLiteral("kept"));
            EXPECT_EQ(host.text2, QStringLiteral("kept"));
            EXPECT_EQ(host.toolBar, QStringLiteral("kept"));
        }
    }
    // No target was chosen anywhere in the loop, so cyResult keeps the zero count of a new window.
    EXPECT_EQ(cyResult().count(), 0);
}

TEST_F(WeightUnitsTest, SourceChoicesMoveTheCheckMarkWithinTheirMeasure)
{
    // Choosing a second source clears the first one's check and enables its target again. Each
    // measure thus has at most one checked source and one disabled target.
    choose("FromGrams");
    choose("FromStone");
    EXPECT_FALSE(checked("FromGrams"));
    EXPECT_TRUE(enabled("ToGrams"));
    EXPECT_TRUE(checked("FromStone"));
    EXPECT_FALSE(enabled("ToStone"));
    EXPECT_EQ(host.label2, QStringLiteral("Stone"));

    choose("FromPoundTW");
    choose("FromOunceTW");
    EXPECT_FALSE(checked("FromPoundTW"));
    EXPECT_TRUE(enabled("ToPoundTW"));
    EXPECT_FALSE(enabled("ToOunceTW"));

    // The disabled target cannot be chosen: its unit never converts into itself.
    host.label3 = QStringLiteral("kept");
    // Triggering a disabled item runs no handler, so Label3 keeps its sentinel.
    choose("ToOunceTW");
    EXPECT_EQ(host.label3, QStringLiteral("kept"));

    // Choosing the checked source again only writes Label2 again.
    choose("FromCord");
    choose("FromGrams");
    choose("FromCord");
    EXPECT_EQ(host.label2, QStringLiteral("Cord"));
    EXPECT_TRUE(checked("FromCord"));
    EXPECT_FALSE(enabled("ToCord"));
    // The Volume choices above never clear the Dry Weight mark set by FromGrams.
    EXPECT_TRUE(checked("FromGrams"));

    // The source caption with a trailing blank writes its name without one.
    choose("FromBushels");
    EXPECT_EQ(host.label2, QStringLiteral("Bushel"));
}

TEST_F(WeightUnitsTest, TitleItemsWriteOnlyTheToolBar)
{
    // A source is chosen first so the test can show that title items leave Label2, Label3, checks
    // and enabled states as they were.
    choose("FromCord");
    // The Dry Weight title is shown through popUp and the Volume title through open; either way
    // only the tool bar caption changes.
    popUp("mnuSWeightMass");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Dry Weight Measure"));
    open(QStringLiteral("mnuSVolume"));
    EXPECT_EQ(host.toolBar, QStringLiteral("            Volume Measure"));
    // Twelve leading blanks plus the 14 characters of "Volume Measure" make 26.
    EXPECT_EQ(host.toolBar.size(), 26);
    EXPECT_EQ(host.label2, QStringLiteral("Cord"));
    // No target has been chosen, so Label3 still has the window's initial caption.
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    EXPECT_TRUE(checked("FromCord"));
    EXPECT_FALSE(enabled("ToCord"));
}

// Every handler is a "+" procedure of WEIGHT: its entry is on the stack while
// it runs, and gone afterwards.
TEST_F(WeightUnitsTest, HandlersRunAsTracedProcedures)
{
    // The traced host records the trace stack each time a handler runs, in traced.stacks, in the
    // order the handlers ran.
    measures_test::TracedHost traced;
    // Setting the source here makes each entry read WEIGHT, the same as the fixture's own menu.
    traced.source = kSource;
    QMenu menu;
    // Builds a separate menu directly on this host, without the fixture's menu.
    measures::fillUnitsMenu(menu, kWindow, traced);
    // Showing a title submenu emits aboutToShow, which runs the title handler and traces it as
    // mnuSWeightMass_Click.
    emit platform::findSubmenu(menu, QStringLiteral("mnuSWeightMass"))->aboutToShow();
    platform::findItem(menu, QStringLiteral("FromHundredWeightA"))->trigger();
    platform::findItem(menu, QStringLiteral("ToGrams"))->trigger();
    emit platform::findSubmenu(menu, QStringLiteral("mnuSVolume"))->aboutToShow();
    platform::findItem(menu, QStringLiteral("FromCord"))->trigger();
    platform::findItem(menu, QStringLiteral("ToBoardFoot"))->trigger();
    // One entry per handler, each alone on the stack, so no handler runs inside another.
    EXPECT_EQ(traced.stacks, (QStringList{
                                 QStringLiteral("+WEIGHT(mnuSWeightMass_Click)"),
                                 QStringLiteral("+WEIGHT(FromHundredWeightA_Click)"),
                                 QStringLiteral("+WEIGHT(ToGrams_Click)"),
                                 QStringLiteral("+WEIGHT(mnuSVolume_Click)"),
                                 QStringLiteral("+WEIGHT(FromCord_Click)"),
                                 QStringLiteral("+WEIGHT(ToBoardFoot_Click)"),
                             }));
    // Once the last handler has returned, no entry is left behind.
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// ---- The menu tree ---------------------------------------------------------------

namespace {

// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)
const char* const kWeightWindowUnits = R"tree(mnuSWeightMass "Dry &Weight" [Dry Weight] ToolBar "            Dry Weight Measure"
  From "&Source" [Source ]
    mnuSAmericanMeasure "&American Measure" [American Measure]
      FromOuncesDry "From Ounce (Dry)" [Ounce (Dry)] Label2 Ounce (Dry)
      FromPounds "From Pound" [Pound] Label2 Pound
      FromTons "From Ton (Short)" [Ton (Short)] Label2 Ton (Short)
      FromTonsL "From Ton (Long)" [Ton (Long)] Label2 Ton (Long)
    ---- Pess
    mnuSApothecariesWeight "Ap&othecaries' Weight" [Apothecaries' Weight]
      FromDramsAW "From Dram (Apothecaries')" [Dram (Apothecaries')] Label2 Dram (Apothecaries')
      FromGrainsAW "From Grain (Apothecaries')" [Grain (Apothecaries')] Label2 Grain (Apothecaries')
      FromScruplesAW "From Scruple" [Scruple] Label2 Scruple
    ---- Pes
    mnuSAvoirdupois "A&voirdupois Measure" [Avoirdupois Measure]
      FromDramsA "From Dram (Avoirdupois)" [Dram (Avoirdupois)] Label2 Dram (Avoirdupois)
      FromGrainsA "From Grain (Avoirdupois)" [Grain (Avoirdupois)] Label2 Grain (Avoirdupois)
      FromHundredWeightA "From HundredWeight (Short)" [HundredWeight (Short)] Label2 HundredWeight (Short)
      FromHundredWeightL "From HundredWeight (Long)" [HundredWeight (Long)] Label2 HundredWeight (Long)
    ---- Pep
    mnuSMetricMeasure "&Metric Measure" [Metric Measure]
      FromMilligrams "From Milligram" [Milligram] Label2 Milligram
      FromCentigrams "From Centigram" [Centigram] Label2 Centigram
      FromDecigrams "From Decigram" [Decigram] Label2 Decigram
      FromGrams "From Gram" [Gram] Label2 Gram
      FromDecagrams "From Decagram" [Decagram] Label2 Decagram
      FromHectograms "From Hectogram" [Hectogram] Label2 Hectogram
      FromKilograms "From Kilogram" [Kilogram] Label2 Kilogram
      FromMyriagrams "From Myriagram" [Myriagram] Label2 Myriagram
      FromQuintals "From Quintal" [Quintal] Label2 Quintal
      FromMetricTons "From Metric Ton" [Metric Ton] Label2 Metric Ton
    ---- Abas
    mnuSTroyWeight "&Troy Weight" [Troy Weight]
      FromCaratsTW "From Carat (Troy)" [Carat (Troy)] Label2 Carat (Troy)
      FromGrainsTW "From Grain (Troy)" [Grain (Troy)] Label2 Grain (Troy)
      FromOunceTW "From Ounce (Troy)" [Ounce (Troy)] Label2 Ounce (Troy)
      FromPoundTW "From Pound (Troy)" [Pound (Troy)] Label2 Pound (Troy)
      FromPennyWeightTW "From PennyWeight" [PennyWeight] Label2 PennyWeight
    ---- mnuMe
    mnuSOther "&Other" [Other]
      FromCental "From Cental" [Cental] Label2 Cental
      FromStone "From Stone" [Stone] Label2 Stone
  ---- mnuB
  mnuTO "&Target" [Target ]
    mnuTAmericanMeasure "&American Measure" [American Measure]
      ToOuncesDry "To Ounce (Dry)" [Ounce (Dry)] Label3 Ounce (Dry)
      ToPounds "To Pound" [Pound] Label3 Pound
      ToTons "To Ton (Short)" [Ton (Short)] Label3 Ton (Short)
      ToTonsL "To Ton (Long)" [Ton (Long)] Label3 Ton (Long)
    ---- mnuPeap
    mnuTApothecariesWeight "Ap&othecaries' Weight" [Apothecaries' Weight]
      ToDramsAW "To Dram (Apothecaries')" [Dram (Apothecaries')] Label3 Dram (Apothecaries')
      ToGrainsAW "To Grain (Apothecaries')" [Grain (Apothecaries')] Label3 Grain (Apothecaries')
      ToScruplesAW "To Scruple" [Scruple] Label3 Scruple
    ---- mnuPes
    mnuTAvoirdupois "&Avoirdupois Measure" [Avoirdupois Measure]
      ToDramsA "To Dram (Avoirdupois)" [Dram (Avoirdupois)] Label3 Dram (Avoirdupois)
      ToGrainsA "To Grain (Avoirdupois)" [Grain (Avoirdupois)] Label3 Grain (Avoirdupois)
      ToHundredWeightA "To HundredWeight (Short)" [HundredWeight (Short)] Label3 HundredWeight (Short)
      ToHundredWeightL "To HundredWeight (Long)" [HundredWeight (Long)] Label3 HundredWeight (Long)
    ---- mnuWeep1
    mnuTMetricMeasure "&Metric Measure" [Metric Measure]
      ToMilligrams "To Milligram" [Milligram] Label3 Milligram
      ToCentigrams "To Centigram" [Centigram] Label3 Centigram
      ToDecigrams "To Decigram" [Decigram] Label3 Decigram
      ToGrams "To Gram" [Gram] Label3 Gram
      ToDecagrams "To Decagram" [Decagram] Label3 Decagram
      ToHectograms "To Hectogram" [Hectogram] Label3 Hectogram
      ToKilograms "To Kilogram" [Kilogram] Label3 Kilogram
      ToMyriagrams "To Myriagram" [Myriagram] Label3 Myriagram
      ToQuintals "To Quintal" [Quintal] Label3 Quintal
      ToMetricTons "To Metric Ton" [Metric Ton] Label3 Metric Ton
    ---- mnuSepp
    mnuTTroyWeight "&Troy Weight" [Troy Weight]
      ToCaratsTW "To Carat (Troy)" [Carat (Troy)] Label3 Carat (Troy)
      ToGrainsTW "To Grain (Troy)" [Grain (Troy)] Label3 Grain (Troy)
      ToOunceTW "To Ounce (Troy)" [Ounce (Troy)] Label3 Ounce (Troy)
      ToPoundTW "To Pound (Troy)" [Pound (Troy)] Label3 Pound (Troy)
      ToPennyWeightTW "To PennyWeight" [PennyWeight] Label3 PennyWeight
    ---- mnuMeow
    mnuTOther "&Other" [Other]
      ToCental "To Cental" [Cental] Label3 Cental
      ToStone "To Stone" [Stone] Label3 Stone
---- mnuSep1
mnuSVolume "&Volume" [Volume] ToolBar "            Volume Measure"
  mnuSourceVol "&Source" [Source]
    mnuSCubicMeasure "&Cubic Measure" [Cubic Measure]
      FromCubicInches "From Cubic Inch" [Cubic Inch] Label2 Cubic Inch
      FromCubicFeet "From Cubic Feet" [Cubic Feet] Label2 Cubic Feet
      FromCubicYards "From Cubic Yard" [Cubic Yard] Label2 Cubic Yard
      FromCubicMiles "From Cubic Mile" [Cubic Mile] Label2 Cubic Mile
      FromCubicMillimeters "From Cubic Millimeter" [Cubic Millimeter] Label2 Cubic Millimeter
      FromCubicCentimeters "From Cubic Centimeter" [Cubic Centimeter] Label2 Cubic Centimeter
      FromCubicMeters "From Cubic Meter" [Cubic Meter] Label2 Cubic Meter
    ---- mnuWeep
    mnuSDryMeasure "&Dry Measure" [Dry Measure]
      FromMicroliters "From Microliter" [Microliter] Label2 Microliter
      FromMilliliters "From Milliliter" [Milliliter] Label2 Milliliter
      FromCentiliters "From Centiliter" [Centiliter] Label2 Centiliter
      FromDeciliters "From Deciliter" [Deciliter] Label2 Deciliter
      FromLiters "From Liter" [Liter] Label2 Liter
      FromDecaliters "From Decaliter" [Decaliter] Label2 Decaliter
      FromHectoliters "From Hectoliter" [Hectoliter] Label2 Hectoliter
      FromPints "From Pint (Dry)" [Pint (Dry)] Label2 Pint (Dry)
      FromQuarts "From Quart (Dry)" [Quart (Dry)] Label2 Quart (Dry)
      FromGallons "From Gallon (Dry)" [Gallon (Dry)] Label2 Gallon (Dry)
      FromPecks "From Peck" [Peck] Label2 Peck
      FromBushels "From Bushel " [Bushel] Label2 Bushel
      FromBoardFoot "From Board Feet" [Board Feet] Label2 Board Feet
      FromCord "From Cord" [Cord] Label2 Cord
  ---- mnuPep
  mnuTargetVol "&Target" [Target]
    mnuTCubicMeasure "&Cubic Measure" [Cubic Measure]
      ToCubicInches "To Cubic Inch" [Cubic Inch] Label3 Cubic Inch
      ToCubicFeet "To Cubic Feet" [Cubic Feet] Label3 Cubic Feet
      ToCubicYards "To Cubic Yard" [Cubic Yard] Label3 Cubic Yard
      ToCubicMiles "To Cubic Mile" [Cubic Mile] Label3 Cubic Mile
      ToCubicMillimeters "To Cubic Millimeter" [Cubic Millimeter] Label3 Cubic Millimeter
      ToCubicCentimeters "To Cubic Centimeter" [Cubic Centimeter] Label3 Cubic Centimeter
      ToCubicMeters "To Cubic Meter" [Cubic Meter] Label3 Cubic Meter
    ---- Be
    mnuTDryMeasure "&Dry Measure" [Dry Measure]
      ToMicroliters "To Microliter" [Microliter] Label3 Microliter
      ToMilliliters "To Milliliter" [Milliliter] Label3 Milliliter
      ToCentiliters "To Centiliter" [Centiliter] Label3 Centiliter
      ToDeciliters "To Deciliter" [Deciliter] Label3 Deciliter
      ToLiters "To Liter" [Liter] Label3 Liter
      ToDecaliters "To Decaliter" [Decaliter] Label3 Decaliter
      ToHectoliters "To Hectoliter" [Hectoliter] Label3 Hectoliter
      ToPints "To Pint (Dry)" [Pint (Dry)] Label3 Pint (Dry)
      ToQuarts "To Quart (Dry)" [Quart (Dry)] Label3 Quart (Dry)
      ToGallons "To Gallon (Dry)" [Gallon (Dry)] Label3 Gallon (Dry)
      ToPecks "To Peck" [Peck] Label3 Peck
      ToBushels "To Bushel" [Bushel] Label3 Bushel
      ToBoardFoot "To Board Feet" [Board Feet] Label3 Board Feet
      ToCord "To Cord" [Cord] Label3 Cord
)tree";

} // namespace

// Compares the whole Units menu, including captions, tags, separators and what each handler
// writes, against kWeightWindowUnits.
TEST_F(WeightUnitsTest, UnitsMenuAsTheUserSeesIt)
{
    // writtenTexts supplies the text each item's handler writes. outline renders the menu as
    // indented lines, and expectSameLines compares those lines with the tree string.
    measures_test::expectSameLines(measures_test::outline(units, host, measures_test::writtenTexts(units, host)),
                                   kWeightWindowUnits);
}

// ---- Factors ------------------------------------------------------------------

namespace {

// The unit values as published, grams and liters, in menu order.
const PublishedValue kDryWeightValues[] = {
    {"OuncesDry", "28.349523125"}, {"Pounds", "453.59237"}, {"Tons", "907184.74"}, {"TonsL", "1016046.9088"},
    {"DramsAW", "3.8879346"}, {"GrainsAW", "0.06479891"}, {"ScruplesAW", "1.2959782"},
    {"DramsA", "1.7718451953125"}, {"GrainsA", "0.06479891"}, {"HundredWeightA", "45359.237"},
    {"HundredWeightL", "50802.34544"}, {"Milligrams", "0.001"}, {"Centigrams", "0.01"}, {"Decigrams", "0.1"},
    {"Grams", "1"}, {"Decagrams", "10"}, {"Hectograms", "100"}, {"Kilograms", "1000"}, {"Myriagrams", "10000"},
    {"Quintals", "100000"}, {"MetricTons", "1000000"}, {"CaratsTW", "0.2"}, {"GrainsTW", "0.06479891"},
    {"OunceTW", "31.1034768"}, {"PoundTW", "373.2417216"}, {"PennyWeightTW", "1.55517384"},
    {"Cental", "45359.237"}, {"Stone", "6350.29318"},
};

// Volume unit values in liters, one per Volume unit in menu order. There are 21 of them, matching
// the 21 From and 21 To items.
const PublishedValue kVolumeValues[] = {
    {"CubicInches", "0.016387064"}, {"CubicFeet", "28.316846592"}, {"CubicYards", "764.554857984"},
    {"CubicMiles", "4168181825440.579584"}, {"CubicMillimeters", "0.000001"}, {"CubicCentimeters", "0.001"},
    {"CubicMeters", "1000"}, {"Microliters", "0.000001"}, {"Milliliters", "0.001"}, {"Centiliters", "0.01"},
    {"Deciliters", "0.1"}, {"Liters", "1"}, {"Decaliters", "10"}, {"Hectoliters", "100"},
    {"Pints", "0.5506104713575"}, {"Quarts", "1.101220942715"}, {"Gallons", "4.40488377086"},
    {"Pecks", "8.80976754172"}, {"Bushels", "35.23907016688"}, {"BoardFoot", "2.359737216"},
    {"Cord", "3624.556363776"},
};

// Constants as published, the rule's and the three that depart from it.
const PublishedFactor kDryWeightFactors[] = {
    {"OuncesDry", "Grams", 2834.9523125},
    {"TonsL", "GrainsTW", 1568000000},
    {"TonsL", "GrainsAW", 1568000000},
    {"TonsL", "GrainsA", 1568000000},
    {"Quintals", "MetricTons", 10},
    {"CaratsTW", "GrainsTW", 308.647167058829},
    {"Grams", "GrainsTW", 1543.23583529414},
    {"Grams", "GrainsAW", 1543.23583529414},
    {"Grams", "GrainsA", 1543.23583529414},
    {"CaratsTW", "PoundTW", 0.05358457761438},
    {"TonsL", "Milligrams", 101604690880},
    {"Milligrams", "MetricTons", 0.0000001},
    {"TonsL", "Tons", 112},
    {"DramsA", "GrainsAW", 2734.375},
    {"DramsA", "GrainsA", 2734.375},
    {"DramsA", "ScruplesAW", 136.71875},
    {"Pounds", "Stone", 7.14285714285714},
    {"DramsAW", "GrainsAW", 6000},
    {"DramsAW", "GrainsA", 6000},
    {"GrainsTW", "GrainsA", 100},
    {"GrainsAW", "GrainsA", 100},
    {"GrainsA", "GrainsAW", 100},
    {"Myriagrams", "DramsA", 564383.391193287},
    {"MetricTons", "DramsA", 56438339.1193287},
    {"Pounds", "OuncesDry", 1600},
    {"HundredWeightA", "Cental", 100},
    {"Cental", "HundredWeightA", 100},
    {"Milligrams", "TonsL", 9.84206527611061e-8},
    {"Kilograms", "PennyWeightTW", 64301.4931372559},
    {"Grams", "ScruplesAW", 77.1617917647071},
    {"PoundTW", "Tons", 0.0411428571428572},
};

// Each factor is 100 times the source unit's value divided by the target's. For example, Bushels
// to Pecks: 35.23907016688 / 8.80976754172 = 4, stored as 400. The cubic-mile rows hold this
// measure's largest factors, and their inverses hold the smallest.
const PublishedFactor kVolumeFactors[] = {
    {"Bushels", "Pecks", 400},
    {"Pints", "Bushels", 1.5625},
    {"CubicFeet", "BoardFoot", 1200},
    {"CubicFeet", "Cord", 0.78125},
    {"Gallons", "Liters", 440.488377086},
    {"CubicMiles", "Liters", 416818182544058},
    {"CubicMiles", "Microliters", 4.16818182544058e20},
    {"CubicMiles", "Milliliters", 4.16818182544058e17},
    {"CubicMiles", "Centiliters", 4.16818182544058e16},
    {"CubicMiles", "Deciliters", 4168181825440580},
    {"CubicMiles", "Decaliters", 41681818254405.8},
    {"CubicMiles", "Hectoliters", 4168181825440.58},
    {"CubicMiles", "Pints", 757010998204258},
    {"CubicMiles", "Quarts", 378505499102129},
    {"CubicMiles", "Gallons", 94626374775532.2},
    {"CubicMiles", "Pecks", 47313187387766.1},
    {"CubicMiles", "Bushels", 11828296846941.5},
    {"CubicMiles", "BoardFoot", 176637542400000},
    {"CubicMiles", "Cord", 114998400000},
    {"CubicYards", "CubicFeet", 2700},
    {"CubicFeet", "CubicInches", 172800},
    {"Gallons", "CubicInches", 26880.25},
    {"CubicMeters", "CubicCentimeters", 100000000},
    {"BoardFoot", "CubicFeet", 8.33333333333333},
    {"CubicMeters", "CubicYards", 130.795061931439},
    {"CubicMiles", "CubicMillimeters", 4.16818182544058e20},
    {"CubicMiles", "CubicCentimeters", 4.16818182544058e17},
    {"CubicMiles", "CubicInches", 2.54358061056e16},
    {"CubicMiles", "CubicFeet", 1.47197952e13},
    {"CubicMiles", "CubicYards", 5.451776e11},
    {"CubicMiles", "CubicMeters", 416818182544.058},
    {"Cord", "CubicMiles", 8.69577315858308e-8},
    {"Microliters", "CubicMiles", 2.39912758578928e-17},
    {"CubicMillimeters", "CubicMiles", 2.39912758578928e-17},
    {"Microliters", "CubicMillimeters", 100},
    {"Milliliters", "CubicCentimeters", 100},
};

} // namespace

// For each measure, checks that the unit keys and published values come in menu order and that the
// rule uses 15 digits. It also checks that every listed pair gives exactly the listed factor. Each
// factor is 100 × source value / target value: OuncesDry to Grams gives 28.349523125 / 1 × 100 =
// 2834.9523125.
TEST(WeightFactorsTest, UnitValuesRulesAndPublishedConstants)
{
    // Case pairs a measure with its two tables. The spans let arrays of different lengths share
    // one loop.
    struct Case {
        const Measure& measure;
        std::span<const PublishedValue> values;
        std::span<const PublishedFactor> factors;
    };
    for (const Case& c : {Case{measures::dryWeightMeasure(), kDryWeightValues, kDryWeightFactors},
                          Case{measures::volumeMeasure(), kVolumeValues, kVolumeFactors}}) {
        const Measure& m = c.measure;
        SCOPED_TRACE(m.title.name);
        // Stops this measure before the index loop could read past the end of either array.
        ASSERT_EQ(m.units.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Compares the C strings by content, so the keys may live anywhere.
            EXPECT_STREQ(m.units[i].key, c.values[i].name);
            EXPECT_STREQ(m.units[i].value, c.values[i].value);
        }
        ASSERT_NE(m.rule, nullptr);
        EXPECT_EQ(m.rule->digits, 15);
        // EXPECT_EQ on doubles is exact, so factorOfKeys must return these literals bit for bit.
        // Pounds to Stone, 7.14285714285714, has 15 significant digits, like the rule's digits.
        for (const PublishedFactor& f : c.factors)
            EXPECT_EQ(measures_test::factorOfKeys(m, f.source, f.target), f.factor) << f.source << " -> " << f.target;
    }
    // Only the three published Dry Weight constants depart from the rule
    // (the generic rule check holds every other factor to it).
    const auto& exceptions = measures::dryWeightMeasure().rule->exceptions;
    // Exactly three exceptions, no more and no fewer.
    ASSERT_EQ(exceptions.size(), 3u);
    // Each exception must match some kDryWeightFactors row in source, target and factor. None can
    // be added or changed without also changing that table.
    EXPECT_TRUE(std::all_of(exceptions.begin(), exceptions.end(), [](const measures::FactorException& e) {
        return std::any_of(std::begin(kDryWeightFactors), std::end(kDryWeightFactors), [&](const PublishedFactor& f) {
            return std::strcmp(e.source, f.source) == 0 && std::strcmp(e.target, f.target) == 0
                && e.factor == f.factor;
        });
    }));
    // Every Volume factor follows the rule.
    EXPECT_TRUE(measures::volumeMeasure().rule->exceptions.empty());

    // Largest and smallest factors of each measure.
    const measures_test::FactorSpread dryWeight = measures_test::factorSpread(measures::dryWeightMeasure());
    EXPECT_EQ(dryWeight.largest, 101604690880);
    EXPECT_EQ(dryWeight.smallest, 9.84206527611061e-8);
    const measures_test::FactorSpread volume = measures_test::factorSpread(measures::volumeMeasure());
    // The Volume extremes come from the cubic-mile rows and their inverse microliter and
    // cubic-millimeter rows listed in kVolumeFactors.
    EXPECT_EQ(volume.largest, 4.16818182544058e20);
    EXPECT_EQ(volume.smallest, 2.39912758578928e-17);
}

// ---- The real window -----------------------------------------------------------

namespace {

// Fixture for the real converter window of frmWeight, driven through its popup menu and edit boxes
// rather than a fake host.
class WeightWindowTest : public measures_test::ConverterWindowTest {
protected:
    WeightWindowTest() : ConverterWindowTest(kWindow) {}
};

} // namespace

TEST_F(WeightWindowTest, ConvertsBothMeasuresThroughThePopupMenu)
{
    converter::ConverterWindow& w = window();
    // Before any choice, both labels show the window's default captions.
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Source Units"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Target Units"));

    chooseItem(w, "FromPounds");
    // Choosing through the popup menu leaves the Dry Weight title in the tool bar, as well as the
    // source's own effects.
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Dry Weight Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Pound"));
    EXPECT_TRUE(item(w, "FromPounds")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToPounds")->isEnabled());
    // keyClicks types the text into the edit box as a user would. -20 pounds × 453.59237 / 1000 =
    // -9.071847 kg, with the minus sign in the place of the leading blank.
    QTest::keyClicks(&w.text1(), QStringLiteral("-20"));
    chooseItem(w, "ToKilograms");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Kilogram"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("-9.071847"));

    // No Volume source yet: the Dry Weight result is shown again.
    chooseItem(w, "ToLiters");
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Volume Measure"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Liter"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("-9.071847"));

    // The Volume source gets its own check mark, while the Dry Weight source stays checked.
    chooseItem(w, "FromCubicMiles");
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Cubic Mile"));
    EXPECT_TRUE(item(w, "FromPounds")->isMenuChecked());
    w.text1().setText(QStringLiteral("1"));
    // One cubic mile into cubic meters stores 416818182544.058, a count of 4168181825440580.
    // Divided by 100, it shows as 4168181825.44058.
    chooseItem(w, "ToCubicMeters");
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 4168181825.44058"));
    EXPECT_EQ(w.resultValue(kCyResult).count(), 4168181825440580);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_F(WeightWindowTest, OverflowOpensTheErrorWindowAndKeepsTheResult)
{
    converter::ConverterWindow& w = window();
    chooseItem(w, "FromTonsL");
    // A value just under the limit is converted first, so the value kept after the overflow is a
    // real earlier result rather than zero.
    w.text1().setText(QStringLiteral("9077"));
    chooseItem(w, "ToMilligrams");
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9222657791177.6"));
    // The stored value is kept so it can be compared after the failed conversion.
    const Currency before = w.resultValue(kCyResult);

    // The closer is armed before the failing click, since the error window opens during it.
    const auto report = measures_test::closeNextErrorWindow();
    // 9078 × 101604690880 ≈ 9.224e14 lies above the largest product that cyResult accepts.
    w.text1().setText(QStringLiteral("9078"));
    chooseItem(w, "ToMilligrams");
    EXPECT_TRUE(report->shown);
    EXPECT_EQ(report->number, QStringLiteral("6"));
    EXPECT_EQ(report->text, QStringLiteral("Overflow"));
    EXPECT_TRUE(report->lastEntry().endsWith(QStringLiteral("+\tWEIGHT(ToMilligrams_Click)")))
        << report->lastEntry().toStdString();
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Milligram"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9222657791177.6"));
    EXPECT_EQ(w.resultValue(kCyResult), before);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(trace::currentStack().isEmpty());
    // The error window neither closes nor hides the converter.
    EXPECT_TRUE(w.isVisible());

    // The window goes on.
    w.text1().setText(QStringLiteral("1"));
    // One long ton into short tons: factor 112 / 100 = 1.12.
    chooseItem(w, "ToTons");
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1.12"));
}

TEST_F(WeightWindowTest, EraseAndHidingKeepTheSourcesUnloadingForgetsThem)
{
    // A pointer rather than a reference, so it can be pointed at the window that window() and
    // reloaded return later.
    converter::ConverterWindow* w = &window();
    chooseItem(*w, "FromGrams");
    chooseItem(*w, "FromCord");
    w->text1().setText(QStringLiteral("2"));
    // 2 cords × 128 = 256 cubic feet.
    chooseItem(*w, "ToCubicFeet");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 256"));

    // Erase clears only the two edit boxes; labels, checks and cyResult are not asked to change.
    w->button(converter::ButtonRole::Erase).click();
    EXPECT_TRUE(w->text1().text().isEmpty());
    EXPECT_TRUE(w->text2().text().isEmpty());
    // Hiding and then fetching the window again keeps both measures' labels, check marks and
    // disabled targets.
    w->hideForm();
    w = &window();
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Cord"));
    EXPECT_EQ(w->label3().caption(), QStringLiteral("Cubic Feet"));
    EXPECT_TRUE(item(*w, "FromGrams")->isMenuChecked());
    EXPECT_FALSE(item(*w, "ToGrams")->isEnabled());
    EXPECT_TRUE(item(*w, "FromCord")->isMenuChecked());
    EXPECT_FALSE(item(*w, "ToCord")->isEnabled());
    // text1 is empty after Erase, so the typed value reads as 0 and 0 × any factor is 0.
    chooseItem(*w, "ToBoardFoot");
    EXPECT_EQ(w->text2().text(), QStringLiteral(" 0")); // the erased value reads as 0

    // Reloading gives a window with default captions and no source chosen in either measure.
    w = &reloaded(*w);
    EXPECT_EQ(w->label2().caption(), QStringLiteral("Source Units"));
    measures_test::expectNothingChosen(w->unitsMenu());
}
