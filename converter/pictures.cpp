#include "converter/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <functional>

namespace converter {

namespace {

constexpr int kButtonSize = 32;
constexpr int kMotifSize = 64;

const QColor kOutline(40, 40, 40);

// Draws a picture once and keeps it in the pixmap cache, which Qt owns and
// empties when the application ends.
QPixmap cached(const QString& key, int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = QPixmap(size, size);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    QPixmapCache::insert(key, pm);
    return pm;
}

void drawPencil(QPainter& p)
{
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(242, 194, 0));
    p.drawRect(QRectF(-6, -3, 14, 6));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(8, -3, 2.5, 6));
    p.setBrush(QColor(240, 140, 160));
    p.drawRoundedRect(QRectF(10.5, -3, 3, 6), 1, 1);
    p.setBrush(QColor(225, 190, 140));
    p.drawPolygon(QPolygonF({QPointF(-6, -3), QPointF(-6, 3), QPointF(-13, 0)}));
    p.setBrush(kOutline);
    p.drawPolygon(QPolygonF({QPointF(-10.5, -1.1), QPointF(-10.5, 1.1), QPointF(-13, 0)}));
}

void drawCalculator(QPainter& p, const QRectF& body)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(80, 80, 90));
    p.drawRoundedRect(body, 2, 2);
    const double w = body.width();
    const double h = body.height();
    const double margin = w * 0.12;
    const QRectF display(body.left() + margin, body.top() + margin, w - 2 * margin, h * 0.2);
    p.setBrush(QColor(184, 216, 160));
    p.drawRect(display);
    const double keyTop = display.bottom() + h * 0.08;
    const double cellW = (w - 2 * margin) / 3;
    const double cellH = (body.bottom() - margin - keyTop) / 4;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 3 && col == 2 ? QColor(240, 140, 40) : QColor(220, 220, 220));
            p.drawRect(QRectF(body.left() + margin + col * cellW + cellW * 0.15, keyTop + row * cellH + cellH * 0.15,
                              cellW * 0.7, cellH * 0.7));
        }
    }
}

void drawEraser(QPainter& p)
{
    p.save();
    p.translate(17, 13);
    p.rotate(-30);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(244, 160, 168));
    p.drawRect(QRectF(-10, -4.5, 12, 9));
    p.setBrush(QColor(80, 112, 192));
    p.drawRect(QRectF(2, -4.5, 8, 9));
    p.restore();
    // The smudge it leaves and the crumbs.
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smudge(QPointF(4, 26));
    smudge.cubicTo(QPointF(9, 22), QPointF(13, 29), QPointF(19, 24));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smudge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 120, 130));
    for (const QPointF c : {QPointF(23, 27), QPointF(26, 24.5), QPointF(28, 28.5), QPointF(21, 30)})
        p.drawEllipse(c, 1.2, 1.2);
}

void drawDoor(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(5, 3, 14, 26));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(196, 140, 80));
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(12, 6), QPointF(12, 26.5), QPointF(5, 29)}));
    p.setBrush(QColor(240, 210, 60));
    p.drawEllipse(QPointF(10.5, 17), 1, 1);
    // The arrow pointing out.
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15, 16), QPointF(24, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(30, 16), QPointF(23, 10), QPointF(23, 22)}));
}

void drawCompass(QPainter& p)
{
    const QColor steel(150, 155, 165);
    // The circle it has drawn.
    p.setPen(QPen(QColor(60, 60, 200), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 30, 56, 56), 30 * 16, 120 * 16);
    // Legs.
    p.setPen(QPen(kOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 14), QPointF(19, 52));
    p.drawLine(QPointF(32, 14), QPointF(45, 52));
    p.setPen(QPen(steel, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 14), QPointF(19, 52));
    p.drawLine(QPointF(32, 14), QPointF(45, 52));
    // Needle and lead.
    p.setPen(QPen(kOutline, 1.5));
    p.drawLine(QPointF(19, 52), QPointF(17.5, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 190, 140));
    p.drawPolygon(QPolygonF({QPointF(43, 51), QPointF(47.5, 51), QPointF(47, 59)}));
    // Hinge and handle.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(30, 3, 4, 8));
    p.setBrush(steel);
    p.drawEllipse(QPointF(32, 14), 4.5, 4.5);
}

void drawCalculatorAndSetSquare(QPainter& p)
{
    QPainterPath square;
    square.addPolygon(QPolygonF({QPointF(4, 60), QPointF(4, 10), QPointF(54, 60), QPointF(4, 60)}));
    QPainterPath hole;
    hole.addPolygon(QPolygonF({QPointF(11, 53), QPointF(11, 29), QPointF(35, 53), QPointF(11, 53)}));
    p.setPen(QPen(QColor(40, 90, 40), 1));
    p.setBrush(QColor(120, 200, 120, 200));
    p.drawPath(square.subtracted(hole));
    drawCalculator(p, QRectF(30, 4, 28, 42));
}

