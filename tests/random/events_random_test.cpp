// A few thousand user actions at random across all the program's windows, in
// this process: mouse gestures on every control, popup menus answered along
// random paths, typed keys, text pasted from other programs, windows closed
// from outside, events left waiting in the queue, and every modal question
// answered at random. After each action the program must be at rest: the
// procedure stack empty, no out-of-sync warning and no internal-error box
// shown, the floating toolbar there, the pointer not left busy.
//
// A failure names the seed and the step; VELMAR_SEED and VELMAR_STEPS replay
// it (scripts/random-events.sh runs a longer walk), and VELMAR_VERBOSE=1
// prints every action as it runs.
#include "random_run.h"

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/tab_list.h"
#include "shell/program.h"
#include "trace/error_window.h"
#include "trace/trace.h"

#include "support/test_desktop.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using random_tests::Rng;

namespace {

constexpr long long kActions = 3000;

const QString kToolBar = QStringLiteral("frmFloatIngToolBar");
const char* const kWindows[] = {"frmIntroBox",  "frmFloatIngToolBar", "frmLength",   "frmSquare",
                                "frmLiquid",    "frmTemperature",     "frmTime_Vel", "frmWeight",
                                "frmAboutBox",  "frmDewPoint",        "frmHeatIndex", "frmWindChill"};

// What the run has done, for the failure message and for a crash, which
// leaves no time for anything but writing out what is already there.
class Journal {
public:
    Journal(std::uint64_t seed, bool verbose)
        : m_seed(seed)
        , m_verbose(verbose)
    {
    }

    void begin(long long step)
    {
        m_step = step;
        m_now.clear();
        refreshCrashNote();
    }
    void note(const std::string& what)
    {
        m_now += m_now.empty() ? what : "; " + what;
        refreshCrashNote();
    }
    void end()
    {
        const std::string line = "step " + std::to_string(m_step) + ": " + m_now;
        if (m_verbose)
            std::fprintf(stderr, "%s\n", line.c_str());
        m_recent.push_back(line);
        if (m_recent.size() > 25)
            m_recent.pop_front();
    }

    // Counts what happened, for the summary at the end.
    void count(const std::string& what) { ++m_tally[what]; }
    std::string summary() const
    {
        std::string text;
        for (const auto& [what, times] : m_tally)
            text += (text.empty() ? "" : ", ") + std::to_string(times) + " " + what;
        return text;
    }

    std::string report() const
    {
        std::string text = "seed " + std::to_string(m_seed) + ", step " + std::to_string(m_step)
            + "; replay with VELMAR_SEED=" + std::to_string(m_seed) + " VELMAR_STEPS=" + std::to_string(m_step + 1)
            + ". The last actions:\n";
        for (const std::string& line : m_recent)
            text += "  " + line + "\n";
        return text;
    }

    // Writes the seed, the step and its action so far; safe in a signal handler.
    static void writeCrashNote()
    {
        const ssize_t written = ::write(STDERR_FILENO, s_crashNote, std::strlen(s_crashNote));
        (void)written;
    }

private:
    void refreshCrashNote()
    {
        std::snprintf(s_crashNote, sizeof s_crashNote,
                      "\nrandom events: replay with VELMAR_SEED=%llu VELMAR_STEPS=%lld; step %lld was: %.600s\n",
                      static_cast<unsigned long long>(m_seed), m_step + 1, m_step, m_now.c_str());
    }

    static inline char s_crashNote[800] = "";

    std::uint64_t m_seed;
    bool m_verbose;
    long long m_step = -1;
    std::string m_now;
    std::deque<std::string> m_recent;
    std::map<std::string, long long> m_tally;
};

extern "C" void onFatalSignal(int signal)
{
    Journal::writeCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Tells the seed and the step when the process dies of a crash or a
// sanitizer report while the walk runs; `on` false takes it back.
void noteCrashes(bool on)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(on ? &Journal::writeCrashNote : nullptr);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, on ? &onFatalSignal : SIG_DFL);
#endif
}

std::string text(const QString& s)
{
    return s.toStdString();
}

// A control for the journal: window, name and index.
std::string nameOf(const QWidget& w)
{
    std::string name = text(w.window()->objectName()) + "." + text(w.objectName());
    const QVariant index = w.property("index");
    if (index.isValid())
        name += "(" + std::to_string(index.toInt()) + ")";
    return name;
}

