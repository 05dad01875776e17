// frmTemperature: its Force, Pressure and Temperature measures, in a stand-in
// window and in the real one; and the strict text-to-number conversion that
// "To Celsius" reads the value box with.
#include "measures_fixture.h"

#include "measures/temperature_window.h"
#include "platform/errors.h"
#include "platform/numtext.h"
#include "trace/trace.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <utility>

using converter::ConverterWindow;
using measures::Measure;
using measures_test::closeNextErrorWindow;
using measures_test::Conversion;
using measures_test::PublishedFactor;
using measures_test::PublishedValue;
using platform::Currency;

namespace {

// Object name under which the window's menu tree, handlers and written texts are looked up, both
// by the fixture helpers and by the real-window tests.
const QString kWindow = QStringLiteral("frmTemperature");

// ---- The strict conversion ------------------------------------------------

// The number a text converts to, or the error it raises.
struct Strict {
    // Zero whenever error is set, so a rejected text never yields a usable number.
    double value = 0;
    // Holds the platform error number caught from strictNumber, or 0 when the text converted.
    int error = 0;
};

// Folds strictNumber's success or thrown RuntimeError into one value so table rows can check
// either outcome with plain EXPECT_EQ.
Strict strict(const char* text)
{
    try {
        // Latin-1 is enough because every tested text is plain ASCII.
        return {platform::strictNumber(QString::fromLatin1(text)), 0};
    } catch (const platform::RuntimeError& e) {
        return {0, e.number()};
    }
}

// Pins down which texts the Fahrenheit conversion will read: the whole text must be a number, with
// only surrounding blanks allowed.
TEST(StrictNumberTest, AcceptsAWholeNumberOnly)
{
    // One accepted text and the double it must convert to exactly.
    struct Row {
        const char* text;
        double value;
    };
    // Surrounding spaces and tabs, a leading plus, leading zeros, a bare leading or trailing point
    // and an exponent are all accepted; "1E-400" underflows quietly to 0 instead of failing.
    const Row accepted[] = {
        {"212", 212},     {"-40", -40},      {"98.6", 98.6},    {".5", 0.5},        {"5.", 5},
        {"-.5", -0.5},    {"+7", 7},         {"0", 0},          {"007", 7},         {" 212 ", 212},
        {"\t-3\t", -3},   {"1e2", 100},      {"1.5E+20", 1.5e20}, {"-2.5e-3", -0.0025}, {"1E-400", 0},
        {"0.000000000000001", 1e-15},
    };
    // SCOPED_TRACE names the failing text, since one test covers every row.
    for (const Row& row : accepted) {
        SCOPED_TRACE(row.text);
        const Strict got = strict(row.text);
        EXPECT_EQ(got.error, 0);
        EXPECT_EQ(got.value, row.value);
    }
    // Empty or blank text, a lone sign or point, grouping commas or spaces, doubled or inner
    // signs, hex, an incomplete exponent, a fractional exponent and trailing letters must all
    // raise type mismatch, not a partial value.
    const char* const rejected[] = {
        "", " ", "-", ".", "-.", "+", "1.2.3", "abc", "12abc", "1,5", "1 000", "--5", "1-2",
        "- 5", "1e", "1e+", "e5", "1.5E+2x", "0x10", "1e2.5",
    };
    // Only the error number is checked; value is 0 on every failure path of strict.
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(strict(text).error, platform::kErrTypeMismatch);
    }
    // Too large for a double is the overflow error, not a mismatch.
    EXPECT_EQ(strict("1E+400").error, platform::kErrOverflow);
    // Four hundred nines is about 1e400, past the double range near 1.8e308, so it overflows like
    // "1E+400" even without an exponent.
    EXPECT_EQ(strict(std::string(400, '9').c_str()).error, platform::kErrOverflow);
    // The sign does not change the outcome: a magnitude past the double range is overflow either
    // way.
    EXPECT_EQ(strict("-1e309").error, platform::kErrOverflow);
    // An exponent far below the range underflows to 0 with no error, unlike one far above it.
    EXPECT_EQ(strict("0.0000000001e-400").error, 0);
}

// formatNumber's output must convert back through strictNumber to the same double, including
// exponent forms like 1e-300 and values near the double maximum.
TEST(StrictNumberTest, ReadsBackTheGeneralFormOfANumberOfFifteenDigits)
{
    for (double v : {66.6, -72.0, 1e15, -1.06581410364015e-14, 123456789012345.0, 0.5, 1e-300, 1.7e308}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(platform::strictNumber(platform::formatNumber(v)), v);
    }
}

// ---- The measures in a stand-in window ------------------------------------

// The measure that holds an item, and the unit of the item.
measures_test::ItemUnit ownerOf(const char* item)
{
    // Looks the item up in the measure tables of kWindow; callers check the returned measure
    // against nullptr before using it.
    return measures_test::unitOfItem(kWindow, item);
}

// Drives the window's menu handlers directly on the fixture's host fields (text boxes, labels,
// results) without showing a real window.
class TemperatureUnitsTest : public measures_test::UnitsMenuTest {
protected:
    // Binds the fixture to kWindow's menu items and handlers.
    TemperatureUnitsTest() : UnitsMenuTest(kWindow) {}

    // A measure's selection: its checked source items and disabled target items.
    QString selection(const Measure& m) const
    {
        // Walks the measure's units in table order, so the string lists marks in unit order, not
        // in the order they were set.
        QStringList marks;
        // Both the source and the target item of each unit are checked, so a mark left on a stale
        // unit would show up.
        for (const measures::Unit& u : m.units) {
            // A checked source is written bare, e.g. "FromKlb".
            if (item(u.source.name)->isMenuChecked())
                marks << QString::fromLatin1(u.source.name);
            // A disabled target is prefixed with "!", e.g. "!ToKlb", matching the expected strings
            // in the tests below.
            if (!item(u.target.name)->isEnabled())
                marks << u'!' + QString::fromLatin1(u.target.name);
        }
        // Empty string when nothing is checked or disabled, which is the state of a fresh window.
        return marks.join(u' ');
    }
};

// Marks a row that must fail with the overflow error instead of showing a text.
const char kOverflow[] = "error 6";
// Marks a row that must fail with the type-mismatch error instead of showing a text.
const char kTypeMismatch[] = "error 13";

