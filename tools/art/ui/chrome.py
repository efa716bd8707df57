from parts import *
from icons import sprite as _sprite

SPR = {}


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


def yel(s):
    return s.tone(YEL, "#ffe27a", YEL_D, 0.34, 0.7)


@sprite("BackArrow", "btn_back.svg", 128, 128)
def _(s):
    s.shape(circ(64, 64, 56), yel(s), 7)
    p = [(28, 64), (62, 30), (62, 50), (98, 50), (98, 78), (62, 78), (62, 98)]
    s.shape(poly(p), s.tone(WHITE, WHITE, "#d6e2ff", 0.5, 0.72), 7)


@sprite("Home", "btn_home.svg", 128, 128)
def _(s):
    s.shape(rrect(86, 22, 16, 34, 4), "#d94a3a", 6)
    s.shape(rrect(26, 56, 76, 58, 8), s.tone(CYAN, "#9be6ff", "#1a93c9", 0.25, 0.72), 7)
    s.shape(rrect(52, 76, 24, 38, 8), s.tone("#7a4a2a", "#a86c3e", "#54301a", 0.3, 0.8), 6)
    s.shape(circ(70, 96, 3), YEL, 0)
    roof = poly([(12, 64), (64, 16), (116, 64), (104, 74), (64, 38), (24, 74)])
    s.shape(roof, s.tone(YEL, "#ffe27a", YEL_D, 0.4, 0.7), 7)


@sprite("Cog", "btn_cog.svg", 128, 128)
def _(s):
    p = []
    n = 8
    for i in range(n):
        a = i * 360.0 / n
        for (da, r) in ((-12, 58), (12, 58), (19, 44), (360.0 / n - 19, 44)):
            t = math.radians(a + da - 90)
            p.append((64 + r * math.cos(t), 64 + r * math.sin(t)))
    s.shape(poly(p), s.tone("#c9d3e6", "#eef3ff", "#8e9cc0", 0.36, 0.7, diag=True), 7)
    s.shape(circ(64, 64, 28), "#a9b6d6", 6)
    s.shape(circ(64, 64, 14), PANEL, 6)


@sprite("IconStore", "tab_store.svg", 160, 160)
def _(s):
    s.shape(rrect(26, 70, 108, 72, 10), s.tone(CYAN, "#9be6ff", "#1a93c9", 0.2, 0.72), 7)
    s.shape(rrect(44, 88, 40, 36, 6), "#bfefff", 6)
    s.shape(rrect(94, 90, 26, 52, 6), s.tone("#7a4a2a", "#a86c3e", "#54301a", 0.3, 0.8), 6)
    # awning: 5 stripes with scalloped bottom
    n = 5
    x0, x1, top, bot = 14, 146, 24, 66
    w = (x1 - x0) / n
    for i in range(n):
        col = "#ff5a4e" if i % 2 == 0 else "#fff4dc"
        a = x0 + i * w
        b = a + w
        ta = 30 + (a - 14) * (100 / 132.0)
        tb = 30 + (b - 14) * (100 / 132.0)
        d = "M%s %s L%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (f(ta), f(top), f(tb), f(top), f(b), f(bot), f(w / 2), f(w / 2.2), f(a), f(bot))
        s.path(d, s.tone(col, L(col, 0.3), D(col, 0.18), 0.25, 0.78))
    outline = "M30 %d H130 L146 %d" % (top, bot)
    for i in reversed(range(n)):
        a = x0 + i * w
        outline += " A%s %s 0 0 1 %s %s" % (f(w / 2), f(w / 2.2), f(a), f(bot))
    outline += " Z"
    s.shape(outline, "none", 7)
    s.shape(rrect(24, 14, 112, 16, 7), YEL, 6)


