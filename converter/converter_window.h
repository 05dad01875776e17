// The converter window frame: one class for all six converter windows, set
// apart by their records (window_records.h). A window holds the top panel
// ToolBar with its four picture buttons, the body panel PZPanel1 with the
// caption panels Label2 and Label3, the picture PZLabel1, the value box Text1
// and the result box Text2, and the hidden popup menu Menu, which a right
// press on any of the seven event panels pops up. The measures fill the
// "&Units" submenu and write their results through measures::UnitsHost.
#pragma once

#include "converter/window_records.h"
#include "measures/units_host.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/menu.h"

#include <QMenu>

#include <array>
#include <map>

namespace converter {

// The window's font dialog. It keeps the last choice made in it and shows
// that again the next time it opens.
class CommonDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool cancelError READ cancelError WRITE setCancelError)
    Q_PROPERTY(int flags READ flags WRITE setFlags)
    Q_PROPERTY(QString fontName READ fontName)
    Q_PROPERTY(float fontSize READ fontSize)
    Q_PROPERTY(bool fontBold READ fontBold)
    Q_PROPERTY(bool fontItalic READ fontItalic)
    Q_PROPERTY(bool fontUnderline READ fontUnderline)

public:
    // Screen and printer fonts, with the effects controls.
    static constexpr int kFontFlags = 0x103;

    explicit CommonDialog(QWidget* owner);

    bool cancelError() const { return m_cancelError; }
    void setCancelError(bool on) { m_cancelError = on; }
    int flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }

    const platform::FontChoice& font() const { return m_font; }
    QString fontName() const { return m_font.name; }
    float fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }
    bool fontItalic() const { return m_font.italic; }
    bool fontUnderline() const { return m_font.underline; }

    // Shows the font dialog modally. Cancel raises error 32755 when
    // cancelError is set, and otherwise changes nothing.
    void showFont();

private:
    QWidget* m_owner;
    bool m_cancelError = false;
    int m_flags = 0;
    platform::FontChoice m_font;
};

class ConverterWindow : public platform::Form, public measures::UnitsHost {
    Q_OBJECT
    Q_PROPERTY(bool showInTaskBar READ showInTaskBar)

public:
    // Builds the window with its controls and menus, hidden.
    explicit ConverterWindow(const WindowRecord& record);

    // The converter window of that name, loaded if it was not.
    static ConverterWindow& window(const QString& name);
    using QWidget::window;

    const WindowRecord& record() const { return m_record; }
    bool showInTaskBar() const { return m_record.inTaskBar; }

    // Controls.
    platform::Panel3D& toolBar() const { return *m_toolBar; }
    platform::Panel3D& pzPanel1() const { return *m_pzPanel1; }
    platform::Panel3D& label2() const { return *m_label2; }
    platform::Panel3D& label3() const { return *m_label3; }
    platform::PictureBox& pzLabel1() const { return *m_pzLabel1; }
    platform::Panel3D& pzPanel3() const { return *m_pzPanel3; }
    platform::Panel3D& label1() const { return *m_label1; }
    platform::ValueBox& text1() const { return *m_text1; }
    platform::ValueBox& text2() const { return *m_text2; }
    // A picture button by its index in this window's control array, or by what it does.
    platform::PictureButton& toolImage(int index) const;
    platform::PictureButton& button(ButtonRole role) const;
    CommonDialog& commonDialog() const { return *m_dialog; }
    // The seven panels that pop up the menu and close the window, in layout order.
    std::array<QWidget*, 7> eventPanels() const;

    // The popup menu and its "&Units" submenu.
    QMenu& menu() const { return *m_menu; }
    QMenu& unitsMenu() const { return *m_units; }
    // A command item of this window's menu by its name, or nullptr. Names mean
    // different things in different windows: always ask the window at hand.
    platform::MenuItem* menuItem(const QString& name) const;

    // What the measures use.
    void setToolBarCaption(const QString& caption) override;
    void setSourceCaption(const QString& caption) override;
    void setTargetCaption(const QString& caption) override;
    QString valueText() const override;
    void setResultText(const QString& text) override;
    platform::Currency& resultValue(const QString& name) override;
    QString traceSource() const override { return m_source; }

protected:
    void formLoad() override;

private:
    void buildControls();
    void buildMenu();
    template <class Panel>
    void wireEventPanel(Panel* panel);
    void onCommand(platform::MenuItem* item, void (ConverterWindow::*command)());
    template <class Command>
    void onCommand(platform::MenuItem* item, Command command);

    // Event procedures.
    void panelMouseDown(QWidget& panel, int button, double xTw, double yTw);
    void panelDblClick(QWidget& panel);
    void text1KeyPress(int& code);
    void toolImageClick(int index);
    void fontClick();

    // Commands.
    platform::ValueBox& focusedBox();
    void cut();
    void copy();
    void paste();
    void applyChosenFont();
    void switchTo(const QString& window);
    void showChart(const char* shown, const char* hiddenFirst, const char* hiddenSecond);
    void startAccessory(const char* path);
    void contents();
    void about();
    void alwaysOnTop();
    void exitProgram();

    const WindowRecord& m_record;
    const QString m_source;

    platform::Panel3D* m_toolBar = nullptr;
    std::array<platform::PictureButton*, 4> m_buttons{}; // by index
    platform::Panel3D* m_pzPanel1 = nullptr;
    platform::Panel3D* m_label2 = nullptr;
    platform::Panel3D* m_label3 = nullptr;
    platform::PictureBox* m_pzLabel1 = nullptr;
    platform::Panel3D* m_pzPanel3 = nullptr;
    platform::ValueBox* m_text1 = nullptr;
    platform::Panel3D* m_label1 = nullptr;
    platform::ValueBox* m_text2 = nullptr;
    CommonDialog* m_dialog = nullptr;

    QMenu* m_menu = nullptr;
    QMenu* m_units = nullptr;
    platform::MenuItem* m_always = nullptr;
    platform::MenuItem* m_exit = nullptr;

    // The window-level result values, 0 each time the window loads.
    std::map<QString, platform::Currency> m_results;
};

} // namespace converter
