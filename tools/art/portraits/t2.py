from lib import *
from t1 import SKIN, neck, ears, head

def c_rascal(a):
    # red fox, purple headband with flying tails, wink and smirk
    fur = '#ff6a1f'
    torso(a, '#23305c', wide=190)
    a.part(shp('M 150 392 L 256 470 L 362 392 L 320 392 L 256 440 L 192 392 Z'), '#3b4f8c')
    # headband tails flying right
    for i, (y, ln) in enumerate(((170, 150), (196, 120))):
        t = shp('M 360 %g Q 420 %g %g %g Q 440 %g 366 %g Z' % (y - 10, y - 40, 360 + ln, y - 30 + i * 20, y + 10, y + 14))
        a.part(t, '#a040ff')
    for s in (-1, 1):
        e = poly([(CX + s * 40, 170), (CX + s * 128, 30), (CX + s * 140, 200)]).buffer(8)
        a.part(e, fur)
        a.fill(poly([(CX + s * 72, 162), (CX + s * 124, 66), (CX + s * 126, 170)]).buffer(2), '#3a1c2e')
    h = shp('M 116 232 Q 130 150 256 146 Q 382 150 396 232 Q 404 300 360 330 L 256 392 L 152 330 Q 108 300 116 232 Z')
    a.part(h, fur)
    cheeks = shp('M 120 262 Q 180 300 228 292 Q 246 300 256 312 Q 266 300 284 292 Q 332 300 392 262 Q 388 312 350 336 L 256 392 L 162 336 Q 124 312 120 262 Z')
    a.part(cheeks, '#fff2e2', w=12)
    band = shp('M 118 196 Q 256 150 394 196 L 392 226 Q 256 184 120 226 Z')
    a.part(band, '#a040ff')
    a.part(circ(CX, 190, 14), '#ffd23f', w=9)
    eye(a, CX - 56, 252, 22, 26, px=6, py=2, mood='sly', side=-1, iris='#ffcf2e')
    eye(a, CX + 56, 254, 24, 26, mood='happy')
    a.part(ell(CX, 338, 20, 13), OUT, w=8)
    shine(a, CX - 7, 334, 5)
    mouth_smirk(a, CX + 8, 360, 48, 12)

def c_hook(a):
    # boxer girl, big afro puff, red headguard, blue mouthguard, gloves up
    skin = SKIN[3]
    torso(a, '#ffcc1f', wide=178)
    neck(a, skin, y1=400)
    afro = U(*[circ(CX + 150 * math.cos(math.radians(t)), 200 + 128 * math.sin(math.radians(t)), 52) for t in range(0, 360, 30)], ell(CX, 200, 160, 140))
    a.part(afro, '#3a1f14', '#26140d')
    h = head(a, skin, cy=262, rx=108, ry=108)
    guard = shp('M 136 300 Q 112 180 256 134 Q 400 180 376 300 L 340 300 Q 348 232 320 214 Q 256 196 192 214 Q 164 232 172 300 Z')
    a.part(guard, '#ff2f4e')
    a.part(rrect(196, 140, 316, 178, 16), '#ff6680', w=12)
    for s in (-1, 1):
        a.part(rrect(CX + s * 118 - 22, 240, CX + s * 118 + 22, 316, 18), '#d81d3c', w=12)
    eye(a, CX - 40, 262, 22, 26, px=4, py=2, mood='angry', side=-1)
    eye(a, CX + 40, 262, 22, 26, px=4, py=2, mood='angry', side=1)
    brows(a, 228, dx=42, w=44, h=14, ang=16)
    a.line([(CX - 4, 288), (CX + 6, 298)], dark(skin, 0.5), 8)
    mg = shp('M 214 318 Q 256 310 298 318 Q 296 346 256 348 Q 216 346 214 318 Z')
    a.part(mg, '#3fb8ff', w=11)
    a.line([(226, 326), (286, 326)], '#ffffff', 7)
    for s in (-1, 1):
        gl = U(ell(CX + s * 160, 440, 74, 66), rrect(CX + s * 160 - 56, 470, CX + s * 160 + 56, 540, 20))
        a.part(gl, '#ff2f4e')
        a.line(pts_of('M %g 426 Q %g 460 %g 470' % (CX + s * 118, CX + s * 140, CX + s * 180)), dark('#ff2f4e', 0.5), 9)
        a.part(rrect(CX + s * 160 - 60, 494, CX + s * 160 + 60, 520, 8), '#ffffff', w=12)

