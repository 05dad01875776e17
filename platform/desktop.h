// The desktop services the program asks for: message boxes, the beep, the font
// dialog, starting programs, popup menus and ending the program. They go
// through one replaceable interface, so that tests can answer every modal
// question and watch what the program asks of the desktop.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdlib>
#include <exception>
#include <optional>

class QMenu;
class QWidget;

namespace platform {

enum class MsgIcon { Information, Exclamation };

// The two texts a box can paste: the clipboard (Edit > Paste, Ctrl+V,
// Shift+Insert) and, on X11, the primary selection (the middle button).
enum class Selection { Clipboard, Primary };

// What the font dialog reads and writes.
struct FontChoice {
    QString name;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

// Thrown by a desktop that cannot really end the process (the tests' one); the
// entry guards let it pass silently.
class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal message box with one OK button; the text is shown as plain text.
    virtual void messageBox(MsgIcon icon, const QString& title, const QString& text) = 0;
    virtual void beep() = 0;
    // The modal font dialog; nullopt when the user cancels it.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, QWidget* parent) = 0;
    // Starts a program detached, with a normal focused window; raises error 53
    // when it cannot be started.
    virtual void startProgram(const QString& path) = 0;
    // Pops a menu up at a screen position and returns when it has closed and
    // the command chosen from it has run.
    virtual void popupMenu(QMenu& menu, const QPoint& globalPos) = 0;
    // Ends the program at once; the real desktop never returns.
    [[noreturn]] virtual void endProgram() = 0;
    // The plain text of the clipboard or the primary selection for a paste,
    // asked for once: the empty text when it holds no text, nullopt when it
    // cannot deliver (its owner does not answer in time, or goes away while
    // answering).
    virtual std::optional<QString> readClipboard(Selection which);
};

// The desktop in force: the real one unless a test has put its own in place.
Desktop& desktop();
// Tests install their own desktop; nullptr puts the real one back.
void setDesktop(Desktop* replacement);

// The desktop of a real run.
class QtDesktop : public Desktop {
public:
    void messageBox(MsgIcon icon, const QString& title, const QString& text) override;
    void beep() override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial, QWidget* parent) override;
    void startProgram(const QString& path) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    [[noreturn]] void endProgram() override;
};

// Shorthands for the desktop in force.
// A modal box or dialog waits for the user under the arrow, whatever pointer
// the program shows; the pointer found comes back when it closes.
void messageBox(MsgIcon icon, const QString& title, const QString& text);
std::optional<FontChoice> chooseFont(const FontChoice& initial, QWidget* parent);
inline void beep() { desktop().beep(); }
inline void startProgram(const QString& path) { desktop().startProgram(path); }
[[noreturn]] inline void endProgram()
{
    desktop().endProgram();
    std::abort(); // not reached: ending the program never returns
}

// The screen's mouse pointer: 0 default, 11 hourglass. Setting it replaces the
// previous pointer; it never stacks.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;
int mousePointer();
void setMousePointer(int pointer);

// Keeps the pointer found, shows the hourglass, and puts the kept pointer back
// on every way out of the scope.
class BusyPointer {
public:
    BusyPointer();
    // Shows the hourglass and puts back a pointer kept earlier.
    explicit BusyPointer(int keptPointer);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    int m_saved;
};

// Shows the arrow for the life of the scope and then puts back the pointer
// found: the pointer over a box that waits for the user.
class ArrowPointer {
public:
    ArrowPointer();
    ~ArrowPointer();
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;

private:
    int m_saved;
};

// The clipboard's plain text; readClipboard() tells a clipboard that cannot
// deliver apart from one that holds no text.
inline std::optional<QString> readClipboard(Selection which = Selection::Clipboard)
{
    return desktop().readClipboard(which);
}
QString clipboardText();
void setClipboardText(const QString& text);
void clearClipboard();

// Lets every pending event run.
void doEvents();

// Makes a window topmost or not, without moving, resizing or activating it.
void setTopmost(QWidget& window, bool topmost);
bool isTopmost(const QWidget& window);

// The name and version the program presents.
inline constexpr const char* kProductName = "Velmar's Conversions 32 bit";
inline constexpr const char* kFileDescription = "Unit Conversion Calculator 32 bit";
inline constexpr const char* kVersion = "1.02.0002";
// The title of message boxes that have no title of their own.
inline constexpr const char* kAppTitle = "Velmar's Conversions";

} // namespace platform
