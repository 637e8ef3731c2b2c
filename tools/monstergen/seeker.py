from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/boss_blood_seeker/'
PALE, PALES, PALEH = '#e4d6d0', '#a8909c', '#fff4ee'       # bloodless skin, tint of bone/ash
COAT, COATS, COATH = BLOOD, BLOOD_S, BLOOD_H
VEST, VESTS, VESTH = VIOLET_S, INK, VIOLET
HAIR, HAIRS, HAIRH = STEEL, STEEL_S, STEEL_H
BOOT, BOOTS, BOOTH = '#3a2a3e', OUTL, '#5e4a62'

def coat(p, d, sd=(8, 8), hd=(4, 4), stroke=3):
    p.shape(d, COAT, COATS, COATH, sd=sd, hd=hd, stroke=stroke)

def vest(p, d, sd=(6, 6), hd=(3, 3), stroke=3):
    p.shape(d, VEST, VESTS, VESTH, sd=sd, hd=hd, stroke=stroke)

def gold_line(p, d, w=4):
    p.line(d, GOLD_S, w + 2); p.line(d, GOLD, w - 1)

def parts():
    P = {}
    # hair streaming back, behind the head
    p = Part(200, 170)
    p.shape(blob_d([(60, 40), (100, 14), (150, 20), (196, 60, 'c'), (160, 64), (190, 100, 'c'), (150, 96), (176, 140, 'c'), (130, 120), (120, 160, 'c'), (96, 120), (70, 100)]), HAIR, HAIRS, HAIRH, sd=(8, 8), hd=(3, 3))
    for d in ['M100,40 Q140,50 180,64', 'M96,70 Q140,86 172,128', 'M90,92 Q110,120 118,150']:
        p.line(d, HAIRS, 2.5)
    p.save(C + 'hair'); P['hair'] = (C + 'hair', (84, 110), (200, 170))

    # gaunt face looking left
    p = Part(130, 150)
    p.shape(blob_d([(40, 40), (76, 22), (108, 34), (116, 70), (104, 110), (80, 136), (54, 140), (36, 126), (28, 104), (20, 90, 'c'), (30, 80), (28, 62)]), PALE, PALES, PALEH, sd=(8, 8), hd=(3, 3))
    # pointed ear
    p.shape(blob_d([(90, 74), (122, 52, 'c'), (108, 98)]), PALE, PALES, PALEH, sd=(4, 4), hd=(2, 2), stroke=2.5)
    p.line('M96,80 Q106,72 112,62', PALES, 2)
    # sunken cheek, brow and eye
    p.line('M40,104 Q56,96 66,110', PALES, 3)
    p.line('M28,64 Q48,56 66,64', OUTL, 3.5)
    g = p.radial([(0, '#ff6070', 1), (0.5, BLOOD, 0.6), (1, BLOOD, 0)], 46, 74, 18)
    p.fill(ellipse_d(46, 74, 18, 12), g)
    p.fill(blob_d([(34, 74, 'c'), (46, 69), (58, 72, 'c'), (46, 78)]), '#ff3b5c', stroke=OUTL, width=2)
    p.fill(circle_d(46, 73.5, 2), PARCH)
    # mouth with fangs
    p.line('M28,112 Q40,116 50,112', OUTL, 2.5)
    p.shape(poly_d([(33, 113), (38, 113), (35, 123)]), PARCH, BONE_S, None, sd=(1, 1), stroke=1.8)
    # slicked hair on the skull
    p.shape(blob_d([(30, 50), (56, 20), (100, 14), (126, 40), (118, 70, 'c'), (100, 50), (76, 44), (52, 52), (36, 60, 'c')]), HAIR, HAIRS, HAIRH, sd=(5, 5), hd=(2, 2))
    p.line('M50,36 Q80,26 112,40', HAIRS, 2)
    p.save(C + 'head'); P['head'] = (C + 'head', (70, 138), (130, 150))

    # chest: coat with a tall stiff collar, violet waistcoat and white cravat
    p = Part(170, 200)
    coat(p, blob_d([(44, 50), (86, 36), (132, 42), (152, 80), (146, 140), (130, 196, 'c'), (40, 196, 'c'), (28, 130), (30, 80)]), sd=(10, 10))
    vest(p, blob_d([(44, 62, 'c'), (86, 58), (92, 120), (86, 196, 'c'), (46, 196, 'c'), (36, 120)]))
    p.shape(blob_d([(52, 50), (80, 50), (84, 82), (68, 102, 'c'), (52, 84)]), PARCH, BONE_S, '#ffffff', sd=(4, 4), hd=(2, 2), stroke=2.5)
    p.shape(circle_d(68, 84, 7), BLOOD, BLOOD_S, BLOOD_H, sd=(2, 2), hd=(1, 1), stroke=2)
    for y in (124, 150, 176):
        p.shape(circle_d(78, y, 5), GOLD, GOLD_S, GOLD_H, sd=(2, 2), hd=(1, 1), stroke=2)
    # lapel edge
    gold_line(p, 'M92,60 Q98,130 90,196', 3.5)
    # collar standing up behind the head
    coat(p, blob_d([(70, 50, 'c'), (100, 6), (150, 0, 'c'), (140, 40), (150, 70, 'c'), (116, 60)]), sd=(6, 6), hd=(3, 3))
    vest(p, blob_d([(84, 48, 'c'), (108, 14), (140, 8, 'c'), (132, 38), (112, 54)]), sd=(4, 4), hd=(2, 2), stroke=2)
    gold_line(p, 'M72,50 Q96,10 148,2', 3)
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (86, 196), (170, 200))

    # belly: waistcoat, belt with a gold buckle
    p = Part(140, 90)
    coat(p, blob_d([(22, 8, 'c'), (118, 8, 'c'), (124, 60), (116, 86, 'c'), (24, 86, 'c'), (16, 60)]))
    vest(p, blob_d([(32, 8, 'c'), (86, 8, 'c'), (90, 86, 'c'), (30, 86, 'c')]))
    p.shape(rrect_d(14, 52, 112, 20, 5), LEATHER, LEATHER_S, LEATHER_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.shape(rrect_d(44, 48, 26, 28, 5), GOLD, GOLD_S, GOLD_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(rrect_d(51, 56, 12, 12, 2), LEATHER_S)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (70, 86), (140, 90))

    # coat skirt pieces: the long tails hanging from the hips
    p = Part(150, 240)
    coat(p, blob_d([(22, 10, 'c'), (120, 10, 'c'), (136, 120), (146, 226, 'c'), (104, 210), (70, 232, 'c'), (44, 150), (30, 80)]), sd=(10, 8))
    p.line('M60,40 Q70,140 72,226', COATS, 3)
    gold_line(p, 'M146,226 L104,210 L70,232', 3.5)
    p.save(C + 'coat_tail'); P['coat_tail'] = (C + 'coat_tail', (70, 14), (150, 240))
    p = Part(140, 100)
    coat(p, blob_d([(16, 12, 'c'), (124, 12, 'c'), (130, 60), (100, 92, 'c'), (70, 78), (40, 92, 'c'), (10, 60)]), sd=(7, 7))
    gold_line(p, 'M10,60 L40,92 L70,78 L100,92 L130,60', 3)
    p.save(C + 'pelvis'); P['pelvis'] = (C + 'pelvis', (70, 20), (140, 100))

    # arms
    p = Part(90, 110)
    coat(p, prof(45, [(22, 28, 28), (60, 24, 24), (90, 20, 20)]), sd=(7, 7))
    coat(p, blob_d([(12, 30), (30, 6), (64, 4), (82, 26), (74, 46), (44, 40), (18, 48)]), sd=(5, 5), hd=(3, 3))
    gold_line(p, 'M14,44 Q44,36 76,44', 3)
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (45, 22), (90, 110))
    p = Part(90, 110)
    coat(p, prof(45, [(14, 20, 20), (50, 18, 18), (76, 22, 22)]), sd=(6, 6))
    vest(p, prof(45, [(74, 24, 24), (94, 26, 26)], cap_top=4, cap_bot=6), sd=(4, 4))
    gold_line(p, 'M20,74 Q45,70 70,74', 3)
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (45, 14), (90, 110))
    # clawed pale hand, claws hanging down
    p = Part(80, 120)
    p.shape(blob_d([(24, 10), (56, 10), (64, 40), (58, 64), (24, 66), (16, 40)]), PALE, PALES, PALEH, sd=(5, 5), hd=(2, 2))
    for x in (24, 38, 52):
        p.shape(horn_d(0, 0, [(x, 58, 6), (x - 2, 86, 4), (x - 8, 112, 1)]), '#3a2a3e', OUTL, '#5e4a62', sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.shape(horn_d(0, 0, [(62, 40, 5), (68, 60, 3), (64, 78, 1)]), '#3a2a3e', OUTL, '#5e4a62', sd=(1, 1), stroke=2.5)
    p.save(C + 'hand'); P['hand'] = (C + 'hand', (40, 14), (80, 120))
    # grip hand for the scythe (fist)
    p = Part(64, 64)
    p.shape(blob_d([(16, 8), (46, 8), (54, 32), (46, 54), (18, 56), (10, 32)]), PALE, PALES, PALEH, sd=(4, 4), hd=(2, 2))
    for y in (28, 39, 49):
        p.line(f'M13,{y} Q24,{y+3} 34,{y}', PALES, 2.2)
    p.save(C + 'fist'); P['fist'] = (C + 'fist', (32, 12), (64, 64))

    # legs: violet trousers and tall pointed boots
    p = Part(80, 100)
    vest(p, prof(40, [(14, 28, 28), (50, 24, 22), (86, 18, 18)]), sd=(6, 6))
    p.line('M34,30 Q38,60 36,86', VESTH, 2)
    p.save(C + 'thigh'); P['thigh'] = (C + 'thigh', (40, 14), (80, 100))
    p = Part(80, 100)
    p.shape(prof(40, [(10, 20, 22), (50, 18, 18), (84, 16, 16)], cap_top=6), BOOT, BOOTS, BOOTH, sd=(5, 5), hd=(2, 2))
    p.shape(blob_d([(12, 6, 'c'), (68, 2, 'c'), (64, 26), (16, 28)]), BOOT, BOOTS, BOOTH, sd=(3, 3), hd=(2, 2), stroke=2.5)
    gold_line(p, 'M16,24 Q40,18 64,24', 3)
    p.save(C + 'shin'); P['shin'] = (C + 'shin', (40, 14), (80, 100))
    p = Part(100, 50)
    p.shape(blob_d([(50, 4), (76, 6), (80, 36), (74, 44, 'c'), (6, 44, 'c'), (10, 34), (30, 24)]), BOOT, BOOTS, BOOTH, sd=(4, 4), hd=(2, 2))
    p.fill(rrect_d(62, 38, 14, 8, 2), GOLD_S, stroke=OUTL, width=1.5)
    p.save(C + 'foot'); P['foot'] = (C + 'foot', (64, 10), (100, 50))

    # the blood scythe: dark shaft, crimson-steel blade curving forward
    p = Part(230, 420)
    p.shape(rrect_d(146, 40, 16, 370, 8), '#4a3540', OUTL, '#6e5660', sd=(5, 0), hd=(3, 0))
    for y in (200, 236, 272):
        p.shape(rrect_d(142, y, 24, 14, 4), GOLD, GOLD_S, GOLD_H, sd=(2, 2), hd=(1, 1), stroke=2)
    blade = blob_d([(150, 40, 'c'), (110, 16), (60, 22), (20, 52), (6, 100, 'c'), (40, 70), (84, 58), (124, 66), (150, 76, 'c')])
    p.shape(blade, STEEL, STEEL_S, STEEL_H, sd=(6, 8), hd=(3, 3))
    p.fill(blob_d([(146, 64, 'c'), (110, 56), (70, 56), (30, 72), (12, 92, 'c'), (44, 76), (88, 68), (128, 72)]), BLOOD, opacity=0.9)
    p.line('M12,92 Q44,72 88,66 Q128,68 146,72', OUTL, 2)
    p.shape(blob_d([(138, 28), (170, 22, 'c'), (176, 56), (164, 84), (138, 80)]), BLOOD, BLOOD_S, BLOOD_H, sd=(4, 4), hd=(2, 2))
    p.shape(circle_d(156, 52, 9), '#ff3b5c', BLOOD_S, '#ffb0bc', sd=(2, 2), hd=(2, 2), stroke=2)
    p.shape(blob_d([(146, 404, 'c'), (162, 404, 'c'), (154, 418, 'c')]), GOLD, GOLD_S, None, sd=(2, 2), stroke=2)
    p.save(C + 'scythe'); P['scythe'] = (C + 'scythe', (154, 300), (230, 420))
    return P

J = dict(pelvis=(0.05, 1.75), chest=(0.05, 2.35), neck=(-0.05, 3.3), head=(-0.1, 3.36), head_top=(-0.12, 3.9),
         shoulder_f=(-0.1, 3.12), elbow_f=(-0.22, 2.5), wrist_f=(-0.5, 2.12), hand_f=(-0.62, 2.05),
         shoulder_b=(0.25, 3.15), elbow_b=(0.35, 2.5), wrist_b=(0.3, 1.9), hand_b=(0.3, 1.7),
         hip_f=(-0.05, 1.68), knee_f=(-0.15, 0.95), ankle_f=(-0.12, 0.18), toe_f=(-0.45, 0.05),
         hip_b=(0.18, 1.7), knee_b=(0.25, 0.95), ankle_b=(0.3, 0.18), toe_b=(-0.03, 0.05))

def rig(P):
    r = hum.build('boss_blood_seeker', J)
    r.bone('coat_b', 'hip', 0.2, 1.7, angle=-80, length=1.2)
    r.bone('hair', 'head', 0.0, 3.62, angle=180 - 20, length=0.6)
    r.bone('scythe', 'hand_f', -0.56, 2.1, angle=90, length=1.5)
    r.slot('coat_b', 'coat_b', P['coat_tail'][0], at=(0.2, 1.7), pivot=P['coat_tail'][1], size=P['coat_tail'][2], rot=12, scale=0.84, color='c8b8c4ff')
    r.slot('hair', 'hair', P['hair'][0], at=(-0.02, 3.56), pivot=P['hair'][1], size=P['hair'][2], scale=0.86)
    hum.limbs_slots(r, J, P, 'b', 'arm', along=True)
    hum.limbs_slots(r, J, P, 'b', 'leg', along=True)
    r.slot('pelvis', 'hip', P['pelvis'][0], at=J['pelvis'], pivot=P['pelvis'][1], size=P['pelvis'][2])
    r.slot('belly', 'torso', P['belly'][0], at=(0.05, 1.8), pivot=P['belly'][1], size=P['belly'][2])
    hum.limbs_slots(r, J, P, 'f', 'leg', along=True)
    r.slot('chest', 'chest', P['chest'][0], at=J['chest'], pivot=P['chest'][1], size=P['chest'][2])
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2], scale=0.86)
    r.slot('scythe', 'scythe', P['scythe'][0], at=(-0.56, 2.1), pivot=P['scythe'][1], size=P['scythe'][2], rot=6, scale=0.85)
    hum.limbs_slots(r, J, P, 'f', 'arm', along=True, skip=('hand',))
    r.slot('hand_f', 'hand_f', P['fist'][0], at=J['wrist_f'], pivot=P['fist'][1], size=P['fist'][2], rot=r.bmap['hand_f']['wa'] + 90)
    return r

