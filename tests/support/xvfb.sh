# A display of our own for the scripts that run the program in a real X window. Sourced, not
# run; the caller sets `travail` (its scratch folder) and `app_pid` (the program, once started).

# Starts Xvfb on a display number it picks and tells once it accepts clients, with no window
# manager, so a window's client area is where the program put it: demarrer_xvfb WxH.
# Sets xvfb_pid and exports DISPLAY; returns 1 when Xvfb does not start.
demarrer_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$travail/display" >"$travail/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$travail/display" ] && break
    sleep 0.05
  done
  [ -s "$travail/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$travail/display")"
}

# Stops the program if it still runs, then Xvfb, and removes `travail`: the scripts' exit trap.
arreter_xvfb() {
  if [ -n "${app_pid:-}" ]; then kill "$app_pid" 2>/dev/null; fi
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$travail"
}

# Closes the window as a window manager would, and waits up to five seconds for the program
# to end: fermer_programme FERMER_FENETRE WINDOW. Sets `code` to its exit code; returns 1
# when it is still running.
fermer_programme() {
  "$1" "$2"
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && return 1
  wait "$app_pid"
  code=$?
  app_pid=
}
