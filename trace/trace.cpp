// The trace commands, the stack entries and the trace's internal-error box.
#include "trace/trace.h"
#include "trace/trace_p.h"

#include "platform/desktop.h"
#include "platform/errors.h"

#include <QtGlobal>

#include <new>

namespace trace {

// A leading sign moves in front of the file name. For example, "FRMFLOAT" with "+ToolImage_Click"
// gives "+FRMFLOAT(ToolImage_Click)". An unsigned label is wrapped as is.
QString FormatProcLabel(const QString& sourceFile, const QString& label)
{
    if (label.startsWith(u'+') || label.startsWith(u'-'))
        return label.left(1) + sourceFile + u'(' + label.mid(1) + u')';
    return sourceFile + u'(' + label + u')';
}

void TraceCommand(std::int16_t code, std::int32_t errorNumber, const QString& text,
                  const QString& sourceFile, const QString& label)
{
    switch (code) {
    case TRAP_PROC: {
        QString message = text;
        if (message.isEmpty()) {
            if (errorNumber < 1 || errorNumber > 32767) {
                message = QStringLiteral("<none>");
            } else {
                message = platform::errorText(errorNumber);
                if (!message.endsWith(u'.'))
                    message += u'.';
            }
        }
        // The window is shown while entries above the trapping procedure are still on the stack.
        // The sync afterwards unwinds to that procedure's entry, so its later pop matches without
        // a warning.
        ShowError(errorNumber, message, sourceFile, label);
        ProcStack(SYNC_PROC, sourceFile, label);
        break;
    }
    case PUSH_PROC:
    case POP_PROC:
        ProcStack(code, sourceFile, label);
        break;
    case SYNC_POP_PROC:
        // Syncing first drops entries left above this one, so the pop then finds its own entry on
        // top and shows no warning.
        ProcStack(SYNC_PROC, sourceFile, label);
        ProcStack(POP_PROC, sourceFile, label);
        break;
    default:
        break;
    }
}

ProcIndices FindProc(const QString& sourceFile, const QString& label, const QStringList& copy)
{
    ProcIndices result;
    const QString entry = FormatProcLabel(sourceFile, label);
    // For an empty copy, both top and found stay 0. For example, ["", A, B, A] searched for A
    // gives top 3 and found 3.
    const qsizetype top = copy.isEmpty() ? 0 : copy.size() - 1;
    result.top = static_cast<std::int16_t>(top);
    for (qsizetype i = top; i >= 1; --i) {
        if (copy[i] == entry) {
            result.found = static_cast<std::int16_t>(i);
            break;
        }
    }
    return result;
}

void ReportInternalError(std::int32_t traceNumber, const QString& traceText,
                         const QString& traceProcedure, std::int32_t appNumber,
                         const QString& appText, const QString& sourceFile, const QString& label)
{
    // The same rule of 50 dashes is under both headings.
    const QString rule(50, u'-');
    const bool noApp = appNumber < 0;
    const QStringList lines{
        QStringLiteral("Pertrace"),
        rule,
        QStringLiteral("Error: ") + QString::number(traceNumber),
        QString(),
        QStringLiteral("Explanation: ") + traceText,
        QString(),
        QStringLiteral("Procedure: ") + traceProcedure,
        QString(),
        QString(),
        QString(),
        QStringLiteral("Application"),
        rule,
        noApp ? QStringLiteral("Error: N/A") : QStringLiteral("Error: ") + QString::number(appNumber),
        QString(),
        noApp ? QStringLiteral("Explanation: N/A") : QStringLiteral("Explanation: ") + appText,
        QString(),
        QStringLiteral("Procedure: ") + FormatProcLabel(sourceFile, label),
    };
    platform::beep();
    platform::messageBox(platform::MsgIcon::Exclamation, QStringLiteral("- Pertrace Internal Error -"),
                         lines.join(u'\n'));
}

namespace detail {

Failure failureOf(std::exception_ptr error, std::int32_t otherNumber)
{
    // The exception is rethrown only to sort it by type. Only an unrecognised exception is logged
    // before it is mapped to otherNumber.
    try {
        std::rethrow_exception(error);
    } catch (const platform::RuntimeError& e) {
        return {e.number(), e.text()};
    } catch (const std::bad_alloc&) {
        return {platform::kErrOutOfMemory, platform::errorText(platform::kErrOutOfMemory)};
    } catch (const std::exception& e) {
        qWarning("unexpected failure: %s", e.what());
    } catch (...) {
        qWarning("unexpected failure");
    }
    return {otherNumber, platform::errorText(otherNumber)};
}

PopOnExit::~PopOnExit()
{
    // Released after the procedure has already popped its entry, so the entry is not popped a
    // second time.
    if (!m_armed)
        return;
    // The destructor is noexcept, so anything thrown from the pop would end the program; it is
    // swallowed here.
    try {
        TraceCommand(POP_PROC, 0, QString(), m_sourceFile, m_label);
    } catch (...) {
        // The stack keeper reports its own failures; nothing may leave here.
    }
}

} // namespace detail

void resetForTests()
{
    // Both halves of the trace's state are cleared, so each test starts with no window and an
    // unallocated stack.
    detail::resetErrorWindow();
    detail::resetProcStack();
}

} // namespace trace
