"""The shop's packs, each plainly bigger than the one before."""

import random

from .palette import BLUE, CRIMSON, GOLD, INK, OCEAN, PLUM, VIOLET, faded
from .shapes import glint, halo
from .svg import blur, document, ellipse, join, place
from .treasure import booster, coin, gem, lying_coin, open_chest, sack


def _stack(x, base, count):
    return join(place(lying_coin(), x + (level * 7 % 5 - 2), base - level * 9, 0.38) for level in range(count))


def _heap(item, rows, base, size=0.24):
    """Rows of the given lengths, the first at the bottom and in front."""
    chance = random.Random(sum(rows))
    pitch = size * 125
    return join(
        place(
            item,
            (index - (count - 1) / 2) * pitch + chance.uniform(-3, 3),
            base - row * pitch * 0.55 + chance.uniform(-3, 3),
            size,
            chance.uniform(-30, 30),
        )
        for row, count in reversed(list(enumerate(rows)))
        for index in range(count)
    )


def _bag(item, cloth):
    return join(sack(_heap(item, (3, 2), -44), cloth), place(item, 0, 38, 0.32))


def _coin_packs():
    piece = coin()
    chest = open_chest(_heap(piece, (5, 4, 3), -6))
    hoard = open_chest(_heap(piece, (5, 5, 4, 3, 1), -6), CRIMSON)
    return (
        join(_stack(-22, 46, 4), place(piece, 30, 36, 0.42)),
        join(_stack(0, 30, 8), _stack(-48, 54, 4), _stack(50, 48, 5), place(piece, 8, 52, 0.36)),
        join(
            _stack(-30, 20, 9),
            _stack(36, 22, 11),
            _stack(-72, 50, 5),
            _stack(74, 52, 6),
            _stack(2, 56, 6),
            place(piece, -36, 62, 0.3),
        ),
        join(place(_bag(piece, "#b9773a"), y=-2), _stack(-76, 66, 3), place(piece, 72, 62, 0.3)),
        join(place(chest, y=4, scale=0.92), place(piece, -76, 66, 0.26), _stack(74, 70, 2)),
        join(place(hoard, y=-8), _stack(-86, 62, 7), _stack(86, 62, 6), _heap(piece, (6,), 74)),
    )


def _gem_packs():
    piece = gem()
    chest = open_chest(_heap(piece, (4, 3, 2), -10, 0.29), OCEAN)
    hoard = open_chest(_heap(piece, (5, 4, 3, 2), -10, 0.27), VIOLET)
    return (
        place(piece, 0, 24, 0.62),
        join(place(piece, -52, 40, 0.42, -22), place(piece, 52, 40, 0.42, 22), place(piece, 0, 22, 0.66)),
        join(_heap(piece, (4, 3, 2), 52, 0.38), place(piece, 0, 36, 0.58)),
        join(place(_bag(piece, "#1f8f8a"), y=-2), place(piece, -74, 64, 0.3, -20), place(piece, 74, 64, 0.3, 24)),
        join(place(chest, y=4, scale=0.92), place(piece, -78, 66, 0.27, -20), place(piece, 78, 66, 0.27, 20)),
        join(
            place(hoard, y=-8),
            _heap(piece, (6,), 72, 0.26),
            place(piece, -88, 48, 0.42, -18),
            place(piece, 88, 48, 0.42, 18),
        ),
    )


def _booster_packs():
    piece = booster()
    return (
        place(piece, 0, 14, 0.74),
        join(place(piece, -56, 30, 0.54), place(piece, 56, 30, 0.54), place(piece, 0, 14, 0.72)),
        join(
            place(open_chest(_heap(piece, (3, 2), -14, 0.38), "#27508f"), y=-2),
            place(piece, -80, 56, 0.36),
            place(piece, 80, 56, 0.36),
        ),
    )


def pictures():
    for kind, light, packs in (
        ("coins", GOLD, _coin_packs()),
        ("gems", PLUM, _gem_packs()),
        ("boosters", BLUE, _booster_packs()),
    ):
        for number, pack in enumerate(packs):
            ground = ellipse(60 + 7 * number, 11, faded(INK, 0.45), y=80, filter=blur(4))
            glints = (
                glint(*spot) for spot in ((44, -22, 14), (-58, -4, 10), (-34, -62, 12), (78, -60, 9))[: number + 1]
            )
            yield f"shop/{kind}_{number}", document(
                256, 220, halo(110, light, 0.25 + 0.06 * number), ground, pack, glints
            )
