/*
 * Keeps palettes and icons from multiplying. steadyPalette holds one fully set palette per set of
 * colours in a process-wide list, and keepPalettes hands those out to a window's widgets. The
 * proxy style that installSteadyStyle installs routes menu-item palettes through the same list and
 * caches standard icons. Separately, releaseClosedMenu cuts the focus connections of menus that
 * are closed.
 */
#include "platform/steady_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Setting each brush to the value it already has marks every role as set, so the colours stay the
// same but nothing is left for a widget to resolve.
QPalette fullySet(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

class SteadyStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // A menu item's parts (the submenu arrow of a highlighted item) come
        // with a palette the style has just copied and recoloured.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem steady(*item);
            steady.palette = steadyPalette(item->palette);
            QProxyStyle::drawPrimitive(element, &steady, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        // Only requests without an option are cached, and the key keeps the directions apart: icon
        // 5 is key 10 left to right and key 11 right to left.
        const int key = 2 * static_cast<int>(icon) + (QGuiApplication::isRightToLeft() ? 1 : 0);
        auto it = m_icons.constFind(key);
        if (it == m_icons.constEnd())
            it = m_icons.insert(key, QProxyStyle::standardIcon(icon, nullptr, widget));
        return *it;
    }

private:
    mutable QHash<int, QIcon> m_icons;
};

} // namespace

QPalette steadyPalette(const QPalette& palette)
{
    static std::vector<QPalette> kept;
    // A linear search suffices for a handful of looks; palettes are compared brush by brush, so a
    // palette built anew with the same colours finds the kept one.
    auto it = std::find(kept.begin(), kept.end(), palette);
    if (it == kept.end())
        it = kept.insert(kept.end(), fullySet(palette));
    QPalette steady = *it;
    steady.setCurrentColorGroup(palette.currentColorGroup());
    return steady;
}

void keepPalettes(QWidget& window)
{
    window.setPalette(steadyPalette(window.palette()));
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->setPalette(steadyPalette(widget->palette()));
}

void installSteadyStyle()
{
    // Without a base the proxy builds the style Qt would have chosen.
    QApplication::setStyle(new SteadyStyle);
}

void releaseClosedMenu(QMenu& menu)
{
    QList<QMenu*> menus = menu.findChildren<QMenu*>();
    menus.prepend(&menu);
    for (QMenu* m : menus) {
        QWindow* window = m->windowHandle();
        // A visible menu, or the one holding the focus, keeps its connection.
        if (window && !m->isVisible() && window != QGuiApplication::focusWindow())
            QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qApp,
                                SLOT(_q_updateFocusObject(QObject*)));
    }
}

} // namespace platform
