"""The two pieces of music, as stereo loops.

A melody is bars of eight eighths between "|"; "." holds the note before it and "-" is a rest.
"""

import numpy as np

from instruments import bass, bell, flute, high_drum, low_drum, marimba, santoor, shaker, strings
from synthesis import RATE, room

# The bass note, then the notes of the accompaniment from the lowest up.
CHORDS = {
    "D": "D2 D4 A4 D5 F#4",
    "Bm": "B1 B3 F#4 B4 D4",
    "G": "G2 G3 D4 B4 G4",
    "A": "A2 A3 E4 A4 C#4",
    "Em": "E2 E4 B4 G4 B3",
    "C": "C2 C4 G4 C5 E4",
}


class Piece:
    def __init__(self, beats_a_minute, chords):
        self.eighth = 30 / beats_a_minute
        self.chords = [CHORDS[name].split() for name in chords.split()]
        self.samples = np.zeros((2, round(len(self.chords) * 8 * self.eighth * RATE)))
        self.random = np.random.RandomState(7)

    def put(self, bar, eighth, gain, pan, signal):
        """No player is a machine: each note is a little early or late, and a little softer or louder."""
        swing = 0.07 * (eighth % 2 == 1)
        start = (bar * 8 + eighth + swing) * self.eighth + self.random.normal(0, 0.004)
        places = (round(start * RATE) + np.arange(len(signal))) % self.samples.shape[1]
        gain *= self.random.uniform(0.85, 1.1)
        self.samples[:, places] += np.outer([np.sqrt(0.5 - pan / 2), np.sqrt(0.5 + pan / 2)], gain * signal)

    def melody(self, first_bar, text, gain, pan, play):
        """`play` is given the note and its seconds."""
        words = text.replace("|", " ").split()
        for index, note in enumerate(words):
            if note not in ".-":
                held = next((n for n, word in enumerate(words[index + 1:]) if word != "."), len(words) - index - 1)
                self.put(first_bar, index, gain, pan, play(note, (held + 1) * self.eighth))

    def accompany(self, bars, figure, gain):
        """`figure` picks a note of the chord, from 1 up, for each eighth."""
        for bar in bars:
            for eighth, voice in enumerate(figure):
                if voice != "-":
                    accent = 1 if eighth in (0, 3, 6) else 0.7
                    self.put(bar, eighth, gain * accent, -0.35 + 0.08 * int(voice),
                             santoor(self.chords[bar][int(voice)]))

    def ground(self, bass_eighths):
        for bar, chord in enumerate(self.chords):
            for eighth in bass_eighths:
                self.put(bar, eighth, 0.36 if eighth == 0 else 0.22, 0, bass(chord[0]))
            for note, pan in ((chord[1], -0.6), (chord[2], 0.6), (chord[4], 0.2)):
                self.put(bar, -2, 0.045, pan, strings(note, 12 * self.eighth))

    def drums(self, bars, strokes, gain):
        """For each eighth: "D" both drums, "G" the low one, "N" the high one open, "t" closed."""
        for bar in bars:
            for eighth, stroke in enumerate(strokes):
                if stroke in "DG":
                    self.put(bar, eighth, gain, -0.1, low_drum())
                if stroke in "DNt":
                    self.put(bar, eighth, gain * 0.4, 0.3, high_drum("D4", stroke != "t"))
                self.put(bar, eighth, gain * (0.14 if eighth % 2 else 0.07), 0.55, shaker(eighth))

    def finished(self):
        return np.stack([room(channel, 1.9, 0.34, seed, loop=True) for seed, channel in enumerate(self.samples)],
                        axis=1)


def menu():
    verse = ("F#5 . . A5 F#5 . E5 D5 | B4 . . D5 F#5 . . . | E5 . D5 B4 D5 . E5 F#5 | E5 . . . . . - - |"
             "F#5 . . A5 B5 . A5 F#5 | D5 . . E5 F#5 . D5 B4 | B4 . D5 . E5 . F#5 E5 | D5 . . . . . - -")
    chorus = ("B5 . . . A5 . B5 D6 | A5 . . . E5 . . - | F#5 . A5 . B5 A5 F#5 E5 | F#5 . . . . . - - |"
              "G5 . . B5 G5 . F#5 E5 | D5 . E5 . B4 . . D5 | E5 . . F#5 A5 . F#5 E5 | E5 . . . . . - -")
    under_verse = "D Bm G A D Bm G D "
    piece = Piece(92, "D Bm G A " + under_verse + "G A D Bm Em G A A " + under_verse)
    piece.ground((0, 5))
    piece.accompany(range(0, 12), "12321-24", 0.17)
    piece.accompany(range(12, 20), "1-24-32-", 0.16)
    piece.accompany(range(20, 28), "12-32-42", 0.13)
    piece.drums(range(0, 4), "G--t--N-", 0.16)
    piece.drums(range(4, 28), "D-tNt-Gt", 0.21)
    piece.melody(4, verse, 0.2, 0.12, flute)
    piece.melody(12, chorus, 0.18, 0.12, flute)
    piece.melody(20, verse, 0.26, 0.25, lambda note, _: marimba(note, 0.8))
    piece.melody(20, "A4 . . . . . . . | F#4 . . . . . . . | G4 . . . B4 . . . | A4 . . . . . - -", 0.08, -0.3, flute)
    return piece.finished()


def festival():
    call = ("D5 F#5 A5 . A5 B5 A5 F#5 | G5 . E5 G5 C6 . B5 G5 | B5 . A5 G5 D5 . G5 B5 | A5 . . F#5 D5 . - - |"
            "D5 F#5 A5 . A5 B5 C6 D6 | C6 . G5 . E5 G5 C6 . | B5 A5 G5 . B5 . G5 E5 | D5 . . . . . - -")
    answer = ("G5 . . . B5 . D6 . | C6 . . B5 G5 . . - | A5 . . . F#5 . A5 . | D6 . . . . . - - |"
              "B5 . . . G5 . B5 . | C6 . B5 . G5 . E5 . | E5 . F#5 G5 A5 . C#6 . | A5 . . . . . - -")
    under_call = "D C G D D C G D "
    piece = Piece(118, under_call + "G C D D Em C A A " + under_call)
    piece.ground((0, 3, 6))
    piece.accompany(range(24), "12324232", 0.13)
    piece.drums(range(24), "DtNDtNGN", 0.27)
    piece.melody(0, call, 0.26, 0.2, lambda note, _: santoor(note))
    piece.melody(8, answer, 0.17, 0.1, flute)
    piece.melody(16, call, 0.14, 0.1, flute)
    piece.melody(16, call, 0.08, -0.4, lambda note, _: bell(note))
    return piece.finished()


def loops():
    """Each is (name, peak level, signal)."""
    yield "music/menu", 0.55, menu()
    yield "music/festival", 0.55, festival()
