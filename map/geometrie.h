// Pixel geometry shared by the scene, the catalogue and the pictures.
#pragma once

namespace hydrelle {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left, top, width, height in panel pixels; holds x when left <= x < left + width.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool contient(Point p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace hydrelle
