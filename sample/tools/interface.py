#!/usr/bin/env python3
"""Generates the shell's skin and its sounds."""

import math
import random

from _assets import Picture, arrange, box, circle, gradient, mix, pluck, rgb, star, wav, write

WHITE = rgb(0xFFFFFF)


def sliced(name, picture, border):
    write(f"ui/common/{name}.png", picture)
    write(f"ui/common/{name}.sprite", {"texture": {"asset": f"ui/common:{name}.png"}, "border": [border] * 4})


def plate(upper, lower, rim):
    face = box(3, 2, 45, 43, 10)
    picture = Picture(48, 48).fill(box(3, 5, 45, 46, 10), rgb(0, 0.45), blur=4)
    return picture.fill(face, gradient(2, upper, 43, lower)).fill(face.grown(-0.75).outline(1.5), rim)


def dusk(width=512, height=288):
    """Ranges of mountains, each darker than the one behind it."""
    high, low = gradient(0, rgb(0x111A38), 130, rgb(0x474585)), gradient(130, rgb(0x474585), 215, rgb(0xF0A070))
    picture = Picture(width, height, lambda x, y: high(x, y) if y < 130 else low(x, y))
    chance = random.Random(4)
    for _ in range(70):
        picture.fill(circle(chance.random() * width, chance.random() * 130, 0.5), rgb(0xFFFFFF, chance.random()))
    for level, colour in (190, 0x6B5688), (215, 0x3E3C6C), (245, 0x1C2344):
        waves = [(chance.random() * math.tau, 0.011 * 2.1**n, 22 / 2.1**n) for n in range(5)]
        for x in range(width):
            ridge = level - sum(size * (1 - 2 * abs(math.sin(phase + x * rate))) for phase, rate, size in waves) / 2
            for y in range(int(ridge), height):
                picture.rows[y][x] = mix(picture.rows[y][x], rgb(colour), y + 1 - ridge)
    return picture


def theme(beat=0.3):
    """Eight bars of broken chords in A minor."""
    chords = [(57, 60, 64), (53, 57, 60), (48, 55, 64), (55, 59, 62), (57, 60, 64), (53, 57, 60), (50, 57, 65),
              (52, 56, 59)]
    notes = []
    for bar, (root, third, fifth) in enumerate(chords):
        notes.append((bar * 6 * beat, pluck(root - 12, 2.4, 0.16)))
        for step, pitch in enumerate((root, fifth, third + 12, fifth + 12, third + 12, root + 12)):
            notes.append(((bar * 6 + step) * beat, pluck(pitch, 0.9, 0.08)))
    return arrange(len(chords) * 6 * beat, notes)


sliced("blue", plate(rgb(0x44629E), rgb(0x283C6B), rgb(0x7F9BD1)), 16)
sliced("amber", plate(rgb(0xD9982F), rgb(0x9C5A16), rgb(0xFFE0A0)), 16)
sliced("frame", plate(rgb(0x1D2748, 0.95), rgb(0x141B34, 0.95), rgb(0x8A7650)), 16)
sliced("round", Picture(24, 24, rgb(0xFFFFFF, 0)).fill(box(0, 0, 24, 24, 8), WHITE), 9)
write("ui/common/ring.png", Picture(64, 64, rgb(0xFFFFFF, 0)).fill(circle(32, 32, 28).outline(4), WHITE, blur=2))
write("ui/common/coin.png", Picture(48, 48).fill(circle(24, 24, 22), rgb(0xA8701C))
      .fill(circle(24, 24, 19), gradient(5, rgb(0xFFE9A0), 43, rgb(0xE0A030))).fill(star(24, 25, 13, 6), rgb(0xB87D20)))
write("ui/common/dusk.png", dusk())
write("sounds/theme.wav", wav(theme()))
write("sounds/click.wav", wav(arrange(0.12, [(0, pluck(84, 0.05)), (0.03, pluck(91, 0.08))])))
