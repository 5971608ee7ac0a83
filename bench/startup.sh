#!/bin/bash
# Start-up of the program in a real X window, beside two floors: a bare Qt window, and a Qt
# window with two push buttons and two lines of text (what any Qt program that draws text pays).
# Each launch is timed twice by mesure_demarrage, from the X server's own reports: until the
# window is mapped (MapNotify on the root), and until the program first draws into it (its first
# DAMAGE event after the window's exposure, so that a background the server fills as it maps the
# window is not taken for it), the first frame the player sees. mesure_demarrage maps the windows
# itself, as a window manager would, to see that exposure. The two differ: a Qt program maps
# its window at show() and paints it afterwards, so what the paint needs (fonts above all) falls
# between them. At both instants the CPU time the program's threads had run is read too (which a
# busy machine does not swell as it swells the wall time), and the peak resident memory (VmHWM)
# just before the window is asked to close.
# The programs take turns, the order rotating every round, so that a change of load on the
# machine falls on all of them alike.
# Runs its own Xvfb and removes everything it made.
#
# usage: bench/startup.sh [BUILD_DIR] [ROUNDS] [OTHER_HYDRELLE]   (defaults: build, 16)
# OTHER_HYDRELLE: another build of the program (an earlier commit, say), which then takes its
# turn in the same rounds, so that two versions are compared under the same load.
set -eu

build=${1:-build}
tours=${2:-16}
mesure=$build/bench/mesure_demarrage
noms=(hydrelle "bare Qt" "Qt text")
binaires=("$build/app/hydrelle" "$build/app/fenetre_nue" "$build/app/fenetre_texte")
titres=(RIVALINE FENETRE-NUE FENETRE-TEXTE)
if [ $# -ge 3 ]; then
  noms+=("other")
  binaires+=("$3")
  titres+=(RIVALINE)
fi
n=${#noms[@]}
for b in "$mesure" "${binaires[@]}"; do
  [ -x "$b" ] || { echo "missing $b: build the targets mesure_demarrage hydrelle fenetre_nue fenetre_texte" >&2; exit 1; }
done

. "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb.sh"
travail=$(mktemp -d)
xvfb_pid=
trap arreter_xvfb EXIT
demarrer_xvfb 1024x768 || { echo "Xvfb did not start" >&2; exit 1; }

# One launch of program k; appends "map-ms kB map-cpu-ms frame-ms frame-cpu-ms" to its file. The
# peak memory is read half a second after the map, and never before the first frame.
lancer() {
  local k=$1 ligne
  ligne=$("$mesure" "${titres[$k]}" 500 "${binaires[$k]}" 2>"$travail/erreur") ||
    { echo "${noms[$k]}: $(cat "$travail/erreur")" >&2; exit 1; }
  echo "$ligne" >>"$travail/mesures$k"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
# A first launch of each warms the file cache and is not counted.
for ((k = 0; k < n; k++)); do lancer "$k"; rm -f "$travail/mesures$k"; done
for ((t = 0; t < tours; t++)); do
  for ((i = 0; i < n; i++)); do lancer $(((t + i) % n)); done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# Median (mean of the middle two for an even count), minimum and maximum of one column.
resumer() {
  cut -d' ' -f"$2" "$1" | sort -g | awk -v f="$3" '{v[NR] = $1 * f}
    END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
         printf "%.1f %.1f %.1f", m, v[1], v[NR]}'
}

echo "$tours launches each, interleaved; launch to window mapped (wall and CPU); peak RSS (VmHWM)"
printf "%-10s %24s %24s %24s\n" "" "start-up ms: median (min-max)" "CPU ms: median (min-max)" "peak RSS MiB: median (min-max)"
for ((k = 0; k < n; k++)); do
  read -r tm tmin tmax <<<"$(resumer "$travail/mesures$k" 1 1)"
  read -r cm cmin cmax <<<"$(resumer "$travail/mesures$k" 3 1)"
  read -r rm rmin rmax <<<"$(resumer "$travail/mesures$k" 2 0.0009765625)"
  printf "%-10s %12.1f (%5.1f-%5.1f) %12.1f (%5.1f-%5.1f) %14.1f (%4.1f-%4.1f)\n" \
    "${noms[$k]}" "$tm" "$tmin" "$tmax" "$cm" "$cmin" "$cmax" "$rm" "$rmin" "$rmax"
  echo "$tm $rm $cm" >"$travail/median$k"
done
echo "launch to first frame (wall and CPU), and how long after the map it came"
printf "%-10s %24s %24s %24s\n" "" "first frame ms: median (min-max)" "CPU ms: median (min-max)" "after map ms: median (min-max)"
for ((k = 0; k < n; k++)); do
  awk '{print $4 - $1}' "$travail/mesures$k" >"$travail/apres$k"
  read -r im imin imax <<<"$(resumer "$travail/mesures$k" 4 1)"
  read -r jm jmin jmax <<<"$(resumer "$travail/mesures$k" 5 1)"
  read -r am amin amax <<<"$(resumer "$travail/apres$k" 1 1)"
  printf "%-10s %12.1f (%5.1f-%5.1f) %12.1f (%5.1f-%5.1f) %14.1f (%4.1f-%4.1f)\n" \
    "${noms[$k]}" "$im" "$imin" "$imax" "$jm" "$jmin" "$jmax" "$am" "$amin" "$amax"
  echo "$im $jm" >>"$travail/median$k"
done
{ read -r tn _ cn; read -r fn jn; } <"$travail/median1"
{ read -r tt rt ct; read -r ft jt; } <"$travail/median2"
for ((k = 0; k < n; k++)); do
  [ "$k" = 1 ] || [ "$k" = 2 ] && continue
  { read -r th rh ch; read -r fh jh; } <"$travail/median$k"
  awk -v nom="${noms[$k]}" -v th="$th" -v tn="$tn" -v tt="$tt" -v rh="$rh" -v rt="$rt" \
      -v ch="$ch" -v cn="$cn" -v ct="$ct" -v fh="$fh" -v fn="$fn" -v ft="$ft" \
      -v jh="$jh" -v jn="$jn" -v jt="$jt" 'BEGIN {
    printf "%s / Qt text: %.2f x start-up (CPU %.2f x), %+.1f MiB peak RSS; first frame %.2f x (CPU %.2f x)\n",
      nom, th / tt, ch / ct, rh - rt, fh / ft, jh / jt
    printf "%s / bare Qt: %.2f x start-up (CPU %.2f x); first frame %.2f x (CPU %.2f x)\n",
      nom, th / tn, ch / cn, fh / fn, jh / jn }'
done
