"""The arenas' cities, as silhouettes up to 200 wide and 125 high that stand on y = 0.

Each is drawn in a colour for its walls and another for its openings.
"""

from .svg import around, circle, join, line, mirrored, path, place, rect, ring


def _arch(x, width, height, fill, base=0):
    half = width / 2
    spring = base - height + width * 0.7
    return path(
        f"M{x - half} {base}V{spring}Q{x - half} {spring - half} {x} {base - height}"
        f"Q{x + half} {spring - half} {x + half} {spring}V{base}Z",
        fill,
    )


def _dome(x, y, radius, fill):
    return join(
        path(f"M{x - radius} {y}a{radius} {radius * 1.2} 0 0 1 {2 * radius} 0Z", fill),
        line(f"M{x} {y}v{-radius * 1.8}", fill, 1.5),
    )


def _tower(x, width, height, wall, opening):
    windows = (
        line(f"M{x + offset} -8V{8 - height}", opening, 1.8, stroke_dasharray="3 5")
        for offset in range(5 - width // 2, width // 2 - 3, 6)
    )
    return join(rect(x - width / 2, -height, width, height, wall), windows)


def kolkata(wall, opening):
    truss = (
        "M100-22L56-88L30-58L0-48M100-22L56-44H0M56-88V0M78-55L56-44L43-73M30-58L56-44M78-55V-22M30-58V-22"
        "M43-73V-22M15-53V-22M0-48V-22M30-58L15-44L0-48"
    )
    return join(
        mirrored(line(truss, wall, 3), path("M50 0L53-92H59L62 0Z", wall), rect(45, -8, 22, 8, wall)),
        rect(-100, -25, 200, 8, wall),
        line("M-94-21H94", opening, 1.5, stroke_dasharray="2 6"),
        path("M-20-8H20L13 0H-13Z", wall),
    )


def mumbai(wall, opening):
    return join(
        rect(-80, -54, 160, 54, wall),
        rect(-40, -80, 80, 80, wall),
        rect(-90, -5, 180, 5, wall),
        mirrored(
            rect(27, -94, 13, 20, wall),
            rect(24, -96, 19, 3, wall),
            _dome(33.5, -95, 7, wall),
            rect(74, -62, 8, 10, wall),
            _dome(78, -61, 4, wall),
            _arch(59, 20, 34, opening, -5),
            line("M45-47H74M33.5-12V-68", opening, 1.6),
        ),
        _arch(0, 40, 56, opening, -5),
        line("M-21-71H21", opening, 4, stroke_dasharray="0.1 7"),
    )


def delhi(wall, opening):
    return join(
        rect(-42, -84, 84, 84, wall),
        rect(-48, -88, 96, 7, wall),
        rect(-35, -102, 70, 16, wall),
        rect(-25, -110, 50, 10, wall),
        path("M-14-109Q0-122 14-109Z", wall),
        rect(-98, -4, 196, 4, wall),
        path("M-18-4V-50A18 18 0 0 1 18-50V-4Z", opening),
        line("M-38-77H38M-24-95H24", opening, 1.8),
        mirrored(
            ring(4, opening, 1.6, 30, -64),
            line("M23-50H38M30-42V-12", opening, 1.6),
            circle(13, wall, 66, -20),
            circle(10, wall, 84, -15),
            line("M66-10V-2M84-8V-2", wall, 3),
        ),
    )


def chennai(wall, opening):
    def storey(level):
        half, base = 46 - level * 6, -30 - level * 15
        return join(
            path(f"M{-half} {base}l4-13h{2 * half - 8}l4 13Z", wall),
            rect(-half, base - 15.5, 2 * half, 3, wall),
            _arch(0, 7, 10, opening, base - 1),
            mirrored(line(f"M10 {base - 6}H{half - 7}", opening, 3, stroke_dasharray="0.1 6")),
        )

    fronds = (place(path("M0 0Q12-12 24 2Q12-4 0 0Z", wall), 76, -56, turn=turn) for turn in (-170, -125, -70, -25, 20))
    return join(
        rect(-50, -30, 100, 30, wall),
        rect(-96, -12, 192, 12, wall),
        map(storey, range(5)),
        rect(-20, -116, 40, 12, wall, 6),
        (line(f"M{x}-114v-8", wall, 2.5) for x in range(-12, 13, 8)),
        _arch(0, 18, 27, opening),
        mirrored(line("M82-8Q84-34 76-56", wall, 3.5), fronds),
    )


def london(wall, opening):
    eye = [ring(40, wall, 3), around(16, line("M0 0V-40", wall, 1), circle(3.5, wall, y=-43)), circle(5, wall)]
    return join(
        place(eye, 50, -56),
        line("M34 0L50-56L66 0", wall, 3.5),
        rect(-98, -5, 196, 5, wall),
        _tower(-30, 20, 70, wall, opening),
        rect(-44, -94, 28, 27, wall, 2),
        path("M-42-93L-35-106L-30-126L-25-106L-18-93Z", wall),
        circle(10, opening, -30, -81),
        line("M-30-88V-81L-25-78", wall, 1.8),
        _tower(-68, 56, 30, wall, opening),
        (path(f"M{x}-29l3.5-14l3.5 14Z", wall) for x in range(-96, -44, 14)),
    )


def sydney(wall, opening):
    sail = join(
        path("M0 0C-4-30-14-56-34-78C6-72 40-44 52 0Z", wall, stroke=opening, stroke_width=2),
        line("M18-2Q8-44-28-73M34-2Q20-46-22-72", opening, 1),
    )
    return join(
        place(sail, 72, -14, -0.6, squash=-1),
        place(sail, 4, -14, 1.12),
        place(sail, -32, -14, 0.86),
        place(sail, -66, -14, 0.6),
        path("M-98 0L-92-15H92L98 0Z", wall),
        line("M-84-8H84", opening, 2, stroke_dasharray="8 5"),
    )


def singapore(wall, opening):
    def hotel(x):
        return join(
            path(f"M{x - 10}-88H{x + 12}V0H{x - 20}Q{x - 9}-36 {x - 10}-88Z", wall),
            path(f"M{x - 8} 0L{x + 1}-34L{x + 3} 0Z", opening),
            (line(f"M{x - 5} {y}h12", opening, 1.5) for y in range(-80, -36, 8)),
        )

    supertree = path("M-2.5 0C-2-26-4-36-16-46H16C4-36 2-26 2.5 0Z", wall)
    return join(
        map(hotel, (-54, -14, 26)),
        path("M-72-100H66Q56-88 36-88H-64Z", wall),
        rect(-98, -4, 196, 4, wall),
        (circle(4, wall, x, -102) for x in (-56, -49, -6, 20, 27)),
        place(supertree, 62, 0, 1.15),
        place(supertree, 86, 0, 0.75),
        place(supertree, -88, 0, 0.6),
    )


def new_york(wall, opening):
    blocks = ((-86, 22, 36), (-62, 22, 62), (-34, 28, 48), (0, 34, 72), (32, 22, 54), (58, 22, 70), (84, 22, 40))
    return join(
        rect(-11, -92, 22, 24, wall),
        rect(-6, -102, 12, 12, wall),
        path("M-3-100L0-128L3-100Z", wall),
        line("M-4-86V-74M4-86V-74", opening, 1.8),
        path("M47-69Q50-86 56-92L58-108L60-92Q66-86 69-69Z", wall),
        path("M-73-61L-51-78V-61Z", wall),
        rect(-98, -5, 196, 5, wall),
        (_tower(*block, wall, opening) for block in blocks),
    )


# In the order of assets/data/arenas.json.
CITIES = (kolkata, mumbai, delhi, chennai, london, sydney, singapore, new_york)
