#!/bin/bash
# Checks of cups-relay.py in front of the private cupsd (CUPS_SERVER and
# HALVANE_CUPS_DIR set, as run-test.sh --cups sets them), run by CTest:
# what passes is what cupsd sent, in order, also held; the count names each
# connection and request, and the most connections open at once; a stall
# at a PPD keeps its client waiting, and
# the server gets nothing from its request line on; a relay started on the
# port of one just stopped serves; each bad answer is what it says, an
# endless IPP answer among them, and only for the request named, a listing
# that names a printer twice among them. Then the TLS front: lpstat and
# lpoptions get through it encrypted, a plain request gets 426.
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
  # Gone first: the new relay's shell may empty it only after the first
  # look below, which would read the stopped relay's port.
  rm -f "$work/port"
  python3 "$here/cups-relay.py" --count "$work/count" "$@" "$cups_port" >"$work/port" 2>"$work/relay.err" &
  relay_pid=$!
  relay_port=
  for _ in $(seq 1 100); do
    relay_port=$(head -n 1 "$work/port" 2>/dev/null)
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

# The most connections open at once: three together, then two after they
# closed, is three.
if start_relay --most-open "$work/most"; then
  python3 - "$relay_port" <<'EOF'
import socket, sys, time
port = int(sys.argv[1])
def hold(count):
    socks = [socket.create_connection(("127.0.0.1", port)) for _ in range(count)]
    time.sleep(0.5)
    for sock in socks:
        sock.close()
    time.sleep(0.5)
hold(3)
hold(2)
EOF
  [ "$(cat "$work/most" 2>/dev/null)" = 3 ] || fail "--most-open says $(cat "$work/most" 2>/dev/null) for three at once"
fi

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

