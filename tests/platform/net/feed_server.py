#!/usr/bin/env python3
"""A small HTTP server for the tests: fixed routes for the HTTP client's own tests and routes
loaded from a JSON file for features that fetch feeds.

It binds 127.0.0.1 on a free port and prints the port on its first stdout line, then one line
per request (the path with its query). It exits when its stdin closes or after --time-limit
seconds, so it never outlives the tests that started it.

Routes file: {"/path?query": {"status": 200, "content_type": "text/xml", "body": "..."}, ...};
"body_file" (relative to the routes file) replaces "body", "headers" adds response headers and
"delay" (seconds) waits before answering. A path with a query is matched first, then the path
without it.
"""

import argparse
import json
import os
import struct
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

TEXT_LIMIT = 2 * 1024 * 1024


def tiny_png():
    """A 2x2 opaque RGBA picture, built here so the tests need no binary files."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)
    rows = b"".join(b"\x00" + b"\xff\x40\x80\xff" * 2 for _ in range(2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def builtin_routes():
    return {
        "/ok": {"status": 200, "content_type": "text/plain", "body": b"ok"},
        "/missing": {"status": 404, "content_type": "text/plain", "body": b"not here"},
        "/slow": {"status": 200, "content_type": "text/plain", "body": b"late", "delay": 3.0},
        "/big": {"status": 200, "content_type": "text/plain", "body": b"x" * (TEXT_LIMIT + 4096)},
        # No Content-Length: the client can only notice the size while reading.
        "/big-unannounced": {"status": 200, "content_type": "text/plain",
                             "body": b"x" * (TEXT_LIMIT + 4096), "no_length": True},
        "/redirect-ftp": {"status": 302, "headers": {"Location": "ftp://127.0.0.1/feed.xml"},
                          "body": b""},
        "/redirect-ok": {"status": 302, "headers": {"Location": "/ok"}, "body": b""},
        "/garbage-json": {"status": 200, "content_type": "application/json",
                          "body": b'{"adverts": [{"id": 1,'},
        "/garbage-xml": {"status": 200, "content_type": "text/xml",
                         "body": b"<feed><item>unclosed</feed"},
        "/png": {"status": 200, "content_type": "image/png", "body": tiny_png()},
    }


def load_routes(path):
    base = os.path.dirname(os.path.abspath(path))
    with open(path, "r", encoding="utf-8") as f:
        table = json.load(f)
    routes = {}
    for route, entry_json in table.items():
        entry = {
            "status": int(entry_json.get("status", 200)),
            "content_type": entry_json.get("content_type", "application/octet-stream"),
            "headers": dict(entry_json.get("headers", {})),
            "delay": float(entry_json.get("delay", 0)),
        }
        if "body_file" in entry_json:
            with open(os.path.join(base, entry_json["body_file"]), "rb") as body:
                entry["body"] = body.read()
        else:
            entry["body"] = entry_json.get("body", "").encode("utf-8")
        routes[route] = entry
    return routes


def make_handler(routes, log_lock):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            with log_lock:
                sys.stdout.write(self.path + "\n")
                sys.stdout.flush()
            route = routes.get(self.path) or routes.get(urlsplit(self.path).path)
            if route is None:
                route = {"status": 404, "content_type": "text/plain", "body": b"no such route"}
            if route.get("delay"):
                time.sleep(route["delay"])
            body = route.get("body", b"")
            no_length = route.get("no_length", False)
            self.send_response(route.get("status", 200))
            if route.get("content_type"):
                self.send_header("Content-Type", route["content_type"])
            for name, value in route.get("headers", {}).items():
                self.send_header(name, value)
            if no_length:
                self.send_header("Connection", "close")
                self.close_connection = True
            else:
                self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--routes", help="JSON file of extra routes")
    parser.add_argument("--time-limit", type=float, default=300.0,
                        help="seconds before the server exits on its own")
    args = parser.parse_args()

    routes = builtin_routes()
    if args.routes:
        routes.update(load_routes(args.routes))

    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(routes, threading.Lock()))
    server.daemon_threads = True
    sys.stdout.write("%d\n" % server.server_address[1])
    sys.stdout.flush()

    def stop_when_stdin_closes():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except OSError:
            pass
        os._exit(0)

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    threading.Timer(args.time_limit, lambda: os._exit(0)).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
