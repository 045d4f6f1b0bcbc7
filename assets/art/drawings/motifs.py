"""Emblems for discs and board centres. Each fills a circle of radius 75, in a main colour and an accent."""

import random

from .palette import INK, IVORY, RAINBOW, faded, lighter, mix
from .shapes import BOLT, CRESCENT, FLAME, HEART, beads, halo, lotus_petal, petal, regular, spiral, star, twinkle, wedge
from .svg import around, circle, clipped, edge, ellipse, join, line, mirrored, path, place, polar, ring

# Geometry


def grooves(ink, accent):
    return join(ring(68, ink, 7), ring(42, ink, 5), circle(14, accent))


def lathe(ink, accent):
    return join(around(24, line("M0-58V-72", ink, 6)), ring(44, accent, 9), circle(22, ink))


def honeycomb(ink, accent):
    cell = regular(25, 6)
    return join(path(cell, accent), around(6, place(path(cell, "none", **edge(ink, 6)), 50, 0, 0.92)))


def triangles(ink, accent):
    return join(path(regular(72, 3), "none", **edge(ink, 9)), place(path(regular(30, 3), accent), turn=180),
                around(3, place(path(regular(13, 3), accent), 0, -58), start=60))


def wheel(ink, accent):
    return join(ring(69, ink, 8), around(24, path(petal(8, 67, 5), ink)), beads(24, 63, 3, ink, 7.5),
                circle(15, ink), circle(7, accent))


def compass(ink, accent):
    def needle(length):
        return join(path(f"M0 0L-14-14L0 {-length}Z", ink), path(f"M0 0L14-14L0 {-length}Z", accent))
    return join(ring(46, ink, 3), around(4, needle(56), start=45), around(4, needle(76)))


def swirl(ink, accent):
    arm = "M0 0C-22-24-8-68 34-68C44-64 52-57 58-48C22-62-2-34 0 0Z"
    return join(around(3, path(arm, ink)), around(3, path(arm, accent), start=60), circle(9, ink))


def turbine(ink, accent):
    return join(around(9, path("M-4-22C-6-46 8-66 30-70L44-60C22-56 10-42 9-20Z", ink)), ring(20, accent, 7),
                circle(8, ink))


def chevrons(ink, accent):
    chevron = "M-20-44H4L36 0L4 44H-20L12 0Z"
    return join(place(path(chevron, fill), x, 0, scale) for x, scale, fill in
                ((-46, 0.72, accent), (-12, 0.92, mix(ink, accent, 0.5)), (30, 1.1, ink)))


def chequers(ink, accent):
    squares = (path(f"M{column * 26 - 13} {row * 26 - 13}h26v26h-26Z", ink)
               for column in range(-3, 4) for row in range(-3, 4) if (column + row) % 2)
    return join(clipped(circle(70, ink), squares), ring(71, accent, 6))


def infinity(ink, accent):
    loop = "M0 0C18-36 60-36 60 0S18 36 0 0S-60-36-60 0S-18 36 0 0Z"
    return join(line(loop, faded(accent, 0.35), 26), line(loop, accent, 15), line(loop, ink, 7),
                around(2, place(path(twinkle(14), ink), y=-52)))


def ripples(ink, accent):
    return join(ring(radius, colour, 8, stroke_linecap="round", stroke_dasharray=f"{radius * 1.5} {radius * 0.594}",
                     transform=f"rotate({radius * 3})")
                for radius, colour in ((66, ink), (47, accent), (28, ink))) + circle(10, accent)


def rainbow_rings(ink, accent):
    return join((circle(76 - 10 * index, colour) for index, colour in enumerate(RAINBOW)), circle(16, ink),
                path(star(12), accent))


def rainbow_wheel(ink, accent):
    slices = (place(path(wedge(100, 60), colour), turn=60 * index) for index, colour in enumerate(RAINBOW))
    return join(clipped(circle(54, ink), slices), ring(58, ink, 5), circle(22, accent))


def facets(ink, accent):
    shades = (0.55, 0.25, 0.0, 0.35)
    cuts = (place(path(wedge(74, 45), lighter(accent, shades[index % 4])), turn=45 * index) for index in range(8))
    return join(cuts, place([around(8, line("M0-40V-74", ink, 2)), path(regular(74, 8), "none", **edge(ink, 4)),
                             path(regular(42, 8), lighter(accent, 0.18), **edge(ink, 3))], turn=22.5),
                path(twinkle(24), ink))


