"""Map scenery: ground strips, fills, platforms, cliffs, decorations, portal, boss marker."""
import math, random
from lib import *
from bgshapes import wrap_place, pine, round_tree, bush, rock, column, crystal, dead_tree, arch

STYLES = {
    'forest': dict(top='#6fae3f', top_s='#3f7426', top_h='#8fcf56', body='#7a4a2a', body_s='#5a3420', body_h='#9a6a40',
                   stone='#8a8494', stone_s='#5e5868', stone_h='#b0aabb', lip='grass'),
    'desert': dict(top='#e8b860', top_s='#b5783a', top_h='#ffd98a', body='#c98a4a', body_s='#9c6420', body_h='#e0a860',
                   stone='#e8dcc0', stone_s='#b8a680', stone_h='#fff4e0', lip='sand'),
    'frozen': dict(top='#f4f8ff', top_s='#b8c8e8', top_h='#ffffff', body='#6f7fb0', body_s='#4f5a88', body_h='#8f9fd0',
                   stone='#9fe0ff', stone_s='#3fa5e0', stone_h='#e0f8ff', lip='snow'),
    'volcano': dict(top='#5a4650', top_s='#3a2a34', top_h='#7a6a74', body='#3a2a34', body_s='#22181f', body_h='#4a3a44',
                    stone='#ff8c1a', stone_s='#ff3b1f', stone_h='#ffd23f', lip='basalt'),
    'shadow': dict(top='#7b4fa8', top_s='#4b2d6b', top_h='#a27ad0', body='#2a1f3a', body_s='#1f172c', body_h='#3d2f52',
                   stone='#6b6470', stone_s='#403a47', stone_h='#8a8494', lip='moss'),
}
ORDER = ['forest', 'desert', 'frozen', 'volcano', 'shadow']


def lip_shape(W, y0, depth, rng, kind, x0=0, x1=None, closed_ends=False):
    """Top crust polygon along [x0, x1]: upper edge near y0, drips below to about y0 + depth.
    Every wiggle has a period dividing W, so a strip over [0, W] tiles horizontally."""
    x1 = W if x1 is None else x1
    top, bot = [], []
    ph = rng.uniform(0, 6.28)
    q = W / 32.0
    n = max(4, int(round((x1 - x0) / 16)))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        yy = y0 + 2.5 * math.sin(2 * math.pi * x / (W / 4) + ph) + 1.5 * math.sin(2 * math.pi * x * 11 / W)
        top.append((x, yy))
    j0, j1 = math.floor(x0 / q), math.ceil(x1 / q)
    for j in range(j1, j0 - 1, -1):
        x = min(max(j * q, x0), x1)
        jj = j % 32
        if kind == 'grass':
            d = depth * (0.75 + 0.25 * math.sin(2 * math.pi * x / (W / 8) + 1)) + (10 if jj % 2 else 0)
        elif kind == 'snow':
            d = depth * (0.8 + 0.35 * math.sin(2 * math.pi * x / (W / 5) + 2))
        elif kind == 'sand':
            d = depth * (0.7 + 0.2 * math.sin(2 * math.pi * x / (W / 4)))
        elif kind == 'basalt':
            d = depth * (0.6 + 0.4 * ((jj * 7) % 5) / 4)
        else:
            d = depth * (0.75 + 0.3 * math.sin(2 * math.pi * x / (W / 8) + 0.5)) + (8 if jj % 4 == 0 else 0)
        bot.append((x, y0 + d))
    if closed_ends:
        # round the two ends of a free-standing crust
        ry = (top[-1][1] + bot[0][1]) / 2
        top.append((x1 + 7, ry))
        ly = (top[0][1] + bot[-1][1]) / 2
        bot.append((x0 - 7, ly))
    return top, bot


def stones(W, H, rng, st, n, ymin, ymax, rmin, rmax, wrapy=False, sw=3):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(ymin, ymax)
        r = rng.uniform(rmin, rmax)
        k = rng.randint(5, 7)
        pp = [(math.cos(2 * math.pi * j / k + 0.3) * r * rng.uniform(0.8, 1.15), math.sin(2 * math.pi * j / k + 0.3) * r * 0.72 * rng.uniform(0.8, 1.15)) for j in range(k)]
        def one(xx, y=y, pp=pp, r=r):
            s = []
            for dy in ((-H, 0, H) if wrapy else (0,)):
                yy = y + dy
                if yy + r < 0 or yy - r > H:
                    continue
                P = [(xx + a, yy + b) for a, b in pp]
                s.append(poly(P, st['stone'], OUT, sw))
                s.append(poly([P[0], P[1], P[2], (xx, yy)], st['stone_s'], None))
                s.append(poly([(xx - r * 0.5, yy - r * 0.2), (xx - r * 0.2, yy - r * 0.5), (xx + r * 0.1, yy - r * 0.45), (xx - r * 0.3, yy - r * 0.05)], st['stone_h'], None))
            return '\n'.join(s)
        out += wrap_place(W, x, r + 4, one)
    return out


def cracks(W, H, rng, col, n, ymin, ymax, wrapy=False, sw=3):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(ymin, ymax)
        L = rng.uniform(30, 60)
        p = [(0, 0)]
        for j in range(3):
            p.append((p[-1][0] + rng.uniform(-8, 8) + L / 3 * (1 if j % 2 == 0 else 0.6), p[-1][1] + rng.uniform(-10, 10)))
        def one(xx, y=y, p=p):
            s = []
            for dy in ((-H, 0, H) if wrapy else (0,)):
                s.append(path(poly_d([(xx + a, y + dy + b) for a, b in p], closed=False), 'none', col, sw))
            return '\n'.join(s)
        out += wrap_place(W, x, 70, one)
    return out


