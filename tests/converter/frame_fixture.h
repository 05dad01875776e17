// The fixture of the converter window tests: the six windows registered,
// simple stand-ins for the shell's windows they show, a fresh procedure
// stack, and helpers that drive a window as the user does.
#pragma once

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "platform/form.h"
#include "platform/tab_list.h"
#include "trace/error_window.h"
#include "trace/trace.h"

#include "support/test_desktop.h"

#include <QLabel>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// Test names and failures show window names as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace frame_tests {

using converter::ConverterWindow;

inline const QStringList kWindows{QStringLiteral("frmLength"),   QStringLiteral("frmSquare"),
                                  QStringLiteral("frmLiquid"),   QStringLiteral("frmTemperature"),
                                  QStringLiteral("frmTime_Vel"), QStringLiteral("frmWeight")};
inline const QStringList kTracedWindows{QStringLiteral("frmTemperature"), QStringLiteral("frmTime_Vel"),
                                        QStringLiteral("frmWeight")};

// The trace source of a window, as the trace shows it; empty when untraced.
inline QString sourceOf(const QString& window)
{
    if (window == QLatin1String("frmTemperature"))
        return QStringLiteral("TEMPERAT");
    if (window == QLatin1String("frmTime_Vel"))
        return QStringLiteral("TIME_VEL");
    if (window == QLatin1String("frmWeight"))
        return QStringLiteral("WEIGHT");
    return {};
}

// A window of the shell, standing in for the real one: counts its loads.
class StandIn : public platform::Form {
public:
    explicit StandIn(const QString& name)
        : platform::Form(name, platform::BorderStyle::FixedDialog, 3000, 2000)
    {
    }
    static inline int loads = 0;

protected:
    void formLoad() override { ++loads; }
};

// A test desktop that also lets a test look around while the program waits
// in the font dialog, starts a program or ends.
class HookDesktop : public testing_support::TestDesktop {
public:
    std::function<void()> onFont, onStart, onEnd;

    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial, QWidget* parent) override
    {
        if (onFont)
            onFont();
        return TestDesktop::chooseFont(initial, parent);
    }
    void startProgram(const QString& path) override
    {
        if (onStart)
            onStart();
        TestDesktop::startProgram(path);
    }
    [[noreturn]] void endProgram() override
    {
        if (onEnd)
            onEnd();
        TestDesktop::endProgram();
    }
};

// What the error window showed before the test closed it.
struct ErrorShown {
    bool opened = false;
    QString number;
    QString text;
    QStringList rows;
};

class FrameTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        platform::setDesktop(&hooks);
        trace::resetForTests();
        converter::registerWindows();
        for (const char* name : {"frmAboutBox", "frmDewPoint", "frmHeatIndex", "frmWindChill"}) {
            const QString n = QString::fromLatin1(name);
            platform::registerForm(n, [n] { return new StandIn(n); });
        }
        StandIn::loads = 0;
        platform::clearClipboard();
    }
    void TearDown() override
    {
        trace::resetForTests();
        GuiTest::TearDown();
    }

    // Loads (if need be) and shows a converter window.
    static ConverterWindow& open(const QString& name)
    {
        ConverterWindow& w = ConverterWindow::window(name);
        w.showForm();
        return w;
    }

    // A right press on a panel, answered by choosing the item at `path`.
    void choose(ConverterWindow& w, const QStringList& path, QWidget* panel = nullptr)
    {
        hooks.choose(path);
        QTest::mousePress(panel ? panel : &w.toolBar(), Qt::RightButton);
    }

    // Runs `act`; if the error window opens meanwhile, records what it shows and closes it.
    static ErrorShown answeringErrorWindow(const std::function<void()>& act)
    {
        ErrorShown shown;
        testing_support::whenModal([&shown](QWidget* modal) {
            auto* ew = qobject_cast<trace::ErrorWindow*>(modal);
            if (!ew) {
                ADD_FAILURE() << "a modal window that is not the error window";
                modal->close();
                return;
            }
            shown.opened = true;
            shown.number = ew->lblErr()->text();
            shown.text = ew->lblErrMsg()->text();
            for (int i = 0; i < ew->lstStack()->count(); ++i)
                shown.rows << ew->lstStack()->item(i)->text();
            ew->cmdButtonClick(0);
        });
        act();
        return shown;
    }

    HookDesktop hooks;
};

// The window's buttons from left to right.
inline std::vector<platform::PictureButton*> buttonsLeftToRight(const ConverterWindow& w)
{
    std::vector<platform::PictureButton*> buttons;
    for (int i = 0; i < 4; ++i)
        buttons.push_back(&w.toolImage(i));
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace frame_tests
