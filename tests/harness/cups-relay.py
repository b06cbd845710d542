#!/usr/bin/env python3
"""A loopback relay in front of a cupsd, to stand in for a distant server.

    cups-relay.py [--hold SECONDS] [--stall-at-ppd] [--bad WHICH=HOW]... [--count FILE] [--most-open FILE] [--port N] CUPSD

CUPSD is the cupsd's port on 127.0.0.1 (or HOST:PORT). The relay listens on
127.0.0.1, on a free port unless --port names one (so a relay of other modes
can take the place of one just stopped), prints that port on the first line
of its output and runs until killed.

  --hold SECONDS  every piece of the server's answer reaches the client that
                  long after the server sent it (0.1: a round trip over a
                  VPN; 1.5: a slow server that still answers); what the
                  client sends goes on at once.
  --stall-at-ppd  a connection passes everything up to its first request
                  line "GET /...ppd", then nothing more either way: the
                  server goes silent as the download begins, and the
                  connection stays open until the client closes it.
  --bad WHICH=HOW the answers to some requests go wrong, as a server cut
                  off, refusing, swelling or dribbling gives them; every
                  other answer passes as cupsd gave it. WHICH is
                  "ppd:QUEUE" (GET /printers/QUEUE.ppd), "ipp:OPERATION" (an
                  IPP request by its operation's name, as
                  "ipp:CUPS-Get-Printers", or its number, "ipp:0x4002") or
                  "any". HOW is one of
                    cut:N          cupsd's head and N bytes of its body, then
                                   the connection closed;
                    lie:N          the head promises N bytes more than the
                                   body has; the body, then closed;
                    chunked-cut:N  the body in chunks, N bytes of it and no
                                   last chunk, then closed;
                    swell          a body that never ends (cupsd's, then
                                   comment lines), in chunks;
                    ipp-swell      an IPP answer that never ends: cupsd's
                                   without its end-of-attributes tag, then
                                   values of one more attribute, each unlike
                                   the others, in chunks;
                    dribble:T      cupsd's answer one byte every T seconds;
                    status:CODE    that HTTP status with a short body (401
                                   asks for Basic authentication, 426 for
                                   TLS, a 3xx points elsewhere), the
                                   connection kept;
                    junk           200 with a body of text that is neither
                                   IPP nor a PPD;
                    double:NAME    an IPP answer with the attributes of the
                                   printer NAME twice, the second time with
                                   the device URI "file:/double".
                  cupsd still gets the request and answers it; what the
                  client gets is made from that answer. Repeatable.
  --count FILE    appends a line per request line the client sends (method
                  and path: "POST /", "GET /printers/Q.ppd") and a line
                  "CONNECT" per connection taken, each written before the
                  request goes on; a bad answer adds "BAD HOW" as it begins.
  --most-open FILE  holds the largest number of the client's connections
                  open at once so far (a connection counts from its accept
                  until the client has closed it), written anew as it grows.
"""

import argparse
import collections
import queue
import socket
import sys
import threading
import time

CHUNK = 65536
METHODS = (b"GET", b"HEAD", b"POST", b"PUT", b"DELETE", b"OPTIONS", b"TRACE", b"CONNECT")
OPERATIONS = {
    "Print-Job": 0x0002,
    "Get-Printer-Attributes": 0x000B,
    "Get-Jobs": 0x000A,
    "CUPS-Get-Default": 0x4001,
    "CUPS-Get-Printers": 0x4002,
    "CUPS-Get-Classes": 0x4005,
}
REASONS = {200: "OK", 304: "Not Modified", 301: "Moved Permanently", 302: "Found", 303: "See Other", 307: "Temporary Redirect",
           400: "Bad Request", 401: "Unauthorized", 403: "Forbidden", 404: "Not Found",
           426: "Upgrade Required", 500: "Internal Server Error", 503: "Service Unavailable"}
# The attribute an endless IPP answer adds, and the size of each of its values.
IPP_SWELL_NAME = b"printer-swell"
IPP_SWELL_VALUE = 16384
JUNK = b"<html><body>Nothing of the printing system here.</body></html>\n" * 8


