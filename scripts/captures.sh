#!/usr/bin/env bash
# Screenshots of what a player sees, in the desktop window and in the page, taken so that two
# runs on the same program give the same pixels: the idle map; a game under way with one river
# answered right (green), one missed (red, its name on yellow) and one lit under the pointer;
# the about panel over that game. Taken before and after a change to the drawing code, they
# tell with scripts/comparer_captures.sh whether a player would see any difference.
#
# usage: scripts/captures.sh BUILD SITE OUTPUT [bureau|page]
#   BUILD   native build folder, with the program app/hydrelle
#   SITE    the browser edition's site (build-wasm/site); playwright-core is taken from
#           SITE/../tests/web/node_modules, or from $HYDRELLE_NODE_MODULES
#   OUTPUT  receives bureau-RATIO-STATE.png (ratios 1, 1.25, 1.5, 2) and page-RATIO-STATE.png
#           (ratios 1, 1.5, 2), STATE being repos, partie or apropos
#   The last argument takes only the window's (bureau) or only the page's (page) screenshots.
#
# The quiz seeds its questions with the clock's second. The window runs with time() pinned to
# one second by a preloaded library of our own and the page with Date.now() pinned to it, so
# every run asks the same questions in the same order.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
racine="$(dirname "$ici")"

usage() { echo "usage: scripts/captures.sh BUILD SITE OUTPUT [bureau|page]" >&2; exit 2; }
[ $# -ge 3 ] && [ $# -le 4 ] || usage
build="$(realpath -m "$1")"
site="$(realpath -m "$2")"
sortie="$(realpath -m "$3")"
quoi=${4:-tout}
case $quoi in tout | bureau | page) ;; *) usage ;; esac

programme="$build/app/hydrelle"

# The clock second every game starts at, what a game started then asks, and where the player
# points, in map pixels. ordre_questions (tests/app) tells that at this second the game asks the
# Baïse first, then the Rhône, far from it and one of the four rivers whose name shows in two
# places; points_rivieres gave the points, each lighting its river and no other, and a spot of
# the bare map that lights none. They are written here rather than asked of those programs at
# each run: the runs before and after a change then play the very same game, whatever becomes
# of the test programs meanwhile. Every step is checked on the screen as it is played, so a game
# that no longer goes this way fails instead of giving other pictures.
seconde=1700000013
juste=(6 228 451)                       # the Baïse, asked first, answered right: green
manquee=(29 540 290)                    # the Rhône, asked next, missed: red,
noms_manquee=(504 264 38 13 382 456 38 13) # its two name labels on yellow
cliquee=(1 174 472)                     # the wrong click, on the Adour
allumee=(2 375 103)                     # the Aisne, lit under the pointer at the end
ailleurs=(0 300)
noms=(176 456 34 13)                    # the Adour's label: black once the idle map has its names

mkdir -p "$sortie"
# Screenshots of an earlier run, a failed one's included, would be taken for this run's.
[ "$quoi" = bureau ] || rm -f "$sortie"/page-*.png "$sortie"/echec-page-*.png
[ "$quoi" = page ] || rm -f "$sortie"/bureau-*.png "$sortie"/echec-bureau-*.png

# --- The page.
if [ "$quoi" != bureau ]; then
  [ -s "$site/index.html" ] || { echo "captures.sh: no site in $site" >&2; exit 1; }
  modules=${HYDRELLE_NODE_MODULES:-$(dirname "$site")/tests/web/node_modules}
  [ -d "$modules/playwright-core" ] || { echo "captures.sh: no playwright-core in $modules" >&2; exit 1; }
  HYDRELLE_NODE_MODULES="$modules" node "$ici/captures_page.mjs" "$site" "$sortie" "$seconde" \
    "${juste[*]}" "${manquee[*]} ${noms_manquee[*]}" "${cliquee[*]}" "${allumee[*]}" "${ailleurs[*]}" "${noms[*]}"
fi
[ "$quoi" = page ] && exit 0

