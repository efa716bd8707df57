from parts import *

SPR = {}


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


def backdrop(s, top, bottom, stripe, stripe_op, glow, glow_op):
    W, H = s.w, s.h
    s.path("M0 0 H%d V%d H0 Z" % (W, H), s.lin([(0, top), (1, bottom)], 0, 0, 0, H, user=True))
    s.path(circ(W / 2, H * 0.3, W * 0.9), s.rad([(0, glow, glow_op), (1, glow, 0)], W / 2, H * 0.3, W * 0.9))
    d = []
    step, w = 150, 58
    for x in range(-H, W + step, step):
        d.append(poly([(x, 0), (x + w, 0), (x + w + H, H), (x + H, H)]))
    s.path(" ".join(d), stripe, op=stripe_op)
    s.path("M0 %d H%d V%d H0 Z" % (H * 0.7, W, H), s.lin([(0, bottom, 0), (1, bottom, 0.6)], 0, H * 0.7, 0, H, user=True))


@sprite("BgMain", "bg_main.svg", 1080, 1920)
def _(s):
    backdrop(s, "#1b2a6b", "#0b1238", WHITE, 0.035, "#3a56c8", 0.35)


@sprite("BgPass", "bg_pass.svg", 1080, 1920)
def _(s):
    backdrop(s, "#3b2180", "#140a33", "#ffd54a", 0.05, "#b46cff", 0.3)


@sprite("Logo", "logo.svg", 800, 800)
def _(s):
    cx = 400
    # emblem plate
    s.shape(star(cx, 400, 392, 350, 18), s.tone(CYAN, "#8be2ff", "#1a93c9", 0.3, 0.72), 8)
    s.shape(circ(cx, 400, 318), s.rad([(0, "#3553c0"), (0.7, "#24357f"), (1, "#1b2a6b")], cx, 380, 318), 8)
    # body geometry
    W, y0, B = 380, 500, 680
    x0 = cx - W / 2
    # light out of the box
    s.path(circ(cx, y0 - 60, 300), s.rad([(0, "#fffbe0", 0.95), (0.4, "#fff0a0", 0.5), (1, "#ffc928", 0)], cx, y0 - 60, 300))
    rs = [q for q in rays_pts(cx, y0, 30, 330, 20, 0.5) if q[1][1] < y0 and q[2][1] < y0]
    s.path(" ".join(poly(q) for q in rs), s.rad([(0, "#fffbe6", 1), (0.6, "#fff3a0", 0.5), (1, "#fff3a0", 0)], cx, y0, 330))
    # lid tipped back
    s.group("translate(-10 -60) rotate(-14 %s %s) translate(0 %s) scale(1 0.7) translate(0 %s)" % (cx, y0, y0, -y0))
    lw, lh = W + 28, 120
    lx = cx - lw / 2
    dome = "M%s %s V%s C%s %s %s %s %s %s C%s %s %s %s %s %s V%s Z" % (
        f(lx), f(y0 + 10), f(y0 - lh * 0.5), f(lx), f(y0 - lh), f(lx + lw * 0.2), f(y0 - lh * 1.08), f(cx), f(y0 - lh * 1.08),
        f(lx + lw * 0.8), f(y0 - lh * 1.08), f(lx + lw), f(y0 - lh), f(lx + lw), f(y0 - lh * 0.5), f(y0 + 10))
    s.shape(dome, s.tone("#4a8be0", "#8ab8ff", "#2f63b0", 0.3, 0.75), 8)
    s.shape(rrect(lx - 6, y0 - 16, lw + 12, 30, 12), s.tone(GOLD, "#fff0a0", "#e0a020", 0.4, 0.7), 8)
    s.end()
    # big star
    s.shape(star(cx, 272, 178, 84), s.tone(YEL, "#fff0a0", YEL_D, 0.4, 0.72, diag=True), 9)
    glint(s, cx - 50, 210, 18)
    # arm + fist bursting out
    s.shape(rrect(cx - 58, 380, 116, 150, 24), s.tone("#ff9d45", "#ffc38a", "#e06a14", 0.3, 0.7), 8)
    s.shape(rrect(cx - 68, 396, 136, 40, 16), s.tone(CYAN, "#9be6ff", "#1a93c9", 0.35, 0.7), 8)
    fist(s, cx, 300, 204, "#ff9d45", 8)
    # box body
    s.shape(rrect(x0, y0, W, B - y0, 24), s.tone("#3a7bd5", "#6aa2f0", "#2a5aa8", 0.2, 0.72), 8)
    for x in (x0 + W * 0.22, x0 + W * 0.78):
        s.shape(rrect(x - 18, y0, 36, B - y0, 6), s.tone(GOLD, "#fff0a0", "#e0a020", 0.38, 0.7), 7)
    s.shape(rrect(x0 - 8, y0 - 16, W + 16, 34, 14), s.tone(GOLD, "#fff0a0", "#e0a020", 0.4, 0.7), 8)
    s.shape(rrect(cx - 34, y0 + 22, 68, 56, 14), s.tone(GOLD, "#fff0a0", "#e0a020", 0.35, 0.7), 7)
    gem(s, cx, y0 + 52, 40, "#ff3bd0", 5, 0, False)
    # ribbon
    red, redl, redd = "#ff4d5a", "#ff8a92", "#c42838"
    for side in (-1, 1):
        p = [(cx + side * 250, 640), (cx + side * 352, 650), (cx + side * 320, 700), (cx + side * 352, 750), (cx + side * 250, 740)]
        s.shape(poly(p), redd, 8)
    band = "M%s 630 Q%s 690 %s 630 L%s 720 Q%s 780 %s 720 Z" % (cx - 290, cx, cx + 290, cx + 290, cx, cx - 290)
    s.shape(band, s.lin([(0, redl), (0.3, redl), (0.304, red), (0.72, red), (0.724, redd), (1, redd)]), 8)
    for dx in (-130, 0, 130):
        y = 690 + 30 * (1 - (dx / 290.0) ** 2) - 6
        s.shape(star(cx + dx, y + (8 if dx == 0 else 0), 26 if dx == 0 else 20, 12 if dx == 0 else 9), YEL, 6)
    for (x, y, r) in ((150, 200, 22), (650, 170, 26), (690, 400, 16), (110, 420, 14), (560, 90, 14)):
        sparkle(s, x, y, r, WHITE, 5)


