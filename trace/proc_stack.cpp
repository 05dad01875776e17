// The procedure stack: one for the whole run, grown in steps of eight entries
// and never given back.
#include "trace/trace.h"
#include "trace/trace_p.h"

#include "platform/desktop.h"
#include "platform/errors.h"

#include <QList>

#include <limits>

namespace trace {

namespace {

// Capacity starts at kGrowth + 1 = 9 slots (slot 0 plus eight entries) and grows by kGrowth. For
// example, the ninth push finds depth 9 equal to size 9 and widens the list to 17.
constexpr int kGrowth = 8;

// procs.size() is the capacity. Entries sit at indices 1 to depth. Slots above depth keep stale
// strings until a later push overwrites them. ready stays false until the first push allocates.
struct ProcStackState {
    QList<QString> procs; // index 0 is never used
    std::int16_t depth = 0;
    bool ready = false;
};

// The one stack for the run. Only resetProcStack puts it back to its unallocated state.
ProcStackState g_stack;

// The text of the warning that pop shows when the entry on top is not the one being popped.
QString warningText(const QString& lastPush, const QString& thisPop)
{
    return QStringLiteral("Pertrace's procedure stack is out of sync.  Check the following procedures "
                          "for improperly paired PUSH_PROC and POP_PROC commands.\n"
                          "\n"
                          "Last Push:\n")
        + lastPush
        + QStringLiteral("\n"
                         "\n"
                         "This Pop:\n")
        + thisPop
        + QStringLiteral("\n"
                         "\n"
                         "A re-sync will be attempted.");
}

// The index of the topmost entry equal to `entry`, 0 when there is none. Reads
// the state afresh on every call: a box shown before may have let other
// procedures push and pop.
int findFromTop(const QString& entry)
{
    // Clamped to the last slot, so the scan stays in range even if depth exceeds the storage.
    // Before the first push, top is -1 and the loop does not run.
    const int top = std::min<int>(g_stack.depth, static_cast<int>(g_stack.procs.size()) - 1);
    for (int i = top; i >= 1; --i) {
        if (g_stack.procs[i] == entry)
            return i;
    }
    return 0;
}

// Every trace failure here names "ProcStack" as the procedure and passes -1 as the application
// number, so the box shows N/A for the application's error.
void reportFailure(const detail::Failure& failure, const QString& sourceFile, const QString& label)
{
    ReportInternalError(failure.number, failure.text, QStringLiteral("ProcStack"), -1, QString(),
                        sourceFile, label);
}

// Three separately trapped steps: allocate on first use, raise the depth, widen if needed. A
// failure in any step stops the push before the entry is stored.
void push(const QString& entry, const QString& sourceFile, const QString& label)
{
    if (const auto failure = detail::trapStep([&] {
            if (!g_stack.ready) {
                g_stack.procs = QList<QString>(kGrowth + 1);
                g_stack.depth = 0;
                g_stack.ready = true;
            }
        })) {
        reportFailure(*failure, sourceFile, label);
        return;
    }
    // A push the stack cannot take is refused whole: it never overwrites the
    // entry on top.
    if (const auto failure = detail::trapStep([&] {
            // The check comes before the increment, so at 32767 the depth stays unchanged and no
            // slot is touched.
            if (g_stack.depth == std::numeric_limits<std::int16_t>::max())
                platform::raiseError(platform::kErrOverflow);
            ++g_stack.depth;
        })) {
        reportFailure(*failure, sourceFile, label);
        return;
    }
    if (const auto failure = detail::trapStep([&] {
            if (g_stack.depth >= g_stack.procs.size())
                g_stack.procs.resize(g_stack.procs.size() + kGrowth);
        })) {
        // Undo the increment so depth never points past storage that failed to grow.
        --g_stack.depth;
        reportFailure(*failure, sourceFile, label);
        return;
    }
    g_stack.procs[g_stack.depth] = entry;
}

void pop(const QString& entry, const QString& sourceFile, const QString& label)
{
    // A pop on an empty stack is ignored. A negative depth is also forced back to 0.
    if (g_stack.depth < 1) {
        g_stack.depth = 0;
        return;
    }
    if (g_stack.procs[g_stack.depth] == entry) {
        --g_stack.depth;
        return;
    }
    // The top entry is copied before the box, because other procedures may push and pop while it
    // is shown.
    const QString lastPush = g_stack.procs[g_stack.depth];
    // A failure to show the warning is reported, but the re-sync below still runs.
    if (const auto failure = detail::trapStep([&] {
            platform::beep();
            platform::messageBox(platform::MsgIcon::Exclamation, QStringLiteral("- Pertrace Warning -"),
                                 warningText(lastPush, entry));
        }))
        reportFailure(*failure, sourceFile, label);
    // Re-sync on the stack as it stands now, not as it stood before the box.
    const int k = findFromTop(entry);
    // k - 1 drops the popped entry and everything above it. For example, with stack A,B,C, popping
    // B gives depth 1. If B is absent, the depth is left alone.
    if (k > 0)
        g_stack.depth = static_cast<std::int16_t>(k - 1);
}

// Unlike pop, this keeps the found entry on top. With stack A,B,C, syncing A gives depth 1. An
// absent entry changes nothing.
void sync(const QString& entry)
{
    const int k = findFromTop(entry);
    if (k > 0)
        g_stack.depth = static_cast<std::int16_t>(k);
}

// Slot 0 is an empty placeholder so indices match procs. copy is replaced only after the whole
// list is built, so a failure leaves it as it was.
void getStack(QStringList& copy)
{
    QStringList result;
    result.reserve(g_stack.depth + 1);
    result.append(QString());
    for (int i = 1; i <= g_stack.depth; ++i)
        result.append(g_stack.procs[i]);
    copy = std::move(result);
}

} // namespace

void ProcStack(std::int16_t operation, const QString& sourceFile, const QString& label,
               QStringList& copy)
{
    QString entry;
    // If formatting the entry fails, the operation is reported and skipped entirely.
    if (const auto failure = detail::trapStep([&] { entry = FormatProcLabel(sourceFile, label); })) {
        reportFailure(*failure, sourceFile, label);
        return;
    }
    switch (operation) {
    case PUSH_PROC:
        push(entry, sourceFile, label);
        break;
    case POP_PROC:
        pop(entry, sourceFile, label);
        break;
    case SYNC_PROC:
        sync(entry);
        break;
    case GET_STACK:
        if (const auto failure = detail::trapStep([&] { getStack(copy); }))
            reportFailure(*failure, sourceFile, label);
        break;
    default:
        break;
    }
}

void ProcStack(std::int16_t operation, const QString& sourceFile, const QString& label)
{
    QStringList unused;
    ProcStack(operation, sourceFile, label, unused);
}

// Calls getStack outside any trap, so a failure reaches the caller.
QStringList currentStack()
{
    QStringList copy;
    getStack(copy);
    copy.removeFirst();
    return copy;
}

int stackDepth()
{
    return g_stack.depth;
}

namespace detail {

// After a reset, the next push allocates nine slots again.
void resetProcStack()
{
    g_stack = ProcStackState();
}

} // namespace detail

} // namespace trace