// Each row starts from a fresh window: source item, typed text, target item;
// the text shown, or kOverflow, kTypeMismatch.
const Conversion kConversions[] = {
    // Force
    {"1", "FromLbF", "ToNewton", " 4.448222"},
    {"1", "FromKGramF", "ToNewton", " 9.80665"},
    {"1", "FromGramF", "ToDyne", " 980.665"},
    {"1", "FromNewton", "ToDyne", " 100000"},
    {"1", "FromJoulePerCm", "ToNewton", " 100"},
    {"1", "FromJoulePerM", "ToNewton", " 1"},
    {"1", "FromKlb", "ToLbF", " 1000"},
    {"16", "FromOzF", "ToLbF", " 1"},
    {"1", "FromTonF", "ToLbF", " 1999.999775"},
    {"1", "FromDyne", "ToTonF", " 0"},
    {"-2.5", "FromKnewton", "ToNewton", "-2500"},
    {"abc", "FromNewton", "ToDyne", " 0"},
    {"", "FromNewton", "ToDyne", " 0"},
    {"10367.48", "FromTonF", "ToDyne", " 9223369484281.75"},
    {"10367.49", "FromTonF", "ToDyne", kOverflow},
    {"-10367.49", "FromTonF", "ToDyne", kOverflow},
    {"20734.96", "FromKlb", "ToDyne", " 9223370522279.03"},
    {"20734.97", "FromKlb", "ToDyne", kOverflow},
    {"92233.72", "FromKnewton", "ToDyne", " 9223372000000"},
    {"92233.73", "FromKnewton", "ToDyne", kOverflow},
    {"922337.2", "FromJoulePerCm", "ToDyne", " 9223372000000"},
    {"922337.21", "FromJoulePerCm", "ToDyne", kOverflow},
    // Pressure
    {"1", "FromAtmosphereStd", "ToPascal", " 101325.000002"},
    {"1", "FromAtmosphereStd", "ToTorr", " 760.0021"},
    {"1", "FromAtmosphereStd", "ToPoundForcePerSqIn", " 14.695949"},
    {"1", "FromAtmosphereStd", "ToBar", " 1.01325"},
    {"1", "FromAtmosphereStd", "ToMillibar", " 1013.25"},
    {"2.5", "FromBar", "ToKilopascal", " 250"},
    {"-1", "FromBar", "ToMillibar", "-1000"},
    {"1", "FromFtOfWater39", "ToInOfWater39", " 12.000008"},
    {"24", "FromInOfWater39", "ToFtOfWater39", " 1.999999"},
    {"1000000000", "FromKilopascal", "ToPascal", " 1000000000000.3"},
    {"1000000", "FromAtmosphereKgf", "ToKgForcePerSqCm", " 1000000.081395"},
    {"1", "FromAtmosphereKgf", "ToKgForcePerSqCm", " 1"},
    {"1", "FromPascal", "ToKilopoundForcePerSqIn", " 0"},
    {"10000000", "FromPascal", "ToKilopoundForcePerSqIn", " 1.450377"},
    {"1", "FromTorr", "ToMmMercury0", " 1"},
    {"1", "FromCmOfWater4", "ToGramFPerSqCm", " 1"},
    {"1", "FromInOfWater60", "ToPascal", " 248.84"},
    {"1", "FromPoundFperSqIn", "ToPascal", " 6894.757"},
    {"1000000", "FromKilopoundForcePerSqIn", "ToPascal", " 6894756999870.85"},
    {"1337737.07", "FromKilopoundForcePerSqIn", "ToPascal", " 9223372027369.22"},
    {"1337737.08", "FromKilopoundForcePerSqIn", "ToPascal", kOverflow},
    {"2000000", "FromKilopoundForcePerSqIn", "ToPascal", kOverflow},
    {"133773", "FromKilopoundForcePerSqIn", "ToDynePerSqCm", " 9223323281437.23"},
    {"133773.7", "FromKilopoundForcePerSqIn", "ToDynePerSqCm", " 9223371544736.23"},
    {"133773.71", "FromKilopoundForcePerSqIn", "ToDynePerSqCm", kOverflow},
    {"133774", "FromKilopoundForcePerSqIn", "ToDynePerSqCm", kOverflow},
    {"-133774", "FromKilopoundForcePerSqIn", "ToDynePerSqCm", kOverflow},
    {"133774", "FromKilopoundForcePerSqIn", "ToMicrobar", kOverflow},
    {"", "FromBar", "ToPascal", " 0"},
    // Celsius to Fahrenheit: the leading number, times 1.8, plus 32, undivided
    {"100", "FromCelsius", "ToFahrenheit", " 212"},
    {"37", "FromCelsius", "ToFahrenheit", " 98.6"},
    {"-40", "FromCelsius", "ToFahrenheit", "-40"},
    {"0", "FromCelsius", "ToFahrenheit", " 32"},
    {"", "FromCelsius", "ToFahrenheit", " 32"},
    {"abc", "FromCelsius", "ToFahrenheit", " 32"},
    {"-", "FromCelsius", "ToFahrenheit", " 32"},
    {"36.6abc", "FromCelsius", "ToFahrenheit", " 97.88"},
    {"1050", "FromCelsius", "ToFahrenheit", " 1922"},
    {"10000", "FromCelsius", "ToFahrenheit", " 18032"},
    {"0.1", "FromCelsius", "ToFahrenheit", " 32.18"},
    {"512409557603025", "FromCelsius", "ToFahrenheit", " 922337203685477"},
    {"512409557603026", "FromCelsius", "ToFahrenheit", kOverflow},
    {"-512409557603060", "FromCelsius", "ToFahrenheit", "-922337203685476"},
    {"-512409557603061", "FromCelsius", "ToFahrenheit", kOverflow},
    // Fahrenheit to Celsius: the whole text, less 32, times 5, over 9
    {"212", "FromFahrenheit", "ToCelsius", " 100"},
    {"0", "FromFahrenheit", "ToCelsius", "-17.777778"},
    {"98.6", "FromFahrenheit", "ToCelsius", " 37"},
    {"451", "FromFahrenheit", "ToCelsius", " 232.777778"},
    {"-40", "FromFahrenheit", "ToCelsius", "-40"},
    {"50", "FromFahrenheit", "ToCelsius", " 10"},
    {"-459.67", "FromFahrenheit", "ToCelsius", "-273.15"},
    {" 212 ", "FromFahrenheit", "ToCelsius", " 100"},
    {"1e2", "FromFahrenheit", "ToCelsius", " 37.777778"},
    {"16602069666370", "FromFahrenheit", "ToCelsius", " 9223372036854.45"},
    {"16602069666371", "FromFahrenheit", "ToCelsius", kOverflow},
    {"-16602069666306", "FromFahrenheit", "ToCelsius", "-9223372036854.45"},
    {"-16602069666307", "FromFahrenheit", "ToCelsius", kOverflow},
    // A difference whose 15-digit text has an exponent is read back whole.
    {"32.00000000000001", "FromFahrenheit", "ToCelsius", " 0"},
    {"1000000000000032", "FromFahrenheit", "ToCelsius", kOverflow},
    {"", "FromFahrenheit", "ToCelsius", kTypeMismatch},
    {"-", "FromFahrenheit", "ToCelsius", kTypeMismatch},
    {".", "FromFahrenheit", "ToCelsius", kTypeMismatch},
    {"1.2.3", "FromFahrenheit", "ToCelsius", kTypeMismatch},
    {"12abc", "FromFahrenheit", "ToCelsius", kTypeMismatch},
    {"abc", "FromFahrenheit", "ToCelsius", kTypeMismatch},
};

} // namespace

