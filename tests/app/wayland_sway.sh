#!/bin/bash
# The real program as a native Wayland client of a real compositor (sway, headless, two
# outputs side by side: HEADLESS-1 where the game starts, HEADLESS-2 on its right), looked at
# with grim, the pointer driven through sway's own seat commands. Checks:
#  entree-sous-pointeur  the window appears under a pointer already on river 1's line: the
#                        river lights. Wayland tells the window the pointer's position as it
#                        enters and sends no motion until the pointer moves.
#  entree-d-un-saut      the pointer jumps in one move from the other output onto river 2's
#                        line: again an entry and no motion; the river lights.
#  echelle-2-en-direct   HEADLESS-1's scale goes from 1 to 2 while the game runs: the map stays
#                        whole, pixel for pixel either the 2x background (names and buttons
#                        aside) or the 1x frame the compositor enlarges, never 2x pictures
#                        squeezed into a 1x buffer. Qt 6.4's Wayland plugin keeps a window's
#                        buffer at the scale it was made with until it changes screens, so the
#                        enlarged 1x frame is what this Qt can show; a later Qt shows the 2x one.
#  echelle-1-en-direct   and back to 1: the map is the 1x background again.
#  sortie-plus-fine      the window moves to HEADLESS-2, whose scale is 2, as a window moves
#                        from a laptop's screen to a finer external one: the same as above.
#  temoin-echelle-2      a game started on an output of scale 2 shows the 2x background: the
#                        test of the three checks above can be met under this compositor.
# LAYOUT is how sway places the window:
#  mosaique   tiled, as sway does by default: the window fills its output, so its size in
#             logical pixels halves when the scale doubles, and its size in device pixels
#             stays the same;
#  flottante  floating at the output's top-left, at the size it asks for in logical pixels
#             whatever the scale, as on most desktops.
# Every check runs; the script fails when any fails, and says which. A missing tool fails it.
# Screenshots are left in OUTPUT_DIR.
#
# usage: wayland_sway.sh HYDRELLE POINTS_RIVIERES POINTS_RENDITIONS POINTEUR_VIRTUEL PICTURES_DIR OUTPUT_DIR LAYOUT
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/sway.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/lignes_oracle.sh"

programme=$1
points_rivieres=$2
points_renditions=$3
pointeur_virtuel=$4
images=$5
sortie=$6
disposition=${7:-}
case $disposition in
  mosaique) regle_fenetre="" ;;
  flottante) regle_fenetre='for_window [title="^RIVALINE$"] floating enable, move position 0 0' ;;
  *) echo "FAIL: layout '$disposition' is neither mosaique nor flottante"; exit 1 ;;
