"""Writes the game's desktop icon, from the drawing of its window icon, as a hicolor theme: SVG and PNGs."""

import argparse
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "art"))

from drawings import logos  # noqa: E402

SIZES = (48, 64, 128, 256, 512)
WINDOW_ICON = "app_icon"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that becomes share/icons/hicolor")
    parser.add_argument("--id", required=True, help="the desktop id, which names the icon")
    parser.add_argument("--converter", default="rsvg-convert")
    options = parser.parse_args()

    svg = dict(logos.pictures())[WINDOW_ICON]
    scalable = options.output / "scalable" / "apps" / f"{options.id}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(svg, encoding="utf-8")
    for size in SIZES:
        png = options.output / f"{size}x{size}" / "apps" / f"{options.id}.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(
            [options.converter, "--width", str(size), "--height", str(size), "--output", str(png), str(scalable)],
            check=True,
        )


if __name__ == "__main__":
    main()
