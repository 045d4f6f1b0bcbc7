"""The boards' designs, in the order of assets/data/boards.json.

What is painted on the field stays faint and unlike a disc, so that it never competes with the pieces.
"""

import random

from . import landmarks, motifs
from .board import CUSHION, HALF, SPOT_RADIUS, Design, board
from .palette import (
    AQUA,
    CREAM,
    CRIMSON,
    FOREST,
    GOLD,
    IVORY,
    NAVY,
    OCEAN,
    PINK,
    RAINBOW,
    SAFFRON,
    SILVER,
    VIOLET,
    WHITE,
    darker,
    faded,
    lighter,
)
from .shapes import HEART, beads, halo, lotus_petal, petal, regular, star, wedge
from .svg import around, circle, document, edge, group, join, line, mirrored, path, place, polar, rect, ring, square

# Ornaments about 20 units across, repeated along a rail or a border.


def _diamond(colour):
    return join(path("M-9 0L0-6L9 0L0 6Z", colour), circle(1.6, colour, 14))


def _wave(colour):
    return line("M-14 0q7-10 14 0t14 0", colour, 2.2)


def _key(colour):
    return line("M-14 6H-8V-6H8V2H0M-2 6H14", colour, 1.8)


def _leaf(colour):
    return join(
        line("M-14 0H14", colour, 1.2), (place(path(petal(0, 15, 7), colour), -5, turn=turn) for turn in (55, 125))
    )


def _zigzag(colour):
    return join(line("M-14 6L0-6L14 6", colour, 2), circle(2, colour, y=4))


def _floret(colour):
    return join(around(4, path(petal(1, 10, 7), colour)), circle(1.6, colour, 14))


def _scallop(colour):
    return join(line("M-14 6A14 13 0 0 1 14 6", colour, 1.8), line("M-7 6A7 6.5 0 0 1 7 6", colour, 1.4))


def _small_star(colour):
    return path(star(8), colour)


def _row(ornament, *colours, reach=9):
    return join(place(ornament(colours[index % len(colours)]), index * 28) for index in range(-reach, reach + 1))


def _border(ornament, *colours):
    """Between the baselines and the cushions."""
    return group(around(4, place(_row(ornament, *colours, reach=7), y=-284)), opacity=0.45)


def _margin(colour, opacity=0.22):
    """A tint over everything outside the baselines."""
    return path(
        f"M{-HALF} {-HALF}H{HALF}V{HALF}H{-HALF}Z" + "M-258-228v456l30 30h456l30-30v-456l-30-30h-456Z",
        faded(colour, opacity),
        fill_rule="evenodd",
    )


def _medallion(motif, ink, accent, spot=CRIMSON):
    """The queen's spot is not filled with red, or it would pass for the queen once she has left it."""
    return join(
        group(place(motif(ink, accent), scale=1.08), opacity=0.72),
        circle(SPOT_RADIUS, CREAM, **edge(spot, 2)),
        path(star(13, 6, 8), spot),
    )


def _faint(*drawings, opacity=0.3):
    return group(*drawings, opacity=opacity)


def _rosette(ink, accent):
    return join(
        around(4, path(petal(18, 75, 20), ink)),
        around(4, path(petal(18, 75, 20), accent), start=45),
        around(8, path(petal(44, 68, 6), ink), start=22.5),
    )


def _classic():
    return Design(
        "#ebc48a",
        "#70381a",
        "#3a1f10",
        _medallion(_rosette, "#4a2a16", CRIMSON),
        grain=0.62,
        inlay=line("M-276 0H276", faded(GOLD, 0.35), 1.2) + path("M-14 0L0-6L14 0L0 6Z", GOLD),
    )


def _bharat():
    sweep = "M-330-330H330V-150C120-60-120-240-330-110Z"
    field = _faint(path(sweep, SAFFRON), place(path(sweep, FOREST), turn=180), opacity=0.5)
    return Design(
        "#e6d2ac",
        "#1b2f6b",
        NAVY,
        _medallion(motifs.wheel, NAVY, IVORY),
        field + _border(_floret, IVORY),
        _row(_diamond, SAFFRON, IVORY, "#3fc463"),
    )


