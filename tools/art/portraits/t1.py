from lib import *

SKIN = ['#ffd2a8', '#f2b27e', '#c98552', '#8f5a36']

def neck(a, skin, w=34, y0=330, y1=420):
    a.part(rrect(CX - w, y0, CX + w, y1, 10), skin, dark(skin, 0.45), off=(14, 0))

def ears(a, skin, y=258, dx=118, r=26):
    for s in (-1, 1):
        g = circ(CX + s * dx, y, r)
        a.part(g, skin)
        a.line([(CX + s * (dx - 4), y - 10), (CX + s * (dx + 8), y + 2)], dark(skin, 0.6), 8)

def head(a, skin, cx=CX, cy=248, rx=122, ry=116):
    g = ell(cx, cy, rx, ry)
    a.part(g, skin)
    return g

def c_shiner(a):
    # street kid, backwards red cap, black eye, gap-tooth grin
    skin = SKIN[1]
    g = torso(a, '#3a7bff')
    # hoodie strings + pocket seam
    hood = shp('M 150 420 Q 256 470 362 420 Q 340 392 256 396 Q 172 392 150 420 Z')
    a.part(hood, '#2a5fd8')
    neck(a, skin, y1=410)
    a.line([(226, 430), (222, 488)], '#ffffff', 9); a.line([(286, 430), (290, 488)], '#ffffff', 9)
    # cap bill behind head
    bill = rot(rrect(120, 100, 250, 150, 24), -28, (250, 140))
    a.part(bill, '#d12b3b')
    ears(a, skin)
    h = head(a, skin)
    # cap dome
    dome = ell(CX, 220, 132, 118).intersection(box(0, 0, 512, 196))
    dome = U(dome, rrect(124, 176, 388, 206, 10))
    a.part(dome, '#ff3b4e')
    strap = shp('M 226 206 Q 226 168 256 168 Q 286 168 286 206 Z')
    a.part(strap, skin)
    tuft = shp('M 236 206 Q 236 176 250 168 Q 252 186 262 172 Q 272 186 276 206 Z')
    a.part(tuft, '#5b3217')
    a.line([(172, 150), (200, 118)], '#ffffff', 10); a.line([(340, 150), (312, 118)], '#ffffff', 10)
    # black eye on character's left (viewer's right)
    a.fill(ell(CX + 50, 258, 40, 38), '#8e5bd6', 0.85)
    eye(a, CX - 46, 256, 26, 31, px=5, py=3, mood='angry', side=-1)
    eye(a, CX + 50, 260, 24, 26, px=3, py=2, mood='flat', side=1)
    brows(a, 218, dx=48, w=52, h=15, ang=12)
    # nose + plaster
    a.line([(CX - 4, 282), (CX + 8, 294), (CX - 6, 300)], dark(skin, 0.55), 9)
    pl = rot(rrect(CX - 100, 292, CX - 52, 308, 6), 30)
    a.part(pl, '#fff1d6', '#e8cfa4', w=9)
    mouth_grin(a, CX + 4, 318, w=86, h=26, gap=True, ang=-6)

