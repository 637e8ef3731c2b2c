"""Boss-specific effect sprites (the bosses' own child objects and projectiles)."""
from lib import *
from pal import *
from shapes import *

def fire_breath():
    # a cone of flame pouring to the left from the mouth at the right edge
    p = Part(280, 150)
    g = p.linear([(0, FIRE3, 0.0), (0.25, FIRE3, 0.85), (0.6, FIRE2, 1), (1, FIRE1, 1)], 0, 75, 280, 75)
    cone = blob_d([(276, 70, 'c'), (200, 44), (130, 20), (60, 10), (14, 30), (4, 70), (18, 112), (70, 138), (140, 124), (210, 100), (276, 82, 'c')])
    p.fill(cone, g)
    for cx, cy, r in [(40, 40, 26), (70, 100, 30), (30, 86, 22), (110, 40, 22), (130, 104, 20)]:
        p.fill(circle_d(cx, cy, r), FIRE3, opacity=0.55)
    inner = blob_d([(276, 72, 'c'), (210, 58), (140, 46), (80, 50), (50, 72), (80, 94), (150, 98), (214, 88), (276, 80, 'c')])
    p.fill(inner, p.linear([(0, FIRE2, 0.6), (0.6, FIRE1, 1), (1, '#fff4e0', 1)], 40, 72, 276, 76))
    for x, y, w, h, lean in [(60, 30, 30, 40, -20), (100, 116, 26, 36, -16), (150, 36, 22, 30, -12)]:
        p.fill(flame_d(x, y + h, w, h, lean), FIRE1, opacity=0.8)
    p.save('characters/boss_butcher/fire_breath')

def blood_nova():
    p = Part(320, 320)
    g = p.radial([(0, BLOOD, 0.0), (0.55, BLOOD, 0.15), (0.8, HEALTH, 0.55), (0.92, BLOOD, 0.7), (1, BLOOD_S, 0)], 160, 160, 160)
    p.fill(circle_d(160, 160, 160), g)
    for i in range(10):
        a = math.radians(i * 36 + 10)
        x, y = 160 + 128 * math.cos(a), 160 + 128 * math.sin(a)
        tail = [(x + 16 * math.cos(a + 1.7), y + 16 * math.sin(a + 1.7))]
        d = blob_d([(x, y - 10), (x + 9, y + 2), (x, y + 10), (x - 9, y + 2)])
        p.fill(d, BLOOD, stroke=OUTL, width=2)
        p.fill(circle_d(x - 3, y - 2, 3), BLOOD_H)
    for r, w, o in [(120, 6, 0.7), (96, 3, 0.4)]:
        p.fill(circle_d(160, 160, r), 'none', stroke=HEALTH, width=w)
    p.save('characters/boss_blood_seeker/blood_nova')

def hell_crescent():
    # burning crescent flung forward (to the left)
    p = Part(170, 230)
    trail = blob_d([(126, 8, 'c'), (168, 60), (168, 170), (126, 222, 'c'), (100, 170), (92, 115), (100, 60)])
    p.fill(trail, p.linear([(0, FIRE2, 0.85), (1, FIRE3, 0.0)], 90, 115, 168, 115))
    outer = blob_d([(120, 8, 'c'), (60, 40), (24, 115), (60, 190), (120, 222, 'c'), (82, 170), (70, 115), (82, 60)])
    p.fill(outer, p.radial([(0, '#fff4e0', 1), (0.45, FIRE1, 1), (0.8, FIRE2, 1), (1, FIRE3, 1)], 40, 115, 110), stroke=OUTL, width=3)
    p.fill(blob_d([(112, 24, 'c'), (66, 56), (42, 115), (66, 174), (112, 206, 'c'), (76, 160), (64, 115), (76, 70)]), '#fff4e0', opacity=0.8)
    p.save('characters/boss_hell_vanguard/hell_crescent')

def hell_orb():
    # a black-cored fireball trailing flames behind it (it flies to the left)
    p = Part(160, 110)
    p.fill(blob_d([(50, 20), (120, 26), (158, 56, 'c'), (120, 86), (50, 92)]), p.linear([(0, FIRE2, 1), (1, FIRE3, 0)], 50, 56, 158, 56))
    p.fill(circle_d(54, 55, 46), p.radial([(0, FIRE1, 1), (0.7, FIRE2, 1), (1, FIRE3, 1)], 44, 46, 50), stroke=OUTL, width=3)
    p.fill(circle_d(54, 56, 24), p.radial([(0, '#5e4a62', 1), (1, INK, 1)], 48, 50, 26), stroke=OUTL, width=2.5)
    p.line('M40,48 L52,60 L46,70', FIRE1, 3)
    p.fill(ellipse_d(40, 36, 8, 5), '#fff4e0', opacity=0.9)
    p.save('characters/boss_hell_vanguard/hell_orb')

if __name__ == '__main__':
    fire_breath(); blood_nova(); hell_crescent(); hell_orb()
    for n in ['characters/boss_butcher/fire_breath', 'characters/boss_blood_seeker/blood_nova', 'characters/boss_hell_vanguard/hell_crescent', 'characters/boss_hell_vanguard/hell_orb', 'characters/flier_summon/skull_bomb', 'characters/flier_summon2/rock', 'characters/boss_blazing_abyss/ball']:
        subprocess.run(['rsvg-convert', '-o', '/tmp/fx_' + n.split('/')[-1] + '.png', ROOT + '/art/' + n + '.svg'], check=True)
    subprocess.run('montage -background "#8e9aa8" -geometry +8+8 -tile 7x1 /tmp/fx_b*.png /tmp/fx_f*.png /tmp/fx_h*.png /tmp/fx_r*.png /tmp/fx_s*.png /tmp/fxs.png', shell=True, check=True)
