#!/usr/bin/env bash
# Fetches and unpacks Debian's source of giflib, the version the desktop links, for the
# WebAssembly build; prints the unpacked folder. The system's package lists are left alone:
# the source index is read through a sources list of our own, into a folder of our own.
# Usage: scripts/giflib_source.sh <folder>   (kept there: a second run only prints it)
set -euo pipefail
dest="$(realpath -m "${1:?usage: giflib_source.sh <folder>}")"
existing=$(find "$dest/src" -maxdepth 2 -name dgif_lib.c -printf '%h\n' 2>/dev/null | head -n1 || true)
if [ -n "$existing" ]; then
  echo "$existing"
  exit 0
fi
mkdir -p "$dest/apt/lists/partial" "$dest/apt/cache/archives/partial" "$dest/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
  > "$dest/apt/sources.list"
opts=(-o "Dir::Etc::SourceList=$dest/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
      -o "Dir::State::Lists=$dest/apt/lists" -o "Dir::Cache=$dest/apt/cache" -qq)
apt-get "${opts[@]}" update >&2
# apt checks the downloads against the signed index; dpkg-source unpacks and applies Debian's patches.
(cd "$dest/src" && apt-get "${opts[@]}" source giflib >&2)
found=$(find "$dest/src" -maxdepth 2 -name dgif_lib.c -printf '%h\n' | head -n1)
[ -n "$found" ] || { echo "giflib_source.sh: no giflib source unpacked in $dest/src" >&2; exit 1; }
echo "$found"
