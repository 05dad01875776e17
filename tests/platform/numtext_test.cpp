/*
 * Tests reading a number from the front of a text and formatting doubles in the general and signed
 * forms.
 */
#include "platform/errors.h"
#include "platform/numtext.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::formatNumber;
using platform::formatSigned;
using platform::readNumber;

TEST(ReadNumber, LeadingNumberOnly)
{
    struct Row {
        const char* text;
        double value;
    };
    // Only an optional minus, digits and one point are read. A second point, a comma, an exponent
    // or a second minus ends the number, so "1e5" reads 1 and "--5" reads 0. A text with no digits
    // reads 0, and the leading blank in " 57.29578" is passed over.
    const Row rows[] = {
        {"12.5.3", 12.5}, {"7abc", 7},    {"", 0},       {"-", 0},          {".", 0},
        {"-.", 0},        {"-12.5", -12.5}, {".5", 0.5}, {"5.", 5},         {"1-2", 1},
        {"--5", 0},       {"1,5", 1},     {"1e5", 1},    {" 57.29578", 57.29578}, {"abc", 0},
        {"0000123", 123}, {"12abc", 12},  {"1.2.3", 1.2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(readNumber(QString::fromLatin1(row.text)), row.value);
    }
}

TEST(ReadNumber, DecimalPointIsAlwaysThePoint)
{
    // Whatever the locale, "," never continues a number and "." always does.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(readNumber(QStringLiteral("3.25")), 3.25);
    EXPECT_EQ(readNumber(QStringLiteral("3,25")), 3);
    QLocale::setDefault(QLocale::c());
}

TEST(ReadNumber, HugeNumbersOverflowTinyOnesReadZero)
{
    const QString huge = QStringLiteral("1") + QString(400, u'0');
    try {
        // 1 followed by 400 zeros is beyond the range of a double and raises error 6, which
        // errorText names Overflow; a value too small to hold reads as 0.
        readNumber(huge);
        FAIL() << "no overflow";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(readNumber(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")), 0.0);
}

TEST(FormatNumber, GeneralForm)
{
    struct Row {
        double value;
        const char* text;
    };
    // At most 15 significant digits are shown, so 922337203685477.5807 rounds to ...478 and 0.1 +
    // 0.2 prints 0.3. 1e15 needs 16 digits and switches to exponent form. 1e-15 still prints as
    // fixed, while 1e-16 does not.
    const Row rows[] = {
        {5280, "5280"},
        {0.5, "0.5"},
        {57.29578, "57.29578"},
        {-2, "-2"},
        {0, "0"},
        {-0.25, "-0.25"},
        {1018.6, "1018.6"},
        {9223372026866.13, "9223372026866.13"},
        {922337203685477.5807, "922337203685478"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.000001, "0.000001"},
        {1e-15, "0.000000000000001"},
        {1e-16, "1E-16"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {92233720368547.75, "92233720368547.8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatNumber(row.value).toStdString(), row.text);
    }
}

TEST(FormatNumber, SignedFormHasLeadingBlankUnlessNegative)
{
    // Zero and positive values get a leading blank where a negative one has its minus.
    EXPECT_EQ(formatSigned(0.5).toStdString(), " 0.5");
    EXPECT_EQ(formatSigned(0).toStdString(), " 0");
    EXPECT_EQ(formatSigned(-2).toStdString(), "-2");
}
