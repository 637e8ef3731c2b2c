from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/flier_dive/'
FE, FES, FEH = RUST, RUST_S, RUST_H          # feathers
BE, BES, BEH = BONE, BONE_S, BONE_H          # pale breast
BEAK, BEAKS, BEAKH = GOLD, GOLD_S, GOLD_H

def feather(p, d, sd=(5, 5), hd=(2, 2), stroke=3):
    p.shape(d, FE, FES, FEH, sd=sd, hd=hd, stroke=stroke)

def parts():
    P = {}
    # body: horizontal, facing left, pale breast underneath
    p = Part(170, 110)
    feather(p, blob_d([(20, 50), (50, 22), (110, 16), (156, 36), (164, 60), (140, 84), (90, 96), (40, 92), (14, 74)]), sd=(7, 7), hd=(3, 3))
    p.shape(blob_d([(18, 62), (50, 64), (100, 74), (140, 80), (110, 94), (60, 98), (24, 86)]), BE, BES, BEH, sd=(4, 4), hd=(2, 2), stroke=2.5)
    for x in (40, 62, 84, 106):
        p.line(f'M{x},78 q6,6 12,2', BES, 2)
    for x in (70, 100, 130):
        p.line(f'M{x},30 q-8,10 -2,22', FES, 2.5)
    p.save(C + 'body'); P['body'] = (C + 'body', (140, 58), (170, 110))

    # head with a crest, hooked beak and fierce eye
    p = Part(150, 110)
    for i, (x, y) in enumerate([(110, 40), (124, 52), (134, 66)]):
        feather(p, blob_d([(x - 20, y + 6), (x + 14, y - 18, 'c'), (x - 4, y + 16)]), sd=(3, 3), hd=(1, 1), stroke=2.5)
    feather(p, blob_d([(44, 44), (76, 26), (114, 36), (128, 66), (112, 92), (76, 98), (52, 84), (40, 64)]), sd=(6, 6), hd=(3, 3))
    p.shape(blob_d([(56, 46), (30, 48), (8, 62), (4, 80, 'c'), (20, 72), (46, 74), (58, 72)]), BEAK, BEAKS, BEAKH, sd=(3, 3), hd=(2, 2))
    p.shape(blob_d([(48, 74), (30, 76), (18, 84, 'c'), (40, 86), (56, 82)]), BEAK, BEAKS, None, sd=(2, 2), stroke=2.5)
    p.line('M14,70 Q36,66 56,70', BEAKS, 2)
    p.shape(circle_d(68, 58, 10), FIRE1, GOLD_S, '#fff4c0', sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(circle_d(66, 58, 4.5), OUTL)
    p.line('M52,46 L82,52', OUTL, 4)
    p.shape(blob_d([(70, 78), (100, 74), (112, 96), (84, 102)]), BE, BES, BEH, sd=(2, 2), hd=(1, 1), stroke=2)
    p.save(C + 'head'); P['head'] = (C + 'head', (112, 78), (150, 110))

    # inner wing (coverts) and outer wing (primaries)
    p = Part(130, 150)
    feather(p, blob_d([(30, 142), (16, 100), (30, 52), (66, 18), (106, 6, 'c'), (116, 26), (100, 44, 'c'), (104, 58), (86, 70, 'c'), (90, 86), (70, 96, 'c'), (74, 112), (54, 122, 'c'), (56, 136)]), sd=(6, 6), hd=(3, 3))
    p.shape(blob_d([(24, 110), (30, 70), (60, 34), (90, 20), (80, 44), (60, 64), (44, 96)]), '#a04c26', FES, FE, sd=(3, 3), hd=(2, 2), stroke=2)
    for x, y in [(96, 48), (78, 78), (62, 104)]:
        p.line(f'M{x-20},{y-8} q10,6 18,4', FES, 2.5)
    p.save(C + 'wing_in'); P['wing_in'] = (C + 'wing_in', (36, 132), (130, 150))
    p = Part(220, 140)
    pts = []
    for i in range(6):
        x = 20 + i * 34
        pts.append(blob_d([(x, 30), (x + 22, 16), (x + 40, 40), (x + 44, 120 - i * 6, 'c'), (x + 16, 110 - i * 6)]))
    for i, d in enumerate(reversed(pts)):
        p.shape(d, FE if i % 2 else '#a04c26', FES, FEH, sd=(4, 4), hd=(2, 2), stroke=2.5)
    feather(p, blob_d([(4, 40), (40, 8), (120, 4), (200, 16), (210, 40), (120, 52), (40, 60)]), sd=(5, 5), hd=(2, 2))
    for i in range(6):
        p.fill(blob_d([(40 + i * 34, 96 - i * 6), (60 + i * 34, 92 - i * 6), (62 + i * 34, 118 - i * 6, 'c')]), BES, opacity=0.8)
    p.save(C + 'wing_out'); P['wing_out'] = (C + 'wing_out', (14, 40), (220, 140))

    # tail fan
    p = Part(150, 90)
    for i, a in enumerate((-18, -6, 6, 18)):
        pts = rot_pts([(10, 40), (80, 26), (140, 34, 'c'), (140, 50, 'c'), (80, 54)], 10, 44, a)
        p.shape(blob_d(pts), FE if i % 2 else '#a04c26', FES, FEH, sd=(3, 3), hd=(2, 2), stroke=2.5)
        tip = rot_pts([(120, 32), (140, 34, 'c'), (140, 50, 'c'), (120, 52)], 10, 44, a)
        p.fill(blob_d(tip), BES)
    p.save(C + 'tail'); P['tail'] = (C + 'tail', (12, 44), (150, 90))

    # scaly leg with hooked talons
    p = Part(70, 100)
    p.shape(blob_d([(22, 6), (46, 6), (44, 40), (38, 64), (24, 64), (22, 40)]), FE, FES, FEH, sd=(3, 3), hd=(2, 2))
    p.shape(prof(32, [(56, 7, 7), (76, 6, 6)], cap_top=3, cap_bot=3), ASH, ASH_S, ASH_H, sd=(2, 2), hd=(1, 1), stroke=2.5)
    for x0, x1 in ((30, 10), (34, 26), (36, 52)):
        p.shape(horn_d(0, 0, [(x0, 80, 5), ((x0 + x1) / 2, 90, 3.5), (x1, 96, 1)]), BONE, BONE_S, None, sd=(1, 1), stroke=2)
    p.save(C + 'leg'); P['leg'] = (C + 'leg', (34, 10), (70, 100))
    return P

def rig(P):
    r = Rig('flier_dive')
    r.bone('root', None, 0, 0, 0)
    r.bone('body', 'root', 0.38, 0.72, angle=180, length=0.7)
    r.bone('neck', 'body', -0.22, 0.8, angle=160, length=0.2)
    r.bone('head', 'neck', -0.42, 0.88, angle=170, length=0.4)
    r.bone('wing_b', 'body', 0.14, 0.98, angle=75, length=0.9)
    r.bone('wing_b2', 'wing_b', 0.14 + 0.9 * math.cos(math.radians(75)), 0.98 + 0.9 * math.sin(math.radians(75)), angle=30, length=1.4)
    r.bone('wing_f', 'body', 0.0, 0.94, angle=75, length=0.9)
    r.bone('wing_f2', 'wing_f', 0.0 + 0.9 * math.cos(math.radians(75)), 0.94 + 0.9 * math.sin(math.radians(75)), angle=30, length=1.4)
    r.bone('tail', 'body', 0.5, 0.74, angle=0, length=1.0)
    r.bone('leg_b', 'body', 0.2, 0.5, angle=-95, length=0.5)
    r.bone('leg_f', 'body', 0.05, 0.48, angle=-95, length=0.5)
    def wing(side, tint):
        b1, b2 = f'wing_{side}', f'wing_{side}2'
        o1 = r.bmap[b1]; o2 = r.bmap[b2]
        r.slot(f'{b2}', b2, P['wing_out'][0], at=(o2['wx'], o2['wy']), pivot=P['wing_out'][1], size=P['wing_out'][2], rot=30, color=tint)
        r.slot(f'{b1}', b1, P['wing_in'][0], at=(o1['wx'], o1['wy']), pivot=P['wing_in'][1], size=P['wing_in'][2], rot=-10, color=tint)
    wing('b', '9c8c9cff')
    r.slot('tail', 'tail', P['tail'][0], at=(0.5, 0.74), pivot=P['tail'][1], size=P['tail'][2])
    r.slot('leg_b', 'leg_b', P['leg'][0], at=(0.2, 0.5), pivot=P['leg'][1], size=P['leg'][2], rot=-5, color=hum.BACK_TINT)
    r.slot('body', 'body', P['body'][0], at=(0.38, 0.72), pivot=P['body'][1], size=P['body'][2])
    r.slot('leg_f', 'leg_f', P['leg'][0], at=(0.05, 0.48), pivot=P['leg'][1], size=P['leg'][2], rot=-5)
    r.slot('head', 'head', P['head'][0], at=(-0.22, 0.8), pivot=P['head'][1], size=P['head'][2])
    wing('f', 'ffffffff')
    return r

def flap(a, D=None, t0=0.0, cycles=1, amp=30, base=0, fold=20, pre=None, post=None):
    D = D or a.duration / cycles
    kw = dict(D=D, t0=t0, cycles=cycles, pre=pre, post=post)
    for s, off in (('f', 0.0), ('b', 0.4)):
        hum.wave(a, f'wing_{s}', 'rotate', lambda ph, off=off: base + amp * math.cos(TAU * ph + off), **kw)
        hum.wave(a, f'wing_{s}2', 'rotate', lambda ph, off=off: fold * math.cos(TAU * ph + off - 0.8), **kw)
    hum.wave(a, 'body', 'translate', lambda ph: (0, 0.06 * math.cos(TAU * ph + 2.4)), **kw)

def anims(r):
    a = r.anim('stand', 0.5)
    flap(a)
    hum.wave(a, 'tail', 'rotate', lambda ph: 5 * math.sin(TAU * ph))
    hum.wave(a, 'head', 'rotate', lambda ph: 4 * math.sin(TAU * ph + 1))
    hum.wave(a, 'leg_f', 'rotate', lambda ph: 5 * math.sin(TAU * ph + 1))
    hum.wave(a, 'leg_b', 'rotate', lambda ph: 5 * math.sin(TAU * ph + 2))

    # atk: folds its wings and stoops through the hero, talons first, then pulls up.
    # "atk" right at the start opens the talon hit volume for the dive.
    a = r.anim('atk', 0.9)
    T = [0, 0.1, 0.4, 0.5, 0.75, 0.9]
    hum.poses(a, T, {
        'root': [0, 20, 26, -10, -16, 0],
        'wing_f': [0, -60, -64, 10, 20, 0], 'wing_f2': [0, -40, -44, 0, 10, 0],
        'wing_b': [0, -58, -62, 12, 22, 0], 'wing_b2': [0, -40, -44, 0, 10, 0],
        'head': [0, 10, 12, -10, -6, 0], 'tail': [0, -6, -8, 14, 10, 0],
        'leg_f': [0, -30, -70, -40, 0, 0], 'leg_b': [0, -24, -60, -30, 6, 0],
    }, curve='easeOut')
    a.event(0.05, 'atk')

    a = r.anim('hit', 0.35)
    T = [0, 0.08, 0.2, 0.35]
    hum.poses(a, T, {
        'root': [0, -16, -10, 0], 'head': [0, -24, -12, 0], 'wing_f': [0, 30, 18, 0], 'wing_b': [0, 30, 18, 0],
        'wing_f2': [0, -30, -16, 0], 'wing_b2': [0, -30, -16, 0], 'leg_f': [0, 30, 20, 0], 'leg_b': [0, 30, 20, 0], 'tail': [0, -12, -6, 0],
    }, curve='easeOut')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    r.bones[0]['scale'] = 0.72
    print('lift', plant_feet(r, None))
    hover(r)
    anims(r)
    path = r.save()
    sheet(path, '/tmp/raptor_sheet.png', per_anim=5, scale=1.0, cell=(320, 280))
