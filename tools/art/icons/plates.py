# Backing plates of the profile icons: the shape tells the group (level, trophies, each tier).
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "ui"))
from parts import *  # noqa: E402,F401,F403

C = 128  # centre of a 256 x 256 icon
SW = 8   # outline width


def T(s, base, a=0.3, b=0.72, diag=False):
    return s.tone(base, L(base, 0.42), D(base, 0.3), a, b, diag)


def radial_poly(fn, n=120):
    p = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = fn(a)
        p.append((C + r * math.cos(a), C + r * math.sin(a)))
    return poly(p)


def ngon(n, r, rot=-90):
    return poly([(C + r * math.cos(math.radians(rot + 360.0 * i / n)), C + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)])


SHIELD = "M128 10 L230 40 V118 C230 184 186 226 128 248 C70 226 26 184 26 118 V40 Z"


def plate_path(kind):
    if kind == "circle":
        return circ(C, C, 116)
    if kind == "rsquare":
        return rrect(14, 14, 228, 228, 52)
    if kind == "octagon":
        return ngon(8, 124, -90 + 22.5)
    if kind == "hexagon":
        return ngon(6, 126)
    if kind == "shield":
        return SHIELD
    if kind == "gear":
        def r(a):
            t = math.cos(18 * a)
            return 110 + 10 * max(-1.0, min(1.0, 2.2 * t))
        return radial_poly(r, 216)
    if kind == "burst":
        return star(C, C, 126, 104, 14)
    if kind == "sun":
        return star(C, C, 127, 110, 22)
    if kind == "scallop":
        return radial_poly(lambda a: 112 + 10 * math.cos(12 * a), 180)
    raise ValueError(kind)


RAINBOW = ["#ff6b6b", "#ffb347", "#ffe66b", "#6bff9e", "#6bd3ff", "#9b8cff", "#ff8ad8"]


def plate(s, kind, base):
    d = plate_path(kind)
    if kind == "scallop":
        n = len(RAINBOW)
        stops = [(i / (n - 1), c) for i, c in enumerate(RAINBOW)]
        s.shape(d, s.lin(stops, 0.1, 0, 0.9, 1), SW)
    else:
        s.shape(d, T(s, base, 0.28, 0.74), SW)
    # An inner rim in the light tone gives the plate its edge.
    s.group("translate(%s %s) scale(0.84) translate(%s %s)" % (C, C, -C, -C), op=0.55)
    s.path(d, "none", L(base, 0.55) if kind != "scallop" else WHITE, 7)
    s.end()
    # A soft shade behind the emblem keeps it readable on every plate.
    s.path(circ(C, C + 4, 92), s.rad([(0, D(base, 0.45), 0.55), (1, D(base, 0.45), 0)], C, C + 4, 96))
