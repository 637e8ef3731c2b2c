from lib import *
from pal import *
import hum

C = 'characters/boss_stone_golem/'

def crack(p, pts, w=2.5):
    p.line(poly_d(pts, False), OUTL, w)

def glow_line(p, pts, w=5):
    d = poly_d(pts, False)
    p.line(d, POISON, w + 8, opacity=0.25)
    p.line(d, TOXIC, w)
    p.line(d, '#f4ffc8', max(1.5, w - 3))

def moss(p, d, stroke=2.5):
    p.shape(d, MOSS, MOSS_S, MOSS_H, sd=(4, 5), hd=(2, 3), stroke=stroke)

def stone(p, d, sd=(9, 9), hd=(4, 4), stroke=3):
    p.shape(d, ASH, ASH_S, ASH_H, sd=sd, hd=hd, stroke=stroke)

def parts():
    P = {}
    # head: blocky brow, glowing eyes, facing left
    p = Part(120, 110)
    stone(p, blob_d([(16, 44, 'c'), (28, 18), (62, 8), (98, 16), (110, 46), (104, 82), (78, 100), (36, 98), (14, 78)]), sd=(8, 8))
    # jaw block
    stone(p, blob_d([(10, 66, 'c'), (44, 62), (74, 72), (70, 98, 'c'), (34, 102), (14, 90)]), sd=(6, 6), hd=(3, 3))
    # brow ridge
    p.shape(blob_d([(8, 44, 'c'), (40, 34), (74, 38), (80, 50, 'c'), (44, 50), (14, 54)]), ASH_S, INK, ASH, sd=(3, 4), hd=(2, 2), stroke=2.5)
    g = p.radial([(0, POISON, 0.9), (0.45, TOXIC, 0.5), (1, TOXIC, 0)], 34, 56, 26)
    p.fill(ellipse_d(34, 57, 26, 16), g)
    p.fill(blob_d([(20, 56), (34, 52), (46, 56), (34, 61)]), '#f4ffc8', stroke=OUTL, width=2)
    g2 = p.radial([(0, POISON, 0.8), (1, TOXIC, 0)], 64, 58, 18)
    p.fill(ellipse_d(64, 58, 18, 12), g2)
    p.fill(blob_d([(56, 58), (64, 55), (72, 58), (64, 62)]), TOXIC, stroke=OUTL, width=2)
    crack(p, [(24, 84), (40, 80), (52, 86)])
    crack(p, [(92, 30), (84, 46), (90, 60)])
    moss(p, blob_d([(30, 20), (60, 6), (96, 12), (108, 34), (94, 30), (86, 40), (74, 28), (60, 34), (48, 24), (36, 30)]))
    p.save(C + 'head'); P['head'] = (C + 'head', (72, 98), (120, 110))

    # chest: hunched boulder with moss mantle and a glowing core crack
    p = Part(250, 215)
    stone(p, blob_d([(58, 44), (112, 16), (176, 10), (222, 34), (240, 84), (230, 146), (196, 190), (124, 206), (62, 196), (28, 156), (16, 104), (28, 62)]), sd=(14, 14), hd=(6, 6))
    # plates
    stone(p, blob_d([(30, 100, 'c'), (80, 86), (122, 104), (118, 160, 'c'), (74, 178), (36, 156)]), sd=(8, 8), hd=(4, 4), stroke=2.5)
    stone(p, blob_d([(130, 96, 'c'), (190, 80), (226, 104), (218, 150, 'c'), (170, 176), (128, 160)]), sd=(8, 8), hd=(4, 4), stroke=2.5)
    core = p.radial([(0, '#f4ffc8', 1), (0.3, POISON, 0.8), (1, TOXIC, 0)], 172, 128, 44)
    p.fill(circle_d(172, 128, 44), core)
    glow_line(p, [(146, 112), (164, 126), (156, 142), (180, 136), (196, 152)], 5)
    glow_line(p, [(176, 100), (174, 126)], 4)
    crack(p, [(80, 110), (98, 126), (90, 146)])
    crack(p, [(190, 170), (206, 150)])
    moss(p, blob_d([(36, 66), (80, 36), (140, 18), (200, 26), (236, 60), (238, 92), (226, 80), (216, 104), (204, 78), (184, 92), (170, 70), (150, 84), (132, 62), (110, 76), (96, 56), (76, 74), (62, 60), (46, 84)]), stroke=2.5)
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (130, 198), (250, 215))

    # belly: two stacked stones
    p = Part(180, 120)
    stone(p, blob_d([(24, 16, 'c'), (90, 8), (156, 16, 'c'), (162, 64), (150, 110, 'c'), (90, 114), (30, 110, 'c'), (18, 64)]), sd=(10, 10))
    crack(p, [(30, 62), (90, 58), (152, 64)], 3)
    p.line(poly_d([(34, 58), (90, 54), (148, 60)], False), ASH_H, 2)
    glow_line(p, [(84, 72), (92, 88), (86, 104)], 3.5)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (90, 108), (180, 120))

    # pelvis with a hanging moss skirt
    p = Part(200, 110)
    stone(p, blob_d([(14, 24, 'c'), (100, 8), (186, 24, 'c'), (180, 64), (100, 76), (20, 64)]), sd=(8, 8))
    moss(p, blob_d([(20, 50), (100, 60), (180, 50), (176, 78), (160, 70), (150, 96), (136, 74), (118, 104), (104, 78), (86, 100), (72, 76), (54, 94), (42, 70), (26, 82)]))
    p.save(C + 'pelvis'); P['pelvis'] = (C + 'pelvis', (100, 34), (200, 110))

    # upper arm: big shoulder boulder tapering to the elbow
    p = Part(130, 170)
    stone(p, blob_d([(34, 90), (22, 50), (40, 14), (88, 8), (114, 40), (104, 90), (92, 140), (64, 158), (38, 140)]), sd=(10, 10))
    crack(p, [(44, 110), (60, 122), (56, 140)])
    moss(p, blob_d([(24, 44), (44, 12), (90, 6), (116, 36), (112, 56), (100, 46), (92, 62), (78, 44), (62, 58), (50, 42), (36, 58)]))
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (66, 40), (130, 170))

    # forearm widening into a boulder gauntlet
    p = Part(130, 150)
    stone(p, blob_d([(44, 12), (84, 10), (104, 60), (116, 118), (92, 142), (40, 142), (14, 118), (30, 60)]), sd=(10, 10))
    stone(p, blob_d([(14, 100, 'c'), (62, 88), (116, 100, 'c'), (112, 134), (66, 146), (18, 134)]), sd=(7, 7), stroke=2.5)
    glow_line(p, [(50, 40), (62, 62), (54, 80)], 3.5)
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (64, 24), (130, 150))

    # fist: knuckled boulder, knuckles facing forward (left) and down
    p = Part(140, 130)
    stone(p, blob_d([(30, 30), (70, 10), (112, 22), (130, 66), (112, 110), (62, 124), (20, 108), (10, 66)]), sd=(12, 12), hd=(5, 5))
    for cx, cy in [(30, 92), (56, 106), (86, 108)]:
        stone(p, circle_d(cx, cy, 17), sd=(5, 5), hd=(3, 3), stroke=2.5)
    stone(p, blob_d([(18, 52), (34, 40), (52, 52), (44, 70), (24, 70)]), sd=(4, 4), hd=(2, 2), stroke=2.5)
    crack(p, [(92, 40), (104, 60), (96, 76)])
    p.save(C + 'fist'); P['hand'] = (C + 'fist', (70, 26), (140, 130))

    # legs
    p = Part(120, 110)
    stone(p, blob_d([(20, 30), (60, 8), (102, 26), (98, 80), (62, 100), (24, 82)]), sd=(9, 9))
    moss(p, blob_d([(18, 30), (60, 6), (104, 26), (96, 44), (82, 34), (70, 48), (56, 34), (40, 46), (26, 38)]))
    p.save(C + 'thigh'); P['thigh'] = (C + 'thigh', (60, 26), (120, 110))
    p = Part(120, 100)
    stone(p, blob_d([(24, 14), (96, 14), (104, 60), (92, 92), (30, 92), (16, 60)]), sd=(9, 9))
    crack(p, [(40, 40), (54, 56), (48, 70)])
    p.save(C + 'shin'); P['shin'] = (C + 'shin', (60, 20), (120, 100))
    p = Part(160, 80)
    stone(p, blob_d([(40, 12, 'c'), (112, 10), (146, 30), (150, 64, 'c'), (12, 66, 'c'), (14, 42)]), sd=(8, 8))
    for x in (22, 50, 78):
        stone(p, blob_d([(x - 12, 50), (x, 40), (x + 16, 46), (x + 14, 66, 'c'), (x - 14, 66, 'c')]), sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.save(C + 'foot'); P['foot'] = (C + 'foot', (96, 26), (160, 80))
    return P

J = dict(pelvis=(0.1, 1.45), chest=(0.05, 2.2), neck=(-0.3, 3.45), head=(-0.42, 3.5), head_top=(-0.45, 4.2),
         shoulder_f=(-0.55, 3.2), elbow_f=(-0.8, 2.3), wrist_f=(-1.0, 1.42), hand_f=(-1.05, 1.0),
         shoulder_b=(0.55, 3.35), elbow_b=(0.45, 2.4), wrist_b=(0.3, 1.5), hand_b=(0.28, 1.1),
         hip_f=(-0.25, 1.35), knee_f=(-0.45, 0.78), ankle_f=(-0.5, 0.3), toe_f=(-1.1, 0.1),
         hip_b=(0.45, 1.4), knee_b=(0.6, 0.8), ankle_b=(0.62, 0.3), toe_b=(0.0, 0.1))

def rig(P):
    r = hum.build('boss_stone_golem', J)
    hum.limbs_slots(r, J, P, 'b', 'arm')
    hum.limbs_slots(r, J, P, 'b', 'leg')
    r.slot('pelvis', 'hip', P['pelvis'][0], at=J['pelvis'], pivot=P['pelvis'][1], size=P['pelvis'][2])
    r.slot('belly', 'torso', P['belly'][0], at=(0.08, 1.55), pivot=P['belly'][1], size=P['belly'][2])
    hum.limbs_slots(r, J, P, 'f', 'leg')
    r.slot('chest', 'chest', P['chest'][0], at=J['chest'], pivot=P['chest'][1], size=P['chest'][2])
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2])
    hum.limbs_slots(r, J, P, 'f', 'arm')
    return r

