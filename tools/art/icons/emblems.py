# The 57 profile icons: a plate (its shape names the group) and an emblem on it.
# Icon 0 is the free gift; 1-7 come with the player level, 8-15 with trophies, 16-56 one per
# character (the emblem is the character's signature item or face).
import math

from plates import *  # noqa: F401,F403
from icons import trophy  # noqa: E402
from chrome import rosette  # noqa: E402

ICONS = {}


def icon(n, kind, base):
    def deco(fn):
        ICONS[n] = (kind, base, fn)
        return fn
    return deco


def blob(s, ds, fill, sw=SW):
    """Several shapes drawn as one: a shared outline under a shared fill, no inner seams."""
    for d in ds:
        s.path(d, O, O, sw * 1.6)
    for d in ds:
        s.path(d, fill)


def eye(s, cx, cy, r, look=(0, 0)):
    s.shape(circ(cx, cy, r), WHITE, 5)
    s.shape(circ(cx + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.5), O, 0)
    s.path(circ(cx + look[0] * r * 0.35 - r * 0.18, cy + look[1] * r * 0.35 - r * 0.2, r * 0.16), WHITE)


def shine(s, cx, cy, rx, ry, deg=-35, op=0.55):
    s.path(ell(cx, cy, rx, ry), WHITE, op=op, extra='transform="rotate(%s %s %s)"' % (f(deg), f(cx), f(cy)))


LEVEL = "#3a8dff"
TROPHY_PLATE = "#c7741a"
T1, T2, T3, T4, T5, T6, T7 = "#5fb2ed", "#2edd1c", "#0187fa", "#b116ed", "#ff0020", "#ffc21e", "#f29343"


# ---------------------------------------------------------------- free and level icons
@icon(0, "rsquare", "#2fc8ff")
def _(s):
    red = "#ff4d5a"
    for side in (-1, 1):
        loop = "M128 96 C%s 50 %s 56 %s 88 C%s 110 %s 108 128 96 Z" % (
            f(C + side * 20), f(C + side * 78), f(C + side * 64), f(C + side * 56), f(C + side * 30))
        s.shape(loop, T(s, "#ffc928"), SW)
    s.shape(rrect(66, 124, 124, 88, 12), T(s, red), SW)
    s.shape(rrect(56, 98, 144, 36, 10), T(s, L(red, 0.1)), SW)
    s.shape(rrect(114, 98, 28, 114, 4), T(s, "#ffc928"), SW)
    s.shape(circ(128, 94, 14), T(s, "#ffc928"), SW)
    sparkle(s, 206, 70, 14, WHITE, 5)
    sparkle(s, 52, 188, 10, WHITE, 4)


@icon(1, "rsquare", LEVEL)
def _(s):
    green = "#5cd65c"
    s.fatline("M128 150 C128 130 126 112 130 92", green, 12, SW)
    s.shape(ell(100, 98, 34, 16), T(s, green), SW, extra='transform="rotate(25 100 98)"')
    s.shape(ell(160, 82, 38, 17), T(s, green), SW, extra='transform="rotate(-30 160 82)"')
    s.shape(poly([(86, 160), (170, 160), (158, 214), (98, 214)]), T(s, "#e07a3a"), SW)
    s.shape(rrect(76, 146, 104, 26, 9), T(s, "#f0955a"), SW)


@icon(2, "rsquare", LEVEL)
def _(s):
    for (x, y, r) in ((62, 190, 7), (84, 176, 6), (104, 164, 5)):
        s.shape(circ(x, y, r), WHITE, 4)
    s.shape(poly([(46, 128), (212, 58), (130, 150)]), "#f2f6ff", SW)
    s.shape(poly([(130, 150), (212, 58), (152, 204)]), "#d3ddf5", SW)
    s.shape(poly([(130, 150), (212, 58), (118, 184)]), "#9fb0d6", SW)


@icon(3, "rsquare", LEVEL)
def _(s):
    d = "M128 44 L196 68 V122 C196 166 168 192 128 208 C88 192 60 166 60 122 V68 Z"
    s.shape(d, T(s, "#c9d3e6"), SW)
    s.shape("M128 62 L180 80 V122 C180 156 160 176 128 190 Z", "#e53950", 0, op=0.9)
    s.shape(d, "none", SW)
    s.shape(star(128, 128, 40, 18), T(s, "#ffc928"), 6)


