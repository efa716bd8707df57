from lib import *
from t1 import SKIN, neck, ears, head

def c_rumble(a):
    # big brown bear in a blue wrestler mask with gold flame trim
    fur = '#9b5a32'
    torso(a, fur, wide=214)
    a.part(star(CX, 460, 40, 18), '#ffd23f', w=12)
    for s in (-1, 1):
        a.part(circ(CX + s * 118, 142, 44), fur)
        a.fill(circ(CX + s * 118, 146, 22), '#e0a074')
    h = ell(CX, 262, 150, 134)
    a.part(h, '#2f6bff')
    flame = U(*[shp('M %g 226 Q %g 170 %g 150 Q %g 196 %g 226 Z' % (CX + s * 30, CX + s * 50, CX + s * 90, CX + s * 104, CX + s * 110)) for s in (-1, 1)])
    a.part(flame, '#ffd23f', w=11)
    a.part(poly([(CX - 20, 170), (CX + 20, 170), (CX, 220)]).buffer(6), '#ff3b4e', w=10)
    for s in (-1, 1):
        x = CX + s * 56
        hole = ell(x, 262, 44, 36, s * 10)
        a.part(hole, '#ffffff', w=12, flat=True)
        a.fill(hole.buffer(-2), '#ffffff')
        g = ell(x, 264, 24, 24).difference(box(x - 40, 220, x + 40, 246 + (0 if s < 0 else 0)).union(rot(box(x - 60, 200, x + 60, 254), -s * 20, (x, 254))))
        a.fill(circ(x + s * 2, 270, 12).intersection(g), OUT)
        a.fill(circ(x - 4, 264, 4), '#ffffff')
    muz = ell(CX, 336, 76, 52)
    a.part(muz, '#e0a074')
    a.part(ell(CX, 314, 28, 18), '#2a1620', w=10)
    mouth_teeth(a, CX, 356, 64, 22)

def c_finn(a):
    # kid in a blue shark hood with dorsal fin and a row of felt teeth
    skin = SKIN[2]
    body = '#2c9cff'
    torso(a, body, wide=196)
    a.part(ell(CX, 470, 120, 60), '#eaf4ff')
    hood = shp('M 106 400 Q 70 170 256 128 Q 442 170 406 400 Q 256 440 106 400 Z')
    fin = shp('M 208 150 Q 250 40 330 20 Q 300 80 300 150 Z')
    a.part(fin, body)
    a.part(hood, body)
    for s in (-1, 1):
        for k in range(3):
            a.line([(CX + s * (166 - 14 * k), 250 + 22 * k), (CX + s * (180 - 14 * k), 290 + 22 * k)], dark(body, 0.5), 9)
    open_ = ell(CX, 292, 118, 112)
    a.part(open_, '#ffffff', '#dbe6f5', w=14)
    h = ell(CX, 300, 96, 96)
    a.part(h, skin)
    teeth = U(*[poly([(CX + 118 * math.cos(math.radians(t)) - 10 * math.sin(math.radians(t)), 292 + 112 * math.sin(math.radians(t)) + 10 * math.cos(math.radians(t)) * 0),
                      (CX + 118 * math.cos(math.radians(t + 14)), 292 + 112 * math.sin(math.radians(t + 14))),
                      (CX + 90 * math.cos(math.radians(t + 7)), 292 + 86 * math.sin(math.radians(t + 7)))]) for t in range(200, 340, 14)])
    a.part(teeth, '#ffffff', '#dbe6f5', w=8)
    eye(a, CX - 38, 292, 22, 26, px=4, py=2, iris='#1c6fd1')
    eye(a, CX + 38, 292, 22, 26, px=4, py=2, iris='#1c6fd1')
    brows(a, 258, dx=40, w=38, h=12, ang=10)
    mouth_grin(a, CX, 338, 66, 24, gap=False)
    blush(a, CX - 64, 328, 16, 9); blush(a, CX + 64, 328, 16, 9)
    for s in (-1, 1):
        a.part(circ(CX + s * 150, 196, 16), '#ffffff', w=10)
        a.fill(circ(CX + s * 150, 198, 8), OUT)

def c_edge(a):
    # swordkid, black topknot, steel forehead plate, cheek scar, sword over shoulder
    skin = SKIN[1]
    # sword behind
    blade = rot(rrect(330, 170, 352, 470, 6), 28, (340, 440))
    a.part(blade, '#dfe9f6', '#a9b9d3', w=12)
    hilt = rot(U(rrect(328, 120, 354, 200, 8)), 28, (340, 440))
    a.part(hilt, '#2a1a3a', w=12)
    guard = rot(rrect(316, 196, 366, 214, 6), 28, (340, 440))
    a.part(guard, '#ffd23f', w=12)
    torso(a, '#12856e', wide=190)
    a.part(shp('M 150 392 L 256 470 L 362 392 L 330 392 L 256 446 L 182 392 Z'), '#0a5d4e')
    a.part(shp('M 182 392 L 256 446 L 330 392 Z'), '#f3ead8')
    neck(a, skin, y1=400)
    ears(a, skin, y=262, dx=112, r=22)
    h = head(a, skin, cy=256, rx=112, ry=112)
    hair = shp('M 138 236 Q 130 140 256 136 Q 382 140 374 236 Q 360 196 330 184 L 256 196 L 182 184 Q 152 196 138 236 Z')
    a.part(hair, '#1b1a2e')
    knot = U(circ(CX, 110, 32), rrect(CX - 16, 124, CX + 16, 150, 6))
    a.part(knot, '#1b1a2e')
    a.part(rrect(CX - 22, 128, CX + 22, 146, 6), '#ff3b4e', w=10)
    band = shp('M 134 200 Q 256 168 378 200 L 378 226 Q 256 196 134 226 Z')
    a.part(band, '#ff3b4e')
    plate = rrect(212, 186, 300, 222, 8)
    a.part(plate, '#dfe9f6', '#a9b9d3', w=11)
    a.part(circ(CX, 204, 7), '#ffd23f', w=6)
    tail = shp('M 132 214 Q 96 230 86 270 Q 108 250 130 240 Z')
    a.part(tail, '#ff3b4e', w=11)
    eye(a, CX - 42, 264, 24, 26, px=2, py=2, mood='angry', side=-1)
    eye(a, CX + 42, 264, 24, 26, px=2, py=2, mood='angry', side=1)
    brows(a, 236, dx=44, w=48, h=14, ang=18)
    a.line([(CX + 58, 296), (CX + 86, 320)], '#c0485a', 8)
    a.line([(CX + 62, 318), (CX + 80, 300)], '#c0485a', 7)
    a.line([(CX - 2, 286), (CX + 6, 296)], dark(skin, 0.5), 8)
    mouth_line(a, CX, 328, 44, 4)