// Each row gets a fresh window, so no earlier source, result or message can leak into the next
// row.
TEST_F(TemperatureUnitsTest, TypedTextSourceTargetShownText)
{
    for (const Conversion& row : kConversions) {
        SCOPED_TRACE(std::string("\"") + row.typed + "\" " + row.source + " " + row.target);
        // The target item decides which measure and result value the row concerns.
        const measures_test::ItemUnit owner = ownerOf(row.target);
        ASSERT_NE(owner.measure, nullptr);
        // Rows must pair a source and target of one measure; a cross-measure row would test
        // nothing meaningful.
        ASSERT_EQ(ownerOf(row.source).measure, owner.measure);
        const QString resultName = QString::fromLatin1(owner.measure->resultValue);
        // Seeding the result value with count 70000 lets the error branch prove the value is left
        // as it was.
        const auto fresh = convertAfresh(row, {{resultName, Currency::fromCount(70000)}});

        // The target's name is written to Label3 before converting, so it appears even when the
        // conversion then fails.
        EXPECT_EQ(fresh->host.label3, QString::fromUtf8(owner.unit->target.shown));
        // A result value holds 100 times the shown result, Fahrenheit excepted, as a count of
        // ten-thousandths in a 64-bit integer, so it overflows past 9223372036854775807 / 10000.
        // Example: 92233.72 kN is 9223372000000 dyne, stored as 922337200000000, which fits;
        // 92233.73 gives 922337300000000 and raises error 6.
        if (row.shown == kOverflow || row.shown == kTypeMismatch) {
            // The target is named; the result value and the result box keep
            // what they had.
            const int number = row.shown == kOverflow ? platform::kErrOverflow : platform::kErrTypeMismatch;
            // The result box keeps the text it had before the failed conversion.
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            EXPECT_EQ(fresh->host.results[resultName], Currency::fromCount(70000));
            // Exactly one message is expected, so a handler that reported twice or not at all
            // fails here.
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, platform::errorText(number));
        } else {
            // Shown texts carry a leading space for non-negative numbers and a minus sign
            // otherwise, e.g. " 212" and "-40".
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
            EXPECT_TRUE(desktop.messages.empty());
        }
        // No other result value is touched.
        for (const auto& [name, value] : fresh->host.results) {
            // Only the row's own measure result may be non-zero; the seeded value is under
            // resultName, all others start at zero.
            EXPECT_TRUE(name == resultName || value.count() == 0) << name.toStdString();
        }
    }
}

// Checks the scaling of stored result values against the shown results, across measures, in one
// window.
TEST_F(TemperatureUnitsTest, ResultValuesHoldOneHundredTimesTheResultButFahrenheitItself)
{
    choose("FromLbF");
    host.text1 = QStringLiteral("1");
    choose("ToNewton");
    // 1 lbf shows 4.448222 N; the stored value is 100 times that, 444.8222, which is count 4448222
    // at four decimal places.
    EXPECT_EQ(result("cyForce"), Currency::fromCount(4448222)); // 444.8222
    choose("FromAtmosphereStd");
    choose("ToPascal");
    // 1 atm shows 101325.000002 Pa, so the stored value is 10132500.0002.
    EXPECT_EQ(result("cyPressure"), Currency::fromCount(101325000002)); // 10132500.0002

    choose("FromCelsius");
    host.text1 = QStringLiteral("100");
    choose("ToFahrenheit");
    // 100 °C is 100 x 1.8 + 32 = 212 °F, stored undivided as 212.0000, so count 2120000.
    EXPECT_EQ(result("cyTemperature"), Currency::fromCount(2120000)); // 212
    choose("FromFahrenheit");
    host.text1 = QStringLiteral("212");
    choose("ToCelsius");
    // 212 °F is (212 - 32) x 5 / 9 = 100 °C, stored as 100 x 100 = 10000, so count 100000000.
    EXPECT_EQ(result("cyTemperature"), Currency::fromCount(100000000)); // 10000
    EXPECT_EQ(host.text2, QStringLiteral(" 100"));
    // Temperature conversions leave the force result from the first conversion unchanged.
    EXPECT_EQ(result("cyForce"), Currency::fromCount(4448222));
}

// A target shows its own measure's stored result; with no source chosen in that measure it shows
// that result, 0, whatever else was converted.
TEST_F(TemperatureUnitsTest, EachMeasureShowsOnlyItsOwnResult)
{
    // Before any source of their measure, targets show their own 0.
    for (const char* target : {"ToDyne", "ToPascal", "ToPoundForcePerSqIn", "ToCelsius", "ToFahrenheit"}) {
        SCOPED_TRACE(target);
        // Setting a marker text proves the box is rewritten, not merely left empty.
        host.text2 = QStringLiteral("kept");
        choose(target);
        EXPECT_EQ(host.label3, QString::fromUtf8(ownerOf(target).unit->target.shown));
        EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    }

    choose("FromNewton");
    host.text1 = QStringLiteral("3");
    choose("ToDyne");
    // 3 N is 300000 dyne.
    EXPECT_EQ(host.text2, QStringLiteral(" 300000"));
    // Other measures still have no source: they show their own result, 0.
    choose("ToBar");
    // The target name is still written even though this measure has no source yet.
    EXPECT_EQ(host.label3, QStringLiteral("Bar"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    choose("ToFahrenheit");
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));

    choose("FromBar");
    choose("ToMillibar");
    // The box still holds "3" from before, so 3 bar is 3000 mbar.
    EXPECT_EQ(host.text2, QStringLiteral(" 3000"));
    // Typing converts nothing; the next target converts the text as it is then.
    host.text1 = QStringLiteral("1");
    // Changing text1 alone triggers no conversion.
    EXPECT_EQ(host.text2, QStringLiteral(" 3000"));
    choose("ToKilopascal");
    // The new text "1" is read now: 1 bar is 100 kPa.
    EXPECT_EQ(host.text2, QStringLiteral(" 100"));

    // A force source then a temperature source: Label2 names the last one, and
    // force targets still convert from the force source.
    choose("FromCelsius");
    // Label2 tracks the last chosen source of any measure.
    EXPECT_EQ(host.label2, QStringLiteral("Celsius"));
    choose("ToDyne");
    EXPECT_EQ(host.label2, QStringLiteral("Celsius"));
    // The force source is still Newton and text1 is "1", so 1 N gives 100000 dyne while Label2
    // still reads Celsius.
    EXPECT_EQ(host.text2, QStringLiteral(" 100000"));
    // The stored pressure is the 100 kPa result times 100, 10000, so count 100000000.
    EXPECT_EQ(result("cyPressure"), Currency::fromCount(100000000));
}