def c_knopka(a):
    # girl with twin buns, sweatband, freckles, determined grin
    skin = SKIN[0]
    torso(a, '#ff8a1e')
    a.part(shp('M 190 392 L 256 460 L 322 392 Z'), '#ffffff')
    neck(a, skin, y1=405)
    hair = '#6a2fb8'
    for s in (-1, 1):
        tail = shp('M %g 210 Q %g 200 %g 290 Q %g 370 %g 400 Q %g 340 %g 250 Z' % (CX + s * 110, CX + s * 200, CX + s * 196, CX + s * 190, CX + s * 150, CX + s * 150, CX + s * 124))
        a.part(tail, hair)
    back = ell(CX, 236, 136, 130)
    a.part(back, hair)
    ears(a, skin, y=268, dx=114, r=24)
    h = head(a, skin, cy=258, rx=114, ry=110)
    bangs = shp('M 140 250 Q 130 150 256 138 Q 382 150 372 250 Q 340 200 300 196 Q 280 216 256 200 Q 220 220 200 196 Q 160 206 140 250 Z')
    a.part(bangs, hair)
    band = shp('M 136 198 Q 256 140 376 198 L 372 226 Q 256 172 140 226 Z')
    a.part(band, '#18c9a8')
    for s in (-1, 1):
        a.part(circ(CX + s * 134, 226, 20), '#ffd23f', w=12)
    eye(a, CX - 44, 266, 26, 32, px=4, py=2, mood='angry', side=-1, iris='#2e8b57')
    eye(a, CX + 44, 266, 26, 32, px=4, py=2, mood='angry', side=1, iris='#2e8b57')
    for x, y in [(-78, 300), (-64, 310), (-86, 314), (78, 300), (64, 310), (86, 314)]:
        a.fill(circ(CX + x, y, 5), '#d9845a')
    a.line([(CX - 4, 292), (CX + 4, 300)], dark(skin, 0.55), 8)
    mouth_grin(a, CX, 326, w=64, h=22, tongue=False)

def c_bolt(a):
    # tin robot, boxy head, antenna bulb, one dented eye
    steel = '#8fb0d8'
    torso(a, '#5a78a8', wide=170)
    a.part(rrect(186, 420, 326, 470, 14), '#f6c945')
    for x in (210, 236, 262, 288):
        a.fill(circ(x + 6, 445, 7), '#e2532f')
    a.part(rrect(216, 330, 296, 410, 8), '#4a608a')
    a.line([(220, 360), (292, 360)], OUT, 8); a.line([(220, 385), (292, 385)], OUT, 8)
    a.line([(CX, 120), (CX + 10, 64)], OUT, 12)
    a.part(circ(CX + 12, 56, 22), '#ff4560')
    shine(a, CX + 5, 50, 6)
    for s in (-1, 1):
        a.part(rrect(CX + s * 138 - 22, 220, CX + s * 138 + 22, 300, 10), '#f6c945')
    hd = rpoly([(130, 128), (382, 118), (392, 350), (120, 356)], 26)
    dent = circ(368, 150, 30)
    hd = hd.difference(dent)
    a.part(hd, steel)
    for x, y in [(150, 146), (360, 196), (150, 336), (370, 330)]:
        a.part(circ(x, y, 8), light(steel), w=6)
    scr = rrect(158, 186, 354, 300, 28)
    a.part(scr, '#1c2a56', '#141d40')
    a.fill(circ(210, 240, 30), '#5ff2ff'); a.fill(circ(210, 240, 14), '#ffffff')
    a.fill(rrect(278, 226, 332, 252, 10), '#5ff2ff')
    a.line([(290, 212), (326, 220)], '#5ff2ff', 8)
    a.part(rrect(196, 308, 316, 340, 12), '#dfe9f6', w=10)
    for x in (226, 256, 286):
        a.line([(x, 312), (x, 336)], OUT, 6)

