"""mutant2: a rust-furred horned bull brute that charges head down (faces left)."""
import math
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
from mutant1 import charge_legs
from pal import *

G = 15
DIMS = dict(hip=101, torso=8, chest=34, neck=(12, 32), head=(6, 4), shoulder_f=(8, 32), shoulder_b=(-8, 32),
            upper_arm=40, lower_arm=38, hip_f=(6, -2), hip_b=(-6, -2), thigh=42, shin=42)
FUR, FUR_S, FUR_H = RUST, RUST_S, RUST_H


def fur_edge(pts, col=FUR_S, w=1.6):
    return "".join(curve(f"M{x:.1f},{y:.1f} l{dx:.1f},{dy:.1f}", col, w) for x, y, dx, dy in pts)


def head():
    horn_b = shape(smooth([(-6, -34), (-16, -44), (-18, -58), (-8, -70), (0, -72), (-8, -60), (-6, -48),
                           (2, -40)], t=0.45), BONE_S, OUT, BONE, sd=(2, 2), hd=(1, 1))
    pts = [(-18, -18), (-12, -34), (4, -40), (18, -34), (30, -24), (38, -14), (38, -2), (30, 4), (12, 4),
           (-8, 2), (-18, -6)]
    skull = shape(smooth(pts, t=0.45), FUR, FUR_S, FUR_H, sd=(5, 4), hd=(2.5, 2),
                  extra=curve("M2,-30 Q8,-20 4,-8", FUR_S, 1.6) + curve("M-10,-24 Q-4,-16 -8,-6", FUR_S, 1.4))
    snout = shape(smooth([(20, -18), (34, -20), (42, -12), (40, 0), (30, 4), (20, -2)], t=0.45), "#d7a07a",
                  "#a86f4f", "#f0c4a0", sd=(3, 3), hd=(1.5, 1.5),
                  extra=blob(ell_d(36, -12, 2.4, 1.8), OUT) + curve("M28,0 Q34,-2 40,-2", "#a86f4f", 1.4))
    ring = curve("M33,-7 A5,5 0 1,0 41,-6", GOLD, 2.6) + curve("M33,-7 A5,5 0 1,0 41,-6", GOLD_S, 0.9)
    eye = shape(ell_d(16, -24, 3.6, 2.8), HEALTH, HEALTH_S, None, sd=(1, 1), sw=1.6) + circ(17, -24, 1.2, OUT)
    brow = curve("M8,-30 L24,-24", OUT, 3.0)
    ear = shape(smooth([(-4, -30), (-20, -30), (-26, -24), (-12, -22)], t=0.5), FUR, FUR_S, FUR_H, sd=(2, 2),
                hd=(1, 1), extra=blob("M-8,-28 L-20,-27 L-12,-24 Z", "#d7a07a"))
    horn_f = shape(smooth([(2, -36), (-2, -50), (8, -66), (24, -74), (34, -72), (22, -64), (12, -52), (12, -38)],
                          t=0.45), BONE, BONE_S, BONE_H, sd=(3, 3), hd=(1.5, 1.5),
                   extra=line([(0, -44), (8, -44)], BONE_S, 1.5) + line([(2, -52), (10, -54)], BONE_S, 1.5))
    tuft = shape(smooth([(-8, -36), (4, -46), (8, -36), (14, -42), (14, -32)], t=0.4), FUR_S, OUT, FUR,
                 sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return horn_b + ear + skull + snout + ring + eye + brow + tuft + horn_f


def neck():
    return shape(capsule(-6, -10, 15, 2, 6, 14), FUR, FUR_S, FUR_H, sd=(3, 2), hd=(1.5, 1))


def chest():
    pts = [(-28, -28), (-20, -44), (0, -50), (20, -44), (32, -30), (34, -12), (28, 8), (-22, 8), (-30, -8)]
    det = (curve("M4,-32 Q18,-18 33,-18", FUR_S, 2.2) + blob("M-18,-40 Q-2,-48 14,-44 Q0,-42 -14,-34 Z", FUR_H, 0.9)
           + fur_edge([(-26, -28, -4, -3), (-28, -18, -5, -1), (-27, -8, -4, 2)]))
    body = shape(smooth(pts, t=0.45), FUR, FUR_S, FUR_H, sd=(6, 5), hd=(3, 2.5), extra=det)
    mane = shape(smooth([(-24, -34), (-16, -48), (0, -54), (10, -48), (0, -40), (-14, -30)], t=0.45), FUR_S, OUT,
                 FUR, sd=(2, 2), hd=(1, 1))
    strap = shape("M-18,-42 L-8,-46 L30,0 L22,6 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2), hd=(1, 1), sw=2.4,
                  extra="".join(circ(x, y, 1.6, ASH_H) for x, y in [(-6, -38), (4, -26), (14, -14)]))
    return body + mane + strap


def torso():
    belly = shape(smooth([(-24, -30), (20, -30), (30, -18), (30, 0), (-20, 2), (-26, -14)], t=0.45), FUR, FUR_S,
                  FUR_H, sd=(5, 4), hd=(2.5, 2))
    kilt = shape(poly([(-24, -2), (28, -2), (30, 22), (20, 28), (10, 24), (0, 30), (-10, 24), (-22, 28),
                       (-26, 14)]), LEATHER, LEATHER_S, LEATHER_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra="".join(shape(f"M{x},4 L{x + 10},4 L{x + 10},16 L{x},16 Z", ASH, ASH_S, ASH_H, sd=(1, 1.5),
                                     hd=(0.5, 0.8), sw=1.8) for x in (-16, 0, 14)))
    belt = shape("M-25,-6 Q2,-3 29,-6 L29,2 Q2,5 -25,2 Z", LEATHER_S, OUT, LEATHER, sd=(1.5, 1.5), hd=(0.8, 0.8),
                 sw=2.2)
    buckle = shape(ell_d(14, -2, 6, 6), ASH_H, ASH, "#c9c4cf", sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2,
                   extra=circ(14, -2, 3, ASH_S))
    return belly + kilt + belt + buckle


def thigh():
    leg = limb(42, 15, 12, FUR, FUR_S, FUR_H, front_bulge=3, back_bulge=2,
               extra=curve("M6,8 Q10,20 6,32", FUR_S, 1.5))
    return leg + fur_edge([(-10, 38, -3, 6), (-4, 42, -1, 6), (4, 42, 1, 6), (10, 38, 3, 6)], OUT, 1.8)


def shin():
    leg = limb(42, 12, 8.5, FUR, FUR_S, FUR_H, back_bulge=4,
               extra=curve("M3,8 Q6,20 3,32", FUR_S, 1.4))
    fringe = shape(poly([(-10, 30), (10, 30), (12, 40), (8, 36), (4, 42), (0, 36), (-4, 42), (-8, 36), (-12, 40)]),
                   FUR_S, OUT, FUR, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return leg + fringe


def foot():
    hoof = shape(smooth([(-10, -2), (-12, 10), (-10, 15), (16, 15), (20, 10), (16, 0), (4, -6)], t=0.4), INK, OUT,
                 ASH_S, sd=(2.5, 2.5), hd=(1.2, 1.2),
                 extra=line([(6, 2), (8, 15)], OUT, 1.8))
    return hoof


def upper_arm():
    arm = limb(40, 15, 11, FUR, FUR_S, FUR_H, front_bulge=4, back_bulge=2,
               extra=curve("M7,10 Q12,22 7,32", FUR_S, 1.5))
    band = shape("M-13,24 L13,24 L12,31 L-12,31 Z", ASH, ASH_S, ASH_H, sd=(1.5, 2), hd=(0.8, 1), sw=2.2)
    return arm + band


def lower_arm():
    arm = limb(38, 12, 9.5, FUR, FUR_S, FUR_H, front_bulge=2, back_bulge=2)
    bracer = shape(smooth([(-11, 14), (11, 13), (11, 34), (-10, 35)], t=0.2), ASH, ASH_S, ASH_H, sd=(3, 2),
                   hd=(1.5, 1))
    spikes = "".join(shape(poly([(x - 3, y), (x + 10, y + 3), (x - 2, y + 6)]), ASH_H, ASH, "#c9c4cf", sd=(1, 1),
                           hd=(0.5, 0.5), sw=1.8) for x, y in [(10, 16), (10, 26)])
    return arm + spikes + bracer


def hand():
    f = fist(FUR, FUR_S, FUR_H, r=11)
    knuckle = shape("M4,0 Q12,2 13,8 L12,14 Q8,10 4,8 Z", ASH, ASH_S, ASH_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.0)
    return f + knuckle


def make():
    c = Char("mutant2", mirror=True)
    rig_bones(c, DIMS)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("thigh", thigh),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm),
                 ("hand", hand)]:
        c.part(n, f)
    limb_slots(c, "b")
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f")
    anims(c)
    return c


