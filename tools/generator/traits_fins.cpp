// Each fine stroke is a path through the blocks of the panel-sized stroke's pixels, in their
// order: in each block one or two device pixels, the path 8-connected and thin, chosen as a
// whole (dynamic programming over the blocks) to lie closest to the course with the fewest
// turns. The course is the polyline through the panel pixels' nearest course points where the
// course passes within reach, their centres elsewhere (where the stroke was pushed into its
// layers, carried to its confluence or cut at the coast).
#include "traits_fins.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace hydrelle::outils {

namespace {

// How far (in panel pixels, either axis) a stroke pixel's centre may lie from the course for
// the course to stand in for it. Below half a pixel the course would be followed only where
// the pixels already match it; much above, it would be followed into the neighbouring blocks,
// where the fine stroke may not go.
constexpr double PorteeCours = 0.75;

// Course segments searched around the last match: the course is followed in its order, so a
// meander passing close by later does not capture a pixel.
constexpr std::size_t ReculMax = 3, AvanceMax = 80;

// What a path pays, in squared device pixels of distance to the course, for each change of
// direction: more for a right angle (a zigzag, which looks jagged) than for an eighth of a
// turn (a bend, which a line of any slope needs now and then).
constexpr double CoutCoude = 0.15, CoutZigzag = 1.0;

// What a tributary's fine stroke pays for ending apart from its receiving river's, where the
// panel-sized strokes touch: a gap of a device pixel reads as a river that stops short.
constexpr double CoutEcart = 4.0;

PointF plusProche(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

double distance2(PointF a, PointF b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

std::vector<PointF> polyligne(const TraitRiviere& trait) {
    const auto& cours = trait.corrige;
    std::vector<PointF> sortie;
    std::size_t dernier = 0;
    bool trouve = false;
    for (const Point c : trait.chemin) {
        const PointF centre{double(c.x), double(c.y)};
        const std::size_t debut = trouve ? (dernier > ReculMax ? dernier - ReculMax : 0) : 0;
        const std::size_t fin = trouve ? std::min(cours.size(), dernier + AvanceMax) : cours.size();
        double meilleur = 1e18;
        PointF q = centre;
        std::size_t segment = dernier;
        for (std::size_t k = debut; k + 1 < fin; ++k) {
            const PointF r = plusProche(centre, cours[k], cours[k + 1]);
            const double d = distance2(centre, r);
            if (d < meilleur) meilleur = d, q = r, segment = k;
        }
        if (std::abs(q.x - centre.x) <= PorteeCours && std::abs(q.y - centre.y) <= PorteeCours) {
            sortie.push_back(q);
            dernier = segment;
            trouve = true;
        } else {
            sortie.push_back(centre);
        }
    }
    return sortie;
}

// The pixels a path may take in one block of 2 x 2, in order: any one of its pixels, or two of
// them (three would make a corner).
struct Option {
    Point pixels[2];
    int n;
    Point dernier() const { return pixels[n - 1]; }
};

std::vector<Option> options(Point bloc, int s) {
    std::vector<Point> dedans;
    for (int dy = 0; dy < s; ++dy)
        for (int dx = 0; dx < s; ++dx) dedans.push_back({bloc.x * s + dx, bloc.y * s + dy});
    std::vector<Option> sortie;
    for (const Point p : dedans) sortie.push_back({{p, p}, 1});
    for (const Point p : dedans)
        for (const Point q : dedans)
            if (ecart(p, q) == 1) sortie.push_back({{p, q}, 2});
    return sortie;
}

// The cost of turning at b on the way from a to c.
double coude(Point a, Point b, Point c) {
    const int ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    if (ux == vx && uy == vy) return 0;
    const int produit = ux * vx + uy * vy;
    return produit > 0 ? CoutCoude : CoutZigzag;
}

// What a path pays besides, for taking `pixels` (one or two, in order) in block j.
using Supplement = std::function<double(std::size_t j, const Option& pixels)>;

// The path through the blocks of `chemin`'s pixels that lies closest to `ligne` (one point
// per pixel of `chemin`, in device pixels). The state after block j is its option and the
// last pixel of block j - 1, which the turn at block j's last pixel needs.
std::vector<Point> cheminFin(const std::vector<Point>& chemin, const std::vector<PointF>& ligne, int s,
                             const Supplement& supplement) {
    const std::size_t n = chemin.size();
    constexpr double Infini = std::numeric_limits<double>::infinity();
    struct Etat {
        double cout = Infini;
        int option = -1, precedent = -1;  // back-pointer: option of block j - 1 and its own predecessor's slot
    };
    std::vector<std::vector<Option>> opts(n);
    // etats[j][o * (k + 1) + p]: option o of block j after the last pixel p of block j - 1 (p = k: none).
    std::vector<std::vector<Etat>> etats(n);
    const auto coutPixel = [&](std::size_t j, Point p) {
        const PointF c{double(p.x), double(p.y)};
        double d = distance2(c, ligne[j]);
        if (j > 0) d = std::min(d, distance2(c, plusProche(c, ligne[j - 1], ligne[j])));
        if (j + 1 < n) d = std::min(d, distance2(c, plusProche(c, ligne[j], ligne[j + 1])));
        return d;
    };
    const int k = s * s;
    const auto indiceDans = [s](Point p) { return (p.y % s) * s + p.x % s; };
    for (std::size_t j = 0; j < n; ++j) {
        opts[j] = options(chemin[j], s);
        etats[j].assign(opts[j].size() * static_cast<std::size_t>(k + 1), {});
    }
    for (std::size_t o = 0; o < opts[0].size(); ++o) {
        const Option& a = opts[0][o];
        const double c = coutPixel(0, a.pixels[0]) + (a.n == 2 ? coutPixel(0, a.pixels[1]) : 0) + supplement(0, a);
        etats[0][o * static_cast<std::size_t>(k + 1) + static_cast<std::size_t>(k)] = {c, -1, -1};
    }
    for (std::size_t j = 0; j + 1 < n; ++j) {
        for (std::size_t e = 0; e < etats[j].size(); ++e) {
            const Etat& depart = etats[j][e];
            if (depart.cout == Infini) continue;
            const Option& a = opts[j][e / static_cast<std::size_t>(k + 1)];
            const auto slot = static_cast<int>(e % static_cast<std::size_t>(k + 1));
            // The pixel before a's last one, if any.
            const bool avecAvant = a.n == 2 || slot < k;
            Point avant = a.pixels[0];
            if (a.n == 1 && slot < k) {
                const Option& pa = opts[j - 1][static_cast<std::size_t>(depart.option)];
                avant = pa.dernier();
            }
            for (std::size_t o = 0; o < opts[j + 1].size(); ++o) {
                const Option& b = opts[j + 1][o];
                if (ecart(a.dernier(), b.pixels[0]) != 1) continue;
                bool mince = true;
                for (int x = 0; x < a.n; ++x)
                    for (int y = 0; y < b.n; ++y)
                        if (!(x == a.n - 1 && y == 0) && ecart(a.pixels[x], b.pixels[y]) <= 1) mince = false;
                if (!mince) continue;
                double c = depart.cout + coutPixel(j + 1, b.pixels[0]) + supplement(j + 1, b);
                if (b.n == 2) c += coutPixel(j + 1, b.pixels[1]) + coude(a.dernier(), b.pixels[0], b.pixels[1]);
                if (avecAvant) c += coude(avant, a.dernier(), b.pixels[0]);
                Etat& suivant = etats[j + 1][o * static_cast<std::size_t>(k + 1) + static_cast<std::size_t>(indiceDans(a.dernier()))];
                if (c < suivant.cout) suivant = {c, static_cast<int>(e / static_cast<std::size_t>(k + 1)), slot};
            }
        }
    }
    std::size_t meilleur = 0;
    for (std::size_t e = 1; e < etats[n - 1].size(); ++e)
        if (etats[n - 1][e].cout < etats[n - 1][meilleur].cout) meilleur = e;
    if (etats[n - 1][meilleur].cout == Infini) throw std::runtime_error("no thin path through the blocks");
    std::vector<Point> sortie;
    std::size_t e = meilleur;
    for (std::size_t j = n; j-- > 0;) {
        const Option& a = opts[j][e / static_cast<std::size_t>(k + 1)];
        for (int x = a.n; x-- > 0;) sortie.push_back(a.pixels[x]);
        const Etat& etat = etats[j][e];
        if (j > 0) e = static_cast<std::size_t>(etat.option) * static_cast<std::size_t>(k + 1) + static_cast<std::size_t>(etat.precedent);
    }
    std::reverse(sortie.begin(), sortie.end());
    return sortie;
}

Point bloc(Point p, int s) { return {p.x / s, p.y / s}; }  // device pixels are never negative here

}  // namespace

std::array<TraitFin, NbRivieresCatalogue> tracerTraitsFins(Fond& fondFin, const Fond& fond,
                                                          const std::array<TraitRiviere, NbRivieresCatalogue>& traits) {
    const int s = fondFin.echelle;
    if (s != 2) throw std::invalid_argument("fine strokes are drawn at twice the panel's resolution only");
    std::array<TraitFin, NbRivieresCatalogue> fins;
    // Receiving rivers first, as the panel-sized strokes were drawn, so that a tributary can end
    // beside the fine stroke of the river its stroke ends beside.
    std::array<std::size_t, NbRivieresCatalogue> ordre;
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return traits[a].rang < traits[b].rang; });
    Grille<int> panneau(LargeurCarte, HauteurCarte, 0), fin(fondFin.terrain.largeur, fondFin.terrain.hauteur, 0);
    for (std::size_t i = 0; i < traits.size(); ++i)
        for (const Point p : traits[i].chemin) panneau[p] = static_cast<int>(i) + 1;
    // Where each tributary meets the river drawn before it: its last pixel, beside that river's stroke.
    struct Confluent {
        std::size_t affluent, receveur;
        Point bout;
    };
    std::vector<Confluent> confluents;
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const Point bout = traits[i].chemin.back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Point q{bout.x + dx, bout.y + dy};
                if (!panneau.dedans(q) || panneau[q] == 0) continue;
                const auto j = static_cast<std::size_t>(panneau[q] - 1);
                const bool deja = std::any_of(confluents.begin(), confluents.end(),
                                              [&](const Confluent& c) { return c.affluent == i && c.receveur == j; });
                if (j != i && traits[j].rang < traits[i].rang && !deja) confluents.push_back({i, j, bout});
            }
    }
    // Within one device pixel of block b.
    const auto pres = [s](Point p, Point b) {
        return p.x >= b.x * s - 1 && p.x <= b.x * s + s && p.y >= b.y * s - 1 && p.y <= b.y * s + s;
    };
    for (const std::size_t i : ordre) {
        std::vector<PointF> ligne;
        for (const PointF p : polyligne(traits[i])) ligne.push_back(versEchelle(p, s));
        const auto& chemin = traits[i].chemin;
        // A receiving river comes near the tributary's last block in the block of its own that
        // neighbours it (by a side if it can), and the tributary ends beside the receiving one.
        std::vector<std::pair<std::size_t, Point>> rendezVous;
        for (const Confluent& c : confluents) {
            if (c.receveur != i) continue;
            std::size_t meilleur = chemin.size();
            bool parCote = false;
            for (std::size_t j = 0; j < chemin.size(); ++j) {
                if (ecart(chemin[j], c.bout) != 1) continue;
                const bool cote = chemin[j].x == c.bout.x || chemin[j].y == c.bout.y;
                if (meilleur == chemin.size() || (cote && !parCote)) meilleur = j, parCote = cote;
            }
            rendezVous.push_back({meilleur, c.bout});
        }
        std::vector<std::size_t> receveurs;
        for (const Confluent& c : confluents)
            if (c.affluent == i) receveurs.push_back(c.receveur + 1);
        const auto supplement = [&](std::size_t j, const Option& o) {
            double c = 0;
            for (const auto& [bloc, bout] : rendezVous)
                if (bloc == j && !pres(o.pixels[0], bout) && !pres(o.dernier(), bout)) c += CoutEcart;
            if (j + 1 == chemin.size() && !receveurs.empty()) {
                bool touche = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Point q{o.dernier().x + dx, o.dernier().y + dy};
                        touche = touche || (fin.dedans(q) && std::find(receveurs.begin(), receveurs.end(),
                                                                       static_cast<std::size_t>(fin[q])) != receveurs.end());
                    }
                if (!touche) c += CoutEcart;
            }
            return c;
        };
        fins[i].chemin = cheminFin(chemin, ligne, s, supplement);
        for (const Point p : fins[i].chemin) fin[p] = static_cast<int>(i) + 1;
        if (!estAmincie(fins[i].chemin))
            throw std::runtime_error("the fine stroke of " + std::string(catalogue()[i].radical) + " is not a thin line");
        // The map shows the river line where the panel-sized map does: not across Lake Geneva.
        for (const Point p : fins[i].chemin)
            if (fond.terrain[bloc(p, s)] == Terrain::Riviere) fondFin.terrain[p] = Terrain::Riviere;
    }
    // Lake Geneva, which the Rhone's overlays fill: the lake of the finer map, within the blocks
    // of the Rhone's own pixels; a block of the lake that the finer lake misses is filled whole.
    for (std::size_t i = 0; i < traits.size(); ++i) {
        if (traits[i].lac.empty()) continue;
        Grille<std::uint8_t> rhone(LargeurCarte, HauteurCarte, 0), pris(fondFin.terrain.largeur, fondFin.terrain.hauteur, 0);
        for (const Point p : traits[i].chemin) rhone[p] = 1;
        for (const Point p : traits[i].lac) rhone[p] = 1;
        for (const Point p : fins[i].chemin) pris[p] = 1;
        for (const Point p : fondFin.leman)
            if (rhone[bloc(p, s)] != 0 && !pris[p]) fins[i].lac.push_back(p), pris[p] = 1;
        for (const Point q : traits[i].lac) {
            bool vu = false;
            for (int k = 0; k < s * s; ++k) vu = vu || pris[{q.x * s + k % s, q.y * s + k / s}];
            if (vu) continue;
            for (int k = 0; k < s * s; ++k) fins[i].lac.push_back({q.x * s + k % s, q.y * s + k / s});
        }
    }
    return fins;
}

}  // namespace hydrelle::outils
