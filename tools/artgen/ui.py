"""Interface skin: panels, buttons, bars, HUD, stars, frames, tabs, menus' pieces."""
import math, random
from lib import *
from uikit import *


def panels():
    save('ui/panels/panel', 128, 128, framed_panel(128, 128, inner=None), note='9-slice, borders 32 px on every side')
    save('ui/panels/panel_inset', 128, 128, framed_panel(128, 128, inset=22), note='9-slice, borders 32 px (gold rim + inset area)')
    for name, (w, h) in {'dialog_large': (900, 580), 'dialog_medium': (640, 440), 'dialog_small': (500, 320)}.items():
        save(f'ui/panels/{name}', w, h, framed_panel(w, h, r=22, inset=26, crest=True), note='fixed-size dialog plate (also 9-slice, borders 40 px; the crests sit in the middle of the top and bottom edges)')
    # plain inset area (lists, rows) and a cell/slot
    save('ui/panels/inner', 64, 64, rr(2, 2, 60, 60, 10, INNER, INK, 3) + rr(6, 6, 52, 8, 4, '#ffffff', None, op=0.06), note='9-slice, borders 16 px')
    save('ui/panels/dark', 64, 64, rr(2, 2, 60, 60, 10, '#1f172c', OUT, 3) + rr(6, 50, 52, 8, 4, '#ffffff', None, op=0.05), note='9-slice, borders 16 px; recessed well')
    s = rr(2, 2, 108, 108, 14, '#241a33', OUT, 3) + rr(6, 6, 100, 100, 11, INNER, None) + rr(10, 10, 92, 92, 9, '#2f2442', None) + \
        path('M14,98 L98,98 L98,14', 'none', '#4b3a66', 3) + path('M14,98 L14,14 L98,14', 'none', INK, 3)
    save('ui/panels/slot', 112, 112, s, note='item slot (inventory / diamonds); 9-slice, borders 24 px')
    # toast / notice
    t = rr(2, 2, 516, 76, 38, '#1b1424', None, op=0.85) + rr(4, 4, 512, 72, 36, 'none', GOLD, 3) + rr(9, 9, 502, 62, 31, 'none', GOLD_EDGE, 2)
    save('ui/panels/toast', 520, 80, t, note='notice pill; stretch horizontally keeping 40 px ends')
    # dimming backdrop and a plain white pixel block
    save('ui/panels/dim', 16, 16, rect(0, 0, 16, 16, fill='#120c1a', stroke=None, op=0.72), note='full-screen dimming backdrop; stretch')
    save('ui/panels/white', 16, 16, rect(0, 0, 16, 16, fill='#ffffff', stroke=None), note='tintable plain block; stretch')
    # title ribbon (text is drawn on it by the game)
    save('ui/panels/ribbon', 520, 110, ribbon(520, 110, '#b3262e', '#7a1820', '#d9464e'), note='title ribbon, text drawn on top; centre band 100..420 stretches')
    save('ui/panels/ribbon_blue', 520, 110, ribbon(520, 110, '#2f6fd6', '#1c4794', '#5a8fe8'), note='title ribbon (blue)')
    save('ui/panels/header', 420, 72, header_plate(420, 72), note='header plate; 9-slice, borders 36 px')
    # lock overlay covering a cell
    lo = rr(2, 2, 124, 124, 14, '#120c1a', None, op=0.7) + rr(3, 3, 122, 122, 13, 'none', OUT, 3)
    save('ui/panels/lock_overlay', 128, 128, lo, note='dark cover for locked cells; 9-slice, borders 20 px (put ui/icons/lock on it)')


def ribbon(w, h, c, cd, ch):
    s = []
    # tails
    for side in (-1, 1):
        x0 = 0 if side < 0 else w
        tail = [(x0 - side * 2, h * 0.32), (x0 - side * 96, h * 0.32), (x0 - side * 96, h * 0.92), (x0 - side * 2, h * 0.92), (x0 - side * 26, h * 0.62)]
        s.append(poly(tail, cd, OUT, 3))
        s.append(poly([(x0 - side * 70, h * 0.78), (x0 - side * 96, h * 0.92), (x0 - side * 70, h * 0.92)], '#1b1424', None, op=0.5))
    body = [(60, 10), (w - 60, 10), (w - 70, h - 24), (70, h - 24)]
    s.append(path(f'M60,10 Q{w / 2},{-4} {w - 60},10 L{w - 72},{h - 24} Q{w / 2},{h - 40} 72,{h - 24} Z', c, OUT, 3))
    s.append(path(f'M64,16 Q{w / 2},{2} {w - 64},16 L{w - 66},30 Q{w / 2},{16} 66,30 Z', ch, None))
    s.append(path(f'M70,{h - 36} Q{w / 2},{h - 52} {w - 70},{h - 36} L{w - 72},{h - 24} Q{w / 2},{h - 40} 72,{h - 24} Z', cd, None))
    s.append(path(f'M74,20 Q{w / 2},{6} {w - 74},20', 'none', GOLD, 3))
    s.append(path(f'M78,{h - 32} Q{w / 2},{h - 48} {w - 78},{h - 32}', 'none', GOLD, 3))
    s.append(path(f'M60,10 Q{w / 2},{-4} {w - 60},10 L{w - 72},{h - 24} Q{w / 2},{h - 40} 72,{h - 24} Z', 'none', OUT, 3))
    return '\n'.join(s)


def header_plate(w, h):
    s = [rr(2, 2, w - 4, h - 4, h / 2 - 2, GOLD_D, OUT, 3), rr(5, 4, w - 10, h - 12, h / 2 - 6, GOLD, None),
         rr(10, 10, w - 20, h - 20, h / 2 - 10, '#3d2f52', OUT, 2), rr(16, 14, w - 32, 8, 4, '#ffffff', None, op=0.08)]
    return '\n'.join(s)