void drawRunningTap(QPainter& p)
{
    const QColor chrome(170, 175, 185);
    p.setPen(QPen(kOutline, 1));
    // Wall plate, pipe and spout.
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(2, 12, 6, 22));
    p.setBrush(chrome);
    QPainterPath spout(QPointF(8, 18));
    spout.lineTo(34, 18);
    spout.quadTo(44, 18, 44, 28);
    spout.lineTo(44, 34);
    spout.lineTo(36, 34);
    spout.lineTo(36, 30);
    spout.quadTo(36, 27, 32, 27);
    spout.lineTo(8, 27);
    spout.closeSubpath();
    p.drawPath(spout);
    // Handle.
    p.drawRect(QRectF(19, 11, 5, 7));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(13, 6, 17, 5), 2, 2);
    // Running water.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 230));
    p.drawRect(QRectF(37.5, 34, 5, 18));
    for (const QPointF c : {QPointF(35, 56), QPointF(46, 55), QPointF(40, 60)})
        p.drawEllipse(c, 1.8, 2.4);
    p.setBrush(QColor(60, 130, 230, 120));
    p.drawEllipse(QRectF(28, 55, 24, 7));
}

void drawThermometer(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(27, 3, 10, 48), 5, 5);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QPointF(32, 53), 8, 8);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(30, 18, 4, 32));
    p.setPen(QPen(kOutline, 1));
    for (int y = 8; y <= 44; y += 4)
        p.drawLine(QPointF(39, y), QPointF(y % 8 == 0 ? 45 : 42, y));
}

void drawStopwatch(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(170, 175, 185));
    p.drawRect(QRectF(28, 4, 8, 7));
    p.drawRoundedRect(QRectF(25, 1, 14, 4), 2, 2);
    p.save();
    p.translate(32, 36);
    p.rotate(45);
    p.drawRect(QRectF(-3, -28, 6, 6));
    p.restore();
    p.setPen(QPen(kOutline, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 36), 22, 22);
    p.setPen(QPen(kOutline, 1.5));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(32, 36);
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -19), QPointF(0, i % 3 == 0 ? -14 : -16.5));
        p.restore();
    }
    p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 36), QPointF(42, 24));
    p.setPen(QPen(kOutline, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 36), QPointF(32, 22));
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(32, 36), 2, 2);
}

void drawBalanceScale(QPainter& p)
{
    const QColor brass(200, 160, 64);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(brass);
    p.drawPolygon(QPolygonF({QPointF(20, 61), QPointF(44, 61), QPointF(37, 54), QPointF(27, 54)}));
    p.drawRect(QRectF(30, 12, 4, 42));
    p.drawRect(QRectF(7, 14, 50, 3));
    p.drawEllipse(QPointF(32, 10), 3.5, 3.5);
    // Strings and pans.
    p.setPen(QPen(kOutline, 1));
    for (const double x : {10.0, 54.0}) {
        p.drawLine(QPointF(x, 17), QPointF(x - 8, 38));
        p.drawLine(QPointF(x, 17), QPointF(x + 8, 38));
        QPainterPath pan(QPointF(x - 10, 38));
        pan.arcTo(QRectF(x - 10, 32, 20, 12), 180, 180);
        pan.closeSubpath();
        p.setBrush(brass);
        p.drawPath(pan);
    }
}

} // namespace

QPixmap buttonPicture(ButtonRole role)
{
    const QString key = QStringLiteral("converter-button-%1").arg(static_cast<int>(role));
    return cached(key, kButtonSize, [role](QPainter& p) {
        switch (role) {
        case ButtonRole::WordPad:
            drawPencil(p);
            break;
        case ButtonRole::Calculator:
            drawCalculator(p, QRectF(7, 3, 18, 26));
            break;
        case ButtonRole::Erase:
            drawEraser(p);
            break;
        case ButtonRole::ExitProgram:
            drawDoor(p);
            break;
        }
    });
}

QPixmap motifPicture(Motif motif)
{
    const QString key = QStringLiteral("converter-motif-%1").arg(static_cast<int>(motif));
    return cached(key, kMotifSize, [motif](QPainter& p) {
        switch (motif) {
        case Motif::Compass:
            drawCompass(p);
            break;
        case Motif::CalculatorAndSetSquare:
            drawCalculatorAndSetSquare(p);
            break;
        case Motif::RunningTap:
            drawRunningTap(p);
            break;
        case Motif::Thermometer:
            drawThermometer(p);
            break;
        case Motif::Stopwatch:
            drawStopwatch(p);
            break;
        case Motif::BalanceScale:
            drawBalanceScale(p);
            break;
        }
    });
}

} // namespace converter
