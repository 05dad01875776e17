// Guards for the places where Qt calls into the program.
#pragma once

#include "platform/desktop.h"
#include "platform/errors.h"

#include <exception>
#include <utility>

namespace platform {

// Tells the user of a run-time error that no procedure trapped.
void reportUntrapped(const RuntimeError& error) noexcept;
void reportUnexpected(const char* what) noexcept;

// Runs an event procedure for Qt. A run-time error that the procedure did not
// trap ends the event with a message to the user; nothing unwinds into Qt and
// the program goes on.
template <class F>
void entry(F&& procedure) noexcept
{
    try {
        std::forward<F>(procedure)();
    } catch (const RuntimeError& error) {
        reportUntrapped(error);
    } catch (const ProgramEnded&) {
        // Only a test's desktop returns from ending the program.
    } catch (const std::exception& error) {
        reportUnexpected(error.what());
    } catch (...) {
        reportUnexpected("unknown error");
    }
}

} // namespace platform