// Each source choice checks its own item and disables the same unit's target, and clears marks
// only within its own measure.
TEST_F(TemperatureUnitsTest, CheckMarksAndEnabledStatesStayWithinTheirMeasure)
{
    const Measure& force = measures::forceMeasure();
    const Measure& pressure = measures::pressureMeasure();
    const Measure& temperature = measures::temperatureMeasure();
    // A fresh window has no marks in any measure.
    EXPECT_EQ(selection(force), QString());
    EXPECT_EQ(selection(pressure), QString());
    EXPECT_EQ(selection(temperature), QString());

    choose("FromKlb");
    // Choosing a source also writes its unit name to Label2.
    EXPECT_EQ(selection(force), QStringLiteral("FromKlb !ToKlb"));
    EXPECT_EQ(host.label2, QStringLiteral("Kilopound"));
    choose("FromDyne");
    // A second source in the same measure moves both the check and the disabled target; only one
    // pair is marked at a time.
    EXPECT_EQ(selection(force), QStringLiteral("FromDyne !ToDyne"));

    choose("FromTorr");
    choose("FromBar");
    // Torr then Bar: only the last pressure source remains marked.
    EXPECT_EQ(selection(pressure), QStringLiteral("FromBar !ToBar"));
    EXPECT_EQ(host.label2, QStringLiteral("Bar"));
    choose("FromBar");
    // Choosing the already chosen source leaves the same marks, not a cleared pair.
    EXPECT_EQ(selection(pressure), QStringLiteral("FromBar !ToBar"));
    choose("FromInOfWater60");
    EXPECT_EQ(selection(pressure), QStringLiteral("FromInOfWater60 !ToInOfWater60"));
    // Label2 gets the unit's own text, which need not match the menu caption shown in the tree
    // below.
    EXPECT_EQ(host.label2, QStringLiteral("Inch of Water (60°F)"));
    choose("FromPoundFperSqIn");
    // The disabled target is the same unit's target even though its item name differs in spelling
    // from the source's.
    EXPECT_EQ(selection(pressure), QStringLiteral("FromPoundFperSqIn !ToPoundForcePerSqIn"));
    EXPECT_EQ(host.label2, QStringLiteral("Pound Force per Square Inch"));
    choose("FromGramFPerSqCm");
    EXPECT_EQ(host.label2, QStringLiteral("Gram Force per Sq Centimeter"));

    choose("FromCelsius");
    EXPECT_EQ(selection(temperature), QStringLiteral("FromCelsius !ToCelsius"));
    choose("FromFahrenheit");
    EXPECT_EQ(selection(temperature), QStringLiteral("FromFahrenheit !ToFahrenheit"));
    // A disabled target does nothing.
    host.label3 = QStringLiteral("kept");
    // ToFahrenheit is disabled by the Fahrenheit source, so its handler must not run or touch
    // Label3.
    choose("ToFahrenheit");
    EXPECT_EQ(host.label3, QStringLiteral("kept"));

    // Source choices left the other measures, Label3, the boxes and the results alone.
    EXPECT_EQ(selection(force), QStringLiteral("FromDyne !ToDyne"));
    EXPECT_EQ(selection(pressure), QStringLiteral("FromGramFPerSqCm !ToGramFPerSqCm"));
    // Choosing sources converts nothing, so text2 stays empty and no result value is created.
    EXPECT_EQ(host.text2, QString());
    EXPECT_TRUE(host.results.empty());
}

// Each title item rewrites the ToolBar caption every time its submenu opens, including a repeat of
// the same one.
TEST_F(TemperatureUnitsTest, TitleItemsWriteTheToolBarEachTimeTheyOpen)
{
    // A source is chosen first to prove opening titles does not disturb selections.
    choose("FromBar");
    const std::pair<const char*, const char*> titles[] = {
        {"mnuForce", "            Force Measure"},
        {"mnuSPressure", "            Pressure Measure"},
        {"mnuSPressure", "            Pressure Measure"},
        {"mnuTemperature", "            Temperature Measure"},
    };
    for (const auto& [title, caption] : titles) {
        // Clearing first ensures the caption seen is the one written by this pop-up.
        host.toolBar.clear();
        popUp(title);
        EXPECT_EQ(host.toolBar, QString::fromLatin1(caption));
    }
    // Opening menus changed no selection.
    EXPECT_EQ(selection(measures::pressureMeasure()), QStringLiteral("FromBar !ToBar"));
    // Label3 keeps its initial caption, since no target was chosen.
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
}

// ---- The "&Units" menu -----------------------------------------------------