def bust(s, cx, cy, k, color, sw=7):
    light, shadow = L(color, 0.45), D(color, 0.25)
    body = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(cx - 0.5 * k), f(cy + 0.62 * k), f(cx - 0.5 * k), f(cy + 0.1 * k), f(cx - 0.3 * k), f(cy + 0.02 * k), f(cx), f(cy + 0.02 * k),
        f(cx + 0.3 * k), f(cy + 0.02 * k), f(cx + 0.5 * k), f(cy + 0.1 * k), f(cx + 0.5 * k), f(cy + 0.62 * k))
    s.shape(body, s.tone(color, light, shadow, 0.3, 0.7), sw)
    s.shape(circ(cx, cy - 0.24 * k, 0.27 * k), s.tone(color, light, shadow, 0.35, 0.72), sw)


@sprite("IconCharacters", "tab_characters.svg", 160, 160)
def _(s):
    bust(s, 104, 62, 80, STAR, 7)
    bust(s, 62, 76, 92, CYAN, 7)


@sprite("IconProfile", "tab_profile.svg", 160, 160)
def _(s):
    s.shape(circ(80, 76, 62), s.tone(YEL, "#ffe27a", YEL_D, 0.3, 0.72), 7)
    s.shape(circ(80, 76, 46), s.tone(PANEL, "#34489e", "#1b2a6b", 0.3, 0.75), 6)
    bust(s, 80, 76, 62, CYAN, 6)
    s.shape(star(80, 138, 18, 8), YEL, 6)


@sprite("IconPass", "tab_pass.svg", 160, 160)
def _(s):
    s.shape(rrect(32, 34, 96, 106, 10), "none", 0)
    banner = "M38 30 H122 V138 L80 114 L38 138 Z"
    s.shape(banner, s.tone(STAR, "#dcc6ff", "#8a5cd6", 0.3, 0.7, diag=True), 7)
    s.shape(star(80, 74, 30, 14), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.72), 6)
    s.shape(rrect(24, 18, 112, 20, 10), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.7), 7)


@sprite("PassIcon", "pass_ticket.svg", 128, 128)
def _(s):
    d = ("M14 36 H114 V52 A12 12 0 0 0 114 76 V92 H14 V76 A12 12 0 0 0 14 52 Z")
    s.group("rotate(-14 64 64)")
    s.shape(d, s.tone(YEL, "#ffe88a", YEL_D, 0.32, 0.72), 7)
    for y in (46, 58, 70, 82):
        s.shape(rrect(86, y - 3, 6, 6, 3), D(YEL, 0.35), 0)
    s.shape(star(50, 65, 20, 9), s.tone(STAR, "#dcc6ff", "#8a5cd6", 0.4, 0.72), 6)
    s.end()


def padlock(s, cx, cy, k, body, shackle, sw=7):
    d = "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (f(cx - 0.26 * k), f(cy), f(cy - 0.2 * k), f(0.26 * k), f(0.26 * k), f(cx + 0.26 * k), f(cy - 0.2 * k), f(cy))
    s.fatline(d, shackle, 0.12 * k, sw)
    s.shape(rrect(cx - 0.4 * k, cy - 0.06 * k, 0.8 * k, 0.56 * k, 0.1 * k), s.tone(body, L(body, 0.4), D(body, 0.28), 0.3, 0.72), sw)
    kh = "M%s %s A%s %s 0 1 1 %s %s L%s %s H%s Z" % (
        f(cx - 0.05 * k), f(cy + 0.2 * k), f(0.08 * k), f(0.08 * k), f(cx + 0.05 * k), f(cy + 0.2 * k), f(cx + 0.06 * k), f(cy + 0.36 * k), f(cx - 0.06 * k))
    s.shape(kh, O, 0)


@sprite("Lock", "lock.svg", 128, 128)
def _(s):
    padlock(s, 64, 64, 112, "#9fb0d6", "#d6def2", 7)


@sprite("Padlock", "padlock_big.svg", 160, 160)
def _(s):
    padlock(s, 80, 78, 136, YEL, "#d6def2", 8)
    for x in (38, 122):
        s.shape(circ(x, 90, 5), YEL_D, 4, stroke=D(YEL, 0.5))
        s.shape(circ(x, 132, 5), YEL_D, 4, stroke=D(YEL, 0.5))


