// The reading of a typed value and the general number form, checked on random
// texts and doubles against the C library's correctly rounded conversions.
#include "random_run.h"

#include "platform/errors.h"
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using random_tests::Rng;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long long kCases = 25000;
#else
constexpr long long kCases = 200000;
#endif

using random_tests::describe;

// A text for a failure message: long runs shortened, unprintable characters as codes.
std::string describe(const QString& text)
{
    std::string out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == 60 && text.size() > 80) {
            out += "... (" + std::to_string(text.size() - 80) + " more) ...";
            i = text.size() - 20;
        }
        const char16_t c = text[i].unicode();
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char code[12];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out + "\"";
}

// strtod in the C locale: correctly rounded; nothing where the magnitude is
// too large for a double (a too small one rounds, to 0 at the end).
std::optional<double> correctlyRounded(const std::string& number)
{
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

// The typed value of a text, by the grammar: blanks (spaces, tabs) skipped,
// an optional "-", then digits with at most one "."; the longest such run is
// the number, and a run without a digit reads 0.
std::optional<double> grammarReading(const QString& text)
{
    // Characters beyond ASCII become bytes from 0x80 up, which the grammar never takes.
    const std::string s = text.toStdString();
    const char* const kDigits = "0123456789";
    const std::size_t start = std::min(s.find_first_not_of(" \t"), s.size());
    std::size_t end = start < s.size() && s[start] == '-' ? start + 1 : start;
    end = std::min(s.find_first_not_of(kDigits, end), s.size());
    if (end < s.size() && s[end] == '.')
        end = std::min(s.find_first_not_of(kDigits, end + 1), s.size());
    const std::string number = s.substr(start, end - start);
    if (number.find_first_of(kDigits) == std::string::npos)
        return 0.0;
    return correctlyRounded(number);
}

double withSign(Rng& rng, double value)
{
    return rng.chance(1, 2) ? -value : value;
}

// Doubles of every kind, weighted towards the edges of the plain form.
double randomDouble(Rng& rng)
{
    switch (rng.below(6)) {
    case 0: { // any finite bits
        double value = std::bit_cast<double>(rng.next());
        while (!std::isfinite(value))
            value = std::bit_cast<double>(rng.next());
        return value;
    }
    case 1: // the exponents around the switches to the exponent form
        return withSign(rng, std::ldexp(static_cast<double>(rng.next() >> 11), rng.between(-70, 70) - 52));
    case 2: { // decimals of 1 to 17 digits, with 14 to 17 digits often: they round and carry
        const int digits = rng.chance(1, 2) ? rng.between(14, 17) : rng.between(1, 17);
        std::string number = rng.chance(1, 4) ? std::string(static_cast<std::size_t>(digits), '9') : "";
        while (number.size() < static_cast<std::size_t>(digits))
            number += static_cast<char>('0' + rng.below(10));
        number += "e" + std::to_string(rng.between(-35, 25));
        return withSign(rng, std::strtod(number.c_str(), nullptr));
    }
    case 3: { // next to the powers of ten where the form changes
        const double edges[] = {1e15, 1e-15, 1e-16, 1e-5, 1, 0.1, 1e14, 1e16, 1e-14};
        double value = rng.pick(edges);
        for (int i = rng.between(-20, 20); i != 0; i += i < 0 ? 1 : -1)
            value = std::nextafter(value, i < 0 ? 0.0 : INFINITY);
        return withSign(rng, value);
    }
    case 4: // whole numbers
        return static_cast<double>(static_cast<std::int64_t>(rng.next()) >> rng.between(0, 63));
    default: // sums and quotients of simple decimals
        return withSign(rng, rng.between(1, 999) / 10.0 + rng.between(1, 999) / 100.0)
            / static_cast<double>(rng.between(1, 9));
    }
}

// The scientific form of a double rounded to 15 significant digits, by the
// library's own conversion (not the one the program uses): "d.dddddddddddddde±x".
std::string fifteenDigits(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    return std::string(text, result.ptr);
}

// What is wrong with `shown` as the general form of `value`; empty when nothing.
std::string formProblem(double value, const QString& shown)
{
    const std::string s = shown.toStdString();
    const bool negative = value < 0;
    if (negative != (!s.empty() && s[0] == '-'))
        return "the sign";
    const std::string body = s.substr(negative ? 1 : 0);
    const std::size_t e = body.find('E');
    const std::string mantissa = body.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    const auto allDigits = [](const std::string& t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!allDigits(whole) || (point != std::string::npos && !allDigits(fraction)))
        return "a character that is no digit";
    if (!fraction.empty() && fraction.back() == '0')
        return "a trailing zero after the point";
    if (whole.size() > 1 && whole[0] == '0')
        return "a leading zero";
    std::string digits = (whole + fraction);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() > 15)
        return "more than 15 significant digits";

    // The value rounded to 15 digits decides whether the plain form fits 15 digits.
    const std::string rounded = fifteenDigits(value);
    const std::size_t lead = negative ? 1 : 0;
    const int exponent = std::stoi(rounded.substr(rounded.find('e') + 1));
    std::string roundedDigits = rounded.substr(lead, 1) + rounded.substr(lead + 2, 14);
    roundedDigits.erase(roundedDigits.find_last_not_of('0') + 1);
    const int significant = static_cast<int>(roundedDigits.size());
    const int plainDigits = exponent >= 0 ? std::max(exponent + 1, significant) : significant - exponent - 1;
    if (e == std::string::npos) {
        if (plainDigits > 15)
            return "the plain form where it needs more than 15 digits";
    } else {
        if (plainDigits <= 15)
            return "the exponent form where the plain form fits";
        const std::string ex = body.substr(e + 1);
        if (whole.size() != 1 || whole == "0" || ex.size() < 3 || (ex[0] != '+' && ex[0] != '-')
            || !allDigits(ex.substr(1)))
            return "a malformed exponent form";
    }
    const auto back = correctlyRounded(s);
    if (!back || *back != *correctlyRounded(rounded))
        return "reads back as " + (back ? describe(*back) : std::string("overflow")) + ", not as " + rounded;
    return {};
}

} // namespace

