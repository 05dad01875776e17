// The start-up and About boxes share one face: the title picture filling the
// window, a raised plate on it, and the hint control.
#pragma once

#include "platform/controls.h"

#include <QRectF>

namespace shell {

struct TitleFace {
    platform::PictureBox* picture;
    platform::Panel3D* plate;
};

// Builds Picture1 and SSPanel1 (rectangles in twips), both with `tag`, the
// title picture with `smallPrint` under the title, and Tips1.
TitleFace buildTitleFace(QWidget& window, const QRectF& pictureTw, const QRectF& plateTw, const QString& tag,
                         const QString& smallPrint);

} // namespace shell
