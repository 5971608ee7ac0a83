// Who the about panel credits, and where its three links lead. The credit pictures are drawn
// from the same texts, so a picture and its link always name the same person or page.
#pragma once

#include <string_view>

namespace hydrelle {

inline constexpr std::string_view NomAuteur = "Quivane";
inline constexpr std::string_view LienAuteur = "mailto:quivane@example.org";

// The map is drawn from the open GSHHG data set; its own page is the map's source.
inline constexpr std::string_view AdresseFondCarte = "www.soest.hawaii.edu/pwessel/gshhg";
inline constexpr std::string_view LienFondCarte = "https://www.soest.hawaii.edu/pwessel/gshhg/";

inline constexpr std::string_view NomIdee = "Torbanel";
inline constexpr std::string_view LienIdee = "mailto:torbanel@example.org";

}  // namespace hydrelle
