/*
 * Draws every picture the windows use at run time with QPainter on transparent pixmaps: the
 * toolbar motifs, the title picture with its raised plate, the chart tables and the program icon.
 * motifPicture and iconPicture draw on a 32 by 32 grid that the painter scales to the requested
 * pixel size, so their coordinates and pen widths are in grid units. titlePicture and chartPicture
 * instead lay out in pixels of the size they are given. cachedPicture keeps drawn pixmaps in
 * QPixmapCache under a string key, so that programIcon redraws a size only when its entry is not
 * found.
 */
#include "shell/pictures.h"

#include "shell/charts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace shell {

namespace {

// The dark outline colour shared by most shapes.
const QColor kOutline(32, 32, 32);

QPixmap blank(QSize size)
{
    // expandedTo gives at least one pixel each way, so a 0 x 0 or negative size still yields a 1 x
    // 1 pixmap that can be painted on.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Sets the pen and brush for the shapes that follow; width is in the painter's current units, so
// on the grid it scales with the picture.
void outlined(QPainter& p, const QColor& fill, double width = 0.8)
{
    p.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// The motifs are drawn on a 32 x 32 grid.

void drawPencil(QPainter& p)
{
    // Rotating about the grid centre (16, 16) turns the pencil, drawn lying flat with its tip at
    // the right, to point up and to the right.
    p.translate(16, 16);
    p.rotate(-45);
    p.translate(-16, -16);
    // Drawn left to right: eraser, metal band, yellow body with a centre line, wood cone, then the
    // dark point over the cone's tip.
    outlined(p, QColor(232, 136, 150));
    p.drawRoundedRect(QRectF(2, 13, 5, 6), 1.2, 1.2);
    outlined(p, QColor(190, 190, 200));
    p.drawRect(QRectF(7, 13, 2.5, 6));
    outlined(p, QColor(245, 197, 24));
    p.drawRect(QRectF(9.5, 13, 13.5, 6));
    p.setPen(QPen(QColor(200, 150, 10), 0.6));
    p.drawLine(QPointF(9.8, 16), QPointF(22.7, 16));
    outlined(p, QColor(232, 200, 154));
    p.drawPolygon(poly({{23, 13}, {23, 19}, {29.5, 16}}));
    outlined(p, QColor(40, 40, 40));
    p.drawPolygon(poly({{27.3, 14.9}, {27.3, 17.1}, {29.5, 16}}));
}

// Lays a calculator out inside body: the margin is 13 % of the width and the display takes 20 % of
// the height. For an 18-wide body the margin is 2.34 and the display 13.32 wide, so 4 columns are
// 3.33 wide each; keys fill 76 % of their cell, and the last column is orange.
void drawCalculatorAt(QPainter& p, const QRectF& body, int columns, int rows)
{
    outlined(p, QColor(80, 88, 96));
    p.drawRoundedRect(body, 2, 2);
    const double margin = body.width() * 0.13;
    const QRectF display(body.left() + margin, body.top() + margin, body.width() - 2 * margin,
                         body.height() * 0.2);
    outlined(p, QColor(184, 216, 160), 0.6);
    p.drawRect(display);
    // The keys start 0.8 margins below the display and end 0.8 margins above the body's bottom.
    const double top = display.bottom() + margin * 0.8;
    const double cellW = display.width() / columns;
    const double cellH = (body.bottom() - margin * 0.8 - top) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool operation = c == columns - 1;
            // Keys are filled without an outline.
            p.setPen(Qt::NoPen);
            p.setBrush(operation ? QColor(235, 140, 40) : QColor(220, 220, 220));
            p.drawRect(QRectF(display.left() + c * cellW + cellW * 0.12, top + r * cellH + cellH * 0.12,
                              cellW * 0.76, cellH * 0.76));
        }
    }
}

void drawCalculator(QPainter& p)
{
    // A 4 by 4 keypad in a body centred across the grid, from x 7 to 25.
    drawCalculatorAt(p, QRectF(7, 2.5, 18, 27), 4, 4);
}

void drawScales(QPainter& p)
{
    const QColor brass(201, 162, 39);
    outlined(p, QColor(110, 70, 30));
    // Base first, then the post and its knob, then the beam; each pan hangs from one end of the
    // beam.
    p.drawPolygon(poly({{9, 30}, {23, 30}, {20, 26.5}, {12, 26.5}}));
    outlined(p, brass);
    p.drawRect(QRectF(15, 7, 2, 19.5));
    p.drawEllipse(QPointF(16, 5.5), 1.8, 1.8);
    p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 9), QPointF(27.5, 9));
    for (const double x : {4.5, 27.5}) {
        p.setPen(QPen(kOutline, 0.6));
        p.drawLine(QPointF(x, 9), QPointF(x - 4, 19));
        p.drawLine(QPointF(x, 9), QPointF(x + 4, 19));
        QPainterPath pan;
        pan.moveTo(x - 4.5, 19);
        pan.lineTo(x + 4.5, 19);
        // The control point at depth 24.5 bends the line back from the right rim to the left one,
        // giving a bowl under the rim at 19.
        pan.quadTo(x, 24.5, x - 4.5, 19);
        outlined(p, brass);
        p.drawPath(pan);
    }
}

