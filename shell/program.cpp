#include "shell/program.h"

namespace shell {

void registerWindows()
{
}

void start()
{
}

} // namespace shell