def buttons():
    kinds = {
        'violet': (FACE, FACE_P, FACE_H),
        'green': (GREEN, '#2f8a48', '#8fe8a0'),
        'red': (RED, '#a02a22', '#f58a80'),
        'gold': (GOLD, GOLD_D, '#fff0b0'),
        'grey': ('#6b6470', '#403a47', '#8a8494'),
    }
    for k, (c, cd, ch) in kinds.items():
        for pressed in (False, True):
            nm = f'ui/buttons/btn_{k}' + ('_pressed' if pressed else '')
            save(nm, 260, 92, plate(260, 92, 22, c if not pressed else mix(c, '#1b1424', 0.18), cd, ch, depth=10, pressed=pressed),
                 note='text button; 9-slice, borders 28 px')
    # small square icon buttons
    icons = {'pause': 'violet', 'settings': 'violet', 'home': 'violet', 'replay': 'violet', 'next': 'green', 'close': 'red',
             'back': 'violet', 'plus': 'green', 'buy': 'gold', 'music': 'violet', 'sound': 'violet', 'video': 'green', 'exit': 'red', 'info': 'violet',
             'arrow_left': 'violet', 'arrow_right': 'violet', 'play': 'green'}
    for name, k in icons.items():
        c, cd, ch = kinds[k]
        g_ = {'arrow_left': 'chev_left', 'arrow_right': 'chev_right'}.get(name, name)
        for pressed in (False, True):
            body = plate(92, 92, 20, c if not pressed else mix(c, '#1b1424', 0.18), cd, ch, depth=9, pressed=pressed)
            dy = 7 if pressed else 0
            gc = TEXT if name != 'buy' else TEXT
            body += '\n' + glyph(g_, 46, 41 + dy, 26, gc)
            save(f'ui/buttons/{name}' + ('_pressed' if pressed else ''), 92, 92, body, note='icon button')


def hud():
    # round skill button face, pressed, and the big attack button
    for pressed in (False, True):
        sfx = '_pressed' if pressed else ''
        save(f'ui/hud/skill_button{sfx}', 150, 150, disc_button(150, '#3d2f52', '#2a1f3a', '#6a5690', pressed=pressed), note='round skill button face; icon (about 104 px) goes on top')
        save(f'ui/hud/attack_button{sfx}', 210, 210, disc_button(210, '#7a1820', '#4a1018', '#c0283a', rim=GOLD, pressed=pressed, rim_w=14),
             note='big attack button face; icon (about 128 px) goes on top')
        save(f'ui/hud/jump_button{sfx}', 150, 150, disc_button(150, '#1c4794', '#142f66', '#3f8fe8', pressed=pressed), note='jump button face; jump icon on top')
    # cooldown overlay disc and lock cover
    save('ui/hud/cooldown', 128, 128, circle(64, 64, 60, fill='#120c1a', stroke=None, op=0.72), note='cooldown overlay: radial fill amount over the icon')
    lk = circle(64, 64, 60, fill='#120c1a', stroke=None, op=0.78) + '\n' + padlock(64, 60, 38)
    save('ui/hud/skill_lock', 128, 128, lk, note='lock cover of a locked skill button')
    # jump icons per hero
    save('ui/hud/jump_spartan', 104, 104, jump_icon('#d49a3a', '#9c6420', '#ffd98a', '#b3262e'), note='jump icon, hero 0')
    save('ui/hud/jump_warrior', 104, 104, jump_icon('#8a97ab', '#4a5568', '#c7d0da', '#2f6fd6'), note='jump icon, hero 1')
    # joystick
    d = rad('jb', [(0, '#3d2f52', 0.25), (0.8, '#3d2f52', 0.5), (1, '#1b1424', 0.6)])
    s = [circle(130, 130, 124, fill='url(#jb)', stroke=OUT, sw=3, op=0.95), circle(130, 130, 116, fill='none', stroke=TEXT, sw=3, op=0.35),
         circle(130, 130, 64, fill='none', stroke=TEXT, sw=2, op=0.18)]
    for a in (0, 90, 180, 270):
        x, y = 130 + 96 * math.cos(math.radians(a)), 130 + 96 * math.sin(math.radians(a))
        p = [(x + 12 * math.cos(math.radians(a)), y + 12 * math.sin(math.radians(a))),
             (x + 11 * math.cos(math.radians(a + 90)), y + 11 * math.sin(math.radians(a + 90))),
             (x + 11 * math.cos(math.radians(a - 90)), y + 11 * math.sin(math.radians(a - 90)))]
        s.append(poly(p, TEXT, OUT, 2, op=0.7))
    save('ui/hud/joystick_base', 260, 260, '\n'.join(s), d, note='joystick base (semi-transparent)')
    d = rad('jk', [(0, '#8a76b0'), (0.6, '#5b4a78'), (1, '#3d2f52')], cx=0.4, cy=0.35, r=0.7)
    s = [circle(64, 68, 56, fill=OUT, stroke=None, op=0.35), circle(64, 64, 56, fill='url(#jk)', stroke=OUT, sw=3),
         circle(64, 64, 44, fill='none', stroke=GOLD, sw=3, op=0.9), path(arc_d(64, 64, 34, 200, 280), 'none', '#ffffff', 6, op=0.35)]
    save('ui/hud/joystick_knob', 128, 128, '\n'.join(s), d, note='joystick knob')
    # status panel behind portrait and bars
    s = [path('M70,8 L452,8 Q470,8 466,26 L452,92 Q448,108 430,108 L70,108 Z', '#1b1424', None, op=0.55),
         path('M70,8 L452,8 Q470,8 466,26 L452,92 Q448,108 430,108 L70,108', 'none', GOLD_EDGE, 3, op=0.9)]
    save('ui/hud/status_panel', 480, 140, '\n'.join(s), note='backing of the hero status panel (portrait on the left, bars to the right)')
    # portrait frame and level badge
    s = [circle(70, 70, 64, fill='none', stroke=OUT, sw=14), circle(70, 70, 64, fill='none', stroke=GOLD_D, sw=9),
         path(arc_d(70, 70, 64, 150, 320), 'none', GOLD, 6), circle(70, 70, 58, fill='none', stroke=OUT, sw=2),
         circle(70, 70, 70, fill='none', stroke=OUT, sw=2)]
    for a in (45, 135, 225, 315):
        x, y = 70 + 64 * math.cos(math.radians(a)), 70 + 64 * math.sin(math.radians(a))
        s.append(poly(reg_pts(x, y, 8, 4, 0), '#ff3b5c' if a == 225 else GOLD, OUT, 2))
    save('ui/hud/portrait_frame', 140, 140, '\n'.join(s), note='ring drawn over a 128 px portrait')
    s = [circle(30, 30, 26, fill=GOLD_D, stroke=OUT, sw=3), circle(30, 29, 21, fill='#3d2f52', stroke=OUT, sw=2),
         path(arc_d(30, 29, 24, 200, 300), 'none', GOLD, 3)]
    save('ui/hud/level_badge', 60, 60, '\n'.join(s), note='level number badge (text on top)')
    save('ui/hud/diamond_slot', 84, 84, rr(2, 2, 80, 80, 16, '#1b1424', None, op=0.6) + rr(3, 3, 78, 78, 15, 'none', GOLD_EDGE, 3), note='battle diamond panel slot')
    # continue hint: three chevrons pointing right (forward)
    s = []
    for i, a in enumerate((0.45, 0.7, 1.0)):
        x = 30 + i * 52
        s.append(poly([(x, 16), (x + 30, 16), (x + 66, 60), (x + 30, 104), (x, 104), (x + 36, 60)], GOLD, OUT, 3, op=a))
        s.append(poly([(x + 6, 22), (x + 28, 22), (x + 56, 56), (x + 44, 56)], '#fff0b0', None, op=a))
    save('ui/hud/continue', 200, 120, '\n'.join(s), note='walk-on hint between waves (points right)')
    # key cap: the key or pad button beside an on-screen button (label drawn on top)
    s = [rr(2, 6, 60, 48, 12, OUT, None, op=0.6), rr(2, 2, 60, 48, 12, '#2a1f3a', OUT, 3),
         rr(7, 5, 50, 36, 9, FACE, None), rr(10, 8, 44, 8, 4, '#ffffff', None, op=0.12),
         rr(2, 2, 60, 48, 12, 'none', GOLD_EDGE, 2, op=0.9)]
    save('ui/hud/key_cap', 64, 56, '\n'.join(s), note='key cap behind a key or pad-button hint; 9-slice, borders 16 px')
    # boss name plate / skull icon
    save('ui/hud/boss_skull', 96, 96, skull(48, 50, 34), note='boss icon for the boss bar')


