"""The game's name, emblem, title picture and icon."""

import math

from . import board
from .boards import DESIGNS
from .modes import tile
from .palette import AMBER, BLACK, BRONZE, BROWN, CREAM, GILT, GOLD, NIGHT, darker, faded
from .pieces import opening_layout, solid_puck, solid_striker
from .pucks import puck
from .shapes import beads, glint, halo, lotus_petal
from .svg import (
    around,
    blur,
    circle,
    document,
    edge,
    group,
    join,
    line,
    linear,
    mirrored,
    path,
    place,
    radial,
    ring,
    shadow,
    square,
    text,
)


def _raised_letters(words, size):
    def letters(fill, drop, width, outline=None):
        return text(
            words, size, fill, size * 0.36 + drop, letter_spacing=size * 0.03, **edge(outline or fill, width * size)
        )

    depth = round(size * 0.07)
    face = linear("#fff6c9", (0.48, GOLD), (0.52, "#fbbf3f"), AMBER)
    return join(
        group((letters("#3a1a04", drop, 0.13) for drop in (0, depth)), filter=shadow(4, 3)),
        (letters("#9c4f08", drop, 0.05) for drop in range(depth, 0, -1)),
        letters("#fff6c9", -0.6, 0.05),
        letters(face, 0.4, 0.03),
    )


def _flourish():
    return join(
        mirrored(path("M20-2.5L210 0L20 2.5Z", GOLD), path("M22 0L32-6L42 0L32 6Z", GOLD)),
        place(puck("queen"), scale=0.12),
        ring(13, GOLD, 2),
    )


def _wordmark():
    return join(
        place(_raised_letters("TARNWICK", 88), y=-20),
        place(_flourish(), y=52),
        glint(-228, -50, 14),
        glint(172, -44, 9),
    )


def _emblem():
    monogram = "M-46-46H46V-16H39Q36-32 22-32H12V34Q12 42 25 43V50H-25V43Q-12 42-12 34V-32H-22Q-36-32-39-16H-46Z"
    outline = edge(BRONZE, 1.5)
    return group(
        around(16, path(lotus_petal(70, 142, 52), darker(AMBER, 0.15), **outline), start=11.25),
        around(16, path(lotus_petal(70, 154, 50), GILT, **outline)),
        circle(108, GILT, **outline),
        beads(40, 100, 2.4, BRONZE),
        circle(92, radial("#1f7580", NIGHT, reach=0.7), **edge(BRONZE, 2)),
        ring(83, faded(GOLD, 0.6), 1.5),
        group(path(monogram, GILT, **outline), filter=shadow(4, 2)),
        filter=shadow(6, 6),
    )


def _studio():
    return join(
        place([halo(190, GOLD, 0.3), _emblem()], y=-40),
        text("TARNWICK", 46, GILT, 172, letter_spacing=9),
        text("GAMES", 20, CREAM, 206, letter_spacing=14),
        mirrored(line("M84 199H150", faded(CREAM, 0.6), 1.5)),
    )


def _tilted_board():
    scale, squash, turn, thickness = 0.6, 0.66, -24, 22

    def laid(drawing, drop=0):
        return place(drawing, 0, drop, scale, turn, squash)

    def seen_at(x, y):
        sine, cosine = math.sin(math.radians(turn)), math.cos(math.radians(turn))
        return (x * cosine - y * sine) * scale, (x * sine + y * cosine) * scale * squash - 3

    radius = board.PIECE_RADIUS * 1.25
    pieces = sorted(
        ((seen_at(*position), side) for side, position in opening_layout(radius)), key=lambda piece: piece[0][1]
    )
    slab = (
        laid(square(board.HALF, darker("#5a2c14", 0.1 + drop / 50), board.CORNER), drop)
        for drop in range(thickness, 0, -1)
    )
    return place(
        [
            group(laid(square(board.HALF - 10, faded(BLACK, 0.5), 40), thickness + 12), filter=blur(9)),
            slab,
            laid(board.board(DESIGNS[0])),
            (solid_puck(side, x, y, radius * scale, squash) for (x, y), side in pieces),
            solid_striker(*seen_at(40, board.BASELINE), board.STRIKER_RADIUS * 1.3 * scale, squash),
        ],
        y=-20,
    )


def _icon():
    pocket = circle(19, radial((0.6, "#050303"), "#33200f"), 76, -76, **edge("#8a5a2a", 2))
    return tile(around(4, pocket), ring(74, faded(BROWN, 0.7), 3), solid_striker(0, -4, 62))


def pictures():
    yield "logo/wordmark", document(540, 140, _wordmark())
    yield "logo/studio", document(460, 460, _studio())
    yield "logo/board", document(600, 460, _tilted_board())
    for name in ("logo/icon", "app_icon"):
        yield name, document(256, 256, _icon())
