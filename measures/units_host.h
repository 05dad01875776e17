// What the measures need of the converter window that holds them.
#pragma once

#include "platform/currency.h"

#include <QString>

namespace measures {

class UnitsHost {
public:
    virtual ~UnitsHost() = default;

    virtual void setToolBarCaption(const QString& caption) = 0; // ToolBar: the measure title
    virtual void setSourceCaption(const QString& caption) = 0;  // Label2: the source unit
    virtual void setTargetCaption(const QString& caption) = 0;  // Label3: the target unit
    virtual QString valueText() const = 0;                      // Text1: the typed value
    virtual void setResultText(const QString& text) = 0;        // Text2: the shown number
    // The window-level result value of that name ("cyResult", "cyArea", ...),
    // 0 when the window loads.
    virtual platform::Currency& resultValue(const QString& name) = 0;
    // The window's source-file name for the trace, empty in an untraced window.
    virtual QString traceSource() const = 0;
};

} // namespace measures
