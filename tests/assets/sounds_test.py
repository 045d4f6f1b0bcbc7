"""Listens to the built sounds: sounds_test.py FOLDER"""

import io
import itertools
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

RATE = 44100
LOOPS = ("music/menu", "music/festival", "game/striker_move", "game/puck_move", "game/slider_move",
         "game/timer_ticking", "ui/searching")


def read(path):
    """The first channel, from -1 to 1."""
    data = path.read_bytes()
    if path.suffix == ".ogg":
        data = subprocess.run(["oggdec", "--quiet", "--output=-", str(path)], check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(data)) as file:
        return np.frombuffer(file.readframes(file.getnframes()), "<i2")[::file.getnchannels()] / 32768


def fingerprint(samples):
    """The strength of each semitone in each of the first eight stretches of 0.1 s."""
    stretches = np.resize(np.pad(samples, (0, RATE)), (8, RATE // 10))
    power = np.abs(np.fft.rfft(stretches)) ** 2
    edges = np.unique(np.geomspace(6, 1200, 90).astype(int))
    strengths = np.sqrt(np.add.reduceat(power, edges, axis=1)).ravel()
    return strengths / np.linalg.norm(strengths)


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(sys.argv[1])
        cls.clips = {str(path.relative_to(folder).with_suffix("")): read(path) for path in folder.glob("*/*")}

    def test_each_is_audible_and_unclipped(self):
        for name, samples in self.clips.items():
            with self.subTest(name):
                self.assertGreater(np.abs(samples).max(), 0.05)
                self.assertGreater(np.sum(np.abs(samples) > 0.01), RATE // 100)
                self.assertLess(np.abs(samples).max(), 0.95)

    def test_no_two_are_alike(self):
        prints = {name: fingerprint(samples) for name, samples in self.clips.items()}
        alike = [pair for pair in itertools.combinations(prints, 2) if prints[pair[0]] @ prints[pair[1]] > 0.95]
        self.assertEqual(alike, [])

    def test_loops_join_without_a_click(self):
        for name in LOOPS:
            with self.subTest(name):
                samples = self.clips[name]
                steps = np.abs(np.diff(np.concatenate([samples[-2000:], samples[:2000]])))
                self.assertLessEqual(steps[1999], max(np.delete(steps, 1999).max(), 0.001))

    def test_music_is_long_enough_to_leave_on(self):
        for name in ("music/menu", "music/festival"):
            self.assertGreaterEqual(len(self.clips[name]) / RATE, 45)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
