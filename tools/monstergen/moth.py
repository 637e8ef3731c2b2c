from lib import *
from pal import *
from shapes import *
import hum
TAU = 2 * math.pi

C = 'characters/flier_buff/'
WG, WGS, WGH = '#e4f4c8', '#a8c48a', '#f8fff0'      # pale wing (tints of parchment and moss)
FUR, FURS, FURH = PARCH, BONE_S, '#ffffff'
GLOW = POISON

def parts():
    P = {}
    # soft healing aura behind everything
    p = Part(260, 260)
    g = p.radial([(0, '#f4ffe0', 0.9), (0.3, GLOW, 0.45), (0.7, TOXIC, 0.15), (1, TOXIC, 0)], 130, 130, 130)
    p.fill(circle_d(130, 130, 130), g)
    p.save(C + 'aura'); P['aura'] = (C + 'aura', (130, 130), (260, 260))

    # upper wing: broad, rounded, with a golden eye-spot
    p = Part(190, 170)
    w = blob_d([(16, 156, 'c'), (20, 100), (50, 40), (110, 8), (170, 12), (186, 50), (168, 96), (120, 130), (60, 156)])
    p.shape(w, WG, WGS, WGH, sd=(8, 8), hd=(3, 3))
    p.fill(blob_d([(110, 10), (170, 12), (186, 50), (168, 96), (150, 84), (164, 50), (150, 28), (112, 24)]), TOXIC, opacity=0.9)
    p.line('M110,10 Q170,12 186,50 Q180,80 168,96', MOSS_S, 2)
    for d in ['M22,150 Q60,90 120,40', 'M24,152 Q90,110 150,80', 'M30,150 Q60,130 110,120']:
        p.line(d, WGS, 2.5)
    p.shape(circle_d(104, 72, 22), GOLD, GOLD_S, GOLD_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    p.shape(circle_d(104, 72, 12), '#fff4e0', BONE_S, '#ffffff', sd=(2, 2), hd=(1, 1), stroke=2)
    p.fill(circle_d(104, 72, 5), MOSS)
    p.save(C + 'wing_up'); P['wing_up'] = (C + 'wing_up', (22, 150), (190, 170))
    # lower wing: swallow-tailed
    p = Part(150, 170)
    w = blob_d([(14, 14, 'c'), (70, 10), (118, 40), (124, 90), (110, 120), (136, 162, 'c'), (90, 130), (50, 110), (20, 60)])
    p.shape(w, WG, WGS, WGH, sd=(7, 7), hd=(3, 3))
    p.fill(blob_d([(110, 120), (136, 162, 'c'), (96, 134)]), TOXIC)
    p.line('M18,20 Q70,50 106,116', WGS, 2.5)
    p.shape(circle_d(76, 66, 13), GOLD, GOLD_S, GOLD_H, sd=(2, 2), hd=(1, 1), stroke=2)
    p.fill(circle_d(76, 66, 6), '#fff4e0', stroke=OUTL, width=1.5)
    p.save(C + 'wing_low'); P['wing_low'] = (C + 'wing_low', (20, 18), (150, 170))

    # glowing lantern abdomen, hanging below the thorax
    p = Part(80, 110)
    p.shape(blob_d([(16, 10), (64, 10), (68, 50), (54, 88), (40, 104, 'c'), (26, 88), (12, 50)]), '#d8f0a0', MOSS, '#f4ffe0', sd=(5, 5), hd=(2, 2))
    g = p.radial([(0, '#ffffff', 0.9), (0.5, GLOW, 0.6), (1, GLOW, 0)], 38, 54, 34)
    p.fill(ellipse_d(38, 54, 30, 40), g)
    for y in (30, 52, 74):
        p.line(f'M{16 + (y - 30) * 0.2},{y} Q40,{y + 8} {64 - (y - 30) * 0.2},{y}', MOSS_S, 2.5)
    p.save(C + 'abdomen'); P['abdomen'] = (C + 'abdomen', (40, 12), (80, 110))

    # thorax with a fluffy collar and a little robe front
    p = Part(110, 110)
    p.shape(blob_d([(30, 30), (80, 30), (88, 70), (74, 104), (36, 104), (22, 70)]), '#b8d890', MOSS_S, '#e4f4c8', sd=(5, 5), hd=(2, 2))
    p.shape(blob_d([(40, 40, 'c'), (70, 40, 'c'), (66, 104, 'c'), (44, 104, 'c')]), GOLD, GOLD_S, GOLD_H, sd=(3, 3), hd=(2, 2), stroke=2.5)
    fluff = blob_d([(8, 30), (20, 12), (36, 22), (54, 6), (72, 22), (90, 10), (102, 30), (96, 46), (78, 42), (60, 54), (42, 42), (22, 50)])
    p.shape(fluff, FUR, FURS, FURH, sd=(4, 4), hd=(2, 2))
    p.save(C + 'thorax'); P['thorax'] = (C + 'thorax', (55, 100), (110, 110))

    # head: a small pale face inside a fluffy hood, big dark moth eyes, feathered antennae
    p = Part(150, 150)
    for x0, bend, col in ((78, 34, GOLD_S), (64, 18, GOLD)):
        spine = [(x0, 64, 3.5), (x0 + bend * 0.3, 36, 3), (x0 + bend * 0.8, 14, 2), (x0 + bend * 1.6, 4, 1)]
        for i in range(1, 8):
            t = i / 8
            x = x0 + bend * 1.6 * t * t + bend * 0.3 * t * (1 - t) * 2
            y = 64 - 60 * t
            L = 14 * (1 - t) + 5
            p.line(f'M{x},{y} l{-L},{-L * 0.5}', col, 3)
            p.line(f'M{x},{y} l{L * 0.8},{L * 0.7}', col, 3)
        p.shape(horn_d(0, 0, spine), col, OUTL, GOLD_H, sd=(1, 1), stroke=2)
    hood = blob_d([(30, 80), (38, 60), (56, 50), (78, 46), (100, 54), (114, 74), (112, 100), (100, 122), (78, 134), (54, 132), (36, 118), (26, 100)])
    p.shape(hood, FUR, FURS, FURH, sd=(7, 7), hd=(3, 3))
    for x, y in [(102, 70), (108, 96), (94, 120), (70, 130)]:
        p.line(f'M{x},{y} q6,4 4,10', FURS, 2.5)
    p.shape(blob_d([(30, 84), (46, 72), (66, 76), (72, 96), (64, 118), (44, 122), (30, 108)]), '#e8f0d8', BONE_S, '#ffffff', sd=(3, 3), hd=(2, 2), stroke=2.5)
    for cx, cy, rx, ry in ((42, 92, 9, 12), (62, 94, 7, 11)):
        g = p.radial([(0, '#ffffff', 1), (0.25, GLOW, 1), (0.7, MOSS_S, 1), (1, INK, 1)], cx - 2, cy - 3, rx + 4)
        p.fill(ellipse_d(cx, cy, rx, ry), g, stroke=OUTL, width=2)
        p.fill(ellipse_d(cx - 3, cy - 4, 2.5, 3), '#ffffff')
    p.line('M46,112 Q52,115 57,111', OUTL, 2)
    p.save(C + 'head'); P['head'] = (C + 'head', (72, 128), (150, 150))

    # slender arm with a glowing palm
    p = Part(50, 96)
    p.shape(prof(25, [(8, 10, 10), (44, 8, 8), (70, 7, 7)]), '#b8d890', MOSS_S, '#e4f4c8', sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.shape(blob_d([(10, 54), (25, 48), (40, 54), (38, 66), (25, 70), (12, 66)]), FUR, FURS, FURH, sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.shape(blob_d([(16, 72), (34, 72), (38, 84), (30, 92), (18, 92), (12, 84)]), '#e8f0d8', BONE_S, '#ffffff', sd=(2, 2), hd=(1, 1), stroke=2.5)
    p.save(C + 'arm'); P['arm'] = (C + 'arm', (25, 8), (50, 96))
    # a burst of healing light between the hands
    p = Part(120, 120)
    g = p.radial([(0, '#ffffff', 1), (0.35, GLOW, 0.8), (1, GLOW, 0)], 60, 60, 60)
    p.fill(circle_d(60, 60, 60), g)
    p.fill(rrect_d(52, 34, 16, 52, 4), '#ffffff', stroke=MOSS_S, width=2.5)
    p.fill(rrect_d(34, 52, 52, 16, 4), '#ffffff', stroke=MOSS_S, width=2.5)
    p.fill(rrect_d(53.5, 35.5, 13, 49, 3), '#ffffff')
    p.save(C + 'heal'); P['heal'] = (C + 'heal', (60, 60), (120, 120))
    return P

def rig(P):
    r = Rig('flier_buff')
    r.bone('root', None, 0, 0, 0)
    r.bone('aura', 'root', 0.0, 0.95, angle=0, length=0.2)
    r.bone('body', 'root', 0.0, 0.6, angle=90, length=0.45)
    r.bone('abdomen', 'body', 0.02, 0.62, angle=-95, length=0.6)
    r.bone('head', 'body', 0.0, 1.05, angle=95, length=0.4)
    for s, dx in (('b', 0.14), ('f', 0.06)):
        r.bone(f'wing_{s}u', 'body', dx, 0.92, angle=50, length=1.2)
        r.bone(f'wing_{s}l', 'body', dx, 0.78, angle=-40, length=1.0)
    r.bone('arm_b', 'body', 0.08, 0.92, angle=-120, length=0.6)
    r.bone('arm_f', 'body', -0.1, 0.9, angle=-110, length=0.6)
    r.bone('heal', 'body', -0.45, 0.95, angle=0, length=0.2)
    r.slot('aura', 'aura', P['aura'][0], at=(0.0, 0.95), pivot=P['aura'][1], size=P['aura'][2], color='ffffffa0')
    for s, col in (('b', 'a8b4a0ff'), ('f', 'ffffffff')):
        dx = 0.14 if s == 'b' else 0.06
        if s == 'f':
            r.slot('arm_b', 'arm_b', P['arm'][0], at=(0.08, 0.92), pivot=P['arm'][1], size=P['arm'][2], rot=-30, color=hum.BACK_TINT)
            r.slot('abdomen', 'abdomen', P['abdomen'][0], at=(0.02, 0.62), pivot=P['abdomen'][1], size=P['abdomen'][2], rot=-5)
        r.slot(f'wing_{s}l', f'wing_{s}l', P['wing_low'][0], at=(dx, 0.78), pivot=P['wing_low'][1], size=P['wing_low'][2], rot=0 if s == 'f' else 8, color=col)
        r.slot(f'wing_{s}u', f'wing_{s}u', P['wing_up'][0], at=(dx, 0.92), pivot=P['wing_up'][1], size=P['wing_up'][2], rot=0 if s == 'f' else 8, color=col)
        if s == 'b':
            pass
    r.slot('body', 'body', P['thorax'][0], at=(0.0, 0.6), pivot=P['thorax'][1], size=P['thorax'][2])
    r.slot('head', 'head', P['head'][0], at=(0.0, 1.05), pivot=P['head'][1], size=P['head'][2])
    r.slot('arm_f', 'arm_f', P['arm'][0], at=(-0.1, 0.9), pivot=P['arm'][1], size=P['arm'][2], rot=-20)
    r.slot('heal', 'heal', P['heal'][0], at=(-0.45, 0.95), pivot=P['heal'][1], size=P['heal'][2], color='ffffff00')
    return r

def flutter(a, D=None, cycles=1, amp=16, base=0, spread=0, t0=0.0, pre=None, post=None):
    D = D or a.duration / cycles
    kw = dict(D=D, t0=t0, cycles=cycles, pre=pre, post=post)
    for s, off in (('f', 0.0), ('b', 0.5)):
        hum.wave(a, f'wing_{s}u', 'rotate', lambda ph, off=off: base + spread + amp * math.cos(TAU * ph + off), **kw)
        hum.wave(a, f'wing_{s}l', 'rotate', lambda ph, off=off: -spread - 0.6 * amp * math.cos(TAU * ph + off), **kw)
    hum.wave(a, 'body', 'translate', lambda ph: (0, 0.04 * math.cos(TAU * ph + 2)), **kw)

def anims(r):
    a = r.anim('stand', 0.8)
    flutter(a)
    hum.wave(a, 'aura', 'scale', lambda ph: (1 + 0.06 * math.sin(TAU * ph), 1 + 0.06 * math.sin(TAU * ph)))
    hum.wave(a, 'abdomen', 'rotate', lambda ph: 6 * math.sin(TAU * ph + 1))
    hum.wave(a, 'arm_f', 'rotate', lambda ph: 5 * math.sin(TAU * ph))
    hum.wave(a, 'head', 'rotate', lambda ph: 3 * math.sin(TAU * ph + 2))

    # atk: spreads its wings and lets the healing light swell ("atk" at the peak)
    a = r.anim('atk', 1.2)
    T = [0, 0.3, 0.5, 0.7, 1.2]
    hum.poses(a, T, {
        'body': [0, -10, -12, -8, 0], 'head': [0, -14, -16, -10, 0],
        'arm_f': [0, -120, -130, -110, 0], 'arm_b': [0, -100, -110, -90, 0],
        'abdomen': [0, 14, 16, 10, 0],
        'aura.s': [(1, 1), (1.4, 1.4), (1.8, 1.8), (1.6, 1.6), (1, 1)],
        'heal.s': [(0.3, 0.3), (0.9, 0.9), (1.3, 1.3), (1.0, 1.0), (0.3, 0.3)],
    })
    flutter(a, D=0.4, cycles=3, amp=12, spread=12)
    a.color('aura', (0, 'ffffffa0'), (0.3, 'ffffffe0'), (0.5, 'ffffffff'), (1.2, 'ffffffa0'))
    a.color('heal', (0, 'ffffff00'), (0.25, 'ffffffcc'), (0.5, 'ffffffff'), (0.8, 'ffffff88'), (1.1, 'ffffff00'))
    a.event(0.5, 'atk')

    a = r.anim('hit', 0.35)
    T = [0, 0.08, 0.2, 0.35]
    hum.poses(a, T, {
        'body': [0, -18, -10, 0], 'head': [0, -20, -10, 0], 'arm_f': [0, 40, 20, 0], 'arm_b': [0, 40, 20, 0],
        'wing_fu': [0, -30, -16, 0], 'wing_bu': [0, -30, -16, 0], 'wing_fl': [0, 20, 10, 0], 'wing_bl': [0, 20, 10, 0],
        'abdomen': [0, 24, 12, 0],
    }, curve='easeOut')
    a.color('aura', (0, 'ffffffa0'), (0.08, 'ffffff30'), (0.35, 'ffffffa0'))
    return r

if __name__ == '__main__':
    P = parts()
    r = rig(P)
    r.bones[0]['scale'] = 0.75
    print('lift', plant_feet(r, [x['name'] for x in r.slots if x['name'] not in ('aura', 'heal')]))
    hover(r)
    anims(r)
    path = r.save()
    sheet(path, '/tmp/moth_sheet.png', per_anim=5, scale=1.0, cell=(300, 280))
