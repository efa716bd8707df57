# Tiny SVG builder for the interface pictures (nanosvg-safe subset).
import math

O = "#0b1238"          # outline
PANEL = "#24357f"
PANEL_D = "#101a4a"
YEL = "#ffc928"; YEL_D = "#e0a800"; YEL_T = "#3b2500"
CYAN = "#2fc8ff"; GOLD = "#ffd54a"; GEM = "#3ef2b0"; TOK = "#ff8a2b"
STAR = "#b88cff"; TROPHY = "#ffb400"
WHITE = "#ffffff"


def f(x):
    s = ("%.1f" % x)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def L(c, t=0.4):
    return mix(c, WHITE, t)


def D(c, t=0.3):
    return mix(c, "#1a0f3a", t)


def pts(p):
    return " ".join("%s %s" % (f(x), f(y)) for x, y in p)


def poly(p):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p) + " Z"


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r), f(y + h),
        f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def circ(cx, cy, r):
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def ell(cx, cy, rx, ry):
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy))


def starpts(cx, cy, R, r, n, rot=-90):
    p = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return p


def star(cx, cy, R, r=None, n=5, rot=-90):
    return poly(starpts(cx, cy, R, r if r is not None else R * 0.5, n, rot))


def rot(p, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in p]


def rays_pts(cx, cy, r0, r1, n, width_frac=0.5, rot0=-90):
    out = []
    step = 360.0 / n
    for i in range(n):
        a0 = math.radians(rot0 + i * step - step * width_frac / 2)
        a1 = math.radians(rot0 + i * step + step * width_frac / 2)
        out.append([(cx + r0 * math.cos(a0), cy + r0 * math.sin(a0)),
                    (cx + r1 * math.cos(a0), cy + r1 * math.sin(a0)),
                    (cx + r1 * math.cos(a1), cy + r1 * math.sin(a1)),
                    (cx + r0 * math.cos(a1), cy + r0 * math.sin(a1))])
    return out


def rrect_poly(x, y, w, h, r, seg=6):
    p = []
    for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(seg + 1):
            a = math.radians(a0 + 90.0 * k / seg)
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def clip(subject, clipper):
    """Sutherland-Hodgman; clipper convex, clockwise on screen (y down)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def inter(p1, p2, a, b):
        x1, y1 = p1; x2, y2 = p2; x3, y3 = a; x4, y4 = b
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return p2
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    n = len(clipper)
    for i in range(n):
        a, b = clipper[i], clipper[(i + 1) % n]
        inp = out
        out = []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(inter(s, e, a, b))
            s = e
    return out


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0
        self.cache = {}

    def _id(self):
        self.n += 1
        return "g%d" % self.n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ("l", tuple(stops), x1, y1, x2, y2, user)
        if key in self.cache:
            return self.cache[key]
        i = self._id()
        if user:
            a = 'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % (f(x1), f(y1), f(x2), f(y2))
        else:
            a = 'x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%"' % (f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100))
        st = "".join(self._stop(s) for s in stops)
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (i, a, st))
        self.cache[key] = "url(#%s)" % i
        return self.cache[key]

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        key = ("r", tuple(stops), cx, cy, r, fx, fy)
        if key in self.cache:
            return self.cache[key]
        i = self._id()
        a = 'gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"' % (f(cx), f(cy), f(r))
        if fx is not None:
            a += ' fx="%s" fy="%s"' % (f(fx), f(fy))
        st = "".join(self._stop(s) for s in stops)
        self.defs.append('<radialGradient id="%s" %s>%s</radialGradient>' % (i, a, st))
        self.cache[key] = "url(#%s)" % i
        return self.cache[key]

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        r = '<stop offset="%s" stop-color="%s"' % (f(off * 100) + "%", col)
        if op != 1:
            r += ' stop-opacity="%s"' % ("%.2f" % op).rstrip("0").rstrip(".")
        return r + "/>"

    def tone(self, base, light=None, shadow=None, a=0.34, b=0.7, diag=False):
        """Hard-stop two-tone shading: light on top, shadow at the bottom."""
        light = light or L(base, 0.38)
        shadow = shadow or D(base, 0.28)
        st = [(0, light), (a, light), (a + 0.004, base), (b, base), (b + 0.004, shadow), (1, shadow)]
        if diag:
            return self.lin(st, 0.15, 0, 0.85, 1)
        return self.lin(st)

    def smooth(self, top, bottom, diag=False):
        if diag:
            return self.lin([(0, top), (1, bottom)], 0, 0, 1, 1)
        return self.lin([(0, top), (1, bottom)])

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", stroke=None, sw=0, op=None, extra=""):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
        if op is not None:
            a += ' opacity="%s"' % ("%.2f" % op).rstrip("0").rstrip(".")
        if extra:
            a += " " + extra
        self.body.append(a + "/>")

    def shape(self, d, fill, sw=7, stroke=O, op=None, extra=""):
        self.path(d, fill, stroke if sw else None, sw, op, extra)

    def line(self, p, color, w, op=None):
        d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in p)
        self.path(d, "none", color, w, op)

    def fatline(self, d, color, w, sw=7, light=None):
        """A thick stroked path with a dark outline (double stroke)."""
        self.path(d, "none", O, w + 2 * sw)
        self.path(d, "none", color, w)
        if light:
            self.path(d, "none", light, max(3, w * 0.3), extra='transform="translate(-%s -%s)"' % (f(w * 0.15), f(w * 0.15)))

    def group(self, transform, op=None):
        a = '<g transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % ("%.2f" % op).rstrip("0").rstrip(".")
        self.body.append(a + ">")

    def end(self):
        self.body.append("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h)
                + ("<defs>" + "".join(self.defs) + "</defs>" if self.defs else "")
                + "".join(self.body) + "</svg>\n")
