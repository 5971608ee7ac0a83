#!/bin/bash
# Plays the real program in a real X window, as a player would: looks at the idle map, sweeps
# the pointer quickly across a river, starts a game from the keyboard, lights rivers with the
# pointer, answers all 37 questions, resets, opens and closes the about panel, starts again and
# closes the window mid-game, which must end the program with exit code 0.
# What the window shows is read back from screenshots; where rivers lie comes from the
# pictures the program carries (points_rivieres), never from the program's state.
#
# usage: xvfb_play.sh HYDRELLE POINTS_RIVIERES FERMER_FENETRE BALAYER OUTPUT_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/lignes_oracle.sh"

programme=$1
points_rivieres=$2
fermer_fenetre=$3
balayer=$4
sortie=$5
convert=/usr/bin/convert
mkdir -p "$sortie"
[ -x "$balayer" ] || { echo "FAIL: no $balayer"; exit 1; }

points=$("$points_rivieres") || { echo "FAIL: no point lights each river alone"; exit 1; }
balayage=$("$points_rivieres" balayage) || { echo "FAIL: no sweep meets a river line alone"; exit 1; }
read -r bx by bdx bdy <<<"$(champs balayage .x .y .dx .dy <<<"$balayage")"
[ -n "${bdy:-}" ] || { echo "FAIL: no sweep read from points_rivieres balayage: $balayage"; exit 1; }

xvfb_pid=
app_pid=
travail=$(mktemp -d)
trap arreter_xvfb EXIT

echec() {
  echo "FAIL: $*"
  capturer && cp "$travail/ecran.png" "$sortie/echec.png"
  exit 1
}

demarrer_xvfb 1024x768 || { echo "FAIL: Xvfb did not start"; exit 1; }

# Qt is sent first to a platform that does not exist: the warning it prints as it falls back
# to X11 must still reach standard error, once the program is under way.
QT_QPA_PLATFORM="hydrelle-absente;xcb" "$programme" extra arguments -are ignored >"$travail/programme.log" 2>&1 &
app_pid=$!
# Found once it is mapped, so that the first pointer move below is the first a player could make.
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^RIVALINE$' | head -n 1)
[ -n "$fenetre" ] || echec "no window captioned RIVALINE"
eval "$(xwininfo -id "$fenetre" | awk '/Absolute upper-left X/ {print "ox=" $4} /Absolute upper-left Y/ {print "oy=" $4}')"
xwininfo -id "$fenetre" | grep -q "Width: 582" || echec "client area is not 582 wide"
xwininfo -id "$fenetre" | grep -q "Height: 604" || echec "client area is not 604 high"

