"""A carrom board from above. Its measures are those of the simulation, in picture units."""

import random
from dataclasses import dataclass

from .palette import BLACK, CRIMSON, WHITE, darker, faded, lighter
from .svg import (
    around,
    blur,
    circle,
    clipped,
    edge,
    group,
    join,
    line,
    linear,
    mirrored,
    noise,
    path,
    radial,
    ring,
    square,
)

UNIT = 288
HALF = 1.25 * UNIT
CUSHION = 1.12 * UNIT
POCKET = 1.0 * UNIT
POCKET_RADIUS = 0.10 * UNIT
BASELINE = 0.775 * UNIT
BASE_END = 0.61 * UNIT
BASE_RADIUS = 0.06 * UNIT
CENTRE_RADIUS = 0.32 * UNIT
SPOT_RADIUS = 0.065 * UNIT
PIECE_RADIUS = 0.0605 * UNIT
STRIKER_RADIUS = 0.081 * UNIT
CORNER = 30
RAIL_MIDDLE = (HALF + CUSHION) / 2


@dataclass(frozen=True)
class Design:
    surface: str  # Of middle brightness, so that both white and black pieces stand out.
    frame: str
    lines: str
    medallion: str  # Fills the centre circle.
    field: str = ""  # Painted on the surface, below the markings.
    inlay: str = ""  # Along one rail, around its middle.
    spots: str = CRIMSON
    fittings: str = "#e0b050"
    grain: float = 0.5


def _surface(design):
    wood = noise(".005 .2", "0 0 0 0 .42  0 0 0 0 .22  0 0 0 0 .06  0 0 0 .62 -.2")
    light = radial(faded(WHITE, 0.2), (0.55, faded(WHITE, 0.03)), faded(darker(design.surface, 0.6), 0.2), reach=0.72)
    return join(
        square(CUSHION + 2, design.surface),
        design.field,
        square(CUSHION + 2, BLACK, filter=wood, opacity=design.grain),
        square(CUSHION + 2, light),
    )


def _side_markings(design):
    ink = design.lines
    spot = join(
        circle(BASE_RADIUS, lighter(design.surface, 0.25), BASE_END, BASELINE, **edge(ink, 2)),
        circle(BASE_RADIUS - 5, design.spots, BASE_END, BASELINE),
    )
    return join(
        path(f"M{-BASE_END} {BASELINE - BASE_RADIUS}H{BASE_END}v{2 * BASE_RADIUS}H{-BASE_END}Z", faded(WHITE, 0.1)),
        line(f"M{-BASE_END} {BASELINE - BASE_RADIUS}H{BASE_END}", ink, 1.8),
        line(f"M{-BASE_END} {BASELINE + BASE_RADIUS}H{BASE_END}", ink, 3.6),
        mirrored(spot),
        line("M246 246L104 104M145 114A26 26 0 1 0 114 145", ink, 1.6),
        path("M253 253l-14-6l5-3l3-5ZM146 121l-6-9l9-2ZM121 146l-9-6l-2 9Z", ink),
        circle(3.5, ink, 104, 104),
    )


def _centre(design):
    return join(
        circle(CENTRE_RADIUS, lighter(design.surface, 0.2), **edge(design.lines, 3)),
        ring(CENTRE_RADIUS - 7, design.lines, 1.2),
        design.medallion,
    )


def _pocket(design):
    hole = radial((0.65, "#050303"), darker(design.frame, 0.55))
    return join(
        circle(POCKET_RADIUS + 3, darker(design.surface, 0.4), POCKET, POCKET),
        circle(POCKET_RADIUS, hole, POCKET, POCKET),
    )


def _rail(design):
    """The top rail, mitred at both ends, with its grain along it."""
    chance = random.Random(3)

    def fibre():
        y = -chance.uniform(CUSHION, HALF)
        bends = "".join(f"s90 {chance.uniform(-4, 4):.1f} 180 {chance.uniform(-2, 2):.1f}" for _ in range(4))
        colour = chance.choice((darker(design.frame, 0.6), darker(design.frame, 0.6), lighter(design.frame, 0.3)))
        return line(f"M{-HALF} {y:.1f}{bends}", faded(colour, chance.uniform(0.08, 0.26)), chance.uniform(0.5, 1.8))

    inner = CUSHION - 12
    outline = f"M{-HALF - 1} {-HALF}H{HALF + 1}L{inner + 1} {-inner}H{-inner - 1}Z"
    profile = linear(
        darker(design.frame, 0.35),
        (0.12, lighter(design.frame, 0.14)),
        (0.4, design.frame),
        (0.76, darker(design.frame, 0.25)),
        darker(design.frame, 0.4),
    )
    return clipped(
        path(outline, WHITE),
        path(outline, profile),
        (fibre() for _ in range(34)),
        group(design.inlay, transform=f"translate(0 {-RAIL_MIDDLE})"),
    )


def _corner_plate(design):
    metal = design.fittings
    plate = (
        "M292 356Q300 348 292 340Q300 332 292 326H314Q326 326 326 314V292Q332 300 340 292Q348 300 356 292V330"
        "Q356 356 330 356Z"
    )
    polish = linear(darker(metal, 0.3), lighter(metal, 0.45), metal, darker(metal, 0.35), to=(1, 1))
    rivets = (
        circle(3, darker(metal, 0.35), x, y, **edge(lighter(metal, 0.5), 0.8))
        for x, y in ((310, 341), (338, 338), (341, 310))
    )
    return join(path(plate, polish, **edge(darker(metal, 0.55), 1)), rivets)


def _rounded(half, corner):
    side = 2 * (half - corner)
    turn = f"a{corner} {corner} 0 0 1"
    return (
        f"M{corner - half} {-half}h{side}{turn} {corner} {corner}v{side}{turn} {-corner} {corner}h{-side}"
        f"{turn} {-corner} {-corner}v{-side}{turn} {corner} {-corner}Z"
    )


def _frame(design):
    band = path(_rounded(HALF, CORNER) + _rounded(CUSHION, 10), WHITE, clip_rule="evenodd")
    return clipped(
        band,
        around(4, _rail(design)),
        square(HALF, linear(faded(WHITE, 0.07), faded(BLACK, 0.14))),
        square(CUSHION, "none", 10, **edge(lighter(design.frame, 0.3), 5)),
        square(CUSHION, "none", 10, **edge(darker(design.frame, 0.6), 2)),
        square(HALF, "none", CORNER, **edge(darker(design.frame, 0.5), 3)),
        around(4, _corner_plate(design)),
    )


def board(design):
    rail_shadow = square(CUSHION + 2, "none", 10, **edge(faded("#1d0d04", 0.55), 12), filter=blur(4))
    return join(
        clipped(
            square(CUSHION + 2, WHITE),
            _surface(design),
            around(4, _side_markings(design)),
            _centre(design),
            rail_shadow,
            around(4, _pocket(design)),
        ),
        _frame(design),
    )
