from lib import *
from t1 import SKIN, neck, ears, head

def pauldrons(a, col, y=400, dx=150, r=70):
    for s in (-1, 1):
        g = ell(CX + s * dx, y, r, r * 0.7).difference(box(0, y + 20, 512, 600)).union(ell(CX + s * dx, y + 20, r, 20))
        a.part(g, col)
        a.line(pts_of('M %g %g Q %g %g %g %g' % (CX + s * (dx - r + 18), y + 6, CX + s * dx, y - 34, CX + s * (dx + r - 18), y + 6)), dark(col, 0.45), 8)

def c_bulwark(a):
    # young knight, round steel helm with visor up, tall red plume, gold trim
    steel = '#b9cbe6'
    plume = shp('M 240 110 Q 200 20 280 8 Q 360 10 380 70 Q 330 40 300 60 Q 340 80 330 120 Z')
    a.part(plume, '#ff3b4e')
    a.line(pts_of('M 270 30 Q 320 30 350 62'), dark('#ff3b4e', 0.4), 8)
    torso(a, '#3654b8', wide=200)
    a.part(shp('M 206 392 L 306 392 L 256 500 Z'), '#ffd23f')
    pauldrons(a, steel)
    helm = shp('M 126 360 L 120 230 Q 120 100 256 96 Q 392 100 392 230 L 386 360 Q 256 392 126 360 Z')
    a.part(helm, steel)
    a.part(rrect(240, 92, 272, 200, 10).intersection(helm.buffer(6)), '#ffd23f', w=11)
    face = rrect(176, 214, 336, 360, 46)
    skin = SKIN[0]
    a.part(face, skin, w=14)
    visor = shp('M 150 214 Q 256 160 362 214 L 356 184 Q 256 130 156 184 Z')
    a.part(visor, '#8ea4c8')
    for x in (200, 232, 280, 312):
        a.line([(x, 172 + abs(x - 256) * 0.15), (x, 196 + abs(x - 256) * 0.1)], OUT, 7)
    a.part(ell(CX - 132, 292, 14, 14), '#ffd23f', w=9); a.part(ell(CX + 132, 292, 14, 14), '#ffd23f', w=9)
    eye(a, CX - 40, 268, 20, 24, px=3, py=2, mood='angry', side=-1)
    eye(a, CX + 40, 268, 20, 24, px=3, py=2, mood='angry', side=1)
    brows(a, 236, dx=42, w=40, h=13, ang=14)
    a.line([(CX - 2, 290), (CX + 6, 300)], dark(skin, 0.5), 8)
    mouth_grin(a, CX, 320, 60, 20)

