"""The players' portraits, drawn in a square of 200 units. Everything that matters lies in its inscribed circle."""

from dataclasses import dataclass

from .palette import (
    AMBER,
    AQUA,
    BLUE,
    CRIMSON,
    FOREST,
    GOLD,
    GREEN,
    IVORY,
    NAVY,
    OCEAN,
    PINK,
    PLUM,
    RED,
    SAFFRON,
    VIOLET,
    WHITE,
    darker,
    faded,
    lighter,
    lit,
    mix,
)
from .shapes import wedge
from .svg import (
    around,
    circle,
    clipped,
    document,
    edge,
    ellipse,
    join,
    line,
    linear,
    mirrored,
    path,
    place,
    radial,
    rect,
    ring,
    square,
)

FAIR, WHEAT, TAN, BROWN, DEEP = "#f7cfae", "#e8b186", "#d1935f", "#b0713f", "#83502f"
JET, COCOA, AUBURN, BLOND, GREY = "#241820", "#4a2a1a", "#a3431c", "#e3b04b", "#d9dbe0"
FEATURES = "#2b1612"
HEAD = "M0-56C26-56 39-38 39-12C39 20 22 42 0 42S-39 20-39-12C-39-38-26-56 0-56Z"
SHOULDERS = "M-78 104C-76 72-52 64-18 56H18C52 64 76 72 78 104Z"

# Hair and headwear: each gives what lies behind the head and what lies over it.


def _sheen(outline, colour):
    return line(outline, faded(lighter(colour, 0.5), 0.4), 3)


def _side_parting(colour):
    return "", join(
        path("M-39-4C-52-40-38-70-4-72C26-78 52-52 39-4L34-24C28-28 24-34 22-42C6-30-18-28-33-28Z", lit(colour, 0.1)),
        _sheen("M-26-50Q-10-64 12-61", colour),
    )


def _quiff(colour):
    return "", join(
        path(
            "M-39-6C-46-30-44-50-32-58C-30-76-2-86 30-78C26-74 28-70 34-66C46-54 45-30 39-6L33-32"
            "C20-44-14-36-30-40L-34-26Z",
            lit(colour, 0.1),
        ),
        _sheen("M-20-56Q-10-72 14-72M-4-52Q6-62 22-62", colour),
    )


def _spikes(colour):
    return "", path(
        "M-39-6L-48-42L-40-44L-42-64L-26-62L-20-80L-6-68L8-84L16-68L34-74L34-58L48-54L39-6L33-30L22-38"
        "L14-30L4-40L-8-31L-16-40L-33-28Z",
        lit(colour, 0.1),
        **edge(colour, 2),
    )


def _curls(colour):
    puffs = [place(circle(19, colour, y=-45), y=-24, turn=turn) for turn in range(-104, 105, 26)]
    fringe = (circle(12, colour, x, -50 + x * x / 64) for x in range(-32, 33, 16))
    return join(puffs, circle(46, colour, y=-26)), join(
        fringe, _sheen("M-34-62q4-8 12-6M-4-74q8-5 14 1M28-62q8 0 9 8", colour)
    )


def _centre_parting(colour):
    return join(
        mirrored(path("M-1-66C34-68 50-40 41 2C36-18 16-26 2-46H-1Z", colour)), _sheen("M12-57Q28-52 34-36", colour)
    )


def _long(colour):
    return path(
        "M0-68C44-68 54-34 52 0C52 30 68 50 54 78H-54C-68 50-52 30-52 0C-54-34-44-68 0-68Z", darker(colour, 0.15)
    ), _centre_parting(colour)


def _bun(colour):
    jasmine = (place(circle(4.5, IVORY, y=-23), y=-64, turn=turn) for turn in range(-88, 89, 22))
    return join(circle(21, darker(colour, 0.15), y=-66), jasmine), _centre_parting(colour)


def _plaits(colour):
    plait = [ellipse(11 - index, 11, colour, 44 + index * 2, 14 + index * 14) for index in range(5)]
    return "", join(mirrored(plait, rect(45, 73, 15, 6, GOLD, 3)), _centre_parting(colour))


def _bob(colour):
    return (
        path("M0-68C46-68 56-26 54 12Q52 38 30 38H-30Q-52 38-54 12C-56-26-46-68 0-68Z", darker(colour, 0.15)),
        join(
            path("M-43 4C-52-44-30-68 0-68S52-44 43 4L35-28Q20-28 14-31L11-40L7-31Q-14-27-35-28Z", colour),
            _sheen("M-28-48Q-12-62 10-59", colour),
        ),
    )


def _ponytail(colour):
    return (
        join(
            path("M22-60C50-92 80-56 68-16C64 2 68 16 76 26C46 20 44-8 44-40Z", darker(colour, 0.12)),
            circle(9, PINK, 33, -58),
        ),
        join(
            path("M-40 0C-52-44-30-68 0-67S50-42 40 0C36-22 0-24-16-44C-22-30-36-22-40 0Z", colour),
            _sheen("M-4-56Q18-56 30-38", colour),
        ),
    )


