"""Icons: weapon icons, diamond icons and skill icons (128 x 128)."""
import math, random
from lib import *
from uikit import glyph, padlock, star_shape, laurel
from weapons import spear, sword, placed
from ui import coin, skull

S = 128


def weapon_icons():
    for v in range(8):
        glow = ''
        d = ''
        if v >= 5:
            c = {5: '#3fc5ff', 6: '#ff8c1a', 7: '#ffd23f'}[v]
            d = rad('wg', [(0, c, 0.55), (0.6, c, 0.15), (1, c, 0)])
            glow = circle(64, 64, 62, fill='url(#wg)', stroke=None)
        save(f'icons/weapons/spartan_{v}', S, S, glow + '\n' + placed(spear(v, 138), 64, 64, -45, 1.2), d, note=f'spear {v}')
        d2 = ''
        glow2 = ''
        if v >= 4:
            c = {4: '#3fc5ff', 5: '#ff3b1f', 6: '#3fc5ff', 7: '#ffd23f'}[v]
            d2 = rad('wg', [(0, c, 0.5), (0.6, c, 0.12), (1, c, 0)])
            glow2 = circle(64, 64, 62, fill='url(#wg)', stroke=None)
        save(f'icons/weapons/warrior_{v}', S, S, glow2 + '\n' + placed(sword(v, 140), 64, 64, -45, 1.14), d2, note=f'sword {v}')


# ---------------------------------------------------------------- gems

def shade_for(mx, my, cx, cy):
    a = math.atan2(my - cy, mx - cx)
    # light from the top-left: direction (-1, -1)
    return math.cos(a - math.radians(-135))


def faceted(outline, table_scale, cols, cx, cy, extra_rings=0):
    """Facets between the outline and an inner table; cols = (light, mid, dark, table, glint)."""
    light, mid, dark, table, glint = cols
    s = [poly(outline, mid, OUT, 3)]
    rings = [outline]
    scales = [1.0]
    steps = extra_rings + 1
    for k in range(1, steps + 1):
        t = 1 - (1 - table_scale) * k / steps
        rings.append([(cx + (x - cx) * t, cy + (y - cy) * t) for x, y in outline])
    n = len(outline)
    for r in range(len(rings) - 1):
        A, B = rings[r], rings[r + 1]
        for i in range(n):
            j = (i + 1) % n
            mx = (A[i][0] + A[j][0]) / 2
            my = (A[i][1] + A[j][1]) / 2
            sh = shade_for(mx, my, cx, cy)
            col = light if sh > 0.45 else (mid if sh > -0.35 else dark)
            s.append(poly([A[i], A[j], B[j], B[i]], col, OUT, 1.4))
    T = rings[-1]
    s.append(poly(T, table, OUT, 1.6))
    # a glint on the table, and a sparkle
    tx = sum(p[0] for p in T) / n
    ty = sum(p[1] for p in T) / n
    s.append(poly([(tx - (tx - T[0][0]) * 0.0 - 10, ty - 8), (tx + 2, ty - 14), (tx + 8, ty - 10), (tx - 6, ty - 2)], glint, None, op=0.85))
    s.append(poly(outline, 'none', OUT, 3))
    return '\n'.join(s)


def sparkle(x, y, r):
    return poly(star_pts(x, y, r, r * 0.22, 4, -90), '#ffffff', OUT, 1.5)


