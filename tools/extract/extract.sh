#!/bin/bash
# Writes Hydrelle's geographic extracts into assets/geo/ from Debian's GMT data
# (packages gmt, gmt-gshhg-full, gmt-dcw). Run once by hand; the build never needs GMT.
#   tools/extract/extract.sh [output dir, default assets/geo]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../assets/geo}
mkdir -p "$out"
R=-5.6/10/41/51.7        # lon/lat box around the map of France (582 x 604 px) and Corsica
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
py() { python3 "$here/stitch.py" "$@"; }

# GSHHS full resolution: level 1 shorelines (islands from 10 km²), level 2 lakes (from 25 km²).
gmt coast -R$R -Df -M -W1 -A10/1/1 > "$tmp/shore.txt"
gmt coast -R$R -Df -M -W2 -A25/2/2 > "$tmp/lakes.txt"
gmt coast -R$R -Df -M -N1 > "$tmp/borders.txt"
py lines "$tmp/shore.txt" "$out/coast.txt" "GSHHS f level 1 shorelines (islands >= 10 km2), simplified to 0.3 km" 0.3
py lines "$tmp/lakes.txt" "$out/lakes.txt" "GSHHS f level 2 lakes (>= 25 km2), closed polygons, simplified to 0.3 km" 0.3 closed
py lines "$tmp/borders.txt" "$out/borders.txt" "WDBII national borders, simplified to 0.3 km" 0.3

# DCW country polygons of France and its neighbours, clipped to the box.
for c in FR BE LU DE CH IT ES AD MC GB NL AT LI; do
    gmt coast -E$c -M | gmt spatial -C -R$R > "$tmp/country-$c.txt"
    py country "$tmp/country-$c.txt" "$out/country-$c.txt" $c 0.4
done

# WDBII rivers and canals, every level; the 37 courses are stitched from them.
gmt coast -R$R -Df -M -Ia > "$tmp/rivers.txt"
py rivers "$tmp/rivers.txt" "$here/courses.txt" "$out/rivers.txt" 0.25
