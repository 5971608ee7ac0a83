#!/bin/bash
# Start-up of the program in a real X window, beside two floors: a bare Qt window, and a Qt
# window with two push buttons and two lines of text (what any Qt program that draws text pays).
# Each launch is timed until the X server itself reports the window mapped (mesure_demarrage
# listens for MapNotify on the root), and the program's peak resident memory (VmHWM) is read
# just before its window is asked to close, with the CPU time its threads had run by the time
# the window was mapped (which a busy machine does not swell as it swells the wall time).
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

travail=$(mktemp -d)
xvfb_pid=
nettoyer() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$travail"
}
trap nettoyer EXIT

# Xvfb picks a free display and tells its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$travail/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$travail/display" ] && break
  sleep 0.05
done
[ -s "$travail/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$travail/display")"

# One launch of program k; appends "ms kB cpu-ms" to its file. Half a second after the window is
# mapped lets the first paint finish before the peak memory is read.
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
read -r tn rn cn <"$travail/median1"
read -r tt rt ct <"$travail/median2"
for ((k = 0; k < n; k++)); do
  [ "$k" = 1 ] || [ "$k" = 2 ] && continue
  read -r th rh ch <"$travail/median$k"
  awk -v nom="${noms[$k]}" -v th="$th" -v tn="$tn" -v tt="$tt" -v rh="$rh" -v rt="$rt" \
      -v ch="$ch" -v cn="$cn" -v ct="$ct" 'BEGIN {
    printf "%s / Qt text: %.2f x start-up (CPU %.2f x), %+.1f MiB peak RSS\n", nom, th / tt, ch / ct, rh - rt
    printf "%s / bare Qt: %.2f x start-up (CPU %.2f x)\n", nom, th / tn, ch / cn }'
done
