"""walker2: an undead skeleton warrior with a rusted sword and a cracked buckler (faces left)."""
import math
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb
from pal import *

G = 13
DIMS = dict(hip=101, torso=6, chest=28, neck=(4, 32), head=(2, 6), shoulder_f=(4, 28), shoulder_b=(-6, 28),
            upper_arm=36, lower_arm=32, hip_f=(4, -2), hip_b=(-4, -2), thigh=43, shin=43)
GLOW = TOXIC


def bone_seg(length, r, knob0, knob1, extra=""):
    d = capsule(0, 0, r, 0, length, r * 0.9)
    k0 = shape(ell_d(0, 0, knob0, knob0 * 0.9), BONE, BONE_S, BONE_H, sd=(2.5, 2), hd=(1.2, 1))
    k1 = shape(ell_d(0, length, knob1, knob1 * 0.9), BONE, BONE_S, BONE_H, sd=(2.5, 2), hd=(1.2, 1))
    return shape(d, BONE, BONE_S, BONE_H, sd=(2.5, 2), hd=(1.2, 1), extra=extra) + k0 + k1


def head():
    skull = shape(smooth([(-18, -20), (-14, -38), (2, -46), (16, -40), (22, -28), (22, -16), (16, -8), (-6, -6),
                          (-16, -10)], t=0.45), BONE, BONE_S, BONE_H, sd=(4, 3.5), hd=(2, 2),
                  extra=curve("M-8,-14 Q-2,-20 2,-12", BONE_S, 1.6))
    jaw = shape(smooth([(-4, -8), (20, -10), (22, -2), (16, 3), (0, 2)], t=0.4), BONE, BONE_S, BONE_H, sd=(2.5, 2),
                hd=(1, 1))
    teeth = "".join(line([(x, -11), (x, -6)], OUT, 1.3) for x in (8, 12, 16, 20))
    socket = shape(smooth([(8, -30), (18, -31), (20, -22), (12, -19), (7, -24)], t=0.5), INK, None, None, sw=1.6)
    eye = glow(14, -25, 10, GLOW, 0.7) + circ(14, -25, 2.4, "#f4ffb0")
    nose = shape(poly([(21, -20), (23, -14), (19, -15)]), INK, None, None, sw=1.2)
    helm = shape(smooth([(-20, -24), (-18, -40), (-4, -50), (12, -48), (22, -38), (24, -31), (6, -35), (-12, -32)],
                        t=0.45), RUST, RUST_S, RUST_H, sd=(4, 4), hd=(2, 2),
                 extra="".join(circ(x, y, 1.5, RUST_S) for x, y in [(-12, -36), (0, -40), (12, -40)])
                 + blob("M-10,-44 Q0,-49 10,-46 Q0,-44 -8,-40 Z", RUST_H, 0.8))
    horn = shape(smooth([(-12, -44), (-22, -56), (-30, -58), (-22, -48), (-16, -40)], t=0.5), BONE, BONE_S,
                 BONE_H, sd=(2, 2), hd=(1, 1))
    crack = curve("M-2,-33 L2,-28 L-1,-22", BONE_S, 1.3)
    return horn + jaw + teeth + skull + crack + socket + eye + nose + helm