# --- The window, on a display of its own.
[ -x "$programme" ] || { echo "captures.sh: no $programme" >&2; exit 1; }
# shellcheck source=../tests/support/xvfb.sh
. "$racine/tests/support/xvfb.sh"
xvfb_pid=
app_pid=
garde_pid=
travail=$(mktemp -d)
arreter_programme() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
  fi
}
trap 'arreter_programme; [ -z "$garde_pid" ] || kill "$garde_pid" 2>/dev/null; arreter_xvfb' EXIT
set -E
trap 'echo "captures.sh: line $LINENO: $BASH_COMMAND failed" >&2
  [ -z "$xvfb_pid" ] || kill -0 "$xvfb_pid" 2>/dev/null || echo "captures.sh: Xvfb has ended" >&2' ERR

# time() answers the pinned second; the program reads no other clock to draw its questions.
cat >"$travail/seconde.c" <<EOF
#include <time.h>
time_t time(time_t* t) {
    const time_t s = $seconde;
    if (t) *t = s;
    return s;
}
EOF
cc -shared -fPIC -O2 -o "$travail/seconde.so" "$travail/seconde.c"

# Room for the window at ratio 2 where the program puts it (258, 126 logical).
demarrer_xvfb 1720x1460 || { echo "captures.sh: Xvfb did not start" >&2; exit 1; }
# A client held connected all along, so that the server never resets between two ratios (it
# does when its last client, here the program, leaves): every ratio starts on the same server.
xprop -root -spy >/dev/null 2>&1 &
garde_pid=$!

echec() {
  echo "captures.sh (window, ratio $ratio): $*" >&2
  [ -s "$travail/fenetre.ppm" ] && convert "$travail/fenetre.ppm" "$sortie/echec-bureau-$ratio.png"
  exit 1
}

# The device pixel under the middle of map pixel L: its centre, mapped back by Qt, lies in L.
dev() { awk -v l="$1" -v r="$ratio" 'BEGIN { printf "%d", int((l + 0.5) * r) }'; }
# The pointer onto map pixel X Y, through the given points first: pointer X Y [X Y ...]
pointer() {
  local args=()
  while [ $# -ge 2 ]; do
    args+=(mousemove "$((ox + $(dev "$1")))" "$((oy + $(dev "$2")))")
    shift 2
  done
  xdotool "${args[@]}"
}
# The window's client area, read afresh.
capturer() {
  import -window root -crop "${largeur}x${hauteur}+${ox}+${oy}" +repage -depth 8 "$travail/fenetre.ppm" 2>/dev/null
}
# Device pixels in the box of map pixels X-2 .. X+2, Y-2 .. Y+2 (or X Y W H) of the last
# screenshot where a colour shows: its channel, or both for yellow, a fifth of the range above
# the others, so that a stroke smoothed into the map's grey-blue line at a fractional ratio
# still counts and the map itself never does: compter vert|rouge|bleu|jaune X Y [W H]
compter() {
  local expr
  case $1 in
    vert) expr="g - max(r, b) >= 0.2" ;;
    rouge) expr="r - max(g, b) >= 0.2" ;;
    bleu) expr="b - max(r, g) >= 0.2" ;;
    jaune) expr="min(r, g) - b >= 0.2" ;;
  esac
  local boite x=$2 y=$3
  [ $# = 5 ] || { x=$((x - 2)); y=$((y - 2)); }
  boite=$(awk -v x="$x" -v y="$y" -v w="${4:-5}" -v h="${5:-5}" -v r="$ratio" 'BEGIN {
    x0 = int(x * r); y0 = int(y * r); x1 = int((x + w) * r + 0.999); y1 = int((y + h) * r + 0.999)
    printf "%dx%d+%d+%d", x1 - x0, y1 - y0, x0, y0 }')
  convert "$travail/fenetre.ppm" -crop "$boite" +repage -fx "$expr" -format "%[fx:round(mean*w*h)]" info:
}
# Waits until the condition holds on the screen, then until two screenshots a quarter of a
# second apart are the same, and keeps that one: attendre NAME WHAT COMMAND...
attendre() {
  local nom=$1 quoi=$2
  shift 2
  for _ in $(seq 100); do
    capturer
    "$@" && break
    sleep 0.05
  done
  "$@" || echec "$quoi"
  for _ in $(seq 20); do
    cp "$travail/fenetre.ppm" "$travail/avant.ppm"
    sleep 0.25
    capturer
    if cmp -s "$travail/avant.ppm" "$travail/fenetre.ppm"; then
      "$@" || echec "$quoi, then no more"
      [ -z "$nom" ] && return 0
      # No time stamps in the file: two runs give the same bytes.
      convert "$travail/fenetre.ppm" -define png:exclude-chunks=date,time "$sortie/bureau-$ratio-$nom.png"
      return 0
    fi
  done
  echec "the window keeps changing ($quoi)"
}
au_moins() { [ "$(compter "${@:2}")" -ge "$1" ]; }
aucun() { [ "$(compter "$@")" = 0 ]; }
# The idle map once drawn: the river names written in black where the map has none.
repos_dessine() {
  local boite
  boite=$(awk -v r="$ratio" -v x="${noms[0]}" -v y="${noms[1]}" -v w="${noms[2]}" -v h="${noms[3]}" \
    'BEGIN { printf "%dx%d+%d+%d", w * r, h * r, x * r, y * r }')
  [ "$(convert "$travail/fenetre.ppm" -crop "$boite" +repage -format "%[min]" info:)" -lt 20000 ]
}
partie_dessinee() {
  au_moins 1 vert "${juste[@]:1}" && au_moins 1 rouge "${manquee[@]:1}" &&
    au_moins 20 jaune "${noms_manquee[@]:0:4}" && au_moins 20 jaune "${noms_manquee[@]:4:4}" &&
    au_moins 1 bleu "${allumee[@]:1}" && aucun bleu "${cliquee[@]:1}"
}
# The panel's blue well inside it, away from its credits.
panneau_montre() { au_moins 20 bleu 400 318 12 12; }

