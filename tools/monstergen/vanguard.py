from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/boss_hell_vanguard/'
AR, ARS, ARH = ASH, ASH_S, ASH_H                     # blackened iron plate
TRIM, TRIMS, TRIMH = BLOOD, BLOOD_S, BLOOD_H

def plate(p, d, sd=(7, 7), hd=(3, 3), stroke=3, sheen=True):
    p.shape(d, AR, ARS, ARH, sd=sd, hd=hd, stroke=stroke)

def trim(p, d, w=5):
    p.line(d, OUTL, w + 3); p.line(d, TRIMS, w); p.line(d, TRIM, max(1.5, w - 2.5))

def ember(p, d, w=4):
    p.line(d, FIRE2, w + 6, opacity=0.35); p.line(d, FIRE2, w); p.line(d, FIRE1, max(1.5, w - 2.5))

def rivets(p, pts, r=4):
    for x, y in pts:
        p.shape(circle_d(x, y, r), ARH, AR, '#a49cb0', sd=(1, 1), hd=(1, 1), stroke=1.5)

def parts():
    P = {}
    # ---- cape: tattered crimson behind him
    p = Part(220, 330)
    cape = blob_d([(60, 10), (140, 6), (170, 80), (196, 200), (210, 316, 'c'), (180, 290), (166, 322, 'c'), (140, 286), (120, 316, 'c'), (96, 280), (70, 308, 'c'), (56, 200), (40, 90)])
    p.shape(cape, TRIM, TRIMS, TRIMH, sd=(12, 8), hd=(4, 4))
    for d in ['M96,30 Q110,160 118,300', 'M130,30 Q160,160 170,300']:
        p.line(d, TRIMS, 4)
    p.save(C + 'cape'); P['cape'] = (C + 'cape', (100, 16), (220, 330))

    # ---- great helm with forward horns, glowing eye slit, plume
    p = Part(200, 200)
    # plume of torn crimson cloth streaming back
    p.shape(blob_d([(96, 60), (130, 30), (180, 40, 'c'), (160, 56), (196, 80, 'c'), (156, 82), (184, 116, 'c'), (140, 104), (120, 96)]), TRIM, TRIMS, TRIMH, sd=(5, 5), hd=(2, 2))
    # far horn
    p.shape(horn_d(0, 0, [(110, 80, 11), (104, 52, 9), (86, 26, 6), (62, 14, 1)]), '#2a1f3a', OUTL, '#4a4250', sd=(3, 3), hd=(2, 2))
    helm = blob_d([(44, 86), (70, 56), (110, 50), (142, 70), (150, 110), (144, 160, 'c'), (100, 176), (56, 170, 'c'), (36, 140), (30, 110, 'c')])
    plate(p, helm, sd=(9, 9))
    sheen = p.linear([(0, '#ffffff', 0.0), (0.5, '#ffffff', 0.25), (1, '#ffffff', 0)], 60, 60, 120, 160)
    p.fill(blob_d([(76, 64), (96, 60), (86, 170), (66, 168)]), sheen)
    # visor ridge and slit
    plate(p, blob_d([(28, 108, 'c'), (90, 98), (100, 122, 'c'), (34, 128)]), sd=(4, 4), hd=(2, 2), stroke=2.5)
    p.fill(blob_d([(34, 116, 'c'), (88, 110), (94, 118, 'c'), (36, 124)]), OUTL)
    g = p.radial([(0, FIRE1, 1), (0.5, FIRE2, 0.7), (1, FIRE3, 0)], 60, 117, 34)
    p.fill(ellipse_d(60, 117, 34, 14), g)
    p.fill(blob_d([(40, 117, 'c'), (84, 113), (88, 118, 'c'), (42, 121)]), FIRE1)
    # breathing holes and a crimson crest line
    for x, y in [(50, 146), (62, 150), (74, 152)]:
        p.fill(circle_d(x, y, 3), OUTL)
    trim(p, 'M56,62 Q100,40 146,76', 4)
    rivets(p, [(130, 100), (134, 140)])
    # near horn sweeping forward
    p.shape(horn_d(0, 0, [(96, 84, 14), (80, 56, 12), (56, 34, 8), (26, 26, 4), (8, 32, 1)]), '#3a2f46', OUTL, '#5e5470', sd=(4, 4), hd=(2, 2))
    for x, y in [(80, 56), (58, 36)]:
        p.line(f'M{x-4},{y+12} L{x+10},{y-6}', '#5e5470', 2.5)
    p.save(C + 'helm'); P['head'] = (C + 'helm', (96, 170), (200, 200))

    # ---- breastplate with a burning core
    p = Part(220, 210)
    plate(p, blob_d([(40, 60), (80, 36), (150, 34), (190, 60), (198, 130), (176, 200, 'c'), (50, 204, 'c'), (26, 130)]), sd=(12, 10))
    sheen = p.linear([(0, '#ffffff', 0.0), (0.5, '#ffffff', 0.22), (1, '#ffffff', 0)], 50, 40, 120, 200)
    p.fill(blob_d([(60, 44), (90, 40), (80, 200), (54, 200)]), sheen)
    p.line('M100,40 Q92,120 100,200', ARS, 3)
    plate(p, blob_d([(30, 150, 'c'), (110, 140), (196, 150, 'c'), (180, 206, 'c'), (50, 206, 'c')]), sd=(5, 5), hd=(2, 2), stroke=2.5)
    core = p.radial([(0, '#fff4e0', 1), (0.3, FIRE1, 1), (0.65, FIRE2, 0.8), (1, FIRE3, 0)], 84, 100, 40)
    p.fill(circle_d(84, 100, 40), core)
    p.shape(blob_d([(84, 76, 'c'), (100, 100), (84, 124, 'c'), (68, 100)]), FIRE1, FIRE2, '#fff4e0', sd=(3, 3), hd=(2, 2), stroke=2.5)
    ember(p, 'M120,70 L140,96 L132,124', 3)
    trim(p, 'M40,62 Q110,28 190,62', 5)
    rivets(p, [(46, 80), (180, 80), (60, 170), (170, 170)])
    # gorget behind the helm
    plate(p, blob_d([(60, 50, 'c'), (90, 12), (150, 10), (170, 50, 'c'), (120, 40)]), sd=(5, 5), hd=(2, 2))
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (110, 204), (220, 210))

    # ---- abdomen plates and belt
    p = Part(180, 110)
    for i, y in enumerate((10, 38)):
        plate(p, blob_d([(26, y, 'c'), (154, y, 'c'), (160, y + 34, 'c'), (20, y + 34, 'c')]), sd=(5, 5), hd=(2, 2), stroke=2.5)
    p.shape(rrect_d(14, 66, 152, 24, 6), LEATHER, LEATHER_S, LEATHER_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.shape(blob_d([(70, 60), (90, 56), (110, 60), (108, 96), (90, 102), (72, 96)]), AR, ARS, ARH, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.fill(circle_d(90, 78, 8), FIRE2, stroke=OUTL, width=2)
    p.fill(circle_d(88, 76, 3), FIRE1)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (90, 104), (180, 110))

    # ---- tassets with a crimson tabard
    p = Part(200, 170)
    p.shape(blob_d([(64, 20, 'c'), (120, 20, 'c'), (128, 150), (116, 166, 'c'), (94, 152), (72, 166, 'c'), (58, 150)]), TRIM, TRIMS, TRIMH, sd=(7, 6))
    p.fill(blob_d([(80, 60), (92, 50), (104, 60), (98, 84), (92, 100), (86, 84)]), '#2a1f3a')
    for x0 in (10, 130):
        plate(p, blob_d([(x0, 14, 'c'), (x0 + 60, 14, 'c'), (x0 + 64, 100), (x0 + 30, 112, 'c'), (x0 - 4, 100)]), sd=(6, 6), hd=(3, 3))
        trim(p, f'M{x0 - 2},100 L{x0 + 30},112 L{x0 + 62},100', 3)
    p.save(C + 'tassets'); P['pelvis'] = (C + 'tassets', (98, 22), (200, 170))

    # ---- arms: huge spiked pauldron, plated arm, gauntlet
    p = Part(150, 170)
    plate(p, prof(75, [(40, 30, 30), (80, 28, 28), (130, 24, 24)]), sd=(6, 6))
    for d in spikes(24, 52, 110, 8, 3, 30):
        plate(p, d, sd=(3, 3), hd=(2, 2), stroke=2.5)
    plate(p, blob_d([(14, 66), (30, 24), (80, 6), (130, 22), (142, 60), (120, 80), (76, 72), (36, 86)]), sd=(8, 8), hd=(4, 4))
    trim(p, 'M18,74 Q76,62 138,64', 4)
    rivets(p, [(60, 40), (100, 36)])
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (75, 44), (150, 170))
    p = Part(110, 140)
    plate(p, prof(55, [(14, 22, 22), (50, 24, 24), (100, 26, 26), (120, 24, 24)]), sd=(6, 6))
    plate(p, prof(55, [(64, 30, 30), (110, 32, 32)], cap_top=6, cap_bot=6), sd=(5, 5), hd=(2, 2), stroke=2.5)
    ember(p, 'M48,76 L58,92 L50,108', 3)
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (55, 18), (110, 140))
    p = Part(80, 80)
    plate(p, blob_d([(16, 8), (58, 8), (68, 38), (58, 66), (22, 68), (10, 38)]), sd=(4, 4), hd=(2, 2))
    for y in (32, 46, 58):
        p.line(f'M12,{y} Q26,{y+3} 40,{y}', ARS, 2.5)
    p.save(C + 'gauntlet'); P['hand'] = (C + 'gauntlet', (40, 12), (80, 80))

    # ---- legs
    p = Part(110, 110)
    plate(p, prof(55, [(16, 36, 36), (50, 32, 32), (86, 26, 26)]), sd=(7, 7))
    plate(p, circle_d(50, 92, 20), sd=(4, 4), hd=(2, 2), stroke=2.5)
    p.shape(poly_d([(34, 88), (20, 96), (34, 104)]), AR, ARS, ARH, sd=(1, 1), stroke=2)
    p.save(C + 'thigh'); P['thigh'] = (C + 'thigh', (55, 16), (110, 110))
    p = Part(100, 110)
    plate(p, prof(50, [(12, 26, 26), (50, 26, 24), (90, 22, 22)]), sd=(6, 6))
    trim(p, 'M26,30 L74,30', 3)
    ember(p, 'M44,50 L52,64 L46,80', 2.5)
    p.save(C + 'shin'); P['shin'] = (C + 'shin', (50, 12), (100, 110))
    p = Part(130, 60)
    plate(p, blob_d([(60, 4), (96, 6), (100, 40), (96, 54, 'c'), (6, 54, 'c'), (10, 36), (36, 22)]), sd=(4, 4), hd=(2, 2))
    for x in (30, 50, 70):
        p.line(f'M{x},{24 + (70 - x) * 0.2} L{x + 4},52', ARS, 2.5)
    p.fill(poly_d([(8, 40), (0, 50), (12, 52)]), ARS, stroke=OUTL, width=2)
    p.save(C + 'sabaton'); P['foot'] = (C + 'sabaton', (78, 14), (130, 60))

    # ---- hell blade: black jagged greatsword with burning runes
    p = Part(120, 460)
    blade = blob_d([(60, 8, 'c'), (84, 60), (80, 90, 'c'), (92, 110), (84, 150, 'c'), (94, 170), (86, 330, 'c'), (34, 330, 'c'), (26, 170), (36, 150, 'c'), (28, 110), (40, 90, 'c'), (36, 60)])
    p.shape(blade, '#3a2f46', OUTL, '#6e6480', sd=(7, 4), hd=(3, 2))
    p.line('M60,20 L60,320', '#2a1f3a', 3)
    for y in (80, 150, 220, 280):
        ember(p, f'M52,{y} L60,{y+14} L68,{y} M60,{y+14} L60,{y+28}', 3)
    p.line('M40,100 L46,320', '#8a7f9a', 2)
    # cross guard, grip, pommel
    p.shape(blob_d([(4, 330, 'c'), (30, 318), (90, 318), (116, 330, 'c'), (90, 348), (30, 348)]), TRIM, TRIMS, TRIMH, sd=(3, 3), hd=(2, 2))
    p.shape(rrect_d(50, 346, 20, 84, 6), LEATHER, LEATHER_S, LEATHER_H, sd=(3, 0), hd=(2, 0))
    for y in (360, 380, 400, 420):
        p.line(f'M51,{y} L69,{y+6}', LEATHER_S, 2.5)
    p.shape(circle_d(60, 442, 14), AR, ARS, ARH, sd=(3, 3), hd=(2, 2))
    p.fill(circle_d(60, 442, 6), FIRE2, stroke=OUTL, width=2)
    p.save(C + 'sword'); P['sword'] = (C + 'sword', (60, 384), (120, 460))

    # ---- tower shield with a horned skull emblem (carried on the far arm)
    p = Part(200, 280)
    sh = blob_d([(20, 30, 'c'), (100, 10), (180, 30, 'c'), (176, 160), (100, 270, 'c'), (24, 160)])
    plate(p, sh, sd=(10, 10), hd=(4, 4))
    trim(p, 'M26,36 Q100,18 174,36 L170,160 Q140,220 100,262 Q60,220 30,160 Z', 5)
    p.shape(blob_d([(70, 100), (100, 84), (130, 100), (128, 140), (112, 158), (88, 158), (72, 140)]), BONE, BONE_S, BONE_H, sd=(4, 4), hd=(2, 2))
    p.shape(horn_d(0, 0, [(74, 100, 7), (54, 80, 5), (50, 60, 1)]), BONE, BONE_S, None, sd=(2, 2), stroke=2.5)
    p.shape(horn_d(0, 0, [(126, 100, 7), (146, 80, 5), (150, 60, 1)]), BONE, BONE_S, None, sd=(2, 2), stroke=2.5)
    for cx in (88, 112):
        p.fill(ellipse_d(cx, 120, 9, 8), OUTL)
        p.fill(circle_d(cx, 120, 3.5), FIRE2)
    p.fill(poly_d([(96, 134), (104, 134), (100, 144)]), OUTL)
    p.save(C + 'shield'); P['shield'] = (C + 'shield', (100, 130), (200, 280))
    return P

