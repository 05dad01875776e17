// Details shared by the trace's own files.
#pragma once

#include "platform/desktop.h"
#include "platform/errors.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <new>
#include <optional>

namespace trace::detail {

// A failure met by one step of the trace's own work.
struct Failure {
    std::int32_t number;
    QString text;
};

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
    } catch (const platform::RuntimeError& error) {
        return Failure{error.number(), error.text()};
    } catch (const std::bad_alloc&) {
        return Failure{platform::kErrOutOfMemory, platform::errorText(platform::kErrOutOfMemory)};
    } catch (...) {
        return Failure{platform::kErrInvalidCall, platform::errorText(platform::kErrInvalidCall)};
    }
}

void resetProcStack();
void resetErrorWindow();

} // namespace trace::detail
