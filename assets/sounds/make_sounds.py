"""Synthesises every sound into a folder: make_sounds.py FOLDER

The result depends only on the files beside this one, so it is kept in the user's cache under their digest.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

import board_sounds
import cues
import music
from synthesis import RATE, faded, unit

SILENCE = 0.002


def without_silent_tail(signal):
    return faded(signal[:np.flatnonzero(np.abs(unit(signal)) > SILENCE)[-1] + 1], attack=0.0002)


def write(folder, name, level, signal):
    """Cues are WAV, which starts and loops on the sample; music is Ogg Vorbis."""
    path = folder / f"{name}.wav"
    path.parent.mkdir(exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((signal.ndim, 2, RATE, 0, "NONE", ""))
        file.writeframes((unit(signal) * level * 32767).astype("<i2").tobytes())
    if name.startswith("music/"):
        subprocess.run(["oggenc", "--quiet", "--quality=6", "--serial=1", str(path)], check=True)
        path.unlink()


def synthesise(folder):
    for module in (board_sounds, cues):
        for name, level, signal in module.clips():
            write(folder, name, level, without_silent_tail(signal))
    for module in (board_sounds, cues, music):
        for name, level, signal in module.loops():
            write(folder, name, level, signal)


def cached_sounds():
    digest = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarnwick" / "sounds"
    folder = cache / digest.hexdigest()[:24]
    if not folder.exists():
        cache.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            fresh = Path(scratch) / "sounds"
            fresh.mkdir()
            synthesise(fresh)
            if not folder.exists():  # Another build may have been quicker.
                fresh.rename(folder)
    return folder


if __name__ == "__main__":
    shutil.rmtree(sys.argv[1], ignore_errors=True)
    shutil.copytree(cached_sounds(), sys.argv[1])
