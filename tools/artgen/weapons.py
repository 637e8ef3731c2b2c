"""Spears and swords drawn along +x from the origin (head/tip at +x), for icons and effects."""
import math
from lib import *

STEEL, STEEL_D, STEEL_H = '#c7d0da', '#7f8a99', '#ffffff'
BRONZE, BRONZE_D, BRONZE_H = '#d49a3a', '#9c6420', '#ffd98a'
GOLD, GOLD_D, GOLD_H = '#f0c14b', '#b8862a', '#fff0b0'
LEATHER = '#7a4a2a'
WOOD, WOOD_D = '#9a6a40', '#6a4424'


def leaf_head(x0, L, W, c, cd, ch, sw=3, wings=0, kind='leaf'):
    """Spear head from x0 to x0 + L, half-width W."""
    s = []
    if kind == 'leaf':
        p = [(x0, -W * 0.35), (x0 + L * 0.35, -W), (x0 + L, 0), (x0 + L * 0.35, W), (x0, W * 0.35)]
    elif kind == 'long':
        p = [(x0, -W * 0.4), (x0 + L * 0.2, -W), (x0 + L * 0.75, -W * 0.55), (x0 + L, 0), (x0 + L * 0.75, W * 0.55), (x0 + L * 0.2, W), (x0, W * 0.4)]
    elif kind == 'crystal':
        p = [(x0, -W * 0.3), (x0 + L * 0.25, -W * 1.05), (x0 + L * 0.5, -W * 0.6), (x0 + L, 0), (x0 + L * 0.5, W * 0.6), (x0 + L * 0.25, W * 1.05), (x0, W * 0.3)]
    elif kind == 'flame':
        p = [(x0, -W * 0.4), (x0 + L * 0.15, -W * 1.1), (x0 + L * 0.35, -W * 0.6), (x0 + L * 0.5, -W * 0.95), (x0 + L, 0),
             (x0 + L * 0.5, W * 0.95), (x0 + L * 0.35, W * 0.6), (x0 + L * 0.15, W * 1.1), (x0, W * 0.4)]
    else:  # radiant
        p = [(x0, -W * 0.45), (x0 + L * 0.3, -W * 1.1), (x0 + L * 0.42, -W * 0.5), (x0 + L, 0), (x0 + L * 0.42, W * 0.5), (x0 + L * 0.3, W * 1.1), (x0, W * 0.45)]
    s.append(poly(p, cd, OUT, sw))
    # lit upper half
    half = [q for q in p if q[1] <= 0] + [(x0, 0)]
    s.append(poly(half, c, None))
    s.append(path(f'M{f(x0 + L * 0.08)},0 L{f(x0 + L * 0.92)},0', 'none', ch, max(1.5, sw * 0.7)))
    s.append(poly(p, 'none', OUT, sw))
    if wings:
        for sy in (-1, 1):
            wp = [(x0 - 2, sy * W * 0.3), (x0 - L * 0.12, sy * W * (1.2 + wings * 0.3)), (x0 + L * 0.08, sy * W * 0.45)]
            s.append(poly(wp, c if sy < 0 else cd, OUT, sw))
    return '\n'.join(s)


