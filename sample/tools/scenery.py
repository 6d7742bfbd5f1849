#!/usr/bin/env python3
"""Generates the pictures of the maps and of the city, each with its sprite or material."""

import math

from _assets import Picture, Shape, box, circle, gradient, line, mix, polygon, rgb, write

WHITE, STONE, SHADE, WOOD, PLASTER = (rgb(code) for code in (0xFFFFFF, 0xD5CFC4, 0xAFA9A6, 0x6B4429, 0xF4E3C1))
RED, BLUE, GOLD = rgb(0xC4503C), rgb(0x3F6FB8), rgb(0xF2C94C)
GLASS = rgb(0x20304F)  # Building.shader lights this colour up at night


def draw(pixels, layers):
    """Paints (shape, colour) pairs, given on a square of 100, a little darker towards their feet."""
    picture, zoom = Picture(pixels, pixels), pixels / 100
    for shape, colour in layers:
        bounds = tuple(side * zoom for side in shape.bounds)
        foot = colour if colour == GLASS else mix(colour, rgb(0x30304A), 0.16)
        picture.fill(Shape(lambda x, y: shape.distance(x / zoom, y / zoom) * zoom, bounds),
                     gradient(bounds[1], colour, bounds[3], foot))
    return picture


def arch(x, top, half, height, colour=GLASS):
    return box(x - half, top, x + half, top + height + half, half) & box(0, 0, 100, top + height), colour


def turret(x, top, half, roof):
    eaves = top + 2.2 * half
    return [(box(x - half, eaves, x + half, 98), STONE), (box(x + half / 2, eaves, x + half, 98), SHADE),
            (polygon((x - half - 3, eaves + 1), (x, top), (x + half + 3, eaves + 1)), roof),
            *(arch(x, eaves + drop, 2.2, 8) for drop in (7, 30))]


def keep(roof):
    return [(line((50, 3), (50, 14), 1), WOOD), (polygon((50, 3), (61, 6), (50, 9)), GOLD), *turret(50, 11, 12, roof),
            (box(14, 66, 86, 98), SHADE), *((box(x, 61, x + 5, 67), SHADE) for x in range(27, 70, 8)),
            *turret(15, 34, 9, roof), *turret(85, 34, 9, roof), arch(50, 74, 10, 24, STONE), arch(50, 77, 7, 21, WOOD)]


def house(roof):
    return [(box(66, 27, 75, 50), SHADE), (box(16, 58, 84, 98), PLASTER),
            *((box(x, 58, x + 2.5, 98), WOOD) for x in (15, 38, 59.5, 82.5)),
            (polygon((7, 61), (25, 33), (75, 33), (93, 61)), roof), (box(6, 59, 94, 62.5, 1), WOOD),
            (polygon((39, 55), (39, 46), (50, 37), (61, 46), (61, 55)), PLASTER), arch(50, 44, 3.5, 9),
            arch(28, 70, 5, 14), arch(72, 70, 5, 14), arch(50, 72, 7, 26, WOOD)]


TREE = [(box(46, 76, 54, 98, 2), WOOD),
        *((polygon((50 - reach, foot), (50, foot - 38), (50 + reach, foot)).grown(2), rgb(code))
          for reach, foot, code in ((28, 82, 0x2C6E45), (22, 62, 0x37834C), (15, 44, 0x489A55)))]
PEAK = [(polygon((3, 92), (46, 26), (97, 92), (52, 98)), rgb(0xA5A3AC)),
        (polygon((46, 26), (97, 92), (52, 98), (56, 64)), rgb(0x77778A)),
        (polygon((46, 26), (61, 46), (52, 43), (46, 52), (41, 43), (33, 46)), WHITE)]
CLOUD = [(circle(x, y, radius), WHITE) for x, y, radius in ((50, 45, 17), (31, 53, 12), (69, 52, 13))] + [
    (box(10, 53, 90, 66, 6.5), WHITE)]
DIAMOND = polygon((50, 0), (100, 50), (50, 100), (0, 50))
TILE = [(DIAMOND.grown(1), rgb(0xE4E4E0)), (DIAMOND.grown(-1), WHITE),
        *((line((x, y), (x + lean, y - 5), 1.4), rgb(0xCCD6C8))
          for x, y in ((32, 48), (58, 32), (60, 68)) for lean in (-2.5, 2.5))]
RING = [(circle(50, 50, 44), rgb(0xFFFFFF, 0.3)), (circle(50, 50, 44).outline(7), WHITE)]

# ---- The maps: sprites two units across, which stand on their lower edge or lie about their middle.

for name, layers in {"tree": TREE, "peak": PEAK, "house": house(RED), "keep": keep(BLUE), "fort": keep(RED),
                     "tile": TILE, "ring": RING}.items():
    write(f"map/{name}.png", draw(128, layers))
    write(f"map/{name}.sprite", {"texture": {"asset": f"map:{name}.png"}, "pixelsPerUnit": 64,
                                 "pivot": [0.5, 0.5 if name in ("tile", "ring") else 0.02]})

# ---- The city


def ridge(paint, roughness):
    def pixel(x, y):
        crest = 26 + roughness * (11 * math.sin(x / 29) + 7 * math.sin(x / 13 + 1) + 2 * math.sin(x / 5))
        return (*paint(x, y)[:3], min(max(y - crest, 0), 1))

    return Picture(512, 128, pixel)


street = ridge(gradient(20, rgb(0x86BD5A), 128, rgb(0x4C8A45)), 0.06).fill(box(-9, 49, 521, 66), rgb(0xD9BF8C), 2)
CITY = {  # the picture, and how much snow lies on all of it
    "keep": (draw(320, keep(BLUE)), 0), "inn": (draw(224, house(RED)), 0), "smithy": (draw(224, house(BLUE)), 0),
    "tower": (draw(224, turret(50, 4, 14, rgb(0x7A45B8)) + [arch(50, 80, 6, 18, WOOD)]), 0),
    "tree": (draw(160, TREE), 0.15), "cloud": (draw(160, CLOUD), 0), "street": (street, 0.8),
    "hills": (ridge(gradient(0, rgb(0x6F9FB4), 90, rgb(0x8FBF9A)), 1), 0.55),
}
for name, (picture, cover) in CITY.items():
    write(f"city/{name}.png", picture)
    write(f"city/{name}.mat", {"shader": {"asset": "_shader:Building"}, "floats": {"_SnowCover": cover},
                               "textures": {"_MainTex": {"asset": f"city:{name}.png"}}})

for name, zenith, horizon in ("day", 0x4A94E0, 0xD8F0F8), ("night", 0x080C26, 0x34407A), ("snow", 0x8593AA, 0xE2E7EE):
    write(f"city/sky_{name}.png", Picture(1, 64, gradient(12, rgb(zenith), 40, rgb(horizon))))


def lamplight(x, y):
    glow = sum(math.exp(-((x - lamp) ** 2 + (y - 42) ** 2) / 45) for lamp in (40, 64, 84, 102))
    return mix(rgb(0x3C4678, 0), rgb(0xE0B078, 0), glow * 0.8)


# Building.shader lays these over the whole city; their alpha is the snow.
write("city/light_day.png", Picture(1, 1, rgb(0xFFFCF2, 0)))
write("city/light_night.png", Picture(128, 64, lamplight))
write("city/light_snow.png", Picture(1, 1, rgb(0xE4ECFA, 1)))
