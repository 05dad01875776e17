// frmTime_Vel: the Velocity and Time measures, their menus, factors and
// conversions, and the trace of their handlers.
#include "measures_fixture.h"

#include "measures/time_vel_window.h"
#include "platform/errors.h"
#include "trace/trace.h"

#include <QTest>

#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>

using measures::Measure;
using measures_test::Conversion;
using measures_test::Decimal;
using measures_test::decimal;
using measures_test::factorOf;
using measures_test::kLargestResult;
using measures_test::kOverflow;
using measures_test::PublishedFactor;
using platform::Currency;

namespace {

// Tests the Time and Velocity measures of frmTime_Vel against published factor tables and against
// the units menu that drives them. The factor tests read measures::timeMeasure() and
// measures::velocityMeasure() directly. TimeVelUnitsTest works a fake host through the menu items
// and checks the checked source, the disabled target, the Label2 and Label3 captions, Text2 and
// the single cyResult value that both measures share. The trace test fills a bare QMenu bound to a
// traced host, and TimeVelWindowTest drives the real converter window through its popup menu. Each
// measure keeps its own checked source while Label2 is shared, so a target converts from the
// checked source of its own measure, whatever Label2 names.
const QString kWindow = QStringLiteral("frmTime_Vel");

// ---- Factors ----------------------------------------------------------------

// The Time factors as published, row = source, column = target, in menu order.
const char* const kTimeTable = R"(
| Picosecond |  | 0.1 | 0.0001 | 0.01 | 1e-7 | 1e-10 | 1.002737875e-10 | 1.66666666666667e-12 | 1.67122996e-12 | 2.77777777777778e-14 | 2.785383422e-14 | 1.15740740740741e-15 | 1.160576291e-15 | 1.653439153e-16 | 3.858024691e-17 | 3.170979198e-18 | 3.168753555e-18 | 3.170979198e-19 | 3.170979198e-20 | 3.170979198e-21 |
| Nanosecond | 100000 |  | 0.1 | 10 | 0.0001 | 1e-7 | 1.002737875e-7 | 1.66666666666667e-9 | 1.67122996e-9 | 2.77777777777778e-11 | 2.785383422e-11 | 1.15740740740741e-12 | 1.160576291e-12 | 1.653439153e-13 | 3.858024691e-14 | 3.170979198e-15 | 3.168753555e-15 | 3.170979198e-16 | 3.170979198e-17 | 3.170979198e-18 |
| Microsecond | 1e8 | 100000 |  | 10000 | 0.1 | 0.0001 | 0.000100273787499995 | 1.66666666669972e-6 | 1.67122996e-6 | 2.77777777800077e-8 | 2.7853834220015e-8 | 1.15740740700057e-9 | 1.16057629100053e-9 | 1.65343915300146e-10 | 3.85802469100229e-11 | 3.17097919800341e-12 | 3.16875355500363e-12 | 3.16887646400593e-13 | 3.170979198002e-14 | 3.17097919800241e-15 |
| Shake | 1e6 | 1000 | 1 |  | 0.001 | 1e-6 | 1.002737875e-6 | 1.6666666667e-8 | 1.67122996e-8 | 2.777777778e-10 | 2.785383422e-10 | 1.157407407e-11 | 1.160576291e-11 | 1.653439153e-12 | 3.858024691e-13 | 3.170979198e-14 | 3.168753555e-14 | 3.170979198e-15 | 3.170979198e-16 | 3.170979198e-17 |
| Millisecond | 1e11 | 1e8 | 100000 | 1e7 |  | 0.1 | 0.1002737875 | 0.00166666666666667 | 0.00167122996 | 2.77777777777778e-5 | 2.785383422e-5 | 1.15740740740741e-6 | 1.160576291e-6 | 1.65343915343915e-7 | 3.858024691e-8 | 3.170979198e-9 | 3.168753555e-9 | 3.170979198e-10 | 3.170979198e-11 | 3.16887646400593e-12 |
| Second | 1e14 | 1e11 | 1e8 | 1e10 | 100000 |  | 100.2737875 | 1.66666666666667 | 1.67122996 | 0.02777777778 | 0.02785383422 | 0.00115740740740741 | 0.001160576291 | 0.000165343915343915 | 3.858024691e-5 | 3.170979198e-6 | 3.168753555e-6 | 3.170979198e-7 | 3.170979198e-8 | 3.16887646400593e-9 |
| Second (Sidereal) | 99726960049255.1 | 99726960049.2552 | 99726960.04926 | 9972696004.92551 | 99726.9600492551 | 99.7269600492551 |  | 1.662116000854 | 1.66666683454 | 0.02770193334923 | 0.02777778212477 | 0.001154247222386 | 0.001157407454067 | 0.0001648924603551 | 3.847490742284e-5 | 3.16232115796e-6 | 3.160101591854e-6 | 3.16232115796e-7 | 3.16232115796e-8 | 3.16232115796e-9 |
| Minute | 5.99999999988e15 | 5999999999880 | 5999999999.881 | 599999999988 | 5999999.99988 | 5999.99999988 | 6016.42724988026 |  | 100.273797598 | 1.66666666666668 | 1.671230053167 | 0.06944444441861 | 0.06963457745861 | 0.009920634917802 | 0.002314814814554 | 0.0001902587518762 | 0.0001901252132962 | 1.902587518762e-5 | 1.902587518762e-6 | 1.902587518762e-7 |
| Minute (Sidereal) | 5.9836170002601e15 | 5983617000260.1 | 5983617000.26 | 598361700026.01 | 5983617.0002601 | 5983.6170002601 | 5999.99939565606 | 99.726950006324 |  | 1.662115833539 | 1.666666759612 | 0.06925482636751 | 0.06944444024926 | 0.009893546624786 | 0.002308494212849 | 0.0001897392503662 | 0.0001896060764133 | 1.897392503662e-5 | 1.897392503662e-6 | 1.897392503662e-7 |
| Hour | 3.599999999712e17 | 359999999971200 | 359999999971.1 | 35999999997120 | 359999999.9712 | 359999.9999712 | 360985.63497114 | 5999.9999996388 | 6016.42785551706 |  | 100.273803184 | 4.16666666666667 | 4.178074647265 | 0.5952380950324 | 0.1388888888649 | 0.01141552511189 | 0.01140751279709 | 0.001141552511189 | 0.0001141552511189 | 1.141552511189e-5 |
| Hour (Sidereal) | 3.59016999994193e17 | 359016999994193 | 359016999994 | 35901699999419.3 | 359016999.994193 | 359016.999994193 | 359999.94366299 | 5983.61666668804 | 5999.99966539682 | 99.7269444507878 |  | 4.155289350322 | 4.166666182591 | 0.593612764383 | 0.1385096450466 | 0.0113843543871 | 0.01137636395037 | 0.00113843543871 | 0.000113843543871 | 1.13843543871e-5 |
| Day | 8.64000000304128e18 | 8.64000000304128e15 | 8640000003037 | 864000000304128 | 8640000003.04128 | 8640000.00304128 | 8663655.24304968 | 144000.00005357 | 144394.268594851 | 2400.00000103661 | 2406.5712774551 |  | 100.2737915777 | 14.28571428695 | 3.333333334196 | 0.2739726028036 | 0.2737803072484 | 0.02739726028036 | 0.002739726028036 | 0.0002739726028036 |
| Day (Sidereal) | 8.61640900089695e18 | 8.61640900089695e15 | 8616409000893 | 861640900089695 | 8616409000.89695 | 8616409.00089695 | 8639999.65168802 | 143606.816684482 | 144000.008699135 | 2393.44694488551 | 2400.00027882762 | 99.7269559937924 |  | 14.24670800035 | 3.324231867322 | 0.2732245370331 | 0.2730327665294 | 0.02732245370331 | 0.002732245370331 | 0.0002732245370331 |
| Week (7 Days) | 6.04800000160635e19 | 6.04800000160635e16 | 60480000016010 | 6.04800000160635e15 | 60480000016.0635 | 60480000.0160635 | 60645586.6961094 | 1008000.00028784 | 1010759.8800765 | 16800.0000058055 | 16845.9989407303 | 700 | 701.916540982965 |  | 23.33333333736 | 1.91780821946 | 1.916462150573 | 0.191780821946 | 0.0191780821946 | 0.00191780821946 |
| Month (30 Days) | 2.59200000024054e20 | 2.59200000024054e17 | 259200000023900 | 2.59200000024054e16 | 259200000024.054 | 259200000.024054 | 259909657.224118 | 4320000.00048674 | 4331828.05672214 | 72000.0000124358 | 72197.1383049579 | 3000 | 3008.21374655072 | 428.571428497469 |  | 8.219178081983 | 8.213409215326 | 0.8219178081983 | 0.08219178081983 | 0.008219178081983 |
| Year (365 Days) | 3.1536000003744e21 | 3.1536000003744e18 | 3.153600000371e15 | 3.1536000003744e17 | 3153600000374.4 | 3153600000.3744 | 3162234162.97507 | 52560000.0072897 | 52703908.0248279 | 876000.00017383 | 878398.516066167 | 36499.9999914904 | 36599.9339173134 | 5214.28571351921 | 1216.66666669757 |  | 99.92981212234 | 10 | 1 | 0.1 |
| Year (Sidereal) | 3.15581499994562e21 | 3.15581499994562e18 | 3.155814999942e15 | 3.15581499994562e17 | 3155814999945.62 | 3155814999.94562 | 3164455226.9388 | 52596916.6668115 | 52740925.7612724 | 876615.277832601 | 879015.478374772 | 36525.6365605837 | 36625.640677172 | 5217.94808053481 | 1217.52121900127 | 100.070237175643 |  | 10.0070237175643 | 1.000702371756 | 0.1000702371756 |
| Decade | 3.1556925975456e22 | 3.1556925975456e19 | 3.153600000371e16 | 3.1536000003744e18 | 31556925975456 | 31556925975.456 | 31622341629.7507 | 525948766.2576 | 527039080.248279 | 8765812.77096 | 8783985.16066167 | 365242.19879 | 365999.3391731 | 52177.45697 | 12000 | 1000 | 999.2981212234 |  | 10 | 1 |
| Century | 3.1536000003744e23 | 3.1536000003744e20 | 3.153600000372e17 | 3.1536000003744e19 | 315360000037440 | 315360000037.44 | 316223416297.507 | 5256000000.72897 | 5270390802.48279 | 87600000.017383 | 87839851.6066167 | 3649999.99914904 | 3659993.39173134 | 521428.571351921 | 121666.666669757 | 10000 | 9992.98121223829 | 1000 |  | 10 |
| Millennium | 3.1536000003744e24 | 3.1536000003744e21 | 3.153600000372e18 | 3.1536000003744e20 | 3.1536000003744e15 | 3153600000374.4 | 3162234162975.07 | 52560000007.2897 | 52703908024.8279 | 876000000.17383 | 878398516.066167 | 36499999.9914904 | 36599933.9173134 | 5214285.71351921 | 1216666.66669757 | 100000 | 99929.8121223829 | 10000 | 1000 |  |
)";

