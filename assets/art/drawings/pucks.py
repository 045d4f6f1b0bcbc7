"""The puck sets' top faces, in the order of assets/data/pucks.json.

Whatever the set, a piece's side must be plain at a glance: the body keeps its colour, and only the inlay varies.
"""

from . import motifs
from .palette import GOLD, darker, faded, lighter, mix
from .svg import circle, document, join, place, radial, ring, shadow

# The body's highlight, colour and shade.
BODIES = {
    "white": ("#ffffff", "#fbf3df", "#c9b48c"),
    "black": ("#625c5a", "#292524", "#0c0a0a"),
    "queen": ("#ff8a7a", "#e0302f", "#8e0f16"),
}

# A motif and the colour of its inlay.
SETS = (
    (motifs.grooves, "#b39a6b"),  # White
    (motifs.lathe, "#7d8591"),  # Black
    (motifs.marbling, "#4f9aa8"),  # Marble
    (motifs.mandala, "#f08018"),  # Indie
    (motifs.honeycomb, "#e8a013"),  # Hexa
    (motifs.ringed_star, "#1fa85c"),  # Green Star
    (motifs.compass, "#5d6b85"),  # Altire Black
    (motifs.seed_bead, "#c26a24"),  # Rudra
    (motifs.galaxy, "#8f55e6"),  # Galaxy
    (motifs.star_circle, "#e8a013"),  # Stars
    (motifs.six_star, "#3d8df0"),  # Rigel
    (motifs.ringed_planet, "#dd9a3c"),  # Satern
    (motifs.rainbow_wheel, "#a08cc4"),  # Pride
    (motifs.shark, "#2d8fd6"),  # Shark
    (motifs.turtle, "#3fa35a"),  # Turtle
    (motifs.nested_star, "#f0569b"),  # Pink Star
    (motifs.eight_star, "#93a7bd"),  # Altire White
    (motifs.bolt, "#f5b000"),  # Lightning
    (motifs.swirl, "#a283d9"),  # Haze
    (motifs.laurel_star, "#cf9a22"),  # Primo
    (motifs.sparkles, "#1fb8c4"),  # Sparkle
    (motifs.dolphin, "#2ba3e6"),  # Dolphin
    (motifs.cratered_planet, "#d9773d"),  # Mars
    (motifs.trident, "#2f7fe0"),  # Neptune
    (motifs.starfish, "#f58a45"),  # Star Fish
    (motifs.hearts, "#f05a8c"),  # Hearts
    (motifs.cut_star, "#f0ab18"),  # Big Star
    (motifs.ripples, "#2b6fd0"),  # Blue
    (motifs.feather, "#1fae9a"),  # Feather
    (motifs.three_feathers, "#b060d9"),  # Feather
)


def _inlay_colours(side, inlay):
    if side == "white":
        return darker(inlay, 0.22), mix(inlay, "#fbf3df", 0.12)
    if side == "black":
        return mix(lighter(inlay, 0.4), "#292524", 0.3), mix(inlay, "#292524", 0.18)
    return "#fff0dc", mix(GOLD, "#e0302f", 0.12)


def puck(side, number=0):
    """Of radius 100: a turned disc with a raised lip around a shallow dish."""
    return puck_of(side, SETS[number])


def puck_of(side, design):
    """A piece of a set of the form of the entries of SETS."""
    light, body, shade = BODIES[side]
    motif, inlay = design
    turned = radial(
        mix(body, light, 0.45),
        (0.62, body),
        (0.76, mix(body, shade, 0.55)),
        (0.8, body),
        (0.87, light),
        (0.94, body),
        shade,
    )
    return join(
        circle(100, turned),
        place(motif(*_inlay_colours(side, inlay)), scale=0.88),
        ring(98.5, faded(darker(shade, 0.25), 0.7), 3),
    )


def puck_set(number):
    """The three faces in a heap, each with its edge showing below."""
    return puck_set_of(SETS[number])


def puck_set_of(design):
    def standing(side, x, y):
        edge = circle(100, darker(BODIES[side][2], 0.2), y=16, filter=shadow(6, 6))
        return place(join(edge, puck_of(side, design)), x, y)

    return join(standing("queen", 0, -88), standing("black", 98, 62), standing("white", -98, 62))


def pictures():
    for number in range(len(SETS)):
        yield f"pucks/{number:02}_set", document(220, 220, puck_set(number), span=420)
        for side in BODIES:
            yield f"pucks/{number:02}_{side}", document(128, 128, puck(side, number), span=200)
