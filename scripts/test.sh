#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, then runs every test: once in the normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer (the real window
# included, whose leaks are checked), then the core's tests compiled to WebAssembly and the
# browser edition played in Chromium, then fuzzes the picture decoder for one minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHYDRELLE_WERROR=ON -DHYDRELLE_SANITIZE=ON -DHYDRELLE_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

scripts/web_setup.sh
ctest --test-dir build-wasm --output-on-failure -j"$jobs"

scripts/fuzz.sh 60
