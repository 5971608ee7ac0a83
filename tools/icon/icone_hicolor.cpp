// Draws the hicolor icons on a grid of samples, several per pixel above 32 pixels, then
// averages the samples of each pixel.
#include "icone_hicolor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "extraits.h"
#include "game/catalogue.h"
#include "trame.h"
#include "traits_rivieres.h"

namespace hydrelle::outils {

namespace {

struct Couleur {
    std::uint8_t r, g, b, a;
};

// The flag's colours rather than the carried icon's 16-colour palette: a PNG is not bound to it.
constexpr Couleur Bleu{0, 85, 164, 255};
constexpr Couleur Blanc{255, 255, 255, 255};
constexpr Couleur Rouge{239, 65, 53, 255};
constexpr Couleur Trait{0, 0, 0, 255};
constexpr Couleur Ombre{0, 0, 0, 96};
constexpr Couleur Vide{0, 0, 0, 0};
// The map's sea and lakes.
constexpr Couleur Mer{166, 202, 240, 255};

// How a size is drawn, in pixels of the icon.
struct Style {
    int echantillons;  // samples per pixel along each side
    int marge;         // empty pixels around the drawing
    double trait;      // width of the outline, half inside and half outside the land
    double riviere;    // width of a river
    int ombre;         // the shadow lies this far right and down
};

Style style(int n) {
    if (n <= 32) {
        // Whole pixels: a one-pixel outline round the land and a one-pixel shadow. Rivers one
        // pixel wide would cut a land of 13 to 29 pixels into black crumbs, and anti-aliased
        // they turn it grey, so the bands alone remain.
        return {1, 0, 1, 0, 1};
    }
    return {8, n >= 64 ? n / 16 : 1, std::max(1.0, n / 64.0), std::max(1.0, n / 80.0), std::max(1, n / 32)};
}

// Marks the samples within `rayon` of the segment ab (all in sample units).
void segmentEpais(Grille<std::uint8_t>& masque, PointF a, PointF b, double rayon) {
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - rayon)));
    const int x1 = std::min(masque.largeur - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + rayon)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - rayon)));
    const int y1 = std::min(masque.hauteur - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + rayon)));
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - a.x - t * dx, ey = y - a.y - t * dy;
            if (ex * ex + ey * ey <= rayon * rayon) masque[{x, y}] = 1;
        }
    }
}

}  // namespace

DessinFrance lireDessinFrance(const std::filesystem::path& geo, const ProjectionCarte& projection) {
    DessinFrance dessin;
    double plusGrande = 0;
    for (const Trace& t : lireExtrait(geo / "country-FR.txt")) {
        std::vector<PointF> polygone;
        for (const LonLat p : t.points) polygone.push_back(projection.pixel(p));
        const double a = aire(polygone);
        if (a > plusGrande) {
            plusGrande = a;
            dessin.continent = std::move(polygone);
        }
    }
    if (dessin.continent.size() < 3) throw std::runtime_error("country-FR.txt holds no mainland");

    const auto cours = coursParRiviere(lireExtrait(geo / "rivers.txt"));
    for (const Riviere& r : catalogue()) {
        if (r.nbEtiquettes < 2) continue;
        for (const Trace& t : cours[static_cast<std::size_t>(r.index - 1)]) {
            std::vector<PointF> ligne;
            for (const LonLat p : t.points) ligne.push_back(projection.pixel(p));
            dessin.fleuves.push_back(std::move(ligne));
        }
    }
    return dessin;
}

