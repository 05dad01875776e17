/*
 * Converts between text and doubles without regard to the locale. readNumber takes the leading
 * number of a text and reads 0 where there is none, while strictNumber accepts only a whole
 * well-formed number and raises errors otherwise. Both copy the characters they accept into an
 * ASCII string for std::from_chars, then sort an out-of-range result into overflow, which is an
 * error, or underflow, which reads 0. formatNumber writes the general form, and formatSigned adds
 * the blank for non-negative numbers.
 */
#include "platform/numtext.h"

#include "platform/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

double readNumber(const QString& text)
{
    // Only digits and the first point are copied, so from_chars sees fixed notation without a
    // sign; the sign is applied at the end.
    std::string digits;
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && text[i] == u'-') {
        negative = true;
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c.unicode()));
            anyDigit = true;
        } else if (c == u'.' && !point) {
            digits.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // A text such as "-", "." or "abc" has no digit and reads 0.
    if (!anyDigit)
        return 0.0;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; only a number too large to hold is an error.
        bool nonZero = false;
        for (char c : digits)
            nonZero = nonZero || (c >= '1' && c <= '9');
        const auto pointPos = digits.find('.');
        const auto firstNonZero = digits.find_first_of("123456789");
        // Out of range means too large only when a nonzero digit stands before the point: "1"
        // followed by 400 zeros raises the error, while 400 zeros after the point and then a 1
        // read 0.
        if (nonZero && (pointPos == std::string::npos || firstNonZero < pointPos))
            raiseError(kErrOverflow);
        value = 0.0;
    }
    return negative ? -value : value;
}

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0.0)
        return QStringLiteral("0");

    // Round to 15 significant digits: d.dddddddddddddde[+-]X
    char buf[64];
    // %.14e rounds to 15 significant digits and carries into the exponent: 0.1 + 0.2 prints as
    // 3.00000000000000e-01, which ends as "0.3".
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string s(buf);
    const auto e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mant = s.substr(0, 1) + s.substr(2, e - 2); // 15 digits
    while (mant.size() > 1 && mant.back() == '0')
        mant.pop_back();
    const int sig = static_cast<int>(mant.size());

    // plainDigits counts the digits the plain form would write, zeros after the point included:
    // 1.5e20 needs 21 and 1e-16 needs 16, so both take the exponent form, while 0.00001 needs 5
    // and stays plain.
    const int plainDigits = exponent >= 0 ? std::max(exponent + 1, sig) : sig + (-exponent - 1);
    std::string out = value < 0 ? "-" : "";
    if (plainDigits > 15) {
        out += mant.substr(0, 1);
        if (sig > 1)
            out += "." + mant.substr(1);
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ex;
    } else if (exponent >= 0) {
        // 123.45 has exponent 2 and five digits, so the point follows three of them; 1200 has
        // exponent 3 and digits 12, so two zeros are padded on.
        if (sig <= exponent + 1) {
            out += mant + std::string(static_cast<size_t>(exponent + 1 - sig), '0');
        } else {
            out += mant.substr(0, static_cast<size_t>(exponent + 1)) + "."
                + mant.substr(static_cast<size_t>(exponent + 1));
        }
    } else {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mant;
    }
    return QString::fromLatin1(out.c_str());
}

QString formatSigned(double value)
{
    const QString text = formatNumber(value);
    return text.startsWith(u'-') ? text : QStringLiteral(" ") + text;
}

double strictNumber(const QString& text)
{
    int i = 0;
    int n = text.size();
    // Trimming moves i and n, so every later test stops at the last non-blank character.
    const auto blank = [&](int k) { return text[k] == u' ' || text[k] == u'\t'; };
    while (i < n && blank(i))
        ++i;
    while (n > i && blank(n - 1))
        --n;
    const auto digit = [&](int k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The mantissa, and the decimal exponent of its first significant digit.
    std::string number;
    bool point = false;
    bool anyDigit = false;
    bool significant = false;
    long long integerDigits = 0; // from the first significant digit on
    long long fractionZeros = 0; // after the point, before the first significant digit
    for (; i < n && (digit(i) || text[i] == u'.'); ++i) {
        if (text[i] == u'.') {
            if (point)
                raiseError(kErrTypeMismatch);
            point = true;
            number.push_back('.');
            continue;
        }
        anyDigit = true;
        if (!point) {
            if (significant || text[i] != u'0') {
                significant = true;
                ++integerDigits;
            }
        } else if (!significant) {
            if (text[i] == u'0')
                ++fractionZeros;
            else
                significant = true;
        }
        number.push_back(static_cast<char>(text[i].unicode()));
    }
    if (!anyDigit)
        raiseError(kErrTypeMismatch);
    // lead is the decimal exponent of the first significant digit: 123.4 gives 2 and 0.005 gives
    // -3; a written exponent is added to it below.
    long long lead = integerDigits > 0 ? integerDigits - 1 : -fractionZeros - 1;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        number.push_back('e');
        ++i;
        long long exponent = 0;
        bool exponentNegative = false;
        if (i < n && (text[i] == u'-' || text[i] == u'+')) {
            exponentNegative = text[i] == u'-';
            number.push_back(static_cast<char>(text[i].unicode()));
            ++i;
        }
        if (!digit(i))
            raiseError(kErrTypeMismatch);
        for (; digit(i); ++i) {
            // The exponent stops growing at a million, far past any double, so a long run of
            // exponent digits cannot overflow it.
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 1000000LL);
            number.push_back(static_cast<char>(text[i].unicode()));
        }
        lead += exponentNegative ? -exponent : exponent;
    }
    // Text left over, as in "12abc" or "1 2", raises the type-mismatch error.
    if (i != n)
        raiseError(kErrTypeMismatch);

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large is an error; too small to hold reads as 0.
        if (significant && lead > 0)
            raiseError(kErrOverflow);
        value = 0.0;
    } else if (ec != std::errc() || ptr != number.data() + number.size()) {
        raiseError(kErrTypeMismatch);
    }
    return negative ? -value : value;
}

} // namespace platform
