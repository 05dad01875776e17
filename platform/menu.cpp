#include "platform/menu.h"

namespace platform {

MenuItem::MenuItem(const QString& name, const QString& caption, const QString& tag, QObject* parent)
    : QAction(caption, parent)
    , m_tag(tag)
{
    setObjectName(name);
    // Qt toggles a checkable action before anyone hears of it: put the mark
    // back as it was, then tell the Click procedure.
    connect(this, &QAction::triggered, this, [this] {
        QAction::setCheckable(m_checked);
        QAction::setChecked(m_checked);
        emit click();
    });
}

void MenuItem::setMenuChecked(bool checked)
{
    m_checked = checked;
    // Only a checked item is checkable, so unchecked items draw no empty box.
    QAction::setCheckable(checked);
    QAction::setChecked(checked);
}

QMenu* addSubmenu(QMenu& parent, const QString& name, const QString& caption, const QString& tag)
{
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setProperty("tag", tag);
    parent.addMenu(menu);
    return menu;
}

QAction* addSeparator(QMenu& parent, const QString& name)
{
    QAction* sep = parent.addSeparator();
    sep->setObjectName(name);
    return sep;
}

MenuItem* addItem(QMenu& parent, const QString& name, const QString& caption, const QString& tag)
{
    auto* item = new MenuItem(name, caption, tag, &parent);
    parent.addAction(item);
    return item;
}

MenuItem* findItem(const QMenu& menu, const QString& name)
{
    return menu.findChild<MenuItem*>(name);
}

QMenu* findSubmenu(const QMenu& menu, const QString& name)
{
    return menu.findChild<QMenu*>(name);
}

} // namespace platform
