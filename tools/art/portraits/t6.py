from lib import *
from t1 import SKIN, neck, ears, head

GOLD = '#ffc928'
GOLD_SH = '#e08a12'

def rays(a, c1, c2, n=16, r=262, cy=226, w=12, r0=0):
    for i in range(n):
        t0 = math.radians(i * 360 / n + r0)
        t1 = math.radians((i + 0.5) * 360 / n + r0)
        tm = (t0 + t1) / 2
        g = poly([(CX, cy), (CX + r * math.cos(t0), cy + r * math.sin(t0)), (CX + r * 1.04 * math.cos(tm), cy + r * 1.04 * math.sin(tm)), (CX + r * math.cos(t1), cy + r * math.sin(t1))])
        g = g.buffer(6).buffer(-6)
        a.part(g, c1 if i % 2 == 0 else c2, w=w, flat=True)

def gem(a, x, y, r, col, w=9):
    g = poly([(x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y)]).buffer(2)
    a.part(g, col, w=w, off=(r * 0.5, r * 0.3))
    a.fill(poly([(x - r * 0.25, y - r * 0.55), (x + r * 0.1, y - r * 0.2), (x - r * 0.35, y - r * 0.05)]), '#ffffff')

def crown(a, cx, cy, w, hgt, n=5, col=GOLD, gems=('#ff2f4e',), rnd=True):
    pts = [(cx - w / 2, cy)]
    for i in range(n):
        x0 = cx - w / 2 + w * i / n
        pts += [(x0 + w / n / 2, cy - hgt)] if True else []
        pts += [(x0 + w / n, cy - hgt * 0.45)] if i < n - 1 else []
    pts += [(cx + w / 2, cy - hgt * 0.2), (cx + w / 2, cy + 26), (cx - w / 2, cy + 26)]
    pts[0] = (cx - w / 2, cy - hgt * 0.2)
    g = poly(pts).buffer(4)
    a.part(g, col, GOLD_SH)
    for i in range(n):
        a.part(circ(cx - w / 2 + w * i / n + w / n / 2, cy - hgt - 4, 8), col, GOLD_SH, w=8)
    for i, gc in enumerate(gems):
        gem(a, cx + (i - (len(gems) - 1) / 2) * 40, cy + 10, 13, gc, w=8)

def c_roar(a):
    # lion king, layered flame-red mane, gold crown with ruby, scarred brow, roaring
    rays(a, '#ffd84a', '#ff9a1a', n=12, r=250, cy=240, r0=15)
    torso(a, '#7a2cc8', wide=206)
    a.part(shp('M 150 392 L 256 470 L 362 392 L 320 392 L 256 440 L 192 392 Z'), GOLD, GOLD_SH)
    gem(a, CX, 452, 16, '#ff2f4e')
    for j, (col, R, n) in enumerate((('#c9361a', 206, 14), ('#ff6a1f', 170, 12))):
        pts = []
        for i in range(n * 2):
            t = math.radians(i * 180 / n + 90 + j * 12)
            r = R if i % 2 == 0 else R * 0.78
            pts.append((CX + r * math.cos(t), 258 + r * 0.95 * math.sin(t)))
        a.part(poly(pts).buffer(10).buffer(-4), col)
    fur = '#ffb43a'
    h = ell(CX, 266, 112, 104)
    a.part(h, fur)
    for s in (-1, 1):
        a.part(circ(CX + s * 92, 176, 24), fur)
    muz = U(ell(CX - 30, 318, 40, 30), ell(CX + 30, 318, 40, 30))
    a.part(muz, '#fff0d6', w=12)
    eye(a, CX - 44, 256, 22, 24, px=3, py=3, mood='angry', side=-1, iris='#ffd23f')
    eye(a, CX + 44, 256, 22, 24, px=3, py=3, mood='angry', side=1, iris='#ffd23f')
    brows(a, 222, dx=46, w=50, h=15, ang=18, c='#8a2a10')
    a.line([(CX + 40, 214), (CX + 60, 250)], '#c9361a', 8)
    a.part(poly([(CX - 20, 290), (CX + 20, 290), (CX, 308)]).buffer(5), '#5a2030', w=10)
    m = shp('M 220 326 Q 256 318 292 326 Q 296 372 256 374 Q 216 372 220 326 Z')
    a.part(m, '#7a1533', w=11)
    a.fill(ell(CX, 362, 20, 10).intersection(m), '#ff5d7a')
    fang(a, CX - 22, 330, 13); fang(a, CX + 22, 330, 13)
    crown(a, CX, 150, 150, 58, n=5, gems=('#3fb8ff', '#ff2f4e', '#3fb8ff'))

