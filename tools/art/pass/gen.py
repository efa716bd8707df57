# The season pass pictures: cell states, markers, pass coins, season headers, the featured
# rewards (the season's chromatic character on a medallion), the season end, the panels' badges.
# python3 pass/gen.py writes assets/pass/*.svg and their manifest.
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))
from lib import *  # noqa: E402,F403
from parts import coin_face, gem, sparkle  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "..")
OUT = os.path.join(ROOT, "assets", "pass")
PORTRAITS = os.path.join(ROOT, "assets", "portraits")
SPR = {}
CHROMA = ["#ff4f7a", "#ffa431", "#ffe14d", "#4fe08a", "#36c8ff", "#8f6bff"]


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


# ---------------- cell halves: locked, available, collected ----------------
def half(s, base, rim, glow, collected=False, locked=False):
    w, h = s.w, s.h
    s.shape(rrect(6, 6, w - 12, h - 12, 30), s.tone(base, L(base, 0.22), D(base, 0.22), 0.18, 0.82), 7, stroke=rim)
    s.shape(rrect(22, 22, w - 44, h - 100, 22), s.rad([(0, glow, 0.75 if not locked else 0.25), (1, base, 0)], w / 2, h / 2 - 30, w * 0.5), 0)
    s.shape(rrect(20, h - 84, w - 40, 62, 20), D(base, 0.35), 0, op=0.8)
    if collected:
        s.shape(rrect(6, 6, w - 12, h - 12, 30), "#0b1238", 0, op=0.35)


@sprite("FPFree_0", "free_locked.svg", 320, 272)
def _(s):
    half(s, "#3a4a7a", O, "#6b7fb8", locked=True)


@sprite("FPFree_1", "free_ready.svg", 320, 272)
def _(s):
    half(s, "#2f6fd8", O, "#9be6ff")


@sprite("FPFree_2", "free_taken.svg", 320, 272)
def _(s):
    half(s, "#2c4a8a", O, "#5a86c8", collected=True)


@sprite("FPPass_0", "pass_locked.svg", 320, 272)
def _(s):
    half(s, "#6b4a2e", O, "#a8825a", locked=True)


@sprite("FPPass_1", "pass_ready.svg", 320, 272)
def _(s):
    half(s, "#e08a1a", O, "#fff08a")
    for x, y, r in ((40, 40, 9), (282, 52, 7), (272, 168, 6)):
        sparkle(s, x, y, r)


@sprite("FPPass_2", "pass_taken.svg", 320, 272)
def _(s):
    half(s, "#8a6030", O, "#c89a5a", collected=True)


