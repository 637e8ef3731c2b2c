"""Shape generators shared by the character scripts (pixel space, y down)."""
import math
from lib import blob_d, poly_d, fmt

def prof(cx, pts, cap_top=None, cap_bot=None, t=1.0):
    """Closed limb outline around a vertical axis at x=cx. pts: [(y, half_left, half_right)] top to
    bottom. Rounded caps extend by cap_top/cap_bot (default: the end half-widths)."""
    y0, l0, r0 = pts[0]
    y1, l1, r1 = pts[-1]
    ct = cap_top if cap_top is not None else (l0 + r0) / 2 * 0.8
    cb = cap_bot if cap_bot is not None else (l1 + r1) / 2 * 0.8
    right = [(cx + r, y) for y, l, r in pts]
    left = [(cx - l, y) for y, l, r in reversed(pts)]
    return blob_d(right + [(cx + (r1 - l1) / 2, y1 + cb)] + left + [(cx + (r0 - l0) / 2, y0 - ct)], t=t)

def flame_d(cx, by, w, h, lean=0.0, tips=1):
    """A flame tongue rising from a base at (cx, by), width w, height h, tip leaning by `lean` px."""
    pts = [(cx - w / 2, by), (cx - w * 0.45, by - h * 0.35), (cx - w * 0.2 + lean * 0.5, by - h * 0.7),
           (cx + lean, by - h, 'c'), (cx + w * 0.25 + lean * 0.4, by - h * 0.6), (cx + w * 0.5, by - h * 0.3),
           (cx + w / 2, by), (cx, by + w * 0.3)]
    return blob_d(pts)

def rot_pts(pts, cx, cy, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    out = []
    for p in pts:
        x, y = p[0] - cx, p[1] - cy
        q = (cx + x * c - y * s, cy + x * s + y * c)
        out.append(q + tuple(p[2:]))
    return out

def horn_d(bx, by, pts_w):
    """A tapering curved horn: centreline points [(x, y, half_width)] from base to tip."""
    left, right = [], []
    for i, (x, y, w) in enumerate(pts_w):
        if i + 1 < len(pts_w):
            nx, ny = pts_w[i + 1][0] - x, pts_w[i + 1][1] - y
        else:
            nx, ny = x - pts_w[i - 1][0], y - pts_w[i - 1][1]
        L = math.hypot(nx, ny) or 1
        px, py = -ny / L, nx / L
        left.append((x + px * w, y + py * w))
        right.append((x - px * w, y - py * w))
    tip = pts_w[-1]
    return blob_d(left[:-1] + [(tip[0], tip[1], 'c')] + list(reversed(right[:-1])))

def spikes(x0, y0, x1, y1, n, h, w=None):
    """Row of triangular spikes along a line, pointing to the left of the direction."""
    out = []
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    nx, ny = uy, -ux
    w = w or L / n
    for i in range(n):
        cx, cy = x0 + ux * (i + 0.5) * L / n, y0 + uy * (i + 0.5) * L / n
        out.append(poly_d([(cx - ux * w / 2, cy - uy * w / 2), (cx + nx * h, cy + ny * h), (cx + ux * w / 2, cy + uy * w / 2)]))
    return out