def ground(name, st, rng):
    W, H, Y = 512, 256, 40
    out = [rect(-2, Y, W + 4, H - Y + 2, fill=st['body'], stroke=None)]
    # strata bands (periodic)
    for k, (yy, amp) in enumerate([(120, 8), (190, 10)]):
        ph = rng.uniform(0, 6.28)
        top = [(x, yy + amp * math.sin(2 * math.pi * x / W * 2 + ph)) for x in range(0, W + 16, 16)]
        bot = [(x, yy + 22 + amp * math.sin(2 * math.pi * x / W * 2 + ph + 0.5)) for x in range(W, -16, -16)]
        out.append(poly(top + bot, st['body_s'], None, op=0.55))
    if st['lip'] == 'basalt':
        out += lava_veins(W, H, rng, 3, 90, 230)
    else:
        out += stones(W, H, rng, st, 7, 95, 225, 10, 22)
    out += cracks(W, H, rng, st['body_s'], 5, 90, 230)
    top, bot = lip_shape(W, 26, 34, rng, st['lip'])
    top = [(-4, top[0][1])] + top + [(W + 4, top[-1][1])]
    bot = [(W + 4, bot[0][1])] + bot + [(-4, bot[-1][1])]
    out += lip_draw(top, bot, st, W)
    save(f'maps/{name}/ground', W, H, '\n'.join(out), note='tiles horizontally; walkable top at y=40 px; continue downwards with ground_fill')


def lava_veins(W, H, rng, n, ymin, ymax, wrapy=False):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(ymin, ymax)
        p = [(0, 0)]
        for j in range(4):
            p.append((p[-1][0] + rng.uniform(18, 30), p[-1][1] + rng.uniform(-14, 14)))
        def one(xx, y=y, p=p):
            s = []
            for dy in ((-H, 0, H) if wrapy else (0,)):
                P = [(xx + a, y + dy + b) for a, b in p]
                s.append(path(poly_d(P, closed=False), 'none', OUT, 11))
                s.append(path(poly_d(P, closed=False), 'none', '#ff8c1a', 6))
                s.append(path(poly_d(P[:3], closed=False), 'none', '#ffd23f', 2.5))
            return '\n'.join(s)
        out += wrap_place(W, x, 140, one)
    return out


def lip_draw(top, bot, st, W, x_clip=None):
    out = []
    shape = top + bot
    out.append(poly(shape, st['top'], OUT, 3))
    # shadow band along the bottom of the lip
    sh = [(x, y - 9) for x, y in reversed(bot)]
    out.append(poly(sh + bot[::-1][::-1] if False else [(x, y - 9) for x, y in bot[::-1]] + bot, st['top_s'], None))
    # highlight along the top
    hl = [(x, y + 4) for x, y in top] + [(x, y + 10) for x, y in reversed(top)]
    out.append(poly(hl, st['top_h'], None))
    out.append(poly(shape, 'none', OUT, 3))
    if st['lip'] == 'grass':
        for i in range(0, int(W), 22):
            x = i + 7
            y = next((yy for xx, yy in top if xx >= x), top[-1][1])
            out.append(poly([(x - 5, y + 2), (x - 1, y - 10), (x + 3, y + 2)], st['top'], OUT, 2))
    return out


def ground_fill(name, st, rng):
    W = H = 256
    out = [rect(0, 0, W, H, fill=st['body'], stroke=None)]
    ph = rng.uniform(0, 6.28)
    for yy in (60, 190):
        top = [(x, yy + 8 * math.sin(2 * math.pi * x / W + ph)) for x in range(0, W + 16, 16)]
        bot = [(x, yy + 22 + 8 * math.sin(2 * math.pi * x / W + ph + 0.5)) for x in range(W, -16, -16)]
        out.append(poly(top + bot, st['body_s'], None, op=0.55))
    if st['lip'] == 'basalt':
        out += lava_veins(W, H, rng, 2, 20, 230, wrapy=True)
    else:
        out += stones(W, H, rng, st, 5, 10, 246, 10, 20, wrapy=True)
    out += cracks(W, H, rng, st['body_s'], 4, 20, 236, wrapy=True)
    save(f'maps/{name}/ground_fill', W, H, '\n'.join(out), note='tiles both ways (under ground)')


