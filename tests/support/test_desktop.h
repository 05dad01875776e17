// A desktop for tests: answers every modal question from a script and records
// what the program asked of it.
#pragma once

#include "platform/desktop.h"
#include "platform/form.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace testing_support {

class TestDesktop : public platform::Desktop {
public:
    struct Message {
        platform::MsgIcon icon;
        QString title;
        QString text;
        int pointer; // the mouse pointer while the box was open
    };
    struct Popup {
        QString menu;  // object name of the menu popped up
        QPoint pos;
    };

    void messageBox(platform::MsgIcon icon, const QString& title, const QString& text) override;
    void beep() override { ++beeps; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial,
                                                   QWidget* parent) override;
    void startProgram(const QString& path) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    [[noreturn]] void endProgram() override;
    std::optional<QString> readClipboard(platform::Selection which) override;

    // Scripts the next popup: open the submenus along these object names (a
    // submenu's name is the name of the action that opens it), then trigger the
    // item the path ends on.
    void choose(const QStringList& path);
    // Scripts the next popup with any answer.
    void answerPopup(std::function<void(QMenu&)> answer) { popupAnswers.push_back(std::move(answer)); }

    // The action reached by a path of object names from a menu, or nullptr.
    static QAction* findAction(QMenu& menu, const QStringList& path);

    std::vector<Message> messages;
    std::function<void(const Message&)> onMessage; // runs while the box is "open"
    bool realBoxes = false; // the boxes are also shown, as the program's desktop shows them
    int beeps = 0;

    std::deque<std::optional<platform::FontChoice>> fontAnswers; // empty: Cancel
    std::vector<platform::FontChoice> fontInitials;

    std::vector<QString> started;
    bool failStarts = false;

    std::deque<std::function<void(QMenu&)>> popupAnswers; // empty: closed without a choice
    std::vector<Popup> popups;

    bool clipboardFails = false; // the owner of the clipboard or the selection does not answer
    std::vector<platform::Selection> clipboardReads; // which text each read asked for

    bool ended = false;
    int pointerAtEnd = -1;
};

// The fixture of GUI tests: a fresh test desktop, the fake 9600 x 7200 twip
// screen at 15 twips per pixel, the default pointer; every window released
// afterwards.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestDesktop desktop;
};

// Sends a key as the keyboard does: Ctrl with a letter types a control
// character, which `text` gives.
void sendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = QString());

// Runs `act` on the active modal widget (or popup) from inside a nested loop,
// polling every 10 ms; after `timeoutMs` it closes whatever is modal so that
// the test fails instead of hanging.
void whenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000);

// The same without waiting between looks: runs `act` on the turn of the event
// loop in which the modal widget (or popup) is first on the screen (exposed,
// hence painted). For tests that open and close thousands of windows.
void whenShown(std::function<void(QWidget*)> act, int timeoutMs = 5000);

} // namespace testing_support
