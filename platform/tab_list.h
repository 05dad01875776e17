// A list box and a one-line text box whose texts are laid out at tab stops
// given in dialog units, as the error window's lists and their heading lines
// need. The list also takes a horizontal extent: the width in pixels its rows
// can be scrolled across.
#pragma once

#include <QFont>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QWidget>

class QPainter;

namespace platform {

// A font's horizontal dialog base unit in pixels (a dialog unit is a quarter of it).
int dialogBaseUnitX(const QFont& font);
// Tab stops in dialog units turned into pixels for a font. No stops: a stop
// every 32 units; one stop: a stop every that many units.
QList<int> tabStopPixels(const QFont& font, const QList<int>& dialogUnits);
// Draws one line of text in a rectangle, each tab moving to the next stop.
void drawTabbedText(QPainter& painter, const QRect& rect, const QString& text,
                    const QList<int>& stopPixels);

// A list box with tab stops and a horizontal extent. Its top row can be read
// and set as on the old platform (topIndex), also before it is first shown.
class TabList : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QList<int> tabStops READ tabStops WRITE setTabStops)
    Q_PROPERTY(int horizontalExtent READ horizontalExtent WRITE setHorizontalExtent)
    Q_PROPERTY(int topIndex READ topIndex WRITE setTopIndex)

public:
    TabList(const QString& name, QWidget* parent);

    QList<int> tabStops() const { return m_tabStops; }
    void setTabStops(const QList<int>& dialogUnits);
    QList<int> tabStopPixels() const;

    int horizontalExtent() const { return m_extent; }
    void setHorizontalExtent(int pixels);

    // The first visible row; setting it scrolls as far as the list can.
    int topIndex() const;
    void setTopIndex(int row);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QList<int> m_tabStops;
    int m_extent = 0;
    int m_pendingTop = -1;
};

// A borderless one-line text box with tab stops. Disabled, it shows its text
// greyed and never takes the focus.
class TabTextBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QList<int> tabStops READ tabStops WRITE setTabStops)

public:
    TabTextBox(const QString& name, QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QList<int> tabStops() const { return m_tabStops; }
    void setTabStops(const QList<int>& dialogUnits);
    QList<int> tabStopPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QList<int> m_tabStops;
};

} // namespace platform
