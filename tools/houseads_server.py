#!/usr/bin/env python3
"""A local house-advert server: the three feeds the game fetches at start-up and the pictures
they name, so a maintainer can watch the icons and the house interstitial work.

    python3 tools/houseads_server.py [--port 8765] [--chartboost]
    build/tarrowby --house-ads http://127.0.0.1:8765

Only the Python standard library is used; the pictures are drawn here and encoded as PNG with
zlib and struct. The server prints its address on its first line and one line per request.
"""

import argparse
import json
import struct
import sys
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

APP_PACKAGE = "com.plumfield.tarrowby.android"

# Candy colours as (top, bottom, dots, badge, badge outline).
PALETTES = [
    ((255, 126, 185), (255, 226, 154), (255, 255, 255), (123, 63, 228), (85, 34, 184)),
    ((95, 224, 192), (140, 200, 255), (255, 255, 255), (255, 79, 139), (176, 18, 79)),
    ((255, 224, 102), (255, 150, 190), (255, 255, 255), (64, 170, 255), (24, 100, 190)),
    ((180, 140, 255), (255, 170, 220), (255, 250, 210), (60, 210, 150), (20, 130, 90)),
]

# What the adverts lead to: web pages and store package ids, as the real feed mixes them.
TARGETS = [
    "com.plumfield.smoochdash",
    "https://plumfield.example/games",
    "com.plumfield.candyhop",
    "http://plumfield.example/news",
]


def png(width, height, rows):
    """Encodes rows of RGB bytes (one bytes object per row) as a PNG file."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
            + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def disc_span(cx, cy, r, y):
    """The x range a disc covers on row y, or None."""
    dy = y - cy
    if abs(dy) > r:
        return None
    half = int((r * r - dy * dy) ** 0.5)
    return cx - half, cx + half


def draw(width, height, palette, seed):
    """A candy poster: a vertical gradient, polka dots, a lemon band and a round badge with a
    darker rim and a soft highlight. Each row is built from spans, so it stays fast in Python."""
    top, bottom, dot, badge, rim = palette
    unit = min(width, height)
    dots = []
    for i in range(14):
        x = (seed * 97 + i * 173) % width
        y = (seed * 61 + i * 131) % height
        dots.append((x, y, max(3, unit // 30 + (i % 3) * unit // 60)))
    cx, cy = width // 2, height * 11 // 24
    r_outer, r_inner, r_shine = unit * 2 // 5, unit * 2 // 5 - max(3, unit // 40), unit // 7
    band_top, band_bottom = height * 19 // 24, height * 21 // 24
    lemon, lemon_dark = (255, 224, 102), (217, 130, 43)
    rows = []
    for y in range(height):
        colour = mix(top, bottom, y / max(1, height - 1))
        row = bytearray(bytes(colour) * width)

        def fill(x0, x1, c):
            x0, x1 = max(0, x0), min(width - 1, x1)
            if x0 <= x1:
                row[x0 * 3:(x1 + 1) * 3] = bytes(c) * (x1 - x0 + 1)

        for (dx, dy, dr) in dots:
            span = disc_span(dx, dy, dr, y)
            if span:
                fill(span[0], span[1], mix(colour, dot, 0.55))
        if band_top <= y <= band_bottom:
            edge = y - band_top < 4 or band_bottom - y < 4
            fill(0, width - 1, lemon_dark if edge else lemon)
        span = disc_span(cx, cy, r_outer, y)
        if span:
            fill(span[0], span[1], rim)
        span = disc_span(cx, cy, r_inner, y)
        if span:
            fill(span[0], span[1], mix(badge, (255, 255, 255), 0.15 * (1 - (y - cy + r_inner) / (2 * r_inner))))
        span = disc_span(cx - r_inner // 3, cy - r_inner // 3, r_shine, y)
        if span:
            fill(span[0], span[1], mix(badge, (255, 255, 255), 0.55))
        # A "play" arrow in the badge, with a rim of the badge's outline colour.
        tri = r_inner // 2
        if abs(y - cy) <= tri:
            reach = int((tri - abs(y - cy)) * 1.6)
            left = cx - tri * 2 // 3
            fill(left - 3, left + reach + 3, rim)
            if abs(y - cy) <= tri - 5:
                fill(left + 2, left + reach - 4, (255, 255, 255))
        rows.append(bytes(row))
    return png(width, height, rows)


def make_pictures():
    pictures = {}
    for n in range(10):
        pictures["/pic/icon-%d.png" % n] = draw(120, 120, PALETTES[n % len(PALETTES)], n + 1)
    for n in range(3):
        pictures["/pic/full-%d.png" % n] = draw(640, 960, PALETTES[(n + 1) % len(PALETTES)], n + 7)
    return pictures


def feed(base, kind, limit):
    count = 10 if kind == "icon" else 3
    records = []
    for n in range(min(count, limit)):
        records.append({"i": "%s/pic/%s-%d.png" % (base, kind, n), "u": TARGETS[n % len(TARGETS)]})
    return json.dumps(records).encode("utf-8")


def xml_feed(chartboost):
    active = "1" if chartboost else "0"
    return ('<?xml version="1.0" encoding="utf-8"?>\n<ads>\n'
            '  <ad slotid="HouseBanner" active="1"/>\n'
            '  <ad slotid="ChartBoostEnabled" active="%s"/>\n</ads>\n' % active).encode("utf-8")


def make_handler(base, pictures, chartboost):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self, status, content_type, body):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            sys.stdout.write("%s\n" % self.path)
            sys.stdout.flush()
            parts = urlsplit(self.path)
            query = parse_qs(parts.query)
            if parts.path == "/a/ad/11/":
                return self.answer(200, "text/xml", xml_feed(chartboost))
            if parts.path == "/a/spl_ad":
                group = query.get("group", [""])[0]
                try:
                    limit = int(query.get("limit", ["10"])[0])
                except ValueError:
                    limit = 10
                kind = {"2": "icon", "4": "full"}.get(group)
                if kind and query.get("app", [""])[0] == APP_PACKAGE:
                    return self.answer(200, "application/json", feed(base, kind, limit))
                return self.answer(200, "application/json", b"[]")
            if parts.path in pictures:
                return self.answer(200, "image/png", pictures[parts.path])
            return self.answer(404, "text/plain", b"no such advert")

    return Handler


def main():
    parser = argparse.ArgumentParser(description="Local house-advert server for Tarrowby.")
    parser.add_argument("--host", default="127.0.0.1", help="address to bind (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8765, help="port (0: any free port)")
    parser.add_argument("--chartboost", action="store_true",
                        help="let the XML feed switch the second advert network on")
    args = parser.parse_args()

    pictures = make_pictures()
    server = ThreadingHTTPServer((args.host, args.port), None)
    base = "http://%s:%d" % (args.host, server.server_address[1])
    server.RequestHandlerClass = make_handler(base, pictures, args.chartboost)
    server.daemon_threads = True
    sys.stdout.write("House adverts on %s  (start the game with --house-ads %s)\n" % (base, base))
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
