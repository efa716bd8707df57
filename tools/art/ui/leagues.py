from parts import *

SPR = {}


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


def shield_d(kind, cx, y0, w, h):
    x0, x1, y1 = cx - w / 2, cx + w / 2, y0 + h
    F = f
    bottom = "C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        F(x1), F(y0 + 0.8 * h), F(cx + 0.22 * w), F(y1 - 0.06 * h), F(cx), F(y1),
        F(cx - 0.22 * w), F(y1 - 0.06 * h), F(x0), F(y0 + 0.8 * h), F(x0), F(y0 + 0.45 * h))
    if kind == "heater":
        return "M%s %s H%s V%s %s Z" % (F(x0), F(y0), F(x1), F(y0 + 0.45 * h), bottom)
    if kind == "notch":
        return "M%s %s Q%s %s %s %s V%s %s Z" % (F(x0), F(y0), F(cx), F(y0 + 0.2 * h), F(x1), F(y0), F(y0 + 0.45 * h), bottom)
    if kind == "point":
        return poly([(x0, y0), (cx - 0.18 * w, y0), (cx, y0 - 0.07 * h), (cx + 0.18 * w, y0), (x1, y0), (x1, y0 + 0.55 * h), (cx, y1), (x0, y0 + 0.55 * h)])
    if kind == "hex":
        return poly([(cx, y0), (x1, y0 + 0.24 * h), (x1, y0 + 0.72 * h), (cx, y1), (x0, y0 + 0.72 * h), (x0, y0 + 0.24 * h)])
    if kind == "horns":
        return "M%s %s L%s %s L%s %s L%s %s L%s %s V%s %s Z" % (
            F(x0 - 0.1 * w), F(y0 - 0.1 * h), F(cx - 0.2 * w), F(y0 + 0.05 * h), F(cx), F(y0 - 0.06 * h), F(cx + 0.2 * w), F(y0 + 0.05 * h),
            F(x1 + 0.1 * w), F(y0 - 0.1 * h), F(y0 + 0.45 * h), bottom)
    if kind == "arch":
        return "M%s %s A%s %s 0 0 1 %s %s V%s %s Z" % (F(x0), F(y0 + 0.28 * h), F(w / 2), F(0.28 * h), F(x1), F(y0 + 0.28 * h), F(y0 + 0.45 * h), bottom)
    if kind == "star":
        p = []
        for i in range(16):
            a = math.radians(-90 + i * 22.5)
            r = (0.5 if i % 2 == 0 else 0.4)
            p.append((cx + r * w * math.cos(a), y0 + h / 2 + r * h * math.sin(a)))
        return poly(p)
    raise ValueError(kind)


LEAGUES = [
    # color, kind, rim color, emblem, wings(n feathers), crown points, extras
    dict(c="#b0703a", k="heater", rim=None, em="planks"),
    dict(c="#d98a4e", k="heater", rim="#f5b98a", em="stud"),
    dict(c="#c4cfe4", k="notch", rim="#eef3ff", em="star", studs=True),
    dict(c="#ffc928", k="point", rim="#fff0a0", em="bigstar", studs=True),
    dict(c="#7fe8ff", k="hex", rim="#e0fbff", em="gem", gemc="#bff6ff", sidegems=True),
    dict(c="#ff3b5c", k="horns", rim=GOLD, em="gem", gemc="#ff6b86"),
    dict(c="#2ee07a", k="arch", rim=GOLD, em="gem", gemc="#7dffb0", wings=2),
    dict(c="#2f6bff", k="heater", rim="#dfe8ff", em="gem", gemc="#6fb0ff", wings=3, crown=3, crownc="#dfe8ff"),
    dict(c="#a35cff", k="star", rim=GOLD, em="starsym", wings=3, crown=3, crownc=GOLD),
    dict(c="#ff5a1f", k="horns", rim=GOLD, em="starsym", wings=4, crown=5, crownc=GOLD, laurel=GOLD),
    dict(c="#fff1a0", k="point", rim="#ffb400", em="rainbow", wings=4, crown=5, crownc=GOLD, rays=True),
]