def c_scratch(a):
    # orange alley cat, torn ear, teal bandana, snaggle fang
    fur = '#ff9a2e'
    torso(a, '#2d3a66', wide=180)
    a.part(shp('M 170 384 L 342 384 L 256 470 Z'), '#1fc7b6')
    # ears
    le = poly([(140, 230), (132, 92), (236, 160)])
    re_ = poly([(372, 230), (380, 92), (276, 160)]).difference(poly([(360, 84), (396, 84), (384, 140), (366, 120)]))
    for e in (le, re_):
        a.part(e.buffer(10).buffer(-10), fur)
    a.fill(poly([(154, 196), (150, 124), (204, 162)]), '#ffb7c8')
    a.fill(poly([(358, 196), (362, 124), (310, 162)]).difference(poly([(350, 110), (396, 110), (380, 150)])), '#ffb7c8')
    h = ell(CX, 262, 136, 118)
    a.part(h, fur)
    # stripes
    for s in (-1, 1):
        for i, y in enumerate((170, 196)):
            a.fill(rot(ell(CX + s * 10, y + 0, 10 - i * 2, 26), s * 10), '#d96a10')
        a.fill(rot(ell(CX + s * 128, 250, 26, 7), s * 14, (CX + s * 128, 250)), '#d96a10')
        a.fill(rot(ell(CX + s * 126, 280, 22, 7), s * 4, (CX + s * 126, 280)), '#d96a10')
    muz = U(ell(CX - 34, 312, 44, 34), ell(CX + 34, 312, 44, 34))
    a.part(muz, '#fff0dc', w=12)
    eye(a, CX - 52, 250, 26, 30, px=6, py=2, mood='sly', side=-1, iris='#8be04a')
    eye(a, CX + 52, 250, 26, 30, px=6, py=2, mood='sly', side=1, iris='#8be04a')
    a.line([(CX + 40, 200), (CX + 66, 240)], '#a83d0d', 8)
    a.part(poly([(CX - 16, 290), (CX + 16, 290), (CX, 306)]).buffer(4), '#ff6f91', w=10)
    a.line([(CX - 30, 326), (CX, 318), (CX + 30, 330)], OUT, 10)
    fang(a, CX + 16, 326, 14)
    for s in (-1, 1):
        for dy in (-8, 10):
            a.line([(CX + s * 84, 310 + dy), (CX + s * 150, 302 + dy * 1.6)], OUT, 7)

CHARS = {
    'НачалВоин_1': c_shiner, 'НачалВоин_2': c_knopka, 'НачалВоин_3': c_bolt, 'НачалВоин_4': c_scratch,
}

def c_chomp(a):
    # bulldog pup, spiked red collar, underbite fangs, patch over eye
    fur = '#e2a66a'
    torso(a, '#4a9b3f', wide=196)
    col = rrect(130, 372, 382, 420, 22)
    a.part(col, '#e8283c')
    for x in (164, 210, 256, 302, 348):
        a.part(poly([(x - 13, 380), (x + 13, 380), (x, 352)]).buffer(3), '#dfe7f2', w=9)
    for s in (-1, 1):
        ear = shp('M %g 170 Q %g 150 %g 200 Q %g 262 %g 250 Q %g 226 %g 200 Z' % (CX + s * 90, CX + s * 170, CX + s * 178, CX + s * 170, CX + s * 150, CX + s * 140, CX + s * 116))
        a.part(ear, '#9c5a2c')
    h = rpoly([(140, 168), (372, 168), (392, 300), (352, 372), (160, 372), (120, 300)], 60)
    a.part(h, fur)
    a.fill(ell(CX + 60, 236, 44, 40).intersection(h.buffer(-8)), '#9c5a2c')
    jowl = U(ell(CX - 46, 320, 66, 48), ell(CX + 46, 320, 66, 48))
    a.part(jowl, '#fff1de', w=12)
    eye(a, CX - 56, 240, 22, 24, px=5, py=3, mood='angry', side=-1)
    eye(a, CX + 58, 240, 22, 24, px=3, py=3, mood='angry', side=1)
    brows(a, 206, dx=56, w=50, h=16, ang=18)
    a.line([(CX - 30, 210), (CX - 10, 222)], dark(fur, 0.5), 8); a.line([(CX + 30, 210), (CX + 10, 222)], dark(fur, 0.5), 8)
    a.part(ell(CX, 284, 32, 20), '#3b2030', w=11)
    shine(a, CX - 10, 278, 6)
    lip = shp('M 196 330 Q 256 372 316 330 Q 320 360 256 368 Q 192 360 196 330 Z')
    a.part(lip, '#7a1533', w=11)
    for s in (-1, 1):
        t = poly([(CX + s * 36 - 10, 348), (CX + s * 36 + 10, 348), (CX + s * 40, 318)]).buffer(3)
        a.part(t, '#ffffff', w=8, flat=True)