// Multiplies two decimals exactly, each taken as digits times ten to the exponent, then strips
// trailing zeros from the digits so that equal values end with equal fields and compare equal. For
// example, {3600, 0} times {1, 0} gives {3600, 0}, which reduces to {36, 2}, and {254, -4} times
// {36, 2} gives {9144, -2}, that is 91.44.
Decimal times(Decimal a, Decimal b)
{
    // The digits multiply and the exponents add, so nothing is rounded and no floating point is
    // involved.
    Decimal p{a.digits * b.digits, a.exponent + b.exponent};
    // The zero test stops the loop for a zero product, whose digits would stay divisible by ten
    // forever. A zero therefore keeps the summed exponent.
    while (p.digits != 0 && p.digits % 10 == 0) {
        p.digits /= 10;
        ++p.exponent;
    }
    return p;
}

// Each velocity unit as published: a length in metres per a time in seconds.
struct PublishedVelocity {
    // One row per velocity unit, given as strings so that decimal() can read them exactly. The
    // test pairs rows with the measure's units by index, so the rows must follow the measure's
    // unit order.
    const char* sourceItem;
    const char* metres;
    const char* seconds;
};

// Inch, foot, yard and mile are given by their metre lengths and each time in seconds. Knots is
// 1852 m per 3600 s and MachNumber is 331.46 m per 1 s, so every unit can be checked as a value
// held in metres per hour.
const PublishedVelocity kVelocityValues[] = {
    {"FromInchesPerPicosecond", "0.0254", "1E-12"},
    {"FromFeetPerPicosecond", "0.3048", "1E-12"},
    {"FromYardsPerPicosecond", "0.9144", "1E-12"},
    {"FromMilesPerPicosecond", "1609.344", "1E-12"},
    {"FromInchesPerNanosecond", "0.0254", "1E-9"},
    {"FromFeetPerNanosecond", "0.3048", "1E-9"},
    {"FromYardsPerNanosecond", "0.9144", "1E-9"},
    {"FromMilesPerNanosecond", "1609.344", "1E-9"},
    {"FromInchesPerMillisecond", "0.0254", "0.001"},
    {"FromFeetPerMillisecond", "0.3048", "0.001"},
    {"FromYardsPerMillisecond", "0.9144", "0.001"},
    {"FromMilesPerMillisecond", "1609.344", "0.001"},
    {"FromInchesperSecond", "0.0254", "1"},
    {"FromFeetPerSecond", "0.3048", "1"},
    {"FromYardsPerSecond", "0.9144", "1"},
    {"FromMilesPerSecond", "1609.344", "1"},
    {"FromInchesPerHour", "0.0254", "3600"},
    {"FromFeetPerHour", "0.3048", "3600"},
    {"FromYardsPerHour", "0.9144", "3600"},
    {"FromMilesPerHour", "1609.344", "3600"},
    {"FromMillimetersPerPicosecond", "0.001", "1E-12"},
    {"FromCentimetersPerPicosecond", "0.01", "1E-12"},
    {"FromMetersPerPicosecond", "1", "1E-12"},
    {"FromKilometersPerPicosecond", "1000", "1E-12"},
    {"FromMillimetersPerNanosecond", "0.001", "1E-9"},
    {"FromCentimetersPerNanosecond", "0.01", "1E-9"},
    {"FromMetersPerNanosecond", "1", "1E-9"},
    {"FromKilometersPerNanosecond", "1000", "1E-9"},
    {"FromMillimetersPerMillisecond", "0.001", "0.001"},
    {"FromCentimetersPerMillisecond", "0.01", "0.001"},
    {"FromMetersPerMillisecond", "1", "0.001"},
    {"FromKilometersPerMillisecond", "1000", "0.001"},
    {"FromMillimetersPerSecond", "0.001", "1"},
    {"FromCentimetersPerSecond", "0.01", "1"},
    {"FromMetersPerSecond", "1", "1"},
    {"FromKilometersPerSecond", "1000", "1"},
    {"FromMillimetersPerHour", "0.001", "3600"},
    {"FromCentimetersPerHour", "0.01", "3600"},
    {"FromMetersPerHour", "1", "3600"},
    {"FromKilometersPerHour", "1000", "3600"},
    {"FromKnots", "1852", "3600"},
    {"FromMachNumber", "331.46", "1"},
};

// The constants one unit above the rounded rule in their fifteenth digit.
const PublishedFactor kVelocityExceptions[] = {
    {"FromMillimetersPerSecond", "ToKnots", 0.194384449244061},
    {"FromCentimetersPerSecond", "ToKnots", 1.94384449244061},
    {"FromMetersPerSecond", "ToKnots", 194.384449244061},
    {"FromKilometersPerSecond", "ToKnots", 194384.449244061},
    {"FromMillimetersPerMillisecond", "ToKnots", 194.384449244061},
    {"FromCentimetersPerMillisecond", "ToKnots", 1943.84449244061},
    {"FromMetersPerMillisecond", "ToKnots", 194384.449244061},
    {"FromKilometersPerMillisecond", "ToKnots", 194384449.244061},
    {"FromMillimetersPerNanosecond", "ToKnots", 194384449.244061},
    {"FromCentimetersPerNanosecond", "ToKnots", 1943844492.44061},
    {"FromMillimetersPerPicosecond", "ToKnots", 194384449244.061},
    {"FromCentimetersPerPicosecond", "ToKnots", 1943844492440.61},
    {"FromYardsPerSecond", "ToMachNumber", 0.275870391600797},
    {"FromYardsPerMillisecond", "ToMachNumber", 275.870391600797},
    {"FromYardsPerPicosecond", "ToMachNumber", 275870391600.797},
    {"FromKnots", "ToMetersPerSecond", 51.4444444444445},
    {"FromKnots", "ToMillimetersPerSecond", 51444.4444444445},
    {"FromKnots", "ToMetersPerNanosecond", 5.14444444444445e-8},
    {"FromKnots", "ToInchesPerSecond", 2025.37182852144},
    {"FromKnots", "ToYardsPerHour", 202537.182852144},
    {"FromInchesPerHour", "ToFeetPerSecond", 0.00231481481481482},
    {"FromInchesPerHour", "ToFeetPerNanosecond", 2.31481481481482e-12},
    {"FromInchesPerHour", "ToFeetPerPicosecond", 2.31481481481482e-15},
    {"FromKnots", "ToCentimetersPerSecond", 5144.44444444445},
};

