from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/boss_doom_father/'
ROBE, ROBES, ROBEH = VIOLET, VIOLET_S, VIOLET_H
DARK, DARKS, DARKH = '#3a2850', '#1b1424', '#56407a'      # deep robe inner and cape
GREY, GREYS, GREYH = ASH, ASH_S, ASH_H                     # grey dead skin
IRON, IRONS, IRONH = '#3d3548', '#1b1424', '#5e5470'

def robe(p, d, sd=(8, 8), hd=(4, 4), stroke=3):
    p.shape(d, ROBE, ROBES, ROBEH, sd=sd, hd=hd, stroke=stroke)

def gold(p, d, sd=(3, 3), hd=(2, 2), stroke=2.5):
    p.shape(d, GOLD, GOLD_S, GOLD_H, sd=sd, hd=hd, stroke=stroke)

def trim(p, d, w=5):
    p.line(d, OUTL, w + 3); p.line(d, GOLD_S, w); p.line(d, GOLD, w - 2.5)

def parts():
    P = {}
    # ---- cape: falls from the shoulders to the ground behind him
    p = Part(260, 400)
    cape = blob_d([(70, 14), (150, 8), (190, 60), (220, 200), (250, 380, 'c'), (200, 360), (160, 392, 'c'), (120, 362), (70, 390, 'c'), (60, 250), (40, 120)])
    p.shape(cape, DARK, DARKS, DARKH, sd=(14, 10), hd=(5, 4))
    for d in ['M110,40 Q120,200 118,360', 'M150,40 Q180,200 196,356', 'M80,60 Q70,220 72,380']:
        p.line(d, DARKS, 4)
    p.fill(blob_d([(250, 380, 'c'), (200, 360), (160, 392, 'c'), (120, 362), (70, 390, 'c'), (76, 370), (120, 346), (160, 374), (200, 344), (232, 362)]), BLOOD_S, stroke=OUTL, width=2)
    p.save(C + 'cape'); P['cape'] = (C + 'cape', (110, 20), (260, 400))

    # ---- head: grey gaunt face, pointed beard, ram horns and a spiked crown
    p = Part(200, 210)
    # far horn
    p.shape(horn_d(0, 0, [(120, 92, 18), (160, 80, 15), (182, 104, 12), (174, 134, 9), (152, 140, 5), (144, 124, 1)]), BONE_S, '#8e7f62', BONE, sd=(4, 4), hd=(2, 2))
    p.shape(blob_d([(62, 80), (100, 64), (136, 80), (146, 120), (132, 160), (100, 180), (70, 178), (50, 160), (40, 130), (30, 118, 'c'), (44, 108)]), GREY, GREYS, GREYH, sd=(8, 8), hd=(3, 3))
    # beard
    p.shape(blob_d([(44, 150), (80, 166), (116, 160), (100, 186), (74, 206, 'c'), (62, 184), (46, 170)]), INK, OUTL, ASH_S, sd=(4, 4), hd=(2, 2))
    p.line('M60,160 Q72,176 74,200', ASH_S, 2); p.line('M88,168 Q86,184 80,196', ASH_S, 2)
    # cheekbone, mouth, brow
    p.line('M52,140 Q62,132 76,140', GREYS, 3)
    p.line('M40,150 Q52,154 62,150', OUTL, 2.5)
    p.line('M36,110 Q60,100 84,110', OUTL, 4)
    g = p.radial([(0, '#ffffff', 1), (0.3, VIOLET_H, 0.9), (1, VIOLET, 0)], 56, 120, 26)
    p.fill(ellipse_d(56, 120, 26, 16), g)
    p.fill(blob_d([(42, 120, 'c'), (58, 114), (72, 118, 'c'), (58, 125)]), '#f0e6ff', stroke=OUTL, width=2)
    # crown band and spikes
    gold(p, blob_d([(50, 84, 'c'), (96, 66), (140, 76, 'c'), (140, 94, 'c'), (96, 84), (52, 102, 'c')]))
    for x, y, h in [(62, 82, 30), (84, 74, 42), (108, 72, 36), (128, 76, 26)]:
        gold(p, poly_d([(x - 8, y + 4), (x, y - h), (x + 8, y + 2)]))
    p.shape(circle_d(84, 80, 6), '#ff3b5c', HEALTH_S, '#ffb0bc', sd=(2, 2), hd=(1, 1), stroke=2)
    # near horn curling back around the ear
    p.shape(horn_d(0, 0, [(96, 96, 22), (140, 70, 19), (178, 84, 15), (190, 120, 11), (172, 150, 7), (146, 150, 4), (140, 132, 1)]), BONE, BONE_S, BONE_H, sd=(5, 5), hd=(2, 2))
    for x, y in [(124, 78), (150, 74), (172, 92), (182, 116)]:
        p.line(f'M{x-6},{y-14} L{x+6},{y+12}', BONE_S, 2.5)
    p.save(C + 'head'); P['head'] = (C + 'head', (92, 176), (200, 210))

    # ---- chest: robe with gold trim, spiked pauldrons of dark iron
    p = Part(220, 220)
    robe(p, blob_d([(50, 60), (90, 40), (150, 40), (190, 70), (196, 140), (180, 216, 'c'), (40, 216, 'c'), (26, 140), (30, 90)]), sd=(12, 10))
    p.shape(blob_d([(70, 50, 'c'), (110, 48, 'c'), (100, 120), (92, 216, 'c'), (62, 216, 'c'), (54, 120)]), DARK, DARKS, DARKH, sd=(5, 5), hd=(3, 3))
    trim(p, 'M70,50 Q58,130 62,214'); trim(p, 'M110,48 Q98,130 92,214')
    gold(p, circle_d(78, 150, 10)); p.shape(circle_d(78, 150, 5), '#ff3b5c', HEALTH_S, None, sd=(1, 1), stroke=1.5)
    # high collar behind the head
    p.shape(blob_d([(90, 46, 'c'), (120, 6), (180, 0, 'c'), (170, 40), (180, 70, 'c'), (140, 56)]), DARK, DARKS, DARKH, sd=(5, 5), hd=(3, 3))
    trim(p, 'M92,44 Q120,8 178,2', 4)
    # pauldron (far shoulder)
    p.shape(blob_d([(130, 60), (160, 34), (204, 40), (218, 80), (196, 96), (150, 90)]), IRON, IRONS, IRONH, sd=(5, 5), hd=(3, 3))
    for d in spikes(150, 38, 210, 52, 3, 26):
        p.shape(d, IRON, IRONS, IRONH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    trim(p, 'M136,84 Q180,100 214,84', 4)
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (110, 214), (220, 220))

    # ---- belly: sash and belt over the robe
    p = Part(180, 110)
    robe(p, blob_d([(30, 8, 'c'), (150, 8, 'c'), (158, 60), (150, 108, 'c'), (30, 108, 'c'), (22, 60)]), sd=(8, 8))
    p.shape(blob_d([(56, 8, 'c'), (90, 8, 'c'), (86, 108, 'c'), (58, 108, 'c')]), DARK, DARKS, DARKH, sd=(4, 4), hd=(2, 2))
    p.shape(rrect_d(18, 56, 146, 26, 6), IRON, IRONS, IRONH, sd=(3, 3), hd=(2, 2), stroke=2.5)
    gold(p, blob_d([(56, 50), (74, 44), (92, 50), (92, 88), (74, 94), (56, 88)]))
    p.fill(circle_d(74, 68, 6), VIOLET_H, stroke=OUTL, width=2)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (90, 108), (180, 110))

    # ---- long robe skirt reaching the ground
    p = Part(240, 220)
    robe(p, blob_d([(60, 10, 'c'), (170, 10, 'c'), (196, 120), (226, 206, 'c'), (170, 198), (120, 210), (70, 198), (14, 206, 'c'), (40, 110)]), sd=(14, 10))
    p.shape(blob_d([(84, 10, 'c'), (120, 10, 'c'), (118, 120), (126, 206, 'c'), (64, 206, 'c'), (78, 120)]), DARK, DARKS, DARKH, sd=(5, 5), hd=(3, 3))
    trim(p, 'M84,12 Q76,120 64,204'); trim(p, 'M120,12 Q118,120 126,204')
    trim(p, 'M16,204 Q70,194 120,208 Q170,194 224,204', 5)
    for d in ['M150,30 Q170,120 190,196', 'M50,60 Q40,140 34,200']:
        p.line(d, ROBES, 3.5)
    p.save(C + 'robe'); P['robe'] = (C + 'robe', (116, 14), (240, 220))

    # ---- arms: wide bell sleeves, grey clawed hands
    p = Part(110, 140)
    robe(p, prof(55, [(24, 34, 34), (70, 32, 32), (120, 30, 30)]), sd=(8, 8))
    p.shape(blob_d([(14, 40), (30, 6), (80, 2), (104, 30), (98, 58), (60, 52), (20, 60)]), IRON, IRONS, IRONH, sd=(5, 5), hd=(3, 3))
    for d in spikes(18, 30, 90, 6, 3, 20):
        p.shape(d, IRON, IRONS, IRONH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    trim(p, 'M18,56 Q60,48 100,56', 4)
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (55, 28), (110, 140))
    p = Part(140, 140)
    robe(p, blob_d([(46, 10), (94, 10), (110, 60), (134, 124, 'c'), (70, 134), (6, 124, 'c'), (30, 60)]), sd=(8, 8))
    p.fill(blob_d([(16, 122), (70, 132), (124, 122), (104, 116), (70, 120), (36, 116)]), DARK)
    trim(p, 'M8,124 Q70,138 132,124', 5)
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (70, 16), (140, 140))
    p = Part(80, 100)
    p.shape(blob_d([(22, 10), (56, 10), (64, 40), (56, 62), (24, 64), (16, 40)]), GREY, GREYS, GREYH, sd=(4, 4), hd=(2, 2))
    for x in (24, 38, 52):
        p.shape(horn_d(0, 0, [(x, 56, 6), (x - 2, 74, 4), (x - 6, 92, 1)]), GREY, GREYS, GREYH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.save(C + 'hand'); P['hand_b'] = (C + 'hand', (40, 14), (80, 100))
    p = Part(70, 70)
    p.shape(blob_d([(16, 8), (50, 8), (60, 34), (50, 58), (20, 60), (10, 34)]), GREY, GREYS, GREYH, sd=(4, 4), hd=(2, 2))
    for y in (28, 40, 51):
        p.line(f'M12,{y} Q24,{y+3} 36,{y}', GREYS, 2.5)
    p.save(C + 'fist'); P['hand_f'] = (C + 'fist', (35, 12), (70, 70))
    # pointed iron boots that peek from under the hem
    p = Part(100, 60)
    p.shape(blob_d([(54, 6), (80, 8), (84, 44), (78, 54, 'c'), (4, 52, 'c'), (14, 40), (36, 30)]), IRON, IRONS, IRONH, sd=(4, 4), hd=(2, 2))
    trim(p, 'M40,30 Q60,24 82,28', 3)
    p.save(C + 'foot'); P['foot'] = (C + 'foot', (66, 12), (100, 60))

    # ---- staff with a horned crest holding a dark orb
    p = Part(140, 460)
    p.shape(rrect_d(62, 90, 16, 364, 8), '#3d2a22', OUTL, '#5e4438', sd=(5, 0), hd=(3, 0))
    for y in (150, 300, 440):
        gold(p, rrect_d(58, y, 24, 12, 4))
    gold(p, horn_d(0, 0, [(64, 100, 8), (40, 70, 7), (30, 36, 5), (44, 10, 1)]))
    gold(p, horn_d(0, 0, [(76, 100, 8), (100, 70, 7), (110, 36, 5), (96, 10, 1)]))
    g = p.radial([(0, '#ffffff', 1), (0.35, VIOLET_H, 1), (0.8, VIOLET, 1), (1, VIOLET_S, 1)], 64, 52, 30, 62, 46)
    p.fill(circle_d(70, 58, 26), g, stroke=OUTL, width=3)
    p.fill(ellipse_d(62, 50, 8, 5), '#ffffff', opacity=0.8)
    gold(p, blob_d([(52, 86, 'c'), (88, 86, 'c'), (82, 104), (58, 104)]))
    p.save(C + 'staff'); P['staff'] = (C + 'staff', (70, 300), (140, 460))
    # soft glow laid over the orb while he casts
    p = Part(200, 200)
    g = p.radial([(0, '#ffffff', 0.9), (0.25, VIOLET_H, 0.7), (0.6, VIOLET, 0.3), (1, VIOLET, 0)], 100, 100, 100)
    p.fill(circle_d(100, 100, 100), g)
    p.save(C + 'orb_glow'); P['orb_glow'] = (C + 'orb_glow', (100, 100), (200, 200))
    return P

J = dict(pelvis=(0.1, 2.0), chest=(0.08, 2.75), neck=(-0.05, 3.85), head=(-0.1, 3.9), head_top=(-0.12, 4.6),
         shoulder_f=(-0.02, 3.58), elbow_f=(-0.3, 2.9), wrist_f=(-0.78, 2.55), hand_f=(-0.9, 2.5),
         shoulder_b=(0.42, 3.65), elbow_b=(0.55, 2.92), wrist_b=(0.52, 2.25), hand_b=(0.52, 2.05),
         hip_f=(0.0, 1.95), knee_f=(-0.08, 1.05), ankle_f=(-0.1, 0.2), toe_f=(-0.45, 0.05),
         hip_b=(0.25, 1.95), knee_b=(0.3, 1.05), ankle_b=(0.32, 0.2), toe_b=(0.0, 0.05))

def rig(P):
    r = hum.build('boss_doom_father', J)
    r.bones[0]['scale'] = 0.88
    r.bone('cape', 'chest', 0.3, 3.7, angle=-90, length=3.0)
    r.bone('robe', 'hip', 0.1, 2.0, angle=-90, length=2.0)
    r.bone('staff', 'hand_f', -0.84, 2.53, angle=90, length=2.5)
    r.bone('orb', 'staff', -0.84, 2.53 + 2.42, angle=90, length=0.3)
    r.slot('cape', 'cape', P['cape'][0], at=(0.3, 3.72), pivot=P['cape'][1], size=P['cape'][2])
    hum.limbs_slots(r, J, P, 'b', 'arm', along=True)
    r.slot('foot_b', 'foot_b', P['foot'][0], at=J['ankle_b'], pivot=P['foot'][1], size=P['foot'][2], color=hum.BACK_TINT)
    r.slot('foot_f', 'foot_f', P['foot'][0], at=J['ankle_f'], pivot=P['foot'][1], size=P['foot'][2])
    r.slot('robe', 'robe', P['robe'][0], at=(0.1, 2.02), pivot=P['robe'][1], size=P['robe'][2])
    r.slot('belly', 'torso', P['belly'][0], at=(0.1, 2.0), pivot=P['belly'][1], size=P['belly'][2])
    r.slot('chest', 'chest', P['chest'][0], at=J['chest'], pivot=P['chest'][1], size=P['chest'][2])
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2])
    P2 = dict(P); P2['lower_arm'] = P['lower_arm'][:3]
    hum.limbs_slots(r, J, P, 'f', 'arm', along=True, skip=('hand',))
    r.slot('staff', 'staff', P['staff'][0], at=(-0.84, 2.53), pivot=P['staff'][1], size=P['staff'][2])
    r.slot('orb_glow', 'orb', P['orb_glow'][0], at=(-0.84, 4.95), pivot=P['orb_glow'][1], size=P['orb_glow'][2], color='ffffff00')
    r.slot('hand_f', 'hand_f', P['hand_f'][0], at=J['wrist_f'], pivot=P['hand_f'][1], size=P['hand_f'][2], rot=r.bmap['hand_f']['wa'] + 90)
    return r

