"""Motifs: flowers and ornament."""

from ..palette import INK, faded, lighter, mix
from ..shapes import HEART, beads, lotus_petal, petal, star
from ..svg import around, circle, edge, ellipse, join, line, path, place, ring


def daisy(ink, accent):
    return join(
        ring(71, ink, 3), around(8, path(petal(14, 66, 25), ink)), beads(8, 56, 5, accent, 22.5), circle(11, accent)
    )


def blossom(ink, accent):
    leaf = "M0-6C-40-28-32-66-9-72L0-62L9-72C32-66 40-28 0-6Z"
    return join(
        around(5, path(leaf, ink), path(petal(6, 48, 14), faded(accent, 0.35))),
        around(10, line("M0 0V-24", accent, 2), circle(3.5, accent, y=-26)),
        circle(10, accent),
    )


def orchid(ink, accent):
    return join(
        around(3, path(lotus_petal(0, 75, 34), lighter(accent, 0.45))),
        around(
            3,
            ellipse(27, 34, ink, y=-36),
            (place(line("M0-12V-52", faded(accent, 0.6), 2), turn=turn) for turn in (-15, 0, 15)),
            start=60,
        ),
        around(3, ellipse(11, 15, accent, y=-13)),
        circle(8, "#ffd869"),
    )


def lotus(ink, accent):
    outline = edge(lighter(accent, 0.7), 1.5)
    return join(
        around(12, path(lotus_petal(20, 76, 28), ink, **outline), start=15),
        around(12, path(lotus_petal(14, 60, 22), accent, **outline)),
        around(6, path(lotus_petal(4, 40, 22), ink, **outline), start=30),
        circle(10, accent),
    )


def mandala(ink, accent):
    return join(
        around(8, path(lotus_petal(26, 74, 34), accent), circle(6, ink, y=-48)),
        beads(8, 66, 6, ink, 22.5),
        ring(22, ink, 6),
        circle(9, accent),
    )


def seed_bead(ink, accent):
    return join(
        beads(12, 63, 11, accent),
        beads(12, 63, 4, faded(INK, 0.35)),
        (line(f"M-34 {y}Q0 {y + 7} 34 {y}", ink, 7) for y in (-19, -3, 13)),
        ellipse(9, 17, accent),
    )


def hearts(ink, accent):
    return join(around(4, place(path(HEART, accent), y=-38, scale=0.6)), beads(4, 66, 6, ink, 45))


def heart(ink, accent):
    return join(
        around(12, place(path(HEART, accent), y=-68, scale=0.15)),
        place(path(HEART, ink), y=4, scale=0.95),
        line("M-37-14Q-36-28-23-29", accent, 5),
    )


def pearls(ink, accent):
    def pearl(size, y=0):
        return join(
            circle(size, accent, y=y),
            circle(size * 0.82, mix(accent, ink, 0.6), -size * 0.08, y - size * 0.1),
            circle(size * 0.42, ink, -size * 0.22, y - size * 0.28),
        )

    return join(around(14, pearl(12, -62)), path(star(48, 40, 14), "#e2b04a"), pearl(35))


def peacock_fan(ink, accent):
    eye = join(
        path(lotus_petal(8, 78, 42), ink),
        ellipse(11, 14, accent, y=-46),
        ellipse(8, 10, "#35d0d6", y=-44),
        circle(5.5, "#16296b", y=-42),
    )
    return join(
        around(8, path(petal(20, 72, 12), accent), start=22.5), around(8, eye), circle(14, accent), circle(8, "#16296b")
    )


def feather(ink, accent):
    vane = "M0-74C30-48 30-22 26-6L12 2L24 4C20 26 10 42 0 46C-16 38-26 14-26-6L-12-2L-26-18C-24-40-14-60 0-74Z"
    return place([path(vane, accent), line("M0-52V72", ink, 5)], turn=38)


def three_feathers(ink, accent):
    return join(around(3, place(feather(ink, accent), 12, -36, 0.6, 40)), circle(8, ink))
