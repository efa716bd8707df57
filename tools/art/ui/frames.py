from parts import *

SPR = {}

TIER = {1: "#5fb2ed", 2: "#2edd1c", 3: "#0187fa", 4: "#b116ed", 5: "#ff0020", 6: "#fff11e", 7: "#f29343"}
NAMES = {1: "Нача", 2: "Редк", 3: "Свер", 4: "Эпик", 5: "Мифи", 6: "Леге", 7: "Хром"}
FILES = {1: "common", 2: "rare", 3: "super_rare", 4: "epic", 5: "mythic", 6: "legendary", 7: "chromatic"}

# corner, corner radius, top feature, bottom feature, side feature (all at 480-px scale)
SHAPE = {
    1: dict(corner="round", cr=52, top=None, bot=None, side=None),
    2: dict(corner="chamfer", cr=50, top=None, bot=None, side=None),
    3: dict(corner="round", cr=30, top=("arch", 70, 34), bot=("arch", 54, 26), side=None),
    4: dict(corner="scoop", cr=38, top=("point", 74, 42), bot=("point", 56, 30), side=("spike", 16, 30)),
    5: dict(corner="chamfer", cr=40, top=("crown", 3, 124, 60), bot=("point", 60, 34), side=("spike", 24, 40)),
    6: dict(corner="round", cr=40, top=("crown", 5, 168, 64), bot=("crown", 3, 80, 30), side=("spike", 20, 34)),
    7: dict(corner="scoop", cr=44, top=("crown", 7, 220, 70), bot=("crown", 3, 96, 34), side=("spike", 26, 44)),
}
TRIM = {2: "#d9ffd0", 3: "#e6f4ff", 4: GOLD, 5: GOLD, 6: WHITE, 7: WHITE}
GEMC = {3: "#8fe8ff", 4: "#ff8ad8", 5: "#ffd54a", 6: "#ff7a2b", 7: "#3ef2b0"}


def feature(feat, cx, y, k, sign, going_right):
    """Path commands for a top (sign=-1) or bottom (sign=+1) edge feature."""
    if not feat:
        return ""
    kind = feat[0]
    order = (lambda a: a) if going_right else (lambda a: list(reversed(a)))
    if kind == "arch":
        w, h = feat[1] * k, feat[2] * k
        a, b = (cx - w, cx + w) if going_right else (cx + w, cx - w)
        return " L%s %s A%s %s 0 0 1 %s %s" % (f(a), f(y), f(w), f(h), f(b), f(y))
    if kind == "point":
        w, h = feat[1] * k, feat[2] * k
        p = order([(cx - w, y), (cx, y + sign * h), (cx + w, y)])
        return "".join(" L%s %s" % (f(x), f(yy)) for x, yy in p)
    if kind == "crown":
        n, w, h = feat[1], feat[2] * k / 2, feat[3] * k
        p = [(cx - w, y)]
        for i in range(2 * n + 1):
            x = cx - w + (2 * w) * (i + 0.5) / (2 * n + 1)
            if i % 2 == 0:
                mid = abs(i - n) / max(1, n)
                hh = h * (1 - 0.35 * mid)
            else:
                hh = h * 0.28
            p.append((x, y + sign * hh))
        p.append((cx + w, y))
        p = order(p)
        return "".join(" L%s %s" % (f(x), f(yy)) for x, yy in p)
    raise ValueError(kind)


def crown_tips(feat, cx, y, k, sign):
    if not feat or feat[0] != "crown":
        return []
    n, w, h = feat[1], feat[2] * k / 2, feat[3] * k
    out = []
    for i in range(0, 2 * n + 1, 2):
        x = cx - w + (2 * w) * (i + 0.5) / (2 * n + 1)
        mid = abs(i - n) / max(1, n)
        out.append((x, y + sign * h * (1 - 0.35 * mid)))
    return out


