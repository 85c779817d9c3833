#!/usr/bin/python3
"""Draws the loading workbench's icon buttons into Tavo/res/bitmap (24 x 24, by resource id).

    scripts/gen-loading-art.py      rewrites the seven pictures; commit the files it changes

Plain Python (zlib only): each picture is painted four times larger and averaged down.
"""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Tavo", "res", "bitmap")
SIZE = 24
SCALE = 4
FACE = (240, 242, 245)
BORDER = (170, 176, 186)
INK = (59, 106, 153)
RED = (200, 50, 50)


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                  chunk(b"IEND", b""))


class Canvas:
    def __init__(self):
        n = SIZE * SCALE
        self.n = n
        self.px = [[FACE for _ in range(n)] for _ in range(n)]
        for i in range(n):
            for t in range(SCALE):
                self.px[t][i] = self.px[n - 1 - t][i] = BORDER
                self.px[i][t] = self.px[i][n - 1 - t] = BORDER

    def dot(self, x, y, colour):
        if 0 <= x < self.n and 0 <= y < self.n:
            self.px[y][x] = colour

    def line(self, points, width, colour):
        w = width * SCALE / 2.0
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            x0, y0, x1, y1 = (v * SCALE for v in (x0, y0, x1, y1))
            length = max(1.0, math.hypot(x1 - x0, y1 - y0))
            for y in range(int(min(y0, y1) - w - 1), int(max(y0, y1) + w + 2)):
                for x in range(int(min(x0, x1) - w - 1), int(max(x0, x1) + w + 2)):
                    t = max(0.0, min(1.0, ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (length * length)))
                    if math.hypot(x - (x0 + t * (x1 - x0)), y - (y0 + t * (y1 - y0))) <= w:
                        self.dot(x, y, colour)

    def polygon(self, points, colour):
        pts = [(x * SCALE, y * SCALE) for x, y in points]
        for y in range(self.n):
            for x in range(self.n):
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.dot(x, y, colour)

    def arc(self, cx, cy, r, start, end, width, colour):
        steps = 40
        points = [(cx + r * math.cos(math.radians(start + (end - start) * k / steps)),
                   cy + r * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]
        self.line(points, width, colour)

    def pixels(self):
        out = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                block = [self.px[y * SCALE + j][x * SCALE + i] for j in range(SCALE) for i in range(SCALE)]
                row.append(tuple(sum(c[k] for c in block) // len(block) for k in range(3)))
            out.append(row)
        return out


def truck(c):
    c.polygon([(4, 8), (14, 8), (14, 16), (4, 16)], INK)
    c.polygon([(14, 11), (18, 11), (20, 14), (20, 16), (14, 16)], INK)
    c.arc(8, 17, 1.6, 0, 360, 1.6, INK)
    c.arc(17, 17, 1.6, 0, 360, 1.6, INK)


def reload_vehicles(c):
    c.arc(12, 12, 6.5, 40, 330, 2.2, INK)
    c.polygon([(16.5, 3.5), (19.5, 9.5), (13, 9)], INK)


def pick_vehicles(c):
    truck(c)
    c.line([(17, 3), (17, 9)], 2, (40, 150, 60))
    c.line([(14, 6), (20, 6)], 2, (40, 150, 60))


def delete_vehicle(c):
    truck(c)
    c.line([(14.5, 3), (19.5, 8)], 2, RED)
    c.line([(19.5, 3), (14.5, 8)], 2, RED)


def chevrons(direction):
    def paint(c):
        for offset in (0, 6):
            if direction == "right":
                c.line([(6 + offset, 6), (11 + offset, 12), (6 + offset, 18)], 2.2, INK)
            else:
                c.line([(12 + offset, 6), (7 + offset, 12), (12 + offset, 18)], 2.2, INK)
    return paint


PICTURES = {
    10020: reload_vehicles,
    10021: pick_vehicles,
    10022: delete_vehicle,
    10023: chevrons("right"),  # show the loading-info pane
    10024: chevrons("left"),   # hide it
    10025: chevrons("left"),   # show the waiting list
    10026: chevrons("right"),  # hide it
}

if __name__ == "__main__":
    for resource_id, painter in PICTURES.items():
        canvas = Canvas()
        painter(canvas)
        png(os.path.join(ROOT, "%d.png" % resource_id), canvas.pixels())