// Published values of the rule, exact or rounded to 15 significant digits.
const PublishedFactor kVelocityRuleValues[] = {
    {"FromMilesPerHour", "ToKilometersPerHour", 160.9344},
    {"FromKnots", "ToKilometersPerHour", 185.2},
    {"FromMachNumber", "ToMetersPerSecond", 33146},
    {"FromMachNumber", "ToKilometersPerHour", 119325.6},
    {"FromMillimetersPerSecond", "ToKilometersPerHour", 0.36},
    {"FromMetersPerSecond", "ToMilesPerHour", 223.69362920544},
    {"FromKnots", "ToMilesPerHour", 115.077944802354},
    {"FromYardsPerHour", "ToInchesPerSecond", 1},
    {"FromFeetPerHour", "ToInchesPerHour", 1200},
    {"FromMilesPerPicosecond", "ToMillimetersPerHour", 5.7936384e23},
    {"FromMillimetersPerHour", "ToMilesPerPicosecond", 1.72603108954815e-20},
    {"FromMillimetersPerHour", "ToFeetPerPicosecond", 9.11344415281423e-17},
    {"FromMilesPerHour", "ToFeetPerHour", 528000},
    {"FromFeetPerSecond", "ToFeetPerMillisecond", 0.1},
    {"FromMilesPerNanosecond", "ToYardsPerNanosecond", 176000},
    {"FromKnots", "ToFeetPerHour", 607611.54855643},
    {"FromMachNumber", "ToFeetPerMillisecond", 108.746719160105},
    {"FromMilesPerHour", "ToFeetPerMillisecond", 0.146666666666667},
    {"FromMetersPerSecond", "ToInchesPerNanosecond", 3.93700787401575e-6},
    {"FromMilesPerPicosecond", "ToFeetPerHour", 1.9008e21},
    {"FromInchesPerHour", "ToFeetPerHour", 8.33333333333333},
    {"FromMachNumber", "ToCentimetersPerHour", 1.193256e10},
    {"FromMilesPerHour", "ToMillimetersPerMillisecond", 44.704},
    {"FromKilometersPerHour", "ToMetersPerMillisecond", 0.0277777777777778},
    {"FromMillimetersPerHour", "ToKilometersPerPicosecond", 2.77777777777778e-20},
    {"FromMilesPerPicosecond", "ToCentimetersPerHour", 5.7936384e22},
    {"FromKilometersPerNanosecond", "ToMetersPerPicosecond", 100},
    {"FromMetersPerPicosecond", "ToKilometersPerNanosecond", 100},
    {"FromMetersPerNanosecond", "ToMillimetersPerPicosecond", 100},
    {"FromKilometersPerMillisecond", "ToMillimetersPerNanosecond", 100},
    {"FromMillimetersPerNanosecond", "ToKilometersPerMillisecond", 100},
    {"FromMetersPerSecond", "ToMillimetersPerMillisecond", 100},
    {"FromKilometersPerSecond", "ToMetersPerMillisecond", 100},
};

// How many source units overflow with a typed 1, by target item; every
// target item not listed has none.
const std::map<std::string, int> kVelocityOverflowsOfOne = {
    {"ToKnots", 2}, {"ToMetersPerSecond", 2}, {"ToMilesPerHour", 2}, {"ToFeetPerSecond", 2},
    {"ToYardsPerSecond", 2}, {"ToKilometersPerHour", 2}, {"ToMetersPerHour", 9}, {"ToYardsPerHour", 9},
    {"ToMillimetersPerSecond", 9}, {"ToInchesPerSecond", 7}, {"ToInchesPerHour", 13},
    {"ToMillimetersPerHour", 15}, {"ToFeetPerHour", 12}, {"ToInchesPerMillisecond", 2},
    {"ToCentimetersPerHour", 13}, {"ToCentimetersPerSecond", 7}, {"ToMillimetersPerMillisecond", 2},
    {"ToCentimetersPerMillisecond", 2},
};

// The Time pairs that overflow with a typed 1, by target item.
const std::map<std::string, std::set<std::string>> kTimeOverflowsOfOne = {
    {"ToPicosecond", {"FromMinute", "FromMinuteSid", "FromHour", "FromHourSid", "FromDay", "FromDaySid", "FromWeek",
                      "FromMonth", "FromYear", "FromYearSid", "FromDecade", "FromCentury", "FromMillennium"}},
    {"ToNanosecond", {"FromDay", "FromDaySid", "FromWeek", "FromMonth", "FromYear", "FromYearSid", "FromDecade",
                      "FromCentury", "FromMillennium"}},
    {"ToShake", {"FromWeek", "FromMonth", "FromYear", "FromYearSid", "FromDecade", "FromCentury", "FromMillennium"}},
    {"ToMicrosecond", {"FromYear", "FromYearSid", "FromDecade", "FromCentury", "FromMillennium"}},
    {"ToMillisecond", {"FromMillennium"}},
};

} // namespace

TEST(TimeVelFactorsTest, TimeFactorsAreThePublishedTable)
{
    const Measure& time = measures::timeMeasure();
    // Time has no rounding rule, so each factor must equal its cell in kTimeTable exactly. That
    // table has sources as rows, targets as columns, both in menu order, and an empty cell on the
    // diagonal.
    EXPECT_EQ(time.rule, nullptr);
    measures_test::expectPublishedTable(time, kTimeTable);
}

TEST(TimeVelFactorsTest, PairsThatOverflowWithATypedOne)
{
    // A pair overflows with a typed 1 when its factor alone already exceeds kLargestResult. The
    // diagonal is left out because a unit is never converted to itself: its target item is
    // disabled.
    const auto overflows = [](const Measure& m, int s, int t) {
        return s != t && m.factor(s, t) > kLargestResult;
    };
    const Measure& time = measures::timeMeasure();
    int timeCount = 0;
    // For each Time target, the overflowing sources must be exactly those listed under that target
    // in kTimeOverflowsOfOne. A target that is not in the map must have none.
    for (int t = 0; t < time.unitCount(); ++t) {
        const auto listed = kTimeOverflowsOfOne.find(time.units[t].target.name);
        for (int s = 0; s < time.unitCount(); ++s) {
            // count() on a std::set is 0 or 1, so a source is expected to overflow only when it is
            // listed under a listed target.
            const bool expected = listed != kTimeOverflowsOfOne.end() && listed->second.count(time.units[s].source.name);
            EXPECT_EQ(overflows(time, s, t), expected) << time.units[s].key << " -> " << time.units[t].key;
            timeCount += overflows(time, s, t);
        }
    }
    // 35 is the sum of the listed sets: 13 for ToPicosecond, 9 for ToNanosecond, 7 for ToShake, 5
    // for ToMicrosecond and 1 for ToMillisecond.
    EXPECT_EQ(timeCount, 35);

    const Measure& velocity = measures::velocityMeasure();
    int velocityCount = 0;
    for (int t = 0; t < velocity.unitCount(); ++t) {
        // Velocity is checked by a count per target only, since kVelocityOverflowsOfOne gives
        // numbers rather than source names.
        int n = 0;
        for (int s = 0; s < velocity.unitCount(); ++s) {
            n += overflows(velocity, s, t);
            // Every factor that overflows is 1e15 or more, and the reverse.
            if (s != t) {
                // This pins kLargestResult at or above every velocity factor below 1e15 and below
                // every velocity factor of 1e15 or more.
                EXPECT_EQ(overflows(velocity, s, t), velocity.factor(s, t) >= 1e15);
            }
        }
        const auto listed = kVelocityOverflowsOfOne.find(velocity.units[t].target.name);
        // A target missing from the map is expected to have no overflowing source at all.
        EXPECT_EQ(n, listed == kVelocityOverflowsOfOne.end() ? 0 : listed->second) << velocity.units[t].target.name;
        velocityCount += n;
    }
    // 112 in all. The first twelve map entries, from ToKnots to ToMillimetersPerHour, give 74,
    // ToFeetPerHour and ToInchesPerMillisecond give 14, and the last four entries give 24.
    EXPECT_EQ(velocityCount, 74 + 14 + 24);
}

TEST(TimeVelFactorsTest, VelocityValuesAreLengthPerTime)
{
    const Measure& velocity = measures::velocityMeasure();
    // The sizes are asserted first so that the loop can index units by table row without running
    // past either end.
    ASSERT_EQ(velocity.units.size(), std::size(kVelocityValues));
    for (std::size_t i = 0; i < std::size(kVelocityValues); ++i) {
        // Worked examples: for FromMilesPerHour, value × 3600 = 1609.344 × 3600, so the held value
        // is 1609.344. For FromMetersPerSecond the value is 3600. For FromInchesPerNanosecond,
        // value × 1E-9 = 91.44, so the value is 9.144e10. Multiplying both sides instead of
        // dividing keeps the comparison exact.
        const PublishedVelocity& p = kVelocityValues[i];
        // Names are compared row by row, so a unit out of order fails here before its value is
        // judged.
        EXPECT_STREQ(velocity.units[i].source.name, p.sourceItem);
        // Held in metres per hour: value x seconds = metres x 3600.
        EXPECT_EQ(times(decimal(velocity.units[i].value), decimal(p.seconds)), times(decimal(p.metres), decimal("3600")))
            << p.sourceItem << " holds " << velocity.units[i].value;
    }
}

