// Fonts of the labels and the measure that sizes a label to its caption. The window supplies
// the measure from its real fonts; tests may supply a fixed one.
#pragma once

#include <string>
#include <string_view>

#include "map/couleurs.h"
#include "map/geometrie.h"

namespace hydrelle {

struct Font {
    std::string family = "MS Sans Serif";
    int height = -11;  // negative: character height in pixels, without internal leading
    bool bold = false;
    Couleur color = clWindowText;
    friend bool operator==(const Font&, const Font&) = default;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Size of a one-line label showing this caption in this font.
    virtual Size measure(const Font& font, std::string_view caption) const = 0;
};

}  // namespace hydrelle
