"""Spartan (hero 0) parts: bronze Corinthian helmet with crimson crest, crimson cape, round shield,
eight spears and eight cuirasses."""
import svgkit as K
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
from pal import *


def head():
    crest_out = [(18, -50), (15, -66), (3, -79), (-16, -81), (-33, -72), (-42, -56), (-44, -40)]
    crest_in = [(-28, -34), (-24, -46), (-12, -53), (2, -54), (12, -49)]
    pts = crest_out + crest_in
    d = smooth(pts, t=0.5)
    fringe = ""
    for i in range(len(crest_out) - 1):
        (x0, y0), (x1, y1) = crest_out[i], crest_out[i + 1]
        for k in range(3):
            u = (k + 0.5) / 3
            x, y = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
            fringe += curve(f"M{x:.1f},{y:.1f} L{x * 0.8 - 2:.1f},{y * 0.8 - 6:.1f}", CRIMSON_S, 1.4)
    crest = shape(d, CRIMSON, CRIMSON_S, CRIMSON_H, sd=(5, 5), hd=(2.5, 2.5), extra=fringe)
    holder = shape(poly([(-6, -50), (-2, -58), (6, -58), (10, -50)]), BRONZE, BRONZE_S, BRONZE_H, sd=(2, 2),
                   hd=(1, 1))
    beard = shape(smooth([(6, -6), (14, -8), (24, -6), (22, 2), (15, 8), (9, 4)], t=0.5), HAIR, HAIR_S, LEATHER,
                  sd=(2, 2), hd=(1, 1), extra=curve("M12,-2 Q15,2 14,5", HAIR_S, 1.2))
    hp = [(-21, -2), (-26, -15), (-25, -33), (-16, -47), (1, -53), (17, -47), (24, -36), (27, -25), (27, -15),
          (24, -5), (17, -1), (10, -3), (4, -10), (-4, -7), (-12, -3)]
    det = (blob("M-22,-10 Q-8,-14 4,-10 L6,-6 Q-8,-9 -22,-4 Z", BRONZE_S, 0.55)
           + curve("M-20,-30 Q-2,-40 24,-34", BRONZE_S, 2.2)
           + curve("M-18,-33 Q-2,-42 22,-37", BRONZE_H, 1.2)
           + blob("M-14,-44 Q-4,-50 8,-49 Q-4,-46 -12,-40 Z", "#fff4d0", 0.9)
           + curve("M4,-10 Q8,-18 9,-26", BRONZE_S, 1.6))
    helm = shape(smooth(hp, t=0.45), BRONZE, BRONZE_S, BRONZE_H, sd=(5, 4), hd=(2.5, 2), extra=det)
    # T-shaped face opening and the eye inside it
    hole = shape("M10,-31 Q18,-34 27,-30 L27,-24 Q20,-24 18,-21 L20,-4 L15,-4 L13,-21 Q11,-24 9,-27 Z",
                 INK, None, None, sw=1.6)
    eye = circ(20.5, -27.5, 2.6, PARCH) + circ(21.6, -27.5, 1.3, OUT)
    return crest + holder + beard + helm + hole + eye


def neck():
    return shape(capsule(0, -8, 6.5, 1, 6, 6.5), SKIN, SKIN_S, SKIN_H, sd=(3, 2), hd=(1.5, 1))


