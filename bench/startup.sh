#!/bin/bash
# Start-up of the program in a real X window, against a bare Qt window of the same size:
# time from launch until the window is mapped, and peak memory (maximum resident set), over
# several runs each. Runs its own Xvfb; needs xdotool and GNU time.
#
# usage: bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 10)
set -eu

build=${1:-build}
runs=${2:-10}
programme=$build/app/hydrelle
nue=$build/app/fenetre_nue
for b in "$programme" "$nue"; do
  [ -x "$b" ] || { echo "missing $b: build the targets hydrelle and fenetre_nue" >&2; exit 1; }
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

# One run: prints "milliseconds-to-mapped max-rss-kB". The program stays up half a second
# after its window is mapped, so that its first paint counts in its memory.
mesurer() {
  local binaire=$1 titre=$2 debut fin pid
  debut=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$travail/rss" "$binaire" >"$travail/log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$titre\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$binaire ended before showing its window:" >&2; cat "$travail/log" "$travail/rss" >&2; exit 1; }
    [ $(($(date +%s%N) - debut)) -lt 20000000000 ] || { echo "no window from $binaire after 20 s" >&2; exit 1; }
    sleep 0.002
  done
  fin=$(date +%s%N)
  sleep 0.5
  # GNU time's child is the program; ending time's child ends the run.
  pkill -TERM -P "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(((fin - debut) / 1000000)) $(tail -n 1 "$travail/rss")"
}

# Median, minimum and maximum of a column of numbers.
resumer() { sort -n | awk '{v[NR] = $1} END {printf "median %d (min %d, max %d)", v[int((NR + 1) / 2)], v[1], v[NR]}'; }

printf "%-12s %-40s %s\n" "" "launch to mapped window, ms" "peak RSS, MB"
for cas in "hydrelle:$programme:RIVALINE" "bare Qt:$nue:FENETRE-NUE"; do
  IFS=: read -r nom binaire titre <<<"$cas"
  mesurer "$binaire" "$titre" >/dev/null  # a first run warms the file cache
  : >"$travail/mesures"
  for _ in $(seq "$runs"); do mesurer "$binaire" "$titre" >>"$travail/mesures"; done
  temps=$(cut -d' ' -f1 "$travail/mesures" | resumer)
  memoire=$(cut -d' ' -f2 "$travail/mesures" | awk '{print int($1 / 1024)}' | resumer)
  printf "%-12s %-40s %s\n" "$nom" "$temps" "$memoire"
done
