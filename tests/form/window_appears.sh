#!/usr/bin/env bash
# The real program under a virtual X server: its window appears with its title; without
# fy.txt beside it, it says so instead of opening the window.
set -euo pipefail
program=$1
check() { # program, text to wait for
  xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash -c '
    "$1" & pid=$!
    for _ in $(seq 100); do
      if xwininfo -root -tree | grep -q -- "$2"; then kill $pid; exit 0; fi
      sleep 0.1
    done
    kill $pid; echo "no window titled $2" >&2; exit 1' _ "$1" "$2"
}
check "$program" "全玻璃幕墙计算"
lonely=$(mktemp -d)
trap 'rm -rf "$lonely"' EXIT
cp "$program" "$lonely/"
check "$lonely/$(basename "$program")" "运行提示"
# No display at all: a clear message, not a crash.
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$lonely/err"; then exit 1; fi
grep -q "no display" "$lonely/err"
