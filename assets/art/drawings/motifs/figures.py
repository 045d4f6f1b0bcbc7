"""Motifs: creatures and symbols."""

from ..palette import IVORY, faded
from ..shapes import BOLT, petal, regular
from ..svg import around, circle, edge, ellipse, join, line, mirrored, path, place


def elephant(ink, accent):
    return join(
        mirrored(
            path("M18-24C40-48 72-36 68-8C64 16 46 32 22 20Z", ink),
            path("M30-16C42-30 60-24 57-8C54 6 44 16 30 12Z", faded(accent, 0.45)),
            path("M14 18Q28 28 26 44Q14 38 8 26Z", IVORY),
        ),
        line("M0 8C-2 34-6 52 6 60S30 56 22 50", ink, 17),
        path("M0-38C34-38 32 8 10 26H-10C-32 8-34-38 0-38Z", ink, **edge(accent, 2)),
        line("M0 14V30", ink, 17),
        path("M-24-32L-17-52L-9-50L0-74L9-50L17-52L24-32Q0-42-24-32Z", ink, **edge(accent, 2)),
        circle(4, accent, y=-48),
        path(petal(10, 32, 8), accent),
        mirrored(line("M8-4Q14-9 19-4", accent, 3)),
    )


def wings(ink, accent):
    plumes = (
        place(path(petal(0, length, 17), ink), 12, 12, turn=turn)
        for length, turn in ((44, 118), (56, 96), (68, 74), (78, 52))
    )
    return join(mirrored(plumes), place(path(BOLT, accent, **edge(accent, 4)), scale=0.9))


def alpha(ink, accent):
    return join(
        path(regular(74, 6), "none", **edge(accent, 5)),
        line("M34-28C24 10 10 30-10 30C-44 30-44-28-10-28C18-28 14 30 38 30", ink, 12),
    )


def trident(ink, accent):
    return join(
        line("M0-50V68M-34-34V-12Q-34 16 0 16T34-12V-34M-14 38H14", accent, 10),
        (path(f"M{x} {y}l13 24h-26Z", accent) for x, y in ((0, -74), (-34, -56), (34, -56))),
        mirrored(line("M28 44q9-10 18 0t16-6", ink, 5)),
    )


def shark(ink, accent):
    wave = "M-64 {}q11 12 21 0q11 12 21 0q11 12 22 0q11 12 21 0q11 12 21 0q11 12 22 0"
    return join(
        path("M-44 16C-34-26-2-56 40-60C22-36 22-8 40 16Z", ink),
        line(wave.format(20), accent, 9),
        place(line(wave.format(0), accent, 11), 0, 46, 0.7),
    )


def dolphin(ink, accent):
    body = (
        "M72 4L56-6C54-30 28-44 4-42C-4-52-14-58-26-56C-20-50-18-44-20-36C-44-24-56 2-52 28L-70 42C-60 46-50 44-44"
        " 40C-40 48-32 52-22 52L-38 26C-32 6-14-4 8-4C6 6 2 12-4 18C10 16 20 8 26-2C42 2 58 10 72 4Z"
    )
    return join(path(body, accent), circle(4, ink, 42, -15), line("M-6 50q10-12 20 0t20 0t18-8", ink, 6))


def turtle(ink, accent):
    return join(
        ellipse(13, 18, ink, y=-56),
        mirrored(
            place(path(petal(0, 48, 24), ink), 22, -26, turn=84), place(path(petal(0, 36, 20), ink), 18, 30, turn=140)
        ),
        ellipse(39, 46, accent, y=4),
        place([path(regular(19, 6), "none", **edge(ink, 4)), around(6, line("M0-19V-38", ink, 4))], y=4, squash=1.15),
    )


def starfish(ink, accent):
    return join(
        around(
            5,
            path("M-22-14C-12-34-12-56 2-72C12-74 8-40 24-16L0 10Z", accent, **edge(accent, 5)),
            (circle(size, ink, 0.5, y) for y, size in ((-18, 5), (-34, 4), (-48, 3))),
        )
    )


def stag(ink, accent):
    antler = "M8-18C20-30 44-36 46-64M22-28C18-40 20-52 26-62M38-40C48-40 58-44 62-52M21-46L10-56"
    return join(
        mirrored(line(antler, accent, 5), place(path(petal(0, 36, 18), ink), 14, -8, turn=76)),
        path("M0-22C26-22 24 4 18 20C14 34 14 58 0 58S-14 34-18 20C-24 4-26-22 0-22Z", ink),
        mirrored(line("M9 8L15 4", accent, 3)),
        ellipse(7, 5, accent, y=48),
    )
