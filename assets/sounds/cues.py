"""Interface sounds and jingles. They are in D major, like the menu's music, so that they never clash with it."""

import numpy as np

from board_sounds import knock
from instruments import bass, bell, flute, high_drum, low_drum, marimba, run, santoor
from synthesis import burst, faded, glide, looped, mix, modes, room, sweep, times, unit


def hall(signal):
    return room(signal, 0.7, 0.22)


def pop(start, end, seconds):
    t = times(seconds)
    return faded(glide(np.geomspace(start, end, len(t))) * np.exp(-t * 4 / seconds), 0.002, seconds / 4)


def scatter(count, seconds, seed, make):
    """`make(random)` at random moments, thinning out towards the end."""
    random = np.random.RandomState(seed)
    starts = np.sort(random.uniform(0, 1, count)) ** 1.3 * seconds
    return mix(*((start - starts[0], random.uniform(0.4, 1) * (1 - 0.75 * start / seconds), make(random))
                 for start in starts))


def coin(random):
    f = random.uniform(2900, 4300)
    return modes(0.22, [(f, 0.05, 1), (f * 1.52, 0.035, 0.6), (f * 2.37, 0.02, 0.3)])


def clap(random):
    centre = random.uniform(800, 2100)
    return burst(0.06, centre * 0.7, centre * 2, 0.009, random.randint(1 << 20))


def crackle(random):
    return burst(0.02, 1800, 7000, 0.002, random.randint(1 << 20))


def applause(seconds, seed):
    return faded(room(scatter(int(seconds * 90), seconds, seed, clap), 0.6, 0.6), 0.15, 0.9)


def whistle(start, end, seconds, seed):
    t = times(seconds)
    tone = glide(np.geomspace(start, end, len(t))) * np.sin(np.pi * t / seconds) ** 2
    return 0.25 * tone + sweep(seconds, start, end * 2, seed)


def blast(depth, seed):
    return room(mix((0, 1, pop(depth * 2, depth / 2, 0.3)), (0, 0.8, burst(0.4, depth, depth * 9, 0.06, seed)),
                    (0.15, 0.22, scatter(30, 0.6, seed, crackle))), 0.9, 0.4, seed)


def tune(*notes):
    """Each note for the flute is (start, note, seconds)."""
    return mix(*((start, 1, flute(note, seconds)) for start, note, seconds in notes))


def win():
    melody = tune((0, "A4", 0.14), (0.15, "D5", 0.14), (0.3, "F#5", 0.14), (0.45, "A5", 0.3), (0.78, "F#5", 0.12),
                  (0.92, "D6", 0.85))
    return hall(mix((0, 0.6, melody), (0, 0.35, run(santoor, "D4 F#4 A4 G4+B4+D5 - - D4+A4+D5+F#5", 0.153)),
                    (0.92, 0.6, bass("D2")), (0.92, 0.5, low_drum()), (1, 0.16, run(bell, "D6 F#6 A6 D7", 0.07))))


def lose():
    return hall(mix((0, 0.5, tune((0, "F#5", 0.26), (0.3, "E5", 0.26), (0.6, "D5", 0.26), (0.9, "B4", 0.8))),
                    (0, 0.3, run(santoor, "G3+D4 F#3+C#4+A4 B3+D4+F#4", 0.45)), (0.9, 0.5, bass("B1"))))


def logo():
    return room(mix((0, 0.8, knock(1580, 0.011, 0.3, 1)), (0.16, 0.5, knock(2150, 0.008, 0.15, 2)),
                    (0.34, 0.5, run(santoor, "D4 A4 D5 E5 F#5 - D4+A4+F#5+A5", 0.085)), (0.85, 0.5,
                                                                                         bass("D2"))), 1.1, 0.3)


