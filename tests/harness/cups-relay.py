#!/usr/bin/env python3
"""A loopback relay in front of a cupsd, to stand in for a distant server.

    cups-relay.py [--hold SECONDS] [--stall-at-ppd] [--count FILE] [--port N] CUPSD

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
  --count FILE    appends a line per request line the client sends (method
                  and path: "POST /", "GET /printers/Q.ppd") and a line
                  "CONNECT" per connection taken, each written before the
                  request goes on.
"""

import argparse
import queue
import socket
import sys
import threading
import time

CHUNK = 65536
METHODS = (b"GET", b"HEAD", b"POST", b"PUT", b"DELETE", b"OPTIONS", b"TRACE", b"CONNECT")


class Counter:
    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()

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
            if self.options.hold > 0:
                self.held.put((time.monotonic() + self.options.hold, data))
            elif not send_all(self.client, data):
                break
        if self.options.hold > 0:
            self.held.put(b"")
        elif not self.stalled.is_set():
            shut(self.client, socket.SHUT_WR)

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
    parser.add_argument("--count", metavar="FILE")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("cupsd", metavar="CUPSD", help="the cupsd's port on 127.0.0.1, or HOST:PORT")
    options = parser.parse_args()
    target = parse_target(options.cupsd)
    counter = Counter(options.count)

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
            Connection(client, target, options, counter).start()
        except OSError as error:
            print("cups-relay.py: cannot reach %s:%d: %s" % (target[0], target[1], error), file=sys.stderr, flush=True)
            client.close()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
