// Run-time errors: a number and the platform's text for it.
#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// Error numbers the program raises or meets.
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrSubscript = 9;
inline constexpr int kErrDivisionByZero = 11;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInternal = 51;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrNoSuchProperty = 438;
inline constexpr int kErrClipboard = 521;
inline constexpr int kErrDialogCancelled = 32755;

// The platform's text for an error number; every number has one.
QString errorText(int number);

// A run-time error. It travels as a C++ exception from where it arises to the
// nearest trap; it must never unwind through Qt's event dispatch (see entry.h).
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString text);

    int number() const noexcept { return m_number; }
    const QString& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number;
    QString m_text;
    std::string m_what;
};

[[noreturn]] void raiseError(int number);

} // namespace platform