@icon(4, "rsquare", LEVEL)
def _(s):
    s.shape(poly([(110, 176), (128, 226), (146, 176)]), T(s, "#ffc928"), 6)
    s.shape(poly([(118, 176), (128, 206), (138, 176)]), "#fff3b0", 0)
    for side in (-1, 1):
        fin = [(C + side * 26, 132), (C + side * 58, 182), (C + side * 28, 176)]
        s.shape(poly(fin), T(s, "#ff4d5a"), SW)
    body = "M128 34 C164 64 170 122 156 178 H100 C86 122 92 64 128 34 Z"
    s.shape(body, T(s, "#eef2fb", 0.3, 0.75), SW)
    s.shape("M128 34 C146 48 156 66 160 84 H96 C100 66 110 48 128 34 Z", T(s, "#ff4d5a"), SW)
    s.shape(circ(128, 116, 17), T(s, "#2fc8ff"), 6)
    shine(s, 122, 110, 6, 3)


@icon(5, "rsquare", LEVEL)
def _(s):  # winged helmet
    wing(s, 66, 132, 66, "#f2f6ff", -1, 3, 6, -28)
    wing(s, 190, 132, 66, "#f2f6ff", 1, 3, 6, -28)
    s.shape("M128 52 C150 60 160 78 156 96 H100 C96 78 106 60 128 52 Z", T(s, "#ff4d5a"), SW)
    s.shape("M58 180 C58 84 198 84 198 180 Z", T(s, "#ffc928"), SW)
    s.shape(rrect(50, 168, 156, 30, 12), T(s, "#e0a800"), SW)
    s.shape(star(128, 136, 24, 11), WHITE, 5)
    shine(s, 96, 118, 16, 7)


@icon(6, "rsquare", LEVEL)
def _(s):
    s.shape(poly([(84, 36), (116, 36), (142, 122), (110, 122)]), T(s, "#ff4d5a"), SW)
    s.shape(poly([(172, 36), (140, 36), (114, 122), (146, 122)]), T(s, "#2fc8ff"), SW)
    coin_face(s, 128, 154, 56, SW)


@icon(7, "rsquare", LEVEL)
def _(s):
    for (d, c, w) in (("M122 120 L190 44", "#ff8ad8", 18), ("M140 136 L222 78", "#2fc8ff", 22), ("M110 104 L160 36", WHITE, 12)):
        s.fatline(d, c, w, 6)
    s.shape(star(104, 152, 62, 28), T(s, "#ffc928", diag=True), SW)
    eye(s, 92, 148, 9, (0.4, 0.2))
    eye(s, 118, 148, 9, (0.4, 0.2))
    sparkle(s, 200, 190, 12, WHITE, 4)


# ---------------------------------------------------------------- trophy icons
@icon(8, "gear", TROPHY_PLATE)
def _(s):
    trophy(s, 128, 132, 150, "#d9894a", SW)


@icon(9, "gear", TROPHY_PLATE)
def _(s):
    laurel(s, 128, 150, 76, "#5cd65c", 7, 6, 100, 250)
    s.shape(star(128, 124, 44, 20), T(s, "#ffd54a"), SW)


@icon(10, "gear", TROPHY_PLATE)
def _(s):
    trophy(s, 128, 132, 162, "#d6def2", SW)


@icon(11, "gear", TROPHY_PLATE)
def _(s):
    for side in (-1, 1):
        tail = [(C + side * 8, 150), (C + side * 44, 150), (C + side * 58, 222), (C + side * 36, 206), (C + side * 22, 226)]
        s.shape(poly(tail), T(s, "#2f8bff" if side < 0 else "#ff4d5a"), SW)
    rosette(s, 128, 112, 68, 14, "#ffc928", SW, 0.62)
    s.shape(star(128, 112, 24, 11), WHITE, 5)


@icon(12, "gear", TROPHY_PLATE)
def _(s):
    trophy(s, 128, 130, 172, "#ffd54a", SW)
    sparkle(s, 200, 64, 14, WHITE, 5)


@icon(13, "gear", TROPHY_PLATE)
def _(s):
    s.shape(poly([(40, 206), (112, 92), (150, 140), (170, 116), (218, 206)]), T(s, "#8fa0c8"), SW)
    s.shape(poly([(92, 124), (112, 92), (132, 118), (118, 128), (106, 118)]), WHITE, 6)
    s.fatline("M112 94 V36", "#e6e9f2", 6, 6)
    s.shape(poly([(116, 36), (168, 50), (116, 66)]), T(s, "#ff4d5a"), 6)


@icon(14, "gear", TROPHY_PLATE)
def _(s):
    trophy(s, 128, 134, 166, "#ffd54a", SW)
    gem(s, 128, 108, 44, "#3ef2b0", 5, 0, True)


@icon(15, "gear", TROPHY_PLATE)
def _(s):
    wing(s, 92, 104, 62, "#f2f6ff", -1, 3, 6, -30)
    wing(s, 164, 104, 62, "#f2f6ff", 1, 3, 6, -30)
    trophy(s, 128, 140, 150, "#ffd54a", SW)
    s.shape(star(128, 46, 22, 10), T(s, "#fff3a0"), 5)


