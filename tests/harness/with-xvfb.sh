#!/bin/bash
# Runs a program on a private X server (Xvfb) with one X screen per size
# given, on the xcb platform. The server picks a free display number itself,
# so runs side by side do not collide; it goes when the program ends, and
# the program's exit status is the script's. With --window-manager a window
# manager (openbox) frames the first screen's windows, as on a desktop: the
# frame comes after a window shows, and the manager places and moves it.
#   with-xvfb.sh [--window-manager] WIDTHxHEIGHT [WIDTHxHEIGHT ...] -- PROGRAM [ARGS...]
set -eu
screens=()
manager=0
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = --window-manager ]; then
    manager=1
  else
    screens+=(-screen "$(( ${#screens[@]} / 3 ))" "$1x24")
  fi
  shift
done
[ $# -gt 1 ] && [ ${#screens[@]} -gt 0 ] || { echo "usage: with-xvfb.sh [--window-manager] WxH... -- PROGRAM [ARGS...]" >&2; exit 2; }
shift
command -v Xvfb >/dev/null || { echo "with-xvfb.sh: Xvfb is not installed (package xvfb)" >&2; exit 1; }
if [ "$manager" = 1 ]; then
  command -v openbox >/dev/null || { echo "with-xvfb.sh: openbox is not installed (package openbox)" >&2; exit 1; }
fi

dir=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
# -noreset: the server keeps what a client set on it (a work area) after
# that client is gone.
Xvfb -displayfd 3 -nolisten tcp -noreset "${screens[@]}" 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
if ! read -r -t 30 number <"$dir/display"; then
  echo "with-xvfb.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
if [ "$manager" = 1 ]; then
  # No session manager: nothing of it outlives the run.
  DISPLAY=":$number" openbox --sm-disable >"$dir/wm-log" 2>&1 &
  wm=$!
  # It manages the screen once the root window names its check window; a
  # program started before would meet the screen unmanaged.
  for _ in $(seq 100); do
    DISPLAY=":$number" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  if ! DISPLAY=":$number" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "with-xvfb.sh: the window manager did not start:" >&2
    cat "$dir/wm-log" >&2
    exit 1
  fi
fi
status=0
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
