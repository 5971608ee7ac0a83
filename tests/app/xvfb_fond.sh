#!/bin/bash
# The program's window before its first frame, on an X display without a compositor: the
# button face, never what lay beneath it (fond_avant_image).
#
# usage: xvfb_fond.sh HYDRELLE FOND_AVANT_IMAGE
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

xvfb_pid=
app_pid=
travail=$(mktemp -d)
nettoyer() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$travail"
}
trap nettoyer EXIT

demarrer_xvfb 1024x768 || { echo "FAIL: Xvfb did not start"; exit 1; }
"$2" RIVALINE "$1"
