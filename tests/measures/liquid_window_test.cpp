// Conversions of frmLiquid.
#include "measures/liquid_window.h"

#include <gtest/gtest.h>
