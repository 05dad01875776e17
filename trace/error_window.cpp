// The error window and ShowError, which fills it for a first error and adds
// cascaded errors to it while it is open.
#include "trace/error_window.h"

#include "trace/trace.h"
#include "trace/trace_p.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/entry.h"
#include "platform/screen.h"
#include "platform/steady_style.h"
#include "platform/tab_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPointer>
#include <QPushButton>

namespace trace {

namespace {

// The mark put in the Origin and Trap columns of a stack row.
constexpr auto kMark = ">>";
const QList<int> kStackTabs{22, 42, 50};
const QList<int> kCascadeTabs{27, 35};
// Item data that is true on the Origin and Trap rows; lstStackClick restores the selection from
// it.
constexpr int kFlagRole = Qt::UserRole;

// Set from the start of a first error until its scope ends, so a ShowError called meanwhile, as
// during showModal, goes to showCascadedError.
bool g_busy = false;
// Called with the step's number before each step's body and inside its trap, so a hook that fails
// makes that step fail.
std::function<void(int)> g_stepHook;

QFont windowFont(bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(7.8);
    f.setBold(bold);
    return f;
}

// The label is placed in twips; regular gives it the non-bold font, otherwise it keeps the
// window's bold one.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRectF& tw,
                  bool rightAligned, bool regular)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    if (regular)
        label->setFont(windowFont(false));
    platform::placeTw(*label, tw.left(), tw.top(), tw.width(), tw.height());
    return label;
}

// Only a leading '+' shows; '-' or no sign gives a blank.
QString signOf(const QString& entry)
{
    return entry.startsWith(u'+') ? QStringLiteral("+") : QStringLiteral(" ");
}

// Strips one leading '+' or '-': "+First" gives "First", "First" stays as it is.
QString nameOf(const QString& entry)
{
    return entry.startsWith(u'+') || entry.startsWith(u'-') ? entry.mid(1) : entry;
}

// The horizontal extent of a list: twice its width, in whole pixels.
int extentFor(const QRectF& listTw)
{
    // A list 3000 twips wide at 15 twips a pixel gets an extent of 400 pixels.
    return static_cast<int>(2 * listTw.width() / platform::screen().twipsPerPixelX);
}

ErrorWindow* loadedWindow()
{
    // Null when no form of that name is loaded or it is not an ErrorWindow.
    return qobject_cast<ErrorWindow*>(platform::loadedForm(QString::fromLatin1(kErrorWindowName)));
}

// Runs the steps of one ShowError, each under its trap: a failing step is
// reported with the error being shown, and the next step goes on.
class Steps {
public:
    // Keeps references to the caller's strings, so a Steps must not outlive the ShowError call
    // that made it.
    Steps(std::int32_t number, const QString& message, const QString& sourceFile, const QString& label)
        : m_number(number)
        , m_message(message)
        , m_sourceFile(sourceFile)
        , m_label(label)
    {
    }

    template <class Body>
    void run(int step, Body&& body)
    {
        const auto failure = detail::trapStep([&] {
            if (g_stepHook)
                g_stepHook(step);
            body();
        });
        // A failing step is reported with the number, message and procedure of the error being
        // shown, and run then returns so the caller's next step still runs.
        if (failure)
            ReportInternalError(failure->number, failure->text, QStringLiteral("ShowError"), m_number,
                                m_message, m_sourceFile, m_label);
    }

    // A step on the window; skipped when there is no window to work on.
    template <class Body>
    void onWindow(int step, Body&& body)
    {
        run(step, [&] {
            // Once the window is gone or was never loaded, every window step does nothing.
            if (ErrorWindow* w = loadedWindow())
                body(*w);
        });
    }

private:
    std::int32_t m_number;
    const QString& m_message;
    const QString& m_sourceFile;
    const QString& m_label;
};

// Puts everything back when a first error ends, whichever way it ends: the
// window released, the pointer found before it was shown, and the flag down.
class FirstErrorScope {
public:
    // Raising the flag here means any ShowError from now on until finish takes the cascaded path.
    FirstErrorScope() { g_busy = true; }
    ~FirstErrorScope() { finish(); }
    FirstErrorScope(const FirstErrorScope&) = delete;
    FirstErrorScope& operator=(const FirstErrorScope&) = delete;

