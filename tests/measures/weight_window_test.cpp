// Conversions of frmWeight.
#include "measures/weight_window.h"

#include <gtest/gtest.h>
