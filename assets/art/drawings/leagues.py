"""The ten leagues' emblems, by league id (assets/data/leagues.json). A shield in the league's colour, rimmed in
bronze, silver or gold by its third of the ladder; stars count the league's place within its third, and wings, a
laurel and a crown mark the top leagues."""

from .palette import AMBER, GILT, GOLD, IVORY, STEEL, WHITE, darker, faded, lighter, lit
from .shapes import glint, petal, star
from .svg import circle, document, edge, join, line, linear, mirrored, path, place, polar, radial

SHIELD = "M0-78C22-68 44-66 62-70V-12C62 32 36 60 0 80C-36 60-62 32-62-12V-70C-44-66-22-68 0-78Z"

BRONZE_RIM = (linear("#ffd3a1", (0.45, "#c87a34"), "#6e3a0e", to=(0.35, 1)), "#4a2606")
SILVER_RIM = (STEEL, "#3f5163")
GOLD_RIM = (GILT, "#8a4a06")

# By league id: the field's colour, the rim, the stars above the centre, and the marks of the top leagues.
LEAGUES = {
    1: ("#6f8796", BRONZE_RIM, 1, ()),
    2: ("#2f9a5a", BRONZE_RIM, 2, ()),
    3: ("#2f7fd0", BRONZE_RIM, 3, ()),
    4: ("#1f5aa8", SILVER_RIM, 1, ()),
    5: ("#a156d6", SILVER_RIM, 2, ()),
    6: ("#6a34b0", SILVER_RIM, 3, ()),
    7: ("#e08a12", GOLD_RIM, 1, ("wings",)),
    8: ("#d8443a", GOLD_RIM, 2, ("wings",)),
    9: ("#a8162a", GOLD_RIM, 3, ("wings", "laurel")),
    10: ("#241a5c", GOLD_RIM, 3, ("wings", "laurel", "crown")),
}


def _wings(paint, outline):
    plumes = (
        place(path(petal(0, length, 12), paint, **edge(outline, 2.5)), 46, -6 + 6 * index, turn=turn)
        for index, (length, turn) in enumerate(((68, 24), (64, 42), (58, 60), (50, 78), (40, 96)))
    )
    return mirrored(plumes)


def _laurel():
    radius = 84
    leaf = path(petal(0, 22, 7), linear("#a6ec8c", "#2f8a3c"), **edge("#1c4f24", 1.5))
    leaves = (place(leaf, *polar(radius, angle), turn=angle + 65) for angle in range(196, 300, 17))
    stem = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in (polar(radius, angle) for angle in range(190, 290, 4)))
    return mirrored(line(stem, "#2f6a2c", 4), leaves)


def _crown():
    outline = "M-34 0L-40-30L-20-14L0-38L20-14L40-30L34 0Z"
    return join(
        path(outline, GILT, **edge("#8a4a06", 3)),
        path("M-34 0H34V8H-34Z", lit(AMBER), **edge("#8a4a06", 3)),
        circle(5, "#ff4d6d", y=-18, **edge("#6a0e1e", 1.5)),
        (circle(3.5, IVORY, x=x, y=y) for x, y in ((-40, -30), (0, -38), (40, -30))),
    )


def _stars(count):
    spread = 22
    return join(
        place(path(star(11), IVORY, **edge(darker(GOLD, 0.45), 2)), x=spread * (index - (count - 1) / 2), y=-44)
        for index in range(count)
    )


def _centre(colour):
    """A carrom piece seen from above: the mark every league plays for."""
    return join(
        circle(27, darker(colour, 0.45), y=4),
        circle(27, radial(lighter(colour, 0.7), IVORY, reach=0.7), **edge(darker(colour, 0.35), 3)),
        circle(18, "none", **edge(faded(darker(colour, 0.3), 0.55), 2.5)),
        path(star(11, 5, 8), darker(colour, 0.25)),
    )


def emblem(league):
    colour, (rim, outline), stars, marks = LEAGUES[league]
    shield = join(
        _wings(lit(GOLD, 0.3), "#8a4a06") if "wings" in marks else "",
        _laurel() if "laurel" in marks else "",
        place(path(SHIELD, outline), y=4),
        path(SHIELD, rim, **edge(outline, 3)),
        place(path(SHIELD, radial(lighter(colour, 0.35), colour, darker(colour, 0.35), reach=0.75)), scale=0.84, y=-2),
        place(path(SHIELD, "none", **edge(faded(WHITE, 0.35), 2)), scale=0.84, y=-2),
        _stars(stars),
        place(_centre(colour), y=12),
        glint(-36, -6, 9),
    )
    if "crown" not in marks:
        return shield
    return join(place(shield, y=10, scale=0.9), place(_crown(), y=-64, scale=0.85))


def pictures():
    for league in LEAGUES:
        yield f"leagues/{league:02}", document(200, 200, emblem(league), span=200)