def card_path(x0, y0, x1, y1, sh, k):
    cr = sh["cr"] * k
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2

    def corner(x, y):
        if sh["corner"] == "round":
            return " A%s %s 0 0 1 %s %s" % (f(cr), f(cr), f(x), f(y))
        if sh["corner"] == "scoop":
            return " A%s %s 0 0 0 %s %s" % (f(cr), f(cr), f(x), f(y))
        return " L%s %s" % (f(x), f(y))

    def side(x, going_down):
        s = sh["side"]
        if not s:
            return ""
        h, w = s[1] * k, s[2] * k
        out = 1 if going_down else -1
        p = [(x, cy - w), (x + out * h, cy), (x, cy + w)]
        if not going_down:
            p = list(reversed(p))
        return "".join(" L%s %s" % (f(a), f(b)) for a, b in p)

    d = "M%s %s" % (f(x0 + cr), f(y0))
    d += feature(sh["top"], cx, y0, k, -1, True)
    d += " L%s %s" % (f(x1 - cr), f(y0)) + corner(x1, y0 + cr)
    d += side(x1, True)
    d += " L%s %s" % (f(x1), f(y1 - cr)) + corner(x1 - cr, y1)
    d += feature(sh["bot"], cx, y1, k, 1, False)
    d += " L%s %s" % (f(x0 + cr), f(y1)) + corner(x0, y1 - cr)
    d += side(x0, False)
    d += " L%s %s" % (f(x0), f(y0 + cr)) + corner(x0 + cr, y0) + " Z"
    return d


def frame(s, t, W, H):
    k = min(W, H) / 480.0
    c = TIER[t]
    sh = SHAPE[t]
    x0, x1 = 38 * k, W - 38 * k
    y0, y1 = 76 * k, H - 46 * k
    cx = W / 2
    sw = 8
    trim = TRIM.get(t)
    # card
    if t == 7:
        fill = s.lin([(0, "#ff6f8e"), (0.18, "#f29343"), (0.36, "#ffe23e"), (0.54, "#6fe06a"), (0.72, "#3fc0ff"), (0.9, "#a77cff"), (1, "#e07cff")], 0, 0, 1, 1)
    else:
        fill = s.lin([(0, L(c, 0.42)), (0.5, c), (1, "#eaa400" if t == 6 else D(c, 0.38))])
    d = card_path(x0, y0, x1, y1, sh, k)
    s.shape(d, fill, sw)
    # rays clipped to the inner rounded rectangle
    ins = 16 * k
    clipper = rrect_poly(x0 + ins, y0 + ins, x1 - x0 - 2 * ins, y1 - y0 - 2 * ins, 40 * k)
    n = {1: 8, 2: 10, 3: 12, 4: 14, 5: 16, 6: 16, 7: 20}[t]
    rc = (cx, y0 + (y1 - y0) * 0.42)
    rays = []
    for q in rays_pts(rc[0], rc[1], 0, 2 * max(W, H), n, 0.5, -90):
        cq = clip(q, clipper)
        if len(cq) >= 3:
            rays.append(poly(cq))
    s.path(" ".join(rays), WHITE, op={1: 0.1, 2: 0.11, 3: 0.12, 4: 0.13, 5: 0.14, 6: 0.2, 7: 0.2}[t])
    if t == 7:
        streaks = []
        for xx in (0.2, 0.3, 0.62):
            wdt = 0.05 if xx != 0.3 else 0.02
            q = [(W * xx, y0 - 10), (W * (xx + wdt), y0 - 10), (W * (xx + wdt) - H * 0.5, y1 + 10), (W * xx - H * 0.5, y1 + 10)]
            cq = clip(q, clipper)
            if len(cq) >= 3:
                streaks.append(poly(cq))
        s.path(" ".join(streaks), WHITE, op=0.3)
    # soft centre glow
    s.path(ell(rc[0], rc[1], (x1 - x0) * 0.4, (y1 - y0) * 0.34), s.rad([(0, WHITE, 0.28), (1, WHITE, 0)], rc[0], rc[1], (x1 - x0) * 0.4))
    # inner border
    if t >= 2:
        s.path(rrect(x0 + 18 * k, y0 + 18 * k, x1 - x0 - 36 * k, y1 - y0 - 36 * k, 34 * k), "none", trim, 7 * k, op=0.7 if t < 4 else 0.85)
    if t >= 5:
        s.path(rrect(x0 + 30 * k, y0 + 30 * k, x1 - x0 - 60 * k, y1 - y0 - 60 * k, 26 * k), "none", trim, 3.5 * k, op=0.55)
    # outline again on top so the border stays crisp
    s.shape(d, "none", sw)
    # wings behind the card (tiers 6 and 7)
    if t >= 6:
        wc = WHITE if t == 6 else "#fff1a0"
        for side in (-1, 1):
            ax = cx + side * (W / 2 - 38 * k - 22 * k)
            wing(s, ax, y0 + 26 * k, 72 * k, wc, side, 3 if t == 6 else 4, 6, -50)
    # ornaments
    if t == 2:
        for (px, py) in ((x0 + 30 * k, y0 + 30 * k), (x1 - 30 * k, y0 + 30 * k), (x0 + 30 * k, y1 - 30 * k), (x1 - 30 * k, y1 - 30 * k)):
            s.shape(poly([(px, py - 14 * k), (px + 11 * k, py), (px, py + 14 * k), (px - 11 * k, py)]), trim, 6)
    if t >= 3:
        gc = GEMC[t]
        top_y = y0 - (sh["top"][2] if sh["top"][0] != "crown" else 0) * k
        if sh["top"][0] == "arch":
            gem(s, cx, y0 - 6 * k, 58 * k, gc, 6)
        elif sh["top"][0] == "point":
            gem(s, cx, y0 - 2 * k, 52 * k, gc, 6)
        else:
            gem(s, cx, y0 + 6 * k, (50 + 4 * t) * k, gc, 6)
    if t == 3:
        for px in (x0, x1):
            s.shape(circ(px, (y0 + y1) / 2, 13 * k), trim, 6)
    if t >= 4:
        for px in (x0 - 2 * k, x1 + 2 * k):
            gem(s, px, (y0 + y1) / 2, 34 * k + 2 * t * k, GEMC[t], 6, 0, False)
    if t >= 5:
        gem(s, cx, y1 + 4 * k, 38 * k, GEMC[t], 6, 0, False)
    # balls on crown tips
    for (px, py) in crown_tips(sh["top"], cx, y0, k, -1):
        if abs(px - cx) > 1:
            s.shape(circ(px, py, 9 * k), trim, 5)
    for (px, py) in crown_tips(sh["bot"], cx, y1, k, 1):
        if abs(px - cx) > 1:
            s.shape(circ(px, py, 7 * k), trim, 5)
    if t >= 4:
        # corner studs
        for (px, py) in ((x0 + 44 * k, y0 + 44 * k), (x1 - 44 * k, y0 + 44 * k), (x0 + 44 * k, y1 - 44 * k), (x1 - 44 * k, y1 - 44 * k)):
            if t >= 6:
                s.shape(star(px, py, 15 * k, 7 * k, 4), trim, 5)
            else:
                s.shape(circ(px, py, 8 * k), trim, 5)
    # the tier's own count of pips on the bottom edge, so tiers differ by more than their colour
    for i in range(t):
        px, py = x0 + 62 * k + i * 22 * k, y1
        s.shape(poly([(px, py - 12 * k), (px + 9 * k, py), (px, py + 12 * k), (px - 9 * k, py)]), WHITE, 4)
    if t == 7:
        s.shape(star(cx, y0 - 72 * k + 8 * k, 22 * k, 10 * k), s.tone(WHITE, WHITE, "#fff1a0", 0.5, 0.7), 6)
        for (px, py, r) in ((x0 + 10 * k, y0 - 20 * k, 14 * k), (x1 - 6 * k, y0 - 30 * k, 12 * k), (x1 + 4 * k, y1 - 60 * k, 12 * k), (x0 - 4 * k, y1 - 20 * k, 10 * k)):
            sparkle(s, px, py, r, WHITE, 4)


