#!/usr/bin/env python3
"""A loopback front that requires encryption, in front of a cupsd.

    tls-front.py [--count FILE] [--no-tickets] CUPSD

As a print server across a network answers a client that must encrypt (a
cupsd with "Encryption Required" does not require it of a loopback client):
a plain request gets "426 Upgrade Required" and the connection stays open;
"OPTIONS *" with an Upgrade field naming TLS gets "101 Switching Protocols",
TLS starts on the same connection and the OPTIONS is answered in it; a connection that opens with a TLS
handshake is TLS from the start. Once encrypted, the bytes go to CUPSD (its
port on 127.0.0.1, or HOST:PORT) and back unchanged. The certificate is a
throw-away one, made at the start. It listens on 127.0.0.1, prints its port
on the first line and runs until killed.

  --count FILE  appends "CONNECT" per connection, "PLAIN METHOD PATH" per
                plain request answered 426, "UPGRADE" per switch to TLS and
                "TLS" per connection that began with a handshake.
  --no-tickets  sends no TLS 1.3 session tickets after the handshake, as
                cupsd built with GnuTLS does; by default it sends two, as
                OpenSSL servers and the fronts put before print servers do.
"""

import argparse
import os
import select
import socket
import ssl
import subprocess
import sys
import tempfile
import threading

UPGRADE_REQUIRED = (b"HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2,TLS/1.1,TLS/1.0\r\n"
                    b"Connection: Upgrade\r\nContent-Type: text/plain\r\nContent-Length: 17\r\n\r\n"
                    b"Upgrade Required\n")
SWITCHING = b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: TLS/1.2,HTTP/1.1\r\nConnection: Upgrade\r\n\r\n"
# The answer to the OPTIONS that asked for the switch, sent once encrypted.
OPTIONS_ANSWER = b"HTTP/1.1 200 OK\r\nAllow: GET, HEAD, OPTIONS, POST, PUT\r\nContent-Length: 0\r\n\r\n"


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


def make_context(folder, tickets):
    key = os.path.join(folder, "key.pem")
    certificate = os.path.join(folder, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    if not tickets:
        context.num_tickets = 0
    return context


def read_head(sock, buffer):
    """The next request's head and what came after it; None at the end."""
    while b"\r\n\r\n" not in buffer:
        data = sock.recv(65536)
        if not data:
            return None, b""
        buffer += data
    head, _, rest = buffer.partition(b"\r\n\r\n")
    return head, rest


def skip_body(sock, head, rest):
    """Reads past the request's body; what follows it."""
    fields = {}
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        fields[name.strip().lower()] = value.strip()
    if fields.get(b"transfer-encoding", b"").lower() == b"chunked":
        while True:
            while b"\r\n" not in rest:
                data = sock.recv(65536)
                if not data:
                    return b""
                rest += data
            size_line, _, rest = rest.partition(b"\r\n")
            size = int(size_line.split(b";")[0].strip() or b"0", 16)
            while len(rest) < size + 2:
                data = sock.recv(65536)
                if not data:
                    return b""
                rest += data
            rest = rest[size + 2:]
            if size == 0:
                return rest
    length = int(fields.get(b"content-length", b"0") or b"0")
    while len(rest) < length:
        data = sock.recv(65536)
        if not data:
            return b""
        rest += data
    return rest[length:]


def pipe(secure, target, first=b""):
    """Both ways between the encrypted client and the server, in one thread
    (an SSL socket is not for two threads at once); first goes to the
    client before anything else."""
    server = socket.create_connection(target)
    try:
        if first:
            secure.sendall(first)
        while True:
            if secure.pending():
                readable = [secure]
            else:
                readable, _, _ = select.select([secure, server], [], [], 60)
            if not readable:
                continue
            if secure in readable:
                data = secure.recv(65536)
                if not data:
                    return
                server.sendall(data)
            if server in readable:
                data = server.recv(65536)
                if not data:
                    return
                secure.sendall(data)
    except (OSError, ssl.SSLError):
        return
    finally:
        server.close()


def serve(client, context, target, counter):
    counter.note("CONNECT")
    try:
        first = client.recv(1, socket.MSG_PEEK)
        if first == b"\x16":
            counter.note("TLS")
            pipe(context.wrap_socket(client, server_side=True), target)
            return
        buffer = b""
        while True:
            head, rest = read_head(client, buffer)
            if head is None:
                return
            line = head.split(b"\r\n")[0].split(b" ")
            fields = head.lower()
            if line[0] == b"OPTIONS" and b"\r\nupgrade:" in fields and b"tls" in fields.split(b"\r\nupgrade:")[1].split(b"\r\n")[0]:
                skip_body(client, head, rest)
                client.sendall(SWITCHING)
                counter.note("UPGRADE")
                # The switch's own request is answered once encrypted.
                pipe(context.wrap_socket(client, server_side=True), target, OPTIONS_ANSWER)
                return
            counter.note("PLAIN " + b" ".join(line[:2]).decode("latin-1"))
            buffer = skip_body(client, head, rest)
            client.sendall(UPGRADE_REQUIRED)
    except (OSError, ssl.SSLError, ValueError):
        pass
    finally:
        try:
            client.close()
        except OSError:
            pass


def main():
    parser = argparse.ArgumentParser(description="Loopback front that requires encryption.")
    parser.add_argument("--count", metavar="FILE")
    parser.add_argument("--no-tickets", action="store_true")
    parser.add_argument("cupsd", metavar="CUPSD")
    options = parser.parse_args()
    host, _, port = options.cupsd.rpartition(":")
    target = (host or "127.0.0.1", int(port))
    counter = Counter(options.count)
    # The certificate's files are read into the context at once: nothing
    # stays behind when the front is killed.
    with tempfile.TemporaryDirectory() as folder:
        context = make_context(folder, not options.no_tickets)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    print(listener.getsockname()[1], flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, context, target, counter), daemon=True).start()

if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(0)