def anims(r):
    a = r.anim('stand', 1.6)
    hum.breathe(a, chest=1.5, head=-2, arm=2, hip_y=0, legs=False)
    hum.legs(a, J, [0, 0.8, 1.6], [(0, 0), (0, -0.04), (0, 0)])
    hum.wave(a, 'coat_b', 'rotate', lambda ph: 3 * math.sin(TAU * ph))
    hum.wave(a, 'hair', 'rotate', lambda ph: 4 * math.sin(TAU * ph - 0.5))
    hum.wave(a, 'scythe', 'rotate', lambda ph: 1.5 * math.sin(TAU * ph))

    a = r.anim('move', 1.0)
    hum.walk(a, thigh=24, knee=40, arm=10, forearm=-6, bob=0.05, lean=3)
    del a.bones['upper_arm_f']; del a.bones['lower_arm_f']
    hum.wave(a, 'upper_arm_f', 'rotate', lambda ph: 4 * math.sin(TAU * ph), D=0.5, cycles=2)
    hum.wave(a, 'coat_b', 'rotate', lambda ph: 8 + 5 * math.sin(TAU * 2 * ph))
    hum.wave(a, 'hair', 'rotate', lambda ph: -4 + 4 * math.sin(TAU * 2 * ph))

    # atk 1: the scythe is raised behind the head and reaped down in front
    a = r.anim('atk 1', 1.2)
    T = [0, 0.38, 0.52, 0.62, 0.9, 1.2]
    hum.poses(a, T, {
        'torso': [0, -6, 14, 18, 10, 0], 'chest': [0, -10, 16, 20, 10, 0], 'head': [0, 6, -8, -12, -6, 0],
        'upper_arm_f': [0, -150, -95, -50, -40, 0], 'lower_arm_f': [0, -20, 10, 20, 10, 0],
        'scythe': [0, 100, 165, 140, 130, 0],
        'upper_arm_b': [0, 30, -30, -40, -20, 0], 'lower_arm_b': [0, -40, -20, -10, -10, 0],
        'coat_b': [0, -6, 14, 20, 10, 0], 'hair': [0, 6, -6, -10, -4, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.08, 0), (-0.2, -0.12), (-0.24, -0.14), (-0.16, -0.1), (0, 0)],
             ff=[(0, 0), (0, 0), (-0.35, 0), (-0.35, 0), (-0.35, 0), (0, 0)])

    # atk 2: blood rite - the claw is raised, the scythe planted, power wells up
    a = r.anim('atk 2', 1.5)
    T = [0, 0.3, 0.5, 0.7, 0.9, 1.1, 1.5]
    hum.poses(a, T, {
        'torso': [0, -8, -10, -8, -10, -8, 0], 'chest': [0, -10, -14, -12, -14, -12, 0], 'head': [0, -16, -20, -18, -20, -16, 0],
        'upper_arm_b': [0, -150, -165, -160, -165, -150, 0], 'lower_arm_b': [0, -30, -20, -26, -20, -30, 0], 'hand_b': [0, -20, -30, -20, -30, -20, 0],
        'upper_arm_f': [0, -20, -24, -22, -24, -20, 0], 'scythe': [0, 16, 18, 16, 18, 16, 0],
        'coat_b': [0, 14, 20, 16, 22, 14, 0], 'hair': [0, 14, 20, 14, 20, 12, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.05, -0.08), (0.06, -0.1), (0.05, -0.09), (0.06, -0.1), (0.05, -0.08), (0, 0)],
             fb=[(0, 0), (0.2, 0), (0.2, 0), (0.2, 0), (0.2, 0), (0.2, 0), (0, 0)])

    # atk 3: a lunging claw rake with the free hand
    a = r.anim('atk 3', 1.1)
    T = [0, 0.3, 0.45, 0.55, 0.8, 1.1]
    hum.poses(a, T, {
        'torso': [0, 10, 26, 30, 20, 0], 'chest': [0, 8, 20, 24, 14, 0], 'head': [0, -6, -20, -24, -14, 0],
        'upper_arm_b': [0, 70, -80, -110, -90, 0], 'lower_arm_b': [0, -40, -10, 0, -10, 0], 'hand_b': [0, -20, 10, 20, 10, 0],
        'upper_arm_f': [0, 40, 60, 64, 50, 0], 'scythe': [0, -30, -50, -54, -40, 0],
        'coat_b': [0, 10, 30, 34, 20, 0], 'hair': [0, 4, 16, 20, 10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.1, -0.2), (-0.35, -0.3), (-0.4, -0.32), (-0.3, -0.24), (0, 0)],
             ff=[(0, 0), (0, 0), (-0.7, 0), (-0.7, 0), (-0.6, 0), (0, 0)])
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/seeker_sheet.png', per_anim=5, scale=0.45, cell=(300, 300))