TEST(TimeVelFactorsTest, VelocityRuleExceptionsAndPublishedValues)
{
    const Measure& velocity = measures::velocityMeasure();
    // Velocity factors come from a rule rather than a table. The rule must exist before its fields
    // are read, so ASSERT ends the test here if it is null.
    ASSERT_NE(velocity.rule, nullptr);
    // The rule works to 15 significant digits. Comparing the count of its exceptions with
    // kVelocityExceptions makes that list complete as well as correct.
    EXPECT_EQ(velocity.rule->digits, 15);
    EXPECT_EQ(velocity.rule->exceptions.size(), std::size(kVelocityExceptions));
    // Each exception must hold its listed value exactly, compared as doubles with no tolerance.
    for (const PublishedFactor& e : kVelocityExceptions)
        EXPECT_EQ(factorOf(velocity, e.source, e.target), e.factor) << e.source << " -> " << e.target;
    // These factors are a hundred times the unit ratio. For example, 160.9344 for Mile per Hour to
    // Kilometer per Hour makes the result value 160.9344 for a typed 1, which the window shows as
    // 1.609344.
    for (const PublishedFactor& e : kVelocityRuleValues)
        EXPECT_EQ(factorOf(velocity, e.source, e.target), e.factor) << e.source << " -> " << e.target;

    // The largest factor of each target comes from the largest unit, the
    // smallest from the smallest, the target's own unit left out.
    for (int t = 0; t < velocity.unitCount(); ++t) {
        // -1 means no candidate yet, so the first source other than the target becomes both the
        // largest and the smallest.
        int largest = -1, smallest = -1;
        for (int s = 0; s < velocity.unitCount(); ++s) {
            if (s == t)
                continue;
            // Strict comparisons keep the earlier source when two factors tie.
            if (largest < 0 || velocity.factor(s, t) > velocity.factor(largest, t))
                largest = s;
            if (smallest < 0 || velocity.factor(s, t) < velocity.factor(smallest, t))
                smallest = s;
        }
        // The extremes are MilesPerPicosecond and MillimetersPerHour. When one of them is the
        // target itself, the runner-up is expected instead: KilometersPerPicosecond for the
        // largest and CentimetersPerHour for the smallest.
        const bool milesPerPicosecond = std::strcmp(velocity.units[t].key, "MilesPerPicosecond") == 0;
        const bool millimetresPerHour = std::strcmp(velocity.units[t].key, "MillimetersPerHour") == 0;
        EXPECT_STREQ(velocity.units[largest].key, milesPerPicosecond ? "KilometersPerPicosecond" : "MilesPerPicosecond")
            << velocity.units[t].key;
        EXPECT_STREQ(velocity.units[smallest].key, millimetresPerHour ? "CentimetersPerHour" : "MillimetersPerHour")
            << velocity.units[t].key;
    }
}

// ---- Menus --------------------------------------------------------------------

namespace {

// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)
const char* const kTimeVelWindowUnits = R"tree(mnuVelocity "&Velocity" [Velocity] ToolBar "            Velocity Measure"
  mnuSSource "&Source" [Source]
    mnuSAmericanMeasure "&American Measure" [American Measure]
      FromInchesPerPicosecond "From Inch per Picosecond" [Inch per Picosecond] Label2 Inch per Picosecond
      FromFeetPerPicosecond "From Feet per Picosecond" [Feet per Picosecond] Label2 Feet per Picosecond
      FromYardsPerPicosecond "From Yard per Picosecond" [Yard per Picosecond] Label2 Yard per Picosecond
      FromMilesPerPicosecond "From Mile per Picosecond" [Mile per Picosecond] Label2 Mile per Picosecond
      FromInchesPerNanosecond "From Inch per Nanosecond" [Inch per Nanosecond] Label2 Inch per Nanosecond
      FromFeetPerNanosecond "From Feet per Nanosecond" [Feet per Nanosecond] Label2 Feet per Nanosecond
      FromYardsPerNanosecond "From Yard per Nanosecond" [Yard per Nanosecond] Label2 Yard per Nanosecond
      FromMilesPerNanosecond "From Mile per Nanosecond" [Mile per Nanosecond] Label2 Mile per Nanosecond
      FromInchesPerMillisecond "From Inch per Millisecond" [Inch per Millisecond] Label2 Inch per Millisecond
      FromFeetPerMillisecond "From Feet per Millisecond" [Feet per Millisecond] Label2 Feet per Millisecond
      FromYardsPerMillisecond "From Yard per Millisecond" [Yard per Millisecond] Label2 Yard per Millisecond
      FromMilesPerMillisecond "From Mile per Millisecond" [Mile per Millisecond] Label2 Mile per Millisecond
      FromInchesperSecond "From Inch per Second" [Inch per Second] Label2 Inch per Second
      FromFeetPerSecond "From Feet per Second" [Feet per Second] Label2 Feet per Second
      FromYardsPerSecond "From Yard per Second" [Yard per Second] Label2 Yard per Second
      FromMilesPerSecond "From Mile per Second" [Mile per Second] Label2 Mile per Second
      FromInchesPerHour "From Inch per Hour" [Inch per Hour] Label2 Inch per Hour
      FromFeetPerHour "From Feet per Hour" [Feet per Hour] Label2 Feet per Hour
      FromYardsPerHour "From Yard per Hour" [Yard per Hour] Label2 Yard per Hour
      FromMilesPerHour "From Mile per Hour" [Mile per Hour] Label2 Mile per Hour
    ---- mnuSSep1
    mnuSMetricMeasure "&Metric Measure" [Metric Measure]
      FromMillimetersPerPicosecond "From Millimeter per Picosecond" [Millimeter per Picosecond] Label2 Millimeter per Picosecond
      FromCentimetersPerPicosecond "From Centimeter per Picosecond" [Centimeter per Picosecond] Label2 Centimeter per Picosecond
      FromMetersPerPicosecond "From Meter per Picosecond" [Meter per Picosecond] Label2 Meter per Picosecond
      FromKilometersPerPicosecond "From Kilometer per Picosecond" [Kilometer per Picosecond] Label2 Kilometer per Picosecond
      FromMillimetersPerNanosecond "From Millimeter per Nanosecond" [Millimeter per Nanosecond] Label2 Millimeter per Nanosecond
      FromCentimetersPerNanosecond "From Centimeter per Nanosecond" [Centimeter per Nanosecond] Label2 Centimeter per Nanosecond
      FromMetersPerNanosecond "From Meter per Nanosecond" [Meter per Nanosecond] Label2 Meter per Nanosecond
      FromKilometersPerNanosecond "From Kilometer per Nanosecond" [Kilometer per Nanosecond] Label2 Kilometer per Nanosecond
      FromMillimetersPerMillisecond "From Millimeter per Millisecond" [Millimeter per Millisecond] Label2 Millimeter per Millisecond
      FromCentimetersPerMillisecond "From Centimeter per Millisecond" [Centimeter per Millisecond] Label2 Centimeter per Millisecond
      FromMetersPerMillisecond "From Meter per Millisecond" [Meter per Millisecond] Label2 Meter per Millisecond
      FromKilometersPerMillisecond "From Kilometer per Millisecond" [Kilometer per Millisecond] Label2 Kilometer per Millisecond
      FromMillimetersPerSecond "From Millimeters per Second" [Millimeter per Second] Label2 Millimeter per Second
      FromCentimetersPerSecond "From Centimeter per Second" [Centimeter per Second] Label2 Centimeter per Second
      FromMetersPerSecond "From Meter per Second" [Meter per Second] Label2 Meter per Second
      FromKilometersPerSecond "From Kilometer per Second" [Kilometer per Second] Label2 Kilometer per Second
      FromMillimetersPerHour "From Millimeter per Hour" [Millimeter per Hour] Label2 Millimeter per Hour
      FromCentimetersPerHour "From Centimeter per Hour" [Centimeter per Hour] Label2 Centimeter per Hour
      FromMetersPerHour "From Meter per Hour" [Meter per Hour] Label2 Meter per Hour
      FromKilometersPerHour "From Kilometer per Hour" [Kilometer per Hour] Label2 Kilometer per Hour
    ---- mnuSSep2
    mnuSOther "Other" []
      FromKnots "From &Knot" [Knot] Label2 Knot
      FromMachNumber "From Mach &Number" [Mach Number] Label2 Mach Number
  ---- mnuVSep
  mnuTTarget "&Target" [Target]
    mnuTAmericanMeasure "&American Measure" [American Measure]
      ToInchesPerPicosecond "To Inch per Picosecond" [Inch per Picosecond] Label3 Inch per Picosecond
      ToFeetPerPicosecond "To Feet per Picosecond" [Feet per Picosecond] Label3 Feet per Picosecond
      ToYardsPerPicosecond "To Yard per Picosecond" [Yard per Picosecond] Label3 Yard per Picosecond
      ToMilesPerPicosecond "To Mile per Picosecond" [Mile per Picosecond] Label3 Mile per Picosecond
      ToInchesPerNanosecond "To Inch per Nanosecond" [Inch per Nanosecond] Label3 Inch per Nanosecond
      ToFeetPerNanosecond "To Feet per Nanosecond" [Feet per Nanosecond] Label3 Feet per Nanosecond
      ToYardsPerNanosecond "To Yard per Nanosecond" [Yard per Nanosecond] Label3 Yard per Nanosecond
      ToMilesPerNanosecond "To Mile per Nanosecond" [Mile per Nanosecond] Label3 Mile per Nanosecond
      ToInchesPerMillisecond "To Inch per Millisecond" [Inch per Millisecond] Label3 Inch per Millisecond
      ToFeetPerMillisecond "To Feet per Millisecond" [Feet per Millisecond] Label3 Feet per Millisecond
      ToYardsPerMillisecond "To Yard per Millisecond" [Yard per Millisecond] Label3 Yard per Millisecond
      ToMilesPerMillisecond "To Mile per Millisecond" [Mile per Millisecond] Label3 Mile per Millisecond
      ToInchesPerSecond "To Inch per Second" [Inch per Second] Label3 Inch per Second
      ToFeetPerSecond "To Feet per Second" [Feet per Second] Label3 Feet per Second
      ToYardsPerSecond "To Yard per Second" [Yard per Second] Label3 Yard per Second
      ToMilesPerSecond "To Mile per Second" [Mile per Second] Label3 Mile per Second
      ToInchesPerHour "To Inch per Hour" [Inch per Hour] Label3 Inch per Hour
      ToFeetPerHour "To Feet per Hour" [Feet per Hour] Label3 Feet per Hour
      ToYardsPerHour "To Yard per Hour" [Yard per Hour] Label3 Yard per Hour
      ToMilesPerHour "To Mile per Hour" [Mile per Hour] Label3 Mile per Hour
    ---- mnuTSep1
    mnuTMetricMeasure "&Metric Measure" [Metric Measure]
      ToMillimetersPerPicosecond "To Millimeter per Picosecond" [Millimeter per Picosecond] Label3 Millimeter per Picosecond
      ToCentimetersPerPicosecond "To Centimeter per Picosecond" [Centimeter per Picosecond] Label3 Centimeter per Picosecond
      ToMetersPerPicosecond "To Meter per Picosecond" [Meter per Picosecond] Label3 Meter per Picosecond
      ToKilometersPerPicosecond "To Kilometer per Picosecond" [Kilometer per Picosecond] Label3 Kilometer per Picosecond
      ToMillimetersPerNanosecond "To Millimeter per Nanosecond" [Millimeter per Nanosecond] Label3 Millimeter per Nanosecond
      ToCentimetersPerNanosecond "To Centimeter per Nanosecond" [Centimeter per Nanosecond] Label3 Centimeter per Nanosecond
      ToMetersPerNanosecond "To Meter per Nanosecond" [Meter per Nanosecond] Label3 Meters per Nanosecond
      ToKilometersPerNanosecond "To Kilometer per Nanosecond" [Kilometer per Nanosecond] Label3 Kilometer per Nanosecond
      ToMillimetersPerMillisecond "To Millimeter per Millisecond" [Millimeter per Millisecond] Label3 Millimeter per Millisecond
      ToCentimetersPerMillisecond "To Centimeter per Millisecond" [Centimeter per Millisecond] Label3 Centimeter per Millisecond
      ToMetersPerMillisecond "To Meter per Millisecond" [Meter per Millisecond] Label3 Meter per Millisecond
      ToKilometersPerMillisecond "To Kilometer per Millisecond" [Kilometer per Millisecond] Label3 Kilometer per Millisecond
      ToMillimetersPerSecond "To Millimeter per Second" [Millimeter per Second] Label3 Millimeter per Second
      ToCentimetersPerSecond "To Centimeter per Second" [Centimeter per Second] Label3 Centimeter per Second
      ToMetersPerSecond "To Meter per Second" [Meter per Second] Label3 Meter per Second
      ToKilometersPerSecond "To Kilometer per Second" [Kilometer per Second] Label3 Kilometer per Second
      ToMillimetersPerHour "To Millimeter per Hour" [Millimeter per Hour] Label3 Millimeter per Hour
      ToCentimetersPerHour "To Centimeter per Hour" [Centimeter per Hour] Label3 Centimeter per Hour
      ToMetersPerHour "To Meter per Hour" [Meter per Hour] Label3 Meter per Hour
      ToKilometersPerHour "To Kilometer per Hour" [Kilometer per Hour] Label3 Kilometer per Hour
    ---- mnuTSep2
    mnuTOther "Other" []
      ToKnots "To &Knot" [Knot] Label3 Knot
      ToMachNumber "To Mach &Number" [Mach Number] Label3 Mach Number
---- mnuSep1
mnuTime "&Time" [Time] ToolBar "            Time Measure"
  mnuSource "&Source" [Source]
    FromPicosecond "From Picosecond" [Picosecond] Label2 Picosecond
    FromNanosecond "From Nanosecond" [Nanosecond] Label2 Nanosecond
    FromMicrosecond "From Microsecond" [Microsecond] Label2 Microsecond
    FromShake "From Shake" [Shake] Label2 Shake
    FromMillisecond "From Millisecond" [Millisecond] Label2 Millisecond
    FromSecond "From Second" [Second] Label2 Second
    FromSecondSid "From Second (Sidereal)" [Second (Sidereal)] Label2 Second (Sidereal)
    FromMinute "From Minute" [Minute] Label2 Minute
    FromMinuteSid "From Minute (Sidereal)" [Minute (Sidereal)] Label2 Minute (Sidereal)
    FromHour "From Hour" [Hour] Label2 Hour
    FromHourSid "From Hour (Sidereal)" [Hour (Sidereal)] Label2 Hour (Sidereal)
    FromDay "From Day" [Day] Label2 Day
    FromDaySid "From Day (Sidereal)" [Day (Sidereal)] Label2 Day (Sidereal)
    FromWeek "From Week (7 Days)" [Week (7 Days)] Label2 Week (7 Days)
    FromMonth "From Month (30 Days)" [Month (30 Days)] Label2 Month (30 Days)
    FromYear "From Year (365 Days)" [Year (365 Days)] Label2 Year (365 Days)
    FromYearSid "From Year (Sidereal)" [Year (Sidereal)] Label2 Year (Sidereal)
    FromDecade "From Decade" [Decade] Label2 Decade
    FromCentury "From Century" [Century] Label2 Century
    FromMillennium "From Millennium" [Millennium] Label2 Millennium
  ---- mnuTimeSep
  mnuTarget "&Target" [Target]
    ToPicosecond "To Picosecond" [Picosecond] Label3 Picosecond
    ToNanosecond "To Nanosecond" [Nanosecond] Label3 Nanosecond
    ToMicrosecond "To Microsecond" [Microsecond] Label3 Microsecond
    ToShake "To Shake" [Shake] Label3 Shake
    ToMillisecond "To Millisecond" [Millisecond] Label3 Millisecond
    ToSecond "To Second" [Second] Label3 Second
    ToSecondSid "To Second (Sidereal)" [Second (Sidereal)] Label3 Second (Sidereal)
    ToMinute "To Minute" [Minute] Label3 Minute
    ToMinuteSid "To Minute (Sidereal)" [Minute (Sidereal)] Label3 Minute (Sidereal)
    ToHour "To Hour" [Hour] Label3 Hour
    ToHourSid "To Hour (Sidereal)" [Hour (Sidereal)] Label3 Hour (Sidereal)
    ToDay "To Day" [Day] Label3 Day
    ToDaySid "To Day (Sidereal)" [Day (Sidereal)] Label3 Day (Sidereal)
    ToWeek "To Week (7 Days)" [Week (7 Days)] Label3 Week (7 Days)
    ToMonth "To Month (30 Days)" [Month (30 Days)] Label3 Month (30 Days)
    ToYear "To Year (365 Days)" [Year (365 Days)] Label3 Year (365 Days)
    ToYearSid "To Year (Sidereal)" [Year (Sidereal)] Label3 Year (Sidereal)
    ToDecade "To Decade" [Decade] Label3 Decade
    ToCentury "To Century" [Century] Label3 Century
    ToMillennium "To Millennium" [Millennium] Label3 Millennium
)tree";