namespace {

// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)
const char* const kTemperatureWindowUnits = R"tree(mnuForce "&Force" [Force] ToolBar "            Force Measure"
  mnuSourceForce "&Source" [Source]
    FromNewton "From Newton" [Newton] Label2 Newton
    FromDyne "From Dyne" [Dyne] Label2 Dyne
    FromJoulePerM "From Joule per Meter" [Joule per Meter] Label2 Joule per Meter
    FromJoulePerCm "From Joule per Centimeter" [Joule per Centimeter] Label2 Joule per Centimeter
    FromGramF "From Gram Force" [Gram Force] Label2 Gram Force
    FromKGramF "From Kilogram Force" [Kilogram Force] Label2 Kilogram Force
    FromKnewton "From Kilonewton" [Kilonewton] Label2 Kilonewton
    FromKlb "From Kilopound" [Kilopound] Label2 Kilopound
    FromOzF "From Ounce Force" [Ounce Force] Label2 Ounce Force
    FromLbF "From Pound Force" [Pound Force] Label2 Pound Force
    FromPoundal "From Poundal" [Poundal] Label2 Poundal
    FromTonF "From Ton Force" [Ton Force] Label2 Ton Force
  ---- mnuSepForceUnits
  mnuTargetForce "&Target" [Target]
    ToNewton "To Newton" [Newton] Label3 Newton
    ToDyne "To Dyne" [Dyne] Label3 Dyne
    ToJoulePerM "To Joule per Meter" [Joule per Meter] Label3 Joule per Meter
    ToJoulePerCm "To Joule per Centimeter" [Joule per Centimeter] Label3 Joule per Centimeter
    ToGramF "To Gram Force" [Gram Force] Label3 Gram Force
    ToKGramF "To Kilogram Force" [Kilogram Force] Label3 Kilogram Force
    ToKnewton "To Kilonewton" [Kilonewton] Label3 Kilonewton
    ToKlb "To Kilopound" [Kilopound] Label3 Kilopound
    ToOzF "To Ounce Force" [Ounce Force] Label3 Ounce Force
    ToLbF "To Pound Force" [Pound Force] Label3 Pound Force
    ToPoundal "To Poundal" [Poundal] Label3 Poundal
    ToTonF "To Ton Force" [Ton Force] Label3 Ton Force
---- mnuSepForce
mnuSPressure "&Pressure" [Pressure] ToolBar "            Pressure Measure"
  mnuSourcePressure "&Source" [Source]
    FromPascal "From Pascal" [Pascal] Label2 Pascal
    FromAtmosphereStd "From Atmosphere (Standard)" [Atmosphere (Standard)] Label2 Atmosphere (Standard)
    FromAtmosphereKgf "From Atmosphere (kgf/cm²)" [Atmosphere (kgf/cm²)] Label2 Atmosphere (kgf/cm²)
    FromBar "From Bar" [Bar] Label2 Bar
    FromCmOfMercury0 "From Centimeter of Mercury (0°C)" [Centimeter of Mercury (0°C)] Label2 Centimeter of Mercury (0°C)
    FromCmOfWater4 "From Centimeter of Water (4°C)" [Centimeter of Water (4°C)] Label2 Centimeter of Water (4°C)
    FromDynePerSqCm "From Dyne per Square Centimeter" [Dyne per Square Centimeter] Label2 Dyne per Square Centimeter
    FromFtOfWater39 "From Foot of Water (39.2°F)" [Foot of Water (39.2°F)] Label2 Foot of Water (39.2°F)
    FromGramFPerSqCm "From Gram Force per Square Centimeter" [Gram Force per Sq Centimeter] Label2 Gram Force per Sq Centimeter
    FromInOfMercury32 "From Inch of Mercury (32°F)" [Inch of Mercury (32°F)] Label2 Inch of Mercury (32°F)
    FromInOfMercury60 "From Inch of Mercury (60°F)" [Inch of Mercury (60°F)] Label2 Inch of Mercury (60°F)
    FromInOfWater39 "From Inch of Water (39.2°F)" [Inch of Water (39.2°F)] Label2 Inch of Water (39.2°F)
    FromInOfWater60 "From Inch of Water (60°)" [ Inch of Water (60°)] Label2 Inch of Water (60°F)
    FromKgForcePerSqCm "From Kilogram Force per Square Centimeter" [Kilogram Force per Sq Centimeter] Label2 Kilogram Force per Sq Centimeter
    FromKgForcePerSqMeter "From Kilogram Force per Square Meter" [Kilogram Force per Sq Meter] Label2 Kilogram Force per Sq Meter
    FromKilopascal "From Kilopascal" [Kilopascal] Label2 Kilopascal
    FromKilopoundForcePerSqIn "From Kilopound Force per Square Inch" [Kilopound Force per Sq Inch] Label2 Kilopound Force per Sq Inch
    FromMicrobar "From Microbar" [Microbar] Label2 Microbar
    FromMillibar "From Millibar" [Millibar] Label2 Millibar
    FromMmMercury0 "From Millimeter of Mercury (0°C)" [Millimeter of Mercury (0°C)] Label2 Millimeter of Mercury (0°C)
    FromPoundalPerSqFt "From Poundal per Square Foot" [Poundal per Square Foot] Label2 Poundal per Square Foot
    FromPoundForcePerSqFt "From Pound Force per Square Foot" [Pound Force per Square Foot] Label2 Pound Force per Square Foot
    FromPoundFperSqIn "From Pound Froce per Square Inch" [Pound Force per Square Inch] Label2 Pound Force per Square Inch
    FromTorr "From Torr" [Torr] Label2 Torr
  ---- mnuSepPressureUnits
  mnuTargetPressure "&Target" [Target]
    ToPascal "To Pascal" [Pascal] Label3 Pascal
    ToAtmosphereStd "To Atmosphere (Standard)" [Atmosphere (Standard)] Label3 Atmosphere (Standard)
    ToAtmosphereKgf "To Atmosphere (kgf/cm²)" [Atmosphere (kgf/cm²)] Label3 Atmosphere (kgf/cm²)
    ToBar "To Bar" [Bar] Label3 Bar
    ToCmOfMercury0 "To Centimeter of Mercury (0°C)" [Centimeter of Mercury (0°C)] Label3 Centimeter of Mercury (0°C)
    ToCmOfWater4 "To Centimeter of Water (4°C)" [Centimeter of Water (4°C)] Label3 Centimeter of Water (4°C)
    ToDynePerSqCm "To Dyne per Square Centimeter" [Dyne per Square Centimeter] Label3 Dyne per Square Centimeter
    ToFtOfWater39 "To Foot of Water (39.2°F)" [Foot of Water (39.2°F)] Label3 Foot of Water (39.2°F)
    ToGramFPerSqCm "To Gram Force per Square Centimeter" [Gram Force per Sq Centimeter] Label3 Gram Force per Sq Centimeter
    ToInOfMercury32 "To Inch of Mercury (32°F)" [Inch of Mercury (32°F)] Label3 Inch of Mercury (32°F)
    ToInOfMercury60 "To Inch of Mercury (60°F)" [Inch of Mercury (60°F)] Label3 Inch of Mercury (60°F)
    ToInOfWater39 "To Inch of Water (39.2°F)" [Inch of Water (39.2°F)] Label3 Inch of Water (39.2°F)
    ToInOfWater60 "To Inch of Water (60°F)" [Inch of Water (60°F)] Label3 Inch of Water (60°F)
    ToKgForcePerSqCm "To Kilogram Force per Square Centimeter" [Kilogram Force per Sq Centimeter] Label3 Kilogram Force per Sq Centimeter
    ToKgForcePerSqMeter "To Kilogram Force per Square Meter" [Kilogram Force per Sq Meter] Label3 Kilogram Force per Sq Meter
    ToKilopascal "To Kilopascal" [Kilopascal] Label3 Kilopascal
    ToKilopoundForcePerSqIn "To Kilopound Force per Square Inch" [Kilopound Force per Sq Inch] Label3 Kilopound Force per Sq Inch
    ToMicrobar "To Microbar" [Microbar] Label3 Microbar
    ToMillibar "To Millibar" [Millibar] Label3 Millibar
    ToMmMercury0 "To Millimeter of Mercury (0°C)" [Millimeter of Mercury (0°C)] Label3 Millimeter of Mercury (0°C)
    ToPoundalPerSqFt "To Poundal per Square Foot" [Poundal per Square Foot] Label3 Poundal per Square Foott
    ToPoundForcePerSqFt "To Pound Force per Square Foot" [Pound Force per Square Foot] Label3 Pound Force per Square Foot
    ToPoundForcePerSqIn "To Pound Force per Square Inch" [Pound Force per Square Inch] Label3 Pound Force per Square Ichn
    ToTorr "To Torr" [Torr] Label3 Torr
---- mnuSepPressure
mnuTemperature "&Temperature" [Temperature] ToolBar "            Temperature Measure"
  FromTemperature "&Source" [Source ]
    FromFahrenheit "From Fahrenheit" [Fahrenheit] Label2 Fahrenheit
    FromCelsius "From Celsius" [Celsius] Label2 Celsius
  ---- mnuSepTemperatureUnits
  ToTemperature "&Target" [Target ]
    ToFahrenheit "To Fahrenheit" [Fahrenheit] Label3 Fahrenheit
    ToCelsius "To Celsius" [Celsius] Label3 Celsius
)tree";

