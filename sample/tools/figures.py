#!/usr/bin/env python3
"""Generates the sample's heroes as skinned, animated binary glTF models.

    figures.py SOURCE                 writes SOURCE/assets/models/<name>.glb for every entry of HEROES
    figures.build(HEROES["knight"])   returns the bytes of one

A figure stands 1.8 units tall on the origin and faces +z. Effects hang on the nodes Chest, Head, Overhead, HandL,
HandR and WeaponTip. The clips are the keys of clips(); a blow lands, or a shot leaves, at IMPACT seconds.
Everything here is in glTF's right-handed space, where the figure's left is +x.
"""

import json
import math
import struct
import zlib
from dataclasses import dataclass

from _assets import write


@dataclass(frozen=True)
class Hero:
    weapon: str  # sword, axe, staff or bow
    headgear: str  # helmet, horns, hat or hood
    cloth: int  # colours are 0xRRGGBB
    trim: int
    skin: int = 0xF2C9A0
    hair: int = 0x5A3A22


HEROES = {
    "knight": Hero("sword", "helmet", cloth=0x3566C4, trim=0xF0C24B),
    "mage": Hero("staff", "hat", cloth=0x7A45B8, trim=0x6FE3F0, hair=0xE8E8F0),
    "archer": Hero("bow", "hood", cloth=0x3F9150, trim=0xD9B36A, hair=0xC9772E),
    "raider": Hero("axe", "horns", cloth=0xB5392F, trim=0x3A3038, skin=0x93B56A, hair=0x26221F),
    "warlock": Hero("staff", "hood", cloth=0x3A3350, trim=0xFF6A3C, skin=0xC9C3D6, hair=0x1E1A26),
}

IMPACT = {"attack01": 0.4, "skill01": 0.7, "skill11": 0.6, "magic": 0.6}

# ---- Skeleton: name -> (parent, rest position in the figure's space)

BONES = {
    "Hips": (None, (0, 0.68, 0)),
    "Chest": ("Hips", (0, 0.92, 0)),
    "Head": ("Chest", (0, 1.22, 0)),
    "Overhead": ("Head", (0, 2.05, 0)),
    "Cape": ("Chest", (0, 1.17, -0.15)),
}
for _side, _x in (("L", 1), ("R", -1)):
    BONES |= {
        f"Arm{_side}": ("Chest", (0.28 * _x, 1.12, 0)),
        f"Forearm{_side}": (f"Arm{_side}", (0.28 * _x, 0.89, 0)),
        f"Hand{_side}": (f"Forearm{_side}", (0.28 * _x, 0.66, 0)),
        f"Thigh{_side}": ("Hips", (0.11 * _x, 0.64, 0)),
        f"Shin{_side}": (f"Thigh{_side}", (0.11 * _x, 0.35, 0)),
    }
BONE_INDEX = {name: index for index, name in enumerate(BONES)}