def button_bg(s, w, h, base, light, shadow, lip):
    s.shape(rrect(6, 14, w - 12, h - 20, 40), lip, 8)
    s.shape(rrect(6, 6, w - 12, h - 26, 40), s.lin([(0, light), (0.42, light), (0.424, base), (1, base)]), 8)
    # diagonal shine stripes
    for x in (70, 110):
        s.path(poly([(x, 20), (x + 26, 20), (x - 30, h - 30), (x - 56, h - 30)]), WHITE, op=0.14)
    s.path(rrect(30, 16, w - 60, 14, 7), WHITE, op=0.35)


@sprite("PassBut_0", "pass_button_off.svg", 420, 180)
def _(s):
    button_bg(s, 420, 180, "#6c82b8", "#93a6d6", None, "#3f507f")


@sprite("PassBut_1", "pass_button_on.svg", 420, 180)
def _(s):
    button_bg(s, 420, 180, YEL, "#ffe27a", None, "#c07800")
    for (x, y, r) in ((372, 44, 12), (392, 120, 8), (40, 124, 9)):
        sparkle(s, x, y, r, WHITE, 0, 0.9)


@sprite("Plinth", "plinth.svg", 640, 320)
def _(s):
    s.path(ell(320, 170, 316, 140), s.rad([(0, "#7fe3ff", 0.55), (0.6, CYAN, 0.22), (1, CYAN, 0)], 320, 170, 316))
    side = "M60 170 V214 A260 66 0 0 0 580 214 V170 Z"
    s.shape(side, s.lin([(0, "#1c6fb0"), (0.5, "#2a8fd0"), (0.504, "#1c6fb0"), (1, "#134d86")], 0, 0, 1, 0), 8)
    s.path("M72 222 A250 60 0 0 0 568 222", "none", "#2fc8ff", 8, op=0.6)
    s.shape(ell(320, 170, 260, 66), s.tone("#59d4ff", "#a8ecff", "#2fa8e0", 0.3, 0.74), 8)
    s.shape(ell(320, 170, 196, 46), "#7fe3ff", 6, stroke="#1c8fd0")
    s.path(ell(320, 162, 140, 28), WHITE, op=0.25)


@sprite("Glow", "glow.svg", 512, 512)
def _(s):
    s.path(circ(256, 256, 254), s.rad([(0, "#fffbe0", 0.9), (0.25, "#ffe680", 0.6), (0.6, "#ffc928", 0.2), (1, "#ffc928", 0)], 256, 256, 254))


@sprite("Sparkle", "sparkle.svg", 96, 96)
def _(s):
    s.shape(poly(starpts(48, 48, 44, 11, 4)), s.tone(WHITE, WHITE, "#fff0a0", 0.5, 0.5), 6)
    s.path(circ(48, 48, 7), "#fff6c8")


@sprite("TapHand", "tap_hand.svg", 160, 160)
def _(s):
    sk, sl, sh = "#ffffff", "#ffffff", "#c9d7ff"
    tone = s.tone(sk, sl, sh, 0.5, 0.7)
    s.group("rotate(-18 80 86) translate(-4 6)")
    s.shape(rrect(54, 12, 28, 86, 14), tone, 7)                     # index finger
    s.shape(rrect(50, 62, 76, 62, 24), tone, 7)                     # back of hand
    for i, (x, t) in enumerate(((80, 56), (100, 62), (118, 72))):
        s.shape(rrect(x - 2, t, 22, 38, 11), tone, 6)              # folded fingers
    s.shape(rrect(30, 80, 44, 26, 13), tone, 7, extra='transform="rotate(-28 52 93)"')  # thumb
    s.shape(rrect(48, 118, 82, 26, 8), s.tone(CYAN, "#9be6ff", "#1a93c9", 0.35, 0.7), 7)  # cuff
    s.end()
    for (x, y, a) in ((22, 30, -40), (34, 10, -70), (60, 4, -100)):
        pass