def skull(cx, cy, k, eye='#ff3b1f'):
    s = []
    s.append(path(f'M{f(cx - k * 1.15)},{f(cy - k * 0.3)} Q{f(cx - k * 1.6)},{f(cy - k * 0.9)} {f(cx - k * 1.2)},{f(cy - k * 1.4)} Q{f(cx - k * 1.0)},{f(cy - k * 0.9)} {f(cx - k * 0.6)},{f(cy - k * 0.8)} Z', '#6b6470', OUT, 3))
    s.append(path(f'M{f(cx + k * 1.15)},{f(cy - k * 0.3)} Q{f(cx + k * 1.6)},{f(cy - k * 0.9)} {f(cx + k * 1.2)},{f(cy - k * 1.4)} Q{f(cx + k * 1.0)},{f(cy - k * 0.9)} {f(cx + k * 0.6)},{f(cy - k * 0.8)} Z', '#6b6470', OUT, 3))
    sk = f'M{f(cx)},{f(cy - k)} Q{f(cx - k)},{f(cy - k)} {f(cx - k)},{f(cy)} Q{f(cx - k)},{f(cy + k * 0.5)} {f(cx - k * 0.55)},{f(cy + k * 0.62)} L{f(cx - k * 0.55)},{f(cy + k)} L{f(cx + k * 0.55)},{f(cy + k)} L{f(cx + k * 0.55)},{f(cy + k * 0.62)} Q{f(cx + k)},{f(cy + k * 0.5)} {f(cx + k)},{f(cy)} Q{f(cx + k)},{f(cy - k)} {f(cx)},{f(cy - k)} Z'
    s.append(path(sk, '#e8dcc0', OUT, 3))
    s.append(path(f'M{f(cx + k * 0.3)},{f(cy - k * 0.9)} Q{f(cx + k)},{f(cy - k * 0.7)} {f(cx + k)},{f(cy)} Q{f(cx + k)},{f(cy + k * 0.5)} {f(cx + k * 0.55)},{f(cy + k * 0.62)} L{f(cx + k * 0.55)},{f(cy + k)} L{f(cx + k * 0.25)},{f(cy + k)} L{f(cx + k * 0.3)},{f(cy + k * 0.5)} Q{f(cx + k * 0.8)},{f(cy + k * 0.2)} {f(cx + k * 0.6)},{f(cy - k * 0.5)} Z', '#b8a680', None))
    s.append(ellipse(cx - k * 0.42, cy, k * 0.28, k * 0.32, fill=OUT, stroke=None))
    s.append(ellipse(cx + k * 0.42, cy, k * 0.28, k * 0.32, fill=OUT, stroke=None))
    s.append(circle(cx - k * 0.42, cy + k * 0.04, k * 0.12, fill=eye, stroke=None))
    s.append(circle(cx + k * 0.42, cy + k * 0.04, k * 0.12, fill=eye, stroke=None))
    s.append(path(f'M{f(cx - k * 0.12)},{f(cy + k * 0.48)} L{f(cx)},{f(cy + k * 0.3)} L{f(cx + k * 0.12)},{f(cy + k * 0.48)} Z', OUT, None))
    for i in range(5):
        x = cx - k * 0.4 + i * k * 0.2
        s.append(path(f'M{f(x)},{f(cy + k * 0.75)} L{f(x)},{f(cy + k)}', 'none', OUT, 2))
    s.append(path(sk, 'none', OUT, 3))
    return '\n'.join(s)


def jump_icon(c, cd, ch, accent):
    s = []
    # an upward arrow above a winged boot
    s.append(poly([(52, 6), (80, 36), (63, 36), (63, 52), (41, 52), (41, 36), (24, 36)], '#fff4e0', OUT, 3))
    s.append(poly([(52, 12), (70, 32), (60, 32), (60, 48), (52, 48)], '#e8dcc0', None))
    boot = 'M36,56 L58,56 L60,78 L84,84 Q90,86 88,94 L34,94 Q30,94 31,88 Z'
    s.append(path(boot, c, OUT, 3))
    s.append(path('M48,58 L58,58 L60,80 L84,86 Q88,88 87,92 L52,92 Z', cd, None))
    s.append(path('M36,62 L56,62', 'none', ch, 4))
    s.append(path('M33,86 L88,86', 'none', accent, 5))
    # wing
    s.append(path('M34,62 Q10,54 8,38 Q18,46 26,46 Q14,36 16,24 Q26,40 38,44 Z', '#fff4e0', OUT, 3))
    s.append(path(boot, 'none', OUT, 3))
    return '\n'.join(s)