def spear(variant, L=200, sw=3):
    """Spear of the given variant (0-7), centred on the origin, tip at +x."""
    v = variant
    shaft_w = 9 if v < 4 else 10
    head_L = [44, 50, 58, 56, 62, 66, 70, 78][v]
    head_W = [12, 13, 12, 14, 15, 15, 17, 18][v]
    x_tail, x_head = -L / 2, L / 2 - head_L
    shaft = {0: (WOOD, WOOD_D), 1: (WOOD, WOOD_D), 2: ('#5a3420', '#3a2214'), 3: (WOOD, WOOD_D), 4: ('#3a2214', '#22140c'),
             5: (STEEL_D, '#4f5a68'), 6: ('#2a1f3a', '#1b1424'), 7: (GOLD, GOLD_D)}[v]
    head = {0: ('#a8b0ba', '#6f7886', '#e8eef4', 'leaf'), 1: (BRONZE, BRONZE_D, BRONZE_H, 'leaf'), 2: (STEEL, STEEL_D, STEEL_H, 'long'),
            3: (STEEL, STEEL_D, STEEL_H, 'leaf'), 4: (BRONZE, BRONZE_D, BRONZE_H, 'long'), 5: ('#9fe0ff', '#3fa5e0', '#ffffff', 'crystal'),
            6: ('#ffd23f', '#ff3b1f', '#fff4e0', 'flame'), 7: (GOLD_H, GOLD, '#ffffff', 'radiant')}[v]
    s = []
    # shaft
    s.append(rect(x_tail, -shaft_w / 2, x_head - x_tail + 6, shaft_w, rx=shaft_w / 2, fill=shaft[1], stroke=OUT, sw=sw))
    s.append(rect(x_tail + 3, -shaft_w / 2 + 1.5, x_head - x_tail, shaft_w * 0.38, rx=1.5, fill=shaft[0], stroke=None))
    # butt spike
    if v >= 1:
        bc = (BRONZE, BRONZE_D) if v in (1, 4) else ((GOLD, GOLD_D) if v == 7 else (STEEL, STEEL_D))
        s.append(poly([(x_tail + 4, -shaft_w * 0.7), (x_tail - 16, 0), (x_tail + 4, shaft_w * 0.7)], bc[0], OUT, sw))
    # grip and bands
    gx = -L * 0.12
    grip_c = {2: '#b3262e', 4: '#b3262e', 7: '#b3262e'}.get(v, LEATHER)
    s.append(rect(gx - 18, -shaft_w / 2 - 1, 36, shaft_w + 2, rx=3, fill=grip_c, stroke=OUT, sw=sw))
    for k in range(3):
        s.append(path(f'M{f(gx - 12 + k * 12)},{f(-shaft_w / 2)} l-5,{f(shaft_w)}', 'none', OUT, 1.6))
    if v >= 5:
        band = (GOLD, GOLD_D) if v in (6, 7) else (STEEL, STEEL_D)
        for bx in (x_tail + L * 0.25, x_head - 14):
            s.append(rect(bx - 4, -shaft_w / 2 - 2, 8, shaft_w + 4, rx=2, fill=band[0], stroke=OUT, sw=2))
    # socket
    sock = (BRONZE, BRONZE_D) if v in (1, 4) else ((GOLD, GOLD_D) if v in (6, 7) else (STEEL_D, '#4f5a68'))
    s.append(rect(x_head - 12, -shaft_w / 2 - 2, 16, shaft_w + 4, rx=3, fill=sock[0], stroke=OUT, sw=sw))
    # ribbon / tassel
    if v == 2:
        s.append(path(f'M{f(x_head - 6)},{f(shaft_w / 2)} q-10,18 -26,22 q10,-4 14,-20 Z', '#b3262e', OUT, 2.5))
    if v == 4:
        s.append(path(f'M{f(x_head - 8)},{f(shaft_w / 2)} q-8,26 -30,34 q6,-10 8,-14 q-8,4 -12,2 q12,-8 18,-22 Z', '#b3262e', OUT, 2.5))
    if v == 7:
        s.append(path(f'M{f(x_head - 8)},{f(shaft_w / 2)} q-6,22 -26,28 q10,-6 12,-26 Z', '#b3262e', OUT, 2.5))
    s.append(leaf_head(x_head, head_L, head_W, head[0], head[1], head[2], sw, wings=(1 if v == 3 else (2 if v == 7 else 0)), kind=head[3]))
    return '\n'.join(s)


