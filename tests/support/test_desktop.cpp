/*
 * Implements the scripted desktop and the fixture of GUI tests. Each override of TestDesktop first
 * records what the program asked in a public member, then answers from a queue the test filled
 * beforehand. An empty queue stands for Cancel, or for a popup closed without a choice. choose()
 * queues a popup answer that walks a path of object names through findAction. whenModal and
 * whenShown start a timer that looks for the window a later call opens modally, so they must be
 * called before that call.
 */
#include "support/test_desktop.h"

#include "platform/errors.h"
#include "platform/native_window.h"
#include "platform/screen.h"
#include "trace/trace.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace testing_support {

// The entry is pushed before onMessage runs, so the handler's argument is messages.back(), and the
// pointer recorded is the one in force while the box is open.
void TestDesktop::messageBox(platform::MsgIcon icon, const QString& title, const QString& text)
{
    messages.push_back({icon, title, text, platform::mousePointer()});
    if (onMessage)
        onMessage(messages.back());
    if (realBoxes)
        platform::QtDesktop().messageBox(icon, title, text);
}

// Answers are taken in the order they were queued. The initial choice is recorded even when the
// queue is empty and the dialog counts as cancelled.
std::optional<platform::FontChoice> TestDesktop::chooseFont(const platform::FontChoice& initial,
                                                            QWidget*)
{
    fontInitials.push_back(initial);
    if (fontAnswers.empty())
        return std::nullopt;
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

void TestDesktop::startProgram(const QString& path)
{
    // The failStarts check comes before the path is recorded.
    if (failStarts)
        platform::raiseError(platform::kErrFileNotFound);
    started.push_back(path);
}

void TestDesktop::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    popups.push_back({menu.objectName(), globalPos});
    if (popupAnswers.empty())
        return;
    // The answer is taken off the queue before it runs, so a popup opened by the answer itself
    // gets the next queued answer, or none.
    auto answer = std::move(popupAnswers.front());
    popupAnswers.pop_front();
    answer(menu);
}

std::optional<QString> TestDesktop::readClipboard(platform::Selection which)
{
    clipboardReads.push_back(which);
    // With clipboardFails set, the read reports no text; otherwise the base Desktop reads it.
    if (clipboardFails)
        return std::nullopt;
    return Desktop::readClipboard(which);
}

void TestDesktop::endProgram()
{
    // Both fields are set before ProgramEnded is thrown, so a test that catches it can still see
    // that the end happened and under which pointer.
    ended = true;
    pointerAtEnd = platform::mousePointer();
    throw platform::ProgramEnded();
}

void TestDesktop::choose(const QStringList& path)
{
    answerPopup([path](QMenu& menu) {
        // Open each submenu on the way, as the user would, so that what runs
        // when a submenu opens runs here too.
        for (int i = 1; i < path.size(); ++i) {
            // path.mid(0, i) is the first i names: for {a, b, c}, the submenus of a and of a > b
            // get aboutToShow in that order before c is looked up.
            QAction* step = findAction(menu, path.mid(0, i));
            if (step && step->menu())
                emit step->menu()->aboutToShow();
        }
        QAction* action = findAction(menu, path);
        // A missing item fails the test without stopping it; the popup then returns as if closed
        // with no choice.
        EXPECT_NE(action, nullptr) << "no menu item " << path.join(QLatin1String(" > ")).toStdString();
        if (action)
            action->trigger();
    });
}

QAction* TestDesktop::findAction(QMenu& menu, const QStringList& path)
{
    // Each name is matched against the object names of the current menu's actions. Every name but
    // the last must lead to a submenu, and an empty path finds nothing.
    QMenu* current = &menu;
    for (int i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : current->actions()) {
            if (a->objectName() == path[i]) {
                found = a;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (i + 1 == path.size())
            return found;
        current = found->menu();
        if (!current)
            return nullptr;
    }
    return nullptr;
}

void GuiTest::SetUp()
{
    platform::setFakeScreen({9600, 7200, 15, 15});
    platform::setDesktop(&desktop);
    platform::setMousePointer(platform::kPointerDefault);
    trace::resetForTests();
}

void GuiTest::TearDown()
{
    trace::resetForTests();
    platform::releaseAllForms();
    platform::setMousePointer(platform::kPointerDefault);
    platform::setDesktop(nullptr);
    // The frame source is reset although SetUp never sets it, because a test may have.
    platform::setFrameSource({});
    platform::clearFakeScreen();
}

namespace {

void pollForModal(std::function<void(QWidget*)> act, int timeoutMs, int intervalMs, bool exposed)
{
    // The timer and clock live on the heap because they must outlive this call: the timer fires
    // only once an event loop runs, normally the nested loop of the modal window the caller opens
    // next.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, act, timeoutMs, exposed] {
        // An active popup is taken before the active modal widget.
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        // With exposed set, the widget must also have a native window that is exposed, that is, on
        // the screen.
        const bool ready = w && w->isVisible()
            && (!exposed || (w->windowHandle() && w->windowHandle()->isExposed()));
        if (ready) {
            timer->stop();
            // deleteLater rather than delete, because this lambda is running inside the timer's
            // own timeout signal.
            timer->deleteLater();
            delete clock;
            // act runs last, after the timer is stopped, so it may open another modal window and
            // poll for it again.
            act(w);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "no modal window appeared";
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        }
    });
    timer->start();
}

} // namespace

void sendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Both events are sent synchronously, so the widget has handled the key before sendKey
    // returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &release);
}

void whenModal(std::function<void(QWidget*)> act, int timeoutMs)
{
    pollForModal(std::move(act), timeoutMs, 10, false);
}

void whenShown(std::function<void(QWidget*)> act, int timeoutMs)
{
    // An interval of 0 makes the timer fire on every turn of the event loop.
    pollForModal(std::move(act), timeoutMs, 0, true);
}

} // namespace testing_support
