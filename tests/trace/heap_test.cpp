// A program that runs all day opens and closes thousands of error windows:
// each must leave the heap as it found it.
#include "trace_fixture.h"

#include "platform/form.h"
#include "support/heap.h"

#include <QPushButton>

using trace_tests::TraceTest;

namespace {

// One trapped error; its window is closed with its button as soon as it is on
// the screen, which it is once it has been painted.
void oneError()
{
    testing_support::whenShown([](QWidget* w) {
        auto* window = qobject_cast<trace::ErrorWindow*>(w);
        if (!window) {
            ADD_FAILURE() << "the modal window is not the error window";
            w->close();
            return;
        }
        window->cmdButton(0)->click();
    });
    trace::TraceCommand(trace::TRAP_PROC, 6, QString(), QStringLiteral("HEAP"), QStringLiteral("+Click"));
    platform::flushReleasedForms();
}

} // namespace

TEST_F(TraceTest, ThousandsOfErrorWindowsLeaveTheHeapAsItWas)
{
    if (!testing_support::kHeapFiguresHold)
        GTEST_SKIP() << "heap figures mean nothing under AddressSanitizer";
    const std::ptrdiff_t growth = testing_support::heapGrowth(300, 3000, oneError);
    EXPECT_LT(growth, 1 << 20) << "the heap grew by " << growth << " bytes over 3000 error windows";
}
