from parts import *

SPR = {}


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


def burst(s, cx, cy, r0, r1, n, color="#fff3a0", op=0.9, wf=0.5, rot0=-90, fan=None, soft=False):
    # A soft burst fades out early and slowly, so its rays end in no visible circle.
    stops = [(0, color, op), (0.3, color, op * 0.6), (0.65, color, op * 0.18), (1, color, 0)] if soft else \
        [(0, color, op), (0.55, color, op * 0.55), (1, color, 0)]
    g = s.rad(stops, cx, cy, r1)
    rs = rays_pts(cx, cy, r0, r1, n, wf, rot0)
    if fan:
        rs = [q for q in rs if fan[0] <= math.degrees(math.atan2((q[1][1] + q[2][1]) / 2 - cy, (q[1][0] + q[2][0]) / 2 - cx)) <= fan[1]]
    d = " ".join(poly(q) for q in rs)
    s.path(d, g)


def lid_d(kind, x0, y0, w, h):
    x1 = x0 + w
    if kind == "flat":
        return rrect(x0, y0, w, h, 18)
    # dome
    return "M%s %s V%s C%s %s %s %s %s %s C%s %s %s %s %s %s V%s Z" % (
        f(x0), f(y0 + h), f(y0 + h * 0.45), f(x0), f(y0 + h * 0.05), f(x0 + w * 0.2), f(y0 - h * 0.08), f(x0 + w / 2), f(y0 - h * 0.08),
        f(x1 - w * 0.2), f(y0 - h * 0.08), f(x1), f(y0 + h * 0.05), f(x1), f(y0 + h * 0.45), f(y0 + h))


BOXES = {
    1: dict(W=310, H=186, LH=92, base="#3a7bd5", trim="#c9d3e6", clasp=YEL, lid="flat", planks=True),
    2: dict(W=384, H=214, LH=112, base="#8a4cd8", trim=GOLD, clasp=GOLD, lid="dome", bands=True),
    3: dict(W=452, H=236, LH=122, base="#e0303a", trim=GOLD, clasp=GOLD, lid="dome", bands=True, spikes=True, glow="#ff6a3a"),
}


