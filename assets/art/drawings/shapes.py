"""Outlines and small ornaments that many drawings use. Outlines point up."""

from .palette import WHITE, faded
from .svg import around, circle, path, place, polar, polygon, polyline, radial

HEART = "M0 46C-22 28-52 8-52-18C-52-48-14-54 0-26C14-54 52-48 52-18C52 8 22 28 0 46Z"
BOLT = "M16-62L-36 10H-6L-16 62L36-14H6Z"
FLAME = "M2-62C8-34 40-22 40 16C40 42 20 56 0 56S-40 42-40 16C-40 0-32-12-22-22C-20-10-16-6-12-4C-18-28-12-48 2-62Z"
CRESCENT = "M18-57A60 60 0 1 0 55 24A48 48 0 0 1 18-57Z"


def star(outer, inner=None, points=5):
    inner = inner or outer * 0.46
    return polygon(polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points))


def regular(radius, sides):
    return polygon(polar(radius, 360 * index / sides) for index in range(sides))


def petal(near, far, width):
    """Pointed at both ends, which lie `near` and `far` from the origin."""
    middle = -(near + far) / 2
    return f"M0 {-near}Q{width} {middle} 0 {-far}Q{-width} {middle} 0 {-near}Z"


def lotus_petal(near, far, width):
    """Full at the shoulders, with a drawn-out tip."""
    low, high = -(near + (far - near) * 0.4), -(near + (far - near) * 0.78)
    side = width * 0.3
    return f"M0 {-near}C{width * 1.3} {low} {side} {high} 0 {-far}C{-side} {high} {-width * 1.3} {low} 0 {-near}Z"


def wedge(radius, angle):
    return polygon([(0, 0), polar(radius, -angle / 2), polar(radius, angle / 2)])


def spiral(near, far, sweep):
    steps = 48
    return polyline(polar(near + (far - near) * step / steps, sweep * step / steps) for step in range(steps + 1))


def twinkle(radius):
    waist = radius * 0.12
    return (
        f"M0 {-radius}Q{waist} {-waist} {radius} 0Q{waist} {waist} 0 {radius}"
        f"Q{-waist} {waist} {-radius} 0Q{-waist} {-waist} 0 {-radius}Z"
    )


def beads(count, radius, size, fill, start=0):
    return around(count, circle(size, fill, y=-radius), start=start)


def halo(radius, colour, strength=1.0):
    """A soft dot of light, which fades to nothing without a visible edge."""
    steps = 10
    return circle(
        radius, radial(*(faded(colour, strength * (1 - (step / steps) ** 2) ** 3) for step in range(steps + 1)))
    )


def glint(x, y, radius):
    return place([halo(radius, WHITE, 0.55), path(twinkle(radius), WHITE)], x, y)
