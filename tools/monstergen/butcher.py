from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/boss_butcher/'
SK, SKS, SKH = '#e0a88a', '#b0725a', '#f6c8aa'        # ruddy skin (tint of skin tones)
APR, APRS, APRH = LEATHER, LEATHER_S, LEATHER_H
TR, TRS, TRH = ASH, ASH_S, ASH_H
BOOT, BOOTS, BOOTH = '#3a2a30', OUTL, '#5a4448'

def skin(p, d, sd=(8, 8), hd=(4, 4), stroke=3):
    p.shape(d, SK, SKS, SKH, sd=sd, hd=hd, stroke=stroke)

def leather(p, d, sd=(8, 8), hd=(4, 4), stroke=3):
    p.shape(d, APR, APRS, APRH, sd=sd, hd=hd, stroke=stroke)

def stains(p, spots):
    for x, y, r in spots:
        p.fill(blob_d([(x - r, y), (x - r * 0.4, y - r * 0.8), (x + r * 0.6, y - r * 0.7), (x + r, y + r * 0.1),
                       (x + r * 0.3, y + r * 0.9), (x - r * 0.6, y + r * 0.7)]), BLOOD, opacity=0.85)
        p.fill(f'M{x - r*0.2},{y + r*0.6} q{r*0.15},{r*1.6} {r*0.3},0 Z', BLOOD, opacity=0.85)

def stitches(p, x0, y0, x1, y1, n, w=6):
    p.line(f'M{x0},{y0} L{x1},{y1}', OUTL, 2)
    L = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / L * w, (x1 - x0) / L * w
    for i in range(n):
        t = (i + 0.5) / n
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        p.line(f'M{cx - nx},{cy - ny} L{cx + nx},{cy + ny}', OUTL, 2)

def head_part(roar):
    p = Part(150, 150)
    # leather hood over a thick neck
    leather(p, blob_d([(30, 60), (56, 22), (100, 16), (130, 40), (138, 84), (128, 124), (96, 140), (58, 140), (28, 124), (18, 92)]), sd=(9, 9))
    stitches(p, 70, 20, 76, 84, 5)
    stitches(p, 110, 26, 128, 90, 5)
    # eye holes with a mean glare
    for cx, cy, rx in [(40, 72, 12), (70, 74, 10)]:
        p.fill(ellipse_d(cx, cy, rx, 9), INK, stroke=OUTL, width=2.5)
        g = p.radial([(0, FIRE1, 1), (0.5, FIRE2, 0.7), (1, FIRE3, 0)], cx - 1, cy, rx)
        p.fill(ellipse_d(cx - 1, cy, rx * 0.7, 5), g)
        p.fill(circle_d(cx - 2, cy, 2.5), PARCH)
    p.line('M26,58 Q44,64 58,60', OUTL, 3)
    if roar:
        # jaw dropped, a furnace glow in the throat
        skin(p, blob_d([(18, 100), (60, 96), (92, 112), (84, 150, 'c'), (40, 148), (16, 128)]), sd=(5, 5), hd=(2, 2))
        p.fill(blob_d([(24, 104), (62, 102), (82, 114), (72, 140), (36, 138), (22, 124)]), OUTL)
        g = p.radial([(0, FIRE1, 1), (0.5, FIRE2, 0.9), (1, FIRE3, 0.6)], 44, 122, 30)
        p.fill(blob_d([(30, 110), (60, 108), (74, 118), (66, 134), (38, 132), (28, 122)]), g)
        for x in (32, 46, 60):
            p.fill(poly_d([(x - 5, 104), (x + 5, 104), (x, 114)]), BONE, stroke=OUTL, width=1.5)
    else:
        skin(p, blob_d([(16, 100), (60, 96), (92, 108), (90, 132), (50, 138), (18, 124)]), sd=(5, 5), hd=(2, 2))
        p.line('M22,114 Q44,120 64,112', OUTL, 3)
        for x in (30, 48):
            p.fill(poly_d([(x - 4, 113), (x + 4, 115), (x, 106)]), BONE, stroke=OUTL, width=1.5)
    return p