# ---------------- markers ----------------
def hexagon(cx, cy, r):
    return poly([(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(30, 390, 60)])


@sprite("FPPoint_0", "point_dim.svg", 120, 120)
def _(s):
    s.shape(hexagon(60, 60, 54), s.tone("#5a6890", "#8a98c0", "#3a4668", 0.3, 0.72), 7)
    s.shape(hexagon(60, 60, 38), "#46547a", 0)


@sprite("FPPoint_1", "point_lit.svg", 120, 120)
def _(s):
    s.shape(hexagon(60, 60, 54), s.tone(TOK, "#ffc07a", "#c85a10", 0.3, 0.72), 7)
    s.shape(hexagon(60, 60, 38), "#ff9f45", 0)
    sparkle(s, 86, 30, 8)


@sprite("ПунктНаграды", "marker_level.svg", 160, 160)
def _(s):
    # a speech bubble pointing down at the track, the level number drawn over it by the game
    d = "M20 28 Q20 12 36 12 H124 Q140 12 140 28 V104 Q140 120 124 120 H98 L80 148 L62 120 H36 Q20 120 20 104 Z"
    s.shape(d, s.tone(TOK, "#ffc07a", "#c85a10", 0.3, 0.75), 7)
    s.shape(rrect(34, 26, 92, 80, 16), "#c85a10", 0, op=0.5)


@sprite("FPArrowUp", "arrow_up.svg", 96, 96)
def _(s):
    p = [(48, 10), (86, 50), (62, 50), (62, 86), (34, 86), (34, 50), (10, 50)]
    s.shape(poly(p), s.tone(WHITE, WHITE, "#d6e2ff", 0.5, 0.72), 6)


@sprite("FPClose", "close.svg", 112, 112)
def _(s):
    s.shape(circ(56, 56, 48), s.tone("#ff5a4e", "#ff9a8e", "#c8302a", 0.35, 0.72), 7)
    for a in (45, -45):
        p = rot([(22, 48), (90, 48), (90, 64), (22, 64)], 56, 56, a)
        s.shape(poly(p), WHITE, 0)


# ---------------- pass coins ----------------
def pass_coin(s, rim, face, light, shadow, crown):
    s.shape(circ(64, 64, 56), s.tone(face, light, shadow, 0.32, 0.72), 7)
    s.shape(circ(64, 64, 40), "none", 5, stroke=rim)
    # a ticket with a notch on each side, the pass's mark
    d = "M34 48 H94 V58 A6 6 0 0 0 94 70 V80 H34 V70 A6 6 0 0 0 34 58 Z"
    s.shape(d, rim, 5)
    if crown:
        s.shape(poly([(44, 46), (50, 30), (58, 40), (64, 24), (70, 40), (78, 30), (84, 46)]), YEL, 5)
    s.shape(star(64, 64, 10, 5), face, 0)


@sprite("PassCoin_0", "pass_coin.svg", 128, 128)
def _(s):
    pass_coin(s, "#3a4a7a", "#c9d3e6", "#f4f7ff", "#8e9cc0", False)


@sprite("PassCoin_1", "pass_coin_gold.svg", 128, 128)
def _(s):
    pass_coin(s, "#8a4a10", GOLD, "#fff0a0", "#d8a020", True)


# ---------------- rewards ----------------
@sprite("FPSeasonEnd", "season_end.svg", 172, 130)
def _(s):
    # a finish gate: two posts, a chequered banner and an arrow onward
    for x in (26, 138):
        s.shape(rrect(x, 20, 14, 104, 6), "#c9d3e6", 6)
    s.shape(rrect(20, 14, 132, 44, 10), WHITE, 6)
    for i in range(6):
        for j in range(2):
            if (i + j) % 2 == 0:
                s.shape(rrect(26 + i * 20, 20 + j * 16, 20, 16, 2), O, 0)
    p = [(56, 78), (104, 78), (104, 66), (134, 92), (104, 118), (104, 106), (56, 106)]
    s.shape(poly(p), s.tone(GEM, L(GEM, 0.4), D(GEM, 0.3), 0.3, 0.72), 6)


@sprite("FPRays", "rays.svg", 320, 320)
def _(s):
    for i, quad in enumerate(rays_pts(160, 160, 30, 158, 16, 0.45)):
        s.shape(poly(quad), CHROMA[i % len(CHROMA)], 0, op=0.45)
    s.shape(circ(160, 160, 70), s.rad([(0, WHITE, 0.7), (1, WHITE, 0)], 160, 160, 90), 0)


@sprite("FPTicket", "ticket_big.svg", 280, 280)
def _(s):
    s.group("rotate(-12 140 140)")
    d = "M30 84 H250 V120 A20 20 0 0 0 250 160 V196 H30 V160 A20 20 0 0 0 30 120 Z"
    s.shape(d, s.tone(YEL, "#ffe88a", YEL_D, 0.32, 0.72), 8)
    for y in (100, 124, 148, 172):
        s.shape(rrect(196, y - 5, 12, 10, 5), D(YEL, 0.35), 0)
    s.shape(star(112, 140, 42, 19), s.tone(STAR, "#dcc6ff", "#8a5cd6", 0.4, 0.72), 7)
    s.end()


@sprite("FPBundle", "bundle.svg", 280, 280)
def _(s):
    s.group("rotate(-8 140 150)")
    d = "M40 120 H230 V146 A16 16 0 0 0 230 178 V204 H40 V178 A16 16 0 0 0 40 146 Z"
    s.shape(d, s.tone(YEL, "#ffe88a", YEL_D, 0.32, 0.72), 8)
    s.shape(star(110, 162, 30, 14), s.tone(STAR, "#dcc6ff", "#8a5cd6", 0.4, 0.72), 6)
    s.end()
    # the levels that come with it: three stacked arrows
    for i in range(3):
        y = 100 - i * 34
        s.shape(poly([(200, y), (240, y - 30), (280 - 4, y)]), s.tone(GEM, L(GEM, 0.4), D(GEM, 0.3), 0.3, 0.72), 6)
    sparkle(s, 40, 60, 14)


# ---------------- featured rewards: the season's character on a medallion ----------------
def portrait(s, number, x, y, size):
    text = open(os.path.join(PORTRAITS, "ХромВоин_%d.svg" % number), encoding="utf-8").read()
    inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
    vb = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    w = float(vb.group(1)) if vb else 512.0
    prefix = "fp%d" % number
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), inner)
    defs = re.search(r"<defs>(.*?)</defs>", inner, re.S)
    if defs:
        s.defs.append(defs.group(1))
        inner = inner.replace(defs.group(0), "")
    s.group("translate(%s %s) scale(%s)" % (f(x), f(y), "%.4f" % (size / w)))
    s.add(inner)
    s.end()