def interface():
    yield "ui/click", 0.34, mix((0, 1, modes(0.07, [(880, 0.012, 1), (1900, 0.005, 0.4)])),
                                (0, 0.2, burst(0.01, 2000, 6000, 0.001, 1)))
    yield "ui/tab", 0.32, modes(0.09, [(587, 0.018, 1), (1470, 0.007, 0.45)])
    yield "ui/popup", 0.17, pop(260, 520, 0.13)
    yield "ui/check_box", 0.3, run(lambda note: marimba(note, 0.1), "A5 D6", 0.04)
    yield "ui/lobby_change", 0.25, mix((0, 0.5, sweep(0.1, 900, 2500, 2)), (0.06, 1, marimba("E5", 0.12)))
    yield "ui/select_card", 0.34, run(lambda note: marimba(note, 0.3), "F#5 B5", 0.06)
    yield "ui/message", 0.38, mix((0, 1, pop(700, 1180, 0.08)), (0.09, 0.8, bell("F#6", 0.35)))
    yield "ui/timer", 0.3, bell("E6", 0.2)
    yield "ui/swoosh", 0.28, sweep(0.28, 500, 3500, 3)
    yield "ui/strip", 0.22, sweep(0.5, 2200, 450, 4)
    yield "ui/dust_bin", 0.3, mix((0, 0.5, sweep(0.14, 3000, 800, 5)), (0.1, 1, pop(320, 130, 0.14)))
    yield "ui/coins", 0.4, scatter(12, 0.55, 6, coin)
    yield "ui/collect_fees", 0.4, mix((0, 1, scatter(26, 1.1, 7, coin)), (1.1, 0.9, low_drum()))
    yield "ui/claim_coins", 0.5, hall(mix((0, 1, run(bell, "A5 D6", 0.08)), (0.08, 0.5, scatter(14, 0.7, 8, coin))))
    yield "ui/upgrade", 0.5, hall(mix((0, 1, run(marimba, "D5 F#5 A5 D6 F#6", 0.06)),
                                      (0, 0.3, sweep(0.4, 600, 5000, 9))))
    yield "ui/power_up", 0.42, hall(mix((0, 0.8, pop(300, 1500, 0.3)), (0.2, 0.6, bell("B5"))))
    yield "ui/unlock", 0.4, hall(mix((0, 0.7, knock(2600, 0.004, 0.1, 10)), (0.07, 0.6, bell("A6")),
                                     (0.07, 0.6, bell("D6"))))
    yield "ui/player_matched", 0.5, hall(mix((0, 1, run(marimba, "G4+D5 - A4+E5+A5", 0.07)), (0.14, 0.9, low_drum())))
    yield "ui/star_lost", 0.36, hall(run(bell, "B5 F#5 C#5", 0.11))
    yield "ui/star_blast", 0.42, hall(mix((0, 0.6, burst(0.3, 3000, 9000, 0.07, 11)),
                                          (0, 0.5, run(bell, "A6 D7 F#6 B6", 0.04))))
    yield "ui/level_up", 0.6, hall(mix((0, 0.7, run(santoor, "G4 B4 D5 A4 C#5 E5 D5+F#5+A5+D6", 0.1)),
                                       (0.6, 0.7, bass("D2")), (0.6, 0.3, run(bell, "A6 D7", 0.1))))
    yield "ui/season_open", 0.45, hall(run(santoor, "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5", 0.045))
    yield "ui/booster", 0.42, hall(mix((0, 0.7, whistle(500, 1500, 0.3, 12)), (0.22, 0.7, run(bell, "E6 A6", 0.07))))
    yield "ui/logo", 0.6, logo()


def match():
    yield "game/turn_switch", 0.17, run(lambda note: marimba(note, 0.35), "A4 D5", 0.09)
    yield "game/puck_to_hud", 0.26, mix((0, 0.5, sweep(0.25, 700, 2600, 20)), (0.2, 1, marimba("A5", 0.25)))
    yield "game/queen_to_hud", 0.36, hall(mix((0, 0.4, sweep(0.35, 600, 3200, 21)),
                                              (0.25, 0.8, run(bell, "F#5 C#6", 0.08))))
    yield "game/queen_covered", 0.52, hall(run(santoor, "A4 D5 F#5 A4+D5+A5", 0.1))
    yield "game/queen_cover_fail", 0.42, hall(run(marimba, "F#4 E4 A#3+C#4", 0.15))
    yield "game/win", 0.7, win()
    yield "game/lose", 0.5, lose()
    yield "game/applause", 0.4, applause(3, 22)
    yield "game/cheer", 0.5, mix((0, 1, unit(applause(1.8, 23))), (0.1, 0.3, whistle(1300, 2300, 0.4, 24)),
                                 (0, 0.25, run(bell, "D6 A6", 0.12)))
    yield "game/combo", 0.45, hall(run(marimba, "D5 A5 D6", 0.07))
    yield "game/combo_second", 0.48, hall(run(marimba, "E5 B5 E6 G6", 0.07))
    yield "game/amazing", 0.52, hall(run(bell, "D5 F#5 A5 B5 D6 E6 F#6+A6", 0.055))
    yield "game/crown", 0.5, hall(mix((0, 1, run(bell, "D5+A5+F#6", 0)), (0, 0.9, high_drum("D4", True))))
    yield "game/heart_collect", 0.42, hall(run(bell, "G5 B5", 0.12))
    yield "game/heart_break", 0.42, mix((0, 0.8, scatter(7, 0.12, 25, crackle)), (0.03, 0.7, pop(620, 240, 0.45)))
    yield "game/hand_appear", 0.32, hall(pop(420, 990, 0.2))
    yield "game/hand_collect", 0.42, hall(run(marimba, "B4 F#5 B5", 0.05))
    for n, (start, depth) in enumerate(((650, 85), (950, 125))):
        yield f"game/rocket_launch_{n}", 0.13, whistle(start, start * 2.6, 0.55 - 0.12 * n, 30 + n)
        yield f"game/rocket_blast_{n}", 0.3, blast(depth, 40 + n)


def clips():
    """Each is (name, peak level, signal)."""
    yield from interface()
    yield from match()


def loops():
    tick, tock = (modes(0.06, [(f, 0.008, 1), (f * 2.4, 0.004, 0.4)]) for f in (1760, 1320))
    yield "game/timer_ticking", 0.3, looped(mix((0.01, 1, tick), (0.51, 0.8, tock)), 1)
    yield "ui/searching", 0.16, looped(mix((0.01, 1, hall(run(lambda note: marimba(note, 0.2),
                                                              "D5 A4 B4 A4 E5 A4 B4 A4", 0.2)))), 1.6)