def parts():
    P = {}
    p = head_part(False); p.save(C + 'head'); P['head'] = (C + 'head', (80, 136), (150, 150))
    p = head_part(True); p.save(C + 'head_roar')

    # chest: huge rounded back and shoulders, apron bib and straps
    p = Part(290, 240)
    skin(p, blob_d([(44, 90), (80, 50), (150, 34), (226, 44), (274, 90), (280, 150), (250, 210), (180, 236), (100, 232), (50, 204), (26, 150)]), sd=(14, 14), hd=(6, 6))
    p.line('M190,80 Q220,110 214,150', SKS, 4)
    p.line('M170,180 Q200,200 236,190', SKS, 4)
    leather(p, blob_d([(34, 118, 'c'), (86, 104), (130, 112, 'c'), (140, 236, 'c'), (40, 236, 'c'), (26, 180)]), sd=(8, 8))
    p.line('M92,108 Q190,70 262,112', APRS, 12); p.line('M92,108 Q190,70 262,112', APR, 7)
    stains(p, [(70, 170, 14), (108, 206, 10)])
    p.shape(rrect_d(76, 112, 24, 18, 4), STEEL, STEEL_S, STEEL_H, sd=(2, 2), hd=(1, 1), stroke=2)
    p.save(C + 'chest'); P['chest'] = (C + 'chest', (150, 226), (290, 240))

    # belly: a vast gut bulging forward, the apron stretched over its front
    p = Part(300, 200)
    gut = blob_d([(40, 60), (80, 20), (170, 8), (250, 26), (282, 80), (270, 140), (220, 184), (130, 194), (60, 180), (20, 140), (12, 100)])
    skin(p, gut, sd=(16, 14), hd=(6, 6))
    p.line('M200,40 Q250,90 236,160', SKS, 4)
    cid = p.uid('c')
    p.defs_raw(f'<clipPath id="{cid}"><path d="{gut}"/></clipPath>')
    apron = blob_d([(0, 0, 'c'), (150, 0, 'c'), (166, 100), (150, 200, 'c'), (0, 200, 'c')])
    p.raw(f'<g clip-path="url(#{cid})">')
    p.shape(apron, APR, APRS, APRH, sd=(10, 10), hd=(4, 4), stroke=0)
    p.raw('</g>')
    p.line('M150,10 Q168,100 150,190', OUTL, 3)
    stains(p, [(70, 80, 18), (110, 128, 12), (46, 150, 9)])
    p.line('M40,50 Q20,110 46,170', APRH, 2.5)
    p.line(gut, OUTL, 3)
    p.save(C + 'belly'); P['belly'] = (C + 'belly', (150, 190), (300, 200))

    # pelvis: chain belt with hooks, apron skirt falling in front
    p = Part(280, 170)
    p.shape(blob_d([(40, 24, 'c'), (250, 24, 'c'), (246, 80), (40, 80)]), TR, TRS, TRH, sd=(7, 7))
    leather(p, blob_d([(30, 20, 'c'), (150, 20, 'c'), (160, 150), (150, 166, 'c'), (20, 166, 'c'), (24, 90)]), sd=(9, 9))
    stains(p, [(60, 100, 14), (120, 130, 10)])
    p.line('M44,40 Q40,100 36,160', APRS, 3)
    for i in range(9):
        x = 30 + i * 26
        p.fill(ellipse_d(x, 28, 12, 8), 'none', stroke=OUTL, width=7)
        p.fill(ellipse_d(x, 28, 12, 8), 'none', stroke=STEEL_S if i % 2 else STEEL, width=3.5)
    # hanging hooks
    for x in (190, 230):
        p.line(f'M{x},34 L{x},70 Q{x},96 {x-18},90', OUTL, 8)
        p.line(f'M{x},34 L{x},70 Q{x},96 {x-18},90', STEEL, 4)
    p.save(C + 'pelvis'); P['pelvis'] = (C + 'pelvis', (140, 30), (280, 170))

    # arms: thick, bare, with wrapped forearms
    p = Part(140, 170)
    skin(p, prof(70, [(40, 52, 56), (80, 50, 48), (120, 40, 40), (150, 34, 34)]), sd=(10, 10))
    p.line('M40,80 Q60,110 52,140', SKS, 3.5)
    p.save(C + 'upper_arm'); P['upper_arm'] = (C + 'upper_arm', (70, 40), (140, 170))
    p = Part(130, 150)
    skin(p, prof(65, [(22, 38, 40), (60, 40, 40), (110, 32, 32), (130, 28, 28)]), sd=(9, 9))
    for y in (70, 92, 114):
        p.shape(blob_d([(28, y - 10, 'c'), (102, y - 14, 'c'), (100, y + 6, 'c'), (30, y + 10, 'c')]), BONE, BONE_S, BONE_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    stains(p, [(50, 96, 7)])
    p.save(C + 'lower_arm'); P['lower_arm'] = (C + 'lower_arm', (65, 22), (130, 150))
    p = Part(110, 100)
    skin(p, blob_d([(24, 14), (80, 10), (96, 46), (86, 84), (48, 94), (16, 80), (10, 44)]), sd=(7, 7))
    for y in (44, 62, 78):
        p.line(f'M16,{y} Q36,{y+4} 56,{y}', SKS, 3)
        p.line(f'M16,{y} Q36,{y+4} 56,{y}', OUTL, 1.5)
    p.save(C + 'fist'); P['hand'] = (C + 'fist', (55, 18), (110, 100))

    # legs
    p = Part(130, 120)
    p.shape(prof(65, [(24, 50, 52), (60, 46, 46), (100, 38, 38)]), TR, TRS, TRH, sd=(9, 9))
    p.line('M50,40 Q60,70 54,100', TRS, 3)
    p.save(C + 'thigh'); P['thigh'] = (C + 'thigh', (65, 24), (130, 120))
    p = Part(110, 100)
    p.shape(prof(55, [(14, 38, 38), (50, 34, 34), (84, 32, 32)], cap_top=8), BOOT, BOOTS, BOOTH, sd=(6, 6), hd=(3, 3))
    p.shape(rrect_d(16, 20, 78, 14, 5), LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.save(C + 'shin'); P['shin'] = (C + 'shin', (55, 14), (110, 100))
    p = Part(150, 70)
    p.shape(blob_d([(66, 6), (110, 8), (116, 46), (110, 62, 'c'), (12, 62, 'c'), (14, 40), (44, 24)]), BOOT, BOOTS, BOOTH, sd=(5, 5), hd=(3, 3))
    p.fill(rrect_d(10, 54, 106, 10, 3), '#2a1f3a', stroke=OUTL, width=2)
    p.save(C + 'foot'); P['foot'] = (C + 'foot', (88, 16), (150, 70))

    # the cleaver: handle on top, broad blade below with the edge on the left
    p = Part(200, 320)
    p.shape(rrect_d(120, 8, 36, 116, 12), LEATHER, LEATHER_S, LEATHER_H, sd=(5, 3), hd=(3, 2))
    for y in (30, 56, 82):
        p.line(f'M122,{y} L154,{y+8}', LEATHER_S, 3)
    p.shape(rrect_d(114, 118, 48, 18, 5), STEEL_S, '#5a6474', STEEL, sd=(2, 2), hd=(1, 1), stroke=2.5)
    blade = blob_d([(160, 128, 'c'), (182, 290, 'c'), (40, 312, 'c'), (14, 280), (12, 170), (26, 132, 'c')])
    p.shape(blade, STEEL, STEEL_S, STEEL_H, sd=(8, 8), hd=(4, 4))
    sheen = p.linear([(0, '#ffffff', 0.0), (0.5, '#ffffff', 0.45), (1, '#ffffff', 0.0)], 30, 150, 150, 290)
    p.fill(blob_d([(60, 140, 'c'), (100, 140, 'c'), (70, 300, 'c'), (34, 300, 'c')]), sheen)
    p.line('M15,172 L15,280', '#eef3f8', 3)
    p.fill(blob_d([(14, 190), (32, 214), (24, 250), (44, 288), (16, 282)]), BLOOD, opacity=0.9)
    p.fill(blob_d([(150, 250), (176, 270), (170, 292), (140, 300), (146, 276)]), RUST, opacity=0.7)
    p.fill(circle_d(140, 162, 12), OUTL)
    p.save(C + 'cleaver'); P['cleaver'] = (C + 'cleaver', (138, 70), (200, 320))

    # meat hook on a short chain for the far hand
    p = Part(90, 200)
    for i in range(5):
        y = 14 + i * 22
        p.fill(ellipse_d(40, y, 8, 12), 'none', stroke=OUTL, width=7)
        p.fill(ellipse_d(40, y, 8, 12), 'none', stroke=STEEL, width=3)
    d = 'M40,120 L40,150 Q40,190 12,182 Q0,170 8,156'
    p.line(d, OUTL, 12); p.line(d, STEEL_S, 7); p.line('M38,122 L38,150 Q38,182 14,178', STEEL, 3)
    p.save(C + 'hook'); P['hook'] = (C + 'hook', (40, 8), (90, 200))
    return P

J = dict(pelvis=(0.15, 1.5), chest=(0.12, 2.3), neck=(-0.12, 3.3), head=(-0.22, 3.36), head_top=(-0.26, 3.95),
         shoulder_f=(-0.2, 3.12), elbow_f=(-0.3, 2.32), wrist_f=(-0.95, 2.1), hand_f=(-1.12, 2.06),
         shoulder_b=(0.62, 3.18), elbow_b=(0.8, 2.36), wrist_b=(0.85, 1.62), hand_b=(0.87, 1.45),
         hip_f=(-0.1, 1.42), knee_f=(-0.22, 0.8), ankle_f=(-0.22, 0.22), toe_f=(-0.7, 0.05),
         hip_b=(0.45, 1.44), knee_b=(0.55, 0.82), ankle_b=(0.55, 0.22), toe_b=(0.12, 0.05))

def rig(P):
    r = hum.build('boss_butcher', J)
    r.bone('cleaver', 'hand_f', -1.05, 2.1, angle=-90, length=1.0)
    r.bone('hook', 'hand_b', 0.86, 1.5, angle=-90, length=1.0)
    r.slot('hook', 'hook', P['hook'][0], at=(0.86, 1.45), pivot=P['hook'][1], size=P['hook'][2], scale=0.8, color=hum.BACK_TINT)
    hum.limbs_slots(r, J, P, 'b', 'arm', along=True)
    hum.limbs_slots(r, J, P, 'b', 'leg', along=True)
    r.slot('chest', 'chest', P['chest'][0], at=(0.12, 2.2), pivot=P['chest'][1], size=P['chest'][2], scale=0.72)
    r.slot('head', 'head', P['head'][0], at=J['head'], pivot=P['head'][1], size=P['head'][2], scale=0.95,
           attachments={'head_roar': r.attachment('head', C + 'head_roar', J['head'], P['head'][1], P['head'][2], scale=0.95)})
    hum.limbs_slots(r, J, P, 'f', 'leg', along=True)
    r.slot('pelvis', 'hip', P['pelvis'][0], at=J['pelvis'], pivot=P['pelvis'][1], size=P['pelvis'][2])
    r.slot('belly', 'torso', P['belly'][0], at=(-0.1, 1.4), pivot=P['belly'][1], size=P['belly'][2], scale=0.85)
    r.slot('cleaver', 'cleaver', P['cleaver'][0], at=(-1.05, 2.1), pivot=P['cleaver'][1], size=P['cleaver'][2], rot=-46, scale=0.82)
    hum.limbs_slots(r, J, P, 'f', 'arm', along=True)
    return r

def anims(r):
    a = r.anim('stand', 1.6)
    hum.breathe(a, chest=1.2, head=-2, arm=2, hip_y=0, legs=False)
    hum.legs(a, J, [0, 0.8, 1.6], [(0, 0), (0, -0.05), (0, 0)])
    hum.wave(a, 'cleaver', 'rotate', lambda ph: 2 * math.sin(TAU * ph))
    hum.wave(a, 'hook', 'rotate', lambda ph: 4 * math.sin(TAU * ph + 1))

    a = r.anim('move', 1.2)
    hum.walk(a, thigh=18, knee=30, arm=10, bob=0.07, lean=3, chest_twist=3)
    hum.wave(a, 'hook', 'rotate', lambda ph: 10 * math.sin(TAU * ph + 1))
    a = r.anim('move2', 1.2)
    hum.walk(a, thigh=14, knee=26, arm=6, bob=0.05, lean=-2, back=True)
    hum.wave(a, 'hook', 'rotate', lambda ph: 8 * math.sin(TAU * ph + 1))

    # atk 1: the cleaver is hauled overhead and chopped down ("atk1_skill" on the blow)
    a = r.anim('atk 1', 1.3)
    T = [0, 0.4, 0.55, 0.65, 0.95, 1.3]
    hum.poses(a, T, {
        'torso': [0, -8, 10, 14, 10, 0], 'chest': [0, -12, 16, 22, 16, 0], 'head': [0, 10, -6, -10, -6, 0],
        'upper_arm_f': [0, -190, -110, -70, -70, 0], 'lower_arm_f': [0, -40, 0, 10, 10, 0], 'cleaver': [0, 78, 62, -8, -10, 0],
        'upper_arm_b': [0, 30, -20, -30, -20, 0], 'lower_arm_b': [0, -20, -10, -10, -10, 0], 'hook': [0, -20, 20, 30, 10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.06, 0.02), (-0.12, -0.14), (-0.14, -0.18), (-0.1, -0.12), (0, 0)],
             ff=[(0, 0), (0, 0.06), (-0.3, 0), (-0.3, 0), (-0.3, 0), (0, 0)])
    a.event(0.55, 'atk1_skill')

    # atk 2: a roar that belches fire ("atk2_hetlua" when the flames come)
    a = r.anim('atk 2', 1.6)
    T = [0, 0.35, 0.45, 0.8, 1.15, 1.35, 1.6]
    hum.poses(a, T, {
        'torso': [0, -10, 12, 14, 12, 6, 0], 'chest': [0, -14, 14, 16, 14, 6, 0], 'head': [0, -20, -4, -8, -4, 0, 0],
        'upper_arm_f': [0, 40, 30, 32, 30, 10, 0], 'lower_arm_f': [0, -30, -20, -24, -20, -10, 0],
        'upper_arm_b': [0, 40, 36, 38, 36, 10, 0], 'lower_arm_b': [0, -30, -24, -26, -24, -10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.08, -0.04), (-0.06, -0.1), (-0.07, -0.11), (-0.06, -0.1), (-0.02, -0.04), (0, 0)])
    a.attach('head', (0, 'head'), (0.3, 'head_roar'), (1.35, 'head'))
    a.event(0.42, 'atk2_hetlua')

    # atk 3: leaps ("atk3_nhay"; the game lifts him) and comes down cleaver first ("atk3_chemxuong")
    a = r.anim('atk 3', 1.7)
    T = [0, 0.25, 0.4, 0.8, 0.98, 1.1, 1.35, 1.7]
    hum.poses(a, T, {
        'torso': [0, 16, -8, -10, 16, 22, 18, 0], 'chest': [0, 18, -12, -16, 20, 26, 20, 0], 'head': [0, -8, 10, 14, -8, -12, -10, 0],
        'upper_arm_f': [0, 30, -170, -200, -90, -60, -60, 0], 'lower_arm_f': [0, -20, -30, -40, 0, 10, 10, 0], 'cleaver': [0, -26, 68, 94, 12, -20, -10, 0],
        'upper_arm_b': [0, 30, -120, -150, -20, -10, -10, 0], 'lower_arm_b': [0, -20, -30, -40, -10, -10, -10, 0],
    })
    hum.legs(a, J, T, [(0, 0), (0.05, -0.34), (0, 0.0), (0, 0.04), (0, 0), (-0.06, -0.3), (-0.06, -0.26), (0, 0)],
             ff=[(0, 0), (0, 0), (0.1, -0.05), (0.1, 0.4), (0, 0.1), (-0.1, 0), (-0.1, 0), (0, 0)],
             fb=[(0, 0), (0, 0), (0.1, -0.1), (0.0, 0.45), (0, 0.2), (0, 0), (0, 0), (0, 0)],
             rf=[0, 0, 20, 30, 10, 0, 0, 0], rb=[0, 0, 30, 30, 10, 0, 0, 0])
    a.event(0.25, 'atk3_nhay')
    a.event(1.0, 'atk3_chemxuong')
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    print('feet lift', plant_feet(r))
    anims(r)
    path = r.save()
    sheet(path, '/tmp/butcher_sheet.png', per_anim=5, scale=0.45, cell=(300, 300))
