// The currency type: a signed 64-bit count of ten-thousandths.
#pragma once

#include <cstdint>

namespace platform {

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    // Rounds to the nearest ten-thousandth, an exact half to the even count,
    // judged on the exact binary value of the double. A value outside the range
    // (or not a number) raises error 6 and makes nothing.
    static Currency fromDouble(double value);
    static constexpr Currency fromCount(std::int64_t count) { return Currency(count); }

    constexpr std::int64_t count() const { return m_count; }
    // The value as a double, correctly rounded.
    double toDouble() const;
    // The value divided by an integer, as a double, correctly rounded.
    double dividedBy(std::int64_t divisor) const;

    friend constexpr bool operator==(Currency, Currency) = default;

private:
    explicit constexpr Currency(std::int64_t count) : m_count(count) {}
    std::int64_t m_count = 0;
};

} // namespace platform