def neck():
    return "".join(shape(ell_d(0, y, 5.5, 3.5), BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
                   for y in (4, -3, -10))


def chest():
    out = []
    spine = "".join(shape(ell_d(-14, y, 4.5, 3.2), BONE, BONE_S, BONE_H, sd=(1.2, 1.2), hd=(0.6, 0.6), sw=2)
                    for y in range(-32, 8, 7))
    out.append(spine)
    cage = smooth([(-16, -34), (2, -38), (16, -32), (22, -18), (18, -4), (6, 2), (-10, 0), (-16, -14)], t=0.45)
    gaps = ""
    for k, y in enumerate([-26, -18, -10]):
        gaps += blob(f"M-10,{y} Q6,{y - 4 + k} 18,{y + 2} L17,{y + 4} Q4,{y - 1 + k} -10,{y + 3} Z", INK)
    out.append(shape(cage, BONE, BONE_S, BONE_H, sd=(4, 3), hd=(2, 1.5), extra=gaps))
    out.append(shape("M-4,-38 L4,-38 L6,0 L-2,0 Z", BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2))
    # tattered violet scarf and a rusted strap
    out.append(shape(smooth([(-18, -36), (4, -40), (14, -34), (4, -28), (-6, -30), (-10, -20), (-16, -26)],
                            t=0.4), VIOLET, VIOLET_S, VIOLET_H, sd=(2.5, 2), hd=(1.2, 1)))
    out.append(shape("M-16,-34 L-10,-36 L20,-6 L16,-2 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(1.5, 1.5),
                     hd=(0.8, 0.8), sw=2.2))
    return "".join(out)


def torso():
    spine = "".join(shape(ell_d(-12, y, 4.5, 3.2), BONE, BONE_S, BONE_H, sd=(1.2, 1.2), hd=(0.6, 0.6), sw=2)
                    for y in range(-26, 0, 7))
    pelvis = shape(smooth([(-16, -4), (4, -6), (16, -2), (12, 8), (0, 10), (-14, 6)], t=0.45), BONE, BONE_S,
                   BONE_H, sd=(3, 2), hd=(1.5, 1), extra=blob(ell_d(2, 2, 4, 3), INK))
    pts = [(-18, 0), (18, 0), (20, 18), (16, 30), (12, 24), (8, 34), (2, 26), (-4, 36), (-10, 26), (-16, 32),
           (-20, 16)]
    skirt = shape(poly(pts), VIOLET, VIOLET_S, VIOLET_H, sd=(3, 3), hd=(1.5, 1.5),
                  extra=curve("M-6,4 L-4,30", VIOLET_S, 1.4) + curve("M8,4 L10,28", VIOLET_S, 1.4))
    belt = shape("M-19,-4 L19,-4 L19,3 L-19,3 Z", RUST, RUST_S, RUST_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2,
                 extra=circ(12, -0.5, 1.6, RUST_S))
    return spine + pelvis + skirt + belt


def thigh():
    return bone_seg(43, 5.2, 8.5, 7.5)


def shin():
    b = bone_seg(43, 4.6, 7, 6)
    greave = shape(smooth([(-4, 16), (7, 14), (8, 22), (5, 28), (-3, 28), (-6, 22)], t=0.4), RUST, RUST_S, RUST_H,
                   sd=(2.5, 2), hd=(1.2, 1), extra=circ(2, 21, 1.5, RUST_S))
    return b + greave


def foot():
    toes = shape(smooth([(-6, -3), (-9, 8), (-5, 12), (20, 12), (24, 8), (16, 4), (6, -4)], t=0.45), BONE, BONE_S,
                 BONE_H, sd=(2.5, 2.5), hd=(1.2, 1.2),
                 extra=line([(8, 6), (20, 7)], BONE_S, 1.3) + line([(6, 9), (18, 10)], BONE_S, 1.3))
    return toes


def upper_arm():
    b = bone_seg(36, 4.8, 8, 6.5)
    plate = shape(smooth([(-12, -2), (-8, -10), (4, -12), (13, -6), (12, 6), (-10, 6)], t=0.45), RUST, RUST_S,
                  RUST_H, sd=(3, 3), hd=(1.5, 1.5), extra=circ(2, -4, 1.5, RUST_S))
    return b + plate


def lower_arm():
    d1 = capsule(-2.5, 0, 3.4, -2.5, 30, 3)
    d2 = capsule(3, 2, 2.8, 2.5, 30, 2.6)
    return (shape(d1, BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.4)
            + shape(d2, BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.4)
            + shape(ell_d(0, 0, 6.5, 5.5), BONE, BONE_S, BONE_H, sd=(2, 2), hd=(1, 1)))


def hand():
    d = smooth([(-6, 2), (-4, -2), (6, -1), (9, 6), (7, 13), (0, 15), (-6, 11)], t=0.45)
    return shape(d, BONE, BONE_S, BONE_H, sd=(2, 2), hd=(1, 1),
                 extra=line([(8, 4), (3, 6)], OUT, 1.3) + line([(8, 9), (3, 10)], OUT, 1.3))


def sword():
    gx, gy = 1, 8
    blade = poly([(gx + 10, gy - 6), (gx + 36, gy - 6), (gx + 40, gy - 3), (gx + 46, gy - 6), (gx + 74, gy - 5),
                  (gx + 90, gy), (gx + 72, gy + 6), (gx + 52, gy + 6), (gx + 48, gy + 3), (gx + 42, gy + 6),
                  (gx + 10, gy + 6)])
    out = shape(blade, ASH_H, ASH, "#b8b2bf", sd=(0, 3), hd=(0, 1.5), sw=2.6,
                extra=blob(f"M{gx + 20},{gy + 1} L{gx + 30},{gy + 4} L{gx + 24},{gy + 6} Z", RUST, 0.9)
                + blob(f"M{gx + 58},{gy - 4} L{gx + 66},{gy - 1} L{gx + 60},{gy + 2} Z", RUST, 0.9))
    out += shape(f"M{gx - 14},{gy - 3} L{gx + 10},{gy - 3} L{gx + 10},{gy + 3} L{gx - 14},{gy + 3} Z", LEATHER,
                 LEATHER_S, LEATHER_H, sd=(0, 1.5), hd=(0, 0.8), sw=2.4)
    out += shape(f"M{gx + 8},{gy - 12} L{gx + 13},{gy - 12} L{gx + 13},{gy + 12} L{gx + 8},{gy + 12} Z", RUST,
                 RUST_S, RUST_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.2)
    out += shape(ell_d(gx - 16, gy, 4.5, 4.5), RUST, RUST_S, RUST_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.2)
    return out


def shield():
    cx, cy = 4, 0
    wood = shape(ell_d(cx, cy, 24, 26), WOOD, WOOD_S, WOOD_H, sd=(4, 4), hd=(2, 2),
                 extra=line([(cx - 24, cy - 6), (cx + 24, cy - 8)], WOOD_S, 1.5)
                 + line([(cx - 24, cy + 8), (cx + 24, cy + 6)], WOOD_S, 1.5)
                 + curve(f"M{cx + 6},{cy - 26} L{cx + 2},{cy - 12} L{cx + 8},{cy - 4}", OUT, 1.8))
    rim = (curve(ell_d(cx, cy, 22, 24), RUST, 4.0) +
           "".join(circ(cx + 22 * math.cos(a), cy + 24 * math.sin(a), 1.5, RUST_S) for a in
                   [k * math.pi / 4 for k in range(8)]))
    boss = shape(ell_d(cx, cy, 7, 7), RUST, RUST_S, RUST_H, sd=(2, 2), hd=(1, 1))
    return wood + rim + boss


def make():
    c = Char("walker2", mirror=True)
    rig_bones(c, DIMS, extra=[("shield", "lower_arm_b", 0, -16)])
    c.stab = {"shield": 0}
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("thigh", thigh),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm),
                 ("hand", hand), ("sword", sword), ("shield", shield)]:
        c.part(n, f)
    limb_slots(c, "b")
    c.slot("shield", "shield", "shield")
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm"))
    c.slot("sword", "hand_f", "sword")
    limb_slots(c, "f", ("hand",))
    anims(c)
    return c


