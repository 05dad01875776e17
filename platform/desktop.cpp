#include "platform/desktop.h"

#include "platform/accessories.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/native_window.h"
#include "platform/screen.h"
#include "platform/steady_style.h"
#include "platform/x11_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
QtDesktop g_realDesktop;
Desktop* g_desktop = nullptr;
int g_pointer = kPointerDefault;
} // namespace

Desktop& desktop()
{
    return g_desktop ? *g_desktop : g_realDesktop;
}

void setDesktop(Desktop* replacement)
{
    g_desktop = replacement;
}

namespace {

// A message box in the middle of the screen, whoever owns it. It is placed
// once it has its size and before it is mapped, by the frame the window
// manager put around the last box, or by the program's model of a dialog's
// frame until a box has been framed. A box whose real frame turns out other
// than that is moved to the middle once it has been drawn, by a call of its
// own after the event that brought the news: never while Qt shows it, lays it
// out, moves it or draws it, where moving a window that has just been mapped
// can leave it undrawn. Without a window manager nothing frames a box, and the
// model stands.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Qt sizes the box here and puts it over its owner; the native
        // window is not mapped yet.
        QMessageBox::showEvent(event);
        if (event->spontaneous())
            return;
        setGeometry(QRect(cornerFor(s_lastFrame.value_or(modelFrame())), size()));
        if (windowHandle())
            windowHandle()->installEventFilter(this);
    }

    // The window manager frames the box and moves it while it does, and the
    // box is exposed once it is on the screen.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_settled && watched == windowHandle()
            && (event->type() == QEvent::Expose || event->type() == QEvent::Move))
            QMetaObject::invokeMethod(this, &ScreenCentredBox::settle, Qt::QueuedConnection);
        return QMessageBox::eventFilter(watched, event);
    }

private:
    // A dialog's frame as the program reckons it before a window manager has
    // framed the window, in pixels.
    static QMargins modelFrame()
    {
        const FrameModel f = frameModel(BorderStyle::FixedDialog);
        return {twipsToPixelsX(f.left), twipsToPixelsY(f.top), twipsToPixelsX(f.right), twipsToPixelsY(f.bottom)};
    }

    // Where the box itself goes for its frame to stand in the middle of the
    // screen.
    QPoint cornerFor(const QMargins& frame) const
    {
        const QScreen* s = screen();
        if (!s)
            return pos();
        const QRect area = s->geometry();
        const QSize outer = size().grownBy(frame);
        return {area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                area.y() + (area.height() - outer.height()) / 2 + frame.top()};
    }

    // Once the window manager has said how wide the frame around the box
    // is, the box goes where that frame stands in the middle; the next box
    // is placed by it from the start.
    void settle()
    {
        if (m_settled || !isVisible())
            return;
        const std::optional<QMargins> frame = frameOf(*this);
        if (!frame)
            return;
        m_settled = true;
        s_lastFrame = *frame;
        const QPoint corner = cornerFor(*frame);
        if (geometry().topLeft() != corner)
            setGeometry(QRect(corner, size()));
    }

    static inline std::optional<QMargins> s_lastFrame;
    bool m_settled = false;
};

} // namespace

void QtDesktop::messageBox(MsgIcon icon, const QString& title, const QString& text)
{
    // The box belongs to the window the user was working in, so that the
    // keyboard goes back there when it closes; it stands in the middle of the
    // screen all the same. That window may be released while the box waits,
    // and the box with it.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const QPointer<QMessageBox> box = new ScreenCentredBox(
        icon == MsgIcon::Information ? QMessageBox::Information : QMessageBox::Warning, title, text,
        QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    // A message box must never hide behind one of our topmost windows.
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->exec();
    delete box.data();
    activateIfShown(owner);
}

std::optional<QString> Desktop::readClipboard(Selection which)
{
    // How long the owner of the clipboard or the selection may take to
    // deliver its text: from the request to the last piece of a large one.
    constexpr int kClipboardWaitMs = 5000;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode = which == Selection::Primary ? QClipboard::Selection : QClipboard::Clipboard;
    if (which == Selection::Primary && !clipboard->supportsSelection())
        return QString();
    const bool ours = which == Selection::Primary ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (onX11() && !ours) {
        const x11::ClipboardRead read =
            x11::readClipboard(which == Selection::Primary ? "PRIMARY" : "CLIPBOARD", kClipboardWaitMs);
        switch (read.status) {
        case x11::ClipboardRead::Status::Text:
        case x11::ClipboardRead::Status::NoText:
            return read.text;
        case x11::ClipboardRead::Status::Failed:
            return std::nullopt;
        case x11::ClipboardRead::Status::Unavailable:
            break;
        }
    }
    return clipboard->text(mode);
}

void QtDesktop::beep()
{
    QApplication::beep();
}

std::optional<FontChoice> QtDesktop::chooseFont(const FontChoice& initial, QWidget* parent)
{
    QFont start;
    if (!initial.name.isEmpty())
        start.setFamily(initial.name);
    if (initial.size > 0)
        start.setPointSizeF(initial.size);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikeout);
    // However the dialog closes, the keyboard goes back to the window it was
    // asked for from, as it does after a message box.
    const QPointer<QWidget> owner = parent ? parent->window() : QApplication::activeWindow();
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, parent, QStringLiteral("Font"));
    activateIfShown(owner);
    if (!ok)
        return std::nullopt;
    FontChoice c;
    c.name = f.family();
    c.size = static_cast<float>(f.pointSizeF());
    c.bold = f.bold();
    c.italic = f.italic();
    c.underline = f.underline();
    c.strikeout = f.strikeOut();
    return c;
}

void QtDesktop::startProgram(const QString& path)
{
    const QString program = resolveProgram(path);
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        raiseError(kErrFileNotFound);
}

void QtDesktop::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    menu.exec(globalPos);
    releaseClosedMenu(menu);
}

void QtDesktop::endProgram()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void messageBox(MsgIcon icon, const QString& title, const QString& text)
{
    const ArrowPointer arrow;
    desktop().messageBox(icon, title, text);
}

std::optional<FontChoice> chooseFont(const FontChoice& initial, QWidget* parent)
{
    const ArrowPointer arrow;
    return desktop().chooseFont(initial, parent);
}

int mousePointer()
{
    return g_pointer;
}

void setMousePointer(int pointer)
{
    g_pointer = pointer;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (pointer == kPointerHourglass) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

BusyPointer::BusyPointer()
    : m_saved(mousePointer())
{
    setMousePointer(kPointerHourglass);
}

BusyPointer::BusyPointer(int keptPointer)
    : m_saved(keptPointer)
{
    setMousePointer(kPointerHourglass);
}

BusyPointer::~BusyPointer()
{
    setMousePointer(m_saved);
}

ArrowPointer::ArrowPointer()
    : m_saved(mousePointer())
{
    setMousePointer(kPointerDefault);
}

ArrowPointer::~ArrowPointer()
{
    setMousePointer(m_saved);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void doEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void setTopmost(QWidget& window, bool topmost)
{
    if (isTopmost(window) == topmost)
        return;
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, topmost);
    // The widget's own setWindowFlags() would re-create the native window,
    // hidden, under a new id and without the keyboard. The flag is changed in
    // place instead; a window not created yet takes it when it is. On X11 even
    // the native window's flags stay as they are, since Qt would make a new
    // native window the next time the window is shown: the window manager is
    // told directly.
    window.overrideWindowFlags(flags);
    if (setNativeTopmost(window, topmost))
        return;
    if (QWindow* handle = window.windowHandle())
        handle->setFlags(flags);
}

bool isTopmost(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace platform
