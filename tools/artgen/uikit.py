"""Interface skin building blocks: framed plates, buttons, glyphs."""
import math
from lib import *

PANEL, INNER = '#2a2038', '#3d2f52'
GOLD, GOLD_D, GOLD_EDGE = '#f0c14b', '#b8862a', '#7a5a1c'
FACE, FACE_P = '#4b3a66', '#34284a'
GREEN, RED, TEXT = '#4fc76a', '#e2483d', '#fff4e0'
FACE_H = '#6a5690'


def rr(x, y, w, h, r, fill, stroke=OUT, sw=3, op=None, extra=''):
    return rect(x, y, w, h, rx=r, fill=fill, stroke=stroke, sw=sw, op=op, extra=extra)


def framed_panel(w, h, r=18, fill=PANEL, inner=INNER, border=GOLD, border_d=GOLD_D, edge=GOLD_EDGE, inset=22, rivets=True, x=0, y=0, crest=False):
    """Dialog plate: outline, gold rim (lit top-left), dark edge line, body, optional inset area,
    corner brackets that stay inside a 32 px border (so the plate 9-slices)."""
    s = []
    s.append(rr(x + 2, y + 2, w - 4, h - 4, r, border_d, OUT, 3))
    s.append(rr(x + 4, y + 3.5, w - 9, h - 9, r - 1, border, None))
    s.append(rr(x + 11, y + 11, w - 22, h - 22, max(3, r - 8), edge, None))
    s.append(rr(x + 13, y + 13, w - 26, h - 26, max(3, r - 9), fill, OUT, 2))
    if inner:
        s.append(rr(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(4, r - 10), inner, INK, 2))
        s.append(rr(x + inset + 4, y + inset + 4, w - 2 * inset - 8, min(8, (h - 2 * inset) * 0.1), 4, '#ffffff', None, op=0.06))
    if rivets:
        for cx, cy in [(x + 15, y + 15), (x + w - 15, y + 15), (x + 15, y + h - 15), (x + w - 15, y + h - 15)]:
            s.append(circle(cx, cy, 13, fill=border_d, stroke=OUT, sw=2.5))
            s.append(circle(cx - 1, cy - 1, 10, fill=border, stroke=None))
            s.append(poly(reg_pts(cx, cy, 7, 4, 0), '#ff3b5c', OUT, 2))
            s.append(poly([(cx - 7, cy), (cx, cy - 7), (cx, cy)], '#ff8a9c', None))
    if crest:
        cx = x + w / 2
        s.append(path(f'M{f(cx - 60)},{f(y + 4)} L{f(cx + 60)},{f(y + 4)} L{f(cx + 44)},{f(y + 20)} L{f(cx - 44)},{f(y + 20)} Z', border_d, OUT, 2.5))
        s.append(path(f'M{f(cx - 56)},{f(y + 6)} L{f(cx + 56)},{f(y + 6)} L{f(cx + 50)},{f(y + 12)} L{f(cx - 50)},{f(y + 12)} Z', border, None))
        s.append(poly(reg_pts(cx, y + 10, 12, 4, 0), '#ff3b5c', OUT, 2.5))
        s.append(circle(cx - 3, y + 7, 2.5, fill='#ffffff', stroke=None))
        s.append(path(f'M{f(cx - 60)},{f(y + h - 4)} L{f(cx + 60)},{f(y + h - 4)} L{f(cx + 44)},{f(y + h - 20)} L{f(cx - 44)},{f(y + h - 20)} Z', border_d, OUT, 2.5))
        s.append(poly(reg_pts(cx, y + h - 11, 9, 4, 0), '#fff0b0', OUT, 2.5))
    return '\n'.join(s)


