import math, re
from shapely.geometry import Point, Polygon, MultiPolygon, LineString, GeometryCollection, box
from shapely import affinity
from shapely.ops import unary_union

OUT = '#0b1238'
SW = 16
CX = 256


def rgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc([a[i] + (b[i] - a[i]) * t for i in range(3)])


def dark(h, t=0.32):
    return mix(h, '#2a1660', t)


def light(h, t=0.35):
    return mix(h, '#ffffff', t)


# ---------------------------------------------------------------- geometry
def circ(x, y, r):
    return Point(x, y).buffer(r, resolution=48)


def ell(x, y, rx, ry, rot=0):
    g = affinity.scale(Point(0, 0).buffer(1, resolution=48), rx, ry)
    if rot:
        g = affinity.rotate(g, rot, origin=(0, 0))
    return affinity.translate(g, x, y)


def poly(pts):
    g = Polygon(pts)
    if not g.is_valid:
        g = g.buffer(0)
    return g


def rpoly(pts, r):
    """polygon with rounded convex corners"""
    return poly(pts).buffer(-r, join_style=1).buffer(r, join_style=1, resolution=16)


def rrect(x0, y0, x1, y1, r):
    return box(x0, y0, x1, y1).buffer(-r, join_style=2).buffer(r, resolution=16)


def _bez(p0, p1, p2, p3, n=18):
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def pts_of(d):
    """sample an absolute path (M L C Q Z) into a point list"""
    toks = re.findall(r'[MLCQZ]|-?\d*\.?\d+', d)
    pts = []
    i = 0
    cmd = None
    cur = (0, 0)
    while i < len(toks):
        t = toks[i]
        if t in 'MLCQZ':
            cmd = t
            i += 1
            if cmd == 'Z':
                continue
        nums = lambda k: [float(v) for v in toks[i:i + k]]
        if cmd in 'ML':
            x, y = nums(2); i += 2
            cur = (x, y); pts.append(cur)
        elif cmd == 'C':
            a = nums(6); i += 6
            pts += _bez(cur, (a[0], a[1]), (a[2], a[3]), (a[4], a[5]))
            cur = (a[4], a[5])
        elif cmd == 'Q':
            a = nums(4); i += 4
            c1 = (cur[0] + 2 / 3 * (a[0] - cur[0]), cur[1] + 2 / 3 * (a[1] - cur[1]))
            c2 = (a[2] + 2 / 3 * (a[0] - a[2]), a[3] + 2 / 3 * (a[1] - a[3]))
            pts += _bez(cur, c1, c2, (a[2], a[3]))
            cur = (a[2], a[3])
        else:
            i += 1
    return pts


def shp(d):
    return poly(pts_of(d))


def mir(g, cx=CX):
    return affinity.scale(g, -1, 1, origin=(cx, 0))


def sym(g, cx=CX):
    return unary_union([g, mir(g, cx)])


def mirpts(pts, cx=CX):
    return [(2 * cx - x, y) for x, y in pts]


def U(*gs):
    return unary_union([g for g in gs if g is not None])


def mv(g, dx, dy):
    return affinity.translate(g, dx, dy)


def rot(g, a, o='center'):
    return affinity.rotate(g, a, origin=o)


def scl(g, sx, sy=None, o='center'):
    return affinity.scale(g, sx, sy if sy is not None else sx, origin=o)