def _playroom():
    kite = join(
        path("M0-30L20-6L0 26L-20-6Z", PINK),
        path("M0-30L20-6H0ZM0 26L-20-6H0Z", "#ffe45c"),
        line("M0 26q-14 10-26 2t-24 4", NAVY, 1.5),
    )
    cloud = path("M-36 18A17 17 0 0 1-32-15A25 25 0 0 1 14-22A20 20 0 0 1 34 18Z", WHITE)
    field = _faint(
        around(
            4,
            place(kite, 34, -158, turn=24),
            place(cloud, -46, -166, 0.7),
            (place(cloud, x, -282, 0.6) for x in (-150, 0, 150)),
        ),
        opacity=0.5,
    )
    return Design(
        "#86cdec",
        "#f2a01e",
        "#1d4f8c",
        _medallion(motifs.sun, "#ffc21f", SAFFRON),
        field,
        _row(_small_star, WHITE, "#e23a6e", OCEAN),
        fittings="#f0564a",
        grain=0.12,
    )


def _sweet_shop():
    arc = join(
        line(f"M{-radius} 0A{radius} {radius} 0 0 1 {radius} 0", colour, 7)
        for radius, colour in zip(range(62, 20, -7), RAINBOW)
    )
    bunting = _row(lambda colour: path("M-13-12H13L0 16Z", colour), *RAINBOW, reach=8)
    return Design(
        "#f2b9c4",
        "#2aa9b0",
        "#6b2a70",
        _medallion(motifs.swirl, VIOLET, "#ffe45c"),
        _faint(around(4, place(arc, y=-126), place(bunting, y=-304)), opacity=0.5),
        _row(lambda colour: place(path(HEART, colour), scale=0.16), WHITE, "#ffe45c"),
        spots="#e23a6e",
        fittings="#ffd84d",
        grain=0.12,
    )


def _rangoli():
    field = _faint(
        around(16, path(lotus_petal(84, 186, 52), "#d6246e", **edge(IVORY, 2))),
        around(16, path(lotus_petal(84, 150, 40), "#0f8f8f", **edge(IVORY, 2)), start=11.25),
        beads(16, 180, 4, IVORY, 11.25),
        opacity=0.32,
    )
    return Design(
        "#eeb964",
        "#7a1445",
        "#5a1030",
        _medallion(motifs.mandala, "#0f7f8f", "#d6246e"),
        field + _border(_floret, "#b01858", "#0f7f8f"),
        _row(_floret, GOLD, AQUA),
        grain=0.3,
    )


def _quadrant():
    quarters = (
        place(path(wedge(2 * CUSHION, 90), colour), turn=90 * index)
        for index, colour in enumerate(("#f0705c", "#f2c23c", "#4fb878", "#4f9be6"))
    )
    field = join(
        _faint(quarters, opacity=0.62),
        _faint((path(regular(radius, 4), "none", **edge(WHITE, 2)) for radius in (140, 165, 190))),
    )
    return Design(
        "#dccaa8",
        "#2a2f3a",
        "#1f2430",
        _medallion(motifs.compass, "#1f2430", IVORY),
        field,
        _row(_key, SILVER),
        fittings=SILVER,
        grain=0.25,
    )


def _stag():
    fir = path("M0-34L12-14H6L18 4H9L22 22H3V30H-3V22H-22L-9 4H-18L-6-14H-12Z", "#1f5232")
    wood = (place(fir, x, -252 - 30 * size, size) for x, size in zip(range(-200, 201, 40), (0.6, 0.9) * 6))
    field = _faint(around(4, wood, place(fir, 0, -158, 1.15), mirrored(place(fir, 42, -148, 0.8))), opacity=0.25)
    return Design(
        "#bcc48c",
        "#3f2a18",
        "#26351c",
        group(place(motifs.stag("#6b4020", "#33200f"), 0, 5), opacity=0.75),
        field,
        _row(_leaf, "#b9c97a"),
        spots="#a8421c",
        grain=0.7,
    )