# ---- Vectors


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def subtract(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalized(a):
    length = math.sqrt(sum(x * x for x in a))
    return tuple(x / length for x in a) if length > 1e-12 else (0.0, 1.0, 0.0)


def quaternion(degrees):
    """The turn about z, then x, then y."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(h), math.cos(h)) for h in (math.radians(d) / 2 for d in degrees))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def turned(point, degrees):
    *axis, w = quaternion(degrees)
    twice = tuple(2 * x for x in cross(axis, point))
    return add(add(point, tuple(w * x for x in twice)), cross(axis, twice))


# ---- Body

# The texture is a row of paints, each a column that darkens downwards.
PAINTS = ("cloth", "trim", "skin", "hair", "steel", "leather", "dark", "ivory")
FIXED_PAINTS = {"steel": 0xCBD3DE, "leather": 0x74492B, "dark": 0x23202A, "ivory": 0xF5EEDC}
PAINT_PIXELS = 8


class Body:
    """One skinned mesh, put together from turned shapes."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.joints, self.weights, self.indices = [], [], [], [], [], []

    def lathe(self, paint, bone, at, profile, sides=12, squash=(1, 1), turn=(0, 0, 0), joint=None):
        """Spins `profile`, (radius, height) pairs from the bottom up, about the y axis.

        `joint` names a bone that takes over, smoothly, below its own rest height.
        """
        first = len(self.positions)
        for row, (radius, height) in enumerate(profile):
            below, above = profile[max(row - 1, 0)], profile[min(row + 1, len(profile) - 1)]
            outward, upward = above[1] - below[1], below[0] - above[0]
            for side in range(sides):
                sine, cosine = math.sin(math.tau * side / sides), math.cos(math.tau * side / sides)
                position = add(at, turned((radius * sine * squash[0], height, radius * cosine * squash[1]), turn))
                normal = (outward * sine / squash[0], upward, outward * cosine / squash[1])
                share = min(max((BONES[joint][1][1] - position[1]) / 0.12 + 0.5, 0), 1) if joint else 0
                self.positions.append(position)
                self.normals.append(turned(normalized(normal), turn))
                self.uvs.append(((PAINTS.index(paint) + 0.5 + 0.3 * sine) / len(PAINTS),
                                 0.9 - 0.8 * row / (len(profile) - 1)))
                self.joints.append((BONE_INDEX[bone] if share < 1 else 0, BONE_INDEX[joint] if share else 0, 0, 0))
                self.weights.append((1 - share, share, 0, 0))
                if row:
                    a, b = first + row * sides + side, first + row * sides + (side + 1) % sides
                    self.indices += [a - sides, b - sides, b, a - sides, b, a]

    def ball(self, paint, bone, at, radius, height=None, start=0.0, rows=8, **shape):
        """An ellipsoid; `start` cuts that share of it away from below."""
        angles = (math.pi * (start + (1 - start) * row / rows) for row in range(rows + 1))
        self.lathe(paint, bone, at, [(radius * math.sin(a), -(height or radius) * math.cos(a)) for a in angles],
                   **shape)

    def rod(self, paint, bone, at, radius, bottom, top, **shape):
        self.lathe(paint, bone, at, [(0, bottom), (radius, bottom + 0.01), (radius, top - 0.01), (0, top)],
                   **{"sides": 8, **shape})


def add_torso(body, hero):
    flat = {"squash": (1, 0.78), "sides": 14}
    body.lathe("cloth", "Chest", (0, 0, 0),
               [(0.19, 0.74), (0.19, 0.84), (0.22, 0.96), (0.245, 1.08), (0.21, 1.18), (0.08, 1.24)],
               joint="Hips", **flat)
    hem = 0.3 if hero.weapon == "staff" else 0.5
    body.lathe("cloth", "Hips", (0, 0, 0), [(0, hem + 0.04), (0.28, hem), (0.24, 0.62), (0.19, 0.76)], **flat)
    body.lathe("trim", "Hips", (0, 0, 0), [(0.29, hem - 0.01), (0.275, hem + 0.04)], **flat)
    body.rod("leather", "Hips", (0, 0, 0), 0.215, 0.72, 0.8, **flat)
    body.ball("trim", "Hips", (0, 0.76, 0.165), 0.05, rows=4, squash=(1, 0.5))
    body.ball("trim", "Chest", (0, 1.04, 0.175), 0.06, 0.075, rows=2, sides=4, squash=(1, 0.5))
    body.lathe("cloth", "Cape", (0, 0, -0.19), [(0, 0.43), (0.3, 0.42), (0.25, 0.8), (0.19, 1.15), (0, 1.2)],
               squash=(1, 0.12))


def add_limbs(body, hero):
    armoured = hero.headgear in ("helmet", "horns")
    for side, x in (("L", 1), ("R", -1)):
        arm, leg = (0.28 * x, 0, 0), (0.11 * x, 0, 0)
        body.lathe("cloth", f"Arm{side}", arm,
                   [(0.06, 0.7), (0.062, 0.82), (0.064, 0.89), (0.068, 0.96), (0.075, 1.12)], joint=f"Forearm{side}")
        body.ball("steel" if armoured else "trim", f"Arm{side}", (0.285 * x, 1.12, 0), 0.125 if armoured else 0.095,
                  0.09, rows=6)
        body.rod("leather", f"Forearm{side}", arm, 0.075, 0.7, 0.81)
        body.ball("skin", f"Hand{side}", (0.28 * x, 0.65, 0), 0.072, rows=6)
        body.lathe("dark", f"Thigh{side}", leg,
                   [(0.07, 0.2), (0.074, 0.28), (0.078, 0.35), (0.084, 0.42), (0.095, 0.66)], joint=f"Shin{side}")
        body.lathe("leather", f"Shin{side}", leg, [(0.08, 0.04), (0.078, 0.2), (0.098, 0.28), (0, 0.285)])
        body.ball("leather", f"Shin{side}", (0.11 * x, 0.06, 0.04), 0.09, 0.062, rows=6, squash=(1, 1.55))


def add_head(body, hero):
    body.ball("skin", "Head", (0, 1.45, 0), 0.26, 0.245, rows=10, sides=16)
    body.ball("skin", "Head", (0, 1.39, 0.25), 0.03, rows=4, sides=8)
    for x in (1, -1):
        body.ball("dark", "Head", (0.095 * x, 1.44, 0.232), 0.03, 0.048, rows=4, sides=8, squash=(1, 0.6))
        body.ball("ivory", "Head", (0.105 * x, 1.46, 0.245), 0.011, rows=3, sides=6)
    body.ball("hair", "Head", (0, 1.46, -0.02), 0.275, start=0.45, sides=16, turn=(-38, 0, 0))

    if hero.headgear in ("helmet", "horns"):
        body.ball("steel", "Head", (0, 1.53, -0.01), 0.29, 0.25, start=0.5, sides=16, turn=(-8, 0, 0))
        body.rod("trim", "Head", (0, 1.53, -0.01), 0.3, -0.02, 0.035, sides=16, turn=(-8, 0, 0))
    if hero.headgear == "helmet":
        body.ball("cloth", "Head", (0, 1.8, -0.09), 0.2, 0.11, squash=(0.25, 1), turn=(-20, 0, 0))
    elif hero.headgear == "horns":
        for x in (1, -1):
            body.lathe("ivory", "Head", (0.21 * x, 1.63, 0), [(0.07, 0), (0.062, 0.12), (0.035, 0.24), (0, 0.34)],
                       turn=(0, 0, -40 * x))
    elif hero.headgear == "hat":
        tilt = {"sides": 16, "turn": (-12, 0, 0)}
        body.lathe("cloth", "Head", (0, 1.6, -0.02),
                   [(0, -0.01), (0.42, -0.02), (0.42, 0), (0.24, 0.04), (0.13, 0.22), (0, 0.46)], **tilt)
        body.lathe("trim", "Head", (0, 1.6, -0.02), [(0.255, 0.035), (0.215, 0.1)], **tilt)
        body.ball("hair", "Head", (0, 1.25, 0.17), 0.12, 0.13, rows=6, squash=(1, 0.7))
    else:
        body.lathe("cloth", "Head", (0, 1.46, -0.02),
                   [(0, -0.02), (0.3, -0.03), (0.305, 0.06), (0.26, 0.19), (0.15, 0.3), (0, 0.42)],
                   sides=16, turn=(-52, 0, 0))
        body.rod("trim", "Chest", (0, 1.21, 0), 0.19, -0.03, 0.04, sides=14)


def add_weapon(body, hero):
    """Returns the hand that holds it and where its tip is."""
    grip, forward = (-0.28, 0.65, 0), {"turn": (90, 0, 0)}
    if hero.weapon == "sword":
        body.rod("leather", "HandR", grip, 0.025, -0.13, 0.1, **forward)
        body.ball("trim", "HandR", add(grip, (0, 0, 0.1)), 0.04, 0.14, rows=4)
        body.lathe("steel", "HandR", grip, [(0.06, 0.1), (0.068, 0.68), (0, 0.85)], sides=4, squash=(0.3, 1), **forward)
        shield = {"at": (0.35, 0.78, 0), "sides": 16, "turn": (0, 0, -90)}
        body.lathe("cloth", "ForearmL", profile=[(0, 0), (0.23, 0.005), (0.22, 0.03), (0, 0.07)], **shield)
        body.lathe("trim", "ForearmL", profile=[(0.22, -0.005), (0.255, 0.015), (0.205, 0.04)], **shield)
        body.lathe("steel", "ForearmL", profile=[(0.07, 0.055), (0.05, 0.095), (0, 0.11)], **shield)
        return "HandR", add(grip, (0, 0, 0.85))
    if hero.weapon == "axe":
        body.rod("leather", "HandR", grip, 0.028, -0.2, 0.78, **forward)
        for roll in (0, 180):
            body.lathe("steel", "HandR", add(grip, (0, 0, 0.6)), [(0.05, 0), (0.08, 0.1), (0.19, 0.22), (0, 0.28)],
                       sides=8, squash=(0.2, 1), turn=(0, 0, roll))
        return "HandR", add(grip, (0, 0, 0.7))
    if hero.weapon == "staff":
        body.rod("leather", "HandR", grip, 0.025, -0.6, 0.72, **forward)
        body.lathe("ivory", "HandR", grip, [(0.025, 0.64), (0.085, 0.75), (0, 0.75)], sides=8, **forward)
        body.ball("trim", "HandR", add(grip, (0, 0, 0.85)), 0.09, 0.14, rows=2, sides=6, **forward)
        return "HandR", add(grip, (0, 0, 0.85))
    for degrees in range(-50, 51, 10):
        at = add((0.28, 1.2, 0), turned((0, -0.56, 0), (degrees, 0, 0)))
        body.rod("leather", "HandL", at, 0.032 - abs(degrees) / 4000, -0.062, 0.062, turn=(90 + degrees, 0, 0))
    body.rod("ivory", "HandL", (0.28, 0.88, 0), 0.007, -0.46, 0.46, sides=4, **forward)
    return "HandL", (0.28, 0.55, 0)


def palette_png(hero):
    colours = [FIXED_PAINTS[paint] if paint in FIXED_PAINTS else getattr(hero, paint) for paint in PAINTS]
    rows = b""
    for row in range(PAINT_PIXELS):
        light = 1 - 0.22 * row / (PAINT_PIXELS - 1)
        rows += b"\0" + b"".join(
            bytes(round(channel * light) for channel in colour.to_bytes(3, "big")) * PAINT_PIXELS for colour in colours)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", PAINT_PIXELS * len(PAINTS), PAINT_PIXELS, 8, 2, 0, 0, 0)
    # Stored, not deflated: the bytes do not depend on the version of zlib.
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 0)) + chunk(b"IEND", b"")