def c_gale(a):
    # shield-maiden, horned helm, long golden braids, blue war stripes, fur collar
    skin = SKIN[0]
    hair = '#ffcf3a'
    torso(a, '#3a5fd0', wide=196)
    for s in (-1, 1):
        br = U(*[ell(CX + s * 120, 300 + 40 * k, 26, 30) for k in range(5)])
        a.part(br, hair)
        for k in range(5):
            a.line([(CX + s * 102, 296 + 40 * k), (CX + s * 138, 308 + 40 * k)], dark(hair, 0.45), 7)
        a.part(rrect(CX + s * 120 - 22, 494, CX + s * 120 + 22, 510, 6), '#ff3b4e', w=9)
    fur = U(*[circ(CX + x, 392 + (abs(x) // 40) * -4, 34) for x in range(-150, 151, 50)])
    a.part(fur, '#f3ecff', '#c8bde8')
    neck(a, skin, y0=330, y1=384)
    h = head(a, skin, cy=262, rx=108, ry=108)
    a.part(shp('M 146 250 Q 150 180 256 176 Q 362 180 366 250 Q 320 214 256 222 Q 192 214 146 250 Z'), hair)
    for s in (-1, 1):
        horn = shp('M %g 200 Q %g 190 %g 40 Q %g 150 %g 140 Z' % (CX + s * 104, CX + s * 200, CX + s * 196, CX + s * 170, CX + s * 116))
        a.part(horn, '#fff4d6', '#d9c8a0')
    helm = shp('M 136 210 Q 136 100 256 96 Q 376 100 376 210 Z')
    a.part(helm, '#9aacc8')
    a.part(rrect(128, 192, 384, 222, 12), '#ffd23f', w=12)
    a.part(rrect(246, 190, 266, 276, 8), '#9aacc8', w=11)
    for x in (168, 344):
        a.part(circ(x, 150, 8), '#ffd23f', w=6)
    for s in (-1, 1):
        a.fill(rot(rrect(CX + s * 62 - 28, 296, CX + s * 62 + 28, 308, 5), s * -12), '#3fb8ff')
    eye(a, CX - 42, 262, 20, 24, px=3, py=2, mood='angry', side=-1, iris='#1c6fd1')
    eye(a, CX + 42, 262, 20, 24, px=3, py=2, mood='angry', side=1, iris='#1c6fd1')
    brows(a, 232, dx=44, w=40, h=12, ang=16, c='#c98a1a')
    mouth_grin(a, CX, 322, 70, 26)

def c_patch(a):
    # pirate rabbit, black tricorn with gold trim, eyepatch, gold hoop, red coat
    fur = '#d9dbe8'
    torso(a, '#d1233a', wide=200)
    for s in (-1, 1):
        a.part(shp('M %g 392 L %g 392 L %g 500 Z' % (CX + s * 30, CX + s * 120, CX + s * 60)), '#ffd23f')
    a.part(shp('M 226 392 L 286 392 L 256 450 Z'), '#ffffff')
    for s, ang in ((-1, -14), (1, 24)):
        e = rot(ell(CX + s * 60, 80, 30, 92), ang, (CX + s * 60, 170))
        a.part(e, fur)
        a.fill(rot(ell(CX + s * 60, 90, 14, 66), ang, (CX + s * 60, 170)), '#ffb7c8')
    h = ell(CX, 272, 124, 112)
    a.part(h, fur, '#aeb1c8')
    hat = shp('M 96 196 Q 140 170 170 130 Q 256 100 342 130 Q 372 170 416 196 Q 256 236 96 196 Z')
    a.part(hat, '#2a2440')
    a.line(pts_of('M 104 196 Q 256 226 408 196'), '#ffd23f', 10)
    a.part(U(circ(CX, 158, 16), rrect(CX - 6, 170, CX + 6, 188, 3)), '#ffffff', w=9)
    eye(a, CX - 46, 272, 24, 28, px=6, py=2, mood='sly', side=-1, iris='#ff5d7a')
    a.line([(150, 226), (360, 310)], OUT, 10)
    pt = ell(CX + 50, 274, 32, 30)
    a.part(pt, '#2a2440', w=12)
    a.part(ell(CX, 318, 16, 11), '#ff6f91', w=9)
    a.line(pts_of('M 220 334 Q 238 346 256 332 Q 274 346 292 334'), OUT, 10)
    a.part(U(rrect(238, 336, 255, 362, 4), rrect(257, 336, 274, 362, 4)), '#ffffff', w=8, flat=True)
    a.outline(circ(CX - 124, 330, 18), '#ffd23f', 9)
    for s in (-1, 1):
        for dy in (-6, 10):
            a.line([(CX + s * 48, 322 + dy), (CX + s * 100, 316 + dy * 1.8)], OUT, 6)

def c_zap(a):
    # electric kid, huge spiky yellow hair, lightning cheek mark, sparks
    skin = SKIN[1]
    for (x, y, r) in [(90, 110, 22), (420, 90, 26), (440, 250, 18), (70, 260, 18)]:
        g = poly([(x - r * 0.4, y - r), (x + r * 0.5, y - r * 0.2), (x, y - r * 0.1), (x + r * 0.4, y + r), (x - r * 0.5, y + r * 0.1), (x, y)]).buffer(3)
        a.part(g, '#fff04a', w=9, flat=True)
    torso(a, '#1e2a5e', wide=196)
    a.part(poly([(250, 400), (290, 400), (262, 440), (294, 440), (226, 520), (248, 454), (218, 454)]).buffer(3), '#fff04a', w=11)
    neck(a, skin, y1=400)
    pts = []
    n = 11
    for i in range(n + 1):
        t = math.radians(170 + i * 200 / n)
        r = 200 if i % 2 == 0 else 112
        pts.append((CX + r * math.cos(t), 220 + r * 0.9 * math.sin(t)))
    hair = poly(pts + [(CX + 110, 270), (CX - 110, 270)]).buffer(8)
    a.part(hair, '#ffe31a', '#ffa51a')
    ears(a, skin, y=268, dx=110, r=22)
    h = head(a, skin, cy=262, rx=108, ry=106)
    fr = poly([(142, 246), (150, 176), (256, 148), (362, 176), (370, 246), (346, 204), (324, 234), (300, 200), (278, 230), (256, 196), (234, 230), (212, 200), (188, 234), (166, 204)]).buffer(4)
    a.part(fr, '#ffe31a', '#ffa51a')
    eye(a, CX - 42, 268, 22, 28, px=4, py=1, iris='#18b4ff')
    eye(a, CX + 42, 268, 22, 28, px=4, py=1, iris='#18b4ff')
    brows(a, 232, dx=44, w=42, h=13, ang=-6, c='#d98a00')
    bolt = poly([(CX + 76, 292), (CX + 96, 292), (CX + 86, 306), (CX + 98, 306), (CX + 74, 330), (CX + 80, 312), (CX + 70, 312)])
    a.part(bolt.buffer(2), '#fff04a', w=7)
    a.line([(CX - 2, 290), (CX + 6, 300)], dark(skin, 0.5), 8)
    mouth_grin(a, CX, 322, 78, 30)

def c_simmer(a):
    # hot-tempered teapot, chipped lid hat, curled spout, white polka dots, steam curls
    body_c = '#2fb7b0'
    for (x, y, r) in [(118, 92, 26), (150, 58, 20), (392, 86, 24), (362, 50, 18)]:
        a.part(circ(x, y, r), '#f3f6ff', '#c9d3ee', w=9)
    spout = shp('M 150 380 Q 90 360 70 300 Q 60 262 36 250 Q 60 236 84 262 Q 112 300 160 316 Z')
    a.part(spout, body_c)
    handle = shp('M 356 250 Q 470 230 470 330 Q 470 430 356 420 L 360 388 Q 432 392 432 330 Q 432 266 360 282 Z')
    a.part(handle, dark(body_c, 0.2))
    body = ell(CX, 340, 150, 150).intersection(box(0, 170, 512, 540))
    a.part(body, body_c)
    a.part(rrect(116, 470, 396, 512, 16), dark(body_c, 0.25))
    for (x, y, r) in [(170, 420, 16), (340, 430, 14), (300, 472, 10), (200, 470, 11), (360, 370, 12), (150, 350, 10)]:
        a.part(circ(x, y, r), '#f3f6ff', w=7)
    lid = shp('M 150 212 Q 160 150 256 146 Q 352 150 362 212 Z')
    a.part(lid, '#ffb02e')
    a.part(rrect(130, 204, 382, 228, 12), dark('#ffb02e', 0.15), w=11)
    a.part(circ(CX, 128, 24), '#ff5a4e', w=10)
    a.part(shp('M 318 160 L 334 178 L 344 160 Z'), body_c, w=7)
    eye(a, CX - 46, 300, 24, 28, px=4, py=2, mood='angry', side=-1)
    eye(a, CX + 46, 300, 24, 28, px=4, py=2, mood='angry', side=1)
    brows(a, 262, dx=48, w=46, h=14, ang=20, c='#0f4f4b')
    blush(a, CX - 84, 344, 18, 10); blush(a, CX + 84, 344, 18, 10)
    mouth_grin(a, CX, 360, 78, 28, ang=-3)

def c_spore(a):
    # mushroom wizard, huge red spotted cap-hat, long white beard, glowing spores
    skin = SKIN[0]
    torso(a, '#5a3fc0', wide=196)
    for s in (-1, 1):
        a.part(circ(CX + s * 150, 420, 10), '#ffd23f', w=7)
    beard = shp('M 160 300 Q 160 380 200 440 Q 230 480 256 520 Q 282 480 312 440 Q 352 380 352 300 Z')
    ears(a, skin, y=270, dx=102, r=20)
    h = head(a, skin, cy=262, rx=100, ry=96)
    a.part(beard, '#ffffff', '#cfd8ee')
    for x in (216, 256, 296):
        a.line([(x, 380), (x + (x - 256) * 0.1, 450)], '#cfd8ee', 8)
    mus = shp('M 200 320 Q 228 300 256 318 Q 284 300 312 320 Q 284 340 256 328 Q 228 340 200 320 Z')
    a.part(mus, '#ffffff', '#cfd8ee', w=11)
    eye(a, CX - 38, 262, 18, 22, px=2, py=2, mood='sly', side=-1)
    eye(a, CX + 38, 262, 18, 22, px=2, py=2, mood='sly', side=1)
    brows(a, 232, dx=42, w=46, h=16, ang=-10, c='#ffffff')
    a.part(ell(CX, 294, 16, 14), dark(skin, 0.1), w=10)
    cap = shp('M 40 214 Q 60 40 256 24 Q 452 40 472 214 Q 420 236 256 226 Q 92 236 40 214 Z')
    a.part(cap, '#ff2f45')
    for (x, y, r) in [(150, 110, 26), (256, 70, 30), (362, 110, 26), (90, 180, 18), (420, 180, 18), (210, 180, 18), (306, 168, 20)]:
        a.part(circ(x, y, r).intersection(cap.buffer(-9)), '#fff4e8', w=9)
    a.part(shp('M 70 212 Q 256 250 442 212 Q 420 240 256 246 Q 92 240 70 212 Z'), '#f3d9c8', w=11)
    for (x, y, r) in [(60, 300, 11), (460, 280, 13), (430, 360, 9), (90, 380, 9), (40, 240, 8)]:
        a.part(circ(x, y, r), '#b6ff5a', w=7)

CHARS = {'ЭпикВоин_1': c_bulwark, 'ЭпикВоин_2': c_gale, 'ЭпикВоин_3': c_patch, 'ЭпикВоин_4': c_zap, 'ЭпикВоин_5': c_simmer, 'ЭпикВоин_6': c_spore}
