// The tables of the three chart windows: dew point, heat index and wind chill,
// computed from their formulas in whole degrees Fahrenheit.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {

// Each returns nullopt outside the formula's range.
std::optional<int> dewPointF(double airF, double humidityPercent);
std::optional<int> heatIndexF(double airF, double humidityPercent);
std::optional<int> windChillF(double airF, double windMph);

// Whole degrees Celsius and kilometres per hour for the headers.
int wholeCelsius(double fahrenheit);
int wholeKmh(double mph);

// One chart: a title, the air temperatures across (degrees Fahrenheit with
// degrees Celsius above them), one or two heading columns down the left, and a
// text per cell ("" for an empty cell).
struct ChartTable {
    struct LeftColumn {
        QString caption;
        QStringList values; // one per row
    };
    QString title;
    QString acrossCaption;
    QStringList fahrenheit;
    QStringList celsius;
    std::vector<LeftColumn> left;
    std::vector<QStringList> cells; // [row][column]
};

// Air -10 to 100 °F by 10 against relative humidity 10 to 100 % by 10.
ChartTable dewPointTable();
// Air 70 to 120 °F by 5 against relative humidity 0 to 100 % by 10.
ChartTable heatIndexTable();
// Air 35 down to -25 °F by 5 against wind 5 to 45 mph by 5 (km/h beside).
ChartTable windChillTable();

} // namespace shell
