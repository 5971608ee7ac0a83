# Writes a C++ source that holds every picture and the icon as byte arrays.
# Run at build time: cmake -DLISTE=<manifest> -DSORTIE=<file.cpp> -P embarquer_images.cmake
# The manifest holds one path a line: the pictures (named after their file stem), the
# renditions at twice the resolution as "2x=<path>", then optionally a line "icone=<path>".

file(STRINGS "${LISTE}" lignes)

# 16 bytes a line keeps the generated source readable in a compiler message.
string(REPEAT "[0-9a-f]" 32 ligne_hex)

set(tableaux "")
set(entrees "")
set(entrees2x "")
set(nb2x 0)
set(icone "")
set(n 0)
foreach(ligne IN LISTS lignes)
  set(est_icone OFF)
  set(est_2x OFF)
  if(ligne MATCHES "^icone=(.*)$")
    set(est_icone ON)
    set(chemin "${CMAKE_MATCH_1}")
  elseif(ligne MATCHES "^2x=(.*)$")
    set(est_2x ON)
    set(chemin "${CMAKE_MATCH_1}")
  else()
    set(chemin "${ligne}")
  endif()
  file(READ "${chemin}" hex HEX)
  file(SIZE "${chemin}" taille)
  string(REGEX REPLACE "(${ligne_hex})" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hex}")
  # The trailing zero keeps an empty file from making an empty array; it is not counted.
  string(APPEND tableaux "const std::uint8_t octets${n}[] = {\n${octets}0x00};\n")
  if(est_icone)
    set(icone "{octets${n}, ${taille}}")
  elseif(est_2x)
    get_filename_component(nom "${chemin}" NAME_WLE)
    string(APPEND entrees2x "    FichierEmbarque{\"${nom}\", {octets${n}, ${taille}}},\n")
    math(EXPR nb2x "${nb2x} + 1")
  else()
    get_filename_component(nom "${chemin}" NAME_WLE)
    string(APPEND entrees "    FichierEmbarque{\"${nom}\", {octets${n}, ${taille}}},\n")
  endif()
  math(EXPR n "${n} + 1")
endforeach()

list(LENGTH lignes nb)
math(EXPR nb "${nb} - ${nb2x}")
if(icone STREQUAL "")
  set(icone "{}")
else()
  math(EXPR nb "${nb} - 1")
endif()

file(WRITE "${SORTIE}.tmp" "// Generated at build time from the pictures and the icon; do not edit.
#include \"assets/fichiers_embarques.h\"

#include <array>

namespace hydrelle::artwork {

namespace {
${tableaux}
constexpr std::array<FichierEmbarque, ${nb}> images{{
${entrees}}};
constexpr std::array<FichierEmbarque, ${nb2x}> renditions2x{{
${entrees2x}}};
}  // namespace

std::span<const FichierEmbarque> imagesEmbarquees() { return images; }

std::span<const FichierEmbarque> renditionsEmbarquees2x() { return renditions2x; }

std::span<const std::uint8_t> iconeEmbarquee() { return ${icone}; }

}  // namespace hydrelle::artwork
")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