def glow(a, keys):
    a.color('orb_glow', *[(t, 'ffffff%02x' % int(v * 255), 'linear') for t, v in keys])

def anims(r):
    a = r.anim('stand + move', 1.6)
    hum.breathe(a, chest=1.5, head=-2, arm=2, hip_y=0, legs=False)
    hum.walk(a, thigh=14, knee=20, arms=False, body=False, bob=0.05)
    hum.wave(a, 'robe', 'rotate', lambda ph: 2.5 * math.sin(TAU * ph))
    hum.wave(a, 'robe', 'scale', lambda ph: (1 + 0.03 * math.sin(TAU * ph + 1), 1))
    hum.wave(a, 'cape', 'rotate', lambda ph: 3 * math.sin(TAU * ph - 0.6))
    hum.wave(a, 'staff', 'rotate', lambda ph: 2 * math.sin(TAU * ph))
    glow(a, [(0, 0.15), (0.8, 0.35), (1.6, 0.15)])

    # atk 1: raises the staff and points it at the hero; a curse lands on him ("atk1")
    a = r.anim('atk 1', 1.4)
    T = [0, 0.45, 0.62, 0.72, 1.05, 1.4]
    hum.poses(a, T, {
        'torso': [0, -6, 6, 8, 4, 0], 'chest': [0, -10, 8, 10, 6, 0], 'head': [0, -10, -4, -6, -2, 0],
        'upper_arm_f': [0, -150, -100, -95, -60, 0], 'lower_arm_f': [0, -10, 30, 34, 20, 0], 'staff': [0, 181, 96, 88, 50, 0],
        'upper_arm_b': [0, 30, 20, 20, 10, 0], 'lower_arm_b': [0, -30, -20, -20, -10, 0],
        'cape': [0, -6, 8, 10, 4, 0], 'robe': [0, -2, 3, 4, 2, 0],
        'orb.s': [(1, 1), (1.4, 1.4), (1.8, 1.8), (1.6, 1.6), (1.1, 1.1), (1, 1)],
    })
    glow(a, [(0, 0.15), (0.45, 0.9), (0.7, 1.0), (1.05, 0.4), (1.4, 0.15)])
    a.event(0.7, 'atk1')

    # atk 2: calls a dark orb above his head ("atk2_2") and hurls it down ("atk2")
    a = r.anim('atk 2', 1.8)
    T = [0, 0.3, 0.5, 0.7, 0.9, 1.05, 1.15, 1.45, 1.8]
    hum.poses(a, T, {
        'torso': [0, -8, -10, -9, -10, 8, 12, 8, 0], 'chest': [0, -12, -14, -12, -14, 12, 16, 10, 0], 'head': [0, -18, -20, -18, -20, 4, 8, 4, 0],
        'upper_arm_f': [0, -165, -170, -166, -172, -80, -60, -50, 0], 'lower_arm_f': [0, 10, 14, 10, 14, 20, 20, 20, 0], 'staff': [0, 175, 180, 177, 182, 70, 52, 32, 0],
        'upper_arm_b': [0, -160, -166, -162, -168, -60, -40, -30, 0], 'lower_arm_b': [0, -20, -16, -20, -16, -10, -10, -10, 0], 'hand_b': [0, -20, -30, -20, -30, 0, 0, 0, 0],
        'cape': [0, 10, 12, 10, 12, -6, -10, -4, 0], 'robe': [0, 2, 3, 2, 3, -2, -3, -1, 0],
    })
    hum.legs(a, J, T, [(0, 0)] * 5 + [(-0.04, -0.1), (-0.06, -0.14), (-0.04, -0.08), (0, 0)])
    glow(a, [(0, 0.15), (0.3, 1.0), (0.9, 0.9), (1.1, 1.0), (1.45, 0.3), (1.8, 0.15)])
    a.event(0.32, 'atk2_2')
    a.event(1.05, 'atk2')

    # atk 3: a thrust of the staff, orb first, that bursts in front of him ("atk3")
    a = r.anim('atk 3', 1.3)
    T = [0, 0.4, 0.55, 0.65, 0.95, 1.3]
    hum.poses(a, T, {
        'torso': [0, -4, 12, 14, 8, 0], 'chest': [0, -8, 14, 16, 10, 0], 'head': [0, 4, -10, -12, -6, 0],
        'upper_arm_f': [0, 40, -70, -76, -60, 0], 'lower_arm_f': [0, -30, 40, 44, 30, 0], 'staff': [0, -18, 89, 90, 82, 0],
        'upper_arm_b': [0, -30, 40, 44, 20, 0], 'lower_arm_b': [0, -20, -30, -30, -10, 0],
        'cape': [0, -4, 12, 14, 6, 0], 'robe': [0, -2, 4, 5, 2, 0],
        'orb.s': [(1, 1), (1.2, 1.2), (2.0, 2.0), (1.8, 1.8), (1.2, 1.2), (1, 1)],
    })
    hum.legs(a, J, T, [(0, 0), (0.06, 0), (-0.16, -0.08), (-0.18, -0.1), (-0.1, -0.06), (0, 0)],
             ff=[(0, 0), (0, 0), (-0.3, 0), (-0.3, 0), (-0.3, 0), (0, 0)])
    glow(a, [(0, 0.15), (0.4, 0.6), (0.6, 1.0), (0.95, 0.4), (1.3, 0.15)])
    a.event(0.6, 'atk3')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/doom_sheet.png', per_anim=5, scale=0.42, cell=(300, 300))