def torso():
    # red tunic hem, leather pteruges, belt
    tunic = shape(smooth([(-19, -10), (20, -10), (22, 18), (18, 30), (-2, 33), (-19, 29), (-22, 16)], t=0.4),
                  CRIMSON, CRIMSON_S, CRIMSON_H, sd=(4, 3), hd=(2, 2))
    strips = ""
    xs = [-19, -11, -3, 5, 13]
    for i, x in enumerate(xs):
        w = 8.5
        top, bot = 2, 26 - abs(i - 2) * 1.5
        d = f"M{x},{top} L{x + w},{top} L{x + w},{bot - 3} Q{x + w / 2},{bot + 2} {x},{bot - 3} Z"
        strips += shape(d, LEATHER, LEATHER_S, LEATHER_H, sd=(2.5, 2), hd=(1.2, 1.2), sw=2.2,
                        extra=circ(x + w / 2, bot - 5, 1.5, BRONZE_H))
    belly = shape(smooth([(-17, -30), (15, -30), (18, -12), (17, 2), (-18, 2), (-19, -14)], t=0.4), CRIMSON, CRIMSON_S,
                  CRIMSON_H)
    belt = shape("M-21,-4 L21,-4 L22,5 L-21,5 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2.5), hd=(1, 1),
                 extra=blob("M-21,-1 L22,-1 L22,1 L-21,1 Z", LEATHER_S))
    buckle = shape(poly([(9, -5), (17, -5), (17, 6), (9, 6)]), BRONZE, BRONZE_S, BRONZE_H, sd=(2, 2), hd=(1, 1),
                   sw=2.2)
    return tunic + belly + strips + belt + buckle


def thigh():
    det = curve("M5,10 Q8,22 5,34", SKIN_S, 1.4)
    return limb(44, 12.5, 9, SKIN, SKIN_S, SKIN_H, front_bulge=2.5, back_bulge=1.0, extra=det)


def shin():
    leg = limb(44, 9, 6, SKIN, SKIN_S, SKIN_H, back_bulge=3.0)
    greave = shape(smooth([(-4, 4), (6, 3), (10, 14), (7, 30), (5, 42), (-3, 42), (-6, 28), (-9, 14)], t=0.45),
                   BRONZE, BRONZE_S, BRONZE_H, sd=(4, 3), hd=(2, 1.5),
                   extra=curve("M3,8 Q6,22 2,38", BRONZE_H, 1.3) + curve("M-5,12 Q-7,24 -3,36", BRONZE_S, 1.3))
    knee = shape(ell_d(2, 1, 8, 7.5), BRONZE, BRONZE_S, BRONZE_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=circ(0, -1, 2, BRONZE_H))
    return leg + greave + knee


def foot():
    skin = shape(smooth([(-6, -4), (-9, 6), (-7, 11), (20, 11), (23, 7), (14, 3), (6, -5)], t=0.45), SKIN,
                 SKIN_S, SKIN_H, sd=(3, 3), hd=(1.5, 1.5))
    sole = shape("M-10,10 L24,10 Q27,12 25,15 L-9,15 Q-12,13 -10,10 Z", LEATHER, LEATHER_S, LEATHER_H,
                 sd=(2, 2), hd=(1, 1), sw=2.4)
    straps = line([(-7, 2), (5, -2)], LEATHER, 3.2) + line([(-4, 8), (9, 3)], LEATHER, 3.2) + line(
        [(7, 5), (14, 9)], LEATHER, 3.0)
    return skin + straps + sole


