from lib import *
from pal import *
from shapes import *
import hum

C = 'characters/boss_blazing_abyss/'
SK, SKS, SKH = RUST, RUST_S, RUST_H            # demon hide
FUR, FURS, FURH = ASH_S, INK, ASH              # charred fur of the legs
IRON, IRONS, IRONH = '#4a4250', '#2a1f3a', '#6b6470'

def lava(p, pts, w=4):
    d = blob_d(pts, closed=False)
    p.line(d, FIRE2, w + 6, opacity=0.35)
    p.line(d, FIRE2, w)
    p.line(d, FIRE1, max(1.5, w - 2.5))

def flames(p, specs, stroke=2.5):
    """specs: (cx, by, w, h, lean). Outer red-orange tongue, inner yellow core."""
    for cx, by, w, h, lean in specs:
        g = p.linear([(0, FIRE1, 1), (0.55, FIRE2, 1), (1, FIRE3, 1)], cx, by, cx + lean, by - h)
        p.fill(flame_d(cx, by, w, h, lean), g, stroke=OUTL, width=stroke)
    for cx, by, w, h, lean in specs:
        p.fill(flame_d(cx + lean * 0.1, by - h * 0.05, w * 0.5, h * 0.55, lean * 0.5), FIRE1, opacity=0.9)

def skin(p, d, sd=(8, 8), hd=(4, 4), stroke=3):
    p.shape(d, SK, SKS, SKH, sd=sd, hd=hd, stroke=stroke)

def iron(p, d, sd=(6, 6), hd=(3, 3), stroke=3):
    p.shape(d, IRON, IRONS, IRONH, sd=sd, hd=hd, stroke=stroke)

