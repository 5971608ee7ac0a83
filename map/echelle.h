// Screens of finer pixels than the map's: which logical pixel a device pixel shows, and which
// pictures are drawn there. Shared by every front end, so the pointer reads the same pixel on
// the desktop and in the browser.
#pragma once

#include "map/geometrie.h"

namespace hydrelle {

// The logical pixel shown by the device pixel under an unrounded logical position, at `ratio`
// device pixels per logical pixel. The device pixel is the one whose square holds the position;
// it shows the logical pixel its centre falls in, as a painter draws it, and a centre falling
// exactly on the border of two logical pixels (ratios 1.25, 1.5, 1.75) shows the first of them.
int pixelLogique(double logique, double ratio);

// The logical pixel of the map shown by the device pixel under an unrounded logical position:
// the one pixel a front end passes to the window for a pointer event, on either axis.
Point pixelSous(double x, double y, double ratio);

// The logical pixel a whole device pixel shows, by the same rule.
int logiqueDeAppareil(double appareil, double ratio);

// The other way round, on one axis: the device pixels that show logical pixel `logique`, by
// the same rule, [premier, premier + nombre). At least one for a ratio of 1 or more.
struct PixelsAppareil {
    int premier = 0;
    int nombre = 0;
};
PixelsAppareil pixelsAppareil(int logique, double ratio);

// The renditions' resolution: twice the map's.
inline constexpr double EchelleRendition = 2;

// Whether a layer is drawn from its rendition at twice the resolution at this ratio rather
// than from the picture the game reads: above 1.
bool avecRendition(double ratio);

// Whether, drawn from its rendition, a layer is redrawn for the device (rendition_appareil)
// rather than shown as it is: at every ratio above 1 but the rendition's own. Scaled smoothly
// instead, a device pixel would show two logical pixels and could light up where the pointer
// reads another.
bool renditionRedessinee(double ratio);

}  // namespace hydrelle
