"""The timed events: their banners, logos, tokens and tickets, the event pieces and boards, and the skins, frames and
avatars that their reward tracks give. The numbers follow assets/data/events.json."""

from . import avatars, motifs
from .avatars import PEOPLE, Person
from .board import CUSHION, HALF, Design, board
from .frames import _band
from .palette import (
    AMBER,
    BLACK,
    BLUE,
    BRONZE,
    CREAM,
    CRIMSON,
    GOLD,
    IVORY,
    NAVY,
    NIGHT,
    OCEAN,
    PINK,
    PLUM,
    RED,
    SAFFRON,
    SILVER,
    VIOLET,
    WHITE,
    darker,
    faded,
    lighter,
)
from .pucks import puck_of, puck_set_of
from .shapes import beads, halo, star, twinkle
from .strikers import _milled, _starred, _studded, striker_of
from .svg import (
    around,
    circle,
    clipped,
    document,
    edge,
    ellipse,
    group,
    join,
    line,
    linear,
    path,
    place,
    radial,
    rect,
    ring,
    shadow,
    square,
    text,
)

# The three events' colours: the challenge of diyas, the online match of candles, the rotating board of rockets.
THEMES = {
    1: ("#7a2a0c", SAFFRON, GOLD),
    2: (NAVY, PLUM, "#ffe7a3"),
    3: ("#1b1446", CRIMSON, "#9be7ff"),
}


def _flame(scale=1.0):
    outer = "M0-60C18-34 22-14 14 0C8 10-8 10-14 0C-22-14-18-34 0-60Z"
    inner = "M0-40C9-24 11-12 6-3C3 2-3 2-6-3C-11-12-9-24 0-40Z"
    return place(join(path(outer, linear("#fff6a8", SAFFRON, to=(0, 1))), path(inner, "#fffbe0")), scale=scale)


def diya():
    bowl = "M-70-4Q-64 40 0 44Q64 40 70-4Q36 6 0 6Q-36 6-70-4Z"
    return join(
        halo(70, GOLD, 0.5),
        place(_flame(0.9), y=-8),
        path(bowl, linear("#f08a3c", "#8c2f0c"), **edge("#5a1a06", 3)),
        ellipse(70, 12, linear("#ffb05c", "#c2541a"), y=-4, **edge("#5a1a06", 3)),
        beads(7, 28, 3.4, GOLD),
    )


def candle():
    return join(
        halo(70, "#ffe7a3", 0.45),
        place(_flame(0.7), y=-46),
        line("M0-46V-38", "#3a2a1a", 3),
        rect(-24, -38, 48, 92, linear(WHITE, "#e9d8f5", "#b89ad6", to=(1, 0)), 8, **edge(VIOLET, 3)),
        path("M-24-30Q-12-22 0-30Q12-38 24-30V-24Q12-32 0-24Q-12-16-24-24Z", faded(PLUM, 0.7)),
        ellipse(40, 9, darker(VIOLET, 0.2), y=58),
    )


def rocket(body=CRIMSON, nose=SILVER):
    hull = "M0-76C20-54 24-20 20 30H-20C-24-20-20-54 0-76Z"
    fins = "M-20 10L-42 46L-20 38ZM20 10L42 46L20 38Z"
    return join(
        path("M-12 32L0 78L12 32Z", linear("#fff6a8", SAFFRON)),
        path(fins, darker(body, 0.25), **edge(darker(body, 0.5), 2.5)),
        path(hull, linear(lighter(body, 0.4), body, darker(body, 0.3), to=(1, 0)), **edge(darker(body, 0.5), 3)),
        path("M0-76C10-66 15-54 17-42H-17C-15-54-10-66 0-76Z", nose),
        circle(11, "#9be7ff", y=-12, **edge(WHITE, 3)),
    )


TOKENS = {"diya": diya, "candle": candle, "rocket": rocket}


