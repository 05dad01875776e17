/*
 * Implements the window controls on Qt widgets and translates Qt's input into the old conventions:
 * placement in twips, numeric button and shift codes, and mouse positions sent in twips through
 * the screen's twips-per-pixel factors. Panel3D and PictureBox turn presses into mouseDown
 * signals; Panel3D also pairs a left press with its release to emit clicked. ValueBox sends its
 * own pastes through pasteFrom, readClipboard, pasteText and setSelText, and calls startUndoStep
 * before and after each paste so that the paste is an undo step of its own. showTagsAsHints copies
 * each widget's "tag" property to its tooltip.
 */
#include "platform/controls.h"

#include "platform/desktop.h"
#include "platform/entry.h"
#include "platform/screen.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace platform {

// Each value is converted on its own axis: left and width with the X factor, top and height with
// the Y factor.
void placeTw(QWidget& control, double left, double top, double width, double height)
{
    control.setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width),
                        twipsToPixelsY(height));
}

// Buttons that have no old code, such as the side buttons, give 0.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return 0;
    }
}

// The bits add up: Shift with Ctrl gives 3, Ctrl with Alt gives 6, and all three give 7.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

namespace {

// A raised bevel is light on the top and left edges and dark on the bottom and right; a sunken one
// swaps the two colours.
void drawBevel(QPainter& p, const QRect& r, bool raised)
{
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Converts a pixel position back to twips, the reverse of placeTw: at 15 twips per pixel, 10 px
// becomes 150 twips.
double twipsX(int px) { return px * screen().twipsPerPixelX; }
double twipsY(int px) { return px * screen().twipsPerPixelY; }

} // namespace

Panel3D::Panel3D(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_captionColor(Qt::black)
    , m_background(QColor::fromRgb(kLightGrey))
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // The panel takes no focus and gets no context menu event, so a right press only raises
    // mouseDown.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Panel3D::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void Panel3D::setTag(const QString& tag)
{
    // The tag is not painted, so no repaint is needed.
    m_tag = tag;
}

void Panel3D::setCaptionPlace(CaptionPlace place)
{
    m_place = place;
    update();
}

void Panel3D::setCaptionColor(const QColor& color)
{
    m_captionColor = color;
    update();
}

void Panel3D::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    drawBevel(p, rect().adjusted(0, 0, -1, -1), true);
    if (m_caption.isEmpty())
        return;
    p.setPen(m_captionColor);
    p.setFont(font());
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    // Centre puts the caption in the middle both ways; TopCentre keeps it centred across but at
    // the top of the inner area.
    const int flags = m_place == CaptionPlace::Centre ? Qt::AlignCenter
                                                      : (Qt::AlignHCenter | Qt::AlignTop);
    p.drawText(inner, flags | Qt::TextSingleLine, m_caption);
}

void Panel3D::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Only a left press arms clicked, so a right press followed by a left release never counts as
    // a click.
    m_pressed = event->button() == Qt::LeftButton;
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                   twipsX(event->position().toPoint().x()), twipsY(event->position().toPoint().y()));
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release must fall inside the panel; if the mouse leaves before letting go, no clicked is
    // sent.
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_pressed = false;
        emit clicked();
    }
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Overriding this keeps Qt's default, which handles the second press of a double-click as a
    // press, from sending a second mouseDown.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void PictureBox::setTag(const QString& tag)
{
    m_tag = tag;
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // The two kinds of picture exclude each other: setting one clears the other.
    m_drawing = nullptr;
    update();
}

void PictureBox::setPicture(PictureDrawing drawing)
{
    m_picture = QPixmap();
    m_drawing = std::move(drawing);
    update();
}

QPixmap PictureBox::picture() const
{
    // A drawing is called every time the picture is asked for, at the box's current size, and its
    // result is not cached.
    return m_drawing ? m_drawing(size()) : m_picture;
}

void PictureBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kLightGrey));
    // The grey fill shows wherever the picture is empty or transparent; the picture itself is
    // stretched over the whole box.
    const QPixmap shown = picture();
    if (!shown.isNull())
        p.drawPixmap(rect(), shown);
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                   twipsX(event->position().toPoint().x()), twipsY(event->position().toPoint().y()));
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

PictureButton::PictureButton(const QString& name, int index, QWidget* parent)
    : QAbstractButton(parent)
    , m_index(index)
{
    setObjectName(name);
    // Unlike the panels, picture buttons take the focus by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void PictureButton::setTag(const QString& tag)
{
    m_tag = tag;
    // With no caption, the tag serves as the button's accessible name.
    setAccessibleName(tag);
}

void PictureButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

QSize PictureButton::sizeHint() const
{
    return {32, 32};
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kLightGrey));
    const bool down = isDown();
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    // A pressed button draws a sunken bevel and shifts its picture one pixel down and to the
    // right.
    drawBevel(p, frame, !down);
    if (!m_picture.isNull()) {
        QRect target = rect().adjusted(3, 3, -3, -3);
        if (down)
            target.translate(1, 1);
        p.drawPixmap(target, m_picture);
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Only a left press reaches QAbstractButton, so other buttons never press it; every press is
    // accepted so that none reaches the parent.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    event->accept();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press of a double-click presses the button again, as a click.
    if (event->button() == Qt::LeftButton)
        QAbstractButton::mousePressEvent(event);
    event->accept();
}

void PictureButton::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting the event stops it from reaching the parent.
    event->accept();
}

