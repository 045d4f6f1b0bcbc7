"""The arenas' emblems: each city's landmark against its own sky, in a gilt medallion."""

from .landmarks import CITIES
from .palette import BRONZE, GILT, GOLD, IVORY, WHITE, darker, faded, lighter
from .shapes import beads, halo, star, twinkle
from .svg import circle, clipped, document, edge, join, line, linear, path, place, rect, ring, shadow, group

HORIZON = 44
# The sky's top and its glow at the horizon.
SKIES = (
    ("#d9482b", "#ffd869"),
    ("#1683a8", "#ffe0a3"),
    ("#b0265c", "#ffb067"),
    ("#148f6b", "#f2f08c"),
    ("#3550a8", "#f7c1c1"),
    ("#1565c9", "#8ff0f0"),
    ("#4a1c94", "#ff8fc7"),
    ("#141c4d", "#ffb84d"),
)


def _view(city, sky, glow):
    wall = darker(sky, 0.62)
    stars = (
        place(path(twinkle(size), faded(WHITE, 0.8)), x, y)
        for x, y, size in ((-62, -52, 5), (56, -66, 6), (-28, -84, 4), (80, -30, 3))
    )
    ripples = (
        line(f"M{-half} {HORIZON + depth}H{half}", faded(glow, 0.55), 2.5, stroke_dasharray="26 9 12 9")
        for half, depth in ((70, 10), (52, 20), (34, 30))
    )
    return join(
        rect(-110, -110, 220, 110 + HORIZON, linear(sky, glow)),
        stars,
        place([halo(100, IVORY, 0.6), circle(46, faded(IVORY, 0.7))], y=-4),
        rect(-110, HORIZON, 220, 70, linear(darker(sky, 0.25), wall)),
        ripples,
        place(city(wall, lighter(glow, 0.2)), y=HORIZON + 1, scale=0.92),
    )


def _emblem(number):
    stars = 1 + number // 2
    rank = (
        place(path(star(15), GILT, **edge(darker(BRONZE), 2)), 29 * (index - (stars - 1) / 2), 102)
        for index in range(stars)
    )
    return group(
        circle(116, GILT, **edge(BRONZE, 2)),
        beads(48, 109.5, 1.8, BRONZE),
        clipped(circle(103, WHITE), _view(CITIES[number], *SKIES[number])),
        ring(103, BRONZE, 2.5),
        rect(-14.5 * stars - 10, 84, 29 * stars + 20, 36, darker(SKIES[number][0], 0.5), 18, **edge(GOLD, 3)),
        rank,
        filter=shadow(3, 2),
    )


def pictures():
    for number in range(len(CITIES)):
        yield f"arenas/{number:02}", document(256, 256, _emblem(number))
