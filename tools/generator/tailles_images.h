// Size of each river's overlay pictures, which the window's layout carries as they are.
#pragma once

#include <array>
#include <string_view>

#include "game/catalogue.h"
#include "map/geometrie.h"

namespace hydrelle::outils {

struct TailleImage {
    std::string_view radical;
    Size taille;
};

// In the catalogue's index order. A picture may be smaller than its layer or reach a few
// pixels beyond its right or bottom edge; its stroke always stays inside the layer.
inline constexpr std::array<TailleImage, NbRivieresCatalogue> TaillesImages{{
    {"Adour", {84, 56}},    {"Aisne", {106, 44}},  {"Allier", {52, 148}},  {"Ariege", {14, 44}},
    {"Aude", {54, 56}},     {"Baise", {12, 78}},   {"Cher", {100, 90}},    {"Creuse", {68, 84}},
    {"Dordogne", {142, 55}}, {"Doubs", {90, 56}},  {"Durance", {86, 90}},  {"Eure", {42, 60}},
    {"Garonne", {92, 142}}, {"GaveDePau", {58, 38}}, {"Indre", {86, 54}},  {"Isere", {90, 55}},
    {"Isle", {62, 40}},     {"Loir", {78, 53}},    {"Loire", {254, 194}},  {"Lot", {152, 29}},
    {"Maine", {3, 8}},      {"Marne", {126, 70}},  {"Mayenne", {28, 62}},  {"Meurthe", {52, 44}},
    {"Meuse", {56, 192}},   {"Moselle", {59, 164}}, {"Oise", {84, 76}},    {"Rhin", {74, 210}},
    {"Rhone", {148, 223}},  {"Saone", {58, 157}},  {"Sarthe", {42, 73}},   {"Seine", {188, 118}},
    {"Somme", {74, 32}},    {"Tarn", {124, 47}},   {"Vienne", {90, 102}},  {"Vilaine", {60, 42}},
    {"Yonne", {50, 86}},
}};

// Where a river's stroke may lie, in panel pixels: inside all three of its layers and inside
// its picture.
inline Rect zoneTrait(const Riviere& r, Size image) {
    const int gauche = r.rouge.left, haut = r.rouge.top;
    int largeur = image.width, hauteur = image.height;
    for (const Rect& c : {r.rouge, r.bleue, r.verte}) {
        largeur = largeur < c.width ? largeur : c.width;
        hauteur = hauteur < c.height ? hauteur : c.height;
    }
    return {gauche, haut, largeur, hauteur};
}

}  // namespace hydrelle::outils
