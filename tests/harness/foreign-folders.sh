#!/bin/bash
# Folders that another user (nobody) made before their owner ever ran the
# panel, for the tests that the panel keeps away from them. Needs root, as
# CTest has in CI.
#   foreign-folders.sh setup OPEN CLOSED TEMP
#     OPEN: a per-user folder under the shared root, mode 0777, empty, so a
#     test can plant links and FIFOs in it; CLOSED: one of mode 0755, holding
#     "Settings" and a queue's settings; TEMP: a temporary folder as /tmp is
#     (mode 1777) in which the first two runtime folders the test user's
#     panel would make are already nobody's, one of mode 0700, one of 0777
#   foreign-folders.sh cleanup OPEN CLOSED TEMP
set -eu
root=/usr/share/quorvan
die() { echo "foreign-folders.sh: $*" >&2; exit 1; }

[ $# -eq 4 ] || die "usage: foreign-folders.sh setup|cleanup OPEN CLOSED TEMP"
action=$1
open=$2
closed=$3
temp=$4
for dir in "$open" "$closed" "$temp"; do
  case "$dir" in
    "$root"/halvane-foreign-*) ;;
    *) die "$dir is not a folder of ours under $root" ;;
  esac
done

case "$action" in
  setup)
    [ "$(id -u)" = 0 ] || die "must run as root to make folders of another user (run CTest as root, as CI does)"
    [ -d "$root" ] || die "$root is missing (scripts/prepare-test-user.sh makes it)"
    owner=nobody
    group=$(id -gn "$owner") || die "there is no user $owner"
    user="${HALVANE_TEST_USER:-halvanetest}"
    uid=$(id -u "$user") || die "there is no test user $user (scripts/prepare-test-user.sh makes it)"
    rm -rf -- "$open" "$closed" "$temp"
    install -d -o "$owner" -g "$group" -m 0777 "$open"
    install -d -o "$owner" -g "$group" -m 0755 "$closed"
    printf 'Telemetry=True\n' >"$closed/Settings"
    printf 'PageSize=Letter\nDuplex=DuplexNoTumble\n' >"$closed/Quorvan_Office.cfg"
    chown "$owner:$group" "$closed/Settings" "$closed/Quorvan_Office.cfg"
    chmod 0644 "$closed/Settings" "$closed/Quorvan_Office.cfg"
    install -d -m 1777 "$temp"
    install -d -o "$owner" -g "$group" -m 0700 "$temp/halvane-runtime-$uid"
    install -d -o "$owner" -g "$group" -m 0777 "$temp/halvane-runtime-$uid-1"
    ;;
  cleanup)
    rm -rf -- "$open" "$closed" "$temp"
    ;;
  *) die "unknown action $action" ;;
esac