def star(x, y, r1, r2, n=5, a0=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(a0 + i * 180 / n)
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    return poly(pts)


def polys(g):
    if g is None or g.is_empty:
        return []
    if isinstance(g, Polygon):
        return [g]
    if isinstance(g, (MultiPolygon, GeometryCollection)):
        out = []
        for p in g.geoms:
            out += polys(p)
        return out
    return []


K = [1.0]
BOUNDS = [None]


def T(x, y):
    k = K[0]
    return (CX + (x - CX) * k, 540 + (y - 540) * k)


def track(b, pad=0):
    if not b or b[0] != b[0]:
        return
    b = (b[0] - pad, b[1] - pad, b[2] + pad, b[3] + pad)
    o = BOUNDS[0]
    BOUNDS[0] = b if o is None else (min(o[0], b[0]), min(o[1], b[1]), max(o[2], b[2]), max(o[3], b[3]))


def dpath(g):
    parts = []
    for p in polys(g):
        p = p.simplify(0.25)
        if p.area < 2:
            continue
        for ring in [p.exterior] + list(p.interiors):
            c = list(ring.coords)[:-1]
            if len(c) < 3:
                continue
            parts.append('M' + ' '.join('%.1f %.1f' % T(*xy) for xy in c) + 'Z')
    return ''.join(parts)


def dline(pts):
    return 'M' + ' '.join('%.1f %.1f' % T(*xy) for xy in pts)


# ---------------------------------------------------------------- art
class Art:
    def __init__(self):
        self.defs = []
        self.body = []
        self.gid = 0

    def lgrad(self, x1, y1, x2, y2, stops):
        self.gid += 1
        gid = 'g%d' % self.gid
        s = ''.join('<stop offset="%.3f" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
                         % ((gid,) + T(x1, y1) + T(x2, y2) + (s,)))
        return 'url(#%s)' % gid

    def rgrad(self, cx, cy, r, stops):
        self.gid += 1
        gid = 'g%d' % self.gid
        s = ''.join('<stop offset="%.3f" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s</radialGradient>'
                         % ((gid,) + T(cx, cy) + (r * K[0], s)))
        return 'url(#%s)' % gid

    def fill(self, g, color, op=None):
        if not g.is_empty:
            track(g.bounds)
        d = dpath(g)
        if d:
            o = '' if op is None else ' fill-opacity="%g"' % op
            self.body.append('<path d="%s" fill="%s" fill-rule="evenodd"%s/>' % (d, color, o))

    def outline(self, g, oc=OUT, w=SW):
        if not g.is_empty:
            track(g.bounds, w / 2)
        d = dpath(g)
        if d:
            self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, oc, w))

    def line(self, pts, color=OUT, w=12, cap='round', fill='none'):
        if isinstance(pts, str):
            pts = pts_of(pts)
        track((min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts)), w / 2)
        self.body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linecap="%s" stroke-linejoin="round"/>'
                         % (dline(pts), fill, color, w, cap))

    def part(self, g, base, shade=None, oc=OUT, w=SW, off=None, flat=False, shadow=None):
        """flat fill + one shadow tone (lower right) + thick outline"""
        if g.is_empty:
            return
        if shade is None:
            shade = dark(base) if not base.startswith('url') else OUT
        if flat:
            self.fill(g, base)
        elif base.startswith('url'):
            self.fill(g, base)
            if off is None:
                R = math.sqrt(g.area / math.pi)
                off = (0.2 * R + 7, 0.15 * R + 7)
            lit = g.intersection(mv(g, -off[0], -off[1]))
            self.fill(g.difference(lit), shade if shade and not shade == OUT else '#2a1660', 0.32)
        else:
            self.fill(g, shade)
            if shadow is not None:
                lit = g.difference(shadow)
            else:
                if off is None:
                    R = math.sqrt(g.area / math.pi)
                    off = (0.2 * R + 7, 0.15 * R + 7)
                lit = g.intersection(mv(g, -off[0], -off[1]))
            self.fill(lit, base)
        if w:
            self.outline(g, oc, w)

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
                + ('<defs>' + ''.join(self.defs) + '</defs>' if self.defs else '')
                + ''.join(self.body) + '</svg>\n')


# ---------------------------------------------------------------- common bits
def shine(a, x, y, r=9, c='#ffffff'):
    a.fill(circ(x, y, r), c)


def eye(a, x, y, rx=24, ry=30, px=4, py=2, pr=None, mood='normal', tilt=0, iris=None, side=1, lid=None):
    """side: +1 for the character's left (viewer's right), -1 for the other"""
    pr = pr or min(rx, ry) * 0.55
    if mood == 'happy':
        a.line([(x - rx, y + 6), (x, y - ry * 0.55), (x + rx, y + 6)], OUT, 12)
        return
    if mood == 'closed':
        a.line([(x - rx, y - 2), (x, y + ry * 0.35), (x + rx, y - 2)], OUT, 12)
        return
    g = ell(x, y, rx, ry, tilt)
    if mood == 'angry':
        # inner corner pressed down
        cut = poly([(x - rx * 2 * side, y - ry * 1.6), (x + rx * 2 * side, y - ry * 1.6),
                    (x + rx * 2 * side, y - ry * 0.05), (x - rx * 2 * side, y - ry * 0.75)])
        if side < 0:
            cut = poly([(x - rx * 2, y - ry * 1.6), (x + rx * 2, y - ry * 1.6), (x + rx * 2, y - ry * 0.05), (x - rx * 2, y - ry * 0.75)])
        else:
            cut = poly([(x + rx * 2, y - ry * 1.6), (x - rx * 2, y - ry * 1.6), (x - rx * 2, y - ry * 0.05), (x + rx * 2, y - ry * 0.75)])
        g = g.difference(cut)
    elif mood == 'sly':
        g = g.difference(box(x - rx * 2, y - ry * 2, x + rx * 2, y - ry * 0.15))
    elif mood == 'flat':
        g = g.difference(box(x - rx * 2, y - ry * 2, x + rx * 2, y - ry * 0.45))
    a.fill(g, '#ffffff')
    pup = circ(x + px, y + py, pr).intersection(g.buffer(-2))
    if iris:
        irr = circ(x + px, y + py, pr * 1.35).intersection(g.buffer(-2))
        a.fill(irr, iris)
        pup = circ(x + px, y + py, pr * 0.72).intersection(g.buffer(-2))
    a.fill(pup, OUT)
    sh = circ(x + px - pr * 0.35, y + py - pr * 0.4, max(4.5, pr * 0.32)).intersection(g)
    a.fill(sh, '#ffffff')
    if lid:
        a.fill(g.intersection(box(x - rx * 2, y - ry * 2, x + rx * 2, y - ry + lid)), lid_color_default)
    a.outline(g, OUT, 11)