class Bad:
    """One --bad WHICH=HOW."""

    def __init__(self, text):
        which, _, how = text.partition("=")
        self.text = text
        self.how, _, argument = how.partition(":")
        if self.how not in ("cut", "lie", "chunked-cut", "swell", "ipp-swell", "dribble", "status", "junk",
                            "double"):
            raise ValueError("unknown answer: " + how)
        self.name = argument.encode("utf-8") if self.how == "double" else b""
        self.number = float(argument) if argument and self.how != "double" else 0.0
        self.kind, _, name = which.partition(":")
        if self.kind == "ppd":
            self.path = "/printers/" + name + ".ppd"
        elif self.kind == "ipp":
            self.operation = int(name, 16) if name.startswith("0x") else OPERATIONS[name]
        elif self.kind != "any":
            raise ValueError("unknown request: " + which)

    def matches(self, method, path, body_head):
        if self.kind == "any":
            return True
        if self.kind == "ppd":
            return method == "GET" and path.split("?")[0] == self.path
        return method == "POST" and len(body_head) >= 4 and int.from_bytes(body_head[2:4], "big") == self.operation


class Counter:
    def __init__(self, path, most_open_path=None):
        self.path = path
        self.most_open_path = most_open_path
        self.lock = threading.Lock()
        self.open = 0
        self.most_open = 0

    def opened(self):
        with self.lock:
            self.open += 1
            if self.open <= self.most_open or not self.most_open_path:
                return
            self.most_open = self.open
            with open(self.most_open_path, "w", encoding="utf-8") as out:
                out.write("%d\n" % self.most_open)

    def closed(self):
        with self.lock:
            self.open -= 1

    def note(self, line):
        if not self.path:
            return
        with self.lock:
            with open(self.path, "a", encoding="utf-8", errors="replace") as out:
                out.write(line + "\n")


class RequestReader:
    """Follows the client's stream request by request, bodies skipped by
    Content-Length or chunked coding, to find each request line."""

    def __init__(self):
        self.buffer = b""
        self.state = "line"  # line, headers, body, chunk-size, chunk-data, chunk-end, trailer
        self.remaining = 0
        self.headers = {}
        # Every request so far: [method, path, the first bytes of its body].
        self.requests = collections.deque()

    def feed(self, data):
        """Yields (offset in data, method, path) for every request line that
        ends within data; offset is where that line began in data (negative
        when it began in an earlier piece)."""
        start = len(self.buffer)
        self.buffer += data
        position = 0
        found = []
        while True:
            if self.state in ("body", "chunk-data"):
                take = min(self.remaining, len(self.buffer) - position)
                if self.requests and len(self.requests[-1][2]) < 8:
                    self.requests[-1][2] += self.buffer[position:position + take][: 8 - len(self.requests[-1][2])]
                position += take
                self.remaining -= take
                if self.remaining > 0:
                    break
                self.state = "chunk-end" if self.state == "chunk-data" else "line"
                continue
            end = self.buffer.find(b"\r\n", position)
            if end < 0:
                break
            line = self.buffer[position:end]
            line_start = position
            position = end + 2
            if self.state == "line":
                words = line.split(b" ")
                if len(words) == 3 and words[0] in METHODS and words[2].startswith(b"HTTP/"):
                    found.append((line_start - start, words[0].decode("ascii"), words[1].decode("latin-1")))
                    self.requests.append([words[0].decode("ascii"), words[1].decode("latin-1"), b""])
                    self.headers = {}
                    self.state = "headers"
                # Anything else between requests (a blank line) is skipped.
            elif self.state == "headers":
                if line:
                    name, _, value = line.partition(b":")
                    self.headers[name.strip().lower()] = value.strip()
                    continue
                if self.headers.get(b"transfer-encoding", b"").lower() == b"chunked":
                    self.state = "chunk-size"
                else:
                    try:
                        self.remaining = int(self.headers.get(b"content-length", b"0"))
                    except ValueError:
                        self.remaining = 0
                    self.state = "body" if self.remaining > 0 else "line"
            elif self.state == "chunk-size":
                try:
                    self.remaining = int(line.split(b";")[0].strip() or b"0", 16)
                except ValueError:
                    self.remaining = 0
                self.state = "chunk-data" if self.remaining > 0 else "trailer"
            elif self.state == "chunk-end":
                self.state = "chunk-size"
            elif self.state == "trailer":
                if not line:
                    self.state = "line"
        self.buffer = self.buffer[position:]
        return found


