"""The instruments that jingles and music share."""

from functools import lru_cache

import numpy as np

from synthesis import TAU, band, burst, faded, glide, mix, modes, noise, pitch, times, unit


@lru_cache(maxsize=None)
def marimba(note, seconds=0.5):
    f = pitch(note)
    return unit(modes(seconds, [(f, seconds / 4, 1), (f * 3.95, 0.03, 0.28), (f * 9.2, 0.008, 0.08)]))


@lru_cache(maxsize=None)
def bell(note, seconds=0.9):
    f = pitch(note)
    return unit(modes(seconds, [(f, seconds / 4, 1), (f * 2.003, seconds / 7, 0.35), (f * 3.01, seconds / 12, 0.12),
                                (f * 5.4, 0.03, 0.1)]))


@lru_cache(maxsize=None)
def santoor(note, seconds=1.6):
    """Two strings, a little out of tune with each other, struck near the bridge."""
    partials = [(pitch(note) * n * detune * (1 + 0.00012 * n * n), seconds / (3.4 + 0.9 * n),
                 abs(np.sin(n * np.pi / 7.3)) / n ** 1.55)
                for n in range(1, 13) for detune in (0.9988, 1.0012)]
    return unit(faded(modes(seconds, partials), attack=0.002))


@lru_cache(maxsize=None)
def bass(note, seconds=1.3):
    f = pitch(note)
    return unit(faded(modes(seconds, [(f, 0.5, 1), (2 * f, 0.3, 0.45), (3 * f, 0.14, 0.16)]), attack=0.008))


@lru_cache(maxsize=None)
def flute(note, seconds):
    """A bamboo flute: it slides up into the note, and the vibrato sets in late."""
    t = times(seconds + 0.12)
    vibrato = 0.005 * np.sin(TAU * 5.1 * t) * np.clip((t - 0.25) / 0.5, 0, 1)
    f = pitch(note) * (1 - 0.022 * np.exp(-t / 0.035) + vibrato)
    tone = glide(f) + 0.22 * glide(2 * f) + 0.09 * glide(3 * f) + 0.02 * glide(4 * f)
    breath = unit(band(noise(seconds + 0.12, 5), pitch(note) * 1.5, 4500)) * (0.03 + 0.12 * np.exp(-t / 0.05))
    return unit(faded((tone + breath) * (0.75 + 0.25 * np.exp(-t / 0.6)), attack=0.05, release=0.16))


@lru_cache(maxsize=None)
def strings(note, seconds):
    t = times(seconds)
    tone = sum(np.sin(TAU * pitch(note) * n * detune * t + n * detune * 900) / n ** 2
               for n in range(1, 6) for detune in (0.997, 1, 1.003))
    return unit(faded(tone, attack=seconds / 3, release=seconds / 3))


@lru_cache(maxsize=None)
def high_drum(note, open_stroke):
    """The small drum of a pair, tuned so that its modes are harmonic."""
    decay = 0.13 if open_stroke else 0.022
    ring = modes(0.5, [(pitch(note) * n, decay / n ** 0.4, gain) for n,
                       gain in ((1, 0.7), (2, 1), (3, 0.55), (4, 0.2))])
    return unit(mix((0, 1, ring), (0, 0.5, burst(0.03, 900, 4000, 0.005, 3))))


@lru_cache(maxsize=None)
def low_drum():
    t = times(0.5)
    return unit(faded(glide(76 + 50 * np.exp(-t / 0.02) + 30 * t) * np.exp(-t / 0.14), 0.002, 0.1))


@lru_cache(maxsize=None)
def shaker(seed):
    return faded(burst(0.09, 4500, 9500, 0.022, seed), attack=0.012)


def run(instrument, notes, step):
    """Notes with blanks between, one every `step` seconds; "+" joins a chord and "-" is a rest."""
    return mix(*((index * step, 1, instrument(note))
                 for index, chord in enumerate(notes.split()) if chord != "-" for note in chord.split("+")))