// The fake window with frmTime_Vel's "&Units" menu; items chosen directly.
class TimeVelUnitsTest : public measures_test::UnitsMenuTest {
protected:
    // UnitsMenuTest builds the fake window and its units menu for kWindow. item(), choose() and
    // host below come from it.
    TimeVelUnitsTest() : UnitsMenuTest(kWindow) {}

    // The checked source items and the disabled target items of a measure.
    QStringList checkedSources(const Measure& m) const
    {
        // Walks the measure's units in order and keeps each source item whose check mark is set. A
        // one-name result therefore shows that a new choice also cleared the earlier mark.
        QStringList names;
        for (const measures::Unit& u : m.units) {
            if (item(u.source.name)->isMenuChecked())
                names << QString::fromLatin1(u.source.name);
        }
        return names;
    }
    QStringList disabledTargets(const Measure& m) const
    {
        // The same walk over target items, keeping those not enabled. The tests expect only the
        // target of the checked source here.
        QStringList names;
        for (const measures::Unit& u : m.units) {
            if (!item(u.target.name)->isEnabled())
                names << QString::fromLatin1(u.target.name);
        }
        return names;
    }
};

} // namespace

TEST_F(TimeVelUnitsTest, UnitsMenuAsTheUserSeesIt)
{
    // outline renders the live menu in the kTimeVelWindowUnits format, taking the text each
    // handler writes from writtenTexts. Captions, tags, nesting, separators and handler texts are
    // then compared line by line.
    measures_test::expectSameLines(measures_test::outline(units, host, measures_test::writtenTexts(kWindow)),
                                   kTimeVelWindowUnits);
    // Nothing is checked or disabled before the first choice.
    measures_test::expectNothingChosen(units);
}

// ---- Source selection ------------------------------------------------------------

