// Conversions of frmTime_Vel.
#include "measures/time_vel_window.h"

#include <gtest/gtest.h>
