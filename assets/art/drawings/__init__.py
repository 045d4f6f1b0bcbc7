"""The generated art. Each family's `pictures()` yields pairs of a picture's name and its SVG document."""

from . import arenas, avatars, boards, challenges, effects, events, frames, icons, leagues, logos, modes, pucks, robots, season, shop, strikers


def pictures():
    for family in (boards, strikers, pucks, avatars, robots, frames, arenas, modes, logos, icons, shop, effects, challenges, events, season, leagues):
        yield from family.pictures()
