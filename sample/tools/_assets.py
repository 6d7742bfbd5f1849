"""What the generators share: pictures, sounds, and writing them into the game's source folder."""

import io
import json
import math
import struct
import sys
import wave
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


def write(path, content):
    """Writes bytes, a text, a Picture or JSON data to `path` under assets/ of the folder on the command line."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} SOURCE")
    if isinstance(content, Picture):
        content = content.png()
    elif isinstance(content, (dict, list)):
        content = json.dumps(content, ensure_ascii=False)
    file = Path(sys.argv[1], "assets", path)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content.encode() if isinstance(content, str) else content)


# ---- Colours are (red, green, blue, alpha), each from 0 to 1.


def rgb(code, alpha=1.0):
    return (*(channel / 255 for channel in code.to_bytes(3, "big")), alpha)


def mix(first, second, amount):
    amount = min(max(amount, 0), 1)
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def gradient(top, upper, bottom, lower):
    """A paint that goes from the colour `upper` in row `top` to `lower` in row `bottom`."""
    return lambda x, y: mix(upper, lower, (y - top) / (bottom - top))


# ---- Shapes, in pixels from the top left.


@dataclass(frozen=True)
class Shape:
    distance: Callable  # from (x, y) to the edge; negative inside
    bounds: tuple  # left, top, right, bottom

    def grown(self, by):
        left, top, right, bottom = self.bounds
        return Shape(lambda x, y: self.distance(x, y) - by, (left - by, top - by, right + by, bottom + by))

    def outline(self, width):
        return Shape(lambda x, y: abs(self.distance(x, y)), self.bounds).grown(width / 2)

    def __sub__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), -other.distance(x, y)), self.bounds)

    def __and__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), other.distance(x, y)), self.bounds)


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx, dy = max(left - x, x - right) + radius, max(top - y, y - bottom) + radius
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius

    return Shape(distance, (left, top, right, bottom))


def circle(x, y, radius):
    return box(x - radius, y - radius, x + radius, y + radius, radius)


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest, inside = math.inf, False
        for (ax, ay), (bx, by) in edges:
            dx, dy = bx - ax, by - ay
            along = min(max(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0), 1)
            nearest = min(nearest, math.hypot(x - ax - dx * along, y - ay - dy * along))
            inside ^= (ay > y) != (by > y) and x < ax + dx * (y - ay) / dy
        return -nearest if inside else nearest

    xs, ys = zip(*points)
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def line(start, end, width):
    return polygon(start, end).outline(width)


def star(x, y, outer, inner, tips=5):
    corners = [(math.pi * n / tips, inner if n % 2 else outer) for n in range(2 * tips)]
    return polygon(*((x + reach * math.sin(angle), y - reach * math.cos(angle)) for angle, reach in corners))


class Picture:
    """A paint is a colour, or a function from (x, y) to one."""

    def __init__(self, width, height, paint=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [[paint(x + 0.5, y + 0.5) if callable(paint) else paint for x in range(width)]
                     for y in range(height)]

    def fill(self, shape, paint, blur=1):
        """Lays the shape over the picture, with an edge that is `blur` pixels soft."""
        left, top, right, bottom = shape.grown(blur).bounds
        for y in range(max(int(top), 0), min(math.ceil(bottom), self.height)):
            row = self.rows[y]
            for x in range(max(int(left), 0), min(math.ceil(right), self.width)):
                cover = min(0.5 - shape.distance(x + 0.5, y + 0.5) / blur, 1)
                if cover <= 0:
                    continue
                *colour, alpha = paint(x + 0.5, y + 0.5) if callable(paint) else paint
                alpha *= cover
                total = alpha + row[x][3] * (1 - alpha)
                if total > 0:
                    row[x] = (*mix(row[x], colour, alpha / total), total)
        return self

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        lines = b"".join(b"\0" + bytes(min(max(round(value * 255), 0), 255) for pixel in row for value in pixel)
                         for row in self.rows)
        # Stored, not deflated: the bytes do not depend on the version of zlib.
        pixels = zlib.compress(lines, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


# ---- Sounds are lists of samples from -1 to 1.

SAMPLE_RATE = 22050


def pluck(pitch, seconds, volume=0.3):
    """A plucked string that dies away. `pitch` counts semitones; 69 is the A of 440 Hz."""
    step, count = math.tau * 440 * 2 ** ((pitch - 69) / 12) / SAMPLE_RATE, int(seconds * SAMPLE_RATE)
    return [volume * min(n / 60, 1) * (1 - n / count) ** 3 * (math.sin(step * n) + 0.3 * math.sin(2 * step * n))
            for n in range(count)]


def arrange(seconds, notes):
    """Mixes (start time, samples) pairs. What rings past the end sounds at the beginning, so the result loops."""
    track = [0.0] * int(seconds * SAMPLE_RATE)
    for start, samples in notes:
        for at, sample in enumerate(samples, int(start * SAMPLE_RATE)):
            track[at % len(track)] += sample
    return track


def wav(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as sound:
        sound.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        sound.writeframes(struct.pack(f"={len(samples)}h", *(round(min(max(s, -1), 1) * 32767) for s in samples)))
    return file.getvalue()