# ---------------------------------------------------------------- starting tier
@icon(16, "circle", T1)
def _(s):  # backwards red cap
    red = "#e8343f"
    s.shape(ell(78, 158, 50, 16), T(s, D(red, 0.15)), SW)
    s.shape("M62 164 C62 92 194 92 194 164 Z", T(s, red), SW)
    s.line([(128, 96), (128, 162)], D(red, 0.35), 5)
    s.shape(rrect(150, 142, 36, 22, 8), T(s, "#f2f6ff"), 5)
    s.shape(circ(128, 94, 9), T(s, red), 5)


@icon(17, "circle", T1)
def _(s):  # purple bow
    purple = "#a64ce0"
    for side in (-1, 1):
        tail = [(C + side * 8, 130), (C + side * 40, 206), (C + side * 24, 200), (C + side * 14, 214)]
        s.shape(poly(tail), T(s, D(purple, 0.1)), SW)
        loop = "M128 124 C%s 70 %s 78 %s 124 C%s 170 %s 178 128 124 Z" % (
            f(C + side * 30), f(C + side * 96), f(C + side * 92), f(C + side * 96), f(C + side * 30))
        s.shape(loop, T(s, purple), SW)
    s.shape(rrect(108, 104, 40, 42, 12), T(s, "#2fd0c0"), SW)


@icon(18, "circle", T1)
def _(s):  # hex nut
    steel = "#b9c3d9"
    s.shape(ngon(6, 78, 0), T(s, steel, diag=True), SW)
    s.shape(ngon(6, 56, 0), "none", 5, stroke=D(steel, 0.3))
    s.shape(circ(C, C, 30), "#34406b", SW)
    shine(s, 92, 86, 14, 6)


@icon(19, "circle", T1)
def _(s):  # paw print
    orange = "#ff9d45"
    s.shape("M82 184 C76 146 104 124 128 124 C152 124 180 146 174 184 C168 206 88 206 82 184 Z", T(s, orange), SW)
    for (x, y, a) in ((72, 112, -30), (106, 80, -10), (150, 80, 10), (184, 112, 30)):
        s.shape(ell(x, y, 19, 25), T(s, orange), SW, extra='transform="rotate(%d %d %d)"' % (a, x, y))


@icon(20, "circle", T1)
def _(s):  # bone
    cream = "#f5ead2"
    s.group("rotate(-30 128 128)")
    ds = [rrect(70, 112, 116, 32, 10)] + [circ(x, y, 22) for x in (70, 186) for y in (108, 148)]
    blob(s, ds, cream)
    s.path(rrect(76, 118, 104, 8, 4), WHITE, op=0.7)
    s.end()


@icon(21, "circle", T1)
def _(s):  # frog face
    green = "#6fd44a"
    blob(s, [ell(128, 150, 86, 58), circ(88, 100, 30), circ(168, 100, 30)], green)
    s.path(ell(128, 176, 70, 24), D(green, 0.25), op=0.35)
    eye(s, 88, 98, 20, (0.2, 0.2))
    eye(s, 168, 98, 20, (-0.2, 0.2))
    s.path("M82 154 C104 176 152 176 174 154", "none", O, 7)
    s.shape(ell(66, 150, 12, 8), "#ff8aa0", 0)
    s.shape(ell(190, 150, 12, 8), "#ff8aa0", 0)


@icon(22, "circle", T1)
def _(s):  # striped bobble beanie
    red = "#e8343f"
    s.shape(circ(128, 62, 24), T(s, "#f2f6ff"), SW)
    s.shape("M64 168 C64 88 192 88 192 168 Z", T(s, red), SW)
    s.shape("M70 130 C100 114 156 114 186 130 L190 148 C156 132 100 132 66 148 Z", "#f2f6ff", 5)
    s.shape(rrect(54, 156, 148, 44, 16), T(s, "#f2f6ff"), SW)
    for x in range(72, 190, 18):
        s.line([(x, 166), (x, 190)], "#c3cbe0", 5)


@icon(23, "circle", T1)
def _(s):  # raccoon bandit mask
    grey = "#9aa3b5"
    for side in (-1, 1):
        s.shape(poly([(C + side * 46, 92), (C + side * 82, 50), (C + side * 86, 110)]), T(s, grey), SW)
    s.shape(ell(128, 140, 84, 68), T(s, grey), SW)
    s.shape("M52 128 C70 100 106 106 128 118 C150 106 186 100 204 128 C196 156 160 166 128 146 C96 166 60 156 52 128 Z", "#2a2f45", SW)
    eye(s, 96, 130, 14, (0.3, 0))
    eye(s, 160, 130, 14, (0.3, 0))
    s.shape(ell(128, 182, 22, 14), "#f2f6ff", 5)
    s.shape(ell(128, 174, 9, 6), O, 0)