def anims(c):
    A = c.anims
    base = dict(torso=-6, chest=-2, neck=-4, head=6, upper_arm_f=20, lower_arm_f=50, aim=10,
                upper_arm_b=30, lower_arm_b=50, hand_b=0)
    stand = maker(dict(base, hip=(0, 0, -5), ikf=(16, G, 0), ikb=(-18, G, 0)))
    A["stand"] = Anim(1.1, [
        (0.0, stand()),
        (0.3, stand(head=2, neck=-2)),
        (0.55, stand(hip=(0, 0, -6), head=10, neck=-6, upper_arm_f=22, aim=14)),
        (0.8, stand(head=4)),
        (1.1, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-10, upper_arm_f=22 - 10 * s, aim=0 - 6 * s, upper_arm_b=30 + 10 * s,
                    head=6 + 3 * math.sin(4 * math.pi * p))
    A["move"] = Anim(0.8, walk(0.8, up, stride=24, lift=14, g=G, bob=2.5))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=0, chest=2, upper_arm_f=30 + 4 * s, lower_arm_f=60, aim=30, upper_arm_b=50,
                    lower_arm_b=40)
    A["move2"] = Anim(0.8, walk(0.8, back, stride=16, lift=10, g=G, bob=2, backward=True))

    A["atk"] = Anim(1.0, [
        (0.0, stand()),
        (0.18, stand(hip=(0, -4, -4), torso=6, chest=6, upper_arm_f=160, lower_arm_f=30, aim=130, head=2,
                     ikf=(18, G, 0), ikb=(-20, G, 0))),
        (0.3, stand(hip=(0, 10, -10), torso=-18, chest=-6, upper_arm_f=60, lower_arm_f=0, aim=-50, head=10,
                    ikf=(36, G, 0), ikb=(-20, G, 0))),
        (0.48, stand(hip=(0, 6, -12), torso=-14, chest=-6, upper_arm_f=-20, lower_arm_f=20, aim=-150, head=8,
                     ikf=(34, G, 0), ikb=(-20, G, 0))),
        (0.65, stand(hip=(0, 14, -8), torso=4, chest=8, upper_arm_f=140, lower_arm_f=10, aim=70, head=4,
                     upper_arm_b=10, lower_arm_b=40, ikf=(40, G, 0), ikb=(-18, G, 0))),
        (0.8, stand(hip=(0, 14, -8), torso=4, chest=8, upper_arm_f=144, lower_arm_f=10, aim=76, head=4,
                    upper_arm_b=10, lower_arm_b=40, ikf=(40, G, 0), ikb=(-18, G, 0))),
        (1.0, stand()),
    ], loop=False, events=[(0.3, "atk1"), (0.65, "atk2")], curve="easeOut")

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=10, chest=8, neck=8, head=20, upper_arm_f=-10, lower_arm_f=30,
                    upper_arm_b=50, lower_arm_b=30, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=14, chest=10, neck=10, head=24, upper_arm_f=-16, lower_arm_f=30,
                     upper_arm_b=54, lower_arm_b=30, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
