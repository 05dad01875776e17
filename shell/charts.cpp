#include "shell/charts.h"

#include <cmath>

namespace shell {

namespace {

double toCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }
double toFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

int whole(double value) { return static_cast<int>(std::lround(value)); }

QString cellText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

QString degreesF(const QString& what) { return what + QStringLiteral(" (\u00B0F)"); }

} // namespace

int wholeCelsius(double fahrenheit)
{
    return whole(toCelsius(fahrenheit));
}

int wholeKmh(double mph)
{
    constexpr double kKmPerMile = 1.609344;
    return whole(mph * kKmPerMile);
}

std::optional<int> dewPointF(double airF, double humidityPercent)
{
    // Magnus formula with the Alduchov-Eskridge constants b = 17.625 and
    // c = 243.04 °C, fitted for -40 °C to 50 °C: with
    // g = ln(RH / 100) + b T / (c + T), the dew point is c g / (b - g).
    // The air must lie in the fitted range; the chart fills every cell, so a
    // dew point a few degrees below it (very dry, cold air) is still given.
    constexpr double kB = 17.625;
    constexpr double kC = 243.04;
    constexpr double kLowestC = -40.0;
    constexpr double kHighestC = 50.0;
    if (!(humidityPercent > 0.0 && humidityPercent <= 100.0))
        return std::nullopt;
    const double t = toCelsius(airF);
    if (t < kLowestC || t > kHighestC)
        return std::nullopt;
    const double g = std::log(humidityPercent / 100.0) + kB * t / (kC + t);
    return whole(toFahrenheit(kC * g / (kB - g)));
}

std::optional<int> heatIndexF(double airF, double humidityPercent)
{
    // The US weather service's heat index. First its simple formula,
    // 0.5 (T + 61 + 1.2 (T - 68) + 0.094 RH); when that averaged with T stays
    // below 80 °F it is the answer. Otherwise the Rothfusz regression, with the
    // service's two adjustments for dry and for humid air.
    if (!(humidityPercent >= 0.0 && humidityPercent <= 100.0))
        return std::nullopt;
    const double t = airF;
    const double rh = humidityPercent;
    const double simple = 0.5 * (t + 61.0 + (t - 68.0) * 1.2 + rh * 0.094);
    if ((simple + t) / 2.0 < 80.0)
        return whole(simple);

    double hi = -42.379 + 2.04901523 * t + 10.14333127 * rh - 0.22475541 * t * rh
        - 0.00683783 * t * t - 0.05481717 * rh * rh + 0.00122874 * t * t * rh
        + 0.00085282 * t * rh * rh - 0.00000199 * t * t * rh * rh;
    if (rh < 13.0 && t >= 80.0 && t <= 112.0)
        hi -= (13.0 - rh) / 4.0 * std::sqrt((17.0 - std::fabs(t - 95.0)) / 17.0);
    else if (rh > 85.0 && t >= 80.0 && t <= 87.0)
        hi += (rh - 85.0) / 10.0 * ((87.0 - t) / 5.0);

    // The service's own chart stops at 137 °F: beyond it the regression leaves
    // the conditions it was fitted to, and its values mean nothing.
    constexpr int kHighestF = 137;
    const int value = whole(hi);
    if (value > kHighestF)
        return std::nullopt;
    return value;
}

std::optional<int> windChillF(double airF, double windMph)
{
    // The North American wind chill index of 2001:
    // 35.74 + 0.6215 T - 35.75 V^0.16 + 0.4275 T V^0.16 (T in °F, V in mph),
    // defined for air at or below 50 °F and wind above 3 mph.
    if (airF > 50.0 || !(windMph > 3.0))
        return std::nullopt;
    const double v = std::pow(windMph, 0.16);
    return whole(35.74 + 0.6215 * airF - 35.75 * v + 0.4275 * airF * v);
}

namespace {

void setAcross(ChartTable& table, const std::vector<int>& airF)
{
    for (const int t : airF) {
        table.fahrenheit << QString::number(t);
        table.celsius << QString::number(wholeCelsius(t));
    }
}

std::vector<int> steps(int first, int last, int step)
{
    std::vector<int> values;
    for (int v = first; step > 0 ? v <= last : v >= last; v += step)
        values.push_back(v);
    return values;
}

// A table of air temperatures across and relative humidities down.
ChartTable humidityTable(const QString& name, const std::vector<int>& air, const std::vector<int>& humidities,
                         std::optional<int> (*formula)(double, double))
{
    ChartTable table;
    table.title = degreesF(name);
    table.acrossCaption = QStringLiteral("Air Temperature");
    setAcross(table, air);
    ChartTable::LeftColumn humidity{QStringLiteral("RH %"), {}};
    for (const int rh : humidities) {
        humidity.values << QString::number(rh);
        QStringList row;
        for (const int t : air)
            row << cellText(formula(t, rh));
        table.cells.push_back(row);
    }
    table.left.push_back(humidity);
    return table;
}

} // namespace

ChartTable dewPointTable()
{
    return humidityTable(QStringLiteral("Dew Point"), steps(-10, 100, 10), steps(10, 100, 10), &dewPointF);
}

ChartTable heatIndexTable()
{
    return humidityTable(QStringLiteral("Heat Index"), steps(70, 120, 5), steps(0, 100, 10), &heatIndexF);
}

ChartTable windChillTable()
{
    ChartTable table;
    table.title = degreesF(QStringLiteral("Wind Chill"));
    table.acrossCaption = QStringLiteral("Air Temperature");
    const auto air = steps(35, -25, -5);
    setAcross(table, air);
    ChartTable::LeftColumn mph{QStringLiteral("mph"), {}};
    ChartTable::LeftColumn kmh{QStringLiteral("km/h"), {}};
    for (const int v : steps(5, 45, 5)) {
        mph.values << QString::number(v);
        kmh.values << QString::number(wholeKmh(v));
        QStringList row;
        for (const int t : air)
            row << cellText(windChillF(t, v));
        table.cells.push_back(row);
    }
    table.left.push_back(mph);
    table.left.push_back(kmh);
    return table;
}

} // namespace shell
