#include "shell/title_box.h"

#include "shell/pictures.h"

#include <future>
#include <memory>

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

    // The window's first paint waits for the picture, drawn meanwhile on a
    // thread of its own while the window gets ready to show; later paints draw
    // it there and then.
    const QRect plateRect = plate->geometry();
    auto ahead = std::make_shared<std::future<QImage>>(std::async(
        std::launch::async, [size = picture->size(), plateRect, smallPrint] { return titleImage(size, plateRect, smallPrint); }));
    picture->setPicture([ahead, plateRect, smallPrint](QSize size) {
        if (ahead->valid()) {
            QImage drawn = ahead->get();
            if (drawn.size() == size)
                return QPixmap::fromImage(std::move(drawn));
        }
        return titlePicture(size, plateRect, smallPrint);
    });

    auto* tips = new QObject(&window);
    tips->setObjectName(QStringLiteral("Tips1"));
    platform::showTagsAsHints(window);
    return {picture, plate};
}

} // namespace shell
