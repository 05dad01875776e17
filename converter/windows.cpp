/*
 * Registers each window record under its name, with a factory that builds a ConverterWindow from
 * that record when the registry asks.
 */
#include "converter/windows.h"

#include "converter/converter_window.h"
#include "converter/window_records.h"
#include "platform/form.h"

namespace converter {

void registerWindows()
{
    for (const WindowRecord& record : windowRecords()) {
        const WindowRecord* r = &record;
        platform::registerForm(QString::fromLatin1(record.name), [r] { return new ConverterWindow(*r); });
    }
}

} // namespace converter
