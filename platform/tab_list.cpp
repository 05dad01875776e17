/*
 * Shows rows of tab-separated text lined up at tab stops. TabList is a list widget whose delegate
 * paints each row's text through drawTabbedText, and TabTextBox is a heading drawn the same way so
 * that its fields stand over the columns. Tab stops are kept in dialog units and turned into
 * pixels from the widget's current font at each paint, through dialogBaseUnitX. TabList also holds
 * a horizontal extent, which sets every row's width and so the horizontal scroll range, and a top
 * row that waits until the list is shown.
 */
#include "platform/tab_list.h"

#include "platform/entry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int kDefaultTabDialogUnits = 32;

// Draws the rows of a TabList with their tab stops; each row is as wide as the
// list's horizontal extent, which sets how far the list scrolls across.
class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(TabList* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The style draws background, selection and focus with the text removed; the text is then
        // drawn here with its tab stops.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            opt.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        drawTabbedText(*painter, textRect, text, m_list->tabStopPixels());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(option, index);
        // The row width is the extent, not the width of the text, so the scroll range follows
        // setHorizontalExtent.
        return {m_list->horizontalExtent(), base.height()};
    }

private:
    TabList* m_list;
};

} // namespace

int dialogBaseUnitX(const QFont& font)
{
    static const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = QFontMetrics(font).horizontalAdvance(kLetters);
    // This rounds the average width of the 52 letters: letters 364 pixels wide give 364 / 26 = 14,
    // then (14 + 1) / 2 = 7.
    return std::max(1, (width / 26 + 1) / 2);
}

QList<int> tabStopPixels(const QFont& font, const QList<int>& dialogUnits)
{
    const int base = dialogBaseUnitX(font);
    QList<int> stops;
    // An empty list or a single entry gives one stop that repeats; a zero or negative single entry
    // means every 32 dialog units.
    if (dialogUnits.size() <= 1) {
        const int every = dialogUnits.isEmpty() || dialogUnits.front() <= 0
                              ? kDefaultTabDialogUnits
                              : dialogUnits.front();
        // A dialog unit is a quarter of the base unit: 32 units at base 7 are 32 * 7 / 4 = 56
        // pixels.
        stops.append(every * base / 4);
        return stops; // one entry: repeats
    }
    for (int du : dialogUnits)
        stops.append(du * base / 4);
    return stops;
}

void drawTabbedText(QPainter& painter, const QRect& rect, const QString& text,
                    const QList<int>& stopPixels)
{
    const QFontMetrics metrics(painter.font());
    const QStringList parts = text.split(u'\t');
    int x = 0;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // Move to the first stop right of the text so far.
            int next = -1;
            // A repeating stop moves to the next multiple strictly beyond x: at x = 56 or x = 60,
            // with stops every 56 pixels, the next part starts at 112. Past the last of several
            // stops, a tab advances by one space.
            if (stopPixels.size() == 1 && stopPixels.front() > 0) {
                const int every = stopPixels.front();
                next = (x / every + 1) * every;
            } else {
                for (int stop : stopPixels) {
                    if (stop > x) {
                        next = stop;
                        break;
                    }
                }
            }
            x = next >= 0 ? next : x + metrics.horizontalAdvance(u' ');
        }
        // Each part gets the rest of the row, never a negative width.
        const QRect partRect(rect.left() + x, rect.top(), std::max(0, rect.width() - x), rect.height());
        painter.drawText(partRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
        x += metrics.horizontalAdvance(parts[i]);
    }
}

TabList::TabList(const QString& name, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new TabDelegate(this));
    // Scrolling by whole rows makes the vertical scroll bar's value the index of the top row,
    // which topIndex and setTopIndex rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
}

void TabList::setTabStops(const QList<int>& dialogUnits)
{
    m_tabStops = dialogUnits;
    viewport()->update();
}

QList<int> TabList::tabStopPixels() const
{
    return platform::tabStopPixels(font(), m_tabStops);
}

void TabList::setHorizontalExtent(int pixels)
{
    m_extent = std::max(0, pixels);
    // The rows' widths changed: lay them out again for the new scroll range.
    doItemsLayout();
}

int TabList::topIndex() const
{
    // A row set while the list is hidden is reported back before it takes effect.
    if (m_pendingTop >= 0)
        return m_pendingTop;
    return verticalScrollBar()->value();
}

void TabList::setTopIndex(int row)
{
    if (!isVisible()) {
        // The scroll range is only known once the list has its size on screen.
        m_pendingTop = std::max(0, row);
        return;
    }
    m_pendingTop = -1;
    // Laying the rows out first brings the scroll range up to date, so setValue is not clamped to
    // an old maximum.
    doItemsLayout();
    verticalScrollBar()->setValue(row);
}

void TabList::focusInEvent(QFocusEvent* event)
{
    platform::entry([&] {
        QListWidget::focusInEvent(event);
        emit gotFocus();
    });
}

void TabList::showEvent(QShowEvent* event)
{
    platform::entry([&] {
        QListWidget::showEvent(event);
        // A top row set while the list was hidden is applied here, once the list has its size.
        if (m_pendingTop >= 0) {
            const int row = m_pendingTop;
            m_pendingTop = -1;
            doItemsLayout();
            verticalScrollBar()->setValue(row);
        }
    });
}

TabTextBox::TabTextBox(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    // The heading only shows text and never takes the focus.
    setFocusPolicy(Qt::NoFocus);
}

void TabTextBox::setText(const QString& text)
{
    m_text = text;
    update();
}

void TabTextBox::setTabStops(const QList<int>& dialogUnits)
{
    m_tabStops = dialogUnits;
    update();
}

QList<int> TabTextBox::tabStopPixels() const
{
    return platform::tabStopPixels(font(), m_tabStops);
}

void TabTextBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
    // A list's row text starts a few pixels in; the heading keeps the same inset
    // so that its fields stand over the list's columns.
    drawTabbedText(p, rect().adjusted(2, 0, 0, 0), m_text, tabStopPixels());
}

} // namespace platform
