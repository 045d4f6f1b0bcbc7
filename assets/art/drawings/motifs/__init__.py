"""Emblems for discs and board centres. Each fills a circle of radius 75, in a main colour and an accent."""

from .figures import *
from .geometry import *
from .ornament import *
from .skies import *