for ratio in 1 1.25 1.5 2; do
  # The pointer where no window will be, so that the first look has nothing lit.
  xdotool mousemove 2 2
  LD_PRELOAD="$travail/seconde.so" QT_SCALE_FACTOR=$ratio "$programme" >"$travail/programme.log" 2>&1 &
  app_pid=$!
  fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^RIVALINE$' | head -n 1) || true
  [ -n "$fenetre" ] || echec "no window captioned RIVALINE"
  eval "$(xwininfo -id "$fenetre" | awk '/Absolute upper-left X/ {print "ox=" $4} /Absolute upper-left Y/ {print "oy=" $4}
    /Width:/ {print "largeur=" $2} /Height:/ {print "hauteur=" $2}')"
  attendue=$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", int(582 * r + 0.5), int(604 * r + 0.5) }')
  [ "${largeur}x${hauteur}" = "$attendue" ] || echec "client area ${largeur}x${hauteur}, not $attendue"

  attendre repos "the idle map shows no river names" repos_dessine

  # Commencer; the pointer then leaves the button for the bare map.
  pointer 64 28
  xdotool click 1
  pointer "${ailleurs[@]}"
  attendre "" "Commencer starts no game" au_moins 20 jaune 24 60 40 16
  # Each river lit before it is clicked, the pointer coming from the bare map as a player's does.
  pointer "${ailleurs[@]}" "${juste[@]:1}"
  attendre "" "river ${juste[0]} does not light" au_moins 1 bleu "${juste[@]:1}"
  xdotool click 1
  attendre "" "river ${juste[0]}, the question, does not turn green" au_moins 1 vert "${juste[@]:1}"
  pointer "${ailleurs[@]}" "${cliquee[@]:1}"
  attendre "" "river ${cliquee[0]} does not light" au_moins 1 bleu "${cliquee[@]:1}"
  xdotool click 1
  attendre "" "river ${manquee[0]}, the question, does not turn red" au_moins 1 rouge "${manquee[@]:1}"
  pointer "${ailleurs[@]}" "${allumee[@]:1}"
  attendre partie "the game is not as played" partie_dessinee

  pointer 173 28
  xdotool click 1
  pointer "${ailleurs[@]}"
  attendre apropos "A propos... shows no panel" panneau_montre

  arreter_programme
done
echo "screenshots in $sortie"
