"""Battle backgrounds: per map style and hero a far layer (sky) and a near layer (transparent top)."""
import math, random
from lib import *
from bgshapes import *

FW, FH = 1920, 1080
NW, NH = 2048, 720


# ------------------------------------------------------------------ themes
# Each theme: sky gradient stops, sun, and colours for three far ranges and the near layer.
THEMES = {
    (1, 'spartan'): dict(  # forest at dawn: warm pink-orange sunrise
        sky=[(0, '#3b2a5c'), (0.38, '#9a4f7a'), (0.62, '#f08a5a'), (0.8, '#ffc27a'), (1, '#fff0c8')],
        sun=(1240, 420, 80, '#fff4e0', '#ffd23f'), rays=True,
        cloud=('#f6a8a0', '#c9708a', '#ffe0c0'),
        ranges=['#c98aa8', '#9a6a98', '#5f4a78'], shade=['#b07898', '#865a88', '#4f3d68'],
        near=dict(far='#4a4a70', grass='#4f8a3a', grass_s='#3a6a2c', grass_h='#7cbf4e', leaf='#5f9a3c', leaf_s='#3f7426', leaf_h='#8fcf56',
                  trunk='#6a4030', trunk_s='#4a2c22', pine='#3e6e3a', pine_s='#2c5230', rock='#7a7088', rock_s='#54506a', rock_h='#9e94aa')),
    (1, 'warrior'): dict(  # forest, cool misty morning
        sky=[(0, '#1c4794'), (0.45, '#4f8fd8'), (0.75, '#a8d8f0'), (1, '#eaf4f0')],
        sun=(560, 360, 70, '#fff4e0', '#cfefff'), rays=True,
        cloud=('#e6f2fa', '#a9c6e4', '#ffffff'),
        ranges=['#8fb0cf', '#6d8fb4', '#4d6f96'], shade=['#7f9fc0', '#5e7fa4', '#3f5f84'],
        near=dict(far='#35506e', grass='#3f8a4a', grass_s='#2c6a3a', grass_h='#6fbf5e', leaf='#3f8a52', leaf_s='#2c6a40', leaf_h='#6fbf6a',
                  trunk='#5a4032', trunk_s='#3e2c24', pine='#2f6a4a', pine_s='#22503a', rock='#6b7a8a', rock_s='#4a5568', rock_h='#8a97ab')),
    (2, 'spartan'): dict(  # desert ruins, hot golden afternoon
        sky=[(0, '#2f6fd6'), (0.45, '#7fb0e8'), (0.78, '#ffe2a0'), (1, '#fff4e0')],
        sun=(1500, 260, 80, '#ffffff', '#fff0a0'), rays=False,
        cloud=('#fff4e0', '#f0d0a0', '#ffffff'),
        ranges=['#e8b878', '#d49a5a', '#b5703a'], shade=['#d4a060', '#b57e42', '#94582a'],
        near=dict(far='#9c6420', sand='#e0a850', sand_s='#b5783a', sand_h='#ffd98a', stone='#d8c090', stone_s='#a88a5a', stone_h='#f4e4b8',
                  rock='#b5562a', rock_s='#843c1e', rock_h='#d9804a', plant='#6f8a3f', plant_s='#4f6a2a')),
    (2, 'warrior'): dict(  # desert ruins at dusk
        sky=[(0, '#2a2038'), (0.35, '#5b3a7a'), (0.65, '#c0587a'), (0.85, '#ff9a4a'), (1, '#ffd27a')],
        sun=(700, 470, 100, '#ffe0a0', '#ff8c1a'), rays=False,
        cloud=('#d0709a', '#8a4a80', '#ffb08a'),
        ranges=['#9a5a7a', '#7a4a6e', '#55385a'], shade=['#8a4a6e', '#6a3c60', '#44284a'],
        near=dict(far='#4b2d5b', sand='#b5704a', sand_s='#8a4a3a', sand_h='#e09a6a', stone='#a88aa0', stone_s='#7a6080', stone_h='#cdb0c0',
                  rock='#7a3a3a', rock_s='#5a2a30', rock_h='#a05a50', plant='#4f6a4a', plant_s='#34503a')),
    (3, 'spartan'): dict(  # frozen peaks at sunrise
        sky=[(0, '#2f5fb6'), (0.45, '#8fa8e0'), (0.75, '#f6b8b0'), (1, '#fff4e0')],
        sun=(1320, 380, 75, '#ffffff', '#ffd0a0'), rays=True,
        cloud=('#ffe8e8', '#c8b0d8', '#ffffff'),
        ranges=['#c8cde8', '#9aa8d0', '#6f7fb0'], shade=['#a8b0d8', '#7a88b8', '#52609a'], snow='#ffffff',
        near=dict(far='#5a6a9a', snow='#f4f8ff', snow_s='#b8c8e8', snow_h='#ffffff', ice='#9fe0ff', ice_s='#3fa5e0', ice_h='#e0f8ff',
                  pine='#2f5a5a', pine_s='#20403f', trunk='#4a3a32', rock='#6f7a99', rock_s='#4f5a78', rock_h='#9aa8c0')),
    (3, 'warrior'): dict(  # frozen peaks by night with an aurora
        sky=[(0, '#0f0c24'), (0.4, '#1c2a64'), (0.8, '#2f5fa0'), (1, '#5f8fc0')],
        sun=(380, 260, 60, '#f4f8ff', '#9fd8ff'), rays=False, moon=True, stars=True, aurora=True,
        cloud=('#3a4a84', '#2a3464', '#5a6aa4'),
        ranges=['#5a6a9a', '#3f4f80', '#2d3a64'], shade=['#485888', '#2f3d6c', '#202a50'], snow='#d8e4ff',
        near=dict(far='#1c2648', snow='#c8d8f4', snow_s='#7f90c0', snow_h='#eef4ff', ice='#5fc5ff', ice_s='#1f6fff', ice_h='#c8f0ff',
                  pine='#1f3a4a', pine_s='#142a36', trunk='#2d2a32', rock='#3f4a6c', rock_s='#2d3450', rock_h='#5f6a90')),
    (4, 'spartan'): dict(  # volcanic forge, smoky orange day
        sky=[(0, '#403a47'), (0.4, '#7a4a3a'), (0.72, '#d9703a'), (1, '#ffc050')],
        sun=(560, 300, 70, '#fff0c0', '#ffb040'), rays=False, volcano=True,
        cloud=('#6b6470', '#403a47', '#8a7f88'),
        ranges=['#8a5a4a', '#6a4038', '#4a2e2c'], shade=['#7a4a3e', '#58342e', '#3a2424'],
        near=dict(far='#3a2a2a', rock='#4a3a40', rock_s='#2d2430', rock_h='#6b6470', lava='#ff8c1a', lava_h='#ffd23f', lava_s='#ff3b1f',
                  metal='#6b6470', metal_s='#403a47', metal_h='#8a8a98')),
    (4, 'warrior'): dict(  # volcanic forge at night
        sky=[(0, '#1b1424'), (0.45, '#3a1e3a'), (0.78, '#8a2030'), (1, '#e0502a')],
        sun=(1500, 240, 50, '#ffd0a0', '#ff6a3a'), rays=False, volcano=True, stars=True,
        cloud=('#4a2a3a', '#2a1a28', '#6a3a44'),
        ranges=['#5a2a3a', '#40202e', '#2d1824'], shade=['#4a2030', '#321826', '#22101a'],
        near=dict(far='#241420', rock='#3a2a34', rock_s='#22181f', rock_h='#5a4650', lava='#ff6a1a', lava_h='#ffd23f', lava_s='#e0281f',
                  metal='#4a4450', metal_s='#2d2834', metal_h='#6b6470')),
    (5, 'spartan'): dict(  # shadow realm under a blood moon
        sky=[(0, '#140e1c'), (0.45, '#3a1e48'), (0.8, '#7a2040'), (1, '#c0404a')],
        sun=(1380, 330, 120, '#ff8a7a', '#c0283a'), rays=False, moon=True, vortex=True,
        cloud=('#4b2d5b', '#2a1f3a', '#7b4f88'),
        ranges=['#5a3060', '#40224a', '#2a1836'], shade=['#4a2650', '#321a3c', '#1f122a'],
        near=dict(far='#24142c', rock='#3d2f52', rock_s='#2a1f3a', rock_h='#5b4a78', crys='#c0283a', crys_s='#7a1820', crys_h='#ff8a8a',
                  bark='#40324a', bark_s='#2a2034')),
    (5, 'warrior'): dict(  # shadow realm, spectral violet and teal
        sky=[(0, '#100c1c'), (0.4, '#2a1f4a'), (0.75, '#5b3f8a'), (1, '#6fb8d0')],
        sun=(520, 320, 100, '#e8fcff', '#7fe0ff'), rays=False, moon=True, vortex=True, stars=True,
        cloud=('#3d2f62', '#2a1f44', '#6b5a9a'),
        ranges=['#4a3a78', '#342a5c', '#221a40'], shade=['#3c2e68', '#282050', '#181236'],
        near=dict(far='#1c1630', rock='#342c52', rock_s='#221c3a', rock_h='#544a7a', crys='#3fc5ff', crys_s='#1f6fff', crys_h='#c8f4ff',
                  bark='#342c48', bark_s='#221c32')),
}