ValueBox::ValueBox(const QString& name, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFrame(true);
}

int ValueBox::selStart() const
{
    // QLineEdit's selectionStart is -1 when nothing is selected, so the caret position stands in
    // for it.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int ValueBox::selLength() const
{
    return hasSelectedText() ? selectedText().size() : 0;
}

void ValueBox::setSelText(const QString& text)
{
    // What the box has room for, cut between characters: QLineEdit would cut
    // a character outside the basic plane in two.
    qsizetype room = maxLength() - (this->text().size() - selectedText().size());
    QString fitting = text;
    if (fitting.size() > room) {
        // The room can be negative when the text already exceeds maxLength; it is clamped to 0, so
        // nothing goes in.
        room = std::max<qsizetype>(room, 0);
        if (room > 0 && fitting.at(room - 1).isHighSurrogate())
            --room;
        fitting.truncate(room);
    }
    // Inserting an empty text still deletes a selection; with no selection and nothing to insert,
    // the box is left alone.
    if (hasSelectedText() || !fitting.isEmpty())
        insert(fitting);
}

void ValueBox::pasteText(const QString& text)
{
    if (text.isEmpty() && !hasSelectedText())
        return;
    // The step before keeps the paste from joining earlier typing; the step after keeps later
    // typing from joining the paste.
    startUndoStep();
    // Nothing left to move the caret in once the whole text goes; clearing
    // ends the step by itself.
    if (text.isEmpty() && selectedText().size() == this->text().size()) {
        clear();
        return;
    }
    setSelText(text);
    startUndoStep();
}

// QLineEdit begins a new undo step whenever the caret moves, and joins
// everything else typed or inserted into one. Moving the caret away and back,
// the selection put back as it was, makes what comes next a step of its own.
// An empty box has nothing to join.
void ValueBox::startUndoStep()
{
    if (text().isEmpty())
        return;
    if (hasSelectedText()) {
        const int start = selectionStart();
        const int end = selectionEnd();
        // Moving the caret to the other end and reselecting leaves the caret where it was: for a
        // selection from 2 to 5 with the caret at 2, the caret goes to 5, then setSelection(5, -3)
        // selects 2 to 5 again with the caret back at 2.
        const bool caretAtStart = cursorPosition() == start;
        setCursorPosition(caretAtStart ? end : start);
        if (caretAtStart)
            setSelection(end, start - end);
        else
            setSelection(start, end - start);
    } else {
        const int caret = cursorPosition();
        // For example, a caret at 3 goes to 2 and back to 3; a caret at 0 goes to 1 instead.
        setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
        setCursorPosition(caret);
    }
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    // Only keys that type a character reach the filter; arrows, Home, End and
    // Delete type none (X11 gives Delete the text 127, which is no character).
    const QString typed = event->text();
    if (m_filter && !typed.isEmpty() && typed != QStringLiteral("\x7f")) {
        QString kept;
        for (const QChar c : typed) {
            // Each UTF-16 unit is passed separately, so the filter may replace a character's code
            // or set it to 0 to drop it.
            int code = c.unicode();
            m_filter(code);
            if (code != 0)
                kept.append(QChar(code));
        }
        // Text the filter leaves untouched goes on to QLineEdit's normal handling. Changed text is
        // inserted in place of the key: a filter that turns 'a' into 'A' inserts 'A' and swallows
        // the key.
        if (kept != typed) {
            if (!kept.isEmpty())
                insert(kept);
            event->accept();
            return;
        }
    }
    // The key reaches the box.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFrom(Selection::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ValueBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button moves the caret or selects; the other presses are swallowed.
    if (event->button() == Qt::LeftButton)
        QLineEdit::mousePressEvent(event);
    event->accept();
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        // The event is accepted and QLineEdit's own middle-button paste is skipped, so the text
        // goes in at most once, and only where a primary selection exists.
        if (QGuiApplication::clipboard()->supportsSelection())
            pasteFrom(Selection::Primary);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ValueBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QLineEdit::mouseDoubleClickEvent(event);
    event->accept();
}

// The box's own paste, as Qt's would be but for the reading: from the
// clipboard over the selection, or from the primary selection at the caret
// after letting go of the selection.
void ValueBox::pasteFrom(Selection which)
{
    // A read-only box ignores pastes without reading the clipboard at all.
    if (isReadOnly())
        return;
    entry([&] {
        const std::optional<QString> text = readClipboard(which);
        // No value means the owner did not deliver, so the box stays unchanged; an empty string is
        // still pasted and removes a selection.
        if (!text) {
            beep();
            return;
        }
        // Letting go of the selection first puts the primary selection's text in at the caret, not
        // over the selected text.
        if (which == Selection::Primary)
            deselect();
        pasteText(*text);
    });
}

void ValueBox::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void showTagsAsHints(QWidget& root)
{
    // findChildren searches all descendants, not just direct children; widgets with an empty tag
    // keep whatever tooltip they had.
    const auto children = root.findChildren<QWidget*>();
    for (QWidget* w : children) {
        const QVariant tag = w->property("tag");
        if (tag.isValid() && !tag.toString().isEmpty())
            w->setToolTip(tag.toString());
    }
    // The root is not among its own children, so its tag is handled here.
    const QVariant own = root.property("tag");
    if (own.isValid() && !own.toString().isEmpty())
        root.setToolTip(own.toString());
}

} // namespace platform
