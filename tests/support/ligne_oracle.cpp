// Writing and reading the oracles' lines.
#include "ligne_oracle.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace hydrelle::tests {

namespace {

void ajouterTexte(std::string& sortie, std::string_view texte) {
    sortie += '"';
    for (const char c : texte) {
        // The unsigned copy matters: where char is signed, a UTF-8 byte above 0x7f would compare
        // as negative and be escaped as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            sortie += '\\';
            sortie += c;
        } else if (u < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", u);
            sortie += echappe;
        } else {
            sortie += c;  // UTF-8 passes as it is
        }
    }
    sortie += '"';
}

}  // namespace

// The line starts as an open object whose first member is always "quoi"; texte() adds the closing
// brace, so the text stays valid JSON however many fields follow.
LigneOracle::LigneOracle(std::string_view quoi) : texte_("{\"quoi\":") { ajouterTexte(texte_, quoi); }

// Writes the comma and the key of the next member. It can put the comma first because the
// constructor has already written "quoi".
void LigneOracle::ouvrir(std::string_view cle) {
    texte_ += ',';
    ajouterTexte(texte_, cle);
    texte_ += ':';
}

// Tries precisions 1 to 17 and keeps the first text that strtod reads back as the same double.
// Seventeen significant digits always round-trip a double, so the loop ends with an exact text.
// For example, 0.1 stops at precision 1 and 1.0/3 at 16. %g may write an exponent such as 1e+20,
// which JSON accepts.
LigneOracle& LigneOracle::champ(std::string_view cle, double valeur) {
    // The check comes before ouvrir(), so a refused value leaves the line as it was.
    if (!std::isfinite(valeur)) throw std::domain_error("an oracle line cannot hold " + std::to_string(valeur));
    char chiffres[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(chiffres, sizeof chiffres, "%.*g", precision, valeur);
        if (std::strtod(chiffres, nullptr) == valeur) break;
    }
    ouvrir(cle);
    texte_ += chiffres;
    return *this;
}

LigneOracle& LigneOracle::champ(std::string_view cle, bool valeur) {
    ouvrir(cle);
    texte_ += valeur ? "true" : "false";
    return *this;
}

LigneOracle& LigneOracle::champ(std::string_view cle, std::string_view valeur) {
    ouvrir(cle);
    ajouterTexte(texte_, valeur);
    return *this;
}

// Writes a JSON array of whole numbers; an empty list gives [].
LigneOracle& LigneOracle::entiers(std::string_view cle, std::initializer_list<long long> valeurs) {
    ouvrir(cle);
    texte_ += '[';
    bool premier = true;
    for (const long long v : valeurs) {
        if (!premier) texte_ += ',';
        premier = false;
        texte_ += std::to_string(v);
    }
    texte_ += ']';
    return *this;
}

// Writes the line and its end of line in one fwrite, so a partial write shows as a short count.
bool LigneOracle::ecrire(std::FILE* sortie) const {
    const std::string ligne = texte() + '\n';
    return std::fwrite(ligne.data(), 1, ligne.size(), sortie) == ligne.size();
}

// A JSON reader for one line: strict, so that a line an oracle garbled fails its reader.
class LecteurJson {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit LecteurJson(std::string_view texte) : texte_(texte) {}

    // After one value only blanks may remain; a second object on the same line, for instance, is
    // refused.
    ValeurOracle document() {
        ValeurOracle v = valeur();
        blancs();
        if (pos_ != texte_.size()) echec("text after the value");
        return v;
    }

private:
    [[noreturn]] void echec(const std::string& pourquoi) const {
        throw std::invalid_argument("oracle line, at " + std::to_string(pos_) + ": " + pourquoi + ": " +
                                    std::string(texte_));
    }
    // Newline is not a blank here, because a line comes without its end of line.
    void blancs() {
        while (pos_ < texte_.size() && (texte_[pos_] == ' ' || texte_[pos_] == '\t' || texte_[pos_] == '\r')) ++pos_;
    }
    // Skips blanks and then looks at the next character without taking it; attendre() takes it or
    // fails.
    bool voir(char c) {
        blancs();
        return pos_ < texte_.size() && texte_[pos_] == c;
    }
    void attendre(char c) {
        if (!voir(c)) echec(std::string("expected '") + c + "'");
        ++pos_;
    }
    // Matches at the current position without skipping blanks. substr stops at the end, so text
    // too short for `m` simply does not match.
    bool mot(std::string_view m) {
        if (texte_.substr(pos_, m.size()) != m) return false;
        pos_ += m.size();
        return true;
    }

    // A first character that opens no object, array, string or literal goes to nombre(), which
    // refuses letters and stray brackets.
    ValeurOracle valeur() {
        blancs();
        if (pos_ >= texte_.size()) echec("value expected");
        ValeurOracle v;
        const char c = texte_[pos_];
        if (c == '{') {
            v.genre_ = ValeurOracle::Genre::Objet;
            ++pos_;
            if (voir('}')) {
                ++pos_;
                return v;
            }
            // A trailing comma, as in {"a":1,}, fails because chaine() then meets '}'. Repeated
            // keys are all kept in order, and operator[] returns the first of them.
            for (;;) {
                blancs();
                std::string cle = chaine();
                attendre(':');
                v.membres_.emplace_back(std::move(cle), valeur());
                if (!voir(',')) break;
                ++pos_;
            }
            attendre('}');
        } else if (c == '[') {
            v.genre_ = ValeurOracle::Genre::Tableau;
            ++pos_;
            if (voir(']')) {
                ++pos_;
                return v;
            }
            // [1,] fails because the value after the comma starts with ']' and nombre() refuses
            // it.
            for (;;) {
                v.elements_.push_back(valeur());
                if (!voir(',')) break;
                ++pos_;
            }
            attendre(']');
        } else if (c == '"') {
            v.genre_ = ValeurOracle::Genre::Texte;
            v.texte_ = chaine();
        } else if (mot("true")) {
            v.genre_ = ValeurOracle::Genre::Booleen;
            v.booleen_ = true;
        } else if (mot("false")) {
            v.genre_ = ValeurOracle::Genre::Booleen;
        } else if (mot("null")) {
            v.genre_ = ValeurOracle::Genre::Nul;
        } else {
            v.genre_ = ValeurOracle::Genre::Nombre;
            v.nombre_ = nombre();
        }
        return v;
    }

