// Device pixels to logical ones, with room for the rounding of a position divided by the ratio.
#include "map/echelle.h"

#include <cmath>

#include "map/geometrie.h"

namespace hydrelle {

namespace {

// A position over the ratio, times the ratio again, can land a hair below a whole device pixel.
constexpr double Tolerance = 1e-6;

}  // namespace

int logiqueDeAppareil(double appareil, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    return static_cast<int>(std::ceil((appareil + 0.5) / ratio - Tolerance)) - 1;
}

int pixelLogique(double logique, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    return logiqueDeAppareil(std::floor(logique * ratio + Tolerance), ratio);
}

Point pixelSous(double x, double y, double ratio) { return {pixelLogique(x, ratio), pixelLogique(y, ratio)}; }

PixelsAppareil pixelsAppareil(int logique, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    PixelsAppareil p{static_cast<int>(std::floor(logique * ratio)) - 1, 0};
    while (logiqueDeAppareil(p.premier, ratio) < logique) ++p.premier;
    while (logiqueDeAppareil(p.premier + p.nombre, ratio) == logique) ++p.nombre;
    return p;
}

bool avecRendition(double ratio) { return ratio > 1; }

bool renditionRedessinee(double ratio) { return avecRendition(ratio) && ratio != EchelleRendition; }

}  // namespace hydrelle
