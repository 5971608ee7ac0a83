#!/usr/bin/env bash
# Installs what the browser edition needs on Debian 12, fetches giflib's source, then configures
# and builds the WebAssembly build into build-wasm/: the core, its tests, the browser tests and
# the site (build-wasm/site). Arguments go to `cmake --build` (e.g. --target hydrelle_site).
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten brings its own clang and binaryen; esbuild folds the page's script; chromium,
# firefox-esr and WebKitGTK (webkit2gtk-driver, with its MiniBrowser, shown on an Xvfb) run the
# browser tests; GoogleTest's source builds under emscripten too; dpkg-dev unpacks giflib's
# source package; gzip and brotli write the site's compressed copies; Debian's Python with
# fontTools and brotli remakes and checks the page's faces (tools/polices).
packages=(cmake make emscripten esbuild chromium firefox-esr webkit2gtk-driver xvfb googletest libgtest-dev libgmock-dev dpkg-dev debian-archive-keyring gzip brotli python3 python3-fonttools python3-brotli)
# A node and an npm already on the machine are kept, whatever their origin.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/installer_paquets.sh "${packages[@]}"

build=build-wasm
giflib=$(scripts/giflib_source.sh "$build/giflib-source")
# emscripten's optimiser finds its JavaScript packages there; its programs run under node
# without node's own fetch, which would take the wasm file's path for a URL.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHYDRELLE_WERROR=ON \
  -DHYDRELLE_GIFLIB_SOURCE="$giflib" "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
cmake --build "$build" -j"$(nproc)" "$@"
