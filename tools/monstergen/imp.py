from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/flier_summon/'
SK, SKS, SKH = VIOLET, VIOLET_S, VIOLET_H
MEM, MEMS, MEMH = '#5a3a7e', '#3a2254', '#7b4fa8'       # wing membrane, tints of violet

def skin(p, d, sd=(5, 5), hd=(2, 2), stroke=3):
    p.shape(d, SK, SKS, SKH, sd=sd, hd=hd, stroke=stroke)

def parts():
    P = {}
    # head: big-eared grinning imp with little horns, facing left
    p = Part(130, 120)
    p.shape(horn_d(0, 0, [(80, 34, 8), (90, 18, 6), (106, 6, 1)]), BONE_S, '#8e7f62', BONE, sd=(2, 2), hd=(1, 1), stroke=2.5)
    # far ear
    skin(p, blob_d([(88, 50), (126, 30, 'c'), (104, 74)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    skin(p, blob_d([(30, 50), (54, 30), (86, 32), (104, 56), (100, 88), (74, 106), (40, 104), (20, 86), (10, 70, 'c'), (22, 64)]), sd=(6, 6), hd=(3, 3))
    # grin with fangs
    p.fill(blob_d([(14, 74, 'c'), (40, 84), (62, 80, 'c'), (44, 96), (22, 90)]), OUTL)
    p.fill(blob_d([(20, 80), (40, 88), (56, 84), (44, 92), (26, 88)]), BLOOD)
    for x in (24, 36, 48):
        p.fill(poly_d([(x - 4, 80 + (x - 24) * 0.15), (x + 4, 81 + (x - 24) * 0.15), (x, 88)]), PARCH, stroke=OUTL, width=1.5)
    # big yellow eye
    p.shape(ellipse_d(40, 58, 13, 11), FIRE1, GOLD_S, '#fff4c0', sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(ellipse_d(36, 59, 4, 7), OUTL)
    p.line('M22,44 Q40,38 56,48', OUTL, 3.5)
    # near horn and ear
    p.shape(horn_d(0, 0, [(56, 36, 9), (60, 18, 7), (76, 4, 1)]), BONE, BONE_S, BONE_H, sd=(2, 2), hd=(1, 1), stroke=2.5)
    skin(p, blob_d([(76, 56), (124, 50, 'c'), (90, 82)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.line('M84,62 Q100,60 112,56', SKS, 2.5)
    p.save(C + 'head'); P['head'] = (C + 'head', (64, 100), (130, 120))

    # body: pot belly, bone loincloth
    p = Part(90, 100)
    skin(p, blob_d([(30, 10), (62, 8), (76, 40), (74, 76), (52, 94), (26, 90), (14, 60), (18, 30)]), sd=(6, 6), hd=(3, 3))
    p.shape(blob_d([(16, 56, 'c'), (34, 50), (44, 78), (28, 90)]), '#9c7ac8', SKS, '#c4a6e8', sd=(3, 3), hd=(2, 2), stroke=2)
    p.shape(blob_d([(14, 70, 'c'), (76, 70, 'c'), (70, 96, 'c'), (50, 88), (34, 98, 'c'), (18, 90)]), LEATHER, LEATHER_S, LEATHER_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(circle_d(44, 74, 6), BONE, stroke=OUTL, width=2)
    p.save(C + 'body'); P['body'] = (C + 'body', (45, 80), (90, 100))

    # bat wing: violet membrane between finger bones
    p = Part(200, 170)
    mem = blob_d([(14, 150, 'c'), (40, 80), (90, 24), (150, 6, 'c'), (170, 40), (196, 70, 'c'), (160, 86), (176, 118, 'c'), (132, 112), (136, 150, 'c'), (92, 130), (70, 162, 'c'), (44, 140)])
    p.shape(mem, MEM, MEMS, MEMH, sd=(8, 8), hd=(3, 3))
    for d in ['M18,148 Q80,60 150,8', 'M150,8 Q176,40 194,70', 'M90,70 Q150,80 176,118', 'M70,100 Q110,120 134,148']:
        p.line(d, OUTL, 8); p.line(d, SK, 4)
    p.shape(horn_d(0, 0, [(150, 10, 5), (140, -2, 3), (128, -4, 1)]), BONE, BONE_S, None, sd=(1, 1), stroke=2) if False else None
    p.save(C + 'wing'); P['wing'] = (C + 'wing', (20, 146), (200, 170))

    # arm, hand with claws
    p = Part(50, 80)
    skin(p, prof(25, [(10, 10, 10), (40, 9, 9), (62, 8, 8)]), sd=(3, 3), hd=(2, 2))
    p.save(C + 'arm'); P['arm'] = (C + 'arm', (25, 10), (50, 80))
    p = Part(50, 56)
    skin(p, blob_d([(14, 6), (34, 6), (40, 24), (32, 36), (16, 36), (10, 22)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    for x in (16, 25, 34):
        p.shape(horn_d(0, 0, [(x, 32, 3.5), (x - 1, 42, 2.5), (x - 4, 52, 1)]), BONE, BONE_S, None, sd=(1, 1), stroke=2)
    p.save(C + 'hand'); P['hand'] = (C + 'hand', (25, 8), (50, 56))
    # leg, dangling, with a clawed foot
    p = Part(60, 90)
    skin(p, blob_d([(18, 8), (40, 8), (42, 40), (36, 60), (44, 72), (38, 84, 'c'), (12, 84, 'c'), (14, 70), (22, 58), (16, 40)]), sd=(3, 3), hd=(2, 2))
    for x in (14, 24):
        p.shape(poly_d([(x - 4, 82), (x + 4, 82), (x - 2, 90)]), BONE, BONE_S, None, sd=(1, 1), stroke=1.8)
    p.save(C + 'leg'); P['leg'] = (C + 'leg', (29, 10), (60, 90))
    # tail with a spade tip
    p = Part(140, 90)
    skin(p, blob_d([(4, 10), (40, 30), (80, 56), (110, 60), (112, 68), (78, 66), (36, 42), (2, 22)]), sd=(2, 2), hd=(1, 1), stroke=2.5)
    skin(p, blob_d([(104, 50), (138, 62, 'c'), (106, 82), (112, 64)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.save(C + 'tail'); P['tail'] = (C + 'tail', (6, 16), (140, 90))
    # conjuring glow between the hands
    p = Part(120, 120)
    g = p.radial([(0, '#f4ffc8', 1), (0.3, POISON, 0.8), (0.7, TOXIC, 0.35), (1, TOXIC, 0)], 60, 60, 60)
    p.fill(circle_d(60, 60, 60), g)
    for a in range(0, 360, 60):
        x, y = 60 + 34 * math.cos(math.radians(a)), 60 + 34 * math.sin(math.radians(a))
        p.fill(blob_d([(x, y - 7, 'c'), (x + 3, y - 2), (x + 7, y, 'c'), (x + 3, y + 2), (x, y + 7, 'c'), (x - 3, y + 2), (x - 7, y, 'c'), (x - 3, y - 2)]), '#f4ffc8')
    p.save(C + 'magic'); P['magic'] = (C + 'magic', (60, 60), (120, 120))

    # the summoned skull bomb (the thrown object's sprite)
    p = Part(64, 72)
    p.line('M40,14 Q44,4 52,6', OUTL, 5); p.line('M40,14 Q44,4 52,6', LEATHER_H, 2.5)
    p.fill(flame_d(54, 10, 10, 12, 2), FIRE1, stroke=OUTL, width=1.5)
    p.shape(blob_d([(12, 30), (30, 14), (52, 20), (60, 42), (52, 58), (46, 68, 'c'), (20, 68, 'c'), (14, 56), (6, 44)]), BONE, BONE_S, BONE_H, sd=(4, 4), hd=(2, 2))
    p.fill(ellipse_d(22, 42, 7, 8), OUTL); p.fill(ellipse_d(40, 42, 7, 8), OUTL)
    p.fill(circle_d(22, 43, 3), POISON); p.fill(circle_d(40, 43, 3), POISON)
    p.fill(poly_d([(29, 50), (33, 50), (31, 56)]), OUTL)
    for x in (22, 30, 38):
        p.line(f'M{x},60 L{x},68', OUTL, 2)
    p.line('M24,22 L30,32 L26,36', BONE_S, 2)
    p.save(C + 'skull_bomb')
    return P

def rig(P):
    r = Rig('flier_summon')
    r.bone('root', None, 0, 0, 0)
    r.bone('body', 'root', 0.02, 0.5, angle=90, length=0.5)
    r.bone('head', 'body', -0.02, 1.0, angle=95, length=0.5)
    r.bone('wing_b', 'body', 0.2, 0.98, angle=40, length=1.2)
    r.bone('wing_f', 'body', 0.12, 0.92, angle=40, length=1.2)
    r.bone('arm_b', 'body', 0.16, 0.86, angle=-110, length=0.4)
    r.bone('hand_b', 'arm_b', 0.16 - 0.18, 0.86 - 0.52, angle=-110, length=0.3)
    r.bone('arm_f', 'body', -0.12, 0.84, angle=-100, length=0.4)
    r.bone('hand_f', 'arm_f', -0.12 - 0.1, 0.84 - 0.52, angle=-100, length=0.3)
    r.bone('leg_b', 'body', 0.16, 0.42, angle=-95, length=0.5)
    r.bone('leg_f', 'body', -0.06, 0.4, angle=-95, length=0.5)
    r.bone('tail', 'body', 0.26, 0.42, angle=-20, length=0.9)
    r.bone('magic', 'hand_f', -0.27, 0.06, angle=0, length=0.2)
    w = P['wing']
    r.slot('wing_b', 'wing_b', w[0], at=(0.2, 0.98), pivot=w[1], size=w[2], rot=6, color='9a8aa8ff')
    r.slot('tail', 'tail', P['tail'][0], at=(0.26, 0.42), pivot=P['tail'][1], size=P['tail'][2])
    r.slot('arm_b', 'arm_b', P['arm'][0], at=(0.16, 0.86), pivot=P['arm'][1], size=P['arm'][2], rot=-110 + 90, color=hum.BACK_TINT)
    r.slot('hand_b', 'hand_b', P['hand'][0], at=(-0.02, 0.34), pivot=P['hand'][1], size=P['hand'][2], rot=-20, color=hum.BACK_TINT)
    r.slot('leg_b', 'leg_b', P['leg'][0], at=(0.16, 0.42), pivot=P['leg'][1], size=P['leg'][2], rot=-5, color=hum.BACK_TINT)
    r.slot('wing_f', 'wing_f', w[0], at=(0.12, 0.92), pivot=w[1], size=w[2], rot=-6)
    r.slot('body', 'body', P['body'][0], at=(0.02, 0.5), pivot=P['body'][1], size=P['body'][2])
    r.slot('leg_f', 'leg_f', P['leg'][0], at=(-0.06, 0.4), pivot=P['leg'][1], size=P['leg'][2], rot=-5)
    r.slot('head', 'head', P['head'][0], at=(-0.02, 1.0), pivot=P['head'][1], size=P['head'][2])
    r.slot('arm_f', 'arm_f', P['arm'][0], at=(-0.12, 0.84), pivot=P['arm'][1], size=P['arm'][2], rot=-10)
    r.slot('hand_f', 'hand_f', P['hand'][0], at=(-0.22, 0.32), pivot=P['hand'][1], size=P['hand'][2], rot=-10)
    r.slot('magic', 'magic', P['magic'][0], at=(-0.27, 0.06), pivot=P['magic'][1], size=P['magic'][2], color='ffffff00')
    return r

def flap(a, D=None, t0=0.0, cycles=1, amp=28, base=0, pre=None, post=None):
    D = D or a.duration / cycles
    kw = dict(D=D, t0=t0, cycles=cycles, pre=pre, post=post)
    hum.wave(a, 'wing_f', 'rotate', lambda ph: base + amp * math.cos(TAU * ph), **kw)
    hum.wave(a, 'wing_b', 'rotate', lambda ph: base + amp * math.cos(TAU * ph + 0.5), **kw)
    hum.wave(a, 'body', 'translate', lambda ph: (0, 0.05 * math.cos(TAU * ph + 2.2)), **kw)

def anims(r):
    a = r.anim('stand', 0.6)
    flap(a)
    hum.wave(a, 'tail', 'rotate', lambda ph: 10 * math.sin(TAU * ph))
    hum.wave(a, 'leg_f', 'rotate', lambda ph: 6 * math.sin(TAU * ph + 1))
    hum.wave(a, 'leg_b', 'rotate', lambda ph: 6 * math.sin(TAU * ph + 2))
    hum.wave(a, 'arm_f', 'rotate', lambda ph: 5 * math.sin(TAU * ph + 1))
    hum.wave(a, 'head', 'rotate', lambda ph: 3 * math.sin(TAU * ph + 2))

    # atk: conjures over its head, then flings the summoned thing ("atk" on the throw)
    a = r.anim('atk', 1.0)
    T = [0, 0.3, 0.45, 0.55, 0.65, 1.0]
    hum.poses(a, T, {
        'body': [0, -14, -16, 14, 18, 0], 'head': [0, -14, -16, 10, 12, 0],
        'arm_f': [0, -168, -176, -70, -60, 0], 'hand_f': [0, -20, -20, 10, 10, 0],
        'arm_b': [0, -160, -170, -60, -50, 0], 'hand_b': [0, -20, -20, 10, 10, 0],
        'leg_f': [0, 14, 16, -14, -10, 0], 'leg_b': [0, 18, 20, -10, -8, 0], 'tail': [0, 16, 18, -14, -10, 0],
        'magic.s': [(0.4, 0.4), (1.0, 1.0), (1.25, 1.25), (1.5, 1.5), (0.6, 0.6), (0.4, 0.4)],
    })
    a.color('magic', (0, 'ffffff00'), (0.15, 'ffffffaa'), (0.45, 'ffffffdd'), (0.6, 'ffffff77'), (0.8, 'ffffff00'))
    flap(a, D=0.5, cycles=2, amp=22)
    a.event(0.55, 'atk')

    # hit: knocked back, wings thrown forward
    a = r.anim('hit', 0.35)
    T = [0, 0.08, 0.2, 0.35]
    hum.poses(a, T, {
        'body': [0, -20, -14, 0], 'head': [0, -18, -10, 0], 'arm_f': [0, 40, 30, 0], 'arm_b': [0, 40, 30, 0],
        'leg_f': [0, 30, 20, 0], 'leg_b': [0, 34, 20, 0], 'tail': [0, 24, 14, 0],
        'wing_f': [0, -30, -20, 0], 'wing_b': [0, -26, -16, 0],
    }, curve='easeOut')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    r.bones[0]['scale'] = 0.8
    print('lift', plant_feet(r, None))
    hover(r)
    anims(r)
    path = r.save()
    sheet(path, '/tmp/imp_sheet.png', per_anim=5, scale=1.0, cell=(300, 260))
