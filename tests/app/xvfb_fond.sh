#!/bin/bash
# The program's window before its first frame, on an X display without a compositor: the
# button face, never what lay beneath it (fond_avant_image).
#
# usage: xvfb_fond.sh HYDRELLE FOND_AVANT_IMAGE
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

xvfb_pid=
travail=$(mktemp -d)
trap arreter_xvfb EXIT

demarrer_xvfb 1024x768 || { echo "FAIL: Xvfb did not start"; exit 1; }
"$2" RIVALINE "$1"
