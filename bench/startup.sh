#!/usr/bin/env bash
# Time from starting glassfin to its window being mapped with the city values, and its
# resident memory once started; under a virtual X server, several runs, median reported.
# Usage: bench/startup.sh [build/dev/bin/glassfin] [runs]
set -euo pipefail
program=$(realpath "${1:-build/dev/bin/glassfin}")
runs=${2:-7}
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash -c '
  program=$1; runs=$2
  times=(); rss=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" & pid=$!
    until xwininfo -root -tree 2>/dev/null | grep -q "全玻璃幕墙计算"; do sleep 0.002; done
    shown=$(date +%s%N)
    sleep 0.5
    rss+=($(awk "/VmRSS/ {print \$2}" /proc/$pid/status))
    kill $pid; wait $pid 2>/dev/null || true
    times+=($(( (shown - start) / 1000000 )))
  done
  median() { printf "%s\n" "$@" | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  echo "window shown after (ms): ${times[*]}  median $(median "${times[@]}")"
  echo "resident memory (MB): $(printf "%s\n" "${rss[@]}" | awk "{printf \"%.1f \", \$1/1024}") median $(median "${rss[@]}" | awk "{printf \"%.1f\", \$1/1024}")"
' _ "$program" "$runs"