bool isExit(const QObject& o)
{
    return o.property("tag").toString() == QLatin1String("Exit Program");
}

// The desktop: every question answered at random, every popup menu answered
// along a random path through the real menu tree.
class RandomDesktop : public testing_support::TestDesktop {
public:
    RandomDesktop(Rng& rng, Journal& journal)
        : m_rng(rng)
        , m_journal(journal)
    {
    }

    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial, QWidget* parent) override
    {
        fontAnswers.clear();
        m_journal.count("font dialogs");
        if (m_rng.chance(1, 2)) {
            static const char* const kNames[] = {"Arial", "DejaVu Sans", "Courier New", "", "No Such Font"};
            static const float kSizes[] = {0, 1, 7.8f, 10.8f, 12, 36, 72};
            platform::FontChoice c;
            c.name = QString::fromLatin1(m_rng.pick(kNames));
            c.size = m_rng.pick(kSizes);
            c.bold = m_rng.chance(1, 2);
            c.italic = m_rng.chance(1, 2);
            c.underline = m_rng.chance(1, 2);
            c.strikeout = m_rng.chance(1, 2);
            fontAnswers.push_back(c);
            m_journal.note("font dialog: OK " + text(c.name) + " " + std::to_string(c.size));
        } else {
            m_journal.note("font dialog: Cancel");
        }
        fontInitials.clear();
        return TestDesktop::chooseFont(initial, parent);
    }

    void startProgram(const QString& path) override
    {
        failStarts = m_rng.chance(1, 3);
        m_journal.count(failStarts ? "failed starts" : "programs started");
        m_journal.note("start " + text(path) + (failStarts ? " fails" : ""));
        started.clear();
        TestDesktop::startProgram(path);
    }

    void popupMenu(QMenu& menu, const QPoint& globalPos) override
    {
        popups.clear();
        answerPopup([this](QMenu& m) { walk(m); });
        TestDesktop::popupMenu(menu, globalPos);
    }

    void messageBox(platform::MsgIcon icon, const QString& title, const QString& message) override
    {
        m_journal.note("message box \"" + text(title) + "\": " + text(message.section(u'\n', 0, 0).left(60)));
        m_journal.count("message boxes");
        TestDesktop::messageBox(icon, title, message);
    }

    [[noreturn]] void endProgram() override
    {
        m_journal.note("the program ends");
        m_journal.count("program ends");
        messagesAtEnd = messages.size();
        TestDesktop::endProgram();
    }

    std::size_t messagesAtEnd = 0;

private:
    // Chooses as a user might: wandering through the menus (any item at any
    // depth, separators and disabled items included, which do nothing, and
    // "&Units" favoured), or straight to a unit or a command; or the menu
    // closes without a choice.
    void walk(QMenu& root)
    {
        std::string path = "popup " + text(root.objectName());
        emit root.aboutToShow();
        const auto way = m_rng.below(3);
        QAction* chosen = way == 0 ? wander(root, path) : aimAt(root, way == 1, path);
        if (!chosen)
            return m_journal.note(path + " (closed)");
        if (isExit(*chosen) && !m_rng.chance(1, 8))
            return m_journal.note(path + " (left alone)");
        m_journal.note(path);
        m_journal.count("menu commands");
        if (chosen->objectName().startsWith(QLatin1String("To")))
            m_journal.count("target units");
        chosen->trigger();
    }

    QAction* wander(QMenu& root, std::string& path)
    {
        QMenu* menu = &root;
        for (int clicks = 0; clicks < 12 && !m_rng.chance(1, 12); ++clicks) {
            const QList<QAction*> actions = menu->actions();
            if (actions.isEmpty())
                break;
            QAction* a = menu == &root && m_rng.chance(1, 3) ? actions.first() : m_rng.pick(actions);
            path += " > " + (a->isSeparator() ? std::string("separator") : text(a->objectName()));
            if (a->isSeparator() || !a->isEnabled())
                continue;
            if (QMenu* sub = a->menu()) {
                menu = sub;
                emit sub->aboutToShow();
                continue;
            }
            return a;
        }
        return nullptr;
    }

    // Straight to an item at the end of a route: one of the commands outside
    // "&Units", or a unit of one measure (so that sources and targets of the
    // same measure meet often); the submenus on the way opened.
    QAction* aimAt(QMenu& root, bool unit, std::string& path)
    {
        QAction* units = root.actions().first();
        const QList<QAction*> measures = units->menu()->actions();
        std::vector<QAction*> route{units, m_rng.pick(measures)};
        std::vector<std::vector<QAction*>> routes;
        const std::function<void(QMenu&)> collect = [&](QMenu& menu) {
            for (QAction* a : menu.actions()) {
                if (a->isSeparator() || a == units)
                    continue;
                route.push_back(a);
                if (a->menu())
                    collect(*a->menu());
                else
                    routes.push_back(route);
                route.pop_back();
            }
        };
        if (unit && route.back()->menu()) {
            collect(*route.back()->menu());
        } else {
            route.clear();
            collect(root);
        }
        if (routes.empty())
            return nullptr;
        for (QAction* a : m_rng.pick(routes)) {
            path += " > " + text(a->objectName());
            if (a->menu())
                emit a->menu()->aboutToShow();
            else if (a->isEnabled())
                return a;
        }
        return nullptr; // a disabled item: nothing happens, and the menu is closed
    }

    Rng& m_rng;
    Journal& m_journal;
};

