"""Wood on wood: what the discs do on the board."""

import numpy as np

from synthesis import TAU, band, burst, mix, modes, noise, times, unit

# Each variant is a slightly different disc, or the same one met at another spot.
TUNINGS = (1, 0.9, 1.11)


def knock(frequency, decay, body, seed):
    """A disc's own modes, over the thump of the board that it lies on."""
    random = np.random.RandomState(seed)
    disc = modes(0.16, [(frequency * ratio * random.uniform(0.96, 1.04), decay / ratio ** 0.6, gain)
                        for ratio, gain in ((1, 1), (1.59, 0.6), (2.31, 0.45), (3.2, 0.22))])
    board = modes(0.16, [(f * random.uniform(0.93, 1.07), ring, gain)
                         for f, ring, gain in ((165, 0.035, 1), (290, 0.025, 0.8), (470, 0.016, 0.6))])
    return unit(mix((0, 1, disc), (0, body, board), (0, 0.9, burst(0.02, frequency, frequency * 5, 0.0016, seed))))


def drop(frequency, body, seed):
    """Over the pocket's edge, onto the bottom, and a short rattle."""
    thud = modes(0.3, [(frequency * 0.16, 0.06, 1), (frequency * 0.29, 0.04, 0.6)])
    rattle = ((0.07 + 0.15 * (1 - 0.62 ** n), 0.55 * 0.6 ** n, knock(frequency * (1 + 0.05 * n), 0.009, body, seed + n))
              for n in range(5))
    return mix((0, 0.35, knock(frequency * 1.4, 0.005, 0.2, seed + 9)), (0.065, 0.6, thud), *rattle)


def slide(low, high, grain, seed):
    """Powder between disc and board, as a loop."""
    wobble = 1 + 0.18 * np.sin(TAU * grain * times(1)) + 0.3 * unit(band(noise(1, seed + 1), 8, 50))
    return band(noise(1, seed), low, high) * wobble


def clips():
    """Each is (name, peak level, signal)."""
    for n, tuning in enumerate(TUNINGS):
        yield f"game/puck_puck_{n}", 0.7, knock(2150 * tuning, 0.008, 0.15, 10 + n)
        yield f"game/striker_puck_{n}", 0.82, knock(1580 * tuning, 0.011, 0.28, 20 + n)
        yield f"game/puck_cushion_{n}", 0.62, knock(900 * tuning, 0.012, 0.6, 30 + n)
        yield f"game/striker_cushion_{n}", 0.78, knock(640 * tuning, 0.017, 0.95, 40 + n)
        yield f"game/shoot_{n}", 0.55, mix((0, 1, knock(1150 * tuning, 0.005, 0.4, 50 + n)),
                                           (0.004, 0.22, burst(0.22, 900 * tuning, 4200, 0.06, 55 + n)))
        yield f"game/puck_pot_{n}", 0.75, drop(1050 * tuning, 0.6, 60 + 10 * n)
    yield "game/striker_pot", 0.8, drop(700, 1.1, 100)
    yield "game/striker_place", 0.35, mix((0, 1, knock(1250, 0.006, 0.8, 110)),
                                          (0.035, 0.3, knock(1400, 0.004, 0.4, 111)))


def loops():
    yield "game/striker_move", 0.13, slide(350, 1900, 7, 120)
    yield "game/puck_move", 0.07, slide(800, 3400, 11, 130)
    yield "game/slider_move", 0.12, slide(220, 1000, 17, 140)
