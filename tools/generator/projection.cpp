// The map's projection on PROJ: a pipeline for the cone, then a fixed similarity.
#include "projection.h"

#include <proj.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace hydrelle::outils {

namespace {

// Input is degrees, with x as longitude and y as latitude; the output is in km, with 0 at the
// cone's origin.
constexpr const char* Pipeline =
    "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
    "+step +proj=lcc +lat_0=46.5 +lon_0=3 +lat_1=49 +lat_2=44 +x_0=0 +y_0=0 +ellps=GRS80 +units=km";

// The rotation in radians, since std::cos and std::sin take radians.
constexpr double Rotation = 3.375 * std::numbers::pi / 180.0;
constexpr double EchelleX = 0.553725, DecalageX = 336.760;
// The y scale is negative because northing grows upward while pixel rows grow downward.
constexpr double EchelleY = -0.567216, DecalageY = 297.007;

}  // namespace

ProjectionCarte::ProjectionCarte() : contexte_(proj_context_create()), pipeline_(nullptr) {
    pipeline_ = proj_create(contexte_, Pipeline);
    if (!pipeline_) {
        // A throwing constructor does not run the destructor, so the context is released here.
        proj_context_destroy(contexte_);
        throw std::runtime_error("PROJ refuses the map's pipeline");
    }
}

ProjectionCarte::~ProjectionCarte() {
    proj_destroy(pipeline_);
    proj_context_destroy(contexte_);
}

PointF ProjectionCarte::pixel(LonLat p) const {
    const PJ_COORD km = proj_trans(pipeline_, PJ_FWD, proj_coord(p.lon, p.lat, 0, 0));
    const double x = km.xy.x, y = km.xy.y;
    // Rotates, then scales and offsets each axis. The origin (lon 3, lat 46.5) maps to km (0, 0),
    // and therefore to the pixel (336.760, 297.007).
    const double xr = std::cos(Rotation) * x - std::sin(Rotation) * y;
    const double yr = std::sin(Rotation) * x + std::cos(Rotation) * y;
    return {EchelleX * xr + DecalageX, EchelleY * yr + DecalageY};
}

// Shoelace formula: the modulo joins the last corner back to the first, and std::abs makes the
// result independent of winding. A unit square gives a sum of 2, so an area of 1. Fewer than three
// corners give 0.
double aire(const std::vector<PointF>& polygone) {
    double somme = 0;
    for (std::size_t i = 0; i < polygone.size(); ++i) {
        const PointF a = polygone[i], b = polygone[(i + 1) % polygone.size()];
        somme += a.x * b.y - b.x * a.y;
    }
    return std::abs(somme) / 2;
}

}  // namespace hydrelle::outils
