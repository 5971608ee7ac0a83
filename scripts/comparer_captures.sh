#!/usr/bin/env bash
# Compares two sets of screenshots from scripts/captures.sh pixel for pixel: for each image of
# BEFORE, says whether AFTER's is identical, or how many pixels differ and the box that holds
# them, and writes for those a picture of the differences (ImageMagick's: differing pixels in
# red over a faded copy) into DIFFS. An image only one side has is a difference too.
# Ends with 0 when every image is identical, 1 when any differs, 2 when one cannot be read.
#
# usage: scripts/comparer_captures.sh BEFORE AFTER [DIFFS]   (DIFFS: AFTER-ecarts by default)
set -euo pipefail
[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: scripts/comparer_captures.sh BEFORE AFTER [DIFFS]" >&2; exit 2; }
avant="${1%/}"
apres="${2%/}"
ecarts="${3:-$apres-ecarts}"
for d in "$avant" "$apres"; do
  [ -d "$d" ] || { echo "comparer_captures.sh: no folder $d" >&2; exit 2; }
done
shopt -s nullglob
images=("$avant"/*.png)
((${#images[@]})) || { echo "comparer_captures.sh: no screenshot in $avant" >&2; exit 2; }
rm -rf "$ecarts"

differences=0
for a in "${images[@]}"; do
  nom=$(basename "$a")
  b="$apres/$nom"
  if [ ! -f "$b" ]; then
    echo "$nom: missing from $apres"
    differences=$((differences + 1))
    continue
  fi
  for f in "$a" "$b"; do
    identify "$f" >/dev/null 2>&1 || { echo "comparer_captures.sh: cannot read $f" >&2; exit 2; }
  done
  taille_a=$(identify -format "%wx%h" "$a")
  taille_b=$(identify -format "%wx%h" "$b")
  if [ "$taille_a" != "$taille_b" ]; then
    echo "$nom: $taille_a before, $taille_b after"
    differences=$((differences + 1))
    continue
  fi
  # A pixel differs when any of its channels does, by however little: the largest channel of
  # the difference, made white wherever it is not zero, framed in black so that the box of
  # the white pixels is measured against the frame and not against a corner that differs.
  read -r n boite < <(convert "$a" "$b" -alpha off -compose difference -composite \
    -separate -evaluate-sequence max -threshold 0 -bordercolor black -border 1 \
    -format "%[fx:round(mean*w*h)] %@\n" info: 2>/dev/null || true)
  [[ "${n:-}" =~ ^[0-9]+$ ]] || { echo "comparer_captures.sh: cannot compare $a and $b" >&2; exit 2; }
  if [ "$n" = 0 ]; then
    echo "$nom: identical"
    continue
  fi
  differences=$((differences + 1))
  # WxH+X+Y in the framed image: one pixel off on both axes.
  IFS='x+' read -r w h x y <<<"$boite"
  mkdir -p "$ecarts"
  compare -fuzz 0 "$a" "$b" "$ecarts/$nom" 2>/dev/null || true
  pixels="$n pixels differ"
  [ "$n" = 1 ] && pixels="1 pixel differs"
  echo "$nom: $pixels, within ${w}x${h} at $((x - 1)),$((y - 1)) (x $((x - 1))..$((x + w - 2)), y $((y - 1))..$((y + h - 2))) -> $ecarts/$nom"
done
for b in "$apres"/*.png; do
  [ -f "$avant/$(basename "$b")" ] || { echo "$(basename "$b"): only in $apres"; differences=$((differences + 1)); }
done

if [ "$differences" = 0 ]; then
  echo "all ${#images[@]} screenshots identical"
else
  echo "$differences of the screenshots differ"
  exit 1
fi