@icon(24, "circle", T1)
def _(s):  # green mohawk
    skin = "#f2b48a"
    spikes = [(84, 112), (92, 60), (108, 104), (120, 34), (134, 100), (150, 40), (160, 104), (176, 70), (178, 116)]
    s.shape(poly(spikes), T(s, "#5cdc3c"), SW)
    s.shape(circ(128, 156, 62), T(s, skin), SW)
    for x in (62, 194):
        s.shape(circ(x, 162, 10), T(s, "#ffc928"), 5)
    s.path("M104 176 C116 186 140 186 152 176", "none", O, 6)
    s.shape(rrect(98, 138, 20, 10, 4), O, 0)
    s.shape(rrect(138, 138, 20, 10, 4), O, 0)


@icon(25, "circle", T1)
def _(s):  # trash-can robot
    grey = "#a7b1c6"
    s.shape(poly([(80, 100), (176, 100), (166, 212), (90, 212)]), T(s, grey), SW)
    for x in (106, 150):
        s.line([(x, 112), (x - (x - 128) * 0.1, 200)], D(grey, 0.3), 6)
    s.shape(circ(128, 152, 24), "#2a2f45", SW)
    s.shape(circ(128, 152, 14), T(s, "#ff8a2b"), 4)
    s.group("rotate(-16 128 88)")
    s.shape(rrect(70, 78, 116, 24, 9), T(s, L(grey, 0.1)), SW)
    s.shape(rrect(112, 60, 32, 20, 8), T(s, grey), 6)
    s.end()


@icon(26, "circle", T1)
def _(s):  # hamster with stuffed cheeks
    tan = "#f0b070"
    for x in (76, 180):
        s.shape(circ(x, 82, 22), T(s, tan), SW)
    blob(s, [ell(128, 140, 76, 68), circ(74, 160, 38), circ(182, 160, 38)], tan)
    s.path(ell(128, 170, 48, 30), "#fbe0c0")
    s.shape(rrect(66, 92, 124, 26, 12), T(s, "#e8343f"), 6)
    eye(s, 104, 138, 11)
    eye(s, 152, 138, 11)
    s.shape(ell(128, 158, 10, 7), "#c0506a", 0)
    s.shape(rrect(118, 166, 20, 22, 4), WHITE, 4)


# ---------------------------------------------------------------- rare tier
@icon(27, "octagon", T2)
def _(s):  # winking fox
    fox = "#ff7a2b"
    for side in (-1, 1):
        s.shape(poly([(C + side * 30, 78), (C + side * 72, 36), (C + side * 82, 96)]), T(s, fox), SW)
    s.shape("M48 94 C70 74 186 74 208 94 C196 140 160 176 128 206 C96 176 60 140 48 94 Z", T(s, fox), SW)
    s.shape("M70 116 C92 132 116 150 128 206 C100 180 78 150 70 116 Z", "#fff4e6", 0)
    s.shape("M186 116 C164 132 140 150 128 206 C156 180 178 150 186 116 Z", "#fff4e6", 0)
    eye(s, 100, 118, 12, (0.2, 0.1))
    s.path("M144 118 C152 110 164 110 172 118", "none", O, 7)
    s.shape(ell(128, 184, 12, 9), O, 0)


@icon(28, "octagon", T2)
def _(s):  # boxing glove
    red = "#e8343f"
    s.shape(rrect(86, 168, 88, 46, 10), T(s, "#f2f6ff"), SW)
    s.shape("M80 176 C60 146 62 74 118 56 C170 44 196 86 186 132 C182 156 172 172 168 176 Z", T(s, red, diag=True), SW)
    s.shape(ell(84, 132, 24, 34), T(s, red), SW, extra='transform="rotate(-20 84 132)"')
    shine(s, 122, 80, 20, 9)
    s.line([(90, 192), (170, 192)], "#c3cbe0", 5)


@icon(29, "octagon", T2)
def _(s):  # brass bell
    brass = "#e0b040"
    s.fatline("M110 62 C110 38 146 38 146 62", "#e8343f", 10, 6)
    s.shape(circ(128, 198, 16), T(s, D(brass, 0.2)), SW)
    s.shape("M128 54 C92 54 86 98 84 138 C82 164 64 172 62 186 H194 C192 172 174 164 172 138 C170 98 164 54 128 54 Z", T(s, brass, diag=True), SW)
    s.line([(76, 168), (180, 168)], D(brass, 0.35), 6)
    shine(s, 106, 92, 9, 20, 10)


@icon(30, "octagon", T2)
def _(s):  # aviator goggles
    leather = "#8a5a34"
    s.shape(rrect(30, 114, 196, 30, 12), T(s, leather), SW)
    s.shape(rrect(114, 118, 28, 22, 8), T(s, "#d9a23a"), 5)
    for x in (88, 168):
        s.shape(circ(x, 128, 40), T(s, "#d9a23a", diag=True), SW)
        s.shape(circ(x, 128, 27), T(s, "#5fd4ff", diag=True), 6)
        shine(s, x - 10, 118, 10, 5)