// Answers the error window, the one modal window of the program's own, from
// inside its modal loop: a click on its lists now and then, and then Close,
// Enter, Escape or the window manager's close.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer(Rng& rng, Journal& journal)
        : m_rng(rng)
        , m_journal(journal)
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

    std::string trouble; // what went wrong with a modal window

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_ticks = 0;
            return;
        }
        auto* window = qobject_cast<trace::ErrorWindow*>(modal);
        if (!window) {
            trouble = "a modal window that is not the error window: " + text(modal->objectName());
            modal->close();
            return;
        }
        if (++m_ticks > 20) {
            trouble = "the error window does not close";
            window->hideForm();
            return;
        }
        const std::string shown = "error window " + text(window->lblErr()->text());
        if (m_ticks == 1)
            m_journal.count("error windows");
        switch (m_rng.below(6)) {
        case 0: {
            platform::TabList* list = m_rng.chance(1, 2) ? window->lstStack() : window->lstCascade();
            m_journal.note(shown + ": a click on " + text(list->objectName()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, m_rng.between(1, 30)));
            return; // answered on a later tick
        }
        case 1:
            m_journal.note(shown + ": Close");
            QTest::mouseClick(window->cmdButton(0), Qt::LeftButton);
            break;
        case 2:
        case 3: {
            const bool enter = m_rng.chance(1, 2);
            m_journal.note(shown + (enter ? ": Enter" : ": Escape"));
            QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(focus, enter ? Qt::Key_Return : Qt::Key_Escape);
            break;
        }
        default:
            m_journal.note(shown + ": closed from outside");
            window->close();
            break;
        }
    }

    Rng& m_rng;
    Journal& m_journal;
    QTimer m_timer;
    int m_ticks = 0;
};

// A key as the keyboard gives it: the key, the text it types, the modifiers.
struct Key {
    Qt::Key key;
    const char16_t* typed;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kKeys[] = {
    {Qt::Key_0, u"0", {}, "0"},
    {Qt::Key_1, u"1", {}, "1"},
    {Qt::Key_2, u"2", {}, "2"},
    {Qt::Key_5, u"5", {}, "5"},
    {Qt::Key_7, u"7", {}, "7"},
    {Qt::Key_9, u"9", {}, "9"},
    {Qt::Key_Minus, u"-", {}, "-"},
    {Qt::Key_Period, u".", {}, "."},
    {Qt::Key_Space, u" ", {}, "Space"},
    {Qt::Key_A, u"a", {}, "a"},
    {Qt::Key_E, u"E", Qt::ShiftModifier, "E"},
    {Qt::Key_Plus, u"+", Qt::ShiftModifier, "+"},
    {Qt::Key_Comma, u",", {}, ","},
    {Qt::Key_unknown, u"\u00e9", {}, "e-acute"},
    {Qt::Key_Backspace, u"\b", {}, "Backspace"},
    {Qt::Key_Delete, u"\x7f", {}, "Delete"},
    {Qt::Key_Left, u"", {}, "Left"},
    {Qt::Key_Right, u"", {}, "Right"},
    {Qt::Key_Home, u"", {}, "Home"},
    {Qt::Key_End, u"", Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Return, u"\r", {}, "Return"},
    {Qt::Key_Escape, u"\x1b", {}, "Escape"},
    {Qt::Key_Tab, u"\t", {}, "Tab"},
    {Qt::Key_A, u"\x01", Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, u"\x03", Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, u"\x16", Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, u"\x18", Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Z, u"\x1a", Qt::ControlModifier, "Ctrl+Z"},
};

enum class Gesture { Click, DoubleClick, RightPress, MiddlePress };

QtMessageHandler g_passOn = nullptr;

// Offscreen has no window stacking and no keyboard grab; it says so for every window.
void dropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        g_passOn(type, context, message);
}