# --- Reading the screen; every coordinate below is a panel coordinate.
capturer() { import -window root "$travail/ecran.png" 2>/dev/null; }
# Colours (RRGGBB) at the given points of the last screenshot: couleurs X1 Y1 X2 Y2 ...
couleurs() {
  local format=""
  while [ $# -ge 2 ]; do
    format+="%[hex:p{$((ox + $1)),$((oy + $2))}] "
    shift 2
  done
  "$convert" "$travail/ecran.png" -format "${format% }" info:
}
# Number of pixels of exactly one colour in a rectangle: compter RRGGBB X Y W H
compter() {
  "$convert" "$travail/ecran.png" -crop "$4x$5+$((ox + $2))+$((oy + $3))" +repage \
    -fill black +opaque "#$1" -fill white -opaque "#$1" -format "%[fx:round(mean*w*h)]" info:
}
# Darkest channel value (0..65535) in a rectangle: sombre X Y W H
sombre() {
  "$convert" "$travail/ecran.png" -crop "$3x$4+$((ox + $1))+$((oy + $2))" +repage -format "%[min]" info:
}
# A fingerprint of the pixels in a rectangle: empreinte X Y W H
empreinte() {
  "$convert" "$travail/ecran.png" -crop "$3x$4+$((ox + $1))+$((oy + $2))" +repage -format "%#" info:
}
# Waits until the pixel at X Y has the colour: attendre X Y RRGGBB
attendre() {
  for _ in $(seq 40); do
    capturer
    [ "$(couleurs "$1" "$2")" = "$3" ] && return 0
    sleep 0.05
  done
  return 1
}
cliquer() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

# --- Where the rivers are.
declare -a px py nx ny nw nh etat
while read -r i x y lx ly lw lh; do
  px[$i]=$x; py[$i]=$y; nx[$i]=$lx; ny[$i]=$ly; nw[$i]=$lw; nh[$i]=$lh
done <<<"$(champs point .riviere .x .y .nom.left .nom.top .nom.width .nom.height <<<"$points")"
read -r -a noms <<<"$(champs noms .rect.left .rect.top .rect.width .rect.height <<<"$points")"
read -r -a ailleurs <<<"$(champs ailleurs .x .y <<<"$points")"
icone=$(champs icone .octets <<<"$points")
[ ${#px[@]} = 37 ] && [ ${#noms[@]} = 4 ] && [ ${#ailleurs[@]} = 2 ] && [ -n "$icone" ] ||
  echec "points_rivieres' lines not read: ${#px[@]} rivers, ${#noms[@]} label sides, ${#ailleurs[@]} coordinates elsewhere"
tous_les_points() { for i in $(seq 37); do echo -n "${px[$i]} ${py[$i]} "; done; }

verifier_repos() {
  [ "$(sombre "${noms[@]}")" -lt 20000 ] || echec "$1: the river names are not shown"
  for c in FF0000 00FF00 0000FF; do
    [ "$(compter $c 0 0 582 604)" = 0 ] || echec "$1: an overlay is shown (pixels of $c)"
  done
  [ "$(couleurs 24 72)" != FFFF00 ] || echec "$1: a question box is shown"
}

# The program's icon is the window's, once the program carries one.
if [ "${icone:-0}" -gt 0 ]; then
  xprop -id "$fenetre" _NET_WM_ICON | grep -q "Icon (32 x 32)" || echec "the window has no 32 x 32 icon"
fi

# The very first pointer move over the map already lights the river under it: nothing the
# hover needs is left to do once the window is there. Moving off the lines puts it out again.
xdotool mousemove $((ox + px[1])) $((oy + py[1]))
attendre "${px[1]}" "${py[1]}" 0000FF || echec "the first pointer move lights no river"
xdotool mousemove $((ox + 2)) $((oy + 600))
for _ in $(seq 40); do
  capturer
  [ "$(couleurs "${px[1]}" "${py[1]}")" != 0000FF ] && break
  sleep 0.05
done

# A quick sweep across a river's one-pixel line, its twelve moves reaching the program at once:
# the one move that meets the line lights the river, however many queue up behind it, and the
# last ones, just past the line, keep it lit.
balai=()
for k in $(seq -8 3); do balai+=($((ox + bx + k * bdx)) $((oy + by + k * bdy))); done
"$balayer" "${balai[@]}"
attendre "$bx" "$by" 0000FF || echec "a quick sweep across the river line at $bx, $by does not light it"
xdotool mousemove $((ox + 2)) $((oy + 600))
for _ in $(seq 40); do
  capturer
  [ "$(couleurs "$bx" "$by")" != 0000FF ] && break
  sleep 0.05
done

capturer
cp "$travail/ecran.png" "$sortie/repos.png"
verifier_repos "idle"

# --- A game started from the keyboard: Enter on Commencer, which has the focus.
xdotool windowfocus --sync "$fenetre"
xdotool key Return
attendre 24 72 FFFF00 || echec "Enter on Commencer shows no question"
[ "$(compter FF0000 24 80 240 17)" -gt 20 ] || echec "no red score line at top 80"
[ "$(sombre "${noms[@]}")" -gt 20000 ] || echec "the river names are still shown"

# Lights river $1 with the pointer and clicks it; sets `resultat` to "juste" (the river
# turned green) or to the index of the river that turned red.
# The pointer first leaves for the bare map and then comes onto the river, as a player's does:
# a river clicked wrong stays lit under the red overlay raised above it, and only a move onto
# it raises it again; a pointer already there sends no move, so the click would land on that
# red overlay and answer nothing. Both moves are sent at once: each reaches the hover.
repondre() {
  local k=$1 avant apres
  xdotool mousemove $((ox + ailleurs[0])) $((oy + ailleurs[1])) mousemove $((ox + px[k])) $((oy + py[k]))
  attendre "${px[k]}" "${py[k]}" 0000FF || echec "river $k does not light under the pointer"
  [ -n "${premier_allumage:-}" ] || { cp "$travail/ecran.png" "$sortie/allumee.png"; premier_allumage=1; }
  read -r -a avant <<<"$(couleurs $(tous_les_points))"
  xdotool click 1
  for _ in $(seq 60); do
    capturer
    read -r -a apres <<<"$(couleurs $(tous_les_points))"
    if [ "${apres[k - 1]}" = 00FF00 ]; then
      resultat=juste
      return
    fi
    for i in $(seq 37); do
      if [ "${apres[i - 1]}" = FF0000 ] && [ "${avant[i - 1]}" != FF0000 ]; then
        resultat=$i
        return
      fi
    done
    sleep 0.05
  done
  echec "clicking river $k answered nothing"
}

# Answers once, on the lowest river that is neither green nor red: the river asked is always
# among those, so every answer goes through. After a wrong answer the same river is clicked
# again, whatever order the questions come in, so every game meets that case.
nouvelle_partie() {
  for i in $(seq 37); do etat[$i]=libre; done
  reponses=0
  justes=0
}
repondre_suivante() {
  local k
  for k in $(seq 37); do [ "${etat[k]}" = libre ] && break; done
  repondre "$k"
  reponses=$((reponses + 1))
  if [ "$resultat" = juste ]; then
    etat[k]=vert
    justes=$((justes + 1))
  else
    etat[resultat]=rouge
    [ "$(compter FFFF00 "${nx[resultat]}" "${ny[resultat]}" "${nw[resultat]}" "${nh[resultat]}")" -gt 10 ] ||
      echec "the missed river $resultat's name is not on yellow"
  fi
}

nouvelle_partie
while [ $reponses -lt 37 ]; do
  repondre_suivante
  [ $reponses = 10 ] && cp "$travail/ecran.png" "$sortie/en_cours.png"
done

echo "37 answers, $justes right"

# --- The end: every river green or red, the end box in place of the question.
capturer
cp "$travail/ecran.png" "$sortie/fin.png"
read -r -a fin <<<"$(couleurs $(tous_les_points))"
for i in $(seq 37); do
  case ${fin[i - 1]} in 00FF00 | FF0000) ;; *) echec "river $i is neither green nor red at the end" ;; esac
done
[ "$(couleurs 24 72)" = FFFF00 ] || echec "no end box after 37 answers"

# --- Commencer now resets: the idle look again.
cliquer 64 28
for _ in $(seq 40); do
  capturer
  [ "$(couleurs 24 72)" != FFFF00 ] && break
  sleep 0.05
done
verifier_repos "after the reset"
[ "$(compter FF0000 24 80 240 17)" = 0 ] || echec "the score line is not empty after the reset"

# --- The about panel over the middle of the map (136..416 x 224..400), its credits green at
# first, the author's red under the pointer; Retour gives the map back as it was. No credit is
# clicked: that would start the desktop's mail program or browser.
carte_sous_panneau=$(empreinte 136 224 281 177)
cliquer 170 28
attendre 406 324 0000FF || echec "A propos... shows no blue panel"
cp "$travail/ecran.png" "$sortie/apropos.png"
[ "$(compter 0000FF 138 226 277 173)" -gt 30000 ] || echec "the about panel is not blue at 136, 224"
[ "$(couleurs 135 300 417 300 300 223 300 401)" != "0000FF 0000FF 0000FF 0000FF" ] ||
  echec "the about panel overflows its 281 x 177"
for credit in "224 240 105 17" "160 304 233 17" "237 344 89 17"; do
  # shellcheck disable=SC2086
  [ "$(compter 00FF00 $credit)" -gt 20 ] || echec "a credit is not green at $credit"
done
[ "$(compter FF0000 136 224 281 177)" = 0 ] || echec "a credit is red before the pointer came"
xdotool mousemove $((ox + 226)) $((oy + 244))
for _ in $(seq 40); do
  capturer
  [ "$(compter FF0000 224 240 105 17)" -gt 20 ] && break
  sleep 0.05
done
[ "$(compter FF0000 224 240 105 17)" -gt 20 ] || echec "the author credit does not turn red under the pointer"
[ "$(compter 00FF00 224 240 105 17)" = 0 ] || echec "the author credit is red and green at once"
cp "$travail/ecran.png" "$sortie/apropos_survol.png"
cliquer 276 379
for _ in $(seq 40); do
  capturer
  [ "$(couleurs 406 324)" != 0000FF ] && break
  sleep 0.05
done
[ "$(empreinte 136 224 281 177)" = "$carte_sous_panneau" ] || echec "Retour does not give the map back"
verifier_repos "after the about panel"

# --- A new game, closed in the middle: the program ends at once with exit code 0.
cliquer 64 28
attendre 24 72 FFFF00 || echec "Commencer starts no second game"
nouvelle_partie
repondre_suivante
repondre_suivante
fermer_programme "$fermer_fenetre" "$fenetre" || echec "the program is still running after its window was closed"
[ $code = 0 ] || echec "exit code $code after closing the window mid-game"
grep -q '"hydrelle-absente"' "$travail/programme.log" || { cat "$travail/programme.log"; echec "Qt's warnings at start-up were lost"; }
echo "PASS: a whole game played in a real window"
