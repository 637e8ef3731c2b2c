"""Shapes for the battle backgrounds: ridges, trees, ruins, crystals (all horizontally wrapping)."""
import math, random
from lib import *


def wrapd(x, x0, W):
    d = abs(x - x0) % W
    return min(d, W - d)


def peaks_ridge(W, rng, n, base, hmin, hmax, smin, smax, noise_amp=10):
    peaks = []
    step = W / n
    for i in range(n):
        x = (i + rng.uniform(0.15, 0.85)) * step
        h = rng.uniform(hmin, hmax)
        sl = rng.uniform(smin, smax)
        sr = rng.uniform(smin, smax)
        peaks.append((x, h, (sl, sr)))
    nz = periodic(W, rng, [5, 9, 13, 19, 29], noise_amp)
    def ridge(x):
        best = 0
        for px, h, (sl, sr) in peaks:
            d = (x - px) % W
            if d > W / 2:
                d -= W
            v = h - (sr if d > 0 else sl) * abs(d)
            best = max(best, v)
        return base - best + nz(x) * (0.4 + 0.6 * min(1, best / 100))
    return ridge, [(px, h, (sl + sr) / 2) for px, h, (sl, sr) in peaks]


def band_poly(W, H, ridge, step=8, x0=0):
    p = [(x, ridge(x)) for x in range(x0, W + step, step)]
    p[-1] = (W, ridge(W))
    return [(0, H + 5)] + [(0, ridge(0))] + p + [(W, H + 5)]


def band(W, H, ridge, fill, stroke=None, sw=3, op=None, step=8):
    return poly(band_poly(W, H, ridge, step), fill, stroke, sw, op)


def ridge_line(W, ridge, stroke, sw, step=8, op=None):
    p = [(x, ridge(x)) for x in range(0, W + step, step)]
    return poly(p, 'none', stroke, sw, op, closed=False)


def peak_shadows(W, ridge, peaks, fill, op=None, rng=None, snow=None, snow_depth=0.3):
    """Shadow facet on the right flank of each peak (light from the top left), optional snow cap."""
    out = []
    rng = rng or random.Random(1)
    for px, h, s in peaks:
        ay = ridge(px)
        top_y = min(ridge(px + dx) for dx in range(-20, 21, 4))
        # find apex near px
        ax = min(range(int(px) - 24, int(px) + 25, 2), key=lambda x: ridge(x % W if False else x))
        ay = ridge(ax)
        depth = h * 0.9
        # right flank points
        flank = []
        x = ax
        while x < ax + depth / max(s, 0.2) and ridge(x) < ay + depth:
            flank.append((x, ridge(x)))
            x += 6
        if len(flank) < 3:
            continue
        ex, ey = flank[-1]
        inner = [(ex - (ex - ax) * 0.55, ey + 6), (ax + (ex - ax) * 0.28, ay + (ey - ay) * 0.55),
                 (ax + (ex - ax) * 0.12, ay + (ey - ay) * 0.3)]
        shp = flank + inner
        for dx in (-W, 0, W):
            out.append(poly([(x + dx, y) for x, y in shp], fill, None, op=op))
        if snow:
            sd = h * snow_depth
            cap = []
            x = ax
            while ridge(x) < ay + sd and x > ax - 400:
                x -= 4
            lx = x
            x = ax
            while ridge(x) < ay + sd and x < ax + 400:
                x += 4
            rx = x
            top = [(xx, ridge(xx)) for xx in range(int(lx), int(rx) + 1, 4)]
            # jagged lower edge
            k = max(3, int((rx - lx) / 26))
            low = []
            for i in range(k, -1, -1):
                xx = lx + (rx - lx) * i / k
                yy = ridge(xx) + (14 if i % 2 else 2) + rng.uniform(0, 10)
                low.append((xx, yy))
            shp2 = top + low
            for dx in (-W, 0, W):
                out.append(poly([(x + dx, y) for x, y in shp2], snow, None))
    return out


def wrap_place(W, x, width, fn):
    """Call fn(x) for x and its wrapped copies that overlap the picture."""
    out = []
    for dx in (-W, 0, W):
        xx = x + dx
        if xx + width > 0 and xx - width < W:
            out.append(fn(xx))
    return out


# ---- objects (drawn at base point x, y = ground) ----------------------------------------

