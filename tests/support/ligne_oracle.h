// The one format every oracle of the tests prints, and reads when it is fed another's output:
// a JSON object a line, its "quoi" naming what the line gives. A shell script reads it with jq,
// a JavaScript test with JSON.parse, and no reader depends on the order of fields or on spaces.
// Rectangles are objects {"left", "top", "width", "height"}, as the map's own Rect.
#pragma once

#include <concepts>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hydrelle::tests {

// One line being written: fields are added in the order given, then the line is printed.
class LigneOracle {
public:
    explicit LigneOracle(std::string_view quoi);

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    LigneOracle& champ(std::string_view cle, T valeur) {
        ouvrir(cle);
        texte_ += std::to_string(valeur);
        return *this;
    }
    // The shortest decimal that reads back as the same double; throws std::domain_error on a
    // value JSON cannot hold (infinite, not a number).
    LigneOracle& champ(std::string_view cle, double valeur);
    LigneOracle& champ(std::string_view cle, bool valeur);
    LigneOracle& champ(std::string_view cle, std::string_view valeur);
    LigneOracle& champ(std::string_view cle, const char* valeur) { return champ(cle, std::string_view(valeur)); }
    LigneOracle& entiers(std::string_view cle, std::initializer_list<long long> valeurs);

    // Anything with left, top, width and height.
    template <class R>
    LigneOracle& rect(std::string_view cle, const R& r) {
        ouvrir(cle);
        texte_ += objetRect(r);
        return *this;
    }
    template <class Rs>
    LigneOracle& rects(std::string_view cle, const Rs& rs) {
        ouvrir(cle);
        texte_ += '[';
        bool premier = true;
        for (const auto& r : rs) {
            if (!premier) texte_ += ',';
            premier = false;
            texte_ += objetRect(r);
        }
        texte_ += ']';
        return *this;
    }

    // The line, without its end of line.
    std::string texte() const { return texte_ + '}'; }
    // Prints the line and its end of line; false when the stream refuses it.
    bool ecrire(std::FILE* sortie = stdout) const;

private:
    void ouvrir(std::string_view cle);
    template <class R>
    static std::string objetRect(const R& r) {
        return "{\"left\":" + std::to_string(r.left) + ",\"top\":" + std::to_string(r.top) +
               ",\"width\":" + std::to_string(r.width) + ",\"height\":" + std::to_string(r.height) + '}';
    }

    std::string texte_;
};

// A JSON value as read back from a line.
class ValeurOracle {
public:
    enum class Genre { Nul, Booleen, Nombre, Texte, Tableau, Objet };

    Genre genre() const { return genre_; }
    // Each throws std::invalid_argument when the value is not of that kind; entier() also when
    // the number has a fraction or does not fit an int.
    bool booleen() const;
    double nombre() const;
    int entier() const;
    const std::string& texte() const;
    const std::vector<ValeurOracle>& elements() const;
    // A member of an object; throws std::invalid_argument when it has none of that name.
    const ValeurOracle& operator[](std::string_view cle) const;
    bool contient(std::string_view cle) const;

    // A rectangle written by LigneOracle::rect.
    struct Rect {
        int left = 0, top = 0, width = 0, height = 0;
    };
    Rect rect() const;

private:
    friend class LecteurJson;
    Genre genre_ = Genre::Nul;
    bool booleen_ = false;
    double nombre_ = 0;
    std::string texte_;
    std::vector<ValeurOracle> elements_;
    std::vector<std::pair<std::string, ValeurOracle>> membres_;
};

// One line of an oracle's output: a JSON object with a string "quoi". Throws
// std::invalid_argument on anything else, so a reader never silently skips a garbled line.
ValeurOracle lireLigneOracle(std::string_view ligne);

}  // namespace hydrelle::tests
