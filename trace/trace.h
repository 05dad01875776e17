// The procedure trace: one stack of the traced procedures running now, kept
// through TraceCommand, and the error window that a trapped error opens.
#pragma once

#include "platform/desktop.h"
#include "platform/errors.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <utility>

namespace trace {

// Command codes of TraceCommand and operations of ProcStack.
inline constexpr std::int16_t TRAP_PROC = 1;
inline constexpr std::int16_t PUSH_PROC = 2;
inline constexpr std::int16_t POP_PROC = 3;
inline constexpr std::int16_t SYNC_PROC = 4;
inline constexpr std::int16_t SYNC_POP_PROC = 5;
inline constexpr std::int16_t GET_STACK = 6;

// The only routine traced procedures call. Codes other than 1, 2, 3 and 5 are ignored.
void TraceCommand(std::int16_t code, std::int32_t errorNumber, const QString& text,
                  const QString& sourceFile, const QString& label);

// The stack entry of a procedure: "+FRMFLOAT(ToolImage_Click)", "-KORVAL(CenterForm)".
QString FormatProcLabel(const QString& sourceFile, const QString& label);

// The stack as it stands, oldest entry first (what GET_STACK copies, without index 0).
QStringList currentStack();
// The number of entries on the stack.
int stackDepth();

// The keeper of the stack: PUSH_PROC, POP_PROC (with the out-of-sync warning
// and a re-sync when the entry is not on top), SYNC_PROC (unwinds down to the
// topmost occurrence of the entry, which stays on top) and GET_STACK (fills
// `copy` with the entries at indices 1 to the depth; index 0 stays empty).
// Other operations are ignored.
void ProcStack(std::int16_t operation, const QString& sourceFile, const QString& label,
               QStringList& copy);
void ProcStack(std::int16_t operation, const QString& sourceFile, const QString& label);

// What FindProc finds in a copy made by GET_STACK: the copy's highest index
// (the Origin) and the index of the topmost entry of the procedure (the Trap),
// 0 when it is not there.
struct ProcIndices {
    std::int16_t top = 0;
    std::int16_t found = 0;
};
ProcIndices FindProc(const QString& sourceFile, const QString& label, const QStringList& copy);

// The name of the error window.
inline constexpr const char* kErrorWindowName = "frmPertrace";
// Makes the error window known by its name (ShowError does it on its own too).
void registerErrorWindow();

// Reports a trapped error. The first error opens the modal error window and
// returns when the user has closed it; an error that arrives while that window
// is open becomes a row of its cascade list and returns at once.
void ShowError(std::int32_t number, const QString& message, const QString& sourceFile,
               const QString& label);
// True from the start of a first error's ShowError until its window is gone.
bool errorWindowBusy();

// Tells the user of a failure inside the trace itself, with the application's
// error that was being handled (a negative application number: none), and
// returns when the box is closed.
void ReportInternalError(std::int32_t traceNumber, const QString& traceText,
                         const QString& traceProcedure, std::int32_t appNumber,
                         const QString& appText, const QString& sourceFile,
                         const QString& label);

namespace detail {

// A failure as a run-time error's number and text.
struct Failure {
    std::int32_t number;
    QString text;
};
// The number and text of what was thrown: a run-time error as it is, running
// out of memory as error 7, anything else as `otherNumber`.
Failure failureOf(std::exception_ptr error, std::int32_t otherNumber);

// Pops a "+" procedure's entry when it goes out of scope, whichever way the
// procedure is left; nothing it meets there escapes.
class PopOnExit {
public:
    PopOnExit(const QString& sourceFile, const QString& label)
        : m_sourceFile(sourceFile)
        , m_label(label)
    {
    }
    ~PopOnExit();
    PopOnExit(const PopOnExit&) = delete;
    PopOnExit& operator=(const PopOnExit&) = delete;
    // The procedure has already popped its entry (the program is ending).
    void release() noexcept { m_armed = false; }

private:
    const QString& m_sourceFile;
    const QString& m_label;
    bool m_armed = true;
};

} // namespace detail

// A "+" procedure: pushes its entry, runs the body, pops on every way out; an
// error in the body is reported with TRAP_PROC and ends only this procedure,
// whose caller goes on as after a normal return. Ending the program inside the
// body never comes back here (a test's desktop throws ProgramEnded, which
// passes through: the body has popped its entry before ending).
template <class Body>
void plusProc(const QString& sourceFile, const QString& label, Body&& body)
{
    TraceCommand(PUSH_PROC, 0, QString(), sourceFile, label);
    detail::PopOnExit pop(sourceFile, label);
    std::exception_ptr error;
    try {
        std::forward<Body>(body)();
    } catch (const platform::ProgramEnded&) {
        pop.release();
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // Whatever else leaves the body is the platform's internal error.
        const detail::Failure trapped = detail::failureOf(error, platform::kErrInternal);
        TraceCommand(TRAP_PROC, trapped.number, trapped.text, sourceFile, label);
    }
}

// A "-" procedure: pushes its entry, runs the body and leaves with
// SYNC_POP_PROC. It traps nothing: an error passes to the caller with this
// procedure's entry still on the stack.
template <class Body>
void minusProc(const QString& sourceFile, const QString& label, Body&& body)
{
    TraceCommand(PUSH_PROC, 0, QString(), sourceFile, label);
    std::forward<Body>(body)();
    TraceCommand(SYNC_POP_PROC, 0, QString(), sourceFile, label);
}

// Leaves a "+" procedure just before the program ends: pops its entry.
inline void popBeforeEnd(const QString& sourceFile, const QString& label)
{
    TraceCommand(POP_PROC, 0, QString(), sourceFile, label);
}

// Runs an event procedure, traced as a "+" procedure when the window has a
// source-file name, untraced when it has none.
template <class Body>
void eventProc(const QString& sourceFileOrEmpty, const QString& label, Body&& body)
{
    if (sourceFileOrEmpty.isEmpty())
        std::forward<Body>(body)();
    else
        plusProc(sourceFileOrEmpty, label, std::forward<Body>(body));
}

// Forgets the whole stack and the error window's state (releasing a window
// still loaded). For tests only.
void resetForTests();

} // namespace trace
