// Placeholder keeper: push, pop and sync only, without reports. To be replaced
// by the full procedure stack and error window.
#include "trace/trace.h"

namespace trace {

namespace {
QStringList g_stack;
}

QString FormatProcLabel(const QString& sourceFile, const QString& label)
{
    if (label.startsWith(u'+') || label.startsWith(u'-'))
        return label.left(1) + sourceFile + u'(' + label.mid(1) + u')';
    return sourceFile + u'(' + label + u')';
}

void TraceCommand(std::int16_t code, std::int32_t, const QString&, const QString& sourceFile,
                  const QString& label)
{
    const QString e = FormatProcLabel(sourceFile, label);
    auto sync = [&] {
        const int k = g_stack.lastIndexOf(e);
        if (k >= 0)
            g_stack = g_stack.mid(0, k + 1);
    };
    switch (code) {
    case PUSH_PROC:
        g_stack << e;
        break;
    case POP_PROC:
        if (!g_stack.isEmpty() && g_stack.last() == e)
            g_stack.removeLast();
        break;
    case TRAP_PROC:
        sync();
        break;
    case SYNC_POP_PROC:
        sync();
        if (!g_stack.isEmpty() && g_stack.last() == e)
            g_stack.removeLast();
        break;
    default:
        break;
    }
}

QStringList currentStack()
{
    return g_stack;
}

void resetForTests()
{
    g_stack.clear();
}

} // namespace trace
