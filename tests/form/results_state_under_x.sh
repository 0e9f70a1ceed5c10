#!/usr/bin/env bash
# The real program under a virtual X server, driven with the mouse and keys: after 计 算 the
# book can be written; an edit and a cancelled fin prompt leave nothing 输 出 would write, until
# 计 算 has run to its end again.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/books" "$work/bin"
# The desktop's opener finds a program: 输 出 ends with its success message.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
printf '{"format": "glassfin-case", "version": 1, "basis": "2021", "city": "北京", "reportFolder": "%s"}\n' \
  "$work/books" >"$work/case.gfcase"
xvfb-run -a -s "-screen 0 666x759x24 -dpi 96" env HOME="$work/home" PATH="$work/bin:$PATH" \
  XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.state" bash -c '
    set -euo pipefail
    work=$2
    "$1" "$work/case.gfcase" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    appears() { # a window whose title holds $1, within 10 s
      for _ in $(seq 100); do xdotool search --name "$1" >/dev/null 2>&1 && return 0; sleep 0.1; done
      return 1
    }
    gone() { for _ in $(seq 100); do xdotool search --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done; return 1; }
    books() { find "$work/books" -name "*.docx" | wc -l; }
    settled() { # the window titled $1 mapped, at the same place and size at two looks in a row
      local last="" now
      for _ in $(seq 100); do
        now=$(xwininfo -id "$(xdotool search --name "$1" | head -1)" 2>/dev/null |
          grep -E "Map State|Absolute upper-left|Width|Height" || true)
        if grep -q IsViewable <<<"$now" && [ "$now" = "$last" ]; then return 0; fi
        last=$now
        sleep 0.1
      done
      return 1
    }
    appears "全玻璃幕墙计算" || { echo "no window" >&2; exit 1; }
    settled "全玻璃幕墙计算" || { echo "the window never settles" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name "全玻璃幕墙计算" | head -1)")"
    # Controls by their twips, below the menu bar (the window opens at 0,0 on a screen its size).
    calculate() { xdotool mousemove $((X + 500)) $((Y + 325)) click 1; }
    output() { xdotool mousemove $((X + 564)) $((Y + 325)) click 1; }
    # The window takes its clicks in turn, and a message of 输 出 holds back any click on the
    # window: once the 关于 box that 帮助 → 关于 opens after 输 出 is up, 输 出 has done all it
    # does. The about box is "关于 glassfin", the message of 输 出 "系统提示".
    no_message_of_output() { # $1: what such a message would mean
      xdotool mousemove $((X + 222)) $((Y + 8)) click 1
      sleep 0.3
      xdotool mousemove $((X + 250)) $((Y + 50)) click 1
      for _ in $(seq 100); do
        if xdotool search --name "^系统提示$" >/dev/null 2>&1; then echo "$1" >&2; exit 1; fi
        if about=$(xdotool search --name "^关于 glassfin$" 2>/dev/null | head -1) && [ -n "$about" ]; then
          settled "^关于 glassfin$" || { echo "the 关 于 box never settles" >&2; exit 1; }
          xdotool windowfocus --sync "$about" key Return
          gone "^关于 glassfin$" || { echo "the 关 于 box stays" >&2; exit 1; }
          return 0
        fi
        sleep 0.1
      done
      echo "no 关 于 box after 输 出" >&2; exit 1
    }
    answer() { # the prompt or message titled $1, answered with key $2
      appears "$1" || { echo "no dialog $1" >&2; exit 1; }
      sleep 0.3; xdotool key "$2"; gone "$1" || { echo "dialog $1 stays" >&2; exit 1; }
    }
    calculate; answer "玻璃肋截面高度选择" Return
    output; answer "系统提示" Return
    [ "$(books)" = 1 ] || { echo "no book after a complete 计 算" >&2; exit 1; }
    # An edit: 地面标高 15 becomes 155.
    xdotool mousemove $((X + 136)) $((Y + 267)) click 1; sleep 0.2; xdotool key End type 5
    sleep 0.3
    output; no_message_of_output "输 出 after an edit"
    [ "$(books)" = 1 ] || { echo "a book of the edited case before 计 算" >&2; exit 1; }
    # 计 算 with the prompt cancelled: still nothing to write.
    calculate; answer "玻璃肋截面高度选择" Escape
    output; no_message_of_output "输 出 after a cancelled prompt"
    [ "$(books)" = 1 ] || { echo "a book after a cancelled prompt" >&2; exit 1; }
    # A complete 计 算 again: the book of the case as it stands.
    calculate; answer "玻璃肋截面高度选择" Return
    output; answer "系统提示" Return
    [ "$(books)" = 2 ] || { echo "no book after 计 算 ran to its end again" >&2; exit 1; }
  ' _ "$program" "$work"