def _receding(colour):
    return "", mirrored(path("M38 0C48-16 46-38 30-48C32-34 34-20 35-6Z", colour))


def _turban(colour):
    fold = faded(darker(colour, 0.5), 0.5)
    return "", join(
        path("M-41-4C-62-40-44-82 0-86C44-82 62-40 41-4C32-22 14-32 0-44C-14-32-32-22-41-4Z", lit(colour)),
        path("M-13-34L0-45L13-34Z", GOLD),
        line("M0-44Q22-62 28-76M-46-22Q-10-52 12-82M-48-40Q-24-58-6-83M14-54Q34-40 46-22M23-65Q40-54 48-40", fold, 2),
    )


def _headscarf(colour):
    opening = "M0-42C-22-42-34-28-34-8C-34 20-20 39 0 39S34 20 34-8C34-28 22-42 0-42Z"
    return "", join(
        path(
            "M0-70C40-70 52-36 50 0C50 26 44 40 52 62Q0 104-52 62C-44 40-50 26-50 0C-52-36-40-70 0-70Z" + opening,
            lit(colour, 0.15),
            fill_rule="evenodd",
        ),
        line("M40 28Q20 62-30 62M-38-26Q-26-54 4-53", faded(darker(colour, 0.5), 0.4), 2.5),
    )


def _cap(colour):
    return "", join(
        mirrored(path("M42-32L39-2L32-30Z", JET)),
        path("M-43-32C-46-86 46-86 43-32Z", lit(colour)),
        path("M-48-28Q0-56 48-28Q50-22 42-24Q0-38-42-24Q-50-22-48-28Z", darker(colour, 0.3)),
        circle(8, IVORY, y=-56),
        circle(4, colour, y=-56),
    )


def _beanie(colour):
    ribs = (line(f"M{x} {-45 + x * x / 240}v11", faded(darker(colour, 0.5), 0.35), 2) for x in range(-36, 37, 8))
    return "", join(
        mirrored(path("M44-30Q48-8 38 2L31-30Z", COCOA)),
        circle(11, IVORY, y=-79),
        path("M-42-36C-42-88 42-88 42-36Z", lit(colour)),
        path("M-45-40Q0-58 45-40V-23Q0-39-45-23Z", lighter(colour, 0.25)),
        ribs,
    )


# Details over the face, given the hair's colour.


def _moustache(colour):
    return mirrored(path("M0 12C8 7 14 14 25 11C22 22 8 21 0 17Z", colour))


def _beard(colour):
    return join(
        path("M-39-6C-42 32-22 54 0 54S42 32 39-6C34 12 26 14 18 16C20 38-20 38-18 16C-26 14-34 12-39-6Z", colour),
        _moustache(colour),
    )


def _goatee(colour):
    return path("M-12 34Q0 38 12 34Q10 48 0 48T-12 34Z", colour)


def _glasses(_):
    return join(
        mirrored(circle(13.5, faded(WHITE, 0.18), 17, -7, **edge("#33222b", 2.6)), line("M31-9L39-12", "#33222b", 2.6)),
        line("M-4-9Q0-12 4-9", "#33222b", 2.6),
    )


def _sunglasses(_):
    return join(
        mirrored(path("M3-17H33Q34 5 18 5Q4 5 3-17Z", linear("#1c1630", "#5a3f8c"), **edge(GOLD, 2))),
        line("M-39-16H39", GOLD, 2.4),
        line("M-24-4L-16-12M12-4L20-12", faded(WHITE, 0.5), 2.5),
    )


def _bindi(_):
    return circle(3, CRIMSON, y=-23)


def _earrings(_):
    return mirrored(ring(7, GOLD, 2.6, 41, 14))


def _lashes(_):
    return mirrored(line("M9-8Q16-17 24-9L27-12", FEATURES, 2.4))


def _freckles(_):
    return mirrored(circle(1.1, faded(AUBURN, 0.7), x, y) for x, y in ((18, 6), (24, 4), (23, 10), (29, 7)))


# Necklines, over a garment of the given colour.


def _crew(colour):
    return line("M-19 57Q0 82 19 57", lighter(colour, 0.45), 5)


def _collar(_):
    return join(mirrored(path("M0 72L16 50L28 60L16 82Z", IVORY)), circle(2, IVORY, y=86), circle(2, IVORY, y=96))


def _jacket(colour):
    return join(
        path("M-18 58Q0 78 18 58L10 104H-10Z", IVORY), mirrored(path("M17 52L34 62L26 74L31 80L8 104Z", darker(colour)))
    )


def _sari(colour):
    return join(
        line("M-16 58Q0 84 16 58", GOLD, 3, stroke_dasharray="0.1 4.5"),
        path("M22 56L52 66L6 106H-42Z", darker(colour, 0.2), **edge(GOLD, 3.5)),
    )


def _hood(colour):
    return join(
        line("M-28 54Q-22 74 0 77Q22 74 28 54", darker(colour, 0.22), 13), mirrored(line("M10 82V98", IVORY, 2.5))
    )