class RandomEvents : public testing_support::GuiTest {
protected:
    RandomEvents()
        : m_seed(random_tests::seed(31017))
        , m_rng(m_seed)
        , m_journal(m_seed, qEnvironmentVariableIntValue("VELMAR_VERBOSE") != 0)
        , m_desktop(m_rng, m_journal)
    {
    }

    void SetUp() override
    {
        GuiTest::SetUp();
        platform::setDesktop(&m_desktop);
        shell::registerWindows();
        converter::registerWindows();
        trace::registerErrorWindow();
        noteCrashes(true);
        g_passOn = qInstallMessageHandler(&dropOffscreenNoise);
    }

    void TearDown() override
    {
        noteCrashes(false);
        m_answerer.reset();
        GuiTest::TearDown();
        qInstallMessageHandler(g_passOn);
    }

    // Runs the walk; false with the reason in `failure` at the first broken rule.
    bool walk(long long actions)
    {
        m_answerer = std::make_unique<ModalAnswerer>(m_rng, m_journal);
        startProgram();
        for (long long step = 0; step < actions; ++step) {
            m_journal.begin(step);
            act();
            if (!m_desktop.ended) // an ended program runs nothing more
                settle();
            m_journal.end();
            const std::string broken = brokenRule();
            if (!broken.empty()) {
                failure = broken + "\n" + m_journal.report();
                return false;
            }
            if (m_desktop.ended)
                startProgram();
        }
        std::printf("random events: seed %llu, %lld actions: %s\n", static_cast<unsigned long long>(m_seed), actions,
                    m_journal.summary().c_str());
        return true;
    }

    std::string failure;

private:
    void startProgram()
    {
        trace::resetForTests();
        platform::releaseAllForms();
        platform::setMousePointer(platform::kPointerDefault);
        m_desktop.ended = false;
        m_desktop.messages.clear();
        m_desktop.messagesAtEnd = 0;
        m_started = false;
        shell::start();
    }