def sword(variant, L=200, sw=3):
    """Sword of the given variant (0-7), centred on the origin, tip at +x."""
    v = variant
    blade_L = L * [0.6, 0.66, 0.64, 0.66, 0.66, 0.68, 0.68, 0.7][v]
    blade_W = [11, 11, 16, 12, 13, 13, 14, 15][v]
    grip_L = L * 0.16
    x_guard = -L / 2 + grip_L + 14
    x_tip = x_guard + blade_L
    blade = {0: ('#a8b0ba', '#6f7886', '#e8eef4'), 1: (STEEL, STEEL_D, STEEL_H), 2: (STEEL, STEEL_D, STEEL_H), 3: (STEEL, STEEL_D, STEEL_H),
             4: ('#6b7488', '#3a4252', '#a8b8d0'), 5: (STEEL, STEEL_D, STEEL_H), 6: ('#9fe0ff', '#3fa5e0', '#ffffff'), 7: ('#e8eef4', '#8a97ab', '#ffffff')}[v]
    s = []
    W = blade_W / 2
    if v == 5:  # wavy flamberge
        top, bot = [], []
        n = 8
        for i in range(n + 1):
            x = x_guard + (blade_L - 18) * i / n
            w = W * (1 + 0.22 * (1 if i % 2 else -1))
            top.append((x, -w)); bot.append((x, w))
        p = top + [(x_tip, 0)] + bot[::-1]
    elif v == 6:
        p = [(x_guard, -W), (x_guard + blade_L * 0.3, -W * 1.2), (x_guard + blade_L * 0.55, -W * 0.8), (x_guard + blade_L * 0.75, -W * 1.05), (x_tip, 0),
             (x_guard + blade_L * 0.75, W * 1.05), (x_guard + blade_L * 0.55, W * 0.8), (x_guard + blade_L * 0.3, W * 1.2), (x_guard, W)]
    elif v == 2:
        p = [(x_guard, -W), (x_tip - 26, -W * 0.95), (x_tip, 0), (x_tip - 26, W * 0.95), (x_guard, W)]
    else:
        p = [(x_guard, -W), (x_tip - 20, -W * 0.85), (x_tip, 0), (x_tip - 20, W * 0.85), (x_guard, W)]
    s.append(poly(p, blade[1], OUT, sw))
    s.append(poly([q for q in p if q[1] <= 0] + [(x_guard, 0)], blade[0], None))
    s.append(path(f'M{f(x_guard + 6)},0 L{f(x_tip - 14)},0', 'none', blade[2] if v != 2 else blade[1], 2.2 if v != 2 else 4))
    if v == 2:
        s.append(path(f'M{f(x_guard + 6)},-1.5 L{f(x_tip - 30)},-1.5', 'none', blade[2], 1.5))
    if v == 4:
        for k in range(4):
            x = x_guard + 16 + k * (blade_L - 50) / 3
            s.append(path(f'M{f(x)},-4 l6,4 l-6,4 M{f(x + 10)},-4 l0,8', 'none', '#3fc5ff', 2.2))
    s.append(poly(p, 'none', OUT, sw))
    # guard
    gc = {0: ('#7f8a99', '#4f5a68'), 1: (STEEL, STEEL_D), 2: (GOLD, GOLD_D), 3: (GOLD, GOLD_D), 4: ('#4a5568', '#2d3440'),
          5: (BRONZE, BRONZE_D), 6: (STEEL, STEEL_D), 7: (GOLD, GOLD_D)}[v]
    gh = [16, 18, 20, 16, 20, 18, 20, 24][v]
    if v in (3, 7):
        s.append(path(f'M{f(x_guard - 4)},{f(-gh)} Q{f(x_guard + 12)},{f(-gh * 1.3)} {f(x_guard + 14)},{f(-gh * 1.6)} Q{f(x_guard + 2)},{f(-gh * 0.9)} {f(x_guard + 4)},0 '
                      f'Q{f(x_guard + 2)},{f(gh * 0.9)} {f(x_guard + 14)},{f(gh * 1.6)} Q{f(x_guard + 12)},{f(gh * 1.3)} {f(x_guard - 4)},{f(gh)} Z', gc[0], OUT, sw))
    else:
        s.append(rect(x_guard - 7, -gh, 10, gh * 2, rx=4, fill=gc[0], stroke=OUT, sw=sw))
        s.append(rect(x_guard - 2, -gh + 3, 4, gh * 2 - 6, rx=2, fill=gc[1], stroke=None))
    if v >= 3:
        gem = {3: '#2f6fd6', 4: '#3fc5ff', 5: '#c0283a', 6: '#3fc5ff', 7: '#2f6fd6'}[v]
        s.append(poly(reg_pts(x_guard - 2, 0, 6, 4, 0), gem, OUT, 2))
    # grip
    gcol = {3: '#2f6fd6', 5: '#b3262e', 7: '#1c4794'}.get(v, LEATHER)
    s.append(rect(x_guard - 7 - grip_L, -5, grip_L, 10, rx=3, fill=gcol, stroke=OUT, sw=sw))
    for k in range(4):
        s.append(path(f'M{f(x_guard - 10 - k * grip_L / 4)},-5 l-5,10', 'none', OUT, 1.5))
    # pommel
    pr = [6, 7, 8, 7, 8, 7, 8, 9][v]
    s.append(circle(x_guard - 9 - grip_L - pr * 0.6, 0, pr, fill=gc[0], stroke=OUT, sw=sw))
    s.append(circle(x_guard - 10 - grip_L - pr * 0.8, -pr * 0.3, pr * 0.35, fill='#ffffff', stroke=None, op=0.7))
    return '\n'.join(s)


def placed(body, x, y, ang, scale=1.0):
    return g(body, transform=f'translate({f(x)},{f(y)}) rotate({f(ang)}) scale({f(scale)})')