TEST_F(TimeVelUnitsTest, TimeSourceMovesItsMarksAndLeavesVelocityAlone)
{
    const Measure& time = measures::timeMeasure();
    const Measure& velocity = measures::velocityMeasure();
    // A velocity source and a stray Text2 are set first, so the steps below can show that time
    // choices touch neither.
    choose("FromKnots");
    host.text2 = QStringLiteral(" 12");

    choose("FromDay");
    // One checked Time source and one disabled Time target, both Day, after the first time choice.
    EXPECT_EQ(checkedSources(time), QStringList{QStringLiteral("FromDay")});
    EXPECT_EQ(disabledTargets(time), QStringList{QStringLiteral("ToDay")});
    // Label2 receives the handler's text for the source, the text after Label2 in the menu
    // outline.
    EXPECT_EQ(host.label2, QStringLiteral("Day"));

    choose("FromWeek");
    // Choosing another source moves both marks: FromDay is unchecked and ToDay enabled again.
    EXPECT_EQ(checkedSources(time), QStringList{QStringLiteral("FromWeek")});
    EXPECT_EQ(disabledTargets(time), QStringList{QStringLiteral("ToWeek")});
    EXPECT_EQ(host.label2, QStringLiteral("Week (7 Days)"));

    // The velocity marks stay; Label2 names the source chosen last.
    EXPECT_EQ(checkedSources(velocity), QStringList{QStringLiteral("FromKnots")});
    EXPECT_EQ(disabledTargets(velocity), QStringList{QStringLiteral("ToKnots")});
    // Label2 is shared by both measures, so a velocity choice overwrites it while the time mark
    // stays on FromWeek.
    choose("FromMetersPerSecond");
    EXPECT_EQ(host.label2, QStringLiteral("Meter per Second"));
    EXPECT_EQ(checkedSources(time), QStringList{QStringLiteral("FromWeek")});

    // Choosing the checked item again keeps it checked and names it again.
    choose("FromWeek");
    EXPECT_EQ(checkedSources(time), QStringList{QStringLiteral("FromWeek")});
    EXPECT_EQ(host.label2, QStringLiteral("Week (7 Days)"));
    // A different time source again rewrites Label2, this time with the sidereal name.
    choose("FromSecondSid");
    EXPECT_EQ(host.label2, QStringLiteral("Second (Sidereal)"));

    // No conversion, no other panel.
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    // Label3 and the tool bar still hold their starting captions, Text2 keeps the stray " 12" and
    // the result value stays 0: none of the source choices here converted anything.
    EXPECT_EQ(host.toolBar, QStringLiteral("ToolBar"));
    EXPECT_EQ(host.text2, QStringLiteral(" 12"));
    EXPECT_EQ(cyResult().count(), 0);
}

TEST_F(TimeVelUnitsTest, VelocitySourceMovesItsMarksAcrossTheGroups)
{
    const Measure& time = measures::timeMeasure();
    const Measure& velocity = measures::velocityMeasure();
    // The time source is set first, so that its marks can be checked after all the velocity
    // choices.
    choose("FromHour");
    // Each step gives the source to choose, the target that must then be the only disabled one,
    // and the Label2 text. The steps cross the American, Metric and Other groups, and the repeated
    // FromKnots steps show that choosing the checked source again changes no mark.
    const struct {
        const char* source;
        const char* target;
        const char* shown;
    } steps[] = {
        {"FromKnots", "ToKnots", "Knot"},
        {"FromMachNumber", "ToMachNumber", "Mach Number"},
        {"FromMetersPerSecond", "ToMetersPerSecond", "Meter per Second"},
        {"FromMilesPerHour", "ToMilesPerHour", "Mile per Hour"},
        {"FromKilometersPerHour", "ToKilometersPerHour", "Kilometer per Hour"},
        {"FromInchesperSecond", "ToInchesPerSecond", "Inch per Second"},
        {"FromMilesPerPicosecond", "ToMilesPerPicosecond", "Mile per Picosecond"},
        {"FromKnots", "ToKnots", "Knot"},
        {"FromKnots", "ToKnots", "Knot"},
        {"FromMillimetersPerSecond", "ToMillimetersPerSecond", "Millimeter per Second"},
        {"FromMetersPerNanosecond", "ToMetersPerNanosecond", "Meter per Nanosecond"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.source);
        // Label2 is cleared so that each step, the repeats included, proves the handler wrote it
        // again.
        host.label2.clear();
        choose(step.source);
        EXPECT_EQ(checkedSources(velocity), QStringList{QString::fromLatin1(step.source)});
        EXPECT_EQ(disabledTargets(velocity), QStringList{QString::fromLatin1(step.target)});
        EXPECT_EQ(host.label2, QString::fromLatin1(step.shown));
    }
    // The velocity choices left the time marks on Hour.
    EXPECT_EQ(checkedSources(time), QStringList{QStringLiteral("FromHour")});
    EXPECT_EQ(disabledTargets(time), QStringList{QStringLiteral("ToHour")});
}

TEST_F(TimeVelUnitsTest, TitleItemsWriteOnlyTheToolBar)
{
    choose("FromKnots");
    choose("FromDay");
    // Text typed before a title item is opened must not be converted; Text2 is checked empty
    // below.
    host.text1 = QStringLiteral("5");
    // open shows a title submenu, and its handler writes the measure's caption to the tool bar.
    open("mnuTime");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Time Measure"));
    // Twelve leading spaces plus the twelve characters of "Time Measure".
    EXPECT_EQ(host.toolBar.size(), 24);
    open("mnuVelocity");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Velocity Measure"));
    // Cleared and opened again, so the second open must write the caption anew rather than leave
    // the earlier one.
    host.toolBar.clear();
    open("mnuVelocity");
    EXPECT_EQ(host.toolBar, QStringLiteral("            Velocity Measure"));
    // Label2 keeps the last source, Label3 its starting caption and both source marks stay: a
    // title item writes only the tool bar.
    EXPECT_EQ(host.label2, QStringLiteral("Day"));
    EXPECT_EQ(host.label3, QStringLiteral("Target Units"));
    EXPECT_EQ(host.text2, QString());
    EXPECT_TRUE(item("FromKnots")->isMenuChecked());
    EXPECT_TRUE(item("FromDay")->isMenuChecked());
    // No conversion ran, so the shared result value is still 0.
    EXPECT_EQ(cyResult().count(), 0);
}

// ---- Conversions ----------------------------------------------------------------

namespace {

// Each row starts from a fresh window: source item, typed text, target item.
const Conversion kConversions[] = {
    // Time
    {"1", "FromDay", "ToHour", " 24"},
    {"1", "FromWeek", "ToDay", " 7"},
    {"1", "FromYear", "ToDay", " 365"},
    {"3", "FromMonth", "ToDay", " 90"},
    {"100", "FromYear", "ToDecade", " 10"},
    {"1", "FromCentury", "ToDecade", " 10"},
    {"1", "FromDecade", "ToYear", " 10"},
    {"1", "FromDecade", "ToDay", " 3652.421988"},
    {"1", "FromDecade", "ToMonth", " 120"},
    {"1", "FromDay", "ToMinute", " 1440.000001"},
    {"1", "FromDay", "ToSecond", " 86400.00003"},
    {"1", "FromDaySid", "ToSecond", " 86164.090009"},
    {"100", "FromSecond", "ToMinute", " 1.666667"},
    {"1", "FromSecond", "ToMillennium", " 0"},
    {"-1", "FromWeek", "ToDay", "-7"},
    {"1", "FromMillennium", "ToMillisecond", kOverflow},
    {"0.1", "FromMillennium", "ToMillisecond", " 3153600000374.4"},
    {"0.3", "FromMillennium", "ToMillisecond", kOverflow},
    {"-0.3", "FromMillennium", "ToMillisecond", kOverflow},
    {"0.0000000002", "FromMillennium", "ToPicosecond", " 6307200000748.8"},
    {"0.0000000003", "FromMillennium", "ToPicosecond", kOverflow},
    {"0.1", "FromDay", "ToNanosecond", " 8640000003041.28"},
    {"0.11", "FromDay", "ToNanosecond", kOverflow},
    {"1", "FromDay", "ToNanosecond", kOverflow},
    {"1", "FromPicosecond", "ToMillennium", " 0"},
    {"abc", "FromDay", "ToHour", " 0"},
    {"", "FromDay", "ToHour", " 0"},
    {"2.5x", "FromDay", "ToHour", " 60"},
    // Velocity
    {"1", "FromMilesPerHour", "ToKilometersPerHour", " 1.609344"},
    {"100", "FromKilometersPerHour", "ToMetersPerSecond", " 27.777778"},
    {"10", "FromKnots", "ToMetersPerSecond", " 5.144444"},
    {"1", "FromMachNumber", "ToKilometersPerHour", " 1193.256"},
    {"1000", "FromMillimetersPerSecond", "ToKilometersPerHour", " 3.6"},
    {"60", "FromMilesPerHour", "ToFeetPerSecond", " 88"},
    {"-5", "FromKnots", "ToKilometersPerHour", "-9.26"},
    {"12", "FromInchesPerHour", "ToFeetPerPicosecond", " 0"},
    {"", "FromMilesPerHour", "ToKilometersPerHour", " 0"},
    {"abc", "FromKnots", "ToMachNumber", " 0"},
    {"1", "FromMilesPerPicosecond", "ToMachNumber", " 4855318892174.02"},
    {"2", "FromMilesPerPicosecond", "ToMachNumber", kOverflow},
    {"9", "FromMilesPerPicosecond", "ToMilesPerSecond", " 9000000000000"},
    {"10", "FromMilesPerPicosecond", "ToMilesPerSecond", kOverflow},
    {"0.0000000015", "FromMilesPerPicosecond", "ToMillimetersPerHour", " 8690457600000"},
    {"0.0000000016", "FromMilesPerPicosecond", "ToMillimetersPerHour", kOverflow},
    {"1", "FromKilometersPerPicosecond", "ToKnots", kOverflow},
    {"1", "FromMetersPerPicosecond", "ToKnots", " 1943844492440.6"},
    {"1", "FromMilesPerHour", "ToFeetPerHour", " 5280"},
    {"-1", "FromMilesPerHour", "ToFeetPerHour", "-5280"},
    {"1", "FromFeetPerSecond", "ToFeetPerHour", " 3600"},
    {"12", "FromInchesPerHour", "ToFeetPerHour", " 1"},
    {"1", "FromKnots", "ToFeetPerHour", " 6076.115486"},
    {"1", "FromMachNumber", "ToFeetPerHour", " 3914881.889764"},
    {"1", "FromMetersPerSecond", "ToFeetPerHour", " 11811.023622"},
    {"100", "FromKilometersPerHour", "ToFeetPerHour", " 328083.989501"},
    {"1", "FromMilesPerSecond", "ToFeetPerMillisecond", " 5.28"},
    {"3", "FromYardsPerMillisecond", "ToFeetPerMillisecond", " 9"},
    {"1", "FromKilometersPerNanosecond", "ToFeetPerMillisecond", " 3280839895.01312"},
    {"2.5", "FromMilesPerSecond", "ToYardsPerMillisecond", " 4.4"},
    {"1", "FromMachNumber", "ToInchesPerMillisecond", " 13.049606"},
    {"1", "FromMetersPerMillisecond", "ToInchesPerMillisecond", " 39.370079"},
    {"1", "FromFeetPerNanosecond", "ToInchesPerNanosecond", " 12"},
    {"1", "FromMilesPerNanosecond", "ToYardsPerNanosecond", " 1760"},
    {"1", "FromMetersPerNanosecond", "ToYardsPerNanosecond", " 1.093613"},
    {"1", "FromKilometersPerPicosecond", "ToMilesPerNanosecond", " 621.371192"},
    {"1000", "FromMilesPerNanosecond", "ToMilesPerPicosecond", " 1"},
    {"1", "FromMetersPerSecond", "ToInchesPerNanosecond", " 0"},
    {"1", "FromMillimetersPerHour", "ToMilesPerPicosecond", " 0"},
    {"0.0000004852", "FromMilesPerPicosecond", "ToFeetPerHour", " 9222681600000"},
    {"0.0000004853", "FromMilesPerPicosecond", "ToFeetPerHour", kOverflow},
    {"1", "FromMilesPerPicosecond", "ToFeetPerHour", kOverflow},
    {"1", "FromKilometersPerSecond", "ToCentimetersPerSecond", " 100000"},
    {"1", "FromMilesPerHour", "ToCentimetersPerSecond", " 44.704"},
    {"1", "FromKnots", "ToCentimetersPerSecond", " 51.444444"},
    {"-1", "FromKnots", "ToCentimetersPerSecond", "-51.444444"},
    {"1", "FromKnots", "ToCentimetersPerHour", " 185200"},
    {"1", "FromMachNumber", "ToCentimetersPerSecond", " 33146"},
    {"1", "FromFeetPerPicosecond", "ToMillimetersPerPicosecond", " 304.8"},
    {"10000000000000", "FromFeetPerSecond", "ToKilometersPerNanosecond", " 3.048"},
    {"1", "FromKilometersPerMillisecond", "ToMillimetersPerNanosecond", " 1"},
    {"1", "FromMetersPerPicosecond", "ToKilometersPerNanosecond", " 1"},
    {"3600", "FromKilometersPerHour", "ToMetersPerMillisecond", " 1"},
    {"1", "FromInchesPerNanosecond", "ToCentimetersPerHour", " 9144000000000"},
    {"1.01", "FromInchesPerNanosecond", "ToCentimetersPerHour", kOverflow},
    {"0.0000000159", "FromMilesPerPicosecond", "ToCentimetersPerHour", " 9211885056000"},
    {"0.000000016", "FromMilesPerPicosecond", "ToCentimetersPerHour", kOverflow},
    {"1", "FromMillimetersPerHour", "ToKilometersPerPicosecond", " 0"},
    {"1", "FromMetersPerNanosecond", "ToMetersPerNanosecond", "disabled"},
};

} // namespace