// GUI fixture only; the window under test is created inside the test body.
class TemperatureMenuTest : public testing_support::GuiTest {};

} // namespace

TEST_F(TemperatureMenuTest, UnitsMenuAsTheUserSeesIt)
{
    // A freshly created window, so the tree shows no choices made.
    measures_test::FreshWindow fresh(kWindow);
    // Collects, per item, the caption each handler writes, for the outline's trailing text.
    const auto texts = measures_test::writtenTexts(kWindow);
    // Compares the whole menu tree line by line: names, captions, tags, separators and the text
    // each handler writes to Label2, Label3 or ToolBar.
    measures_test::expectSameLines(measures_test::outline(fresh.units, fresh.host, texts), kTemperatureWindowUnits);
    // Nothing is checked or disabled until a source is chosen.
    measures_test::expectNothingChosen(fresh.units);
}

// ---- Factors ---------------------------------------------------------------

namespace {

// The force units' published values, in units.source order, as the measure must hold them in text.
const PublishedValue kForceValues[] = {
    {"FromNewton", "1"}, {"FromDyne", "0.00001"}, {"FromJoulePerM", "1"}, {"FromJoulePerCm", "100"},
    {"FromGramF", "0.009806649999788"}, {"FromKGramF", "9.806649999788"}, {"FromKnewton", "1000"},
    {"FromKlb", "4448.221999116"}, {"FromOzF", "0.2780139000027"}, {"FromLbF", "4.448221999116"},
    {"FromPoundal", "0.1382550000062"}, {"FromTonF", "8896.442997027"},
};

// The pressure units' published values, in units.source order.
const PublishedValue kPressureValues[] = {
    {"FromPascal", "1"}, {"FromAtmosphereStd", "101325.000001644"}, {"FromAtmosphereKgf", "98066.5079800199"},
    {"FromBar", "100000"}, {"FromCmOfMercury0", "1333.22000003415"}, {"FromCmOfWater4", "98.0664999978774"},
    {"FromDynePerSqCm", "0.1"}, {"FromFtOfWater39", "2989.06999984845"}, {"FromGramFPerSqCm", "98.0664999978774"},
    {"FromInOfMercury32", "3386.39000052007"}, {"FromInOfMercury60", "3376.85000009833"},
    {"FromInOfWater39", "249.089000012747"}, {"FromInOfWater60", "248.839999990843"},
    {"FromKgForcePerSqCm", "98066.4999978774"}, {"FromKgForcePerSqMeter", "9.80665002863885"},
    {"FromKilopascal", "1000.0000000003"}, {"FromKilopoundForcePerSqIn", "6894756.99987085"},
    {"FromMicrobar", "0.1"}, {"FromMillibar", "100"}, {"FromMmMercury0", "133.322000003413"},
    {"FromPoundalPerSqFt", "1.4881639999087"}, {"FromPoundForcePerSqFt", "47.880259996266"},
    {"FromPoundFperSqIn", "6894.75699987085"}, {"FromTorr", "133.322000003415"},
};

// Factors compared exactly, including the extremes and pairs near the overflow boundaries in the
// conversion table; each is 100 x v(source) / v(target) after rounding, e.g. FromKlb to ToLbF is
// 100 x 4448.221999116 / 4.448221999116 = 100000.
const PublishedFactor kTellingFactors[] = {
    {"FromLbF", "ToNewton", 444.8221999116},
    {"FromNewton", "ToDyne", 10000000},
    {"FromKlb", "ToLbF", 100000},
    {"FromTonF", "ToLbF", 199999.977492},
    {"FromTonF", "ToDyne", 88964429970.27},
    {"FromDyne", "ToTonF", 1.124044745e-7},
    {"FromKilopoundForcePerSqIn", "ToDynePerSqCm", 6894756999.87085},
    {"FromKilopoundForcePerSqIn", "ToMicrobar", 6894756999.87085},
    {"FromKilopoundForcePerSqIn", "ToPascal", 689475699.987085},
    {"FromDynePerSqCm", "ToKilopoundForcePerSqIn", 0.000001450377439},
    {"FromMicrobar", "ToKilopoundForcePerSqIn", 0.000001450377439},
};

// The measure's values are the published ones, and every factor lies within
// `bound` (relative) of 100 x v(S) / v(T), worked out here in long double.
void expectValuesAndFactors(const Measure& m, std::span<const PublishedValue> published, double bound)
{
    // Unit counts must match before indexing published by unit position.
    ASSERT_EQ(m.units.size(), published.size());
    for (std::size_t i = 0; i < published.size(); ++i) {
        EXPECT_STREQ(m.units[i].source.name, published[i].name);
        // The value is compared as text, so a change in written digits fails even if the number is
        // equal.
        EXPECT_STREQ(m.units[i].value, published[i].value) << published[i].name;
    }
    double worst = 0;
    // Checks every ordered pair of units, so both directions of each pair are bounded.
    for (int s = 0; s < m.unitCount(); ++s) {
        for (int t = 0; t < m.unitCount(); ++t) {
            if (s == t) {
                // A unit to itself has factor 0, not 100; its target item is disabled when the
                // source is chosen.
                EXPECT_EQ(m.factor(s, t), 0.0);
                continue;
            }
            // Long double quotient of the published texts, e.g. FromLbF to ToNewton is 100 x
            // 4.448221999116 / 1 = 444.8221999116.
            const long double exact = 100.0L * std::strtold(published[static_cast<std::size_t>(s)].value, nullptr)
                / std::strtold(published[static_cast<std::size_t>(t)].value, nullptr);
            // Relative error, so tiny factors such as 1.124044745e-7 are held to the same standard
            // as large ones.
            const double relative = static_cast<double>(std::fabs((m.factor(s, t) - exact) / exact));
            // Reports the pair by unit key so a failing pair can be found in the table.
            EXPECT_LT(relative, bound) << m.units[s].key << " -> " << m.units[t].key;
            // Tracks the largest departure for the check that follows.
            worst = std::max(worst, relative);
        }
    }
    // The constants are rounded, not the quotients themselves.
    EXPECT_GT(worst, 0.0);
}

} // namespace

