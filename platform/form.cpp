#include "platform/form.h"

#include "platform/screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMoveEvent>
#include <QPointer>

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

} // namespace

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
    Qt::WindowFlags flags = Qt::Window;
    if (border == BorderStyle::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setWindowFlags(flags);
    applyGeometry();
}

Form::~Form()
{
    auto& loaded = registry().loaded;
    const auto it = loaded.find(objectName());
    if (it != loaded.end() && it.value() == this)
        loaded.erase(it);
}

double Form::widthTw() const
{
    return m_clientWidth + frameModel(m_border).extraWidth();
}

double Form::heightTw() const
{
    return m_clientHeight + frameModel(m_border).extraHeight();
}

void Form::moveTo(double leftTw, double topTw)
{
    m_left = leftTw;
    m_top = topTw;
    applyGeometry();
}

void Form::setWidthTw(double widthTw)
{
    setClientSizeTw(std::max(0.0, widthTw - frameModel(m_border).extraWidth()), m_clientHeight);
}

void Form::setHeightTw(double heightTw)
{
    setClientSizeTw(m_clientWidth, std::max(0.0, heightTw - frameModel(m_border).extraHeight()));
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

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_applying || !isVisible())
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

void Form::showForm()
{
    applyGeometry();
    show();
    raise();
}

void Form::showModal()
{
    QPointer<Form> self(this);
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    applyGeometry();
    QEventLoop loop;
    connect(this, &Form::modalEnded, &loop, &QEventLoop::quit);
    ++m_modalDepth;
    show();
    raise();
    activateWindow();
    loop.exec();
    if (self) {
        --m_modalDepth;
        setWindowModality(Qt::NonModal);
    }
}

void Form::hideForm()
{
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
    hide();
    emit modalEnded();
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
