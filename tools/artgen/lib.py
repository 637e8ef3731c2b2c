"""Small SVG writing helpers shared by the world/interface art generators."""
import math, os, random

# The art folder of the checkout this tool lives in.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'art')
OUT = '#1b1424'      # outline
INK = '#2a1f3a'      # ink shadow
PARCH = '#fff4e0'
BONE = '#e8dcc0'
REG = []             # (name, w, h, note)


def f(v):
    """Compact number formatting."""
    if isinstance(v, float):
        s = f'{v:.1f}'
        if s.endswith('.0'):
            s = s[:-2]
        return '0' if s == '-0' else s
    return str(v)


def doc(w, h, body, defs=''):
    d = f'<defs>\n{defs}\n</defs>\n' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n')


def save(name, w, h, body, defs='', note=''):
    path = os.path.join(ROOT, name + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write(doc(w, h, body, defs))
    REG.append((name, w, h, note))


def attrs(fill=None, stroke=OUT, sw=3, op=None, extra=''):
    a = []
    if fill is not None:
        a.append(f'fill="{fill}"')
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"')
    if op is not None:
        a.append(f'opacity="{f(op)}"')
    if extra:
        a.append(extra)
    return ' '.join(a)


def path(d, fill='none', stroke=OUT, sw=3, op=None, extra=''):
    return f'<path d="{d}" {attrs(fill, stroke, sw, op, extra)}/>'


def pts(points):
    return ' '.join(f'{f(x)},{f(y)}' for x, y in points)


def poly_d(points, closed=True):
    d = 'M' + ' L'.join(f'{f(float(x))},{f(float(y))}' for x, y in points)
    return d + (' Z' if closed else '')


def poly(points, fill='none', stroke=OUT, sw=3, op=None, closed=True, extra=''):
    return path(poly_d(points, closed), fill, stroke, sw, op, extra)


def smooth_d(points, closed=True, tension=1.0):
    """Catmull-Rom spline through points as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    P = [(float(x), float(y)) for x, y in points]
    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]
    d = f'M{f(P[0][0])},{f(P[0][1])}'
    segs = n if closed else n - 1
    t = tension / 6.0
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += f' C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}'
    return d + (' Z' if closed else '')


def blob(points, fill='none', stroke=OUT, sw=3, op=None, closed=True, extra=''):
    return path(smooth_d(points, closed), fill, stroke, sw, op, extra)


def circle(cx, cy, r, fill='none', stroke=OUT, sw=3, op=None, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(fill, stroke, sw, op, extra)}/>'


def ellipse(cx, cy, rx, ry, fill='none', stroke=OUT, sw=3, op=None, extra=''):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'{attrs(fill, stroke, sw, op, extra)}/>')


def rect(x, y, w, h, rx=0, fill='none', stroke=OUT, sw=3, op=None, extra=''):
    r = f' rx="{f(rx)}"' if rx else ''
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} '
            f'{attrs(fill, stroke, sw, op, extra)}/>')


def g(children, transform=None, op=None, extra=''):
    a = ''
    if transform:
        a += f' transform="{transform}"'
    if op is not None:
        a += f' opacity="{f(op)}"'
    if extra:
        a += ' ' + extra
    body = '\n'.join(children) if isinstance(children, (list, tuple)) else children
    return f'<g{a}>\n{body}\n</g>'


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    u = f' gradientUnits="{units}"' if units else ''
    s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else '') + '/>'
                for o, c, a in [(t + (None,))[:3] if len(t) == 2 else t for t in stops])
    return f'<linearGradient id="{id_}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{u}>{s}</linearGradient>'


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    u = f' gradientUnits="{units}"' if units else ''
    fxy = ''
    if fx is not None:
        fxy = f' fx="{f(fx)}" fy="{f(fy)}"'
    s = ''.join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a is not None else '') + '/>'
                for o, c, a in [(t + (None,))[:3] if len(t) == 2 else t for t in stops])
    return f'<radialGradient id="{id_}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{fxy}{u}>{s}</radialGradient>'


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(a[i] + (b[i] - a[i]) * t):02x}' for i in range(3))


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def reg_pts(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def periodic(width, rng, harmonics, amp):
    """A function x -> y offset, periodic over width (for horizontally tiling art)."""
    terms = [(k, amp * rng.uniform(0.4, 1.0) / (k ** 0.9), rng.uniform(0, 2 * math.pi)) for k in harmonics]
    def fn(x):
        return sum(a * math.sin(2 * math.pi * k * x / width + ph) for k, a, ph in terms)
    return fn


def arc_d(cx, cy, r, a0, a1):
    """Circular arc path (degrees, clockwise in screen space)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f'M{f(x0)},{f(y0)} A{f(r)},{f(r)} 0 {large} {sweep} {f(x1)},{f(y1)}'
