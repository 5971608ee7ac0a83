// The measure that sizes a label to its caption, taken from the fonts the window draws with.
#pragma once

#include "app/polices.h"
#include "map/text_measure.h"

namespace hydrelle {

class MesureTexteQt : public TextMeasure {
public:
    explicit MesureTexteQt(const Polices& polices) : polices_(polices) {}
    Size measure(const Font& font, std::string_view caption) const override;

private:
    const Polices& polices_;
};

}  // namespace hydrelle