ImageRgba dessinerIconeHicolor(const DessinFrance& dessin, int n) {
    if (n < 8 || n > 1024) throw std::invalid_argument("icon size out of range: " + std::to_string(n));
    const Style s = style(n);
    const int e = s.echantillons;
    const int cote = n * e;

    // The frame: the mainland, scaled alike across and down, fills the icon less its margin,
    // the outline's outer half and the shadow's offset.
    double gauche = 1e9, haut = 1e9, droite = -1e9, bas = -1e9;
    for (const PointF p : dessin.continent) {
        gauche = std::min(gauche, p.x), droite = std::max(droite, p.x);
        haut = std::min(haut, p.y), bas = std::max(bas, p.y);
    }
    const double bord = e == 1 ? 1 : s.trait / 2;
    const double place = n - 2 * s.marge - 2 * bord - s.ombre;
    const double echelle = place / std::max(droite - gauche, bas - haut);
    const double ox = s.marge + bord + (place - (droite - gauche) * echelle) / 2;
    const double oy = s.marge + bord + (place - (bas - haut) * echelle) / 2;
    // Sample (i, j) stands for the point ((i + 0.5) / e, (j + 0.5) / e) of the icon, and the
    // fill tests samples at integer coordinates.
    auto versEchantillons = [&](PointF p) {
        return PointF{((p.x - gauche) * echelle + ox) * e - 0.5, ((p.y - haut) * echelle + oy) * e - 0.5};
    };
    std::vector<PointF> continent;
    for (const PointF p : dessin.continent) continent.push_back(versEchantillons(p));

    const Grille<std::uint8_t> terre = interieur(cote, cote, {continent});
    Grille<std::uint8_t> trait(cote, cote, 0), riviere(cote, cote, 0);
    if (e == 1) {
        // Outside pixels that touch the land, corners included.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                if (terre[{x, y}]) continue;
                for (int dy = -1; dy <= 1 && !trait[{x, y}]; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (terre.dedans({x + dx, y + dy}) && terre[{x + dx, y + dy}]) {
                            trait[{x, y}] = 1;
                            break;
                        }
            }
    } else {
        for (std::size_t i = 0; i < continent.size(); ++i)
            segmentEpais(trait, continent[i], continent[(i + 1) % continent.size()], s.trait * e / 2);
        for (const auto& ligne : dessin.fleuves)
            for (std::size_t i = 0; i + 1 < ligne.size(); ++i)
                segmentEpais(riviere, versEchantillons(ligne[i]), versEchantillons(ligne[i + 1]), s.riviere * e / 2);
    }

    // Bands split the land's own width in three, on whole pixels so that their edges stay sharp.
    const double xg = ox, xd = ox + (droite - gauche) * echelle;
    const int bande1 = static_cast<int>(std::lround(xg + (xd - xg) / 3)) * e;
    const int bande2 = static_cast<int>(std::lround(xg + 2 * (xd - xg) / 3)) * e;
    const int decalage = s.ombre * e;
    auto silhouette = [&](int x, int y) {
        return x >= 0 && y >= 0 && (terre[{x, y}] || trait[{x, y}]);
    };
    auto couleur = [&](int x, int y) {
        if (trait[{x, y}]) return Trait;
        if (terre[{x, y}]) return riviere[{x, y}] ? Trait : x < bande1 ? Bleu : x < bande2 ? Blanc : Rouge;
        if (silhouette(x - decalage, y - decalage)) return Ombre;
        return Vide;
    };

    ImageRgba image;
    image.taille = n;
    image.rgba.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4);
    const int total = e * e * 255;
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            // Premultiplied sums, then back to straight alpha, rounded to nearest.
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < e; ++j)
                for (int i = 0; i < e; ++i) {
                    const Couleur c = couleur(px * e + i, py * e + j);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            auto canal = [a](int somme) { return static_cast<std::uint8_t>(a == 0 ? 0 : (2 * somme + a) / (2 * a)); };
            image.rgba.insert(image.rgba.end(),
                              {canal(r), canal(g), canal(b), static_cast<std::uint8_t>((2 * a * 255 + total) / (2 * total))});
        }
    }
    return image;
}

ImageRgba dessinerIconeMasquable(const DessinFrance& dessin, int n) {
    if (n < 8 || n > 1024) throw std::invalid_argument("icon size out of range: " + std::to_string(n));
    // A square of side c centred in the icon lies inside the circle when its half-diagonal,
    // c / sqrt(2), is at most the circle's radius.
    const int c = static_cast<int>(std::floor(2 * RayonZoneSure * n / std::sqrt(2.0)));
    const ImageRgba dedans = dessinerIconeHicolor(dessin, c);
    const int o = (n - c) / 2;
    ImageRgba image;
    image.taille = n;
    image.rgba.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            if (x >= o && y >= o && x < o + c && y < o + c) {
                const auto i = 4 * (static_cast<std::size_t>(y - o) * static_cast<std::size_t>(c) +
                                    static_cast<std::size_t>(x - o));
                r = dedans.rgba[i], g = dedans.rgba[i + 1], b = dedans.rgba[i + 2], a = dedans.rgba[i + 3];
            }
            // Straight alpha over the opaque sea, rounded to nearest.
            auto sur = [a](int avant, int fond) {
                return static_cast<std::uint8_t>((avant * a + fond * (255 - a) + 127) / 255);
            };
            image.rgba.insert(image.rgba.end(), {sur(r, Mer.r), sur(g, Mer.g), sur(b, Mer.b), 255});
        }
    return image;
}

}  // namespace hydrelle::outils
