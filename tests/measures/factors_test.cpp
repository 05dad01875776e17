// The scaled factors the target handlers multiply by, checked against the
// published factor table (Angle) or against the rule that the unit values give,
// computed here in exact decimal arithmetic; and the soundness of every
// registered measure table.
#include "measures_fixture.h"

#include "measures/length_window.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <span>
#include <string>

using measures::Measure;
using measures::MenuKind;
using measures_test::Decimal;
using measures_test::parseDecimal;
using measures_test::PublishedFactor;
using measures_test::PublishedValue;

namespace {

// 100 x a / b rounded half-even to `digits` significant digits, as the double
// nearest to that decimal.
double ruleFactor(const char* source, const char* target, int digits)
{
    // Decimal keeps a value as integer digits and a decimal exponent, so the quotient's digits
    // come from a.digits / b.digits and its scale from the two exponents, added back at the end.
    const Decimal a = parseDecimal(source);
    const Decimal b = parseDecimal(target);
    // Significant digits of a.digits / b.digits by long division.
    std::string sig;
    int lead = -1; // decimal exponent of the first significant digit
    // The integer part of the quotient, when nonzero, gives the first significant digits at once;
    // lead is then one less than its digit count, for q = 8333 it is 3.
    const std::uint64_t q = a.digits / b.digits;
    std::uint64_t r = a.digits % b.digits;
    if (q > 0) {
        sig = std::to_string(q);
        lead = static_cast<int>(sig.size()) - 1;
    }
    // Collects one digit past `digits`, the guard digit that decides the rounding. For 254 / 3048
    // at 15 digits: q is 0 and r 254; the first digit is 0, which lowers lead to -2 and is
    // dropped; then come 8 and fifteen 3s, sixteen digits in all.
    while (static_cast<int>(sig.size()) < digits + 1) {
        // 10 x r by repeated addition: r < b.digits, so no step overflows even
        // for a divisor of 19 digits.
        int next = 0;
        std::uint64_t tenfold = 0;
        for (int i = 0; i < 10; ++i) {
            tenfold += r;
            // Each time the running sum reaches the divisor it is reduced and counted, so next
            // ends as floor(10 r / b.digits) and tenfold as the new remainder.
            if (tenfold >= b.digits) {
                tenfold -= b.digits;
                ++next;
            }
        }
        r = tenfold;
        const auto digit = static_cast<char>('0' + next);
        // Leading zeros are not significant: each one moves the first significant digit one place
        // lower instead of entering sig.
        if (sig.empty() && digit == '0') {
            --lead;
            continue;
        }
        sig.push_back(digit);
    }
    // Sticky records whether anything nonzero lies past the guard digit, in the remainder or in
    // digits of q beyond digits + 1, so a guard 5 is a true tie only when sticky is false.
    bool sticky = r != 0;
    for (std::size_t i = static_cast<std::size_t>(digits) + 1; i < sig.size(); ++i)
        sticky = sticky || sig[i] != '0';
    // m is the significand cut to `digits` digits; in the example m = 833333333333333 and the
    // guard digit 3 leaves it as it is.
    std::uint64_t m = std::stoull(sig.substr(0, static_cast<std::size_t>(digits)));
    const int next = sig[static_cast<std::size_t>(digits)] - '0';
    // Half-even: a guard above 5 rounds up, a 5 rounds up when more follows or m is odd, and a
    // lone 5 after an even m is dropped.
    if (next > 5 || (next == 5 && (sticky || m % 2 == 1)))
        ++m;
    // lead - digits + 1 is the exponent of m's last digit, the two exponents restore the scale and
    // 2 is the factor 100. In the example, with equal exponents, -2 - 15 + 1 + 0 + 2 = -14, so
    // 833333333333333e-14 = 8.33333333333333, as RuleArithmeticMatchesPublishedConstants expects.
    const int exponent = lead - digits + 1 + a.exponent - b.exponent + 2;
    const std::string text = std::to_string(m) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// 17 significant digits print any double in a form that reads back to the same double, so a
// mismatch in a trace shows even its last bits.
std::string exact(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Collects every measure listed in any window's Units entries, skipping entries without one, which
// are separators; the order follows windowMeasures.
std::vector<const Measure*> registeredMeasures()
{
    std::vector<const Measure*> all;
    for (const measures::WindowMeasures& window : measures::windowMeasures()) {
        for (const measures::UnitsEntry& entry : window.units) {
            if (entry.measure)
                all.push_back(entry.measure);
        }
    }
    return all;
}

// The Angle factors as published, row = source, column = target, in menu order.
const char* const kAngleTable = R"(
| Radian |  | 5729.57795130823 | 343774.6873 | 20626479.82 | 15.9154943091896 | 101860 | 6366.1977236758 | 636619.9048 | 63.6619772367582 |
| Degree | 1.745328999865 |  | 5999.999311642 | 359999.9339498 | 0.2777777497071 | 1777.792119263 | 111.1111181739 | 11111.11181739 | 1.11111111111111 |
| Minute | 0.02908882000167 | 1.666666857877 |  | 5999.999587521 | 0.004629629692925 | 29.6298720537 | 1.851852182021 | 185.1852182021 | 0.01851852182021 |
| Second | 0.0004848137000238 | 0.0277777828742448 | 1.666666781244 |  | 7.71605001866e-5 | 0.4938312348442 | 0.03086420515549 | 3.086420515549 | 0.0003086420515549 |
| Revolution | 628.3185034459 | 36000.0036379602 | 2159999.970469 | 129599989.3186 |  | 640005.2276098 | 40000.00658479 | 4000000.658479 | 400.0000658479 |
| Mil | 0.09817396426468 | 5.62495462301047 | 337.4972386609 | 20249.83292755 | 0.01562487237385 |  | 6.2499499784 | 624.99499784 | 0.06249949978402 |
| Grade | 1.570796000031 | 89.99999427914 | 5399.999037227 | 323999.9199597 | 0.2499999588451 | 1600.012805632 |  | 10000 | 1 |
| Centigrade | 0.01570796000031 | 0.899999942791414 | 53.99999037227 | 3239.999199597 | 0.002499999588451 | 16.00012805632 | 1 |  | 0.01 |
| Quadrant | 157.0796000031 | 8999.99942791414 | 539999.9037227 | 32399991.99597 | 24.99999588451 | 160001.2805632 | 9999.99999999997 | 1000000 |  |
)";

} // namespace

TEST(FactorsTest, AngleFactorsAreThePublishedTable)
{
    measures_test::expectPublishedTable(measures::angleMeasure(), kAngleTable);
}

// For every measure with a rule, each ordered pair of different units must hold either ruleFactor
// of their unit values at the rule's digits or, for a listed exception, the listed factor. Pairs
// of a unit with itself are skipped.
TEST(FactorsTest, RuleFactorsAreExactlyTheRoundedRuleOrTheListedException)
{
    int checkedMeasures = 0;
    for (const Measure* measure : registeredMeasures()) {
        if (!measure->rule)
            continue;
        ++checkedMeasures;
        // Finds the exception for a pair by comparing both unit keys; null when the pair is not
        // listed.
        const auto exception = [&](int s, int t) -> const measures::FactorException* {
            for (const measures::FactorException& e : measure->rule->exceptions) {
                if (std::strcmp(e.source, measure->units[s].key) == 0
                    && std::strcmp(e.target, measure->units[t].key) == 0)
                    return &e;
            }
            return nullptr;
        };
        for (int s = 0; s < measure->unitCount(); ++s) {
            for (int t = 0; t < measure->unitCount(); ++t) {
                if (s == t)
                    continue;
                // The source value is divided by the target value, so a source unit larger than
                // its target gives a factor above 100.
                const double rule = ruleFactor(measure->units[s].value, measure->units[t].value,
                                               measure->rule->digits);
                const measures::FactorException* listed = exception(s, t);
                SCOPED_TRACE(std::string(measure->units[s].key) + " -> " + measure->units[t].key + ", rule "
                             + exact(rule) + ", held " + exact(measure->factor(s, t)));
                if (listed) {
                    // An exception equal to the rule would change nothing, so it fails here even
                    // though the held factor matches.
                    EXPECT_NE(rule, listed->factor) << "an exception that the rule already gives";
                    EXPECT_EQ(measure->factor(s, t), listed->factor);
                } else {
                    // Compared with ==, not a tolerance: the held double must be exactly the
                    // double nearest the rounded decimal.
                    EXPECT_EQ(measure->factor(s, t), rule);
                }
            }
        }
    }
    // Keeps the loop from passing with nothing checked; at least two measures must carry a rule.
    EXPECT_GE(checkedMeasures, 2);
}

TEST(FactorsTest, RuleArithmeticMatchesPublishedConstants)
{
    // A few constants as published, to keep the exact arithmetic above honest.
    EXPECT_EQ(ruleFactor("0.0254", "0.3048", 15), 8.33333333333333);
    // Light-years over yards at 15 digits, the same 1.03461631242329e18 that kLengthConstants
    // states for FromLightYears to ToYards.
    EXPECT_EQ(ruleFactor("9.4605315607986e15", "0.9144", 15), 1.03461631242329e18);
    EXPECT_EQ(ruleFactor("1852", "0.9144", 15), 202537.182852143);
    // A tiny quotient: 1 / 149597871 drops eight leading zeros before its first significant digit.
    EXPECT_EQ(ruleFactor("1e-15", "1.49597871e11", 15), 6.68458710886333e-25);
    // 13 digits as Energy uses: the watt-hour value over the joule value 1 gives 359999.9999712,
    // as kEnergyConstants states.
    EXPECT_EQ(ruleFactor("3599.9999997118", "1", 13), 359999.9999712);
    EXPECT_EQ(ruleFactor("4190.0199997743", "4.1900200050414", 13), 99999.99987429);
    // A divisor of 14 significant digits whose 13-digit result ends in zeros, so it reads
    // 6.241457006e13.
    EXPECT_EQ(ruleFactor("1e-7", "1.6021899999291e-19", 13), 6.241457006e13);
}

namespace {

// The unit values and the constants that depart from the rule, as published.
// The rule test above computes from the values in the program's tables; these
// keep the tables themselves honest.
const PublishedValue kEnergyValues[] = {
    {"FromJoule", "1"}, {"FromErg", "1e-7"}, {"FromElectronvolt", "1.6021899999291e-19"},
    {"FromCaloriesIntl", "4.1868000092467"}, {"FromCalorieMean", "4.1900200050414"},
    {"FromCalorieTherm", "4.184000000659"}, {"FromCalorieNutrition", "4184.000000659"},
    {"FromKilocaloriesIntl", "4186.800009248"}, {"FromKilocaloriesMean", "4190.0199997743"},
    {"FromQuad", "1.0549999999758e18"}, {"FromTonTNT", "4184000000.659"}, {"FromWattsecond", "1"},
    {"FromWatthour", "3599.9999997118"}, {"FromKilowatthour", "3599999.9997118"},
    {"FromFootPoundForce", "1.3558180003119"}, {"FromFootPoundal", "0.042140109994774"},
    {"FromThermsEuropean", "105505999.99988"}, {"FromThermsUS", "105480399.99703"},
    {"FromBritishThermalUnitIntl", "1055.056000015"}, {"FromBritishThermalUnitMean", "1055.8700000354"},
    {"FromBritishThermalUnitTherm", "1054.3499999744"},
};

const PublishedValue kLengthValues[] = {
    {"FromMicroinches", "0.0000000254"}, {"FromInches", "0.0254"}, {"FromFeet", "0.3048"},
    {"FromYards", "0.9144"}, {"FromMiles", "1609.344"}, {"FromRods", "5.0292"}, {"FromFurlongs", "201.168"},
    {"FromLeagues", "4828.032"}, {"FromCubits", "0.4572"}, {"FromHands", "0.1016"},
    {"FromAstronomicalUnits", "149597871000"}, {"FromLightYears", "9460531560798600"},
    {"FromLinkS", "0.201168"}, {"FromLinkE", "0.3048"}, {"FromChainS", "20.1168"}, {"FromChainE", "30.48"},
    {"FromAttometers", "1e-18"}, {"FromFemtometers", "1e-15"}, {"FromPicometers", "1e-12"},
    {"FromAngstroms", "1e-10"}, {"FromNanometers", "1e-9"}, {"FromMicrometers", "1e-6"},
    {"FromMillimeters", "0.001"}, {"FromCentimeters", "0.01"}, {"FromDecimeters", "0.1"}, {"FromMeters", "1"},
    {"FromDecameters", "10"}, {"FromHectometers", "100"}, {"FromKilometers", "1000"},
    {"FromMyriameters", "10000"}, {"FromCable", "219.456"}, {"FromFathom", "1.8288"},
    {"FromNauticalMiles", "1852"}, {"FromMarineLeague", "5556"},
};

const PublishedFactor kLengthExceptions[] = {
    {"FromNauticalMiles", "ToYards", 202537.182852144},
    {"FromFemtometers", "ToAstronomicalUnits", 6.68458710886334e-25},
    {"FromAttometers", "ToAstronomicalUnits", 6.68458710886334e-28},
    {"FromLightYears", "ToCable", 4310901301763730},
    {"FromRods", "ToNauticalMiles", 0.271555075593953},
};

// Further constants stated for pairs of units, each held with exactly these
// digits: exact ratios, telling constants, the extremes and the factors that
// a worked conversion of 1 shows in full. The rule gives every one of them.
const PublishedFactor kEnergyConstants[] = {
    {"FromJoule", "ToWattsecond", 100}, {"FromWattsecond", "ToJoule", 100}, {"FromJoule", "ToErg", 1e9},
    {"FromErg", "ToJoule", 1e-5}, {"FromKilowatthour", "ToWatthour", 100000},
    {"FromKilocaloriesIntl", "ToCaloriesIntl", 100000}, {"FromCalorieNutrition", "ToCalorieTherm", 100000},
    {"FromTonTNT", "ToCalorieTherm", 1e11}, {"FromWatthour", "ToJoule", 359999.9999712},
    {"FromKilocaloriesMean", "ToCalorieMean", 99999.99987429},
    {"FromBritishThermalUnitIntl", "ToBritishThermalUnitTherm", 100.0669606905},
    {"FromBritishThermalUnitTherm", "ToBritishThermalUnitIntl", 99.93308411681},
    {"FromKilowatthour", "ToErg", 3.599999999712e15}, {"FromErg", "ToElectronvolt", 6.241457006e13},
};

const PublishedFactor kLengthConstants[] = {
    {"FromMiles", "ToFeet", 528000}, {"FromKilometers", "ToMeters", 100000}, {"FromInches", "ToFeet", 8.33333333333333},
    {"FromFeet", "ToYards", 33.3333333333333}, {"FromYards", "ToHands", 900},
    {"FromAstronomicalUnits", "ToInches", 588967996062992}, {"FromLightYears", "ToYards", 1.03461631242329e18},
    {"FromLightYears", "ToMicroinches", 3.72461872472386e25},
    {"FromAstronomicalUnits", "ToMicroinches", 5.88967996062992e20},
    {"FromLightYears", "ToInches", 3.72461872472386e19}, {"FromLightYears", "ToHands", 9.31154681180965e18},
    {"FromLightYears", "ToFeet", 3.10384893726988e18}, {"FromLightYears", "ToCubits", 2.06923262484659e18},
    {"FromLightYears", "ToRods", 1.88112056804235e17}, {"FromLightYears", "ToFurlongs", 4.70280142010588e15},
    {"FromLightYears", "ToMiles", 587850177513235}, {"FromLightYears", "ToLeagues", 195950059171078},
    {"FromAttometers", "ToLeagues", 2.07123730745778e-20}, {"FromMeters", "ToYards", 109.361329833771},
    {"FromLightYears", "ToAstronomicalUnits", 6323974.7314309},
    {"FromAstronomicalUnits", "ToLightYears", 0.00158128399063627},
    {"FromMeters", "ToAstronomicalUnits", 6.68458710886333e-10}, {"FromMeters", "ToLightYears", 1.05702305792592e-14},
    {"FromFeet", "ToChainS", 1.51515151515152}, {"FromLinkS", "ToChainE", 0.66}, {"FromChainS", "ToLinkE", 6600},
    {"FromFeet", "ToChainE", 1}, {"FromLightYears", "ToLinkS", 4.70280142010588e18},
    {"FromAttometers", "ToLightYears", 1.05702305792592e-32}, {"FromLightYears", "ToAttometers", 9.4605315607986e35},
    {"FromLightYears", "ToMeters", 9.4605315607986e17}, {"FromInches", "ToMicrometers", 2540000},
    {"FromYards", "ToMicrometers", 91440000}, {"FromMarineLeague", "ToMeters", 555600},
    {"FromMillimeters", "ToFemtometers", 1e14}, {"FromPicometers", "ToAttometers", 100000000},
    {"FromLightYears", "ToFemtometers", 9.4605315607986e32}, {"FromLightYears", "ToPicometers", 9.4605315607986e29},
    {"FromLightYears", "ToAngstroms", 9.4605315607986e27}, {"FromLightYears", "ToNanometers", 9.4605315607986e26},
    {"FromLightYears", "ToMicrometers", 9.4605315607986e23}, {"FromLightYears", "ToMillimeters", 9.4605315607986e20},
    {"FromLightYears", "ToCentimeters", 9.4605315607986e19}, {"FromLightYears", "ToDecimeters", 9.4605315607986e18},
    {"FromLightYears", "ToDecameters", 9.4605315607986e16}, {"FromLightYears", "ToHectometers", 9460531560798600},
    {"FromLightYears", "ToKilometers", 946053156079860}, {"FromLightYears", "ToMyriameters", 94605315607986},
    {"FromAttometers", "ToMyriameters", 1e-20}, {"FromMicrometers", "ToAttometers", 1e14},
    {"FromCentimeters", "ToFemtometers", 1e15}, {"FromYards", "ToFemtometers", 9.144e16},
    {"FromCable", "ToFathom", 12000}, {"FromFathom", "ToCable", 0.833333333333333},
    {"FromNauticalMiles", "ToFathom", 101268.591426072}, {"FromMarineLeague", "ToNauticalMiles", 300},
    {"FromNauticalMiles", "ToMarineLeague", 33.3333333333333}, {"FromMiles", "ToNauticalMiles", 86.8976241900648},
    {"FromLeagues", "ToMarineLeague", 86.8976241900648}, {"FromMeters", "ToNauticalMiles", 0.0539956803455724},
    {"FromDecimeters", "ToCable", 0.0455672207640712}, {"FromDecameters", "ToCable", 4.55672207640712},
    {"FromHectometers", "ToCable", 45.5672207640712}, {"FromLightYears", "ToNauticalMiles", 510827838056080},
    {"FromLightYears", "ToFathom", 5.17308156211647e17}, {"FromLightYears", "ToMarineLeague", 170275946018693},
    {"FromAstronomicalUnits", "ToFathom", 8180111056430.45}, {"FromAttometers", "ToMarineLeague", 1.79985601151908e-20},
    {"FromAttometers", "ToNauticalMiles", 5.39956803455724e-20}, {"FromAttometers", "ToCable", 4.55672207640712e-19},
    {"FromAttometers", "ToFathom", 5.46806649168854e-17},
};

} // namespace

TEST(FactorsTest, RuleMeasuresHoldThePublishedValuesAndExceptions)
{
    // Both lists must match the measure's units in count and order; values compare as decimals
    // through measures_test::decimal rather than as strings.
    const auto expectValues = [](const Measure& m, std::span<const PublishedValue> published) {
        ASSERT_EQ(m.units.size(), published.size());
        for (std::size_t i = 0; i < published.size(); ++i) {
            EXPECT_STREQ(m.units[i].source.name, published[i].name);
            EXPECT_TRUE(measures_test::decimal(m.units[i].value) == measures_test::decimal(published[i].value))
                << published[i].name << ": held " << m.units[i].value << ", published " << published[i].value;
        }
    };
    const Measure& energy = measures::energyMeasure();
    const Measure& length = measures::lengthMeasure();
    expectValues(energy, kEnergyValues);
    expectValues(length, kLengthValues);
    // Both measures must carry a rule, else the checks of digits and exceptions below would read
    // through null.
    ASSERT_NE(energy.rule, nullptr);
    ASSERT_NE(length.rule, nullptr);
    // Energy rounds to 13 digits with no exceptions; Length to 15, with the exceptions below.
    EXPECT_EQ(energy.rule->digits, 13);
    EXPECT_TRUE(energy.rule->exceptions.empty());
    EXPECT_EQ(length.rule->digits, 15);

    // The listed exceptions are exactly the published ones.
    EXPECT_EQ(length.rule->exceptions.size(), std::size(kLengthExceptions));
    for (const PublishedFactor& e : kLengthExceptions)
        EXPECT_EQ(measures_test::factorOf(length, e.source, e.target), e.factor) << e.source << " -> " << e.target;
}

// Each stated constant must equal the held double exactly, looked up by item names through
// factorOf, so these test the tables as built rather than ruleFactor.
TEST(FactorsTest, StatedConstantsAreHeldExactly)
{
    const auto expectHeld = [](const Measure& m, std::span<const PublishedFactor> constants) {
        for (const PublishedFactor& c : constants)
            EXPECT_EQ(measures_test::factorOf(m, c.source, c.target), c.factor) << c.source << " -> " << c.target;
    };
    expectHeld(measures::energyMeasure(), kEnergyConstants);
    expectHeld(measures::lengthMeasure(), kLengthConstants);
}

// Window names and measures each appear once, every object name in a window's menu is used once,
// each measure's units, factors, rule and menu tree agree, and the built QMenu places every unit
// item under its measure's title.
TEST(FactorsTest, EveryRegisteredTableIsSound)
{
    // Measures seen across all windows, so one measure listed in two windows fails.
    std::set<std::string> windows;
    std::set<const Measure*> seen;
    for (const measures::WindowMeasures& window : measures::windowMeasures()) {
        SCOPED_TRACE(window.window);
        EXPECT_TRUE(windows.insert(window.window).second) << "window listed twice";
        std::set<std::string> names; // every object name in the window's "&Units" menu
        // Each object name must be present, nonempty and new within this window; an ASSERT inside
        // the lambda returns only from the lambda.
        const auto name = [&](const char* n) {
            ASSERT_NE(n, nullptr);
            EXPECT_NE(std::strlen(n), 0u);
            EXPECT_TRUE(names.insert(n).second) << "name used twice: " << n;
        };
        for (const measures::UnitsEntry& entry : window.units) {
            // An entry holds exactly one of a measure and a separator name.
            EXPECT_NE(entry.measure == nullptr, entry.separator == nullptr);
            if (entry.separator) {
                name(entry.separator);
                continue;
            }
            const Measure& m = *entry.measure;
            SCOPED_TRACE(m.title.name);
            EXPECT_TRUE(seen.insert(&m).second) << "measure listed twice";
            name(m.title.name);
            EXPECT_NE(std::strlen(m.title.title), 0u);
            EXPECT_NE(std::strlen(m.resultValue), 0u);
            const int n = m.unitCount();
            // Fewer than two units would leave no pair to convert, and the factor loops below
            // would test nothing.
            ASSERT_GE(n, 2);

            std::set<std::string> keys;
            for (const measures::Unit& u : m.units) {
                EXPECT_TRUE(keys.insert(u.key).second) << "key used twice: " << u.key;
                // Source and target items alike need a name, a caption, a shown text and a tag.
                for (const measures::UnitItem* item : {&u.source, &u.target}) {
                    name(item->name);
                    EXPECT_NE(std::strlen(item->caption), 0u) << item->name;
                    EXPECT_NE(std::strlen(item->shown), 0u) << item->name;
                    EXPECT_NE(item->tag, nullptr) << item->name;
                }
                EXPECT_GT(u.shownDivisor, 0.0);
                // Only rule measures need unit values, since ruleFactor reads them.
                if (m.rule) {
                    EXPECT_NE(u.value, nullptr) << u.key;
                }
            }

            // Every pair of different units has a factor, or its target a formula.
            ASSERT_EQ(m.factors.size(), static_cast<std::size_t>(n * n));
            for (int s = 0; s < n; ++s) {
                for (int t = 0; t < n; ++t) {
                    const double f = m.factor(s, t);
                    // A pair of equal units and any target computed by a formula hold 0; every
                    // other factor must be finite and above 0.
                    if (s == t || m.units[t].formula)
                        EXPECT_EQ(f, 0.0) << s << "," << t;
                    else
                        EXPECT_TRUE(std::isfinite(f) && f > 0.0) << m.units[s].key << " -> " << m.units[t].key;
                }
            }
            if (m.rule) {
                // ruleFactor reads sig[digits], so digits must be at least 1; beyond 17 digits a
                // double gains nothing.
                EXPECT_TRUE(m.rule->digits >= 1 && m.rule->digits <= 17);
                for (const measures::FactorException& e : m.rule->exceptions) {
                    // unitIndex below 0 means the key names no unit of this measure.
                    EXPECT_GE(measures::unitIndex(m, e.source), 0) << e.source;
                    EXPECT_GE(measures::unitIndex(m, e.target), 0) << e.target;
                    EXPECT_STRNE(e.source, e.target);
                }
            }

            // The menu tree nests, and holds each unit's source item and target item once.
            std::vector<int> sources(static_cast<std::size_t>(n)), targets(static_cast<std::size_t>(n));
            // depth counts open submenus: each Submenu opens one and each EndSubmenu closes one,
            // never below 0 and back to 0 at the end.
            int depth = 0;
            for (const measures::MenuEntry& e : m.menu) {
                switch (e.kind) {
                case MenuKind::Submenu:
                    name(e.name);
                    EXPECT_NE(e.caption, nullptr);
                    EXPECT_NE(e.tag, nullptr);
                    ++depth;
                    break;
                case MenuKind::EndSubmenu:
                    --depth;
                    EXPECT_GE(depth, 0);
                    break;
                case MenuKind::Separator:
                    name(e.name);
                    break;
                case MenuKind::SourceItems:
                case MenuKind::TargetItems:
                    // Unit items must sit inside at least one submenu, never directly under the
                    // measure's title item.
                    EXPECT_GE(depth, 1) << "unit items straight under the title item";
                    // A run covers units first to first + count - 1, which must lie within 0 to n
                    // - 1.
                    ASSERT_TRUE(e.first >= 0 && e.count >= 1 && e.first + e.count <= n);
                    for (int u = e.first; u < e.first + e.count; ++u)
                        ++(e.kind == MenuKind::SourceItems ? sources : targets)[static_cast<std::size_t>(u)];
                    break;
                }
            }
            EXPECT_EQ(depth, 0);
            // Across the whole tree each unit's source item and target item appear exactly once.
            EXPECT_EQ(sources, std::vector<int>(static_cast<std::size_t>(n), 1));
            EXPECT_EQ(targets, std::vector<int>(static_cast<std::size_t>(n), 1));
        }

        // Built, every unit item stands under its measure's title item.
        measures_test::FakeHost host;
        QMenu units;
        measures::fillUnitsMenu(units, QString::fromLatin1(window.window), host);
        for (const measures::UnitsEntry& entry : window.units) {
            if (!entry.measure)
                continue;
            QMenu* title = platform::findSubmenu(units, QString::fromLatin1(entry.measure->title.name));
            ASSERT_NE(title, nullptr);
            for (const measures::Unit& u : entry.measure->units) {
                EXPECT_NE(platform::findItem(*title, QString::fromLatin1(u.source.name)), nullptr) << u.source.name;
                EXPECT_NE(platform::findItem(*title, QString::fromLatin1(u.target.name)), nullptr) << u.target.name;
            }
        }
    }
}