class ResponseReader:
    """Cuts the server's stream into whole answers: (head lines, body), the
    body decoded from chunks. Interim answers (1xx) come whole too."""

    def __init__(self):
        self.buffer = b""

    def feed(self, data):
        self.buffer += data
        answers = []
        while True:
            answer = self.take()
            if answer is None:
                return answers
            answers.append(answer)

    def take(self):
        end = self.buffer.find(b"\r\n\r\n")
        if end < 0:
            return None
        lines = self.buffer[:end].split(b"\r\n")
        headers = {}
        for line in lines[1:]:
            name, _, value = line.partition(b":")
            headers[name.strip().lower()] = value.strip()
        code = int(lines[0].split(b" ")[1])
        at = end + 4
        if code < 200 or code in (204, 304):
            self.buffer = self.buffer[at:]
            return lines, b"", code
        if headers.get(b"transfer-encoding", b"").lower() == b"chunked":
            body = b""
            while True:
                line_end = self.buffer.find(b"\r\n", at)
                if line_end < 0:
                    return None
                size = int(self.buffer[at:line_end].split(b";")[0].strip() or b"0", 16)
                at = line_end + 2
                if size == 0:
                    trailer = self.buffer.find(b"\r\n\r\n", at - 2)
                    if trailer < 0:
                        return None
                    at = trailer + 4
                    break
                if len(self.buffer) < at + size + 2:
                    return None
                body += self.buffer[at:at + size]
                at += size + 2
        else:
            length = int(headers.get(b"content-length", b"0"))
            if len(self.buffer) < at + length:
                return None
            body = self.buffer[at:at + length]
            at += length
        self.buffer = self.buffer[at:]
        return lines, body, code


def doubled(body, name):
    """The IPP message with the printer group that names the printer twice,
    the copy's device-uri "file:/double"; as it was when no group does."""
    at = 8  # version, status, request id
    groups = []  # (tag, start, end) of each group, its tag byte included
    while at < len(body):
        tag = body[at]
        if tag == 0x03:  # end of the attributes
            break
        if tag < 0x10:
            groups.append([tag, at, None])
            at += 1
            continue
        length = int.from_bytes(body[at + 1:at + 3], "big")
        at += 3 + length
        length = int.from_bytes(body[at:at + 2], "big")
        at += 2 + length
        if groups:
            groups[-1][2] = at
    for tag, start, end in groups:
        if tag != 0x04 or end is None:
            continue
        group = body[start:end]
        attributes = []
        at = 1
        while at < len(group):
            value_tag = group[at]
            length = int.from_bytes(group[at + 1:at + 3], "big")
            attribute_name = group[at + 3:at + 3 + length]
            at += 3 + length
            length = int.from_bytes(group[at:at + 2], "big")
            attributes.append((value_tag, attribute_name, group[at + 2:at + 2 + length]))
            at += 2 + length
        if (0x42, b"printer-name", name) not in attributes:
            continue
        copy = bytes([0x04])
        for value_tag, attribute_name, value in attributes:
            if attribute_name == b"device-uri":
                value = b"file:/double"
            copy += (bytes([value_tag]) + len(attribute_name).to_bytes(2, "big") + attribute_name
                     + len(value).to_bytes(2, "big") + value)
        return body[:end] + copy + body[end:]
    return body


def head_with(lines, drop, add):
    """The head's lines less the named fields, with the given lines added."""
    kept = [lines[0]] + [line for line in lines[1:] if line.partition(b":")[0].strip().lower() not in drop]
    return b"\r\n".join(kept + add) + b"\r\n\r\n"


def send_all(sock, data):
    try:
        sock.sendall(data)
        return True
    except OSError:
        return False


def shut(sock, how):
    try:
        sock.shutdown(how)
    except OSError:
        pass