TEST(TemperatureFactorsTest, ForceAndPressureFollowTheirUnitValues)
{
    const Measure& force = measures::forceMeasure();
    const Measure& pressure = measures::pressureMeasure();
    // Force factors are rounded to 13 significant digits, so their bound is looser than
    // pressure's.
    expectValuesAndFactors(force, kForceValues, 4e-13);
    expectValuesAndFactors(pressure, kPressureValues, 1e-12);

    // Rounded to 13 and 15 significant digits, with no pair departing.
    ASSERT_NE(force.rule, nullptr);
    ASSERT_NE(pressure.rule, nullptr);
    EXPECT_EQ(force.rule->digits, 13);
    EXPECT_EQ(pressure.rule->digits, 15);
    EXPECT_TRUE(force.rule->exceptions.empty());
    EXPECT_TRUE(pressure.rule->exceptions.empty());

    for (const PublishedFactor& f : kTellingFactors) {
        // A source not found in force is taken to be a pressure unit; every source in
        // kTellingFactors belongs to one of the two.
        const Measure& m = measures_test::unitIndexOfItem(force, f.source) >= 0 ? force : pressure;
        // Exact equality: the factor table must hold precisely the rounded value listed.
        EXPECT_EQ(measures_test::factorOf(m, f.source, f.target), f.factor) << f.source << " -> " << f.target;
    }

    // The largest and smallest factors of each measure.
    for (const Measure* m : {&force, &pressure}) {
        double largest = 0;
        double smallest = std::numeric_limits<double>::max();
        for (double f : m->factors) {
            if (f != 0) {
                largest = std::max(largest, f);
                smallest = std::min(smallest, f);
            }
        }
        const bool isForce = m == &force;
        // Force's largest is FromTonF to ToDyne, pressure's is FromKilopoundForcePerSqIn to the
        // dyne-per-area units, as listed in kTellingFactors.
        EXPECT_EQ(largest, isForce ? 88964429970.27 : 6894756999.87085);
        EXPECT_EQ(smallest, isForce ? 1.124044745e-7 : 0.000001450377439);
    }
}

TEST(TemperatureFactorsTest, TemperatureConvertsByFormulaOnly)
{
    const Measure& temperature = measures::temperatureMeasure();
    // No rounding rule, because no temperature factor is computed.
    EXPECT_EQ(temperature.rule, nullptr);
    ASSERT_EQ(temperature.unitCount(), 2);
    for (const measures::Unit& u : temperature.units)
        EXPECT_NE(u.formula, nullptr) << u.key;
    // The stored Fahrenheit result equals the shown one: 212 °F is kept as 212.
    EXPECT_EQ(temperature.units[0].shownDivisor, 1.0);   // Fahrenheit, undivided
    // The stored Celsius result is 100 times the shown one: 100 °C is kept as 10000.
    EXPECT_EQ(temperature.units[1].shownDivisor, 100.0); // Celsius
    // The factor table exists but is all zeros, so any lookup yields no scaling.
    for (double f : temperature.factors)
        EXPECT_EQ(f, 0.0);
}

// ---- The real window -------------------------------------------------------

namespace {

// Drives the real ConverterWindow through its widgets and the ToolBar pop-up menu.
class TemperatureWindowTest : public measures_test::ConverterWindowTest {
protected:
    TemperatureWindowTest() : ConverterWindowTest(kWindow) {}

    // A right press on ToolBar, answered with the item at the end of the path.
    void choose(ConverterWindow& w, const char* title, const char* submenu, const char* item)
    {
        // Builds the title, submenu, item path the pop-up is answered with.
        ConverterWindowTest::choose(w, measures_test::path({title, submenu, item}));
    }
};

} // namespace

