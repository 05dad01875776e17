// Conversions of frmSquare.
#include "measures/square_window.h"

#include <gtest/gtest.h>