def bars():
    def frame(w, h, inner_h):
        s = [rr(2, 2, w - 4, h - 4, h / 2 - 2, GOLD_D, OUT, 3), rr(4, 3, w - 8, h - 8, h / 2 - 4, GOLD, None),
             rr((h - inner_h) / 2, (h - inner_h) / 2, w - (h - inner_h), inner_h, inner_h / 2, '#1b1424', OUT, 2),
             rr((h - inner_h) / 2 + 3, (h - inner_h) / 2 + inner_h * 0.55, w - (h - inner_h) - 6, inner_h * 0.3, inner_h * 0.15, '#2a1f3a', None)]
        return '\n'.join(s)
    save('ui/bars/frame', 330, 40, frame(330, 40, 22), note='bar frame; fill (304x22) sits at (13,9); 9-slice, borders 20 px')
    save('ui/bars/frame_thin', 330, 28, frame(330, 28, 12), note='thin bar frame; fill (314x12) sits at (8,8)')

    def fill(name, w, h, c, cd, ch, note):
        d = lin('g', [(0, ch), (0.45, c), (1, cd)])
        s = [rr(0, 0, w, h, h / 2, 'url(#g)', None), rr(h * 0.3, h * 0.14, w - h * 0.6, h * 0.22, h * 0.11, '#ffffff', None, op=0.45)]
        save(name, w, h, '\n'.join(s), d, note=note)
    fill('ui/bars/hp_fill', 304, 22, '#ff3b5c', '#c01838', '#ff8a9c', 'health fill (horizontal fill amount)')
    fill('ui/bars/mp_fill', 304, 22, '#3fc5ff', '#1f6fff', '#a8e8ff', 'mana fill (horizontal fill amount)')
    fill('ui/bars/exp_fill', 314, 12, '#7ed957', '#3f9a3a', '#f0e08a', 'experience fill (horizontal fill amount)')
    fill('ui/bars/gold_fill', 304, 22, '#ffcc33', '#c8901a', '#fff0a0', 'gold/progress fill')
    # boss bar: a spiked dark frame with a skull cap on the left
    W, H = 700, 72
    s = [path(f'M60,14 L{W - 20},14 L{W - 6},36 L{W - 20},58 L60,58 Z', '#403a47', OUT, 3),
         path(f'M62,16 L{W - 22},16 L{W - 12},30 L62,30 Z', '#6b6470', None),
         rr(80, 24, 596, 24, 6, '#1b1424', OUT, 2)]
    for x in range(140, W - 40, 90):
        s.append(poly([(x - 8, 14), (x, 2), (x + 8, 14)], '#6b6470', OUT, 2.5))
        s.append(poly([(x - 8, 58), (x, 70), (x + 8, 58)], '#403a47', OUT, 2.5))
    s.append(circle(42, 36, 34, fill='#2a1f3a', stroke=OUT, sw=3))
    s.append(circle(42, 36, 30, fill='none', stroke='#c0283a', sw=3))
    s.append(skull(42, 38, 17))
    save('ui/bars/boss_frame', W, H, '\n'.join(s), note='boss bar frame; boss_fill (592x20) sits at (82,26)')
    d = lin('g', [(0, '#ff5a6a'), (0.5, '#c0283a'), (1, '#7a1820')])
    s = [rr(0, 0, 592, 20, 5, 'url(#g)', None), rr(6, 3, 580, 4, 2, '#ffffff', None, op=0.4)]
    for x in range(40, 592, 60):
        s.append(path(f'M{x},2 L{x - 8},18', 'none', '#7a1820', 2, op=0.5))
    save('ui/bars/boss_fill', 592, 20, '\n'.join(s), d, note='boss health fill (horizontal fill amount)')
    # slider
    save('ui/slider/track', 320, 28, rr(2, 2, 316, 24, 12, '#1b1424', OUT, 3) + rr(6, 14, 308, 8, 4, '#2a1f3a', None), note='slider track; 9-slice, borders 14 px')
    d = lin('g', [(0, '#fff0a0'), (0.5, GOLD), (1, GOLD_D)])
    save('ui/slider/fill', 312, 20, rr(0, 0, 312, 20, 10, 'url(#g)', None) + rr(8, 3, 296, 5, 2.5, '#ffffff', None, op=0.5), d, note='slider fill; sits inside the track at (4,4)')
    s = [circle(28, 30, 22, fill=OUT, stroke=None, op=0.35), circle(28, 27, 22, fill=GOLD_D, stroke=OUT, sw=3), circle(27, 25, 17, fill=GOLD, stroke=None),
         circle(28, 27, 9, fill='#3d2f52', stroke=OUT, sw=2), path(arc_d(27, 25, 13, 200, 280), 'none', '#fff4e0', 3)]
    save('ui/slider/handle', 56, 56, '\n'.join(s), note='slider handle')


def stars_icons():
    save('ui/stars/star_full', 104, 104, star_shape(52, 55, 48, '#ffcc33', '#c8901a', '#fff0a0'), note='rating star, lit')
    save('ui/stars/star_empty', 104, 104, star_shape(52, 55, 48, '#4b3a66', '#2a1f3a', None, empty=True), note='rating star place, unlit')
    save('ui/stars/star_small_full', 44, 44, star_shape(22, 23, 19, '#ffcc33', '#c8901a', '#fff0a0', sw=2.5), note='small star (level node)')
    save('ui/stars/star_small_empty', 44, 44, star_shape(22, 23, 19, '#4b3a66', '#2a1f3a', None, sw=2.5, empty=True), note='small star place')
    save('ui/icons/lock', 64, 64, padlock(32, 34, 26), note='padlock')
    save('ui/icons/lock_small', 40, 40, padlock(20, 22, 15), note='small padlock')
    # stat icons
    save('ui/icons/stat_attack', 56, 56, stat_attack(), note='attack stat icon')
    save('ui/icons/stat_health', 56, 56, stat_health(), note='health stat icon')
    save('ui/icons/stat_defence', 56, 56, stat_defence(), note='defence stat icon (iconDef)')
    save('ui/icons/stat_mana', 56, 56, stat_mana(), note='mana stat icon (iconMana)')
    save('ui/icons/coin', 56, 56, coin(28, 28, 22), note='gold coin icon')
    save('ui/icons/exp', 56, 56, star_shape(28, 30, 24, '#7ed957', '#3f9a3a', '#e8ffc0', sw=3), note='experience icon')
    save('ui/icons/target', 56, 56, target_icon(), note='level target icon')
    save('ui/icons/check', 48, 48, circle(24, 24, 20, fill=GREEN, stroke=OUT, sw=3) + glyph('check', 24, 25, 14), note='equipped / done check mark')


def stat_attack():
    s = [path('M12,44 L40,16', 'none', OUT, 13), path('M12,44 L40,16', 'none', '#c7d0da', 7), path('M14,42 L38,18', 'none', '#ffffff', 2),
         poly([(38, 10), (48, 8), (46, 18)], '#c7d0da', OUT, 2.5),
         path('M10,34 L22,46', 'none', OUT, 10), path('M10,34 L22,46', 'none', GOLD, 5),
         path('M8,48 L14,42', 'none', OUT, 10), path('M8,48 L14,42', 'none', '#7a4a2a', 5)]
    return '\n'.join(s)


def stat_health():
    d = 'M28,48 C10,36 4,26 8,17 C12,8 24,8 28,17 C32,8 44,8 48,17 C52,26 46,36 28,48 Z'
    return '\n'.join([path(d, '#c01838', OUT, 3), path('M28,44 C14,34 9,26 11,18 C14,11 23,11 27,19 Z', '#ff3b5c', None),
                      ellipse(17, 19, 4, 3, fill='#ffb0c0', stroke=None), path(d, 'none', OUT, 3)])


