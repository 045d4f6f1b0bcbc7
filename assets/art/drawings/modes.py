"""The pictures of the three ways to play."""

from .palette import BRONZE, BROWN, GILT, GOLD, WHITE, faded
from .icons import crown
from .pieces import solid_puck, solid_striker
from .shapes import glint, halo
from .svg import (
    circle,
    clipped,
    document,
    edge,
    group,
    join,
    line,
    linear,
    path,
    place,
    radial,
    rect,
    shadow,
    square,
    text,
)


def tile(*drawings):
    """A miniature board, 232 units across, with the drawings on it."""
    wood = radial("#f6dcaa", "#dfae6c", reach=0.75)
    return join(
        group(square(116, linear("#8a4820", "#4a2410"), 40, **edge("#d89a5c", 2)), filter=shadow(3, 3)),
        square(101, wood, 28),
        clipped(square(101, WHITE, 28), *drawings),
        square(101, "none", 28, **edge("#3a1c0a", 2.5)),
    )


def _pool():
    return tile(
        circle(34, radial((0.6, "#050303"), "#33200f"), 64, -64, **edge("#8a5a2a", 3)),
        line("M-101 36H-20M-101 74H-20M-36 101V120", faded(BROWN, 0.5), 2.5),
        line("M-46 46L44-44", WHITE, 6, stroke_dasharray="0.1 13"),
        solid_puck("white", 20, -22, 27),
        solid_puck("black", -54, -50, 27),
        solid_puck("black", 58, 50, 27),
        solid_striker(-46, 44, 37),
    )


def _carrom():
    return tile(
        circle(88, "none", **edge(faded(BROWN, 0.6), 3)),
        halo(100, WHITE, 0.6),
        solid_puck("white", -60, 42, 29),
        solid_puck("black", 60, 42, 29),
        solid_puck("queen", 0, 26, 45),
        place(crown(), 0, -50, 0.52),
        glint(56, -58, 14),
    )


def _freestyle():
    def worth(points, x, y):
        return place([rect(-27, -16, 54, 32, GILT, 16, **edge(BRONZE, 2)), text(points, 26, BROWN, 9)], x, y)

    return tile(
        path("M0 0L-101-60V-101H-60ZM0 0L101-60V-101H60ZM0 0L-30 101H30Z", faded(GOLD, 0.5)),
        solid_puck("queen", 0, -50, 37),
        solid_puck("black", -52, 34, 33),
        solid_puck("white", 52, 34, 33),
        worth("50", 0, -10),
        worth("10", -52, 72),
        worth("20", 52, 72),
    )


def pictures():
    for name, mode in (("pool", _pool), ("carrom", _carrom), ("freestyle", _freestyle)):
        yield f"modes/{name}", document(256, 256, mode())
