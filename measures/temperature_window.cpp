/*
 * Defines the measures behind frmTemperature's Units menu (Force, Pressure and Temperature) as
 * compile-time tables, and hands them out through four accessor functions. Force and Pressure
 * convert through a flat factor table read as [source][target]. Its rows and columns follow the
 * order of the unit array, so it holds the unit count squared. Temperature has no usable factors
 * and attaches a conversion function to each unit instead. Each Measure ties together a title, a
 * menu layout, unit rows, a factor table, an optional FactorRule and the name of the window result
 * value it uses. Unit arrays, menu counts and generated factor blocks must change together,
 * because all three assume the same unit order.
 */
#include "measures/temperature_window.h"

#include "platform/numtext.h"

namespace measures {

namespace {

using platform::Currency;

// Unit rows, in menu order: the key, then the From item and the To item, each
// as {name, caption, tag, shown name}; captions keep their blanks.

// ---- Force: twelve units in newtons, factors to 13 significant digits -----

// The values are this program's own (a Pound Force is 4.448221999116 N, a Ton
// Force not quite 2000 of them), and every factor derives from exactly these.
constexpr Unit kForceUnits[] = {
    {.key = "Newton",
     .source = {"FromNewton", "From Newton", "Newton", "Newton"},
     .target = {"ToNewton", "To Newton", "Newton", "Newton"},
     .value = "1"},
    {.key = "Dyne",
     .source = {"FromDyne", "From Dyne", "Dyne", "Dyne"},
     .target = {"ToDyne", "To Dyne", "Dyne", "Dyne"},
     .value = "0.00001"},
    {.key = "JoulePerM",
     .source = {"FromJoulePerM", "From Joule per Meter", "Joule per Meter", "Joule per Meter"},
     .target = {"ToJoulePerM", "To Joule per Meter", "Joule per Meter", "Joule per Meter"},
     .value = "1"},
    {.key = "JoulePerCm",
     .source = {"FromJoulePerCm", "From Joule per Centimeter", "Joule per Centimeter", "Joule per Centimeter"},
     .target = {"ToJoulePerCm", "To Joule per Centimeter", "Joule per Centimeter", "Joule per Centimeter"},
     .value = "100"},
    {.key = "GramF",
     .source = {"FromGramF", "From Gram Force", "Gram Force", "Gram Force"},
     .target = {"ToGramF", "To Gram Force", "Gram Force", "Gram Force"},
     .value = "0.009806649999788"},
    {.key = "KGramF",
     .source = {"FromKGramF", "From Kilogram Force", "Kilogram Force", "Kilogram Force"},
     .target = {"ToKGramF", "To Kilogram Force", "Kilogram Force", "Kilogram Force"},
     .value = "9.806649999788"},
    {.key = "Knewton",
     .source = {"FromKnewton", "From Kilonewton", "Kilonewton", "Kilonewton"},
     .target = {"ToKnewton", "To Kilonewton", "Kilonewton", "Kilonewton"},
     .value = "1000"},
    {.key = "Klb",
     .source = {"FromKlb", "From Kilopound", "Kilopound", "Kilopound"},
     .target = {"ToKlb", "To Kilopound", "Kilopound", "Kilopound"},
     .value = "4448.221999116"},
    {.key = "OzF",
     .source = {"FromOzF", "From Ounce Force", "Ounce Force", "Ounce Force"},
     .target = {"ToOzF", "To Ounce Force", "Ounce Force", "Ounce Force"},
     .value = "0.2780139000027"},
    {.key = "LbF",
     .source = {"FromLbF", "From Pound Force", "Pound Force", "Pound Force"},
     .target = {"ToLbF", "To Pound Force", "Pound Force", "Pound Force"},
     .value = "4.448221999116"},
    {.key = "Poundal",
     .source = {"FromPoundal", "From Poundal", "Poundal", "Poundal"},
     .target = {"ToPoundal", "To Poundal", "Poundal", "Poundal"},
     .value = "0.1382550000062"},
    {.key = "TonF",
     .source = {"FromTonF", "From Ton Force", "Ton Force", "Ton Force"},
     .target = {"ToTonF", "To Ton Force", "Ton Force", "Ton Force"},
     .value = "8896.442997027"},
};

// Force's Source and Target submenus with a separator between them. sourceItems and targetItems
// are called here with 0 and 12, the same twelve units kForceUnits holds, so adding, removing or
// reordering a unit means changing these counts and regenerating kForceFactors. This separator,
// mnuSepForceUnits, sits inside the Force menu; mnuSepForce in kTemperatureWindowUnits is a
// different entry that sits between measures.
constexpr MenuEntry kForceMenu[] = {
    submenu("mnuSourceForce", "&Source", "Source"),
        sourceItems(0, 12),
    endSubmenu(),
    separator("mnuSepForceUnits"),
    submenu("mnuTargetForce", "&Target", "Target"),
        targetItems(0, 12),
    endSubmenu(),
};

// The 13 matches digits=13 in the begin marker of the generated block below and the 13 significant
// digits of the kForceUnits values, such as 4.448221999116. The exceptions list is empty, so no
// unit pair is singled out from that digit count.
constexpr FactorRule kForceRule = {.digits = 13, .exceptions = {}};

// [source][target], written by tools/gen_factors.py from the values above.
constexpr double kForceFactors[] = {
    // gen_factors begin units=kForceUnits digits=13
    // from Newton
    0, 10000000, 100, 1,
    10197.16213, 10.19716213, 0.1, 0.02248089237,
    359.6942455001, 22.48089237, 723.3011463999, 0.01124044745,
    // from Dyne
    0.001, 0, 0.001, 0.00001,
    0.1019716213, 0.0001019716213, 1e-6, 2.248089237e-7,
    0.003596942455001, 0.0002248089237, 0.007233011463999, 1.124044745e-7,
    // from JoulePerM
    100, 10000000, 0, 1,
    10197.16213, 10.19716213, 0.1, 0.02248089237,
    359.6942455001, 22.48089237, 723.3011463999, 0.01124044745,
    // from JoulePerCm
    10000, 1000000000, 10000, 0,
    1019716.213, 1019.716213, 10, 2.248089237,
    35969.42455001, 2248.089237, 72330.11463999, 1.124044745,
    // from GramF
    0.9806649999788, 98066.49999788, 0.9806649999788, 0.009806649999788,
    0, 0.1, 0.0009806649999788, 0.0002204622431555,
    3.527395572557, 0.2204622431555, 7.093161187189, 0.0001102311339832,
    // from KGramF
    980.6649999788, 98066499.99788, 980.6649999788, 9.806649999788,
    100000, 0, 0.9806649999788, 0.2204622431555,
    3527.395572557, 220.4622431555, 7093.161187189, 0.1102311339832,
    // from Knewton
    100000, 10000000000, 100000, 1000,
    10197162.13, 10197.16213, 0, 22.48089237,
    359694.2455001, 22480.89237, 723301.1463999, 11.24044745,
    // from Klb
    444822.1999116, 44482219991.16, 444822.1999116, 4448.221999116,
    45359240.91522, 45359.24091522, 444.8221999116, 0,
    1599999.855789, 100000, 3217404.071402, 50.000005627,
    // from OzF
    27.80139000027, 2780139.000027, 27.80139000027, 0.2780139000027,
    2834.952812721, 2.834952812721, 0.02780139000027, 0.006250000563325,
    0, 6.250000563325, 201.0877725871, 0.00312500063335,
    // from LbF
    444.8221999116, 44482219.99116, 444.8221999116, 4.448221999116,
    45359.24091522, 45.35924091522, 0.4448221999116, 0.1,
    1599.999855789, 0, 3217.404071402, 0.050000005627,
    // from Poundal
    13.82550000062, 1382550.000062, 13.82550000062, 0.1382550000062,
    1409.808650346, 1.409808650346, 0.01382550000062, 0.003108095774754,
    49.72952791384, 3.108095774754, 0, 0.001554048062269,
    // from TonF
    889644.2997027, 88964429970.27, 889644.2997027, 8896.442997027,
    90718471.62098, 90718.47162098, 889.6442997027, 199.999977492,
    3199999.35145, 199999.977492, 6434807.418631, 0,
    // gen_factors end
};

// Binds the Force pieces together. .factors is read with 12 columns per row, so the factor for
// source i and target j sits at element i*12+j. For example, Kilopound (row 7) to Ounce Force
// (column 8) is element 84+8 = 92. In every row the entry at that row's own unit is 0.
// .resultValue is the name under which the window's Currency for this measure is looked up, the
// way UnitsHost::resultValue takes a name. .rule points to kForceRule.
constexpr Measure kForce = {
    .title = {"mnuForce", "&Force", "Force", "Force Measure"},
    .resultValue = "cyForce",
    .menu = kForceMenu,
    .units = kForceUnits,
    .factors = kForceFactors,
    .rule = &kForceRule,
};

// ---- Pressure: 24 units in pascals, factors to 15 significant digits ------

// Inch of Water (60°F) has four different texts, and two target names carry
// typos that the program shows as they stand ("Poundal per Square Foott").
constexpr Unit kPressureUnits[] = {
    {.key = "Pascal",
     .source = {"FromPascal", "From Pascal", "Pascal", "Pascal"},
     .target = {"ToPascal", "To Pascal", "Pascal", "Pascal"},
     .value = "1"},
    {.key = "AtmosphereStd",
     .source = {"FromAtmosphereStd", "From Atmosphere (Standard)", "Atmosphere (Standard)", "Atmosphere (Standard)"},
     .target = {"ToAtmosphereStd", "To Atmosphere (Standard)", "Atmosphere (Standard)", "Atmosphere (Standard)"},
     .value = "101325.000001644"},
    {.key = "AtmosphereKgf",
     .source = {"FromAtmosphereKgf", "From Atmosphere (kgf/cm²)", "Atmosphere (kgf/cm²)", "Atmosphere (kgf/cm²)"},
     .target = {"ToAtmosphereKgf", "To Atmosphere (kgf/cm²)", "Atmosphere (kgf/cm²)", "Atmosphere (kgf/cm²)"},
     .value = "98066.5079800199"},
    {.key = "Bar",
     .source = {"FromBar", "From Bar", "Bar", "Bar"},
     .target = {"ToBar", "To Bar", "Bar", "Bar"},
     .value = "100000"},
    {.key = "CmOfMercury0",
     .source = {"FromCmOfMercury0", "From Centimeter of Mercury (0°C)", "Centimeter of Mercury (0°C)", "Centimeter of Mercury (0°C)"},
     .target = {"ToCmOfMercury0", "To Centimeter of Mercury (0°C)", "Centimeter of Mercury (0°C)", "Centimeter of Mercury (0°C)"},
     .value = "1333.22000003415"},
    {.key = "CmOfWater4",
     .source = {"FromCmOfWater4", "From Centimeter of Water (4°C)", "Centimeter of Water (4°C)", "Centimeter of Water (4°C)"},
     .target = {"ToCmOfWater4", "To Centimeter of Water (4°C)", "Centimeter of Water (4°C)", "Centimeter of Water (4°C)"},
     .value = "98.0664999978774"},
    {.key = "DynePerSqCm",
     .source = {"FromDynePerSqCm", "From Dyne per Square Centimeter", "Dyne per Square Centimeter", "Dyne per Square Centimeter"},
     .target = {"ToDynePerSqCm", "To Dyne per Square Centimeter", "Dyne per Square Centimeter", "Dyne per Square Centimeter"},
     .value = "0.1"},
    {.key = "FtOfWater39",
     .source = {"FromFtOfWater39", "From Foot of Water (39.2°F)", "Foot of Water (39.2°F)", "Foot of Water (39.2°F)"},
     .target = {"ToFtOfWater39", "To Foot of Water (39.2°F)", "Foot of Water (39.2°F)", "Foot of Water (39.2°F)"},
     .value = "2989.06999984845"},
    {.key = "GramFPerSqCm",
     .source = {"FromGramFPerSqCm", "From Gram Force per Square Centimeter", "Gram Force per Sq Centimeter", "Gram Force per Sq Centimeter"},
     .target = {"ToGramFPerSqCm", "To Gram Force per Square Centimeter", "Gram Force per Sq Centimeter", "Gram Force per Sq Centimeter"},
     .value = "98.0664999978774"},
    {.key = "InOfMercury32",
     .source = {"FromInOfMercury32", "From Inch of Mercury (32°F)", "Inch of Mercury (32°F)", "Inch of Mercury (32°F)"},
     .target = {"ToInOfMercury32", "To Inch of Mercury (32°F)", "Inch of Mercury (32°F)", "Inch of Mercury (32°F)"},
     .value = "3386.39000052007"},
    {.key = "InOfMercury60",
     .source = {"FromInOfMercury60", "From Inch of Mercury (60°F)", "Inch of Mercury (60°F)", "Inch of Mercury (60°F)"},
     .target = {"ToInOfMercury60", "To Inch of Mercury (60°F)", "Inch of Mercury (60°F)", "Inch of Mercury (60°F)"},
     .value = "3376.85000009833"},
    {.key = "InOfWater39",
     .source = {"FromInOfWater39", "From Inch of Water (39.2°F)", "Inch of Water (39.2°F)", "Inch of Water (39.2°F)"},
     .target = {"ToInOfWater39", "To Inch of Water (39.2°F)", "Inch of Water (39.2°F)", "Inch of Water (39.2°F)"},
     .value = "249.089000012747"},
    {.key = "InOfWater60",
     .source = {"FromInOfWater60", "From Inch of Water (60°)", " Inch of Water (60°)", "Inch of Water (60°F)"},
     .target = {"ToInOfWater60", "To Inch of Water (60°F)", "Inch of Water (60°F)", "Inch of Water (60°F)"},
     .value = "248.839999990843"},
    {.key = "KgForcePerSqCm",
     .source = {"FromKgForcePerSqCm", "From Kilogram Force per Square Centimeter", "Kilogram Force per Sq Centimeter", "Kilogram Force per Sq Centimeter"},
     .target = {"ToKgForcePerSqCm", "To Kilogram Force per Square Centimeter", "Kilogram Force per Sq Centimeter", "Kilogram Force per Sq Centimeter"},
     .value = "98066.4999978774"},
    {.key = "KgForcePerSqMeter",
     .source = {"FromKgForcePerSqMeter", "From Kilogram Force per Square Meter", "Kilogram Force per Sq Meter", "Kilogram Force per Sq Meter"},
     .target = {"ToKgForcePerSqMeter", "To Kilogram Force per Square Meter", "Kilogram Force per Sq Meter", "Kilogram Force per Sq Meter"},
     .value = "9.80665002863885"},
    {.key = "Kilopascal",
     .source = {"FromKilopascal", "From Kilopascal", "Kilopascal", "Kilopascal"},
     .target = {"ToKilopascal", "To Kilopascal", "Kilopascal", "Kilopascal"},
     .value = "1000.0000000003"},
    {.key = "KilopoundForcePerSqIn",
     .source = {"FromKilopoundForcePerSqIn", "From Kilopound Force per Square Inch", "Kilopound Force per Sq Inch", "Kilopound Force per Sq Inch"},
     .target = {"ToKilopoundForcePerSqIn", "To Kilopound Force per Square Inch", "Kilopound Force per Sq Inch", "Kilopound Force per Sq Inch"},
     .value = "6894756.99987085"},
    {.key = "Microbar",
     .source = {"FromMicrobar", "From Microbar", "Microbar", "Microbar"},
     .target = {"ToMicrobar", "To Microbar", "Microbar", "Microbar"},
     .value = "0.1"},
    {.key = "Millibar",
     .source = {"FromMillibar", "From Millibar", "Millibar", "Millibar"},
     .target = {"ToMillibar", "To Millibar", "Millibar", "Millibar"},
     .value = "100"},
    {.key = "MmMercury0",
     .source = {"FromMmMercury0", "From Millimeter of Mercury (0°C)", "Millimeter of Mercury (0°C)", "Millimeter of Mercury (0°C)"},
     .target = {"ToMmMercury0", "To Millimeter of Mercury (0°C)", "Millimeter of Mercury (0°C)", "Millimeter of Mercury (0°C)"},
     .value = "133.322000003413"},
    {.key = "PoundalPerSqFt",
     .source = {"FromPoundalPerSqFt", "From Poundal per Square Foot", "Poundal per Square Foot", "Poundal per Square Foot"},
     .target = {"ToPoundalPerSqFt", "To Poundal per Square Foot", "Poundal per Square Foot", "Poundal per Square Foott"},
     .value = "1.4881639999087"},
    {.key = "PoundForcePerSqFt",
     .source = {"FromPoundForcePerSqFt", "From Pound Force per Square Foot", "Pound Force per Square Foot", "Pound Force per Square Foot"},
     .target = {"ToPoundForcePerSqFt", "To Pound Force per Square Foot", "Pound Force per Square Foot", "Pound Force per Square Foot"},
     .value = "47.880259996266"},
    {.key = "PoundForcePerSqIn",
     .source = {"FromPoundFperSqIn", "From Pound Froce per Square Inch", "Pound Force per Square Inch", "Pound Force per Square Inch"},
     .target = {"ToPoundForcePerSqIn", "To Pound Force per Square Inch", "Pound Force per Square Inch", "Pound Force per Square Ichn"},
     .value = "6894.75699987085"},
    {.key = "Torr",
     .source = {"FromTorr", "From Torr", "Torr", "Torr"},
     .target = {"ToTorr", "To Torr", "Torr", "Torr"},
     .value = "133.322000003415"},
};

// Same shape as the Force menu, but the count passed is 24, matching the 24 rows of
// kPressureUnits. The generated rows and columns follow that order. A unit moved in kPressureUnits
// therefore needs the factors regenerated, not just this count kept.
constexpr MenuEntry kPressureMenu[] = {
    submenu("mnuSourcePressure", "&Source", "Source"),
        sourceItems(0, 24),
    endSubmenu(),
    separator("mnuSepPressureUnits"),
    submenu("mnuTargetPressure", "&Target", "Target"),
        targetItems(0, 24),
    endSubmenu(),
};

// The 15 matches digits=15 in the generated block's begin marker; most kPressureUnits values, such
// as 101325.000001644, carry that many significant digits. The exceptions list is empty, as it is
// for Force.
constexpr FactorRule kPressureRule = {.digits = 15, .exceptions = {}};

// [source][target], written by tools/gen_factors.py from the values above.
constexpr double kPressureFactors[] = {
    // gen_factors begin units=kPressureUnits digits=15
    // from Pascal
    0, 0.0009869232667, 0.00101971613, 0.001,
    0.0750063755399998, 1.019716213, 1000, 0.03345522186,
    1.019716213, 0.0295299714399825, 0.0296133970999861, 0.401462930899729,
    0.401864651999999, 0.001019716213, 10.1971621, 0.09999999999997,
    0.00001450377439, 1000, 1, 0.750063755400009,
    67.19689497, 2.088543379, 0.01450377439, 0.750063755399998,
    // from AtmosphereStd
    10132500.0001644, 0, 103.322736873926, 101.325000001644,
    7600.02100171379, 103322.745283901, 101325000.001644, 3389.8503550195,
    103322.745283901, 2992.12435620477, 3000.57746120478, 40678.231474075,
    40718.9358645606, 103.322745283901, 1033227.44979926, 10132.5000001614,
    1.46959494009059, 101325000.001644, 101325.000001644, 76000.210017139,
    6808725.38294572, 211621.657880609, 1469.59494009059, 76000.2100171379,
    // from AtmosphereKgf
    9806650.79800199, 96.7841184095029, 0, 98.0665079800199,
    7355.61332544576, 100000.00813952, 98066507.9800199, 3280.83678150702,
    100000.00813952, 2895.9011798688, 2904.08244302129, 39370.0677167604,
    39409.4631022459, 100.00000813952, 1000000.07845321, 9806.65079799905,
    1.42233450695734, 98066507.9800199, 98066.5079800199, 73556.1332544587,
    6589764.83680806, 204816.155943321, 1422.33450695734, 73556.1332544576,
    // from Bar
    10000000, 98.69232667, 101.971613, 0,
    7500.63755399998, 101971.6213, 100000000, 3345.522186,
    101971.6213, 2952.99714399825, 2961.33970999861, 40146.2930899729,
    40186.4651999999, 101.9716213, 1019716.21, 9999.999999997,
    1.450377439, 100000000, 100000, 75006.3755400009,
    6719689.497, 208854.3379, 1450.377439, 75006.3755399998,
    // from CmOfMercury0
    133322.000003415, 1.31578583766348, 1.35950593887342, 1.33322000003415,
    0, 1359.50604953068, 1333220.00003415, 44.6031708893317,
    1359.50604953068, 39.3699485242219, 39.4811732826548, 535.238408747846,
    535.773991353163, 1.35950604953068, 13595.0604553102, 133.322000003375,
    0.0193367220927311, 1333220.00003415, 1333.22000003415, 1000.00000000002,
    89588.2443141982, 2784.48780382171, 19.3367220927311, 1000,
    // from CmOfWater4
    9806.64999978774, 0.0967841105317407, 0.0999999918604805, 0.0980664999978774,
    7.35561272673418, 0, 98066.4999978774, 3.28083651446268,
    100, 2.89590094415636, 2.90408220664293, 39.3700645122261,
    39.409459894505, 0.1, 999.999997058006, 9.8066499997848,
    0.00142233439118615, 98066.4999978774, 98.0664999978774, 73.5561272673429,
    6589.76430043287, 204.816139272271, 1.42233439118615, 73.5561272673418,
    // from DynePerSqCm
    10, 0.00009869232667, 0.000101971613, 0.0001,
    0.00750063755399998, 0.1019716213, 0, 0.003345522186,
    0.1019716213, 0.00295299714399825, 0.00296133970999861, 0.0401462930899729,
    0.0401864651999999, 0.0001019716213, 1.01971621, 0.009999999999997,
    1.450377439e-6, 100, 0.1, 0.0750063755400009,
    6.719689497, 0.2088543379, 0.001450377439, 0.0750063755399998,
    // from FtOfWater39
    298906.999984845, 2.9499827286454, 3.04800289254456, 2.98906999984845,
    224.19930692398, 3048.00314063737, 2989069.99984845, 0,
    3048.00314063737, 88.2671517276332, 88.5165168651676, 1200.00080280361,
    1201.20157529274, 3.04800314063737, 30480.0313167016, 298.906999984755,
    0.0433527969137192, 2989069.99984845, 2989.06999984845, 2241.99306923983,
    200856.222837794, 6242.80235755102, 43.3527969137192, 2241.9930692398,
    // from GramFPerSqCm
    9806.64999978774, 0.0967841105317407, 0.0999999918604805, 0.0980664999978774,
    7.35561272673418, 100, 98066.4999978774, 3.28083651446268,
    0, 2.89590094415636, 2.90408220664293, 39.3700645122261,
    39.409459894505, 0.1, 999.999997058006, 9.8066499997848,
    0.00142233439118615, 98066.4999978774, 98.0664999978774, 73.5561272673429,
    6589.76430043287, 204.816139272271, 1.42233439118615, 73.5561272673418,
    // from InOfMercury32
    338639.000052007, 3.34210708163348, 3.45315650600102, 3.38639000052007,
    254.000840103908, 3453.15678707139, 3386390.00052007, 113.292428771884,
    3453.15678707139, 0, 100.282511820823, 1359.51005477832,
    1360.87043909528, 3.45315678707139, 34531.5677691222, 338.639000051905,
    0.049115436564095, 3386390.00052007, 3386.39000052007, 2540.00840103912,
    227554.893192405, 7072.622414298, 49.115436564095, 2540.00840103908,
    // from InOfMercury60
    337685.000009833, 3.33269183325294, 3.44342841369077, 3.37685000009833,
    253.285279249624, 3443.42869396932, 3376850.00009833, 112.973265941231,
    3443.42869396932, 99.7182840600086, 0, 1355.68009824823,
    1357.03665014571, 3.44342869396932, 34434.2868383877, 337.685000009732,
    0.0489770705502976, 3376850.00009833, 3376.85000009833, 2532.85279249627,
    226913.834786052, 7052.69770958152, 48.9770705502976, 2532.85279249624,
    // from InOfWater39
    24908.9000012747, 0.245831729591617, 0.254000071118568, 0.249089000012747,
    18.6832630778391, 254.000091792955, 249089.000012747, 8.33332775831199,
    254.000091792955, 7.35559105639022, 7.37637147061592, 0,
    100.10006430715, 0.254000091792955, 2540.00091045688, 24.9089000012672,
    0.00361273065921559, 249089.000012747, 249.089000012747, 186.832630778394,
    16738.0073720389, 520.233181758354, 3.61273065921559, 186.832630778391,
    // from InOfWater60
    24883.9999990843, 0.245585985676591, 0.253746161779862, 0.248839999990843,
    18.6645864886867, 253.746182433582, 248839.999990843, 8.32499740733605,
    253.746182433582, 7.34823809285484, 7.36899773408938, 99.9000357214123,
    0, 0.253746182433582, 2537.46181687062, 24.8839999990768,
    0.00360911921907479, 248839.999990843, 248.839999990843, 186.64586488687,
    16721.2753437195, 519.713134411236, 3.60911921907479, 186.645864886867,
    // from KgForcePerSqCm
    9806649.99978774, 96.7841105317407, 99.9999918604805, 98.0664999978774,
    7355.61272673418, 100000, 98066499.9978774, 3280.83651446268,
    100000, 2895.90094415636, 2904.08220664293, 39370.0645122261,
    39409.459894505, 0, 999999.997058006, 9806.6499997848,
    1.42233439118615, 98066499.9978774, 98066.4999978774, 73556.1272673429,
    6589764.30043287, 204816.139272271, 1422.33439118615, 73556.1272673418,
    // from KgForcePerSqMeter
    980.665002863885, 0.0096784110816479, 0.009999999215468, 0.00980665002863885,
    0.735561274837435, 10.0000000294199, 9806.65002863885, 0.328083652411488,
    10.0000000294199, 0.289590095267609, 0.290408221518672, 3.93700646280526,
    3.94094600104474, 0.0100000000294199, 0, 0.980665002863591,
    0.000142233439537065, 9806.65002863885, 9.80665002863885, 7.35561274837446,
    658.976431981992, 20.4816139874838, 0.142233439537065, 7.35561274837435,
    // from Kilopascal
    100000.00000003, 0.986923266700296, 1.01971613000031, 1.0000000000003,
    75.0063755400223, 1019.71621300031, 1000000.0000003, 33.45522186001,
    1019.71621300031, 29.5299714399914, 29.613397099995, 401.462930899849,
    401.86465200012, 1.01971621300031, 10197.1621000031, 0,
    0.0145037743900043, 1000000.0000003, 1000.0000000003, 750.063755400234,
    67196.8949700202, 2088.54337900063, 14.5037743900043, 750.063755400223,
    // from KilopoundForcePerSqIn
    689475699.987085, 6804.59610141523, 7030.69492519871, 6894.75699987085,
    517150.732789355, 7030695.49746354, 6894756999.87085, 230665.625101467,
    7030695.49746354, 203601.977291806, 204177.176945084, 2767989.35300957,
    2770759.12237766, 7030.69549746354, 70306954.7677927, 689475.699986878,
    0, 6894756999.87085, 6894756.99987085, 5171507.32789363,
    463306261.963994, 14399999.0818942, 100000, 5171507.32789355,
    // from Microbar
    10, 0.00009869232667, 0.000101971613, 0.0001,
    0.00750063755399998, 0.1019716213, 100, 0.003345522186,
    0.1019716213, 0.00295299714399825, 0.00296133970999861, 0.0401462930899729,
    0.0401864651999999, 0.0001019716213, 1.01971621, 0.009999999999997,
    1.450377439e-6, 0, 0.1, 0.0750063755400009,
    6.719689497, 0.2088543379, 0.001450377439, 0.0750063755399998,
    // from Millibar
    10000, 0.09869232667, 0.101971613, 0.1,
    7.50063755399998, 101.9716213, 100000, 3.345522186,
    101.9716213, 2.95299714399825, 2.96133970999861, 40.1462930899729,
    40.1864651999999, 0.1019716213, 1019.71621, 9.999999999997,
    0.001450377439, 100000, 0, 75.0063755400009,
    6719.689497, 208.8543379, 1.450377439, 75.0063755399998,
    // from MmMercury0
    13332.2000003413, 0.131578583766346, 0.13595059388734, 0.133322000003413,
    9.99999999999985, 135.950604953066, 133322.000003413, 4.4603170889331,
    135.950604953066, 3.93699485242213, 3.94811732826542, 53.5238408747838,
    53.5773991353155, 0.135950604953066, 1359.506045531, 13.3322000003373,
    0.00193367220927308, 133322.000003413, 133.322000003413, 0,
    8958.82443141968, 278.448780382166, 1.93367220927308, 99.9999999999985,
    // from PoundalPerSqFt
    148.81639999087, 0.00146870367617523, 0.00151750483479222, 0.0014881639999087,
    0.11162178784226, 1.51750495830983, 1488.1639999087, 0.0497868567810105,
    1.51750495830983, 0.043945440415314, 0.0440695914792, 0.59744268106281,
    0.598040507942237, 0.00151750495830983, 15.1750495384534, 0.148816399990825,
    0.0000215839949099958, 1488.1639999087, 1.4881639999087, 1.11621787842262,
    0, 3.10809506887547, 0.0215839949099958, 1.1162178784226,
    // from PoundForcePerSqFt
    4788.0259996266, 0.0472541426059602, 0.0488242734267862, 0.047880259996266,
    3.59132476223276, 48.8242774008477, 47880.259996266, 1.60184472088956,
    48.8242774008477, 1.41390271022867, 1.41789715252, 19.222149510342,
    19.2413840210689, 0.0488242774008477, 488.24277257207, 4.78802599962516,
    0.000694444488720384, 47880.259996266, 47.880259996266, 35.9132476223281,
    3217.40480210538, 0, 0.694444488720384, 35.9132476223276,
    // from PoundForcePerSqIn
    689475.699987085, 6.80459610141523, 7.03069492519871, 6.89475699987085,
    517.150732789355, 7030.69549746354, 6894756.99987085, 230.665625101467,
    7030.69549746354, 203.601977291806, 204.177176945084, 2767.98935300957,
    2770.75912237766, 7.03069549746354, 70306.9547677927, 689.475699986878,
    0.1, 6894756.99987085, 6894.75699987085, 5171.50732789363,
    463306.261963994, 14399.9990818942, 0, 5171.50732789355,
    // from Torr
    13332.2000003415, 0.131578583766348, 0.135950593887342, 0.133322000003415,
    10, 135.950604953068, 133322.000003415, 4.46031708893317,
    135.950604953068, 3.93699485242219, 3.94811732826548, 53.5238408747846,
    53.5773991353163, 0.135950604953068, 1359.50604553102, 13.3322000003375,
    0.00193367220927311, 133322.000003415, 133.322000003415, 100.000000000002,
    8958.82443141982, 278.448780382171, 1.93367220927311, 0,
    // gen_factors end
};

// With 24 columns per row, the factor for source i and target j is element i*24+j. For example,
// Bar (row 3) to Millibar (column 18) is element 72+18 = 90, and element 0 (Pascal to Pascal) is
// 0, like every same-unit entry. The factor table holds 24*24 = 576 values, and this is what ties
// it to the 24 units in .units.
constexpr Measure kPressure = {
    .title = {"mnuSPressure", "&Pressure", "Pressure", "Pressure Measure"},
    .resultValue = "cyPressure",
    .menu = kPressureMenu,
    .units = kPressureUnits,
    .factors = kPressureFactors,
    .rule = &kPressureRule,
};

// ---- Temperature: Fahrenheit and Celsius, by formula ----------------------

// Fahrenheit to Celsius, stored as 100 times the Celsius value. The whole text
// must be a number (error 13 otherwise). The difference from 32 is cut to 15
// significant digits by way of its text in the general form (read back with
// its exponent, should it have one), then scaled in this order: times 5,
// divided by 9, times 100.
Currency toCelsius(const QString& typedText)
{
    // Typed "212" gives 180 here and "-40" gives -72. Because strictNumber needs the whole text to
    // be a number, a blank or partly numeric entry stops here, before any arithmetic or any change
    // to a stored value.
    const double difference = platform::strictNumber(typedText) - 32;
    // Writing the difference as text and reading it back drops any digits past the fifteenth.
    // Values such as 180 or -72 pass through unchanged. strictNumber is used again for the
    // read-back, so the formatted text has to stay plain numeric text, exponent included.
    const double rounded = platform::strictNumber(platform::formatNumber(difference));
    // For 180: 180*5 = 900, then /9 = 100, then *100 = 10000, so 212 °F is stored as 10000. For
    // -72: -360, then -40, then -4000. Floating-point multiplication and division are not
    // associative, so regrouping these three steps can change the last bit of the double that
    // reaches fromDouble.
    return Currency::fromDouble(rounded * 5 / 9 * 100);
}

// Celsius to Fahrenheit, stored as the Fahrenheit value itself; any text
// converts, by its leading number.
Currency toFahrenheit(const QString& typedText)
{
    // Unlike toCelsius, there is no rounding step and no scaling. "100" reads as 100, and
    // 100*1.8+32 = 212 is stored as 212 itself. "-40" gives -40*1.8 = -72, then +32 = -40,
    // matching the -4000 that toCelsius stores for -40 °F at its factor of 100. A leading number
    // followed by other text still converts, by that number.
    return Currency::fromDouble(platform::readNumber(typedText) * 1.8 + 32);
}

// Neither row has a .value. Each carries instead the function whose result is in that row's unit:
// toFahrenheit with Fahrenheit, toCelsius with Celsius. Fahrenheit sets shownDivisor to 1, to go
// with its undivided stored value. Celsius leaves shownDivisor at its default, while toCelsius
// stores 100 times the Celsius value. Both rows keep Fahrenheit at index 0 and Celsius at index 1,
// which is the order the menu counts and the 2-by-2 factor table assume.
constexpr Unit kTemperatureUnits[] = {
    {.key = "Fahrenheit",
     .source = {"FromFahrenheit", "From Fahrenheit", "Fahrenheit", "Fahrenheit"},
     .target = {"ToFahrenheit", "To Fahrenheit", "Fahrenheit", "Fahrenheit"},
     .formula = toFahrenheit,
     .shownDivisor = 1},
    {.key = "Celsius",
     .source = {"FromCelsius", "From Celsius", "Celsius", "Celsius"},
     .target = {"ToCelsius", "To Celsius", "Celsius", "Celsius"},
     .formula = toCelsius},
};

// Same layout as the other two menus, with a count of 2 for the two temperature units. The submenu
// names are FromTemperature and ToTemperature rather than the mnuSource/mnuTarget pattern. Their
// shown names end in a blank ("Source ", "Target "), which is kept as written.
constexpr MenuEntry kTemperatureMenu[] = {
    submenu("FromTemperature", "&Source", "Source "),
        sourceItems(0, 2),
    endSubmenu(),
    separator("mnuSepTemperatureUnits"),
    submenu("ToTemperature", "&Target", "Target "),
        targetItems(0, 2),
    endSubmenu(),
};

// No factors: both targets convert by formula.
constexpr double kTemperatureFactors[] = {
    0, 0,
    0, 0,
};

// Unlike kForce and kPressure, .rule is left unset, and kTemperatureFactors has no generated
// block. It is still a 2-by-2 table, so its size matches the two units. .resultValue is
// cyTemperature, a value separate from those of Force and Pressure.
constexpr Measure kTemperature = {
    .title = {"mnuTemperature", "&Temperature", "Temperature", "Temperature Measure"},
    .resultValue = "cyTemperature",
    .menu = kTemperatureMenu,
    .units = kTemperatureUnits,
    .factors = kTemperatureFactors,
};

// The Units menu in order: each measure is followed by a named separator, except the last, and
// nothing comes before the first. Each entry sets only one of .measure or .separator. The pointers
// refer to the namespace-scope constexpr measures above, so they stay valid for the whole run.
// Adding a measure means adding its pointer and, if it is not last, a separator with its own name.
constexpr UnitsEntry kTemperatureWindowUnits[] = {
    {.measure = &kForce},
    {.separator = "mnuSepForce"},
    {.measure = &kPressure},
    {.separator = "mnuSepPressure"},
    {.measure = &kTemperature},
};

} // namespace

// Returns a reference to kForce, a constexpr object with static storage. It is
// constant-initialized, so the reference is valid even when called during another object's dynamic
// initialization, and callers never own or free it.
const Measure& forceMeasure()
{
    return kForce;
}

// Same as forceMeasure, for kPressure: a reference to a constant-initialized static object.
const Measure& pressureMeasure()
{
    return kPressure;
}

// Same pattern, for kTemperature, whose units convert by formula rather than through factors.
const Measure& temperatureMeasure()
{
    return kTemperature;
}

// The span covers all five entries, and its length is deduced from the array. Adding or removing
// an entry in kTemperatureWindowUnits needs no change here.
std::span<const UnitsEntry> temperatureWindowUnits()
{
    return kTemperatureWindowUnits;
}

} // namespace measures
