#!/usr/bin/env python3
"""Makes the two update screens in builtin/: the window's template, the update scene, and the images that they share.

The results are committed; run this after changing it.
"""

import json
import math
import random
import struct
import zlib
from pathlib import Path

BUILTIN = Path(__file__).resolve().parent.parent / "builtin"
# The backdrop covers the widest phones, and other screens show its middle.
WIDTH, HEIGHT = 1800, 750

GOLD = [1, 0.83, 0.5, 1]
CREAM = [0.97, 0.94, 0.87, 1]
MIST = [0.72, 0.74, 0.84, 1]
INK = [0.2, 0.11, 0.03, 1]

# ---- Images. Colours run from 0 to 255, and y runs down.


def clamp(value):
    return min(1, max(0, value))


def mix(a, b, share):
    return [p + (q - p) * share for p, q in zip(a, b)]


def gradient(stops, position):
    for (start, low), (end, high) in zip(stops, stops[1:]):
        if position <= end:
            return mix(low, high, clamp((position - start) / (end - start)))
    return stops[-1][1]


def write_png(name, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    lines = [bytes(min(255, round(channel)) for pixel in row for channel in pixel) for row in rows]
    # Each line as its difference from the one above, which suits gradients.
    above = [bytes(len(lines[0]))] + lines
    filtered = b"".join(b"\2" + bytes((a - b) % 256 for a, b in zip(*pair)) for pair in zip(lines, above))
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6 if len(rows[0][0]) == 4 else 2, 0, 0, 0)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(filtered, 9)) + chunk(b"IEND", b"")
    (BUILTIN / "Update" / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunks)


def ridge(seed, base, height, wavelength):
    """The skyline of a range of mountains, as a y for each x."""
    chance = random.Random(seed)
    octaves = [[chance.uniform(-1, 1) for _ in range(400)] for _ in range(5)]

    def rise(x):
        total = 0
        for octave, knots in enumerate(octaves):
            knot, share = divmod(x / wavelength * 2.1**octave, 1)
            total += (knots[int(knot) % 400] * (1 - share) + knots[int(knot + 1) % 400] * share) * 0.45**octave
        return total

    return [base - height * rise(x) for x in range(WIDTH)]


