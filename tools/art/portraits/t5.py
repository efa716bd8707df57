from lib import *
from t1 import SKIN, neck, ears, head

def aura(a, col, n=12, r1=250, r2=190, cy=230, rot0=0, w=14, wav=False):
    pts = []
    for i in range(2 * n):
        t = math.radians(rot0 + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((CX + r * math.cos(t), cy + r * math.sin(t)))
    g = poly(pts).buffer(10).buffer(-10)
    pass
    a.part(g, col, w=w)
    return g

def tongue(bx, by, ang, L, W):
    """a flame tongue: rounded base at (bx, by), tip L away along ang (degrees), curling slightly"""
    t = math.radians(ang)
    ux, uy = math.cos(t), math.sin(t)
    px, py = -uy, ux
    tipx, tipy = bx + ux * L + px * W * 0.6, by + uy * L + py * W * 0.6
    d = 'M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z' % (
        bx - px * W, by - py * W,
        bx + ux * L * 0.6 - px * W * 0.9, by + uy * L * 0.6 - py * W * 0.9, tipx, tipy,
        bx + ux * L * 0.55 + px * W * 0.9, by + uy * L * 0.55 + py * W * 0.9, bx + px * W, by + py * W,
        bx - ux * W * 1.2, by - uy * W * 1.2, bx - px * W, by - py * W)
    return shp(d)

def flames(a, cx, cy, rx, ry, n, cols, tip=1.7, phase=0, span=(200, 340)):
    """layered ring of flame tongues rising around an ellipse"""
    for j, col in enumerate(cols):
        sc = 1 - j * 0.2
        gs = [ell(cx, cy, rx * sc, ry * sc)]
        for i in range(n):
            ang = span[0] + (span[1] - span[0]) * i / (n - 1) + phase
            t = math.radians(ang)
            bx, by = cx + rx * sc * 0.8 * math.cos(t), cy + ry * sc * 0.8 * math.sin(t)
            up = (ang + 270) * 0.5
            L = (rx * (tip - 0.6)) * sc * (1.0 if i % 2 == 0 else 0.78)
            gs.append(tongue(bx, by, up, L, 34 * sc))
        a.part(U(*gs), col, w=13 if j == 0 else 0, flat=(j > 0))

def c_scorch(a):
    # young red dragon, swept-back horns, cheek frills, belly scales, flame aura
    flames(a, CX, 256, 140, 130, 9, ['#ff4a1f', '#ffa01a', '#ffe24a'], tip=1.7, span=(160, 380))
    sc = '#e8283c'
    torso(a, sc, wide=200)
    belly = shp('M 176 400 Q 256 380 336 400 L 320 540 L 192 540 Z')
    a.part(belly, '#ffcf5a')
    for y in (432, 470, 508):
        a.line([(190, y), (322, y)], dark('#ffcf5a', 0.4), 8)
    for s in (-1, 1):
        horn = shp('M %g 170 Q %g 120 %g 30 Q %g 110 %g 200 Z' % (CX + s * 60, CX + s * 100, CX + s * 170, CX + s * 150, CX + s * 110))
        a.part(horn, '#fff1c4', '#e0c080')
        fr = poly([(CX + s * 100, 220), (CX + s * 190, 200), (CX + s * 160, 240), (CX + s * 196, 262), (CX + s * 150, 280), (CX + s * 176, 310), (CX + s * 104, 300)])
        a.part(fr.buffer(4), '#ff8a1e')
    h = shp('M 136 250 Q 140 150 256 146 Q 372 150 376 250 Q 380 300 360 330 Q 330 380 256 382 Q 182 380 152 330 Q 132 300 136 250 Z')
    a.part(h, sc)
    snout = ell(CX, 322, 86, 54)
    a.part(snout, '#ff5a5a')
    for s in (-1, 1):
        a.fill(ell(CX + s * 28, 306, 8, 6), '#7a1020')
    for k in range(3):
        a.part(poly([(CX - 20 + k * 20 - 9, 150 + k * 0), (CX - 20 + k * 20 + 9, 150), (CX - 20 + k * 20, 120 - (10 if k == 1 else 0))]).buffer(3), '#ffcf5a', w=9)
    eye(a, CX - 52, 246, 26, 28, px=4, py=2, mood='angry', side=-1, iris='#ffd23f')
    eye(a, CX + 52, 246, 26, 28, px=4, py=2, mood='angry', side=1, iris='#ffd23f')
    brows(a, 212, dx=54, w=50, h=15, ang=16, c='#7a1020')
    a.line(pts_of('M 200 340 Q 256 372 312 340'), OUT, 11)
    fang(a, CX - 30, 350, 14); fang(a, CX + 30, 350, 14)
    a.part(circ(400, 300, 18), '#d6d9e8', w=9); a.part(circ(424, 276, 13), '#d6d9e8', w=8)

def c_drift(a):
    # shaggy yeti, ice-blue face, crystal ice crown, small tusks, frost shards
    aura(a, '#8fe8ff', n=10, r1=252, r2=196, cy=236, rot0=-90)
    fur = '#f2f7ff'
    torso(a, fur, wide=214, shade='#bcd0f0')
    shag = U(*[circ(CX + 150 * math.cos(math.radians(t)), 250 + 140 * math.sin(math.radians(t)), 44) for t in range(0, 360, 24)], ell(CX, 250, 150, 140))
    a.part(shag, fur, '#bcd0f0')
    face = shp('M 166 250 Q 170 180 256 176 Q 342 180 346 250 Q 350 330 300 360 Q 256 380 212 360 Q 162 330 166 250 Z')
    a.part(face, '#6fa8ff')
    a.part(shp('M 166 230 Q 200 200 230 226 Q 256 200 282 226 Q 312 200 346 230 Q 330 180 256 176 Q 182 180 166 230 Z'), fur, '#bcd0f0', w=12)
    crown = U(*[poly([(CX + x - 18, 150), (CX + x + 18, 150), (CX + x, 150 - hgt)]) for x, hgt in ((-64, 60), (-32, 84), (0, 112), (32, 84), (64, 60))], rrect(CX - 86, 140, CX + 86, 168, 8))
    a.part(crown.buffer(3), '#bff4ff', '#6ccfff')
    a.fill(poly([(CX - 6, 136), (CX + 6, 136), (CX, 70)]), '#ffffff')
    eye(a, CX - 42, 258, 22, 24, px=3, py=2, mood='angry', side=-1, iris='#2a5bd7')
    eye(a, CX + 42, 258, 22, 24, px=3, py=2, mood='angry', side=1, iris='#2a5bd7')
    a.part(ell(CX, 296, 20, 13), '#2b3a7a', w=10)
    m = shp('M 206 324 Q 256 310 306 324 Q 300 360 256 362 Q 212 360 206 324 Z')
    a.part(m, '#2b1a4a', w=11)
    for s in (-1, 1):
        a.part(poly([(CX + s * 34 - 9, 344), (CX + s * 34 + 9, 344), (CX + s * 38, 314)]).buffer(2), '#ffffff', w=7, flat=True)

def c_cinder(a):
    # charcoal fire imp, flame hair, stubby horns, glowing yellow eyes, ember sparks
    for (x, y, r) in [(80, 120, 12), (440, 150, 14), (420, 60, 9), (100, 300, 9), (446, 320, 10)]:
        a.part(circ(x, y, r), '#ffb31a', w=8)
    skin = '#3a2f4e'
    torso(a, '#ff5a1f', wide=190)
    a.part(shp('M 180 392 L 256 446 L 332 392 Z'), '#2a2238')
    flames(a, CX, 220, 118, 110, 5, ['#ff4a1f', '#ffa01a', '#ffe24a'], tip=1.9, span=(200, 340))
    for s in (-1, 1):
        horn = shp('M %g 180 Q %g 150 %g 110 Q %g 170 %g 210 Z' % (CX + s * 70, CX + s * 110, CX + s * 130, CX + s * 140, CX + s * 100))
        a.part(horn, '#fff1c4', '#d9c090', w=12)
        ear = poly([(CX + s * 100, 250), (CX + s * 176, 226), (CX + s * 110, 300)]).buffer(8)
        a.part(ear, skin, '#241c34')
    h = ell(CX, 270, 112, 108)
    a.part(h, skin, '#241c34')
    for s in (-1, 1):
        x = CX + s * 44
        g = ell(x, 264, 26, 22).difference(rot(box(x - 60, 200, x + 60, 254), -s * 18, (x, 254)))
        a.fill(g, '#ffe24a'); a.fill(ell(x + 2, 270, 6, 12).intersection(g), OUT)
        a.outline(g, OUT, 10)
    mouth_grin(a, CX, 318, 90, 30, inner='#ff5a1f', tongue=False)
    fang(a, CX - 24, 320, 13); fang(a, CX + 24, 320, 13)
    a.fill(ell(CX - 76, 302, 16, 9), '#ff5a1f', 0.6); a.fill(ell(CX + 76, 302, 16, 9), '#ff5a1f', 0.6)

def c_wisp(a):
    # hooded ghost, tattered teal cloak, dark void face, glowing eyes, lantern
    for (x, y, r) in [(70, 110, 16), (450, 90, 12), (460, 210, 18), (60, 240, 11)]:
        g = U(circ(x, y, r), poly([(x - r, y), (x + r, y), (x + r * 0.2, y + r * 2.6)]))
        a.part(g, '#8dffe0', w=9)
    cloak = '#16b3a0'
    body = shp('M 80 540 L 110 410 Q 120 380 170 370 L 342 370 Q 392 380 402 410 L 432 540 Z')
    a.part(body, cloak, '#0d7f74')
    a.part(shp('M 160 370 L 200 540 L 312 540 L 352 370 Z'), '#0d7f74', '#0a5f58')
    hood = shp('M 110 400 Q 90 180 230 80 Q 256 40 282 80 Q 422 180 402 400 L 360 380 L 330 410 L 300 380 L 256 412 L 212 380 L 182 410 L 152 380 Z')
    a.part(hood, cloak, '#0d7f74')
    void = shp('M 166 330 Q 160 190 256 170 Q 352 190 346 330 Q 256 372 166 330 Z')
    a.part(void, '#120a2a', '#0a051a', w=12)
    for s in (-1, 1):
        x = CX + s * 44
        a.fill(ell(x, 262, 22, 30, s * -10), '#baffef')
        a.fill(ell(x, 262, 12, 18, s * -10), '#ffffff')
    a.line(pts_of('M 226 320 Q 242 310 256 320 Q 270 330 286 320'), '#baffef', 9)
    # lantern
    a.line([(430, 360), (430, 392)], OUT, 10)
    lan = rrect(396, 390, 464, 480, 16)
    a.part(lan, '#ffd23f')
    a.fill(rrect(410, 404, 450, 466, 12), '#fff6b0')
    a.part(ell(430, 440, 12, 18), '#ff9a1a', w=7)
    a.part(rrect(390, 380, 470, 396, 6), '#6b3a9a', w=10); a.part(rrect(390, 476, 470, 492, 6), '#6b3a9a', w=10)

def c_riptide(a):
    # mer-kid, teal skin, fin ears, coral crown, shell necklace, bubbles
    for (x, y, r) in [(70, 150, 20), (100, 90, 12), (440, 130, 16), (460, 220, 11), (60, 260, 12)]:
        a.outline(circ(x, y, r), OUT, 10); a.fill(circ(x, y, r - 5), '#c8f6ff', 0.9); shine(a, x - r * 0.35, y - r * 0.35, r * 0.22)
    skin = '#4fd6c2'
    torso(a, '#ff7a9c', wide=186)
    a.part(shp('M 140 392 Q 256 470 372 392 L 372 430 Q 256 500 140 430 Z'), '#ffd6e2')
    for k, x in enumerate((176, 216, 256, 296, 336)):
        a.part(U(ell(x, 444 + (abs(x - 256) // 12) * -3, 16, 14), poly([(x - 8, 430), (x + 8, 430), (x, 420)])), '#fff4e0', w=8)
    neck(a, skin, y1=400)
    hair = U(*[circ(CX + 140 * math.cos(math.radians(t)), 250 + 124 * math.sin(math.radians(t)), 40) for t in range(150, 391, 24)], ell(CX, 230, 140, 126))
    a.part(hair, '#2a6bff')
    for s in (-1, 1):
        fin = poly([(CX + s * 96, 240), (CX + s * 190, 200), (CX + s * 170, 250), (CX + s * 196, 290), (CX + s * 100, 300)]).buffer(6)
        a.part(fin, '#9af2e6')
        for k in range(2):
            a.line([(CX + s * 110, 260 + k * 20), (CX + s * 170, 240 + k * 30)], dark('#9af2e6', 0.4), 7)
    h = head(a, skin, cy=266, rx=106, ry=104)
    a.part(shp('M 150 252 Q 156 170 256 166 Q 356 170 362 252 Q 330 200 290 214 Q 270 190 256 214 Q 230 190 210 214 Q 170 206 150 252 Z'), '#2a6bff')
    sf = star(CX + 54, 150, 64, 28, 5, a0=-80).buffer(10).buffer(-4)
    a.part(sf, '#ff8a3d', '#e0532a')
    for k in range(5):
        t = math.radians(-80 + k * 72)
        for d in (20, 38):
            a.fill(circ(CX + 54 + d * math.cos(t), 150 + d * math.sin(t), 5), '#ffd0a0')
    for i, x in enumerate((150, 180, 212)):
        a.part(circ(x, 190 - i * 10, 14), '#fff4f8', '#d8c8e8', w=9)
    eye(a, CX - 42, 268, 24, 28, px=3, py=2, iris='#7a3cff')
    eye(a, CX + 42, 268, 24, 28, px=3, py=2, iris='#7a3cff')
    brows(a, 232, dx=44, w=38, h=12, ang=8, c='#1a3fa8')
    mouth_smirk(a, CX, 324, 52, 14)
    for s in (-1, 1):
        for k in range(3):
            a.fill(circ(CX + s * (78 + k * 8), 300 + k * 6, 4), '#2a9f90')

def c_bedrock(a):
    # stone golem, blocky boulder head, glowing cyan rune cracks, mossy crown with a bud
    stone = '#8f96b0'
    for (x, y, s_) in [(80, 140, 22), (440, 120, 18), (450, 280, 14)]:
        a.part(rot(rrect(x - s_, y - s_, x + s_, y + s_, 5), 20), stone, w=10)
    torso(a, '#6a7190', wide=214)
    for s in (-1, 1):
        sh = rpoly([(CX + s * 100, 380), (CX + s * 230, 370), (CX + s * 240, 470), (CX + s * 120, 470)], 20)
        a.part(sh, stone)
        a.line([(CX + s * 150, 400), (CX + s * 170, 430), (CX + s * 200, 420)], '#3fffe0', 8)
    hd = rpoly([(140, 150), (360, 130), (390, 250), (370, 370), (150, 376), (118, 260)], 34)
    a.part(hd, stone)
    a.part(rpoly([(170, 330), (342, 324), (350, 380), (164, 386)], 16), '#7c83a0')
    moss = shp('M 146 176 Q 150 120 256 112 Q 362 110 366 160 Q 340 180 320 166 Q 300 190 270 170 Q 240 192 220 172 Q 190 194 146 176 Z')
    a.part(moss, '#5ed36a')
    a.line([(CX + 40, 120), (CX + 50, 80)], '#2f8a3a', 9)
    a.part(ell(CX + 50, 72, 16, 12), '#ff7ac0', w=9)
    brow_ = rpoly([(160, 214), (352, 206), (356, 244), (158, 252)], 14)
    a.part(brow_, '#6f7692')
    for s in (-1, 1):
        x = CX + s * 52
        a.fill(rrect(x - 28, 256, x + 28, 284, 8), '#1a1d38')
        a.fill(rrect(x - 18, 262, x + 18, 278, 6), '#3fffe0')
    a.line([(170, 300), (200, 320), (190, 350)], '#3fffe0', 8)
    a.line([(330, 170), (310, 196)], '#3fffe0', 8)
    a.line([(220, 346), (292, 346)], OUT, 11)
    a.line([(340, 296), (360, 320)], dark(stone, 0.5), 8)

CHARS = {'МифичВоин_1': c_scorch, 'МифичВоин_2': c_drift, 'МифичВоин_3': c_cinder, 'МифичВоин_4': c_wisp, 'МифичВоин_5': c_riptide, 'МифичВоин_6': c_bedrock}
