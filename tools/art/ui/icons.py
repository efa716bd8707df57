from parts import *

SPR = {}


def sprite(name, fname, w, h):
    def deco(fn):
        SPR[name] = (fname, w, h, fn)
        return fn
    return deco


# ---------------- currencies ----------------
@sprite("IconCoin", "icon_coin.svg", 128, 128)
def _(s):
    coin_face(s, 64, 64, 54, 7)


@sprite("IconGem", "icon_gem.svg", 128, 128)
def _(s):
    gem(s, 64, 68, 112, GEM, 7)


@sprite("IconToken", "icon_token.svg", 128, 128)
def _(s):
    chip(s, 64, 64, 54, TOK, "bolt", 7)


@sprite("IconStarToken", "icon_star_token.svg", 128, 128)
def _(s):
    chip(s, 64, 64, 54, STAR, "star", 7)


def trophy(s, cx, cy, k, color, sw=7):
    light, shadow = L(color, 0.45), D(color, 0.25)
    # handles
    for side in (-1, 1):
        d = "M%s %s C%s %s %s %s %s %s" % (f(cx + side * 0.3 * k), f(cy - 0.36 * k), f(cx + side * 0.62 * k), f(cy - 0.4 * k),
                                          f(cx + side * 0.6 * k), f(cy + 0.02 * k), f(cx + side * 0.22 * k), f(cy + 0.06 * k))
        s.fatline(d, color, 0.1 * k, sw)
    s.shape(rrect(cx - 0.09 * k, cy + 0.1 * k, 0.18 * k, 0.26 * k, 0.03 * k), shadow, sw)
    s.shape(rrect(cx - 0.3 * k, cy + 0.32 * k, 0.6 * k, 0.16 * k, 0.06 * k), s.tone(color, light, shadow, 0.4, 0.65), sw)
    bowl = "M%s %s H%s V%s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(cx - 0.36 * k), f(cy - 0.48 * k), f(cx + 0.36 * k), f(cy - 0.2 * k),
        f(cx + 0.36 * k), f(cy + 0.04 * k), f(cx + 0.2 * k), f(cy + 0.16 * k), f(cx), f(cy + 0.16 * k),
        f(cx - 0.2 * k), f(cy + 0.16 * k), f(cx - 0.36 * k), f(cy + 0.04 * k), f(cx - 0.36 * k), f(cy - 0.2 * k))
    s.shape(bowl, s.lin([(0, light), (0.3, light), (0.304, color), (0.7, color), (0.704, shadow), (1, shadow)], 0, 0, 1, 0), sw)
    s.shape(star(cx, cy - 0.17 * k, 0.17 * k, 0.08 * k), L(color, 0.7), sw * 0.6, stroke=D(color, 0.5))
    s.path(rrect(cx - 0.4 * k, cy - 0.54 * k, 0.8 * k, 0.12 * k, 0.05 * k), s.tone(color, light, shadow, 0.5, 0.8))
    s.shape(rrect(cx - 0.4 * k, cy - 0.54 * k, 0.8 * k, 0.12 * k, 0.05 * k), "none", sw)


@sprite("IconTrophy", "icon_trophy.svg", 128, 128)
def _(s):
    trophy(s, 64, 66, 108, TROPHY, 7)


def xp_star(s, cx, cy, R, color, sw=7):
    s.shape(star(cx, cy, R, R * 0.52), s.tone(color, L(color, 0.45), D(color, 0.3), 0.36, 0.68), sw)
    s.shape(star(cx, cy + R * 0.03, R * 0.5, R * 0.26), L(color, 0.55), sw * 0.6, stroke=D(color, 0.45))
    glint(s, cx - R * 0.28, cy - R * 0.38, R * 0.14)


@sprite("IconXp", "icon_xp.svg", 128, 128)
def _(s):
    xp_star(s, 64, 68, 60, "#3a8dff", 7)


# ---------------- token doubler / gem packs ----------------
@sprite("all_38", "token_doubler.svg", 256, 256)
def _(s):
    s.path(circ(128, 128, 118), s.rad([(0, "#ffb35c", 0.55), (1, "#ff8a2b", 0)], 128, 128, 118))
    chip(s, 156, 90, 62, TOK, "bolt", 8)
    chip(s, 96, 160, 70, TOK, "bolt", 8)
    # two up-arrows
    for i, (x, y) in enumerate(((212, 214), (212, 158))):
        p = [(x, y - 40), (x + 30, y - 6), (x + 13, y - 6), (x + 13, y + 24), (x - 13, y + 24), (x - 13, y - 6), (x - 30, y - 6)]
        s.shape(poly(p), s.tone("#5cf07a", "#b6ffc4", "#1fb04a", 0.35, 0.7), 7)


def gem_heap(s, cx, by, scale, colors, sw):
    # (dx, dy, size, angle) relative, back to front
    layout = [(-0.4, -0.42, 0.62, -16), (0.42, -0.42, 0.62, 16), (0, -0.66, 0.66, 0),
              (-0.74, 0, 0.6, -24), (0.74, 0, 0.6, 24), (-0.36, -0.02, 0.72, -8), (0.38, -0.02, 0.72, 8), (0, 0.1, 0.8, 0)]
    for i, (dx, dy, sz, a) in enumerate(layout):
        gem(s, cx + dx * scale, by + dy * scale, sz * scale, colors[i % len(colors)], sw, a, shine=(i % 2 == 1))