# ---- Clips. A pose maps bones to Euler degrees, and "move" to the shift of the hips.
# About x, a negative angle swings a hanging limb forward and a positive one leans the trunk forward.

SAMPLES_PER_SECOND = 20


def mirrored(pose):
    swap = {"L": "R", "R": "L"}
    return {bone[:-1] + swap.get(bone[-1], bone[-1]): (x, -y, -z) if bone != "move" else (-x, y, z)
            for bone, (x, y, z) in pose.items()}


def clips(hero):
    """Clip name -> (wrap mode, [(seconds, pose), ...])."""
    stand = {"ArmR": (-12, -25, -8), "ForearmR": (-62, 0, 0), "HandR": (22, 0, 0), "ArmL": (-8, 0, 14),
             "ForearmL": (-48, 0, 0), "ThighL": (-6, 0, 5), "ThighR": (4, 0, -5), "ShinL": (6, 0, 0),
             "ShinR": (4, 0, 0), "Cape": (6, 0, 0)}
    breathe = stand | {"move": (0, -0.015, 0), "Chest": (3, 0, 0), "Head": (-2, 0, 0), "ArmR": (-8, -27, -11),
                       "ArmL": (-4, 0, 18), "ThighL": (-12, 0, 5), "ShinL": (18, 0, 0), "ThighR": (-3, 0, -5),
                       "ShinR": (16, 0, 0), "Cape": (10, 0, 0)}
    guard = stand | {"move": (0, -0.05, 0), "Chest": (8, -15, 0), "Head": (-6, 15, 0), "ArmL": (-35, -20, 14),
                     "ThighL": (-32, 0, 8), "ShinL": (34, 0, 0), "ThighR": (4, 0, -8), "ShinR": (28, 0, 0)}
    stride = stand | {"move": (0, 0.03, 0), "Chest": (14, 10, 0), "Head": (-10, -8, 0), "ThighL": (-52, 0, 0),
                      "ShinL": (22, 0, 0), "ThighR": (36, 0, 0), "ShinR": (48, 0, 0), "ArmL": (38, 0, 12),
                      "ArmR": (-38, -15, -12), "ForearmL": (-62, 0, 0), "HandR": (35, 0, 0), "Cape": (40, 0, 0)}
    passing = stride | {"move": (0, -0.03, 0), "Chest": (16, 0, 0), "Head": (-10, 0, 0), "ThighL": (-8, 0, 0),
                        "ShinL": (26, 0, 0), "ThighR": (-22, 0, 0), "ShinR": (96, 0, 0), "ArmL": (0, 0, 12),
                        "ArmR": (0, 0, -12), "Cape": (26, 0, 0)}
    lunge = {"move": (0, -0.1, 0.2), "ThighL": (-55, 0, 5), "ShinL": (50, 0, 0), "ThighR": (26, 0, -5),
             "ShinR": (20, 0, 0), "Cape": (30, 0, 0)}
    crouch = stand | {"move": (0, -0.15, 0), "Chest": (22, 0, 0), "ThighL": (-45, 0, 8), "ThighR": (-45, 0, -8),
                      "ShinL": (82, 0, 0), "ShinR": (82, 0, 0), "ArmR": (20, 0, -20), "ArmL": (20, 0, 20)}
    cheer = stand | {"Chest": (-8, 0, 0), "Head": (-14, 0, 0), "ArmR": (-150, 0, -32), "ForearmR": (-12, 0, 0),
                     "HandR": (72, 0, 0), "ArmL": (-10, 0, 50), "Cape": (22, 0, 0)}
    leap = {"move": (0, 0.45, 0), "ThighL": (-50, 0, 5), "ShinL": (85, 0, 0), "ShinR": (45, 0, 0), "Cape": (45, 0, 0)}
    spread = stand | {"ArmR": (0, 0, -80), "ForearmR": (-10, 0, 0), "HandR": (70, 0, 0), "ArmL": (0, 0, 70)}
    flinch = stand | {"move": (0, -0.03, -0.14), "Chest": (-24, 10, 0), "Head": (-18, 0, 0), "ArmR": (-30, 0, -42),
                      "ArmL": (-30, 0, 42), "ThighL": (-26, 0, 5), "Cape": (28, 0, 0)}
    fallen = {"move": (0, -0.46, -0.45), "Hips": (-88, 0, 0), "Head": (8, 30, 0), "ArmR": (8, 0, -70),
              "HandR": (80, 0, 0), "ArmL": (8, 0, 60), "ThighL": (-14, 0, 12), "ShinL": (36, 0, 0),
              "ThighR": (6, 0, -10)}

    if hero.weapon == "bow":
        ready = guard | {"Chest": (0, -55, 0), "Head": (0, 52, 0), "ArmL": (-90, 55, 0), "ForearmL": (0, 0, 0),
                         "ArmR": (-80, 10, -20), "ForearmR": (-20, 0, 105)}
        strike = ready | {"ArmR": (-70, -45, -20), "ForearmR": (-20, 0, 40), "Cape": (20, 0, 0)}
    else:
        ready = guard | {"Chest": (-12, -32, 0), "Head": (6, 28, 0), "ArmR": (-150, 0, -30), "ForearmR": (-35, 0, 0),
                         "HandR": (25, 0, 0)}
        strike = guard | lunge | {"Chest": (22, 28, 0), "Head": (-16, -24, 0), "ArmR": (-78, -20, -5),
                                  "ForearmR": (-8, 0, 0), "HandR": (35 if hero.weapon == "staff" else 75, 0, 0),
                                  "ArmL": (25, 0, 25)}

    def blow(name, lead_in, length):
        at = IMPACT[name]
        return "Once", [(0, stand), *lead_in, (at, strike), (at + 0.15, strike), (length, stand)]

    return {
        "idle": ("Loop", [(0, stand), (0.8, breathe), (1.6, stand)]),
        "fight": ("Loop", [(0, guard), (0.4, guard | {"move": (0, -0.07, 0), "Chest": (12, -15, 0)}), (0.8, guard)]),
        "run": ("Loop", [(0, stride), (0.15, passing), (0.3, mirrored(stride)), (0.45, mirrored(passing)),
                         (0.6, stride)]),
        "attack01": blow("attack01", [(0.25, ready), (0.3, ready)], 0.85),
        "skill01": blow("skill01", [(0.2, crouch), (0.45, ready | leap), (0.55, ready | leap)], 1.25),
        "skill11": blow("skill11", [(0.15, spread | {"Hips": (0, -30, 0)}), (0.45, spread | {"Hips": (0, 360, 0)})],
                        1.1),
        "magic": blow("magic", [(0.25, cheer), (0.45, cheer | {"move": (0, 0.1, 0)})], 1.3),
        "hit": ("Once", [(0, stand), (0.1, flinch), (0.2, flinch), (0.45, stand)]),
        "death": ("ClampForever", [(0, stand), (0.15, flinch), (0.35, crouch | {"move": (0, -0.15, -0.15)}),
                                   (0.7, fallen), (0.8, fallen | {"move": (0, -0.41, -0.47)}), (0.95, fallen)]),
        "show": ("Once", [(0, stand), (0.3, spread), (0.6, ready), (0.8, guard), (1.2, guard), (1.5, stand)]),
        "win": ("Once", [(0, stand), (0.2, crouch), (0.45, cheer | leap), (0.7, cheer), (1.4, cheer), (1.7, stand)]),
    }