def c_skyfire(a):
    # firebird frayer, fan of flame feathers, golden beak mask, gem collar
    cols = ['#ff3b2f', '#ff8a1e', '#ffd23f', '#ff8a1e', '#ff3b2f']
    for i in range(9):
        t = math.radians(-90 + (i - 4) * 20)
        L = 230 - abs(i - 4) * 12
        fx, fy = CX + L * math.cos(t), 226 + L * math.sin(t)
        f = rot(ell(0, 0, 34, L * 0.5), math.degrees(t) + 90, (0, 0))
        f = mv(f, CX + L * 0.5 * math.cos(t), 226 + L * 0.5 * math.sin(t))
        a.part(f, cols[i % 5], w=13)
        a.line([(CX + L * 0.2 * math.cos(t), 226 + L * 0.2 * math.sin(t)), (CX + L * 0.85 * math.cos(t), 226 + L * 0.85 * math.sin(t))], dark(cols[i % 5], 0.45), 7)
    skin = SKIN[1]
    torso(a, '#c0153a', wide=196)
    col = shp('M 130 400 Q 256 340 382 400 L 360 450 Q 256 410 152 450 Z')
    a.part(col, GOLD, GOLD_SH)
    for x in (196, 256, 316):
        gem(a, x, 410 - (20 if x == 256 else 8), 14, '#36e0ff')
    neck(a, skin, y0=320, y1=372)
    h = head(a, skin, cy=262, rx=106, ry=106)
    hair = shp('M 150 250 Q 150 170 256 166 Q 362 170 362 250 Q 320 200 256 214 Q 192 200 150 250 Z')
    a.part(hair, '#ff3b2f')
    mask = shp('M 136 250 Q 180 210 240 232 L 256 276 L 272 232 Q 332 210 376 250 Q 360 300 300 294 Q 270 292 256 310 Q 242 292 212 294 Q 152 300 136 250 Z')
    a.part(mask, GOLD, GOLD_SH)
    for s in (-1, 1):
        x = CX + s * 50
        g = ell(x, 262, 22, 18, s * -8).difference(rot(box(x - 60, 200, x + 60, 256), -s * 14, (x, 256)))
        a.fill(g, '#ffffff'); a.fill(circ(x + 3, 266, 9).intersection(g), OUT)
        a.outline(g, OUT, 10)
    gem(a, CX, 228, 14, '#36e0ff')
    mouth_smile(a, CX, 330, 50, 10)

def c_midnight(a):
    # star witch, towering crooked hat with gold band and moon buckle, lilac hair, orbiting moon
    for (x, y, r) in [(70, 90, 18), (440, 170, 14), (60, 300, 12), (452, 320, 18)]:
        sparkle(a, x, y, r, '#ffe66a')
    skin = SKIN[0]
    torso(a, '#23206a', wide=196)
    cape = shp('M 120 400 L 180 380 L 256 460 L 332 380 L 392 400 L 372 430 L 256 500 L 140 430 Z')
    a.part(cape, GOLD, GOLD_SH)
    gem(a, CX, 470, 16, '#b45aff')
    hair = U(ell(CX, 280, 130, 110), *[circ(CX + s * (120 + 10 * k), 300 + 36 * k, 30 - 2 * k) for s in (-1, 1) for k in range(4)])
    a.part(hair, '#b98cff')
    neck(a, skin, y1=394)
    h = head(a, skin, cy=276, rx=100, ry=100)
    a.part(shp('M 156 270 Q 170 210 256 206 Q 342 210 356 270 Q 300 236 256 256 Q 212 236 156 270 Z'), '#b98cff')
    brim = ell(CX, 210, 196, 36)
    hat = shp('M 150 210 Q 190 120 220 60 Q 250 0 330 10 Q 380 20 420 70 Q 350 40 320 70 Q 330 140 362 210 Z')
    a.part(brim, '#2f2a8a')
    a.part(hat, '#2f2a8a')
    a.part(shp('M 166 182 Q 256 168 350 182 L 356 206 Q 256 192 158 206 Z'), GOLD, GOLD_SH, w=12)
    moon = circ(CX, 194, 22).difference(circ(CX + 12, 186, 18))
    a.part(moon, '#fff2a0', w=9)
    for (x, y, r) in [(240, 110, 12), (300, 70, 10), (282, 140, 9)]:
        a.fill(star(x, y, r, r * 0.45), '#ffe66a')
    eye(a, CX - 40, 282, 22, 24, px=4, py=2, mood='sly', side=-1, iris='#b45aff')
    eye(a, CX + 40, 282, 22, 24, px=4, py=2, mood='sly', side=1, iris='#b45aff')
    a.part(star(CX + 76, 318, 12, 5), '#b45aff', w=6, flat=True)
    blush(a, CX - 66, 316, 16, 9)
    mouth_smirk(a, CX, 334, 46, 12)
    mo = circ(420, 420, 34).difference(circ(440, 404, 30))
    a.part(mo, '#fff2a0', w=11)