@sprite("Товар_9", "gem_heap.svg", 256, 256)
def _(s):
    s.path(circ(128, 140, 116), s.rad([(0, "#7dffd0", 0.5), (1, GEM, 0)], 128, 140, 116))
    s.shape(ell(128, 206, 104, 26), "#1fa678", 7)
    gem_heap(s, 128, 170, 116, [GEM, "#2fd9a0", "#62ffc7"], 6)
    sparkle(s, 214, 62, 16, WHITE, 4)
    sparkle(s, 44, 88, 11, WHITE, 4)


@sprite("GemPack_1", "gem_pack_1.svg", 256, 256)
def _(s):
    s.path(circ(128, 140, 90), s.rad([(0, "#7dffd0", 0.4), (1, GEM, 0)], 128, 140, 90))
    gem(s, 84, 160, 90, "#2fd9a0", 7, -16, False)
    gem(s, 172, 158, 90, GEM, 7, 14, False)
    gem(s, 128, 128, 112, GEM, 7, 0)
    sparkle(s, 196, 82, 12, WHITE, 4)


@sprite("GemPack_2", "gem_pack_2.svg", 256, 256)
def _(s):
    s.path(circ(128, 136, 112), s.rad([(0, "#7dffd0", 0.45), (1, GEM, 0)], 128, 136, 112))
    # pouch
    bag = "M62 120 C40 160 44 226 128 228 C212 226 216 160 194 120 Z"
    s.shape(bag, s.tone("#8a5cd6", "#b38cf0", "#5e3aa6", 0.3, 0.72, diag=True), 8)
    s.shape(rrect(58, 108, 140, 26, 13), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.7), 7)
    gem(s, 92, 96, 62, "#2fd9a0", 6, -18, False)
    gem(s, 164, 94, 62, GEM, 6, 16, False)
    gem(s, 128, 80, 74, GEM, 7, 0)
    s.shape(star(128, 176, 26, 12), YEL, 6)
    sparkle(s, 214, 60, 14, WHITE, 4)


@sprite("GemPack_3", "gem_pack_3.svg", 256, 256)
def _(s):
    s.path(circ(128, 128, 126), s.rad([(0, "#7dffd0", 0.55), (1, GEM, 0)], 128, 128, 126))
    # chest body
    s.shape(rrect(30, 132, 196, 98, 16), s.tone("#7a4a2a", "#a86c3e", "#54301a", 0.25, 0.72), 8)
    gem_heap(s, 128, 128, 104, [GEM, "#2fd9a0", "#62ffc7"], 6)
    s.shape(rrect(24, 124, 208, 28, 10), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.7), 7)
    for x in (38, 202):
        s.shape(rrect(x - 10, 150, 20, 80, 6), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.7), 6)
    s.shape(rrect(108, 150, 40, 44, 10), s.tone(YEL, "#ffe88a", YEL_D, 0.4, 0.7), 7)
    s.shape(circ(128, 168, 6), YEL_T, 0)
    sparkle(s, 222, 44, 16, WHITE, 4)
    sparkle(s, 34, 64, 12, WHITE, 4)


# ---------------- coin piles ----------------
@sprite("Монеты1", "coins_1.svg", 320, 320)
def _(s):
    s.shape(ell(160, 248, 120, 26), "#0b1238", 0, op=0.35)
    coin_stack(s, 120, 222, 66, 24, 18, 2, 7)
    coin_face(s, 206, 186, 62, 7)
    sparkle(s, 254, 96, 14, WHITE, 4)


@sprite("Монеты2", "coins_2.svg", 320, 320)
def _(s):
    s.shape(ell(160, 270, 136, 28), "#0b1238", 0, op=0.35)
    coin_stack(s, 118, 250, 66, 24, 18, 7, 7)
    coin_stack(s, 216, 254, 60, 22, 18, 3, 7)
    coin_face(s, 232, 154, 54, 7)
    sparkle(s, 70, 84, 14, WHITE, 4)


@sprite("Монеты3", "coins_3.svg", 320, 320)
def _(s):
    s.path(circ(160, 170, 150), s.rad([(0, "#ffe27a", 0.45), (1, GOLD, 0)], 160, 170, 150))
    s.shape(ell(160, 282, 148, 26), "#0b1238", 0, op=0.35)
    mound = "M12 282 C12 200 70 128 160 124 C250 128 308 200 308 282 Z"
    s.shape(mound, s.tone(GOLD, "#fff0a0", "#e0a020", 0.3, 0.72), 8)
    for (x, y, rx) in ((92, 240, 30), (150, 256, 32), (214, 244, 30), (262, 264, 24), (58, 266, 24), (120, 196, 28), (190, 190, 28), (156, 150, 26)):
        s.shape(ell(x, y, rx, rx * 0.38), "#f7c238", 5, stroke="#b86e00")
    coin_face(s, 96, 150, 44, 7)
    coin_face(s, 226, 150, 40, 7)
    coin_face(s, 162, 104, 48, 7)
    sparkle(s, 272, 62, 15, WHITE, 4)
    sparkle(s, 44, 92, 11, WHITE, 4)