def sample(keys, bone, time):
    """The eased value between the two poses around `time`."""
    (start, before), (end, after) = next((pair for pair in zip(keys, keys[1:]) if time <= pair[1][0]), keys[-2:])
    a, b = before.get(bone, (0, 0, 0)), after.get(bone, (0, 0, 0))
    share = min((time - start) / (end - start), 1)
    share = share * share * (3 - 2 * share)
    # A full turn that has been completed is not unwound.
    return tuple(x + (y - x) * share for x, y in zip((0 if x == 360 else x for x in a), b))


# ---- The file


class Glb:
    COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
    TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}

    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "bufferViews": [], "accessors": []}
        self.binary = bytearray()

    def view(self, data):
        self.document["bufferViews"].append({"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)})
        self.binary += data + bytes(-len(data) % 4)
        return len(self.document["bufferViews"]) - 1

    def accessor(self, rows, code="f", bounded=False):
        # Rounding hides the last-bit differences between maths libraries; adding 0 turns -0.0 into 0.0.
        rows = [tuple(round(value, 5) + 0 for value in row) for row in rows]
        data = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        accessor = {"bufferView": self.view(data), "componentType": self.COMPONENT_TYPES[code], "count": len(rows),
                    "type": self.TYPES[len(rows[0])]}
        if bounded:
            accessor |= {"min": [min(c) for c in zip(*rows)], "max": [max(c) for c in zip(*rows)]}
        self.document["accessors"].append(accessor)
        return len(self.document["accessors"]) - 1

    def to_bytes(self):
        text = json.dumps(self.document | {"buffers": [{"byteLength": len(self.binary)}]}, separators=(",", ":"))
        text = (text + " " * (-len(text) % 4)).encode()
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks


def skeleton_nodes(bones):
    nodes = []
    for name, (parent, position) in bones.items():
        offset = subtract(position, bones[parent][1]) if parent else position
        node = {"name": name, "translation": [round(value, 5) for value in offset]}
        if children := [index for index, child in enumerate(bones.values()) if child[0] == name]:
            node["children"] = children
        nodes.append(node)
    return nodes


def animation(glb, name, wrap_mode, keys):
    times = [step / SAMPLES_PER_SECOND for step in range(round(keys[-1][0] * SAMPLES_PER_SECOND) + 1)]
    clock = glb.accessor([(time,) for time in times], bounded=True)
    tracks = [("Hips", "translation", [add(BONES["Hips"][1], sample(keys, "move", time)) for time in times])]
    tracks += [(bone, "rotation", [quaternion(sample(keys, bone, time)) for time in times])
               for bone in BONES if bone != "Overhead"]
    return {
        "name": name,
        "extras": {"wrapMode": wrap_mode},
        "samplers": [{"input": clock, "output": glb.accessor(values)} for _, _, values in tracks],
        "channels": [{"sampler": index, "target": {"node": BONE_INDEX[bone], "path": path}}
                     for index, (bone, path, _) in enumerate(tracks)],
    }


def build(hero):
    """The .glb file of one hero."""
    body = Body()
    add_torso(body, hero)
    add_limbs(body, hero)
    add_head(body, hero)
    nodes = skeleton_nodes(BONES | {"WeaponTip": add_weapon(body, hero)}) + [{"name": "Body", "mesh": 0, "skin": 0}]

    glb = Glb()
    attributes = {"POSITION": glb.accessor(body.positions, bounded=True), "NORMAL": glb.accessor(body.normals),
                  "TEXCOORD_0": glb.accessor(body.uvs), "JOINTS_0": glb.accessor(body.joints, "B"),
                  "WEIGHTS_0": glb.accessor(body.weights)}
    indices = glb.accessor([(index,) for index in body.indices], "H")
    unbind = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for _, (x, y, z) in BONES.values()]
    glb.document |= {
        "scene": 0,
        "scenes": [{"nodes": [BONE_INDEX["Hips"], len(nodes) - 1]}],
        "nodes": nodes,
        "meshes": [{"name": "Body", "primitives": [{"attributes": attributes, "indices": indices, "material": 0}]}],
        "skins": [{"joints": list(BONE_INDEX.values()), "inverseBindMatrices": glb.accessor(unbind)}],
        "materials": [{"name": "Body",
                       "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0}}],
        "textures": [{"source": 0}],
        "images": [{"bufferView": glb.view(palette_png(hero)), "mimeType": "image/png"}],
        "animations": [animation(glb, name, *clip) for name, clip in clips(hero).items()],
    }
    return glb.to_bytes()


if __name__ == "__main__":
    for shape, figure in HEROES.items():
        write(f"models/{shape}.glb", build(figure))
