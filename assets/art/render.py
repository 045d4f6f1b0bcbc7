"""Rasterises the SVG files below this folder and the generated drawings to NAME.png and NAME@2x.png."""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawings

SOURCES = Path(__file__).resolve().parent
ZOOMS = {"": 1, "@2x": 2}


class Rasteriser:
    """Turns SVG text into PNG bytes, through a cache that all checkouts share."""

    def __init__(self, converter):
        self._converter = converter
        self._version = subprocess.check_output([converter, "--version"], text=True)
        self._cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarnwick" / "art"

    def png(self, svg, zoom):
        entry = self._cache / (hashlib.sha256(f"{self._version}{zoom}{svg}".encode()).hexdigest() + ".png")
        if entry.is_file():
            return entry.read_bytes()
        png = subprocess.check_output([self._converter, "--zoom", str(zoom)], input=svg.encode())
        try:
            replace_file(entry, png)
        except OSError as error:
            print(f"The art cache cannot be written: {error}", file=sys.stderr)
        return png


def replace_file(file, content):
    """Atomic, because another build or a running game may be reading the file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=file.parent, delete=False) as draft:
        draft.write(content)
    os.chmod(draft.name, 0o644)
    os.replace(draft.name, file)


def all_pictures():
    pictures = dict(drawings.pictures())
    for file in sorted(SOURCES.rglob("*.svg")):
        name = file.relative_to(SOURCES).with_suffix("").as_posix()
        if name in pictures:
            sys.exit(f"{file}: a generated drawing has the same name")
        pictures[name] = file.read_text(encoding="utf-8")
    return pictures


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to fill; other PNG files in it are removed")
    parser.add_argument("--converter", default="rsvg-convert")
    options = parser.parse_args()

    rasteriser = Rasteriser(options.converter)
    wanted = {
        options.output / f"{name}{suffix}.png": (svg, zoom)
        for name, svg in all_pictures().items()
        for suffix, zoom in ZOOMS.items()
    }

    def update(file):
        try:
            png = rasteriser.png(*wanted[file])
        except subprocess.CalledProcessError:
            sys.exit(f"{file}: its drawing cannot be rendered")
        if not file.is_file() or file.read_bytes() != png:
            replace_file(file, png)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(update, wanted))
    for stale in set(options.output.rglob("*.png")) - wanted.keys():
        stale.unlink()


if __name__ == "__main__":
    main()
