"""The challenge map and its levels: markers, stars, the crown, the chest, the heart and the hands."""

from .icons import _hand, _star, crown
from .palette import (
    AMBER,
    BROWN,
    CREAM,
    CRIMSON,
    GILT,
    GOLD,
    GREEN,
    IVORY,
    NAVY,
    OCEAN,
    PLUM,
    RED,
    TEAL,
    VIOLET,
    WHITE,
    darker,
    faded,
    lighter,
    lit,
)
from .shapes import glint, star
from .svg import circle, document, edge, group, join, line, linear, path, place, radial, rect, ring, shadow
from .treasure import GOLD_EDGE, closed_chest, coin, gem, open_chest

HEART = "M0 78C-34 52-88 18-88-26C-88-60-62-84-34-84C-18-84-6-76 0-62C6-76 18-84 34-84C62-84 88-60 88-26C88 18 34 52 0 78Z"


def _heart(fill=linear(lighter(RED, 0.2), CRIMSON)):
    return join(
        path(HEART, fill, **edge(darker(CRIMSON, 0.5), 7)),
        path("M-54-52C-44-66-26-64-20-52C-34-50-44-44-52-32Z", faded(WHITE, 0.6)),
    )


def _heart_broken():
    crack = "M2-62L-10-30L10-6L-8 22L4 78"
    return join(
        place(path(HEART, linear(lighter(RED, 0.1), darker(CRIMSON, 0.2)), **edge(darker(CRIMSON, 0.5), 7)), turn=-4),
        line(crack, IVORY, 9),
        line(crack, darker(CRIMSON, 0.6), 4),
    )


def _empty_star():
    return place(path(star(86, 44), faded(darker(NAVY, 0.5), 0.55), **edge(faded(WHITE, 0.35), 8)), y=6)


def _marker(face, rim, glow):
    """A level's button: a round plaque on a gilt rim."""
    return join(
        circle(92, faded(darker(rim, 0.6), 0.6), y=6),
        circle(88, linear(lighter(rim, 0.3), rim, darker(rim, 0.3)), **edge(darker(rim, 0.5), 4)),
        circle(70, radial(lighter(face, 0.35), face, darker(face, 0.25), reach=0.6), **edge(faded(WHITE, 0.4), 3)),
        path("M-56-28C-40-62 40-62 56-28C30-44-30-44-56-28Z", faded(WHITE, glow)),
    )


def _lock():
    return join(
        path("M-34-10V-38C-34-80 34-80 34-38V-10", "none", **edge("#5a6470", 16)),
        path("M-34-10V-38C-34-80 34-80 34-38V-10", "none", **edge("#c9d3dc", 9)),
        rect(-54, -14, 108, 90, linear("#f2f5f8", "#9aa6b2"), 16, **edge("#3e4852", 5)),
        circle(12, "#3e4852", y=22),
        rect(-5, 26, 10, 26, "#3e4852", 3),
    )


def _pointing_hand():
    return place(_hand(), turn=180, scale=0.95)


def _holding_hand():
    return join(place(coin(), y=-70, scale=0.55), place(_hand(), scale=0.95))


def _flame():
    outer = "M0-92C24-56 66-30 58 24C52 62 24 86 0 86C-24 86-56 62-58 24C-60-12-30-26-22-58C-10-40-4-40 0-92Z"
    inner = "M0-20C12 0 34 14 30 44C26 68 12 74 0 74C-12 74-28 66-30 44C-32 22-16 12-10-4C-4 6 0 6 0-20Z"
    return join(path(outer, linear(GOLD, AMBER, RED), **edge(darker(CRIMSON, 0.3), 5)), path(inner, linear(IVORY, GOLD)))


def _reward_bg(fill):
    return join(
        rect(-88, -88, 176, 176, linear(lighter(fill, 0.25), darker(fill, 0.2)), 34, **edge(darker(fill, 0.55), 6)),
        rect(-72, -74, 144, 52, faded(WHITE, 0.18), 24),
    )


def _map_icon():
    """A folded map with a dotted path to a star."""
    folds = "M-86-56L-30-74L30-56L86-74V56L30 74L-30 56L-86 74Z"
    return join(
        path(folds, linear(CREAM, darker(CREAM, 0.15)), **edge(BROWN, 6)),
        path("M-30-74V56M30-56V74", "none", **edge(faded(BROWN, 0.45), 4)),
        (circle(7, CRIMSON, x, y) for x, y in ((-64, 40), (-40, 22), (-20, 8), (2, -2), (24, -10))),
        place(path(star(34, 16), GILT, **GOLD_EDGE), x=50, y=-22),
    )


def _glow():
    return circle(96, radial(faded(GOLD, 0.85), faded(AMBER, 0.35), faded(AMBER, 0), reach=0.5))


PICTURES = {
    "heart": _heart,
    "heart_broken": _heart_broken,
    "star": _star,
    "star_empty": _empty_star,
    "crown": crown,
    "chest": closed_chest,
    "chest_open": lambda: open_chest(join(place(coin(), -30, -24, 0.5), place(gem(), 30, -30, 0.45))),
    "marker_open": lambda: _marker(lighter(GOLD, 0.2), AMBER, 0.55),
    "marker_played": lambda: _marker(OCEAN, TEAL, 0.3),
    "lock": _lock,
    "hand": _hand,
    "hand_point": _pointing_hand,
    "hand_holding": _holding_hand,
    "flame": _flame,
    "reward_bg": lambda: _reward_bg(PLUM),
    "reward_bg_done": lambda: _reward_bg(GREEN),
    "map_icon": _map_icon,
    "glow": _glow,
}


def pictures():
    for name, drawing in PICTURES.items():
        yield f"challenge/{name}", document(160, 160, group(drawing(), filter=shadow(2.5, 1.5)), span=200)