    // What the main loop does between two user actions: runs what is queued
    // and releases the windows unloaded meanwhile.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        platform::flushReleasedForms();
    }

    std::string brokenRule()
    {
        std::string broken;
        const auto fail = [&broken](const std::string& why) { broken += (broken.empty() ? "" : "\n") + why; };
        const std::size_t shown = m_desktop.ended ? m_desktop.messagesAtEnd : m_desktop.messages.size();
        for (std::size_t i = 0; i < shown; ++i) {
            const auto& m = m_desktop.messages[i];
            if (m.title == QLatin1String("- Pertrace Warning -")
                || m.title == QLatin1String("- Pertrace Internal Error -"))
                fail("a box \"" + text(m.title) + "\":\n" + text(m.text));
        }
        m_desktop.messages.clear();
        if (!m_answerer->trouble.empty())
            fail(m_answerer->trouble);
        if (m_desktop.ended)
            return broken; // the program is gone; a new one starts
        if (trace::stackDepth() != 0)
            fail("the procedure stack is not empty: " + text(trace::currentStack().join(QLatin1String(", "))));
        m_started = m_started || platform::isFormLoaded(kToolBar);
        if (m_started && !(platform::isFormLoaded(kToolBar) && platform::loadedForm(kToolBar)->isVisible()))
            fail("the floating toolbar is gone");
        if (platform::mousePointer() == platform::kPointerHourglass || QGuiApplication::overrideCursor())
            fail("the pointer is left busy");
        if (QWidget* modal = QApplication::activeModalWidget())
            fail("a modal window is left open: " + text(modal->objectName()));
        return broken;
    }

    // The windows a user can reach now, each with its weight.
    std::vector<std::pair<platform::Form*, int>> reachableWindows() const
    {
        std::vector<std::pair<platform::Form*, int>> windows;
        for (const char* name : kWindows) {
            platform::Form* f = platform::loadedForm(QString::fromLatin1(name));
            if (!f || !f->isVisible())
                continue;
            const bool converter = qobject_cast<converter::ConverterWindow*>(f) != nullptr;
            windows.emplace_back(f, converter ? 6 : f->objectName() == kToolBar ? 3 : 2);
        }
        return windows;
    }

    platform::Form* pickWindow()
    {
        const auto windows = reachableWindows();
        int total = 0;
        for (const auto& w : windows)
            total += w.second;
        if (total == 0)
            return nullptr;
        int at = static_cast<int>(m_rng.below(static_cast<std::uint64_t>(total)));
        for (const auto& w : windows) {
            if (at < w.second)
                return w.first;
            at -= w.second;
        }
        return nullptr;
    }

    // The controls of a window that take the mouse.
    static std::vector<QWidget*> controlsOf(QWidget& window)
    {
        std::vector<QWidget*> controls;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->isVisible()
                && (qobject_cast<platform::Panel3D*>(w) || qobject_cast<platform::PictureBox*>(w)
                    || qobject_cast<platform::PictureButton*>(w) || qobject_cast<platform::ValueBox*>(w)))
                controls.push_back(w);
        }
        return controls;
    }

    void act()
    {
        platform::Form* window = pickWindow();
        if (!window) {
            m_journal.note("no window to act on");
            return;
        }
        const auto roll = m_rng.below(80);
        if (roll < 4) {
            pasteFromElsewhere();
        } else if (roll < 5) {
            m_journal.note("close " + text(window->objectName()) + " from outside");
            window->close();
        } else if (roll < 13) {
            queueThenAct(*window);
        } else if (roll < 33) {
            type(*window);
        } else if (auto* w = qobject_cast<converter::ConverterWindow*>(window); w && roll < 53) {
            const auto panels = w->eventPanels();
            QWidget* panel = m_rng.pick(panels);
            m_journal.note("right press on " + nameOf(*panel));
            send(*panel, Gesture::RightPress, QPoint(2, 2));
        } else {
            gesture(*window, false);
        }
    }

    // Another program puts a text on the clipboard, and now and then stops
    // answering for it.
    void pasteFromElsewhere()
    {
        m_desktop.clipboardFails = m_rng.chance(1, 6);
        if (m_desktop.clipboardFails)
            m_journal.note("the clipboard's owner stops answering");
        QString t = random_tests::randomText(m_rng);
        if (m_rng.chance(1, 4)) { // as long as a box holds, of one character or of all kinds
            static const char16_t kFill[] = {u'9', u'0', u'-', u'.', u' ', u'\0', u'\n', u'\x7f', u'\u00e9'};
            const QString run(random_tests::kLongestText, QChar(m_rng.pick(kFill)));
            t = m_rng.chance(1, 2) ? run : (t + run).left(random_tests::kLongestText + m_rng.between(-2, 2));
        }
        m_journal.note("the clipboard gets " + std::to_string(t.size()) + " characters: "
                       + text(t.left(40).toHtmlEscaped()));
        platform::setClipboardText(t);
    }

    // A burst of keys on the control that has the focus in the window; in a
    // converter window mostly after a click into one of its boxes.
    void type(QWidget& window)
    {
        if (auto* w = qobject_cast<converter::ConverterWindow*>(&window); w && m_rng.chance(3, 4)) {
            platform::ValueBox& box = m_rng.chance(4, 5) ? w->text1() : w->text2();
            m_journal.note("click on " + nameOf(box));
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(m_rng.between(1, box.width() - 2), box.height() / 2));
        }
        QPointer<QWidget> target = window.focusWidget() ? window.focusWidget() : &window;
        m_journal.note("keys on " + nameOf(*target));
        // Now and then a long number in place of the text, to reach the limits of the result values.
        const bool digits = m_rng.chance(1, 6);
        if (digits && target) {
            m_journal.note("Ctrl+A");
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        }
        const int count = digits ? m_rng.between(8, 24) : m_rng.between(1, 8);
        for (int i = 0; i < count && target && target->isVisible(); ++i) {
            const Key& k = digits || m_rng.chance(1, 2) ? kKeys[m_rng.below(digits ? 6 : 8)] : m_rng.pick(kKeys);
            m_journal.note(k.name);
            QTest::sendKeyEvent(QTest::Click, target, k.key, QString::fromUtf16(k.typed), k.modifiers);
        }
    }

    // A mouse gesture on a control of the window, the kind chosen by what the
    // control does; a control that ends the program is left alone mostly.
    void gesture(QWidget& window, bool queued)
    {
        const auto controls = controlsOf(window);
        if (controls.empty())
            return;
        QWidget* control = m_rng.pick(controls);
        if (isExit(*control) && !m_rng.chance(1, 8))
            return m_journal.note("left " + nameOf(*control) + " alone");
        Gesture g = Gesture::Click;
        const int roll = static_cast<int>(m_rng.below(10));
        if (qobject_cast<platform::PictureButton*>(control))
            g = roll < 8 ? Gesture::Click : roll < 9 ? Gesture::DoubleClick : Gesture::RightPress;
        else if (qobject_cast<platform::ValueBox*>(control))
            g = roll < 6 ? Gesture::Click : roll < 8 ? Gesture::DoubleClick : Gesture::RightPress;
        else if (qobject_cast<converter::ConverterWindow*>(&window))
            g = roll < 5   ? Gesture::RightPress
                : roll < 6 ? Gesture::DoubleClick
                : roll < 9 ? Gesture::Click
                           : Gesture::MiddlePress;
        else // the start-up box, the About box, the charts: a double-click opens or closes
            g = roll < 4   ? Gesture::DoubleClick
                : roll < 7 ? Gesture::Click
                : roll < 9 ? Gesture::RightPress
                           : Gesture::MiddlePress;
        static const char* const kGestures[] = {"click", "double-click", "right press", "middle press"};
        m_journal.note(std::string(queued ? "queued " : "") + kGestures[static_cast<int>(g)] + " on "
                       + nameOf(*control));
        const QPoint at(m_rng.between(1, std::max(1, control->width() - 2)),
                        m_rng.between(1, std::max(1, control->height() - 2)));
        if (queued)
            post(*control, g, at);
        else
            send(*control, g, at);
    }

    static void send(QWidget& control, Gesture g, QPoint at)
    {
        QPointer<QWidget> c = &control;
        switch (g) {
        case Gesture::Click:
            QTest::mouseClick(c, Qt::LeftButton, {}, at);
            break;
        case Gesture::DoubleClick:
            // As the mouse gives it: press, release, double-click, release.
            QTest::mouseClick(c, Qt::LeftButton, {}, at);
            if (c)
                QTest::mouseDClick(c, Qt::LeftButton, {}, at);
            if (c)
                QTest::mouseRelease(c, Qt::LeftButton, {}, at);
            break;
        case Gesture::RightPress:
            QTest::mousePress(c, Qt::RightButton, {}, at);
            if (c)
                QTest::mouseRelease(c, Qt::RightButton, {}, at);
            break;
        case Gesture::MiddlePress:
            QTest::mouseClick(c, Qt::MiddleButton, {}, at);
            break;
        }
    }

    static void post(QWidget& control, Gesture g, QPoint at)
    {
        const auto mouse = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            QCoreApplication::postEvent(&control, new QMouseEvent(type, at, control.mapToGlobal(at), button,
                                                                  held, Qt::NoModifier));
        };
        const Qt::MouseButton button = g == Gesture::RightPress ? Qt::RightButton
            : g == Gesture::MiddlePress                         ? Qt::MiddleButton
                                                                : Qt::LeftButton;
        mouse(QEvent::MouseButtonPress, button, button);
        mouse(QEvent::MouseButtonRelease, button, Qt::NoButton);
        if (g == Gesture::DoubleClick) {
            mouse(QEvent::MouseButtonDblClick, button, button);
            mouse(QEvent::MouseButtonRelease, button, Qt::NoButton);
        }
    }

    // A gesture that waits in the queue while the next action runs: the
    // buttons that let pending events run take it inside themselves.
    void queueThenAct(QWidget& window)
    {
        gesture(window, true);
        if (platform::Form* next = pickWindow())
            gesture(*next, false);
    }

    std::uint64_t m_seed;
    Rng m_rng;
    Journal m_journal;
    RandomDesktop m_desktop;
    std::unique_ptr<ModalAnswerer> m_answerer;
    bool m_started = false;
};

} // namespace

TEST_F(RandomEvents, ProgramStaysSoundAfterEveryAction)
{
    const long long actions = random_tests::steps(kActions);
    EXPECT_TRUE(walk(actions)) << failure;
}
