from lib import *
from t1 import SKIN, neck, ears, head
from t6 import gem, GOLD, GOLD_SH

RAIN = ['#ff3b6b', '#ff9a1a', '#ffe14a', '#3fe07a', '#36c8ff', '#7a5cff', '#ff5ad2']

def rain(a, x1, y1, x2, y2, cols=RAIN, lift=0.0):
    cs = [light(c, lift) if lift else c for c in cols]
    return a.lgrad(x1, y1, x2, y2, [(i / (len(cs) - 1), c) for i, c in enumerate(cs)])

def chroma_aura(a, cy=232, n=14, r1=254, r2=196):
    pts = []
    for i in range(2 * n):
        t = math.radians(-90 + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((CX + r * math.cos(t), cy + r * math.sin(t)))
    g = poly(pts).buffer(8).buffer(-8)
    a.part(g, rain(a, 0, 0, 512, 512, lift=0.1), w=14, flat=True)
    pts2 = [(CX + (p[0] - CX) * 0.8, cy + (p[1] - cy) * 0.8) for p in pts]
    a.fill(poly(pts2).buffer(8).buffer(-8), '#3a2a9a')

def twinkles(a, pts):
    for (x, y, r) in pts:
        sparkle(a, x, y, r, '#ffffff', w=7)

def c_prism(a):
    # crystal knight, faceted prism helm in shifting colours, glowing visor slit, crystal crown
    chroma_aura(a)
    torso(a, rain(a, 60, 380, 452, 540, lift=0.1), wide=206)
    for s in (-1, 1):
        sh = poly([(CX + s * 90, 380), (CX + s * 200, 350), (CX + s * 250, 420), (CX + s * 150, 460)])
        a.part(sh.buffer(4), rain(a, CX + s * 90, 350, CX + s * 250, 460, lift=0.3))
        a.line([(CX + s * 200, 350), (CX + s * 150, 460)], '#ffffff', 8)
    for x, hgt, c in ((-96, 120, RAIN[4]), (-50, 170, RAIN[5]), (0, 220, RAIN[6]), (50, 170, RAIN[1]), (96, 120, RAIN[3])):
        sh = poly([(CX + x * 1.2 - 34, 180), (CX + x * 1.4, 180 - hgt * 0.9), (CX + x * 1.2 + 34, 180)]).buffer(6)
        a.part(sh, light(c, 0.15))
    helm = poly([(CX, 70), (CX + 130, 150), (CX + 142, 300), (CX + 70, 380), (CX - 70, 380), (CX - 142, 300), (CX - 130, 150)]).buffer(6)
    a.part(helm, rain(a, 120, 70, 400, 380))
    for (p, q) in [((CX, 70), (CX, 206)), ((CX - 130, 150), (CX - 60, 206)), ((CX + 130, 150), (CX + 60, 206)), ((CX - 142, 300), (CX - 70, 300)), ((CX + 142, 300), (CX + 70, 300)), ((CX, 320), (CX, 380))]:
        a.line([p, q], '#ffffff', 8)
    a.fill(poly([(CX - 110, 160), (CX - 20, 100), (CX - 50, 170)]), '#ffffff', 0.6)
    vis = poly([(CX - 118, 222), (CX + 118, 222), (CX + 96, 282), (CX - 96, 282)]).buffer(6)
    a.part(vis, '#171043', w=12, flat=True)
    g = poly([(CX - 96, 244), (CX - 20, 244), (CX - 30, 262), (CX - 90, 262)]).buffer(4)
    a.fill(g, '#e8fbff'); a.fill(mir(g), '#e8fbff')
    a.fill(poly([(CX - 70, 248), (CX - 40, 248), (CX - 44, 258), (CX - 68, 258)]), '#7ff6ff')
    a.fill(mir(poly([(CX - 70, 248), (CX - 40, 248), (CX - 44, 258), (CX - 68, 258)])), '#7ff6ff')
    gem(a, CX, 330, 18, '#ffffff')
    twinkles(a, [(70, 80, 18), (450, 100, 14), (440, 330, 16), (60, 330, 12)])

def c_starpaw(a):
    # cosmic cat, galaxy fur full of stars, ringed-planet halo, glowing star eyes
    gal = a.rgrad(240, 210, 260, [(0, '#ff5ad2'), (0.45, '#7a3cff'), (1, '#1c1660')])
    ring_back = ell(CX, 120, 200, 46, -12).difference(ell(CX, 120, 160, 26, -12))
    a.part(ring_back, rain(a, 56, 80, 456, 160, lift=0.2), w=12)
    torso(a, a.rgrad(256, 520, 260, [(0, '#7a3cff'), (1, '#1c1660')]), wide=196, shade='#0b0830')
    a.part(shp('M 170 392 L 342 392 L 256 470 Z'), rain(a, 170, 392, 342, 470), w=12)
    for s in (-1, 1):
        e = poly([(CX + s * 40, 170), (CX + s * 140, 56), (CX + s * 150, 220)]).buffer(12)
        a.part(e, gal)
        a.fill(poly([(CX + s * 76, 170), (CX + s * 134, 100), (CX + s * 136, 190)]).buffer(2), rain(a, CX + s * 60, 80, CX + s * 150, 200))
    h = ell(CX, 262, 138, 118)
    a.part(h, gal, '#0b0830')
    ring_front = ell(CX, 120, 200, 46, -12).difference(ell(CX, 120, 160, 26, -12)).intersection(box(0, 120, 512, 200)).difference(h)
    for (x, y, r) in [(180, 190, 6), (320, 180, 7), (150, 300, 5), (360, 310, 6), (256, 176, 4), (210, 360, 4), (300, 356, 5), (130, 240, 4), (384, 240, 4)]:
        a.fill(star(x, y, r * 1.6, r * 0.5, 4), '#ffffff')
    for s in (-1, 1):
        x = CX + s * 52
        g = ell(x, 252, 30, 32)
        a.fill(g, rain(a, x - 30, 220, x + 30, 284, cols=['#7ff6ff', '#36c8ff', '#ffe14a']))
        a.fill(star(x + 2, 254, 18, 7, 4), OUT)
        a.fill(circ(x - 10, 240, 7), '#ffffff')
        a.outline(g, OUT, 11)
    a.part(poly([(CX - 16, 296), (CX + 16, 296), (CX, 312)]).buffer(4), '#ff9ad8', w=10)
    a.line(pts_of('M 220 326 Q 238 340 256 324 Q 274 340 292 326'), OUT, 10)
    for s in (-1, 1):
        for dy in (-8, 10):
            a.line([(CX + s * 80, 312 + dy), (CX + s * 150, 304 + dy * 1.6)], '#ffffff', 7)
    a.part(ring_front, rain(a, 56, 80, 456, 160, lift=0.2), w=12)
    twinkles(a, [(60, 260, 14), (452, 250, 16), (420, 40, 12), (90, 60, 10)])

def c_opal(a):
    # opal dragon lord, iridescent scales, crystal horn crown, flowing rainbow whisker-fins, forehead gem
    chroma_aura(a, n=10, r1=256, r2=200)
    iri = rain(a, 100, 120, 420, 400, cols=['#8ff7ff', '#b6a0ff', '#ffb0e8', '#fff0a0', '#8ff7ff'])
    torso(a, rain(a, 50, 400, 460, 540, cols=['#6a5cff', '#36c8ff', '#3fe07a', '#6a5cff']), wide=210)
    for s in (-1, 1):
        for k, c in enumerate((RAIN[6], RAIN[4], RAIN[2])):
            fin = shp('M %g %g Q %g %g %g %g Q %g %g %g %g Z' % (CX + s * 110, 300 + k * 20, CX + s * 200, 280 + k * 40, CX + s * (236 - k * 20), 380 + k * 40, CX + s * 170, 330 + k * 30, CX + s * 110, 330 + k * 20))
            a.part(fin, light(c, 0.1), w=12)
    for s in (-1, 1):
        horn = shp('M %g 170 Q %g 150 %g 40 Q %g 130 %g 200 Z' % (CX + s * 50, CX + s * 120, CX + s * 220, CX + s * 210, CX + s * 110))
        a.part(horn, rain(a, CX + s * 220, 40, CX + s * 60, 200, cols=['#ffffff', '#ffe14a', '#ff9a1a']), off=(8, 8))
        h2 = poly([(CX + s * 120, 230), (CX + s * 206, 200), (CX + s * 176, 236), (CX + s * 214, 260), (CX + s * 172, 272), (CX + s * 200, 300), (CX + s * 124, 296)]).buffer(4)
        a.part(h2, rain(a, CX + s * 100, 200, CX + s * 214, 300, cols=['#ffffff', '#ffb0e8', '#7a5cff']))
    ridge = U(*[poly([(CX + x - 16, 160), (CX + x + 16, 160), (CX + x, 160 - hh)]).buffer(3) for x, hh in ((-34, 40), (0, 60), (34, 40))])
    a.part(ridge, rain(a, 200, 100, 312, 160, cols=['#ff5ad2', '#ffe14a', '#36c8ff']))
    h = shp('M 146 240 Q 150 150 256 146 Q 362 150 366 240 Q 372 290 356 320 Q 330 372 256 376 Q 182 372 156 320 Q 140 290 146 240 Z')
    a.part(h, iri, '#3a2a8a')
    for (x, y) in [(190, 190), (230, 176), (282, 176), (322, 190), (170, 224), (342, 224)]:
        a.line(pts_of('M %g %g Q %g %g %g %g' % (x - 12, y, x, y + 12, x + 12, y)), '#ffffff', 6)
    snout = rpoly([(CX - 74, 286), (CX + 74, 286), (CX + 62, 364), (CX - 62, 364)], 26)
    a.part(snout, rain(a, 160, 280, 350, 370, cols=['#ffb0e8', '#b6a0ff', '#8ff7ff']), '#3a2a8a')
    for s in (-1, 1):
        a.line([(CX + s * 30, 300), (CX + s * 44, 292)], '#ffffff', 7)
    for s in (-1, 1):
        a.fill(ell(CX + s * 34, 310, 9, 6, s * 20), '#3a2a8a')
    eye(a, CX - 54, 244, 28, 22, px=3, py=2, mood='angry', side=-1, iris='#ff5ad2', tilt=14)
    eye(a, CX + 54, 244, 28, 22, px=3, py=2, mood='angry', side=1, iris='#ff5ad2', tilt=-14)
    for s in (-1, 1):
        br = poly([(CX + s * 20, 232), (CX + s * 96, 200), (CX + s * 90, 220), (CX + s * 26, 244)]).buffer(3)
        a.part(br, '#7a5cff', w=9, flat=True)
    a.line(pts_of('M 196 338 Q 256 358 316 338'), OUT, 11)
    fang(a, CX - 40, 345, 14); fang(a, CX + 40, 345, 14)
    gem(a, CX, 190, 22, '#ff5ad2')
    twinkles(a, [(60, 120, 16), (452, 110, 14), (70, 380, 10)])

def c_iris(a):
    # rainbow chameleon, tall curled casque, turret eyes, striped shimmering skin, curled tail
    tail = circ(430, 400, 70).difference(circ(430, 400, 40)).difference(box(0, 400, 400, 600))
    tail = U(tail, circ(430, 400, 70).difference(circ(430, 400, 40)).intersection(box(430, 400, 600, 600)))
    a.part(tail, rain(a, 360, 330, 500, 470))
    bod = rain(a, 80, 120, 440, 540)
    torso(a, bod, wide=196)
    a.part(shp('M 170 394 Q 256 430 342 394 L 330 440 Q 256 470 182 440 Z'), '#ffffff', '#d0d8f0', w=12)
    for i, c in enumerate(RAIN[:5]):
        a.part(circ(176 + i * 40, 430 - abs(2 - i) * 6, 10), c, w=7)
    casque = shp('M 150 250 Q 130 90 250 50 Q 360 30 380 120 Q 390 200 350 230 Z')
    a.part(casque, rain(a, 130, 30, 390, 250))
    for k in range(4):
        a.line(pts_of('M %g %g Q %g %g %g %g' % (170 + k * 40, 230 - k * 20, 200 + k * 36, 120 - k * 10, 250 + k * 30, 70 + k * 16)), '#ffffff', 7)
    h = shp('M 120 290 Q 120 200 256 190 Q 392 200 392 290 Q 392 370 256 376 Q 120 370 120 290 Z')
    a.part(h, rain(a, 120, 190, 392, 376, cols=['#3fe07a', '#36c8ff', '#7a5cff', '#ff5ad2']))
    for (x, y, r) in [(170, 330, 10), (340, 340, 9), (210, 214, 8), (300, 210, 9)]:
        a.fill(circ(x, y, r), '#ffffff', 0.55)
    for s in (-1, 1):
        x = CX + s * 92
        tur = circ(x, 266, 50)
        a.part(tur, rain(a, x - 50, 216, x + 50, 316, cols=['#ffe14a', '#ff9a1a', '#ff3b6b']))
        g = circ(x + s * 6, 262, 24)
        a.fill(g, '#ffffff'); a.fill(circ(x + s * 12, 262, 12), OUT); a.fill(circ(x + s * 6, 256, 5), '#ffffff')
        a.outline(g, OUT, 10)
    mouth_grin(a, CX, 322, 140, 22, tongue=True, ang=0)
    a.line([(CX - 70, 322), (CX - 86, 312)], OUT, 9)
    twinkles(a, [(70, 90, 16), (440, 60, 12), (60, 360, 12), (470, 230, 14)])

CHARS = {'ХромВоин_1': c_prism, 'ХромВоин_2': c_starpaw, 'ХромВоин_3': c_opal, 'ХромВоин_4': c_iris}