def stat_defence():
    d = 'M28,6 L46,12 Q46,36 28,50 Q10,36 10,12 Z'
    return '\n'.join([path(d, '#7f8a99', OUT, 3), path('M28,6 L10,12 Q10,36 28,50 Z', '#c7d0da', None),
                      path('M28,14 L38,17 Q38,33 28,42 Q18,33 18,17 Z', '#2f6fd6', OUT, 2), path('M28,14 L18,17 Q18,33 28,42 Z', '#5a8fe8', None),
                      path(d, 'none', OUT, 3)])


def stat_mana():
    d = 'M28,6 Q44,26 44,34 A16,16 0 0 1 12,34 Q12,26 28,6 Z'
    return '\n'.join([path(d, '#1f6fff', OUT, 3), path('M28,10 Q16,26 15,34 A13,13 0 0 0 26,47 Q20,36 28,10 Z', '#3fc5ff', None),
                      ellipse(20, 32, 3, 5, fill='#e0f8ff', stroke=None), path(d, 'none', OUT, 3)])


def coin(cx, cy, r, sw=3):
    s = [circle(cx, cy + r * 0.1, r, fill='#c8901a', stroke=OUT, sw=sw), circle(cx - r * 0.06, cy - r * 0.02, r * 0.88, fill='#ffcc33', stroke=None),
         circle(cx, cy, r * 0.62, fill='none', stroke='#c8901a', sw=max(2, r * 0.12)),
         poly(star_pts(cx, cy, r * 0.42, r * 0.18, 4, -90), '#fff0a0', OUT, max(1.5, r * 0.06)),
         path(arc_d(cx, cy, r * 0.78, 200, 260), 'none', '#fff4e0', max(2, r * 0.12)),
         circle(cx, cy + r * 0.1, r, fill='none', stroke=OUT, sw=sw)]
    return '\n'.join(s)


def target_icon():
    s = [circle(28, 28, 22, fill='#e2483d', stroke=OUT, sw=3), circle(28, 28, 15, fill=TEXT, stroke=OUT, sw=2), circle(28, 28, 8, fill='#e2483d', stroke=OUT, sw=2),
         path('M28,28 L50,6', 'none', OUT, 6), path('M28,28 L50,6', 'none', '#7a4a2a', 3), poly([(44, 4), (52, 4), (52, 12)], TEXT, OUT, 2)]
    return '\n'.join(s)


RARITY = [('#9aa0a8', '#5e646c', '#d8dce2'), ('#4fc76a', '#2f8a48', '#a8f0b8'), ('#3f8fff', '#1f4fb0', '#a8ccff'),
          ('#a860e0', '#6a2fa0', '#e0b8ff'), ('#ff9a2a', '#c05a10', '#ffe0a0')]


def frames():
    for lv in range(1, 6):
        c, cd, ch = RARITY[lv - 1]
        S = 128
        d = rad('gw', [(0, c, 0), (0.72, c, 0), (0.9, c, 0.35 + 0.08 * lv), (1, c, 0)])
        s = [rr(4, 4, 120, 120, 18, 'url(#gw)', None)]
        s.append(rr(4, 4, 120, 120, 18, 'none', OUT, 10))
        s.append(rr(4, 4, 120, 120, 18, 'none', cd, 6))
        s.append(path('M10,60 L10,22 Q10,10 22,10 L70,10', 'none', ch, 3))
        s.append(rr(9, 9, 110, 110, 14, 'none', OUT, 2))
        # corner ornaments grow with rarity
        for (x, y, a) in [(12, 12, 0), (116, 12, 90), (116, 116, 180), (12, 116, 270)]:
            if lv >= 2:
                s.append(poly(reg_pts(x, y, 7 + lv, 4, 0), c, OUT, 2.5))
                s.append(circle(x - 1.5, y - 1.5, 2, fill='#ffffff', stroke=None, op=0.8))
            else:
                s.append(circle(x, y, 5, fill=c, stroke=OUT, sw=2.5))
        # level gems along the bottom
        for i in range(lv):
            x = 64 + (i - (lv - 1) / 2) * 16
            s.append(poly(reg_pts(x, 118, 7, 4, 0), ch, OUT, 2))
        if lv >= 4:
            s.append(poly([(52, 6), (64, -4 + 8), (76, 6), (70, 12), (58, 12)], c, OUT, 2.5))
        if lv == 5:
            s.append(poly(star_pts(64, 6, 10, 4, 5), '#fff0a0', OUT, 2))
        save(f'ui/frames/weapon_level_{lv}', S, S, '\n'.join(s), d, note=f'weapon level {lv} frame; transparent centre, drawn over a 128 px icon')


def tabs():
    for on in (True, False):
        sfx = 'on' if on else 'off'
        face, face_d, hi = (GOLD, GOLD_D, '#fff0b0') if on else (FACE, FACE_P, FACE_H)
        gc = '#3d2f52' if on else '#a898c0'
        for kind in ('craft', 'hero'):
            s = [disc_button(112, face, face_d, hi, rim=GOLD if on else '#7a6a94', rim_d=GOLD_D if on else '#4b3a66')]
            if kind == 'craft':
                # hammer over an anvil
                s.append(path('M30,78 L82,78 Q82,70 72,68 L66,68 L66,60 L46,60 L46,68 L40,68 Q30,70 30,78 Z', gc, OUT, 2.5))
                s.append(path('M40,54 L70,30', 'none', OUT, 10)); s.append(path('M40,54 L70,30', 'none', '#7a4a2a', 5))
                s.append(poly([(58, 24), (72, 14), (82, 28), (68, 38)], '#c7d0da' if on else gc, OUT, 2.5))
            else:
                # helmet
                s.append(path('M56,24 Q34,24 32,50 L32,78 L46,80 L46,60 L66,60 L66,80 L80,78 L80,50 Q78,24 56,24 Z', gc, OUT, 2.5))
                s.append(path('M56,24 Q60,10 76,12 Q68,18 66,26', '#b3262e' if on else gc, OUT, 2.5))
                s.append(path('M46,50 L66,50', 'none', OUT, 3))
            save(f'ui/tabs/{kind}_{sfx}', 112, 112, '\n'.join(s), note=f'inventory tab face ({kind}, {sfx})')
        ring = [circle(68, 68, 62, fill='none', stroke=OUT, sw=9), circle(68, 68, 62, fill='none', stroke=GOLD if on else '#5b4a78', sw=5)]
        if on:
            ring.append(circle(68, 68, 66, fill='none', stroke='#fff0b0', sw=2, op=0.7))
            for a in range(0, 360, 45):
                x, y = 68 + 62 * math.cos(math.radians(a)), 68 + 62 * math.sin(math.radians(a))
                ring.append(poly(reg_pts(x, y, 6, 4, a), '#fff0b0', OUT, 2))
        save(f'ui/tabs/ring_{sfx}', 136, 136, '\n'.join(ring), note=f'ring around a tab button ({sfx})')