# ---------------- drifting backdrop pieces ----------------
PF, PS = "#22347c", "#2d4294"


@sprite("BgPiece_1", "bg_piece_star.svg", 256, 256)
def _(s):
    s.shape(star(128, 136, 110, 52), PF, 10, stroke=PS)
    s.path(star(128, 140, 44, 21), PS)


@sprite("BgPiece_2", "bg_piece_token.svg", 256, 256)
def _(s):
    s.shape(circ(128, 128, 104), PF, 10, stroke=PS)
    s.shape(circ(128, 128, 66), "none", 8, stroke=PS)
    s.path(poly(bolt_pts(128, 128, 110)), PS)


@sprite("BgPiece_3", "bg_piece_box.svg", 256, 256)
def _(s):
    s.group("rotate(-12 128 128)")
    s.shape(rrect(40, 96, 176, 120, 16), PF, 10, stroke=PS)
    s.shape(rrect(30, 60, 196, 48, 14), PF, 10, stroke=PS)
    s.shape(rrect(108, 80, 40, 60, 10), PS, 0)
    s.end()


@sprite("BgPiece_4", "bg_piece_squiggle.svg", 256, 256)
def _(s):
    d = "M24 150 C60 80 96 80 112 130 C128 180 164 180 180 130 C196 80 222 90 236 110"
    s.path(d, "none", PS, 26)
    s.path(d, "none", PF, 12)
    s.shape(circ(60, 200, 16), PF, 8, stroke=PS)
    s.shape(circ(200, 52, 11), PF, 7, stroke=PS)
