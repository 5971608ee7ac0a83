// The 37 river strokes: each course projected, made one pixel thin, fitted to its layers,
// ended at the coast and at its confluence, then painted onto the background.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "fond_carte.h"
#include "game/catalogue.h"

namespace hydrelle::outils {

struct TraitRiviere {
    std::vector<PointF> cours;   // the projected course, source to mouth
    std::vector<PointF> corrige; // the same after the local nudges, which the stroke follows
    std::vector<Point> chemin;   // the stroke as a path, source to mouth, panel pixels
    std::vector<Point> lac;      // lake pixels the stroke fills (the Rhone's Lake Geneva)
    Rect zone;                   // where the stroke may lie
    int rang = 0;                // place in the drawing order, receiving rivers first
    int coupesSource = 0;        // pixels trimmed at the source to stay inside the layers
    int coupesEmbouchure = 0;    // pixels dropped at the coast or the frame
    int coupesConfluent = 0;     // pixels dropped where an earlier river already runs
    int pousses = 0;             // pixels nudged back inside the layers
    int poussee = 0;             // the longest nudge, in pixels
    int ecartConfluent = 0;      // pixels added to reach the receiving river (-1: none within reach)
};

// Courses as read from rivers.txt: the pieces of each river in file order, by stem.
std::array<std::vector<Trace>, NbRivieresCatalogue> coursParRiviere(const std::vector<Trace>& traces);

// Draws every river onto `fond` and returns the strokes in catalogue order.
std::array<TraitRiviere, NbRivieresCatalogue> tracerRivieres(
    Fond& fond, const std::array<std::vector<Trace>, NbRivieresCatalogue>& cours, const ProjectionCarte& projection);

}  // namespace hydrelle::outils