def levelselect_pieces():
    def node(kind):
        S = 112
        c = S / 2
        if kind == 'locked':
            face, face_d, hi, rim, rim_d = '#4a4450', '#2d2834', '#6b6470', '#8a8494', '#5e5868'
        elif kind == 'open':
            face, face_d, hi, rim, rim_d = '#4b3a66', '#2a1f3a', '#7a66a0', GOLD, GOLD_D
        else:
            face, face_d, hi, rim, rim_d = '#2f8a48', '#1f5a30', '#6fd88a', GOLD, GOLD_D
        s = [disc_button(S, face, face_d, hi, rim=rim, rim_d=rim_d, rim_w=9)]
        if kind == 'won':
            s.append(laurel(c, c + 4, 38, -1, n=4, a0=30, a1=150, leaf=13))
            s.append(laurel(c, c + 4, 38, 1, n=4, a0=30, a1=150, leaf=13))
        return '\n'.join(s)
    for k in ('locked', 'open', 'won'):
        save(f'ui/levelselect/node_{k}', 112, 112, node(k), note=f'level button face ({k}); the number is drawn on top')
    # ring marker for the newest open level (created at local scale 0.6)
    d = rad('rg', [(0, '#ffd23f', 0), (0.62, '#ffd23f', 0), (0.78, '#ffd23f', 0.55), (1, '#ff8c1a', 0)])
    s = [circle(100, 100, 98, fill='url(#rg)', stroke=None), circle(100, 100, 86, fill='none', stroke=OUT, sw=12),
         circle(100, 100, 86, fill='none', stroke=GOLD, sw=7), circle(100, 100, 86, fill='none', stroke='#fff0b0', sw=2, extra='stroke-dasharray="18 12"')]
    for a in (0, 90, 180, 270):
        x, y = 100 + 86 * math.cos(math.radians(a - 90)), 100 + 86 * math.sin(math.radians(a - 90))
        s.append(poly(reg_pts(x, y, 12, 4, a), '#fff0b0', OUT, 3))
    save('ui/levelselect/ring', 200, 200, '\n'.join(s), d, note='ring marker around the newest open level (scene scales it by 0.6)')
    s = [rr(1, 4, 94, 10, 5, OUT, None, op=0.9)]
    for x in range(6, 90, 22):
        s.append(rr(x, 6, 14, 6, 3, GOLD, None))
    save('ui/levelselect/line', 96, 18, '\n'.join(s), note='connector between level buttons; stretch/repeat horizontally, rotate to fit')
    save('ui/levelselect/dot_on', 32, 32, circle(16, 16, 11, fill=GOLD, stroke=OUT, sw=3) + circle(13, 13, 3, fill='#fff4e0', stroke=None), note='page indicator, current')
    save('ui/levelselect/dot_off', 32, 32, circle(16, 16, 9, fill='#4b3a66', stroke=OUT, sw=3), note='page indicator, other pages')


def menu_pieces():
    # skill tree
    s = rr(4, 4, 120, 120, 26, '#1f172c', OUT, 3) + rr(8, 8, 112, 112, 22, 'none', '#4b3a66', 3)
    save('ui/skilltree/slot', 128, 128, s, note='socket behind a skill icon')
    d = rad('sg', [(0, '#ffd23f', 0), (0.75, '#ffd23f', 0), (0.9, '#ffd23f', 0.6), (1, '#ffd23f', 0)])
    s = [rr(2, 2, 140, 140, 30, 'url(#sg)', None), rr(8, 8, 128, 128, 26, 'none', OUT, 10), rr(8, 8, 128, 128, 26, 'none', GOLD, 6),
         rr(8, 8, 128, 128, 26, 'none', '#fff0b0', 2)]
    for (x, y) in [(14, 14), (130, 14), (14, 130), (130, 130)]:
        s.append(poly(reg_pts(x, y, 9, 4, 0), '#fff0b0', OUT, 2.5))
    save('ui/skilltree/select_frame', 144, 144, '\n'.join(s), d, note='selection frame around a skill icon')
    save('ui/skilltree/connector_on', 64, 20, rr(1, 3, 62, 14, 7, OUT, None) + rr(3, 5, 58, 10, 5, GOLD, None) + rr(5, 6, 54, 3, 1.5, '#fff0b0', None),
         note='bought-row connector; stretch along its length, rotate for vertical')
    save('ui/skilltree/connector_off', 64, 20, rr(1, 3, 62, 14, 7, OUT, None) + rr(3, 5, 58, 10, 5, '#3d2f52', None), note='connector, not bought')
    save('ui/skilltree/pip_on', 26, 26, poly(reg_pts(13, 13, 11, 4, 0), GOLD, OUT, 2.5) + circle(11, 11, 2.5, fill='#fff4e0', stroke=None), note='skill level pip, filled')
    save('ui/skilltree/pip_off', 26, 26, poly(reg_pts(13, 13, 10, 4, 0), '#2a1f3a', OUT, 2.5), note='skill level pip, empty')
    # weapon shop cell
    s = framed_panel(240, 320, r=18, rivets=False, inset=12)
    s += '\n' + rr(40, 28, 160, 150, 16, '#1f172c', OUT, 2)
    d = rad('cg', [(0, '#6a5690', 0.7), (1, '#1f172c', 0)])
    s += '\n' + rr(40, 28, 160, 150, 16, 'url(#cg)', None)
    save('ui/shop/cell', 240, 320, s, d, note='weapon shop card; icon well at (40,28) 160x150')
    s = rr(2, 2, 156, 48, 24, '#2f8a48', OUT, 3) + rr(4, 3, 152, 40, 20, GREEN, None) + circle(28, 26, 15, fill='#fff4e0', stroke=OUT, sw=2) + glyph('check', 28, 27, 10, GREEN)
    save('ui/shop/equipped', 160, 52, s, note='equipped marker plate (text to the right of the check)')
    s = rr(2, 2, 136, 40, 20, '#1b1424', None, op=0.7) + rr(3, 3, 134, 38, 19, 'none', GOLD_EDGE, 2)
    save('ui/shop/badge', 140, 44, s, note='bonus badge backing (icon left, label right)')
    # upgrade row
    s = rr(2, 2, 796, 100, 18, '#241a33', OUT, 3) + rr(6, 6, 788, 92, 15, INNER, None) + rr(12, 12, 92, 80, 12, '#1f172c', OUT, 2) + rr(10, 10, 780, 10, 5, '#ffffff', None, op=0.05)
    save('ui/upgrade/row', 800, 104, s, note='stat upgrade row; icon well at (12,12) 92x80; 9-slice, borders 24 px')
    # inventory
    save('ui/inventory/cell', 112, 112, rr(2, 2, 108, 108, 14, '#241a33', OUT, 3) + rr(6, 6, 100, 100, 11, INNER, None) + rr(10, 10, 92, 92, 9, '#2f2442', None)
         + path('M14,98 L98,98 L98,14', 'none', '#4b3a66', 3), note='inventory cell body')
    s = rr(2, 2, 108, 108, 14, '#120c1a', OUT, 3, op=0.85) + '\n' + padlock(56, 56, 26, '#8a8494', '#5e5868', '#6b6470')
    save('ui/inventory/cell_locked', 112, 112, s, note='locked-slot overlay')
    save('ui/inventory/equipped', 40, 40, circle(20, 20, 16, fill=GREEN, stroke=OUT, sw=3) + glyph('check', 20, 21, 11), note='equipped mark on a cell')
    # home menu buttons
    home_buttons()


