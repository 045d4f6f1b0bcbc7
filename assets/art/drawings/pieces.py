"""Discs with thickness and shadow, for illustrations. On the board the engine adds both itself."""

from .palette import BLACK, darker, faded
from .pucks import BODIES, puck
from .strikers import striker
from .svg import blur, ellipse, place, polar

THICKNESS = 0.3


def _solid(face, side, x, y, radius, squash):
    layers = 6
    depth = 100 * THICKNESS * (1.4 - squash)
    wall = (ellipse(100, 100 * squash, side, y=depth * layer / layers) for layer in range(1, layers + 1))
    return place(
        [
            ellipse(102, 102 * squash, faded(BLACK, 0.4), 6, depth + 10, filter=blur(8)),
            wall,
            place(face, squash=squash),
        ],
        x,
        y,
        radius / 100,
    )


def solid_puck(side, x, y, radius, squash=1):
    return _solid(puck(side), darker(BODIES[side][2], 0.1), x, y, radius, squash)


def solid_striker(x, y, radius, squash=1):
    return _solid(striker(0), "#6f9fb5", x, y, radius, squash)


def opening_layout(radius):
    """The side and the position of each piece before the break."""
    yield "queen", (0, 0)
    for index in range(6):
        yield ("white", "black")[index % 2], polar(2 * radius, 60 * index)
        yield "white", polar(4 * radius, 60 * index)
        yield "black", polar(3.465 * radius, 60 * index + 30)
