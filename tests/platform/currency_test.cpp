/*
 * Checks Currency, a fixed-point count of ten-thousandths held in 64 bits. Conversion from double
 * rounds half to even on the double's exact binary value. Any value that is out of range, infinite
 * or NaN throws the Overflow runtime error. Conversion back to double is correctly rounded.
 */
#include "platform/currency.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::Currency;

TEST(Currency, RoundsHalfToEvenOnTheExactBinaryValue)
{
    struct Row {
        double value;
        std::int64_t count;
    };
    // 3200.03125 × 10000 = 32000312.5 exactly, which goes to the even 32000312; 0.00005 and
    // 0.00015 go by where their nearest doubles fall.
    const Row rows[] = {
        {3200.03125, 32000312},   // exact half: to the even count
        {3200.09375, 32000938},   // exact half: to the even count
        {-3200.03125, -32000312},
        {0.00005, 1},             // the double lies just above the half
        {0.00015, 1},             // the double lies just below the half
        {1.5, 15000},
        {0.0, 0},
        {-0.0, 0},
        {1e-300, 0},
        {922337203685477.5, 9223372036854775000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Currency::fromDouble(row.value).count(), row.count);
    }
}

TEST(Currency, OutOfRangeIsOverflowAndStoresNothing)
{
    // Each value either lies outside the range of a 64-bit count of ten-thousandths or is not
    // finite.
    const double bad[] = {922337203685477.5808, 922337203685478.0, -922337203685477.5808, 1e300,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double value : bad) {
        SCOPED_TRACE(value);
        Currency kept = Currency::fromCount(42);
        try {
            kept = Currency::fromDouble(value);
            FAIL() << "no overflow";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(e.text().toStdString(), "Overflow");
        }
        // The assignment never runs, so kept holds its earlier count.
        EXPECT_EQ(kept.count(), 42);
    }
}

TEST(Currency, ToDoubleIsCorrectlyRounded)
{
    EXPECT_EQ(Currency::fromCount(32000312).toDouble(), 3200.0312);
    EXPECT_EQ(Currency::fromCount(5729578).dividedBy(100), 5.729578);
    // dividedBy(100) gives the shown value of a result stored 100 times larger; the largest count
    // gives 9223372036854.775807.
    EXPECT_EQ(Currency::fromCount(std::numeric_limits<std::int64_t>::max()).dividedBy(100),
              9223372036854.775807);
}
