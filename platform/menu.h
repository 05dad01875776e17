// Menu items as the program knows them: a name, a caption, a hint text (tag),
// and a check mark and enabled state that only the program sets.
#pragma once

#include <QAction>
#include <QMenu>

namespace platform {

class MenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)
    Q_PROPERTY(bool menuChecked READ isMenuChecked WRITE setMenuChecked)

public:
    MenuItem(const QString& name, const QString& caption, const QString& tag, QObject* parent);

    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // The check mark. Choosing the item never changes it by itself: its Click
    // procedure decides.
    bool isMenuChecked() const { return m_checked; }
    void setMenuChecked(bool checked);

signals:
    // The user chose the item; the check mark is as it was before the choice.
    void click();

private:
    QString m_tag;
    bool m_checked = false;
};

// A submenu under `parent`: its title item carries the name, caption and tag;
// the menu itself carries the same name.
QMenu* addSubmenu(QMenu& parent, const QString& name, const QString& caption, const QString& tag);
// A named separator.
QAction* addSeparator(QMenu& parent, const QString& name);
// A command item.
MenuItem* addItem(QMenu& parent, const QString& name, const QString& caption, const QString& tag);

// The item of that name anywhere under a menu, or nullptr.
MenuItem* findItem(const QMenu& menu, const QString& name);
QMenu* findSubmenu(const QMenu& menu, const QString& name);

} // namespace platform
