"""SVG as text. A drawing is a string of elements around the origin, with y down and angles in degrees clockwise.

Gradients, clips and filters are named after their content, and `document` includes those that a drawing refers to,
so drawings can be nested in each other freely.
"""

import hashlib
import math
import re

_definitions = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def element(tag, *children, **attributes):
    listed = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{_value(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{listed}>{join(*children)}</{tag}>"


def join(*drawings):
    """One drawing from many, the last on top. Each is a string or an iterable of drawings."""
    return "".join(drawing if isinstance(drawing, str) else join(*drawing) for drawing in drawings)


def define(tag, *children, **attributes):
    content = join(*children)
    name = "d" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _definitions_used_by(drawing):
    used = {}
    for name in dict.fromkeys(re.findall(r"url\(#(\w+)\)", drawing)):
        used |= _definitions_used_by(_definitions[name]) | {name: _definitions[name]}
    return used


def document(width, height, *drawings, span=None):
    """A picture of the given size in design units. The origin is its centre; its width shows `span` drawing units."""
    body = join(*drawings)
    across = span or width
    down = across * height / width
    return element(
        "svg",
        element("defs", _definitions_used_by(body).values()),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{-across / 2:g} {-down / 2:g} {across:g} {down:g}",
    )


# Paints and filters


def _stops(stops):
    """Each stop is a colour, spaced evenly, or a pair of an offset and a colour."""
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield element("stop", offset=offset, stop_color=colour)


def linear(*stops, to=(0, 1)):
    return define("linearGradient", _stops(stops), x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=reach)


def blur(deviation):
    return define("filter", element("feGaussianBlur", stdDeviation=deviation), x=-0.5, y=-0.5, width=2, height=2)


def shadow(drop, softness):
    return define(
        "filter",
        element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness),
        element("feOffset", dy=drop),
        element("feComponentTransfer", element("feFuncA", type="linear", slope=0.45), result="shade"),
        element("feComposite", in_="SourceGraphic", in2="shade"),
        x=-0.3,
        y=-0.3,
        width=1.6,
        height=1.6,
        color_interpolation_filters="sRGB",
    )


def noise(frequency, matrix, octaves=3, seed=0):
    """Replaces a shape with noise of its outline, coloured by an feColorMatrix."""
    return define(
        "filter",
        element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed),
        element("feColorMatrix", values=matrix),
        element("feComposite", in2="SourceAlpha", operator="in"),
        x=0,
        y=0,
        width=1,
        height=1,
        color_interpolation_filters="sRGB",
    )


# Shapes


def edge(colour, width):
    """The attributes that outline a shape."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def circle(radius, fill, x=0, y=0, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(radius, colour, width, x=0, y=0, **attributes):
    return circle(radius, "none", x, y, stroke=colour, stroke_width=width, **attributes)


def ellipse(rx, ry, fill, x=0, y=0, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(left, top, width, height, fill, corner=0, **attributes):
    return element("rect", x=left, y=top, width=width, height=height, rx=corner, fill=fill, **attributes)


def square(half, fill, corner=0, **attributes):
    return rect(-half, -half, 2 * half, 2 * half, fill, corner, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", **edge(colour, width), **attributes)


def text(words, size, fill, y=0, **attributes):
    """Bold, centred on x = 0, with its baseline at `y`."""
    return element(
        "text",
        words,
        y=y,
        font_family="Noto Sans",
        font_weight=700,
        font_size=size,
        text_anchor="middle",
        fill=fill,
        **attributes,
    )


# Arrangement


def group(*drawings, **attributes):
    return element("g", *drawings, **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0, squash=1):
    """Turns, then scales, then moves. `squash` scales the height further, as if the drawing lay on a table."""
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) scale({scale:g} {scale * squash:g}) rotate({turn:g})")


def clipped(shape, *drawings):
    return group(*drawings, clip_path=define("clipPath", shape))


def around(count, *drawings, start=0):
    drawing = join(*drawings)
    return join(group(drawing, transform=f"rotate({start + 360 * index / count:g})") for index in range(count))


def mirrored(*drawings):
    """The drawing and its mirror image across x = 0."""
    drawing = join(*drawings)
    return drawing + group(drawing, transform="scale(-1 1)")


def polar(radius, angle):
    """Angle 0 is straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"