def _lotus():
    flower = join(
        place(path(lotus_petal(0, 62 - abs(turn) / 5, 30), PINK, **edge(IVORY, 1.5)), turn=turn)
        for turn in (-72, 72, -38, 38, 0)
    )
    field = _faint(
        (ring(radius, WHITE, 1.5) for radius in (108, 128, 154, 186)), around(4, place(flower, y=-122)), opacity=0.45
    )
    return Design(
        "#93cfc0",
        "#8c2456",
        "#12423f",
        _medallion(motifs.lotus, PINK, "#ffb3d1", "#e8a013"),
        field + _border(_scallop, "#14524f"),
        _row(_scallop, "#ffb3d1"),
        spots="#d6246e",
        grain=0.2,
    )


def _city(landmark, surface, frame, motif, accent, ornament, fittings="#e0b050"):
    ink = darker(frame, 0.3)
    skyline = _faint(around(4, place(landmark(ink, surface), y=200, scale=0.78)), opacity=0.3)
    return Design(
        surface,
        frame,
        ink,
        _medallion(motif, frame, accent),
        join(_margin(accent), skyline, _border(ornament, ink)),
        _row(ornament, lighter(fittings, 0.15)),
        fittings=fittings,
        grain=0.35,
    )


def _pitch_blue():
    stripes = (rect(x, -HALF, 46, 2 * HALF, faded(WHITE, 0.09)) for x in range(-299, 300, 92))
    field = join(
        stripes,
        _faint(ring(150, WHITE, 2, stroke_dasharray="10 9.6"), square(284, "none", 60, **edge(WHITE, 2)), opacity=0.4),
    )
    return Design(
        "#3f8ad6",
        "#101f45",
        "#eef7ff",
        _medallion(motifs.star_circle, WHITE, NAVY),
        field,
        line("M-276 0H276", faded(AQUA, 0.3), 8) + line("M-276 0H276", "#b8fbff", 2),
        spots="#ffb52e",
        fittings=SILVER,
        grain=0.1,
    )


def _festival_of_colours():
    chance = random.Random(17)

    def burst(index):
        colour = (PINK, "#ffc21f", "#22b8c4", VIOLET, SAFFRON, "#3fc463")[index % 6]
        specks = [
            circle(
                chance.uniform(0.8, 3.6), faded(colour, 0.55), *polar(abs(chance.gauss(0, 56)), chance.uniform(0, 360))
            )
            for _ in range(60)
        ]
        return place([halo(170, colour, 0.6), specks], *polar(290 if index % 2 else 180, 30 * index + 15))

    return Design(
        "#e8cfae",
        "#55208c",
        "#3a1460",
        _medallion(motifs.blossom, PINK, VIOLET),
        join(map(burst, range(12))),
        _row(_floret, *map(lighter, RAINBOW)),
        grain=0.2,
    )


DESIGNS = (
    _classic(),
    _bharat(),
    _playroom(),
    _sweet_shop(),
    _rangoli(),
    _quadrant(),
    _stag(),
    _lotus(),
    _city(landmarks.kolkata, "#ecc878", "#8a2a1a", motifs.daisy, "#d9701a", _leaf),
    _city(landmarks.mumbai, "#e8c596", "#1a5fa0", motifs.roundel, "#f5b04a", _wave),
    _city(landmarks.delhi, "#e8ad8a", "#6b1c22", motifs.eight_star, "#c2452e", _diamond),
    _city(landmarks.chennai, "#dcc47c", "#2a6b28", motifs.lotus, "#3f9a4a", _zigzag),
    _city(landmarks.london, "#b4c0cf", "#1c2a5c", motifs.compass, "#4a6bc2", _key, SILVER),
    _city(landmarks.sydney, "#8fd0d9", "#1668b0", motifs.swirl, "#1fa0d9", _scallop, SILVER),
    _city(landmarks.singapore, "#c6aee0", "#401c70", motifs.orchid, "#c238b8", _floret),
    _city(landmarks.new_york, "#cdb88c", "#1c1c24", motifs.sunburst, "#8c6a1c", _small_star),
    _pitch_blue(),
    _festival_of_colours(),
)


def pictures():
    for number, design in enumerate(DESIGNS):
        drawing = board(design)
        yield f"boards/{number:02}", document(720, 720, drawing, span=2 * HALF)
        yield f"boards/{number:02}_small", document(240, 240, drawing, span=2 * HALF)
