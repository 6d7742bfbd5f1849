#!/usr/bin/env python3
"""Generates the textures and sounds of the battle's effects."""

import math
import random

from _assets import SAMPLE_RATE, Picture, wav, write

SIZE = 64


def light(strength):
    """White, as opaque as `strength(x, y)` says; both run from -1 to 1."""
    return Picture(SIZE, SIZE, lambda x, y: (1, 1, 1, max(strength(2 * x / SIZE - 1, 2 * y / SIZE - 1), 0) ** 2))


def sweep(seconds, first, last, noise, swell=0.02):
    """A tone that slides between two frequencies, mixed with noise. It swells for a share of its length, then fades."""
    chance, count = random.Random(1), int(seconds * SAMPLE_RATE)
    samples, phase, hiss = [], 0, 0
    for n in range(count):
        done = n / count
        step = math.tau * (first + (last - first) * done) / SAMPLE_RATE
        phase += step
        hiss += (chance.uniform(-1, 1) - hiss) * min(4 * step, 1)
        loudness = min(done / swell, ((1 - done) / (1 - swell)) ** 2)
        samples.append(0.5 * loudness * (noise * 2 * hiss + (1 - noise) * math.sin(phase)))
    return samples


write("battle/glow.png", light(lambda x, y: 1 - x * x - y * y))
write("battle/ray.png", light(lambda x, y: 1 - y * y))
write("battle/wave.png", light(lambda x, y: 1 - abs(math.hypot(x, y) - 0.85) / 0.15))

SOUNDS = {
    "swing": sweep(0.18, 200, 700, noise=1, swell=0.6),
    "hit": sweep(0.2, 260, 60, noise=0.6),
    "boom": sweep(0.7, 110, 30, noise=0.65),
    "charge": sweep(0.6, 250, 800, noise=0.3, swell=0.85),
    "zap": sweep(0.6, 1200, 300, noise=0.25),
}
for name, samples in SOUNDS.items():
    write(f"sounds/aud_battle/{name}.wav", wav(samples))
