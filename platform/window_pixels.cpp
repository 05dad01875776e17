#include "platform/window_pixels.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class PixelRelease : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A minimised window is still visible: it keeps its pixels for its
        // return. An empty store is filled again at the next paint, which
        // showing the window brings.
        if (widget->isWindow() && !widget->isVisible()) {
            if (QBackingStore* store = widget->backingStore())
                store->resize(QSize(0, 0));
        }
        return false;
    }
};

} // namespace

void releasePixelsOfHiddenWindows()
{
    const QString name = QStringLiteral("platform-pixel-release");
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* release = new PixelRelease(app);
    release->setObjectName(name);
    app->installEventFilter(release);
}

} // namespace platform
