// From longitude/latitude to pixels of the 582 x 604 map.
#pragma once

#include <vector>

#include "extraits.h"

struct PJconsts;
struct pj_ctx;

namespace hydrelle::outils {

struct PointF {
    double x = 0;
    double y = 0;
};

// The area of a polygon given by its corners in order, in square pixels.
double aire(const std::vector<PointF>& polygone);

// Lambert-93's cone (GRS80, standard parallels 44 and 49 N, origin 46.5 N 3 E) without its
// false easting and northing, in km, turned 3.375 degrees counter-clockwise and scaled into
// pixels. The constants were fitted by least squares so that each river lands on the layer
// rectangles the window places for it. Pixel centres sit on integer coordinates.
class ProjectionCarte {
public:
    ProjectionCarte();
    ~ProjectionCarte();
    ProjectionCarte(const ProjectionCarte&) = delete;
    ProjectionCarte& operator=(const ProjectionCarte&) = delete;

    PointF pixel(LonLat p) const;

private:
    pj_ctx* contexte_;
    PJconsts* pipeline_;
};

}  // namespace hydrelle::outils