def platform(name, st, rng, W, H, small=False):
    Y = 30
    margin = 10
    # underside: tapered rock
    cx = W / 2
    under = [(margin + 4, Y + 16)]
    k = 7 if not small else 5
    for i in range(1, k):
        u = i / k
        x = margin + (W - 2 * margin) * u
        depth = (H - Y - 18) * (math.sin(math.pi * u) ** 0.8) * rng.uniform(0.8, 1.0)
        under.append((x, Y + 16 + depth))
    under.append((W - margin - 4, Y + 16))
    body = [(margin, Y)] + under[1:-1][::-1][::-1] + [(W - margin, Y)]
    out = [poly([(margin, Y + 4)] + under + [(W - margin, Y + 4)], st['body'], OUT, 3)]
    # shadow right half of underside
    mid = len(under) // 2
    out.append(poly([(cx, Y + 18)] + under[mid:] + [(W - margin - 4, Y + 16)], st['body_s'], None))
    out.append(poly([(margin + 4, Y + 16)] + under + [(W - margin, Y + 4)], 'none', OUT, 3))
    if st['lip'] == 'basalt':
        out += [path(poly_d([(cx - 40, Y + 30), (cx - 10, Y + 50), (cx + 6, Y + 44), (cx + 20, Y + 70)], closed=False), 'none', OUT, 10),
                path(poly_d([(cx - 40, Y + 30), (cx - 10, Y + 50), (cx + 6, Y + 44), (cx + 20, Y + 70)], closed=False), 'none', '#ff8c1a', 5)]
    else:
        out += stones(W, H, rng, st, 3 if small else 5, Y + 30, Y + 60, 8, 14)
    # hanging bits
    for i in range(3 if small else 5):
        x = margin + 30 + (W - 2 * margin - 60) * (i + 0.5) / (3 if small else 5)
        y = Y + 20
        if st['lip'] == 'snow':
            out.append(poly([(x - 7, y), (x, y + rng.uniform(24, 44)), (x + 7, y)], '#c8f0ff', OUT, 2))
        elif st['lip'] == 'grass':
            out.append(path(f'M{f(x)},{f(y)} q-8,20 4,{f(rng.uniform(30, 50))}', 'none', '#3f7426', 4))
        elif st['lip'] == 'moss':
            out.append(path(f'M{f(x)},{f(y)} q6,18 -2,{f(rng.uniform(26, 42))}', 'none', '#7b4fa8', 4))
    top, bot = lip_shape(W, Y - 12, 26, rng, st['lip'], margin - 4, W - margin + 4, closed_ends=True)
    out += lip_draw(top, bot, st, W)
    label = 'platform_small' if small else 'platform'
    save(f'maps/{name}/{label}', W, H, '\n'.join(out), note=f'walkable top at y={Y} px; pivot top-centre')


def wall(name, st, rng):
    W, H = 256, 1024
    # the face is on the right (place at the left map edge; mirror for the right edge)
    face = []
    x = 190
    for i in range(0, 17):
        y = 40 + i * (H - 40) / 16
        face.append((x + rng.uniform(-18, 18) + (12 if i % 2 else -6), y))
    shape = [(-4, 40)] + face + [(-4, H + 4)]
    out = [poly(shape, st['body'], None)]
    # strata
    for k in range(6):
        y = 140 + k * 150 + rng.uniform(-20, 20)
        out.append(poly([(-4, y), (210, y + 10), (210, y + 28), (-4, y + 22)], st['body_s'], None, op=0.5))
    if st['lip'] == 'basalt':
        out += lava_veins(W, H, rng, 5, 120, 980)
    else:
        out += stones(180, H, rng, st, 10, 120, 980, 12, 24)
    out += cracks(180, H, rng, st['body_s'], 8, 100, 1000)
    # face shadow and highlight band
    shade = [(x - 34, y) for x, y in face[::-1]]
    out.append(poly(face + shade, st['body_s'], None))
    hl = [(x - 44, y) for x, y in face] + [(x - 52, y) for x, y in face[::-1]]
    out.append(poly(hl, st['body_h'], None, op=0.7))
    out.append(poly(face, 'none', OUT, 3, closed=False))
    # cap on top
    top, bot = lip_shape(W, 26, 40, rng, st['lip'], -6, 226, closed_ends=True)
    out += lip_draw(top, bot, st, W)
    save(f'maps/{name}/wall', W, H, '\n'.join(out), note='map edge cliff, face on the right (mirror for the right edge); top surface y=40 px')


# ---------------------------------------------------------------- decorations

def flame(cx, by, h, core=True):
    w = h * 0.5
    outer = [(cx, by - h), (cx + w * 0.3, by - h * 0.62), (cx + w * 0.55, by - h * 0.35), (cx + w * 0.45, by - h * 0.08),
             (cx, by), (cx - w * 0.45, by - h * 0.08), (cx - w * 0.55, by - h * 0.38), (cx - w * 0.15, by - h * 0.55), (cx - w * 0.1, by - h * 0.82)]
    s = [blob(outer, '#ff8c1a', OUT, 3)]
    mid = [(cx + w * 0.02, by - h * 0.72), (cx + w * 0.32, by - h * 0.36), (cx + w * 0.25, by - h * 0.1), (cx, by - h * 0.04),
           (cx - w * 0.28, by - h * 0.12), (cx - w * 0.3, by - h * 0.35)]
    s.append(blob(mid, '#ffd23f', None))
    if core:
        s.append(ellipse(cx, by - h * 0.18, w * 0.13, h * 0.12, fill='#fff4e0', stroke=None))
    return '\n'.join(s)


def color_flame(cx, by, h, c_out, c_mid, c_core):
    f_ = flame(cx, by, h)
    return f_.replace('#ff8c1a', c_out).replace('#ffd23f', c_mid).replace('#fff4e0', c_core)


def glow_defs(c):
    return rad('gl', [(0, c, 0.55), (0.5, c, 0.18), (1, c, 0)])


