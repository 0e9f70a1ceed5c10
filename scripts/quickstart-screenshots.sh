#!/usr/bin/env bash
# The pictures of docs/快速入门.md, made from the build so that they show the window as it is:
# the real program under a virtual X server, the quick start's first case opened, 计 算 pressed,
# the fin prompt shown, and its offer taken.
# Usage: scripts/quickstart-screenshots.sh build/dev/bin/glassfin docs
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb" "$work/home" "$out"
# The first case of the quick start, as its step 1 to 3 type it.
cat >"$work/case.gfcase" <<'CASE'
{"format": "glassfin-case", "version": 1, "basis": "2021", "projectName": "滨江大厦", "city": "北京",
 "Z": "15", "t1": "10", "a": "1.8", "b": "3.6", "finKind": "钢化玻璃", "finT1": "15"}
CASE
# The 2021 window on a screen a little larger than it, at 0,0.
size=680x740
xvfb-run -a -s "-screen 0 ${size}x24 -dpi 96 -fbdir $work/fb" env HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" bash -c '
    set -euo pipefail
    work=$2
    "$1" "$work/case.gfcase" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    for _ in $(seq 100); do xdotool search --name "全玻璃幕墙计算" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
    window=$(xdotool search --name "全玻璃幕墙计算" | head -1)
    xdotool windowmove --sync "$window" 0 0
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shot() { sleep 0.7; cp "$work/fb/Xvfb_screen0" "$work/$1.xwd"; }
    shot 1-case
    xdotool mousemove $((X + 436)) $((Y + 325)) click 1   # 计 算
    for _ in $(seq 100); do xdotool search --name "玻璃肋截面高度选择" >/dev/null 2>&1 && break; sleep 0.1; done
    shot 2-prompt
    xdotool windowfocus --sync "$(xdotool search --name "玻璃肋截面高度选择" | head -1)" key Return
    xdotool mousemove 670 730
    shot 3-results
  ' _ "$program" "$work"
for name in 1-case 2-prompt 3-results; do
  python3 "$here/xwd2png.py" "$work/$name.xwd" "$out/quickstart-$name.png" "$size"
done