# ---------------------------------------------------------------- super rare tier
@icon(31, "hexagon", T3)
def _(s):  # wrestler mask with gold flames
    blue = "#2c6bff"
    s.shape("M128 36 C186 36 202 92 198 138 C194 186 166 218 128 218 C90 218 62 186 58 138 C54 92 70 36 128 36 Z", T(s, blue), SW)
    for side in (-1, 1):
        flame = "M128 104 C%s 70 %s 64 %s 88 C%s 92 %s 100 %s 118 C%s 108 %s 110 128 124 Z" % (
            f(C + side * 30), f(C + side * 62), f(C + side * 84), f(C + side * 70), f(C + side * 76), f(C + side * 86),
            f(C + side * 58), f(C + side * 30))
        s.shape(flame, T(s, "#ffc928"), 6)
    for side in (-1, 1):
        d = "M%s 146 C%s 120 %s 118 %s 142 C%s 162 %s 164 %s 146 Z" % (
            f(C + side * 10), f(C + side * 22), f(C + side * 64), f(C + side * 66), f(C + side * 56), f(C + side * 20), f(C + side * 10))
        s.shape(d, WHITE, 6)
        s.shape(circ(C + side * 38, 144, 8), O, 0)
    s.shape(ell(128, 190, 24, 13), "#f2b48a", 6)
    s.line([(128, 40), (128, 100)], "#ffc928", 6)


@icon(32, "hexagon", T3)
def _(s):  # shark fin over the waves
    s.shape("M84 178 C104 128 128 82 176 52 C164 100 164 140 180 178 Z", T(s, "#7d8fb8", diag=True), SW)
    wave = "M34 178 C54 160 74 160 94 178 C114 196 134 196 154 178 C174 160 194 160 222 178 V210 H34 Z"
    s.shape(wave, T(s, "#5fd4ff"), SW)
    s.path("M50 192 C62 184 74 184 86 192", "none", WHITE, 5)
    s.path("M150 194 C162 186 174 186 186 194", "none", WHITE, 5)


@icon(33, "hexagon", T3)
def _(s):  # sword
    s.group("rotate(40 128 128)")
    s.shape(poly([(116, 30), (140, 30), (140, 150), (128, 166), (116, 150)]), T(s, "#e1e7f3", diag=True), SW)
    s.line([(128, 40), (128, 146)], "#a9b6d1", 5)
    s.shape(rrect(86, 150, 84, 20, 8), T(s, "#ffc928"), SW)
    s.shape(rrect(118, 168, 20, 42, 6), T(s, "#8a5a34"), SW)
    s.shape(circ(128, 216, 14), T(s, "#ffc928"), SW)
    s.end()


@icon(34, "hexagon", T3)
def _(s):  # owl with round spectacles
    purple = "#8a5cd6"
    for side in (-1, 1):
        s.shape(poly([(C + side * 40, 76), (C + side * 74, 40), (C + side * 76, 94)]), T(s, purple), SW)
    s.shape(ell(128, 144, 82, 74), T(s, purple), SW)
    s.shape(ell(128, 176, 50, 34), "#c8b0f5", 0)
    for x in (96, 160):
        s.shape(circ(x, 128, 30), "#ffd54a", SW)
        eye(s, x, 128, 20)
    s.shape(rrect(118, 124, 20, 8, 4), "#ffd54a", 4)
    s.shape(poly([(118, 152), (138, 152), (128, 172)]), T(s, "#ff9d45"), 5)


@icon(35, "hexagon", T3)
def _(s):  # DJ headphones
    s.fatline("M64 146 C64 62 192 62 192 146", "#3a4370", 16, SW)
    for x in (54, 166):
        s.shape(rrect(x, 118, 36, 84, 16), T(s, "#3a4370"), SW)
        s.shape(rrect(x + (22 if x < 128 else -10), 130, 24, 60, 10), T(s, "#ff3bd0"), 6)
    s.shape(star(128, 150, 18, 8), "#5fd4ff", 5)


# ---------------------------------------------------------------- epic tier
@icon(36, "shield", T4)
def _(s):  # knight's helm with a red plume
    s.shape("M118 84 C110 44 150 22 198 34 C176 42 166 56 160 84 Z", T(s, "#e8343f"), SW)
    s.shape("M72 206 V124 C72 74 184 74 184 124 V206 Z", T(s, "#c9d3e6", diag=True), SW)
    s.shape(rrect(84, 120, 88, 24, 8), "#2a2f45", SW)
    s.line([(128, 150), (128, 200)], "#8f9cba", 6)
    for y in (164, 184):
        s.line([(102, y), (114, y)], "#2a2f45", 6)
        s.line([(142, y), (154, y)], "#2a2f45", 6)