def gem_icons():
    cx, cy = 64, 66
    def ring(n, rx, ry, rot=-90, cx=cx, cy=cy):
        return [(cx + rx * math.cos(math.radians(rot + i * 360 / n)), cy + ry * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]
    gems = []
    # 00 ruby, round brilliant
    gems.append((ring(16, 46, 46), 0.55, ('#ff6a7a', '#c0283a', '#7a1820', '#e2384a', '#ffd0d8'), 0))
    # 01 sapphire, oval
    gems.append((ring(16, 38, 50), 0.55, ('#5aa8ff', '#1f6fff', '#143f9a', '#2f7fff', '#d8ecff'), 0))
    # 02 emerald, step cut (octagon-cornered rectangle), two rings
    r = [(cx - 30, cy - 46), (cx + 30, cy - 46), (cx + 40, cy - 36), (cx + 40, cy + 36), (cx + 30, cy + 46), (cx - 30, cy + 46), (cx - 40, cy + 36), (cx - 40, cy - 36)]
    gems.append((r, 0.5, ('#7fe89a', '#2fa850', '#1a6a32', '#4fc76a', '#e0ffe8'), 1))
    # 03 topaz, pear
    pear = []
    for i in range(16):
        a = math.radians(-90 + i * 360 / 16)
        rr_ = 40
        x = cx + rr_ * math.cos(a) * (0.9 if math.sin(a) < 0 else 1.0)
        y = cy + 10 + rr_ * math.sin(a)
        if math.sin(a) < -0.2:
            # pull the top to a point
            t = (-math.sin(a) - 0.2) / 0.8
            x = cx + (x - cx) * (1 - 0.85 * t)
            y = y - 22 * t
        pear.append((x, y))
    gems.append((pear, 0.5, ('#ffe680', '#ffcc33', '#c8901a', '#ffd84a', '#fffbe0'), 0))
    # 04 amethyst, marquise
    mq = []
    for i in range(14):
        a = math.radians(i * 360 / 14)
        x = cx + 32 * math.cos(a) * abs(math.cos(a)) ** 0.2
        y = cy + 52 * math.sin(a)
        mq.append((x, y))
    mq = [(cx + 34 * math.sin(math.radians(t)) ** 1 * 1.0, cy - 52 * math.cos(math.radians(t))) for t in range(0, 360, 24)]
    mq = [(cx + (x - cx) * (0.4 + 0.6 * abs(math.sin(math.radians(t)))), y) for (x, y), t in zip(mq, range(0, 360, 24))]
    gems.append((mq, 0.5, ('#d0a0ff', '#a860e0', '#5a2a8a', '#b878f0', '#f4e8ff'), 0))
    # 05 diamond, round brilliant, white
    gems.append((ring(16, 46, 46), 0.5, ('#ffffff', '#cfe4f4', '#8aa8c8', '#e8f4ff', '#ffffff'), 0))
    # 06 aquamarine, heart
    heart = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        heart.append((cx + x * 2.8, cy - 4 + y * 2.8))
    gems.append((heart, 0.5, ('#c0f8ff', '#3fc5ff', '#1f7fb0', '#7fe0ff', '#ffffff'), 0))
    # 07 citrine, trillion (rounded triangle)
    tri = []
    for k in range(3):
        for j in range(5):
            a = math.radians(-90 + k * 120 + (j - 2) * 14)
            rr_ = 50 - abs(j - 2) * 3 if j != 2 else 52
            tri.append((cx + rr_ * math.cos(a), cy + 8 + rr_ * math.sin(a)))
    # reorder so that the outline goes around (each corner sweeps from -28 to +28 degrees, corners 120 apart)
    gems.append((tri, 0.45, ('#ffd27a', '#ff8c1a', '#c0520a', '#ffa83a', '#fff0d0'), 0))
    # 08 rose quartz, cushion
    cush = []
    for i in range(20):
        a = math.radians(i * 18)
        c_, s_ = math.cos(a), math.sin(a)
        rr_ = 44 / (abs(c_) ** 4 + abs(s_) ** 4) ** 0.25
        cush.append((cx + rr_ * c_ * 0.95, cy + rr_ * s_ * 0.95))
    gems.append((cush, 0.5, ('#ffd0e4', '#ff8ab8', '#c04a7a', '#ffa8cc', '#ffffff'), 0))
    # 09 onyx, hexagon
    gems.append((ring(6, 48, 48, rot=0), 0.5, ('#6b5a88', '#3d2f52', '#1b1424', '#4b3a66', '#c8b8e8'), 1))
    # 10 peridot, princess square
    sq = [(cx - 40, cy - 40), (cx + 40, cy - 40), (cx + 40, cy + 40), (cx - 40, cy + 40)]
    gems.append((sq, 0.45, ('#e4ff90', '#b6e04a', '#6f9a1a', '#c8f060', '#ffffff'), 1))
    # 11 opal, oval with flecks
    gems.append((ring(18, 50, 38), 0.55, ('#f4fcff', '#c8e4f4', '#8ab0d0', '#e0f4ff', '#ffffff'), 0))
    for i, (outline, ts, cols, rings) in enumerate(gems):
        body = faceted(outline, ts, cols, cx, cy + (8 if i == 7 else (6 if i == 3 else 0)), rings)
        if i == 11:
            rng = random.Random(11)
            for k in range(14):
                a = rng.uniform(0, 6.28); rr_ = rng.uniform(4, 30)
                col = rng.choice(['#ff8ab8', '#7dff4a', '#3fc5ff', '#ffd23f', '#a860e0'])
                body += '\n' + circle(cx + rr_ * math.cos(a) * 1.3, cy + rr_ * math.sin(a), rng.uniform(2.5, 5), fill=col, stroke=None, op=0.8)
            body += '\n' + poly(outline, 'none', OUT, 3)
        body += '\n' + sparkle(cx + 30, cy - 34, 11) + '\n' + sparkle(cx - 34, cy + 30, 6)
        # drop shadow under the gem
        body = ellipse(64, 118, 34, 6, fill=OUT, stroke=None, op=0.25) + '\n' + body
        save(f'icons/diamonds/diamond_{i:02d}', S, S, body, note='gem icon (transparent; also the loot particle image)')


# ---------------------------------------------------------------- skill icons

HERO = {
    'spartan': dict(bg='#b3262e', bg_d='#5a1018', bg_h='#ff6a5a', acc='#d49a3a', acc_d='#9c6420', acc_h='#ffd98a', ring='#ff8c1a'),
    'warrior': dict(bg='#2f6fd6', bg_d='#102a66', bg_h='#7fb8ff', acc='#f0c14b', acc_d='#b8862a', acc_h='#fff0b0', ring='#3fc5ff'),
}
ACTIVE = (1, 8, 14)


def skill_frame(hero, active):
    h = HERO[hero]
    defs = [rad('bg', [(0, h['bg_h']), (0.55, h['bg']), (1, h['bg_d'])], cx=0.38, cy=0.32, r=0.75)]
    s = []
    if active:
        defs.append(rad('aura', [(0, h['ring'], 0), (0.8, h['ring'], 0), (0.92, h['ring'], 0.8), (1, h['ring'], 0)]))
        s.append(circle(64, 64, 63, fill='url(#aura)', stroke=None))
        # spiked gold medallion
        spikes = star_pts(64, 64, 62, 54, 16, -90)
        s.append(poly(spikes, h['acc'], OUT, 3))
        s.append(circle(64, 64, 53, fill=h['acc_d'], stroke=OUT, sw=3))
        s.append(path(arc_d(64, 64, 50, 150, 320), 'none', h['acc_h'], 4))
        s.append(circle(64, 64, 46, fill='url(#bg)', stroke=OUT, sw=3))
    else:
        s.append(rect(4, 4, 120, 120, rx=24, fill='#7f8a99', stroke=OUT, sw=3))
        s.append(path('M8,90 L8,30 Q8,8 30,8 L98,8', 'none', '#e8eef4', 4))
        s.append(rect(12, 12, 104, 104, rx=18, fill='url(#bg)', stroke=OUT, sw=3))
        for (x, y) in [(11, 11), (117, 11), (11, 117), (117, 117)]:
            s.append(circle(x, y, 4.5, fill='#c7d0da', stroke=OUT, sw=2))
    return defs, s


def up_badge(x, y, col='#4fc76a'):
    return '\n'.join([circle(x, y, 15, fill=col, stroke=OUT, sw=3),
                      poly([(x, y - 10), (x + 9, y + 1), (x + 4, y + 1), (x + 4, y + 9), (x - 4, y + 9), (x - 4, y + 1), (x - 9, y + 1)], '#fff4e0', OUT, 2)])


def heart(cx, cy, k, c='#ff3b5c', cd='#c01838'):
    d = (f'M{f(cx)},{f(cy + k * 0.9)} C{f(cx - k * 1.3)},{f(cy + k * 0.1)} {f(cx - k * 1.1)},{f(cy - k * 0.95)} {f(cx - k * 0.5)},{f(cy - k * 0.95)} '
         f'C{f(cx - k * 0.2)},{f(cy - k * 0.95)} {f(cx)},{f(cy - k * 0.7)} {f(cx)},{f(cy - k * 0.5)} C{f(cx)},{f(cy - k * 0.7)} {f(cx + k * 0.2)},{f(cy - k * 0.95)} {f(cx + k * 0.5)},{f(cy - k * 0.95)} '
         f'C{f(cx + k * 1.1)},{f(cy - k * 0.95)} {f(cx + k * 1.3)},{f(cy + k * 0.1)} {f(cx)},{f(cy + k * 0.9)} Z')
    return '\n'.join([path(d, cd, OUT, 3), path(f'M{f(cx)},{f(cy + k * 0.75)} C{f(cx - k * 1.1)},{f(cy + k * 0.05)} {f(cx - k * 0.95)},{f(cy - k * 0.8)} {f(cx - k * 0.5)},{f(cy - k * 0.8)} C{f(cx - k * 0.2)},{f(cy - k * 0.8)} {f(cx - k * 0.05)},{f(cy - k * 0.55)} {f(cx - k * 0.02)},{f(cy - k * 0.3)} Z', c, None),
                      ellipse(cx - k * 0.55, cy - k * 0.45, k * 0.18, k * 0.12, fill='#ffd0d8', stroke=None), path(d, 'none', OUT, 3)])


def round_shield(cx, cy, r, c, cd, ch, emblem):
    s = [circle(cx, cy, r, fill=cd, stroke=OUT, sw=3), circle(cx - r * 0.05, cy - r * 0.05, r * 0.9, fill=c, stroke=None),
         circle(cx, cy, r * 0.72, fill='none', stroke=cd, sw=3), path(arc_d(cx, cy, r * 0.82, 190, 260), 'none', ch, 4)]
    s.append(emblem)
    s.append(circle(cx, cy, r, fill='none', stroke=OUT, sw=3))
    return '\n'.join(s)


def heater_shield(cx, cy, k, c, cd, trim, trim_d):
    d = f'M{f(cx - k)},{f(cy - k * 0.9)} L{f(cx + k)},{f(cy - k * 0.9)} L{f(cx + k)},{f(cy - k * 0.1)} Q{f(cx + k)},{f(cy + k * 0.8)} {f(cx)},{f(cy + k * 1.15)} Q{f(cx - k)},{f(cy + k * 0.8)} {f(cx - k)},{f(cy - k * 0.1)} Z'
    inner = f'M{f(cx - k * 0.78)},{f(cy - k * 0.7)} L{f(cx + k * 0.78)},{f(cy - k * 0.7)} L{f(cx + k * 0.78)},{f(cy - k * 0.1)} Q{f(cx + k * 0.78)},{f(cy + k * 0.65)} {f(cx)},{f(cy + k * 0.9)} Q{f(cx - k * 0.78)},{f(cy + k * 0.65)} {f(cx - k * 0.78)},{f(cy - k * 0.1)} Z'
    return '\n'.join([path(d, trim_d, OUT, 3), path(inner, cd, OUT, 2), path(f'M{f(cx - k * 0.78)},{f(cy - k * 0.7)} L{f(cx)},{f(cy - k * 0.7)} L{f(cx)},{f(cy + k * 0.9)} Q{f(cx - k * 0.78)},{f(cy + k * 0.65)} {f(cx - k * 0.78)},{f(cy - k * 0.1)} Z', c, None),
                      path(f'M{f(cx - k * 0.9)},{f(cy - k * 0.82)} L{f(cx + k * 0.4)},{f(cy - k * 0.82)}', 'none', trim, 3), path(d, 'none', OUT, 3)])


def speed_lines(x, y, n=3, L=30, col='#fff4e0'):
    return '\n'.join(path(f'M{f(x)},{f(y + i * 12)} L{f(x - L + i * 6)},{f(y + i * 12)}', 'none', col, 4, op=0.85) for i in range(n))


def wing(x, y, k, side=-1, c='#fff4e0', cd='#e8dcc0'):
    s = []
    for i in range(3):
        L = k * (1.0 - i * 0.22)
        s.append(path(f'M{f(x)},{f(y + i * k * 0.18)} Q{f(x + side * L * 0.6)},{f(y - k * 0.4 + i * k * 0.2)} {f(x + side * L)},{f(y - k * 0.3 + i * k * 0.28)} '
                      f'Q{f(x + side * L * 0.6)},{f(y + i * k * 0.25)} {f(x)},{f(y + k * 0.2 + i * k * 0.18)} Z', c if i % 2 == 0 else cd, OUT, 2.5))
    return '\n'.join(s)


def skill_glyph(hero, i):
    h = HERO[hero]
    sp = hero == 'spartan'
    weapon = (lambda L: spear(3, L)) if sp else (lambda L: sword(3, L))
    s = []
    if i == 0:
        s.append(placed(weapon(118), 60, 62, -45))
        s.append(up_badge(92, 92))
    elif i == 1:
        if sp:
            # spear thrust: a driving spear with a cone of air waves bursting from its tip
            ang = -35
            ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
            c0x, c0y = 44, 80
            tipx, tipy = c0x + 50 * ca, c0y + 50 * sa
            for k, (r, op) in enumerate([(12, 1.0), (21, 0.85), (30, 0.65)]):
                cx_, cy_ = tipx + (k * 7 - 4) * ca, tipy + (k * 7 - 4) * sa
                s.append(path(arc_d(cx_, cy_, r, ang - 60, ang + 60), 'none', OUT, 10))
                s.append(path(arc_d(cx_, cy_, r, ang - 60, ang + 60), 'none', '#fff4e0', 5, op=op))
            for k in range(3):
                ox, oy = -sa * (k - 1) * 14, ca * (k - 1) * 14
                x0, y0 = c0x - 10 * ca + ox, c0y - 10 * sa + oy
                s.append(path(f'M{f(x0)},{f(y0)} L{f(x0 - 22 * ca)},{f(y0 - 22 * sa)}', 'none', '#fff4e0', 4, op=0.8))
            s.append(placed(spear(1, 100), c0x, c0y, ang, 1.0))
        else:
            # crescent slash
            s.append(path('M30,100 Q34,40 96,26 Q60,48 52,96 Z', '#bfe8ff', OUT, 3))
            s.append(path('M38,92 Q44,50 88,32 Q62,52 56,90 Z', '#ffffff', None))
            s.append(placed(sword(1, 92), 78, 78, -60))
    elif i == 2:
        s.append(star_shape(62, 66, 34, '#7ed957', '#3f9a3a', '#e8ffc0'))
        s.append(up_badge(94, 92, '#f0c14b'))
        s.append(sparkle(30, 36, 8)); s.append(sparkle(96, 34, 6))
    elif i == 3:
        for k, (x, y) in enumerate([(48, 92), (76, 92), (62, 76), (48, 60)][:4]):
            s.append(coin(x, y, 17))
        s.append(up_badge(94, 46, '#4fc76a'))
    elif i == 4:
        s.append(heart(58, 70, 30))
        s.append(placed(weapon(96), 70, 62, -45, 0.9))
        s.append(sparkle(96, 88, 8))
    elif i == 5:
        if sp:
            # war horn
            s.append(path('M28,84 Q30,50 62,42 Q92,36 102,22 L108,30 Q104,46 96,54 Q80,70 52,80 Z', '#e8dcc0', OUT, 3))
            s.append(path('M50,78 Q80,66 96,54 Q104,46 108,30 L106,44 Q92,70 54,84 Z', '#b8a680', None))
            s.append(path('M22,90 Q18,74 30,70 L44,90 Q34,98 22,90 Z', h['acc'], OUT, 3))
            for x in (54, 74):
                s.append(path(f'M{x},{f(48 if x == 54 else 44)} Q{x + 4},{64} {x + 2},{f(78 if x == 54 else 70)}', 'none', h['acc_d'], 5))
            for k in range(3):
                s.append(path(arc_d(20, 96, 14 + k * 10, 160, 230), 'none', '#fff4e0', 3, op=0.8))
        else:
            # war banner
            s.append(rect(34, 18, 8, 96, rx=3, fill='#7a4a2a', stroke=OUT, sw=3))
            s.append(path('M42,24 L102,28 L92,50 L102,74 L42,70 Z', h['acc'], OUT, 3))
            s.append(path('M42,52 L96,54 L102,74 L42,70 Z', h['acc_d'], None))
            s.append(path('M42,24 L102,28 L92,50 L102,74 L42,70 Z', 'none', OUT, 3))
            s.append(poly(star_pts(64, 48, 12, 5, 5), '#1c4794', OUT, 2))
            s.append(circle(38, 16, 7, fill=h['acc'], stroke=OUT, sw=2.5))
    elif i == 6:
        if sp:
            # phalanx: overlapping round shields
            for k, x in enumerate((40, 64, 88)):
                s.append(round_shield(x, 70 - (k == 1) * 6, 24, h['acc'], h['acc_d'], h['acc_h'], circle(x, 70 - (k == 1) * 6, 7, fill='#b3262e', stroke=OUT, sw=2)))
        else:
            # crossed swords behind a round emblem
            s.append(placed(sword(2, 112), 64, 64, -45))
            s.append(placed(sword(2, 112), 64, 64, -135))
            s.append(circle(64, 64, 20, fill=h['acc_d'], stroke=OUT, sw=3))
            s.append(circle(63, 63, 15, fill=h['acc'], stroke=None))
            s.append(poly(star_pts(64, 64, 11, 4.5, 5), '#1c4794', OUT, 2))
    elif i == 7:
        # winged boot
        boot = 'M50,36 L74,36 L76,76 L102,84 Q108,88 104,96 L46,96 Q40,96 42,88 Z'
        s.append(speed_lines(36, 62, 3, 22))
        s.append(path(boot, h['acc'] if sp else '#8a97ab', OUT, 3))
        s.append(path('M62,38 L74,38 L76,78 L102,86 Q106,90 103,94 L66,94 Z', h['acc_d'] if sp else '#4a5568', None))
        s.append(path('M44,86 L104,86', 'none', '#b3262e' if sp else '#2f6fd6', 6))
        s.append(path(boot, 'none', OUT, 3))
        s.append(wing(52, 50, 34, -1))
    elif i == 8:
        if sp:
            # shield bash burst
            for k in range(10):
                a = math.radians(k * 36 + 18)
                p = [(64 + 36 * math.cos(a - 0.16), 64 + 36 * math.sin(a - 0.16)), (64 + 58 * math.cos(a), 64 + 58 * math.sin(a)), (64 + 36 * math.cos(a + 0.16), 64 + 36 * math.sin(a + 0.16))]
                s.append(poly(p, '#ffd23f', OUT, 2.5))
            s.append(round_shield(64, 64, 34, h['acc'], h['acc_d'], h['acc_h'],
                                  circle(64, 64, 16, fill='#b3262e', stroke=OUT, sw=2.5) + circle(64, 64, 7, fill=h['acc_h'], stroke=OUT, sw=2)))
        else:
            # whirl of blades
            for k in range(3):
                a = k * 120
                s.append(path(arc_d(64, 64, 40, a + 20, a + 110), 'none', '#bfe8ff', 7, op=0.9))
            for k in range(3):
                s.append(placed(sword(1, 70), 64 + 22 * math.cos(math.radians(k * 120 - 90)), 64 + 22 * math.sin(math.radians(k * 120 - 90)), k * 120, 1.0))
            s.append(circle(64, 64, 8, fill=h['acc'], stroke=OUT, sw=2.5))
    elif i == 9:
        if sp:
            s.append(round_shield(58, 64, 38, h['acc'], h['acc_d'], h['acc_h'], poly(star_pts(58, 64, 14, 6, 8), '#b3262e', OUT, 2)))
        else:
            s.append(heater_shield(58, 60, 34, '#2f6fd6', '#1c4794', h['acc'], h['acc_d']))
        s.append(up_badge(94, 94))
    elif i == 10:
        s.append(heart(60, 66, 38))
        s.append(circle(94, 94, 15, fill='#4fc76a', stroke=OUT, sw=3))
        s.append(path('M86,94 L102,94 M94,86 L94,102', 'none', '#fff4e0', 5))
    elif i == 11:
        s.append(heart(64, 66, 28))
        s.append(path(arc_d(64, 64, 44, 200, 340), 'none', OUT, 11))
        s.append(path(arc_d(64, 64, 44, 200, 340), 'none', '#4fc76a', 6))
        s.append(poly([(104, 50), (112, 72), (92, 66)], '#4fc76a', OUT, 2.5))
        s.append(path(arc_d(64, 64, 44, 20, 160), 'none', OUT, 11))
        s.append(path(arc_d(64, 64, 44, 20, 160), 'none', '#4fc76a', 6))
        s.append(poly([(24, 78), (16, 56), (36, 62)], '#4fc76a', OUT, 2.5))
    elif i == 12:
        # critical: burst behind a bullseye pierced by the weapon
        s.append(poly(star_pts(64, 64, 54, 30, 8, -90), '#ff3b1f', OUT, 3))
        s.append(poly(star_pts(64, 64, 40, 24, 8, -68), '#ffd23f', None))
        s.append(circle(64, 64, 22, fill='#fff4e0', stroke=OUT, sw=3))
        s.append(circle(64, 64, 13, fill='#e2483d', stroke=OUT, sw=2))
        s.append(placed(weapon(100), 70, 58, -45, 0.8))
    elif i == 13:
        if sp:
            # inner fire
            s.append(path('M64,112 Q30,104 32,74 Q34,56 48,42 Q48,60 58,62 Q52,40 70,16 Q72,40 86,52 Q98,64 96,80 Q94,104 64,112 Z', '#ff8c1a', OUT, 3))
            s.append(path('M64,104 Q44,98 46,80 Q48,70 56,64 Q58,76 66,78 Q64,62 74,48 Q78,64 84,72 Q88,84 84,92 Q78,104 64,104 Z', '#ffd23f', None))
            s.append(ellipse(64, 92, 8, 10, fill='#fff4e0', stroke=None))
        else:
            # lightning bolt
            s.append(poly([(74, 12), (36, 70), (60, 70), (48, 116), (92, 52), (66, 52), (82, 12)], '#3fc5ff', OUT, 3))
            s.append(poly([(74, 16), (44, 66), (58, 66), (66, 52), (80, 16)], '#c8f4ff', None))
            s.append(poly([(74, 12), (36, 70), (60, 70), (48, 116), (92, 52), (66, 52), (82, 12)], 'none', OUT, 3))
    elif i == 14:
        if sp:
            # leap slam: spear driven into the ground, shock rings and rubble
            s.append(ellipse(64, 96, 48, 12, fill='none', stroke=OUT, sw=9)); s.append(ellipse(64, 96, 48, 12, fill='none', stroke='#ffd23f', sw=4))
            s.append(ellipse(64, 96, 30, 7, fill='none', stroke=OUT, sw=8)); s.append(ellipse(64, 96, 30, 7, fill='none', stroke='#fff4e0', sw=3))
            for (x, y, r) in [(30, 80, 7), (98, 78, 8), (44, 70, 5), (86, 66, 5)]:
                s.append(poly(reg_pts(x, y, r, 5, 10), '#8a8494', OUT, 2.5))
            s.append(placed(spear(4, 104), 64, 44, 90))
        else:
            # ground split: sword plunged into a glowing fissure
            s.append(path('M14,96 L40,92 L52,100 L64,90 L78,102 L90,92 L114,96 L114,110 L14,110 Z', '#6b6470', OUT, 3))
            s.append(path('M40,96 L52,104 L64,94 L76,106 L90,96 L80,112 L64,102 L50,112 Z', '#3fc5ff', OUT, 2.5))
            s.append(path('M56,104 L64,98 L72,106', 'none', '#ffffff', 3))
            for k in (-1, 1):
                s.append(poly([(64 + k * 30, 80), (64 + k * 46, 58), (64 + k * 38, 84)], '#bfe8ff', OUT, 2))
            s.append(placed(sword(6, 100), 64, 46, 90))
    return '\n'.join(s)


def skill_icons():
    for hero in ('spartan', 'warrior'):
        for i in range(15):
            active = i in ACTIVE
            defs, fr = skill_frame(hero, active)
            gl = skill_glyph(hero, i)
            if active:
                defs.append('<clipPath id="win"><circle cx="64" cy="64" r="45"/></clipPath>')
                gl = g(g(gl, transform='translate(64 64) scale(0.88) translate(-64 -64)'), extra='clip-path="url(#win)"')
                gl += '\n' + circle(64, 64, 46, fill='none', stroke=OUT, sw=3)
            body = '\n'.join(fr) + '\n' + gl
            save(f'icons/skills/{hero}_{i:02d}', S, S, body, '\n'.join(defs), note=('active skill' if active else 'passive skill'))


def build():
    weapon_icons(); gem_icons(); skill_icons()


if __name__ == '__main__':
    build()