lid_color_default = '#000000'


def brow(a, x, y, w=46, h=13, ang=0, c=OUT):
    g = rot(rpoly([(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2), (x - w / 2, y + h / 2)], h / 2.2), ang)
    a.fill(g, c)


def brows(a, y, dx=52, w=48, h=14, ang=14, c=OUT, cx=CX):
    """ang>0 = angry (inner ends down)"""
    brow(a, cx - dx, y, w, h, ang, c)
    brow(a, cx + dx, y, w, h, -ang, c)


def mouth_grin(a, x, y, w=70, h=34, teeth=True, gap=False, tongue=True, inner='#7a1533', ang=0):
    g = shp('M %g %g Q %g %g %g %g Q %g %g %g %g Z' % (x - w / 2, y, x, y + 2, x + w / 2, y, x, y + h * 2, x - w / 2, y))
    g = rot(g, ang, (x, y))
    a.fill(g, inner)
    if tongue:
        a.fill(ell(x + 4, y + h * 0.95, w * 0.26, h * 0.42).intersection(g), '#ff5d7a')
    if teeth:
        t = g.intersection(rot(box(x - w, y - 10, x + w, y + h * 0.36), ang, (x, y)))
        if gap:
            t = t.difference(box(x - 4, y - 20, x + 5, y + h))
        a.fill(t, '#ffffff')
    a.outline(g, OUT, 11)


def mouth_smirk(a, x, y, w=50, up=12, side=1):
    a.line([(x - w / 2 * side, y), (x, y + 6), (x + w / 2 * side, y - up)], OUT, 11)


def mouth_open(a, x, y, rx=22, ry=20, inner='#7a1533'):
    g = ell(x, y, rx, ry)
    a.fill(g, inner)
    a.fill(ell(x, y + ry * 0.55, rx * 0.7, ry * 0.45).intersection(g), '#ff5d7a')
    a.outline(g, OUT, 11)


def mouth_teeth(a, x, y, w=64, h=24, n=4):
    g = rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, h / 2.4)
    a.fill(g, '#ffffff')
    a.line([(x - w / 2 + 6, y), (x + w / 2 - 6, y)], OUT, 7)
    for i in range(1, n):
        xx = x - w / 2 + w * i / n
        a.line([(xx, y - h / 2 + 3), (xx, y + h / 2 - 3)], OUT, 6)
    a.outline(g, OUT, 11)


def mouth_line(a, x, y, w=44, curve=-6):
    a.line([(x - w / 2, y), (x, y + curve), (x + w / 2, y)], OUT, 11)


def mouth_smile(a, x, y, w=56, d=16):
    a.line(pts_of('M %g %g Q %g %g %g %g' % (x - w / 2, y, x, y + d * 2, x + w / 2, y)), OUT, 11)


def fang(a, x, y, s=12, c='#ffffff'):
    g = poly([(x - s / 2, y - 2), (x + s / 2, y - 2), (x, y + s * 1.1)])
    a.fill(g, c)
    a.outline(g, OUT, 6)


def blush(a, x, y, rx=18, ry=10, c='#ff7fa0'):
    a.fill(ell(x, y, rx, ry), c, 0.7)


def sparkle(a, x, y, r, c='#ffffff', w=8):
    g = star(x, y, r, r * 0.28, 4)
    a.part(g, c, w=w, flat=True)


def torso(a, color, top=392, wide=190, neck=None, shade=None, collar=None):
    g = shp('M %g 540 L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g L %g 540 Z' %
            (CX - wide - 30, CX - wide, top + 70, CX - wide + 6, top, CX - wide + 70, top - 8,
             CX + wide - 70, top - 8, CX + wide - 6, top, CX + wide, top + 70, CX + wide + 30))
    a.part(g, color, shade)
    return g


def write(path, art):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(art.svg())