def parts():
    P = {}
    # ---- head with sweeping horns, facing left
    p = Part(190, 200)
    # far horn (behind)
    p.shape(horn_d(0, 0, [(118, 92, 14), (138, 62, 12), (152, 36, 9), (170, 14, 5), (184, 4, 1)]), BONE_S, '#8e7f62', BONE, sd=(4, 4), hd=(2, 2))
    skin(p, blob_d([(60, 96), (96, 80), (136, 94), (150, 130), (140, 166), (108, 184), (74, 186), (52, 176), (34, 160), (22, 142), (30, 124), (44, 116)]), sd=(10, 10))
    # pointed ear at the back
    skin(p, blob_d([(128, 118), (172, 104, 'c'), (144, 140)]), sd=(5, 5), hd=(2, 2), stroke=2.5)
    # brow ridge and snout
    skin(p, blob_d([(30, 118, 'c'), (62, 102), (96, 104), (100, 118, 'c'), (64, 122), (40, 128)]), sd=(4, 4), hd=(2, 2), stroke=2.5)
    # jaw with fangs
    skin(p, blob_d([(22, 150, 'c'), (60, 152), (96, 160), (104, 178), (78, 192), (46, 186), (28, 170)]), sd=(5, 5), hd=(2, 2), stroke=2.5)
    for x in (32, 46, 64):
        p.shape(poly_d([(x - 5, 151), (x + 5, 151), (x, 163 if x != 46 else 167)]), BONE, BONE_S, None, sd=(2, 2), stroke=2)
    p.line('M24,150 Q60,148 98,160', OUTL, 3)
    # glowing eye
    g = p.radial([(0, FIRE1, 1), (0.5, FIRE2, 0.6), (1, FIRE3, 0)], 58, 130, 26)
    p.fill(ellipse_d(58, 130, 26, 18), g)
    p.fill(blob_d([(42, 130, 'c'), (60, 124), (76, 128, 'c'), (60, 136)]), FIRE1, stroke=OUTL, width=2)
    p.fill(circle_d(59, 130, 2.5), '#fff4e0')
    lava(p, [(112, 110), (120, 130), (112, 150)], 3)
    # near horn
    p.shape(horn_d(0, 0, [(84, 98, 16), (96, 64, 14), (116, 34, 10), (140, 14, 6), (162, 6, 1)]), BONE, BONE_S, BONE_H, sd=(5, 5), hd=(2, 2))
    for t, (x, y) in enumerate([(92, 78), (102, 54), (118, 34)]):
        p.line(f'M{x-12},{y-4} Q{x},{y+6} {x+12},{y+2}', BONE_S, 2.5)
    p.save(C + 'head'); P['head'] = (C + 'head', (104, 180), (190, 200))

    # ---- flaming mane, behind the head
    p = Part(220, 220)
    flames(p, [(150, 190, 70, 150, 50), (120, 180, 60, 170, 20), (170, 200, 60, 110, 45), (95, 175, 50, 120, 5), (190, 205, 50, 80, 30)])
    p.save(C + 'mane'); P['mane'] = (C + 'mane', (110, 190), (220, 220))

    # ---- chest: broad muscled torso with lava seams
    p = Part(260, 230)
    skin(p, blob_d([(58, 70), (100, 40), (170, 30), (224, 50), (248, 96), (236, 150), (200, 196), (150, 220), (100, 214), (66, 190), (44, 150), (36, 108)]), sd=(12, 12), hd=(6, 6))
    # pectoral and ribs, facing left
    skin(p, blob_d([(44, 110), (70, 86), (118, 92), (140, 118), (126, 150), (84, 156), (52, 144)]), sd=(7, 7), hd=(4, 4), stroke=2.5)
    for y in (168, 186):
        p.line(f'M{76},{y} Q{110},{y+10} {140},{y-2}', SKS, 3)
        p.line(f'M{76},{y} Q{110},{y+10} {140},{y-2}', OUTL, 1.5)
    lava(p, [(150, 60), (166, 96), (158, 130), (178, 168)], 4)
    lava(p, [(200, 70), (210, 108)], 3)
    lava(p, [(96, 120), (110, 132)], 3)
    # shoulder plates of charred iron with spikes
    for d in spikes(150, 44, 236, 70, 3, 26):
        iron(p, d, sd=(3, 3), hd=(2, 2), stroke=2.5)
    iron(p, blob_d([(140, 48), (190, 28), (238, 52), (246, 84), (214, 80), (176, 74), (146, 70)]), sd=(5, 6))
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (140, 216), (260, 230))

    # ---- belly: abs over a blackened belt with a skull-shaped buckle
    p = Part(190, 130)
    skin(p, blob_d([(30, 12), (100, 4), (164, 14), (170, 70), (158, 104), (100, 112), (36, 104), (22, 60)]), sd=(9, 9))
    for x, y in [(60, 26), (96, 24), (60, 56), (96, 54)]:
        p.shape(rrect_d(x - 16, y - 12, 32, 26, 10), SK, SKS, SKH, sd=(4, 4), hd=(2, 2), stroke=2)
    lava(p, [(140, 20), (150, 50), (140, 76)], 3)
    iron(p, blob_d([(18, 82, 'c'), (100, 90), (176, 80, 'c'), (178, 112, 'c'), (100, 122), (20, 114, 'c')]), sd=(4, 5))
    p.shape(blob_d([(70, 84), (86, 76), (102, 84), (100, 104), (90, 112), (78, 112), (68, 104)]), BONE, BONE_S, BONE_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(circle_d(79, 94, 5), OUTL); p.fill(circle_d(93, 94, 5), OUTL)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (100, 116), (190, 130))

    # ---- pelvis: iron plates over a blood-red loin cloth
    p = Part(210, 170)
    p.shape(blob_d([(60, 30, 'c'), (110, 34), (126, 40, 'c'), (124, 110), (114, 162, 'c'), (84, 150), (60, 164, 'c'), (56, 100)]), BLOOD, BLOOD_S, BLOOD_H, sd=(8, 6))
    p.line('M72,60 Q80,110 70,150', BLOOD_S, 3); p.line('M104,60 Q100,110 108,150', BLOOD_S, 3)
    iron(p, blob_d([(24, 22, 'c'), (104, 12), (186, 24, 'c'), (182, 56), (148, 66), (104, 56), (60, 66), (28, 56)]), sd=(6, 6))
    p.line('M30,26 Q104,14 180,28', GOLD_S, 4); p.line('M30,26 Q104,14 180,28', GOLD, 2)
    for x in (50, 104, 160):
        p.shape(circle_d(x, 38, 6), GOLD, GOLD_S, GOLD_H, sd=(2, 2), hd=(1, 1), stroke=2)
    p.save(C + 'pelvis'); P['pelvis'] = (C + 'pelvis', (104, 30), (210, 170))

    # ---- arms
    p = Part(130, 170)
    skin(p, prof(64, [(30, 40, 44), (70, 40, 40), (110, 32, 32), (140, 26, 26)]), sd=(9, 9))
    p.line('M40,70 Q56,92 50,120', SKS, 3)
    lava(p, [(80, 60), (90, 90), (84, 116)], 3)
    for d in spikes(22, 50, 96, 14, 3, 22):
        iron(p, d, sd=(3, 3), hd=(2, 2), stroke=2.5)
    iron(p, blob_d([(18, 58), (30, 20), (70, 6), (108, 20), (114, 54), (92, 62), (64, 56), (36, 66)]), sd=(6, 6))
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (64, 34), (130, 170))

    p = Part(120, 150)
    skin(p, prof(60, [(20, 26, 28), (60, 30, 30), (110, 24, 24), (128, 20, 20)]), sd=(8, 8))
    iron(p, prof(60, [(58, 32, 34), (90, 30, 32), (124, 26, 28)], cap_top=4, cap_bot=4), sd=(6, 6))
    for d in spikes(28, 64, 30, 120, 3, 18):
        iron(p, d, sd=(2, 2), hd=(1, 1), stroke=2.5)
    lava(p, [(56, 74), (64, 92), (58, 110)], 3)
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (60, 22), (120, 150))

    # open clawed hand, palm up, fingers pointing forward (drawn hanging down)
    p = Part(140, 110)
    # fingers curl up at the front, claws upward; thumb rises behind the ball
    for x, y0, h in [(26, 60, 44), (44, 66, 40)]:
        skin(p, prof(x, [(y0 - h + 14, 9, 9), (y0 - h / 2, 10, 10), (y0, 11, 11)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
        p.shape(horn_d(0, 0, [(x, y0 - h + 8, 7), (x - 3, y0 - h - 4, 4), (x - 8, y0 - h - 14, 1)]), BONE, BONE_S, None, sd=(2, 2), stroke=2.5)
    skin(p, blob_d([(20, 64), (40, 56), (80, 54), (118, 52), (126, 70), (116, 88), (74, 94), (34, 90), (16, 78)]), sd=(6, 6))
    skin(p, prof(98, [(26, 9, 9), (40, 10, 10), (56, 12, 12)]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.shape(horn_d(0, 0, [(98, 22, 7), (100, 10, 4), (106, 2, 1)]), BONE, BONE_S, None, sd=(2, 2), stroke=2.5)
    p.line('M36,80 Q70,86 104,78', SKS, 3)
    p.save(C + 'hand_open'); P['hand_f'] = (C + 'hand_open', (116, 72), (140, 110))

    p = Part(110, 110)
    skin(p, blob_d([(26, 16), (80, 12), (96, 48), (86, 86), (52, 98), (20, 84), (14, 44)]), sd=(7, 7))
    for y in (50, 68, 84):
        p.line(f'M22,{y} Q40,{y+4} 56,{y}', OUTL, 2.5)
    for x in (24, 42, 60):
        p.shape(poly_d([(x - 6, 92), (x + 6, 92), (x, 106)]), BONE, BONE_S, None, sd=(2, 2), stroke=2)
    p.save(C + 'fist'); P['hand_b'] = (C + 'fist', (56, 20), (110, 110))

    # ---- goat legs: charred fur, reverse knee, cloven hooves
    p = Part(120, 130)
    skin(p, prof(60, [(24, 36, 38), (60, 34, 34), (96, 26, 26), (112, 22, 22)]), sd=(9, 9))
    p.line('M40,50 Q52,76 46,100', SKS, 3)
    lava(p, [(74, 40), (80, 70), (72, 96)], 3)
    p.save(C + 'thigh'); P['thigh'] = (C + 'thigh', (60, 30), (120, 130))
    p = Part(100, 120)
    fur = blob_d([(26, 10), (50, 2), (76, 12), (74, 40), (80, 52, 'c'), (68, 60), (68, 90), (74, 104, 'c'), (60, 106), (50, 116), (38, 104), (26, 108, 'c'), (32, 86), (30, 60), (20, 50, 'c'), (28, 38)])
    p.shape(fur, FUR, FURS, FURH, sd=(7, 7))
    p.line('M40,30 q6,10 0,22', FURH, 2.5); p.line('M58,60 q6,10 0,22', FURH, 2.5)
    p.save(C + 'shin'); P['shin'] = (C + 'shin', (50, 16), (100, 120))
    p = Part(110, 120)
    p.shape(blob_d([(52, 8), (76, 12), (70, 60), (50, 84), (34, 78), (42, 40)]), FUR, FURS, FURH, sd=(6, 6))
    p.shape(blob_d([(14, 110, 'c'), (20, 80), (46, 68), (72, 78), (82, 110, 'c')]), '#2a1f3a', '#1b1424', '#4a4250', sd=(5, 5), hd=(3, 3))
    p.line('M46,84 L44,110', FURH, 2.5)
    p.save(C + 'hoof'); P['foot'] = (C + 'hoof', (62, 16), (110, 120))

    # ---- wing: membrane of blood red between charred bones
    p = Part(400, 340)
    mem = blob_d([(30, 300, 'c'), (90, 150), (170, 40), (250, 10, 'c'), (300, 60), (390, 120, 'c'), (330, 150), (350, 200, 'c'), (290, 200), (300, 260, 'c'), (230, 240), (220, 300, 'c'), (150, 280), (100, 330, 'c')])
    p.shape(mem, BLOOD, BLOOD_S, BLOOD_H, sd=(14, 14), hd=(5, 5))
    for d in ['M40,296 Q150,150 250,12', 'M250,12 Q330,60 388,120', 'M150,140 Q260,140 348,198', 'M120,190 Q220,200 298,258', 'M90,240 Q170,260 220,298']:
        p.line(d, OUTL, 12); p.line(d, IRONH, 6)
    p.fill(circle_d(250, 12, 9), BONE, stroke=OUTL, width=2.5)
    p.save(C + 'wing'); P['wing'] = (C + 'wing', (40, 300), (400, 340))

    # ---- tail with a flame tip
    p = Part(80, 200)
    skin(p, prof(40, [(14, 18, 18), (70, 14, 14), (130, 10, 10), (180, 6, 6)]), sd=(6, 6), hd=(3, 3))
    p.save(C + 'tail'); P['tail'] = (C + 'tail', (40, 14), (80, 200))
    p = Part(120, 160)
    flames(p, [(60, 140, 70, 130, -10), (40, 140, 40, 80, -20), (82, 145, 40, 70, 10)])
    p.save(C + 'tail_flame'); P['tail_flame'] = (C + 'tail_flame', (60, 140), (120, 160))

    # ---- the fireball held in the hand (also the thrown projectile's look)
    p = Part(110, 110)
    g = p.radial([(0, '#fff4e0', 1), (0.25, FIRE1, 1), (0.6, FIRE2, 0.9), (1, FIRE3, 0)], 55, 55, 54)
    p.fill(circle_d(55, 55, 54), g)
    p.fill(flame_d(58, 78, 60, 70, 8), FIRE2, stroke=OUTL, width=2.5)
    p.fill(circle_d(55, 62, 26), p.radial([(0, '#fff4e0', 1), (0.5, FIRE1, 1), (1, FIRE2, 1)], 48, 56, 28), stroke=OUTL, width=2.5)
    p.fill(ellipse_d(46, 54, 8, 6), '#fff4e0', opacity=0.9)
    p.save(C + 'ball'); P['ball'] = (C + 'ball', (55, 62), (110, 110))
    return P

J = dict(pelvis=(0.15, 1.95), chest=(0.1, 2.6), neck=(-0.1, 3.7), head=(-0.2, 3.8), head_top=(-0.25, 4.5),
         shoulder_f=(-0.3, 3.45), elbow_f=(-0.45, 2.62), wrist_f=(-0.9, 2.3), hand_f=(-1.15, 2.3),
         shoulder_b=(0.6, 3.5), elbow_b=(0.75, 2.72), wrist_b=(0.7, 2.0), hand_b=(0.7, 1.7),
         hip_f=(0.0, 1.9), knee_f=(-0.35, 1.3), ankle_f=(0.05, 0.72), toe_f=(-0.05, 0.05),
         hip_b=(0.4, 1.95), knee_b=(0.15, 1.35), ankle_b=(0.55, 0.74), toe_b=(0.45, 0.05))

def rig(P):
    r = hum.build('boss_blazing_abyss', J)
    r.bones[0]['scale'] = 0.82
    r.bone('wing_b', 'chest', 0.75, 3.3, angle=30, length=1.5)
    r.bone('wing_f', 'chest', 0.55, 3.25, angle=30, length=1.5)
    r.bone('tail', 'hip', 0.5, 1.75, angle=-40, length=0.9)
    r.bone('tail2', 'tail', 0.5 + 0.95 * math.cos(math.radians(-40)), 1.75 + 0.95 * math.sin(math.radians(-40)), angle=10, length=0.4)
    r.bone('mane', 'head', 0.0, 3.95, angle=90, length=0.4)
    r.bone('ball', 'hand_f', -1.13, 2.62, angle=0, length=0.3)
    w = P['wing']
    r.slot('wing_b', 'wing_b', w[0], at=(0.75, 3.3), pivot=w[1], size=w[2], rot=-8, scale=0.72, color='8c7c8cff')
    t = P['tail']
    r.slot('tail_flame', 'tail2', P['tail_flame'][0], at=r.bmap['tail2']and apply(r.bmap['tail2']['world'], 0.35, 0), pivot=P['tail_flame'][1], size=P['tail_flame'][2], rot=-60)
    r.slot('tail', 'tail', t[0], at=(0.5, 1.75), pivot=t[1], size=t[2], rot=r.bmap['tail']['wa'] + 90)
    hum.limbs_slots(r, J, P, 'b', 'arm', along=True)
    hum.limbs_slots(r, J, P, 'b', 'leg', along=True)
    r.slot('wing_f', 'wing_f', w[0], at=(0.55, 3.25), pivot=w[1], size=w[2], rot=4, scale=0.8)
    r.slot('pelvis', 'hip', P['pelvis'][0], at=J['pelvis'], pivot=P['pelvis'][1], size=P['pelvis'][2])
    r.slot('belly', 'torso', P['belly'][0], at=(0.12, 2.05), pivot=P['belly'][1], size=P['belly'][2])
    hum.limbs_slots(r, J, P, 'f', 'leg', along=True)
    r.slot('chest', 'chest', P['chest'][0], at=J['chest'], pivot=P['chest'][1], size=P['chest'][2])
    r.slot('mane', 'mane', P['mane'][0], at=(0.0, 3.95), pivot=P['mane'][1], size=P['mane'][2])
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2])
    hum.limbs_slots(r, J, P, 'f', 'arm', along=True, skip=('hand',))
    hp = P['hand_f']
    r.slot('hand_f', 'hand_f', hp[0], at=J['wrist_f'], pivot=hp[1], size=hp[2], rot=0)
    r.slot('ball', 'ball', P['ball'][0], at=(-1.13, 2.62), pivot=P['ball'][1], size=P['ball'][2])
    return r

def secondary(a, D=None, amp=1.0, wing=6, wing_base=0, cycles=1):
    D = D or a.duration
    n = 8
    per = D / cycles
    hum.wave(a, 'tail', 'rotate', lambda ph: amp * 8 * math.sin(TAU * ph), D=per, cycles=cycles)
    hum.wave(a, 'tail2', 'rotate', lambda ph: amp * 14 * math.sin(TAU * ph - 1), D=per, cycles=cycles)
    hum.wave(a, 'mane', 'scale', lambda ph: (1 + 0.05 * math.sin(TAU * 2 * ph), 1 + 0.1 * math.sin(TAU * 2 * ph + 1)), D=per, cycles=cycles)
    if wing is not None:
        hum.wave(a, 'wing_f', 'rotate', lambda ph: wing_base + wing * math.sin(TAU * ph), D=per, cycles=cycles)
        hum.wave(a, 'wing_b', 'rotate', lambda ph: wing_base + wing * math.sin(TAU * ph + 0.5), D=per, cycles=cycles)

def anims(r):
    a = r.anim('stand', 1.4)
    hum.breathe(a, chest=2, head=-2.5, arm=3, hip_y=0, legs=False)
    hum.legs(a, J, [0, 0.7, 1.4], [(0, 0), (0, -0.06), (0, 0)])
    secondary(a)

    a = r.anim('move', 1.0)
    hum.walk(a, thigh=24, knee=40, arm=14, bob=0.08, lean=6)
    secondary(a, wing=4, cycles=2)

    # appear: rises from a crouch with folded wings, spreads them and roars
    a = r.anim('appear', 1.8)
    T = [0, 0.6, 1.0, 1.3, 1.55, 1.8]
    hum.poses(a, T, {
        'torso': [30, 26, -6, -10, -6, 0], 'chest': [26, 22, -10, -14, -8, 0], 'head': [30, 28, -20, -28, -18, 0],
        'upper_arm_f': [20, 16, -50, -70, -40, 0], 'lower_arm_f': [30, 30, 10, 0, 10, 0],
        'upper_arm_b': [10, 8, 60, 70, 40, 0], 'lower_arm_b': [-10, -10, -30, -40, -20, 0],
        'wing_f': [-40, -36, 20, 28, 16, 0], 'wing_b': [-40, -36, 24, 32, 18, 0],
        'tail': [-20, -18, 10, 14, 6, 0], 'tail2': [-20, -20, 20, 24, 10, 0],
        'mane.s': [(0.3, 0.3), (0.4, 0.4), (1.1, 1.3), (1.2, 1.45), (1.1, 1.2), (1, 1)],
    })
    hum.legs(a, J, T, [(0.1, -0.55), (0.1, -0.5), (0, 0), (0, 0.02), (0, 0), (0, 0)])

    # atk 1: winds the fireball back and hurls it forward ("atk1" at the release)
    a = r.anim('atk 1', 1.3)
    T = [0, 0.42, 0.56, 0.7, 1.0, 1.3]
    hum.poses(a, T, {
        'torso': [0, -8, 10, 14, 8, 0], 'chest': [0, -14, 16, 20, 12, 0], 'head': [0, 6, -10, -12, -6, 0],
        'upper_arm_f': [0, 110, -95, -80, -45, 0], 'lower_arm_f': [0, 30, 42, 36, 20, 0], 'hand_f': [0, 20, -10, -20, -10, 0],
        'upper_arm_b': [0, -40, 30, 40, 20, 0], 'lower_arm_b': [0, -30, -20, -20, -10, 0],
        'wing_f': [0, 16, -10, -14, -6, 0], 'wing_b': [0, 18, -8, -12, -6, 0],
        'tail': [0, 10, -10, -14, -6, 0], 'tail2': [0, 16, -20, -24, -10, 0],
        'mane.s': [(1, 1), (1.05, 1.2), (1.1, 1.35), (1.05, 1.2), (1, 1.05), (1, 1)],
    })
    hum.legs(a, J, T, [(0, 0), (0.12, -0.06), (-0.14, -0.1), (-0.18, -0.12), (-0.1, -0.06), (0, 0)],
             ff=[(0, 0), (0.05, 0.05), (-0.3, 0), (-0.3, 0), (-0.3, 0), (0, 0)])
    a.event(0.56, 'atk1')

    # atk 3: the charge - head down, horns first, wings swept back
    a = r.anim('atk 3', 1.6)
    T = [0, 0.2, 1.35, 1.6]
    hum.poses(a, T, {
        'torso': [0, 24, 24, 0], 'chest': [0, 18, 18, 0], 'head': [0, 14, 14, 0],
        'upper_arm_f': [0, 50, 50, 0], 'lower_arm_f': [0, -30, -30, 0],
        'upper_arm_b': [0, 60, 60, 0], 'lower_arm_b': [0, -30, -30, 0],
        'wing_f': [0, -30, -30, 0], 'wing_b': [0, -26, -26, 0],
        'mane.s': [(1, 1), (1.3, 0.8), (1.3, 0.8), (1, 1)],
    })
    hum.walk(a, thigh=34, knee=60, bob=0.1, arms=False, body=False, D=0.38, t0=0.2, cycles=3, pre=0.0, post=1.6)
    hum.wave(a, 'tail', 'rotate', lambda ph: 20 + 8 * math.sin(TAU * ph), D=0.38, t0=0.2, cycles=3, pre=0.0, post=1.6)
    hum.wave(a, 'tail2', 'rotate', lambda ph: 20 + 12 * math.sin(TAU * ph - 1), D=0.38, t0=0.2, cycles=3, pre=0.0, post=1.6)
    return r

TAU = 2 * math.pi
if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/abyss_sheet.png', per_anim=5, scale=0.45, cell=(300, 300))