def c_croak(a):
    # frog kid, dented tin bucket helmet, yellow raincoat, wide grin
    skin = '#67d44f'
    torso(a, '#ffd21f', wide=200)
    a.part(shp('M 186 392 L 226 448 L 256 400 L 286 448 L 326 392 Z'), '#e0a800')
    h = shp('M 112 300 Q 104 200 170 182 L 342 182 Q 408 200 400 300 Q 392 380 256 384 Q 120 380 112 300 Z')
    for s in (-1, 1):
        a.part(circ(CX + s * 84, 188, 58), skin)
    a.part(h, skin)
    a.fill(ell(CX, 340, 92, 30).intersection(h.buffer(-8)), '#c7f58a')
    for s in (-1, 1):
        eye(a, CX + s * 84, 192, 38, 40, px=-s * 6, py=6, pr=18)
    # bucket
    bk = poly([(150, 122), (362, 122), (336, 24), (176, 24)]).buffer(10, join_style=1)
    bk = rot(bk, -10, (256, 120))
    a.part(bk, '#a9bfd6')
    rim = rot(rrect(134, 112, 378, 140, 12), -10, (256, 120))
    a.part(rim, '#cfdeee')
    a.line([(196, 60), (232, 78)], '#6f86a8', 9)
    a.line(pts_of('M 168 124 Q 120 60 150 30'), OUT, 12)
    a.fill(circ(CX + 20, 60, 14).intersection(bk), '#7f97b6')
    # mouth
    a.line(pts_of('M 162 292 Q 256 362 350 292'), OUT, 13)
    a.part(ell(CX + 40, 330, 20, 12), '#ff6f91', w=10)
    blush(a, CX - 110, 300); blush(a, CX + 110, 300)
    for s in (-1, 1):
        a.fill(circ(CX + s * 14, 262, 5), '#2a7a2a')

def c_snowball(a):
    # grumpy kid, striped bobble beanie, long red scarf, rosy cheeks
    skin = SKIN[0]
    torso(a, '#7c4dff', wide=186)
    neck(a, skin, y1=400)
    scarf = U(rrect(136, 356, 376, 418, 30), rot(rrect(300, 380, 352, 520, 20), -8))
    a.part(scarf, '#ff3b4e')
    for y in (400, 440, 480):
        a.line([(310, y), (346, y - 6)], '#ffffff', 9)
    ears(a, skin, y=270, dx=116, r=22)
    h = head(a, skin, cy=262, rx=118, ry=110)
    blush(a, CX - 72, 306, 22, 13); blush(a, CX + 72, 306, 22, 13)
    eye(a, CX - 44, 270, 24, 28, px=2, py=4, mood='flat', side=-1)
    eye(a, CX + 44, 270, 24, 28, px=2, py=4, mood='flat', side=1)
    brows(a, 232, dx=46, w=46, h=14, ang=-8)
    a.line([(CX - 4, 296), (CX + 6, 306)], dark(skin, 0.55), 8)
    a.line(pts_of('M 226 336 Q 256 318 286 336'), OUT, 11)
    # beanie
    bea = shp('M 130 236 Q 126 92 256 86 Q 386 92 382 236 Z')
    a.part(bea, '#16c2c8')
    for y0 in (120, 168):
        st = bea.intersection(box(0, y0, 512, y0 + 22))
        a.fill(st, '#ffffff')
    a.outline(bea)
    cuff = rrect(118, 206, 394, 252, 20)
    a.part(cuff, '#0f96a8')
    for x in range(140, 380, 22):
        a.line([(x, 214), (x, 244)], dark('#0f96a8', 0.4), 7)
    a.outline(cuff)
    pom = U(*[circ(CX + 34 * math.cos(t * 1.047), 66 + 30 * math.sin(t * 1.047), 26) for t in range(6)], circ(CX, 66, 36))
    a.part(pom, '#fff4c2')

