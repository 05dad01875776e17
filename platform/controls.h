// The controls the windows are built from: three-dimensional panels, picture
// boxes, picture buttons and the value boxes. Every control carries its
// designer name as object name, its hint text as the property "tag", and its
// caption or text as the property "caption" or "text".
#pragma once

#include "platform/desktop.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace platform {

// Places a control inside its parent's client area, in twips.
void placeTw(QWidget& control, double left, double top, double width, double height);

// Mouse button and shift-key codes of the mouse-down procedures.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
int buttonCode(Qt::MouseButton button);
int shiftCode(Qt::KeyboardModifiers modifiers);

// Light grey, the panels' colour.
inline constexpr QRgb kLightGrey = 0xC0C0C0;

// A raised three-dimensional panel with an optional caption. Never takes the focus.
class Panel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    enum class CaptionPlace { Centre, TopCentre };

    Panel3D(const QString& name, QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString tag() const { return m_tag; }
    void setTag(const QString& tag);
    void setCaptionPlace(CaptionPlace place);
    void setCaptionColor(const QColor& color);
    void setBackground(const QColor& color);

signals:
    // button and shift as the old mouse-down procedures took them; x, y in twips.
    void mouseDown(int button, int shift, double x, double y);
    void doubleClicked();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QString m_tag;
    CaptionPlace m_place = CaptionPlace::Centre;
    QColor m_captionColor;
    QColor m_background;
    bool m_pressed = false;
};

// Draws a picture of the given size.
using PictureDrawing = std::function<QPixmap(QSize size)>;

// A picture, stretched to the control's size, with an optional single-line border.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)

public:
    PictureBox(const QString& name, QWidget* parent);

    QString tag() const { return m_tag; }
    void setTag(const QString& tag);
    void setPicture(const QPixmap& picture);
    // A large picture drawn at the box's size when the box is painted, and not
    // kept: the window itself holds what it shows while it is shown.
    void setPicture(PictureDrawing drawing);
    // The picture as the box shows it.
    QPixmap picture() const;
    void setBorder(bool border);

signals:
    void mouseDown(int button, int shift, double x, double y);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_tag;
    QPixmap m_picture;
    PictureDrawing m_drawing;
    bool m_border = false;
};

// A three-dimensional picture button without caption, one of a control array.
// Right presses and double-clicks end here: they never reach the panel beneath.
class PictureButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString tag READ tag WRITE setTag)
    Q_PROPERTY(int index READ index)

public:
    PictureButton(const QString& name, int index, QWidget* parent);

    QString tag() const { return m_tag; }
    void setTag(const QString& tag);
    int index() const { return m_index; }
    void setPicture(const QPixmap& picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_tag;
    int m_index;
    QPixmap m_picture;
};

// The value and result boxes: an editable one-line text box with a selection
// (SelStart, SelLength, SelText), a key filter, and no context menu. Right
// presses and double-clicks end here. The box's own pastes (Ctrl+V and
// Shift+Insert from the clipboard, the middle button from the primary
// selection) read it as Edit > Paste does, with one bounded wait; when its
// owner cannot deliver, the box beeps and stays as it was.
class ValueBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int selStart READ selStart)
    Q_PROPERTY(QString selText READ selText WRITE setSelText)

public:
    ValueBox(const QString& name, QWidget* parent);

    int selStart() const;
    int selLength() const;
    QString selText() const { return selectedText(); }
    // Replaces the selection by a text; with no selection the text goes in at
    // the caret. Of a text longer than the box has room for, what fits goes
    // in, up to the last whole character.
    void setSelText(const QString& text);
    // Pastes a text as setSelText does, as one undo step of its own.
    void pasteText(const QString& text);

    // Called with the code of every typed character; setting it to 0 drops the character.
    // Text composed by an input method would pass by the filter, so a box with
    // a filter takes none.
    void setKeyFilter(std::function<void(int& code)> filter)
    {
        m_filter = std::move(filter);
        setAttribute(Qt::WA_InputMethodEnabled, !m_filter);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteFrom(Selection which);
    void startUndoStep();

    std::function<void(int& code)> m_filter;
};

// Shows each control's tag as its hint when the mouse rests on it.
void showTagsAsHints(QWidget& root);

} // namespace platform
