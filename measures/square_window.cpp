/*
 * Defines the two measures of the square converter window, mass density and area, as constant
 * tables. Each measure has a unit table that gives every unit's From item, To item and size, and a
 * menu list that lays those units out as Source and Target submenus split by a separator. Each
 * also has a flat table of source-to-target factors with its factor rule, and a Measure that binds
 * all of these to its title item and result value name. kSquareWindowUnits puts the two measures
 * in menu order around a separator. The accessors at the end return references and a span into
 * this static data, which the registry lists under "frmSquare".
 */
#include "measures/square_window.h"

namespace measures {

namespace {

// Unit rows, in menu order: the key, then the From item and the To item, each
// as {name, caption, tag, shown name}; captions keep their blanks. Each unit's
// value is its size in the measure's base unit.

// ---- Mass Density: 24 units in kilograms per cubic meter -----------------

// Eleven target captions end in two blanks; "To Ounce per Cubic Inch" writes
// "Ounce Per Cubic Inch" on Label3.
constexpr Unit kDensityUnits[] = {
    {.key = "GramPerCuCm",
     .source = {"FromGramPerCuCm", "From Gram per Cubic Centimeter", "Gram per Cubic Centimeter", "Gram per Cubic Centimeter"},
     .target = {"ToGramPerCuCm", "To Gram per Cubic Centimeter", "Gram per Cubic Centimeter", "Gram per Cubic Centimeter"},
     .value = "1000"},
    {.key = "GramPerCuMeter",
     .source = {"FromGramPerCuMeter", "From Gram per Cubic Meter", "Gram per Cubic Meter", "Gram per Cubic Meter"},
     .target = {"ToGramPerCuMeter", "To Gram per Cubic Meter  ", "Gram per Cubic Meter", "Gram per Cubic Meter"},
     .value = "0.001"},
    {.key = "GramPerCuKm",
     .source = {"FromGramPerCuKm", "From Gram per Cubic Kilometer", "Gram per Cubic Kilometer", "Gram per Cubic Kilometer"},
     .target = {"ToGramPerCuKm", "To Gram per Cubic Kilometer  ", "Gram per Cubic Kilometer", "Gram per Cubic Kilometer"},
     .value = "1e-12"},
    {.key = "KgPerCuCm",
     .source = {"FromKgPerCuCm", "From Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter"},
     .target = {"ToKgPerCuCm", "To Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter", "Kilogram per Cubic Centimeter"},
     .value = "1000000"},
    {.key = "KgPerCuMeter",
     .source = {"FromKgPerCuMeter", "From Kilogram per Cubic Meter", "Kilogram per Cubic Meter", "Kilogram per Cubic Meter"},
     .target = {"ToKgPerCuMeter", "To Kilogram per Cubic Meter", "Kilogram per Cubic Meter", "Kilogram per Cubic Meter"},
     .value = "1"},
    {.key = "KgPerCuKm",
     .source = {"FromKgPerCuKm", "From Kilogram per Cubic Kilometer", "Kilogram per Cubic Kilometer", "Kilogram per Cubic Kilometer"},
     .target = {"ToKgPerCuKm", "To Kilogram per Cubic Kilometer  ", "Kilogram per Cubic Kilometer", "Kilogram per Cubic Kilometer"},
     .value = "1e-9"},
    {.key = "OzPerCuIn",
     .source = {"FromOzPerCuIn", "From Ounce per Cubic Inch", "Ounce per Cubic Inch", "Ounce per Cubic Inch"},
     .target = {"ToOzPerCuIn", "To Ounce per Cubic Inch", "Ounce per Cubic Inch", "Ounce Per Cubic Inch"},
     .value = "1729.9940443877"},
    {.key = "OzPerCuFt",
     .source = {"FromOzPerCuFt", "From Ounce per Cubic Foot", "Ounce per Cubic Foot", "Ounce per Cubic Foot"},
     .target = {"ToOzPerCuFt", "To Ounce per Cubic Foot", "Ounce per Cubic Foot", "Ounce per Cubic Foot"},
     .value = "1.00115396087251"},
    {.key = "OzPerCuYd",
     .source = {"FromOzPerCuYd", "From Ounce per Cubic Yard", "Ounce per Cubic Yard", "Ounce per Cubic Yard"},
     .target = {"ToOzPerCuYd", "To Ounce per Cubic Yard  ", "Ounce per Cubic Yard", "Ounce per Cubic Yard"},
     .value = "0.0370797763286114"},
    {.key = "LbPerCuIn",
     .source = {"FromLbPerCuIn", "From Pound per Cubic Inch", "Pound per Cubic Inch", "Pound per Cubic Inch"},
     .target = {"ToLbPerCuIn", "To Pound per Cubic Inch", "Pound per Cubic Inch", "Pound per Cubic Inch"},
     .value = "27679.9047102031"},
    {.key = "LbPerCuFt",
     .source = {"FromlbPerCuFt", "From Pound per Cubic Foot", "Pound per Cubic Foot", "Pound per Cubic Foot"},
     .target = {"ToLbPerCuFt", "To Pound per Cubic Foot", "Pound per Cubic Foot", "Pound per Cubic Foot"},
     .value = "16.0184633739601"},
    {.key = "LbPerCuYd",
     .source = {"FromLbPerCuYd", "From Pound per Cubic Yard", "Pound per Cubic Yard", "Pound per Cubic Yard"},
     .target = {"ToLbPerCuYd", "To Pound per Cubic Yard", "Pound per Cubic Yard", "Pound per Cubic Yard"},
     .value = "0.593276421257783"},
    {.key = "TonSPerCuIn",
     .source = {"FromTonSPerCuIn", "From Ton (Short) per Cubic Inch", "Ton (Short) per Cubic Inch", "Ton (Short) per Cubic Inch"},
     .target = {"ToTonSPerCuIn", "To Ton (Short) per Cubic Inch  ", "Ton (Short) per Cubic Inch", "Ton (Short) per Cubic Inch"},
     .value = "55359809.4204063"},
    {.key = "TonSPerCuFt",
     .source = {"FromTonSPerCuFt", "From Ton (Short) per Cubic Foot", "Ton (Short) per Cubic Foot", "Ton (Short) per Cubic Foot"},
     .target = {"ToTonSPerCuFt", "To Ton (Short) per Cubic Foot  ", "Ton (Short) per Cubic Foot", "Ton (Short) per Cubic Foot"},
     .value = "32036.9267479203"},
    {.key = "TonSPerCuYd",
     .source = {"FromTonSPerCuYd", "From Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard"},
     .target = {"ToTonSPerCuYd", "To Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard", "Ton (Short) per Cubic Yard"},
     .value = "1186.55284251557"},
    {.key = "TonLPerCuIn",
     .source = {"FromTonLPerCuIn", "From Ton (Long) per Cubic Inch", "Ton (Long) per Cubic Inch", "Ton (Long) per Cubic Inch"},
     .target = {"ToTonLPerCuIn", "To Ton (Long) per Cubic Inch  ", "Ton (Long) per Cubic Inch", "Ton (Long) per Cubic Inch"},
     .value = "62002986.550855"},
    {.key = "TonLPerCuFt",
     .source = {"FromTonLPerCuFt", "From Ton (Long) per Cubic Foot", "Ton (Long) per Cubic Foot", "Ton (Long) per Cubic Foot"},
     .target = {"ToTonLPerCuFt", "To Ton (Long) per Cubic Foot  ", "Ton (Long) per Cubic Foot", "Ton (Long) per Cubic Foot"},
     .value = "35881.3579576707"},
    {.key = "TonLPerCuYd",
     .source = {"FromTonLPerCuYd", "From Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard"},
     .target = {"ToTonLPerCuYd", "To Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard", "Ton (Long) per Cubic Yard"},
     .value = "1328.93918361743"},
    {.key = "CgPerCliter",
     .source = {"FromCgPerCliter", "From Centigram per Centiliter", "Centigram per Centiliter", "Centigram per Centiliter"},
     .target = {"ToCgPerCliter", "To Centigram per Centiliter  ", "Centigram per Centiliter", "Centigram per Centiliter"},
     .value = "1"},
    {.key = "CgPerLiter",
     .source = {"FromCgPerLiter", "From Centigram per Liter", "Centigram per Liter", "Centigram per Liter"},
     .target = {"ToCgPerLiter", "To Centigram per Liter  ", "Centigram per Liter", "Centigram per Liter"},
     .value = "0.01"},
    {.key = "GramPerCLiter",
     .source = {"FromGramPerCLiter", "From Gram per Centiliter", "Gram per Centiliter", "Gram per Centiliter"},
     .target = {"ToGramPerCLiter", "To Gram per Centiliter  ", "Gram per Centiliter", "Gram per Centiliter"},
     .value = "100"},
    {.key = "GramPerLiter",
     .source = {"FromGramPerLiter", "From Gram per Liter", "Gram per Liter", "Gram per Liter"},
     .target = {"ToGramPerLiter", "To Gram per Liter", "Gram per Liter", "Gram per Liter"},
     .value = "1"},
    {.key = "OzPerGal",
     .source = {"FromOzPerGal", "From Ounce per Gallon", "Ounce per Gallon", "Ounce per Gallon"},
     .target = {"ToOzPerGal", "To Ounce per Gallon", "Ounce per Gallon", "Ounce per Gallon"},
     .value = "7.48915170730604"},
    {.key = "LbPerGal",
     .source = {"FromLbPerGal", "From Pound per Gallon", "Pound per Gallon", "Pound per Gallon"},
     .target = {"ToLbPerGal", "To Pound per Gallon", "Pound per Gallon", "Pound per Gallon"},
     .value = "119.826427316897"},
};

// Lays out the density items: a Source submenu with one From item per unit, then the mnuCutt
// separator, then a Target submenu with one To item per unit, each in kDensityUnits order. The 0
// and 24 span the whole unit table, so adding or dropping a unit row means changing both calls,
// the factor table and the count in the section heading together. Picking a source disables the
// same unit's target item, so this menu never offers a conversion from a unit to itself.
constexpr MenuEntry kDensityMenu[] = {
    submenu("mnuSourceDen", "&Source", "Source"),
        sourceItems(0, 24),
    endSubmenu(),
    separator("mnuCutt"),
    submenu("mnuTargetDen", "&Target", "Target"),
        targetItems(0, 24),
    endSubmenu(),
};

// Constants that the rule misses in their last digits: whole ratios between
// pound, ounce and ton.
constexpr FactorException kDensityExceptions[] = {
    {.source = "LbPerCuFt", .target = "OzPerCuFt", .factor = 1600},
    {.source = "OzPerCuIn", .target = "LbPerCuIn", .factor = 6.25},
    {.source = "TonSPerCuYd", .target = "LbPerCuYd", .factor = 200000},
};

// Every factor in kDensityFactors is 100 times the source value over the target value, cut to 15
// significant digits. Factors are stored row by source and column by target in kDensityUnits
// order, so pair (s, t) is at index s × 24 + t. GramPerCuCm to GramPerCuMeter gives 100 × 1000 /
// 0.001 = 100000000, the row's second entry, and the three units of value 1 meet each other at
// 100. An exception sets one ordered pair only: LbPerCuFt to OzPerCuFt is 1600, yet OzPerCuFt to
// LbPerCuFt keeps the rule's 6.25000000000002.
constexpr FactorRule kDensityRule = {.digits = 15, .exceptions = kDensityExceptions};

// [source][target], written by tools/gen_factors.py from the values above.
constexpr double kDensityFactors[] = {
    // gen_factors begin units=kDensityUnits digits=15 exceptions=kDensityExceptions
    // from GramPerCuCm
    0, 100000000, 1e17, 0.1,
    100000, 100000000000000, 57.8036672001337, 99884.7369218313,
    2696887.89688945, 3.61272920000837, 6242.79605761448, 168555.49355559,
    0.00180636460000418, 3.12139802880723, 84.2777467777949, 0.00161282553571802,
    2.78696252572074, 75.2479881944602, 100000, 10000000,
    1000, 100000, 13352.6471232309, 834.540445201931,
    // from GramPerCuMeter
    0.0001, 0, 100000000000, 1e-7,
    0.1, 100000000, 0.0000578036672001337, 0.0998847369218313,
    2.69688789688945, 3.61272920000837e-6, 0.00624279605761448, 0.16855549355559,
    1.80636460000418e-9, 3.12139802880723e-6, 0.0000842777467777949, 1.61282553571802e-9,
    2.78696252572074e-6, 0.0000752479881944602, 0.1, 10,
    0.001, 0.1, 0.0133526471232309, 0.000834540445201931,
    // from GramPerCuKm
    1e-13, 1e-7, 0, 1e-16,
    1e-10, 0.1, 5.78036672001337e-14, 9.98847369218313e-11,
    2.69688789688945e-9, 3.61272920000837e-15, 6.24279605761448e-12, 1.6855549355559e-10,
    1.80636460000418e-18, 3.12139802880723e-15, 8.42777467777949e-14, 1.61282553571802e-18,
    2.78696252572074e-15, 7.52479881944602e-14, 1e-10, 1e-8,
    1e-12, 1e-10, 1.33526471232309e-11, 8.34540445201931e-13,
    // from KgPerCuCm
    100000, 100000000000, 1e20, 0,
    100000000, 1e17, 57803.6672001337, 99884736.9218313,
    2696887896.88945, 3612.72920000837, 6242796.05761448, 168555493.55559,
    1.80636460000418, 3121.39802880723, 84277.7467777949, 1.61282553571802,
    2786.96252572074, 75247.9881944602, 100000000, 10000000000,
    1000000, 100000000, 13352647.1232309, 834540.445201931,
    // from KgPerCuMeter
    0.1, 100000, 100000000000000, 0.0001,
    0, 100000000000, 0.0578036672001337, 99.8847369218313,
    2696.88789688945, 0.00361272920000837, 6.24279605761448, 168.55549355559,
    1.80636460000418e-6, 0.00312139802880723, 0.0842777467777949, 1.61282553571802e-6,
    0.00278696252572074, 0.0752479881944602, 100, 10000,
    1, 100, 13.3526471232309, 0.834540445201931,
    // from KgPerCuKm
    1e-10, 0.0001, 100000, 1e-13,
    1e-7, 0, 5.78036672001337e-11, 9.98847369218313e-8,
    2.69688789688945e-6, 3.61272920000837e-12, 6.24279605761448e-9, 1.6855549355559e-7,
    1.80636460000418e-15, 3.12139802880723e-12, 8.42777467777949e-11, 1.61282553571802e-15,
    2.78696252572074e-12, 7.52479881944602e-11, 1e-7, 0.00001,
    1e-9, 1e-7, 1.33526471232309e-8, 8.34540445201931e-10,
    // from OzPerCuIn
    172.99940443877, 172999404.43877, 1.7299940443877e17, 0.17299940443877,
    172999.40443877, 172999404438770, 0, 172800,
    4665600.00000002, 6.25, 10800.0000000001, 291600.000000001,
    0.00312500000000001, 5.40000000000001, 145.8, 0.00279017857142858,
    4.82142857142859, 130.178571428572, 172999.40443877, 17299940.443877,
    1729.9940443877, 172999.40443877, 23100.0000000001, 1443.75,
    // from OzPerCuFt
    0.100115396087251, 100115.396087251, 100115396087251, 0.000100115396087251,
    100.115396087251, 100115396087.251, 0.0578703703703703, 0,
    2700.00000000001, 0.00361689814814816, 6.25000000000002, 168.75,
    1.80844907407407e-6, 0.003125, 0.0843749999999998, 1.61468667328043e-6,
    0.00279017857142858, 0.0753348214285717, 100.115396087251, 10011.5396087251,
    1.00115396087251, 100.115396087251, 13.3680555555556, 0.835503472222221,
    // from OzPerCuYd
    0.00370797763286114, 3707.97763286114, 3707977632861.14, 3.70797763286114e-6,
    3.70797763286114, 3707977632.86114, 0.00214334705075445, 3.7037037037037,
    0, 0.000133959190672154, 0.231481481481482, 6.24999999999999,
    6.69795953360767e-8, 0.000115740740740741, 0.00312499999999999, 5.98032101214971e-8,
    0.000103339947089947, 0.00279017857142858, 3.70797763286114, 370.797763286114,
    0.0370797763286114, 3.70797763286114, 0.495113168724279, 0.0309445730452674,
    // from LbPerCuIn
    2767.99047102031, 2767990471.02031, 2.76799047102031e18, 2.76799047102031,
    2767990.47102031, 2.76799047102031e15, 1599.99999999999, 2764799.99999999,
    74649600, 0, 172800, 4665600,
    0.0499999999999999, 86.3999999999999, 2332.79999999999, 0.0446428571428571,
    77.1428571428571, 2082.85714285715, 2767990.47102031, 276799047.102031,
    27679.9047102031, 2767990.47102031, 369600, 23099.9999999999,
    // from LbPerCuFt
    1.60184633739601, 1601846.33739601, 1.60184633739601e15, 0.00160184633739601,
    1601.84633739601, 1601846337396.01, 0.925925925925921, 1600,
    43199.9999999999, 0.0578703703703703, 0, 2699.99999999999,
    0.0000289351851851851, 0.0499999999999998, 1.34999999999999, 0.0000258349867724867,
    0.044642857142857, 1.20535714285714, 1601.84633739601, 160184.633739601,
    16.0184633739601, 1601.84633739601, 213.888888888888, 13.3680555555555,
    // from LbPerCuYd
    0.0593276421257783, 59327.6421257783, 59327642125778.3, 0.0000593276421257783,
    59.3276421257783, 59327642125.7783, 0.0342935528120712, 59.2592592592592,
    1600, 0.00214334705075446, 3.70370370370371, 0,
    1.07167352537723e-6, 0.00185185185185185, 0.0499999999999998, 9.56851361943954e-7,
    0.00165343915343915, 0.0446428571428573, 59.3276421257783, 5932.76421257783,
    0.593276421257783, 59.3276421257783, 7.92181069958848, 0.495113168724278,
    // from TonSPerCuIn
    5535980.94204063, 5535980942040.63, 5.53598094204063e21, 5535.98094204063,
    5535980942.04063, 5.53598094204063e18, 3199999.99999999, 5529600000,
    149299200000, 200000, 345600000.000001, 9331200000.00001,
    0, 172800, 4665599.99999999, 89.2857142857144,
    154285.714285715, 4165714.2857143, 5535980942.04063, 553598094204.063,
    55359809.4204063, 5535980942.04063, 739200000.000001, 46199999.9999999,
    // from TonSPerCuFt
    3203.69267479203, 3203692674.79203, 3.20369267479203e18, 3.20369267479203,
    3203692.67479203, 3.20369267479203e15, 1851.85185185185, 3200000,
    86400000.0000001, 115.740740740741, 200000.000000001, 5400000,
    0.0578703703703703, 0, 2699.99999999999, 0.0516699735449736,
    89.2857142857144, 2410.71428571429, 3203692.67479203, 320369267.479203,
    32036.9267479203, 3203692.67479203, 427777.777777778, 26736.111111111,
    // from TonSPerCuYd
    118.655284251557, 118655284.251557, 1.18655284251557e17, 0.118655284251557,
    118655.284251557, 118655284251557, 68.5871056241427, 118518.518518519,
    3200000.00000001, 4.28669410150893, 7407.40740740745, 200000,
    0.00214334705075446, 3.70370370370371, 0, 0.00191370272388792,
    3.30687830687832, 89.2857142857149, 118655.284251557, 11865528.4251557,
    1186.55284251557, 118655.284251557, 15843.621399177, 990.22633744856,
    // from TonLPerCuIn
    6200298.6550855, 6200298655085.5, 6.2002986550855e21, 6200.2986550855,
    6200298655.0855, 6.2002986550855e18, 3583999.99999999, 6193151999.99999,
    167215104000, 224000, 387072000.000001, 10450944000,
    112, 193536, 5225471.99999998, 0,
    172800, 4665600.00000001, 6200298655.0855, 620029865508.55,
    62002986.550855, 6200298655.0855, 827904000, 51743999.9999998,
    // from TonLPerCuFt
    3588.13579576707, 3588135795.76707, 3.58813579576707e18, 3.58813579576707,
    3588135.79576707, 3.58813579576707e15, 2074.07407407407, 3583999.99999999,
    96768000.0000001, 129.62962962963, 224000, 6048000,
    0.0648148148148147, 112, 3023.99999999999, 0.0578703703703703,
    0, 2700.00000000001, 3588135.79576707, 358813579.576707,
    35881.3579576707, 3588135.79576707, 479111.111111111, 29944.4444444443,
    // from TonLPerCuYd
    132.893918361743, 132893918.361743, 1.32893918361743e17, 0.132893918361743,
    132893.918361743, 132893918361743, 76.8175582990393, 132740.74074074,
    3583999.99999999, 4.80109739368998, 8296.29629629629, 223999.999999999,
    0.00240054869684498, 4.14814814814813, 111.999999999999, 0.00214334705075445,
    3.70370370370369, 0, 132893.918361743, 13289391.8361743,
    1328.93918361743, 132893.918361743, 17744.8559670781, 1109.05349794238,
    // from CgPerCliter
    0.1, 100000, 100000000000000, 0.0001,
    100, 100000000000, 0.0578036672001337, 99.8847369218313,
    2696.88789688945, 0.00361272920000837, 6.24279605761448, 168.55549355559,
    1.80636460000418e-6, 0.00312139802880723, 0.0842777467777949, 1.61282553571802e-6,
    0.00278696252572074, 0.0752479881944602, 0, 10000,
    1, 100, 13.3526471232309, 0.834540445201931,
    // from CgPerLiter
    0.001, 1000, 1000000000000, 1e-6,
    1, 1000000000, 0.000578036672001337, 0.998847369218313,
    26.9688789688945, 0.0000361272920000837, 0.0624279605761448, 1.6855549355559,
    1.80636460000418e-8, 0.0000312139802880723, 0.000842777467777949, 1.61282553571802e-8,
    0.0000278696252572074, 0.000752479881944602, 1, 0,
    0.01, 1, 0.133526471232309, 0.00834540445201931,
    // from GramPerCLiter
    10, 10000000, 1e16, 0.01,
    10000, 10000000000000, 5.78036672001337, 9988.47369218313,
    269688.789688945, 0.361272920000837, 624.279605761448, 16855.549355559,
    0.000180636460000418, 0.312139802880723, 8.42777467777949, 0.000161282553571802,
    0.278696252572074, 7.52479881944602, 10000, 1000000,
    0, 10000, 1335.26471232309, 83.4540445201931,
    // from GramPerLiter
    0.1, 100000, 100000000000000, 0.0001,
    100, 100000000000, 0.0578036672001337, 99.8847369218313,
    2696.88789688945, 0.00361272920000837, 6.24279605761448, 168.55549355559,
    1.80636460000418e-6, 0.00312139802880723, 0.0842777467777949, 1.61282553571802e-6,
    0.00278696252572074, 0.0752479881944602, 100, 10000,
    1, 0, 13.3526471232309, 0.834540445201931,
    // from OzPerGal
    0.748915170730604, 748915.170730604, 748915170730604, 0.000748915170730604,
    748.915170730604, 748915170730.604, 0.432900432900432, 748.051948051947,
    20197.4025974026, 0.0270562770562771, 46.7532467532469, 1262.33766233766,
    0.0000135281385281385, 0.0233766233766234, 0.631168831168829, 0.0000120786951144094,
    0.0208719851576995, 0.563543599257887, 748.915170730604, 74891.5170730604,
    7.48915170730604, 748.915170730604, 0, 6.24999999999998,
    // from LbPerGal
    11.9826427316897, 11982642.7316897, 1.19826427316897e16, 0.0119826427316897,
    11982.6427316897, 11982642731689.7, 6.92640692640693, 11968.8311688312,
    323158.441558443, 0.432900432900435, 748.051948051952, 20197.4025974027,
    0.000216450216450217, 0.374025974025975, 10.0987012987013, 0.000193259121830551,
    0.333951762523192, 9.01669758812621, 11982.6427316897, 1198264.27316897,
    119.826427316897, 11982.6427316897, 1600, 0,
    // gen_factors end
};

// Binds the density tables into the measure a window shows; "cyDensity" names the result value
// that a target item fills. The begin marker in kDensityFactors names kDensityUnits, 15 digits and
// kDensityExceptions, the same data this measure and kDensityRule use. Changing a unit value, the
// digit count or an exception therefore leaves the factors out of step until they are written
// again. Each row's own-unit entry is 0. Handler names follow item names, not keys: the pound per
// cubic foot source runs as "+FromlbPerCuFt_Click", while its key and target item use "LbPerCuFt".
constexpr Measure kDensity = {
    .title = {"mnuDensity", "&Mass Density", "Mass Density", "Mass Density Measure"},
    .resultValue = "cyDensity",
    .menu = kDensityMenu,
    .units = kDensityUnits,
    .factors = kDensityFactors,
    .rule = &kDensityRule,
};

// ---- Area: 19 units in square meters -------------------------------------

// Rod, pole and perch are one size, and so are section and square mile.
constexpr Unit kAreaUnits[] = {
    {.key = "SquareInches",
     .source = {"FromSquareInches", "From Square Inch", "Square Inch", "Square Inch"},
     .target = {"ToSquareInches", "To Square Inch", "Square Inch", "Square Inch"},
     .value = "0.00064516"},
    {.key = "SquareFeet",
     .source = {"FromSquareFeet", "From Square Feet", "Square Feet", "Square Feet"},
     .target = {"ToSquareFeet", "To Square Feet", "Square Feet", "Square Feet"},
     .value = "0.09290304"},
    {.key = "SquareYards",
     .source = {"FromSquareYards", "From Square Yard", "Square Yard", "Square Yard"},
     .target = {"ToSquareYards", "To Square Yard", "Square Yard", "Square Yard"},
     .value = "0.83612736"},
    {.key = "SquareRods",
     .source = {"FromSquareRods", "From Square Rod", "Square Rod", "Square Rod"},
     .target = {"ToSquareRods", "To Square Rod", "Square Rod", "Square Rod"},
     .value = "25.29285264"},
    {.key = "SquarePoles",
     .source = {"FromSquarePoles", "From Square Pole", "Square Pole", "Square Pole"},
     .target = {"ToSquarePoles", "To Square Pole", "Square Pole", "Square Pole"},
     .value = "25.29285264"},
    {.key = "SquarePerches",
     .source = {"FromSquarePerches", "From Square Perch", "Square Perch", "Square Perch"},
     .target = {"ToSquarePerches", "To Square Perch", "Square Perch", "Square Perch"},
     .value = "25.29285264"},
    {.key = "SquareLinks",
     .source = {"FromSquareLinks", "From Square Link", "Square Link", "Square Link"},
     .target = {"ToSquareLinks", "To Square Link", "Square Link", "Square Link"},
     .value = "0.040468564224"},
    {.key = "SquareChains",
     .source = {"FromSquareChains", "From Square Chain", "Square Chain", "Square Chain"},
     .target = {"ToSquareChains", "To Square Chain", "Square Chain", "Square Chain"},
     .value = "404.68564224"},
    {.key = "SquareMiles",
     .source = {"FromSquareMiles", "From Square Mile", "Square Mile", "Square Mile"},
     .target = {"ToSquareMiles", "To Square Mile", "Square Mile", "Square Mile"},
     .value = "2589988.110336"},
    {.key = "SquareCentimeters",
     .source = {"FromSquareCentimeters", "From Square Centimeter", "Square Centimeter", "Square Centimeter"},
     .target = {"ToSquareCentimeters", "To Square Centimeter", "Square Centimeter", "Square Centimeter"},
     .value = "0.0001"},
    {.key = "SquareMeters",
     .source = {"FromSquareMeters", "From Square Meter", "Square Meter", "Square Meter"},
     .target = {"ToSquareMeters", "To Square Meter", "Square Meter", "Square Meter"},
     .value = "1"},
    {.key = "SquareKilometers",
     .source = {"FromSquareKilometers", "From Square Kilometer", "Square Kilometer", "Square Kilometer"},
     .target = {"ToSquareKilometers", "To Square Kilometer", "Square Kilometer", "Square Kilometer"},
     .value = "1000000"},
    {.key = "Barns",
     .source = {"FromBarns", "From Barn", "Barn", "Barn"},
     .target = {"ToBarns", "To Barn", "Barn", "Barn"},
     .value = "1e-28"},
    {.key = "CircularMils",
     .source = {"FromCircularMils", "From Circular Mil", "Circular Mil", "Circular Mil"},
     .target = {"ToCircularMils", "To Circular Mil", "Circular Mil", "Circular Mil"},
     .value = "5.06707479097497e-10"},
    {.key = "Acres",
     .source = {"FromAcres", "From Acre", "Acre", "Acre"},
     .target = {"ToAcres", "To Acre", "Acre", "Acre"},
     .value = "4046.8564224"},
    {.key = "Ares",
     .source = {"FromAres", "From Are", "Are", "Are"},
     .target = {"ToAres", "To Are", "Are", "Are"},
     .value = "100"},
    {.key = "Hectares",
     .source = {"FromHectares", "From Hectare", "Hectare", "Hectare"},
     .target = {"ToHectares", "To Hectare", "Hectare", "Hectare"},
     .value = "10000"},
    {.key = "Sections",
     .source = {"FromSections", "From Section", "Section", "Section"},
     .target = {"ToSections", "To Section", "Section", "Section"},
     .value = "2589988.110336"},
    {.key = "Townships",
     .source = {"FromTownships", "From Township", "Township", "Township"},
     .target = {"ToTownships", "To Township", "Township", "Township"},
     .value = "93239571.972096"},
};

// Same layout as the density menu, with its own submenu names and the mnuA separator; 0 and 19
// span all of kAreaUnits and must follow its size. Every area item name is the unit's key with
// From or To in front. Each handler's event procedure is therefore "+From" or "+To", then the key,
// then "_Click", as in "+ToAcres_Click".
constexpr MenuEntry kAreaMenu[] = {
    submenu("mnuSourceSq", "&Source", "Source"),
        sourceItems(0, 19),
    endSubmenu(),
    separator("mnuA"),
    submenu("mnuTargetSq", "&Target", "Target"),
        targetItems(0, 19),
    endSubmenu(),
};

// Two constants are one unit higher in their fifteenth digit than the rule.
constexpr FactorException kAreaExceptions[] = {
    {.source = "SquareInches", .target = "SquareFeet", .factor = 0.694444444444445},
    {.source = "CircularMils", .target = "SquareInches", .factor = 7.85398163397448e-5},
};

// Area factors follow the same rule: 100 × source value / target value at 15 significant digits,
// row by source and column by target. Each row has 19 entries, so pair (s, t) is at s × 19 + t.
// From SquareRods to SquareInches: 100 × 25.29285264 / 0.00064516 = 3920400. Units of one size
// meet at 100, not 0: SquareRods to SquarePoles holds 100, and SquareMiles and Sections hold 100
// in both directions. Only each row's own-unit entry is 0. Each of the two exceptions again covers
// one ordered pair.
constexpr FactorRule kAreaRule = {.digits = 15, .exceptions = kAreaExceptions};

// [source][target], written by tools/gen_factors.py from the values above.
constexpr double kAreaFactors[] = {
    // gen_factors begin units=kAreaUnits digits=15 exceptions=kAreaExceptions
    // from SquareInches
    0, 0.694444444444445, 0.0771604938271605, 0.0025507601265177,
    0.0025507601265177, 0.0025507601265177, 1.59422507907356, 0.000159422507907356,
    2.49097668605244e-8, 645.16, 0.064516, 6.4516e-8,
    6.4516e26, 127323954.473516, 0.0000159422507907356, 0.00064516,
    6.4516e-6, 2.49097668605244e-8, 6.91937968347901e-10,
    // from SquareFeet
    14400, 0, 11.1111111111111, 0.367309458218549,
    0.367309458218549, 0.367309458218549, 229.568411386593, 0.0229568411386593,
    3.58700642791552e-6, 92903.04, 9.290304, 9.290304e-6,
    9.290304e28, 18334649444.1864, 0.00229568411386593, 0.09290304,
    0.0009290304, 3.58700642791552e-6, 9.96390674420977e-8,
    // from SquareYards
    129600, 900, 0, 3.30578512396694,
    3.30578512396694, 3.30578512396694, 2066.11570247934, 0.206611570247934,
    0.0000322830578512397, 836127.36, 83.612736, 0.000083612736,
    8.3612736e29, 165011844997.677, 0.0206611570247934, 0.83612736,
    0.0083612736, 0.0000322830578512397, 8.9675160697888e-7,
    // from SquareRods
    3920400, 27225, 3025, 0,
    100, 100, 62500, 6.25,
    0.0009765625, 25292852.64, 2529.285264, 0.002529285264,
    2.529285264e31, 4991608311179.74, 0.625, 25.29285264,
    0.2529285264, 0.0009765625, 0.0000271267361111111,
    // from SquarePoles
    3920400, 27225, 3025, 100,
    0, 100, 62500, 6.25,
    0.0009765625, 25292852.64, 2529.285264, 0.002529285264,
    2.529285264e31, 4991608311179.74, 0.625, 25.29285264,
    0.2529285264, 0.0009765625, 0.0000271267361111111,
    // from SquarePerches
    3920400, 27225, 3025, 100,
    100, 0, 62500, 6.25,
    0.0009765625, 25292852.64, 2529.285264, 0.002529285264,
    2.529285264e31, 4991608311179.74, 0.625, 25.29285264,
    0.2529285264, 0.0009765625, 0.0000271267361111111,
    // from SquareLinks
    6272.64, 43.56, 4.84, 0.16,
    0.16, 0.16, 0, 0.01,
    1.5625e-6, 40468.564224, 4.0468564224, 4.0468564224e-6,
    4.0468564224e28, 7986573297.88758, 0.001, 0.040468564224,
    0.00040468564224, 1.5625e-6, 4.34027777777778e-8,
    // from SquareChains
    62726400, 435600, 48400, 1600,
    1600, 1600, 1000000, 0,
    0.015625, 404685642.24, 40468.564224, 0.040468564224,
    4.0468564224e32, 79865732978875.8, 10, 404.68564224,
    4.0468564224, 0.015625, 0.000434027777777778,
    // from SquareMiles
    401448960000, 2787840000, 309760000, 10240000,
    10240000, 10240000, 6400000000, 640000,
    0, 2589988110336, 258998811.0336, 258.9988110336,
    2.589988110336e36, 5.11140691064805e17, 64000, 2589988.110336,
    25899.88110336, 100, 2.77777777777778,
    // from SquareCentimeters
    15.500031000062, 0.107639104167097, 0.0119599004630108, 0.000395368610347465,
    0.000395368610347465, 0.000395368610347465, 0.247105381467165, 0.0000247105381467165,
    3.86102158542446e-9, 0, 0.01, 1e-8,
    1e26, 19735252.4138999, 2.47105381467165e-6, 0.0001,
    1e-6, 3.86102158542446e-9, 1.07250599595124e-10,
    // from SquareMeters
    155000.31000062, 1076.39104167097, 119.599004630108, 3.95368610347465,
    3.95368610347465, 3.95368610347465, 2471.05381467165, 0.247105381467165,
    0.0000386102158542446, 1000000, 0, 0.0001,
    1e30, 197352524138.999, 0.0247105381467165, 1,
    0.01, 0.0000386102158542446, 1.07250599595124e-6,
    // from SquareKilometers
    155000310000.62, 1076391041.67097, 119599004.630108, 3953686.10347465,
    3953686.10347465, 3953686.10347465, 2471053814.67165, 247105.381467165,
    38.6102158542446, 1000000000000, 100000000, 0,
    1e36, 1.97352524138999e17, 24710.5381467165, 1000000,
    10000, 38.6102158542446, 1.07250599595124,
    // from Barns
    1.5500031000062e-23, 1.07639104167097e-25, 1.19599004630108e-26, 3.95368610347465e-28,
    3.95368610347465e-28, 3.95368610347465e-28, 2.47105381467165e-25, 2.47105381467165e-29,
    3.86102158542446e-33, 1e-22, 1e-26, 1e-32,
    0, 1.97352524138999e-17, 2.47105381467165e-30, 1e-28,
    1e-30, 3.86102158542446e-33, 1.07250599595124e-34,
    // from CircularMils
    7.85398163397448e-5, 5.45415391248227e-7, 6.06017101386919e-8, 2.00336231863444e-9,
    2.00336231863444e-9, 2.00336231863444e-9, 1.25210144914653e-6, 1.25210144914653e-10,
    1.95640851429145e-14, 0.000506707479097497, 5.06707479097497e-8, 5.06707479097497e-14,
    5.06707479097497e20, 0, 1.25210144914653e-11, 5.06707479097497e-10,
    5.06707479097497e-12, 1.95640851429145e-14, 5.43446809525402e-16,
    // from Acres
    627264000, 4356000, 484000, 16000,
    16000, 16000, 10000000, 1000,
    0.15625, 4046856422.4, 404685.64224, 0.40468564224,
    4.0468564224e33, 798657329788758, 0, 4046.8564224,
    40.468564224, 0.15625, 0.00434027777777778,
    // from Ares
    15500031.000062, 107639.104167097, 11959.9004630108, 395.368610347465,
    395.368610347465, 395.368610347465, 247105.381467165, 24.7105381467165,
    0.00386102158542446, 100000000, 10000, 0.01,
    1e32, 19735252413899.9, 2.47105381467165, 0,
    1, 0.00386102158542446, 0.000107250599595124,
    // from Hectares
    1550003100.0062, 10763910.4167097, 1195990.04630108, 39536.8610347465,
    39536.8610347465, 39536.8610347465, 24710538.1467165, 2471.05381467165,
    0.386102158542446, 10000000000, 1000000, 1,
    1e34, 1.97352524138999e15, 247.105381467165, 10000,
    0, 0.386102158542446, 0.0107250599595124,
    // from Sections
    401448960000, 2787840000, 309760000, 10240000,
    10240000, 10240000, 6400000000, 640000,
    100, 2589988110336, 258998811.0336, 258.9988110336,
    2.589988110336e36, 5.11140691064805e17, 64000, 2589988.110336,
    25899.88110336, 0, 2.77777777777778,
    // from Townships
    14452162560000, 100362240000, 11151360000, 368640000,
    368640000, 368640000, 230400000000, 23040000,
    3600, 93239571972096, 9323957197.2096, 9323.9571972096,
    9.3239571972096e37, 1.8401064878333e19, 2304000, 93239571.972096,
    932395.71972096, 3600, 0,
    // gen_factors end
};

// Wires the area tables the same way kDensity does, with "cyArea" as its result value. The begin
// marker in kAreaFactors names kAreaUnits, 15 digits and kAreaExceptions, so the table goes stale
// when any of them changes. Equal unit values give equal rows: the three 25.29285264 rows differ
// only in where their 0 falls, and so do the SquareMiles and Sections rows. Factors here run from
// about 1e-34, Barns to Townships, up to about 9.3e37, Townships to Barns, a far wider range than
// in the density table.
constexpr Measure kArea = {
    .title = {"mnuArea", "&Area", "Area", "Area Measure"},
    .resultValue = "cyArea",
    .menu = kAreaMenu,
    .units = kAreaUnits,
    .factors = kAreaFactors,
    .rule = &kAreaRule,
};

// Sets the window's menu order: density first, then the mnuCu separator, then area. The separator
// row names no measure, so its measure pointer is value-initialized to null, and that null is how
// fillUnitsMenu tells a separator row from a measure row. A row that named both would be added as
// a measure, and its separator name would be ignored.
constexpr UnitsEntry kSquareWindowUnits[] = {
    {.measure = &kDensity},
    {.separator = "mnuCu"},
    {.measure = &kArea},
};

} // namespace

// Returns kDensity itself rather than a copy; it has static storage duration, so the reference
// stays valid for the whole run and every caller sees the same object.
const Measure& densityMeasure()
{
    return kDensity;
}

// Like densityMeasure, returns a reference to the static kArea that stays valid for the whole run.
const Measure& areaMeasure()
{
    return kArea;
}

// The span covers all three rows of kSquareWindowUnits and points into static storage, so the
// registry can keep it in its own static table of windows without the view ever dangling.
std::span<const UnitsEntry> squareWindowUnits()
{
    return kSquareWindowUnits;
}

} // namespace measures