for _t in range(1, 8):
    def _mk(t, W, H):
        return lambda s: frame(s, t, W, H)
    SPR[NAMES[_t] + "Фрейер"] = ("frame_%d_%s.svg" % (_t, FILES[_t]), 480, 480, _mk(_t, 480, 480))
for _t in range(1, 8):
    def _mk(t, W, H):
        return lambda s: frame(s, t, W, H)
    SPR[NAMES[_t] + "ФрейерПолное"] = ("frame_%d_%s_full.svg" % (_t, FILES[_t]), 900, 1100, _mk(_t, 900, 1100))


# A tier's mark on its own, for the views that name a tier without its frame or show it small (the
# box information's chances, the box summary's cards): the frame's count of pips on a pill in the
# tier's colour, centred.
def tier_mark(s, t):
    w, h = 200, 48
    pw = 24 * t + 28
    x0 = (w - pw) / 2
    s.shape(rrect(x0, 4, pw, h - 8, (h - 8) / 2), TIER[t], 5)
    for i in range(t):
        px, py = x0 + 26 + i * 24, h / 2
        s.shape(poly([(px, py - 14), (px + 10, py), (px, py + 14), (px - 10, py)]), WHITE, 4)


for _t in range(1, 8):
    def _mk(t):
        return lambda s: tier_mark(s, t)
    SPR["МеткаРедкости_%d" % _t] = ("tier_mark_%d.svg" % _t, 200, 48, _mk(_t))