def marbling(ink, accent):
    veins = ("M-80-26C-44-52-30-4 2-30S44-30 62-62", "M-78 26C-44 2-26 44 6 14S52 14 82-14",
             "M-46 70C-24 44 6 68 24 44S56 44 72 36")
    return join(clipped(circle(74, ink), ((line(vein, faded(accent, 0.35), 17), line(vein, accent, 5),
                                           place(line(vein, ink, 2.5), 3, 13)) for vein in veins)), ring(74, ink, 4))


# Stars and skies


def cut_star(ink, accent):
    inner = polar(32, 36)
    half = f"M0 0V-74L{inner[0]:.1f} {inner[1]:.1f}Z"
    return join(path(star(74, 32), ink, **edge(ink, 2)), around(5, path(half, accent)))


def ringed_star(ink, accent):
    return join(ring(68, accent, 8), path(star(54), accent, **edge(accent, 4)), path(star(24), ink))


def nested_star(ink, accent):
    return join(path(star(66, 36), "none", **edge(accent, 9)), path(star(28, 15), ink), beads(5, 62, 7, ink, 36))


def star_circle(ink, accent):
    return join(around(7, place(path(star(19), accent), y=-55)), path(star(28), ink))


def six_star(ink, accent):
    return join(path(star(74, 26, 6), ink), place(path(star(54, 20, 6), accent), turn=30), circle(11, ink))


def eight_star(ink, accent):
    return join(path(star(74, 54, 8), "none", **edge(ink, 6)), path(star(46, 22, 8), accent), circle(9, ink))


def laurel_star(ink, accent):
    leaves = (place(place([place(path(petal(0, 24, 10), accent), turn=turn) for turn in (-32, 26)], -61, 0), turn=angle)
              for angle in range(-78, 60, 18))
    return join(mirrored(leaves), place(cut_star(ink, accent), scale=0.6))


def roundel(ink, accent):
    return join(around(8, line("M0-20V-62", ink, 7), circle(7, ink, y=-68)), ring(46, ink, 12), ring(46, accent, 3),
                circle(20, ink), circle(9, accent))


def sparkles(ink, accent):
    return join(path(twinkle(66), accent), around(4, place(path(twinkle(21), ink), y=-53, turn=45), start=45))


def sequins(ink, accent):
    return join(beads(16, 65, 9, accent), beads(16, 65, 4, ink), around(8, path(petal(30, 54, 14), ink)),
                path(twinkle(32), ink), place(path(twinkle(22), accent), turn=45))


def sun(ink, accent):
    return join(around(12, path("M-7-38Q-12-52 0-58Q6-64 2-75Q16-60 9-51Q5-46 8-38Z", ink)),
                around(12, path("M-4-38L0-58L4-38Z", accent), start=17), circle(35, ink), ring(28, accent, 3),
                path(star(20, 11, 8), accent))


def sunburst(ink, accent):
    return join(around(12, path(wedge(74, 15), accent)), circle(36, ink), ring(25, accent, 5), circle(10, accent))


def moon(ink, accent):
    stars = ((26, -12, 18), (50, -34, 9), (-2, -24, 6), (52, 4, 5))
    return join(halo(90, ink, 0.3), place(path(CRESCENT, ink), -4, 2),
                (circle(size, faded(INK, 0.14), x, y) for x, y, size in ((-44, 6, 8), (-20, 40, 6), (-38, -24, 4))),
                (place(path(twinkle(size), accent), x, y) for x, y, size in stars))


def galaxy(ink, accent):
    chance = random.Random(8)
    dust = [circle(chance.uniform(1.5, 3.5), ink, *polar(chance.uniform(30, 74), 22 * index)) for index in range(16)]
    return join(halo(80, accent, 0.6), around(2, line(spiral(6, 66, 400), accent, 11), line(spiral(6, 66, 400), ink, 3)),
                dust, circle(13, ink))


def ringed_planet(ink, accent):
    return place([ellipse(70, 21, "none", **edge(ink, 8)), circle(42, accent),
                  line("M-34-20Q0-10 34-20", faded(IVORY, 0.5), 6), line("M-70 0A70 21 0 0 0 70 0", ink, 8)], turn=-24)


def cratered_planet(ink, accent):
    craters = ((-18, -18, 13), (22, 4, 9), (-8, 26, 8), (16, -30, 5), (-34, 10, 4))
    return join(ring(69, ink, 4), circle(52, accent), circle(9, ink, *polar(69, 50)),
                (circle(size, faded(INK, 0.3), x, y, **edge(lighter(accent), 2)) for x, y, size in craters))


def orbits(ink, accent):
    return join(around(3, ellipse(70, 26, "none", **edge(ink, 5)), start=30), circle(16, accent),
                beads(3, 69, 8, accent))


