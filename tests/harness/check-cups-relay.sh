#!/bin/bash
# Checks of cups-relay.py in front of the private cupsd (CUPS_SERVER and
# HALVANE_CUPS_DIR set, as run-test.sh --cups sets them), run by CTest:
# what passes is what cupsd sent, in order, also held; the count names each
# connection and request; a stall at a PPD keeps its client waiting, and
# the server gets nothing from its request line on; a relay started on the
# port of one just stopped serves.
set -u
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
export PATH="$PATH:/usr/sbin:/sbin"
[ -n "${CUPS_SERVER:-}" ] && [ -n "${HALVANE_CUPS_DIR:-}" ] || { echo "FAIL: needs the private cupsd (run-test.sh --cups)" >&2; exit 1; }
cups_port=${CUPS_SERVER##*:}
queue=Quorvan_Office
work=$(mktemp -d)
relay_pid=
stop_relay() {
  if [ -n "$relay_pid" ]; then
    kill "$relay_pid" 2>/dev/null
    wait "$relay_pid" 2>/dev/null
  fi
  relay_pid=
}
trap 'stop_relay; rm -rf "$work"' EXIT

# Starts a relay with the given flags; its port in $relay_port.
start_relay() {
  stop_relay
  : >"$work/count"
  python3 "$here/cups-relay.py" --count "$work/count" "$@" "$cups_port" >"$work/port" 2>"$work/relay.err" &
  relay_pid=$!
  relay_port=
  for _ in $(seq 1 100); do
    relay_port=$(head -n 1 "$work/port")
    [ -n "$relay_port" ] && return 0
    kill -0 "$relay_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/relay.err" >&2
  fail "cups-relay.py $* printed no port"
  return 1
}

direct=$(lpoptions -p"$queue" -l 2>&1)
echo "$direct" | grep -q '^Duplex/' || fail "lpoptions -l lists no Duplex directly: $direct"
listing=$(lpstat -l -p 2>&1)

for hold in "" "--hold 0.05"; do
  # shellcheck disable=SC2086
  start_relay $hold || continue
  through=$(CUPS_SERVER=127.0.0.1:$relay_port lpoptions -p"$queue" -l 2>&1)
  [ "$through" = "$direct" ] || fail "lpoptions -l through the relay ($hold) differs from it direct"
  [ "$(CUPS_SERVER=127.0.0.1:$relay_port lpstat -l -p 2>&1)" = "$listing" ] \
    || fail "lpstat -l -p through the relay ($hold) differs from it direct"
  [ "$(head -n 1 "$work/count")" = CONNECT ] || fail "the count does not begin with CONNECT ($hold): $(head -n 3 "$work/count")"
  grep -qx "GET /printers/$queue.ppd" "$work/count" || fail "no PPD request counted ($hold): $(cat "$work/count")"
  grep -qx "POST /" "$work/count" || fail "no IPP request counted ($hold)"
  # Every line is a connection or a request line.
  grep -vxE 'CONNECT|[A-Z]+ [^ ]+' "$work/count" && fail "lines of another kind in the count ($hold)"
done

# Stalled at the PPD: the client is still waiting when stopped.
if start_relay --stall-at-ppd; then
  status=0
  stalled=$(CUPS_SERVER=127.0.0.1:$relay_port timeout 5 lpoptions -p"$queue" -l 2>&1) || status=$?
  [ "$status" = 124 ] || fail "lpoptions -l behind a stall ended by itself (status $status): $stalled"
  [ -z "$stalled" ] || fail "lpoptions -l behind a stall printed: $stalled"
  grep -qx "GET /printers/$queue.ppd" "$work/count" || fail "the stalled PPD request was not counted"
fi

# What the server gets behind a stall: every byte before the PPD's request
# line and none after, request bodies (one with a length, one in chunks,
# each holding such a line) passed whole and not taken for requests. A
# recorder in cupsd's place keeps what it got until the relay closes it,
# which the relay does when its client closes.
stop_relay
python3 - "$work/received" >"$work/recorder-port" <<'PY' &
import socket, sys
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(1)
print(server.getsockname()[1], flush=True)
connection, _ = server.accept()
received = b""
while True:
    data = connection.recv(65536)
    if not data:
        break
    received += data
open(sys.argv[1], "wb").write(received)
PY
recorder_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/recorder-port" ] && break
  sleep 0.05
done
cups_port=$(head -n 1 "$work/recorder-port")
if [ -n "$cups_port" ] && start_relay --stall-at-ppd; then
  python3 - "$relay_port" "$work/sent" <<'PY'
import socket, sys
fake = b"GET /printers/Fake.ppd HTTP/1.1\r\n"
before = (b"POST / HTTP/1.1\r\nHost: a\r\nContent-Length: %d\r\n\r\n" % len(fake) + fake
          + b"POST /admin/ HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n"
          + b"%x\r\n" % len(fake) + fake + b"\r\n0\r\n\r\n"
          + b"OPTIONS * HTTP/1.1\r\nHost: a\r\n\r\n")
after = b"GET /printers/Real.ppd HTTP/1.1\r\nHost: a\r\n\r\nOPTIONS * HTTP/1.1\r\n\r\n"
client = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
client.sendall(before + after)
open(sys.argv[2], "wb").write(before)
# The relay has read it all once the count holds the PPD's line.
client.close()
PY
  wait "$recorder_pid"
  cmp -s "$work/sent" "$work/received" || fail "behind a stall the server got $(od -c "$work/received" | head -n 20)"
  expected=$'CONNECT\nPOST /\nPOST /admin/\nOPTIONS *\nGET /printers/Real.ppd'
  [ "$(cat "$work/count")" = "$expected" ] || fail "the count behind a stall is: $(cat "$work/count")"
fi
kill "$recorder_pid" 2>/dev/null
cups_port=${CUPS_SERVER##*:}

# A relay on the port of one just stopped.
if start_relay; then
  first_port=$relay_port
  stop_relay
  if start_relay --port "$first_port"; then
    [ "$relay_port" = "$first_port" ] || fail "--port $first_port listened on $relay_port"
    [ "$(CUPS_SERVER=127.0.0.1:$relay_port lpstat -l -p 2>&1)" = "$listing" ] || fail "the relay on the reused port does not serve"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "cups-relay.py: all checks passed"
