// The fixture of the shell's tests: the shell's windows registered, stand-ins
// for the six converter windows, a fresh procedure stack.
#pragma once

#include "shell/program.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "trace/trace.h"

#include "support/test_desktop.h"

#include <QMap>
#include <QStringList>

namespace shell_tests {

inline const QStringList kConverterNames{
    QStringLiteral("frmWeight"), QStringLiteral("frmLength"), QStringLiteral("frmLiquid"),
    QStringLiteral("frmTemperature"), QStringLiteral("frmTime_Vel"), QStringLiteral("frmSquare")};

// Stands in for a converter window: counts its loads and unloads, and keeps
// the procedure stack and the pointer its load saw.
class StandIn : public platform::Form {
public:
    struct Record {
        int loads = 0;
        int unloads = 0;
        QStringList stackAtLoad;
        int pointerAtLoad = -1;
    };
    static QMap<QString, Record>& records()
    {
        static QMap<QString, Record> r;
        return r;
    }

    explicit StandIn(const QString& name)
        : platform::Form(name, platform::BorderStyle::None, 5160, 1680)
    {
    }

protected:
    void formLoad() override
    {
        Record& r = records()[objectName()];
        ++r.loads;
        r.stackAtLoad = trace::currentStack();
        r.pointerAtLoad = platform::mousePointer();
    }
    void formUnload() override { ++records()[objectName()].unloads; }
};

class ShellTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        trace::resetForTests();
        shell::registerWindows();
        StandIn::records().clear();
        for (const QString& name : kConverterNames)
            platform::registerForm(name, [name] { return new StandIn(name); });
    }
    void TearDown() override
    {
        trace::resetForTests();
        GuiTest::TearDown();
    }
};

} // namespace shell_tests
