#!/usr/bin/env python3
"""Generates the art of the Widgets screen: items, faces, and the parts of the mascot."""

from _assets import Picture, box, circle, gradient, line, polygon, rgb, star, write

WHITE, INK, GOLD, WOOD = rgb(0xFFFFFF), rgb(0x2A1E1E), rgb(0xF0C24B), rgb(0x8A5A32)


def shaded(upper, lower):
    return gradient(10, rgb(upper), 86, rgb(lower))


def outlined(*parts):
    """An icon of (shape, paint) pairs, with one dark line around them all."""
    picture = Picture(96, 96)
    for shape, _ in parts:
        picture.fill(shape.grown(3), INK)
    for shape, paint in parts:
        picture.fill(shape, paint)
    return picture


def items():
    """In the order of lua/widgets/Items.lua."""
    shield = polygon((48, 14), (76, 22), (72, 58), (48, 82), (24, 58), (20, 22))
    flask = circle(48, 59, 28)
    yield outlined((polygon((86, 10), (82, 27), (39, 68), (28, 57), (69, 14)), shaded(0xFFFFFF, 0x8098B8)),
                   (line((32, 64), (16, 80), 9), WOOD), (line((22, 50), (46, 74), 9), GOLD), (circle(15, 81, 7), GOLD))
    yield outlined((shield.grown(6), GOLD), (shield, shaded(0x5B8DE8, 0x24448F)), (star(48, 45, 19, 8), WHITE))
    yield outlined((box(38, 16, 58, 40), rgb(0xCFE4F0)), (flask, rgb(0xCFE4F0)), (box(35, 8, 61, 20, 4), WOOD),
                   (flask.grown(-4) & box(0, 50, 96, 96), shaded(0xFF8A80, 0xC02040)), (circle(38, 62, 5), WHITE))
    yield outlined((polygon((28, 18), (68, 18), (88, 42), (48, 86), (8, 42)), shaded(0x8FF5D0, 0x13906E)),
                   (polygon((48, 18), (66, 42), (48, 86), (30, 42)), rgb(0xFFFFFF, 0.35)),
                   (line((9, 42), (87, 42), 2), rgb(0xFFFFFF, 0.6)))
    yield outlined((polygon((10, 26), (31, 46), (48, 16), (65, 46), (86, 26), (78, 78), (18, 78)),
                    shaded(0xFFEE9A, 0xD08A1E)), (circle(48, 60, 8), rgb(0xD8344A)),
                   (circle(29, 63, 5), rgb(0x3F7BE0)), (circle(67, 63, 5), rgb(0x3F7BE0)))
    yield outlined((circle(30, 30, 16).outline(10), GOLD), (line((43, 43), (80, 80), 10), GOLD),
                   (line((78, 78), (69, 87), 8), GOLD), (line((65, 65), (56, 74), 8), GOLD))


def faces():
    smile = circle(48, 50, 23).outline(6) & box(0, 58, 96, 96)
    eyes = [(box(30, 30, 40, 46, 5), INK), (box(56, 30, 66, 46, 5), INK)]
    for features in ([*eyes, (smile, INK)],
                     [*eyes, (circle(48, 66, 10), INK)],
                     [(box(16, 30, 45, 50, 8), INK), (box(51, 30, 80, 50, 8), INK), (line((14, 34), (82, 34), 5), INK),
                      (smile, INK)]):
        yield outlined((circle(48, 48, 41), shaded(0xFFE680, 0xF2A82E)), *features)


def mascot():
    """An owl: body, wing, and the eyes open and shut, as owl.atlas cuts them out."""
    feathers, picture = gradient(0, rgb(0xA9764A), 160, rgb(0x6B4428)), Picture(256, 160)
    for side in -1, 1:
        picture.fill(polygon((64 + 52 * side, 4), (64 + 50 * side, 56), (64 + 14 * side, 26)), feathers)
        picture.fill(box(52 + 22 * side, 140, 76 + 22 * side, 158, 8), GOLD)
    picture.fill(box(6, 18, 122, 150, 54), feathers).fill(box(30, 84, 98, 146, 31), rgb(0xEED9B0))
    picture.fill(box(134, 4, 166, 76, 16), rgb(0x54341E))
    for side in -1, 1:
        picture.fill(circle(64 + 24 * side, 58, 23), rgb(0xFFF6E0))
        picture.fill(circle(192 + 24 * side, 96, 12), INK).fill(circle(196 + 24 * side, 92, 4), WHITE)
        picture.fill(line((181 + 24 * side, 136), (203 + 24 * side, 136), 5), INK)
    return picture.fill(polygon((55, 72), (73, 72), (64, 92)), rgb(0xF09A2E))


for number, icon in enumerate(items(), 1):
    write(f"uiatlas/_itematlas/{number}.png", icon)
for number, face in enumerate(faces(), 1):
    write(f"emoji/emojiface/{number}.png", face)
    write(f"emoji/emojiface/Face_{number}.prefab", {"components": [
        {"type": "RectTransform"},
        {"type": "Image", "sprite": {"asset": f"emoji/emojiface:{number}"}, "raycastTarget": False}]})
write("emoji/emojibutton/1.png", Picture(96, 48).fill(box(2, 2, 94, 46, 22), rgb(0x3FA558))
      .fill(line((26, 24), (56, 24), 8), WHITE).fill(polygon((52, 10), (74, 24), (52, 38)), WHITE))
write("ui/widgets/star.png", outlined((star(48, 51, 42, 20), shaded(0xFFEE9A, 0xF09A1E))))
write("ui/widgets/spinner.png",
      Picture(64, 64).fill(circle(32, 32, 25).outline(8), gradient(8, GOLD, 56, rgb(0xF0C24B, 0))))
write("ui/widgets/dot.png", Picture(48, 48, rgb(0xFFFFFF, 0)).fill(circle(24, 24, 22), WHITE))
write("skeletons/owl/owl.png", mascot())