# The language buttons: the chosen one warm, the other like a card. The tick that marks the chosen
# one is a picture of its own beside the caption, so it never runs into the letters.
def lang_button(s, top, bottom):
    s.shape(rrect(6, 6, 388, 148, 40), s.lin([(0, top), (0.55, top), (0.555, bottom), (1, bottom)]), 8)


@sprite("LangChosen", "lang_chosen.svg", 400, 160)
def _(s):
    lang_button(s, "#ffd95a", "#ffc928")


@sprite("LangOther", "lang_other.svg", 400, 160)
def _(s):
    lang_button(s, "#3a52b8", "#2f44a0")


@sprite("Check", "check.svg", 96, 96)
def _(s):
    d = "M18 50 L40 72 L80 26"
    s.path(d, "none", O, 34)
    s.path(d, "none", "#2ccf58", 20)
    s.path("M18 48 L40 70 L80 24", "none", "#8dffaa", 6)


# ---------------- level badges & bars ----------------
def rosette(s, cx, cy, R, n, color, sw, inner):
    s.shape(star(cx, cy, R, R * 0.8, n), s.tone(color, L(color, 0.45), D(color, 0.3), 0.36, 0.7), sw)
    s.shape(circ(cx, cy, R * inner), s.tone(D(color, 0.15), color, D(color, 0.4), 0.3, 0.8), sw * 0.8)


@sprite("StarLvl", "level_star.svg", 160, 160)
def _(s):
    rosette(s, 80, 80, 72, 12, "#2f8bff", 7, 0.6)
    glint(s, 48, 36, 10)


@sprite("StarLvlMAX", "level_star_max.svg", 160, 160)
def _(s):
    for q in rays_pts(80, 80, 30, 77, 12, 0.5):
        s.shape(poly(q), "#ffe680", 4)
    rosette(s, 80, 80, 66, 16, "#ffc928", 7, 0.56)
    for a in (-90, 30, 150):
        t = math.radians(a)
        s.shape(star(80 + 57 * math.cos(t), 80 + 57 * math.sin(t), 12, 5.5), WHITE, 4)


def pill(s, w, h, base, light, shadow, sw=6):
    s.shape(rrect(sw / 2 + 1, sw / 2 + 1, w - sw - 2, h - sw - 2, (h - sw) / 2), s.tone(base, light, shadow, 0.36, 0.72), sw)
    s.path(rrect(h * 0.4, sw + 4, w - h * 0.8, 7, 3.5), WHITE, op=0.35)


@sprite("ПодЛвлФрейер", "level_pill.svg", 200, 90)
def _(s):
    pill(s, 200, 90, "#2f6fd8", "#5c9cff", "#1f4aa6", 7)


@sprite("ПодЛвлФрейерMAX", "level_pill_max.svg", 200, 90)
def _(s):
    pill(s, 200, 90, YEL, "#ffe27a", YEL_D, 7)
    s.shape(star(28, 45, 14, 6.5), WHITE, 4)
    s.shape(star(172, 45, 14, 6.5), WHITE, 4)


def bar(s, base, light, shadow):
    pill(s, 420, 48, base, light, shadow, 6)


@sprite("Очки полного меню шкала ОчкиСилыV2", "bar_power.svg", 420, 48)
def _(s):
    bar(s, "#d04cd8", "#f28cf0", "#9a2aa8")


@sprite("Очки полного меню шкалаV2", "bar_ready.svg", 420, 48)
def _(s):
    bar(s, "#34d84c", "#8cf59a", "#1e9e38")


@sprite("TrophyBarFill", "bar_trophy.svg", 420, 48)
def _(s):
    bar(s, TROPHY, "#ffd766", "#d08400")


@sprite("XpBarFill", "bar_xp.svg", 420, 48)
def _(s):
    bar(s, "#2fa8ff", "#8ad8ff", "#1a6fd0")