def league(s, i):
    d = LEAGUES[i]
    c = d["c"]
    big = i < 6
    cx = 128
    w, h = (150, 176) if big else (132, 152)
    y0 = 40 if big else 66
    if i >= 7:
        y0 = 76
    if d.get("rays"):
        for q in rays_pts(128, 146, 40, 122, 14, 0.45):
            s.shape(poly(q), "#fff6c8", 5)
    if d.get("laurel"):
        laurel(s, 128, 150, 100, d["laurel"], 6, 5, -25, 70)
    if d.get("wings"):
        n = d["wings"]
        wc = d.get("crownc", GOLD) if i >= 8 else d.get("rim")
        for side in (-1, 1):
            wing(s, cx + side * w * 0.3, y0 + h * 0.3, 84 if n >= 3 else 78, wc, side, n, 6, -34)
    sw = 8
    shade = s.lin([(0, L(c, 0.35)), (0.5, L(c, 0.35)), (0.504, c), (0.8, c), (0.804, D(c, 0.25)), (1, D(c, 0.25))], 0, 0, 1, 1)
    if d["k"] == "star":
        shade = s.tone(c, L(c, 0.4), D(c, 0.3), 0.38, 0.72, diag=True)
    s.shape(shield_d(d["k"], cx, y0, w, h), shade, sw)
    if d["rim"]:
        k = 0.78
        cyc = y0 + h / 2
        s.group("translate(%s %s) scale(%s) translate(%s %s)" % (f(cx), f(cyc), k, f(-cx), f(-cyc)))
        s.shape(shield_d(d["k"], cx, y0, w, h), "none", 9, stroke=d["rim"])
        s.end()
    ecy = y0 + h * 0.46
    em = d["em"]
    if em == "planks":
        for x in (cx - 25, cx + 25):
            s.line([(x, y0 + 8), (x, y0 + h * 0.92 - abs(x - cx) * 0.6)], D(c, 0.35), 6)
        for x in (cx - 50, cx, cx + 50):
            s.shape(circ(x, y0 + 24, 5), D(c, 0.45), 0)
        s.shape(rrect(cx - w / 2 + 6, ecy - 10, w - 12, 20, 6), "#8a95b0", 6)
    elif em == "stud":
        s.shape(circ(cx, ecy, 28), s.tone(c, L(c, 0.5), D(c, 0.3), 0.4, 0.7), 7)
        s.shape(circ(cx, ecy, 10), D(c, 0.4), 0)
    elif em == "star":
        s.shape(star(cx, ecy + 4, 40, 19), s.tone(WHITE, WHITE, "#c4cfe4", 0.5, 0.72), 7)
    elif em == "bigstar":
        s.shape(star(cx, ecy + 8, 50, 23), s.tone("#fff6c8", WHITE, "#ffd54a", 0.45, 0.74), 7)
    elif em == "gem":
        gem(s, cx, ecy + 6, 76 if big else 62, d["gemc"], 7)
    elif em == "starsym":
        s.shape(star(cx, ecy + 6, 40, 18), s.tone(GOLD, "#fff0a0", "#e0a020", 0.4, 0.72), 7)
    elif em == "rainbow":
        gem(s, cx, ecy + 6, 64, "#ff5ad0", 7)
        s.shape(star(cx, ecy + 6, 16, 7), WHITE, 0, op=0.0)
    if d.get("studs"):
        for side in (-1, 1):
            s.shape(circ(cx + side * w * 0.33, y0 + h * 0.22, 8), d["rim"], 5)
    if d.get("sidegems"):
        for side in (-1, 1):
            gem(s, cx + side * (w / 2 + 4), y0 + h * 0.48, 34, "#bff6ff", 5, side * 20, False)
    if i == 5 or i == 9:
        for side in (-1, 1):
            p = [(cx + side * w / 2, y0 + h * 0.3), (cx + side * (w / 2 + 24), y0 + h * 0.42), (cx + side * w / 2, y0 + h * 0.54)]
            s.shape(poly(p), d["rim"], 6)
    if d.get("crown"):
        n = d["crown"]
        s.group("translate(0 0)")
        crown(s, cx, y0 + 8, 96 if n == 3 else 116, 58, d["crownc"], n, 6, gems="#ff3b5c" if i >= 9 else None)
        s.end()
    if i == 10:
        for (x, y, r) in ((40, 52, 14), (218, 58, 12), (226, 196, 10), (30, 190, 10)):
            sparkle(s, x, y, r, WHITE, 4)