class Connection:
    def __init__(self, client, target, options, counter):
        self.client = client
        self.options = options
        self.counter = counter
        self.stalled = threading.Event()
        self.reader = RequestReader()
        self.answers = ResponseReader()
        self.closed = False
        self.server = socket.create_connection(target)
        for sock in (client, self.server):
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.held = queue.Queue()

    def start(self):
        threading.Thread(target=self.client_to_server, daemon=True).start()
        threading.Thread(target=self.server_to_client, daemon=True).start()
        if self.options.hold > 0:
            threading.Thread(target=self.deliver_held, daemon=True).start()

    def client_to_server(self):
        while True:
            try:
                data = self.client.recv(CHUNK)
            except OSError:
                data = b""
            if not data:
                break
            if self.stalled.is_set():
                continue
            passed = data
            for offset, method, path in self.reader.feed(data):
                self.counter.note(method + " " + path)
                if self.options.stall_at_ppd and method == "GET" and path.split("?")[0].endswith(".ppd"):
                    passed = data[: max(0, offset)]
                    self.stalled.set()
                    break
            if passed and not send_all(self.server, passed):
                break
        # The client is done: so is the connection, stalled or not.
        self.stalled.set()
        shut(self.server, socket.SHUT_RDWR)
        self.held.put(None)
        self.close_client()

    def pass_on(self, data):
        """What goes to the client, held when asked; False once it is gone."""
        if self.options.hold > 0:
            self.held.put((time.monotonic() + self.options.hold, data))
            return True
        return send_all(self.client, data)

    def end_connection(self):
        self.closed = True
        shut(self.client, socket.SHUT_RDWR)
        shut(self.server, socket.SHUT_RDWR)

    def answer(self, lines, body, code):
        """One whole answer of cupsd's, passed or made bad; False once the
        connection is to end."""
        if code < 200:
            return self.pass_on(b"\r\n".join(lines) + b"\r\n\r\n")
        method, path, body_head = self.reader.requests.popleft() if self.reader.requests else ("", "", b"")
        bad = next((bad for bad in self.options.bad if bad.matches(method, path, body_head)), None)
        framing = (b"content-length", b"transfer-encoding")
        if bad is None:
            if code == 304:
                return self.pass_on(b"\r\n".join(lines) + b"\r\n\r\n")
            return self.pass_on(head_with(lines, framing, [b"Content-Length: %d" % len(body)]) + body)
        self.counter.note("BAD " + bad.text.partition("=")[2])
        number = int(bad.number)
        if bad.how == "cut":
            self.pass_on(head_with(lines, framing, [b"Content-Length: %d" % len(body)]) + body[:number])
            return False
        if bad.how == "lie":
            self.pass_on(head_with(lines, framing, [b"Content-Length: %d" % (len(body) + number)]) + body)
            return False
        if bad.how == "chunked-cut":
            out = head_with(lines, framing, [b"Transfer-Encoding: chunked"])
            part = body[:number]
            for at in range(0, len(part), 512):
                piece = part[at:at + 512]
                out += b"%x\r\n" % len(piece) + piece + b"\r\n"
            self.pass_on(out)
            return False
        if bad.how == "swell":
            ok_lines = [b"HTTP/1.1 200 OK"] + lines[1:]
            first = b"%x\r\n" % len(body) + body + b"\r\n" if body else b""
            if not self.pass_on(head_with(ok_lines, framing, [b"Transfer-Encoding: chunked"]) + first):
                return False
            filler = b"*% swell\n" * (CHUNK // 9)
            piece = b"%x\r\n" % len(filler) + filler + b"\r\n"
            while not self.closed and send_all(self.client, piece):
                pass
            return False
        if bad.how == "ipp-swell":
            ok_lines = [b"HTTP/1.1 200 OK"] + lines[1:]
            # An IPP reader that keeps what it reads grows with every value.
            start = body[:-1] if body.endswith(b"\x03") else body
            start += b"\x41" + len(IPP_SWELL_NAME).to_bytes(2, "big") + IPP_SWELL_NAME + b"\x00\x00"
            if not self.pass_on(head_with(ok_lines, framing, [b"Transfer-Encoding: chunked"])
                                + b"%x\r\n" % len(start) + start + b"\r\n"):
                return False
            filler = b"s" * (IPP_SWELL_VALUE - 12)
            count = 0
            while not self.closed:
                piece = b""
                for _ in range(CHUNK // IPP_SWELL_VALUE):
                    count += 1
                    piece += b"\x41\x00\x00" + IPP_SWELL_VALUE.to_bytes(2, "big") + b"%012d" % count + filler
                if not send_all(self.client, b"%x\r\n" % len(piece) + piece + b"\r\n"):
                    break
            return False
        if bad.how == "dribble":
            whole = head_with(lines, framing, [b"Content-Length: %d" % len(body)]) + body
            for at in range(len(whole)):
                time.sleep(bad.number)
                if self.closed or not send_all(self.client, whole[at:at + 1]):
                    return False
            return True
        if bad.how == "status":
            text = b"%d %s\n" % (number, REASONS.get(number, "Status").encode("ascii"))
            extra = []
            if number == 401:
                extra = [b'WWW-Authenticate: Basic realm="CUPS"']
            elif number == 426:
                extra = [b"Upgrade: TLS/1.2,TLS/1.1,TLS/1.0", b"Connection: Upgrade"]
            elif 300 <= number < 400:
                extra = [b"Location: http://127.0.0.1:1" + path.encode("latin-1")]
            if number < 200 or number in (204, 304):
                text = b""
            head = b"HTTP/1.1 %d %s\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n" % (
                number, REASONS.get(number, "Status").encode("ascii"), len(text))
            return self.pass_on(head + b"\r\n".join(extra) + (b"\r\n" if extra else b"") + b"\r\n" + text)
        if bad.how == "double":
            body = doubled(body, bad.name)
            return self.pass_on(head_with(lines, framing, [b"Content-Length: %d" % len(body)]) + body)
        # junk
        ok_lines = [b"HTTP/1.1 200 OK"] + lines[1:]
        return self.pass_on(head_with(ok_lines, framing, [b"Content-Length: %d" % len(JUNK)]) + JUNK)

    def server_to_client(self):
        while True:
            try:
                data = self.server.recv(CHUNK)
            except OSError:
                data = b""
            if not data:
                break
            if self.stalled.is_set():
                continue
            if self.options.bad:
                if not all(self.answer(*answer) for answer in self.answers.feed(data)):
                    break
                continue
            if self.options.hold > 0:
                self.held.put((time.monotonic() + self.options.hold, data))
            elif not send_all(self.client, data):
                break
        if self.options.hold > 0:
            self.held.put(b"")
        elif not self.stalled.is_set():
            shut(self.client, socket.SHUT_WR)
        if self.closed or (self.options.bad and self.options.hold <= 0):
            # A bad answer that ends the connection ends it now.
            self.end_connection()

    def deliver_held(self):
        while True:
            item = self.held.get()
            if item is None:
                return
            if item == b"":
                # The server closed: the client hears it after the rest.
                if not self.stalled.is_set():
                    shut(self.client, socket.SHUT_WR)
                return
            due, data = item
            delay = due - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            if self.stalled.is_set():
                continue
            if not send_all(self.client, data):
                return

    def close_client(self):
        self.counter.closed()
        shut(self.client, socket.SHUT_RDWR)
        try:
            self.client.close()
        except OSError:
            pass
        try:
            self.server.close()
        except OSError:
            pass


def parse_target(text):
    host, _, port = text.rpartition(":")
    return (host or "127.0.0.1", int(port))


def main():
    parser = argparse.ArgumentParser(description="Loopback relay in front of a cupsd.")
    parser.add_argument("--hold", type=float, default=0.0, metavar="SECONDS")
    parser.add_argument("--stall-at-ppd", action="store_true")
    parser.add_argument("--bad", action="append", default=[], type=Bad, metavar="WHICH=HOW")
    parser.add_argument("--count", metavar="FILE")
    parser.add_argument("--most-open", metavar="FILE")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("cupsd", metavar="CUPSD", help="the cupsd's port on 127.0.0.1, or HOST:PORT")
    options = parser.parse_args()
    target = parse_target(options.cupsd)
    counter = Counter(options.count, options.most_open)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    # A relay of other modes takes the port of one just stopped.
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", options.port))
    listener.listen(128)
    print(listener.getsockname()[1], flush=True)

    while True:
        client, _ = listener.accept()
        counter.note("CONNECT")
        try:
            connection = Connection(client, target, options, counter)
            counter.opened()
            connection.start()
        except OSError as error:
            print("cups-relay.py: cannot reach %s:%d: %s" % (target[0], target[1], error), file=sys.stderr, flush=True)
            client.close()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
