"""Warrior (hero 1): dark-steel plate with royal blue and gold, visored helm, eight swords."""
import math
import svgkit as K
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
from pal import *


def head():
    plume_pts = [(2, -50), (-8, -62), (-24, -66), (-40, -60), (-52, -46), (-56, -30), (-46, -38), (-38, -30),
                 (-34, -42), (-22, -48), (-10, -46)]
    strands = (curve("M-4,-56 Q-26,-62 -44,-48", BLUE_S, 1.6) + curve("M-10,-50 Q-28,-54 -40,-40", BLUE_S, 1.4)
               + curve("M-6,-60 Q-24,-66 -36,-60", BLUE_H, 1.3))
    plume = shape(smooth(plume_pts, t=0.45), BLUE, BLUE_S, BLUE_H, sd=(4, 4), hd=(2, 2), extra=strands)
    hp = [(-22, -2), (-25, -16), (-25, -32), (-18, -46), (-2, -53), (14, -49), (23, -38), (28, -26), (29, -18),
          (25, -8), (19, -1), (4, -1), (-10, -2)]
    det = (blob("M-14,-44 Q-2,-50 10,-47 Q-2,-44 -12,-38 Z", DSTEEL_H, 0.9)
           + curve("M-22,-14 Q-6,-18 8,-12", DSTEEL_S, 2.0)
           + "".join(circ(x, y, 1.3, OUT) for x, y in [(18, -12), (22, -13), (18, -8), (22, -8)]))
    helm = shape(smooth(hp, t=0.45), DSTEEL, DSTEEL_S, DSTEEL_H, sd=(5, 4), hd=(2.5, 2), extra=det)
    # gold ridge over the crown and gold rim around the visor
    ridge = shape("M-6,-52 Q8,-52 18,-44 L15,-40 Q6,-47 -6,-47 Z", GOLD, GOLD_S, GOLD_H, sd=(1.5, 1.5),
                  hd=(0.8, 0.8), sw=2.2)
    visor_rim = curve("M6,-35 Q18,-37 28,-30", GOLD, 3.2) + curve("M6,-35 Q18,-37 28,-30", GOLD_S, 1.0)
    slit = shape("M8,-30 Q18,-32 28,-27 L28,-23 Q18,-25 8,-24 Z", INK, None, None, sw=1.8)
    eye = glow(21, -26, 9, MANA, 0.75) + blob("M14,-27 Q21,-29 27,-26 Q21,-26 14,-25.5 Z", "#dff6ff")
    cheek = shape("M2,-22 L10,-20 L8,-4 L0,-4 Z", DSTEEL_S, None, None, sw=1.6)
    return plume + helm + ridge + slit + eye + visor_rim + cheek


def neck():
    return shape(capsule(0, -8, 7, 1, 6, 7), ASH_S, INK, ASH, sd=(3, 2), hd=(1.5, 1),
                 extra=line([(-6, -2), (7, -2)], INK, 1.2) + line([(-6, 2), (7, 2)], INK, 1.2))


BREAST = [(-22, -32), (-12, -38), (2, -39), (14, -35), (23, -26), (28, -13), (25, 0), (21, 8), (-20, 8), (-25, -4),
          (-26, -20)]


def chest():
    det = (curve("M-2,-34 Q12,-20 26,-16", DSTEEL_S, 2.2) + curve("M14,-14 Q18,-4 18,6", DSTEEL_S, 1.8)
           + blob("M-6,-34 Q8,-37 18,-30 Q8,-30 -4,-27 Z", DSTEEL_H, 0.9)
           + blob("M-24,-16 L-20,-16 L-18,6 L-22,6 Z", DSTEEL_S, 0.6))
    plate = shape(smooth(BREAST, t=0.45), DSTEEL, DSTEEL_S, DSTEEL_H, sd=(6, 5), hd=(3, 2.5), extra=det)
    collar = shape("M-16,-36 Q-2,-42 12,-37 L12,-32 Q-2,-36 -15,-31 Z", GOLD, GOLD_S, GOLD_H, sd=(1.5, 1.5),
                   hd=(0.8, 0.8), sw=2.2)
    belt = shape("M-21,1 Q0,5 23,1 L22,9 L-20,9 Z", BLUE, BLUE_S, BLUE_H, sd=(1.5, 2), hd=(1, 1), sw=2.2,
                 extra=line([(-20, 8.5), (22, 8.5)], GOLD, 1.6))
    # a gold four-pointed star emblem
    cx, cy = 12, -16
    star = shape(poly([(cx, cy - 9), (cx + 2.5, cy - 2.5), (cx + 8, cy), (cx + 2.5, cy + 2.5), (cx, cy + 9),
                       (cx - 2.5, cy + 2.5), (cx - 8, cy), (cx - 2.5, cy - 2.5)]), GOLD, GOLD_S, GOLD_H,
                 sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2)
    return plate + collar + belt + star