def plate(w, h, r, face, face_d, face_h=None, x=0, y=0, depth=6, pressed=False, rim=None):
    """Raised plate with a darker lip underneath (depth px), lit from the top-left.
    Pressed: the face sinks by depth - 2 and the lip nearly vanishes; the outer size stays w x h."""
    s = []
    sink = depth - 2 if pressed else 0
    fh = h - 4 - depth
    s.append(rr(x + 2, y + 2 + sink, w - 4, h - 4 - sink, r, face_d, OUT, 3))
    s.append(rr(x + 2, y + 2 + sink, w - 4, fh, r, face, OUT, 3))
    if face_h:
        s.append(rr(x + 9, y + 7 + sink, w - 18, max(5, fh * 0.28), min(r * 0.7, fh * 0.14), face_h, None, op=0.9 if not pressed else 0.45))
    if rim:
        s.append(rr(x + 6, y + 6 + sink, w - 12, fh - 8, max(2, r - 4), 'none', rim, 2, op=0.8))
    return '\n'.join(s)


def disc_button(S, face, face_d, face_h, rim=GOLD, rim_d=GOLD_D, pressed=False, rim_w=None):
    c = S / 2
    R = S / 2 - 3
    rw = rim_w or max(6, S * 0.06)
    s = []
    dy = 3 if pressed else 0
    s.append(circle(c, c + 4, R - 2, fill=OUT, stroke=None, op=0.35))  # drop shadow
    s.append(circle(c, c + dy, R, fill=rim_d, stroke=OUT, sw=3))
    s.append(path(arc_d(c, c + dy, R - rw / 2 - 1, 150, 330), 'none', rim, rw * 0.9))
    s.append(circle(c, c + dy, R - rw, fill=face_d, stroke=OUT, sw=2.5))
    s.append(circle(c - 1, c + dy - 2, R - rw - 3, fill=face, stroke=None))
    s.append(path(arc_d(c, c + dy, R - rw - 8, 190, 290), 'none', face_h, 5, op=0.8))
    return '\n'.join(s)


# ------------------------------------------------------------------ glyphs (centred at cx, cy, size k ~ half-extent)

