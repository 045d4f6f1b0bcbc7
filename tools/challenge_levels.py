#!/usr/bin/env python3
"""Writes the challenge levels: the catalogue (managers/challenges.xml), the layouts (match/levels.xml) and the
map's markers (menu/challenge_markers.xml).

Each level lays out a few more pieces than it asks for. Every fifth level is timed and earns a chest.
Run it from the repository's root and commit what it writes."""

import math

LEVELS = 41
BLACK, WHITE, RED = "black", "white", "red"
SPACING = 0.15  # centre to centre: two piece radii and a gap
MAP_SWING, MAP_BOTTOM, MAP_STEP = 170, 190, 200  # the map's winding path, in screen units


def line(n, start, step):
    return [(start[0] + step[0] * i, start[1] + step[1] * i) for i in range(n)]


def ring(n, radius, turn=0.0):
    return [
        (radius * math.cos(turn + 2 * math.pi * i / n), radius * math.sin(turn + 2 * math.pi * i / n)) for i in range(n)
    ]


def triangle(rows, apex):
    spots = []
    for r in range(rows):
        for c in range(r + 1):
            spots.append((apex[0] + (c - r / 2) * SPACING, apex[1] - r * SPACING * 0.87))
    return spots


def grid(cols, rows, centre):
    return [
        (centre[0] + (c - (cols - 1) / 2) * SPACING, centre[1] + (r - (rows - 1) / 2) * SPACING)
        for r in range(rows)
        for c in range(cols)
    ]


def shape_for(level, count):
    """A layout of `count` spots for a level; the shapes take turns."""
    kind = level % 6
    if kind == 0:
        return ring(count, max(0.16, SPACING * count / (2 * math.pi) + 0.02), level * 0.3)
    if kind == 1:
        return line(count, (-SPACING * (count - 1) / 2, 0.1 * (level % 3 - 1)), (SPACING, 0))
    if kind == 2:
        rows = 1
        while rows * (rows + 1) // 2 < count:
            rows += 1
        return triangle(rows, (0, 0.3))[:count]
    if kind == 3:
        step = max(SPACING, 1.1 / max(1, count - 1)) / math.sqrt(2)
        zigzag = line(count, (-step * (count - 1) / 2, -step * (count - 1) / 2), (step, step))
        return [(x, z * 0.55) if abs(z) > 0.45 else (x, z) for x, z in zigzag]
    if kind == 4:
        cols = math.ceil(math.sqrt(count))
        return grid(cols, math.ceil(count / cols), (0, 0.05))[:count]
    return ring(count, max(0.16, SPACING * count / (2 * math.pi) + 0.04), 0.5) if count > 3 else line(
        count, (0, -0.25), (0, SPACING * 1.4)
    )


def level_values(level):
    pieces = min(2 + level // 3, 12)
    laid = pieces + 1 + level % 3
    strikes = pieces + max(2, 5 - level // 8)
    timer = 60 + 5 * (level // 5) if level % 5 == 4 else 0
    return pieces, laid, strikes, timer


def colours(level, count):
    queen = level % 4 == 3
    out = [RED] if queen else []
    palette = [WHITE, BLACK] if level % 2 else [BLACK, WHITE]
    while len(out) < count:
        out.append(palette[len(out) % 2])
    return out


def fits(spots):
    """On the board, clear of the baselines, and no two pieces overlapping."""
    inside = all(abs(x) < 0.62 and abs(z) < 0.5 for x, z in spots)
    return inside and all(math.dist(a, b) >= 0.13 for i, a in enumerate(spots) for b in spots[:i])


def layout(level, count):
    spots = shape_for(level, count)
    if fits(spots):
        return spots
    cols = math.ceil(math.sqrt(count))
    spots = grid(cols, math.ceil(count / cols), (0, 0.05))[:count]
    assert fits(spots), level
    return spots


def main():
    catalogue = ['<node name="ChallengesHandler">', "  <ChallengesHandler>"]
    layouts = [
        "<!-- The layouts of the challenge levels, one for each, named by its index. Written by tools/challenge_levels.py. -->",
        '<node name="Levels" bind="GameManager.levelsParent">',
    ]
    for level in range(LEVELS):
        pieces, laid, strikes, timer = level_values(level)
        spots = layout(level, laid)
        unlock = ' is-unlock="true"' if level == 0 else ""
        timed = f' timer="{timer}"' if timer else ""
        catalogue.append(
            f'    <challengeDatas{timed} total-strikes="{strikes}" total-pices-to-take="{pieces}"'
            f' win-coin-reward="5, 10, 25"{unlock}/>'
        )
        layouts.append(f'  <node name="{level}" active="false">')
        layouts.append(f'    <LevelInfo total-strikes="{strikes}" total-pices-to-take="{pieces}" first-star="1"'
                       f' second-star="2" third-star="3"/>')
        for (x, z), colour in zip(spots, colours(level, laid)):
            layouts.append(f'    <node position="{x:.3f} 0 {z:.3f}"><LevelPiece color="{colour}"/></node>')
        layouts.append("  </node>")
    catalogue += ["  </ChallengesHandler>", "</node>", ""]
    layouts += ["</node>", ""]
    markers = [
        "<!-- The challenge map's level markers, from level 1 at the bottom. Written by tools/challenge_levels.py. -->",
        "<nodes>",
    ]
    spots = [(round(MAP_SWING * math.sin(level * 0.85)), MAP_BOTTOM + level * MAP_STEP) for level in range(LEVELS)]
    for (x0, y0), (x1, y1) in zip(spots, spots[1:]):
        for t in (0.3, 0.5, 0.7):
            markers.append(f'  <map-dot pos="{round(x0 + (x1 - x0) * t)} {round(y0 + (y1 - y0) * t)}"/>')
    for level, (x, y) in enumerate(spots):
        timed = ' chest="true"' if level_values(level)[3] else ""
        markers.append(f'  <level-marker index="{level}" pos="{x} {y}"{timed}/>')
    markers += ["</nodes>", ""]
    with open("assets/scenes/menu/challenge_markers.xml", "w") as out:
        out.write("\n".join(markers))
    with open("assets/scenes/managers/challenges.xml", "w") as out:
        out.write("\n".join(catalogue))
    with open("assets/scenes/match/levels.xml", "w") as out:
        out.write("\n".join(layouts))


if __name__ == "__main__":
    main()