def pine(x, y, h, c, cs, hi=None, stroke=OUT, sw=3, snow=None, trunk='#4a2f22'):
    w = h * 0.42
    parts = []
    parts.append(rect(x - h * 0.035, y - h * 0.16, h * 0.07, h * 0.17, fill=trunk, stroke=stroke, sw=sw))
    tiers = 4
    pts_l, pts_r = [], []
    top = y - h
    for i in range(tiers):
        ty = top + (h * 0.85) * (i / tiers)
        by = top + (h * 0.85) * ((i + 1) / tiers) + h * 0.04
        ww = w * (0.35 + 0.65 * (i + 1) / tiers)
        pts_l.append((x - ww * 0.55, ty + (by - ty) * 0.55))
        pts_l.append((x - ww, by))
        pts_r.append((x + ww * 0.55, ty + (by - ty) * 0.55))
        pts_r.append((x + ww, by))
    outline = [(x, top)] + pts_r + [(x, y - h * 0.12)] + list(reversed(pts_l))
    parts.append(poly(outline, c, stroke, sw))
    # shadow on the right half
    sh = [(x, top)] + pts_r + [(x, y - h * 0.12)]
    parts.append(poly(sh, cs, None))
    if snow:
        for i in range(tiers):
            ty = top + (h * 0.85) * (i / tiers)
            ww = w * (0.35 + 0.65 * (i + 1) / tiers)
            yy = top + (h * 0.85) * ((i + 1) / tiers) + h * 0.04
            parts.append(poly([(x - ww * 0.9, yy - 2), (x - ww * 0.3, yy - h * 0.06), (x + ww * 0.2, yy - h * 0.03),
                               (x + ww * 0.8, yy - 4), (x + ww * 0.2, yy + 2), (x - ww * 0.4, yy + 1)], snow, None))
        parts.append(poly([(x, top), (x + w * 0.12, top + h * 0.12), (x - w * 0.14, top + h * 0.12)], snow, None))
    if hi:
        parts.append(poly([(x - 2, top + h * 0.06), (x - w * 0.25, top + h * 0.3), (x - w * 0.1, top + h * 0.28)], hi, None))
    parts.append(poly(outline, 'none', stroke, sw))
    return '\n'.join(parts)


def round_tree(x, y, h, c, cs, hi, trunk, trunks, rng, stroke=OUT, sw=3):
    parts = []
    tw = h * 0.09
    # trunk with a branch
    parts.append(poly([(x - tw, y + 2), (x - tw * 0.6, y - h * 0.45), (x - tw * 1.8, y - h * 0.62), (x - tw * 1.2, y - h * 0.64),
                       (x, y - h * 0.52), (x + tw * 1.4, y - h * 0.66), (x + tw * 1.9, y - h * 0.62), (x + tw * 0.7, y - h * 0.45),
                       (x + tw, y + 2)], trunk, stroke, sw))
    parts.append(poly([(x + tw * 0.2, y), (x + tw * 0.5, y - h * 0.45), (x + tw, y)], trunks, None))
    r = h * 0.3
    cx, cy = x, y - h * 0.68
    lobes = [(cx - r * 0.8, cy + r * 0.15, r * 0.62), (cx + r * 0.85, cy + r * 0.2, r * 0.6), (cx - r * 0.2, cy - r * 0.45, r * 0.75),
             (cx + r * 0.45, cy - r * 0.2, r * 0.68), (cx, cy + r * 0.35, r * 0.6)]
    # outline pass (all lobes with stroke), then fills on top
    pts = []
    for k in range(36):
        a = 2 * math.pi * k / 36
        best = 0
        for lx, ly, lr in lobes:
            # ray from centre
            dx, dy = lx - cx, ly - cy
            b = dx * math.cos(a) + dy * math.sin(a)
            cc = dx * dx + dy * dy - lr * lr
            disc = b * b - cc
            if disc >= 0:
                best = max(best, b + math.sqrt(disc))
        wob = 1 + 0.03 * math.sin(k * 2.7)
        pts.append((cx + best * wob * math.cos(a), cy + best * wob * math.sin(a)))
    parts.append(blob(pts, c, stroke, sw))
    # shadow: lower-right crescent
    sh = [(cx + r * 1.45, cy + r * 0.1), (cx + r * 1.2, cy + r * 0.75), (cx + r * 0.3, cy + r * 0.98), (cx - r * 0.7, cy + r * 0.82),
          (cx - r * 0.1, cy + r * 0.55), (cx + r * 0.7, cy + r * 0.35), (cx + r * 1.05, cy - r * 0.2)]
    parts.append(blob(sh, cs, None))
    # highlight: top-left blobs
    parts.append(blob([(cx - r * 0.65, cy - r * 0.55), (cx - r * 0.25, cy - r * 0.95), (cx + r * 0.15, cy - r * 0.85),
                       (cx - r * 0.15, cy - r * 0.6), (cx - r * 0.55, cy - r * 0.35)], hi, None))
    parts.append(blob([(cx - r * 1.25, cy + r * 0.0), (cx - r * 1.05, cy - r * 0.3), (cx - r * 0.85, cy - r * 0.15), (cx - r * 1.0, cy + r * 0.1)], hi, None))
    parts.append(blob(pts, 'none', stroke, sw))
    return '\n'.join(parts)