def glyph(kind, cx, cy, k, col=TEXT, sh=INK):
    """Bold interface glyphs with an outline; k is about half the glyph's extent."""
    out = []
    def both(d, w_=None, fill='none'):
        w_ = w_ or k * 0.34
        out.append(path(d, fill if fill != 'none' else 'none', OUT, w_ + 6))
        out.append(path(d, fill, col, w_))
    def shape(points, fill=col):
        out.append(poly(points, fill, OUT, 3))
    if kind == 'pause':
        out.append(rr(cx - k * 0.62, cy - k * 0.75, k * 0.45, k * 1.5, 4, col))
        out.append(rr(cx + k * 0.17, cy - k * 0.75, k * 0.45, k * 1.5, 4, col))
    elif kind == 'play' or kind == 'next_tri':
        shape([(cx - k * 0.5, cy - k * 0.8), (cx + k * 0.8, cy), (cx - k * 0.5, cy + k * 0.8)])
    elif kind == 'next':
        shape([(cx - k * 0.8, cy - k * 0.7), (cx + k * 0.15, cy), (cx - k * 0.8, cy + k * 0.7)])
        shape([(cx - k * 0.15, cy - k * 0.7), (cx + k * 0.8, cy), (cx - k * 0.15, cy + k * 0.7)])
    elif kind == 'back':
        shape([(cx - k * 0.85, cy), (cx - k * 0.05, cy - k * 0.75), (cx - k * 0.05, cy - k * 0.3), (cx + k * 0.8, cy - k * 0.3),
               (cx + k * 0.8, cy + k * 0.3), (cx - k * 0.05, cy + k * 0.3), (cx - k * 0.05, cy + k * 0.75)])
    elif kind == 'arrow_right':
        shape([(cx + k * 0.85, cy), (cx + k * 0.05, cy - k * 0.75), (cx + k * 0.05, cy - k * 0.3), (cx - k * 0.8, cy - k * 0.3),
               (cx - k * 0.8, cy + k * 0.3), (cx + k * 0.05, cy + k * 0.3), (cx + k * 0.05, cy + k * 0.75)])
    elif kind == 'chev_right':
        shape([(cx - k * 0.45, cy - k * 0.85), (cx + k * 0.1, cy - k * 0.85), (cx + k * 0.7, cy), (cx + k * 0.1, cy + k * 0.85),
               (cx - k * 0.45, cy + k * 0.85), (cx + k * 0.15, cy)])
    elif kind == 'chev_left':
        shape([(cx + k * 0.45, cy - k * 0.85), (cx - k * 0.1, cy - k * 0.85), (cx - k * 0.7, cy), (cx - k * 0.1, cy + k * 0.85),
               (cx + k * 0.45, cy + k * 0.85), (cx - k * 0.15, cy)])
    elif kind == 'close':
        both(f'M{f(cx - k * 0.6)},{f(cy - k * 0.6)} L{f(cx + k * 0.6)},{f(cy + k * 0.6)} M{f(cx + k * 0.6)},{f(cy - k * 0.6)} L{f(cx - k * 0.6)},{f(cy + k * 0.6)}', k * 0.36)
    elif kind == 'plus':
        both(f'M{f(cx - k * 0.7)},{f(cy)} L{f(cx + k * 0.7)},{f(cy)} M{f(cx)},{f(cy - k * 0.7)} L{f(cx)},{f(cy + k * 0.7)}', k * 0.38)
    elif kind == 'check':
        both(f'M{f(cx - k * 0.7)},{f(cy)} L{f(cx - k * 0.2)},{f(cy + k * 0.5)} L{f(cx + k * 0.75)},{f(cy - k * 0.6)}', k * 0.36)
    elif kind == 'home':
        shape([(cx, cy - k * 0.9), (cx + k * 0.9, cy - k * 0.05), (cx + k * 0.62, cy - k * 0.05), (cx + k * 0.62, cy + k * 0.8),
               (cx + k * 0.18, cy + k * 0.8), (cx + k * 0.18, cy + k * 0.3), (cx - k * 0.18, cy + k * 0.3), (cx - k * 0.18, cy + k * 0.8),
               (cx - k * 0.62, cy + k * 0.8), (cx - k * 0.62, cy - k * 0.05), (cx - k * 0.9, cy - k * 0.05)])
    elif kind == 'replay':
        r = k * 0.6
        d = arc_d(cx, cy, r, -60, 220)
        both(d, k * 0.3)
        a = math.radians(-60)
        tx, ty = cx + r * math.cos(a), cy + r * math.sin(a)
        shape([(tx - k * 0.45, ty - k * 0.18), (tx + k * 0.22, ty - k * 0.42), (tx + k * 0.12, ty + k * 0.35)])
    elif kind == 'settings':
        n = 8
        pts_ = []
        for i in range(n * 4):
            a = math.radians(i * 360 / (n * 4))
            rr_ = k * (0.92 if (i % 4) in (1, 2) else 0.66)
            pts_.append((cx + rr_ * math.cos(a), cy + rr_ * math.sin(a)))
        out.append(poly(pts_, col, OUT, 3))
        out.append(circle(cx, cy, k * 0.3, fill=sh, stroke=OUT, sw=3))
    elif kind == 'buy':
        # a coin with a plus badge
        out.append(circle(cx - k * 0.12, cy + k * 0.05, k * 0.7, fill='#ffcc33', stroke=OUT, sw=3))
        out.append(circle(cx - k * 0.12, cy + k * 0.05, k * 0.48, fill='none', stroke='#c8901a', sw=4))
        out.append(path(f'M{f(cx - k * 0.12)},{f(cy - k * 0.25)} L{f(cx - k * 0.12)},{f(cy + k * 0.35)}', 'none', '#c8901a', 6))
        out.append(circle(cx + k * 0.5, cy - k * 0.5, k * 0.36, fill=GREEN, stroke=OUT, sw=3))
        out.append(path(f'M{f(cx + k * 0.32)},{f(cy - k * 0.5)} L{f(cx + k * 0.68)},{f(cy - k * 0.5)} M{f(cx + k * 0.5)},{f(cy - k * 0.68)} L{f(cx + k * 0.5)},{f(cy - k * 0.32)}', 'none', TEXT, 5))
    elif kind == 'music':
        out.append(path(f'M{f(cx - k * 0.3)},{f(cy + k * 0.5)} L{f(cx - k * 0.3)},{f(cy - k * 0.7)} L{f(cx + k * 0.7)},{f(cy - k * 0.9)} L{f(cx + k * 0.7)},{f(cy + k * 0.3)}', 'none', OUT, k * 0.22 + 6))
        out.append(path(f'M{f(cx - k * 0.3)},{f(cy + k * 0.5)} L{f(cx - k * 0.3)},{f(cy - k * 0.7)} L{f(cx + k * 0.7)},{f(cy - k * 0.9)} L{f(cx + k * 0.7)},{f(cy + k * 0.3)}', 'none', col, k * 0.22))
        out.append(ellipse(cx - k * 0.52, cy + k * 0.55, k * 0.3, k * 0.24, fill=col, stroke=OUT, sw=3))
        out.append(ellipse(cx + k * 0.48, cy + k * 0.35, k * 0.3, k * 0.24, fill=col, stroke=OUT, sw=3))
    elif kind == 'sound':
        shape([(cx - k * 0.85, cy - k * 0.3), (cx - k * 0.45, cy - k * 0.3), (cx, cy - k * 0.75), (cx, cy + k * 0.75), (cx - k * 0.45, cy + k * 0.3), (cx - k * 0.85, cy + k * 0.3)])
        both(arc_d(cx + k * 0.05, cy, k * 0.4, -50, 50), k * 0.16)
        both(arc_d(cx + k * 0.05, cy, k * 0.75, -50, 50), k * 0.16)
    elif kind == 'video':
        out.append(rr(cx - k * 0.85, cy - k * 0.55, k * 1.2, k * 1.1, 8, col))
        shape([(cx + k * 0.3, cy - k * 0.1), (cx + k * 0.85, cy - k * 0.5), (cx + k * 0.85, cy + k * 0.5), (cx + k * 0.3, cy + k * 0.1)])
        shape([(cx - k * 0.45, cy - k * 0.3), (cx + k * 0.05, cy), (cx - k * 0.45, cy + k * 0.3)], sh)
    elif kind == 'exit':
        out.append(rr(cx - k * 0.8, cy - k * 0.85, k * 0.9, k * 1.7, 4, sh))
        shape([(cx - k * 0.8, cy - k * 0.85), (cx - k * 0.05, cy - k * 0.6), (cx - k * 0.05, cy + k * 0.95), (cx - k * 0.8, cy + k * 0.85)], col)
        both(f'M{f(cx + k * 0.1)},{f(cy)} L{f(cx + k * 0.85)},{f(cy)}', k * 0.22)
        shape([(cx + k * 0.95, cy), (cx + k * 0.55, cy - k * 0.35), (cx + k * 0.55, cy + k * 0.35)])
    elif kind == 'info':
        out.append(circle(cx, cy - k * 0.55, k * 0.18, fill=col, stroke=OUT, sw=3))
        out.append(rr(cx - k * 0.17, cy - k * 0.25, k * 0.34, k * 1.05, 5, col))
    return '\n'.join(out)


