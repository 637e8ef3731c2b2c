"""Pieces of the menus' skin: the keys' focus frame, the desktop advert cards' art, the home screen's extras."""
import math, random
from lib import *
from uikit import *
from screens import gate_arch, dusk_sky
from weapons import spear, sword, placed


def focus_frame():
    # A bright double rim with glowing corners; the centre stays clear so the widget shows through.
    d = rad('fg', [(0, '#fff0b0', 0), (0.8, '#fff0b0', 0), (0.93, '#ffd23f', 0.55), (1, '#ffd23f', 0)])
    s = [rr(0, 0, 96, 96, 26, 'url(#fg)', None), rr(6, 6, 84, 84, 20, 'none', OUT, 8), rr(6, 6, 84, 84, 20, 'none', GOLD, 5),
         rr(6, 6, 84, 84, 20, 'none', '#fff4e0', 1.5)]
    for (x, y, a) in [(8, 8, 0), (88, 8, 90), (88, 88, 180), (8, 88, 270)]:
        s.append(g(path('M0,14 L0,0 L14,0', 'none', '#fff4e0', 4), transform=f'translate({x},{y}) rotate({a})'))
    save('ui/focus/frame', 96, 96, '\n'.join(s), d, note='frame around the widget the keys have focused; 9-slice, borders 22 px')


def ad_art():
    # The poster of the advert cards: a cracked gate at dusk, crossed spear and sword before it.
    W, H = 640, 308
    d, s = dusk_sky(W, H)
    d.append(rad('ap', [(0, '#ffffff'), (0.4, '#c8a0ff'), (1, '#4b2d6b')], cx=0.5, cy=0.6, r=0.6))
    d.append(rad('ab', [(0, '#fff0a0', 0.85), (0.6, '#ffd23f', 0.25), (1, '#ff8c1a', 0)]))
    rng = random.Random(11)
    for _ in range(40):
        s.append(circle(rng.uniform(0, W), rng.uniform(0, H * 0.55), rng.uniform(0.8, 2.2), fill='#fff4e0', stroke=None,
                        op=rng.uniform(0.3, 0.9)))
    s.append(circle(W / 2, 170, 150, fill='url(#ab)', stroke=None))
    for side in (-1, 1):
        hill = [(W / 2 + side * 60, H), (W / 2 + side * 150, 230), (W / 2 + side * 260, 250), (W / 2 + side * 340, 210),
                (W / 2 + side * 340, H)]
        s.append(poly(hill, '#2a1f3a', OUT, 3))
    s.append(path(f'M{W / 2 - 70},262 L{W / 2 - 70},170 A70,70 0 0 1 {W / 2 + 70},170 L{W / 2 + 70},262 Z', 'url(#ap)', None))
    s.append(gate_arch(W / 2, 264, 190, 200, 26))
    s.append(placed(spear(5, 280), W / 2, 200, -38))
    s.append(placed(sword(5, 260), W / 2, 200, -142))
    s.append(rect(0, 262, W, H - 262, fill='#1b1424', stroke=None))
    s.append(path(f'M0,262 L{W},262', 'none', GOLD_D, 3))
    save('ui/ads/poster', W, H, '\n'.join(s), '\n'.join(d), note='advert card poster (desktop adverts)')
    # The countdown ring of the rewarded video.
    s = [circle(60, 60, 56, fill='#1b1424', stroke=OUT, sw=3, op=0.9), circle(60, 60, 48, fill='none', stroke=GOLD_D, sw=8),
         path(arc_d(60, 60, 48, -90, 200), 'none', GOLD, 8), circle(60, 60, 40, fill='none', stroke=OUT, sw=2)]
    save('ui/ads/countdown_ring', 120, 120, '\n'.join(s), note='countdown ring of the rewarded video (seconds drawn on top)')


def shop_plates():
    # The badge plates of a weapon card, drawn over the card and under the badges' icons and labels.
    s = []
    for y in (196, 234, 272):
        s.append(rr(24, y, 192, 32, 16, '#1b1424', None, op=0.7) + rr(25, y + 1, 190, 30, 15, 'none', GOLD_EDGE, 2))
    save('ui/shop/plates', 240, 320, '\n'.join(s), note='badge plates of a weapon card (rows at y 196, 234, 272), over ui/shop/cell')


def up_down_arrows():
    # Scroll arrows for vertical lists, in the skin of the sideways ones.
    for name, ang in (('arrow_up', 90), ('arrow_down', -90)):
        for pressed in (False, True):
            body = plate(92, 92, 20, FACE if not pressed else mix(FACE, '#1b1424', 0.18), FACE_P, FACE_H, depth=9, pressed=pressed)
            dy = 7 if pressed else 0
            arrow = g(glyph('chev_right', 46, 40 + dy, 22), transform=f'rotate({-ang} 46 {40 + dy})')
            save(f'ui/buttons/{name}' + ('_pressed' if pressed else ''), 92, 92, body + '\n' + arrow, note='icon button')


def build():
    focus_frame(); ad_art(); shop_plates(); up_down_arrows()


if __name__ == '__main__':
    build()