def upper_arm():
    det = curve("M4,8 Q7,16 4,26", SKIN_S, 1.3)
    arm = limb(36, 10.5, 7.5, SKIN, SKIN_S, SKIN_H, front_bulge=2.0, back_bulge=1.5, extra=det)
    band = shape("M-9.5,24 L9.5,24 L9,30 L-9,30 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2), hd=(1, 1), sw=2.2)
    return arm + band


def lower_arm():
    arm = limb(32, 8, 6, SKIN, SKIN_S, SKIN_H, front_bulge=1.0, back_bulge=1.5)
    bracer = shape(smooth([(-8.5, 12), (8.5, 11), (8, 30), (-7.5, 31)], t=0.2), LEATHER, LEATHER_S, LEATHER_H,
                   sd=(3, 2), hd=(1.5, 1),
                   extra=circ(1, 17, 1.6, BRONZE_H) + circ(1, 24, 1.6, BRONZE_H))
    return arm + bracer


def hand():
    return fist(SKIN, SKIN_S, SKIN_H)


def cape():
    pts = [(-9, 0), (10, -2), (14, 30), (12, 62), (10, 92), (0, 88), (-10, 96), (-22, 90), (-34, 96), (-38, 86),
           (-30, 56), (-22, 26)]
    folds = (blob("M-2,10 Q-6,50 -14,92 L-8,94 Q-2,50 2,12 Z", CRIMSON_S)
             + blob("M-16,30 Q-24,60 -30,92 L-26,94 Q-20,60 -13,32 Z", CRIMSON_S)
             + curve("M-6,6 Q-12,40 -20,80", CRIMSON_H, 1.5))
    c = shape(smooth(pts, t=0.4), CRIMSON, CRIMSON_S, CRIMSON_H, sd=(5, 3), hd=(2, 1.5), extra=folds)
    clasp = shape(ell_d(4, 1, 6, 5), BRONZE, BRONZE_S, BRONZE_H, sd=(2, 2), hd=(1, 1), extra=circ(3, 0, 1.6, BRONZE_H))
    return c + clasp


def shield():
    cx, cy, rx, ry = 6, 0, 36, 42
    rim = shape(ell_d(cx, cy, rx, ry), BRONZE, BRONZE_S, BRONZE_H, sd=(6, 6), hd=(3, 3))
    face = shape(ell_d(cx, cy, rx - 7, ry - 8), CRIMSON, CRIMSON_S, CRIMSON_H, sd=(5, 5), hd=(2.5, 2.5), sw=2.4)
    # a bronze sunburst emblem
    rays = []
    import math
    for k in range(8):
        a = k * math.pi / 4
        x1, y1 = cx + math.cos(a) * (rx - 12), cy + math.sin(a) * (ry - 13)
        xa, ya = cx + math.cos(a + 0.22) * 10, cy + math.sin(a + 0.22) * 11
        xb, yb = cx + math.cos(a - 0.22) * 10, cy + math.sin(a - 0.22) * 11
        rays.append(f"M{xa:.1f},{ya:.1f} L{x1:.1f},{y1:.1f} L{xb:.1f},{yb:.1f} Z")
    sun = shape(" ".join(rays), BRONZE, BRONZE_S, None, sd=(1.5, 1.5), sw=2.0)
    boss = shape(ell_d(cx, cy, 11, 12), BRONZE, BRONZE_S, BRONZE_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=circ(cx - 3, cy - 4, 2.5, "#fff4d0", 0.9))
    sheen = curve(f"M{cx - 30},{cy - 10} A{rx - 3},{ry - 3} 0 0,1 {cx - 10},{cy - 38}", "#fff4d0", 2.0, opacity=0.8)
    return rim + face + sun + boss + sheen


# -- spears ------------------------------------------------------------------------------------
def spear(level):
    """Spear drawn horizontally through the fist's grip (1, 8), point forward (+x)."""
    gx, gy = 1, 8
    L = [190, 194, 200, 206, 212, 216, 222, 230][level]
    butt = gx - 0.34 * L
    tipx = gx + 0.66 * L
    blade_len = [30, 32, 36, 38, 44, 46, 50, 56][level]
    bx = tipx - blade_len  # blade base
    th = 3.2 if level < 4 else 3.6
    shaft_col = [(WOOD, WOOD_S, WOOD_H), (WOOD, WOOD_S, WOOD_H), (LEATHER, LEATHER_S, LEATHER_H),
                 (LEATHER, LEATHER_S, LEATHER_H), (WOOD, WOOD_S, WOOD_H), (CRIMSON, CRIMSON_S, CRIMSON_H),
                 (GOLD, GOLD_S, GOLD_H), (INK, OUT, VIOLET)][level]
    parts = []
    # back glow for the legendary spears
    if level == 6:
        parts.append(glow(tipx - blade_len * 0.45, gy, 42, FIRE2, 0.55))
    if level == 7:
        parts.append(glow(tipx - blade_len * 0.45, gy, 50, MANA, 0.6))
    shaft = f"M{butt + 6},{gy - th} L{bx + 2},{gy - th} L{bx + 2},{gy + th} L{butt + 6},{gy + th} Z"
    sdet = ""
    if level == 1 or level == 3:
        for k in range(4):
            x = gx - 14 + k * 7
            sdet += line([(x, gy - th), (x + 4, gy + th)], LEATHER_S, 1.5)
    parts.append(shape(shaft, *shaft_col, sd=(0, 2.2), hd=(0, 1.2), sw=2.6, extra=sdet))
    # bands
    band_col = {0: None, 1: None, 2: (STEEL, STEEL_S, STEEL_H), 3: (BRONZE, BRONZE_S, BRONZE_H),
                4: (GOLD, GOLD_S, GOLD_H), 5: (GOLD, GOLD_S, GOLD_H), 6: (CRIMSON, CRIMSON_S, CRIMSON_H),
                7: (GOLD, GOLD_S, GOLD_H)}[level]
    if band_col:
        n = 2 if level < 4 else 4
        for k in range(n):
            x = bx - 30 - k * 34 if k < 2 else gx - 22 - (k - 2) * 42
            parts.append(shape(f"M{x},{gy - th - 1.5} L{x + 5},{gy - th - 1.5} L{x + 5},{gy + th + 1.5} "
                               f"L{x},{gy + th + 1.5} Z", *band_col, sd=(1, 1.5), hd=(0.5, 0.8), sw=2))
    if level == 7:
        for x in (gx - 40, bx - 48):
            parts.append(shape(ell_d(x, gy, 4.5, 4.5), MANA, MANA_S, "#bff0ff", sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2))
    # butt spike
    if level == 0:
        parts.append(shape(f"M{butt + 7},{gy - th} L{butt + 1},{gy - th + 0.5} Q{butt - 1},{gy} {butt + 1},"
                           f"{gy + th - 0.5} L{butt + 7},{gy + th} Z", WOOD_S, None, None, sw=2.4))
    else:
        mcol = (BRONZE, BRONZE_S, BRONZE_H) if level < 6 else (GOLD, GOLD_S, GOLD_H)
        parts.append(shape(f"M{butt + 12},{gy - th - 1} L{butt + 2},{gy - 2} L{butt - 8},{gy} L{butt + 2},{gy + 2} "
                           f"L{butt + 12},{gy + th + 1} Z", *mcol, sd=(1, 1.5), hd=(0.5, 0.8), sw=2.2))
    # tassel / ribbons under the blade
    if level in (2, 3):
        parts.append(shape(smooth([(bx - 4, gy), (bx - 14, gy + 6), (bx - 20, gy + 18), (bx - 12, gy + 20),
                                   (bx - 6, gy + 10)], t=0.5), CRIMSON, CRIMSON_S, CRIMSON_H, sd=(2, 2), hd=(1, 1),
                           sw=2.2))
    if level in (4, 5):
        for k, (dx, dy) in enumerate([(-16, 20), (-26, 16)]):
            x0 = bx - 6 - k * 3
            d = (f"M{x0},{gy + 2} C{x0 - 2},{gy + 8} {x0 + dx * 0.6},{gy + dy * 0.6} {x0 + dx},{gy + dy} "
                 f"L{x0 + dx + 7},{gy + dy + 1} C{x0 + dx * 0.4 + 6},{gy + dy * 0.6} {x0 + 4},{gy + 8} {x0 + 5},{gy + 2} Z")
            parts.append(shape(d, CRIMSON, CRIMSON_S, CRIMSON_H, sd=(2, 2), hd=(1, 1), sw=2.2))
    if level == 5:
        parts.append(shape(smooth([(bx - 2, gy - 3), (bx - 12, gy - 12), (bx - 26, gy - 14), (bx - 18, gy - 6)],
                                  t=0.5), CRIMSON, CRIMSON_S, CRIMSON_H, sd=(2, 2), hd=(1, 1), sw=2.2))
    # socket
    scol = [(STEEL_S, OUT, STEEL), (BRONZE, BRONZE_S, BRONZE_H), (STEEL, STEEL_S, STEEL_H), (BRONZE, BRONZE_S, BRONZE_H),
            (GOLD, GOLD_S, GOLD_H), (GOLD, GOLD_S, GOLD_H), (GOLD, GOLD_S, GOLD_H), (GOLD, GOLD_S, GOLD_H)][level]
    sock_w = 10 if level < 4 else 14
    parts.append(shape(f"M{bx - sock_w},{gy - th - 0.5} L{bx + 3},{gy - th - 2} L{bx + 3},{gy + th + 2} "
                       f"L{bx - sock_w},{gy + th + 0.5} Z", *scol, sd=(1, 1.5), hd=(0.5, 0.8), sw=2.2))
    # blade
    bl = blade_len
    if level in (0, 1):
        w = 6.5 if level == 0 else 7.5
        d = smooth([(bx + 1, gy - 3), (bx + bl * 0.35, gy - w), (tipx, gy), (bx + bl * 0.35, gy + w),
                    (bx + 1, gy + 3)], t=0.35)
        col = (STEEL, STEEL_S, STEEL_H) if level == 0 else (BRONZE, BRONZE_S, BRONZE_H)
        parts.append(shape(d, *col, sd=(0, 2.5), hd=(0, 1.5), sw=2.6,
                           extra=line([(bx + 3, gy), (tipx - 5, gy)], col[1], 1.2)))
    elif level in (2, 3):
        w = 8
        d = smooth([(bx + 1, gy - 3), (bx + bl * 0.3, gy - w), (bx + bl * 0.75, gy - 4), (tipx, gy),
                    (bx + bl * 0.75, gy + 4), (bx + bl * 0.3, gy + w), (bx + 1, gy + 3)], t=0.35)
        parts.append(shape(d, STEEL, STEEL_S, STEEL_H, sd=(0, 2.5), hd=(0, 1.5), sw=2.6,
                           extra=line([(bx + 3, gy), (tipx - 4, gy)], STEEL_S, 1.4)))
        if level == 3:
            for s in (-1, 1):
                parts.append(shape(poly([(bx - 2, gy + s * 2), (bx - 8, gy + s * 12), (bx + 4, gy + s * 5)]),
                                   BRONZE, BRONZE_S, BRONZE_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.2))
    elif level == 4:
        w = 11
        d = smooth([(bx + 1, gy - 3), (bx + bl * 0.4, gy - w), (bx + bl * 0.8, gy - 5), (tipx, gy),
                    (bx + bl * 0.8, gy + 5), (bx + bl * 0.4, gy + w), (bx + 1, gy + 3)], t=0.4)
        parts.append(shape(d, BRONZE, BRONZE_S, BRONZE_H, sd=(0, 3), hd=(0, 1.5), sw=2.6,
                           extra=line([(bx + 3, gy), (tipx - 4, gy)], BRONZE_S, 1.6)
                           + blob(f"M{bx + 6},{gy - 1} L{bx + bl * 0.4},{gy - 6} L{bx + bl * 0.7},{gy - 1} Z",
                                  BRONZE_H, 0.7)))
    elif level == 5:
        w = 10
        d = poly([(bx + 1, gy - 3), (bx + 6, gy - 12), (bx + 12, gy - 6), (bx + bl * 0.55, gy - w),
                  (tipx, gy), (bx + bl * 0.55, gy + w), (bx + 12, gy + 6), (bx + 6, gy + 12), (bx + 1, gy + 3)])
        parts.append(shape(d, STEEL, STEEL_S, STEEL_H, sd=(0, 3), hd=(0, 1.5), sw=2.6,
                           extra=line([(bx + 3, gy), (tipx - 6, gy)], GOLD_S, 1.8)))
    elif level == 6:
        w = 13
        d = smooth([(bx + 1, gy - 3), (bx + 10, gy - 14), (bx + 18, gy - 7), (bx + 28, gy - 15), (bx + 34, gy - 6),
                    (tipx, gy), (bx + 34, gy + 6), (bx + 26, gy + 13), (bx + 18, gy + 7), (bx + 10, gy + 14),
                    (bx + 1, gy + 3)], t=0.4)
        fdefs, furl = K.lin_grad([(0, FIRE1), (0.5, FIRE2), (1, FIRE3)], 1, 0, 0, 0)
        parts.append(fdefs)
        parts.append(shape(d, furl, None, None, sw=2.6,
                           extra=blob(smooth([(bx + 6, gy - 2), (bx + 20, gy - 6), (tipx - 6, gy), (bx + 20, gy + 5),
                                              (bx + 6, gy + 2)], t=0.4), "#fff6c0", 0.9)))
    else:
        w = 14
        d = poly([(bx + 1, gy - 4), (bx + 8, gy - 15), (bx + 20, gy - 9), (bx + 30, gy - 16), (tipx, gy),
                  (bx + 30, gy + 16), (bx + 20, gy + 9), (bx + 8, gy + 15), (bx + 1, gy + 4)])
        mdefs, murl = K.lin_grad([(0, "#e6fbff"), (0.45, MANA), (1, MANA_S)], 0, 0, 0, 1)
        parts.append(mdefs)
        parts.append(shape(d, murl, None, None, sw=2.6,
                           extra=line([(bx + 4, gy), (tipx - 8, gy)], "#ffffff", 2.0)
                           + blob(f"M{bx + 8},{gy - 2} L{bx + 30},{gy - 10} L{tipx - 10},{gy - 1} Z", "#ffffff", 0.6)))
        for s in (-1, 1):
            parts.append(shape(smooth([(bx - 6, gy + s * 3), (bx - 16, gy + s * 16), (bx - 2, gy + s * 12),
                                       (bx + 4, gy + s * 4)], t=0.4), GOLD, GOLD_S, GOLD_H, sd=(1, 1), hd=(0.5, 0.5),
                               sw=2.2))
        parts.append(circ(tipx - 18, gy - 10, 1.8, "#ffffff", 0.9) + circ(tipx - 30, gy + 12, 1.5, "#ffffff", 0.8))
    if level == 6:
        parts.append(circ(tipx - 20, gy - 16, 2.0, FIRE1, 0.9) + circ(tipx - 36, gy + 15, 1.6, FIRE2, 0.9)
                     + circ(tipx + 4, gy - 7, 1.4, FIRE1, 0.8))
    return "".join(parts)


# -- cuirasses ---------------------------------------------------------------------------------
CUIRASS = [(-21, -31), (-13, -36), (1, -37), (12, -34), (21, -26), (26, -14), (24, -2), (20, 8), (-19, 8), (-23, -4), (-24, -18)]


def armor(level):
    out = []
    base = smooth(CUIRASS, t=0.45)
    if level == 0:  # quilted linen
        det = (line([(-19, -16), (21, -16)], BONE_S, 1.6) + line([(-19, -4), (20, -4)], BONE_S, 1.6)
               + line([(-4, -34), (-4, 8)], BONE_S, 1.4) + line([(8, -34), (8, 8)], BONE_S, 1.4))
        out.append(shape(base, BONE, BONE_S, BONE_H, sd=(5, 4), hd=(2.5, 2), extra=det))
        out.append(shape("M-20,-29 L-8,-36 L4,-36 L2,-27 L-18,-22 Z", BONE, BONE_S, BONE_H, sd=(1.5, 1.5),
                         hd=(0.8, 0.8), sw=2.2))
        out.append(shape("M-20,0 L18,0 L18,7 L-19,7 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(1.5, 2), hd=(1, 1),
                         sw=2.2))
    elif level == 1:  # studded leather
        det = "".join(circ(x, y, 1.8, BRONZE_H) for x in (-12, -2, 8, 16) for y in (-24, -12, 0) if not
                      (x == 16 and y == -24))
        det += curve("M-2,-34 Q12,-22 20,-16", LEATHER_S, 1.8)
        out.append(shape(base, LEATHER, LEATHER_S, LEATHER_H, sd=(5, 4), hd=(2.5, 2), extra=det))
    elif level == 2:  # scale panel on linen
        scales = ""
        for row in range(4):
            for k in range(5):
                x, y = -14 + k * 7 + (row % 2) * 3.5, -26 + row * 7
                scales += shape(f"M{x - 3.5},{y} Q{x},{y + 7} {x + 3.5},{y} Z", BRONZE, BRONZE_S, None,
                                sd=(0, 1.4), sw=1.3)
        out.append(shape(base, BONE, BONE_S, BONE_H, sd=(5, 4), hd=(2.5, 2), extra=scales))
        out.append(shape("M-20,1 L18,1 L18,7 L-19,7 Z", BRONZE, BRONZE_S, BRONZE_H, sd=(1.5, 2), hd=(1, 1), sw=2.2))
    elif level == 3:  # bronze bell cuirass with crimson sash
        det = (blob("M-10,-30 Q4,-34 12,-28 Q4,-28 -8,-22 Z", "#fff4d0", 0.8)
               + curve("M-19,-24 Q0,-18 21,-20", BRONZE_S, 1.6))
        out.append(shape(base, BRONZE, BRONZE_S, BRONZE_H, sd=(6, 5), hd=(3, 2.5), extra=det))
        out.append(shape("M-16,-34 L-6,-35 L20,-4 L18,4 Z", CRIMSON, CRIMSON_S, CRIMSON_H, sd=(2, 2), hd=(1, 1),
                         sw=2.2))
    else:  # muscle cuirasses
        cols = {4: (BRONZE, BRONZE_S, BRONZE_H), 5: (BRONZE, BRONZE_S, BRONZE_H), 6: (GOLD, GOLD_S, GOLD_H),
                7: (GOLD, GOLD_S, GOLD_H)}[level]
        det = (curve("M-2,-26 Q10,-12 25,-16", cols[1], 2.2) + curve("M6,-10 Q9,-5 7,1", cols[1], 1.6)
               + curve("M14,-10 Q17,-4 16,2", cols[1], 1.6) + curve("M6,-3 Q11,-1 16,-3", cols[1], 1.4)
               + circ(12, 4, 1.3, cols[1])
               + blob("M-4,-30 Q8,-34 16,-26 Q8,-27 -2,-22 Z", "#fffbe0", 0.85)
               + blob("M2,-8 Q6,-6 4,-2 Z", "#fffbe0", 0.6))
        out.append(shape(base, *cols, sd=(6, 5), hd=(3, 2.5), extra=det))
        trim = (STEEL, STEEL_S, STEEL_H) if level == 5 else (CRIMSON, CRIMSON_S, CRIMSON_H) if level == 7 else None
        if trim:
            out.append(shape("M-19,2 Q0,5 18,2 L18,8 L-18,8 Z", *trim, sd=(1.5, 2), hd=(1, 1), sw=2.2))
            out.append(shape("M-20,-30 Q-10,-36 0,-35 L1,-31 Q-10,-31 -19,-26 Z", *trim, sd=(1, 1.5), hd=(0.5, 0.8),
                             sw=2.0))
        if level == 6:  # sun medallion
            out.append(shape(ell_d(10, -16, 6, 6), COIN, COIN_S, "#fff0a0", sd=(2, 2), hd=(1, 1), sw=2,
                             extra=circ(10, -16, 2.2, CRIMSON)))
        if level == 7:
            out.append(glow(10, -16, 14, MANA, 0.7))
            out.append(shape(ell_d(10, -16, 5.5, 6.5), MANA, MANA_S, "#d8f6ff", sd=(2, 2), hd=(1, 1), sw=2,
                             extra=circ(8.5, -18.5, 1.6, "#ffffff")))
            out.append(curve("M-14,-4 Q-6,-10 -2,-2", GOLD_S, 1.6) + curve("M-14,-14 Q-8,-20 -2,-14", GOLD_S, 1.6))
    return "".join(out)
