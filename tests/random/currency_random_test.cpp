// Rounding doubles to ten-thousandths, checked on random doubles against the
// exact decimal expansion of their binary value.
#include "random_run.h"

#include "platform/currency.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

using random_tests::Rng;

namespace {

__extension__ typedef unsigned __int128 Wide;

// Fewer cases under the sanitizers, where every one costs several times more.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kCases = 250000;
#else
constexpr long long kCases = 1000000;
#endif

// The largest double that still rounds into the range, and the limit's count.
constexpr double kLastInRange = 922337203685477.5;
constexpr Wide kLargestCount = (Wide{1} << 63) - 1;

// The count that rounding must give: the exact value times 10,000, rounded to
// the nearest whole number, a half to the even one; nothing where that lies
// beyond the 64-bit range. Worked out in decimal on the printed expansion.
std::optional<std::int64_t> exactCount(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Every double from 2^-15 up has at most 67 decimals (its last bit is worth
    // 2^-67 or more), so 80 decimals print it exactly. A smaller one, below
    // 0.0000306, prints its first five decimals right, which is all that
    // rounding to four needs.
    char text[420];
    std::snprintf(text, sizeof text, "%.80f", std::fabs(value));
    const char* point = std::strchr(text, '.');
    if (point - text > 20) // 10^20 and more: far beyond 2^63 ten-thousandths
        return std::nullopt;
    Wide count = 0;
    for (const char* p = text; p < point + 5; ++p) {
        if (p != point)
            count = count * 10 + static_cast<unsigned>(*p - '0');
    }
    const char* rest = point + 5;
    const bool moreAfterFirst = std::strspn(rest + 1, "0") != std::strlen(rest + 1);
    if (rest[0] > '5' || (rest[0] == '5' && (moreAfterFirst || count % 2 == 1)))
        ++count;
    const Wide limit = value < 0 ? kLargestCount + 1 : kLargestCount;
    if (count > limit)
        return std::nullopt;
    __extension__ const __int128 signedCount = value < 0 ? -static_cast<__int128>(count) : static_cast<__int128>(count);
    return static_cast<std::int64_t>(signedCount);
}

double withSign(Rng& rng, double value)
{
    return rng.chance(1, 2) ? -value : value;
}

double stepped(double value, int ulps)
{
    const double toward = ulps < 0 ? -INFINITY : INFINITY;
    for (int i = 0; i < std::abs(ulps); ++i)
        value = std::nextafter(value, toward);
    return value;
}

// A 53-bit mantissa with a random number of its low bits cleared.
std::uint64_t mantissa(Rng& rng)
{
    const std::uint64_t m = (rng.next() >> 11) | (std::uint64_t{1} << 52);
    const int cleared = rng.between(0, 52);
    return m >> cleared << cleared;
}

// One case: every kind of double, weighted towards the ones that round into
// the range, exact halves, and the neighbours of the limits.
double caseValue(Rng& rng)
{
    switch (rng.below(20)) {
    case 0:
    case 1: // any bits at all: subnormals, infinities, not-a-numbers
        return std::bit_cast<double>(rng.next());
    case 2:
    case 3:
    case 4: // every exponent alike
        return withSign(rng, std::ldexp(static_cast<double>(mantissa(rng)), rng.between(-1074, 1023) - 52));
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: // the exponents of counts from 0 to beyond the range
        return withSign(rng, std::ldexp(static_cast<double>(mantissa(rng)), rng.between(-20, 51) - 52));
    case 12:
    case 13:
    case 14: { // exact halves of a ten-thousandth are the odd multiples of 1/32
        const int bits = rng.between(1, 53);
        const std::uint64_t odd = (rng.next() >> (64 - bits)) | 1;
        const double half = static_cast<double>(odd) / 32;
        return withSign(rng, rng.chance(3, 4) ? half : stepped(half, rng.between(-2, 2)));
    }
    case 15:
    case 16:
    case 17: { // decimals with four places, and the halves between them, as doubles
        const int digits = rng.between(1, 19);
        const double whole = static_cast<double>(rng.next() % static_cast<std::uint64_t>(std::pow(10.0, digits)));
        const double offsets[] = {0, 0.5, -0.5, 0.25, 0.4999999, 0.5000001};
        return withSign(rng, (whole + rng.pick(offsets)) / 10000);
    }
    default: // next to the limits
        return withSign(rng, stepped(kLastInRange, rng.between(-40, 40)));
    }
}

} // namespace

TEST(RandomCurrency, RoundsLikeTheExactDecimalExpansion)
{
    long long ties = 0, overflows = 0;
    const long long cases = random_tests::runCases(20240611, kCases, [&](Rng& rng) -> std::string {
        const double value = caseValue(rng);
        const std::optional<std::int64_t> expected = exactCount(value);
        std::optional<std::int64_t> got;
        int error = 0;
        try {
            got = platform::Currency::fromDouble(value).count();
        } catch (const platform::RuntimeError& e) {
            error = e.number();
        }
        const double scaled = std::fabs(value) * 32;
        ties += expected && scaled == std::floor(scaled) && std::fmod(scaled, 2) == 1;
        overflows += !expected;
        if (got == expected && (expected || error == platform::kErrOverflow))
            return {};
        return random_tests::describe(value) + ": expected "
            + (expected ? std::to_string(*expected) : std::string("overflow")) + ", got "
            + (got ? std::to_string(*got) : "error " + std::to_string(error));
    });
    // The cases reach what they are meant to reach.
    if (cases >= 10000) {
        EXPECT_GT(ties, cases / 100);
        EXPECT_GT(overflows, cases / 100);
        EXPECT_LT(overflows, cases / 2);
    }
}
