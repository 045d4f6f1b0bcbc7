"""Small coloured pictures for counters, rewards and prompts, each drawn in a square of 200 units."""

from .palette import (
    AMBER,
    BLUE,
    BRONZE,
    CRIMSON,
    GILT,
    GILT_ROUND,
    GOLD,
    GREEN,
    IVORY,
    NAVY,
    OCEAN,
    PLUM,
    RED,
    VIOLET,
    WHITE,
    darker,
    faded,
    lit,
)
from .shapes import BOLT, glint, star
from .svg import (
    around,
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
    rect,
    ring,
    shadow,
    text,
)
from .treasure import GOLD_EDGE, booster, closed_chest, coin, gem


def _gem():
    return join(gem(), glint(-46, -52, 24))


def _trophy():
    handle = "M46-60H76Q84-10 34 2"
    return join(
        mirrored(line(handle, "#8a4a06", 17), line(handle, GOLD, 11)),
        path("M-11 14H11Q10 44 32 56H-32Q-10 44-11 14Z", GILT_ROUND, **GOLD_EDGE),
        path("M-54-76H54C56-14 34 24 0 24S-56-14-54-76Z", GILT_ROUND, **GOLD_EDGE),
        rect(-60, -86, 120, 15, GILT, 7, **GOLD_EDGE),
        place(path(star(27), IVORY, **edge(BRONZE, 3)), y=-30),
        rect(-48, 54, 96, 32, lit("#70381a"), 7, **edge("#33170a", 3)),
        rect(-24, 63, 48, 14, GILT, 3),
    )


def _shield():
    outline = "M0-88Q36-66 74-68C80 10 56 62 0 90C-56 62-80 10-74-68Q-36-66 0-88Z"
    return join(
        path(outline, GILT, **GOLD_EDGE),
        place(
            [
                path(outline, linear(BLUE, OCEAN), **edge(NAVY, 4)),
                path("M0-88Q36-66 74-68C80 10 56 62 0 90Z", faded(NAVY, 0.28)),
            ],
            scale=0.8,
        ),
        place(path(star(34), IVORY, **edge(IVORY, 4)), y=-2),
    )


def _xp():
    """Blank in the middle, where the level is written."""
    return join(
        path(star(88, 70, 8), linear("#9adcff", OCEAN), **edge(NAVY, 14)),
        path(star(88, 70, 8), linear("#9adcff", OCEAN), **edge(BLUE, 6)),
        circle(58, linear(darker(OCEAN, 0.25), OCEAN), **edge(faded(WHITE, 0.7), 4)),
    )


def _hand():
    outline = (
        "M-14-82A14 14 0 0 1 14-82V-30C18-42 38-40 39-24C46-34 62-30 62-14C70-22 84-16 84-2V22C84 44 72 52 70 66"
        "H2C-6 48-26 36-46 4C-54-12-34-22-24-8L-14 6Z"
    )
    return join(
        path(outline, linear(WHITE, (0.5, WHITE), "#c9d8e6", to=(1, 1)), **edge("#1c3347", 5)),
        line("M14-30V-6M39-24V-2M62-14V2", "#1c3347", 4),
        rect(-4, 64, 80, 24, lit(AMBER), 8, **edge("#1c3347", 5)),
    )


def _gift():
    outline = edge(darker(CRIMSON, 0.5), 3)
    return join(
        rect(-66, -14, 132, 100, linear(RED, CRIMSON), 9, **outline),
        rect(-64, 0, 128, 12, faded(darker(CRIMSON), 0.5)),
        rect(-78, -38, 156, 38, lit(RED, 0.15), 9, **outline),
        rect(-15, -38, 30, 124, GILT, **GOLD_EDGE),
        mirrored(
            path("M0-40C14-92 62-96 60-62C58-42 24-38 0-40Z", GILT, **GOLD_EDGE),
            path("M12-46C24-68 44-74 44-62C42-52 26-47 12-46Z", BRONZE),
        ),
        rect(-14, -56, 28, 22, GILT, 9, **GOLD_EDGE),
    )


def crown():
    tips = ((-78, -34), (0, -62), (78, -34))
    return join(
        mirrored(path("M14 20L42-46L64 20Z", darker(AMBER, 0.2), **GOLD_EDGE)),
        path("M-64 50L-78-34L-36 4L0-62L36 4L78-34L64 50Z", GILT, **GOLD_EDGE),
        (circle(11, GILT, x, y, **GOLD_EDGE) for x, y in tips),
        rect(-70, 44, 140, 26, GILT_ROUND, 9, **GOLD_EDGE),
        path("M0-8L15 14L0 36L-15 14Z", lit(CRIMSON, 0.4), **GOLD_EDGE),
        circle(6, lit(GREEN), y=57),
        mirrored(circle(6, lit(OCEAN), 40, 57)),
    )


def _star():
    outline = star(86, 44)
    return place(
        [
            path(outline, BRONZE, **edge("#8a4a06", 16)),
            path(outline, GILT, **edge(GOLD, 9)),
            around(5, path("M0 0V-86L26-35.6Z", faded("#d47c0c", 0.4))),
            glint(-20, -30, 18),
        ],
        y=6,
    )


def _medal():
    return join(
        mirrored(path("M26-90H66L20-4L-16-14Z", lit(OCEAN), **edge(NAVY, 3)), path("M41-88H51L8-8L-2-10Z", WHITE)),
        place([path(star(96, 88, 20), AMBER, **GOLD_EDGE), place(coin(), scale=0.92)], y=30, scale=0.62),
    )


def _versus():
    def letters(fill, **outline):
        return group(text("VS", 104, fill, 38, **outline), transform="skewX(-10)")

    return join(
        path(star(94, 68, 12), linear(RED, CRIMSON), **edge(darker(CRIMSON), 3)),
        place(path(BOLT, faded(GOLD, 0.55)), scale=1.5),
        place(letters("#4a1206", **edge("#4a1206", 16)), y=3),
        letters(GILT, **edge(GOLD, 3)),
    )


def _no_ads():
    return join(
        circle(80, linear(WHITE, "#d5e0e8")),
        text("ADS", 60, NAVY, 22),
        line("M-54-54L54 54", faded(CRIMSON, 0.9), 13),
        ring(79, darker(CRIMSON, 0.4), 22),
        ring(79, linear(RED, CRIMSON), 17),
    )


def _video():
    holes = (rect(x, y, 16, 11, faded(WHITE, 0.85), 3) for x in range(-68, 60, 30) for y in (-60, 49))
    return join(
        rect(-88, -70, 176, 140, linear(PLUM, VIOLET), 22, **edge(darker(VIOLET, 0.5), 4)),
        holes,
        rect(-76, -40, 152, 80, faded(darker(VIOLET, 0.6), 0.6), 10),
        path("M-16-24L26 0L-16 24Z", WHITE, **edge(WHITE, 9)),
    )


ICONS = {
    "coin": coin,
    "gem": _gem,
    "trophy": _trophy,
    "shield": _shield,
    "xp": _xp,
    "booster": booster,
    "hand": _hand,
    "gift": _gift,
    "chest": closed_chest,
    "crown": crown,
    "star": _star,
    "medal": _medal,
    "versus": _versus,
    "no_ads": _no_ads,
    "video": _video,
}


def pictures():
    for name, icon in ICONS.items():
        yield f"ui/{name}", document(160, 160, group(icon(), filter=shadow(2.5, 1.5)), span=200)