TEST(RandomNumberText, ReadingFollowsTheGrammarAndRoundsCorrectly)
{
    long long numbers = 0, overflows = 0;
    const long long cases = random_tests::runCases(4101, kCases, [&](Rng& rng) -> std::string {
        const QString text = random_tests::randomText(rng);
        const std::optional<double> expected = grammarReading(text);
        std::optional<double> got;
        int error = 0;
        try {
            got = platform::readNumber(text);
        } catch (const platform::RuntimeError& e) {
            error = e.number();
        }
        numbers += expected && *expected != 0;
        overflows += !expected;
        // Compared by their bits: -0 and 0 differ too.
        if (expected && got ? std::bit_cast<std::uint64_t>(*expected) == std::bit_cast<std::uint64_t>(*got)
                            : !expected && !got && error == platform::kErrOverflow)
            return {};
        return describe(text) + ": expected " + (expected ? describe(*expected) : "overflow") + ", got "
            + (got ? describe(*got) : "error " + std::to_string(error));
    });
    if (cases >= 10000) {
        EXPECT_GT(numbers, cases / 4);
        EXPECT_GT(overflows, cases / 1000);
    }
}

TEST(RandomNumberText, GeneralFormHasFifteenDigitsAndReadsBack)
{
    random_tests::runCases(4102, kCases, [](Rng& rng) -> std::string {
        const double value = randomDouble(rng);
        const QString shown = platform::formatNumber(value);
        std::string problem = value == 0 ? (shown == QLatin1String("0") ? "" : "zero is not 0")
                                         : formProblem(value, shown);
        const QString signedForm = platform::formatSigned(value);
        if (problem.empty() && signedForm != (shown.startsWith(u'-') ? shown : u' ' + shown))
            problem = "the signed form " + signedForm.toStdString();
        return problem.empty() ? problem : describe(value) + " shows as " + shown.toStdString() + ": " + problem;
    });
}