def torso():
    tab_back = shape(smooth([(-20, 0), (-6, 2), (-8, 40), (-14, 50), (-24, 46), (-24, 20)], t=0.4),
                     BLUE_S, OUT, BLUE, sd=(3, 2), hd=(1.5, 1), sw=2.6)
    lames = ""
    for k, y in enumerate([-2, 7, 16]):
        w = 22 + k * 1.5
        lames += shape(f"M{-w},{y} Q0,{y + 3} {w + 1},{y} L{w + 2},{y + 10} Q0,{y + 13} {-w - 1},{y + 10} Z",
                       DSTEEL, DSTEEL_S, DSTEEL_H, sd=(2, 3), hd=(1, 1), sw=2.4,
                       extra=circ(w - 4, y + 5, 1.4, GOLD))
    gut = shape(smooth([(-19, -30), (17, -30), (20, -12), (19, 2), (-20, 2), (-21, -14)], t=0.4), BLUE_S, OUT,
                BLUE)
    tab = shape(smooth([(-2, 4), (22, 4), (24, 30), (20, 48), (4, 50), (-2, 30)], t=0.4), BLUE, BLUE_S, BLUE_H,
                sd=(4, 3), hd=(2, 1.5), sw=2.6,
                extra=curve("M1,10 Q3,30 6,48", GOLD, 2.2) + curve("M20,8 Q23,30 19,46", GOLD, 2.2)
                + curve("M10,18 Q13,32 12,46", BLUE_S, 1.4))
    tab += shape(poly([(11, 20), (14, 26), (11, 32), (8, 26)]), GOLD, GOLD_S, GOLD_H, sd=(1, 1), hd=(0.5, 0.5), sw=1.8)
    return tab_back + gut + lames + tab


def thigh():
    base = limb(44, 13, 10, ASH_S, INK, ASH, front_bulge=2.5, back_bulge=1.0)
    plate = shape(smooth([(-6, 2), (10, 0), (14, 14), (12, 34), (2, 38), (-8, 30), (-10, 14)], t=0.45),
                  DSTEEL, DSTEEL_S, DSTEEL_H, sd=(4, 3), hd=(2, 1.5),
                  extra=curve("M8,6 Q12,20 8,32", DSTEEL_H, 1.4))
    return base + plate


def shin():
    leg = limb(44, 10, 7, DSTEEL, DSTEEL_S, DSTEEL_H, back_bulge=3.0,
               extra=curve("M5,10 Q7,26 4,40", DSTEEL_H, 1.4) + curve("M-7,12 Q-9,26 -5,38", DSTEEL_S, 1.4))
    knee = shape(smooth([(-8, -4), (2, -9), (11, -3), (11, 6), (3, 10), (-7, 6)], t=0.5), DSTEEL, DSTEEL_S,
                 DSTEEL_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=curve("M-6,5 Q3,10 11,5", GOLD, 2.0) + circ(2, 0, 2, GOLD))
    return leg + knee


def foot():
    d = smooth([(-7, -6), (-10, 6), (-8, 13), (18, 14), (27, 12), (20, 5), (7, -6)], t=0.45)
    shoe = shape(d, DSTEEL, DSTEEL_S, DSTEEL_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=curve("M4,-2 Q10,4 12,12", DSTEEL_S, 1.4) + curve("M11,1 Q16,6 18,13", DSTEEL_S, 1.4))
    sole = shape("M-9,11 L24,11 Q29,12 27,15 L-8,15 Q-11,13 -9,11 Z", INK, None, None, sw=2.2)
    return shoe + sole