def clouds(ink, accent):
    cloud = path("M-36 18A17 17 0 0 1-32-15A25 25 0 0 1 14-22A20 20 0 0 1 34 18Z", ink)
    return join(place(sunburst(accent, accent), 16, -18, 0.62), place(cloud, 34, 34, 0.6), place(cloud, -16, 18, 1.05))


def wind(ink, accent):
    return join(line("M-58-16H14A19 19 0 1 0-4-40", ink, 10), line("M-66 6H44A17 17 0 1 0 34-25", accent, 10),
                line("M-50 28H16A16 16 0 1 1 1 50", ink, 10))


def mountains(ink, accent):
    return join(circle(16, "#ffd869", 38, -40), path("M-4 60L42-10L100 70Z", lighter(accent)),
                path("M-100 76L-10-56L84 76V100H-100Z", accent), path("M-10-56L84 76V100H10L-16 10Z", faded(INK, 0.25)),
                path("M-10-56L22-11L6-18L-4 0L-18-18L-39-13Z", ink), path("M42-10L56 9L44 5L35 8L32 4Z", ink))


def bolt(ink, accent):
    return join(ring(66, ink, 6, stroke_dasharray="168 39.3", transform="rotate(-55)"),
                place(path(BOLT, accent, **edge(accent, 4)), scale=1.12))


def fire_bolt(ink, accent):
    return join(around(10, place(path(FLAME, faded(accent, 0.55)), y=-64, scale=0.26)),
                place(path(FLAME, accent), scale=0.95), place(path(BOLT, ink), 0, 13, 0.58))


# Flowers and ornament


def daisy(ink, accent):
    return join(ring(71, ink, 3), around(8, path(petal(14, 66, 25), ink)), beads(8, 56, 5, accent, 22.5),
                circle(11, accent))


def blossom(ink, accent):
    leaf = "M0-6C-40-28-32-66-9-72L0-62L9-72C32-66 40-28 0-6Z"
    return join(around(5, path(leaf, ink), path(petal(6, 48, 14), faded(accent, 0.35))),
                around(10, line("M0 0V-24", accent, 2), circle(3.5, accent, y=-26)), circle(10, accent))


def orchid(ink, accent):
    return join(around(3, path(lotus_petal(0, 75, 34), lighter(accent, 0.45))),
                around(3, ellipse(27, 34, ink, y=-36), (place(line("M0-12V-52", faded(accent, 0.6), 2), turn=turn)
                                                        for turn in (-15, 0, 15)), start=60),
                around(3, ellipse(11, 15, accent, y=-13)), circle(8, "#ffd869"))


def lotus(ink, accent):
    outline = edge(lighter(accent, 0.7), 1.5)
    return join(around(12, path(lotus_petal(20, 76, 28), ink, **outline), start=15),
                around(12, path(lotus_petal(14, 60, 22), accent, **outline)),
                around(6, path(lotus_petal(4, 40, 22), ink, **outline), start=30), circle(10, accent))


def mandala(ink, accent):
    return join(around(8, path(lotus_petal(26, 74, 34), accent), circle(6, ink, y=-48)), beads(8, 66, 6, ink, 22.5),
                ring(22, ink, 6), circle(9, accent))


def seed_bead(ink, accent):
    return join(beads(12, 63, 11, accent), beads(12, 63, 4, faded(INK, 0.35)),
                (line(f"M-34 {y}Q0 {y + 7} 34 {y}", ink, 7) for y in (-19, -3, 13)), ellipse(9, 17, accent))


def hearts(ink, accent):
    return join(around(4, place(path(HEART, accent), y=-38, scale=0.6)), beads(4, 66, 6, ink, 45))


def heart(ink, accent):
    return join(around(12, place(path(HEART, accent), y=-68, scale=0.15)), place(path(HEART, ink), y=4, scale=0.95),
                line("M-37-14Q-36-28-23-29", accent, 5))


def pearls(ink, accent):
    def pearl(size, y=0):
        return join(circle(size, accent, y=y), circle(size * 0.82, mix(accent, ink, 0.6), -size * 0.08, y - size * 0.1),
                    circle(size * 0.42, ink, -size * 0.22, y - size * 0.28))
    return join(around(14, pearl(12, -62)), path(star(48, 40, 14), "#e2b04a"), pearl(35))


def peacock_fan(ink, accent):
    eye = join(path(lotus_petal(8, 78, 42), ink), ellipse(11, 14, accent, y=-46), ellipse(8, 10, "#35d0d6", y=-44),
               circle(5.5, "#16296b", y=-42))
    return join(around(8, path(petal(20, 72, 12), accent), start=22.5), around(8, eye), circle(14, accent),
                circle(8, "#16296b"))


