// Conversions between numbers and text, independent of the user's locale.
#pragma once

#include <QString>

namespace platform {

// The leading number of a text: blanks skipped, an optional "-", digits and at
// most one "." (always the decimal point); reading stops at the first character
// that cannot continue the number. A text without a number reads 0. A number
// beyond the range of a double raises error 6.
double readNumber(const QString& text);

// The general form of a number: at most 15 significant digits, no trailing
// zeros, no point for a whole number, no separators, a leading zero below 1,
// and the exponent form (1.5E+20, 1E-16) only where the plain form would need
// more than 15 digits.
QString formatNumber(double value);

// The general form with a leading blank where the number is not negative, as
// the result box shows it.
QString formatSigned(double value);

// The strict conversion of a whole text to a number: blanks around it, an
// optional sign, digits with at most one "." (at least one digit), and an
// optional exponent ("1.5E+20"). Any other text raises error 13; a number
// beyond the range of a double raises error 6, one too small for it reads 0.
double strictNumber(const QString& text);

} // namespace platform