# ------------------------------------------------------------------ far layer pieces

def sky_defs(t):
    d = [lin('sky', t['sky'])]
    sx, sy, sr, c1, c2 = t['sun']
    d.append(rad('glow', [(0, c2, 0.85), (0.35, c2, 0.35), (1, c2, 0)], units='userSpaceOnUse', cx=sx, cy=sy, r=sr * 6))
    d.append(rad('disc', [(0, c1), (0.7, c1), (1, c2)], units='userSpaceOnUse', cx=sx - sr * 0.3, cy=sy - sr * 0.3, r=sr * 1.3))
    d.append(lin('haze', [(0, '#ffffff', 0), (1, t['sky'][-1][1], 0.65)]))
    return d


def sky_body(t, rng, W=FW, H=FH):
    out = [rect(0, 0, W, H, fill='url(#sky)', stroke=None)]
    sx, sy, sr, c1, c2 = t['sun']
    if t.get('stars'):
        for _ in range(140):
            x, y = rng.uniform(0, W), rng.uniform(0, H * 0.55)
            r = rng.choice([1.2, 1.5, 2, 2.5])
            out.append(circle(x, y, r, fill='#fff4e0', stroke=None, op=rng.uniform(0.35, 0.9)))
        for _ in range(8):
            x, y = rng.uniform(0, W), rng.uniform(0, H * 0.45)
            out.append(poly(star_pts(x, y, 7, 1.8, 4, 0), '#fff4e0', None, op=0.85))
    if t.get('aurora'):
        for k, (col, y0, amp) in enumerate([('#7dff4a', 260, 60), ('#3fc5ff', 330, 50), ('#b6e04a', 200, 40)]):
            fn = periodic(W, rng, [1, 2, 3], amp)
            top = [(x, y0 + fn(x) - 90) for x in range(0, W + 40, 40)]
            bot = [(x, y0 + fn(x) + 30) for x in range(W, -40, -40)]
            out.append(f'<linearGradient id="au{k}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{col}" stop-opacity="0"/>'
                       f'<stop offset="0.7" stop-color="{col}" stop-opacity="0.45"/><stop offset="1" stop-color="{col}" stop-opacity="0"/></linearGradient>')
            out.append(path(smooth_d(top + bot), f'url(#au{k})', None))
    out.append(circle(sx, sy, sr * 6, fill='url(#glow)', stroke=None))
    if t.get('vortex'):
        for k in range(7):
            r = sr * (1.6 + k * 0.55)
            a0 = rng.uniform(0, 360)
            out.append(path(arc_d(sx, sy, r, a0, a0 + rng.uniform(100, 200)), 'none', t['sun'][4], 6 - k * 0.5, op=0.35 - k * 0.035))
    out.append(circle(sx, sy, sr, fill='url(#disc)', stroke=None))
    if t.get('moon'):
        # craters and a shadow crescent for moons
        out.append(circle(sx - sr * 0.3, sy + sr * 0.2, sr * 0.18, fill=c2, stroke=None, op=0.35))
        out.append(circle(sx + sr * 0.35, sy - sr * 0.25, sr * 0.12, fill=c2, stroke=None, op=0.35))
        out.append(circle(sx + sr * 0.1, sy + sr * 0.5, sr * 0.09, fill=c2, stroke=None, op=0.35))
    if t.get('rays'):
        for k in range(6):
            a = math.radians(-165 + k * 30 + rng.uniform(-5, 5))
            wdt = math.radians(4 + rng.uniform(0, 4))
            L = 1500
            p = [(sx, sy), (sx + L * math.cos(a - wdt), sy + L * math.sin(a - wdt)), (sx + L * math.cos(a + wdt), sy + L * math.sin(a + wdt))]
            out.append(poly(p, '#fff4e0', None, op=0.05))
    return out