J = dict(pelvis=(0.1, 1.82), chest=(0.08, 2.5), neck=(-0.05, 3.52), head=(-0.1, 3.58), head_top=(-0.12, 4.3),
         shoulder_f=(-0.12, 3.32), elbow_f=(-0.35, 2.6), wrist_f=(-0.75, 2.25), hand_f=(-0.88, 2.2),
         shoulder_b=(0.45, 3.38), elbow_b=(0.6, 2.65), wrist_b=(0.45, 2.0), hand_b=(0.42, 1.85),
         hip_f=(-0.05, 1.75), knee_f=(-0.2, 0.98), ankle_f=(-0.2, 0.22), toe_f=(-0.62, 0.05),
         hip_b=(0.3, 1.78), knee_b=(0.4, 1.0), ankle_b=(0.42, 0.22), toe_b=(0.0, 0.05))

def rig(P):
    r = hum.build('boss_hell_vanguard', J)
    r.bones[0]['scale'] = 0.92
    r.bone('cape', 'chest', 0.35, 3.4, angle=-90, length=2.6)
    r.bone('sword', 'hand_f', -0.82, 2.22, angle=128, length=3.0)
    r.bone('shield', 'lower_arm_b', 0.5, 2.15, angle=-90, length=1.0)
    r.slot('cape', 'cape', P['cape'][0], at=(0.35, 3.42), pivot=P['cape'][1], size=P['cape'][2])
    r.slot('shield', 'shield', P['shield'][0], at=(0.62, 2.2), pivot=P['shield'][1], size=P['shield'][2], rot=6, color='d0c8d4ff')
    hum.limbs_slots(r, J, P, 'b', 'arm', along=True)
    hum.limbs_slots(r, J, P, 'b', 'leg', along=True)
    r.slot('belly', 'torso', P['belly'][0], at=(0.1, 1.86), pivot=P['belly'][1], size=P['belly'][2])
    r.slot('pelvis', 'hip', P['pelvis'][0], at=J['pelvis'], pivot=P['pelvis'][1], size=P['pelvis'][2])
    hum.limbs_slots(r, J, P, 'f', 'leg', along=True)
    r.slot('chest', 'chest', P['chest'][0], at=J['chest'], pivot=P['chest'][1], size=P['chest'][2])
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2], scale=0.8)
    hum.limbs_slots(r, J, P, 'f', 'arm', along=True, skip=('hand',))
    r.slot('sword', 'sword', P['sword'][0], at=(-0.82, 2.22), pivot=P['sword'][1], size=P['sword'][2], rot=38)
    r.slot('hand_f', 'hand_f', P['hand'][0], at=J['wrist_f'], pivot=P['hand'][1], size=P['hand'][2], rot=r.bmap['hand_f']['wa'] + 90)
    return r

