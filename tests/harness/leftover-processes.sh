#!/bin/bash
# Fails when a process that carries NAME=VALUE in the environment it was
# started with is still running, naming each (pid, user, command line, and
# the test program whose run-test.sh mark it carries) and ending it, so that
# a failed run leaves nothing either. run-test.sh marks each test program
# (HALVANE_TEST_MARK), the test scripts the whole run (HALVANE_TEST_RUN); a
# process keeps its environment whatever it does (a daemon, a cupsd) and
# passes it to what it starts, but other runs carry other marks. Processes
# still on their way out get a few seconds first.
#   leftover-processes.sh NAME=VALUE
set -u
if [ $# != 1 ] || [[ "$1" != ?*=?* ]]; then
  echo "usage: leftover-processes.sh NAME=VALUE" >&2
  exit 2
fi
mark=$1

# The pids whose environment holds the mark: what this user may read (root
# reads everyone's). A process that is gone or a zombie reads as empty.
pids=()
marked() {
  mapfile -t pids < <(grep -lsxzF -- "$mark" /proc/[0-9]*/environ | sed 's|^/proc/\([0-9]*\)/environ$|\1|')
  [ ${#pids[@]} -gt 0 ]
}

for _ in $(seq 1 25); do
  marked || exit 0
  sleep 0.2
done
marked || exit 0

for pid in "${pids[@]}"; do
  command=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
  user=$(stat -c %U "/proc/$pid" 2>/dev/null) || continue
  test=$(grep -azs '^HALVANE_TEST_MARK=' "/proc/$pid/environ" | tr -d '\0')
  test=${test#HALVANE_TEST_MARK=}
  test=${test%/*}
  echo "leftover-processes.sh: still running, left by ${test:-the run, not by a test program}:" \
       "pid $pid ($user): ${command% }" >&2
done

# A process held with SIGSTOP takes the TERM only once continued.
if marked; then
  kill -CONT "${pids[@]}" 2>/dev/null
  kill -TERM "${pids[@]}" 2>/dev/null
fi
for _ in $(seq 1 25); do
  marked || exit 1
  sleep 0.2
done
kill -KILL "${pids[@]}" 2>/dev/null
exit 1
