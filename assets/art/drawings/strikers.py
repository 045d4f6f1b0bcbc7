"""The strikers' top faces, in the order of assets/data/strikers.json. They spin, so their light is symmetric."""

from . import motifs
from .palette import (
    AMBER,
    AQUA,
    BLACK,
    BLUE,
    CRIMSON,
    GOLD,
    IVORY,
    NAVY,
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
from .shapes import beads, star
from .svg import around, circle, clipped, document, join, line, linear, path, place, radial, ring

FACE_RADIUS = 79


def _plain(colour):
    return ring(89, faded(colour, 0.5), 2)


def _studded(colour):
    return beads(16, 89.5, 3.6, colour)


def _notched(colour):
    return around(8, path("M-12-99L-10-82H10L12-99Z", colour))


def _milled(colour):
    return around(40, line("M-2-84L2-95", faded(colour, 0.6), 2.4))


def _starred(colour):
    return around(10, place(path(star(6.5), colour), y=-89))


# Face colour, motif with its two colours, and the rim's colour and pattern.
STRIKERS = (
    ("#e9f7fb", motifs.daisy, "#1b86b0", AMBER, "#d5eef7", _plain),  # Fame
    ("#c4321c", motifs.elephant, GOLD, "#9c2410", GOLD, _studded),  # Ganesha
    (NAVY, motifs.moon, "#fff3c4", WHITE, SILVER, _starred),  # Moon
    ("#e8541a", motifs.sun, "#ffe27a", "#ffab2e", GOLD, _milled),  # Surya
    ("#e2558f", motifs.blossom, "#fff0f5", "#c2266b", "#ffd9e6", _studded),  # Blossom
    ("#123f8c", motifs.peacock_fan, "#1fb583", GOLD, GOLD, _studded),  # Peacock
    ("#1d2733", motifs.chevrons, "#d6ff4a", "#22b8a0", "#b6e63a", _notched),  # Velocity
    ("#f6efff", motifs.swirl, VIOLET, AQUA, PLUM, _milled),  # Swirl
    (IVORY, motifs.wheel, NAVY, IVORY, SAFFRON, _plain),  # Chakra
    ("#4a2a9c", motifs.wings, WHITE, GOLD, GOLD, _starred),  # God Speed
    ("#20242b", motifs.chequers, WHITE, SAFFRON, SAFFRON, _notched),  # Hustle
    ("#4d1766", motifs.orchid, "#fbe9ff", "#c238b8", "#e3bff5", _plain),  # Orchid
    (WHITE, motifs.rainbow_rings, WHITE, AMBER, "#f4f4fa", _plain),  # Rainbow
    ("#7cc8f5", motifs.mountains, WHITE, "#34599c", "#eaf5ff", _milled),  # Himalaya
    ("#177a86", motifs.pearls, WHITE, "#cdb4cf", "#f7e8ee", _plain),  # Perl
    ("#8e1420", motifs.alpha, WHITE, GOLD, SILVER, _notched),  # Alpha
    ("#2cb5c4", motifs.wind, WHITE, "#c5fbff", "#e0fbfc", _milled),  # Air
    ("#2f8ae6", motifs.clouds, WHITE, GOLD, "#bfe2ff", _starred),  # Akash
    ("#fff0f2", motifs.heart, "#e6274b", "#ff9db4", PINK, _studded),  # Heart
    ("#141c3a", motifs.laurel_star, "#fff0a8", AMBER, GOLD, _milled),  # Prime Star
    ("#0c4a4a", motifs.triangles, "#6ff5d2", WHITE, SILVER, _studded),  # Delta
    ("#1c0f3d", motifs.infinity, WHITE, "#d65cff", "#9a6bf0", _starred),  # Infinity
    (CRIMSON, motifs.turbine, WHITE, GOLD, "#e9edf2", _notched),  # Rush
    ("#12386b", motifs.roundel, GOLD, "#12386b", IVORY, _milled),  # Captain
    ("#ffd21f", motifs.sunburst, "#fffbe0", "#f08c0a", "#ffe970", _plain),  # Yellow
    ("#9c1468", motifs.sequins, WHITE, "#ffc247", GOLD, _starred),  # Glitz
    ("#07452f", motifs.facets, "#dcffee", "#0fa864", GOLD, _notched),  # Emerland
    ("#4d5b6b", motifs.orbits, "#eef5fb", RED, SILVER, _plain),  # Mercury
    ("#2b0f0c", motifs.fire_bolt, "#fff3a0", "#ff6a1a", "#f0521f", _milled),  # Fire Bolt
    (OCEAN, motifs.ripples, WHITE, lighter(BLUE), BLUE, _studded),  # Blue
)


def striker(number):
    """Of radius 100."""
    return striker_of(STRIKERS[number])


def striker_of(design):
    """A striker of the form of the entries of STRIKERS."""
    face, motif, ink, accent, rim, pattern = design
    polish = linear(lighter(rim, 0.55), darker(rim, 0.14), rim, darker(rim, 0.14), lighter(rim, 0.55), to=(1, 1))
    enamel = circle(FACE_RADIUS, radial(lighter(face, 0.18), (0.6, face), darker(face, 0.16)))
    glaze = radial((0.8, faded(BLACK, 0)), faded(BLACK, 0.2))
    return join(
        circle(100, polish),
        pattern(darker(face, 0.12)),
        enamel,
        clipped(circle(FACE_RADIUS, WHITE), place(motif(ink, accent), scale=0.96)),
        circle(FACE_RADIUS, glaze),
        ring(FACE_RADIUS, darker(rim, 0.45), 1.8),
        ring(FACE_RADIUS + 2, faded(WHITE, 0.6), 1.5),
        ring(98.6, darker(rim, 0.35), 2.8),
    )


def pictures():
    for number in range(len(STRIKERS)):
        yield f"strikers/{number:02}", document(128, 128, striker(number), span=200)
