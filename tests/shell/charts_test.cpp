/*
 * Checks the shell's dew point, heat index and wind chill functions against charted values in
 * whole degrees Fahrenheit, and checks the tables built from them. Each formula test feeds rows of
 * air temperature, a second quantity and the expected rounded result; an empty optional means the
 * function gives no value for that pair. The table test reads axes and cells as text lists. Cells
 * are indexed first by the row of the left axis, then by the column of the Fahrenheit axis.
 */
#include "shell/charts.h"

#include <gtest/gtest.h>

#include <optional>

using namespace shell;

namespace {

struct Cell {
    double air;
    double other; // humidity or wind
    // Empty when the function must refuse the pair.
    std::optional<int> expected;
};

} // namespace

TEST(Charts, DewPointAgreesWithPublishedValues)
{
    const Cell cells[] = {
        {68, 50, 49},  // 20 °C at 50 %: 9.3 °C
        {80, 60, 65},
        {90, 50, 69},
        {100, 50, 78},
        {60, 100, 60}, // saturated air: the air temperature itself
        {-10, 10, -52}, // the driest, coldest corners: just below the fitted range
        {0, 10, -44},
        {-10, 20, -40},
        {-10, 30, -33},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.air << " F, " << c.other << " %");
        EXPECT_EQ(dewPointF(c.air, c.other), c.expected);
    }
    // Humidity outside the chart is refused at both ends: 0 and 101 give no value.
    EXPECT_EQ(dewPointF(70, 0), std::nullopt);
    EXPECT_EQ(dewPointF(70, 101), std::nullopt);
}

TEST(Charts, HeatIndexAgreesWithTheWeatherServiceChart)
{
    const Cell cells[] = {
        {90, 50, 95},
        {90, 70, 106},
        {100, 40, 109},
        {100, 50, 118},
        {80, 40, 80},  // the simple formula: 79.58
        {70, 0, 67},   // the simple formula: 66.7
        {95, 10, 89},  // dry air: 90.2 less 0.75
        {80, 100, 89}, // humid air: 87.0 and 2.1
        {110, 40, 136},
        {115, 40, std::nullopt}, // beyond the chart
        {120, 100, std::nullopt},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.air << " F, " << c.other << " %");
        EXPECT_EQ(heatIndexF(c.air, c.other), c.expected);
    }
}

TEST(Charts, WindChillAgreesWithThe2001Chart)
{
    const Cell cells[] = {
        {35, 5, 31},
        {30, 5, 25},
        {0, 15, -19},
        {-20, 30, -53},
        {35, 45, 19},
        {60, 10, std::nullopt}, // warmer than 50 °F
        {30, 3, std::nullopt},  // calm air
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.air << " F, " << c.other << " mph");
        EXPECT_EQ(windChillF(c.air, c.other), c.expected);
    }
}

TEST(Charts, TablesHaveTheirAxesAndFillTheirCells)
{
    const ChartTable dew = dewPointTable();
    EXPECT_EQ(dew.fahrenheit.first(), QStringLiteral("-10"));
    EXPECT_EQ(dew.fahrenheit.last(), QStringLiteral("100"));
    // -10 to 100 in 12 columns is a step of 10 °F; the Celsius row converts and rounds the same
    // columns, -23.3 to -23 and 37.8 to 38.
    EXPECT_EQ(dew.fahrenheit.size(), 12);
    EXPECT_EQ(dew.celsius.first(), QStringLiteral("-23"));
    EXPECT_EQ(dew.celsius.last(), QStringLiteral("38"));
    ASSERT_EQ(dew.left.size(), 1u);
    EXPECT_EQ(dew.left[0].values, (QStringList{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    ASSERT_EQ(dew.cells.size(), 10u);
    // Row 4 is 50 % on the left axis and column 10 is -10 + 10 × 10 = 90 °F, the 69 of the dew
    // point test above.
    EXPECT_EQ(dew.cells[4][10], QStringLiteral("69"));  // 90 °F, 50 %
    EXPECT_EQ(dew.cells[9][7], QStringLiteral("60"));   // 60 °F, 100 %
    EXPECT_EQ(dew.cells[0][0], QStringLiteral("-52"));  // -10 °F, 10 %
    for (const QStringList& row : dew.cells) {
        EXPECT_EQ(row.size(), 12);
        EXPECT_FALSE(row.contains(QString())); // the dew-point chart has no empty cell
    }

    const ChartTable heat = heatIndexTable();
    // Eleven columns from 70 to 120 in steps of 5; the left axis also has eleven rows, from 0 to
    // 100.
    EXPECT_EQ(heat.fahrenheit, (QStringList{"70", "75", "80", "85", "90", "95", "100", "105", "110", "115", "120"}));
    EXPECT_EQ(heat.celsius.first(), QStringLiteral("21"));
    EXPECT_EQ(heat.celsius.last(), QStringLiteral("49"));
    EXPECT_EQ(heat.left[0].values.first(), QStringLiteral("0"));
    EXPECT_EQ(heat.left[0].values.last(), QStringLiteral("100"));
    ASSERT_EQ(heat.cells.size(), 11u);
    EXPECT_EQ(heat.cells[5][4], QStringLiteral("95"));  // 90 °F, 50 %
    // A pair the formula refuses leaves an empty string in its cell, unlike the dew point and wind
    // chill tables where every cell has a value.
    EXPECT_EQ(heat.cells[10][10], QString());           // 120 °F, 100 %

    const ChartTable wind = windChillTable();
    EXPECT_EQ(wind.fahrenheit.first(), QStringLiteral("35"));
    EXPECT_EQ(wind.fahrenheit.last(), QStringLiteral("-25"));
    EXPECT_EQ(wind.fahrenheit.size(), 13);
    EXPECT_EQ(wind.celsius.first(), QStringLiteral("2"));
    EXPECT_EQ(wind.celsius.last(), QStringLiteral("-32"));
    ASSERT_EQ(wind.left.size(), 2u);
    EXPECT_EQ(wind.left[0].values, (QStringList{"5", "10", "15", "20", "25", "30", "35", "40", "45"}));
    // The second left column labels the same rows, 8 for each step of 5 in the first.
    EXPECT_EQ(wind.left[1].values, (QStringList{"8", "16", "24", "32", "40", "48", "56", "64", "72"}));
    ASSERT_EQ(wind.cells.size(), 9u);
    // Row 5 is 30 mph and column 11 is 35 − 5 × 11 = −20 °F, the −53 of the wind chill test.
    EXPECT_EQ(wind.cells[5][11], QStringLiteral("-53")); // -20 °F, 30 mph
    for (const QStringList& row : wind.cells) {
        EXPECT_EQ(row.size(), 13);
        EXPECT_FALSE(row.contains(QString())); // every cell lies in the formula's range
    }
}