def upper_arm():
    arm = limb(36, 10, 8, DSTEEL, DSTEEL_S, DSTEEL_H, front_bulge=1.5, back_bulge=1.5)
    pts = [(-15, -2), (-12, -12), (0, -16), (12, -12), (16, -2), (14, 10), (6, 14), (-6, 14), (-14, 10)]
    pauldron = shape(smooth(pts, t=0.45), DSTEEL, DSTEEL_S, DSTEEL_H, sd=(4, 4), hd=(2, 2),
                     extra=blob("M-10,-8 Q0,-14 8,-10 Q0,-9 -8,-4 Z", DSTEEL_H, 0.9))
    lame = shape("M-14,8 Q0,16 15,8 L14,15 Q0,22 -13,15 Z", DSTEEL, DSTEEL_S, DSTEEL_H, sd=(2, 2), hd=(1, 1),
                 sw=2.4, extra=curve("M-13,14 Q0,21 14,14", GOLD, 1.8))
    rim = curve("M-14,9 Q0,17 15,9", GOLD, 2.2)
    return arm + pauldron + rim + lame


def lower_arm():
    arm = limb(32, 8.5, 6.5, DSTEEL, DSTEEL_S, DSTEEL_H, front_bulge=1.0, back_bulge=1.5,
               extra=curve("M4,10 Q6,20 4,30", DSTEEL_H, 1.2))
    couter = shape(smooth([(-9, -4), (0, -8), (10, -3), (9, 6), (0, 9), (-9, 5)], t=0.5), DSTEEL, DSTEEL_S,
                   DSTEEL_H, sd=(3, 3), hd=(1.5, 1.5), extra=circ(1, 0, 2, GOLD))
    cuff = shape("M-8.5,24 L8.5,23 L10,32 L-9,33 Z", DSTEEL, DSTEEL_S, DSTEEL_H, sd=(2, 2), hd=(1, 1), sw=2.4,
                 extra=line([(-8, 25.5), (9, 24.5)], GOLD, 1.6))
    return arm + couter + cuff


def hand():
    return fist(DSTEEL, DSTEEL_S, DSTEEL_H, r=8)


def cape():
    pts = [(-10, 0), (12, -2), (16, 30), (14, 66), (12, 100), (0, 95), (-12, 104), (-26, 97), (-40, 104),
           (-44, 92), (-34, 60), (-24, 26)]
    folds = (blob("M-2,10 Q-6,54 -16,100 L-10,102 Q-2,54 2,12 Z", BLUE_S)
             + blob("M-18,30 Q-26,64 -34,100 L-30,102 Q-22,64 -15,32 Z", BLUE_S)
             + curve("M-6,6 Q-12,40 -20,86", BLUE_H, 1.5))
    c = shape(smooth(pts, t=0.4), BLUE, BLUE_S, BLUE_H, sd=(5, 3), hd=(2, 1.5), extra=folds)
    hem = curve(smooth([(12, 100), (0, 95), (-12, 104), (-26, 97), (-40, 104)], close=False, t=0.4), GOLD, 2.4)
    clasp = shape(ell_d(5, 1, 6.5, 5.5), GOLD, GOLD_S, GOLD_H, sd=(2, 2), hd=(1, 1),
                  extra=circ(5, 1, 2.2, BLUE))
    return c + hem + clasp


