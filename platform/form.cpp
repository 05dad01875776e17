#include "platform/form.h"

#include "platform/desktop.h"
#include "platform/native_window.h"
#include "platform/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMoveEvent>
#include <QPointer>
#include <QWindow>

#include <cmath>

namespace platform {

namespace {

struct Registry {
    QHash<QString, FormFactory> factories;
    QHash<QString, QPointer<Form>> loaded;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Where an edge of a window goes when its outer size along that axis changes
// from `was` to `now`: a window centred on the screen stays centred, one that
// ended at the screen's far edge stays there, any other keeps its edge. Centring
// on whole twips may be off the exact middle by up to a twip.
double placedAgain(double edge, double was, double now, double screenSize)
{
    constexpr double kSlack = 1;
    if (std::abs(edge - (screenSize - was) / 2) <= kSlack)
        return (screenSize - now) / 2;
    if (std::abs(edge + was - screenSize) <= kSlack)
        return screenSize - now;
    return edge;
}

} // namespace

void activateIfShown(QWidget* window)
{
    if (window && window->isVisible() && !window->isMinimized())
        window->activateWindow();
}

Qt::WindowFlags windowFlagsFor(BorderStyle border, bool inTaskBar)
{
    Qt::WindowFlags flags = inTaskBar ? Qt::Window : Qt::Tool;
    if (border == BorderStyle::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return flags;
}

FrameModel frameModel(BorderStyle style)
{
    const ScreenMetrics s = screen();
    switch (style) {
    case BorderStyle::None:
        return {};
    case BorderStyle::FixedSingle:
        return {3 * s.twipsPerPixelX, 23 * s.twipsPerPixelY, 3 * s.twipsPerPixelX, 3 * s.twipsPerPixelY};
    case BorderStyle::FixedDialog:
        return {4 * s.twipsPerPixelX, 24 * s.twipsPerPixelY, 4 * s.twipsPerPixelX, 4 * s.twipsPerPixelY};
    }
    return {};
}

Form::Form(const QString& name, BorderStyle border, double clientWidthTw, double clientHeightTw)
    : QWidget(nullptr)
    , m_border(border)
    , m_clientWidth(clientWidthTw)
    , m_clientHeight(clientHeightTw)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(windowFlagsFor(border, m_inTaskBar));
    applyGeometry();
}

Form::~Form()
{
    auto& loaded = registry().loaded;
    const auto it = loaded.find(objectName());
    if (it != loaded.end() && it.value() == this)
        loaded.erase(it);
}

void Form::setInTaskBar(bool inTaskBar)
{
    m_inTaskBar = inTaskBar;
    setWindowFlags(windowFlagsFor(m_border, inTaskBar) | (windowFlags() & Qt::WindowStaysOnTopHint));
}

FrameModel Form::frame() const
{
    return m_realFrame ? *m_realFrame : frameModel(m_border);
}

double Form::widthTw() const
{
    return m_clientWidth + frame().extraWidth();
}

double Form::heightTw() const
{
    return m_clientHeight + frame().extraHeight();
}

void Form::moveTo(double leftTw, double topTw)
{
    m_left = leftTw;
    m_top = topTw;
    applyGeometry();
}

void Form::setWidthTw(double widthTw)
{
    setClientSizeTw(std::max(0.0, widthTw - frame().extraWidth()), m_clientHeight);
}

void Form::setHeightTw(double heightTw)
{
    setClientSizeTw(m_clientWidth, std::max(0.0, heightTw - frame().extraHeight()));
}

void Form::setClientSizeTw(double widthTw, double heightTw)
{
    m_clientWidth = widthTw;
    m_clientHeight = heightTw;
    applyGeometry();
}

void Form::applyGeometry()
{
    m_applying = true;
    setFixedSize(twipsToPixelsX(m_clientWidth), twipsToPixelsY(m_clientHeight));
    QWidget::move(twipsToPixelsX(m_left), twipsToPixelsY(m_top));
    m_applying = false;
}

// The first real frame: until a window manager has framed the window, its
// outer size came from the fixed model, and a window placed from that is placed
// again from the real one.
bool Form::noticeFrame()
{
    if (m_realFrame)
        return false;
    const std::optional<QMargins> margins = frameOf(*this);
    if (!margins)
        return false;
    const ScreenMetrics s = platform::screen();
    const double modelWidth = widthTw();
    const double modelHeight = heightTw();
    m_realFrame = FrameModel{margins->left() * s.twipsPerPixelX, margins->top() * s.twipsPerPixelY,
                             margins->right() * s.twipsPerPixelX, margins->bottom() * s.twipsPerPixelY};
    m_left = placedAgain(m_left, modelWidth, widthTw(), s.width);
    m_top = placedAgain(m_top, modelHeight, heightTw(), s.height);
    applyGeometry();
    return true;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        noticeFrame();
        // A window manager that was still letting go of the window from its
        // last showing may have dropped the state written before mapping.
        if (m_topmostToConfirm && windowHandle()->isExposed()) {
            m_topmostToConfirm = false;
            setNativeTopmost(*this, isTopmost(*this));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_applying || !isVisible())
        return;
    // The window manager framing the window moves it, not the user.
    if (noticeFrame())
        return;
    // The user dragged the window: take its new place, but keep the fractions
    // of a place we set ourselves while the pixels still agree with it.
    const QPoint p = pos();
    if (p.x() != twipsToPixelsX(m_left))
        m_left = p.x() * platform::screen().twipsPerPixelX;
    if (p.y() != twipsToPixelsY(m_top))
        m_top = p.y() * platform::screen().twipsPerPixelY;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing from outside (the window manager) unloads the window, as the old
    // platform did.
    event->ignore();
    unload();
}

void Form::present()
{
    applyGeometry();
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    const bool showing = !isVisible();
    if (showing) {
        m_opener = QApplication::activeWindow();
        if (m_opener == this)
            m_opener = nullptr;
        // Whatever activated the window while it was hidden (a window
        // manager's late word, say) moved its focus off a control that could
        // not take it; the user left it here.
        if (m_keptFocus && m_keptFocus->window() == this && focusWidget() != m_keptFocus)
            m_keptFocus->setFocus(Qt::OtherFocusReason);
    }
    // The native window first, so that its decorations and topmost state are
    // settled before the window manager sees it, and its first exposure tells
    // the frame.
    createNativeWindow(*this);
    applyMotifHints(*this);
    // The native window is made without the above state: only a topmost
    // window has a state to tell.
    if (showing && isTopmost(*this))
        m_topmostToConfirm = setNativeTopmost(*this, true);
    windowHandle()->installEventFilter(this);
    show();
    raise();
    // Showing a window activates it; a window manager need not do so by itself
    // (tool windows, for one), and without one this gives it the keyboard.
    activateWindow();
}

void Form::showForm()
{
    present();
}

void Form::showModal()
{
    QPointer<Form> self(this);
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::modalEnded, &loop, &QEventLoop::quit);
    ++m_modalDepth;
    present();
    const QPointer<QWidget> opener = m_opener;
    loop.exec();
    if (self) {
        --m_modalDepth;
        setWindowModality(Qt::NonModal);
    }
    activateIfShown(opener);
}

void Form::hideForm()
{
    if (isVisible())
        m_keptFocus = focusWidget();
    hide();
    emit modalEnded();
}

void Form::unload()
{
    if (!m_loaded)
        return;
    QPointer<Form> self(this);
    formUnload();
    if (!self || !m_loaded)
        return;
    m_loaded = false;
    auto& loaded = registry().loaded;
    const auto it = loaded.find(objectName());
    if (it != loaded.end() && it.value() == this)
        loaded.erase(it);
    const bool hadKeyboard = isActiveWindow();
    hide();
    emit modalEnded();
    if (hadKeyboard)
        activateIfShown(m_opener);
    deleteLater();
}

void Form::runLoad()
{
    m_loaded = true;
    formLoad();
}

void registerForm(const QString& name, FormFactory factory)
{
    registry().factories.insert(name, std::move(factory));
}

Form& form(const QString& name)
{
    auto& r = registry();
    if (const auto it = r.loaded.find(name); it != r.loaded.end() && it.value())
        return *it.value();
    const auto factory = r.factories.value(name);
    if (!factory)
        qFatal("window %s is not registered", qPrintable(name));
    Form* f = factory();
    r.loaded.insert(name, f);
    f->runLoad();
    return *f;
}

Form* loadedForm(const QString& name)
{
    auto& r = registry();
    const auto it = r.loaded.find(name);
    return it != r.loaded.end() ? it.value().data() : nullptr;
}

bool isFormLoaded(const QString& name)
{
    return loadedForm(name) != nullptr;
}

void releaseAllForms()
{
    auto& r = registry();
    const auto loaded = r.loaded;
    r.loaded.clear();
    for (const auto& f : loaded)
        delete f.data();
    flushReleasedForms();
}

void flushReleasedForms()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform
