# Reusable drawn parts.
import math
from lib import *


def sparkle(s, cx, cy, r, color=WHITE, sw=0, op=None):
    p = starpts(cx, cy, r, r * 0.3, 4)
    s.shape(poly(p), color, sw, op=op)


def glint(s, cx, cy, r, op=0.85):
    sparkle(s, cx, cy, r, WHITE, 0, op)


def coin_face(s, cx, cy, r, sw=7, emblem="star"):
    s.shape(circ(cx, cy, r), s.tone(GOLD, "#fff0a0", "#e8a21a", 0.3, 0.68, diag=True), sw)
    s.shape(circ(cx, cy, r * 0.7), "#f3b526", sw * 0.6, stroke="#b86e00")
    if emblem == "star":
        s.shape(star(cx, cy + r * 0.03, r * 0.48, r * 0.22), s.tone("#fff3b0", "#fffbe6", "#ffd54a", 0.45, 0.8), sw * 0.6, stroke="#b86e00")
    s.path(ell(cx - r * 0.42, cy - r * 0.5, r * 0.18, r * 0.09), WHITE, op=0.7, extra='transform="rotate(-35 %s %s)"' % (f(cx - r * 0.42), f(cy - r * 0.5)))


def coin_flat(s, cx, cy, rx, ry, th, sw=6, top=True):
    """A coin lying flat (cylinder), cy = centre of the top face."""
    side = "M%s %s V%s A%s %s 0 0 0 %s %s V%s Z" % (f(cx - rx), f(cy), f(cy + th), f(rx), f(ry), f(cx + rx), f(cy + th), f(cy))
    s.shape(side, "#d9901a", sw)
    s.path("M%s %s A%s %s 0 0 0 %s %s" % (f(cx - rx + sw * 0.6), f(cy + th * 0.5), f(rx), f(ry), f(cx + rx - sw * 0.6), f(cy + th * 0.5)), "none", "#f7bd3a", max(3, th * 0.28))
    if top:
        s.shape(ell(cx, cy, rx, ry), s.tone(GOLD, "#fff0a0", "#f0b030", 0.28, 0.72), sw)
        s.shape(ell(cx, cy, rx * 0.66, ry * 0.62), "none", sw * 0.55, stroke="#c98200")


def coin_stack(s, cx, by, rx, ry, th, n, sw=6):
    """Stack of n flat coins, by = y of the bottom coin's top face."""
    for i in range(n):
        coin_flat(s, cx + (7 if i % 3 == 1 else -5 if i % 3 == 2 else 0) * rx / 60, by - i * th, rx, ry, th, sw, top=(i == n - 1))


def gem(s, cx, cy, w, color, sw=6, angle=0, shine=True):
    h = w
    P = {
        "TL": (-0.3, -0.36), "TR": (0.3, -0.36), "L": (-0.5, -0.1), "R": (0.5, -0.1), "B": (0, 0.46),
        "tl": (-0.13, -0.36), "tr": (0.13, -0.36), "ml": (-0.2, -0.1), "mr": (0.2, -0.1),
    }

    def q(*k):
        return [(cx + P[i][0] * w, cy + P[i][1] * h) for i in k]

    if angle:
        s.group("rotate(%s %s %s)" % (f(angle), f(cx), f(cy)))
    light = L(color, 0.45)
    lighter = L(color, 0.75)
    shadow = D(color, 0.3)
    deep = D(color, 0.45)
    s.path(poly(q("TL", "TR", "R", "L")), light)
    s.path(poly(q("tl", "tr", "mr", "ml")), lighter)
    s.path(poly(q("L", "ml", "B")), color)
    s.path(poly(q("ml", "mr", "B")), L(color, 0.18))
    s.path(poly(q("mr", "R", "B")), shadow)
    s.path(poly(q("TR", "R", "mr", "tr")), color)
    s.path(poly(q("TL", "tl", "ml", "L")), lighter, op=0.55)
    s.line(q("L", "R"), deep, max(2.5, sw * 0.4))
    s.shape(poly(q("TL", "TR", "R", "B", "L")), "none", sw)
    if shine:
        glint(s, cx - w * 0.18, cy - w * 0.2, w * 0.12)
    if angle:
        s.end()


def bolt_pts(cx, cy, k):
    p = [(0.1, -0.52), (-0.3, 0.08), (-0.04, 0.08), (-0.14, 0.52), (0.32, -0.1), (0.05, -0.1), (0.18, -0.52)]
    return [(cx + x * k, cy + y * k) for x, y in p]


def chip(s, cx, cy, r, color, sym="bolt", sw=7):
    light, shadow = L(color, 0.4), D(color, 0.3)
    s.shape(circ(cx, cy, r), s.tone(color, light, shadow, 0.3, 0.7, diag=True), sw)
    # rim notches
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        px, py = cx + r * 0.84 * math.cos(a), cy + r * 0.84 * math.sin(a)
        p = rot([(px - r * 0.1, py - r * 0.15), (px + r * 0.1, py - r * 0.15), (px + r * 0.1, py + r * 0.15), (px - r * 0.1, py + r * 0.15)], px, py, i * 45 + 22.5)
        s.path(poly(p), L(color, 0.7))
    s.shape(circ(cx, cy, r * 0.62), s.tone(D(color, 0.12), color, D(color, 0.35), 0.4, 0.75), sw * 0.75)
    if sym == "bolt":
        s.shape(poly(bolt_pts(cx, cy, r * 0.95)), s.tone("#fff6c8", WHITE, "#ffe070", 0.4, 0.75), sw * 0.7)
    elif sym == "star":
        s.shape(star(cx, cy + r * 0.04, r * 0.46, r * 0.22), s.tone("#fff6c8", WHITE, "#ffe070", 0.4, 0.75), sw * 0.7)
    s.path(ell(cx - r * 0.45, cy - r * 0.52, r * 0.16, r * 0.08), WHITE, op=0.6, extra='transform="rotate(-38 %s %s)"' % (f(cx - r * 0.45), f(cy - r * 0.52)))


def wing(s, ax, ay, size, color, side=1, n=3, sw=6, up=-30):
    """Feathered wing attached at (ax, ay), pointing outwards (side=+1 right, -1 left)."""
    s.group("translate(%s %s) scale(%d 1)" % (f(ax), f(ay), side))
    light = L(color, 0.45)
    for k in reversed(range(n)):
        ln = size * (1 - 0.2 * k)
        th = size * 0.32 * (1 - 0.1 * k)
        a = math.radians(up + 24 * k)
        cx, cy = ln * 0.5 * math.cos(a), ln * 0.5 * math.sin(a)
        fill = s.lin([(0, light), (0.45, light), (0.454, color), (1, color)])
        s.shape(ell(cx, cy, ln * 0.5, th * 0.5), fill, sw, extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a)), f(cx), f(cy)))
    s.end()


def crown(s, cx, by, w, h, color, n=3, sw=6, gems=None, balls=True):
    light, shadow = L(color, 0.45), D(color, 0.28)
    p = [(cx - w / 2, by)]
    for i in range(n + 1 + n):
        # alternate tips and valleys across the top
        t = i / (2 * n)
        x = cx - w / 2 + w * t
        if i % 2 == 0:
            hh = h if (i == n or n == 1) else h * (0.82 if abs(i - n) < n else 0.75)
            y = by - hh
        else:
            y = by - h * 0.42
        p.append((x, y))
    p.append((cx + w / 2, by))
    s.shape(poly(p), s.tone(color, light, shadow, 0.35, 0.72), sw)
    band = rrect(cx - w / 2 - w * 0.03, by - h * 0.2, w * 1.06, h * 0.28, h * 0.1)
    s.shape(band, s.tone(color, light, shadow, 0.4, 0.7), sw)
    if balls:
        for i in range(0, 2 * n + 1, 2):
            x, y = p[i + 1]
            s.shape(circ(x, y, h * 0.1), light, sw * 0.8)
    if gems:
        s.shape(circ(cx, by - h * 0.06, h * 0.1), gems, sw * 0.6)


def laurel(s, cx, cy, r, color, leaves=6, sw=5, a0=110, a1=230):
    for side in (-1, 1):
        for i in range(leaves):
            t = i / (leaves - 1)
            a = math.radians(a0 + (a1 - a0) * t)
            x = cx + side * r * math.cos(a)
            y = cy - r * math.sin(a) * -1
            ang = math.degrees(a) + 90
            ang = ang if side == 1 else 180 - ang
            lx, ly = r * 0.2, r * 0.09
            s.shape(ell(x, y, lx, ly), s.lin([(0, L(color, 0.4)), (0.5, L(color, 0.4)), (0.504, color), (1, color)]), sw,
                    extra='transform="rotate(%s %s %s)"' % (f(ang), f(x), f(y)))


def fist(s, cx, cy, k, color, sw=7):
    """Clenched fist, knuckles up, about 1.0k wide, 1.1k tall."""
    light, shadow = L(color, 0.45), D(color, 0.25)
    s.shape(rrect(cx - 0.44 * k, cy - 0.12 * k, 0.88 * k, 0.66 * k, 0.2 * k), s.tone(color, light, shadow, 0.2, 0.7), sw)
    fw = 0.22 * k
    for i in range(4):
        x = cx - 0.46 * k + i * fw + i * 0.007 * k
        top = cy - (0.52 - 0.04 * abs(i - 1.5)) * k
        s.shape(rrect(x, top, fw, 0.5 * k, 0.11 * k), s.tone(color, light, shadow, 0.3, 0.78), sw)
    s.shape(rrect(cx - 0.5 * k, cy + 0.02 * k, 0.72 * k, 0.24 * k, 0.12 * k), s.tone(color, light, shadow, 0.35, 0.72), sw)
