#!/bin/bash
# Installs the project into a temporary prefix with the install rules a packager uses, then
# checks what a desktop reads there with the desktop's own validators: the menu entry, the
# AppStream metainfo with its icons, the manual pages, and each icon's real size.
#
# usage: arbre_installe.sh CMAKE BUILD_DIR WORK_DIR ID
set -u
cmake=$1
construction=$2
travail=$3
id=$4

echec() {
  echo "FAIL: $*"
  exit 1
}
for outil in desktop-file-validate appstreamcli file man; do
  command -v "$outil" >/dev/null || echec "$outil is not installed"
done

rm -rf "$travail"
mkdir -p "$travail"
"$cmake" --install "$construction" --prefix "$travail/usr" >"$travail/install.log" 2>&1 ||
  echec "cmake --install failed: $(cat "$travail/install.log")"
racine=$travail/usr

tailles=(16 22 24 32 48 64 128 256)
attendus=(bin/hydrelle "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/man/man6/hydrelle.6.gz share/man/fr/man6/hydrelle.6.gz
  share/doc/hydrelle/copyright share/doc/hydrelle/changelog.gz)
for t in "${tailles[@]}"; do attendus+=("share/icons/hicolor/${t}x$t/apps/$id.png"); done
for f in "${attendus[@]}"; do
  [ -f "$racine/$f" ] || echec "$f is not installed"
done
[ -x "$racine/bin/hydrelle" ] || echec "bin/hydrelle is not executable"

# The menu entry: desktop-file-validate prints its errors, warnings and hints, so any output fails.
entree=$racine/share/applications/$id.desktop
sortie=$(desktop-file-validate "$entree" 2>&1)
code=$?
[ $code = 0 ] && [ -z "$sortie" ] || echec "desktop-file-validate: $sortie"
grep -qx "Exec=hydrelle" "$entree" || echec "the menu entry does not start the installed program"
grep -qx "Icon=$id" "$entree" || echec "the menu entry does not name the installed icons"

# AppStream: the metainfo with the desktop entry and icons it refers to. --strict fails on
# anything above a pedantic hint; the hints are printed for the log.
sortie=$(appstreamcli validate-tree --no-net --strict --pedantic "$travail" 2>&1)
code=$?
echo "$sortie"
[ $code = 0 ] || echec "appstreamcli validate-tree"

# Each icon is a PNG with an alpha channel, of the size its folder claims; no other size lies there.
for t in "${tailles[@]}"; do
  f=$racine/share/icons/hicolor/${t}x$t/apps/$id.png
  file -b "$f" | grep -q "^PNG image data, $t x $t, 8-bit/color RGBA" ||
    echec "${t}x$t icon is $(file -b "$f")"
done
n=$(find "$racine/share/icons" -type f | wc -l)
[ "$n" = ${#tailles[@]} ] || echec "$n icon files installed, ${#tailles[@]} sizes expected"

# Manual pages: groff's complaints come out on stderr with --warnings.
for page in man6/hydrelle.6.gz fr/man6/hydrelle.6.gz; do
  plaintes=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$racine/share/man/$page" 2>&1 >/dev/null)
  [ -z "$plaintes" ] || echec "$page: $plaintes"
done
echo "PASS: the installed tree passes desktop-file-validate, appstreamcli and man"