def padlock(cx, cy, k, body='#f0c14b', body_d='#b8862a', shackle='#c7d0da'):
    s = []
    s.append(path(f'M{f(cx - k * 0.45)},{f(cy - k * 0.05)} L{f(cx - k * 0.45)},{f(cy - k * 0.45)} A{f(k * 0.45)},{f(k * 0.45)} 0 0 1 {f(cx + k * 0.45)},{f(cy - k * 0.45)} L{f(cx + k * 0.45)},{f(cy - k * 0.05)}', 'none', OUT, k * 0.22 + 6))
    s.append(path(f'M{f(cx - k * 0.45)},{f(cy - k * 0.05)} L{f(cx - k * 0.45)},{f(cy - k * 0.45)} A{f(k * 0.45)},{f(k * 0.45)} 0 0 1 {f(cx + k * 0.45)},{f(cy - k * 0.45)} L{f(cx + k * 0.45)},{f(cy - k * 0.05)}', 'none', shackle, k * 0.22))
    s.append(rr(cx - k * 0.72, cy - k * 0.15, k * 1.44, k * 1.05, k * 0.18, body_d, OUT, 3))
    s.append(rr(cx - k * 0.72, cy - k * 0.15, k * 1.3, k * 0.92, k * 0.18, body, None))
    s.append(rr(cx - k * 0.6, cy - k * 0.08, k * 0.9, k * 0.16, k * 0.08, '#fff4e0', None, op=0.6))
    s.append(circle(cx, cy + k * 0.28, k * 0.14, fill=OUT, stroke=None))
    s.append(path(f'M{f(cx)},{f(cy + k * 0.3)} L{f(cx)},{f(cy + k * 0.6)}', 'none', OUT, k * 0.1))
    s.append(rr(cx - k * 0.72, cy - k * 0.15, k * 1.44, k * 1.05, k * 0.18, 'none', OUT, 3))
    return '\n'.join(s)


