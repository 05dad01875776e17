// The fixture of the trace's tests: a fresh stack and error-window state on
// the test desktop.
#pragma once

#include "trace/error_window.h"
#include "trace/trace.h"

#include "support/test_desktop.h"

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace trace_tests {

class TraceTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        trace::resetForTests();
    }
    void TearDown() override
    {
        trace::setShowErrorStepHookForTests({});
        trace::resetForTests();
        GuiTest::TearDown();
    }

    static void push(const char* file, const char* label)
    {
        trace::TraceCommand(trace::PUSH_PROC, 0, QString(), QString::fromLatin1(file), QString::fromLatin1(label));
    }
    static void pop(const char* file, const char* label)
    {
        trace::TraceCommand(trace::POP_PROC, 0, QString(), QString::fromLatin1(file), QString::fromLatin1(label));
    }
};

} // namespace trace_tests
