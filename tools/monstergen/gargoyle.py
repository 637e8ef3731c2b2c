from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/flier_summon2/'
ST, STS, STH = '#7a7480', ASH_S, '#9e98a6'        # pale weathered stone (tint of ash)

def stone(p, d, sd=(6, 6), hd=(3, 3), stroke=3):
    p.shape(d, ST, STS, STH, sd=sd, hd=hd, stroke=stroke)

def crack(p, pts, w=2.2):
    p.line(poly_d(pts, False), OUTL, w)

def parts():
    P = {}
    # head: horned, beaked snout, red glaring eyes, fangs
    p = Part(140, 120)
    p.shape(horn_d(0, 0, [(96, 40, 10), (110, 20, 8), (130, 12, 4), (138, 20, 1)]), BONE_S, '#8e7f62', BONE, sd=(2, 2), hd=(1, 1), stroke=2.5)
    stone(p, blob_d([(40, 44), (70, 30), (104, 38), (118, 66), (108, 94), (80, 108), (50, 104), (30, 96), (8, 86, 'c'), (14, 68), (26, 58)]), sd=(7, 7))
    stone(p, blob_d([(8, 86, 'c'), (40, 84), (70, 92), (66, 108, 'c'), (32, 110), (12, 100)]), sd=(4, 4), hd=(2, 2), stroke=2.5)
    for x in (16, 30, 44):
        p.fill(poly_d([(x - 4, 86), (x + 4, 86), (x, 96)]), BONE, stroke=OUTL, width=1.5)
    p.line('M10,86 Q40,82 68,90', OUTL, 3)
    p.shape(blob_d([(20, 60, 'c'), (50, 50), (72, 56, 'c'), (44, 66)]), STS, INK, ST, sd=(2, 2), hd=(1, 1), stroke=2.5)
    g = p.radial([(0, '#ffb0bc', 1), (0.4, BLOOD, 0.8), (1, BLOOD, 0)], 40, 66, 18)
    p.fill(ellipse_d(40, 66, 18, 11), g)
    p.fill(blob_d([(28, 66, 'c'), (40, 62), (52, 65, 'c'), (40, 70)]), '#ff3b5c', stroke=OUTL, width=2)
    p.shape(horn_d(0, 0, [(70, 42, 12), (84, 20, 9), (104, 6, 5), (118, 6, 1)]), BONE, BONE_S, BONE_H, sd=(3, 3), hd=(1, 1), stroke=2.5)
    stone(p, blob_d([(92, 62), (130, 52, 'c'), (104, 84)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    crack(p, [(88, 40), (96, 56), (90, 70)])
    p.save(C + 'head'); P['head'] = (C + 'head', (86, 98), (140, 120))

    # hunched body
    p = Part(170, 130)
    stone(p, blob_d([(20, 40), (60, 14), (120, 14), (160, 44), (160, 84), (130, 116), (80, 124), (36, 110), (12, 76)]), sd=(9, 9), hd=(4, 4))
    stone(p, blob_d([(16, 58), (40, 44), (64, 56), (70, 94), (50, 116), (26, 104)]), sd=(4, 4), hd=(2, 2), stroke=2.5)
    for x in (100, 124, 146):
        p.shape(poly_d([(x - 10, 22 + (x - 100) * 0.3), (x + 2, 2 + (x - 100) * 0.4), (x + 10, 26 + (x - 100) * 0.3)]), ST, STS, STH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    crack(p, [(100, 50), (112, 70), (104, 90)])
    crack(p, [(136, 90), (148, 100)])
    p.save(C + 'body'); P['body'] = (C + 'body', (90, 100), (170, 130))

    # stone wing: short and spiky
    p = Part(170, 150)
    w = blob_d([(16, 138, 'c'), (30, 80), (70, 30), (130, 8, 'c'), (150, 36), (166, 64, 'c'), (136, 70), (148, 100, 'c'), (112, 98), (112, 128, 'c'), (78, 116), (56, 142, 'c'), (40, 126)])
    stone(p, w, sd=(8, 8))
    for d in ['M20,136 Q70,60 130,10', 'M60,80 Q110,70 146,98', 'M50,110 Q84,110 110,126']:
        p.line(d, OUTL, 7); p.line(d, STH, 3)
    crack(p, [(90, 40), (100, 54)])
    p.save(C + 'wing'); P['wing'] = (C + 'wing', (22, 132), (170, 150))

    # long arm and a clawed hand
    p = Part(70, 110)
    stone(p, prof(35, [(14, 18, 18), (50, 14, 14), (90, 12, 12)]), sd=(4, 4), hd=(2, 2))
    crack(p, [(30, 40), (38, 56)])
    p.save(C + 'arm'); P['arm'] = (C + 'arm', (35, 12), (70, 110))
    p = Part(70, 70)
    stone(p, blob_d([(18, 8), (50, 8), (60, 32), (50, 50), (20, 52), (10, 30)]), sd=(4, 4), hd=(2, 2))
    for x in (18, 32, 46):
        p.shape(horn_d(0, 0, [(x, 46, 4.5), (x - 2, 56, 3), (x - 6, 66, 1)]), BONE, BONE_S, None, sd=(1, 1), stroke=2)
    p.save(C + 'hand'); P['hand'] = (C + 'hand', (35, 12), (70, 70))
    # crouched haunch with a clawed foot
    p = Part(120, 110)
    stone(p, blob_d([(40, 10), (86, 12), (104, 44), (92, 70), (100, 92), (96, 104, 'c'), (40, 104, 'c'), (50, 86), (30, 64), (26, 30)]), sd=(6, 6))
    for x in (44, 58, 72):
        p.shape(poly_d([(x - 6, 100), (x + 4, 100), (x - 6, 110)]), BONE, BONE_S, None, sd=(1, 1), stroke=2)
    crack(p, [(60, 30), (70, 50)])
    p.save(C + 'leg'); P['leg'] = (C + 'leg', (64, 18), (120, 110))
    # tail
    p = Part(160, 80)
    stone(p, blob_d([(4, 14), (50, 24), (100, 44), (130, 48), (132, 58), (96, 58), (46, 40), (2, 30)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.shape(poly_d([(126, 40), (158, 52), (128, 68)]), ST, STS, STH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.save(C + 'tail'); P['tail'] = (C + 'tail', (6, 22), (160, 80))

    # the rock it throws (also held in its hand before the throw)
    p = Part(70, 64)
    p.shape(blob_d([(8, 34), (18, 12), (42, 4), (62, 20), (64, 44), (46, 60), (18, 58)]), BONE_S, '#8e7f62', BONE, sd=(6, 6), hd=(3, 3))
    crack(p, [(26, 16), (34, 30), (28, 40)], 2.2)
    crack(p, [(48, 40), (56, 48)], 2)
    p.fill(blob_d([(14, 40), (24, 44), (22, 54), (12, 50)]), MOSS, stroke=OUTL, width=1.5)
    p.save(C + 'rock'); P['rock'] = (C + 'rock', (35, 32), (70, 64))
    return P

def rig(P):
    r = Rig('flier_summon2')
    r.bone('root', None, 0, 0, 0)
    r.bone('body', 'root', 0.12, 0.55, angle=120, length=0.5)
    r.bone('head', 'body', -0.2, 0.98, angle=150, length=0.4)
    r.bone('wing_b', 'body', 0.22, 1.02, angle=50, length=1.2)
    r.bone('wing_f', 'body', 0.12, 0.98, angle=50, length=1.2)
    for s, x in (('b', 0.02), ('f', -0.16)):
        r.bone(f'arm_{s}', 'body', x, 0.9, angle=-110, length=0.35)
        r.bone(f'forearm_{s}', f'arm_{s}', x - 0.13, 0.55, angle=-95, length=0.3)
        r.bone(f'hand_{s}', f'forearm_{s}', x - 0.16, 0.25, angle=-95, length=0.15)
    r.bone('leg_b', 'body', 0.3, 0.45, angle=-90, length=0.4)
    r.bone('leg_f', 'body', 0.12, 0.42, angle=-90, length=0.4)
    r.bone('tail', 'body', 0.42, 0.5, angle=-10, length=1.2)
    r.bone('rock', 'hand_f', -0.36, 0.04, angle=0, length=0.2)
    w = P['wing']
    r.slot('wing_b', 'wing_b', w[0], at=(0.22, 1.02), pivot=w[1], size=w[2], rot=8, color='a49cacff')
    r.slot('tail', 'tail', P['tail'][0], at=(0.42, 0.5), pivot=P['tail'][1], size=P['tail'][2])
    for s, x in (('b', 0.02),):
        r.slot('arm_b', 'arm_b', P['arm'][0], at=(x, 0.9), pivot=P['arm'][1], size=P['arm'][2], rot=-20, color=hum.BACK_TINT)
        r.slot('forearm_b', 'forearm_b', P['arm'][0], at=(x - 0.13, 0.55), pivot=P['arm'][1], size=P['arm'][2], rot=-5, scale=0.9, color=hum.BACK_TINT)
        r.slot('hand_b', 'hand_b', P['hand'][0], at=(x - 0.16, 0.25), pivot=P['hand'][1], size=P['hand'][2], rot=-5, color=hum.BACK_TINT)
    r.slot('leg_b', 'leg_b', P['leg'][0], at=(0.3, 0.45), pivot=P['leg'][1], size=P['leg'][2], color=hum.BACK_TINT)
    r.slot('wing_f', 'wing_f', w[0], at=(0.12, 0.98), pivot=w[1], size=w[2], rot=-4)
    r.slot('body', 'body', P['body'][0], at=(0.12, 0.55), pivot=P['body'][1], size=P['body'][2])
    r.slot('leg_f', 'leg_f', P['leg'][0], at=(0.12, 0.42), pivot=P['leg'][1], size=P['leg'][2])
    r.slot('head', 'head', P['head'][0], at=(-0.2, 0.98), pivot=P['head'][1], size=P['head'][2])
    x = -0.16
    r.slot('arm_f', 'arm_f', P['arm'][0], at=(x, 0.9), pivot=P['arm'][1], size=P['arm'][2], rot=-20)
    r.slot('forearm_f', 'forearm_f', P['arm'][0], at=(x - 0.13, 0.55), pivot=P['arm'][1], size=P['arm'][2], rot=-5, scale=0.9)
    r.slot('hand_f', 'hand_f', P['hand'][0], at=(x - 0.16, 0.25), pivot=P['hand'][1], size=P['hand'][2], rot=-5)
    r.slot('rock', 'rock', P['rock'][0], at=(-0.36, 0.04), pivot=P['rock'][1], size=P['rock'][2])
    return r

def flap(a, D=None, cycles=1, amp=24, base=0, t0=0.0, pre=None, post=None):
    D = D or a.duration / cycles
    kw = dict(D=D, t0=t0, cycles=cycles, pre=pre, post=post)
    hum.wave(a, 'wing_f', 'rotate', lambda ph: base + amp * math.cos(TAU * ph), **kw)
    hum.wave(a, 'wing_b', 'rotate', lambda ph: base + amp * math.cos(TAU * ph + 0.5), **kw)
    hum.wave(a, 'body', 'translate', lambda ph: (0, 0.05 * math.cos(TAU * ph + 2.2)), **kw)

def anims(r):
    a = r.anim('stand', 0.7)
    flap(a)
    hum.wave(a, 'tail', 'rotate', lambda ph: 8 * math.sin(TAU * ph))
    hum.wave(a, 'head', 'rotate', lambda ph: 3 * math.sin(TAU * ph + 1))
    hum.wave(a, 'arm_f', 'rotate', lambda ph: 4 * math.sin(TAU * ph + 1))
    hum.wave(a, 'arm_b', 'rotate', lambda ph: 4 * math.sin(TAU * ph + 2))
    hum.wave(a, 'leg_f', 'rotate', lambda ph: 4 * math.sin(TAU * ph + 1.5))

    # atk: winds the rock back over its shoulder and hurls it ("atk" at the release)
    a = r.anim('atk', 0.9)
    T = [0, 0.35, 0.45, 0.52, 0.65, 0.9]
    hum.poses(a, T, {
        'body': [0, -16, -6, 12, 14, 0], 'head': [0, 10, 4, -10, -12, 0],
        'arm_f': [0, 150, 100, -60, -80, 0], 'forearm_f': [0, 40, 10, -10, -10, 0], 'hand_f': [0, 20, 0, -20, -20, 0],
        'arm_b': [0, -40, -30, 30, 40, 0], 'tail': [0, 16, 10, -12, -14, 0], 'leg_f': [0, 10, 6, -12, -14, 0],
    })
    flap(a, D=0.45, cycles=2, amp=20)
    a.attach('rock', (0, 'rock'), (0.5, None), (0.8, 'rock'))
    a.event(0.5, 'atk')

    a = r.anim('hit', 0.35)
    T = [0, 0.08, 0.2, 0.35]
    hum.poses(a, T, {
        'body': [0, -20, -12, 0], 'head': [0, -20, -10, 0], 'arm_f': [0, 40, 20, 0], 'arm_b': [0, 40, 20, 0],
        'wing_f': [0, -30, -16, 0], 'wing_b': [0, -30, -16, 0], 'tail': [0, 20, 10, 0], 'leg_f': [0, 20, 10, 0],
    }, curve='easeOut')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    r.bones[0]['scale'] = 0.82
    print('lift', plant_feet(r, None))
    hover(r)
    anims(r)
    path = r.save()
    sheet(path, '/tmp/garg_sheet.png', per_anim=5, scale=1.0, cell=(300, 260))
