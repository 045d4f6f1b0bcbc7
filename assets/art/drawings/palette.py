"""The colours of assets/scenes/theme.xml, and the materials that the drawings share."""

from .svg import linear

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#02121a"
NIGHT = "#071d26"
TEAL = "#17545c"
CREAM = "#f6dcaa"
BROWN = "#4a2606"
GOLD = "#ffd869"
AMBER = "#f09b1c"
GREEN = "#4fd08a"
FOREST = "#1f9a5c"
BLUE = "#56b3f0"
OCEAN = "#2b6fd0"
PLUM = "#c07be8"
VIOLET = "#7a3fbf"
RED = "#ff6b5e"
CRIMSON = "#c2262e"

IVORY = "#fff8e6"
SILVER = "#cfdae3"
BRONZE = "#a85f08"
SAFFRON = "#ff8f1f"
PINK = "#f0569b"
NAVY = "#16296b"
AQUA = "#35d0d6"
RAINBOW = ("#f0443c", "#ff8f1f", "#ffd83b", "#3fc463", "#2f9bf0", "#8a4be0")


def mix(colour, other, share):
    channels = ((int(colour[at : at + 2], 16), int(other[at : at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(own + (far - own) * share):02x}" for own, far in channels)


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Towards a violet black, which keeps shadows from turning grey."""
    return mix(colour, "#14061a", share)


def faded(colour, opacity):
    return f"{colour}{round(opacity * 255):02x}"


def lit(colour, contrast=0.22):
    """The colour under light from above."""
    return linear(lighter(colour, contrast), colour, darker(colour, contrast))


GILT = linear("#fff3b8", (0.3, GOLD), (0.75, AMBER), "#d47c0c", to=(0.35, 1))
GILT_ROUND = linear("#c9780d", (0.25, "#fff0a8"), (0.5, GOLD), (0.8, AMBER), "#b9690a", to=(1, 0))
STEEL = linear(WHITE, (0.45, SILVER), "#7f93a6", to=(0.35, 1))