    void keepPointer()
    {
        // Keeps the pointer as it was before step 12 sets the default one, so it can be restored.
        m_pointer = platform::mousePointer();
        m_pointerKept = true;
    }
    void unloadWindow()
    {
        if (ErrorWindow* w = loadedWindow())
            w->unload();
    }
    void putPointerBack()
    {
        // The flag makes the restore happen at most once: step 13 and finish may both call this.
        if (m_pointerKept) {
            m_pointerKept = false;
            platform::setMousePointer(m_pointer);
        }
    }
    void finish() noexcept
    {
        // finish runs from the destructor, so each part swallows its own failure and the flag
        // always comes down.
        try {
            unloadWindow();
        } catch (...) {
        }
        try {
            putPointerBack();
        } catch (...) {
        }
        g_busy = false;
    }

private:
    int m_pointer = platform::kPointerDefault;
    bool m_pointerKept = false;
};

void showFirstError(std::int32_t number, const QString& message, const QString& sourceFile,
                    const QString& label)
{
    // scope is declared after steps, so it ends first; both live until this function returns.
    Steps steps(number, message, sourceFile, label);
    FirstErrorScope scope;
    // Step 1 asks for the form by name, so the later steps can find it through loadedWindow.
    steps.run(1, [] { platform::form(QString::fromLatin1(kErrorWindowName)); });
    // Cut the window above the cascade band.
    steps.onWindow(2, [](ErrorWindow& w) {
        // Outer height less client height is the decorations; adding the cascade heading's top
        // ends the client area just above the cascade band.
        w.setHeightTw(w.heightTw() - w.clientHeightTw() + ErrorWindow::kCascadeHeading.top());
    });
    steps.onWindow(3, [](ErrorWindow& w) {
        const platform::ScreenMetrics s = platform::screen();
        // Centres the window: a screen 9600 wide and a window 7500 wide give a left of 1050.
        w.moveTo((s.width - w.widthTw()) / 2, (s.height - w.heightTw()) / 2);
    });
    steps.onWindow(4, [](ErrorWindow& w) { w.setCaption(QStringLiteral("- Pertrace -")); });
    steps.onWindow(5, [&](ErrorWindow& w) {
        w.lblErr()->setText(QString::number(number));
        w.lblErrMsg()->setText(message);
    });
    steps.onWindow(6, [](ErrorWindow& w) {
        w.cmdButton(0)->setText(QStringLiteral("&Close"));
        w.cmdButton(0)->setEnabled(true);
        w.cmdButton(0)->setVisible(true);
        // Button 0 is both default and cancel, so Enter and Escape each click it through
        // keyPressEvent; buttons 1 and 2 lose both roles and are hidden.
        w.setButtonRoles(0, true, true);
        for (int i = 1; i < 3; ++i) {
            w.setButtonRoles(i, false, false);
            w.cmdButton(i)->setVisible(false);
        }
        w.cmdButton(0)->setFocus();
    });
    QStringList copy;
    ProcIndices found;
    steps.run(7, [&] {
        // copy receives the procedure stack, and found holds its top index and the index of the
        // trapping procedure.
        ProcStack(GET_STACK, sourceFile, label, copy);
        found = FindProc(sourceFile, label, copy);
    });
    steps.onWindow(8, [&](ErrorWindow& w) {
        platform::TabList& list = *w.lstStack();
        list.clear();
        // Rows start at index 1 and end at found.top, never past copy's end: with top 3 and found
        // 2, rows 1 to 3 are added, row 2 marked Trap and row 3 Origin.
        for (int i = 1; i <= found.top && i < copy.size(); ++i) {
            const bool origin = i == found.top;
            const bool trap = i == found.found;
            auto* item = new QListWidgetItem(stackRow(copy[i], origin, trap));
            item->setData(kFlagRole, origin || trap);
            list.addItem(item);
        }
    });
    steps.onWindow(9, [&](ErrorWindow& w) {
        // Row r of the list shows stack index r + 1, so found.found - 1 scrolls the Trap row to
        // the top; no trap found leaves the list unscrolled.
        if (found.found > 0)
            w.lstStack()->setTopIndex(found.found - 1);
    });
    steps.onWindow(10, [](ErrorWindow& w) {
        // Selecting the first row emits itemSelectionChanged, and lstStackClick then sets every
        // row's selection from its flag.
        if (w.lstStack()->count() > 0)
            w.lstStack()->item(0)->setSelected(true);
    });
    steps.onWindow(11, [](ErrorWindow& w) {
        w.txtStack()->setText(QStringLiteral("Origin\tTrap\t \tProcedure"));
        w.txtStack()->setTabStops(kStackTabs);
        w.lstStack()->setTabStops(kStackTabs);
        w.lstStack()->setHorizontalExtent(extentFor(ErrorWindow::kStackList));
    });
    steps.onWindow(12, [&](ErrorWindow& w) {
        // showModal runs while g_busy is set, so any error raised while the window is open is
        // added to its cascade list.
        scope.keepPointer();
        platform::setMousePointer(platform::kPointerDefault);
        // A topmost window of the program must never hide the error window.
        platform::setTopmost(w, true);
        w.showModal();
    });
    steps.run(13, [&] {
        // The normal way back after the window closes; the scope's own finish then repeats nothing
        // but unloading an already unloaded window and lowering the flag.
        scope.unloadWindow();
        scope.putPointerBack();
    });
    // Whatever failed above, the scope puts the rest back as it ends.
}

