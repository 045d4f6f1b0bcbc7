"""The backdrop, and lights that are white so that scenes can tint them."""

from .palette import NIGHT, TEAL, WHITE, faded
from .shapes import glint, halo, twinkle, wedge
from .svg import circle, clipped, document, join, noise, path, place, radial, rect


def _backdrop(width, height):
    # Noise of about one step of brightness hides the bands that so slow a gradient would show.
    dither = noise(1.7, "1.6 0 0 0 -.7  1.6 0 0 0 -.55  1.6 0 0 0 -.52  0 0 0 0 .035", octaves=1)
    area = (-width / 2, -height / 2, width, height)
    return document(
        width,
        height,
        rect(*area, radial(TEAL, NIGHT, centre=(0.5, 0.45), reach=0.8)),
        rect(*area, WHITE, filter=dither),
    )


def _rays():
    fade = circle(256, radial(WHITE, (0.35, faded(WHITE, 0.6)), (0.7, faded(WHITE, 0.18)), faded(WHITE, 0)))
    beams = (path(wedge(270, 13), WHITE, transform=f"rotate({angle})") for angle in range(0, 360, 24))
    return join(clipped(join(beams), fade), halo(170, WHITE, 0.6))


def pictures():
    yield "ui/backdrop", _backdrop(360, 640)
    yield "ui/rays", document(512, 512, _rays())
    yield "ui/glow", document(128, 128, halo(64, WHITE))
    yield "ui/sparkle", document(64, 64, glint(0, 0, 31), place(path(twinkle(20), faded(WHITE, 0.6)), turn=45))