def _ticket(number):
    deep, accent, light = THEMES[number]
    outline = "M-90-50H90V-16A16 16 0 0 0 90 16V50H-90V16A16 16 0 0 0-90-16Z"
    token = {1: diya, 2: candle, 3: rocket}[number]
    return group(
        path(outline, linear(lighter(accent, 0.2), accent, darker(accent, 0.3)), **edge(darker(deep, 0.1), 4)),
        line("M-46-42V42", faded(WHITE, 0.7), 3, stroke_dasharray="6 6"),
        place(token(), x=-66, scale=0.3),
        path("M10 0L40-24L70 0L40 24Z", faded(light, 0.9)),
        circle(9, deep, 40),
        filter=shadow(4, 3),
    )


def _sky(number, width, height):
    deep, accent, light = THEMES[number]
    sparks = (
        place(path(twinkle(6 + (i * 7) % 9), faded(light, 0.8)), x=(i * 83) % width - width / 2,
              y=(i * 47) % height - height / 2)
        for i in range(1, 18)
    )
    return join(
        rect(-width / 2, -height / 2, width, height, linear(lighter(deep, 0.15), deep, darker(deep, 0.4)), 28),
        rect(-width / 2, -height / 2, width, height, radial(faded(accent, 0.45), faded(accent, 0), centre=(0.8, 0.3))),
        sparks,
    )


def _banner(number):
    token = {1: diya, 2: candle, 3: rocket}[number]
    width, height = 640, 240
    return clipped(
        rect(-width / 2, -height / 2, width, height, WHITE, 28),
        _sky(number, width, height),
        place(token(), x=210, y=10, scale=1.15),
        place(token(), x=-230, y=40, scale=0.55),
        rect(-width / 2, height / 2 - 36, width, 36, faded(BLACK, 0.25)),
    )


def _logo(number):
    deep, accent, light = THEMES[number]
    token = {1: diya, 2: candle, 3: rocket}[number]
    return group(
        circle(92, radial(lighter(accent, 0.25), accent, darker(deep, 0.1)), **edge(light, 6)),
        beads(24, 80, 2.6, faded(light, 0.8)),
        place(token(), y=4, scale=0.82),
        filter=shadow(5, 4),
    )


def _special():
    """The piece to pot in an event level: a gilded disc with a diya."""
    return join(
        circle(100, radial("#fff3b0", (0.55, GOLD), AMBER)),
        ring(88, BRONZE, 5),
        place(diya(), y=6, scale=0.78),
        ring(98.5, darker(BRONZE, 0.3), 3),
    )


def _bomb():
    return join(
        circle(100, radial("#7a7f88", (0.6, "#2d3036"), "#0d0e10")),
        ring(86, "#ff5a2a", 6, stroke_dasharray="18 10"),
        path("M-6-96L6-96L4-70H-4Z", "#c9a66b"),
        place(path(star(26, 10, 8), linear("#fff3a0", "#ff6a1a")), y=-6),
        ring(98.5, BLACK, 3),
    )


def _forbidden():
    return join(
        circle(100, radial("#cfd8e3", (0.6, "#8a9aae"), "#4d5b6b")),
        ring(60, CRIMSON, 16),
        line("M-42 42L42-42", CRIMSON, 16),
        ring(98.5, darker("#4d5b6b", 0.3), 3),
    )


def _event_board():
    design = Design(surface="#d9a25a", frame="#5a1a2e", lines="#6b2a12", medallion=place(diya(), scale=0.9),
                    spots=SAFFRON, fittings=GOLD)
    return board(design)


def _circular_board():
    """The round field of the event levels and the online event, on a square frame of the same size as a board."""
    field = radial("#f6d39a", (0.7, "#e2ab62"), "#b8793a")
    return join(
        square(HALF, linear("#6b2438", "#3a0f1e"), 30, **edge(darker("#3a0f1e", 0.3), 4)),
        beads(48, CUSHION + 40, 5, faded(GOLD, 0.8)),
        circle(CUSHION + 8, darker("#3a0f1e", 0.4)),
        circle(CUSHION, field),
        ring(CUSHION - 14, faded("#6b2a12", 0.7), 3),
        ring(CUSHION * 0.32, faded("#6b2a12", 0.7), 3),
        place(diya(), scale=0.7),
    )