def feather(ink, accent):
    vane = "M0-74C30-48 30-22 26-6L12 2L24 4C20 26 10 42 0 46C-16 38-26 14-26-6L-12-2L-26-18C-24-40-14-60 0-74Z"
    return place([path(vane, accent), line("M0-52V72", ink, 5)], turn=38)


def three_feathers(ink, accent):
    return join(around(3, place(feather(ink, accent), 12, -36, 0.6, 40)), circle(8, ink))


# Creatures and symbols


def elephant(ink, accent):
    return join(mirrored(path("M18-24C40-48 72-36 68-8C64 16 46 32 22 20Z", ink),
                         path("M30-16C42-30 60-24 57-8C54 6 44 16 30 12Z", faded(accent, 0.45)),
                         path("M14 18Q28 28 26 44Q14 38 8 26Z", IVORY)),
                line("M0 8C-2 34-6 52 6 60S30 56 22 50", ink, 17),
                path("M0-38C34-38 32 8 10 26H-10C-32 8-34-38 0-38Z", ink, **edge(accent, 2)),
                line("M0 14V30", ink, 17), path("M-24-32L-17-52L-9-50L0-74L9-50L17-52L24-32Q0-42-24-32Z", ink,
                                                **edge(accent, 2)),
                circle(4, accent, y=-48), path(petal(10, 32, 8), accent), mirrored(line("M8-4Q14-9 19-4", accent, 3)))


def wings(ink, accent):
    plumes = (place(path(petal(0, length, 17), ink), 12, 12, turn=turn)
              for length, turn in ((44, 118), (56, 96), (68, 74), (78, 52)))
    return join(mirrored(plumes), place(path(BOLT, accent, **edge(accent, 4)), scale=0.9))


def alpha(ink, accent):
    return join(path(regular(74, 6), "none", **edge(accent, 5)),
                line("M34-28C24 10 10 30-10 30C-44 30-44-28-10-28C18-28 14 30 38 30", ink, 12))


def trident(ink, accent):
    return join(line("M0-50V68M-34-34V-12Q-34 16 0 16T34-12V-34M-14 38H14", accent, 10),
                (path(f"M{x} {y}l13 24h-26Z", accent) for x, y in ((0, -74), (-34, -56), (34, -56))),
                mirrored(line("M28 44q9-10 18 0t16-6", ink, 5)))


def shark(ink, accent):
    wave = "M-64 {}q11 12 21 0q11 12 21 0q11 12 22 0q11 12 21 0q11 12 21 0q11 12 22 0"
    return join(path("M-44 16C-34-26-2-56 40-60C22-36 22-8 40 16Z", ink), line(wave.format(20), accent, 9),
                place(line(wave.format(0), accent, 11), 0, 46, 0.7))


def dolphin(ink, accent):
    body = ("M72 4L56-6C54-30 28-44 4-42C-4-52-14-58-26-56C-20-50-18-44-20-36C-44-24-56 2-52 28L-70 42C-60 46-50 44-44"
            " 40C-40 48-32 52-22 52L-38 26C-32 6-14-4 8-4C6 6 2 12-4 18C10 16 20 8 26-2C42 2 58 10 72 4Z")
    return join(path(body, accent), circle(4, ink, 42, -15), line("M-6 50q10-12 20 0t20 0t18-8", ink, 6))


def turtle(ink, accent):
    return join(ellipse(13, 18, ink, y=-56), mirrored(place(path(petal(0, 48, 24), ink), 22, -26, turn=84),
                                                      place(path(petal(0, 36, 20), ink), 18, 30, turn=140)),
                ellipse(39, 46, accent, y=4), place([path(regular(19, 6), "none", **edge(ink, 4)),
                                                     around(6, line("M0-19V-38", ink, 4))], y=4, squash=1.15))


def starfish(ink, accent):
    return join(around(5, path("M-22-14C-12-34-12-56 2-72C12-74 8-40 24-16L0 10Z", accent, **edge(accent, 5)),
                       (circle(size, ink, 0.5, y) for y, size in ((-18, 5), (-34, 4), (-48, 3)))))


def stag(ink, accent):
    antler = "M8-18C20-30 44-36 46-64M22-28C18-40 20-52 26-62M38-40C48-40 58-44 62-52M21-46L10-56"
    return join(mirrored(line(antler, accent, 5), place(path(petal(0, 36, 18), ink), 14, -8, turn=76)),
                path("M0-22C26-22 24 4 18 20C14 34 14 58 0 58S-14 34-18 20C-24 4-26-22 0-22Z", ink),
                mirrored(line("M9 8L15 4", accent, 3)), ellipse(7, 5, accent, y=48))
