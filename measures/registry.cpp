#include "measures/registry.h"

namespace measures {

void fillUnitsMenu(QMenu&, const QString&, UnitsHost&)
{
}

} // namespace measures