@dataclass(frozen=True)
class Person:
    backdrop: str
    skin: str
    hairdo: object
    hair: str  # Or the colour of the headwear.
    neckline: object
    clothes: str
    details: tuple = ()


PEOPLE = (
    Person("#f4b860", TAN, _side_parting, JET, _crew, FOREST),
    Person("#7fd6d0", WHEAT, _long, JET, _sari, PINK, (_lashes, _bindi, _earrings)),
    Person(BLUE, TAN, _turban, SAFFRON, _collar, NAVY, (_beard,)),
    Person("#f7a8c4", BROWN, _bun, JET, _sari, FOREST, (_lashes, _bindi, _earrings)),
    Person(PLUM, WHEAT, _quiff, COCOA, _jacket, "#27324d", (_sunglasses,)),
    Person(GOLD, TAN, _plaits, JET, _collar, OCEAN, (_lashes,)),
    Person(GREEN, BROWN, _cap, OCEAN, _crew, BLUE),
    Person("#ffb48c", WHEAT, _headscarf, "#1b8f94", _crew, VIOLET, (_lashes,)),
    Person("#8fb8f5", TAN, _receding, GREY, _jacket, "#8c4a26", (_moustache, _glasses)),
    Person(AMBER, DEEP, _curls, JET, _crew, VIOLET, (_lashes, _earrings)),
    Person(RED, FAIR, _spikes, JET, _hood, "#f2c23c"),
    Person("#9be0a8", FAIR, _bob, AUBURN, _collar, "#1b7f94", (_lashes, _freckles)),
    Person(AQUA, DEEP, _quiff, JET, _collar, CRIMSON, (_goatee,)),
    Person("#b9a3f5", FAIR, _ponytail, BLOND, _hood, PINK, (_lashes,)),
    Person("#f5d98c", BROWN, _side_parting, JET, _jacket, CRIMSON, (_moustache,)),
    Person("#f58c9e", TAN, _bun, GREY, _sari, VIOLET, (_bindi, _glasses)),
    Person("#6bc4e6", WHEAT, _beanie, CRIMSON, _hood, "#35465c", (_freckles,)),
    Person("#ffcf5c", WHEAT, _bob, "#3d2466", _jacket, "#d6246e", (_lashes, _glasses)),
    Person("#c4e06b", TAN, _curls, COCOA, _collar, SAFFRON, (_beard, _glasses)),
    Person("#ff9466", BROWN, _long, COCOA, _jacket, "#14808c", (_sunglasses, _earrings)),
)


def backdrop(colour):
    return join(
        square(100, radial(lighter(colour, 0.35), colour, darker(colour, 0.12), reach=0.72)),
        around(12, path(wedge(150, 15), faded(WHITE, 0.1))),
    )


def _face(skin, brows):
    shade = mix(skin, "#7a2a14", 0.35)
    eye = join(
        ellipse(7.2, 6.4, WHITE, 16, -7),
        circle(4.9, "#4a2612", 15.4, -7),
        circle(2.8, "#120806", 15.4, -7),
        line("M9-8Q16-17 23.4-8", FEATURES, 1.6),
    )
    smile = "M-13 20Q0 23 13 20Q10 32 0 32T-13 20Z"
    return join(
        mirrored(ellipse(7, 10, mix(skin, shade, 0.35), 39, -1)),
        path(HEAD, radial(lighter(skin, 0.14), (0.7, skin), mix(skin, shade, 0.6), centre=(0.45, 0.42), reach=0.65)),
        mirrored(
            ellipse(11, 8, radial(faded(RED, 0.35), faded(RED, 0)), 24, 11), eye, line("M9-20Q17-25 26-20", brows, 3.2)
        ),
        circle(1.5, WHITE, 17, -9),
        circle(1.5, WHITE, -13.8, -9),
        line("M-5 9Q0 13 5 9", shade, 2.4),
        clipped(path(smile, WHITE), path(smile, "#6e1a1e"), rect(-13, 18, 26, 7.5, WHITE), ellipse(7, 4, RED, y=32)),
    )


def _portrait(person):
    behind, over = person.hairdo(person.hair)
    hair = JET if person.hairdo in (_turban, _headscarf, _cap, _beanie) else person.hair
    neck = path(
        "M-15 24V52L-19 57Q0 82 19 57L15 52V24Z",
        linear((0.3, mix(person.skin, "#5a1a0a", 0.4)), (0.65, mix(person.skin, "#5a1a0a", 0.08))),
    )
    figure = [
        behind,
        path(SHOULDERS, lit(person.clothes, 0.16)),
        neck,
        person.neckline(person.clothes),
        _face(person.skin, darker(hair, 0.25)),
        (detail(hair) for detail in person.details),
        over,
    ]
    return join(backdrop(person.backdrop), place(figure, y=5, scale=1.13))


def pictures():
    for number, person in enumerate(PEOPLE):
        yield f"avatars/{number:02}", document(160, 160, _portrait(person), span=200)