@icon(37, "shield", T4)
def _(s):  # horned helm
    horn = "#f3e6c4"
    for side in (-1, 1):
        d = "M%s 132 C%s 120 %s 92 %s 54 C%s 96 %s 128 %s 150 Z" % (
            f(C + side * 50), f(C + side * 82), f(C + side * 96), f(C + side * 90), f(C + side * 112), f(C + side * 102), f(C + side * 56))
        s.shape(d, T(s, horn), SW)
    s.shape("M66 176 C66 96 190 96 190 176 Z", T(s, "#c9d3e6", diag=True), SW)
    s.shape(rrect(58, 162, 140, 28, 10), T(s, "#ffc928"), SW)
    s.shape(rrect(118, 96, 20, 70, 6), T(s, "#ffc928"), 6)
    for x in (78, 104, 152, 178):
        s.shape(circ(x, 176, 5), D("#ffc928", 0.35), 0)


@icon(38, "shield", T4)
def _(s):  # pirate tricorn with skull
    s.shape("M36 150 C62 94 194 94 220 150 C196 142 172 168 128 168 C84 168 60 142 36 150 Z", T(s, "#3b2f5c"), SW)
    s.path("M48 146 C74 112 182 112 208 146", "none", "#ffc928", 6)
    s.shape(circ(128, 120, 22), "#f2f6ff", 5)
    s.shape(rrect(116, 132, 24, 14, 4), "#f2f6ff", 5)
    s.shape(circ(120, 118, 5), O, 0)
    s.shape(circ(136, 118, 5), O, 0)
    s.fatline("M88 200 L168 176", "#f2f6ff", 10, 5)
    s.fatline("M88 176 L168 200", "#f2f6ff", 10, 5)


@icon(39, "shield", T4)
def _(s):  # lightning bolt
    s.shape(poly(bolt_pts(128, 128, 200)), T(s, "#ffe14a", diag=True), SW)
    sparkle(s, 64, 82, 12, WHITE, 4)
    sparkle(s, 192, 176, 14, WHITE, 4)


@icon(40, "shield", T4)
def _(s):  # cactus in a clay pot
    green = "#4cc25a"
    s.shape(rrect(58, 84, 30, 64, 15), T(s, green), SW)
    s.shape(rrect(168, 70, 30, 64, 15), T(s, green), SW)
    s.shape(rrect(70, 132, 40, 24, 12), T(s, green), SW)
    s.shape(rrect(146, 118, 40, 24, 12), T(s, green), SW)
    s.shape(rrect(100, 62, 56, 120, 28), T(s, green), SW)
    for (x, y) in ((114, 96), (140, 118), (116, 146)):
        s.line([(x - 5, y), (x + 5, y)], "#e9ffe9", 4)
    s.shape(star(128, 58, 20, 10, 5), T(s, "#ff7ab8"), 5)
    s.shape(poly([(84, 176), (172, 176), (162, 222), (94, 222)]), T(s, "#d9733a"), SW)


@icon(51, "shield", T4)
def _(s):  # spotted mushroom
    s.shape("M104 132 H152 C156 170 160 196 166 214 H90 C96 196 100 170 104 132 Z", T(s, "#f5ead2"), SW)
    s.shape("M40 142 C40 72 216 72 216 142 C170 130 86 130 40 142 Z", T(s, "#e8343f"), SW)
    for (x, y, r) in ((88, 108, 13), (128, 86, 15), (168, 108, 13), (110, 126, 8), (150, 124, 8)):
        s.shape(circ(x, y, r), WHITE, 4)


# ---------------------------------------------------------------- mythic tier
@icon(41, "burst", T5)
def _(s):  # dragon egg with a crack and a spark
    s.shape(ell(128, 136, 62, 80), T(s, "#ffb347", diag=True), SW)
    for (x, y, r) in ((104, 104, 10), (150, 96, 8), (156, 150, 12), (100, 166, 9)):
        s.shape(circ(x, y, r), "#ff7a2b", 4, stroke=D("#ff7a2b", 0.4))
    s.path("M72 128 L92 118 L104 134 L122 116 L138 136 L156 118 L172 132 L184 124", "none", O, 7)
    s.shape("M128 30 C140 44 142 54 134 66 C146 62 150 52 148 44 C160 60 156 78 140 86 H116 C100 76 100 56 112 46 C112 56 118 60 124 62 C118 50 120 40 128 30 Z", T(s, "#ffe14a"), 5)


