"""Motifs: stars and skies."""

import random

from ..palette import INK, IVORY, faded, lighter
from ..shapes import BOLT, CRESCENT, FLAME, beads, halo, petal, spiral, star, twinkle, wedge
from ..svg import around, circle, edge, ellipse, join, line, mirrored, path, place, polar, ring


def cut_star(ink, accent):
    inner = polar(32, 36)
    half = f"M0 0V-74L{inner[0]:.1f} {inner[1]:.1f}Z"
    return join(path(star(74, 32), ink, **edge(ink, 2)), around(5, path(half, accent)))


def ringed_star(ink, accent):
    return join(ring(68, accent, 8), path(star(54), accent, **edge(accent, 4)), path(star(24), ink))


def nested_star(ink, accent):
    return join(path(star(66, 36), "none", **edge(accent, 9)), path(star(28, 15), ink), beads(5, 62, 7, ink, 36))


def star_circle(ink, accent):
    return join(around(7, place(path(star(19), accent), y=-55)), path(star(28), ink))


def six_star(ink, accent):
    return join(path(star(74, 26, 6), ink), place(path(star(54, 20, 6), accent), turn=30), circle(11, ink))


def eight_star(ink, accent):
    return join(path(star(74, 54, 8), "none", **edge(ink, 6)), path(star(46, 22, 8), accent), circle(9, ink))


def laurel_star(ink, accent):
    leaves = (
        place(place([place(path(petal(0, 24, 10), accent), turn=turn) for turn in (-32, 26)], -61, 0), turn=angle)
        for angle in range(-78, 60, 18)
    )
    return join(mirrored(leaves), place(cut_star(ink, accent), scale=0.6))


def roundel(ink, accent):
    return join(
        around(8, line("M0-20V-62", ink, 7), circle(7, ink, y=-68)),
        ring(46, ink, 12),
        ring(46, accent, 3),
        circle(20, ink),
        circle(9, accent),
    )


def sparkles(ink, accent):
    return join(path(twinkle(66), accent), around(4, place(path(twinkle(21), ink), y=-53, turn=45), start=45))


def sequins(ink, accent):
    return join(
        beads(16, 65, 9, accent),
        beads(16, 65, 4, ink),
        around(8, path(petal(30, 54, 14), ink)),
        path(twinkle(32), ink),
        place(path(twinkle(22), accent), turn=45),
    )


def sun(ink, accent):
    return join(
        around(12, path("M-7-38Q-12-52 0-58Q6-64 2-75Q16-60 9-51Q5-46 8-38Z", ink)),
        around(12, path("M-4-38L0-58L4-38Z", accent), start=17),
        circle(35, ink),
        ring(28, accent, 3),
        path(star(20, 11, 8), accent),
    )


def sunburst(ink, accent):
    return join(around(12, path(wedge(74, 15), accent)), circle(36, ink), ring(25, accent, 5), circle(10, accent))


def moon(ink, accent):
    stars = ((26, -12, 18), (50, -34, 9), (-2, -24, 6), (52, 4, 5))
    return join(
        halo(90, ink, 0.3),
        place(path(CRESCENT, ink), -4, 2),
        (circle(size, faded(INK, 0.14), x, y) for x, y, size in ((-44, 6, 8), (-20, 40, 6), (-38, -24, 4))),
        (place(path(twinkle(size), accent), x, y) for x, y, size in stars),
    )


def galaxy(ink, accent):
    chance = random.Random(8)
    dust = [circle(chance.uniform(1.5, 3.5), ink, *polar(chance.uniform(30, 74), 22 * index)) for index in range(16)]
    return join(
        halo(80, accent, 0.6),
        around(2, line(spiral(6, 66, 400), accent, 11), line(spiral(6, 66, 400), ink, 3)),
        dust,
        circle(13, ink),
    )


def ringed_planet(ink, accent):
    return place(
        [
            ellipse(70, 21, "none", **edge(ink, 8)),
            circle(42, accent),
            line("M-34-20Q0-10 34-20", faded(IVORY, 0.5), 6),
            line("M-70 0A70 21 0 0 0 70 0", ink, 8),
        ],
        turn=-24,
    )


def cratered_planet(ink, accent):
    craters = ((-18, -18, 13), (22, 4, 9), (-8, 26, 8), (16, -30, 5), (-34, 10, 4))
    return join(
        ring(69, ink, 4),
        circle(52, accent),
        circle(9, ink, *polar(69, 50)),
        (circle(size, faded(INK, 0.3), x, y, **edge(lighter(accent), 2)) for x, y, size in craters),
    )


def orbits(ink, accent):
    return join(
        around(3, ellipse(70, 26, "none", **edge(ink, 5)), start=30), circle(16, accent), beads(3, 69, 8, accent)
    )


def clouds(ink, accent):
    cloud = path("M-36 18A17 17 0 0 1-32-15A25 25 0 0 1 14-22A20 20 0 0 1 34 18Z", ink)
    return join(place(sunburst(accent, accent), 16, -18, 0.62), place(cloud, 34, 34, 0.6), place(cloud, -16, 18, 1.05))


def wind(ink, accent):
    return join(
        line("M-58-16H14A19 19 0 1 0-4-40", ink, 10),
        line("M-66 6H44A17 17 0 1 0 34-25", accent, 10),
        line("M-50 28H16A16 16 0 1 1 1 50", ink, 10),
    )


def mountains(ink, accent):
    return join(
        circle(16, "#ffd869", 38, -40),
        path("M-4 60L42-10L100 70Z", lighter(accent)),
        path("M-100 76L-10-56L84 76V100H-100Z", accent),
        path("M-10-56L84 76V100H10L-16 10Z", faded(INK, 0.25)),
        path("M-10-56L22-11L6-18L-4 0L-18-18L-39-13Z", ink),
        path("M42-10L56 9L44 5L35 8L32 4Z", ink),
    )


def bolt(ink, accent):
    return join(
        ring(66, ink, 6, stroke_dasharray="168 39.3", transform="rotate(-55)"),
        place(path(BOLT, accent, **edge(accent, 4)), scale=1.12),
    )


def fire_bolt(ink, accent):
    return join(
        around(10, place(path(FLAME, faded(accent, 0.55)), y=-64, scale=0.26)),
        place(path(FLAME, accent), scale=0.95),
        place(path(BOLT, ink), 0, 13, 0.58),
    )
