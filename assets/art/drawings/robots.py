"""The computer's three portraits, from the gentlest to the fiercest."""

from .avatars import SHOULDERS, backdrop
from .palette import AQUA, BLUE, GILT, GOLD, GREEN, RED, STEEL, WHITE, darker, faded, lit
from .svg import blur, circle, document, edge, ellipse, group, join, line, linear, mirrored, path, rect

SCREEN = linear("#16303f", "#060f18")
SEAM = "#33465a"


def _glowing(*drawings):
    return join(group(*drawings, filter=blur(3)), *drawings)


def _body(shell, light):
    return join(
        rect(-15, 30, 30, 34, SEAM),
        line("M-14 46H14M-14 52H14", faded(WHITE, 0.3), 2),
        path(SHOULDERS, shell),
        mirrored(line("M46 68Q38 84 42 102", faded(SEAM, 0.5), 2.5)),
        circle(12, SCREEN, y=80),
        _glowing(circle(6, light, y=80)),
    )


def _friendly():
    return join(
        backdrop(GREEN),
        _body(STEEL, GREEN),
        line("M0-52V-72", SEAM, 4),
        _glowing(circle(8, GOLD, y=-76)),
        mirrored(rect(48, -20, 15, 34, lit("#1f9a5c"), 7)),
        rect(-54, -56, 108, 96, STEEL, 42),
        rect(-43, -38, 86, 64, SCREEN, 28),
        line("M-28-46Q-12-51 4-50", WHITE, 3),
        _glowing(mirrored(line("M10-7Q18-22 27-7", "#8fffc4", 6)), line("M-12 8Q0 19 12 8", "#8fffc4", 4.5)),
    )


def _keen():
    shell = lit("#3f7fe0", 0.35)
    return join(
        backdrop(BLUE),
        _body(shell, AQUA),
        mirrored(line("M56-14L62-62", SEAM, 4), circle(6, GOLD, 62, -64), rect(46, -24, 17, 40, STEEL, 5)),
        rect(-22, -68, 44, 16, STEEL, 5),
        rect(-52, -58, 104, 100, shell, 20),
        rect(-43, -38, 86, 42, SCREEN, 21),
        _glowing(mirrored(circle(11, "none", 20, -17, **edge("#8ff7ff", 4)), circle(4, WHITE, 20, -17))),
        rect(-24, 15, 48, 16, STEEL, 6),
        line("M-12 17V29M0 17V29M12 17V29", SEAM, 2),
    )


def _fierce():
    shell = lit("#465062", 0.35)
    return join(
        backdrop(RED),
        _body(shell, RED),
        mirrored(path("M42-6L66-22L70-74L44-42Z", GILT)),
        path("M0-66L40-54L54-18L42 22L16 46H-16L-42 22L-54-18L-40-54Z", shell, **edge(darker(SEAM), 2)),
        path("M-44-30L0-16L44-30L38 2L0 12L-38 2Z", SCREEN),
        path("M0-80L12-56L0-26L-12-56Z", GILT),
        _glowing(mirrored(path("M8-9L36-19L32-4L12 0Z", "#ff5a46")), mirrored(ellipse(4, 3, "#fff0c4", 23, -8))),
        line("M-14 22L-10 34M0 24V37M14 22L10 34", darker(SEAM, 0.6), 4),
    )


def pictures():
    for number, robot in enumerate((_friendly, _keen, _fierce)):
        yield f"computers/{number:02}", document(160, 160, robot(), span=200)