def medallion(s, number):
    cx, cy = s.w / 2, s.h / 2
    for i, quad in enumerate(rays_pts(cx, cy, 60, 98, 12, 0.5)):
        s.shape(poly(quad), CHROMA[i % len(CHROMA)], 5)
    s.shape(circ(cx, cy, 74), s.lin([(i / 5.0, c) for i, c in enumerate(CHROMA)], 0, 0, 1, 1), 7)
    s.shape(circ(cx, cy, 62), "#1b2a6b", 5)
    portrait(s, number, cx - 62, cy - 66, 124)


for _n in range(1, 5):
    def _mk(n):
        return lambda s: medallion(s, n)
    SPR["FP%d" % _n] = ("featured_%d.svg" % _n, 200, 200, _mk(_n))


# ---------------- season headers ----------------
def header_base(s, top, bottom, rim):
    s.shape(rrect(4, 4, s.w - 8, s.h - 8, 30), s.lin([(0, top), (1, bottom)]), 7, stroke=rim)


def facets(s):
    # season 1: a prism's facets splitting light
    header_base(s, "#2a1f6b", "#10204a", O)
    for i in range(14):
        x = 60 + i * 68
        c = CHROMA[i % len(CHROMA)]
        s.shape(poly([(x, 240), (x + 40, 40 + (i % 3) * 30), (x + 76, 240)]), c, 0, op=0.28)
    s.shape(poly([(560, 200), (640, 40), (720, 200)]), "#ffffff", 6, op=0.3)
    for x, y, r in ((520, 50, 10), (900, 200, 8), (300, 210, 7)):
        sparkle(s, x, y, r)


def stardust(s):
    # season 2: a night sky, a ringed planet and paw-print stars
    header_base(s, "#120a3a", "#2a1460", O)
    for i in range(40):
        x = (i * 137) % 960 + 12
        y = (i * 71) % 220 + 16
        s.shape(circ(x, y, 2 + i % 3), WHITE, 0, op=0.6)
    s.shape(circ(600, 150, 60), s.tone("#8f6bff", "#c8b4ff", "#5a3cc8", 0.3, 0.72), 6)
    s.shape(ell(600, 150, 110, 22), "none", 8, stroke="#ffe14d")
    for x, y in ((420, 70), (480, 200), (260, 190)):
        s.shape(circ(x, y, 12), "#ffe14d", 4, op=0.8)
        for dx, dy in ((-12, -16), (0, -20), (12, -16)):
            s.shape(circ(x + dx, y + dy, 5), "#ffe14d", 3, op=0.8)


def opal(s):
    # season 3: iridescent scales
    header_base(s, "#0f3a5a", "#1b2a6b", O)
    for row in range(5):
        for col in range(18):
            x = col * 58 + (29 if row % 2 else 0) + 10
            y = row * 50 + 20
            c = CHROMA[(row + col) % len(CHROMA)]
            s.shape("M%s %s A29 29 0 0 1 %s %s Z" % (f(x), f(y + 26), f(x + 58), f(y + 26)), c, 4, stroke="#0b1238", op=0.32)


def masquerade(s):
    # season 4: ribbons of every colour curling across
    header_base(s, "#3a0f4a", "#10204a", O)
    for i, c in enumerate(CHROMA):
        y = 30 + i * 34
        d = "M10 %s C240 %s 420 %s 640 %s S900 %s 980 %s" % (f(y + 40), f(y - 40), f(y + 80), f(y), f(y - 50), f(y + 20))
        s.path(d, "none", c, 16, op=0.45)
    for x, y, r in ((560, 60, 10), (860, 190, 8)):
        sparkle(s, x, y, r)


for _i, _fn in enumerate((facets, stardust, opal, masquerade), 1):
    SPR["ШапкаПасса_%d" % _i] = ("header_%d.svg" % _i, 984, 256, _fn)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, (fname, w, h, fn) in SPR.items():
        s = Svg(w, h)
        fn(s)
        with open(os.path.join(OUT, fname), "w", encoding="utf-8") as fh:
            fh.write(s.text())
    with open(os.path.join(OUT, "manifest.txt"), "w", encoding="utf-8") as fh:
        fh.write("# Season pass pictures: <sprite name> = <file relative to this folder>\n")
        for name, (fname, _w, _h, _fn) in SPR.items():
            fh.write("%s = %s\n" % (name, fname))
    print(len(SPR), "sprites")