for _i in range(11):
    def _mk(i):
        return lambda s: league(s, i)
    SPR["Liga_%d" % _i] = ("league_%02d.svg" % _i, 256, 256, _mk(_i))


# ---------------- rank badges ----------------
RANKC = ["#7f93c2", "#2fc8ff", "#2edd6c", "#2f6bff", "#a35cff", "#ff3b6b", "#ff8a2b", "#ffc928"]


def chevron(s, cx, cy, a, t, color, sw):
    p = [(cx, cy - a * 0.5), (cx + a, cy + a * 0.22), (cx + a, cy + a * 0.22 + t), (cx, cy - a * 0.5 + t), (cx - a, cy + a * 0.22 + t), (cx - a, cy + a * 0.22)]
    s.shape(poly(p), color, sw)


def rank(s, i):
    c = RANKC[i - 1]
    cx, cy = 80, 80
    tone = s.tone(c, L(c, 0.4), D(c, 0.3), 0.38, 0.7, diag=True)
    light = s.tone(WHITE, WHITE, L(c, 0.55), 0.55, 0.55)
    if i <= 3:
        hexp = [(cx + 70 * math.cos(math.radians(a)), cy + 72 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
        s.shape(poly(hexp), tone, 7)
        n = i
        gap = 30
        y = cy + 6 - (n - 1) * gap / 2
        for k in range(n):
            chevron(s, cx, y + k * gap - (4 if n == 1 else 0), 40, 20, light, 6)
    elif i <= 6:
        p = []
        for k in range(48):
            a = math.radians(k * 7.5)
            r = 70 if k % 2 == 0 else 64
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        s.shape(poly(p), tone, 7)
        s.shape(circ(cx, cy, 50), D(c, 0.2), 6, stroke=D(c, 0.5))
        n = i - 3
        if n == 1:
            s.shape(star(cx, cy + 3, 38, 17), light, 6)
        elif n == 2:
            for dx in (-22, 22):
                s.shape(star(cx + dx, cy + 3, 25, 11), light, 6)
        else:
            s.shape(star(cx - 27, cy + 10, 19, 9), light, 5)
            s.shape(star(cx + 27, cy + 10, 19, 9), light, 5)
            s.shape(star(cx, cy - 8, 25, 11), light, 6)
    else:
        if i == 8:
            for q in rays_pts(cx, cy + 6, 30, 74, 12, 0.45):
                s.shape(poly(q), "#ffe680", 4)
        sh = shield_d("heater", cx, 52, 104, 100)
        s.shape(sh, tone, 7)
        if i == 7:
            s.shape(star(cx, cy + 16, 30, 14), light, 6)
            crown(s, cx, 58, 78, 42, GOLD, 3, 6)
        else:
            gem(s, cx, cy + 18, 52, "#ff3b6b", 6)
            crown(s, cx, 58, 92, 46, WHITE, 5, 6, gems="#ff3b6b")


for _i in range(1, 9):
    def _mk(i):
        return lambda s: rank(s, i)
    SPR["Ранг_%d" % _i] = ("rank_%d.svg" % _i, 160, 160, _mk(_i))
