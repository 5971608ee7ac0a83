#!/usr/bin/env bash
# Installs what the build needs on Debian 12, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgif-dev libproj-dev libfreetype-dev
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxcb1-dev libxdamage-dev libxtst-dev xvfb xdotool imagemagick x11-utils time jq
  sway grim qt6-wayland libwayland-dev
  desktop-file-utils appstream lintian dpkg-dev file man-db
  clang libclang-rt-14-dev
)
scripts/installer_paquets.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHYDRELLE_WERROR=ON "$@"
cmake --build build -j"$(nproc)"
