"""Rings for round portraits, in the order of assets/data/portraits.json. The hole is 80% of the width."""

from .palette import BRONZE, FOREST, GILT, GOLD, NAVY, OCEAN, PINK, SAFFRON, STEEL, WHITE, darker, faded, lit
from .motifs import wheel
from .shapes import BOLT, HEART, beads, regular
from .svg import around, circle, document, edge, join, linear, path, place, ring


def _band(paint, outline):
    return join(ring(89, outline, 19), ring(89, paint, 15), ring(94.5, faded(WHITE, 0.35), 1.2))


def _classic():
    return join(_band(GILT, BRONZE), beads(36, 88.5, 1.8, faded(BRONZE, 0.7)))


def _flash():
    return join(
        _band(linear("#5fe6ff", OCEAN, "#5a2fd0"), NAVY),
        around(8, place(path(BOLT, "#fff07a", **edge(NAVY, 6)), y=-89, scale=0.32, turn=68)),
        beads(8, 89, 2.5, WHITE, 22.5),
    )


def _jewelled():
    jewel = join(path(regular(11.5, 6), lit("#19c4b0", 0.5), **edge("#33465a", 1.5)), path(regular(5, 6), "#d6fff7"))
    return join(_band(STEEL, "#4d6075"), ring(89, "#4d6075", 1.5), around(6, place(jewel, y=-87.5)))


def _hearts():
    def heart(scale, fill):
        return place(path(HEART, fill, **edge(WHITE, 7)), y=-88, scale=scale)

    return join(
        _band(linear("#ffb3d1", PINK), darker(PINK)),
        around(8, heart(0.23, lit("#e6274b"))),
        beads(8, 89, 3, WHITE, 22.5),
    )


def _india():
    return join(
        ring(89, NAVY, 20),
        ring(95, SAFFRON, 6),
        ring(89, WHITE, 6),
        ring(83, FOREST, 6),
        place([circle(92, WHITE, **edge(GOLD, 12)), wheel(NAVY, WHITE)], y=82, scale=0.18),
    )


def pictures():
    for number, frame in enumerate((_classic, _flash, _jewelled, _hearts, _india)):
        yield f"frames/{number:02}", document(200, 200, frame())
