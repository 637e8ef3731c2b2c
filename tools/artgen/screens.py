"""Portraits, logo, title/loading/home screens, character-select decorations, level-select pages."""
import math, random
from lib import *
from uikit import *
from bgshapes import column, pine, rock
import maps_bg
from maps_bg import THEMES, far_parts, near_parts, sky_defs, sky_body, clouds, mountains
from weapons import spear, sword, placed
from icons import round_shield

CW, CH = 1280, 720


# ------------------------------------------------------------------ portraits

def portrait(hero):
    d = []
    if hero == 'spartan':
        d.append(rad('pbg', [(0, '#fff0c0'), (0.45, '#f0a050'), (1, '#8a3a1c')], cx=0.4, cy=0.35, r=0.7))
    else:
        d.append(rad('pbg', [(0, '#f0f8ff'), (0.45, '#9cc0e8'), (1, '#3a5a8a')], cx=0.4, cy=0.35, r=0.7))
    d.append('<clipPath id="pc"><circle cx="64" cy="64" r="61"/></clipPath>')
    s = [circle(64, 64, 61, fill='url(#pbg)', stroke=None)]
    rays = []
    for k in range(8):
        a = math.radians(-150 + k * 22)
        rays.append(poly([(64, 64), (64 + 90 * math.cos(a - 0.08), 64 + 90 * math.sin(a - 0.08)), (64 + 90 * math.cos(a + 0.08), 64 + 90 * math.sin(a + 0.08))], '#ffffff', None, op=0.08))
    s.append(g(rays, extra='clip-path="url(#pc)"'))
    b = []
    if hero == 'spartan':
        # cape and bronze cuirass
        b.append(path('M4,128 Q10,96 40,92 L60,104 L40,128 Z', '#7a1820', OUT, 3))
        b.append(path('M22,128 Q26,100 50,96 L86,96 Q110,100 116,128 Z', '#9c6420', OUT, 3))
        b.append(path('M26,128 Q30,104 50,100 L80,100 Q70,110 66,128 Z', '#d49a3a', None))
        b.append(path('M40,108 Q64,116 96,106', 'none', '#ffd98a', 3))
        b.append(path('M22,128 Q26,100 50,96 L86,96 Q110,100 116,128 Z', 'none', OUT, 3))
        b.append(ellipse(40, 104, 18, 12, fill='#d49a3a', stroke=OUT, sw=3))
        b.append(path(arc_d(40, 104, 12, 200, 300), 'none', '#ffd98a', 3))
        # neck and beard
        b.append(rect(58, 84, 24, 16, rx=4, fill='#c98e5e', stroke=OUT, sw=3))
        # crest behind the dome
        crest = 'M30,52 Q14,16 54,8 Q90,2 100,34 L86,40 Q82,22 60,22 Q42,24 44,50 Z'
        b.append(path(crest, '#b3262e', OUT, 3))
        b.append(path('M86,40 Q82,22 60,22 Q42,24 44,50 L36,50 Q34,26 56,14 Q84,10 94,34 Z', '#7a1820', None, op=0.6))
        for k in range(9):
            a = math.radians(200 + k * 17)
            b.append(path(f'M{f(62 + 26 * math.cos(a))},{f(34 + 24 * math.sin(a))} L{f(62 + 40 * math.cos(a))},{f(34 + 38 * math.sin(a))}', 'none', '#7a1820', 2.5))
        b.append(path(crest, 'none', OUT, 3))
        # helmet
        helm = 'M30,68 Q28,32 64,30 Q98,30 100,60 L100,74 L92,78 L92,98 Q82,106 72,100 L68,88 L54,98 Q36,94 32,82 Z'
        b.append(path(helm, '#9c6420', OUT, 3))
        b.append(path('M32,70 Q30,36 64,34 Q92,34 96,58 L84,58 Q80,44 62,44 Q42,46 42,70 L40,88 Q34,84 32,76 Z', '#d49a3a', None))
        b.append(path('M38,56 Q44,38 64,36', 'none', '#ffd98a', 5))
        b.append(path('M34,70 Q60,64 96,66', 'none', '#9c6420', 3))
        # face opening with eye, and the beard below
        b.append(path('M74,52 L100,52 L100,74 L92,76 L92,96 L84,98 L84,64 L74,62 Z', '#2a1f3a', OUT, 3))
        b.append(circle(92, 58, 4, fill='#fff4e0', stroke=None))
        b.append(circle(93.5, 58.5, 2, fill='#1b1424', stroke=None))
        b.append(path('M84,96 Q92,110 100,94 L100,76 L92,78 L92,98 Z', '#5a3420', OUT, 3))
        b.append(path(helm, 'none', OUT, 3))
        b.append(rect(56, 24, 14, 10, rx=3, fill='#d49a3a', stroke=OUT, sw=3))
    else:
        # blue tabard, dark steel pauldrons with gold trim
        b.append(path('M20,128 Q24,100 50,96 L84,96 Q108,100 114,128 Z', '#1c4794', OUT, 3))
        b.append(path('M50,96 L84,96 L76,128 L58,128 Z', '#2f6fd6', None))
        b.append(path('M20,128 Q24,100 50,96 L84,96 Q108,100 114,128 Z', 'none', OUT, 3))
        for cx in (36, 100):
            b.append(ellipse(cx, 106, 22, 14, fill='#4a5568', stroke=OUT, sw=3))
            b.append(path(f'M{cx - 20},{104} Q{cx},{92} {cx + 20},{104}', 'none', '#f0c14b', 4))
            b.append(path(arc_d(cx, 106, 14, 200, 290), 'none', '#8a97ab', 3))
        b.append(rect(56, 84, 24, 16, rx=4, fill='#2d3440', stroke=OUT, sw=3))
        # plume
        plume = 'M60,32 Q40,2 6,20 Q24,20 28,34 Q14,34 6,50 Q32,40 50,42 Z'
        b.append(path(plume, '#2f6fd6', OUT, 3))
        b.append(path('M56,34 Q38,12 14,20 Q34,16 44,34 Z', '#7fb8ff', None, op=0.8))
        b.append(path(plume, 'none', OUT, 3))
        # helm
        helm = 'M30,70 Q28,30 66,28 Q100,30 100,64 L100,92 Q86,104 64,102 L42,100 Q30,92 30,70 Z'
        b.append(path(helm, '#2d3440', OUT, 3))
        b.append(path('M32,72 Q30,34 66,32 Q94,34 96,62 L80,62 Q78,46 62,46 Q44,48 44,72 L44,96 Q34,90 32,78 Z', '#4a5568', None))
        b.append(path('M38,58 Q44,38 66,34', 'none', '#8a97ab', 5))
        b.append(path('M38,44 Q64,20 98,46', 'none', OUT, 9))
        b.append(path('M38,44 Q64,20 98,46', 'none', '#f0c14b', 5))
        # visor slit, glowing eye, breathing holes, gold face bar
        b.append(rect(70, 56, 32, 10, rx=3, fill='#1b1424', stroke=OUT, sw=2.5))
        b.append(ellipse(92, 61, 6, 3, fill='#3fc5ff', stroke=None))
        b.append(ellipse(92, 61, 10, 5, fill='#3fc5ff', stroke=None, op=0.35))
        b.append(path('M78,68 L78,98', 'none', OUT, 8)); b.append(path('M78,68 L78,98', 'none', '#f0c14b', 4))
        for (x, y) in [(90, 78), (96, 82), (90, 86), (96, 90)]:
            b.append(circle(x, y, 2.2, fill='#1b1424', stroke=None))
        b.append(path(helm, 'none', OUT, 3))
    s.append(g(g(b, transform='translate(66 72) scale(0.86) translate(-64 -64)'), extra='clip-path="url(#pc)"'))
    s.append(circle(64, 64, 61, fill='none', stroke=OUT, sw=3))
    save(f'ui/portraits/{hero}', 128, 128, '\n'.join(s), '\n'.join(d), note='hero portrait (round); ui/hud/portrait_frame goes over it')


