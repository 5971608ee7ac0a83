# A Wayland compositor of our own for the scripts that run the program natively on Wayland:
# sway on its headless back end, drawing in software, with no screen, keyboard nor mouse of
# the machine's. Sourced, not run; the caller sets `travail` (its scratch folder).
#
# sway will not run as root: when the script is root, sway runs as the unprivileged user
# `nobody` with a runtime folder of its own; the program, grim and swaymsg stay with the
# script and reach sway through the absolute paths of its sockets.

# Starts sway with the configuration file given, its outputs as many as the second argument:
# demarrer_sway CONFIG OUTPUTS. Sets sway_pid; exports WAYLAND_DISPLAY, SWAYSOCK and, for the
# script's own clients, an XDG_RUNTIME_DIR of the script's user. Returns 1, having said why,
# when sway is missing or does not start.
demarrer_sway() {
  local config=$1 sorties=$2 execution=$travail/sway-run
  local outil
  for outil in sway swaymsg grim setpriv; do
    command -v "$outil" >/dev/null || { echo "FAIL: $outil is not installed (scripts/setup.sh installs it)"; return 1; }
  done
  mkdir -p "$execution" "$travail/client-run"
  chmod 700 "$execution" "$travail/client-run"
  # Every file sway reads lies under `travail`, which it must be able to cross.
  chmod 711 "$travail"
  local lanceur=()
  if [ "$(id -u)" = 0 ]; then
    chown "$(id -u nobody):$(id -g nobody)" "$execution"
    lanceur=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  fi
  # Without XDG_RUNTIME_DIR sway would pick one of its own; WLR_* pick the back end and the
  # software renderer, which needs no graphics device.
  env -u WAYLAND_DISPLAY -u DISPLAY -u SWAYSOCK XDG_RUNTIME_DIR="$execution" \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS="$sorties" WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${lanceur[@]}" sway --config "$config" >"$travail/sway.log" 2>&1 &
  sway_pid=$!
  local prise=
  for _ in $(seq 200); do
    kill -0 "$sway_pid" 2>/dev/null || break
    prise=$(find "$execution" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit 2>/dev/null)
    [ -n "$prise" ] && [ -S "$execution/wayland-1" ] && break
    sleep 0.05
  done
  if [ -z "$prise" ] || [ ! -S "$execution/wayland-1" ]; then
    echo "FAIL: sway did not start:"
    tail -n 20 "$travail/sway.log"
    return 1
  fi
  export WAYLAND_DISPLAY=$execution/wayland-1 SWAYSOCK=$prise XDG_RUNTIME_DIR=$travail/client-run
  # Up once it answers: its outputs are made by then.
  for _ in $(seq 100); do
    swaymsg -t get_version >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "FAIL: sway does not answer on $SWAYSOCK"
  return 1
}

# Stops sway: the scripts' exit trap calls it once their own processes are stopped.
arreter_sway() {
  if [ -n "${sway_pid:-}" ]; then
    kill "$sway_pid" 2>/dev/null
    wait "$sway_pid" 2>/dev/null
    sway_pid=
  fi
}

# Writes a cursor theme named `vide` whose every arrow is one transparent pixel, under the
# folder given, and points the compositor and the program at it: with no screen of its own,
# sway draws the cursor into the picture that grim reads, where it would hide what lies under
# the pointer. Hiding the cursor instead (sway's hide_cursor) would take the pointer's focus
# from the window. theme_curseur_vide FOLDER
theme_curseur_vide() {
  local dossier=$1/vide/cursors nom mot
  mkdir -p "$dossier"
  # One Xcursor file: its header, one table entry for a 24-pixel image, then the image's own
  # header, 1 x 1 with its hot spot at 0, 0, and its one pixel, 0 (transparent). Little-endian.
  ecrire_mot() { printf '%b' "$(printf '\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"; }
  {
    printf 'Xcur'
    for mot in 16 65536 1 $((0xfffd0002)) 24 28 36 $((0xfffd0002)) 24 1 1 1 0 0 0 0; do ecrire_mot "$mot"; done
  } >"$dossier/left_ptr"
  # The names the compositor and Qt ask for an arrow, a hand and a text cursor.
  for nom in default arrow top_left_arrow left_arrow pointer hand1 hand2 pointing_hand text xterm ibeam; do
    ln -sf left_ptr "$dossier/$nom"
  done
  chmod -R a+rX "$1"
  export XCURSOR_PATH=$1 XCURSOR_THEME=vide XCURSOR_SIZE=24
}
