#!/usr/bin/env bash
# Remakes the page's faces, assets/fonts/web/HydrelleSans-*.woff2, after a text of the core or a
# button caption of web/index.html changed: builds the textes_coeur oracle in the WebAssembly
# build, runs it under node and gives its texts to tools/polices/polices_web.py. The browser
# tests web_polices_* fail until the committed faces are the ones this makes.
#   tools/polices/refaire.sh [BUILD_WASM]   (default: build-wasm, configured by scripts/web_setup.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-wasm}
export NODE_PATH=/usr/share/nodejs
cmake --build "$build" --target textes_coeur >/dev/null
textes=$(mktemp)
trap 'rm -f "$textes"' EXIT
node --no-experimental-fetch "$build/tests/web/textes_coeur.js" >"$textes"
/usr/bin/python3 tools/polices/polices_web.py "$textes"
