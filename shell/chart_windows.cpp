/*
 * One form class serves three chart windows, each described by a constant Design: object name,
 * caption, client size in twips, holder kind and size, and the function that builds its table. The
 * constructor puts that table's chart into either a picture box or a PicturePanel. Both are tagged
 * with the close hint, and a double-click on either unloads the form. formLoad then aligns the
 * window with KORVAL::BLAlign.
 */
#include "shell/chart_windows.h"

#include "shell/charts.h"
#include "shell/korval.h"
#include "shell/pictures.h"

#include "platform/controls.h"
#include "platform/entry.h"

#include <QPainter>

namespace shell {

namespace {

const QString kCloseTag = QStringLiteral("DoubleClick to Close");

// A raised panel that shows a picture inside its bevel, drawn when it is
// painted, as a picture box draws a large picture.
class PicturePanel : public platform::Panel3D {
public:
    using platform::Panel3D::Panel3D;
    void setPicture(platform::PictureDrawing drawing)
    {
        m_drawing = std::move(drawing);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        platform::Panel3D::paintEvent(event);
        if (!m_drawing)
            return;
        // The base class paints the bevel first, and the picture keeps two pixels in from each
        // edge so the bevel stays visible; a 100×50 panel gets a 96×46 picture.
        const QRect inside = rect().adjusted(2, 2, -2, -2);
        QPainter p(this);
        p.drawPixmap(inside, m_drawing(inside.size()));
    }

private:
    platform::PictureDrawing m_drawing;
};

} // namespace

// The dew point picture box is 12 twips smaller than its client area each way, while the two
// panels are as high as their client areas.
const ChartWindow::Design ChartWindow::kDewPoint{
    "frmDewPoint", "Velmar's Conversions Dew Point Factor", 6996, 3780,
    Holder::PictureBox, 6984, 3768, &dewPointTable};
const ChartWindow::Design ChartWindow::kHeatIndex{
    "frmHeatIndex", "Velmar's Conversions Heat Index Factor", 6996, 3780,
    Holder::Panel, 6972, 3780, &heatIndexTable};
const ChartWindow::Design ChartWindow::kWindChill{
    "frmWindChill", "Velmar's Conversions Wind Chill Factor", 6984, 3780,
    Holder::Panel, 6972, 3780, &windChillTable};

ChartWindow::ChartWindow(const Design& design)
    : platform::Form(QString::fromLatin1(design.name), platform::BorderStyle::FixedSingle,
                     design.clientWidth, design.clientHeight)
{
    setCaption(QString::fromLatin1(design.caption));
    setProperty("tag", kCloseTag);
    setWindowIcon(programIcon());

    // The table is built once, here, and captured by value; the chart is redrawn from it at
    // whatever size the holder asks for.
    const auto drawing = [table = design.table()](QSize size) { return chartPicture(table, size); };
    if (design.holder == Holder::PictureBox) {
        auto* picture = new platform::PictureBox(QStringLiteral("Picture1"), this);
        platform::placeTw(*picture, 0, 0, design.holderWidth, design.holderHeight);
        picture->setTag(kCloseTag);
        picture->setPicture(drawing);
        connect(picture, &platform::PictureBox::doubleClicked, this,
                [this] { platform::entry([&] { chartDblClick(); }); });
    } else {
        auto* panel = new PicturePanel(QStringLiteral("PZPanel1"), this);
        platform::placeTw(*panel, 0, 0, design.holderWidth, design.holderHeight);
        panel->setTag(kCloseTag);
        panel->setPicture(drawing);
        connect(panel, &platform::Panel3D::doubleClicked, this,
                [this] { platform::entry([&] { chartDblClick(); }); });
    }

    auto* tips = new QObject(this);
    tips->setObjectName(QStringLiteral("Tips1"));
    platform::showTagsAsHints(*this);
}

void ChartWindow::formLoad()
{
    KORVAL::BLAlign(*this);
}

void ChartWindow::chartDblClick()
{
    unload();
}

} // namespace shell
