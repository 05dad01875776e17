// The program's windows under a window manager: the native window a form keeps
// for its life, and where its boxes stand.
#include "x11_fixture.h"

#include "platform/form.h"

using namespace x11_testing;

TEST_F(X11Test, RunsOnTheServersOwnScreen)
{
    EXPECT_FALSE(x.screenSize().isEmpty());
}
