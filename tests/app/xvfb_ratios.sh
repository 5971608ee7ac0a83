#!/bin/bash
# The real program in a real X window at the pixel ratios a desktop sets (QT_SCALE_FACTOR 1,
# 1.5 and 2), looked at and played as a player would:
# - ratio 1: the map on screen is the panel-sized background, pixel for pixel;
# - ratio 2: it is the rendition at twice the resolution, one device pixel per pixel, a lit
#   river shows its rendition's stroke over the background's river line, every device pixel
#   of every river line as drawn lights its river, and a whole game of 37 right answers is
#   played, each answer clicked on a pixel of the line as the screen shows it (four rivers
#   also lit from each of the four device pixels of their point);
# - ratio 1.5: rivers light from the edge and the centre device pixels of their point, and
#   every device pixel where a river line is drawn, smoothed, lights its river.
# Screenshots of each ratio are left in OUTPUT_DIR.
#
# usage: xvfb_ratios.sh HYDRELLE POINTS_RIVIERES POINTS_RENDITIONS ORDRE_QUESTIONS PIXELS_ECRAN
#                       BALAYAGE_RIVIERES PIXELS_APPAREIL PICTURES_DIR OUTPUT_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/lignes_oracle.sh"

programme=$1
points_rivieres=$2
points_renditions=$3
ordre_questions=$4
pixels_ecran=$5
balayage=$6
pixels_appareil=$7
images=$8
sortie=$9
convert=/usr/bin/convert
mkdir -p "$sortie"
rm -f "$sortie"/*.png

points=$("$points_rivieres") || { echo "FAIL: no point lights each river alone"; exit 1; }
fins=$(echo "$points" | "$points_renditions") || { echo "FAIL: the renditions are not carried"; exit 1; }
[ -s "$images/Fond.gif" ] && [ -s "$images/2x/Fond.gif" ] || { echo "FAIL: no pictures in $images"; exit 1; }

xvfb_pid=
app_pid=
travail=$(mktemp -d)
arreter_programme() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
  fi
}
nettoyer() {
  arreter_programme
  arreter_xvfb
}
trap nettoyer EXIT

ratio=1
echec() {
  echo "FAIL (ratio $ratio): $*"
  capturer && garder "echec-$ratio.png"
  exit 1
}

# Room for the window at ratio 2 where the program puts it (258, 126 logical).
demarrer_xvfb 1720x1460 || { echo "FAIL: Xvfb did not start"; exit 1; }

# --- Reading the screen; coordinates are device pixels of the panel.
# Uncompressed, so that a look costs the capture alone; screenshots are kept as PNG.
capturer() { import -window root -depth 8 "$travail/ecran.ppm" 2>/dev/null; }
garder() { "$convert" "$travail/ecran.ppm" "$sortie/$1"; }
couleurs() {
  local format=""
  while [ $# -ge 2 ]; do
    format+="%[hex:p{$((ox + $1)),$((oy + $2))}] "
    shift 2
  done
  "$convert" "$travail/ecran.ppm" -format "${format% }" info:
}
# Pixels of a rectangle of the screen, read afresh, where one channel outweighs the two others
# by half its range: dominants b|g|r X Y W H. Counts smoothed strokes as well as pure ones.
dominants() { "$pixels_ecran" dominants "$1" $((ox + $2)) $((oy + $3)) "$4" "$5" | champs dominants .nombre; }

# Device pixels that show logical pixel L at the ratio, by the core's own rule (pixels_appareil,
# read once a ratio into `appareil`).
pixels_de() {
  local premier nombre
  read -r premier nombre <<<"$("$jq_oracle" -r --argjson l "$1" \
    'select(.quoi == "pixels" and .logique == $l) | "\(.premier) \(.nombre)"' <<<"$appareil")"
  [ "${nombre:-0}" -ge 1 ] || return 1
  seq -s ' ' "$premier" $((premier + nombre - 1))
}
# The device box of logical pixels L-1 .. L+1 on both axes: boite X Y -> "X Y W H".
boite() {
  awk -v x="$1" -v y="$2" -v r="$ratio" 'BEGIN {
    x0 = int((x - 1) * r); y0 = int((y - 1) * r); x1 = int((x + 2) * r + 0.999); y1 = int((y + 2) * r + 0.999)
    printf "%d %d %d %d", x0, y0, x1 - x0, y1 - y0 }'
}

demarrer() {
  ratio=$1
  appareil=$("$pixels_appareil" "$ratio") || echec "no device pixels from pixels_appareil"
  QT_SCALE_FACTOR=$ratio "$programme" >"$travail/programme-$ratio.log" 2>&1 &
  app_pid=$!
  fenetre=$(timeout 20 xdotool search --sync --name '^RIVALINE$' | head -n 1)
  [ -n "$fenetre" ] || echec "no window captioned RIVALINE"
  eval "$(xwininfo -id "$fenetre" | awk '/Absolute upper-left X/ {print "ox=" $4} /Absolute upper-left Y/ {print "oy=" $4} /Width:/ {print "largeur=" $2} /Height:/ {print "hauteur=" $2}')"
  local attendue
  attendue=$(awk -v r="$ratio" 'BEGIN { printf "%dx%d", int(582 * r + 0.5), int(604 * r + 0.5) }')
  [ "${largeur}x${hauteur}" = "$attendue" ] || echec "client area ${largeur}x${hauteur}, not $attendue"
  sleep 0.3
  capturer
  garder "repos-$ratio.png"
}

# Masks the river names and the buttons at the ratio, which text rendering draws: masque FILE
masque() {
  local dessins=() x y w h
  while read -r x y w h; do
    dessins+=(-draw "rectangle $(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v r="$ratio" 'BEGIN {
      printf "%d,%d %d,%d", (x - 4) * r, (y - 4) * r, (x + w + 4) * r, (y + h + 4) * r }')")
  done <<<"$(champs etiquette .rect.left .rect.top .rect.width .rect.height <<<"$fins")"
  [ ${#dessins[@]} -gt 0 ] || echec "no name label read from points_renditions"
  dessins+=(-draw "rectangle 0,0 $(awk -v r="$ratio" 'BEGIN { printf "%d,%d", 220 * r, 48 * r }')")
  "$convert" "$1" -fill magenta "${dessins[@]}" "$1"
}

# One pixel of the screen, read afresh: pixel_ecran X Y -> RRGGBB
pixel_ecran() { "$pixels_ecran" $((ox + $1)) $((oy + $2)) | champs pixel .couleur; }

compter_bleus() {
  "$convert" "$travail/ecran.ppm" -crop "${largeur}x${hauteur}+${ox}+${oy}" +repage \
    -fill black +opaque "#0000FF" -fill white -opaque "#0000FF" -format "%[fx:round(mean*w*h)]" info:
}

# The map on screen, names and buttons aside, is exactly the picture: carte_egale GIF
carte_egale() {
  "$convert" "$travail/ecran.ppm" -crop "${largeur}x${hauteur}+${ox}+${oy}" +repage "$travail/carte.png"
  "$convert" "$1" -alpha off "$travail/reference.png"
  masque "$travail/carte.png"
  masque "$travail/reference.png"
  local ecarts
  ecarts=$(compare -metric AE "$travail/carte.png" "$travail/reference.png" null: 2>&1)
  [ "$ecarts" = 0 ] || echec "$ecarts pixels of the map differ from $(basename "$1")"
}

declare -a px py fx fy tx ty
while read -r i x y; do
  px[$i]=$x; py[$i]=$y
done <<<"$(champs point .riviere .x .y <<<"$points")"
while read -r i x y; do
  fx[$i]=$x; fy[$i]=$y
done <<<"$(champs rendition .riviere .x .y <<<"$fins")"
[ ${#px[@]} = 37 ] && [ ${#fx[@]} = 37 ] || echec "${#px[@]} river points and ${#fx[@]} rendition points read, not 37"

# Every device pixel of every river line as the screen draws it lights that river (a game
# started, so that no name hides a line): sets tx, ty to one drawn pixel per river, picked by
# the seed $1.
balayer() {
  local resultat code balayes dessines rivieres r echecs arrete
  resultat=$(printf '%s\n%s\n' "$points" "$fins" | "$balayage" "$ratio" "$ox" "$oy" "$1")
  code=$?
  champs echec .message <<<"$resultat" | sed 's/^/FAIL: /'
  read -r balayes dessines rivieres r echecs arrete <<<"$(champs bilan .balayes .dessines .rivieres .ratio .echecs .arrete <<<"$resultat")"
  [ -n "${arrete:-}" ] && echo "swept $balayes of $dessines drawn pixels of $rivieres rivers at ratio $r:" \
    "$echecs light another river or none$([ "$arrete" = true ] && echo " (stopped)")"
  [ "$code" = 0 ] || echec "a pixel of a river line as drawn does not light that river"
  while read -r i x y; do
    tx[$i]=$x; ty[$i]=$y
  done <<<"$(champs trace .riviere .x .y <<<"$resultat")"
  [ ${#tx[@]} = 37 ] || echec "${#tx[@]} traced rivers read from balayage_rivieres, not 37"
}

# Waits until river $1 is lit (1) or not (0), judged in the box around its point.
attendre_allumee() {
  local k=$1 voulu=$2 n
  # shellcheck disable=SC2046
  for _ in $(seq 40); do
    n=$(dominants b $(boite "${px[k]}" "${py[k]}"))
    if [ "$voulu" = 1 ] && [ "$n" -gt 0 ]; then return 0; fi
    if [ "$voulu" = 0 ] && [ "$n" = 0 ]; then return 0; fi
    sleep 0.03
  done
  return 1
}

# Every device pixel of river k's point lights it, the pointer coming each time from a spot
# of the map with no river; ends on the last one.
allumer_depuis_chaque_pixel() {
  local k=$1 dx dy
  local lignes colonnes
  lignes=$(pixels_de "${py[k]}") && colonnes=$(pixels_de "${px[k]}") ||
    echec "no device pixel shows river $k's point ${px[k]}, ${py[k]}"
  for dy in $lignes; do
    for dx in $colonnes; do
      xdotool mousemove "$((ox + neutre_x))" "$((oy + neutre_y))"
      attendre_allumee "$k" 0 || echec "river $k stays lit with the pointer away"
      xdotool mousemove "$((ox + dx))" "$((oy + dy))"
      attendre_allumee "$k" 1 || echec "river $k does not light from device pixel $dx, $dy (its pixel ${px[k]}, ${py[k]})"
    done
  done
}

# Starts a game from the keyboard and sets `graine`, the clock second the program seeded its
# questions with. The program reads the clock between the key press and the game showing on
# screen: when both fall in one second, that is the seed; otherwise the map is reset and the
# game started again, so a slow moment can never leave the order in doubt.
commencer_partie() {
  local avant apres
  xdotool windowfocus --sync "$fenetre"
  for _ in 1 2 3; do
    for _ in $(seq 200); do
      [ "$(date +%N | sed 's/^0*//; s/^$/0/')" -lt 300000000 ] && break
      sleep 0.01
    done
    avant=$(date +%s)
    xdotool key Return
    attendre_partie 1 || echec "Enter on Commencer starts no game"
    apres=$(date +%s)
    if [ "$avant" = "$apres" ]; then
      graine=$avant
      return 0
    fi
    xdotool key Return
    attendre_partie 0 || echec "Enter on Réinitialisation does not reset the map"
  done
  echec "no game started within one clock second in three tries"
}

