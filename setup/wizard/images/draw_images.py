#!/usr/bin/env python3
"""Draws the wizards' images: draw_images.py OUTPUT_FOLDER.

The logo, the window icon (also as .ico for the programs' resources) and the watermarks are drawn
here from a few shapes, so the bundle carries no image made elsewhere."""
import math
import os
import struct
import sys
import zlib

BLUE = (22, 82, 156)
SKY = (64, 156, 222)
TEAL = (30, 160, 150)
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(background) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        pixel = self.pixels[y * self.width + x]
        alpha = coverage * (colour[3] if len(colour) > 3 else 255) / 255.0
        out_alpha = alpha + pixel[3] / 255.0 * (1 - alpha)
        for i in range(3):
            under = pixel[i] * pixel[3] / 255.0 * (1 - alpha)
            pixel[i] = int(round((colour[i] * alpha + under) / out_alpha)) if out_alpha else 0
        pixel[3] = int(round(out_alpha * 255))

    def fill(self, inside, colour_at, box=None, samples=4):
        """Fills the points for which inside(x, y) holds, anti-aliased by supersampling."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                if hits:
                    self.blend(x, y, colour_at(x, y), hits / float(samples * samples))

    def png(self, path):
        rows = b"".join(b"\0" + bytes(c for p in self.pixels[y * self.width:(y + 1) * self.width] for c in p)
                        for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                + chunk(b"IEND", b""))
        with open(path, "wb") as out:
            out.write(data)
        return data


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def emblem(canvas, ox, oy, size, top, bottom):
    """A rounded tile with a stack of three disks: the product's mark."""
    s = size / 64.0
    canvas.fill(rounded_rect(ox + 2 * s, oy + 2 * s, ox + 62 * s, oy + 62 * s, 13 * s),
                lambda x, y: mix(top, bottom, (y - oy) / size), (ox, oy, ox + size, oy + size))
    for i, level in enumerate((40, 30, 20)):
        cy = oy + level * s

        def body(x, y, cy=cy):
            return abs(x - (ox + 32 * s)) <= 18 * s and cy <= y <= cy + 6 * s
        canvas.fill(body, lambda x, y: (220, 236, 250, 255), (ox, cy - 8 * s, ox + size, cy + 14 * s))
        canvas.fill(ellipse(ox + 32 * s, cy + 6 * s, 18 * s, 5 * s), lambda x, y: (220, 236, 250, 255),
                    (ox, cy, ox + size, cy + 12 * s))
        canvas.fill(ellipse(ox + 32 * s, cy, 18 * s, 5 * s), lambda x, y: WHITE + (255,),
                    (ox, cy - 6 * s, ox + size, cy + 6 * s))
        canvas.fill(ellipse(ox + 44 * s, cy + 3.5 * s, 1.8 * s, 1.2 * s), lambda x, y: TEAL + (255,),
                    (ox, cy, ox + size, cy + 8 * s))


def watermark(path, top, bottom, accent):
    width, height = 400, 110
    canvas = Canvas(width, height)
    canvas.fill(rounded_rect(0.5, 0.5, width - 0.5, height - 0.5, 14),
                lambda x, y: mix(top, bottom, x / width * 0.7 + y / height * 0.3), samples=2)
    for i in range(5):
        r = 150 + i * 34

        def ring(x, y, r=r):
            return r - 9 <= math.hypot(x - width - 30, y - height / 2) <= r
        canvas.fill(ring, lambda x, y: (255, 255, 255, 26), samples=2)
    canvas.fill(lambda x, y: 8 <= y - 0.18 * x <= 12, lambda x, y: accent + (110,), samples=2)
    emblem(canvas, 22, 15, 80, (250, 252, 255), (205, 225, 245))
    for i, w in enumerate((190, 150, 110)):
        canvas.fill(rounded_rect(124, 34 + i * 16, 124 + w, 42 + i * 16, 4),
                    lambda x, y: (255, 255, 255, 210 - 50 * i), (120, 30 + i * 16, 130 + w, 46 + i * 16), samples=2)
    canvas.png(path)


def ico(path, png_data, size):
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png_data), 6 + 16)
    with open(path, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, 1) + entry + png_data)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    logo = Canvas(64, 64)
    emblem(logo, 0, 0, 64, SKY, BLUE)
    logo.png(os.path.join(out, "logo.png"))
    icon = Canvas(48, 48)
    emblem(icon, 0, 0, 48, SKY, BLUE)
    ico(os.path.join(out, "tarnwell.ico"), icon.png(os.path.join(out, "icon.png")), 48)
    watermark(os.path.join(out, "Tenvowatermark.png"), (28, 96, 176), (12, 52, 110), SKY)
    watermark(os.path.join(out, "KQwatermark.png"), (24, 128, 122), (10, 70, 88), (120, 220, 200))


if __name__ == "__main__":
    main()