def deco_torch(name, variant):
    W, H = 120, 260
    cols = {'normal': ('#ff8c1a', '#ffd23f', '#fff4e0', '#ff8c1a'), 'ice': ('#3fc5ff', '#c8f4ff', '#ffffff', '#3fc5ff'),
            'shadow': ('#7b4fa8', '#c8a0ff', '#ffffff', '#a070ff')}[variant]
    cx = W / 2
    s = [circle(cx, 70, 58, fill='url(#gl)', stroke=None)]
    # pole
    s.append(rect(cx - 7, 104, 14, 150, rx=4, fill='#7a4a2a', sw=3))
    s.append(rect(cx + 1, 108, 5, 142, fill='#5a3420', stroke=None))
    # bowl
    s.append(path(f'M{cx - 30},{94} L{cx + 30},{94} L{cx + 20},{116} L{cx - 20},{116} Z', '#6b6470', OUT, 3))
    s.append(path(f'M{cx + 4},{96} L{cx + 28},{96} L{cx + 20},{114} L{cx + 2},{114} Z', '#403a47', None))
    s.append(rect(cx - 34, 88, 68, 10, rx=4, fill='#8a8494', sw=3))
    s.append(rect(cx - 20, 250, 40, 8, rx=3, fill='#6b6470', sw=3))
    s.append(color_flame(cx, 92, 80, *cols[:3]))
    save(f'maps/{name}/torch', W, H, '\n'.join(s), glow_defs(cols[3]), note='standing torch; pivot bottom-centre')