# Bad answers: what a client gets of a PPD's GET for each, made from
# cupsd's own answer; other requests pass as they were.
ppd_size=$(stat -c %s "$HALVANE_CUPS_DIR/etc/ppd/$queue.ppd" 2>/dev/null || echo 0)
for bad in cut:100 lie:50 chunked-cut:100 swell dribble:0.0005 status:403 status:401 status:426 status:301 junk; do
  start_relay --bad "ppd:$queue=$bad" || continue
  verdict=$(python3 - "$relay_port" "$queue" "$bad" "$ppd_size" <<'PY'
import socket, sys
port, queue, bad, size = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
client = socket.create_connection(("127.0.0.1", port), timeout=60)
client.sendall(b"GET /printers/%s.ppd HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" % queue.encode())
data = b""

def enough():
    head, found, body = data.partition(b"\r\n\r\n")
    if not found:
        return False
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            return len(body) >= int(value)
    return len(body) > (1 << 20)

# Until the body is whole, past 1 MiB, or the relay closes.
while not enough():
    piece = client.recv(65536)
    if not piece:
        break
    data += piece
head, _, body = data.partition(b"\r\n\r\n")
lines = head.split(b"\r\n")
status = int(lines[0].split(b" ")[1])
fields = {l.partition(b":")[0].strip().lower(): l.partition(b":")[2].strip() for l in lines[1:]}
how, _, number = bad.partition(":")
length = int(fields.get(b"content-length", b"-1"))
checks = {
    "cut": lambda: status == 200 and length == size and len(body) == int(number),
    "lie": lambda: status == 200 and length == size + int(number) and len(body) == size,
    "chunked-cut": lambda: status == 200 and fields.get(b"transfer-encoding") == b"chunked"
                           and not body.endswith(b"0\r\n\r\n"),
    "swell": lambda: status == 200 and fields.get(b"transfer-encoding") == b"chunked" and len(body) > (1 << 20),
    "dribble": lambda: status == 200 and len(body) == size,
    "status": lambda: status == int(number) and (status != 401 or b"www-authenticate" in fields)
                      and (status != 426 or b"tls" in fields.get(b"upgrade", b"").lower())
                      and (status // 100 != 3 or b"location" in fields),
    "junk": lambda: status == 200 and len(body) == length and not body.startswith(b"*PPD-Adobe"),
}
ok = checks[how]()
print("ok" if ok else "status %d, fields %r, %d bytes of body" % (status, fields, len(body)))
PY
)
  [ "$verdict" = ok ] || fail "--bad ppd:$queue=$bad gave: $verdict"
  grep -qx "BAD $bad" "$work/count" || fail "--bad ppd:$queue=$bad was not counted"
  # Only the PPD named goes wrong.
  [ "$(CUPS_SERVER=127.0.0.1:$relay_port lpstat -l -p 2>&1)" = "$listing" ] \
    || fail "lpstat -l -p behind --bad ppd:$queue=$bad differs from it direct"
done
# An IPP answer without end: cupsd's attributes, then values of one more
# without its end-of-attributes tag, each value unlike the one before;
# other operations pass.
if start_relay --bad ipp:Get-Printer-Attributes=ipp-swell; then
  verdict=$(python3 - "$relay_port" "$queue" <<'PY'
import re, socket, sys
port, queue = int(sys.argv[1]), sys.argv[2]
def attribute(tag, name, value):
    return bytes([tag]) + len(name).to_bytes(2, "big") + name + len(value).to_bytes(2, "big") + value
uri = b"ipp://localhost/printers/" + queue.encode()
body = (b"\x02\x00\x00\x0b\x00\x00\x00\x01\x01" + attribute(0x47, b"attributes-charset", b"utf-8")
        + attribute(0x48, b"attributes-natural-language", b"en") + attribute(0x45, b"printer-uri", uri) + b"\x03")
client = socket.create_connection(("127.0.0.1", port), timeout=60)
client.sendall(b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/ipp\r\nContent-Length: %d\r\n\r\n"
               % len(body) + body)
data = b""
while len(data) < (4 << 20):
    piece = client.recv(65536)
    if not piece:
        break
    data += piece
head, _, rest = data.partition(b"\r\n\r\n")
chunked = b"transfer-encoding: chunked" in head.lower()
answer = b""
while chunked:
    size_end = rest.find(b"\r\n")
    if size_end < 0:
        break
    size = int(rest[:size_end], 16)
    if size == 0 or len(rest) < size_end + 2 + size + 2:
        break
    answer += rest[size_end + 2:size_end + 2 + size]
    rest = rest[size_end + 4 + size:]
counters = re.findall(rb"\x41\x00\x00\x40\x00(\d{12})", answer)
ok = (head.startswith(b"HTTP/1.1 200") and chunked and answer[2:4] == b"\x00\x00" and b"printer-name" in answer
      and b"printer-swell" in answer and len(counters) > 64 and len(set(counters)) == len(counters))
print("ok" if ok else "head %r, %d bytes of answer" % (head.split(b"\r\n")[0], len(answer)))
PY
)
  [ "$verdict" = ok ] || fail "--bad ipp:Get-Printer-Attributes=ipp-swell gave: $verdict"
  [ "$(CUPS_SERVER=127.0.0.1:$relay_port lpstat -l -p 2>&1)" = "$listing" ] \
    || fail "lpstat -l -p behind an endless Get-Printer-Attributes differs from it direct"
fi
if start_relay --bad ipp:CUPS-Get-Printers=status:403; then
  CUPS_SERVER=127.0.0.1:$relay_port lpstat -p >/dev/null 2>&1 && fail "lpstat -p went through a listing answered 403"
  grep -qx "BAD status:403" "$work/count" || fail "the listing's 403 was not counted: $(cat "$work/count")"
fi
# A listing that names the queue twice, the second time with another
# device; the other printers as they were.
if start_relay --bad "ipp:CUPS-Get-Printers=double:$queue"; then
  devices=$(CUPS_SERVER=127.0.0.1:$relay_port LC_ALL=C lpstat -v 2>&1)
  direct_devices=$(LC_ALL=C lpstat -v 2>&1)
  [ "$(echo "$devices" | grep -F "device for $queue:")" = "device for $queue: /dev/null"$'\n'"device for $queue: /double" ] \
    || fail "--bad ipp:CUPS-Get-Printers=double:$queue listed: $devices"
  [ "$(echo "$devices" | grep -vF "device for $queue:")" = "$(echo "$direct_devices" | grep -vF "device for $queue:")" ] \
    || fail "the other printers behind double:$queue differ from them direct"
fi
stop_relay

# The front that requires encryption: lpstat and lpoptions get through it,
# over TLS; a plain request is answered 426.
python3 "$here/tls-front.py" --count "$work/front" "$cups_port" >"$work/front-port" 2>"$work/front.err" &
front_pid=$!
front_port=
for _ in $(seq 1 100); do
  front_port=$(head -n 1 "$work/front-port")
  [ -n "$front_port" ] && break
  sleep 0.1
done
if [ -z "$front_port" ]; then
  fail "tls-front.py printed no port: $(cat "$work/front.err")"
else
  [ "$(HOME=$work CUPS_SERVER=127.0.0.1:$front_port lpstat -l -p 2>&1)" = "$listing" ] \
    || fail "lpstat -l -p through the TLS front differs from it direct"
  [ "$(HOME=$work CUPS_SERVER=127.0.0.1:$front_port lpoptions -p"$queue" -l 2>&1)" = "$direct" ] \
    || fail "lpoptions -l through the TLS front differs from it direct"
  grep -qx UPGRADE "$work/front" || fail "nothing went encrypted through the front: $(cat "$work/front")"
  plain=$(python3 -c 'import socket,sys; s=socket.create_connection(("127.0.0.1",int(sys.argv[1]))); s.sendall(b"GET / HTTP/1.1\r\nHost: a\r\n\r\n"); print(s.recv(100).split(b"\r\n")[0].decode())' "$front_port")
  [ "$plain" = "HTTP/1.1 426 Upgrade Required" ] || fail "a plain request through the front got: $plain"
fi
kill "$front_pid" 2>/dev/null
wait "$front_pid" 2>/dev/null

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "cups-relay.py: all checks passed"