def c_ace(a):
    # stubborn goat kid, curled horns, tuft beard, brass bell
    fur = '#f3ecff'
    torso(a, '#2fbf71', wide=186)
    a.part(rrect(170, 384, 342, 414, 14), '#7a3cff')
    a.part(circ(CX, 440, 28), '#ffc21a')
    a.fill(rrect(CX - 16, 440, CX + 16, 452, 5), OUT)
    for s in (-1, 1):
        horn = shp('M %g 170 Q %g 40 %g 70 Q %g 100 %g 170 Q %g 180 %g 140 Q %g 120 %g 90 Q %g 110 %g 196 Z' % (
            CX + s * 50, CX + s * 150, CX + s * 200, CX + s * 236, CX + s * 190, CX + s * 160, CX + s * 178, CX + s * 190, CX + s * 150, CX + s * 110, CX + s * 100))
        a.part(horn.buffer(4), '#c98a4b')
        for k in range(3):
            a.line([(CX + s * (120 + 24 * k), 88 + 8 * k), (CX + s * (128 + 24 * k), 112 + 6 * k)], dark('#c98a4b', 0.5), 7)
        ear = rot(ell(CX + s * 150, 232, 46, 20), s * 20, (CX + s * 150, 232))
        a.part(ear, fur)
        a.fill(rot(ell(CX + s * 150, 234, 28, 9), s * 20, (CX + s * 150, 234)), '#ffaac4')
    h = shp('M 150 210 Q 160 140 256 140 Q 352 140 362 210 Q 370 300 318 350 Q 290 376 256 376 Q 222 376 194 350 Q 142 300 150 210 Z')
    a.part(h, fur, '#c8bde8')
    beard = shp('M 226 360 Q 256 372 286 360 Q 282 420 256 440 Q 230 420 226 360 Z')
    a.part(beard, '#e1d8fa')
    tuft = shp('M 210 158 Q 230 110 256 136 Q 272 104 300 150 Q 256 170 210 158 Z')
    a.part(tuft, '#e1d8fa')
    for s in (-1, 1):
        x = CX + s * 50
        g = ell(x, 238, 26, 26).difference(box(x - 40, 200, x + 40, 226))
        a.fill(g, '#ffe066'); a.fill(rrect(x - 14, 240, x + 14, 252, 5).intersection(g), OUT)
        a.outline(g, OUT, 11)
    brows(a, 220, dx=50, w=48, h=14, ang=14)
    a.part(ell(CX, 316, 48, 30), '#d8cdf4', w=11)
    a.line([(CX - 22, 306), (CX - 10, 316)], OUT, 8); a.line([(CX + 22, 306), (CX + 10, 316)], OUT, 8)
    a.line([(CX - 22, 350), (CX + 22, 346)], OUT, 10)

def c_tailspin(a):
    # aviator kid, leather flap cap, big goggles up, flying scarf
    skin = SKIN[1]
    torso(a, '#8a4b2a', wide=196)
    a.part(shp('M 140 400 Q 256 470 372 400 L 372 440 Q 256 500 140 440 Z'), '#c98a4b')
    scarf = U(rrect(150, 360, 362, 412, 26), shp('M 330 370 Q 430 330 500 360 Q 470 380 500 410 Q 420 420 350 410 Z'))
    a.part(scarf, '#ffffff', '#c9d4f0')
    neck(a, skin, y0=330, y1=372)
    h = head(a, skin, cy=256, rx=114, ry=112)
    cap = shp('M 130 270 Q 120 120 256 116 Q 392 120 382 270 L 382 340 Q 360 350 350 330 L 350 250 Q 330 180 256 176 Q 182 180 162 250 L 162 330 Q 152 350 130 340 Z')
    a.part(cap, '#a05a2c')
    a.line(pts_of('M 256 120 Q 256 150 256 176'), dark('#a05a2c', 0.5), 8)
    a.part(rrect(136, 160, 376, 190, 12), '#6b3a1f', w=12)
    for s in (-1, 1):
        lens = circ(CX + s * 54, 150, 42)
        a.part(lens, '#ffd84a', w=14)
        g = circ(CX + s * 54, 150, 28)
        a.fill(g, '#5fd1ff'); a.fill(g.intersection(mv(g, 14, 14)), '#9ae6ff')
        a.outline(g, OUT, 10)
        a.fill(ell(CX + s * 54 - 8, 140, 8, 6), '#ffffff')
    for x, y in [(-70, 300), (-84, 310), (-60, 314), (70, 300), (84, 310), (60, 314)]:
        a.fill(circ(CX + x, y, 5), '#b8653a')
    eye(a, CX - 42, 262, 22, 28, px=3, py=1)
    eye(a, CX + 42, 262, 22, 28, px=3, py=1)
    brows(a, 226, dx=44, w=40, h=13, ang=-10)
    a.line([(CX - 2, 286), (CX + 8, 296)], dark(skin, 0.5), 8)
    mouth_grin(a, CX, 320, 84, 28)

CHARS = {'РедкийВоин_1': c_rascal, 'РедкийВоин_2': c_hook, 'РедкийВоин_3': c_ace, 'РедкийВоин_4': c_tailspin}
