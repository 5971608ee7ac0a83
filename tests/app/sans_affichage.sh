#!/bin/bash
# The real program where no display can be opened: none named, an X11 display with no server
# behind it, a Wayland socket that is not there. Each time one line on standard error, naming
# what could not be opened, nothing on standard output, and exit code 1, never an abort
# inside the toolkit.
#
# usage: sans_affichage.sh HYDRELLE
set -u
programme=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0

# essayer NAME EXPECTED_LINE VARIABLE=VALUE...: the program under exactly these variables
# besides PATH and HOME (LSAN_OPTIONS passed on for the sanitizer build).
essayer() {
  local nom=$1 attendu=$2 code
  shift 2
  env -i PATH="$PATH" HOME="${HOME:-/}" ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} "$@" \
    "$programme" >"$travail/sortie" 2>"$travail/erreur"
  code=$?
  if [ "$code" = 1 ] && [ ! -s "$travail/sortie" ] && [ "$(cat "$travail/erreur")" = "$attendu" ] &&
    [ "$(wc -l <"$travail/erreur")" = 1 ]; then
    echo "ok: $nom"
  else
    echo "FAIL: $nom: exit code $code, standard error:"
    cat "$travail/erreur"
    echecs=$((echecs + 1))
  fi
}

# A display number no server listens on, and a runtime folder with no socket in it.
x=99
while [ -e "/tmp/.X11-unix/X$x" ] || [ -e "/tmp/.X$x-lock" ]; do x=$((x + 1)); done
mkdir -m 700 "$travail/run"

essayer "nothing named" \
  "hydrelle : il faut un affichage graphique (X11 ou Wayland) ; aucun n'est disponible." \
  XDG_RUNTIME_DIR="$travail/run"
essayer "dead DISPLAY" \
  "hydrelle : impossible d'ouvrir l'affichage X11 « :$x »." \
  DISPLAY=":$x" XDG_RUNTIME_DIR="$travail/run"
essayer "dead WAYLAND_DISPLAY" \
  "hydrelle : impossible d'ouvrir l'affichage Wayland « wayland-mort »." \
  WAYLAND_DISPLAY=wayland-mort XDG_RUNTIME_DIR="$travail/run"
essayer "both dead" \
  "hydrelle : impossible d'ouvrir l'affichage Wayland « wayland-mort » ni l'affichage X11 « :$x »." \
  WAYLAND_DISPLAY=wayland-mort DISPLAY=":$x" XDG_RUNTIME_DIR="$travail/run"
essayer "dead DISPLAY asked for" \
  "hydrelle : impossible d'ouvrir l'affichage X11 « :$x »." \
  QT_QPA_PLATFORM=xcb DISPLAY=":$x" XDG_RUNTIME_DIR="$travail/run"

[ $echecs = 0 ] || exit 1
echo "PASS: one line and exit code 1 wherever no display can be opened"
