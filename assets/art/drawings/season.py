"""The season pass: the skins, board, frames and avatars that its track gives. The numbers follow
assets/data/season.json."""

from . import avatars, motifs
from .avatars import Person
from .board import HALF, Design, board
from .frames import _band
from .palette import GOLD, NAVY, PLUM, SILVER, WHITE, darker, faded, lighter
from .pucks import puck_of, puck_set_of
from .shapes import beads, star
from .strikers import _milled, _starred, _studded, striker_of
from .svg import around, document, join, linear, path, place

ICE = "#9fd8f0"
FROST = "#dff3fb"
PINE = "#0f4a3c"

# By skin id: the season's own range starts at 0, the events' above 20.
STRIKER_SKINS = {
    0: (NAVY, motifs.six_star, FROST, ICE, SILVER, _starred),
    1: (PINE, motifs.laurel_star, "#fff3c4", GOLD, GOLD, _studded),
    2: ("#2a1440", motifs.roundel, ICE, PLUM, SILVER, _milled),
}
PUCK_SKINS = {
    3: (motifs.eight_star, ICE),
    4: (motifs.sequins, GOLD),
}
FRAMES = {0: (ICE, NAVY), 1: (GOLD, PINE)}
AVATARS = {
    0: Person(ICE, avatars.WHEAT, avatars._beanie, avatars.JET, avatars._jacket, NAVY, (avatars._freckles,)),
    1: Person("#ffd27a", avatars.BROWN, avatars._headscarf, PINE, avatars._crew, GOLD, (avatars._earrings,)),
}


def _board():
    design = Design(surface="#d8b98a", frame=NAVY, lines=darker(NAVY, 0.2),
                    medallion=place(motifs.six_star(NAVY, ICE), scale=1.0), spots=ICE, fittings=SILVER)
    return board(design)


def _frame(colour, dark):
    flake = path(star(9, 4, 6), WHITE)
    return join(
        _band(linear(lighter(colour, 0.3), colour), dark),
        around(8, place(flake, y=-89)),
        beads(8, 89, 2.5, faded(WHITE, 0.9), 22),
    )


def pictures():
    for number, design in STRIKER_SKINS.items():
        yield f"season/striker_{number:02}", document(128, 128, striker_of(design), span=200)
    for number, design in PUCK_SKINS.items():
        yield f"season/puck_{number:02}", document(128, 128, puck_of("white", design), span=200)
        yield f"season/puck_{number:02}_set", document(220, 220, puck_set_of(design), span=420)
    yield "boards/season_100", document(720, 720, _board(), span=2 * HALF)
    for number, (colour, dark) in FRAMES.items():
        yield f"season/frame_{number:02}", document(200, 200, _frame(colour, dark))
    for number, person in AVATARS.items():
        yield f"season/avatar_{number:02}", document(160, 160, avatars._portrait(person), span=200)
