#include "converter/windows.h"

namespace converter {

void registerWindows()
{
}

} // namespace converter
