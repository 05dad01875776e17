// The screen in twips, the unit of all window positions and sizes.
#pragma once

namespace platform {

struct ScreenMetrics {
    double width = 0;        // twips
    double height = 0;       // twips
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

// The primary screen, or the fake one a test has put in its place.
ScreenMetrics screen();

// Tests place windows on a screen of known size; nullptr-like reset with clearFakeScreen().
void setFakeScreen(const ScreenMetrics& metrics);
void clearFakeScreen();

inline int twipsToPixelsX(double twips) { return static_cast<int>(twips / screen().twipsPerPixelX + (twips >= 0 ? 0.5 : -0.5)); }
inline int twipsToPixelsY(double twips) { return static_cast<int>(twips / screen().twipsPerPixelY + (twips >= 0 ? 0.5 : -0.5)); }

} // namespace platform