def clouds(t, rng, W, y0, y1, n, scale=1.0):
    c, cs, ch = t['cloud']
    out = []
    for i in range(n):
        x = (i + rng.uniform(0.1, 0.9)) * W / n
        y = rng.uniform(y0, y1)
        w = rng.uniform(240, 420) * scale
        k = rng.randint(4, 6)
        bumps = []
        for j in range(k):
            u = (j + 0.5) / k
            r = w * (0.11 + 0.13 * math.sin(math.pi * u)) * rng.uniform(0.85, 1.15)
            bumps.append((-w / 2 + w * u, -r * 0.55, r))
        def one(xx, y=y, w=w, bumps=bumps):
            s = []
            base_h = w * 0.09
            for dx, dy, r in bumps:
                s.append(circle(xx + dx + 5, y + dy + 7, r, fill=cs, stroke=None))
            s.append(rect(xx - w / 2 - 10, y - base_h + 7, w + 20, base_h, rx=base_h / 2, fill=cs, stroke=None))
            for dx, dy, r in bumps:
                s.append(circle(xx + dx, y + dy, r, fill=c, stroke=None))
            s.append(rect(xx - w / 2 - 10, y - base_h, w + 20, base_h, rx=base_h / 2, fill=c, stroke=None))
            for dx, dy, r in bumps[:max(2, len(bumps) // 2)]:
                s.append(circle(xx + dx - r * 0.25, y + dy - r * 0.3, r * 0.45, fill=ch, stroke=None, op=0.9))
            return '\n'.join(s)
        out += wrap_place(W, x, w, one)
    return out


def mountains(t, rng, W, H, style):
    out = []
    snow = t.get('snow')
    cfg = {
        1: [(6, 560, 170, 300, 0.7, 1.2), (9, 640, 90, 170, 0.6, 1.0)],
        2: [(5, 620, 110, 220, 0.9, 1.6), (7, 680, 60, 130, 0.7, 1.2)],
        3: [(5, 520, 280, 420, 1.1, 1.7), (7, 620, 180, 280, 0.9, 1.4)],
        4: [(6, 600, 160, 280, 0.9, 1.5), (8, 670, 90, 160, 0.8, 1.3)],
        5: [(5, 600, 160, 300, 0.9, 1.5), (7, 670, 90, 170, 0.8, 1.3)],
    }[style]
    for i, (n, base, hmin, hmax, smin, smax) in enumerate(cfg):
        ridge, peaks = peaks_ridge(W, rng, n, base, hmin, hmax, smin, smax, 8)
        if style == 2 and i == 0:  # mesas: flatten the tops
            r0 = ridge
            cap = base - hmin * 1.1
            ridge = lambda x, r0=r0, cap=cap: max(r0(x), cap + 6 * math.sin(x / 37.0))
        out.append(band(W, H, ridge, t['ranges'][i], None))
        if style != 2:
            out += peak_shadows(W, ridge, peaks, t['shade'][i], rng=rng, snow=snow if (snow and i == 0) else None,
                                snow_depth=0.35)
        else:
            # vertical strata on the mesas
            for px, h, s in peaks:
                for dx in (-W, 0, W):
                    xx = px + dx
                    out.append(poly([(xx + 10, ridge(px) + 8), (xx + h / s * 0.7, base + 10), (xx + h / s * 0.25, base + 10)], t['shade'][i], None, op=0.8))
    return out


def far_style_layers(t, rng, W, H, style):
    out = []
    if style == 1:
        # rolling hills and a pine tree line
        hill = periodic(W, rng, [2, 3, 5], 30)
        out.append(band(W, H, lambda x: 730 + hill(x), t['ranges'][2], None))
        for i in range(70):
            x = rng.uniform(0, W)
            y = 742 + hill(x) + rng.uniform(-6, 10)
            h = rng.uniform(60, 120)
            out += wrap_place(W, x, 40, lambda xx, y=y, h=h: poly([(xx, y - h), (xx + h * 0.22, y + 4), (xx - h * 0.22, y + 4)], t['shade'][2], None))
        hill2 = periodic(W, rng, [3, 4, 7], 22)
        out.append(band(W, H, lambda x: 800 + hill2(x), t['near']['far'], None))
    elif style == 2:
        # dunes and distant ruined temples / a pyramid
        for (px, pw, ph) in [(420, 360, 230), (1500, 240, 150)]:
            out.append(poly([(px - pw / 2, 720), (px, 720 - ph), (px + pw / 2, 720)], t['ranges'][1], None))
            out.append(poly([(px, 720 - ph), (px + pw / 2, 720), (px + pw * 0.1, 720)], t['shade'][1], None))
        for k, x in enumerate([900, 1020, 1140]):
            hh = [170, 120, 150][k]
            out.append(rect(x - 16, 720 - hh, 32, hh, fill=t['ranges'][2], stroke=None))
            out.append(rect(x - 26, 720 - hh - 14, 52, 16, fill=t['ranges'][2], stroke=None))
        out.append(rect(880, 720 - 186, 150, 22, fill=t['ranges'][2], stroke=None))
        dune = periodic(W, rng, [1, 2, 3], 35)
        out.append(band(W, H, lambda x: 740 + dune(x), t['ranges'][2], None))
        dune2 = periodic(W, rng, [2, 3, 5], 25)
        out.append(band(W, H, lambda x: 810 + dune2(x), t['near']['far'], None))
    elif style == 3:
        ridge, peaks = peaks_ridge(W, rng, 9, 760, 70, 150, 0.8, 1.3, 5)
        out.append(band(W, H, ridge, t['ranges'][2], None))
        out += peak_shadows(W, ridge, peaks, t['shade'][2], rng=rng, snow=t.get('snow'), snow_depth=0.3)
        for i in range(60):
            x = rng.uniform(0, W)
            y = 800 + rng.uniform(-10, 10)
            h = rng.uniform(50, 100)
            out += wrap_place(W, x, 40, lambda xx, y=y, h=h: poly([(xx, y - h), (xx + h * 0.2, y + 4), (xx - h * 0.2, y + 4)], t['near']['far'], None))
        flat = periodic(W, rng, [2, 3], 15)
        out.append(band(W, H, lambda x: 820 + flat(x), t['near']['far'], None))
    elif style == 4:
        # a volcano with a glowing crater and smoke
        vx, cy_ = 1180, 440
        out.append(poly([(vx - 640, 770), (vx - 260, 600), (vx - 110, cy_), (vx + 110, cy_), (vx + 300, 600), (vx + 680, 770)], t['ranges'][1], None))
        out.append(poly([(vx + 20, cy_), (vx + 110, cy_), (vx + 300, 600), (vx + 680, 770), (vx + 200, 770), (vx + 120, 600)], t['shade'][1], None))
        out.append(circle(vx, cy_ - 20, 200, fill='url(#lava)', stroke=None))
        for k, (dx, wob) in enumerate([(-70, -60), (-20, 30), (40, -20), (85, 70)]):
            x0 = vx + dx
            pts_ = [(x0, cy_ + 4), (x0 + wob * 0.3, cy_ + 70), (x0 - wob * 0.2 + dx * 0.6, cy_ + 150), (x0 + wob * 0.5 + dx * 1.2, cy_ + 240), (x0 + dx * 2.0, cy_ + 320)]
            out.append(path(smooth_d(pts_, closed=False), 'none', '#ff3b1f', 16, op=0.35))
            out.append(path(smooth_d(pts_, closed=False), 'none', '#ff8c1a', 8, op=0.95))
            out.append(path(smooth_d(pts_[:3], closed=False), 'none', '#ffd23f', 4, op=0.9))
        out.append(ellipse(vx, cy_, 112, 18, fill='#ffd23f', stroke=None))
        for k in range(6):
            cx = vx + math.sin(k * 1.3) * 50 + k * 40
            cyk = cy_ - 80 - k * 75
            r = 80 + k * 24
            out.append(circle(cx, cyk, r, fill=t['cloud'][1 if k % 2 else 0], stroke=None, op=0.8 - k * 0.08))
            out.append(circle(cx - r * 0.3, cyk - r * 0.3, r * 0.4, fill=t['cloud'][2], stroke=None, op=0.5 - k * 0.05))
        # forge towers
        for x, h in [(300, 220), (380, 160), (1700, 200)]:
            out.append(rect(x - 24, 760 - h, 48, h, fill=t['ranges'][2], stroke=None))
            out.append(poly([(x - 34, 760 - h), (x, 760 - h - 40), (x + 34, 760 - h)], t['ranges'][2], None))
            for j in range(3):
                out.append(rect(x - 8, 760 - h + 30 + j * 50, 16, 22, fill='#ffb040', stroke=None))
        flat = periodic(W, rng, [2, 3, 5], 20)
        out.append(band(W, H, lambda x: 770 + flat(x), t['ranges'][2], None))
        for i in range(4):
            x = rng.uniform(0, W)
            out.append(path(smooth_d([(x, 790), (x + 80, 820), (x + 40, 870), (x + 140, 930)], closed=False), 'none', '#ff8c1a', 6, op=0.7))
        flat2 = periodic(W, rng, [3, 4], 20)
        out.append(band(W, H, lambda x: 840 + flat2(x), t['near']['far'], None))
    elif style == 5:
        # dark spires and floating islands
        for x, h, w in [(260, 420, 70), (340, 300, 50), (1560, 480, 80), (1660, 340, 56), (980, 260, 46)]:
            out.append(poly([(x - w, 740), (x - w * 0.2, 740 - h), (x, 740 - h - 40), (x + w * 0.25, 740 - h + 10), (x + w, 740)], t['ranges'][1], None))
            out.append(poly([(x, 740 - h - 40), (x + w * 0.25, 740 - h + 10), (x + w, 740), (x + w * 0.2, 740)], t['shade'][1], None))
        for x, y, w in [(700, 380, 170), (1200, 300, 120), (1750, 470, 90)]:
            isl = [(x - w, y), (x - w * 0.6, y - 18), (x, y - 24), (x + w * 0.7, y - 16), (x + w, y), (x + w * 0.4, y + w * 0.5), (x, y + w * 0.9), (x - w * 0.4, y + w * 0.45)]
            out.append(blob(isl, t['ranges'][1], None))
            out.append(blob([(x, y - 2), (x + w, y), (x + w * 0.4, y + w * 0.5), (x, y + w * 0.9)], t['shade'][1], None))
            out.append(poly([(x - 14, y - 20), (x, y - 80), (x + 14, y - 20)], t['near']['crys'], None, op=0.9))
        flat = periodic(W, rng, [2, 3, 5], 25)
        out.append(band(W, H, lambda x: 760 + flat(x), t['ranges'][2], None))
        flat2 = periodic(W, rng, [3, 4], 20)
        out.append(band(W, H, lambda x: 830 + flat2(x), t['near']['far'], None))
    return out


def far_layer(style, hero):
    defs, body = far_parts(style, hero)
    save(f'maps/bg/map{style}_{hero}_far', FW, FH, body, defs, note='far sky layer; tiles horizontally')


def far_parts(style, hero):
    t = THEMES[(style, hero)]
    rng = random.Random(style * 100 + (0 if hero == 'spartan' else 7))
    defs = sky_defs(t)
    defs.append(rad('lava', [(0, '#ffd23f', 0.9), (0.4, '#ff8c1a', 0.45), (1, '#ff3b1f', 0)]))
    body = sky_body(t, rng)
    body += clouds(t, rng, FW, 150, 420, 5)
    body += mountains(t, rng, FW, FH, style)
    body += clouds(t, rng, FW, 500, 620, 3, 0.7) if style in (1, 3) else []
    body += far_style_layers(t, rng, FW, FH, style)
    body.append(rect(0, 560, FW, 520, fill='url(#haze)', stroke=None, op=0.35))
    return '\n'.join(defs), '\n'.join(body)


# ------------------------------------------------------------------ near layer

def near_layer(style, hero):
    defs, body = near_parts(style, hero)
    save(f'maps/bg/map{style}_{hero}_near', NW, NH, body, defs, note='near layer, transparent top; tiles horizontally')


def near_parts(style, hero):
    t = THEMES[(style, hero)]
    haze = t['sky'][-2][1]
    n = {k: mix(v, haze, 0.16) for k, v in t['near'].items()}
    rng = random.Random(style * 1000 + (0 if hero == 'spartan' else 13))
    W, H = NW, NH
    out = []
    defs = [lin('fade', [(0, n['far'], 0), (0.5, n['far'], 0.0), (1, n['far'], 0.55)])]
    if style == 1:
        back = periodic(W, rng, [2, 3, 5], 26)
        rb = lambda x: 505 + back(x)
        out.append(band(W, H, rb, mix(n['leaf_s'], n['far'], 0.45), OUT))
        for i in range(9):
            x = (i + rng.uniform(0.1, 0.9)) * W / 9
            h = rng.uniform(170, 230)
            out += wrap_place(W, x, 120, lambda xx, h=h: pine(xx, rb(xx) + 20, h, mix(n['pine'], n['far'], 0.35), mix(n['pine_s'], n['far'], 0.35)))
        front = periodic(W, rng, [2, 3, 4], 30)
        rf = lambda x: 605 + front(x)
        for i in range(6):
            x = (i + rng.uniform(0.2, 0.8)) * W / 6
            h = rng.uniform(230, 300)
            out += wrap_place(W, x, 170, lambda xx, h=h: round_tree(xx, rf(xx) + 14, h, n['leaf'], n['leaf_s'], n['leaf_h'], n['trunk'], n['trunk_s'], rng))
        out.append(band(W, H, rf, n['grass'], OUT))
        out.append(band(W, H, lambda x: rf(x) + 28, n['grass_s'], None))
        for i in range(14):
            x = rng.uniform(0, W)
            out += wrap_place(W, x, 70, lambda xx: bush(xx, rf(xx) + 6, rng.uniform(70, 120), n['leaf'], n['leaf_s'], n['leaf_h']))
        for i in range(8):
            x = rng.uniform(0, W)
            out += wrap_place(W, x, 50, lambda xx: rock(xx, rf(xx) + 20, rng.uniform(50, 80), rng.uniform(30, 45), n['rock'], n['rock_s'], n['rock_h'], rng))
        # grass tufts
        for i in range(60):
            x = rng.uniform(0, W)
            out += wrap_place(W, x, 10, lambda xx: poly([(xx - 8, rf(xx) + 4), (xx - 4, rf(xx) - 14), (xx, rf(xx) - 2), (xx + 5, rf(xx) - 16), (xx + 9, rf(xx) + 4)], n['grass_h'], None))
    elif style == 2:
        back = periodic(W, rng, [1, 2, 3], 30)
        rb = lambda x: 510 + back(x)
        out.append(band(W, H, rb, mix(n['sand_s'], n['far'], 0.35), OUT))
        # ruins on the back dune
        for i, kind in enumerate(['col', 'arch', 'col', 'col', 'arch', 'col', 'col']):
            x = (i + 0.5) * W / 7 + rng.uniform(-40, 40)
            if kind == 'col':
                h = rng.uniform(140, 230)
                out += wrap_place(W, x, 60, lambda xx, h=h: column(xx, rb(xx) + 16, 38, h, n['stone'], n['stone_s'], n['stone_h'], broken=rng.random() < 0.7, rng=rng))
            else:
                out += wrap_place(W, x, 140, lambda xx: arch(xx, rb(xx) + 16, 190, 240, n['stone'], n['stone_s'], n['stone_h']))
        front = periodic(W, rng, [1, 2, 3], 36)
        rf = lambda x: 610 + front(x)
        out.append(band(W, H, rf, n['sand'], OUT))
        # wind ripples
        for i in range(30):
            x = rng.uniform(0, W)
            y = rf(x) + rng.uniform(20, 120)
            out += wrap_place(W, x, 60, lambda xx, y=y: path(f'M{f(xx - 50)},{f(y)} Q{f(xx)},{f(y - 10)} {f(xx + 50)},{f(y)}', stroke=n['sand_s'], sw=3))
        for i in range(10):
            x = rng.uniform(0, W)
            out += wrap_place(W, x, 60, lambda xx: rock(xx, rf(xx) + 16, rng.uniform(60, 110), rng.uniform(35, 60), n['rock'], n['rock_s'], n['rock_h'], rng))
        for i in range(6):
            x = rng.uniform(0, W)
            def cactus(xx):
                y = rf(xx) + 10
                hh = rng.uniform(90, 130)
                s = [rect(xx - 12, y - hh, 24, hh, rx=12, fill=n['plant'], sw=3),
                     path(f'M{f(xx - 12)},{f(y - hh * 0.5)} L{f(xx - 30)},{f(y - hh * 0.5)} L{f(xx - 30)},{f(y - hh * 0.8)}', stroke=OUT, sw=14),
                     path(f'M{f(xx - 12)},{f(y - hh * 0.5)} L{f(xx - 30)},{f(y - hh * 0.5)} L{f(xx - 30)},{f(y - hh * 0.8)}', stroke=n['plant'], sw=8),
                     rect(xx + 2, y - hh + 8, 7, hh - 12, rx=3, fill=n['plant_s'], stroke=None)]
                return '\n'.join(s)
            out += wrap_place(W, x, 40, cactus)
    elif style == 3:
        back = periodic(W, rng, [2, 3, 5], 30)
        rb = lambda x: 500 + back(x)
        out.append(band(W, H, rb, mix(n['snow_s'], n['far'], 0.3), OUT))
        for i in range(12):
            x = (i + rng.uniform(0.1, 0.9)) * W / 12
            h = rng.uniform(160, 220)
            out += wrap_place(W, x, 110, lambda xx, h=h: pine(xx, rb(xx) + 20, h, mix(n['pine'], n['far'], 0.3), mix(n['pine_s'], n['far'], 0.3), snow=mix(n['snow'], n['far'], 0.2)))
        front = periodic(W, rng, [2, 3, 4], 30)
        rf = lambda x: 605 + front(x)
        for i in range(7):
            x = (i + rng.uniform(0.2, 0.8)) * W / 7
            h = rng.uniform(220, 290)
            out += wrap_place(W, x, 140, lambda xx, h=h: pine(xx, rf(xx) + 14, h, n['pine'], n['pine_s'], snow=n['snow'], trunk=n['trunk']))
        for i in range(6):
            x = rng.uniform(0, W)
            def shards(xx):
                s = []
                for j, (dx, hh, ln) in enumerate([(-26, 90, -12), (0, 150, 6), (28, 110, 14)]):
                    s.append(crystal(xx + dx, rf(xx) + 14, hh * rng.uniform(0.8, 1.2), n['ice'], n['ice_s'], n['ice_h'], lean=ln))
                return '\n'.join(s)
            out += wrap_place(W, x, 60, shards)
        out.append(band(W, H, rf, n['snow'], OUT))
        out.append(band(W, H, lambda x: rf(x) + 40, n['snow_s'], None, op=0.6))
        for i in range(8):
            x = rng.uniform(0, W)
            out += wrap_place(W, x, 50, lambda xx: rock(xx, rf(xx) + 20, rng.uniform(60, 90), rng.uniform(30, 50), n['rock'], n['rock_s'], n['rock_h'], rng))
    elif style == 4:
        back = periodic(W, rng, [2, 3, 5, 8], 40)
        rb = lambda x: 500 + back(x)
        out.append(band(W, H, rb, mix(n['rock'], n['far'], 0.4), OUT))
        # forge chimneys and chains on the back ridge
        for i in range(5):
            x = (i + rng.uniform(0.2, 0.8)) * W / 5
            h = rng.uniform(160, 230)
            def chimney(xx, h=h):
                y = rb(xx) + 20
                s = [poly([(xx - 40, y), (xx - 30, y - h), (xx + 30, y - h), (xx + 40, y)], mix(n['metal'], n['far'], 0.3), OUT),
                     poly([(xx + 10, y), (xx + 8, y - h), (xx + 30, y - h), (xx + 40, y)], mix(n['metal_s'], n['far'], 0.3), None),
                     rect(xx - 42, y - h - 18, 84, 20, fill=mix(n['metal'], n['far'], 0.3), sw=3),
                     rect(xx - 12, y - h * 0.6, 24, 36, rx=4, fill=n['lava'], sw=3),
                     rect(xx - 7, y - h * 0.6 + 5, 14, 26, rx=3, fill=n['lava_h'], stroke=None)]
                for k in range(3):
                    s.append(circle(xx + k * 22, y - h - 50 - k * 50, 30 + k * 14, fill=mix(n['metal_s'], n['far'], 0.4), stroke=None, op=0.7 - k * 0.15))
                return '\n'.join(s)
            out += wrap_place(W, x, 60, chimney)
        front = periodic(W, rng, [2, 3, 4, 7], 34)
        rf = lambda x: 610 + front(x)
        # jagged basalt spires
        for i in range(10):
            x = rng.uniform(0, W)
            def spire(xx):
                y = rf(xx) + 16
                hh = rng.uniform(100, 190)
                w = hh * 0.35
                p = [(xx - w, y), (xx - w * 0.5, y - hh * 0.6), (xx - w * 0.1, y - hh), (xx + w * 0.3, y - hh * 0.7), (xx + w, y)]
                return '\n'.join([poly(p, n['rock'], OUT), poly([p[2], p[3], p[4], (xx + w * 0.1, y)], n['rock_s'], None),
                                  poly([p[1], p[2], (xx - w * 0.3, y - hh * 0.5)], n['rock_h'], None), poly(p, 'none', OUT)])
            out += wrap_place(W, x, 90, spire)
        out.append(band(W, H, rf, n['rock'], OUT))
        # lava rivers
        for i in range(5):
            x = rng.uniform(0, W)
            def river(xx):
                y = rf(xx) + 40
                pts_ = [(xx - 120, y + 10), (xx - 40, y - 4), (xx + 60, y + 6), (xx + 140, y + 20), (xx + 60, y + 30), (xx - 40, y + 22)]
                return '\n'.join([blob(pts_, n['lava'], OUT), blob([(xx - 70, y + 10), (xx + 20, y + 6), (xx + 80, y + 16), (xx, y + 18)], n['lava_h'], None)])
            out += wrap_place(W, x, 150, river)
        for i in range(40):
            x = rng.uniform(0, W)
            y = rf(x) + rng.uniform(60, 150)
            out += wrap_place(W, x, 8, lambda xx, y=y: circle(xx, y, rng.uniform(2, 4), fill=n['lava_h'], stroke=None, op=0.6))
    elif style == 5:
        back = periodic(W, rng, [2, 3, 5], 34)
        rb = lambda x: 505 + back(x)
        out.append(band(W, H, rb, mix(n['rock'], n['far'], 0.4), OUT))
        for i in range(6):
            x = (i + rng.uniform(0.2, 0.8)) * W / 6
            h = rng.uniform(190, 260)
            def obelisk(xx, h=h):
                y = rb(xx) + 20
                w = 36
                p = [(xx - w, y), (xx - w * 0.7, y - h), (xx, y - h - 40), (xx + w * 0.7, y - h), (xx + w, y)]
                return '\n'.join([poly(p, mix(n['rock'], n['far'], 0.3), OUT), poly([(xx, y - h - 40), (xx + w * 0.7, y - h), (xx + w, y), (xx + 4, y)], mix(n['rock_s'], n['far'], 0.3), None),
                                  poly([(xx - 8, y - h * 0.7), (xx, y - h * 0.8), (xx + 8, y - h * 0.7), (xx, y - h * 0.6)], n['crys'], None),
                                  poly(p, 'none', OUT)])
            out += wrap_place(W, x, 60, obelisk)
        front = periodic(W, rng, [2, 3, 4], 30)
        rf = lambda x: 610 + front(x)
        for i in range(6):
            x = (i + rng.uniform(0.2, 0.8)) * W / 6
            out += wrap_place(W, x, 160, lambda xx: dead_tree(xx, rf(xx) + 14, rng.uniform(230, 290), n['bark'], n['bark_s'], rng))
        for i in range(7):
            x = rng.uniform(0, W)
            def cl(xx):
                s = []
                for dx, hh, ln in [(-22, 80, -14), (0, 130, 4), (24, 95, 16)]:
                    s.append(crystal(xx + dx, rf(xx) + 14, hh * rng.uniform(0.8, 1.2), n['crys'], n['crys_s'], n['crys_h'], lean=ln))
                return '\n'.join(s)
            out += wrap_place(W, x, 60, cl)
        out.append(band(W, H, rf, n['rock'], OUT))
        out.append(band(W, H, lambda x: rf(x) + 36, n['rock_s'], None, op=0.7))
        for i in range(30):
            x = rng.uniform(0, W)
            y = rf(x) + rng.uniform(50, 140)
            out += wrap_place(W, x, 8, lambda xx, y=y: circle(xx, y, rng.uniform(2, 4), fill=n['crys_h'], stroke=None, op=0.5))
    out.append(rect(0, 420, W, 300, fill='url(#fade)', stroke=None))
    return '\n'.join(defs), '\n'.join(out)


def build():
    for s in range(1, 6):
        for h in ('spartan', 'warrior'):
            far_layer(s, h)
            near_layer(s, h)


if __name__ == '__main__':
    build()
