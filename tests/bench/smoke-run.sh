#!/bin/bash
# Runs a benchmark once in its quick form and checks that it ended well: exit
# status 0 and every expected pattern (an extended regular expression) in
# its output. Its figures are never judged.
#   smoke-run.sh [--own-cups] [--expect PATTERN]... -- PROGRAM [ARGS...]
# --own-cups: a private cupsd with the sample queues for the run, its
# CUPS_SERVER exported to PROGRAM, stopped afterwards (for a benchmark that
# adds queues to the CUPS it is given).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
own_cups=0
patterns=()
while [ $# -gt 0 ]; do
  case "$1" in
    --own-cups) own_cups=1; shift ;;
    --expect) patterns+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "smoke-run.sh: unknown flag $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "smoke-run.sh: no program to run" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/halvane-smoke-XXXXXX")
cleanup() {
  if [ -e "$work/cups/env" ]; then
    "$here/../harness/private-cups.sh" stop "$work/cups" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$own_cups" = 1 ]; then
  if ! "$here/../harness/private-cups.sh" start "$work/cups" >"$work/cups-start.log" 2>&1; then
    cat "$work/cups-start.log" >&2
    echo "smoke-run.sh: the private cupsd did not start" >&2
    exit 1
  fi
  CUPS_SERVER=$(sed -n 's/^CUPS_SERVER=//p' "$work/cups/env")
  export CUPS_SERVER
fi

status=0
"$@" >"$work/output" 2>&1 || status=$?
cat "$work/output"
failed=0
if [ "$status" != 0 ]; then
  echo "smoke-run.sh: $(basename "$1") ended with status $status" >&2
  failed=1
fi
for pattern in "${patterns[@]}"; do
  if ! grep -Eq -- "$pattern" "$work/output"; then
    echo "smoke-run.sh: $(basename "$1") printed nothing that matches: $pattern" >&2
    failed=1
  fi
done
exit "$failed"