def anims(c):
    A = c.anims
    base = dict(torso=-8, chest=-4, neck=-2, head=2, upper_arm_f=16, lower_arm_f=40, hand_f=0,
                upper_arm_b=-6, lower_arm_b=36, hand_b=0)
    stand = maker(dict(base, hip=(0, 0, -6), ikf=(18, G, 0), ikb=(-20, G, 0)))
    A["stand"] = Anim(1.2, [
        (0.0, stand()),
        (0.3, stand(head=-2)),
        (0.6, stand(hip=(0, 0, -8), chest=-1, head=4, upper_arm_f=19, upper_arm_b=-3)),
        (0.9, stand(head=0, ikf=(18, G, 6))),
        (1.2, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-12, upper_arm_f=16 - 16 * s, upper_arm_b=-6 + 16 * s,
                    head=2 + 3 * math.sin(4 * math.pi * p))
    A["move"] = Anim(0.8, walk(0.8, up, stride=26, lift=14, g=G, bob=3))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-2, chest=0, head=8, upper_arm_f=34 + 6 * s, lower_arm_f=70,
                    upper_arm_b=30 - 6 * s, lower_arm_b=70)
    A["move2"] = Anim(0.8, walk(0.8, back, stride=16, lift=10, g=G, bob=2, backward=True))

    charge = dict(torso=-40, chest=-10, neck=-6, head=-16, upper_arm_f=-40, lower_arm_f=50, upper_arm_b=-50,
                  lower_arm_b=50)
    keys = [(0.0, stand()),
            (0.25, stand(hip=(0, -14, -18), torso=-16, chest=-6, head=-10, upper_arm_f=-30, lower_arm_f=60,
                         upper_arm_b=-30, lower_arm_b=60, ikf=(20, G, 0), ikb=(-36, G, 0))),
            (0.28, stand(hip=(0, -14, -18), torso=-16, chest=-6, head=-10, upper_arm_f=-30, lower_arm_f=60,
                         upper_arm_b=-30, lower_arm_b=60, ikf=(20, G, 6), ikb=(-36, G, 0)))]
    for t, legs in charge_legs(0.32, 1.02, 0.175, G):
        pose = dict(charge)
        k = round((t - 0.32) / 0.175) % 2
        pose["upper_arm_f"] = -40 + 50 * k
        pose["upper_arm_b"] = 10 - 50 * k
        pose.update(legs)
        keys.append((t, P(**pose)))
    keys.append((1.3, stand()))
    A["atk"] = Anim(1.3, keys, loop=False, events=[(0.32, "atk")], curve="easeOut")

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=6, chest=6, neck=6, head=16, upper_arm_f=-20, lower_arm_f=40,
                    upper_arm_b=-30, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=10, chest=8, neck=8, head=20, upper_arm_f=-26, lower_arm_f=40,
                     upper_arm_b=-34, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
