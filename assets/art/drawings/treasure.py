"""Coins, gems, boosters and what holds them. Each is drawn about 180 units across."""

from .palette import (
    AMBER,
    BLUE,
    BRONZE,
    GILT,
    GILT_ROUND,
    GOLD,
    NAVY,
    OCEAN,
    RED,
    STEEL,
    WHITE,
    darker,
    faded,
    lighter,
    lit,
)
from .shapes import star
from .svg import around, circle, edge, ellipse, join, line, linear, mirrored, path, place, radial, rect, ring

GOLD_EDGE = edge("#8a4a06", 3)
WOOD = "#8f4a20"


def coin_face():
    return join(
        circle(88, GILT, **GOLD_EDGE),
        circle(68, linear("#e8940f", "#ffd04d")),
        ring(68, linear(BRONZE, "#fff3b8"), 4),
        place(path(star(44, 22), BRONZE, **edge(BRONZE, 8)), y=6),
        place(path(star(44, 22), linear("#fff8d0", GOLD), **edge("#ffeb9c", 7)), y=1),
        line("M-72-30A78 78 0 0 1-24-74", faded(WHITE, 0.85), 6),
    )


def coin():
    return join(circle(88, "#c4740a", y=5, **GOLD_EDGE), place(coin_face(), y=-4))


def lying_coin():
    return join(
        path("M-88 0V22A88 38 0 0 0 88 22V0Z", GILT_ROUND, **GOLD_EDGE),
        (line(f"M{x} {38 * (1 - (x / 88) ** 2) ** 0.5 + 4:.1f}v14", faded(BRONZE, 0.5), 3) for x in range(-75, 76, 15)),
        place(coin_face(), squash=0.43),
    )


def gem():
    outline = "M-48-66H48L88-18L0 84L-88-18Z"
    facets = (
        ("M-48-66L-88-18H-42Z", "#d9a3fa"),
        ("M-48-66H0L-42-18Z", "#f0d4ff"),
        ("M0-66L42-18H-42Z", "#dca8fb"),
        ("M0-66H48L42-18Z", "#c583f2"),
        ("M48-66L88-18H42Z", "#a35ce0"),
        ("M-88-18H-42L0 84Z", "#a85fe6"),
        ("M-42-18H42L0 84Z", linear("#c887f7", "#8f45d9")),
        ("M42-18H88L0 84Z", "#6a2cb3"),
    )
    return join(
        path(outline, "#451a80", **edge("#451a80", 9)),
        (path(facet, fill, **edge(faded(WHITE, 0.35), 1.5)) for facet, fill in facets),
        path("M-30-10H-14L-6 44Z", faded(WHITE, 0.35)),
    )


def booster():
    return join(
        circle(88, STEEL, **edge(NAVY, 4)),
        circle(74, radial(BLUE, OCEAN, darker(OCEAN), centre=(0.45, 0.35), reach=0.7)),
        ring(74, faded(NAVY, 0.6), 3),
        ring(44, WHITE, 9),
        around(4, line("M0-30V-62", WHITE, 9)),
        circle(15, lit(RED), **edge(WHITE, 4)),
        path("M-66-20A69 69 0 0 1 40-56Q-26-56-66-20Z", faded(WHITE, 0.25)),
    )


def _lock(y):
    return place(
        [
            path("M-17-16H17V10L0 24L-17 10Z", GILT, **GOLD_EDGE),
            circle(5.5, "#4a2606", y=-2),
            line("M0 0V10", "#4a2606", 4.5),
        ],
        y=y,
    )


def _chest_body(wood):
    return join(
        rect(-84, 0, 168, 76, lit(wood), 8, **edge(darker(wood, 0.6), 3)),
        line("M-82 30H82M-82 52H82", faded(darker(wood, 0.6), 0.6), 2),
        rect(-88, -4, 176, 15, GILT, 4, **GOLD_EDGE),
        mirrored(rect(52, -4, 22, 82, GILT, 3, **GOLD_EDGE), (circle(3, BRONZE, 63, y) for y in (20, 42, 64))),
    )


def closed_chest(wood=WOOD):
    return join(
        path("M-84 0V-24Q-84-70-44-70H44Q84-70 84-24V0Z", lit(wood, 0.3), **edge(darker(wood, 0.6), 3)),
        line("M-82-26H82M-74-50H74", faded(darker(wood, 0.6), 0.5), 2),
        mirrored(path("M52 0V-30Q52-60 38-72H58Q74-60 74-30V0Z", GILT, **GOLD_EDGE)),
        _chest_body(wood),
        _lock(6),
    )


def open_chest(contents, wood=WOOD):
    return join(
        path("M-80 0L-88-62Q-86-88-56-88H56Q86-88 88-62L80 0Z", GILT, **GOLD_EDGE),
        path("M-69 0L-76-60Q-74-76-54-76H54Q74-76 76-60L69 0Z", linear(darker(wood, 0.6), wood)),
        contents,
        _chest_body(wood),
        _lock(16),
    )


def sack(contents, cloth):
    outline = edge(darker(cloth, 0.55), 3)
    return join(
        ellipse(56, 16, darker(cloth, 0.55), y=-46),
        contents,
        path(
            "M-40-18C-96 20-96 84-40 84H40C96 84 96 20 40-18Z",
            radial(lighter(cloth, 0.25), cloth, darker(cloth, 0.35), centre=(0.38, 0.35), reach=0.75),
            **outline,
        ),
        path(
            "M-60-46Q-46-30-30-36Q-14-26 0-34Q16-26 30-36Q46-30 60-46Q56-24 40-14H-40Q-56-24-60-46Z",
            lit(cloth),
            **outline,
        ),
        line("M-30-6Q-46 10-50 26M30-6Q44 8 48 22", faded(darker(cloth, 0.5), 0.5), 3),
        line("M-42-15Q0-4 42-15", BRONZE, 10),
        line("M-42-16Q0-5 42-16", AMBER, 6),
    )
