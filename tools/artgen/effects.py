"""Effects (skills, trails, sparks, blood, smoke, heal, level-up, projectiles, particles) and loot."""
import math, random
from lib import *
from uikit import star_shape
from ui import coin
from weapons import placed

WHITE = '#ffffff'


def crescent_d(cx, cy, r_out, r_in, a0, a1, off):
    """Crescent between an outer arc and an inner arc whose centre is shifted by off (dx, dy)."""
    n = 24
    outer = [(cx + r_out * math.cos(math.radians(a0 + (a1 - a0) * i / n)), cy + r_out * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
    icx, icy = cx + off[0], cy + off[1]
    inner = [(icx + r_in * math.cos(math.radians(a1 - (a1 - a0) * i / n)), icy + r_in * math.sin(math.radians(a1 - (a1 - a0) * i / n))) for i in range(n + 1)]
    return smooth_d(outer + inner, closed=True)


def skill_effects():
    # --- Spartan spear thrust wave: a cone of hot light driving to the right.
    # A deep ember rim keeps it readable on snow and sand, the white-hot core
    # and tip on the dark maps.
    W, H = 480, 200
    cy = H / 2
    d = [lin('sw', [(0, '#ff8c1a', 0), (0.3, '#ff9a1f', 0.75), (0.75, '#ffd23f', 0.95), (1, '#fff4e0', 1)], x1=0, y1=0, x2=1, y2=0),
         lin('swrim', [(0, '#8a2a0c', 0), (0.35, '#8a2a0c', 0.6), (1, '#5a1606', 0.85)], x1=0, y1=0, x2=1, y2=0),
         lin('core', [(0, '#ffffff', 0), (0.25, '#fff4e0', 0.9), (1, '#ffffff', 1)], x1=0, y1=0, x2=1, y2=0),
         rad('tip', [(0, '#ffffff', 1), (0.35, '#fff0a0', 0.95), (0.7, '#ffb52e', 0.6), (1, '#ff8c1a', 0)])]
    cone = f'M6,{cy} Q200,{cy - 78} 440,{cy - 18} L474,{cy} L440,{cy + 18} Q200,{cy + 78} 6,{cy} Z'
    inner = f'M40,{cy} Q210,{cy - 52} 440,{cy - 11} L466,{cy} L440,{cy + 11} Q210,{cy + 52} 40,{cy} Z'
    s = [path(cone, 'none', 'url(#swrim)', 12), path(cone, 'url(#sw)', None), path(inner, '#fff0a0', None, op=0.55)]
    s.append(path(f'M30,{cy} Q240,{cy - 9} 468,{cy} Q240,{cy + 9} 30,{cy} Z', 'url(#core)', None))
    for k, (x, r) in enumerate([(300, 60), (360, 76), (420, 90)]):
        s.append(path(arc_d(x - r, cy, r, -40, 40), 'none', OUT, 14, op=0.7))
        s.append(path(arc_d(x - r, cy, r, -40, 40), 'none', '#ffd23f', 9, op=0.95))
        s.append(path(arc_d(x - r, cy, r, -36, 36), 'none', '#ffffff', 4, op=0.95 - k * 0.1))
    for y, L, x0 in [(66, 200, 60), (100, 300, 30), (134, 180, 90), (84, 120, 200), (116, 140, 170)]:
        s.append(path(f'M{x0},{y} L{x0 + L},{y}', 'none', '#ff9a1f', 7, op=0.55))
        s.append(path(f'M{x0},{y} L{x0 + L},{y}', 'none', '#ffffff', 3.5, op=0.9))
    s.append(circle(446, cy, 52, fill='url(#tip)', stroke=None))
    s.append(circle(452, cy, 14, fill='#ffffff', stroke=None))
    save('effects/spartan_spear_wave', W, H, '\n'.join(s), '\n'.join(d), note='Spartan skill 1; travels right; pivot left-centre')

    # --- Its glow: a soft warm halo drawn under the wave
    W, H = 560, 240
    d = [rad('sg', [(0, '#fff0a0', 0.85), (0.45, '#ffb52e', 0.5), (1, '#ff6a1a', 0)])]
    s = [ellipse(W / 2, H / 2, W / 2 - 4, H / 2 - 4, fill='url(#sg)', stroke=None)]
    save('effects/spartan_spear_glow', W, H, '\n'.join(s), '\n'.join(d), note='halo under the Spartan skill 1 wave; centre pivot')

    # --- Spartan shield bash burst
    S = 360
    c = S / 2
    d = [rad('bb', [(0, '#ffffff', 0.95), (0.3, '#ffd23f', 0.75), (0.65, '#ff8c1a', 0.35), (1, '#ff3b1f', 0)])]
    s = [circle(c, c, c - 4, fill='url(#bb)', stroke=None)]
    rng = random.Random(8)
    for k in range(14):
        a = math.radians(k * 360 / 14 + rng.uniform(-6, 6))
        r0, r1 = 70, rng.uniform(140, 172)
        w = 0.09
        p = [(c + r0 * math.cos(a - w), c + r0 * math.sin(a - w)), (c + r1 * math.cos(a), c + r1 * math.sin(a)), (c + r0 * math.cos(a + w), c + r0 * math.sin(a + w))]
        s.append(poly(p, '#ffd98a', OUT, 3))
        s.append(poly([p[0], p[1], (c + r0 * math.cos(a), c + r0 * math.sin(a))], '#fff4e0', None))
    s.append(circle(c, c, 80, fill='none', stroke=OUT, sw=12, op=0.7))
    s.append(circle(c, c, 80, fill='none', stroke='#fff4e0', sw=7))
    s.append(circle(c, c, 54, fill='#ffffff', stroke=None, op=0.85))
    save('effects/spartan_shield_burst', S, S, '\n'.join(s), '\n'.join(d), note='Spartan skill 2; centre pivot; scale up and fade')

    # --- Spartan leap slam shockwave: a dome of dust and fire with flying rocks, ground line at the bottom
    W, H = 640, 240
    d = [lin('dome', [(0, '#ff8c1a', 0), (0.55, '#ff8c1a', 0.35), (1, '#ffd23f', 0.9)])]
    s = [path(f'M20,{H - 20} A300,190 0 0 1 {W - 20},{H - 20} Z', 'url(#dome)', None)]
    rng = random.Random(30)
    puffs = []
    for side in (-1, 1):
        for k in range(6):
            x = W / 2 + side * (60 + k * 40 + rng.uniform(-6, 6))
            r = 18 + k * 4.5
            y = H - 22 - r * 0.45 - rng.uniform(0, 8)
            puffs.append((x, y, r))
    for x, y, r in puffs:
        s.append(circle(x, y, r, fill='#b8a680', stroke=OUT, sw=3))
    for x, y, r in puffs:
        s.append(circle(x, y, r - 2.5, fill='#b8a680', stroke=None))
    for x, y, r in puffs:
        s.append(circle(x - r * 0.15, y - r * 0.2, r * 0.72, fill='#e8dcc0', stroke=None))
    for x, y, r in puffs[::2]:
        s.append(circle(x - r * 0.35, y - r * 0.4, r * 0.3, fill='#fff4e0', stroke=None))
    for k, (rx, ry, col, sw, op) in enumerate([(300, 36, '#ff8c1a', 7, 0.9), (220, 26, '#ffd23f', 6, 0.95), (130, 16, '#ffffff', 5, 1.0)]):
        s.append(path(f'M{W / 2 - rx},{H - 20} A{rx},{ry} 0 0 1 {W / 2 + rx},{H - 20}', 'none', OUT, sw + 6, op=0.6))
        s.append(path(f'M{W / 2 - rx},{H - 20} A{rx},{ry} 0 0 1 {W / 2 + rx},{H - 20}', 'none', col, sw, op=op))
    for (x, y, r, a) in [(140, 120, 16, 10), (500, 110, 18, 40), (220, 70, 11, 70), (420, 60, 12, 20), (320, 40, 9, 0), (90, 180, 10, 30), (560, 170, 12, 50)]:
        pts_ = reg_pts(x, y, r, 5, a)
        s.append(poly(pts_, '#8a8494', OUT, 3))
        s.append(poly([pts_[0], pts_[1], (x, y)], '#b0aabb', None))
    for k in range(9):
        x = 60 + k * 65
        s.append(path(f'M{x},{H - 18} Q{x + 10},{H - 80} {x + 26},{H - 120 + (k % 3) * 20}', 'none', '#fff4e0', 4, op=0.6))
    save('effects/spartan_leap_shockwave', W, H, '\n'.join(s), '\n'.join(d), note='Spartan skill 3 impact; pivot bottom-centre on the ground')

    # --- Warrior crescent slash
    S = 420
    c = S / 2
    d = [lin('cs', [(0, '#3fc5ff', 0.0), (0.35, '#3fc5ff', 0.7), (0.8, '#e0f8ff', 1), (1, '#ffffff', 1)], x1=0, y1=1, x2=1, y2=0)]
    s = [path(crescent_d(c, c, 190, 168, -150, 70, (-34, 12)), OUT, None, op=0.5)]
    s.append(path(crescent_d(c, c, 186, 170, -148, 68, (-30, 10)), 'url(#cs)', None))
    s.append(path(crescent_d(c, c, 178, 172, -140, 60, (-12, 4)), '#ffffff', None, op=0.9))
    for k in range(5):
        a0 = -130 + k * 36
        s.append(path(arc_d(c - 40, c + 14, 150 - k * 4, a0, a0 + 24), 'none', '#bfe8ff', 3, op=0.6))
    save('effects/warrior_crescent_slash', S, S, '\n'.join(s), '\n'.join(d), note='Warrior skill 1; faces right; centre pivot')

    # --- Warrior whirl of blades
    S = 400
    c = S / 2
    d = [rad('wh', [(0, '#3fc5ff', 0), (0.55, '#3fc5ff', 0.12), (0.85, '#bfe8ff', 0.45), (1, '#3fc5ff', 0)])]
    s = [circle(c, c, c - 4, fill='url(#wh)', stroke=None)]
    for k in range(4):
        a0 = k * 90
        s.append(path(crescent_d(c, c, 180, 150, a0, a0 + 80, (8 * math.cos(math.radians(a0 + 40 + 90)), 8 * math.sin(math.radians(a0 + 40 + 90)))), '#e0f8ff', OUT, 2.5, op=0.9))
        s.append(path(arc_d(c, c, 120, a0 + 30, a0 + 95), 'none', '#bfe8ff', 6, op=0.7))
        # ghost blade at the head of each arc
        a = math.radians(a0 + 80)
        bx, by = c + 165 * math.cos(a), c + 165 * math.sin(a)
        s.append(placed(poly([(-28, -7), (24, -5), (38, 0), (24, 5), (-28, 7)], '#ffffff', OUT, 2.5), bx, by, a0 + 80 + 90))
    s.append(circle(c, c, 60, fill='none', stroke='#ffffff', sw=3, op=0.5))
    save('effects/warrior_blade_whirl', S, S, '\n'.join(s), '\n'.join(d), note='Warrior skill 2; rotate about the centre')

    # --- Warrior ground-splitting strike
    W, H = 640, 260
    d = [lin('gs', [(0, '#3fc5ff', 0.3), (0.5, '#ffffff', 1), (1, '#3fc5ff', 0.3)], x1=0, y1=0, x2=1, y2=0),
         rad('gg', [(0, '#e0f8ff', 0.95), (0.45, '#3fc5ff', 0.5), (1, '#1f6fff', 0)], cx=0.5, cy=1, r=0.6)]
    s = [ellipse(W / 2, H - 20, 300, 180, fill='url(#gg)', stroke=None)]
    crack = [(20, H - 30), (110, H - 36), (160, H - 24), (240, H - 40), (300, H - 26), (360, H - 42), (420, H - 28), (500, H - 38), (620, H - 30)]
    low = [(x, y + 16 + (i % 2) * 6) for i, (x, y) in enumerate(crack)][::-1]
    s.append(poly(crack + low, '#1b1424', OUT, 3))
    s.append(poly(crack + [(x, y - 8) for x, y in low], 'url(#gs)', None))
    s.append(path(poly_d(crack, closed=False), 'none', '#ffffff', 3))
    rng = random.Random(12)
    for k in range(11):
        x = 60 + k * 52 + rng.uniform(-10, 10)
        h = (1 - abs(x - W / 2) / (W / 2)) * 150 + 30
        w = rng.uniform(12, 20)
        p = [(x - w, H - 34), (x + rng.uniform(-8, 8), H - 34 - h), (x + w, H - 34)]
        s.append(poly(p, '#bfe8ff', OUT, 3))
        s.append(poly([p[0], p[1], (x, H - 34)], '#ffffff', None))
    for (x, y, r) in [(150, 120, 10), (480, 110, 12), (260, 60, 8), (400, 70, 9)]:
        s.append(poly(reg_pts(x, y, r, 5, 20), '#6b6470', OUT, 3))
    save('effects/warrior_ground_split', W, H, '\n'.join(s), '\n'.join(d), note='Warrior skill 3; pivot bottom-centre on the ground')


def combat_effects():
    # slash trails (white, tintable)
    S = 320
    c = S / 2
    d = [lin('tr', [(0, WHITE, 0), (0.6, WHITE, 0.6), (1, WHITE, 1)], x1=0, y1=1, x2=1, y2=0)]
    s = [path(crescent_d(c, c, 150, 130, -160, 40, (-22, 10)), 'url(#tr)', None), path(crescent_d(c, c, 146, 140, -150, 30, (-8, 4)), WHITE, None, op=0.9)]
    save('effects/slash_trail', S, S, '\n'.join(s), '\n'.join(d), note='white arc trail; tint per hero; centre pivot')
    W, H = 400, 120
    d = [lin('tr', [(0, WHITE, 0), (0.7, WHITE, 0.7), (1, WHITE, 1)], x1=0, y1=0, x2=1, y2=0)]
    s = [path(f'M10,60 Q200,26 390,54 Q200,50 10,60 Z', 'url(#tr)', None), path(f'M10,62 Q200,92 380,62 Q200,70 10,62 Z', 'url(#tr)', None, op=0.6),
         path('M120,52 Q260,40 386,56', 'none', WHITE, 3, op=0.9)]
    save('effects/slash_streak', W, H, '\n'.join(s), '\n'.join(d), note='straight thrust streak (white); pivot left-centre')
    # hit sparks
    for name, (c1, c2, c3) in {'hit_spark': ('#ffffff', '#ffd23f', '#ff8c1a'), 'hit_spark_blue': ('#ffffff', '#bfe8ff', '#3fc5ff')}.items():
        S = 160
        d = [rad('hs', [(0, c1, 1), (0.3, c2, 0.8), (1, c3, 0)])]
        s = [circle(80, 80, 70, fill='url(#hs)', stroke=None), poly(star_pts(80, 80, 74, 14, 4, -90), c2, OUT, 3),
             poly(star_pts(80, 80, 50, 10, 4, -45), c1, OUT, 2.5), circle(80, 80, 14, fill=c1, stroke=None)]
        for k in range(6):
            a = math.radians(k * 60 + 20)
            x0, y0 = 80 + 40 * math.cos(a), 80 + 40 * math.sin(a)
            s.append(path(f'M{f(x0)},{f(y0)} L{f(80 + 68 * math.cos(a))},{f(80 + 68 * math.sin(a))}', 'none', c1, 4))
        save(f'effects/{name}', S, S, '\n'.join(s), '\n'.join(d), note='hit spark; centre pivot')
    # critical burst
    S = 220
    d = [rad('cb', [(0, '#ffffff', 1), (0.35, '#ffd23f', 0.8), (0.7, '#ff3b1f', 0.5), (1, '#c0283a', 0)])]
    s = [circle(110, 110, 106, fill='url(#cb)', stroke=None), poly(star_pts(110, 110, 104, 52, 10, -90), '#ff3b1f', OUT, 3),
         poly(star_pts(110, 110, 78, 40, 10, -72), '#ffd23f', None), circle(110, 110, 36, fill='#fff4e0', stroke=OUT, sw=3)]
    save('effects/crit_burst', S, S, '\n'.join(s), '\n'.join(d), note='critical hit burst; centre pivot')
    # blood
    s = [path('M16,4 Q28,24 28,32 A12,12 0 0 1 4,32 Q4,24 16,4 Z', '#c0283a', OUT, 2.5), path('M16,8 Q8,24 8,32 A9,9 0 0 0 14,41 Q10,30 16,8 Z', '#ff3b5c', None),
         ellipse(11, 30, 2, 4, fill='#ffb0c0', stroke=None)]
    save('effects/blood_drop', 32, 48, '\n'.join(s), note='blood drop particle')
    rng = random.Random(4)
    pts_ = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        r = rng.uniform(28, 44) if i % 2 else rng.uniform(14, 22)
        pts_.append((100 + r * 1.7 * math.cos(a), 60 + r * 0.9 * math.sin(a)))
    s = [blob(pts_, '#c0283a', OUT, 3), blob([(100 + (x - 100) * 0.55 - 8, 60 + (y - 60) * 0.55 - 4) for x, y in pts_], '#e03a50', None)]
    for (x, y, r) in [(20, 30, 6), (182, 28, 7), (30, 96, 5), (176, 98, 6), (150, 12, 4)]:
        s.append(circle(x, y, r, fill='#c0283a', stroke=OUT, sw=2))
    save('effects/blood_splat', 200, 120, '\n'.join(s), note='blood splat; centre pivot')
    # death burst smoke puff
    S = 256
    d = [rad('sm', [(0, '#8a8494', 0.9), (1, '#6b6470', 0.9)])]
    s = []
    rng = random.Random(7)
    lobes = [(128 + 64 * math.cos(math.radians(a)), 128 + 54 * math.sin(math.radians(a)), rng.uniform(44, 58)) for a in range(0, 360, 45)]
    for x, y, r in lobes:
        s.append(circle(x + 6, y + 8, r, fill='#403a47', stroke=OUT, sw=3))
    for x, y, r in lobes:
        s.append(circle(x + 6, y + 8, r - 2.5, fill='#403a47', stroke=None))
    for x, y, r in lobes:
        s.append(circle(x, y, r - 8, fill='#6b6470', stroke=None))
    s.append(circle(128, 128, 64, fill='#6b6470', stroke=None))
    for x, y, r in lobes[4:8]:
        s.append(circle(x - r * 0.25, y - r * 0.3, r * 0.42, fill='#8a8494', stroke=None))
    s.append(circle(108, 104, 30, fill='#8a8494', stroke=None))
    save('effects/death_puff', S, S, '\n'.join(s), note='death burst smoke puff; centre pivot; scale up and fade')
    s = [circle(50, 52, 38, fill='#403a47', stroke=OUT, sw=3), circle(46, 46, 30, fill='#6b6470', stroke=None), circle(38, 38, 13, fill='#8a8494', stroke=None)]
    save('effects/smoke_small', 96, 96, '\n'.join(s), note='small smoke puff particle')
    # healing glow, plus sign, recovery ring
    S = 256
    d = [rad('hg', [(0, '#e8ffc0', 0.9), (0.4, '#7dff4a', 0.45), (1, '#4fc76a', 0)])]
    s = [circle(128, 128, 124, fill='url(#hg)', stroke=None), ellipse(128, 200, 90, 22, fill='none', stroke='#7dff4a', sw=5, op=0.8),
         ellipse(128, 200, 60, 14, fill='none', stroke='#e8ffc0', sw=3, op=0.8)]
    save('effects/heal_glow', S, S, '\n'.join(s), '\n'.join(d), note='healing glow; pivot centre (ring near the feet)')
    s = [path('M32,8 L32,56 M8,32 L56,32', 'none', OUT, 20), path('M32,8 L32,56 M8,32 L56,32', 'none', '#4fc76a', 13), path('M30,12 L30,30 L12,30', 'none', '#b8ffb0', 4)]
    save('effects/heal_plus', 64, 64, '\n'.join(s), note='floating plus sign particle')
    # level-up ring and beam
    W, H = 480, 140
    d = [rad('lr', [(0, '#ffd23f', 0), (0.7, '#ffd23f', 0.2), (0.9, '#fff0a0', 0.8), (1, '#ffd23f', 0)])]
    s = [ellipse(240, 70, 236, 66, fill='url(#lr)', stroke=None), ellipse(240, 70, 214, 56, fill='none', stroke=OUT, sw=11, op=0.5),
         ellipse(240, 70, 214, 56, fill='none', stroke='#f0c14b', sw=6), ellipse(240, 70, 214, 56, fill='none', stroke='#fff4e0', sw=2, extra='stroke-dasharray="20 14"')]
    for k in range(8):
        a = math.radians(k * 45)
        x, y = 240 + 214 * math.cos(a), 70 + 56 * math.sin(a)
        s.append(poly(star_pts(x, y, 12, 3, 4), '#fff4e0', OUT, 1.5))
    save('effects/levelup_ring', W, H, '\n'.join(s), '\n'.join(d), note='level-up ground ring; centre pivot at the feet')
    W, H = 220, 640
    d = [lin('lb', [(0, '#fff0a0', 0), (0.3, '#ffd23f', 0.45), (0.85, '#fff4e0', 0.9), (1, '#ffffff', 0.2)]),
         lin('lc', [(0, '#ffffff', 0), (0.4, '#ffffff', 0.6), (1, '#ffffff', 1)])]
    s = [path(f'M30,{H} L60,0 L160,0 L190,{H} Z', 'url(#lb)', None), path(f'M80,{H} L94,0 L126,0 L140,{H} Z', 'url(#lc)', None)]
    for (x, y, r) in [(40, 300, 8), (180, 220, 6), (60, 120, 5), (170, 420, 7), (110, 60, 6)]:
        s.append(poly(star_pts(x, y, r * 1.6, r * 0.4, 4), '#fff4e0', None, op=0.9))
    save('effects/levelup_beam', W, H, '\n'.join(s), '\n'.join(d), note='level-up light pillar; pivot bottom-centre')
    # slam shock ring (white, tintable)
    W, H = 400, 120
    d = [rad('sr', [(0, WHITE, 0), (0.75, WHITE, 0), (0.9, WHITE, 0.9), (1, WHITE, 0)])]
    s = [ellipse(200, 60, 196, 56, fill='url(#sr)', stroke=None), ellipse(200, 60, 180, 50, fill='none', stroke=WHITE, sw=6)]
    save('effects/shock_ring', W, H, '\n'.join(s), '\n'.join(d), note='slam shock ring on the ground (white, tint it); centre pivot; scale up and fade')
    # slam ring in its own colours: an ember rim, a gold band and a white-hot
    # edge, so it reads on snow and sand as well as on dark ground
    W, H = 400, 120
    d = [rad('slr', [(0, '#ffd23f', 0), (0.7, '#ffd23f', 0), (0.88, '#ffd23f', 0.55), (1, '#ff8c1a', 0)])]
    s = [ellipse(200, 60, 196, 56, fill='url(#slr)', stroke=None),
         ellipse(200, 60, 182, 50, fill='none', stroke='#7a2408', sw=14, op=0.75),
         ellipse(200, 60, 182, 50, fill='none', stroke='#ffb52e', sw=9),
         ellipse(200, 60, 182, 50, fill='none', stroke='#fff8e0', sw=3.5)]
    save('effects/slam_ring', W, H, '\n'.join(s), '\n'.join(d), note='Spartan skill 3 ground ring in its own colours; centre pivot; scale up and fade')
    # portal inner vortex (second layer over the swirl, white)
    S = 300
    c = S / 2
    d = [rad('pv', [(0, WHITE, 0.9), (0.5, WHITE, 0.25), (1, WHITE, 0)])]
    s = [circle(c, c, c - 4, fill='url(#pv)', stroke=None)]
    for k in range(3):
        a0 = k * 120
        pts_ = []
        for j in range(30):
            u = j / 29
            a = math.radians(a0 + u * 420)
            r = 130 * (1 - u) + 8
            pts_.append((c + r * math.cos(a), c + r * math.sin(a)))
        s.append(path(smooth_d(pts_, closed=False), 'none', WHITE, 7, op=0.7))
    for k in range(10):
        a = math.radians(k * 36)
        s.append(circle(c + 110 * math.cos(a), c + 110 * math.sin(a), 5, fill=WHITE, stroke=None, op=0.8))
    save('effects/portal_vortex', S, S, '\n'.join(s), '\n'.join(d), note='inner vortex layer of the portal (white, tint it; spin opposite to maps/common/portal_swirl)')
    # ambient particles
    d = [rad('ps', [(0, WHITE, 1), (0.45, WHITE, 0.6), (1, WHITE, 0)])]
    save('effects/particle_soft', 64, 64, circle(32, 32, 31, fill='url(#ps)', stroke=None), '\n'.join(d), note='soft round particle (white, tint it)')
    save('effects/particle_spark', 32, 32, poly(star_pts(16, 16, 15, 3, 4), WHITE, None) + circle(16, 16, 3.5, fill=WHITE, stroke=None), note='sparkle particle (white)')
    d = [rad('pe', [(0, '#fff4e0', 1), (0.4, '#ffd23f', 0.9), (1, '#ff3b1f', 0)])]
    save('effects/particle_ember', 24, 24, circle(12, 12, 11, fill='url(#pe)', stroke=None), '\n'.join(d), note='ember particle')
    s = [path('M4,28 Q4,8 28,4 Q28,26 4,28 Z', '#6fae3f', OUT, 2), path('M6,26 Q14,14 26,6', 'none', '#3f7426', 2), path('M8,22 Q8,10 22,7 Q12,12 8,22 Z', '#8fcf56', None)]
    save('effects/particle_leaf', 32, 32, '\n'.join(s), note='falling leaf particle (forest)')
    s = [path('M12,2 L12,22 M3,7 L21,17 M3,17 L21,7', 'none', OUT, 5), path('M12,2 L12,22 M3,7 L21,17 M3,17 L21,7', 'none', '#f4f8ff', 2.5)]
    save('effects/particle_snow', 24, 24, '\n'.join(s), note='snowflake particle (frozen)')
    save('effects/particle_sand', 16, 16, circle(8, 8, 5, fill='#ffd98a', stroke='#b5783a', sw=1.5), note='sand grain particle (desert)')
    d = [rad('pw', [(0, '#ffffff', 1), (0.35, '#c8a0ff', 0.8), (1, '#7b4fa8', 0)])]
    save('effects/particle_wisp', 32, 32, circle(16, 16, 15, fill='url(#pw)', stroke=None), '\n'.join(d), note='shadow wisp particle (shadow realm)')


def projectiles():
    # all point LEFT (monsters and bosses face left at scale +1)
    s = [path('M18,12 L88,12', 'none', OUT, 8), path('M18,12 L88,12', 'none', '#9a6a40', 4),
         poly([(2, 12), (20, 4), (16, 12), (20, 20)], '#c7d0da', OUT, 2.5),
         path('M74,12 L94,3 L90,12 L94,21 Z', '#b3262e', OUT, 2), path('M66,12 L84,5 L80,12 L84,19 Z', '#e8dcc0', OUT, 2)]
    save('effects/projectiles/arrow', 96, 24, '\n'.join(s), note='enemy arrow, points left; pivot centre')
    d = [lin('bt', [(0, '#fff4e0', 0), (1, '#ffd23f', 0.6)], x1=1, y1=0, x2=0, y2=0)]
    s = [path('M14,9 L48,6 L48,18 L14,15 Z', 'url(#bt)', None), ellipse(14, 12, 10, 7, fill='#6b6470', stroke=OUT, sw=2.5), ellipse(12, 10, 4, 2.5, fill='#c7d0da', stroke=None)]
    save('effects/projectiles/bullet', 48, 24, '\n'.join(s), '\n'.join(d), note='musket ball with a trail, flies left')
    W, H = 150, 84
    d = [rad('fb', [(0, '#fff4e0'), (0.35, '#ffd23f'), (0.75, '#ff8c1a'), (1, '#ff3b1f')], cx=0.3, cy=0.5, r=0.6)]
    tail = [(40, 10), (80, 18), (110, 8), (104, 26), (146, 30), (120, 42), (146, 56), (104, 60), (112, 78), (78, 68), (40, 74)]
    s = [blob(tail, '#ff3b1f', OUT, 3), blob([(44, 18), (84, 26), (112, 32), (96, 42), (116, 54), (82, 60), (44, 66)], '#ff8c1a', None),
         circle(42, 42, 32, fill='url(#fb)', stroke=OUT, sw=3), circle(34, 36, 10, fill='#fff4e0', stroke=None, op=0.9)]
    save('effects/projectiles/fireball', W, H, '\n'.join(s), '\n'.join(d), note='fireball, flies left; pivot at the head (42,42)')
    # boss projectiles
    rng = random.Random(21)
    pts_ = [(50 + rng.uniform(34, 44) * math.cos(math.radians(a)), 50 + rng.uniform(34, 44) * math.sin(math.radians(a))) for a in range(0, 360, 40)]
    s = [poly(pts_, '#6b6470', OUT, 3), poly([pts_[4], pts_[5], pts_[6], pts_[7], (50, 50)], '#403a47', None),
         poly([pts_[0], (50, 50), pts_[7], pts_[8]], '#6b6470', None), poly([pts_[5], pts_[6], pts_[7], (56, 40)], '#8a8494', None),
         path('M40,44 L52,56 L48,70', 'none', OUT, 2.5), circle(64, 64, 7, fill='#6fae3f', stroke=OUT, sw=2), poly(pts_, 'none', OUT, 3)]
    save('effects/projectiles/rock', 100, 100, '\n'.join(s), note='boss thrown rock; centre pivot; spin it')
    for name, (c1, c2, c3, ring) in {'blood_orb': ('#ffb0c0', '#c0283a', '#5a0c18', '#ff3b5c'), 'dark_orb': ('#e0c8ff', '#7b4fa8', '#1b1424', '#a060ff')}.items():
        d = [rad('o', [(0, c1), (0.4, c2), (1, c3)], cx=0.4, cy=0.38, r=0.6), rad('og', [(0, ring, 0), (0.6, ring, 0), (0.8, ring, 0.5), (1, ring, 0)])]
        s = [circle(50, 50, 49, fill='url(#og)', stroke=None), circle(50, 50, 30, fill='url(#o)', stroke=OUT, sw=3)]
        for k in range(4):
            a0 = k * 90 + 20
            s.append(path(arc_d(50, 50, 38, a0, a0 + 50), 'none', ring, 4, op=0.85))
        s.append(ellipse(40, 40, 8, 5, fill='#ffffff', stroke=None, op=0.7))
        save(f'effects/projectiles/{name}', 100, 100, '\n'.join(s), '\n'.join(d), note=f'boss {name.replace("_", " ")}; centre pivot')


def loot():
    save('loot/gold_coin', 64, 64, coin(32, 32, 26), note='gold loot particle')
    for name, (c, cd, ch) in {'health_potion': ('#ff3b5c', '#c01838', '#ffb0c0'), 'mana_potion': ('#3fc5ff', '#1f6fff', '#c8f4ff')}.items():
        flask = 'M26,18 L38,18 L38,26 Q54,34 54,46 A22,20 0 0 1 10,46 Q10,34 26,26 Z'
        s = [path(flask, '#e8f4ff', OUT, 3),
             path('M12,42 Q32,36 52,42 Q54,50 50,56 A22,18 0 0 1 14,56 Q10,50 12,42 Z', cd, None),
             path('M14,44 Q32,38 50,44 Q50,48 46,52 Q32,48 16,52 Q14,48 14,44 Z', c, None),
             ellipse(22, 40, 4, 7, fill='#ffffff', stroke=None, op=0.7),
             path(flask, 'none', OUT, 3),
             rect(23, 8, 18, 12, rx=3, fill='#9a6a40', stroke=OUT, sw=2.5), rect(21, 16, 22, 5, rx=2, fill='#f0c14b', stroke=OUT, sw=2)]
        if name == 'health_potion':
            s.append(path('M32,44 L32,56 M26,50 L38,50', 'none', '#fff4e0', 3.5))
        else:
            s.append(poly(star_pts(32, 50, 7, 3, 4), '#fff4e0', None))
        save(f'loot/{name}', 64, 64, '\n'.join(s), note='potion loot particle')
    d = [rad('gl', [(0, '#ffffff', 1), (0.4, '#fff0a0', 0.6), (1, '#ffd23f', 0)])]
    save('loot/glint', 32, 32, circle(16, 16, 15, fill='url(#gl)', stroke=None) + poly(star_pts(16, 16, 15, 2.5, 4), '#ffffff', None), '\n'.join(d), note='pickup glint')


def build():
    skill_effects(); combat_effects(); projectiles(); loot()


if __name__ == '__main__':
    build()