// The conversions run untraced here, so that an overflow ends in a message
// box instead of the modal error window; the traced path is tested below.
TEST_F(TimeVelUnitsTest, TypedTextSourceTargetShownText)
{
    // Each row runs on a fresh window. The result value is the typed number times the factor, kept
    // to four decimals, and Text2 shows it divided by 100 with a leading space, or a minus for a
    // negative. For 1 Decade to Day, 365242.19879 becomes 365242.1988 and shows as 3652.421988.
    // "2.5x" converts as 2.5, giving 6000 and showing 60, while "abc" and an empty text give 0.
    for (const Conversion& row : kConversions) {
        SCOPED_TRACE(std::string(row.typed) + " " + row.source + " " + row.target);
        // The result value is seeded at count 70000, so an overflow or disabled row can prove the
        // result was not written.
        const auto fresh = convertAfresh(row, {{QStringLiteral("cyResult"), Currency::fromCount(70000)}});
        // A row whose target is its own source expects that target disabled, so choosing it writes
        // neither Label3 nor Text2.
        if (row.shown && std::strcmp(row.shown, "disabled") == 0) {
            EXPECT_FALSE(fresh->item(row.target)->isEnabled());
            EXPECT_EQ(fresh->host.label3, QStringLiteral("Target Units"));
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            continue;
        }

        // Label3 shows the target's text even when the product then overflows, so this check comes
        // before the branch.
        EXPECT_EQ(fresh->host.label3, measures_test::targetShown(kWindow, row.target));
        // The bound on the result lies between 9.2226816e14 and 9.2245824e14. For example,
        // 0.0000004852 Mile per Picosecond to Feet per Hour is 1.9008e21 × 4.852e-7 =
        // 9.2226816e14, shown as 9222681600000, while 0.0000004853 overflows. Likewise 9 Mile per
        // Picosecond to Mile per Second gives 9e14, which fits, and 10 gives 1e15, which
        // overflows.
        if (row.shown == kOverflow) {
            // On overflow, Text2 and the seeded result value are both left as they were.
            EXPECT_EQ(fresh->host.text2, QStringLiteral(" 7"));
            EXPECT_EQ(fresh->host.results[QStringLiteral("cyResult")], Currency::fromCount(70000));
            // Untraced, each overflow raises exactly one message box, carrying the platform's
            // overflow text.
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].text, platform::errorText(platform::kErrOverflow));
        } else {
            // Compared as std::string so the row's text must match exactly, sign column included.
            // A row that converts must raise no message at all.
            EXPECT_EQ(fresh->host.text2.toStdString(), row.shown);
            EXPECT_TRUE(desktop.messages.empty());
        }
    }
}

TEST_F(TimeVelUnitsTest, ResultValueKeepsFourDecimals)
{
    // Counts hold the result value at four decimals, so 1 Mile per Hour to Kilometer per Hour
    // gives 160.9344, which is count 1609344.
    choose("FromMilesPerHour");
    host.text1 = QStringLiteral("1");
    choose("ToKilometersPerHour");
    EXPECT_EQ(cyResult().count(), 1609344);
    choose("FromKnots");
    host.text1 = QStringLiteral("10");
    // 10 × 51.4444444444445 = 514.444444444445, kept as 514.4444, which is count 5144444.
    choose("ToMetersPerSecond");
    EXPECT_EQ(cyResult().count(), 5144444);
    // Only the typed text and the target change; the checked Knot stays the source for this
    // target.
    host.text1 = QStringLiteral("1");
    choose("ToCentimetersPerSecond");
    EXPECT_EQ(cyResult().count(), 51444444);
    choose("FromDay");
    choose("ToHour");
    // Day to Hour, 2400.00000103661, keeps 2400.0000. Day to Minute, 144000.00005357, rounds up in
    // the fourth decimal to 144000.0001, which is count 1440000001.
    EXPECT_EQ(cyResult().count(), 24000000);
    choose("ToMinute");
    EXPECT_EQ(cyResult().count(), 1440000001);
}

TEST_F(TimeVelUnitsTest, OneResultValueForBothMeasures)
{
    // Freshly loaded: no source, the result value 0 is shown.
    choose("ToDay");
    EXPECT_EQ(host.label3, QStringLiteral("Day"));
    // With no source checked, a target of either measure just shows the result value 0.
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    choose("ToKnots");
    EXPECT_EQ(host.label3, QStringLiteral("Knot"));
    EXPECT_EQ(host.text2, QStringLiteral(" 0"));
    EXPECT_EQ(cyResult().count(), 0);

    // A time result, shown again by a velocity target without a velocity source.
    choose("FromDay");
    host.text1 = QStringLiteral("1");
    choose("ToHour");
    ASSERT_EQ(host.text2, QStringLiteral(" 24"));
    // Text2 is cleared, so the " 24" shown next can only come from the velocity target showing the
    // shared result again. With no velocity source checked, nothing is converted.
    host.text2.clear();
    choose("ToMetersPerNanosecond");
    EXPECT_EQ(host.label3, QStringLiteral("Meters per Nanosecond"));
    EXPECT_EQ(host.text2, QStringLiteral(" 24"));

    // A velocity source chosen after the time source: Label2 names it, and a
    // time target still converts from Day.
    choose("FromMilesPerHour");
    EXPECT_EQ(host.label2, QStringLiteral("Mile per Hour"));
    choose("ToMinute");
    // ToMinute converts from the checked time source, Day, with Text1 still "1". Label2 naming
    // Mile per Hour has no effect on it.
    EXPECT_EQ(host.text2, QStringLiteral(" 1440.000001"));
    choose("ToKilometersPerHour");
    // ToKilometersPerHour converts from the checked velocity source, Mile per Hour.
    EXPECT_EQ(host.text2, QStringLiteral(" 1.609344"));

    // And the other way round: Label2 names a time unit, velocity converts from Mile per Hour.
    choose("FromWeek");
    EXPECT_EQ(host.label2, QStringLiteral("Week (7 Days)"));
    host.text1 = QStringLiteral("60");
    choose("ToFeetPerSecond");
    // 60 Mile per Hour to Feet per Second gives the result 8800.0000, shown as 88, still from Mile
    // per Hour and not from Week.
    EXPECT_EQ(host.text2, QStringLiteral(" 88"));
    EXPECT_EQ(cyResult().count(), 88000000);
}