def box(s, n, opened):
    d = BOXES[n]
    W, H, LH, base, trim = d["W"], d["H"], d["LH"], d["base"], d["trim"]
    cx, B = 256, 476
    x0, y0 = cx - W / 2, B - H
    sw = 8
    tl, ts = L(trim, 0.45), D(trim, 0.3)
    trim_t = s.tone(trim, tl, ts, 0.38, 0.7)
    if d.get("glow"):
        s.path(circ(cx, 230, 256), s.rad([(0, "#ffd54a", 0.95), (0.6, d["glow"], 0.6), (1, d["glow"], 0)], cx, 230, 256))
    if opened:
        s.path(circ(cx, y0 - 20, 250), s.rad([(0, "#fffbe0", 1), (0.35, "#fff0a0", 0.6), (1, "#ffc928", 0)], cx, y0 - 20, 250))
    s.shape(ell(cx, B + 8, W * 0.56, 22), O, 0, op=0.4)
    # body
    s.shape(rrect(x0, y0, W, H, 20), s.tone(base, L(base, 0.3), D(base, 0.28), 0.18, 0.74), sw)
    if d.get("planks"):
        for k in (1, 2):
            x = x0 + W * k / 3
            s.line([(x, y0 + 10), (x, B - 10)], D(base, 0.35), 6)
    if d.get("bands"):
        for x in (x0 + W * 0.22, x0 + W * 0.78):
            s.shape(rrect(x - 16, y0, 32, H, 6), trim_t, 7)
    # corner brackets
    cs = 46 if n == 1 else 54
    for (bx, by) in ((x0, B - cs), (x0 + W - cs, B - cs)):
        s.shape(rrect(bx, by, cs, cs, 12), trim_t, 7)
        s.shape(circ(bx + cs / 2, by + cs / 2, 6), ts, 0)
    if d.get("spikes"):
        for side in (-1, 1):
            for yy in (y0 + 40, y0 + 120):
                xx = cx + side * W / 2
                s.shape(poly([(xx, yy - 22), (xx + side * 36, yy), (xx, yy + 22)]), s.lin([(0, "#ffe680"), (0.5, "#ffe680"), (0.504, "#e0a020"), (1, "#e0a020")]), 7)
    if opened:
        burst(s, cx, y0 + 4, 30, 300, 18, "#fffbe6", 1, wf=0.45, fan=(-178, -2))
        s.group("translate(0 %s) rotate(-7 %s %s) translate(0 %s) scale(1 0.74) translate(0 %s)" % (f(-0.35 * LH - 24), f(cx), f(y0), f(y0), f(-y0)))
    lid_w = W + 24
    lx0 = cx - lid_w / 2
    ly0 = y0 - LH
    if d.get("spikes"):
        for k in range(5):
            u = (k - 2) / 2.0
            x = cx + u * lid_w * 0.36
            yy = ly0 + 2 + (abs(u) ** 2) * LH * 0.2
            ang = u * 22
            s.shape(poly(rot([(x - 24, yy + 24), (x, yy - 62), (x + 24, yy + 24)], x, yy + 24, ang)), s.lin([(0, "#ffe680"), (0.5, "#ffe680"), (0.504, "#e0a020"), (1, "#e0a020")], 0, 0, 1, 0), 7)
    s.shape(lid_d(d["lid"], lx0, ly0, lid_w, LH + 10), s.tone(L(base, 0.08), L(base, 0.4), D(base, 0.15), 0.3, 0.75), sw)
    if d.get("bands"):
        for x in (x0 + W * 0.22, x0 + W * 0.78):
            top = ly0 + (4 if d["lid"] == "flat" else LH * 0.06)
            s.shape(rrect(x - 16, top + (abs(x - cx) / W) * LH * 0.3, 32, LH + 6 - (abs(x - cx) / W) * LH * 0.3, 6), trim_t, 7)
    s.shape(rrect(lx0 - 6, y0 - 16, lid_w + 12, 30, 12), trim_t, sw)
    if opened:
        s.end()
        s.shape(rrect(x0 + 12, y0 - 18, W - 24, 40, 16), "#2a1650", sw)
        s.path(rrect(x0 + 34, y0 - 12, W - 68, 22, 11), "#fff3a0")
        s.path(rrect(x0 + 70, y0 - 8, W - 140, 12, 6), WHITE)
    # clasp
    cw = 58 if n == 1 else 66
    ctop = y0 - 28
    if not opened and n != 3:
        s.shape(rrect(cx - cw / 2, ctop, cw, 74, 14), s.tone(d["clasp"], L(d["clasp"], 0.45), D(d["clasp"], 0.3), 0.35, 0.7), 7)
        kh = "M%s %s A10 10 0 1 1 %s %s L%s %s H%s Z" % (f(cx - 6), f(ctop + 38), f(cx + 6), f(ctop + 38), f(cx + 7), f(ctop + 58), f(cx - 7))
    if not opened:
        if n == 1:
            s.shape(kh, YEL_T, 0)
        else:
            if n == 3:
                s.shape(star(cx, ctop + 40, 62, 30), s.tone(GOLD, "#fff0a0", "#e0a020", 0.4, 0.72), 7)
            gem(s, cx, ctop + 42, 44, "#3ef2b0" if n == 2 else "#ff3bd0", 5, 0, False)
    else:
        s.shape(rrect(cx - cw / 2, y0 + 14, cw, 40, 12), s.tone(d["clasp"], L(d["clasp"], 0.45), D(d["clasp"], 0.3), 0.35, 0.7), 7)
    if opened:
        for (x, y, r) in ((cx - 180, y0 - 150, 16), (cx + 170, y0 - 190, 20), (cx + 40, y0 - 230, 12), (cx - 70, y0 - 60, 10)):
            sparkle(s, x, y, r, WHITE, 5)
    if n == 3 and not opened:
        for (x, y, r) in ((48, 110, 16), (470, 150, 20), (440, 60, 11)):
            sparkle(s, x, y, r, WHITE, 5)


for _n in (1, 2, 3):
    def _mk(n, o):
        return lambda s: box(s, n, o)
    SPR["Box%d" % _n] = ("box_%d.svg" % _n, 512, 512, _mk(_n, False))
    SPR["Box%dOpen" % _n] = ("box_%d_open.svg" % _n, 512, 512, _mk(_n, True))


