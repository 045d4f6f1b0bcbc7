"""Motifs: geometry."""

from ..palette import RAINBOW, faded, lighter, mix
from ..shapes import beads, petal, regular, star, twinkle, wedge
from ..svg import around, circle, clipped, edge, join, line, path, place, ring


def grooves(ink, accent):
    return join(ring(68, ink, 7), ring(42, ink, 5), circle(14, accent))


def lathe(ink, accent):
    return join(around(24, line("M0-58V-72", ink, 6)), ring(44, accent, 9), circle(22, ink))


def honeycomb(ink, accent):
    cell = regular(25, 6)
    return join(path(cell, accent), around(6, place(path(cell, "none", **edge(ink, 6)), 50, 0, 0.92)))


def triangles(ink, accent):
    return join(
        path(regular(72, 3), "none", **edge(ink, 9)),
        place(path(regular(30, 3), accent), turn=180),
        around(3, place(path(regular(13, 3), accent), 0, -58), start=60),
    )


def wheel(ink, accent):
    return join(
        ring(69, ink, 8),
        around(24, path(petal(8, 67, 5), ink)),
        beads(24, 63, 3, ink, 7.5),
        circle(15, ink),
        circle(7, accent),
    )


def compass(ink, accent):
    def needle(length):
        return join(path(f"M0 0L-14-14L0 {-length}Z", ink), path(f"M0 0L14-14L0 {-length}Z", accent))

    return join(ring(46, ink, 3), around(4, needle(56), start=45), around(4, needle(76)))


def swirl(ink, accent):
    arm = "M0 0C-22-24-8-68 34-68C44-64 52-57 58-48C22-62-2-34 0 0Z"
    return join(around(3, path(arm, ink)), around(3, path(arm, accent), start=60), circle(9, ink))


def turbine(ink, accent):
    return join(
        around(9, path("M-4-22C-6-46 8-66 30-70L44-60C22-56 10-42 9-20Z", ink)), ring(20, accent, 7), circle(8, ink)
    )


def chevrons(ink, accent):
    chevron = "M-20-44H4L36 0L4 44H-20L12 0Z"
    return join(
        place(path(chevron, fill), x, 0, scale)
        for x, scale, fill in ((-46, 0.72, accent), (-12, 0.92, mix(ink, accent, 0.5)), (30, 1.1, ink))
    )


def chequers(ink, accent):
    squares = (
        path(f"M{column * 26 - 13} {row * 26 - 13}h26v26h-26Z", ink)
        for column in range(-3, 4)
        for row in range(-3, 4)
        if (column + row) % 2
    )
    return join(clipped(circle(70, ink), squares), ring(71, accent, 6))


def infinity(ink, accent):
    loop = "M0 0C18-36 60-36 60 0S18 36 0 0S-60-36-60 0S-18 36 0 0Z"
    return join(
        line(loop, faded(accent, 0.35), 26),
        line(loop, accent, 15),
        line(loop, ink, 7),
        around(2, place(path(twinkle(14), ink), y=-52)),
    )


def ripples(ink, accent):
    return join(
        ring(
            radius,
            colour,
            8,
            stroke_linecap="round",
            stroke_dasharray=f"{radius * 1.5} {radius * 0.594}",
            transform=f"rotate({radius * 3})",
        )
        for radius, colour in ((66, ink), (47, accent), (28, ink))
    ) + circle(10, accent)


def rainbow_rings(ink, accent):
    return join(
        (circle(76 - 10 * index, colour) for index, colour in enumerate(RAINBOW)),
        circle(16, ink),
        path(star(12), accent),
    )


def rainbow_wheel(ink, accent):
    slices = (place(path(wedge(100, 60), colour), turn=60 * index) for index, colour in enumerate(RAINBOW))
    return join(clipped(circle(54, ink), slices), ring(58, ink, 5), circle(22, accent))


def facets(ink, accent):
    shades = (0.55, 0.25, 0.0, 0.35)
    cuts = (place(path(wedge(74, 45), lighter(accent, shades[index % 4])), turn=45 * index) for index in range(8))
    return join(
        cuts,
        place(
            [
                around(8, line("M0-40V-74", ink, 2)),
                path(regular(74, 8), "none", **edge(ink, 4)),
                path(regular(42, 8), lighter(accent, 0.18), **edge(ink, 3)),
            ],
            turn=22.5,
        ),
        path(twinkle(24), ink),
    )


def marbling(ink, accent):
    veins = (
        "M-80-26C-44-52-30-4 2-30S44-30 62-62",
        "M-78 26C-44 2-26 44 6 14S52 14 82-14",
        "M-46 70C-24 44 6 68 24 44S56 44 72 36",
    )
    return join(
        clipped(
            circle(74, ink),
            (
                (line(vein, faded(accent, 0.35), 17), line(vein, accent, 5), place(line(vein, ink, 2.5), 3, 13))
                for vein in veins
            ),
        ),
        ring(74, ink, 4),
    )