def c_hoot(a):
    # owl scholar, huge round spectacles, ear tufts, plum scarf
    fe = '#7a5cc8'
    torso(a, fe, wide=200)
    chest = ell(CX, 480, 130, 110)
    a.part(chest, '#efe3ff')
    for k, y in enumerate((430, 470)):
        for x in range(170 + k * 16, 360, 34):
            a.line(pts_of('M %g %g Q %g %g %g %g' % (x, y, x + 12, y + 14, x + 24, y)), dark('#efe3ff', 0.45), 7)
    h = shp('M 124 220 L 120 70 L 200 150 Q 256 130 312 150 L 392 70 L 388 220 Q 400 330 330 370 Q 256 400 182 370 Q 112 330 124 220 Z').buffer(10).buffer(-10)
    a.part(h, fe)
    face = U(circ(CX - 62, 250, 76), circ(CX + 62, 250, 76))
    a.part(face, '#e4d4ff', w=12)
    for s in (-1, 1):
        x = CX + s * 62
        a.fill(circ(x, 252, 46), '#ffb020')
        a.fill(circ(x + 2, 256, 22), OUT)
        a.fill(circ(x - 10, 244, 9), '#ffffff')
        a.fill(box(x - 50, 198, x + 50, 228).intersection(circ(x, 252, 46)), dark(fe, 0.2))
        a.outline(circ(x, 252, 46), OUT, 11)
        a.outline(circ(x, 252, 58), '#ffd23f', 12)
        a.outline(circ(x, 252, 64), OUT, 6)
    a.line([(CX - 8, 246), (CX + 8, 246)], '#ffd23f', 12)
    beak = poly([(CX - 24, 292), (CX + 24, 292), (CX, 340)]).buffer(6)
    a.part(beak, '#ffc21a')
    scarf = U(rrect(150, 362, 362, 408, 22), rot(rrect(300, 380, 350, 500, 20), -10))
    a.part(scarf, '#ff4d8d')
    for y in (420, 456):
        a.line([(308, y), (346, y - 6)], '#ffffff', 9)

def c_decibel(a):
    # DJ robot, huge headphones, visor screen with pixel eyes, speaker chest
    body = '#b43cff'
    torso(a, '#3a2a6e', wide=186)
    a.part(circ(CX, 470, 52), '#24194a')
    a.part(circ(CX, 470, 30), '#ff5fd2', w=12)
    a.fill(circ(CX, 470, 10), OUT)
    a.part(rrect(222, 336, 290, 400, 10), '#24194a')
    band = shp('M 106 240 Q 100 60 256 56 Q 412 60 406 240 L 376 240 Q 376 96 256 94 Q 136 96 136 240 Z')
    a.part(band, '#2b2b4e')
    hd = rpoly([(140, 150), (372, 150), (382, 340), (130, 340)], 40)
    a.part(hd, body)
    vis = rrect(160, 186, 352, 292, 34)
    a.part(vis, '#120d2e', '#0b0820', w=12)
    for s in (-1, 1):
        x = CX + s * 46
        for dx, dy in [(-12, -12), (0, -12), (12, -12), (-12, 0), (0, 0), (12, 0)] if False else []:
            pass
        a.fill(rrect(x - 20, 222, x + 20, 248, 6), '#3fffe0')
        a.fill(rrect(x - 20, 252, x + 20, 260, 3), '#3fffe0')
    a.line([(CX - 30, 276), (CX - 10, 268), (CX + 10, 280), (CX + 30, 270)], '#ff5fd2', 8)
    for s in (-1, 1):
        cup = rrect(CX + s * 140 - 42, 190, CX + s * 140 + 42, 320, 36)
        a.part(cup, '#3fffe0', '#1fc2b0')
        a.part(rrect(CX + s * 140 - 22, 214, CX + s * 140 + 22, 296, 20), '#2b2b4e', w=12)
    a.line([(CX, 150), (CX, 110)], OUT, 12)
    a.part(circ(CX, 104, 14), '#ffd23f', w=10)
    for s in (-1, 1):
        for k in range(2):
            a.line(pts_of('M %g %g Q %g %g %g %g' % (CX + s * (200 + 22 * k), 200 - 10 * k, CX + s * (226 + 22 * k), 254, CX + s * (200 + 22 * k), 308 + 10 * k)), '#ffffff', 9)

CHARS = {'СверхВоин_1': c_rumble, 'СверхВоин_2': c_finn, 'СверхВоин_3': c_edge, 'СверхВоин_4': c_hoot, 'СверхВоин_5': c_decibel}