def home_buttons():
    def base(c=FACE, cd=FACE_P, ch=FACE_H):
        return plate(132, 132, 28, c, cd, ch, depth=10, rim=GOLD)
    # weapons: crossed spear and sword
    s = [base(), path('M30,96 L98,28', 'none', OUT, 11), path('M30,96 L98,28', 'none', '#7a4a2a', 6),
         poly([(92, 22), (108, 18), (104, 34), (96, 32)], '#d49a3a', OUT, 2.5),
         path('M98,96 L38,36', 'none', OUT, 13), path('M98,96 L38,36', 'none', '#c7d0da', 7), path('M94,92 L40,38', 'none', '#ffffff', 2),
         poly([(34, 24), (30, 32), (40, 36)], '#c7d0da', OUT, 2.5),
         path('M80,88 L94,74', 'none', OUT, 10), path('M80,88 L94,74', 'none', GOLD, 5)]
    save('ui/home/btn_weapon', 132, 132, '\n'.join(s), note='home: weapon shop')
    # upgrade: up arrow over a shield
    s = [base(), path('M66,30 L96,42 Q96,80 66,102 Q36,80 36,42 Z', '#7f8a99', OUT, 3), path('M66,30 L36,42 Q36,80 66,102 Z', '#c7d0da', None),
         path('M66,30 L96,42 Q96,80 66,102 Q36,80 36,42 Z', 'none', OUT, 3),
         poly([(66, 40), (86, 62), (74, 62), (74, 84), (58, 84), (58, 62), (46, 62)], GREEN, OUT, 3)]
    save('ui/home/btn_upgrade', 132, 132, '\n'.join(s), note='home: stat upgrade')
    # skills: an open tome with a glowing rune
    s = [base(), path('M22,44 Q44,36 64,46 L64,96 Q44,86 22,94 Z', '#fff4e0', OUT, 3), path('M106,44 Q84,36 64,46 L64,96 Q84,86 106,94 Z', '#e8dcc0', OUT, 3),
         path('M22,94 Q44,86 64,96 Q84,86 106,94 L106,100 Q84,92 64,102 Q44,92 22,100 Z', '#b3262e', OUT, 3),
         poly(star_pts(44, 64, 12, 5, 4), '#3fc5ff', OUT, 2), path('M74,58 L96,54 M74,68 L96,64 M74,78 L92,75', 'none', '#b8a680', 3)]
    save('ui/home/btn_skill', 132, 132, '\n'.join(s), note='home: skill tree')
    # inventory: a leather bag
    s = [base(), path('M40,56 Q34,100 48,104 L84,104 Q98,100 92,56 Z', '#7a4a2a', OUT, 3), path('M70,58 L92,56 Q98,100 84,104 L72,104 Q80,80 70,58 Z', '#5a3420', None),
         path('M40,56 Q66,46 92,56 L86,44 Q66,36 46,44 Z', '#9a6a40', OUT, 3), path('M52,42 Q66,24 80,42', 'none', OUT, 6), path('M52,42 Q66,24 80,42', 'none', '#9a6a40', 3),
         rr(56, 62, 20, 16, 4, GOLD, OUT, 2.5), path('M40,56 Q34,100 48,104 L84,104 Q98,100 92,56 Z', 'none', OUT, 3)]
    save('ui/home/btn_inventory', 132, 132, '\n'.join(s), note='home: inventory and crafting')
    # gift: a chest with a ribbon
    s = [base(), gift_chest(66, 70, 1.0)]
    save('ui/home/btn_gift', 132, 132, '\n'.join(s), note='home: free gold gift')
    # play: a big green button with a sword glyph
    s = [plate(300, 120, 30, GREEN, '#2f8a48', '#8fe8a0', depth=12), glyph('play', 150, 54, 30)]
    save('ui/home/btn_play', 300, 120, '\n'.join(s), note='home/character select: play (label may be drawn beside the glyph)')
    # chain and hanging plaque
    s = []
    for k in range(12):
        y = 18 + k * 36
        if k % 2 == 0:
            s.append(ellipse(20, y, 10, 20, fill='none', stroke=OUT, sw=9)); s.append(ellipse(20, y, 10, 20, fill='none', stroke='#8a8494', sw=4))
            s.append(path(arc_d(20, y, 10, 190, 250), 'none', '#c7d0da', 2))
        else:
            s.append(rr(16, y - 20, 8, 40, 4, OUT, None)); s.append(rr(18, y - 18, 4, 36, 2, '#6b6470', None))
    save('ui/home/chain', 40, 440, '\n'.join(s), note='hanging chain; tile vertically every 72 px')
    s = [framed_panel(280, 100, r=16, inset=12, rivets=True)]
    save('ui/home/plaque', 280, 100, '\n'.join(s), note='hanging plaque at the chain end (text on top)')