void showCascadedError(std::int32_t number, const QString& message, const QString& sourceFile,
                       const QString& label)
{
    Steps steps(number, message, sourceFile, label);
    // With no loaded window, as before step 1 loads it or after step 13 unloads it, the error goes
    // to a message box instead.
    if (!loadedWindow()) {
        // The window of the first error is not there (yet, or any more): tell
        // the user of this error on its own rather than lose it.
        steps.run(21, [&] {
            platform::beep();
            platform::messageBox(platform::MsgIcon::Exclamation, QStringLiteral("- Pertrace -"),
                                 QStringLiteral("Error: ") + QString::number(number)
                                     + QStringLiteral("\nExplanation: ") + message
                                     + QStringLiteral("\nProcedure: ")
                                     + FormatProcLabel(sourceFile, label));
        });
        return;
    }
    bool first = false;
    steps.onWindow(21, [&](ErrorWindow& w) {
        w.lstCascade()->addItem(cascadeRow(number, FormatProcLabel(sourceFile, label)));
        // first is true only for the first cascade row; later rows are just added, and a failed
        // step 21 leaves the window as it is.
        first = w.lstCascade()->count() == 1;
    });
    if (!first)
        return;
    // Grow the window to show the cascade band, with the same margin below it
    // as lies between the stack list and the cascade heading.
    steps.onWindow(22, [](ErrorWindow& w) {
        // The margin is the gap between the stack list's bottom and the cascade heading's top; the
        // client area then ends that far below the cascade list.
        const double margin = ErrorWindow::kCascadeHeading.top() - ErrorWindow::kStackList.bottom();
        w.setHeightTw(w.heightTw() - w.clientHeightTw() + ErrorWindow::kCascadeList.bottom() + margin);
    });
    steps.onWindow(23, [](ErrorWindow& w) {
        // Recentres the grown window vertically only, keeping its left.
        w.moveTo(w.leftTw(), (platform::screen().height - w.heightTw()) / 2);
    });
    steps.onWindow(24, [](ErrorWindow& w) {
        w.txtCascade()->setText(QStringLiteral("Error\t \tProcedure"));
        w.txtCascade()->setTabStops(kCascadeTabs);
        w.lstCascade()->setTabStops(kCascadeTabs);
        w.lstCascade()->setHorizontalExtent(extentFor(ErrorWindow::kCascadeList));
        w.txtCascade()->update();
    });
}

} // namespace

// "+First" as origin and not trap gives ">>", a blank, "+" and "First", separated by tabs.
QString stackRow(const QString& entry, bool origin, bool trap)
{
    const QString blank = QStringLiteral(" ");
    return (origin ? QString::fromLatin1(kMark) : blank) + u'\t'
        + (trap ? QString::fromLatin1(kMark) : blank) + u'\t' + signOf(entry) + u'\t' + nameOf(entry);
}