@icon(42, "burst", T5)
def _(s):  # snowflake
    ice = "#bfefff"
    d = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x1, y1 = C + 84 * math.cos(a), C + 84 * math.sin(a)
        d.append("M128 128 L%s %s" % (f(x1), f(y1)))
        for t, ln in ((0.55, 26), (0.8, 16)):
            bx, by = C + 84 * t * math.cos(a), C + 84 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(40)
                d.append("M%s %s L%s %s" % (f(bx), f(by), f(bx + ln * math.cos(b)), f(by + ln * math.sin(b))))
    path = " ".join(d)
    s.path(path, "none", O, 26)
    s.path(path, "none", ice, 12)
    s.shape(ngon(6, 20, 0), WHITE, 6)


@icon(43, "burst", T5)
def _(s):  # charcoal imp's flame with glowing eyes
    flame = "M128 34 C150 70 186 84 184 140 C182 190 154 214 128 214 C102 214 74 190 72 140 C70 106 90 96 96 70 C108 88 112 96 116 104 C116 80 118 56 128 34 Z"
    s.shape(flame, T(s, "#ff8a2b", 0.3, 0.7), SW)
    s.shape("M128 100 C144 124 160 134 158 164 C156 190 142 200 128 200 C114 200 100 190 98 164 C96 140 116 128 128 100 Z", "#ffd54a", 0)
    for x in (108, 148):
        s.shape(ell(x, 160, 13, 17), "#3a2a3a", 5)
        s.shape(ell(x, 158, 6, 8), "#fff6a0", 0)


@icon(44, "burst", T5)
def _(s):  # lantern with a little ghost inside
    s.fatline("M108 56 C108 34 148 34 148 56", "#3a4370", 8, 6)
    s.shape(rrect(92, 56, 72, 22, 8), T(s, "#3a4370"), SW)
    s.shape(rrect(82, 76, 92, 112, 18), "#fff3b0", SW)
    s.path(rrect(90, 84, 76, 96, 14), s.rad([(0, "#ffffff"), (1, "#ffd54a")], 128, 130, 60))
    s.shape("M106 168 V128 C106 108 150 108 150 128 V168 L142 160 L134 168 L126 160 L118 168 L110 160 Z", WHITE, 5)
    s.shape(ell(120, 130, 4, 6), O, 0)
    s.shape(ell(136, 130, 4, 6), O, 0)
    s.shape(rrect(92, 186, 72, 22, 8), T(s, "#3a4370"), SW)


@icon(45, "burst", T5)
def _(s):  # starfish with bubbles
    s.shape(star(128, 136, 86, 38), T(s, "#ff8a6b", diag=True), SW)
    for (x, y) in ((128, 96), (96, 128), (160, 128), (110, 166), (146, 166), (128, 136)):
        s.shape(circ(x, y, 6), "#ffd1c2", 0)
    for (x, y, r) in ((200, 60, 12), (214, 92, 7), (54, 62, 9)):
        s.shape(circ(x, y, r), "none", 5, stroke=WHITE)


@icon(46, "burst", T5)
def _(s):  # stone golem's rune rock with a mossy bud
    rock = "#8f97aa"
    s.shape(poly([(56, 200), (48, 132), (82, 84), (150, 72), (196, 104), (208, 168), (184, 206)]), T(s, rock, diag=True), SW)
    s.shape("M80 90 C100 70 140 62 176 84 C160 96 104 104 80 90 Z", T(s, "#5cc24a"), 6)
    s.fatline("M128 82 C126 70 128 60 136 54", "#5cc24a", 6, 5)
    s.shape(circ(138, 50, 9), T(s, "#ff8ad8"), 4)
    rune = "M92 150 L116 124 L132 150 L156 124 L176 156"
    s.path(rune, "none", O, 16)
    s.path(rune, "none", "#5fefff", 8)


# ---------------------------------------------------------------- legendary tier
@icon(47, "sun", T6)
def _(s):  # jewelled crown
    crown(s, 128, 184, 156, 118, "#ffd54a", 3, SW)
    for (x, c) in ((84, "#e8343f"), (128, "#2fc8ff"), (172, "#3ef2b0")):
        gem(s, x, 168, 24, c, 4, 0, False)


@icon(48, "sun", T6)
def _(s):  # firebird's flame feather
    s.fatline("M88 212 C110 170 124 140 150 92", "#8a5a34", 8, 6)
    feather = "M86 206 C70 150 92 82 170 38 C172 76 196 90 186 130 C178 164 140 192 86 206 Z"
    s.shape(feather, T(s, "#ff5a2b", diag=True), SW)
    s.shape("M102 184 C98 142 116 104 162 74 C160 108 170 120 162 140 C152 164 130 178 102 184 Z", "#ffc928", 0)
    s.path("M92 200 C112 160 130 126 160 86", "none", "#b8381a", 5)