# The event skins, in the form of the strikers' and pucks' own.
STRIKER_SKINS = {
    21: ("#3b0d05", motifs.sun, GOLD, SAFFRON, GOLD, _starred),
    22: (NAVY, motifs.galaxy, "#ffe7a3", PLUM, SILVER, _studded),
    23: ("#1b1446", motifs.fire_bolt, "#fff3a0", "#ff6a1a", CRIMSON, _milled),
}
PUCK_SKINS = {
    21: (motifs.blossom, SAFFRON),
    22: (motifs.sparkles, PLUM),
    23: (motifs.sunburst, CRIMSON),
}


def _frame(colour, dark, token):
    return join(
        _band(linear(lighter(colour, 0.3), colour), dark),
        around(6, place(token(), y=-89, scale=0.24)),
        beads(6, 89, 3, WHITE, 30),
    )


FRAMES = {6: (SAFFRON, "#7a2a0c", diya), 7: (PLUM, NAVY, candle), 8: (CRIMSON, "#1b1446", rocket)}
AVATARS = {
    5: Person("#ffb347", avatars.WHEAT, avatars._long, avatars.JET, avatars._sari, SAFFRON,
              (avatars._lashes, avatars._bindi, avatars._earrings)),
    6: Person("#b9a3f5", avatars.TAN, avatars._turban, PLUM, avatars._collar, NAVY, (avatars._beard,)),
    7: Person("#9be7ff", avatars.BROWN, avatars._spikes, avatars.JET, avatars._hood, CRIMSON, (avatars._sunglasses,)),
}


def pictures():
    yield from plates()
    for number in THEMES:
        yield f"events/bg_{number}", document(640, 240, _banner(number))
        yield f"events/logo_{number}", document(200, 200, _logo(number))
        yield f"events/ticket_{number}", document(120, 72, _ticket(number), span=200)
    for name, token in TOKENS.items():
        yield f"events/token_{name}", document(96, 96, token(), span=180)
    yield "events/rocket", document(96, 96, rocket(), span=180)
    yield "events/puck_special", document(128, 128, _special(), span=200)
    yield "events/puck_bomb", document(128, 128, _bomb(), span=200)
    yield "events/puck_forbidden", document(128, 128, _forbidden(), span=200)
    yield "boards/event", document(720, 720, _event_board(), span=2 * HALF)
    yield "events/circular_board", document(1024, 1024, _circular_board(), span=2 * HALF)
    for number, design in STRIKER_SKINS.items():
        yield f"events/striker_{number}", document(128, 128, striker_of(design), span=200)
    for number, design in PUCK_SKINS.items():
        yield f"events/puck_{number}", document(128, 128, puck_of("white", design), span=200)
        yield f"events/puck_{number}_set", document(220, 220, puck_set_of(design), span=420)
    for number, (colour, dark, token) in FRAMES.items():
        yield f"events/frame_{number:02}", document(200, 200, _frame(colour, dark, token))
    for number, person in AVATARS.items():
        yield f"events/avatar_{number:02}", document(160, 160, avatars._portrait(person), span=200)


def _plate(top, bottom, rim):
    return group(rect(-64, -64, 128, 128, linear(top, bottom), 24, **edge(rim, 4)), filter=shadow(3, 3))


def _level_plate(top, bottom, rim):
    return group(circle(58, radial(top, bottom), **edge(rim, 5)), filter=shadow(3, 3))


PLATES = {
    "step_claimed": (_plate, ("#4fd08a", "#1f7a4a", "#c9ffd9")),
    "step_ready": (_plate, ("#ffe38a", "#f09b1c", WHITE)),
    "step_locked": (_plate, ("#3a7780", "#1d4a52", faded(WHITE, 0.3))),
    "level_won": (_level_plate, ("#fff3b0", GOLD, BRONZE)),
    "level_next": (_level_plate, (WHITE, "#ffc15c", SAFFRON)),
    "level_locked": (_level_plate, ("#5b7d86", "#2b4850", faded(WHITE, 0.3))),
}


def plates():
    for name, (shape, colours) in PLATES.items():
        yield f"events/{name}", document(136, 136, shape(*colours), span=136)