def paint_backdrop():
    """A castle on a hill, before mountains at sunset."""
    sky = [(0, (14, 18, 52)), (170, (50, 44, 98)), (300, (152, 78, 112)), (390, (240, 136, 98)), (470, (255, 200, 124))]
    sun, sun_radius = (WIDTH / 2 - 227, 356), 54

    def sky_at(x, y):
        distance = math.dist((x, y), sun)
        lit = mix(gradient(sky, y), (255, 206, 140), 0.8 * math.exp(-distance / 170))
        return mix(lit, (255, 244, 208), clamp((sun_radius - distance) / 2))

    rows = [[sky_at(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]

    def blend(x, y, colour, share):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            rows[y][x] = mix(rows[y][x], colour, clamp(share))

    def fill_below(skyline, crest, haze, start, end):
        for x, top in enumerate(skyline):
            for y in range(int(top), HEIGHT):
                blend(x, y, gradient([(start, crest), (end, haze)], y), y + 1 - top)

    def spire(middle, tip, foot, half_width, colour):
        for y in range(int(tip), int(foot)):
            reach = half_width * (y + 1 - tip) / (foot - tip)
            for x in range(int(middle - reach) - 1, int(middle + reach) + 2):
                blend(x, y, colour, reach - abs(x + 0.5 - middle) + 0.5)

    def block(left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                blend(x, y, colour, 1)

    chance = random.Random(7)
    for _ in range(260):
        x, y = chance.randrange(WIDTH), chance.randrange(260)
        brightness = chance.random() * (1 - y / 260)
        for dx, dy, share in (0, 0, 1), (1, 0, 0.35), (-1, 0, 0.35), (0, 1, 0.35), (0, -1, 0.35):
            blend(x + dx, y + dy, (255, 250, 235), brightness * share)

    fill_below(ridge(3, 400, 52, 190), (172, 98, 122), (232, 146, 118), 350, 500)
    fill_below(ridge(11, 458, 48, 230), (108, 66, 112), (180, 106, 116), 410, 560)
    fill_below(ridge(5, 525, 34, 260), (62, 46, 92), (112, 72, 106), 490, 610)

    stone, lamp, keep = (28, 24, 58), (255, 200, 110), WIDTH // 2 + 293
    block(keep - 130, 385, 260, 110, stone)
    block(keep - 62, 325, 124, 70, stone)
    for left, right, top in (-130, 130, 378), (-62, 62, 318):
        for x in range(left, right, 13):
            block(keep + x, top, 7, 8, stone)
    for offset, top, half in (0, 240, 20), (-66, 300, 13), (62, 285, 14), (-132, 350, 16), (130, 340, 16):
        x, tip = keep + offset, top - half * 3
        block(x - half, top, half * 2, 500 - top, stone)
        spire(x, tip, top + 1, half + 6, stone)
        block(x - 1, tip - 16, 2, 20, stone)
        for step in range(16):
            block(x + 1 + step, tip - 16 + step // 4, 1, 8 - step // 2, (226, 84, 76))
        block(x - 2, top + 14, 4, 10, lamp)
    for offset, y in (-32, 345), (28, 345), (-2, 292), (-98, 402), (94, 402), (-2, 380):
        block(keep + offset, y, 4, 10, lamp)

    rough = ridge(2, 0, 9, 70)
    hill = [600 + rough[x] - 160 * math.exp(-((abs(x - keep) / 300) ** 2.8)) for x in range(WIDTH)]
    fill_below(hill, stone, (22, 20, 50), 450, 620)

    ground, night = ridge(9, 622, 14, 300), (11, 12, 30)
    for _ in range(170):
        x = int(abs(chance.gauss(0, 330))) % WIDTH
        height = chance.uniform(30, 60) + 110 * math.exp(-x / 330) * chance.random()
        x = chance.choice((x, WIDTH - 1 - x))
        for tier in range(4):
            tip = ground[x] - height * (1 - tier * 0.19)
            spire(x, tip, tip + height * 0.46, height * (0.11 + tier * 0.04), night)
    fill_below(ground, night, (6, 7, 18), 620, HEIGHT)
    write_png("backdrop", rows)


def paint_frame(name, size, radius, top, bottom, rim, rim_width):
    """A rounded rectangle with a rim, and the sprite that stretches it between its corners."""

    def pixel(x, y):
        corner = [abs(value + 0.5 - size / 2) - (size / 2 - radius) for value in (x, y)]
        depth = radius - math.hypot(*(max(0, value) for value in corner))
        return [*mix(rim, mix(top, bottom, y / size), clamp(depth - rim_width + 0.5)), 255 * clamp(depth + 0.5)]

    write_png(name, [[pixel(x, y) for x in range(size)] for y in range(size)])
    write_json(f"Update/{name}.sprite", {"texture": {"asset": f"builtin:Update/{name}.png"}, "border": [radius] * 4})


# ---- Objects. Places are in design units, from an anchor on the parent.


def node(name, rect, *components, children=()):
    made = {"name": name, "layer": 5, "components": [{"type": "RectTransform", **rect}, *components]}
    return {**made, "children": list(children)} if children else made


def filling(margin=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-2 * margin, -2 * margin]}


def at(x, y, width, height, anchor=(0.5, 0.5)):
    return {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": [x, y], "sizeDelta": [width, height]}


def image(sprite, **keys):
    return {"type": "Image", "sprite": {"asset": f"builtin:Update/{sprite}"}, "drawMode": "Sliced", **keys}


def label(size, colour, alignment="MiddleCenter", text="", kind="UIText"):
    return {"type": kind, "text": text, "fontSize": size, "color": colour, "alignment": alignment, "raycastTarget": False}


def box(name, title, buttons, text_kind="UIText"):
    """`buttons` are pairs of a caption and the components that act; the last is the one to press."""
    parts = [
        node("Shade", at(0, 0, 4000, 4000), {"type": "Image", "color": [0.02, 0.02, 0.07, 0.55]}),
        node("Back", filling(), image("panel")),
        node("Title", at(0, 116, 520, 48), label(30, GOLD, text=title)),
        node("Rule", at(0, 82, 500, 2), {"type": "Image", "color": [*GOLD[:3], 0.3]}),
        node("Text", at(0, 8, 500, 120), label(24, CREAM, kind=text_kind)),
    ]
    for position, (caption, action) in enumerate(buttons):
        chief = position == len(buttons) - 1
        place = at((position - (len(buttons) - 1) / 2) * 250, -102, 220, 60)
        text = node("Label", filling(), label(25, INK if chief else CREAM, text=caption))
        parts.append(node(caption, place, image("gold" if chief else "slate"), *action, children=[text]))
    return {**node(name, at(0, 30, 600, 320), children=parts), "active": False}


def canvas(button, has_bar, force_text_kind):
    """`button` gives the components for a button's path, its control id and the operation that it stands for."""
    bottom, loading = (0.5, 0), "Canvas/Content/PackageLoading"

    def buttons(box_name, *choices):
        return [(caption, button(f"{loading}/{box_name}/{caption}", *action)) for caption, *action in choices]

    parts = [
        node("Text", at(0, 122 if has_bar else 108, 900, 36, bottom), label(24, CREAM)),
        node("ProgressText", at(-250 if has_bar else -215, 66, 400, 26, bottom),
             label(18, MIST, "MiddleLeft" if has_bar else "MiddleRight")),
        node("SpeedText", at(250 if has_bar else 215, 66, 400, 26, bottom),
             label(18, MIST, "MiddleRight" if has_bar else "MiddleLeft")),
    ]
    if has_bar:
        slider = {"type": "Slider", "interactable": False, "fillRect": {"ref": f"{loading}/percent/Track/Fill"}}
        track = node("Track", filling(3), children=[node("Fill", filling(), image("fill", raycastTarget=False))])
        number = node("num", at(0, -26, 120, 26), label(19, GOLD, kind="Text"))
        parts.append(node("percent", at(0, 92, 900, 18, bottom), image("track", raycastTarget=False), slider,
                          children=[track, number]))

    network = box("NetworkBox", "No connection",
                  buttons("NetworkBox", ("Exit", 21, "ExitClicked"), ("Retry", 22, "NetworkRetry")))
    network["children"][4]["components"][1]["text"] = "The update server cannot be reached.\nCheck your network and try again."
    parts += [
        box("WarningBox", "New content",
            buttons("WarningBox", ("Exit", 11, "ExitClicked"), ("Download", 12, "UpdateClicked"))),
        network,
        box("ForceUpdateBox", "New version", buttons("ForceUpdateBox", ("Open store", 31, "MarketClicked")),
            force_text_kind),
    ]

    window = [
        node("Backdrop", at(0, 0, WIDTH, HEIGHT), image("backdrop", drawMode="Simple", raycastTarget=False)),
        node("Advice", at(0, 24, 1000, 24, bottom),
             label(15, [*MIST[:3], 0.6], text="健康游戏提示：请合理安排游戏时间，注意休息，保护视力。")),
        node("Version", at(-170, -28, 300, 26, (1, 1)), label(17, MIST, "MiddleRight")),
    ]
    content = node("Content", filling(), children=[node("PackageLoading", filling(), children=parts)])
    # Behind every canvas of the game, and whole on screens as narrow as 4:3.
    return node("Canvas", {}, {"type": "Canvas", "sortingOrder": -100}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                children=[node("Window", filling(), children=window), content])


def window_template():
    def button(path, control_id, _):
        # Silent, because the sounds belong to the content.
        return [{"type": "UIButton", "controlID": control_id, "audioID": -1, "targetGraphic": {"ref": path}}]

    return {"name": "UpdateWindow", "children": [canvas(button, True, "UIText")]}


def update_scene():
    def button(path, _, operation):
        return [{"type": "Button", "targetGraphic": {"ref": path}},
                {"type": "ButtonMessage", "target": {"ref": "UpdateManager"}, "method": operation}]

    paths = {"m_uiContent": "Content", "m_uiAdvice": "Window/Advice", "m_uiVersionText": "Window/Version"}
    for part in "Text", "ProgressText", "SpeedText", "WarningBox", "NetworkBox", "ForceUpdateBox":
        paths[f"m_ui{part}"] = f"Content/PackageLoading/{part}"
    manager = {"type": "UpdateManager", **{field: {"ref": f"Canvas/{path}"} for field, path in paths.items()}}
    # A root of its own: the manager outlasts the scene, and the screen must not.
    return {"objects": [canvas(button, False, "Text"), {"name": "UpdateManager", "components": [manager]}]}


def laid_out(value, indent=""):
    """JSON with one component on a line."""
    inner = indent + "  "
    if isinstance(value, list) and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + laid_out(item, inner) for item in value) + " ]"
    if isinstance(value, dict) and "type" not in value:
        return "{ " + ", ".join(f'"{key}": {laid_out(item, indent)}' for key, item in value.items()) + " }"
    return json.dumps(value, ensure_ascii=False)


def write_json(path, value):
    (BUILTIN / path).write_text(laid_out(value) + "\n", encoding="utf-8")


if __name__ == "__main__":
    paint_backdrop()
    paint_frame("panel", 64, 18, (42, 40, 82), (20, 20, 46), (196, 156, 92), 2)
    paint_frame("gold", 48, 12, (255, 218, 130), (226, 150, 56), (255, 236, 180), 1.5)
    paint_frame("slate", 48, 12, (76, 78, 124), (48, 48, 88), (124, 126, 172), 1.5)
    paint_frame("track", 20, 9, (14, 14, 34), (30, 30, 60), (120, 98, 70), 1)
    paint_frame("fill", 14, 6, (255, 226, 150), (232, 142, 52), (255, 200, 110), 0)
    write_json("Update/UpdateWindow.prefab", window_template())
    write_json("scenes/update.scene", update_scene())
