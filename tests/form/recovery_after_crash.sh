#!/usr/bin/env bash
# The real program under a virtual X server: a case typed and then lost to SIGKILL is kept
# in the recovery copy, and the next start offers it back; restored, it is the typed case.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
export XDG_STATE_HOME="$work/state" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export program work
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash -c '
  set -euo pipefail
  copies="$XDG_STATE_HOME/glassfin"
  wait_for() { # what, command
    for _ in $(seq 150); do if eval "$2" >/dev/null 2>&1; then return 0; fi; sleep 0.1; done
    echo "gave up waiting for $1" >&2; return 1
  }
  "$program" & pid=$!
  wait_for "the window" "xdotool search --name 全玻璃幕墙计算"
  xdotool windowfocus --sync "$(xdotool search --name 全玻璃幕墙计算 | head -1)"
  xdotool type --delay 20 "Tower A"  # into 项目名称, where the window starts
  # Written as the typing goes, at most once a second: the last key comes in the end.
  wait_for "the recovery copy" "grep -q \"\\\"projectName\\\": \\\"Tower A\\\"\" $copies/recovery-*.gfcase"
  kill -KILL $pid; wait $pid || true
  left=$(ls "$copies"/recovery-*.gfcase)

  "$program" & pid=$!
  wait_for "the offer" "xdotool search --name 恢复案例"
  xdotool windowfocus --sync "$(xdotool search --name 恢复案例 | head -1)"
  xdotool key Return  # 恢复, the default answer
  # The restored case lives on in a copy of the new window; the left one is gone.
  wait_for "the restored copy" "test ! -e $left && grep -q \"Tower A\" $copies/recovery-*.gfcase"
  kill $pid; wait $pid || true
'