// ---- Trace ------------------------------------------------------------------------

TEST_F(TimeVelUnitsTest, HandlersAreTracedPlusProcedures)
{
    // TracedHost records each handler as it is entered; its source name becomes the TIME_VEL
    // prefix in each entry.
    measures_test::TracedHost traced;
    traced.source = QStringLiteral("TIME_VEL");
    QMenu menu;
    // Fills the bare menu with kWindow's units items, their handlers bound to traced.
    measures::fillUnitsMenu(menu, kWindow, traced);
    // Title items act on aboutToShow, so emitting that signal runs mnuVelocity_Click and then
    // mnuTime_Click.
    emit platform::findSubmenu(menu, QStringLiteral("mnuVelocity"))->aboutToShow();
    emit platform::findSubmenu(menu, QStringLiteral("mnuTime"))->aboutToShow();
    // Triggered from both measures and both sides, so every kind of item handler is traced.
    for (const char* name : {"FromInchesperSecond", "ToKnots", "ToMetersPerNanosecond", "FromSecondSid", "ToDay"})
        platform::findItem(menu, QString::fromLatin1(name))->trigger();
    // One "+" entry per handler, named after its item, in call order.
    EXPECT_EQ(traced.stacks, (QStringList{QStringLiteral("+TIME_VEL(mnuVelocity_Click)"),
                                          QStringLiteral("+TIME_VEL(mnuTime_Click)"),
                                          QStringLiteral("+TIME_VEL(FromInchesperSecond_Click)"),
                                          QStringLiteral("+TIME_VEL(ToKnots_Click)"),
                                          QStringLiteral("+TIME_VEL(ToMetersPerNanosecond_Click)"),
                                          QStringLiteral("+TIME_VEL(FromSecondSid_Click)"),
                                          QStringLiteral("+TIME_VEL(ToDay_Click)")}));
    // The stack is empty afterwards, so each handler left it before returning.
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// ---- The real window ---------------------------------------------------------------

namespace {

// Drives the real converter window. The two helpers build the menu paths that chooseOn follows.
class TimeVelWindowTest : public measures_test::ConverterWindowTest {
protected:
    TimeVelWindowTest() : ConverterWindowTest(kWindow) {}

    // Velocity items sit four deep: title, Source or Target side, unit group, then the item.
    static QStringList velocity(const char* side, const char* group, const char* item)
    {
        return {QStringLiteral("mnuVelocity"), QString::fromLatin1(side), QString::fromLatin1(group),
                QString::fromLatin1(item)};
    }
    // Time items sit three deep, with no group between the side and the item.
    static QStringList time(const char* side, const char* item)
    {
        return {QStringLiteral("mnuTime"), QString::fromLatin1(side), QString::fromLatin1(item)};
    }
};

} // namespace

TEST_F(TimeVelWindowTest, ConvertsThroughThePopupMenu)
{
    converter::ConverterWindow& w = window();
    // The fresh window starts with the result value 0.
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 0);
    // The path passes through the mnuVelocity title, whose handler writes the tool bar on the way
    // to the source.
    chooseOn(w.label2(), velocity("mnuSSource", "mnuSAmericanMeasure", "FromMilesPerHour"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Velocity Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Mile per Hour"));
    // The target of the checked source is also disabled in the window's own units menu.
    EXPECT_FALSE(platform::findItem(w.unitsMenu(), QStringLiteral("ToMilesPerHour"))->isEnabled());
    // Typed with key clicks, so Text1 receives real input before the conversion reads it.
    QTest::keyClicks(&w.text1(), QStringLiteral("1"));
    // The popup is opened on a different widget each time in this test, and the same paths reach
    // the same items from each.
    chooseOn(w.toolBar(), velocity("mnuTTarget", "mnuTMetricMeasure", "ToKilometersPerHour"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Kilometer per Hour"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1.609344"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 1609344);

    chooseOn(w.label3(), velocity("mnuSSource", "mnuSOther", "FromKnots"));
    chooseOn(w.label3(), velocity("mnuTTarget", "mnuTOther", "ToMachNumber"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Mach Number"));
    // Text1 is still "1". 1 Knot is 1852/3600 m/s over 331.46 m/s, so it shows 0.001552.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0.001552"));

    // A time choice moves the tool bar caption to Time, and Label2 then names Day.
    chooseOn(w.pzPanel1(), time("mnuSource", "FromDay"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Time Measure"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Day"));
    chooseOn(w.label1(), time("mnuTarget", "ToHour"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Hour"));
    // Day to Hour gives 2400 as the result, shown as 24.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 24"));

    // Erase empties the boxes and keeps the marks, the panels and the result value.
    w.button(converter::ButtonRole::Erase).click();
    EXPECT_EQ(w.text1().text(), QString());
    EXPECT_EQ(w.text2().text(), QString());
    EXPECT_TRUE(platform::findItem(w.unitsMenu(), QStringLiteral("FromDay"))->isMenuChecked());
    EXPECT_FALSE(platform::findItem(w.unitsMenu(), QStringLiteral("ToDay"))->isEnabled());
    EXPECT_TRUE(platform::findItem(w.unitsMenu(), QStringLiteral("FromKnots"))->isMenuChecked());
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Day"));
    // 24000000 is the Day-to-Hour result, 2400.0000, still held from before Erase.
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 24000000);
    // Label2 names Day, yet a velocity target converts from the checked Knot.
    w.text1().setText(QStringLiteral("1"));
    chooseOn(w.label2(), velocity("mnuTTarget", "mnuTMetricMeasure", "ToMetersPerSecond"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Meter per Second"));
    // 1 Knot is 0.514444 Meter per Second, so the velocity target used the Knot mark and not the
    // Day named on Label2.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0.514444"));
    EXPECT_TRUE(desktop.messages.empty());
    // No message box was raised, and every traced handler has left the stack.
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

// A product beyond the result value, chosen from the popup menu opened on
// Label2: the error window shows both procedures, the target's as origin and
// trap; afterwards the new name stands over the old result.
TEST_F(TimeVelWindowTest, OverflowInToKnotsOpensTheErrorWindow)
{
    converter::ConverterWindow& w = window();
    // Mile per Picosecond is the largest velocity unit, so its factors are the first to overflow.
    chooseOn(w.label2(), velocity("mnuSSource", "mnuSAmericanMeasure", "FromMilesPerPicosecond"));
    w.text1().setText(QStringLiteral("1"));
    chooseOn(w.label2(), velocity("mnuTTarget", "mnuTOther", "ToMachNumber"));
    // 1 Mile per Picosecond to Mach Number fits: the result is 485531889217402 and the text is a
    // hundredth of it.
    ASSERT_EQ(w.text2().text(), QStringLiteral(" 4855318892174.02"));
    // Kept to prove that the overflowing choice leaves the result value untouched.
    const Currency before = w.resultValue(QStringLiteral("cyResult"));

    // Armed before the choice, so that the modal error window opened during it is closed and its
    // contents recorded in report.
    const auto report = measures_test::closeNextErrorWindow();
    chooseOn(w.label2(), velocity("mnuTTarget", "mnuTOther", "ToKnots"));
    // ASSERT, so the field checks below run only if the error window appeared.
    ASSERT_TRUE(report->shown);
    EXPECT_EQ(report->number, QStringLiteral("6"));
    EXPECT_EQ(report->text, QStringLiteral("Overflow"));
    // Each stack line is tab-separated: two marker columns, "+", then the entry. Label2_MouseDown
    // has blanks in the marker columns where ToKnots_Click has ">>".
    EXPECT_EQ(report->stack, (QStringList{QStringLiteral(" \t \t+\tTIME_VEL(Label2_MouseDown)"),
                                          QStringLiteral(">>\t>>\t+\tTIME_VEL(ToKnots_Click)")}));
    // ToKnots_Click ran nested inside Label2_MouseDown, since both were on the trace stack while
    // the window was up.
    EXPECT_EQ(report->traceDuring, (QStringList{QStringLiteral("+TIME_VEL(Label2_MouseDown)"),
                                                QStringLiteral("+TIME_VEL(ToKnots_Click)")}));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Knot"));
    // Text2 and the result value still hold the Mach Number conversion.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 4855318892174.02"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")), before);
    // The trace stack is unwound after the error, and no message box is raised besides the error
    // window.
    EXPECT_TRUE(trace::currentStack().isEmpty());
    EXPECT_TRUE(desktop.messages.empty()) << "reported in the error window only";
    EXPECT_TRUE(w.isVisible());

    // The next conversion that fits works from the same source.
    chooseOn(w.label2(), velocity("mnuTTarget", "mnuTAmericanMeasure", "ToMilesPerSecond"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Mile per Second"));
    // Mile per Picosecond to Mile per Second has the factor 1e14, so a typed 1 gives the result
    // 1e14, which fits and shows as 1000000000000.
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1000000000000"));
}