TEST_F(TemperatureWindowTest, ConvertsThroughThePopupMenu)
{
    ConverterWindow& w = window();
    // Counts are the raw ten-thousandths of each result value; all start at 0.
    EXPECT_EQ(count(w, "cyForce"), 0);
    EXPECT_EQ(count(w, "cyPressure"), 0);
    EXPECT_EQ(count(w, "cyTemperature"), 0);

    openTitle(w, "mnuForce");
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Force Measure"));
    choose(w, "mnuForce", "mnuSourceForce", "FromLbF");
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Pound Force"));
    EXPECT_TRUE(item(w, "FromLbF")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToLbF")->isEnabled());
    // Typing key by key into the real box, then converting, shows that typed text is read at
    // conversion time.
    QTest::keyClicks(&w.text1(), QStringLiteral("1"));
    choose(w, "mnuForce", "mnuTargetForce", "ToNewton");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Newton"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 4.448222"));
    // Stored as 100 x 4.448222 = 444.8222, count 4448222.
    EXPECT_EQ(count(w, "cyForce"), 4448222);

    openTitle(w, "mnuSPressure");
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Pressure Measure"));
    choose(w, "mnuSPressure", "mnuSourcePressure", "FromAtmosphereStd");
    choose(w, "mnuSPressure", "mnuTargetPressure", "ToPoundForcePerSqIn");
    // Label3 shows the unit's own text, which need not equal the menu caption.
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Pound Force per Square Ichn"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 14.695949"));
    choose(w, "mnuSPressure", "mnuTargetPressure", "ToPoundalPerSqFt");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Poundal per Square Foott"));

    openTitle(w, "mnuTemperature");
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Temperature Measure"));
    choose(w, "mnuTemperature", "FromTemperature", "FromCelsius");
    // setText replaces the box's text without typing; the conversion reads whichever text is
    // there.
    w.text1().setText(QStringLiteral("37"));
    choose(w, "mnuTemperature", "ToTemperature", "ToFahrenheit");
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Fahrenheit"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 98.6"));
    // 37 x 1.8 + 32 = 98.6, stored undivided, so count 986000.
    EXPECT_EQ(count(w, "cyTemperature"), 986000);
    choose(w, "mnuTemperature", "FromTemperature", "FromFahrenheit");
    w.text1().setText(QStringLiteral("98.6"));
    choose(w, "mnuTemperature", "ToTemperature", "ToCelsius");
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 37"));
    // 37 °C stored as 100 x 37 = 3700, count 37000000.
    EXPECT_EQ(count(w, "cyTemperature"), 37000000);

    // Later measures did not change the force result.
    EXPECT_EQ(count(w, "cyForce"), 4448222);
    EXPECT_TRUE(desktop.messages.empty());
    // The trace stack must be empty once every handler has returned.
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// A failed conversion reports through the error window and leaves the result box and stored result
// as they were.
TEST_F(TemperatureWindowTest, ErrorsGoToTheErrorWindowAndKeepTheResult)
{
    ConverterWindow& w = window();
    choose(w, "mnuForce", "mnuSourceForce", "FromTonF");
    w.text1().setText(QStringLiteral("10367.48"));
    choose(w, "mnuForce", "mnuTargetForce", "ToDyne");
    // 10367.48 tonf is the largest two-decimal value in the conversion table that still fits once
    // stored at 100 times.
    ASSERT_EQ(w.text2().text(), QStringLiteral(" 9223369484281.75"));
    const std::int64_t force = count(w, "cyForce");

    // Overflow of the result value.
    w.text1().setText(QStringLiteral("-10367.49"));
    // The closer is armed before the failing choice, so the modal error window is closed when it
    // appears and its content recorded.
    auto report = closeNextErrorWindow();
    choose(w, "mnuForce", "mnuTargetForce", "ToDyne");
    ASSERT_TRUE(report->shown);
    // -10367.49 tonf overflows the stored result just as +10367.49 does.
    EXPECT_EQ(report->number, QStringLiteral("6"));
    EXPECT_EQ(report->text, QStringLiteral("Overflow"));
    // The report shows the handler stack when the error was raised: the ToolBar press, then the
    // ToDyne handler marked with ">>".
    EXPECT_EQ(report->stack, (QStringList{QStringLiteral(" \t \t+\tTEMPERAT(ToolBar_MouseDown)"),
                                             QStringLiteral(">>\t>>\t+\tTEMPERAT(ToDyne_Click)")}));
    // Label3 is written before the overflow, as in the fixture test.
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Dyne"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223369484281.75"));
    EXPECT_EQ(count(w, "cyForce"), force);
    // The failed handler must still leave the trace stack empty.
    EXPECT_TRUE(trace::currentStack().isEmpty());

    // A Fahrenheit text that is not a number.
    choose(w, "mnuTemperature", "FromTemperature", "FromFahrenheit");
    w.text1().setText(QStringLiteral("212"));
    choose(w, "mnuTemperature", "ToTemperature", "ToCelsius");
    // 212 °F is 100 °C, the value the failing texts below must not disturb.
    ASSERT_EQ(w.text2().text(), QStringLiteral(" 100"));
    for (const char* text : {"-", ".", "1.2.3"}) {
        SCOPED_TRACE(text);
        w.text1().setText(QString::fromLatin1(text));
        // Resetting Label3 lets each pass show that ToCelsius writes its name before the text is
        // rejected.
        w.label3().setCaption(QStringLiteral("Target Units"));
        report = closeNextErrorWindow();
        // Choosing an already enabled target again converts again; no source change is needed.
        choose(w, "mnuTemperature", "ToTemperature", "ToCelsius");
        ASSERT_TRUE(report->shown);
        EXPECT_EQ(report->number, QStringLiteral("13"));
        EXPECT_EQ(report->text, QStringLiteral("Type mismatch"));
        // Only the last stack entry is checked, since it names the handler that raised error 13.
        EXPECT_TRUE(report->stack.last().endsWith(QStringLiteral("+\tTEMPERAT(ToCelsius_Click)")));
        EXPECT_EQ(w.label3().caption(), QStringLiteral("Celsius"));
        EXPECT_EQ(w.text2().text(), QStringLiteral(" 100"));
        // Still count 100000000 from 100 °C stored at 100 times.
        EXPECT_EQ(count(w, "cyTemperature"), 100000000);
    }
    EXPECT_FALSE(item(w, "FromCelsius")->isMenuChecked());
    EXPECT_TRUE(item(w, "FromFahrenheit")->isMenuChecked());
    EXPECT_EQ(count(w, "cyForce"), force);
    // In the real window errors go only to the error window, not to desktop.messages as in the
    // fixture tests.
    EXPECT_TRUE(desktop.messages.empty()) << "reported in the error window only";

    // The window goes on.
    w.text1().setText(QStringLiteral("451"));
    // After three rejections, a valid text converts normally: (451 - 32) x 5 / 9 = 232.777778.
    choose(w, "mnuTemperature", "ToTemperature", "ToCelsius");
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 232.777778"));
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_F(TemperatureWindowTest, EraseThenConvertReadsTheEmptyBox)
{
    ConverterWindow& w = window();
    // Pressure converts through its factor table, and an empty box reads as 0.
    choose(w, "mnuSPressure", "mnuSourcePressure", "FromBar");
    w.text1().setText(QStringLiteral("5"));
    choose(w, "mnuSPressure", "mnuTargetPressure", "ToPascal");
    ASSERT_EQ(w.text2().text(), QStringLiteral(" 500000"));
    // Erase clears both boxes but leaves the stored results.
    w.button(converter::ButtonRole::Erase).click();
    EXPECT_EQ(w.text1().text(), QString());
    EXPECT_EQ(w.text2().text(), QString());
    // 500000 Pa stored as 100 times, 50000000, so count 500000000000 survives the erase.
    EXPECT_EQ(count(w, "cyPressure"), 500000000000);
    choose(w, "mnuSPressure", "mnuTargetPressure", "ToPascal");
    // The empty box converts as 0 for a factor-table measure.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0"));

    // Celsius reads as 0 and gives 32; Fahrenheit will not read an empty box.
    choose(w, "mnuTemperature", "FromTemperature", "FromCelsius");
    choose(w, "mnuTemperature", "ToTemperature", "ToFahrenheit");
    // Celsius reads the leading number of an empty box as 0, giving 0 x 1.8 + 32 = 32.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 32"));
    choose(w, "mnuTemperature", "FromTemperature", "FromFahrenheit");
    // The error window must be handled before the choice, since Fahrenheit rejects the empty box.
    auto report = closeNextErrorWindow();
    choose(w, "mnuTemperature", "ToTemperature", "ToCelsius");
    ASSERT_TRUE(report->shown);
    EXPECT_EQ(report->number, QStringLiteral("13"));
    // The 32 from the Celsius conversion is kept after the failure.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 32"));
    // Fahrenheit is stored undivided, so 32 is count 320000.
    EXPECT_EQ(count(w, "cyTemperature"), 320000);
}

// Hiding and showing the window again keeps marks and stored results; reloading it clears every
// selection.
TEST_F(TemperatureWindowTest, HidingKeepsSelectionsAndResultsUnloadingForgetsSelections)
{
    ConverterWindow* w = &window();
    choose(*w, "mnuForce", "mnuSourceForce", "FromKlb");
    choose(*w, "mnuSPressure", "mnuSourcePressure", "FromTorr");
    choose(*w, "mnuTemperature", "FromTemperature", "FromCelsius");
    w->text1().setText(QStringLiteral("2"));
    // Only force is converted; the other two sources are just selected.
    choose(*w, "mnuForce", "mnuTargetForce", "ToLbF");
    // 2 kilopound is 2000 lbf, using the factor 100000 from kTellingFactors.
    ASSERT_EQ(w->text2().text(), QStringLiteral(" 2000"));

    w->hideForm();
    // window() is called again after hiding; the marks are then read from what it returns.
    w = &window();
    EXPECT_TRUE(item(*w, "FromKlb")->isMenuChecked());
    EXPECT_TRUE(item(*w, "FromTorr")->isMenuChecked());
    // The Celsius source still disables its own target after the hide.
    EXPECT_FALSE(item(*w, "ToCelsius")->isEnabled());
    // Stored as 100 x 2000 = 200000, count 2000000000.
    EXPECT_EQ(count(*w, "cyForce"), 2000000000);

    // reloaded yields a new window reference, and the old pointer is replaced with it.
    w = &reloaded(*w);
    // After unloading no item is checked or disabled, as in a fresh window.
    measures_test::expectNothingChosen(w->unitsMenu());
}
