#!/usr/bin/env bash
# The pictures of docs/快速入门.md, made from the build so that they show the window as it is:
# the real program under a virtual X server, the quick start's first case opened, 计 算 pressed,
# the fin prompt shown and its offer taken, 自动选型 searched, and a three-row façade schedule
# imported from a GBK CSV. Each picture carries the name of this script (a PNG text chunk), so
# the quick start's test knows it was made here.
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
# The schedule of its step 9, saved by a spreadsheet on a Chinese desktop: GBK.
printf 'label,地面标高,玻璃长边,玻璃短边\r\nA 首层,6,4.2,1.8\r\nB 标准层,45,3.6,1.8\r\nC 顶层,90,3.6,1.5\r\n' |
  iconv -f UTF-8 -t GBK >"$work/立面.csv"
# Room for the schedule window and the 自动选型 dialog; every window is moved to 0,0 and each
# picture is cut to the window it shows (the schedule window to the screen's width and its own height).
xvfb-run -a -s "-screen 0 900x780x24 -dpi 96 -fbdir $work/fb" env HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" bash -c '
    set -euo pipefail
    work=$2
    cd "$work"
    "$1" "$work/case.gfcase" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    wait_for() { for _ in $(seq 100); do xdotool search --name "$1" >/dev/null 2>&1 && break; sleep 0.1; done; }
    # A window at 0,0, its size in W and H.
    place() {
      local window
      window=$(xdotool search --name "$1" | head -1)
      xdotool windowmove --sync "$window" 0 0
      sleep 0.3
      eval "$(xdotool getwindowgeometry --shell "$window")"
    }
    shot() { xdotool mousemove 899 779; sleep 0.7; cp "$work/fb/Xvfb_screen0" "$work/$1.xwd"; echo "$1 ${WIDTH}x${HEIGHT}" >>"$work/shots"; }
    wait_for "全玻璃幕墙计算"
    sleep 1
    place "全玻璃幕墙计算"
    shot 1-case
    xdotool mousemove $((X + 500)) $((Y + 325)) click 1   # 计 算
    wait_for "玻璃肋截面高度选择"
    shot 2-prompt
    xdotool windowfocus --sync "$(xdotool search --name "玻璃肋截面高度选择" | head -1)" key Return
    place "全玻璃幕墙计算"
    shot 3-results
    xdotool mousemove 165 8 click 1                         # 计算
    sleep 0.5
    xdotool mousemove 200 50 click 1                        # 自动选型…
    wait_for "^自动选型$"
    sleep 1
    place "^自动选型$"
    shot 5-design
    xdotool key Escape
    sleep 0.5
    xdotool mousemove 22 8 click 1                          # 文件
    sleep 0.5
    xdotool mousemove 70 140 click 1                        # 立面计算表…
    wait_for "^立面计算表$"
    place "^立面计算表$"
    xdotool mousemove 23 17 click 1                         # 导入
    wait_for "导入立面计算表"
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --name "导入立面计算表" | head -1)"
    xdotool type --delay 50 "立面.csv"
    xdotool key Return
    sleep 1.5
    place "^立面计算表$"
    WIDTH=900 HEIGHT=480
    shot 4-schedule
  ' _ "$program" "$work"
while read -r name size; do
  python3 "$here/xwd2png.py" "$work/$name.xwd" "$out/quickstart-$name.png" "$size" \
    "scripts/quickstart-screenshots.sh"
done <"$work/shots"