def c_colossus(a):
    # champion mecha, white-and-gold armour, tall V crest, red visor, gem shoulders
    rays(a, '#fff0a0', '#ffc928', n=14, r=250, cy=240, r0=7)
    wh = '#eef2ff'
    torso(a, '#2a3a8a', wide=210)
    core = circ(CX, 470, 40)
    a.part(core, GOLD, GOLD_SH)
    a.part(circ(CX, 470, 22), '#36e0ff', w=10)
    for s in (-1, 1):
        sh = rpoly([(CX + s * 100, 370), (CX + s * 236, 352), (CX + s * 250, 440), (CX + s * 120, 456)], 24)
        a.part(sh, wh, '#b8c2e6')
        a.part(rpoly([(CX + s * 120, 430), (CX + s * 240, 414), (CX + s * 250, 440), (CX + s * 124, 456)], 6), GOLD, GOLD_SH, w=12)
        gem(a, CX + s * 176, 394, 16, '#ff2f4e')
    a.part(rrect(216, 330, 296, 390, 10), '#2a3a8a')
    crest = poly([(CX, 170), (CX - 150, 40), (CX - 120, 36), (CX, 130), (CX + 120, 36), (CX + 150, 40)]).buffer(6)
    a.part(crest, GOLD, GOLD_SH)
    hd = rpoly([(150, 150), (362, 150), (376, 290), (318, 360), (194, 360), (136, 290)], 30)
    a.part(hd, wh, '#b8c2e6')
    a.part(rpoly([(220, 130), (292, 130), (300, 190), (256, 206), (212, 190)], 10), GOLD, GOLD_SH)
    gem(a, CX, 166, 14, '#36e0ff')
    vis = shp('M 166 236 L 346 236 L 330 276 Q 256 300 182 276 Z')
    a.part(vis, '#1a1d48', w=12)
    for s in (-1, 1):
        a.fill(poly([(CX + s * 24, 250), (CX + s * 86, 246), (CX + s * 76, 266), (CX + s * 28, 268)]), '#ff3b4e')
        a.fill(poly([(CX + s * 40, 252), (CX + s * 70, 250), (CX + s * 66, 258), (CX + s * 42, 259)]), '#ffd0d6')
    chin = rpoly([(206, 310), (306, 310), (290, 352), (222, 352)], 8)
    a.part(chin, GOLD, GOLD_SH, w=12)
    for x in (236, 256, 276):
        a.line([(x, 320), (x, 342)], OUT, 6)

def c_zenith(a):
    # sun queen, blazing sun-disc halo, gold circlet with sapphire, braided crown, calm smile
    rays(a, '#ffe14a', '#ff8a1e', n=20, r=256, cy=220)
    a.part(circ(CX, 220, 176), '#ffd23f', '#ffb01a', w=14)
    skin = SKIN[2]
    torso(a, '#ffffff', wide=196, shade='#cfd6ee')
    col = shp('M 136 400 Q 256 350 376 400 L 356 460 Q 256 420 156 460 Z')
    a.part(col, GOLD, GOLD_SH)
    for x in (186, 226, 286, 326):
        a.part(circ(x, 410 - (8 if x in (226, 286) else 0), 9), '#ff5a6e', w=7)
    gem(a, CX, 412, 18, '#2f8bff')
    hair = U(ell(CX, 236, 130, 124), rrect(134, 250, 378, 370, 40))
    a.part(hair, '#2a1a3a', '#1a0f28')
    neck(a, skin, y1=396)
    h = head(a, skin, cy=266, rx=104, ry=104)
    braid = U(*[circ(CX + 118 * math.cos(math.radians(t)), 196 + 60 * math.sin(math.radians(t)), 26) for t in range(190, 351, 20)])
    a.part(braid, '#2a1a3a', '#1a0f28')
    a.part(shp('M 156 250 Q 170 190 256 186 Q 342 190 356 250 Q 300 214 256 226 Q 212 214 156 250 Z'), '#2a1a3a', '#1a0f28')
    circ_ = shp('M 150 206 Q 256 166 362 206 L 358 228 Q 256 190 154 228 Z')
    a.part(circ_, GOLD, GOLD_SH, w=12)
    sp = poly([(CX - 30, 200), (CX, 120), (CX + 30, 200)]).buffer(4)
    a.part(sp, GOLD, GOLD_SH)
    gem(a, CX, 186, 16, '#2f8bff')
    for s in (-1, 1):
        a.part(poly([(CX + s * 60, 194), (CX + s * 80, 140), (CX + s * 96, 196)]).buffer(3), GOLD, GOLD_SH, w=11)
    eye(a, CX - 40, 270, 22, 24, px=3, py=2, mood='sly', side=-1, iris='#ff8a1e')
    eye(a, CX + 40, 270, 22, 24, px=3, py=2, mood='sly', side=1, iris='#ff8a1e')
    for s in (-1, 1):
        a.line([(CX + s * 62, 250), (CX + s * 72, 240)], OUT, 7)
    a.part(ell(CX, 306, 9, 6), dark(skin, 0.3), w=0)
    mouth_smile(a, CX, 326, 52, 12)
    for s in (-1, 1):
        a.part(circ(CX + s * 110, 312, 10), GOLD, GOLD_SH, w=8)

CHARS = {'ЛегенВоин_1': c_roar, 'ЛегенВоин_2': c_skyfire, 'ЛегенВоин_3': c_midnight, 'ЛегенВоин_4': c_colossus, 'ЛегенВоин_5': c_zenith}
