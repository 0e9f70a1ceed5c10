#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer + UBSan (clang) and runs each for
# FUZZ_SECONDS (40 by default: six targets in four minutes) from a copy of its seed corpus.
# A crash, a leak or an input slower than its timeout fails the run and leaves the input in
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${FUZZ_SECONDS:-40}
targets=(number_rules city_table case catalogue schedule report docx_case window_case)
cmake --preset fuzz >/dev/null
# Only the fuzz targets: the tests are built and run by the dev and asan presets already.
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"
ctest --preset fuzz -j "$(nproc)"   # every seed, once

# The readers of what the engineer opens take inputs up to 1 MB, where a quadratic path
# shows (grown to that length from the start), and must finish each in 2 s: a hang fails the
# run. Their seeds hold inputs that once took minutes.
declare -A options=(
  [docx_case]="-max_len=1048576 -len_control=0 -timeout=2"
  [window_case]="-max_len=1048576 -len_control=0 -timeout=2"
  # A schedule's rows are bounded: reading any table stays within half a gigabyte.
  [schedule]="-rss_limit_mb=512 -timeout=30"
)

findings=build/fuzz/findings
rm -rf "$findings" && mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
for target in "${targets[@]}"; do
  binary=build/fuzz/bin/${target}_fuzz
  [ -x "$binary" ] || { echo "missing $binary" >&2; exit 1; }
  corpus=$(mktemp -d)
  cp tests/fuzz/corpus/$target/* "$corpus"/
  log=$findings/$target.log
  # shellcheck disable=SC2086 # the options are words
  if ! "$binary" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
      ${options[$target]:--timeout=30} -artifact_prefix="$findings/$target-" "$corpus" \
      >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz target $target failed; its input is in $findings/" >&2
    exit 1
  fi
  rm -rf "$corpus"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz $target: $execs runs in ${seconds} s, $rate per second"
done
