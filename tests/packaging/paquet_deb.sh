#!/bin/bash
# Builds the Debian package with CPack, checks its control fields and lintian's verdict,
# unpacks it with dpkg-deb into a temporary folder and starts the program found there in a
# real X window, which must appear, belong to the package's menu entry, and then close with
# exit code 0.
#
# usage: paquet_deb.sh CMAKE BUILD_DIR VERSION FERMER_FENETRE WORK_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
cmake=$1
construction=$2
version=$3
fermer_fenetre=$4
travail=$5

xvfb_pid=
app_pid=
nettoyer() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}
trap nettoyer EXIT
echec() {
  echo "FAIL: $*"
  exit 1
}
for outil in cpack dpkg-deb dpkg-shlibdeps lintian file gzip Xvfb xdotool xprop; do
  command -v "$outil" >/dev/null || echec "$outil is not installed"
done

rm -rf "$travail"
mkdir -p "$travail"
(cd "$construction" && cpack -G DEB -B "$travail/cpack") >"$travail/cpack.log" 2>&1 ||
  echec "cpack failed: $(cat "$travail/cpack.log")"
deb=$travail/cpack/hydrelle_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || echec "no $(basename "$deb"): $(ls "$travail/cpack")"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = hydrelle ] || echec "package name $(champ Package)"
[ "$(champ Section)" = education ] || echec "section $(champ Section)"
[ "$(champ Recommends)" = qt6-wayland ] || echec "Recommends: $(champ Recommends)"
# Dependencies come from dpkg-shlibdeps, which names the libraries' packages with versions.
champ Depends | grep -Eq '(^|, )libqt6widgets6 \(>= [0-9.]+\)' || echec "Depends: $(champ Depends)"
champ Depends | grep -Eq '(^|, )libc6 \(>= [0-9.]+\)' || echec "Depends: $(champ Depends)"

# lintian: errors and warnings fail; the infos are printed for the log.
lintian --display-info --fail-on error,warning "$deb" >"$travail/lintian.log" 2>&1
code=$?
grep -v "running with root privileges" "$travail/lintian.log"
[ $code = 0 ] || echec "lintian exit code $code"

racine=$travail/racine
dpkg-deb -x "$deb" "$racine" || echec "dpkg-deb -x failed"
programme=$racine/usr/bin/hydrelle
file -b "$programme" | grep -q ', stripped' || echec "the program is not stripped: $(file -b "$programme")"
# The package holds exactly what cmake --install puts under /usr, nothing more or less.
"$cmake" --install "$construction" --prefix "$travail/installe/usr" >/dev/null 2>&1 || echec "cmake --install failed"
difference=$(diff <(cd "$racine" && find . -type f | sort) <(cd "$travail/installe" && find . -type f | sort))
[ -z "$difference" ] || echec "the package and cmake --install differ: $difference"
[ -f "$racine/usr/share/doc/hydrelle/copyright" ] || echec "no copyright file in /usr/share/doc/hydrelle"
gzip -t "$racine/usr/share/doc/hydrelle/changelog.gz" || echec "no readable changelog.gz in /usr/share/doc/hydrelle"

# The unpacked program in a display of our own, without window manager.
demarrer_xvfb 1024x768 || echec "Xvfb did not start"

"$programme" >"$travail/programme.log" 2>&1 &
app_pid=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^RIVALINE$' | head -n 1)
[ -n "$fenetre" ] || echec "the unpacked program shows no window captioned RIVALINE: $(cat "$travail/programme.log")"
# On X11 the desktop ties the window to its menu entry, and so to its icon, by the window's class.
classe=$(xprop -id "$fenetre" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
attendue=$(sed -n 's/^StartupWMClass=//p' "$racine"/usr/share/applications/*.desktop)
[ -n "$classe" ] && [ "$classe" = "$attendue" ] ||
  echec "the window's class \"$classe\" is not the menu entry's StartupWMClass \"$attendue\""
fermer_programme "$fermer_fenetre" "$fenetre" || echec "the unpacked program is still running after its window was closed"
[ $code = 0 ] || echec "exit code $code after closing the window"
echo "PASS: $(basename "$deb") passes lintian, and its program opens its window and closes with exit code 0"
