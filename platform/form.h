// Windows ("forms"): single instances addressed by their names, loaded on their
// first reference, placed and sized in twips.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform {

enum class BorderStyle {
    None,        // no border, no title bar
    FixedSingle, // thin fixed border with a title bar
    FixedDialog, // dialog frame with a title bar
};

// What a border style adds around the client area, in twips; fixed per style so
// that a window's outer size is known before the window is mapped.
struct FrameModel {
    double left = 0, top = 0, right = 0, bottom = 0;
    double extraWidth() const { return left + right; }
    double extraHeight() const { return top + bottom; }
};
FrameModel frameModel(BorderStyle style);

// The window flags of a border style. No window of the program has a control
// box or a minimise or maximise button, so a title bar is all a border brings.
// A window kept out of the task bar is a tool window.
Qt::WindowFlags windowFlagsFor(BorderStyle border, bool inTaskBar);

class Form : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    // Builds the window and its controls, hidden. The load procedure runs when
    // the registry loads the window (see form()), not here.
    Form(const QString& name, BorderStyle border, double clientWidthTw, double clientHeightTw);
    ~Form() override;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    BorderStyle borderStyle() const { return m_border; }
    // Whether the desktop lists the window in its task bar; set it before the
    // window is first shown.
    void setInTaskBar(bool inTaskBar);
    bool isInTaskBar() const { return m_inTaskBar; }

    // What the border adds around the client area, in twips: the window
    // manager's real frame once it has framed the window, the fixed model of
    // the border style until then.
    FrameModel frame() const;

    // The outer frame in twips. Positions keep their fractions.
    double leftTw() const { return m_left; }
    double topTw() const { return m_top; }
    double widthTw() const;
    double heightTw() const;
    double clientWidthTw() const { return m_clientWidth; }
    double clientHeightTw() const { return m_clientHeight; }
    void moveTo(double leftTw, double topTw);
    void setWidthTw(double widthTw);
    void setHeightTw(double heightTw);
    void setClientSizeTw(double widthTw, double heightTw);

    // Shows the window without waiting and activates it, so that the keyboard
    // goes to it; a window the user minimised comes back normal. A window
    // shown again has the focus on the control that had it when it was hidden.
    void showForm();
    // Shows the window modally: runs its own events until the window is hidden
    // or unloaded, then gives the keyboard back to the window that was active
    // before. The window may be gone when this returns.
    void showModal();
    // Hides the window; it keeps everything it holds, the control that has
    // the focus included.
    void hideForm();
    // Runs the unload procedure, hides the window and releases it with its
    // controls and menus. Safe inside the window's own handlers: the object is
    // released later, never under a running handler. The keyboard goes back
    // to the window that was active when this one was shown, if this one had
    // it and that one is still on the screen.
    void unload();

    bool isLoaded() const { return m_loaded; }
    bool isModalShowing() const { return m_modalDepth > 0; }

    // Called by the registry.
    void runLoad();

signals:
    void modalEnded();

protected:
    // The window's load and unload procedures.
    virtual void formLoad() {}
    virtual void formUnload() {}

    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyGeometry();
    void present();
    bool noticeFrame();

    BorderStyle m_border;
    bool m_inTaskBar = true;
    std::optional<FrameModel> m_realFrame;
    double m_left = 0, m_top = 0;
    double m_clientWidth, m_clientHeight;
    bool m_loaded = false;
    bool m_applying = false;
    int m_modalDepth = 0;
    // The control that had the focus when the window was last hidden.
    QPointer<QWidget> m_keptFocus;
    // The window that was active when this one was shown.
    QPointer<QWidget> m_opener;
    // The topmost state is told the window manager again once it has mapped
    // the window shown.
    bool m_topmostToConfirm = false;
};

// Gives the keyboard to a window that is still on the screen, not minimised.
// When the active window goes away, a window manager gives the keyboard to a
// window of its own choosing, often the topmost one; the program knows better.
void activateIfShown(QWidget* window);

using FormFactory = std::function<Form*()>;

// Makes a window known by its name; its factory builds it on the first reference.
void registerForm(const QString& name, FormFactory factory);

// The window of that name, loaded (and its load procedure run) if it was not.
Form& form(const QString& name);
template <class T>
T& form(const QString& name)
{
    return static_cast<T&>(form(name));
}
// The loaded window of that name, or nullptr; never loads.
Form* loadedForm(const QString& name);
bool isFormLoaded(const QString& name);

// Releases every loaded window at once without running unload procedures, and
// deletes what earlier unloads left for later. For tests and program end.
void releaseAllForms();
// Deletes the windows unloaded earlier whose release is still pending.
void flushReleasedForms();

} // namespace platform
