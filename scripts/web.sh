#!/usr/bin/env bash
# Sets up and builds the browser edition on Debian 12, then serves its site on
# http://127.0.0.1:8000 until interrupted. The site, build-wasm/site, is static files: any
# web server can host it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web_setup.sh --target hydrelle_site
exec node scripts/serveur_web.mjs build-wasm/site 8000