def deco(name, st, rng):
    """Style-specific decorations; pivot bottom-centre, base at the bottom edge."""
    if name == 'forest':
        save('maps/forest/tree', 360, 460, round_tree(180, 452, 440, '#6fae3f', '#3f7426', '#8fcf56', '#7a4a2a', '#5a3420', rng), note='pivot bottom-centre')
        save('maps/forest/pine', 220, 420, pine(110, 412, 400, '#3f7426', '#2c5230', hi='#6fae3f', trunk='#5a3420'), note='pivot bottom-centre')
        save('maps/forest/bush', 180, 110, bush(90, 104, 170, '#6fae3f', '#3f7426', '#8fcf56'), note='pivot bottom-centre')
        save('maps/forest/rock', 160, 110, rock(80, 104, 150, 96, '#8a8494', '#5e5868', '#b0aabb', rng), note='pivot bottom-centre')
        # flowers
        s = []
        for i, (x, h, c) in enumerate([(22, 40, '#ff3b5c'), (48, 56, '#ffd23f'), (72, 44, '#fff4e0'), (94, 52, '#ff3b5c')]):
            s.append(path(f'M{x},{100} Q{x - 4},{100 - h / 2} {x},{100 - h}', 'none', '#3f7426', 4))
            s.append(poly([(x, 96), (x - 14, 80), (x - 4, 88)], '#6fae3f', OUT, 2))
            for k in range(5):
                a = math.radians(k * 72 - 90)
                s.append(circle(x + 7 * math.cos(a), 100 - h + 7 * math.sin(a), 6, fill=c, sw=2))
            s.append(circle(x, 100 - h, 4.5, fill='#ffcc33' if c != '#ffd23f' else '#b5562a', sw=2))
        save('maps/forest/flowers', 116, 104, '\n'.join(s), note='pivot bottom-centre')
        # mushroom pair
        s = []
        for (x, y, r, c) in [(40, 100, 30, '#c0283a'), (86, 100, 20, '#b5562a')]:
            s.append(path(f'M{x - r * 0.3},{y} L{x - r * 0.25},{y - r * 1.1} L{x + r * 0.25},{y - r * 1.1} L{x + r * 0.3},{y} Z', '#e8dcc0', OUT, 3))
            s.append(path(f'M{x + r * 0.05},{y} L{x + r * 0.08},{y - r * 1.1} L{x + r * 0.25},{y - r * 1.1} L{x + r * 0.3},{y} Z', '#b8a680', None))
            s.append(path(f'M{x - r},{y - r} Q{x - r},{y - r * 2.3} {x},{y - r * 2.3} Q{x + r},{y - r * 2.3} {x + r},{y - r} Z', c, OUT, 3))
            for dx, dy, rr in [(-0.45, -1.55, 0.18), (0.3, -1.8, 0.14), (0.5, -1.3, 0.12)]:
                s.append(circle(x + dx * r, y + dy * r, rr * r, fill='#fff4e0', stroke=None))
        save('maps/forest/mushrooms', 120, 104, '\n'.join(s), note='pivot bottom-centre')
        deco_torch('forest', 'normal')
    elif name == 'desert':
        save('maps/desert/column', 140, 400, column(70, 394, 54, 340, '#e8dcc0', '#b8a680', '#fff4e0', broken=False), note='pivot bottom-centre')
        save('maps/desert/column_broken', 140, 260, column(70, 254, 54, 200, '#e8dcc0', '#b8a680', '#fff4e0', broken=True, rng=rng), note='pivot bottom-centre')
        save('maps/desert/arch', 320, 380, arch(160, 374, 300, 360, '#e0c89a', '#b09a6a', '#f4e4b8'), note='pivot bottom-centre')
        save('maps/desert/rock', 170, 110, rock(85, 104, 160, 90, '#b5562a', '#843c1e', '#d9804a', rng), note='pivot bottom-centre')
        # cactus
        s = []
        s.append(path('M40,140 L40,100 Q40,88 28,88 L22,88', 'none', OUT, 22)); s.append(path('M40,140 L40,100 Q40,88 28,88 L22,88', 'none', '#6f8a3f', 16))
        s.append(path('M22,90 L22,70', 'none', OUT, 22)); s.append(path('M22,90 L22,70', 'none', '#6f8a3f', 16))
        s.append(path('M84,150 L84,120 Q84,108 96,108 L100,108 L100,92', 'none', OUT, 22)); s.append(path('M84,150 L84,120 Q84,108 96,108 L100,108 L100,92', 'none', '#6f8a3f', 16))
        s.append(rect(46, 30, 32, 186, rx=16, fill='#6f8a3f', sw=3))
        s.append(rect(64, 40, 9, 170, rx=4, fill='#4f6a2a', stroke=None))
        s.append(rect(51, 42, 6, 80, rx=3, fill='#9fbf5f', stroke=None))
        for y in range(50, 200, 22):
            s.append(path(f'M46,{y} l-5,-3 M78,{y + 8} l5,-3', 'none', '#fff4e0', 2))
        s.append(circle(62, 30, 8, fill='#ff3b5c', sw=2))
        s.append(rect(38, 212, 48, 8, rx=3, fill='#b5783a', sw=3))
        save('maps/desert/cactus', 124, 222, '\n'.join(s), note='pivot bottom-centre')
        # urn
        s = [path('M30,120 Q10,90 26,60 L34,40 L30,30 L70,30 L66,40 L74,60 Q90,90 70,120 Z', '#b5562a', OUT, 3),
             path('M54,118 Q76,92 66,62 L62,42 L66,42 L74,60 Q90,90 70,120 Z', '#843c1e', None),
             path('M22,76 Q50,86 78,76', 'none', '#f0c14b', 5), path('M20,90 Q50,100 80,90', 'none', '#1b1424', 3),
             path('M34,64 Q30,74 28,90', 'none', '#d9804a', 5),
             path('M30,120 Q10,90 26,60 L34,40 L30,30 L70,30 L66,40 L74,60 Q90,90 70,120 Z', 'none', OUT, 3)]
        save('maps/desert/urn', 100, 124, '\n'.join(s), note='pivot bottom-centre')
        deco_torch('desert', 'normal')
    elif name == 'frozen':
        save('maps/frozen/pine', 240, 440, pine(120, 432, 420, '#2f5a5a', '#20403f', hi='#3f7a6a', snow='#f4f8ff', trunk='#4a3a32'), note='pivot bottom-centre')
        s = []
        for dx, hh, ln in [(-34, 120, -16), (0, 196, 4), (34, 140, 18)]:
            s.append(crystal(80 + dx, 204, hh, '#9fe0ff', '#3fa5e0', '#e0f8ff', lean=ln))
        save('maps/frozen/crystal', 160, 210, '\n'.join(s), note='pivot bottom-centre')
        x, y, w, h = 85, 104, 160, 92
        r = rock(x, y, w, h, '#6f7fb0', '#4f5a88', '#8f9fd0', rng)
        cap = [(x - 0.5 * w, y - 0.52 * h), (x - 0.22 * w, y - h - 4), (x + 0.16 * w, y - 0.97 * h - 4), (x + 0.49 * w, y - 0.5 * h),
               (x + 0.4 * w, y - 0.4 * h), (x + 0.26 * w, y - 0.52 * h), (x + 0.06 * w, y - 0.46 * h), (x - 0.14 * w, y - 0.6 * h), (x - 0.36 * w, y - 0.44 * h)]
        snowcap = blob(cap, '#f4f8ff', OUT, 3) + '\n' + blob([(x - 0.3 * w, y - 0.7 * h), (x - 0.18 * w, y - 0.92 * h), (x + 0.05 * w, y - 0.9 * h), (x - 0.12 * w, y - 0.78 * h)], '#ffffff', None)
        save('maps/frozen/rock', 170, 110, r + '\n' + snowcap, note='pivot bottom-centre')
        # snowman-free: a frozen banner pole with icicles
        s = [rect(36, 30, 12, 230, rx=4, fill='#7a4a2a', sw=3), rect(42, 34, 4, 222, fill='#5a3420', stroke=None),
             path('M48,44 L120,50 L112,86 L124,124 L48,116 Z', '#2f6fd6', OUT, 3), path('M48,92 L118,98 L124,124 L48,116 Z', '#1c4794', None),
             path('M70,66 L90,72 L80,96 Z', '#f0c14b', OUT, 2), blob([(30, 34), (42, 20), (56, 30), (52, 38), (36, 40)], '#f4f8ff', OUT, 2)]
        for x in (60, 82, 104):
            s.append(poly([(x - 4, 118), (x, 134), (x + 4, 118)], '#c8f0ff', OUT, 2))
        s.append(rect(24, 254, 36, 10, rx=4, fill='#f4f8ff', sw=3))
        save('maps/frozen/banner', 136, 266, '\n'.join(s), note='pivot bottom-left at x=42')
        x, y, w = 90, 104, 170
        h = w * 0.55
        cap = [(x - 0.5 * w, y - 0.45 * h), (x - 0.31 * w, y - 0.88 * h), (x - 0.05 * w, y - h - 4), (x + 0.21 * w, y - 0.93 * h), (x + 0.45 * w, y - 0.58 * h),
               (x + 0.36 * w, y - 0.5 * h), (x + 0.2 * w, y - 0.64 * h), (x, y - 0.56 * h), (x - 0.2 * w, y - 0.68 * h), (x - 0.38 * w, y - 0.4 * h)]
        save('maps/frozen/snow_bush', 180, 110, bush(x, y, w, '#2f5a5a', '#20403f', '#3f7a6a') + '\n' + blob(cap, '#f4f8ff', OUT, 3), note='pivot bottom-centre')
        deco_torch('frozen', 'ice')
    elif name == 'volcano':
        s = []
        for dx, hh, ln in [(-34, 110, -14), (0, 190, 6), (36, 130, 16)]:
            s.append(crystal(80 + dx, 204, hh, '#ff8c1a', '#ff3b1f', '#ffd23f', lean=ln))
        save('maps/volcano/crystal', 160, 210, '\n'.join(s), glow_defs('#ff8c1a'), note='pivot bottom-centre')
        save('maps/volcano/rock', 170, 120, rock(85, 114, 160, 100, '#4a3a40', '#2d2430', '#6b6470', rng) + '\n' +
             path('M60,60 L78,80 L70,96 L88,112', 'none', OUT, 9) + path('M60,60 L78,80 L70,96 L88,112', 'none', '#ff8c1a', 4), note='pivot bottom-centre')
        # brazier
        s = [circle(80, 70, 70, fill='url(#gl)', stroke=None),
             path('M30,96 L130,96 L112,140 L48,140 Z', '#6b6470', OUT, 3), path('M84,98 L128,98 L112,138 L84,138 Z', '#403a47', None),
             rect(24, 88, 112, 14, rx=5, fill='#8a8494', sw=3),
             path('M58,140 L44,214 M102,140 L116,214 M80,140 L80,214', 'none', OUT, 11), path('M58,140 L44,214 M102,140 L116,214 M80,140 L80,214', 'none', '#6b6470', 6),
             rect(36, 210, 88, 10, rx=4, fill='#403a47', sw=3)]
        s.append(flame(80, 92, 84))
        s.append(flame(56, 94, 50, False)); s.append(flame(104, 94, 56, False))
        save('maps/volcano/brazier', 160, 224, '\n'.join(s), glow_defs('#ff8c1a'), note='pivot bottom-centre')
        # anvil
        s = [path('M20,40 L150,40 Q150,60 120,64 L104,64 L104,92 L124,110 L46,110 L66,92 L66,64 L52,64 Q20,60 20,40 Z', '#6b6470', OUT, 3),
             path('M20,40 L150,40 L150,48 L20,48 Z', '#8a97ab', None), path('M90,64 L104,64 L104,92 L124,110 L96,110 Z', '#403a47', None),
             path('M20,40 L150,40 Q150,60 120,64 L104,64 L104,92 L124,110 L46,110 L66,92 L66,64 L52,64 Q20,60 20,40 Z', 'none', OUT, 3),
             rect(56, 28, 26, 12, rx=3, fill='#ff8c1a', sw=2)]
        save('maps/volcano/anvil', 170, 114, '\n'.join(s), note='pivot bottom-centre')
        # chain post: a stone post with a hanging chain
        s = [rect(20, 40, 40, 190, rx=4, fill='#4a3a40', sw=3), rect(44, 44, 14, 182, fill='#2d2430', stroke=None), rect(12, 26, 56, 20, rx=4, fill='#6b6470', sw=3)]
        for k in range(6):
            y = 56 + k * 22
            s.append(ellipse(74 + math.sin(k * 0.6) * 6, y, 8 if k % 2 else 5, 12, fill='none', stroke=OUT, sw=7))
            s.append(ellipse(74 + math.sin(k * 0.6) * 6, y, 8 if k % 2 else 5, 12, fill='none', stroke='#8a8494', sw=3))
        s.append(rect(10, 226, 60, 10, rx=3, fill='#403a47', sw=3))
        save('maps/volcano/chain_post', 100, 240, '\n'.join(s), note='pivot bottom at x=40')
        deco_torch('volcano', 'normal')
    elif name == 'shadow':
        s = []
        for dx, hh, ln in [(-34, 110, -14), (0, 196, 6), (36, 134, 16)]:
            s.append(crystal(80 + dx, 204, hh, '#7b4fa8', '#4b2d6b', '#c8a0ff', lean=ln))
        save('maps/shadow/crystal', 160, 210, '\n'.join(s), note='pivot bottom-centre')
        save('maps/shadow/dead_tree', 320, 440, dead_tree(160, 436, 420, '#403a47', '#2a1f3a', random.Random(5)), note='pivot bottom-centre')
        save('maps/shadow/rock', 170, 110, rock(85, 104, 160, 92, '#3d2f52', '#2a1f3a', '#5b4a78', rng), note='pivot bottom-centre')
        # skull totem
        s = [rect(44, 90, 24, 170, rx=4, fill='#403a47', sw=3), rect(58, 94, 8, 162, fill='#2a1f3a', stroke=None)]
        s.append(path('M56,14 Q20,14 20,50 Q20,70 34,76 L34,94 L78,94 L78,76 Q92,70 92,50 Q92,14 56,14 Z', '#e8dcc0', OUT, 3))
        s.append(path('M70,18 Q92,24 92,50 Q92,70 78,76 L78,94 L64,94 L66,76 Q82,64 78,40 Z', '#b8a680', None))
        s.append(ellipse(42, 52, 10, 12, fill='#1b1424', stroke=None)); s.append(ellipse(70, 52, 10, 12, fill='#1b1424', stroke=None))
        s.append(circle(42, 54, 4, fill='#c0283a', stroke=None)); s.append(circle(70, 54, 4, fill='#c0283a', stroke=None))
        s.append(path('M52,68 L56,62 L60,68 Z', '#1b1424', None))
        s.append(path('M40,86 L40,94 M48,86 L48,94 M56,86 L56,94 M64,86 L64,94 M72,86 L72,94', 'none', OUT, 2))
        s.append(path('M56,14 Q20,14 20,50 Q20,70 34,76 L34,94 L78,94 L78,76 Q92,70 92,50 Q92,14 56,14 Z', 'none', OUT, 3))
        # horns
        s.append(path('M24,34 Q4,20 10,0 Q22,20 34,22 Z', '#6b6470', OUT, 3)); s.append(path('M88,34 Q108,20 102,0 Q90,20 78,22 Z', '#6b6470', OUT, 3))
        s.append(path('M40,120 L112,112 L104,150 L112,190 L40,180 Z', '#7a1820', OUT, 3))
        s.append(rect(32, 254, 48, 10, rx=4, fill='#2a1f3a', sw=3))
        save('maps/shadow/skull_totem', 116, 266, '\n'.join(s), note='pivot bottom at x=56')
        deco_torch('shadow', 'shadow')