# ------------------------------------------------------------------ logo (shapes only)

def gate_arch(cx, by, w, h, t, c='#8a8494', cd='#5e5868', ch='#b0aabb', cracked=True):
    """A stone arch gate made of blocks; the keystone is cracked open."""
    s = []
    R = w / 2
    cy = by - h + R
    # pillars
    for side in (-1, 1):
        x0 = cx + side * (R - t / 2)
        s.append(rect(x0 - t / 2, cy, t, by - cy, fill=c, stroke=OUT, sw=3))
        s.append(rect(x0 + (t / 2 - t * 0.3 if side > 0 else -t / 2 + t * 0.7) - (0 if side > 0 else t * 0.4), cy + 4, t * 0.3, by - cy - 8, fill=cd if side > 0 else ch, stroke=None, op=0.9))
        for k in range(1, 4):
            y = cy + (by - cy) * k / 4
            s.append(path(f'M{f(x0 - t / 2)},{f(y)} L{f(x0 + t / 2)},{f(y)}', 'none', OUT, 2.5))
        s.append(rect(x0 - t / 2 - 8, by - 18, t + 16, 18, rx=3, fill=cd, stroke=OUT, sw=3))
    # voussoirs
    n = 9
    for i in range(n):
        a0 = 180 + 180 * i / n + 1
        a1 = 180 + 180 * (i + 1) / n - 1
        P = lambda r, a: (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
        if cracked and i == n // 2:
            continue
        pts_ = [P(R, a0), P(R, a1), P(R - t, a1), P(R - t, a0)]
        lit = math.cos(math.radians((a0 + a1) / 2 - 225))
        s.append(poly(pts_, ch if lit > 0.4 else (c if lit > -0.4 else cd), OUT, 3))
    if cracked:
        # the keystone split in two halves pushed apart by light
        a0, a1 = 180 + 180 * (n // 2) / n + 1, 180 + 180 * (n // 2 + 1) / n - 1
        am = (a0 + a1) / 2
        P = lambda r, a, dx=0, dy=0: (cx + r * math.cos(math.radians(a)) + dx, cy + r * math.sin(math.radians(a)) + dy)
        s.append(poly([P(R, a0, -10, -16), P(R + 4, am, -6, -20), P(R - t * 0.6, am - 1, -4, -14), P(R - t, a0, -10, -10)], c, OUT, 3))
        s.append(poly([P(R + 4, am, 6, -24), P(R, a1, 10, -18), P(R - t, a1, 10, -12), P(R - t * 0.6, am + 1, 4, -16)], ch, OUT, 3))
    return '\n'.join(s)


def gate_emblem(cx):
    """The logo's middle: the cracked gate with its glowing opening and the crossed weapons
    (uses the gradient 'portal')."""
    s = [path(f'M{cx - 92},{268} L{cx - 92},{150} A92,92 0 0 1 {cx + 92},{150} L{cx + 92},{268} Z', 'url(#portal)', None)]
    for k in range(3):
        s.append(path(arc_d(cx, 190, 30 + k * 22, 200 + k * 40, 340 + k * 40), 'none', '#ffffff', 5 - k, op=0.7))
    s.append(gate_arch(cx, 270, 250, 250, 34))
    # crack of light through the keystone
    s.append(poly([(cx - 8, 14), (cx + 6, 40), (cx - 4, 60), (cx + 10, 92), (cx + 2, 62), (cx + 14, 40)], '#ffffff', None, op=0.95))
    # crossed spear and sword in front
    s.append(placed(spear(7, 360), cx, 186, -38))
    s.append(placed(sword(7, 330), cx, 186, -142))
    return s


def logo():
    W, H = 760, 360
    cx = W / 2
    d = [rad('burst', [(0, '#ffffff', 1), (0.25, '#fff0a0', 0.9), (0.55, '#ffd23f', 0.45), (1, '#ff8c1a', 0)]),
         rad('portal', [(0, '#ffffff'), (0.4, '#c8a0ff'), (1, '#4b2d6b')], cx=0.5, cy=0.6, r=0.6)]
    s = [circle(cx, 150, 175, fill='url(#burst)', stroke=None)]
    for k in range(16):
        a = math.radians(-180 + k * 12 + 6)
        p = [(cx, 150), (cx + 260 * math.cos(a - 0.05), 150 + 260 * math.sin(a - 0.05)), (cx + 260 * math.cos(a + 0.05), 150 + 260 * math.sin(a + 0.05))]
        s.append(poly(p, '#fff4e0', None, op=0.35 if k % 2 else 0.18))
    s += gate_emblem(cx)
    # laurels
    s.append(laurel(cx, 176, 172, -1, n=7, a0=45, a1=150, leaf=32))
    s.append(laurel(cx, 176, 172, 1, n=7, a0=45, a1=150, leaf=32))
    # the name ribbon (the title is drawn on it by the game)
    s.append(g(ribbon_big(640, 110), transform=f'translate({cx - 320},{240})'))
    save('ui/screens/logo', W, H + 40, g(s, transform='translate(0,40)'), '\n'.join(d), note='title logo emblem; the game draws the title text on the ribbon (centre about (380, 330))')


def app_icon():
    """The desktop icon: the logo's gate and crossed weapons on a rounded dusk tile."""
    S = 256
    cx = 380
    d = [lin('tile', [(0, '#3d2f52'), (1, '#1b1424')]),
         rad('burst', [(0, '#ffffff', 1), (0.25, '#fff0a0', 0.9), (0.55, '#ffd23f', 0.45), (1, '#ff8c1a', 0)]),
         rad('portal', [(0, '#ffffff'), (0.4, '#c8a0ff'), (1, '#4b2d6b')], cx=0.5, cy=0.6, r=0.6)]
    art = [circle(cx, 150, 150, fill='url(#burst)', stroke=None, op=0.8)] + gate_emblem(cx)
    s = [rect(6, 6, S - 12, S - 12, rx=44, fill='url(#tile)', stroke=OUT, sw=6),
         rect(16, 16, S - 32, S - 32, rx=36, fill='none', stroke='#ffd23f', sw=4, op=0.85),
         g(art, transform=f'translate({S / 2},{S / 2 + 4}) scale(0.6) translate({-cx},{-150})')]
    save('ui/screens/app_icon', S, S, g(s), '\n'.join(d), note='the desktop icon of the installed game')


def ribbon_big(w, h):
    from ui import ribbon
    return ribbon(w, h, '#b3262e', '#7a1820', '#d9464e')


# ------------------------------------------------------------------ screens

def dusk_sky(W, H, top='#1b1424', mid='#4b2d6b', low='#c0283a', hor='#ff8c1a'):
    d = [lin('ts', [(0, top), (0.45, mid), (0.8, low), (1, hor)])]
    return d, [rect(0, 0, W, H, fill='url(#ts)', stroke=None)]


def title_bg():
    W, H = CW, CH
    rng = random.Random(77)
    d, s = dusk_sky(W, H, '#140e1c', '#3d2f52', '#9a3050', '#ff8c4a')
    d.append(rad('pt', [(0, '#ffffff', 1), (0.3, '#c8a0ff', 0.9), (0.7, '#7b4fa8', 0.6), (1, '#4b2d6b', 0)]))
    d.append(rad('pg', [(0, '#ffd23f', 0.5), (0.5, '#ff8c1a', 0.18), (1, '#ff8c1a', 0)]))
    d.append(lin('fl', [(0, '#3d2f52'), (1, '#1b1424')]))
    for _ in range(90):
        s.append(circle(rng.uniform(0, W), rng.uniform(0, H * 0.45), rng.choice([1, 1.5, 2]), fill='#fff4e0', stroke=None, op=rng.uniform(0.3, 0.9)))
    s.append(circle(W / 2, 330, 420, fill='url(#pg)', stroke=None))
    # distant cliffs
    t = THEMES[(5, 'spartan')]
    ridge = lambda x: 470 - 60 * math.sin(x / 180.0) - 40 * math.sin(x / 67.0 + 1)
    s.append(poly([(0, H)] + [(x, ridge(x)) for x in range(0, W + 20, 20)] + [(W, H)], '#2a1f3a', None))
    # giant gate with a swirling portal
    cx = W / 2
    s.append(path(f'M{cx - 150},{520} L{cx - 150},{300} A150,150 0 0 1 {cx + 150},{300} L{cx + 150},{520} Z', 'url(#pt)', None))
    for k in range(6):
        a0 = k * 60
        pts_ = []
        for j in range(24):
            u = j / 23
            a = math.radians(a0 + u * 300)
            r = 150 * (1 - u) + 6
            pts_.append((cx + r * math.cos(a), 360 + r * 0.9 * math.sin(a)))
        s.append(path(smooth_d(pts_, closed=False), 'none', '#ffffff', 5, op=0.45))
    s.append(gate_arch(cx, 530, 380, 420, 50))
    s.append(poly([(cx - 10, 110), (cx + 8, 150), (cx - 6, 180), (cx + 12, 220), (cx + 4, 180), (cx + 18, 150)], '#ffffff', None, op=0.9))
    # side cliffs framing the view
    for side in (-1, 1):
        x0 = 0 if side < 0 else W
        cl = [(x0, 0), (x0 - side * 150, 0), (x0 - side * 120, 120), (x0 - side * 200, 260), (x0 - side * 170, 400), (x0 - side * 260, 540), (x0 - side * 240, H), (x0, H)]
        s.append(poly(cl, '#2a1f3a', OUT, 3))
        s.append(poly([(x0 - side * 120, 120), (x0 - side * 200, 260), (x0 - side * 170, 400), (x0 - side * 260, 540), (x0 - side * 240, H), (x0 - side * 200, H),
                       (x0 - side * 210, 540), (x0 - side * 130, 400), (x0 - side * 160, 260), (x0 - side * 90, 120)], '#3d2f52', None))
        # pillars with braziers
        px = W / 2 + side * 360
        s.append(column(px, 560, 56, 300, '#6b6470', '#403a47', '#8a8494', broken=False))
        s.append(path(f'M{px - 44},{206} L{px + 44},{206} L{px + 30},{236} L{px - 30},{236} Z', '#403a47', OUT, 3))
        from maps_scenery import flame
        s.append(flame(px, 210, 90))
    # arena floor
    s.append(path(f'M0,{H} L0,560 Q{W / 2},520 {W},560 L{W},{H} Z', 'url(#fl)', OUT, 3))
    for k in range(1, 6):
        y = 560 + k * 30
        s.append(path(f'M0,{y} Q{W / 2},{y - 40 + k * 6} {W},{y}', 'none', '#2a1f3a', 3, op=0.8))
    for k in range(-6, 7):
        s.append(path(f'M{W / 2 + k * 40},{540} L{W / 2 + k * 150},{H}', 'none', '#2a1f3a', 3, op=0.6))
    # drifting embers
    for _ in range(40):
        s.append(circle(rng.uniform(0, W), rng.uniform(100, 650), rng.uniform(1.5, 3.5), fill='#ffd23f', stroke=None, op=rng.uniform(0.3, 0.8)))
    save('ui/screens/title_bg', W, H, '\n'.join(s), '\n'.join(d), note='character select background (1280x720, stretch to cover)')


def banners():
    for hero, (c, cd, trim, trim_d, emblem) in {'spartan': ('#b3262e', '#7a1820', '#d49a3a', '#9c6420', 'spear'),
                                                  'warrior': ('#2f6fd6', '#1c4794', '#f0c14b', '#b8862a', 'sword')}.items():
        W, H = 180, 440
        s = [rect(10, 14, 160, 16, rx=6, fill=trim, stroke=OUT, sw=3), circle(14, 22, 10, fill=trim, stroke=OUT, sw=3), circle(166, 22, 10, fill=trim, stroke=OUT, sw=3)]
        cloth = 'M24,30 L156,30 L156,380 L90,430 L24,380 Z'
        s.append(path(cloth, cd, OUT, 3))
        s.append(path('M24,30 L110,30 L110,398 L90,430 L24,380 Z', c, None))
        s.append(path('M34,40 L146,40 L146,374 L90,416 L34,374 Z', 'none', trim, 4))
        s.append(path(cloth, 'none', OUT, 3))
        if emblem == 'spear':
            s.append(round_shield(90, 170, 50, trim, trim_d, '#ffd98a', circle(90, 170, 20, fill=c, stroke=OUT, sw=2.5)))
            s.append(placed(spear(4, 240), 90, 290, -90, 0.9))
        else:
            s.append(placed(sword(3, 230), 90, 220, -90, 1.0))
            s.append(poly(star_pts(90, 150, 28, 12, 5), trim, OUT, 3))
        for k in range(4):
            y = 60 + k * 90
            s.append(path(f'M40,{y} Q90,{y + 10} 140,{y}', 'none', cd, 3, op=0.5))
        save(f'ui/screens/banner_{hero}', W, H, '\n'.join(s), note=f'hanging banner shown with hero {hero} on character select; pivot top-centre')
        # aura under the hero
        col = '#ff8c1a' if hero == 'spartan' else '#3fc5ff'
        d = [rad('au', [(0, col, 0.8), (0.5, col, 0.3), (1, col, 0)])]
        s = [ellipse(220, 80, 216, 76, fill='url(#au)', stroke=None), ellipse(220, 80, 160, 40, fill='none', stroke=col, sw=4, op=0.7),
             ellipse(220, 80, 110, 26, fill='none', stroke='#fff4e0', sw=2, op=0.6)]
        save(f'ui/screens/aura_{hero}', 440, 160, '\n'.join(s), '\n'.join(d), note=f'glow under the {hero} on character select; centre pivot at the feet')
    # stone pedestal
    s = [ellipse(230, 96, 220, 34, fill='#403a47', stroke=OUT, sw=3), rect(10, 50, 440, 46, fill='#403a47', stroke=None),
         path('M10,50 L10,96 M450,50 L450,96', 'none', OUT, 3), ellipse(230, 50, 220, 34, fill='#6b6470', stroke=OUT, sw=3),
         ellipse(230, 46, 190, 24, fill='#8a8494', stroke=None), path(arc_d(230, 50, 170, 200, 260), 'none', '#b0aabb', 4)]
    for k in range(5):
        x = 50 + k * 90
        s.append(path(f'M{x},{74} L{x},{112}', 'none', OUT, 2.5, op=0.7))
    save('ui/screens/pedestal', 460, 134, '\n'.join(s), note='stone dais a hero stands on (character select / home); top surface centre at (230, 48)')
    # hero select card
    s = [framed_panel(220, 260, r=20, inset=16, rivets=True)]
    save('ui/screens/hero_card', 220, 260, '\n'.join(s), note='hero select card; portrait goes in the middle, name below')
    s = [rr(2, 2, 216, 256, 20, 'none', '#fff0b0', 6), rr(2, 2, 216, 256, 20, 'none', OUT, 2)]
    save('ui/screens/hero_card_selected', 220, 260, '\n'.join(s), note='glow outline over the selected hero card')


def loading():
    W, H = CW, CH
    d = [rad('lg', [(0, '#4b3a66'), (0.6, '#2a2038'), (1, '#120c1a')])]
    s = [rect(0, 0, W, H, fill='url(#lg)', stroke=None)]
    # large faint rune circle
    c = (W / 2, H / 2 - 30)
    for r, sw, op in [(300, 6, 0.18), (260, 3, 0.14), (200, 8, 0.1)]:
        s.append(circle(c[0], c[1], r, fill='none', stroke='#f0c14b', sw=sw, op=op))
    for k in range(24):
        a = math.radians(k * 15)
        x, y = c[0] + 280 * math.cos(a), c[1] + 280 * math.sin(a)
        s.append(poly(reg_pts(x, y, 8, 4, k * 15), '#f0c14b', None, op=0.2))
    s.append(g(gate_arch(W / 2, 460, 300, 330, 40, '#4b3a66', '#34284a', '#6a5690', cracked=True), op=0.55))
    for k in range(40):
        rng = random.Random(k)
        s.append(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(1, 2.5), fill='#fff4e0', stroke=None, op=rng.uniform(0.2, 0.6)))
    s.append(rect(0, H - 120, W, 120, fill='#120c1a', stroke=None, op=0.5))
    save('ui/screens/loading', W, H, '\n'.join(s), '\n'.join(d), note='loading screen background (1280x720); put loading_spinner / a bar on it')
    # spinner: ring of runes, one bright segment
    s = []
    for k in range(12):
        a0 = k * 30 + 3
        col = '#f0c14b' if k < 9 else '#fff0b0'
        op = 0.25 + 0.75 * (k / 11)
        s.append(path(arc_d(64, 64, 50, a0, a0 + 22), 'none', OUT, 16, op=op))
        s.append(path(arc_d(64, 64, 50, a0, a0 + 22), 'none', col, 10, op=op))
    s.append(poly(reg_pts(64, 64, 20, 4, 0), '#f0c14b', OUT, 3))
    s.append(poly(reg_pts(64, 64, 9, 4, 0), '#fff4e0', None))
    save('ui/screens/loading_spinner', 128, 128, '\n'.join(s), note='loading spinner; rotate about the centre')


def home_bg(hero):
    W, H = CW, CH
    rng = random.Random(5 if hero == 'spartan' else 6)
    if hero == 'spartan':
        t = dict(sky=[(0, '#3b2a5c'), (0.45, '#b0507a'), (0.75, '#ff9a5a'), (1, '#ffe0a0')], sun=(900, 380, 80, '#fff4e0', '#ffd23f'),
                 cloud=('#f6a8a0', '#c9708a', '#ffe0c0'), ranges=['#c98aa8', '#9a6a98', '#5f4a78'], shade=['#b07898', '#865a88', '#4f3d68'], rays=True)
        stone, stone_d, stone_h = '#e8dcc0', '#b8a680', '#fff4e0'
        cloth, cloth_d, trim = '#b3262e', '#7a1820', '#d49a3a'
        floor, floor_d = '#b8a680', '#8a7a5a'
    else:
        t = dict(sky=[(0, '#0f0c24'), (0.45, '#1c2a64'), (0.8, '#3f5fa0'), (1, '#8fb0d8')], sun=(360, 200, 56, '#f4f8ff', '#9fd8ff'),
                 cloud=('#3a4a84', '#2a3464', '#5a6aa4'), ranges=['#5a6a9a', '#3f4f80', '#2d3a64'], shade=['#485888', '#2f3d6c', '#202a50'], stars=True, moon=True)
        stone, stone_d, stone_h = '#6b7a8a', '#4a5568', '#8a97ab'
        cloth, cloth_d, trim = '#2f6fd6', '#1c4794', '#f0c14b'
        floor, floor_d = '#4a5568', '#2d3440'
    d = sky_defs(t)
    s = sky_body(t, rng, W, H)
    s += clouds(t, rng, W, 80, 260, 4, 0.8)
    # mountains scaled into the canvas
    body = mountains(t, rng, 1920, 1080, 1)
    s.append(g(body, transform=f'translate(0,-120) scale({W / 1920:.4f})'))
    # distant hill with a landmark, and trees, between the mountains and the terrace
    hill_c, hill_d = (t['ranges'][2], t['shade'][2])
    s.append(path(f'M0,560 L0,470 Q320,400 640,430 Q960,460 1280,410 L1280,560 Z', hill_c, None))
    if hero == 'spartan':
        tx, ty = 640, 428
        s.append(poly([(tx - 90, ty - 60), (tx, ty - 100), (tx + 90, ty - 60)], hill_d, None))
        s.append(rect(tx - 90, ty - 60, 180, 10, fill=hill_d, stroke=None))
        for k in range(6):
            s.append(rect(tx - 80 + k * 30, ty - 50, 12, 50, fill=hill_d, stroke=None))
        s.append(rect(tx - 100, ty, 200, 10, fill=hill_d, stroke=None))
        for x in (420, 470, 860, 900, 960):
            s.append(path(f'M{x},{470 - (x % 7)} Q{x - 14},{420} {x},{370 + (x % 30)} Q{x + 14},{420} {x},{470 - (x % 7)} Z', '#3f5a3a', None))
    else:
        kx, ky = 640, 440
        s.append(rect(kx - 70, ky - 120, 140, 130, fill=hill_d, stroke=None))
        s.append(rect(kx - 110, ky - 70, 40, 80, fill=hill_d, stroke=None)); s.append(rect(kx + 70, ky - 70, 40, 80, fill=hill_d, stroke=None))
        for k in range(5):
            s.append(rect(kx - 70 + k * 30, ky - 136, 18, 18, fill=hill_d, stroke=None))
        s.append(poly([(kx - 114, ky - 70), (kx - 90, ky - 110), (kx - 66, ky - 70)], hill_d, None))
        s.append(poly([(kx + 66, ky - 70), (kx + 90, ky - 110), (kx + 114, ky - 70)], hill_d, None))
        for (x, y) in [(kx - 30, ky - 90), (kx + 20, ky - 90), (kx - 5, ky - 50), (kx - 94, ky - 40), (kx + 86, ky - 40)]:
            s.append(rect(x, y, 10, 16, rx=3, fill='#ffd23f', stroke=None))
        for x in (380, 430, 480, 800, 850, 910):
            s.append(poly([(x, 380 + (x % 40)), (x + 22, 470), (x - 22, 470)], '#1f3a4a', None))
    # terrace floor
    d.append(lin('fl', [(0, floor), (1, floor_d)]))
    s.append(rect(0, 560, W, 160, fill='url(#fl)', stroke=OUT, sw=3))
    for k in range(0, W + 1, 80):
        s.append(path(f'M{k},560 L{(k - W / 2) * 1.6 + W / 2},{H}', 'none', floor_d, 3, op=0.8))
    for y in (600, 650):
        s.append(path(f'M0,{y} L{W},{y}', 'none', floor_d, 3, op=0.8))
    if hero == 'spartan':
        # a colonnade of a temple at sunset
        s.append(rect(0, 520, W, 44, fill=stone_d, stroke=OUT, sw=3))
        s.append(rect(0, 520, W, 14, fill=stone, stroke=None))
        for x in (80, 260, 1020, 1200):
            s.append(column(x, 526, 70, 420, stone, stone_d, stone_h, broken=False))
        s.append(rect(-10, 40, 360, 50, fill=stone, stroke=OUT, sw=3)); s.append(rect(930, 40, 360, 50, fill=stone, stroke=OUT, sw=3))
        s.append(rect(-10, 76, 360, 14, fill=stone_d, stroke=None)); s.append(rect(930, 76, 360, 14, fill=stone_d, stroke=None))
    else:
        # castle walls with crenellations
        for side in (-1, 1):
            x0 = 0 if side < 0 else W - 300
            s.append(rect(x0, 200, 300, 330, fill=stone, stroke=OUT, sw=3))
            s.append(rect(x0 + (0 if side < 0 else 220), 204, 80, 322, fill=stone_d, stroke=None))
            for k in range(6):
                s.append(rect(x0 + 8 + k * 50, 170, 34, 34, fill=stone, stroke=OUT, sw=3))
            for row in range(6):
                y = 240 + row * 48
                for k in range(4):
                    xx = x0 + (row % 2) * 36 + k * 72
                    s.append(path(f'M{xx},{y} L{xx + 60},{y}', 'none', stone_d, 3))
            wx = x0 + 150
            s.append(path(f'M{wx - 24},{360} L{wx - 24},{320} A24,24 0 0 1 {wx + 24},{320} L{wx + 24},{360} Z', '#ffd23f', OUT, 3))
            s.append(path(f'M{wx},{300} L{wx},{360} M{wx - 24},{336} L{wx + 24},{336}', 'none', OUT, 3))
        s.append(rect(0, 520, W, 44, fill=stone_d, stroke=OUT, sw=3))
    # hanging banners
    for x in (170, 1110):
        s.append(rect(x - 56, 96, 112, 12, rx=4, fill=trim, stroke=OUT, sw=3))
        s.append(path(f'M{x - 46},108 L{x + 46},108 L{x + 46},340 L{x},370 L{x - 46},340 Z', cloth_d, OUT, 3))
        s.append(path(f'M{x - 46},108 L{x + 14},108 L{x + 14},356 L{x},370 L{x - 46},340 Z', cloth, None))
        s.append(path(f'M{x - 36},118 L{x + 36},118 L{x + 36},334 L{x},360 L{x - 36},334 Z', 'none', trim, 3))
        s.append(poly(star_pts(x, 200, 24, 10, 5) if hero == 'warrior' else reg_pts(x, 200, 22, 16), trim, OUT, 3))
        s.append(path(f'M{x - 46},108 L{x + 46},108 L{x + 46},340 L{x},370 L{x - 46},340 Z', 'none', OUT, 3))
    save(f'ui/screens/home_{hero}', W, H, '\n'.join(s), '\n'.join(d), note=f'home screen background with hero {hero} (1280x720)')


def levelselect_pages():
    for style in range(1, 6):
        for hero in ('spartan', 'warrior'):
            fd, fb = far_parts(style, hero)
            nd, nb = near_parts(style, hero)
            sc = CW / 1920
            body = [g(fb, transform=f'scale({sc:.5f})'),
                    g(nb, transform=f'translate(0,{CH - 720 * 0.75:.1f}) scale(0.75)'),
                    rect(0, 0, CW, CH, fill='url(#vig)', stroke=None)]
            d = fd + '\n' + nd + '\n' + rad('vig', [(0, '#120c1a', 0), (0.6, '#120c1a', 0.1), (1, '#120c1a', 0.6)])
            save(f'ui/levelselect/page{style}_{hero}', CW, CH, '\n'.join(body), d, note=f'level-select page {style} background for {hero}')
    for hero, (c, cd, trim, trim_d, gem) in {'spartan': ('#b3262e', '#7a1820', '#d49a3a', '#9c6420', '#ff3b5c'),
                                               'warrior': ('#2f6fd6', '#1c4794', '#f0c14b', '#b8862a', '#3fc5ff')}.items():
        s = []
        W, H = CW, CH
        T = 22
        # border frame
        s.append(path(f'M0,0 L{W},0 L{W},{H} L0,{H} Z M{T},{T} L{T},{H - T} L{W - T},{H - T} L{W - T},{T} Z', trim_d, OUT, 3, extra='fill-rule="evenodd"'))
        s.append(path(f'M3,3 L{W - 3},3 L{W - 3},{H - 3} L3,{H - 3} Z M{T - 6},{T - 6} L{T - 6},{H - T + 6} L{W - T + 6},{H - T + 6} L{W - T + 6},{T - 6} Z', trim, None, extra='fill-rule="evenodd"'))
        s.append(rect(T, T, W - 2 * T, H - 2 * T, fill='none', stroke=OUT, sw=3))
        # corners
        for (x, y, sx, sy) in [(0, 0, 1, 1), (W, 0, -1, 1), (0, H, 1, -1), (W, H, -1, -1)]:
            p = [(x, y), (x + sx * 120, y), (x + sx * 100, y + sy * 30), (x + sx * 30, y + sy * 30), (x + sx * 30, y + sy * 100), (x, y + sy * 120)]
            s.append(poly(p, c, OUT, 3))
            s.append(poly([(x + sx * 8, y + sy * 8), (x + sx * 96, y + sy * 8), (x + sx * 86, y + sy * 20), (x + sx * 20, y + sy * 20), (x + sx * 20, y + sy * 86), (x + sx * 8, y + sy * 96)], cd, None))
            s.append(circle(x + sx * 30, y + sy * 30, 18, fill=trim, stroke=OUT, sw=3))
            s.append(poly(reg_pts(x + sx * 30, y + sy * 30, 10, 4, 0), gem, OUT, 2))
        # top name plate
        s.append(path(f'M{W / 2 - 260},0 L{W / 2 + 260},0 L{W / 2 + 230},70 L{W / 2 - 230},70 Z', c, OUT, 3))
        s.append(path(f'M{W / 2 - 240},8 L{W / 2 + 240},8 L{W / 2 + 216},62 L{W / 2 - 216},62 Z', cd, None))
        s.append(path(f'M{W / 2 - 240},8 L{W / 2 + 240},8 L{W / 2 + 216},62 L{W / 2 - 216},62 Z', 'none', trim, 3))
        for side in (-1, 1):
            s.append(poly(reg_pts(W / 2 + side * 200, 35, 10, 4, 0), gem, OUT, 2))
        save(f'ui/levelselect/overlay_{hero}', W, H, '\n'.join(s), note=f'frame over every level-select page for {hero}; map name goes in the top plate (centre (640, 35))')


def build():
    portrait('spartan'); portrait('warrior'); logo(); app_icon(); title_bg(); banners(); loading(); home_bg('spartan'); home_bg('warrior'); levelselect_pages()


if __name__ == '__main__':
    build()