void drawCompasses(QPainter& p)
{
    // The dashed arc is drawn first so the legs lie over it.
    p.setPen(QPen(QColor(30, 30, 140), 0.7, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: -115° to -65°
    // is the bottom of a circle of radius 25 about the hinge (16, 5), passing through (16, 30)
    // near the points.
    p.drawArc(QRectF(16 - 25, 5 - 25, 50, 50), -115 * 16, 50 * 16);
    p.setPen(QPen(kOutline, 0.7));
    p.drawLine(QPointF(8, 27), QPointF(7.3, 30.5));
    outlined(p, QColor(245, 197, 24), 0.5);
    p.drawPolygon(poly({{23.2, 26.5}, {25.2, 26.5}, {24.6, 30.5}}));
    // Each leg is stroked twice, wide and dark then narrower and light, leaving a grey leg with a
    // dark rim.
    p.setPen(QPen(QColor(60, 60, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 6), QPointF(8.2, 27));
    p.drawLine(QPointF(17, 6), QPointF(23.8, 27));
    p.setPen(QPen(QColor(200, 205, 215), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 6), QPointF(8.2, 27));
    p.drawLine(QPointF(17, 6), QPointF(23.8, 27));
    outlined(p, QColor(170, 175, 185));
    p.drawRect(QRectF(15, 0.8, 2, 3));
    p.drawEllipse(QPointF(16, 5.5), 2.6, 2.6);
}

// Wall plate, body with its spout turning down at the right, handle, then the water falling from
// the spout into a pool.
void drawTap(QPainter& p)
{
    const QColor chrome(168, 176, 184);
    outlined(p, QColor(90, 90, 90));
    p.drawRect(QRectF(0.5, 9.5, 4, 7));
    outlined(p, chrome);
    QPainterPath body;
    body.moveTo(4.5, 10);
    body.lineTo(19, 10);
    body.quadTo(21.5, 10, 21.5, 13);
    body.lineTo(21.5, 19.5);
    body.lineTo(17, 19.5);
    body.lineTo(17, 15.5);
    body.lineTo(4.5, 15.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(11, 6, 2.5, 4));
    outlined(p, QColor(192, 48, 48));
    p.drawRoundedRect(QRectF(6.5, 3.5, 11.5, 2.8), 1.2, 1.2);
    // The gradient runs downward from the spout's mouth at 19.5 to 30.
    QLinearGradient water(0, 19.5, 0, 30);
    water.setColorAt(0, QColor(120, 180, 240));
    water.setColorAt(1, QColor(60, 120, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawRect(QRectF(18, 19.5, 2.5, 8));
    p.drawEllipse(QRectF(13, 28.5, 12, 3));
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(QPointF(23.5, 25), 0.9, 1.2);
    p.drawEllipse(QPointF(15.5, 26), 0.9, 1.2);
}

void drawThermometer(QPainter& p)
{
    outlined(p, Qt::white);
    p.drawRoundedRect(QRectF(12.5, 1.5, 7, 24), 3.5, 3.5);
    outlined(p, QColor(210, 30, 30));
    // The red bulb, then the mercury column in the same red brush without a pen, so column and
    // bulb merge.
    p.drawEllipse(QPointF(16, 26), 4.8, 4.8);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(14.8, 10, 2.4, 15));
    p.setPen(QPen(kOutline, 0.6));
    for (int i = 0; i < 7; ++i) {
        const double y = 4 + i * 3;
        // Ticks alternate: even ones reach x 23, odd ones 21.5.
        p.drawLine(QPointF(19.5, y), QPointF(i % 2 ? 21.5 : 23, y));
    }
}

void drawStopwatch(QPainter& p)
{
    outlined(p, QColor(150, 150, 160));
    p.drawRect(QRectF(14.5, 1, 3, 4));
    p.drawRoundedRect(QRectF(12.5, 0.5, 7, 2), 0.8, 0.8);
    // save and restore keep the 45° turn about the dial centre to the side button alone.
    p.save();
    p.translate(16, 18);
    p.rotate(45);
    p.drawRect(QRectF(-1.2, -14, 2.4, 3));
    p.restore();
    p.setPen(QPen(QColor(64, 64, 64), 2.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 18), 11.5, 11.5);
    p.setPen(QPen(kOutline, 0.7));
    for (int i = 0; i < 12; ++i) {
        // Twelve marks 30° apart, measured clockwise from twelve o'clock because x adds the sine
        // and y subtracts the cosine; marks with i a multiple of 3 start at 7.8 and are longer.
        const double a = i * std::numbers::pi / 6;
        const double inner = i % 3 ? 8.8 : 7.8;
        p.drawLine(QPointF(16 + inner * std::sin(a), 18 - inner * std::cos(a)),
                   QPointF(16 + 10 * std::sin(a), 18 - 10 * std::cos(a)));
    }
    p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Black hand straight up, then the red hand toward the lower right.
    p.drawLine(QPointF(16, 18), QPointF(16, 11));
    p.setPen(QPen(QColor(200, 30, 30), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 18), QPointF(22.5, 22.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(16, 18), 1.1, 1.1);
}

void drawSetSquareCalculator(QPainter& p)
{
    QPainterPath square;
    // Odd-even filling turns the inner triangle into a hole; the green is partly transparent
    // (alpha 210).
    square.setFillRule(Qt::OddEvenFill);
    square.addPolygon(poly({{2, 30}, {2, 3}, {27, 30}, {2, 30}}));
    square.addPolygon(poly({{6, 26}, {6, 14}, {17, 26}, {6, 26}}));
    outlined(p, QColor(110, 200, 120, 210));
    p.drawPath(square);
    p.setPen(QPen(kOutline, 0.5));
    // Six ticks 4 units apart up the left edge, from y 28 to 8.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(2, 28 - i * 4), QPointF(3.6, 28 - i * 4));
    // A smaller 3 by 3 calculator over the square's right-hand corner.
    drawCalculatorAt(p, QRectF(17, 11, 13, 19.5), 3, 3);
}

void drawQuestionMark(QPainter& p)
{
    // The mark is made as a path so that its bounding box can centre it on (16, 16), whatever the
    // font's metrics.
    QFont font(QStringLiteral("Serif"));
    font.setBold(true);
    font.setPixelSize(30);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    mark.translate(16 - box.center().x(), 16 - box.center().y());
    p.setPen(QPen(QColor(10, 20, 80), 0.8));
    p.setBrush(QColor(30, 70, 200));
    p.drawPath(mark);
}

void drawExitDoor(QPainter& p)
{
    // Dark door frame, the open door as a slanted leaf with a knob, then a green arrow pointing
    // out to the right.
    outlined(p, QColor(20, 20, 20));
    p.drawRect(QRectF(5, 3, 14, 26.5));
    outlined(p, QColor(139, 90, 43));
    p.drawPolygon(poly({{5, 3}, {12.5, 6}, {12.5, 31}, {5, 29.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 210, 60));
    p.drawEllipse(QPointF(11, 18), 0.9, 0.9);
    outlined(p, QColor(40, 150, 40));
    p.drawPolygon(poly({{14, 14}, {24.5, 14}, {24.5, 10}, {31, 16.5}, {24.5, 23}, {24.5, 19}, {14, 19}}));
}

void drawEraser(QPainter& p)
{
    // A grey streak, the eraser turned -30° about (17, 14) with a pink and a blue half, then
    // crumbs under the streak.
    p.setPen(QPen(QColor(150, 150, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 24.5), QPointF(14, 24.5));
    p.save();
    p.translate(17, 14);
    p.rotate(-30);
    outlined(p, QColor(240, 160, 176));
    p.drawRect(QRectF(-11, -5, 11, 10));
    outlined(p, QColor(64, 96, 192));
    p.drawRect(QRectF(0, -5, 11, 10));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 140));
    for (const QPointF c : {QPointF(4, 28), QPointF(7.5, 29.5), QPointF(11, 27.8), QPointF(14.5, 29.8),
                            QPointF(2.5, 30.5)})
        p.drawEllipse(c, 0.9, 0.8);
}

} // namespace

QPixmap motifPicture(Motif motif, QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 32-unit grid onto the pixmap, separately in each direction, so a 72 by 74
    // picture gets factors 2.25 and 2.3125.
    p.scale(pixmap.width() / 32.0, pixmap.height() / 32.0);
    switch (motif) {
    case Motif::Pencil: drawPencil(p); break;
    case Motif::Calculator: drawCalculator(p); break;
    case Motif::Scales: drawScales(p); break;
    case Motif::Compasses: drawCompasses(p); break;
    case Motif::Tap: drawTap(p); break;
    case Motif::Thermometer: drawThermometer(p); break;
    case Motif::Stopwatch: drawStopwatch(p); break;
    case Motif::SetSquareCalculator: drawSetSquareCalculator(p); break;
    case Motif::QuestionMark: drawQuestionMark(p); break;
    case Motif::ExitDoor: drawExitDoor(p); break;
    case Motif::Eraser: drawEraser(p); break;
    }
    return pixmap;
}

// Draws the title picture: a gradient ground with a fine lattice, two shadowed gold lines of
// title, the small print, and a raised grey plate when plate is valid.
QPixmap titlePicture(QSize size, const QRect& plate, const QString& smallPrint)
{
    QPixmap pixmap = blank(size);
    const QRectF area(QPointF(0, 0), QSizeF(pixmap.size()));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Deep blue ground with a lattice of fine diagonal lines.
    QLinearGradient ground(area.topLeft(), area.bottomRight());
    ground.setColorAt(0, QColor(16, 40, 96));
    ground.setColorAt(1, QColor(40, 92, 150));
    p.fillRect(area, ground);
    // The lattice repeats every `step` pixels both ways: one tile of it,
    // drawn with the lines running on past its edges, paves the picture.
    constexpr int step = 9;
    // The tile is one lattice period square; the brush repeats it from the picture's origin.
    QPixmap tile(step, step);
    tile.fill(Qt::transparent);
    {
        QPainter t(&tile);
        t.setRenderHint(QPainter::Antialiasing);
        t.setPen(QPen(QColor(255, 255, 255, 36), 1));
        // The lines x - y = d - h and x + y = d of the picture, d a multiple of the step.
        const int h = pixmap.height();
        // h modulo the step, kept non-negative: for h = 300 it is 3, so the falling lines meet the
        // bottom edge at multiples of 9.
        const int across = ((h % step) + step) % step;
        // d runs from -18 to 27 and every line is 27 long, so each line crossing the 9 by 9 tile
        // crosses it end to end and meets its continuation in the next tile.
        for (int d = -2 * step; d <= 3 * step; d += step) {
            t.drawLine(QPointF(d - across, 0), QPointF(d - across + 3 * step, 3 * step));
            t.drawLine(QPointF(d, 0), QPointF(d - 3 * step, 3 * step));
        }
    }
    p.fillRect(area, QBrush(tile));

    // The title in two lines of large letters, shadowed.
    QFont title(QStringLiteral("Serif"));
    title.setBold(true);
    title.setItalic(true);
    // The title band runs from 8 % of the height to 12 % above the plate, or to 70 % without one;
    // with height 240 and plate top 156 it spans 19.2 to 127.2, giving 54-pixel lines and a
    // 44-pixel font.
    const double titleTop = area.height() * 0.08;
    const double titleBottom = plate.isValid() ? plate.top() - area.height() * 0.12 : area.height() * 0.7;
    const double lineHeight = std::max(8.0, (titleBottom - titleTop) / 2);
    title.setPixelSize(std::max(8, static_cast<int>(lineHeight * 0.82)));
    const QStringList lines{QStringLiteral("Velmar's"), QStringLiteral("Conversions")};
    for (int i = 0; i < lines.size(); ++i) {
        QPainterPath text;
        text.addText(0, 0, title, lines[i]);
        const QRectF box = text.boundingRect();
        // Shrinks a line wider than 90 % of the picture, but never enlarges it.
        const double scale = std::min(1.0, area.width() * 0.9 / box.width());
        // Applied last step first: the text's centre goes to the origin, is scaled, then is moved
        // to the centre of its line.
        QTransform place;
        place.translate(area.center().x(), titleTop + lineHeight * (i + 0.5));
        place.scale(scale, scale);
        place.translate(-box.center().x(), -box.center().y());
        const QPainterPath shaped = place.map(text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        // The shadow is drawn first, 2.5 pixels down and right.
        p.drawPath(shaped.translated(2.5, 2.5));
        QLinearGradient gold(shaped.boundingRect().topLeft(), shaped.boundingRect().bottomLeft());
        gold.setColorAt(0, QColor(255, 240, 160));
        gold.setColorAt(1, QColor(230, 170, 30));
        p.setPen(QPen(QColor(90, 50, 0), 1));
        p.setBrush(gold);
        p.drawPath(shaped);
    }

    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(std::max(6, static_cast<int>(area.height() * 0.05)));
    p.setFont(small);
    p.setPen(QColor(230, 235, 245));
    // The small print sits in a band 10 % of the height tall, starting where the title band ends.
    p.drawText(QRectF(0, titleBottom, area.width(), area.height() * 0.1), Qt::AlignCenter, smallPrint);

    if (plate.isValid()) {
        // Without antialiasing the one-pixel bevel lines fall on whole pixels: white top and left,
        // dark bottom and right make the plate look raised.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(plate, QColor(192, 192, 192));
        p.setPen(Qt::white);
        p.drawLine(plate.topLeft(), plate.topRight());
        p.drawLine(plate.topLeft(), plate.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(plate.bottomLeft(), plate.bottomRight());
        p.drawLine(plate.topRight(), plate.bottomRight());
    }
    // The painter is ended so that it has released the pixmap before it is returned.
    p.end();
    return pixmap;
}

QPixmap chartPicture(const ChartTable& table, QSize size)
{
    QPixmap pixmap = blank(size);
    // The transparent blank is filled grey before the painter opens.
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    const double w = pixmap.width();
    const double h = pixmap.height();

    const int leftColumns = static_cast<int>(table.left.size());
    const int columns = leftColumns + static_cast<int>(table.fahrenheit.size());
    // The title counts as 1.4 rows, so the height less the margins splits into rows + 0.4 row
    // heights: a table with 10 data rows, 400 pixels high, gets rows 392 / 14.4 ≈ 27.2 pixels
    // high.
    const int rows = 4 + static_cast<int>(table.cells.size()); // title, caption, °C, °F, data
    const double margin = std::max(2.0, w * 0.01);
    // max(1, ...) keeps a table with no columns from dividing by zero.
    const double cellW = (w - 2 * margin) / std::max(1, columns);
    const double rowH = (h - 2 * margin) / (rows + 0.4);
    const double titleH = rowH * 1.4;

    QFont print(QStringLiteral("Sans Serif"));
    // The print size fits both the row height and the cell width.
    print.setPixelSize(std::max(6, static_cast<int>(std::min(rowH * 0.62, cellW * 0.36))));
    QFont bold = print;
    bold.setBold(true);
    QFont heading = bold;
    heading.setPixelSize(std::max(7, static_cast<int>(titleH * 0.62)));

    p.setPen(Qt::black);
    p.setFont(heading);
    p.drawText(QRectF(margin, margin, w - 2 * margin, titleH), Qt::AlignCenter, table.title);

    const double top = margin + titleH;
    // Rows are counted from below the title: 0 for the captions, 1 for °C, 2 for °F, 3 onward for
    // data.
    auto cellRect = [&](int row, int column) {
        return QRectF(margin + column * cellW, top + row * rowH, cellW, rowH);
    };
    // The across caption spans all temperature columns in row 0.
    const QRectF across(margin + leftColumns * cellW, top, (columns - leftColumns) * cellW, rowH);
    p.setFont(bold);
    p.drawText(across, Qt::AlignCenter, table.acrossCaption);
    for (int c = 0; c < leftColumns; ++c)
        p.drawText(cellRect(0, c), Qt::AlignCenter, table.left[c].caption);
    // The unit labels go in the last heading column, beside the temperatures.
    if (leftColumns > 0) {
        p.drawText(cellRect(1, leftColumns - 1), Qt::AlignCenter, QStringLiteral("\u00B0C"));
        p.drawText(cellRect(2, leftColumns - 1), Qt::AlignCenter, QStringLiteral("\u00B0F"));
    }
    p.setFont(print);
    for (int c = 0; c < table.celsius.size(); ++c)
        p.drawText(cellRect(1, leftColumns + c), Qt::AlignCenter, table.celsius[c]);
    p.setFont(bold);
    for (int c = 0; c < table.fahrenheit.size(); ++c)
        p.drawText(cellRect(2, leftColumns + c), Qt::AlignCenter, table.fahrenheit[c]);
    for (int r = 0; r < static_cast<int>(table.cells.size()); ++r) {
        for (int c = 0; c < leftColumns; ++c) {
            // The first heading column is bold, any second one plain.
            p.setFont(c == 0 ? bold : print);
            // A heading column with fewer values than rows leaves the rest blank.
            if (r < table.left[c].values.size())
                p.drawText(cellRect(3 + r, c), Qt::AlignCenter, table.left[c].values[r]);
        }
        p.setFont(print);
        const QStringList& row = table.cells[r];
        // Only the entries a row has are drawn; an empty text draws nothing.
        for (int c = 0; c < row.size(); ++c)
            p.drawText(cellRect(3 + r, leftColumns + c), Qt::AlignCenter, row[c]);
    }

    // Rules: a frame round the cells, a heavier one under the headings and
    // beside the heading columns, thin ones between the rows.
    const double gridLeft = margin;
    const double gridRight = margin + columns * cellW;
    // The heavy rule lies under the three heading rows.
    const double headBottom = top + 3 * rowH;
    const double gridBottom = top + (3 + static_cast<double>(table.cells.size())) * rowH;
    const double splitX = margin + leftColumns * cellW;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(gridLeft, top, gridRight - gridLeft, gridBottom - top));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(gridLeft, headBottom), QPointF(gridRight, headBottom));
    p.drawLine(QPointF(splitX, top), QPointF(splitX, gridBottom));
    p.setPen(QPen(QColor(96, 96, 96), 1));
    // Starting at 1 leaves the first data row's top to the heavy rule and the last one's bottom to
    // the frame.
    for (int r = 1; r < static_cast<int>(table.cells.size()); ++r) {
        const double y = headBottom + r * rowH;
        p.drawLine(QPointF(gridLeft, y), QPointF(gridRight, y));
    }
    return pixmap;
}

namespace {

// Draws the icon on the 32-unit grid: a rounded blue square, two opposed arrows and a ruler edge.
QPixmap iconPicture(int side)
{
    QPixmap pixmap = blank(QSize(side, side));
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 32.0, side / 32.0);
        QLinearGradient ground(0, 0, 32, 32);
        ground.setColorAt(0, QColor(48, 110, 200));
        ground.setColorAt(1, QColor(16, 40, 96));
        p.setPen(QPen(QColor(10, 20, 60), 1));
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        // A two-way arrow over a ruler's edge: one unit into another.
        p.setPen(QPen(QColor(255, 214, 64), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(7, 11), QPointF(25, 11));
        p.drawPolyline(poly({{21, 7}, {25.5, 11}, {21, 15}}));
        p.drawLine(QPointF(7, 19), QPointF(25, 19));
        p.drawPolyline(poly({{11, 15}, {6.5, 19}, {11, 23}}));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawLine(QPointF(5, 26.5), QPointF(27, 26.5));
        // Twelve ticks 2 units apart from x 5 to 27; i = 0, 5 and 10 reach higher.
        for (int i = 0; i <= 11; ++i)
            p.drawLine(QPointF(5 + i * 2, 26.5), QPointF(5 + i * 2, i % 5 ? 25.2 : 24));
    }
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // Four sizes, each cached under "program-icon-" and its side, so the platform can use the size
    // that fits.
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(cachedPicture(QStringLiteral("program-icon-%1").arg(side), [side] { return iconPicture(side); }));
    return icon;
}

QPixmap cachedPicture(const QString& key, const std::function<QPixmap()>& draw)
{
    QPixmap picture;
    // On a miss the picture is drawn and stored; the cache may drop entries, in which case draw
    // runs again, so a key must always stand for the same picture.
    if (!QPixmapCache::find(key, &picture)) {
        picture = draw();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace shell
