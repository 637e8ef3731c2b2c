"""mutant1: a hunched violet mutant with one swollen clawed arm and toxic growths (faces left)."""
import math
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, claw_hand
from pal import *

G = 14
DIMS = dict(hip=90, torso=8, chest=30, neck=(14, 26), head=(4, 2), shoulder_f=(8, 28), shoulder_b=(-6, 28),
            upper_arm=40, lower_arm=38, hip_f=(6, -2), hip_b=(-6, -2), thigh=36, shin=38)


def pustule(x, y, r):
    return (shape(ell_d(x, y, r, r), TOXIC, "#7f9e2a", "#e8ff9a", sd=(r * 0.4, r * 0.4), hd=(r * 0.2, r * 0.2),
                  sw=2.0) + circ(x - r * 0.3, y - r * 0.3, r * 0.25, "#ffffff", 0.8))


def head():
    pts = [(-16, -16), (-10, -30), (6, -34), (20, -28), (28, -18), (30, -8), (26, 2), (8, 6), (-10, 4), (-18, -4)]
    skull = shape(smooth(pts, t=0.45), VIOLET, VIOLET_S, VIOLET_H, sd=(5, 4), hd=(2.5, 2),
                  extra=curve("M-4,-22 Q2,-16 0,-10", VIOLET_S, 1.6))
    mouth = shape(smooth([(8, -8), (30, -10), (28, 0), (12, 2)], t=0.4), INK, None, None, sw=2.2)
    teeth = "".join(shape(poly([(x, -9.5), (x + 2.2, -3.5), (x + 4.4, -9.5)]), BONE, None, None, sw=1.2)
                    for x in (11, 16, 21, 25.5))
    teeth += "".join(shape(poly([(x, 1.5), (x + 2, -3), (x + 4, 1.5)]), BONE, None, None, sw=1.2) for x in (13, 19, 24))
    eyes = (glow(16, -21, 9, TOXIC, 0.7) + shape(ell_d(14, -21, 3.2, 2.6), "#f4ffb0", None, None, sw=1.4)
            + shape(ell_d(23, -20, 2.4, 2.0), "#f4ffb0", None, None, sw=1.4))
    brow = curve("M8,-26 Q16,-27 26,-22", OUT, 2.6)
    bumps = "".join(shape(poly([(x - 3, y + 2), (x + dx, y - 8), (x + 3, y + 1)]), BONE, BONE_S, BONE_H, sd=(1, 1),
                          hd=(0.5, 0.5), sw=2.0) for x, y, dx in [(-6, -30, -4), (4, -33, -1)])
    return bumps + skull + mouth + teeth + brow + eyes + pustule(-8, -12, 3.5)


def neck():
    return shape(capsule(-6, -8, 13, 2, 6, 12), VIOLET, VIOLET_S, VIOLET_H, sd=(3, 2), hd=(1.5, 1))


def chest():
    pts = [(-26, -24), (-18, -40), (0, -46), (18, -40), (30, -26), (32, -8), (26, 8), (-20, 8), (-28, -6)]
    det = (curve("M6,-30 Q20,-16 32,-16", VIOLET_S, 2.2) + curve("M-20,-28 Q-10,-38 6,-40", VIOLET_H, 1.6))
    body = shape(smooth(pts, t=0.45), VIOLET, VIOLET_S, VIOLET_H, sd=(6, 5), hd=(3, 2.5), extra=det)
    spikes = "".join(shape(poly([(x - 4, y + 3), (x + dx, y + dy), (x + 4, y + 2)]), BONE, BONE_S, BONE_H,
                           sd=(1.2, 1.2), hd=(0.6, 0.6), sw=2.0)
                     for x, y, dx, dy in [(-22, -30, -14, -8), (-14, -40, -10, -16), (-2, -45, -4, -18)])
    return spikes + body + pustule(-14, -20, 5) + pustule(-6, -30, 3.5) + pustule(-20, -8, 3)


def torso():
    belly = shape(smooth([(-20, -30), (18, -30), (26, -16), (26, 0), (-18, 2), (-22, -14)], t=0.45), VIOLET,
                  VIOLET_S, VIOLET_H, sd=(5, 4), hd=(2.5, 2))
    pants = shape(poly([(-20, -2), (24, -2), (26, 16), (20, 24), (14, 18), (6, 26), (-4, 18), (-12, 26),
                        (-20, 16)]), ASH, ASH_S, ASH_H, sd=(3, 3), hd=(1.5, 1.5),
                  extra=blob("M2,4 L12,4 L12,12 L2,12 Z", LEATHER, 0.9) + line([(2, 4), (12, 12)], LEATHER_S, 1.2))
    rope = shape("M-21,-5 Q2,-2 25,-5 L25,1 Q2,4 -21,1 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(1.5, 1.5),
                 hd=(0.8, 0.8), sw=2.2,
                 extra="".join(line([(x, -4), (x + 3, 2)], LEATHER_S, 1.2) for x in range(-18, 24, 5)))
    return belly + pants + rope


def thigh():
    return limb(36, 14, 11, VIOLET, VIOLET_S, VIOLET_H, front_bulge=3, back_bulge=2,
                extra=curve("M6,8 Q10,18 6,28", VIOLET_S, 1.5))


def shin():
    return limb(38, 11, 7, VIOLET, VIOLET_S, VIOLET_H, back_bulge=4,
                extra=curve("M-2,8 Q4,20 0,32", POISON, 1.2, opacity=0.7))