def star_shape(cx, cy, R, fill, fill_d, hi, sw=3, empty=False):
    p = star_pts(cx, cy, R, R * 0.48, 5)
    s = []
    if empty:
        s.append(poly(p, fill, OUT, sw))
        s.append(poly(star_pts(cx, cy + R * 0.04, R * 0.72, R * 0.34, 5), fill_d, None))
        return '\n'.join(s)
    s.append(poly(p, fill_d, OUT, sw))
    # lit facets: top-left halves of the arms
    inner = star_pts(cx, cy, R * 0.82, R * 0.38, 5)
    s.append(poly(inner, fill, None))
    s.append(poly([(cx, cy - R * 0.8), (cx - R * 0.18, cy - R * 0.25), (cx - R * 0.72, cy - R * 0.22), (cx - R * 0.1, cy - R * 0.1)], hi, None, op=0.9))
    s.append(poly(p, 'none', OUT, sw))
    return '\n'.join(s)


def laurel(cx, cy, R, side, col='#f0c14b', col_d='#b8862a', n=6, a0=100, a1=220, leaf=None):
    """Half a laurel wreath along an arc around (cx, cy); side=-1 is the left branch, +1 the right.
    Angles are measured from the bottom (0) going up the side (180 = top)."""
    s = []
    leaf = leaf or R * 0.22
    pts_ = []
    for i in range(n):
        t = a0 + (a1 - a0) * i / (n - 1)
        a = math.radians(t)
        pts_.append((cx + side * R * math.sin(a), cy + R * math.cos(a)))
    s.append(path(smooth_d(pts_, closed=False), 'none', OUT, max(5, leaf * 0.35) + 4))
    s.append(path(smooth_d(pts_, closed=False), 'none', col_d, max(3, leaf * 0.35)))
    for i, (x, y) in enumerate(pts_):
        t = a0 + (a1 - a0) * i / (n - 1)
        # tangent direction (upwards along the branch)
        ang = math.degrees(math.atan2(-math.sin(math.radians(t)) * R, side * math.cos(math.radians(t)) * R))
        for k, off in ((0, 35), (1, -35)):
            aa = ang + off * (1 if k == 0 else 1)
            rad_ = math.radians(aa)
            lx, ly = x + math.cos(rad_) * leaf * 0.55, y + math.sin(rad_) * leaf * 0.55
            fill_ = col if k == 0 else col_d
            s.append(f'<ellipse cx="{f(lx)}" cy="{f(ly)}" rx="{f(leaf * 0.62)}" ry="{f(leaf * 0.28)}" transform="rotate({f(aa)} {f(lx)} {f(ly)})" {attrs(fill_, OUT, 2.5)}/>')
    return '\n'.join(s)