@icon(49, "sun", T6)
def _(s):  # star witch's hat with a moon buckle
    hat = "#4b3490"
    s.shape(ell(128, 192, 96, 22), T(s, D(hat, 0.1)), SW)
    s.shape("M78 190 C88 140 100 96 128 58 C140 44 158 34 188 40 C166 50 154 70 150 96 C156 130 168 160 178 190 Z", T(s, hat, diag=True), SW)
    s.shape(rrect(82, 162, 94, 24, 8), T(s, "#ffc928"), 6)
    s.shape("M120 106 A22 22 0 1 0 148 138 A18 18 0 1 1 120 106 Z", "#fff3a0", 5)
    sparkle(s, 196, 90, 12, WHITE, 4)
    sparkle(s, 66, 110, 9, WHITE, 4)


@icon(50, "sun", T6)
def _(s):  # mecha fist
    s.shape(rrect(84, 186, 96, 34, 10), T(s, "#ffc928"), SW)
    fist(s, 132, 114, 144, "#e8ecf5", SW)
    s.shape(circ(154, 158, 11), T(s, "#e8343f"), 5)


@icon(52, "sun", T6)
def _(s):  # sun disc
    for q in rays_pts(C, C, 60, 100, 12, 0.5):
        s.shape(poly(q), T(s, "#ff9a1e"), 6)
    s.shape(circ(C, C, 62), T(s, "#ffb347", diag=True), SW)
    s.shape(circ(C, C, 44), T(s, "#ffe14a"), 5)
    s.path("M110 136 C118 146 138 146 146 136", "none", O, 6)
    s.shape(ell(112, 118, 5, 7), O, 0)
    s.shape(ell(144, 118, 5, 7), O, 0)


# ---------------------------------------------------------------- chromatic tier
@icon(53, "scallop", T7)
def _(s):  # prism crystal shard
    pts = {"t": (128, 30), "l": (82, 96), "r": (174, 96), "bl": (94, 190), "br": (162, 190), "b": (128, 226), "m": (128, 110)}
    faces = [(("t", "l", "m"), "#e9f7ff"), (("t", "m", "r"), "#b9e7ff"), (("l", "bl", "b", "m"), "#ffc7f0"),
             (("m", "b", "br", "r"), "#c8b5ff")]
    for keys, c in faces:
        s.path(poly([pts[k] for k in keys]), c)
    s.shape(poly([pts[k] for k in ("t", "r", "br", "b", "bl", "l")]), "none", SW)
    s.path("M128 30 L128 110 L128 226 M82 96 L128 110 L174 96", "none", "#ffffff", 4, op=0.8)
    sparkle(s, 198, 60, 14, WHITE, 4)


@icon(54, "scallop", T7)
def _(s):  # cosmic planet with a ring
    ring = "#ffe66b"
    s.path("M38 146 C38 116 218 116 218 146", "none", O, 24)
    s.path("M38 146 C38 116 218 116 218 146", "none", ring, 10)
    s.shape(circ(128, 128, 62), s.rad([(0, "#9b8cff"), (0.7, "#5a3ac8"), (1, "#3a2290")], 110, 110, 80), SW)
    for (x, y, r) in ((106, 104, 5), (146, 118, 4), (120, 150, 3), (150, 96, 3)):
        s.shape(star(x, y, r * 2.2, r), WHITE, 0)
    s.path("M38 146 C38 176 218 176 218 146", "none", O, 24)
    s.path("M38 146 C38 176 218 176 218 146", "none", ring, 10)


@icon(55, "scallop", T7)
def _(s):  # opal cabochon
    s.shape(ell(128, 128, 70, 86), T(s, "#dfe9ff", diag=True), SW)
    for (x, y, rx, ry, c) in ((106, 96, 18, 10, "#ff8ad8"), (150, 110, 16, 9, "#6bd3ff"), (116, 144, 20, 10, "#6bff9e"),
                              (152, 160, 14, 8, "#ffe66b"), (100, 178, 12, 7, "#9b8cff"), (140, 74, 10, 6, "#6bd3ff")):
        s.path(ell(x, y, rx, ry), c, extra='transform="rotate(-25 %d %d)"' % (x, y))
    s.shape(ell(128, 128, 70, 86), "none", SW)
    shine(s, 104, 76, 16, 7)


@icon(56, "scallop", T7)
def _(s):  # chameleon's rainbow curl
    p = []
    for i in range(0, 181):
        t = i / 180.0
        a = t * 2.6 * math.pi - math.pi / 2
        r = 84 * (1 - t) + 10
        p.append((C + r * math.cos(a), C + 6 + r * math.sin(a)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p)
    s.path(d, "none", O, 34)
    n = len(RAINBOW)
    seg = len(p) // n
    for k in range(n):
        q = p[k * seg:(k + 1) * seg + 1] if k < n - 1 else p[k * seg:]
        s.path("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in q), "none", RAINBOW[k], 20)
    eye(s, C + 8, C + 4, 14)