def anims(r):
    a = r.anim('stand', 1.6)
    hum.breathe(a, chest=1.2, head=-1.5, arm=2, hip_y=0, legs=False)
    hum.legs(a, J, [0, 0.8, 1.6], [(0, 0), (0, -0.04), (0, 0)])
    hum.wave(a, 'cape', 'rotate', lambda ph: 3 * math.sin(TAU * ph - 0.5))
    hum.wave(a, 'sword', 'rotate', lambda ph: 1.5 * math.sin(TAU * ph))

    a = r.anim('move', 1.2)
    hum.walk(a, thigh=20, knee=34, arm=8, forearm=-6, bob=0.06, lean=3)
    hum.wave(a, 'cape', 'rotate', lambda ph: 6 + 4 * math.sin(TAU * 2 * ph))

    # appear: kneels with the blade driven into the ground, rises and lifts it
    a = r.anim('appear', 1.8)
    T = [0, 0.5, 1.0, 1.3, 1.8]
    hum.poses(a, T, {
        'torso': [20, 18, 0, -4, 0], 'chest': [15, 14, -4, -8, 0], 'head': [25, 24, -6, -10, 0],
        'upper_arm_f': [-30, -30, -120, -130, 0], 'lower_arm_f': [0, 0, -10, -10, 0], 'sword': [137, 137, 60, 40, 0],
        'upper_arm_b': [20, 20, 30, 36, 0], 'lower_arm_b': [-20, -20, -30, -30, 0],
        'cape': [10, 10, -6, -10, 0],
    })
    hum.legs(a, J, T, [(0.05, -0.62), (0.05, -0.6), (0, 0), (0, 0), (0, 0)],
             ff=[(-0.35, 0), (-0.35, 0), (0, 0), (0, 0), (0, 0)], fb=[(0.45, 0.0), (0.45, 0.0), (0, 0), (0, 0), (0, 0)],
             rb=[40, 40, 0, 0, 0])

    # atk 1: a wide slash that flings a burning crescent ("atk1")
    a = r.anim('atk 1', 1.2)
    T = [0, 0.38, 0.5, 0.6, 0.9, 1.2]
    hum.poses(a, T, {
        'torso': [0, -6, 10, 14, 8, 0], 'chest': [0, -10, 14, 18, 10, 0], 'head': [0, 6, -8, -10, -6, 0],
        'upper_arm_f': [0, 60, -80, -95, -70, 0], 'lower_arm_f': [0, -30, 20, 20, 10, 0], 'sword': [0, -82, 88, 110, 84, 0],
        'upper_arm_b': [0, -30, 30, 40, 20, 0], 'lower_arm_b': [0, -20, -10, -10, -10, 0],
        'cape': [0, -8, 10, 14, 6, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.08, -0.04), (-0.16, -0.12), (-0.2, -0.14), (-0.12, -0.08), (0, 0)],
             ff=[(0, 0), (0, 0), (-0.35, 0), (-0.35, 0), (-0.35, 0), (0, 0)])
    a.event(0.5, 'atk1')

    # atk 2: the blade is raised high and brought down, loosing a slower fireball ("atk2")
    a = r.anim('atk 2', 1.4)
    T = [0, 0.45, 0.6, 0.7, 1.0, 1.4]
    hum.poses(a, T, {
        'torso': [0, -8, 12, 16, 10, 0], 'chest': [0, -12, 16, 20, 12, 0], 'head': [0, -10, -6, -10, -6, 0],
        'upper_arm_f': [0, -170, -80, -60, -55, 0], 'lower_arm_f': [0, -20, 10, 20, 15, 0], 'sword': [0, 162, 84, 76, 80, 0],
        'upper_arm_b': [0, 20, 30, 40, 20, 0], 'lower_arm_b': [0, -30, -10, -10, -10, 0],
        'cape': [0, 10, -6, -10, -4, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.06, 0.02), (-0.14, -0.14), (-0.16, -0.18), (-0.12, -0.12), (0, 0)],
             ff=[(0, 0), (0, 0.05), (-0.3, 0), (-0.3, 0), (-0.3, 0), (0, 0)])
    a.event(0.62, 'atk2')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/vanguard_sheet.png', per_anim=5, scale=0.42, cell=(300, 300))