def gift_chest(cx, cy, k):
    s = []
    s.append(rr(cx - 34 * k, cy - 8 * k, 68 * k, 40 * k, 6, '#7a4a2a', OUT, 3))
    s.append(rr(cx + 6 * k, cy - 6 * k, 26 * k, 36 * k, 4, '#5a3420', None))
    s.append(path(f'M{f(cx - 36 * k)},{f(cy - 6 * k)} Q{f(cx)},{f(cy - 40 * k)} {f(cx + 36 * k)},{f(cy - 6 * k)} Z', '#9a6a40', OUT, 3))
    s.append(rr(cx - 7 * k, cy - 30 * k, 14 * k, 62 * k, 3, GOLD, OUT, 2.5))
    s.append(rr(cx - 36 * k, cy + 8 * k, 72 * k, 8 * k, 3, GOLD_D, OUT, 2.5))
    s.append(path(f'M{f(cx)},{f(cy - 28 * k)} Q{f(cx - 24 * k)},{f(cy - 50 * k)} {f(cx - 14 * k)},{f(cy - 28 * k)} Z M{f(cx)},{f(cy - 28 * k)} Q{f(cx + 24 * k)},{f(cy - 50 * k)} {f(cx + 14 * k)},{f(cy - 28 * k)} Z', '#e2483d', OUT, 2.5))
    s.append(rr(cx - 5 * k, cy - 2 * k, 10 * k, 12 * k, 2, '#ffcc33', OUT, 2))
    return '\n'.join(s)


def dialog_art():
    # win title: a gold ribbon with laurels and a crowned star
    W, H = 600, 200
    s = [laurel(300, 112, 96, -1, n=6, a0=40, a1=165, leaf=26), laurel(300, 112, 96, 1, n=6, a0=40, a1=165, leaf=26)]
    s.append(g(ribbon(520, 110, GOLD, GOLD_D, '#fff0b0').replace(f'stroke="{GOLD}"', 'stroke="#fff4e0"'), transform='translate(40,80)'))
    s.append(star_shape(300, 62, 50, '#ffcc33', '#c8901a', '#fff0a0'))
    save('ui/dialogs/title_win', W, H, '\n'.join(s), note='win dialog title art (text drawn on the ribbon)')
    # lose title: a grey torn ribbon with a broken sword
    s = []
    for side in (-1, 1):
        bx, by = 300 + side * 34, 92
        tx, ty = 300 - side * 96, -10
        mx, my = bx + (tx - bx) * 0.62, by + (ty - by) * 0.62
        s.append(path(f'M{bx},{by} L{f(mx)},{f(my)}', 'none', OUT, 16)); s.append(path(f'M{bx},{by} L{f(mx)},{f(my)}', 'none', '#8a8494', 10))
        s.append(poly([(mx - 8, my + 2), (mx + 4 * side, my - 14), (mx + 10, my + 4)], '#8a8494', OUT, 3))
        s.append(path(f'M{bx - side * 14},{by - 22} L{bx + side * 14},{by - 2}', 'none', OUT, 12)); s.append(path(f'M{bx - side * 14},{by - 22} L{bx + side * 14},{by - 2}', 'none', '#6b6470', 6))
    rib = ribbon(520, 110, '#6b6470', '#403a47', '#8a8494').replace(f'stroke="{GOLD}"', 'stroke="#c0283a"')
    s.append(g(rib, transform='translate(40,80)'))
    s.append(skull(300, 66, 34))
    save('ui/dialogs/title_lose', W, H, '\n'.join(s), note='lose dialog title art (titleLose)')
    s = [g(ribbon(520, 110, '#4b3a66', '#2a1f3a', '#6a5690'), transform='translate(40,40)')]
    save('ui/dialogs/title_plain', W, 160, '\n'.join(s), note='neutral dialog title ribbon (pause, settings, level up)')
    # level-up emblem: rays + up arrow + star
    d = rad('lu', [(0, '#fff0a0', 0.9), (0.5, '#ffd23f', 0.4), (1, '#ff8c1a', 0)])
    s = [circle(160, 160, 156, fill='url(#lu)', stroke=None)]
    for i in range(12):
        a = math.radians(i * 30)
        p = [(160 + 60 * math.cos(a - 0.12), 160 + 60 * math.sin(a - 0.12)), (160 + 150 * math.cos(a), 160 + 150 * math.sin(a)),
             (160 + 60 * math.cos(a + 0.12), 160 + 60 * math.sin(a + 0.12))]
        s.append(poly(p, '#fff4e0', None, op=0.35))
    s.append(poly([(160, 50), (232, 130), (196, 130), (196, 236), (124, 236), (124, 130), (88, 130)], GREEN, OUT, 4))
    s.append(poly([(160, 62), (218, 124), (190, 124), (190, 230), (160, 230)], '#2f8a48', None))
    s.append(poly([(160, 50), (232, 130), (196, 130), (196, 236), (124, 236), (124, 130), (88, 130)], 'none', OUT, 4))
    s.append(star_shape(160, 150, 36, '#ffcc33', '#c8901a', '#fff0a0'))
    save('ui/dialogs/levelup', 320, 320, '\n'.join(s), d, note='level-up dialog emblem')
    # revive: winged heart
    s = []
    for side in (-1, 1):
        for i in range(3):
            L = 62 - i * 12
            y0 = 92 + i * 14
            tip = (110 + side * (40 + L), y0 - 44 + i * 18)
            s.append(path(f'M{110 + side * 34},{y0} Q{f(110 + side * (40 + L * 0.5))},{f(y0 - 60 + i * 10)} {f(tip[0])},{f(tip[1])} '
                          f'Q{f(110 + side * (40 + L * 0.6))},{f(y0 - 6)} {110 + side * 34},{y0 + 22} Z', '#fff4e0' if i % 2 == 0 else '#e8dcc0', OUT, 3))
    s.append(path('M110,176 C60,140 44,110 52,84 C60,58 96,56 110,82 C124,56 160,58 168,84 C176,110 160,140 110,176 Z', '#c01838', OUT, 3))
    s.append(path('M110,166 C68,134 56,108 62,88 C68,70 92,68 106,90 Z', '#ff3b5c', None))
    s.append(ellipse(76, 92, 9, 6, fill='#ffb0c0', stroke=None))
    s.append(path('M110,176 C60,140 44,110 52,84 C60,58 96,56 110,82 C124,56 160,58 168,84 C176,110 160,140 110,176 Z', 'none', OUT, 3))
    save('ui/dialogs/revive', 220, 200, '\n'.join(s), note='revival offer emblem')
    save('ui/dialogs/gift_chest', 220, 180, gift_chest(110, 110, 2.0), note='gift dialog chest')
    s = []
    rng = random.Random(3)
    for (x, y, r) in [(60, 130, 26), (100, 136, 26), (140, 130, 26), (80, 110, 26), (120, 112, 26), (100, 88, 28), (150, 104, 22), (46, 104, 22)]:
        s.append(coin(x, y, r))
    save('ui/dialogs/coins_pile', 200, 170, '\n'.join(s), note='pile of gold (gift reward)')


def build():
    panels(); buttons(); hud(); bars(); stars_icons(); frames(); tabs(); levelselect_pieces(); menu_pieces(); dialog_art()


if __name__ == '__main__':
    build()