# Waits until a game shows (1) or the idle map again (0): the score line's red at the top.
attendre_partie() {
  local n
  for _ in $(seq 40); do
    n=$(dominants r 0 0 "$largeur" "$(awk -v r="$ratio" 'BEGIN { print int(100 * r) }')")
    if [ "$1" = 1 ] && [ "$n" -gt 0 ]; then return 0; fi
    if [ "$1" = 0 ] && [ "$n" = 0 ]; then return 0; fi
    sleep 0.05
  done
  return 1
}

# --- Ratio 1: the panel-sized background, pixel for pixel.
demarrer 1
carte_egale "$images/Fond.gif"
[ "$(compter_bleus)" = 0 ] || echec "a river is lit before the game"
arreter_programme

# --- Ratio 1.5: edges and centres light the river.
demarrer 1.5
neutre_x=$((30 * 3 / 2)); neutre_y=$((300 * 3 / 2))
commencer_partie
for k in 1 5 21 26; do allumer_depuis_chaque_pixel "$k"; done
capturer
garder "allumee-1.5.png"
balayer "$graine"
arreter_programme

# --- Ratio 2: the rendition, and a whole game.
demarrer 2
carte_egale "$images/2x/Fond.gif"
neutre_x=60; neutre_y=600
tous_les_points() { for i in $(seq 37); do echo -n "${fx[$i]} ${fy[$i]} "; done; }
# shellcheck disable=SC2046
read -r -a ligne <<<"$(couleurs $(tous_les_points))"
for k in $(seq 37); do
  [ "${ligne[k - 1]}" = 80A0C0 ] || echec "river $k's rendition stroke is not over the map's river line"