def anims(r):
    a = r.anim('stand', 1.6)
    hum.breathe(a, chest=1.5, head=-2, arm=2.5, hip_y=0, legs=False)
    hum.legs(a, J, [0, 0.8, 1.6], [(0, 0), (0, -0.05), (0, 0)])
    a = r.anim('move', 1.2)
    hum.walk(a, thigh=20, knee=34, arm=12, bob=0.08, lean=5)
    a = r.anim('move2', 1.2)
    hum.walk(a, thigh=16, knee=30, arm=8, bob=0.06, lean=2, back=True)

    T = [0, 0.5, 0.85, 1.05, 1.3, 1.6]
    a = r.anim('appear', 1.6)
    hum.poses(a, T, {
        'torso': [25, 22, -4, -8, -6, 0], 'chest': [30, 26, -6, -10, -8, 0], 'head': [20, 20, -18, -24, -20, 0],
        'upper_arm_f': [10, 8, -60, -75, -60, 0], 'lower_arm_f': [-10, -10, -30, -40, -30, 0],
        'upper_arm_b': [10, 8, 50, 62, 50, 0], 'lower_arm_b': [-10, -10, -20, -30, -20, 0],
        'hand_f': [0, 0, -10, -20, -10, 0], 'hand_b': [0, 0, 10, 20, 10, 0],
    })
    hum.legs(a, J, T, [(0.1, -0.5), (0.1, -0.45), (0, 0), (0, 0.0), (0, 0), (0, 0)])

    # atk 1: overhead hammer blow with the near fist
    T = [0, 0.35, 0.5, 0.6, 0.9, 1.3]
    a = r.anim('atk 1', 1.3)
    hum.poses(a, T, {
        'torso': [0, -6, 12, 16, 12, 0], 'chest': [0, -14, 20, 26, 20, 0], 'head': [0, 8, -10, -14, -10, 0],
        'upper_arm_f': [0, -200, -95, -62, -65, 0], 'lower_arm_f': [0, -50, -10, 0, 0, 0], 'hand_f': [0, -20, 0, 10, 5, 0],
        'upper_arm_b': [0, 30, -10, -20, -15, 0], 'lower_arm_b': [0, -20, -10, -10, -10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.06, 0.0), (-0.12, -0.14), (-0.14, -0.18), (-0.1, -0.12), (0, 0)],
             ff=[(0, 0), (0, 0.1), (-0.25, 0), (-0.25, 0), (-0.25, 0), (0, 0)])
    a.event(0.52, 'atk1_skill1')

    # atk 2: shoulder-first charge
    a = r.anim('atk 2', 1.4)
    T = [0, 0.15, 1.2, 1.4]
    hum.poses(a, T, {
        'torso': [0, 22, 22, 0], 'chest': [0, 20, 20, 0], 'head': [0, -30, -30, 0],
        'upper_arm_f': [0, -40, -40, 0], 'lower_arm_f': [0, -70, -70, 0], 'hand_f': [0, -20, -20, 0],
        'upper_arm_b': [0, 35, 35, 0], 'lower_arm_b': [0, -40, -40, 0],
    })
    hum.walk(a, thigh=32, knee=60, bob=0.1, arms=False, body=False, D=0.5, t0=0.18, cycles=2, pre=0.0, post=1.4)
    a.event(0.15, 'atk2_tocbien')

    # atk 3: crouch, leap (the game lifts the boss 2 units), slam down with both fists
    a = r.anim('atk 3', 1.7)
    T = [0, 0.28, 0.45, 0.8, 0.95, 1.07, 1.3, 1.7]
    hum.poses(a, T, {
        'torso': [0, 18, -8, -10, 10, 24, 20, 0], 'chest': [0, 20, -10, -14, 14, 30, 24, 0], 'head': [0, -10, 10, 14, -6, -14, -12, 0],
        'upper_arm_f': [0, 40, -170, -200, -120, -40, -45, 0], 'lower_arm_f': [0, -20, -30, -40, -10, 0, 0, 0],
        'upper_arm_b': [0, 40, -150, -185, -110, -30, -35, 0], 'lower_arm_b': [0, -20, -30, -40, -10, 0, 0, 0],
        'hand_f': [0, 0, -10, -20, 0, 10, 10, 0], 'hand_b': [0, 0, -10, -20, 0, 10, 10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.05, -0.38), (0, 0.0), (0, 0.05), (0, 0.0), (-0.05, -0.36), (-0.05, -0.3), (0, 0)],
             ff=[(0, 0), (0, 0), (0.1, -0.05), (0.15, 0.45), (0.05, 0.2), (0, 0), (0, 0), (0, 0)],
             fb=[(0, 0), (0, 0), (0.1, -0.1), (0.0, 0.5), (0, 0.25), (0, 0), (0, 0), (0, 0)],
             rf=[0, 0, 20, 30, 10, 0, 0, 0], rb=[0, 0, 30, 30, 10, 0, 0, 0])
    a.event(0.3, 'atk3_nhay')
    a.event(0.87, 'atk3_xuong')

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/golem_sheet.png', per_anim=5, scale=0.45, cell=(300, 300))