def bush(x, y, w, c, cs, hi, stroke=OUT, sw=3):
    h = w * 0.55
    pts = [(x - w / 2, y + 2), (x - w * 0.48, y - h * 0.5), (x - w * 0.3, y - h * 0.85), (x - w * 0.05, y - h), (x + w * 0.2, y - h * 0.9),
           (x + w * 0.42, y - h * 0.6), (x + w / 2, y + 2)]
    return '\n'.join([
        blob(pts, c, stroke, sw, closed=True),
        blob([(x + w * 0.05, y), (x + w * 0.3, y - h * 0.55), (x + w * 0.45, y - h * 0.3), (x + w * 0.45, y)], cs, None),
        blob([(x - w * 0.32, y - h * 0.6), (x - w * 0.12, y - h * 0.88), (x + w * 0.02, y - h * 0.8), (x - w * 0.2, y - h * 0.55)], hi, None),
        blob(pts, 'none', stroke, sw)])


def rock(x, y, w, h, c, cs, hi, rng, stroke=OUT, sw=3):
    pts = [(x - w / 2, y + 2), (x - w * 0.45, y - h * 0.55), (x - w * 0.2, y - h), (x + w * 0.15, y - h * 0.95),
           (x + w * 0.45, y - h * 0.5), (x + w / 2, y + 2)]
    pts = [(px + rng.uniform(-w * 0.04, w * 0.04), py + rng.uniform(-h * 0.05, 0)) for px, py in pts]
    pts[0] = (x - w / 2, y + 2); pts[-1] = (x + w / 2, y + 2)
    return '\n'.join([
        poly(pts, c, stroke, sw),
        poly([pts[3], pts[4], pts[5], (x + w * 0.05, y + 2), (x + w * 0.1, y - h * 0.5)], cs, None),
        poly([pts[1], pts[2], (x - w * 0.05, y - h * 0.75), (x - w * 0.3, y - h * 0.45)], hi, None),
        poly(pts, 'none', stroke, sw)])


def column(x, y, w, h, c, cs, hi, broken=True, rng=None, stroke=OUT, sw=3):
    rng = rng or random.Random(3)
    parts = []
    # base block
    parts.append(rect(x - w * 0.75, y - w * 0.35, w * 1.5, w * 0.4, fill=c, stroke=stroke, sw=sw))
    parts.append(rect(x + w * 0.25, y - w * 0.35, w * 0.5, w * 0.4, fill=cs, stroke=None))
    top = y - h
    if broken:
        jag = [(x + w / 2, top + h * 0.05), (x + w * 0.2, top - h * 0.04), (x, top + h * 0.06), (x - w * 0.25, top - h * 0.08),
               (x - w / 2, top)]
    else:
        jag = [(x + w / 2, top), (x - w / 2, top)]
    shaft = [(x - w / 2, y - w * 0.35), (x + w / 2, y - w * 0.35)] + jag
    parts.append(poly(shaft, c, stroke, sw))
    # flutes
    for k in (-0.22, 0.02, 0.26):
        parts.append(path(f'M{f(x + w * k)},{f(y - w * 0.4)} L{f(x + w * k)},{f(top + h * 0.1)}', stroke=cs, sw=3))
    parts.append(poly([(x + w * 0.3, y - w * 0.35), (x + w / 2, y - w * 0.35), (x + w / 2, top + h * 0.05), (x + w * 0.3, top + h * 0.02)], cs, None))
    parts.append(poly([(x - w * 0.45, y - w * 0.4), (x - w * 0.32, y - w * 0.4), (x - w * 0.32, top + h * 0.06), (x - w * 0.45, top + h * 0.02)], hi, None))
    if not broken:
        parts.append(rect(x - w * 0.75, top - w * 0.35, w * 1.5, w * 0.38, fill=c, stroke=stroke, sw=sw))
        parts.append(rect(x + w * 0.25, top - w * 0.35, w * 0.5, w * 0.38, fill=cs, stroke=None))
    parts.append(poly(shaft, 'none', stroke, sw))
    return '\n'.join(parts)