done
commencer_partie
balayer "$graine"
ordre=$("$ordre_questions" "$graine") || echec "no order of questions for second $graine"
ordre=$(champs question .riviere <<<"$ordre")
[ "$(wc -w <<<"$ordre")" = 37 ] || echec "the order of questions for second $graine is not 37 rivers: $ordre"
# The Adour, the Aude, the Maine (one pixel wide) and the Moselle light from each of the four
# device pixels of their point; every answer is clicked on a pixel of the river's line as the
# screen showed it lit, not at a point worked out from the panel-sized pictures.
declare -A quatre=([1]=1 [5]=1 [21]=1 [26]=1)
justes=0
for k in $ordre; do
  if [ -n "${quatre[$k]:-}" ]; then
    allumer_depuis_chaque_pixel "$k"
    capturer
    [ "$(couleurs "${fx[k]}" "${fy[k]}")" = 0000FF ] || echec "river $k is lit off its rendition's stroke"
    [ -s "$sortie/allumee-2.png" ] || garder "allumee-2.png"
  fi
  xdotool mousemove "$((ox + tx[k]))" "$((oy + ty[k]))"
  xdotool click --delay 1 1
  for _ in $(seq 60); do
    vu=$(pixel_ecran "${fx[k]}" "${fy[k]}")
    [ "$vu" = 00FF00 ] && break
    sleep 0.03
  done
  [ "$vu" = 00FF00 ] || echec "river $k does not turn green when clicked (answer $((justes + 1)), it shows $vu)"
  justes=$((justes + 1))
done
capturer
garder "fin-2.png"
[ "$justes" = 37 ] || echec "$justes right answers, not 37"
echo "ratio 2: $justes right answers, each clicked on a drawn pixel of its line (seed $graine)"
arreter_programme
echo "PASS: ratios 1, 1.5 and 2 in a real window"
