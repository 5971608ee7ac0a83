// Device pixels to logical ones, with room for the rounding of a position divided by the ratio.
#include "map/echelle.h"

#include <cmath>

namespace hydrelle {

namespace {

// A position over the ratio, times the ratio again, can land a hair below a whole device pixel.
constexpr double Tolerance = 1e-6;

}  // namespace

int pixelLogique(double logique, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    const double appareil = std::floor(logique * ratio + Tolerance);
    return static_cast<int>(std::ceil((appareil + 0.5) / ratio - Tolerance)) - 1;
}

bool avecRendition(double ratio) { return ratio > 1; }

}  // namespace hydrelle
