#include "platform/currency.h"

#include "platform/errors.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

__extension__ typedef __int128 Wide;

// value * 10000 rounded half to even, exactly; false when it does not fit in 64 bits.
bool scaleExact(double value, std::int64_t& out)
{
    if (!std::isfinite(value))
        return false;
    if (value == 0.0) {
        out = 0;
        return true;
    }
    int exp = 0;
    const double frac = std::frexp(std::fabs(value), &exp); // |value| = frac * 2^exp, frac in [0.5, 1)
    // 53-bit integer mantissa m with |value| = m * 2^(exp - 53).
    const auto mant = static_cast<std::int64_t>(std::ldexp(frac, 53));
    const int shift = exp - 53;
    Wide n = static_cast<Wide>(mant) * Currency::kScale; // below 2^67
    Wide q = 0;
    if (shift >= 0) {
        return false; // |value| >= 2^52, far beyond the range
    } else {
        const int right = -shift;
        if (right >= 100) {
            q = 0; // far below half a count
        } else {
            q = n >> right;
            const Wide rem = n - (q << right);
            const Wide half = static_cast<Wide>(1) << (right - 1);
            if (rem > half || (rem == half && (q & 1) != 0))
                ++q;
        }
    }
    const Wide signedQ = value < 0 ? -q : q;
    if (signedQ > std::numeric_limits<std::int64_t>::max()
        || signedQ < std::numeric_limits<std::int64_t>::min())
        return false;
    out = static_cast<std::int64_t>(signedQ);
    return true;
}

} // namespace

Currency Currency::fromDouble(double value)
{
    std::int64_t count = 0;
    if (!scaleExact(value, count))
        raiseError(kErrOverflow);
    return Currency(count);
}

double Currency::toDouble() const
{
    return dividedBy(1);
}

double Currency::dividedBy(std::int64_t divisor) const
{
    // long double holds every 64-bit count exactly; one division, then one rounding to double.
    return static_cast<double>(static_cast<long double>(m_count)
                               / static_cast<long double>(kScale * divisor));
}

} // namespace platform
