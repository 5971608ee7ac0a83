#!/usr/bin/env bash
# Fuzzes the GIF decoder with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh SECONDS            a campaign of that many seconds (default 60)
#   scripts/fuzz.sh --runs N [JOBS]    a campaign of N executions, shared by JOBS processes
# Seeds: the carried pictures, the decoder tests' small pictures and every input kept in
# tests/fuzz/findings (inputs that once broke the decoder). The working corpus grows in
# build-fuzz/corpus between runs. Prints the executions, the rate and the findings; exits 1
# on any finding, which is left in build-fuzz/artifacts. FUZZ_OUT names another folder than
# build-fuzz, for a long campaign beside the short one.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=60)
jobs=1
if [ "${1:-}" = "--runs" ]; then
  jobs="${3:-1}"
  limit=(-runs="$(( $2 / jobs ))")
  ((jobs == 1)) || limit+=(-jobs="$jobs" -workers="$jobs")
elif [ -n "${1:-}" ]; then
  limit=(-max_total_time="$1")
fi

# A relative FUZZ_OUT is taken from the project's root, an absolute one as it is.
out=$(realpath -m "${FUZZ_OUT:-build-fuzz}")
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S tests/fuzz -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$out" -j"$(nproc)" >/dev/null

rm -rf "$out/seeds" "$out/artifacts" "$out"/fuzz-*.log
mkdir -p "$out/corpus" "$out/artifacts"
"$out/write_seeds" "$out/seeds"
seeds=("$out/seeds" assets/pictures)
[ ! -d tests/fuzz/findings ] || seeds+=(tests/fuzz/findings)

# Inputs up to 64 KiB: nearly twice the largest carried picture (the map drawn at twice the
# resolution, 35 KB).
log="$out/campaign.log"
start=$(date +%s)
status=0
# A small quarantine: the decoder's canvases would otherwise hold hundreds of megabytes.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1 \
  "$out/fuzz_gif_decoder" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" \
  "$out/corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
# With several jobs each one writes its own log, fuzz-N.log, in the working folder.
for f in fuzz-*.log; do [ ! -e "$f" ] || mv "$f" "$out/"; done
seconds=$(( $(date +%s) - start ))

# With several jobs the main log repeats the last job's: count the jobs' own logs only.
logs=("$log")
((jobs == 1)) || logs=("$out"/fuzz-*.log)
executions=$(cat "${logs[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ n += $1 } END { print n + 0 }')
findings=$(find "$out/artifacts" -type f | wc -l)
echo "fuzz_gif_decoder: ${executions:-?} executions in ${seconds} s" \
     "($(( ${executions:-0} / (seconds > 0 ? seconds : 1) )) per second), ${findings} finding(s)"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
  tail -n 60 "$log" "$out"/fuzz-*.log 2>/dev/null
  find "$out/artifacts" -type f
  exit 1
fi
