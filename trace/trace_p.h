// Details shared by the trace's own files.
#pragma once

#include "trace/trace.h"

#include "platform/desktop.h"
#include "platform/errors.h"

#include <QString>

#include <exception>
#include <optional>

namespace trace::detail {

// Runs one step of the trace's own work under its trap: a failure comes back
// as a number and text so that the caller can report it and go on. Ending the
// program is no failure and passes through.
template <class Step>
std::optional<Failure> trapStep(Step&& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const platform::ProgramEnded&) {
        throw;
    } catch (...) {
        return failureOf(std::current_exception(), platform::kErrInvalidCall);
    }
}

void resetProcStack();
void resetErrorWindow();

} // namespace trace::detail
