// The error window frmPertrace: the error's number and text, the procedure
// stack at the moment of the error (Origin and Trap rows marked and selected)
// and, below, the errors that arrived while it was open. ShowError (trace.h)
// loads, fills and shows it.
//
// Controls (object names): lblError, lblErr, lblExplanation, lblErrMsg,
// lblStack1, lblStack2, txtStack, lstStack, lblCascade1, lblCascade2,
// txtCascade, lstCascade, and the three buttons, each named "cmdButton" with
// its index 0, 1 or 2 in the property "index". The button with the property
// "cancel" set answers Escape; the default button answers Enter.
#pragma once

#include "platform/form.h"

#include <QList>
#include <QRectF>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace platform {
class TabList;
class TabTextBox;
} // namespace platform

namespace trace {

class ErrorWindow : public platform::Form {
    Q_OBJECT

public:
    ErrorWindow();

    // Designed places of the controls that the window's sizing reads, in twips.
    static constexpr QRectF kStackList{1380, 2040, 5835, 1590};
    static constexpr QRectF kCascadeHeading{1380, 3840, 5835, 195};
    static constexpr QRectF kCascadeList{1380, 4080, 5835, 1005};
    static constexpr double kDesignWidth = 7368;
    static constexpr double kDesignHeight = 5232;

    QLabel* lblErr() const { return m_lblErr; }
    QLabel* lblErrMsg() const { return m_lblErrMsg; }
    QPushButton* cmdButton(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
    platform::TabTextBox* txtStack() const { return m_txtStack; }
    platform::TabList* lstStack() const { return m_lstStack; }
    platform::TabTextBox* txtCascade() const { return m_txtCascade; }
    platform::TabList* lstCascade() const { return m_lstCascade; }

    // Makes a button the default (Enter) and/or the cancel (Escape) button.
    void setButtonRoles(int index, bool isDefault, bool isCancel);

    // Event procedures.
    void cmdButtonClick(int index);
    void lstStackClick();
    void lstCascadeClick();
    void lstStackGotFocus();
    void lstCascadeGotFocus();

protected:
    void formLoad() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_lblErr;
    QLabel* m_lblErrMsg;
    std::array<QPushButton*, 3> m_buttons{};
    platform::TabTextBox* m_txtStack;
    platform::TabList* m_lstStack;
    platform::TabTextBox* m_txtCascade;
    platform::TabList* m_lstCascade;
    bool m_stackGuard = false;
    bool m_cascadeGuard = false;
};

// The row of a stack entry in the stack list: Origin mark, Trap mark, sign and
// name, joined by tabs (">>\t>>\t+\tTIME_VEL(ToKnots_Click)").
QString stackRow(const QString& entry, bool origin, bool trap);
// The row of a cascaded error: number, sign and name, joined by tabs.
QString cascadeRow(std::int32_t number, const QString& entry);

// For tests: runs before each step of ShowError (first error 1 to 13, cascaded
// error 21 to 24); what it throws is a failure of that step. Empty: none.
void setShowErrorStepHookForTests(std::function<void(int step)> hook);

} // namespace trace