    // Checks JSON's grammar itself before converting, because strtod alone would accept forms JSON
    // refuses. With this check "+1", ".5" and "1." fail. "01" stops after the 0, and document()
    // then refuses the 1 left after the value.
    double nombre() {
        // JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const std::size_t debut = pos_;
        const auto chiffres = [this] {
            const std::size_t d = pos_;
            while (pos_ < texte_.size() && texte_[pos_] >= '0' && texte_[pos_] <= '9') ++pos_;
            return pos_ - d;
        };
        mot("-");
        if (mot("0")) {
        } else if (chiffres() == 0) {
            echec("value expected");
        }
        if (mot(".") && chiffres() == 0) echec("digits expected after the point");
        if (mot("e") || mot("E")) {
            if (!mot("+")) mot("-");
            if (chiffres() == 0) echec("digits expected in the exponent");
        }
        // By this point the span holds only digits, the sign, the point and the exponent, so
        // strtod converts all of it.
        return std::strtod(std::string(texte_.substr(debut, pos_ - debut)).c_str(), nullptr);
    }

    std::string chaine() {
        if (pos_ >= texte_.size() || texte_[pos_] != '"') echec("string expected");
        ++pos_;
        std::string s;
        for (;;) {
            if (pos_ >= texte_.size()) echec("unterminated string");
            const char c = texte_[pos_++];
            if (c == '"') return s;
            // Raw control bytes inside a string are refused, as JSON requires; the writer always
            // escapes them.
            if (static_cast<unsigned char>(c) < 0x20) echec("control character in a string");
            if (c != '\\') {
                s += c;
                continue;
            }
            if (pos_ >= texte_.size()) echec("unterminated escape");
            const char e = texte_[pos_++];
            switch (e) {
                case '"': case '\\': case '/': s += e; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'n': s += '\n'; break;
                case 'r': s += '\r'; break;
                case 't': s += '\t'; break;
                case 'u': {
                    // Refuses an escape with fewer than four characters left, so the loop never
                    // reads past the end.
                    if (texte_.size() - pos_ < 4) echec("short \\u escape");
                    unsigned code = 0;
                    for (int k = 0; k < 4; ++k) {
                        const char h = texte_[pos_++];
                        const int n = h >= '0' && h <= '9' ? h - '0'
                                      : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                      : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                             : -1;
                        if (n < 0) echec("bad \\u escape");
                        code = code * 16 + static_cast<unsigned>(n);
                    }
                    // The oracles escape control characters alone: the rest of Unicode comes as UTF-8.
                    if (code >= 0x80) echec("\\u escape beyond ASCII");
                    s += static_cast<char>(code);
                    break;
                }
                default: echec("bad escape");
            }
        }
    }

    std::string_view texte_;
    std::size_t pos_ = 0;
};

namespace {

[[noreturn]] void pasUn(const char* genre) { throw std::invalid_argument(std::string("oracle value is not ") + genre); }

}  // namespace

bool ValeurOracle::booleen() const {
    if (genre_ != Genre::Booleen) pasUn("a boolean");
    return booleen_;
}

double ValeurOracle::nombre() const {
    if (genre_ != Genre::Nombre) pasUn("a number");
    return nombre_;
}

// Checks for a whole number within int's range before casting, since an out-of-range cast is
// undefined. 3.0 gives 3, while 3.5 and 1e10 throw.
int ValeurOracle::entier() const {
    const double n = nombre();
    if (n != std::floor(n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        pasUn("an int");
    return static_cast<int>(n);
}

const std::string& ValeurOracle::texte() const {
    if (genre_ != Genre::Texte) pasUn("a string");
    return texte_;
}

const std::vector<ValeurOracle>& ValeurOracle::elements() const {
    if (genre_ != Genre::Tableau) pasUn("an array");
    return elements_;
}

// A linear search through the members in the order they were read.
bool ValeurOracle::contient(std::string_view cle) const {
    if (genre_ != Genre::Objet) pasUn("an object");
    for (const auto& [nom, v] : membres_)
        if (nom == cle) return true;
    return false;
}

const ValeurOracle& ValeurOracle::operator[](std::string_view cle) const {
    if (genre_ != Genre::Objet) pasUn("an object");
    for (const auto& [nom, v] : membres_)
        if (nom == cle) return v;
    throw std::invalid_argument("oracle line has no \"" + std::string(cle) + "\"");
}

// Each of the four members must be present and a whole int, or the call throws.
ValeurOracle::Rect ValeurOracle::rect() const {
    const ValeurOracle& self = *this;
    return {self["left"].entier(), self["top"].entier(), self["width"].entier(), self["height"].entier()};
}

// Beyond valid JSON, requires the shape every LigneOracle writes: an object with a string "quoi".
ValeurOracle lireLigneOracle(std::string_view ligne) {
    ValeurOracle v = LecteurJson(ligne).document();
    if (v.genre() != ValeurOracle::Genre::Objet || !v.contient("quoi") || v["quoi"].genre() != ValeurOracle::Genre::Texte)
        throw std::invalid_argument("oracle line is not an object with a \"quoi\": " + std::string(ligne));
    return v;
}

}  // namespace hydrelle::tests
