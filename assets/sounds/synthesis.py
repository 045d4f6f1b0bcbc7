"""Building blocks for sound. A signal is an array of samples; times are seconds and pitches hertz."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "F#4"."""
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * (int(note[-1]) - 4) - 9
    return 440 * 2 ** (semitone / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(round(seconds * RATE))


def band(signal, low, high):
    """Keeps the frequencies between low and high. It treats the signal as a loop, so a loop stays seamless."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def faded(signal, attack=0.001, release=0.01):
    t = np.arange(len(signal)) / RATE
    return signal * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def unit(signal):
    return signal / np.abs(signal).max()


def modes(seconds, partials):
    """A struck body: each partial is (frequency, seconds to fall to 1/e, gain)."""
    t = times(seconds)
    return faded(sum(gain * np.sin(TAU * f * t) * np.exp(-t / decay) for f, decay, gain in partials if f < 16000),
                 attack=0.0004, release=seconds / 5)


def glide(frequencies):
    """A sine that follows one frequency for each sample."""
    return np.sin(TAU * np.cumsum(frequencies) / RATE)


def burst(seconds, low, high, decay, seed):
    return faded(unit(band(noise(seconds, seed), low, high)) * np.exp(-times(seconds) / decay), 0.0003, seconds / 5)


def sweep(seconds, start, end, seed):
    """A breath of noise whose colour slides from one frequency to another."""
    share = times(seconds) / seconds
    steps = np.linspace(0, 1, 7)
    layers = (band(noise(seconds, seed), centre * 0.7, centre * 1.4) * np.exp(-((share - step) * 6) ** 2)
              for step, centre in zip(steps, np.geomspace(start, end, len(steps))))
    return unit(sum(layers)) * np.sin(np.pi * share) ** 1.5


def mix(*parts):
    """Each part is (start, gain, signal)."""
    result = np.zeros(max(round(start * RATE) + len(signal) for start, _, signal in parts))
    for start, gain, signal in parts:
        first = round(start * RATE)
        result[first:first + len(signal)] += gain * signal
    return result


def room(signal, seconds, wet, seed=1, loop=False):
    """Adds a room's echo. A loop's tail wraps round to its beginning."""
    echo = band(noise(seconds, seed), 180, 4200) * np.exp(-times(seconds) * 6.5 / seconds)
    echo = faded(echo, attack=0.02)
    echo /= np.sqrt(np.sum(echo ** 2))
    dry = signal if loop else np.pad(signal, (0, len(echo)))
    return dry + wet * np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(echo, len(dry)), len(dry))


def looped(signal, seconds):
    """What sounds beyond the end wraps round to the beginning."""
    length = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
