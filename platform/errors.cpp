/*
 * Maps run-time error numbers to their texts and builds the exceptions that carry them. errorText
 * scans one fixed table in order, and any number missing from it, zero and negatives included,
 * gets the generic text, so every number has one. raiseError builds a RuntimeError from the number
 * alone and takes its text from the table.
 */
#include "platform/errors.h"

#include <array>
#include <utility>

namespace platform {

namespace {

struct ErrorEntry {
    int number;
    const char* text;
};

// The one table of error texts.
constexpr std::array kErrors{
    ErrorEntry{3, "Return without GoSub"},
    ErrorEntry{5, "Invalid procedure call or argument"},
    ErrorEntry{6, "Overflow"},
    ErrorEntry{7, "Out of memory"},
    ErrorEntry{9, "Subscript out of range"},
    ErrorEntry{10, "This array is fixed or temporarily locked"},
    ErrorEntry{11, "Division by zero"},
    ErrorEntry{13, "Type mismatch"},
    ErrorEntry{14, "Out of string space"},
    ErrorEntry{28, "Out of stack space"},
    ErrorEntry{51, "Internal error"},
    ErrorEntry{52, "Bad file name or number"},
    ErrorEntry{53, "File not found"},
    ErrorEntry{70, "Permission denied"},
    ErrorEntry{75, "Path/File access error"},
    ErrorEntry{76, "Path not found"},
    ErrorEntry{91, "Object variable or With block variable not set"},
    ErrorEntry{94, "Invalid use of Null"},
    ErrorEntry{380, "Invalid property value"},
    ErrorEntry{424, "Object required"},
    ErrorEntry{438, "Object doesn't support this property or method"},
    ErrorEntry{521, "Can't open Clipboard"},
    ErrorEntry{32755, "Cancel was selected."},
};

constexpr const char* kOtherError = "Application-defined or object-defined error";

} // namespace

QString errorText(int number)
{
    for (const auto& e : kErrors) {
        if (e.number == number)
            return QString::fromLatin1(e.text);
    }
    // For example, 1000 matches no entry, so it gets this text.
    return QString::fromLatin1(kOtherError);
}

RuntimeError::RuntimeError(int number)
    : RuntimeError(number, errorText(number))
{
}

// what() is built once here, for example "53: File not found", so the pointer it returns lives as
// long as the error does.
RuntimeError::RuntimeError(int number, QString text)
    : m_number(number)
    , m_text(std::move(text))
    , m_what(std::to_string(number) + ": " + m_text.toStdString())
{
}

void raiseError(int number)
{
    throw RuntimeError(number);
}

} // namespace platform