def c_swipe(a):
    # raccoon in a grey hoodie, bandit mask, sly grin
    fur = '#9aa3b8'
    torso(a, '#ff6a2a', wide=200)
    hood = shp('M 104 420 Q 86 180 256 140 Q 426 180 408 420 Q 256 460 104 420 Z')
    a.part(hood, '#ff8a3d')
    for s in (-1, 1):
        ear = poly([(CX + s * 70, 150), (CX + s * 136, 96), (CX + s * 130, 190)]).buffer(14)
        a.part(ear, fur)
        a.fill(poly([(CX + s * 96, 160), (CX + s * 126, 120), (CX + s * 122, 176)]).buffer(4), '#4a4f66')
    h = shp('M 126 270 Q 130 170 256 164 Q 382 170 386 270 Q 380 330 300 370 L 256 384 L 212 370 Q 132 330 126 270 Z')
    a.part(h, fur)
    a.fill(shp('M 256 170 Q 240 200 256 232 Q 272 200 256 170 Z'), '#5c6078')
    mask = shp('M 138 256 Q 150 214 212 222 Q 244 226 256 246 Q 268 226 300 222 Q 362 214 374 256 Q 372 300 320 296 Q 280 292 256 276 Q 232 292 192 296 Q 140 300 138 256 Z')
    a.part(mask, '#2f3350', w=12)
    cheek = U(ell(CX - 40, 330, 56, 36), ell(CX + 40, 330, 56, 36))
    a.part(cheek.intersection(h.buffer(-4)), '#f2f4fa', w=11)
    eye(a, CX - 56, 258, 22, 24, px=8, py=2, mood='sly', side=-1)
    eye(a, CX + 56, 258, 22, 24, px=8, py=2, mood='sly', side=1)
    a.part(ell(CX, 306, 22, 14), '#2f3350', w=10)
    a.line(pts_of('M 214 334 Q 256 360 302 326'), OUT, 11)
    fang(a, CX + 26, 338, 12)
    # hood rim over head edges
    rim = shp('M 104 420 Q 86 180 256 140 Q 426 180 408 420 L 380 420 Q 396 206 256 178 Q 116 206 132 420 Z')
    a.part(rim.difference(h), '#e0621f', w=0)
    a.line([(214, 420), (210, 476)], '#ffffff', 9); a.line([(298, 420), (302, 476)], '#ffffff', 9)

def c_spike(a):
    # punk kid, tall green mohawk, ear studs, black jacket, smirk
    skin = SKIN[3]
    torso(a, '#262a44', wide=196, shade='#161a30')
    for s in (-1, 1):
        lap = poly([(CX + s * 40, 396), (CX + s * 120, 388), (CX + s * 70, 470)])
        a.part(lap, '#3c4266')
    a.part(shp('M 216 396 L 296 396 L 256 446 Z'), '#ff2f7a')
    neck(a, skin, y1=404)
    for s in (-1, 1):
        a.fill(circ(CX + s * 70, 432, 7), '#d5dbe8')
    mh = shp('M 212 180 L 150 70 L 222 104 L 214 20 L 256 70 L 298 20 L 290 104 L 362 70 L 300 180 Z').buffer(8)
    a.part(mh, '#39e65a')
    ears(a, skin, y=264, dx=112, r=24)
    for s in (-1, 1):
        a.part(circ(CX + s * 120, 290, 8), '#ffd23f', w=7)
    h = head(a, skin, cy=256, rx=112, ry=114)
    a.fill(h.intersection(box(200, 130, 312, 150)).intersection(ell(CX, 150, 56, 14)), '#2aa047')
    # side shave
    eye(a, CX - 42, 262, 24, 28, px=6, py=2, mood='angry', side=-1, iris='#ff8a1e')
    eye(a, CX + 42, 262, 24, 28, px=6, py=2, mood='flat', side=1, iris='#ff8a1e')
    brows(a, 224, dx=44, w=46, h=15, ang=10)
    a.line([(CX - 2, 290), (CX + 8, 300), (CX - 4, 304)], dark(skin, 0.5), 8)
    mouth_smirk(a, CX + 6, 330, 60, 16)
    a.line([(CX + 60, 232), (CX + 78, 250)], '#ffffff', 7)

