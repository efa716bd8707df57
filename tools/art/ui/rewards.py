"""The trophy road's reward icons, the capsule's result pictures and the advertisement screen.

A reward icon is a medallion with the reward drawn on it: the boxes with the box drawings, the
amounts with the currency pictures already in assets/, a new frayer with its own portrait. Run
`python3 ui/rewards.py`; it writes assets/rewards/ and its manifest.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from lib import *  # noqa: F401,F403
from parts import sparkle
import boxes

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets")
OUT = os.path.join(ROOT, "rewards")
SIZE = 256


def medallion(s, rim, inner):
    """A round badge: soft halo, rays, a rim in the reward's colour and a darker face."""
    c = SIZE / 2
    s.path(circ(c, c, 126), s.rad([(0, inner, 0.55), (1, inner, 0)], c, c, 126))
    s.path(" ".join(poly(q) for q in rays_pts(c, c, 60, 124, 12, 0.42)), WHITE, op=0.1)
    s.shape(circ(c, c, 104), s.tone(rim, L(rim, 0.4), D(rim, 0.3), 0.3, 0.72), 8)
    s.shape(circ(c, c, 86), s.rad([(0, L(inner, 0.25)), (1, D(inner, 0.35))], c, c - 20, 110), 6)
    s.path("M%s %s A86 86 0 0 1 %s %s" % (f(c - 70), f(c - 50), f(c + 40), f(c - 80)), "none", WHITE, 8, op=0.25)


def embed(s, path, x, y, size, prefix):
    """Another of our pictures drawn into a box of this one, its ids kept apart by a prefix."""
    text = open(path, encoding="utf-8").read()
    w, h = [float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text).groups()]
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner)
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), inner)
    defs = "".join(re.findall(r"<defs>(.*?)</defs>", inner, flags=re.S))
    body = re.sub(r"<defs>.*?</defs>", "", inner, flags=re.S)
    if defs:
        s.defs.append(defs)
    k = size / max(w, h)
    s.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x), f(y), ("%.4f" % k), body))


def draw_box(s, n):
    # The box drawings stand on a 512 canvas with their base at y 476.
    s.group("translate(%s %s) scale(0.36)" % (f(SIZE / 2 - 256 * 0.36), f(SIZE / 2 - 270 * 0.36)))
    boxes.box(s, n, False)
    s.end()


def ribbon(s, color):
    """A small banner across the bottom, the mark of a road reward."""
    s.shape("M40 196 L216 196 L204 222 L216 248 L40 248 L52 222 Z", s.tone(color, L(color, 0.4), D(color, 0.3), 0.3, 0.7), 6)


ICONS = {}


def icon(name, fname):
    def deco(fn):
        ICONS[name] = (fname, fn)
        return fn
    return deco


@icon("Вознагрождение_1", "reward_gems.svg")
def _(s):
    medallion(s, GEM, "#1d6f8f")
    embed(s, os.path.join(ROOT, "ui", "gem_heap.svg"), 44, 40, 168, "gh")
    sparkle(s, 200, 60, 12, WHITE, 4)


for n, (name, rim, inner) in enumerate([("Вознагрождение_2", "#4fa3ff", "#23408f"),
                                        ("Вознагрождение_3", "#b86cff", "#3f2a8f"),
                                        ("Вознагрождение_4", "#ffc928", "#6a2a8f")], start=1):
    def make(s, n=n, rim=rim, inner=inner):
        medallion(s, rim, inner)
        draw_box(s, n)
        if n == 3:
            sparkle(s, 204, 56, 14, WHITE, 4)
            sparkle(s, 56, 70, 10, WHITE, 4)
    ICONS[name] = ("reward_box_%d.svg" % n, make)


@icon("Вознагрождение_5", "reward_power_points.svg")
def _(s):
    medallion(s, "#7ee05a", "#1f5a3a")
    embed(s, os.path.join(ROOT, "box", "power_point.svg"), 52, 46, 152, "pp")
    sparkle(s, 198, 64, 12, WHITE, 4)


@icon("Вознагрождение_6", "reward_coins.svg")
def _(s):
    medallion(s, GOLD, "#7a4a12")
    embed(s, os.path.join(ROOT, "ui", "coins_3.svg"), 40, 36, 176, "co")


# The ten frayers of the starting tier that the road gives: their own portraits on the badge.
for k in range(2, 12):
    def make(s, k=k):
        medallion(s, "#5fb2ed", "#1d3f7a")
        embed(s, os.path.join(ROOT, "portraits", "НачалВоин_%d.svg" % k), 36, 26, 184, "p%d" % k)
        ribbon(s, YEL)
        s.shape(star(128, 222, 18, 8), WHITE, 4)
    ICONS["Вознагрождение_%d" % (k + 5)] = ("reward_frayer_%02d.svg" % k, make)


@icon("AdScreen", "ad_screen.svg")
def _(s):
    """The advertisement overlay's picture: a screen with a play mark and a gift beside it."""
    s.path(circ(128, 128, 124), s.rad([(0, CYAN, 0.45), (1, CYAN, 0)], 128, 128, 124))
    s.fatline("M98 58 L78 28", "#c9d3e6", 8, 6)
    s.fatline("M158 58 L180 26", "#c9d3e6", 8, 6)
    s.shape(rrect(24, 54, 208, 150, 26), s.tone("#5a6fb8", "#7f93d6", "#3a4c8f", 0.2, 0.78), 8)
    s.shape(rrect(42, 70, 172, 118, 16), s.smooth("#34c8ff", "#1a6fd0"), 7)
    s.path(poly([(50, 78), (94, 78), (58, 180), (50, 180)]), WHITE, op=0.18)
    s.shape(circ(128, 129, 40), s.tone(YEL, "#ffe88a", YEL_D, 0.35, 0.72), 7)
    s.shape(poly([(116, 108), (148, 129), (116, 150)]), YEL_T, 0)
    s.shape(rrect(64, 204, 128, 20, 8), "#3a4c8f", 6)
    sparkle(s, 214, 48, 12, WHITE, 4)
    sparkle(s, 36, 222, 10, WHITE, 4)


@icon("AdRing", "ad_ring.svg")
def _(s):
    """The ring round an advertisement's picture; filled round as its cooldown runs out."""
    ring = circ(128, 128, 120) + " " + circ(128, 128, 98)
    s.path(ring, s.smooth(L(CYAN, 0.3), D(CYAN, 0.2)), O, 6, extra='fill-rule="evenodd"')
    for a in range(0, 360, 45):
        x, y = 128 + 109 * math.cos(math.radians(a - 90)), 128 + 109 * math.sin(math.radians(a - 90))
        s.path(circ(x, y, 4), WHITE, op=0.7)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (fname, fn) in ICONS.items():
        s = Svg(SIZE, SIZE)
        fn(s)
        with open(os.path.join(OUT, fname), "w", encoding="utf-8") as fh:
            fh.write(s.text())
    with open(os.path.join(OUT, "manifest.txt"), "w", encoding="utf-8") as fh:
        fh.write("# Trophy road rewards, capsule results and the advertisement screen:"
                 " <sprite name> = <file relative to this folder>\n")
        for name, (fname, _) in ICONS.items():
            fh.write("%s = %s\n" % (name, fname))
    print(len(ICONS), "pictures")


if __name__ == "__main__":
    main()