def capsule(s, opened):
    cx, W = 256, 300
    x0, x1 = cx - W / 2, cx + W / 2
    top, seam, bot = 108, 284, 476
    r = W / 2
    sw = 8
    if opened:
        s.path(circ(cx, seam - 40, 250), s.rad([(0, "#fffbe0", 1), (0.4, "#bff3ff", 0.55), (1, CYAN, 0)], cx, seam - 40, 250))
    s.shape(ell(cx, bot + 4, W * 0.5, 18), O, 0, op=0.4)
    lower = "M%s %s V%s A%s %s 0 0 0 %s %s V%s Z" % (f(x0), f(seam), f(bot - r), f(r), f(r), f(x1), f(bot - r), f(seam))
    s.shape(lower, s.lin([(0, "#57d6ff"), (0.3, "#57d6ff"), (0.304, "#1fb0ea"), (0.75, "#1fb0ea"), (0.754, "#1382b8"), (1, "#1382b8")], 0, 0, 1, 0), sw)
    for yy in (seam + 70, seam + 120):
        half = math.sqrt(max(0, r * r - max(0, yy - (bot - r)) ** 2))
        s.path(rrect(cx - half + 14, yy - 9, 2 * half - 28, 18, 9), "#8be7ff", op=0.7)
    if opened:
        s.shape(ell(cx, seam, r - 6, 30), "#0c3050", sw)
        s.path(ell(cx, seam - 2, r - 50, 14), "#e8fbff")
        burst(s, cx, seam, 30, 290, 18, "#f0fcff", 1, wf=0.45, fan=(-178, -2))
        s.group("rotate(-40 %s %s)" % (f(x0 - 6), f(seam)))
    upper = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (f(x0), f(seam), f(top + r), f(r), f(r), f(x1), f(top + r), f(seam))
    s.path(upper, s.lin([(0, "#dff8ff", 0.95), (1, "#7fdcff", 0.95)], 0, 0, 1, 1))
    if not opened:
        s.shape(star(cx, seam - 70, 54, 24), "#3fb4e6", 0, op=0.8)
        s.path(ell(cx, seam - 4, r - 26, 18), "#5cc8f0", op=0.6)
    s.path("M%s %s A%s %s 0 0 1 %s %s" % (f(x0 + 44), f(top + r + 20), f(r - 50), f(r - 50), f(cx - 10), f(top + 46)), "none", WHITE, 20)
    s.shape(circ(x1 - 56, top + 92, 12), WHITE, 0)
    s.shape(upper, "none", sw)
    s.shape(rrect(cx - 26, top - 24, 52, 34, 12), s.tone(YEL, "#ffe27a", YEL_D, 0.35, 0.7), 7)
    s.shape(rrect(x0 - 12, seam - 20, W + 24, 40, 18), s.tone(YEL, "#ffe27a", YEL_D, 0.35, 0.7), sw)
    if opened:
        s.end()
        s.shape(star(cx + 92, seam - 118, 54, 25), s.tone(YEL, "#fff0a0", YEL_D, 0.4, 0.72), 8)
    for xx in (x0 + 22, x1 - 22):
        if not opened:
            s.shape(circ(xx, seam, 7), YEL_D, 5)
    if opened:
        for (x, y, rr) in ((cx + 150, 90, 20), (cx + 60, 40, 12), (cx - 170, 250, 14)):
            sparkle(s, x, y, rr, WHITE, 5)


SPR["Box4"] = ("box_capsule.svg", 512, 512, lambda s: capsule(s, False))
SPR["Box4Open"] = ("box_capsule_open.svg", 512, 512, lambda s: capsule(s, True))


@sprite("BoxBurst", "box_burst.svg", 1024, 1024)
def _(s):
    s.path(circ(512, 512, 510), s.rad([(0, "#fff6c0", 0.7), (0.25, "#ffe070", 0.32), (0.6, "#ffd24a", 0.08), (1, "#ffc928", 0)], 512, 512, 510))
    burst(s, 512, 512, 30, 512, 20, "#fff3a0", 0.95, 0.5, soft=True)
    burst(s, 512, 512, 30, 420, 20, "#ffe680", 0.7, 0.22, -90 + 9, soft=True)


@sprite("AdBox", "ad_offer.svg", 256, 256)
def _(s):
    s.fatline("M104 52 L84 22", "#c9d3e6", 8, 6)
    s.fatline("M136 52 L160 18", "#c9d3e6", 8, 6)
    s.shape(rrect(26, 48, 204, 150, 26), s.tone("#5a6fb8", "#7f93d6", "#3a4c8f", 0.2, 0.78), 8)
    s.shape(rrect(44, 64, 168, 116, 16), s.smooth("#34c8ff", "#1a6fd0"), 7)
    s.path(poly([(52, 72), (96, 72), (60, 172), (52, 172)]), WHITE, op=0.18)
    s.shape(poly([(108, 92), (152, 122), (108, 152)]), s.tone(WHITE, WHITE, "#d6e2ff", 0.5, 0.72), 7)
    s.shape(rrect(70, 196, 20, 20, 4), "#3a4c8f", 6)
    s.shape(rrect(168, 196, 20, 20, 4), "#3a4c8f", 6)
    # gift
    gx, gy = 176, 166
    s.shape(rrect(gx - 40, gy, 80, 62, 8), s.tone("#ff4d6d", "#ff8aa0", "#c42848", 0.3, 0.72), 7)
    s.shape(rrect(gx - 46, gy - 18, 92, 26, 8), s.tone("#ff4d6d", "#ff8aa0", "#c42848", 0.4, 0.72), 7)
    s.shape(rrect(gx - 10, gy - 18, 20, 80, 4), YEL, 6)
    s.shape("M%s %s C%s %s %s %s %s %s Z" % (gx, gy - 18, gx - 40, gy - 56, gx - 44, gy - 10, gx, gy - 18), YEL, 6)
    s.shape("M%s %s C%s %s %s %s %s %s Z" % (gx, gy - 18, gx + 40, gy - 56, gx + 44, gy - 10, gx, gy - 18), YEL, 6)