def c_clank(a):
    # trash-can robot, tilted lid hat, one big lens eye, dented ribs
    metal = '#76c893'
    torso(a, '#3d5a80', wide=172)
    a.part(rrect(220, 340, 292, 410, 8), '#2c4466')
    can = poly([(146, 160), (366, 160), (350, 376), (162, 376)]).buffer(10)
    a.part(can, metal)
    for y in (206, 252, 298, 344):
        a.line([(158, y), (354, y - 4)], dark(metal, 0.4), 9)
    a.fill(circ(340, 320, 22).intersection(can), dark(metal, 0.2))
    a.outline(can)
    lid = rot(U(ell(CX, 146, 132, 30), rrect(CX - 30, 96, CX + 30, 124, 12)), -12, (CX, 150))
    a.part(lid, '#a7e8bd')
    a.part(rot(rrect(CX - 40, 92, CX + 40, 112, 10), -12, (CX, 150)), '#5aa878', w=12)
    lens = circ(CX + 4, 262, 64)
    a.part(lens, '#2e3a5c')
    a.part(circ(CX + 4, 262, 44), '#ffb020', '#ff7a00', w=12)
    a.fill(circ(CX + 12, 268, 20), OUT)
    a.fill(circ(CX - 10, 246, 11), '#ffffff')
    a.part(circ(CX - 96, 330, 12), '#ff4560', w=8); a.part(circ(CX - 66, 336, 8), '#ffd23f', w=7)
    for s in (-1, 1):
        a.part(rrect(CX + s * 128 - 14, 240, CX + s * 128 + 14, 290, 8), '#3d5a80', w=12)

def c_puff(a):
    # chubby hamster, stuffed cheeks, red sweatband, buck teeth
    fur = '#f4b35a'
    torso(a, '#ff4d6d', wide=200)
    a.part(shp('M 200 394 L 312 394 L 256 450 Z'), '#ffffff')
    for s in (-1, 1):
        a.part(circ(CX + s * 104, 142, 36), fur)
        a.fill(circ(CX + s * 104, 146, 18), '#ff9fb2')
    h = U(ell(CX, 260, 150, 126), ell(CX - 96, 304, 80, 74), ell(CX + 96, 304, 80, 74))
    a.part(h, fur)
    face = U(ell(CX, 306, 104, 76), ell(CX - 80, 316, 60, 52), ell(CX + 80, 316, 60, 52))
    a.part(face.intersection(h.buffer(-6)), '#fff1dc', w=0)
    band = shp('M 112 200 Q 256 120 400 200 L 404 234 Q 256 158 108 234 Z')
    a.part(band, '#e8283c')
    a.line([(240, 168), (272, 166)], '#ffffff', 10)
    eye(a, CX - 52, 256, 20, 24, px=4, py=2, mood='angry', side=-1)
    eye(a, CX + 52, 256, 20, 24, px=4, py=2, mood='angry', side=1)
    blush(a, CX - 110, 306, 24, 14); blush(a, CX + 110, 306, 24, 14)
    a.part(ell(CX, 290, 16, 11), '#ff6f91', w=10)
    a.line(pts_of('M 226 308 Q 240 320 256 306 Q 272 320 286 308'), OUT, 10)
    t = U(rrect(238, 310, 255, 336, 4), rrect(257, 310, 274, 336, 4))
    a.part(t, '#ffffff', w=8, flat=True)

CHARS.update({'НачалВоин_5': c_chomp, 'НачалВоин_6': c_croak, 'НачалВоин_7': c_snowball, 'НачалВоин_8': c_swipe,
              'НачалВоин_9': c_spike, 'НачалВоин_10': c_clank, 'НачалВоин_11': c_puff})
