/*
 * Builds the face shared by the start-up and About boxes: a picture box placed in twips, a raised
 * plate inside it, both tagged, a hint control, and a title picture that is drawn at paint time.
 */
#include "shell/title_box.h"

#include "shell/pictures.h"

namespace shell {

TitleFace buildTitleFace(QWidget& window, const QRectF& pictureTw, const QRectF& plateTw, const QString& tag,
                         const QString& smallPrint)
{
    auto* picture = new platform::PictureBox(QStringLiteral("Picture1"), &window);
    platform::placeTw(*picture, pictureTw.left(), pictureTw.top(), pictureTw.width(), pictureTw.height());
    picture->setTag(tag);

    auto* plate = new platform::Panel3D(QStringLiteral("SSPanel1"), picture);
    platform::placeTw(*plate, plateTw.left(), plateTw.top(), plateTw.width(), plateTw.height());
    plate->setTag(tag);

    // Drawn when the box is painted; the window holds what it shows.
    const QRect plateRect = plate->geometry();
    // The plate's geometry is read after placeTw, in pixels relative to the picture, so the drawn
    // raised plate lies under the real plate at any size.
    picture->setPicture([plateRect, smallPrint](QSize size) { return titlePicture(size, plateRect, smallPrint); });

    auto* tips = new QObject(&window);
    tips->setObjectName(QStringLiteral("Tips1"));
    platform::showTagsAsHints(window);
    return {picture, plate};
}

} // namespace shell