# ---------------------------------------------------------------- common: portal, boss marker

def portal():
    W, H = 420, 500
    cx, cy, R, r = 210, 220, 190, 150
    s = []
    # base steps
    s.append(path(f'M40,{H - 6} L380,{H - 6} L356,{H - 44} L64,{H - 44} Z', '#6b6470', OUT, 3))
    s.append(path(f'M220,{H - 8} L378,{H - 8} L356,{H - 42} L220,{H - 42} Z', '#403a47', None))
    s.append(rect(80, H - 70, 260, 30, rx=4, fill='#8a8494', sw=3))
    s.append(rect(220, H - 68, 118, 26, fill='#6b6470', stroke=None))
    # ring as 12 stone blocks
    n = 12
    for i in range(n):
        a0 = 360 * i / n - 90 + 1.5
        a1 = 360 * (i + 1) / n - 90 - 1.5
        def P(rad_, a):
            return (cx + rad_ * math.cos(math.radians(a)), cy + rad_ * math.sin(math.radians(a)))
        pts_ = [P(R, a0), P(R, (a0 + a1) / 2), P(R, a1), P(r, a1), P(r, (a0 + a1) / 2), P(r, a0)]
        mida = (a0 + a1) / 2
        # lit from the top-left
        lit = math.cos(math.radians(mida - 225))
        col = '#8a8494' if lit > 0.3 else ('#6b6470' if lit > -0.3 else '#4f4956')
        s.append(poly(pts_, col, OUT, 3))
        s.append(poly([P(R - 6, a0 + 2), P(R - 6, a1 - 2), P(R - 14, a1 - 2), P(R - 14, a0 + 2)], '#b0aabb' if lit > 0 else '#6b6470', None, op=0.8))
        if i % 3 == 0:
            gx, gy = P((R + r) / 2, mida)
            s.append(poly(reg_pts(gx, gy, 13, 4, 0), '#fff4e0', OUT, 3))
            s.append(poly(reg_pts(gx, gy, 6, 4, 0), '#ffffff', None))
    # keystone
    s.append(path(f'M{cx - 30},{cy - R - 18} L{cx + 30},{cy - R - 18} L{cx + 20},{cy - r + 8} L{cx - 20},{cy - r + 8} Z', '#b0aabb', OUT, 3))
    s.append(path(f'M{cx},{cy - R - 16} L{cx + 28},{cy - R - 16} L{cx + 19},{cy - r + 6} L{cx},{cy - r + 6} Z', '#8a8494', None))
    s.append(poly(reg_pts(cx, cy - R + 8, 10, 4, 0), '#fff4e0', OUT, 3))
    # legs of the ring into the base
    s.append(path(f'M{cx - 120},{cy + 140} L{cx - 150},{H - 66} L{cx - 70},{H - 66} L{cx - 70},{cy + 175} Z', '#6b6470', OUT, 3))
    s.append(path(f'M{cx + 120},{cy + 140} L{cx + 150},{H - 66} L{cx + 70},{H - 66} L{cx + 70},{cy + 175} Z', '#4f4956', OUT, 3))
    save('maps/common/portal_frame', W, H, '\n'.join(s),
         note=f'portal ring; opening centre at ({cx},{cy}) px, radius {r}; place portal_swirl (300x300) centred there; pivot bottom-centre')

    # the swirl: white-ish spiral arms on a soft disc, meant to be tinted and rotated
    S = 300
    c = S / 2
    d = [rad('core', [(0, '#ffffff', 1), (0.35, '#ffffff', 0.85), (0.8, '#e8f0ff', 0.35), (1, '#e8f0ff', 0)])]
    b = [circle(c, c, c - 2, fill='url(#core)', stroke=None)]
    for arm in range(5):
        a0 = arm * 72
        p_out, p_in = [], []
        for k in range(0, 31):
            u = k / 30
            ang = math.radians(a0 + u * 300)
            rr = 14 + u * (c - 20)
            wdt = 4 + 16 * u * (1 - u) * 2
            p_out.append((c + (rr + wdt) * math.cos(ang), c + (rr + wdt) * math.sin(ang)))
            p_in.append((c + (rr - wdt) * math.cos(ang), c + (rr - wdt) * math.sin(ang)))
        b.append(poly(p_out + p_in[::-1], '#ffffff', None, op=0.75))
        b.append(poly(p_out[::2], 'none', '#dfe8ff', 2, op=0.6, closed=False))
    b.append(circle(c, c, 26, fill='#ffffff', stroke=None, op=0.9))
    save('maps/common/portal_swirl', S, S, '\n'.join(b), '\n'.join(d), note='white, tinted at run time; rotate about its centre')


