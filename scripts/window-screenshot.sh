#!/usr/bin/env bash
# The README's picture of the 2021 window: the real program under a virtual X server, a case
# opened, 计 算 pressed and the prompt's offer taken, the screen's framebuffer converted to PNG.
# Usage: scripts/window-screenshot.sh build/dev/bin/glassfin docs/window-2021.png
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb" "$work/home"
cat >"$work/case.gfcase" <<'CASE'
{"format": "glassfin-case", "version": 1, "basis": "2021", "projectName": "滨江大厦", "city": "北京",
 "finKind": "夹层玻璃", "finType": "双肋", "support": "落地式", "windZone": "墙角区", "b": "3.6", "a": "1.8"}
CASE
# The window is 666 × 751 in the 2021 basis (every check has its row): on a screen of its size
# it opens at 0,0.
xvfb-run -a -s "-screen 0 666x751x24 -dpi 96 -fbdir $work/fb" env HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" bash -c '
    "$1" "$2/case.gfcase" & pid=$!
    for _ in $(seq 50); do xdotool search --name "全玻璃幕墙计算" >/dev/null 2>&1 && break; sleep 0.2; done
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name "全玻璃幕墙计算" | head -1)")"
    xdotool mousemove $((X + 500)) $((Y + 325)) click 1   # 计 算
    sleep 1
    xdotool key Return                                     # the offered fin depth
    sleep 1
    xdotool mousemove 660 745
    sleep 0.5
    cp "$2/fb/Xvfb_screen0" "$2/screen.xwd"
    kill $pid' _ "$program" "$work"
python3 "$here/xwd2png.py" "$work/screen.xwd" "$out" 666x751
