#!/bin/bash
# Runs a command as on a desktop with service discovery: a system bus and
# avahi-daemon of its own, in a private mount namespace (tmpfs on /run/dbus
# and /run/avahi-daemon), so nothing else on the machine sees either.
#   with-avahi.sh [--publish NAME] CMD [ARG ...]
# As root. --publish NAME advertises an _ipp._tcp printer NAME while CMD
# runs. avahi-daemon talks on the loopback interface only: no discovery
# traffic leaves the machine. Everything started here is stopped when CMD
# ends; the exit status is CMD's.
# Needs the packages avahi-daemon, avahi-utils and dbus, installed by hand
# for benchmarks (apt-get install --no-install-recommends avahi-daemon
# avahi-utils dbus); the project's own scripts do not install them.
set -eu

die() { echo "with-avahi.sh: $*" >&2; exit 125; }

usage() { die "usage: with-avahi.sh [--publish NAME] CMD [ARG ...]"; }

inside=0
if [ "${1:-}" = --inside ]; then
  inside=1
  shift
fi
publish=
if [ "${1:-}" = --publish ]; then
  [ $# -ge 2 ] || usage
  publish=$2
  shift 2
fi
[ $# -ge 1 ] || usage

if [ "$inside" = 0 ]; then
  [ "$(id -u)" = 0 ] || die "run it as root (it mounts and starts system daemons)"
  export PATH="$PATH:/usr/sbin:/sbin"
  missing=()
  for tool in unshare mount dbus-daemon dbus-send avahi-daemon; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if [ -n "$publish" ]; then
    command -v avahi-publish-service >/dev/null || missing+=(avahi-publish-service)
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    die "missing: ${missing[*]}; install them with: apt-get install --no-install-recommends avahi-daemon avahi-utils dbus"
  fi
  getent passwd messagebus >/dev/null || die "no user messagebus: the dbus package is not set up"
  # The mount points live on the machine's /run; one made here goes again.
  made=()
  for point in /run/dbus /run/avahi-daemon; do
    if [ ! -d "$point" ]; then
      mkdir -p "$point"
      made+=("$point")
    fi
  done
  status=0
  args=(--inside)
  [ -n "$publish" ] && args+=(--publish "$publish")
  unshare -m --propagation private bash "$0" "${args[@]}" "$@" || status=$?
  for point in "${made[@]}"; do
    rmdir "$point" 2>/dev/null || true
  done
  exit "$status"
fi

# Inside the namespace from here on.
mount -t tmpfs -o mode=0755 halvane-dbus /run/dbus
mount -t tmpfs -o mode=0755 halvane-avahi /run/avahi-daemon

bus_pid=
avahi_pid=
publisher_pid=
work=$(mktemp -d /run/avahi-daemon/with-avahi.XXXXXX)
stop_all() {
  [ -n "$publisher_pid" ] && kill "$publisher_pid" 2>/dev/null
  [ -n "$avahi_pid" ] && kill "$avahi_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  local pid
  for pid in $publisher_pid $avahi_pid $bus_pid; do
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  return 0
}
trap stop_all EXIT

bus_pid=$(dbus-daemon --system --fork --print-pid) || die "the system bus did not start"
[[ "$bus_pid" =~ ^[0-9]+$ ]] || die "the system bus gave no pid: $bus_pid"

# Loopback only, IPv4 only: discovery works for this machine and nothing is
# sent on the network.
cat >"$work/avahi-daemon.conf" <<'CONF'
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
[rlimits]
CONF
avahi-daemon --daemonize --no-chroot --no-drop-root -f "$work/avahi-daemon.conf" \
  >"$work/avahi.out" 2>&1 || { cat "$work/avahi.out" >&2; die "avahi-daemon did not start"; }
for _ in $(seq 1 100); do
  avahi_pid=$(cat /run/avahi-daemon/pid 2>/dev/null || true)
  # State 2: running, its host name registered.
  if [ -n "$avahi_pid" ] && dbus-send --system --print-reply --dest=org.freedesktop.Avahi / \
      org.freedesktop.Avahi.Server.GetState 2>/dev/null | grep -q "int32 2"; then
    break
  fi
  sleep 0.1
done
[ -n "$avahi_pid" ] || die "avahi-daemon wrote no pid"
dbus-send --system --print-reply --dest=org.freedesktop.Avahi / org.freedesktop.Avahi.Server.GetState 2>/dev/null \
  | grep -q "int32 2" || die "avahi-daemon is not running on the bus (see $work/avahi.out)"

if [ -n "$publish" ]; then
  avahi-publish-service -s "$publish" _ipp._tcp 631 rp=ipp/print >"$work/publish.out" 2>&1 &
  publisher_pid=$!
  for _ in $(seq 1 100); do
    grep -q "^Established" "$work/publish.out" && break
    kill -0 "$publisher_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "^Established" "$work/publish.out" || { cat "$work/publish.out" >&2; die "the service $publish was not published"; }
fi

status=0
"$@" || status=$?
exit "$status"
