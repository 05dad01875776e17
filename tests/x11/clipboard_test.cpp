// Reading the clipboard and the primary selection from owners that answer
// slowly, in pieces, without end, or with something other than text.
#include "x11_fixture.h"