def foot():
    d = smooth([(-8, -4), (-11, 6), (-8, 14), (20, 14), (26, 10), (20, 4), (8, -2), (6, -6)], t=0.45)
    claws = "".join(shape(poly([(x, 11), (x + 8, 15), (x + 1, 15.5)]), BONE, None, None, sw=1.4) for x in (16, 22))
    return shape(d, VIOLET, VIOLET_S, VIOLET_H, sd=(3, 3), hd=(1.5, 1.5)) + claws


def upper_arm_big():
    arm = limb(40, 17, 12, VIOLET, VIOLET_S, VIOLET_H, front_bulge=5, back_bulge=3,
               extra=curve("M8,8 Q14,20 8,34", VIOLET_S, 1.6) + curve("M-6,6 Q-2,18 -6,30", POISON, 1.2, opacity=0.6))
    return arm + pustule(-8, 4, 4) + pustule(-2, 14, 2.6)


def lower_arm_big():
    arm = limb(38, 13, 10, VIOLET, VIOLET_S, VIOLET_H, front_bulge=3, back_bulge=3,
               extra=curve("M4,8 Q8,20 4,32", VIOLET_S, 1.4))
    spikes = "".join(shape(poly([(x - 3, y), (x - 12, y + 4), (x - 2, y + 6)]), BONE, BONE_S, BONE_H, sd=(1, 1),
                           hd=(0.5, 0.5), sw=2.0) for x, y in [(-10, 10), (-9, 20)])
    return spikes + arm


def upper_arm():
    return limb(40, 11, 8.5, VIOLET, VIOLET_S, VIOLET_H, front_bulge=2, back_bulge=2)


def lower_arm():
    return limb(38, 8.5, 7, VIOLET, VIOLET_S, VIOLET_H, front_bulge=1.5, back_bulge=1.5)


def hand_big():
    return claw_hand(VIOLET, VIOLET_S, VIOLET_H, r=12)


def hand():
    return claw_hand(VIOLET, VIOLET_S, VIOLET_H, r=8.5)


def make():
    c = Char("mutant1", mirror=True, scale=1.25)
    rig_bones(c, DIMS)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("thigh", thigh),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm), ("hand", hand),
                 ("upper_arm_big", upper_arm_big), ("lower_arm_big", lower_arm_big), ("hand_big", hand_big)]:
        c.part(n, f)
    limb_slots(c, "b")
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", sprite={"upper_arm": "upper_arm_big", "lower_arm": "lower_arm_big", "hand": "hand_big"})
    anims(c)
    return c


def charge_legs(t0, t1, step, g):
    """Running strides between t0 and t1 while the body is driven forward by the game."""
    keys = []
    t, k = t0, 0
    while t <= t1 + 1e-6:
        a = k % 2 == 0
        fwd, bwd = (30, g, 6), (-32, g + 16, -45)
        keys.append((round(t, 4), dict(ikf=fwd if a else bwd, ikb=bwd if a else fwd,
                                       hip=(0, 12, -12 if a else -6))))
        t += step
        k += 1
    return keys


def anims(c):
    A = c.anims
    base = dict(torso=-18, chest=-8, neck=-4, head=16, upper_arm_f=10, lower_arm_f=30, hand_f=0,
                upper_arm_b=0, lower_arm_b=26, hand_b=0)
    stand = maker(dict(base, hip=(0, 0, -6), ikf=(18, G, 0), ikb=(-20, G, 0)))
    A["stand"] = Anim(1.0, [
        (0.0, stand()),
        (0.5, stand(hip=(0, 0, -9), chest=-5, head=12, upper_arm_f=14, lower_arm_f=34, upper_arm_b=4)),
        (1.0, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-22, upper_arm_f=10 - 14 * s, lower_arm_f=30, upper_arm_b=0 + 16 * s,
                    head=16 + 3 * math.sin(4 * math.pi * p))
    A["move"] = Anim(0.7, walk(0.7, up, stride=24, lift=16, g=G, bob=3.5))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-8, chest=-2, head=10, upper_arm_f=30 + 6 * s, lower_arm_f=50,
                    upper_arm_b=20 - 6 * s, lower_arm_b=40)
    A["move2"] = Anim(0.8, walk(0.8, back, stride=16, lift=10, g=G, bob=2, backward=True))

    lunge_upper = dict(torso=-34, chest=-12, neck=-4, head=38, upper_arm_f=84, lower_arm_f=10, hand_f=-30,
                       upper_arm_b=-40, lower_arm_b=30)
    keys = [(0.0, stand()),
            (0.22, stand(hip=(0, -14, -20), torso=-6, chest=0, head=10, upper_arm_f=-50, lower_arm_f=80,
                         hand_f=20, upper_arm_b=40, lower_arm_b=40, ikf=(20, G, 0), ikb=(-34, G, 0)))]
    for t, legs in charge_legs(0.3, 1.0, 0.175, G):
        pose = dict(lunge_upper)
        pose.update(legs)
        if t > 0.31:
            pose["upper_arm_f"] = 80 + (8 if (round(t / 0.175) % 2) else 0)
        keys.append((t, P(**pose)))
    keys.append((1.3, stand()))
    A["atk"] = Anim(1.3, keys, loop=False, events=[(0.3, "atk")], curve="easeOut")

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=-4, chest=4, neck=6, head=30, upper_arm_f=-20, lower_arm_f=40,
                    upper_arm_b=-30, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=0, chest=6, neck=8, head=34, upper_arm_f=-26, lower_arm_f=40,
                     upper_arm_b=-34, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
