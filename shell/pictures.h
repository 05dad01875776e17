// The program's pictures, drawn at any size: the motifs of the picture buttons
// and of the converter windows, the title picture of the start-up and About
// boxes, the chart pictures and the program's icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace shell {

struct ChartTable;

enum class Motif {
    Pencil,              // WordPad
    Calculator,          // a pocket calculator
    Scales,              // a pair of scales
    Compasses,           // a pair of compasses
    Tap,                 // a running water tap
    Thermometer,
    Stopwatch,
    SetSquareCalculator, // a set square and a calculator
    QuestionMark,        // help
    ExitDoor,            // an open door with an arrow pointing out
    Eraser,              // an eraser rubbing out, with crumbs
};

QPixmap motifPicture(Motif motif, QSize size);

// The product's title in large letters over a patterned background, a line of
// small print under it, and a raised plate at `plate` (pixels).
QPixmap titlePicture(QSize size, const QRect& plate, const QString& smallPrint);

// A chart table in black print on grey, titled at its top.
QPixmap chartPicture(const ChartTable& table, QSize size);

// The program's icon at 16, 32, 48 and 64 pixels, drawn on its first use.
QIcon programIcon();

// A picture drawn on its first use and then taken from the pixmap cache under
// `key`; should the cache have dropped it, it is drawn again.
QPixmap cachedPicture(const QString& key, const std::function<QPixmap()>& draw);

} // namespace shell