esac
convert=/usr/bin/convert
mkdir -p "$sortie"
rm -f "$sortie"/*.png

for outil in "$convert" /usr/bin/compare; do
  [ -x "$outil" ] || { echo "FAIL: $outil is not installed (ImageMagick)"; exit 1; }
done
[ -x "$pointeur_virtuel" ] || { echo "FAIL: no $pointeur_virtuel"; exit 1; }
points=$("$points_rivieres") || { echo "FAIL: no point lights each river alone"; exit 1; }
fins=$(echo "$points" | "$points_renditions") || { echo "FAIL: the renditions are not carried"; exit 1; }
[ -s "$images/Fond.gif" ] && [ -s "$images/2x/Fond.gif" ] || { echo "FAIL: no pictures in $images"; exit 1; }
declare -a px py
while read -r i x y; do
  px[$i]=$x; py[$i]=$y
done <<<"$(champs point .riviere .x .y <<<"$points")"
read -r -a ailleurs <<<"$(champs ailleurs .x .y <<<"$points")"
[ ${#px[@]} = 37 ] && [ ${#ailleurs[@]} = 2 ] || { echo "FAIL: ${#px[@]} river points and ${#ailleurs[@]} coordinates of the bare map read"; exit 1; }

travail=$(mktemp -d)
sway_pid=
pointeur_pid=
app_pid=
arreter_programme() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
  fi
}
nettoyer() {
  arreter_programme
  if [ -n "$pointeur_pid" ]; then kill "$pointeur_pid" 2>/dev/null; wait "$pointeur_pid" 2>/dev/null; fi
  arreter_sway
  rm -rf "$travail"
}
trap nettoyer EXIT

# Stops the script: the compositor or the program did not do what every check needs.
abandon() {
  echo "FAIL: $*"
  [ -f "$travail/ecran.ppm" ] && "$convert" "$travail/ecran.ppm" "$sortie/abandon.png"
  [ -f "$travail/programme.log" ] && tail -n 20 "$travail/programme.log"
  exit 1
}
reussis=()
echoues=()
reussir() { reussis+=("$1"); echo "PASS $1"; }
# echouer CHECK WHY: records the failure and keeps the last screenshot beside it.
echouer() {
  echoues+=("$1")
  echo "FAIL $1: $2"
  [ -f "$travail/ecran.ppm" ] && "$convert" "$travail/ecran.ppm" "$sortie/echec-$1.png"
  cp "$travail/programme.log" "$sortie/echec-$1.log" 2>/dev/null
}

# --- The compositor, its cursor drawn in no pixel, and a pointer for its seat.
theme_curseur_vide "$travail/curseurs"
# Windows have no border, tiled or floating at the output's top-left: the panel begins at the
# output's top-left. Focus and pointer stay where the script puts them.
cat >"$travail/sway.conf" <<EOF
xwayland disable
$regle_fenetre
output HEADLESS-1 resolution 1300x1300 position 0 0 scale 1
output HEADLESS-2 resolution 1300x1300 position 1300 0 scale 1
workspace 1 output HEADLESS-1
workspace 2 output HEADLESS-2
default_border none
default_floating_border none
focus_follows_mouse no
mouse_warping none
focus_on_window_activation none
seat seat0 xcursor_theme vide 24
EOF
chmod 644 "$travail/sway.conf"
demarrer_sway "$travail/sway.conf" 2 || exit 1
[ "$(swaymsg -t get_outputs | "$jq_oracle" -r '[.[].name] | sort | join(" ")')" = "HEADLESS-1 HEADLESS-2" ] ||
  abandon "sway has not the outputs HEADLESS-1 and HEADLESS-2"
"$pointeur_virtuel" >"$travail/pointeur.log" 2>&1 &
pointeur_pid=$!
for _ in $(seq 100); do
  grep -qs '^ready$' "$travail/pointeur.log" && break
  sleep 0.05
done
grep -q '^ready$' "$travail/pointeur.log" || abandon "no virtual pointer: $(cat "$travail/pointeur.log")"

# Puts the pointer at X Y of the layout (logical pixels, HEADLESS-1 at 0, 0), in one jump.
curseur() { swaymsg seat seat0 cursor set "$1" "$2" >/dev/null || abandon "sway does not move the pointer to $1, $2"; }
# Sets an output's scale while everything runs: echelle OUTPUT SCALE
echelle() { swaymsg output "$1" scale "$2" >/dev/null || abandon "sway does not set $1's scale to $2"; }
# Where nothing of the window is while it is on HEADLESS-1: HEADLESS-2's empty workspace, at
# any of its scales.
dehors_x=1600
dehors_y=300

# --- Reading the screen, in device pixels of one output.
capturer() { grim -o "$1" -t ppm "$travail/ecran.ppm" 2>"$travail/grim.log"; }
couleur() { "$convert" "$travail/ecran.ppm" -format "%[hex:p{$1,$2}]" info:; }
# Waits, reading HEADLESS-1 afresh, until the pixel at X Y is one of the colours:
# attendre X Y SECONDS RRGGBB... Returns 1 when it is not by then; `vu` is the last seen.
attendre() {
  local x=$1 y=$2 fin=$(($(date +%s%N) + $3 * 1000000000)) c
  shift 3
  while :; do
    capturer HEADLESS-1 && vu=$(couleur "$x" "$y")
    for c in "$@"; do [ "${vu:-}" = "$c" ] && return 0; done
    [ "$(date +%s%N)" -lt "$fin" ] || return 1
    sleep 0.05
  done
}

# The window: the output it is on and its client area there in logical pixels, from sway's
# tree, as "OUTPUT X Y W H".
fenetre() {
  swaymsg -t get_tree | "$jq_oracle" -r --argjson pid "$app_pid" '.nodes[] | select(.type == "output") |
    .name as $o | .rect as $r | .. | objects | select(.pid? == $pid) |
    "\($o) \(.rect.x + .window_rect.x - $r.x) \(.rect.y + .window_rect.y - $r.y) \(.window_rect.width) \(.window_rect.height)"'
}
echelle_de() { swaymsg -t get_outputs | "$jq_oracle" -r --arg o "$1" '.[] | select(.name == $o) | .scale'; }

# The program writes what Wayland sends it to its log (WAYLAND_DEBUG): the pointer's entries
# and motions are read from there.
demarrer_programme() {
  # Qt draws no frame of its own: sway puts none either, so the panel is at the window's origin.
  WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$programme" >"$travail/programme.log" 2>&1 &
  app_pid=$!
  local f=
  for _ in $(seq 400); do
    kill -0 "$app_pid" 2>/dev/null || abandon "the program ended at start-up"
    f=$(fenetre)
    [ -n "$f" ] && break
    sleep 0.05
  done
  [ -n "$f" ] || abandon "no window of the program in sway's tree"
}

# Names and buttons are text, drawn by the fonts at the ratio: masked out of a map and its
# reference alike. masque FILE RATIO
masque() {
  local dessins=() x y w h
  while read -r x y w h; do
    dessins+=(-draw "rectangle $(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v r="$2" 'BEGIN {
      printf "%d,%d %d,%d", (x - 4) * r, (y - 4) * r, (x + w + 4) * r, (y + h + 4) * r }')")
  done <<<"$(champs etiquette .rect.left .rect.top .rect.width .rect.height <<<"$fins")"
  [ ${#dessins[@]} -gt 0 ] || abandon "no name label read from points_renditions"
  dessins+=(-draw "rectangle 0,0 $((220 * $2)),$((48 * $2))")
  "$convert" "$1" -fill magenta "${dessins[@]}" "$1"
}
# The references, masked once: the background at 1x, at 2x, and the 1x one doubled pixel for
# pixel, which is what the compositor shows of a frame left at 1x on an output of scale 2.
"$convert" "$images/Fond.gif" -alpha off "$travail/reference-1.png" &&
  "$convert" "$images/2x/Fond.gif" -alpha off "$travail/reference-2.png" &&
  "$convert" "$images/Fond.gif" -alpha off -filter point -resize 200% "$travail/reference-1-doublee.png" ||
  abandon "the backgrounds cannot be read"
masque "$travail/reference-1.png" 1
masque "$travail/reference-2.png" 2
masque "$travail/reference-1-doublee.png" 2

# Pixels of the map on OUTPUT, as last captured, that differ from a masked reference:
# ecarts OUTPUT RATIO REFERENCE. The map is read at the window's place on the output.
ecarts() {
  local o x y w h
  read -r o x y w h <<<"$(fenetre)"
  [ "$o" = "$1" ] || { echo "window on $o, not $1"; return; }
  "$convert" "$travail/ecran.ppm" -crop "$((582 * $2))x$((604 * $2))+$((x * $2))+$((y * $2))" +repage "$travail/carte.png"
  masque "$travail/carte.png" "$2"
  compare -metric AE "$travail/carte.png" "$3" null: 2>&1
}
# Waits up to SECONDS until OUTPUT shows the map at RATIO pixel for pixel as its background:
# carte_a_echelle OUTPUT RATIO SECONDS. Sets `difference` to what was last seen when it does not.
carte_a_echelle() {
  local fin=$(($(date +%s%N) + $3 * 1000000000)) e
  while :; do
    if capturer "$1"; then
      e=$(ecarts "$1" "$2" "$travail/reference-$2.png")
      [ "$e" = 0 ] && return 0
    fi
    [ "$(date +%s%N)" -lt "$fin" ] || break
    sleep 0.1
  done
  difference="$e pixels of the map differ from the ${2}x background"
  if [ "$2" = 2 ]; then
    difference+=", $(ecarts "$1" 2 "$travail/reference-1-doublee.png") from the 1x one doubled"
  fi
  return 1
}

# Whether OUTPUT, captured once more, shows the 1x map doubled pixel for pixel: carte_doublee OUTPUT.
carte_doublee() {
  capturer "$1" && [ "$(ecarts "$1" 2 "$travail/reference-1-doublee.png")" = 0 ]
}

# --- Nothing draws the cursor: on the empty output the pixels around the pointer are one colour.
curseur "$dehors_x" "$dehors_y"
capturer HEADLESS-2 || abandon "grim does not capture HEADLESS-2: $(cat "$travail/grim.log")"
[ "$("$convert" "$travail/ecran.ppm" -crop "48x48+$((dehors_x - 1300 - 8))+$((dehors_y - 8))" +repage -format "%k" info:)" = 1 ] ||
  abandon "the cursor is drawn on the screen: the empty cursor theme is not used"

# Pointer entries and motions the program was sent from line LINE of its log on: entrees LINE,
# mouvements LINE. The last entry's position: position_entree LINE -> "X Y".
entrees() { tail -n +"$1" "$travail/programme.log" | grep -ac ' wl_pointer@[0-9]*\.enter('; }
mouvements() { tail -n +"$1" "$travail/programme.log" | grep -ac ' wl_pointer@[0-9]*\.motion('; }
position_entree() {
  tail -n +"$1" "$travail/programme.log" | grep -a ' wl_pointer@[0-9]*\.enter(' | tail -n 1 |
    sed -E 's/.*, ([0-9.-]+), ([0-9.-]+)\)$/\1 \2/'
}
lignes_journal() { wc -l <"$travail/programme.log"; }

# Both entry checks hold only when the compositor sent an entry and no motion: a motion would
# light the river whatever the program makes of the entry, so one stops the script. sway 1.7
# now and then gives a window that maps under a still pointer no pointer focus at all, so no
# entry reaches the program; the window is then opened again, three times at most, the pointer
# still.

# --- The window appears under a pointer already on river 1's line.
curseur "${px[1]}" "${py[1]}"
for essai in 1 2 3; do
  demarrer_programme
  read -r o x y w h <<<"$(fenetre)"
  [ "$o $x $y" = "HEADLESS-1 0 0" ] || abandon "the window is at $x, $y of $o, not at the top-left of HEADLESS-1"
  # Its first frame shows river 1's line under the pointer, lit or not.
  attendre "${px[1]}" "${py[1]}" 30 80A0C0 0000FF || abandon "the map is not drawn: river 1's point shows ${vu:-nothing}"
  [ "$essai" = 1 ] && "$convert" "$travail/ecran.ppm" "$sortie/premiere-image.png"
  allumee=non
  attendre "${px[1]}" "${py[1]}" 5 0000FF && allumee=oui
  [ "$(mouvements 1)" = 0 ] || abandon "sway sent the program a pointer motion though the pointer stood still"
  [ "$(entrees 1)" = 0 ] || break
  [ "$allumee" = non ] || abandon "river 1 is lit though no pointer entry reached the program"
  arreter_programme
  [ "$essai" -lt 3 ] || abandon "sway gave the window no pointer entry in three openings under the pointer"
  echo "sway gave the window no pointer entry: opened again"
done
if [ "$allumee" = oui ]; then
  reussir entree-sous-pointeur
else
  echouer entree-sous-pointeur "the window appeared under the pointer on river 1 (${px[1]}, ${py[1]}), the program was told of the entry at $(position_entree 1) with no motion, and the river is not lit (it shows $vu)"
fi


# --- The pointer leaves for the other output, then jumps from there straight onto river 2's
# line. Whether river 1 stays lit meanwhile is not asked: river 2 lights or not on its own.
for essai in 1 2 3; do
  curseur "$dehors_x" "$dehors_y"
  attendre "${px[2]}" "${py[2]}" 5 80A0C0 || abandon "river 2 is lit before the pointer came onto it (it shows $vu)"
  debut=$(($(lignes_journal) + 1))
  curseur "${px[2]}" "${py[2]}"
  allumee=non
  attendre "${px[2]}" "${py[2]}" 5 0000FF && allumee=oui
  [ "$(mouvements "$debut")" = 0 ] || abandon "sway sent the program a pointer motion for a jump"
  [ "$(entrees "$debut")" = 0 ] || break
  [ "$allumee" = non ] || abandon "river 2 is lit though no pointer entry reached the program"
  [ "$essai" -lt 3 ] || abandon "sway gave the window no pointer entry in three jumps into it"
  echo "sway gave the window no pointer entry: jumped again"
done
if [ "$allumee" = oui ]; then
  reussir entree-d-un-saut
else
  echouer entree-d-un-saut "the pointer jumped onto river 2 (${px[2]}, ${py[2]}), the program was told of the entry at $(position_entree "$debut") with no motion, and the river is not lit (it shows $vu)"
fi

# --- From here the pointer rests on the bare map, where every river is out, so that the map
# shows the background alone: a move there within the window, as a player's.
curseur "${ailleurs[0]}" "${ailleurs[1]}"
for k in 1 2; do
  attendre "${px[k]}" "${py[k]}" 5 80A0C0 || abandon "river $k stays lit with the pointer on the bare map (it shows $vu)"
done

# --- HEADLESS-1 from scale 1 to 2 under the running game, and back. Qt 6.4's Wayland plugin
# tells the screen's new ratio (QScreen) but keeps the window's buffer at the scale it was
# made with: only what reaches the screen tells whether the map was drawn again for 2.
echelle HEADLESS-1 2
[ "$(echelle_de HEADLESS-1)" = 2 ] || abandon "HEADLESS-1's scale is $(echelle_de HEADLESS-1), not 2"
if carte_a_echelle HEADLESS-1 2 10 || carte_doublee HEADLESS-1; then
  reussir echelle-2-en-direct
else
  echouer echelle-2-en-direct "after HEADLESS-1's scale went from 1 to 2: $difference"
fi
"$convert" "$travail/ecran.ppm" "$sortie/echelle-2-en-direct.png"
echelle HEADLESS-1 1
if carte_a_echelle HEADLESS-1 1 10; then
  reussir echelle-1-en-direct
else
  echouer echelle-1-en-direct "after HEADLESS-1's scale went from 2 back to 1: $difference"
fi

# --- The window moves to HEADLESS-2, of scale 2, leaving the pointer on HEADLESS-1.
echelle HEADLESS-2 2
swaymsg "[pid=$app_pid] move container to output HEADLESS-2" >/dev/null || abandon "sway does not move the window to HEADLESS-2"
for _ in $(seq 100); do
  read -r o x y w h <<<"$(fenetre)"
  [ "$o" = HEADLESS-2 ] && break
  sleep 0.05
done
[ "$o" = HEADLESS-2 ] || abandon "the window is on $o, not HEADLESS-2"
if carte_a_echelle HEADLESS-2 2 10; then
  reussir sortie-plus-fine
else
  echouer sortie-plus-fine "after the window moved to an output of scale 2: $difference"
fi
"$convert" "$travail/ecran.ppm" "$sortie/sortie-plus-fine.png"
arreter_programme

# --- The control: a game started on an output of scale 2.
echelle HEADLESS-1 2
swaymsg focus output HEADLESS-1 >/dev/null
demarrer_programme
read -r o x y w h <<<"$(fenetre)"
[ "$o" = HEADLESS-1 ] || abandon "the second window is on $o, not HEADLESS-1"
if carte_a_echelle HEADLESS-1 2 30; then
  reussir temoin-echelle-2
else
  echouer temoin-echelle-2 "a game started at scale 2: $difference"
fi
"$convert" "$travail/ecran.ppm" "$sortie/temoin-echelle-2.png"
arreter_programme

echo "passed: ${reussis[*]:-none}"
echo "failed: ${echoues[*]:-none}"
[ ${#echoues[@]} = 0 ] || exit 1
echo "PASS: the program under sway"
