// Conversions of frmTemperature.
#include "measures/temperature_window.h"

#include <gtest/gtest.h>
