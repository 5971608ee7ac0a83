#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, then starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -x build/app/hydrelle ]; then
  echo "The game's window is not built yet." >&2
  exit 1
fi
exec build/app/hydrelle