# -- swords ------------------------------------------------------------------------------------
def sword(level):
    """Sword drawn horizontally through the fist's grip (1, 8), blade forward (+x)."""
    gx, gy = 1, 8
    bl = [72, 82, 88, 98, 94, 104, 108, 120][level]
    bw = [5.5, 6, 8, 7, 9, 8, 8.5, 11][level]
    gfront = gx + 10  # guard position
    tip = gfront + bl
    parts = []
    if level == 6:
        parts.append(glow(gfront + bl * 0.55, gy, 48, MANA, 0.5))
    if level == 7:
        parts.append(glow(gfront + bl * 0.55, gy, 60, FIRE2, 0.55))
    # grip and pommel
    grip_col = [(LEATHER, LEATHER_S, LEATHER_H), (LEATHER, LEATHER_S, LEATHER_H), (BLUE, BLUE_S, BLUE_H),
                (BLUE, BLUE_S, BLUE_H), (LEATHER, LEATHER_S, LEATHER_H), (CRIMSON, CRIMSON_S, CRIMSON_H),
                (INK, OUT, DSTEEL), (BLUE, BLUE_S, BLUE_H)][level]
    glen = 22 if level < 5 else 26
    parts.append(shape(f"M{gx - glen + 4},{gy - 3.5} L{gfront},{gy - 3.5} L{gfront},{gy + 3.5} "
                       f"L{gx - glen + 4},{gy + 3.5} Z", *grip_col, sd=(0, 2), hd=(0, 1), sw=2.4,
                       extra="".join(line([(x, gy - 3.5), (x + 3, gy + 3.5)], grip_col[1], 1.2)
                                     for x in range(int(gx - glen + 6), int(gfront) - 1, 4))))
    pcol = [(STEEL, STEEL_S, STEEL_H), (STEEL, STEEL_S, STEEL_H), (GOLD, GOLD_S, GOLD_H), (GOLD, GOLD_S, GOLD_H),
            (DSTEEL, DSTEEL_S, DSTEEL_H), (GOLD, GOLD_S, GOLD_H), (DSTEEL, DSTEEL_S, DSTEEL_H),
            (GOLD, GOLD_S, GOLD_H)][level]
    px = gx - glen + 2
    pr = 5 if level < 5 else 6
    parts.append(shape(ell_d(px, gy, pr, pr), *pcol, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2))
    if level in (3, 7):
        parts.append(shape(ell_d(px, gy, 2.5, 2.5), MANA if level == 3 else HEALTH, MANA_S if level == 3 else
                           HEALTH_S, None, sd=(1, 1), sw=1.4))
    if level == 6:
        parts.append(shape(ell_d(px, gy, 2.5, 2.5), MANA, MANA_S, None, sd=(1, 1), sw=1.4))
    # blade
    bcol = (STEEL, STEEL_S, STEEL_H)
    if level == 0:
        d = poly([(gfront, gy - bw), (tip - 12, gy - bw), (tip, gy), (tip - 12, gy + bw), (gfront, gy + bw)])
        parts.append(shape(d, *bcol, sd=(0, 3), hd=(0, 1.5), sw=2.6))
    elif level in (1, 2, 3):
        taper = 0.6 if level != 2 else 0.85
        d = poly([(gfront, gy - bw), (gfront + bl * 0.7, gy - bw * taper), (tip, gy),
                  (gfront + bl * 0.7, gy + bw * taper), (gfront, gy + bw)])
        fuller = line([(gfront + 4, gy), (gfront + bl * 0.72, gy)], STEEL_S, 2.0 if level != 2 else 2.6)
        parts.append(shape(d, *bcol, sd=(0, 3), hd=(0, 1.5), sw=2.6, extra=fuller))
    elif level == 4:  # falchion
        d = smooth([(gfront, gy - bw * 0.7), (gfront + bl * 0.5, gy - bw * 0.9), (gfront + bl * 0.85, gy - bw * 1.2),
                    (tip, gy - bw * 0.6), (tip - 4, gy + bw * 0.2), (gfront + bl * 0.6, gy + bw * 1.3),
                    (gfront, gy + bw)], t=0.35)
        parts.append(shape(d, *bcol, sd=(0, 3.5), hd=(0, 1.5), sw=2.6,
                           extra=line([(gfront + 2, gy - bw * 0.4), (gfront + bl * 0.8, gy - bw * 0.7)],
                                      DSTEEL, 3.0)))
    elif level == 5:  # flamberge
        top, bot = [], []
        n = 9
        for k in range(n + 1):
            x = gfront + (bl - 14) * k / n
            wv = bw + (1.8 if k % 2 else -1.2)
            top.append((x, gy - wv))
            bot.append((x, gy + wv))
        d = smooth(top + [(tip, gy)] + bot[::-1], t=0.4)
        parts.append(shape(d, *bcol, sd=(0, 3), hd=(0, 1.5), sw=2.6,
                           extra=line([(gfront + 4, gy), (tip - 18, gy)], STEEL_S, 2.0)))
    elif level == 6:  # runic dark blade
        d = poly([(gfront, gy - bw), (gfront + bl * 0.75, gy - bw * 0.8), (tip, gy), (gfront + bl * 0.75, gy + bw * 0.8),
                  (gfront, gy + bw)])
        runes = ""
        for k in range(5):
            x = gfront + 10 + k * 16
            runes += line([(x, gy - 3), (x + 4, gy), (x, gy + 3)], MANA, 1.8) + line([(x + 7, gy - 3), (x + 7, gy + 3)],
                                                                                    MANA, 1.8)
        parts.append(shape(d, DSTEEL, DSTEEL_S, DSTEEL_H, sd=(0, 3), hd=(0, 1.5), sw=2.6, extra=runes))
        parts.append(line([(gfront + 2, gy - bw + 1.5), (tip - 4, gy - 1)], "#bff0ff", 1.2))
    else:  # legendary blazing greatsword
        d = poly([(gfront, gy - bw), (gfront + bl * 0.3, gy - bw * 1.15), (gfront + bl * 0.8, gy - bw * 0.8),
                  (tip, gy), (gfront + bl * 0.8, gy + bw * 0.8), (gfront + bl * 0.3, gy + bw * 1.15), (gfront, gy + bw)])
        fdefs, furl = K.lin_grad([(0, FIRE1), (0.5, FIRE2), (1, FIRE3)], 0, 0, 0, 1)
        parts.append(fdefs)
        inner = poly([(gfront + 4, gy - bw * 0.55), (gfront + bl * 0.78, gy - bw * 0.4), (tip - 10, gy),
                       (gfront + bl * 0.78, gy + bw * 0.4), (gfront + 4, gy + bw * 0.55)])
        parts.append(shape(d, furl, None, None, sw=2.6, extra=blob(inner, STEEL_H)
                           + line([(gfront + 6, gy), (tip - 14, gy)], STEEL_S, 1.6)))
        parts.append(circ(tip - 20, gy - 14, 2.0, FIRE1, 0.9) + circ(gfront + 40, gy + 16, 1.8, FIRE2, 0.9)
                     + circ(gfront + 70, gy - 15, 1.5, FIRE1, 0.8))
    # guard
    if level in (0, 1):
        g = poly([(gfront - 2, gy - 11), (gfront + 3, gy - 11), (gfront + 3, gy + 11), (gfront - 2, gy + 11)])
        parts.append(shape(g, *(STEEL_S, OUT, STEEL) if level == 0 else (STEEL, STEEL_S, STEEL_H), sd=(1, 1),
                           hd=(0.5, 0.5), sw=2.2))
    elif level in (2, 4):
        col = (GOLD, GOLD_S, GOLD_H) if level == 2 else (DSTEEL, DSTEEL_S, DSTEEL_H)
        g = smooth([(gfront - 3, gy - 13), (gfront + 4, gy - 12), (gfront + 3, gy + 12), (gfront - 3, gy + 13),
                    (gfront - 1, gy)], t=0.3)
        parts.append(shape(g, *col, sd=(1, 1), hd=(0.5, 0.5), sw=2.2))
    else:
        col = (DSTEEL, DSTEEL_S, DSTEEL_H) if level == 6 else (GOLD, GOLD_S, GOLD_H)
        span = 15 if level < 7 else 19
        g = (f"M{gfront - 2},{gy - 4} Q{gfront + 6},{gy - span * 0.6} {gfront + 9},{gy - span} "
             f"Q{gfront + 1},{gy - span * 0.8} {gfront - 4},{gy - 5} L{gfront - 4},{gy + 5} "
             f"Q{gfront + 1},{gy + span * 0.8} {gfront + 9},{gy + span} Q{gfront + 6},{gy + span * 0.6} {gfront - 2},{gy + 4} "
             f"L{gfront + 4},{gy + 3} L{gfront + 4},{gy - 3} Z")
        parts.append(shape(g, *col, sd=(1, 1), hd=(0.5, 0.5), sw=2.2))
        gem = (MANA, MANA_S) if level in (3, 6) else (HEALTH, HEALTH_S)
        parts.append(shape(ell_d(gfront, gy, 3.2, 3.2), gem[0], gem[1], None, sd=(1, 1), sw=1.6))
    return "".join(parts)