def boss_marker():
    # a ground sigil (drawn flat, as seen at a low angle)
    W, H = 640, 180
    cx, cy = 320, 90
    d = [rad('sg', [(0, '#ff3b1f', 0.5), (0.7, '#c0283a', 0.25), (1, '#c0283a', 0)])]
    s = [ellipse(cx, cy, 316, 86, fill='url(#sg)', stroke=None)]
    s.append(ellipse(cx, cy, 290, 74, fill='none', stroke=OUT, sw=12))
    s.append(ellipse(cx, cy, 290, 74, fill='none', stroke='#ff3b1f', sw=6))
    s.append(ellipse(cx, cy, 230, 58, fill='none', stroke='#ff8c1a', sw=4))
    # runes around the ring
    for i in range(12):
        a = math.radians(i * 30)
        x, y = cx + 260 * math.cos(a), cy + 66 * math.sin(a)
        s.append(path(f'M{f(x - 8)},{f(y - 6)} L{f(x)},{f(y + 6)} L{f(x + 8)},{f(y - 6)} M{f(x)},{f(y + 6)} L{f(x)},{f(y - 8)}', 'none', '#ffd23f', 3))
    # inner star
    for rot in (0, 45):
        p = [(cx + 190 * math.cos(math.radians(rot + k * 90)), cy + 48 * math.sin(math.radians(rot + k * 90))) for k in range(4)]
        s.append(poly(p, 'none', OUT, 9))
        s.append(poly(p, 'none', '#ff3b1f', 4))
    s.append(ellipse(cx, cy, 70, 18, fill='none', stroke=OUT, sw=9))
    s.append(ellipse(cx, cy, 70, 18, fill='none', stroke='#ffd23f', sw=4))
    save('maps/common/boss_sigil', W, H, '\n'.join(s), '\n'.join(d), note='boss arena ground sigil, centre pivot; lay on the ground line')
    # a standing banner post with a horned skull
    W, H = 180, 440
    s = [rect(80, 70, 20, 362, rx=5, fill='#403a47', sw=3), rect(92, 74, 6, 354, fill='#2a1f3a', stroke=None)]
    s.append(path('M100,110 L170,116 L160,170 L172,240 L146,226 L130,260 L100,240 Z', '#c0283a', OUT, 3))
    s.append(path('M100,190 L166,200 L172,240 L146,226 L130,260 L100,240 Z', '#7a1820', None))
    s.append(path('M100,110 L170,116 L160,170 L172,240 L146,226 L130,260 L100,240 Z', 'none', OUT, 3))
    s.append(path('M120,150 L146,156 L134,188 Z', '#1b1424', None))
    s.append(path('M100,110 L10,116 L20,170 L8,240 L34,226 L50,260 L80,240 L80,110 Z', '#c0283a', OUT, 3))
    s.append(path('M56,150 L34,156 L46,188 Z', '#1b1424', None))
    # skull on top
    s.append(path('M90,8 Q56,8 56,42 Q56,60 68,66 L68,84 L112,84 L112,66 Q124,60 124,42 Q124,8 90,8 Z', '#e8dcc0', OUT, 3))
    s.append(path('M104,12 Q124,18 124,42 Q124,60 112,66 L112,84 L98,84 L100,66 Q116,56 112,32 Z', '#b8a680', None))
    s.append(ellipse(76, 44, 9, 11, fill='#1b1424', stroke=None)); s.append(ellipse(104, 44, 9, 11, fill='#1b1424', stroke=None))
    s.append(circle(76, 46, 4, fill='#ff3b1f', stroke=None)); s.append(circle(104, 46, 4, fill='#ff3b1f', stroke=None))
    s.append(path('M60,28 Q30,10 40,-6 Q52,14 70,14 Z', '#6b6470', OUT, 3)); s.append(path('M120,28 Q150,10 140,-6 Q128,14 110,14 Z', '#6b6470', OUT, 3))
    s.append(path('M74,84 L74,76 M82,84 L82,76 M90,84 L90,76 M98,84 L98,76 M106,84 L106,76', 'none', OUT, 2))
    s.append(path('M90,8 Q56,8 56,42 Q56,60 68,66 L68,84 L112,84 L112,66 Q124,60 124,42 Q124,8 90,8 Z', 'none', OUT, 3))
    s.append(rect(60, 428, 60, 10, rx=4, fill='#2a1f3a', sw=3))
    save('maps/common/boss_banner', W, H, '\n'.join(s), note='boss arena banner post; pivot bottom-centre')


def build():
    for i, name in enumerate(ORDER):
        st = STYLES[name]
        rng = random.Random(40 + i)
        ground(name, st, rng)
        ground_fill(name, st, rng)
        platform(name, st, rng, 384, 160)
        platform(name, st, rng, 192, 130, small=True)
        wall(name, st, rng)
        deco(name, st, rng)
    portal()
    boss_marker()


if __name__ == '__main__':
    build()