// Error 5 in "-Calc" gives "5", a blank and "Calc", separated by tabs.
QString cascadeRow(std::int32_t number, const QString& entry)
{
    return QString::number(number) + u'\t' + signOf(entry) + u'\t' + nameOf(entry);
}

ErrorWindow::ErrorWindow()
    : Form(QString::fromLatin1(kErrorWindowName), platform::BorderStyle::FixedDialog, kDesignWidth,
           kDesignHeight)
{
    setFont(windowFont(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
    pal.setColor(QPalette::Button, pal.color(QPalette::Base));
    setPalette(pal);
    setAutoFillBackground(true);

    // The buttons come first so that the window opens with the focus on "&Close".
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdButton"));
        // keyPressEvent reads the "cancel" property to find the button Escape clicks.
        button->setProperty("index", i);
        button->setProperty("cancel", false);
        // Without autoDefault a focused button does not become the default, so only setButtonRoles
        // decides what Enter clicks.
        button->setAutoDefault(false);
        platform::placeTw(*button, 5880, 180 + 480 * i, 1335, 375);
        connect(button, &QPushButton::clicked, this,
                [this, i] { platform::entry([&] { cmdButtonClick(i); }); });
        m_buttons[static_cast<std::size_t>(i)] = button;
    }

    makeLabel(this, QStringLiteral("lblError"), QStringLiteral("Error:"), {60, 180, 1155, 195}, true, false);
    m_lblErr = makeLabel(this, QStringLiteral("lblErr"), QString(), {1380, 180, 1035, 195}, false, true);
    makeLabel(this, QStringLiteral("lblExplanation"), QStringLiteral("Explanation:"), {60, 480, 1155, 195},
              true, false);
    m_lblErrMsg = makeLabel(this, QStringLiteral("lblErrMsg"), QString(), {1380, 480, 4335, 1035}, false, true);
    m_lblErrMsg->setWordWrap(true);

    makeLabel(this, QStringLiteral("lblStack1"), QStringLiteral("Procedure"), {60, 2040, 1155, 195}, true, false);
    makeLabel(this, QStringLiteral("lblStack2"), QStringLiteral("Stack"), {60, 2220, 1155, 195}, true, false);
    m_txtStack = new platform::TabTextBox(QStringLiteral("txtStack"), this);
    m_txtStack->setFont(windowFont(false));
    m_txtStack->setEnabled(false);
    platform::placeTw(*m_txtStack, 1380, 1800, 5835, 195);
    m_lstStack = new platform::TabList(QStringLiteral("lstStack"), this);
    m_lstStack->setFont(windowFont(false));
    // Multiple selection lets the Origin and Trap rows be selected together.
    m_lstStack->setSelectionMode(QAbstractItemView::MultiSelection);
    platform::placeTw(*m_lstStack, kStackList.left(), kStackList.top(), kStackList.width(),
                      kStackList.height());

    makeLabel(this, QStringLiteral("lblCascade1"), QStringLiteral("Cascaded"), {60, 4080, 1095, 195}, true,
              false);
    makeLabel(this, QStringLiteral("lblCascade2"), QStringLiteral("Errors"), {60, 4260, 1095, 195}, true,
              false);
    m_txtCascade = new platform::TabTextBox(QStringLiteral("txtCascade"), this);
    m_txtCascade->setFont(windowFont(false));
    m_txtCascade->setEnabled(false);
    platform::placeTw(*m_txtCascade, kCascadeHeading.left(), kCascadeHeading.top(), kCascadeHeading.width(),
                      kCascadeHeading.height());
    m_lstCascade = new platform::TabList(QStringLiteral("lstCascade"), this);
    m_lstCascade->setFont(windowFont(false));
    // lstCascadeClick clears any selection the user makes here.
    m_lstCascade->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::placeTw(*m_lstCascade, kCascadeList.left(), kCascadeList.top(), kCascadeList.width(),
                      kCascadeList.height());

    connect(m_lstStack, &QListWidget::itemSelectionChanged, this,
            [this] { platform::entry([&] { lstStackClick(); }); });
    connect(m_lstCascade, &QListWidget::itemSelectionChanged, this,
            [this] { platform::entry([&] { lstCascadeClick(); }); });
    connect(m_lstStack, &platform::TabList::gotFocus, this,
            [this] { platform::entry([&] { lstStackGotFocus(); }); });
    connect(m_lstCascade, &platform::TabList::gotFocus, this,
            [this] { platform::entry([&] { lstCascadeGotFocus(); }); });

    // A new window for every error: paint each one with the same palettes as
    // the last, or every error leaves new pictures in the style's cache.
    platform::keepPalettes(*this);
}

void ErrorWindow::setButtonRoles(int index, bool isDefault, bool isCancel)
{
    QPushButton* button = cmdButton(index);
    button->setDefault(isDefault);
    button->setProperty("cancel", isCancel);
}

void ErrorWindow::formLoad()
{
    platform::beep();
}

void ErrorWindow::cmdButtonClick(int)
{
    // Every button only hides the window.
    hideForm();
}

// The user cannot change the stack list's selection: it always shows the
// Origin and Trap rows, and the list stays where it was.
void ErrorWindow::lstStackClick()
{
    // setSelected below emits itemSelectionChanged again; the guard makes those nested calls
    // return at once.
    if (m_stackGuard)
        return;
    m_stackGuard = true;
    const int top = m_lstStack->topIndex();
    for (int i = 0; i < m_lstStack->count(); ++i) {
        QListWidgetItem* item = m_lstStack->item(i);
        item->setSelected(item->data(kFlagRole).toBool());
    }
    // Clears the current row without touching the selection, and the top row is restored so the
    // list does not scroll.
    m_lstStack->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_lstStack->setTopIndex(top);
    m_stackGuard = false;
}

void ErrorWindow::lstCascadeClick()
{
    if (m_cascadeGuard)
        return;
    m_cascadeGuard = true;
    const int top = m_lstCascade->topIndex();
    for (int i = 0; i < m_lstCascade->count(); ++i)
        m_lstCascade->item(i)->setSelected(false);
    m_lstCascade->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_lstCascade->setTopIndex(top);
    m_cascadeGuard = false;
}

// The lists never keep the focus, so Enter and Escape always reach "&Close".
void ErrorWindow::lstStackGotFocus()
{
    // Only a visible window moves the focus, so filling the lists while hidden does not.
    if (isVisible())
        cmdButton(0)->setFocus();
}

void ErrorWindow::lstCascadeGotFocus()
{
    if (isVisible())
        cmdButton(0)->setFocus();
}

void ErrorWindow::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    platform::entry([&] {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool escape = event->key() == Qt::Key_Escape;
        if (!enter && !escape)
            return;
        // The first button in index order that fits the key and is visible and enabled is clicked;
        // Enter fits a default button, Escape a cancel one.
        for (QPushButton* button : m_buttons) {
            const bool fits = enter ? button->isDefault() : button->property("cancel").toBool();
            if (fits && button->isVisible() && button->isEnabled()) {
                handled = true;
                button->click();
                return;
            }
        }
    });
    if (handled)
        event->accept();
    else
        Form::keyPressEvent(event);
}

void registerErrorWindow()
{
    platform::registerForm(QString::fromLatin1(kErrorWindowName), [] { return new ErrorWindow; });
}

void ShowError(std::int32_t number, const QString& message, const QString& sourceFile,
               const QString& label)
{
    registerErrorWindow();
    // An error raised while a first error's scope is alive is treated as cascaded.
    if (g_busy)
        showCascadedError(number, message, sourceFile, label);
    else
        showFirstError(number, message, sourceFile, label);
}

bool errorWindowBusy()
{
    return g_busy;
}

void setShowErrorStepHookForTests(std::function<void(int step)> hook)
{
    g_stepHook = std::move(hook);
}

namespace detail {

void resetErrorWindow()
{
    // Unloads the window and lowers the flag without restoring the mouse pointer.
    if (ErrorWindow* w = loadedWindow())
        w->unload();
    g_busy = false;
}

} // namespace detail

} // namespace trace
