#!/bin/bash
# Runs one test program: optionally with the private CUPS's environment and,
# when started as root, as the unprivileged test user. The program runs as a
# child, so that afterwards the per-user folders it left (an abort or a crash
# skips PanelUsers's destructor) go, with those of other test programs that
# are gone (sweep-user-folders.sh, as the user the program ran as). The run
# ends as the program did: with its exit status, or by its signal. With
# --xvfb the program runs on a private X server with those screens
# (with-xvfb.sh; "--window-manager WxH ..." with a window manager too), as
# the user it runs as. Each program gets a runtime folder
# of its own (XDG_RUNTIME_DIR), as a login session gives one: the panels it
# starts keep their one-per-display lock there, apart from other tests'.
# The program and all it starts carry a mark of this run of it in their
# environment (HALVANE_TEST_MARK=NAME/...): a process that carries it after
# the program has ended is named and ended (leftover-processes.sh), and the
# run fails. NAME is the test's (--name), else the program's file name.
#   run-test.sh [--name NAME] [--as-user] [--cups ENVFILE] [--xvfb "[--window-manager] WxH ..."] -- PROGRAM [ARGS...]
set -eu
sweep=$(dirname "$0")/sweep-user-folders.sh
leftovers=$(dirname "$0")/leftover-processes.sh
name=""
as_user=0
cups_env=""
xvfb_screens=""
while [ $# -gt 0 ]; do
  case "$1" in
    --name) name="$2"; shift 2 ;;
    --as-user) as_user=1; shift ;;
    --cups) cups_env="$2"; shift 2 ;;
    --xvfb) xvfb_screens="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "run-test.sh: unknown flag $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "run-test.sh: no program to run" >&2; exit 2; }
[ -n "$name" ] || name=$(basename "$1")
mark="HALVANE_TEST_MARK=$name/$(cat /proc/sys/kernel/random/uuid)"

if [ -n "$cups_env" ]; then
  if [ ! -r "$cups_env" ]; then
    echo "run-test.sh: the private cupsd is not running (no $cups_env)" >&2
    exit 1
  fi
  set -a
  # shellcheck disable=SC1090
  . "$cups_env"
  set +a
fi

if [ -n "$xvfb_screens" ]; then
  # shellcheck disable=SC2086  # one word per screen
  set -- "$(dirname "$0")/with-xvfb.sh" $xvfb_screens -- "$@"
fi

if [ "$as_user" = 1 ] && [ "$(id -u)" = 0 ]; then
  user="${HALVANE_TEST_USER:-halvanetest}"
  if ! id "$user" >/dev/null 2>&1; then
    echo "run-test.sh: test user '$user' does not exist; scripts/test-all.sh creates it" >&2
    exit 1
  fi
  home=$(getent passwd "$user" | cut -d: -f6)
  runtime=$(runuser -u "$user" -- mktemp -d "${TMPDIR:-/tmp}/halvane-runtime-test-XXXXXX")
  vars=(XDG_RUNTIME_DIR="$runtime")
  while IFS= read -r var; do
    vars+=("$var=${!var}")
  done < <(compgen -e | grep -E '^(QT_|CUPS_|HALVANE_|DBUS_|LANG$|LC_|PATH$|TMPDIR$|XDG_CONFIG_HOME$|ASAN_OPTIONS$|UBSAN_OPTIONS$)' \
             | grep -vx HALVANE_TEST_MARK || true)
  status=0
  runuser -u "$user" -- env -i "${vars[@]}" "$mark" HOME="$home" USER="$user" LOGNAME="$user" "$@" || status=$?
  runuser -u "$user" -- "$sweep" || true
  rm -rf "$runtime"
else
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/halvane-runtime-test-XXXXXX")
  status=0
  env "$mark" XDG_RUNTIME_DIR="$runtime" "$@" || status=$?
  "$sweep" || true
  rm -rf "$runtime"
fi

# Run as root, this reads the test user's processes as well.
if ! "$leftovers" "$mark"; then
  echo "run-test.sh: $name left the processes above running" >&2
  [ "$status" != 0 ] || status=1
fi

# A program that a signal ended (runuser reports it as 128 + the signal's
# number) ends this script alike, so CTest tells a crash from a failure as
# for a program it starts itself.
case $((status - 128)) in
  1|2|3|4|5|6|7|8|9|11|13|14|15|24|25|31)
    ulimit -c 0
    trap - "$((status - 128))"
    kill -s "$((status - 128))" "$$" ;;
esac
exit "$status"