def arch(x, y, w, h, c, cs, hi, stroke=OUT, sw=3):
    t = w * 0.18
    outer = [(x - w / 2, y + 2), (x - w / 2, y - h * 0.6)]
    inner = []
    for k in range(0, 181, 15):
        a = math.radians(180 + k)
        outer.append((x + (w / 2) * math.cos(a), y - h * 0.6 + (h * 0.4) * math.sin(a)))
    outer += [(x + w / 2, y + 2)]
    for k in range(180, -1, -15):
        a = math.radians(180 + k)
        inner.append((x + (w / 2 - t) * math.cos(a), y - h * 0.6 + (h * 0.4 - t) * math.sin(a)))
    shape = outer + [(x + w / 2 - t, y + 2)] + inner + [(x - w / 2 + t, y + 2)]
    # break the right top
    parts = [poly(shape, c, stroke, sw),
             poly([(x + w / 2 - t, y + 2), (x + w / 2, y + 2), (x + w / 2, y - h * 0.6), (x + w / 2 - t, y - h * 0.6)], cs, None),
             poly([(x - w / 2 + 4, y - h * 0.55), (x - w / 2 + t * 0.4, y - h * 0.55), (x - w / 2 + t * 0.4, y - 6), (x - w / 2 + 4, y - 6)], hi, None),
             poly(shape, 'none', stroke, sw)]
    # stone joints
    for k in range(1, 4):
        yy = y - h * 0.6 * k / 4
        parts.append(path(f'M{f(x - w / 2)},{f(yy)} L{f(x - w / 2 + t)},{f(yy)} M{f(x + w / 2 - t)},{f(yy)} L{f(x + w / 2)},{f(yy)}', stroke=stroke, sw=2))
    return '\n'.join(parts)


def crystal(x, y, h, c, cs, hi, stroke=OUT, sw=3, lean=0):
    w = h * 0.28
    pts = [(x - w / 2, y + 2), (x - w / 2 + lean * 0.6, y - h * 0.75), (x + lean, y - h), (x + w / 2 + lean * 0.6, y - h * 0.75), (x + w / 2, y + 2)]
    return '\n'.join([
        poly(pts, c, stroke, sw),
        poly([(x + lean * 0.3, y + 2), (x + lean, y - h), (x + w / 2 + lean * 0.6, y - h * 0.75), (x + w / 2, y + 2)], cs, None),
        poly([(x - w * 0.35, y - h * 0.1), (x - w * 0.35 + lean * 0.6, y - h * 0.72), (x - w * 0.1 + lean * 0.8, y - h * 0.86), (x - w * 0.15, y - h * 0.15)], hi, None),
        poly(pts, 'none', stroke, sw)])


def dead_tree(x, y, h, c, cs, rng, stroke=OUT, sw=3):
    """A twisted leafless tree: trunk and branch polygons."""
    parts = []
    def branch(x0, y0, ang, length, width, depth):
        if depth == 0 or length < 12:
            return
        x1 = x0 + length * math.cos(ang)
        y1 = y0 + length * math.sin(ang)
        nx, ny = -math.sin(ang), math.cos(ang)
        w1 = width * 0.62
        shape = [(x0 + nx * width / 2, y0 + ny * width / 2), (x1 + nx * w1 / 2, y1 + ny * w1 / 2), (x1 + math.cos(ang) * 4, y1 + math.sin(ang) * 4),
                 (x1 - nx * w1 / 2, y1 - ny * w1 / 2), (x0 - nx * width / 2, y0 - ny * width / 2)]
        parts.append(poly(shape, c, stroke, sw))
        parts.append(poly([(x0 + nx * width * 0.05, y0 + ny * width * 0.05), (x1, y1), (x1 - nx * w1 / 2, y1 - ny * w1 / 2), (x0 - nx * width / 2, y0 - ny * width / 2)], cs, None))
        n = 2 if depth > 1 else 1
        for i in range(n):
            da = rng.uniform(0.35, 0.75) * (1 if i == 0 else -1)
            branch(x1, y1, ang + da, length * rng.uniform(0.55, 0.75), w1, depth - 1)
    branch(x, y + 2, -math.pi / 2 + rng.uniform(-0.15, 0.15), h * 0.42, h * 0.12, 4)
    return '\n'.join(parts)
