# The map's size as the core names it (map/carte.h), for what the page must know before any
# script runs (the picture's and the canvas's attributes, the style sheets) and for its modules.
# Sets LARGEUR_CARTE and HAUTEUR_CARTE from ${SOURCE}/map/carte.h, and LARGEUR_CARTE_MOINS_UN,
# the widest screen too narrow for the map at its own size.
file(STRINGS ${SOURCE}/map/carte.h lignes REGEX "inline constexpr int (Largeur|Hauteur)Carte = [0-9]+;")
foreach(ligne IN LISTS lignes)
  string(REGEX MATCH "(Largeur|Hauteur)Carte = ([0-9]+)" trouve "${ligne}")
  string(TOUPPER ${CMAKE_MATCH_1} dimension)
  set(${dimension}_CARTE ${CMAKE_MATCH_2})
endforeach()
if(NOT LARGEUR_CARTE OR NOT HAUTEUR_CARTE)
  message(FATAL_ERROR "taille_carte.cmake: map/carte.h names no LargeurCarte or HauteurCarte")
endif()
math(EXPR LARGEUR_CARTE_MOINS_UN "${LARGEUR_CARTE} - 1")
