// Reading the X screen straight from the server, for the real-window helpers.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace hydrelle::essai {

struct Rgb {
    int r, g, b;
};

inline Rgb lire(XImage* image, int x, int y) {
    const unsigned long p = XGetPixel(image, x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// One channel (r, g or b) above the two others by half its range: a stroke of that colour,
// pure or smoothed over what lies beneath.
inline bool domine(Rgb c, char canal) {
    const int v = canal == 'r' ? c.r - std::max(c.g, c.b) : canal == 'g' ? c.g - std::max(c.r, c.b) : c.b - std::max(c.r, c.g);
    return v > 127;
}

}  // namespace hydrelle::essai
