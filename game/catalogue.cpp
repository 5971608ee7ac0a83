// The catalogue as the window defines it. Three rivers (Baise, Eure, Isere) have overlays
// whose rectangles differ in one dimension; width 105 is the picture control's default size.
#include "game/catalogue.h"

#include <cassert>

namespace hydrelle {

namespace {

// One entry per river, in ascending index, so that each river sits at position index - 1;
// riviere() relies on this. Each rectangle is {left, top, width, height}: rouge, bleue and verte
// are the <stem>_R, _B and _V overlays. Garonne, Loire, Rhone and Seine have two name labels (stem
// plus 1 and 2) and nbEtiquettes 2. The other rivers keep an empty second label slot with
// nbEtiquettes 1, so a reader must stop at nbEtiquettes rather than walk the whole array. The last
// field is the question label's width.
constexpr std::array<Riviere, NbRivieresCatalogue> Catalogue{{
    {1, "Adour", "Adour", {141, 470, 89, 57}, {141, 470, 89, 57}, {141, 470, 89, 57}, {{{"Adour", {176, 456, 34, 13}, true}, {}}}, 1, "Où est l'Adour ?", 113},
    {2, "Aisne", "Aisne", {321, 99, 105, 46}, {321, 99, 105, 46}, {321, 99, 105, 46}, {{{"Aisne", {368, 108, 26, 13}, false}, {}}}, 1, "Où est l'Aisne ?", 110},
    {3, "Allier", "Allier", {332, 267, 57, 153}, {332, 267, 57, 153}, {332, 267, 57, 153}, {{{"Allier", {333, 320, 22, 13}, false}, {}}}, 1, "Où est l'Allier ?", 104},
    {4, "Ariege", "Ariège", {274, 490, 17, 49}, {274, 490, 17, 49}, {274, 490, 17, 49}, {{{"Ariege", {272, 512, 30, 13}, false}, {}}}, 1, "Où est l'Ariège ?", 116},
    {5, "Aude", "Aude", {303, 499, 57, 57}, {303, 499, 57, 57}, {303, 499, 57, 57}, {{{"Aude", {314, 512, 25, 13}, false}, {}}}, 1, "Où est l'Aude ?", 108},
    {6, "Baise", "Baïse", {222, 441, 17, 88}, {222, 441, 17, 89}, {222, 441, 17, 89}, {{{"Baise", {232, 480, 28, 13}, false}, {}}}, 1, "Où est la Baïse ?", 120},
    {7, "Cher", "Cher", {224, 248, 105, 97}, {224, 248, 105, 97}, {224, 248, 105, 97}, {{{"Cher", {288, 242, 22, 13}, false}, {}}}, 1, "Où est le Cher ?", 114},
    {8, "Creuse", "Creuse", {238, 268, 73, 89}, {238, 268, 73, 89}, {238, 268, 73, 89}, {{{"Creuse", {253, 312, 33, 13}, false}, {}}}, 1, "Où est la Creuse ?", 131},
    {9, "Dordogne", "Dordogne", {188, 357, 145, 57}, {188, 357, 145, 57}, {188, 357, 145, 57}, {{{"Dordogne", {230, 392, 56, 13}, true}, {}}}, 1, "Où est la Dordogne ?", 151},
    {10, "Doubs", "Doubs", {416, 213, 89, 60}, {416, 213, 89, 60}, {416, 213, 89, 60}, {{{"Doubs", {447, 246, 31, 13}, false}, {}}}, 1, "Où est le Doubs ?", 127},
    {11, "Durance", "Durance", {420, 375, 89, 89}, {420, 375, 89, 89}, {420, 375, 89, 89}, {{{"Durance", {480, 432, 41, 13}, false}, {}}}, 1, "Où est la Durance ?", 141},
    {12, "Eure", "Eure", {236, 128, 49, 65}, {236, 128, 49, 65}, {236, 128, 41, 65}, {{{"Eure", {246, 161, 22, 13}, false}, {}}}, 1, "Où est l'Eure ?", 104},
    {13, "Garonne", "Garonne", {186, 399, 97, 146}, {186, 399, 97, 146}, {186, 399, 97, 146}, {{{"Garonne1", {224, 552, 49, 13}, true}, {"Garonne2", {164, 421, 49, 13}, true}}}, 2, "Où est la Garonne ?", 143},
    {14, "GaveDePau", "Gave de Pau", {153, 483, 65, 41}, {153, 483, 65, 41}, {153, 483, 65, 41}, {{{"GaveDePau", {144, 496, 63, 13}, false}, {}}}, 1, "Où est le Gave De Pau ?", 175},
    {15, "Indre", "Indre", {220, 254, 89, 57}, {220, 254, 89, 57}, {220, 254, 89, 57}, {{{"Indre", {272, 267, 24, 13}, false}, {}}}, 1, "Où est l'Indre ?", 107},
    {16, "Isere", "Isère", {420, 332, 97, 57}, {420, 332, 89, 57}, {420, 332, 97, 57}, {{{"Isere", {450, 370, 23, 13}, false}, {}}}, 1, "Où est l'Isère ?", 106},
    {17, "Isle", "Isle", {199, 364, 65, 41}, {199, 364, 65, 41}, {199, 364, 65, 41}, {{{"Isle", {230, 369, 16, 13}, false}, {}}}, 1, "Où est l'Isle ?", 95},
    {18, "Loir", "Loir", {190, 188, 83, 53}, {190, 188, 83, 53}, {190, 188, 83, 53}, {{{"Loir", {237, 206, 17, 13}, false}, {}}}, 1, "Où est le Loir ?", 106},
    {19, "Loire", "Loire", {143, 210, 258, 199}, {143, 210, 258, 199}, {143, 210, 258, 199}, {{{"Loire1", {152, 256, 29, 13}, true}, {"Loire2", {364, 347, 29, 13}, true}}}, 2, "Où est la Loire ?", 115},
    {20, "Lot", "Lot", {227, 415, 166, 34}, {227, 415, 166, 34}, {227, 415, 166, 34}, {{{"Lot", {310, 420, 15, 13}, false}, {}}}, 1, "Où est le Lot ?", 103},
    {21, "Maine", "Maine", {186, 239, 7, 26}, {186, 239, 7, 26}, {186, 239, 7, 26}, {{{"Maine", {192, 236, 29, 13}, false}, {}}}, 1, "Où est la Maine ?", 123},
    {22, "Marne", "Marne", {307, 133, 134, 76}, {307, 133, 134, 76}, {307, 133, 134, 76}, {{{"Marne", {352, 138, 30, 13}, false}, {}}}, 1, "Où est la Marne ?", 125},
    {23, "Mayenne", "Mayenne", {177, 178, 32, 71}, {177, 178, 32, 71}, {177, 178, 32, 71}, {{{"Mayenne", {158, 165, 44, 13}, false}, {}}}, 1, "Où est la Mayenne ?", 145},
    {24, "Meurthe", "Meurthe", {454, 140, 51, 45}, {454, 140, 51, 45}, {454, 140, 51, 45}, {{{"Meurthe", {474, 139, 39, 13}, false}, {}}}, 1, "Où est la Meurthe ?", 139},
    {25, "Meuse", "Meuse", {393, 0, 56, 193}, {393, 0, 56, 193}, {393, 0, 56, 193}, {{{"Meuse", {376, 24, 32, 13}, false}, {}}}, 1, "Où est la Meuse ?", 128},
    {26, "Moselle", "Moselle", {448, 26, 65, 167}, {448, 26, 65, 167}, {448, 26, 65, 167}, {{{"Moselle", {440, 61, 36, 13}, false}, {}}}, 1, "Où est la Moselle ?", 134},
    {27, "Oise", "Oise", {290, 74, 87, 79}, {290, 74, 87, 79}, {290, 74, 87, 79}, {{{"Oise", {293, 113, 21, 13}, false}, {}}}, 1, "Où est l'Oise ?", 102},
    {28, "Rhin", "Rhin", {474, 1, 71, 208}, {474, 1, 71, 208}, {474, 1, 71, 208}, {{{"Rhin", {528, 176, 22, 13}, false}, {}}}, 1, "Où est le Rhin ?", 113},
    {29, "Rhone", "Rhône", {394, 267, 151, 222}, {394, 267, 151, 222}, {394, 267, 151, 222}, {{{"Rhone1", {504, 264, 38, 13}, true}, {"Rhone2", {382, 456, 38, 13}, true}}}, 2, "Où est le Rhône ?", 128},
    {30, "Saone", "Saône", {408, 182, 57, 163}, {408, 182, 57, 163}, {408, 182, 57, 163}, {{{"Saone", {422, 288, 31, 13}, false}, {}}}, 1, "Où est la Saône ?", 127},
    {31, "Sarthe", "Sarthe", {187, 168, 46, 73}, {187, 168, 46, 73}, {187, 168, 46, 73}, {{{"Sarthe", {211, 183, 31, 13}, false}, {}}}, 1, "Où est la Sarthe ?", 128},
    {32, "Seine", "Seine", {220, 109, 197, 124}, {220, 109, 197, 124}, {220, 109, 197, 124}, {{{"Seine1", {358, 192, 33, 13}, true}, {"Seine2", {240, 102, 33, 13}, true}}}, 2, "Où est la Seine ?", 121},
    {33, "Somme", "Somme", {271, 65, 74, 32}, {271, 65, 74, 32}, {271, 65, 74, 32}, {{{"Somme", {296, 64, 35, 13}, false}, {}}}, 1, "Où est la Somme ?", 135},
    {34, "Tarn", "Tarn", {259, 424, 126, 49}, {259, 424, 126, 49}, {259, 424, 126, 49}, {{{"Tarn", {275, 448, 22, 13}, false}, {}}}, 1, "Où est le Tarn ?", 112},
    {35, "Vienne", "Vienne", {212, 256, 101, 105}, {212, 256, 101, 105}, {212, 256, 101, 105}, {{{"Vienne", {203, 333, 33, 13}, false}, {}}}, 1, "Où est la Vienne ?", 130},
    {36, "Vilaine", "Vilaine", {111, 197, 66, 44}, {111, 197, 66, 44}, {111, 197, 66, 44}, {{{"Vilaine", {102, 205, 31, 13}, false}, {}}}, 1, "Où est la Vilaine ?", 127},
    {37, "Yonne", "Yonne", {330, 177, 55, 88}, {330, 177, 55, 88}, {330, 177, 55, 88}, {{{"Yonne", {364, 229, 31, 13}, false}, {}}}, 1, "Où est l'Yonne ?", 117},
}};

}  // namespace

// Hands out the constexpr table itself, which has static storage, so the reference stays valid for
// the whole program. Callers index it from 0, so river i is at position i - 1.
const std::array<Riviere, NbRivieresCatalogue>& catalogue() { return Catalogue; }

// Maps a game index (1..37, as in RiviereCourante or the DejaPosee flags) to its catalogue entry.
const Riviere& riviere(int index) {
    // The range is enforced only by assert, which disappears under NDEBUG. Callers must keep the
    // index within 1..NbRivieresCatalogue themselves.
    assert(index >= 1 && index <= NbRivieresCatalogue);
    // Shifts the 1-based index to the array position: riviere(13) reads Catalogue[12], the
    // Garonne, and riviere(1) reads Catalogue[0], the Adour.
    return Catalogue[static_cast<std::size_t>(index - 1)];
}

// Strips the fixed question wrapper rather than storing the article separately. The name therefore
// follows the question's own spelling and capitalisation, which can differ from nom, as with "Gave
// De Pau". The annonce() text uses this to name the river that was asked after a wrong answer.
std::string_view nomAvecArticle(const Riviere& r) {
    // Every question is "Où est <the name with its article> ?".
    constexpr std::string_view Debut = "Où est ", Fin = " ?";
    // A view into the catalogue's static question text, so the returned view stays valid after the
    // call.
    std::string_view q = r.question;
    // Every question in the table keeps this shape. A new entry with another wording would trip
    // the assert in debug builds, and the trimming below would cut the wrong bytes.
    assert(q.starts_with(Debut) && q.ends_with(Fin));
    // Debut and the question are written in the same source encoding, so Debut.size() counts
    // exactly the bytes of "Où est " at the question's start, whatever width the accented letter
    // takes.
    q.remove_prefix(Debut.size());
    // Fin is two characters, the space and the question mark. "Où est la Moselle ?" becomes "la
    // Moselle ?" after the prefix and then "la Moselle".
    q.remove_suffix(Fin.size());
    // What remains includes the article with its elision as written, such as "l'Yonne" or "le
    // Rhône", ready to be embedded in a sentence.
    return q;
}

}  // namespace hydrelle
