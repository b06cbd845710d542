#!/bin/bash
# Runs a program on a private X server (Xvfb) with one X screen per size
# given, on the xcb platform. The server picks a free display number itself,
# so runs side by side do not collide; it goes when the program ends, and
# the program's exit status is the script's.
#   with-xvfb.sh WIDTHxHEIGHT [WIDTHxHEIGHT ...] -- PROGRAM [ARGS...]
set -eu
screens=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  screens+=(-screen "$(( ${#screens[@]} / 3 ))" "$1x24")
  shift
done
[ $# -gt 1 ] && [ ${#screens[@]} -gt 0 ] || { echo "usage: with-xvfb.sh WxH... -- PROGRAM [ARGS...]" >&2; exit 2; }
shift
command -v Xvfb >/dev/null || { echo "with-xvfb.sh: Xvfb is not installed (package xvfb)" >&2; exit 1; }

dir=$(mktemp -d)
xvfb=""
cleanup() {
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
status=0
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
