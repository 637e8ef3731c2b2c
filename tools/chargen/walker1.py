"""walker1: a hulking green orc with a spiked club (faces left in the game)."""
import math
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
from pal import *

G = 14
DIMS = dict(hip=92, torso=8, chest=32, neck=(8, 34), head=(3, 2), shoulder_f=(6, 30), shoulder_b=(-8, 30),
            upper_arm=38, lower_arm=36, hip_f=(6, -2), hip_b=(-6, -2), thigh=38, shin=38)


def head():
    hair = shape(smooth([(-12, -40), (-18, -52), (-30, -58), (-26, -48), (-22, -40)], t=0.5), HAIR, HAIR_S,
                 LEATHER, sd=(2, 2), hd=(1, 1))
    ear = shape(poly([(-8, -30), (-30, -40), (-12, -20)]), MOSS, MOSS_S, MOSS_H, sd=(2, 2), hd=(1, 1),
                extra=line([(-12, -28), (-24, -36)], MOSS_S, 1.6))
    pts = [(-18, -30), (-8, -44), (8, -44), (18, -38), (24, -28), (27, -18), (29, -6), (24, 3), (6, 6), (-12, 2),
           (-20, -12)]
    det = (blob("M4,-40 L26,-33 L25,-28 L6,-31 Z", MOSS_S)
           + curve("M12,-10 Q20,-8 28,-12", OUT, 2.0)
           + curve("M-6,-14 Q0,-6 8,-4", MOSS_S, 1.6)
           + curve("M-2,-36 L4,-30", MOSS_S, 1.4))
    skull = shape(smooth(pts, t=0.45), MOSS, MOSS_S, MOSS_H, sd=(5, 4), hd=(2.5, 2), extra=det)
    brow = curve("M6,-36 L26,-30", OUT, 3.0)
    eye = shape(ell_d(17, -28, 3.6, 2.6), TOXIC, "#7f9e2a", None, sd=(1, 1), sw=1.6) + circ(18, -28, 1.2, OUT)
    tusk = shape("M18,-8 Q16,-18 22,-24 Q24,-16 24,-8 Z", BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8),
                 sw=2.2)
    nose = shape(smooth([(22, -30), (30, -24), (28, -18), (22, -20)], t=0.5), MOSS, MOSS_S, MOSS_H, sd=(2, 2),
                 hd=(1, 1), sw=2.4)
    return hair + ear + skull + nose + brow + eye + tusk


def neck():
    return shape(capsule(-2, -10, 11, 0, 6, 11), MOSS, MOSS_S, MOSS_H, sd=(3, 2), hd=(1.5, 1))


def chest():
    pts = [(-24, -32), (-10, -40), (8, -40), (22, -32), (31, -18), (31, -4), (25, 8), (-22, 8), (-29, -8),
           (-30, -22)]
    det = (curve("M2,-26 Q16,-12 30,-14", MOSS_S, 2.2) + curve("M-24,-20 Q-18,-8 -22,4", MOSS_S, 1.6)
           + blob("M-14,-34 Q0,-40 12,-36 Q0,-34 -12,-28 Z", MOSS_H, 0.9))
    body = shape(smooth(pts, t=0.45), MOSS, MOSS_S, MOSS_H, sd=(6, 5), hd=(3, 2.5), extra=det)
    strap = shape("M-20,-36 L-10,-39 L28,2 L20,6 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2), hd=(1, 1), sw=2.4)
    ring = shape(ell_d(6, -18, 5, 5), RUST, RUST_S, RUST_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2,
                 extra=circ(6, -18, 2, RUST_S))
    return body + strap + ring


def torso():
    belly = shape(smooth([(-22, -30), (18, -30), (28, -18), (30, -4), (24, 6), (-20, 6), (-25, -12)], t=0.45),
                  MOSS, MOSS_S, MOSS_H, sd=(5, 4), hd=(2.5, 2), extra=curve("M10,-22 Q22,-12 24,0", MOSS_S, 1.6))
    back_flap = shape(smooth([(-22, 2), (-6, 4), (-8, 30), (-16, 36), (-24, 28)], t=0.4), LEATHER_S, OUT, LEATHER,
                      sd=(2, 2), hd=(1, 1), sw=2.6)
    flap = shape(smooth([(4, 4), (24, 4), (24, 26), (18, 38), (12, 32), (6, 38), (2, 24)], t=0.35), LEATHER,
                 LEATHER_S, LEATHER_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=blob("M8,12 L16,12 L16,20 L8,20 Z", RUST, 0.9) + circ(12, 16, 1.4, RUST_S))
    belt = shape("M-23,-4 Q0,-1 27,-4 L28,6 Q0,9 -22,6 Z", LEATHER_S, OUT, LEATHER, sd=(2, 2), hd=(1, 1), sw=2.4)
    skull = shape(smooth([(8, -6), (18, -6), (19, 2), (15, 8), (11, 8), (7, 2)], t=0.5), BONE, BONE_S, BONE_H,
                  sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2,
                  extra=circ(11, 0, 1.6, OUT) + circ(16, 0, 1.6, OUT))
    return back_flap + belly + flap + belt + skull


def thigh():
    return limb(38, 14, 11, MOSS, MOSS_S, MOSS_H, front_bulge=3, back_bulge=1.5,
                extra=curve("M6,8 Q10,20 6,32", MOSS_S, 1.5))


def shin():
    leg = limb(38, 11, 8, MOSS, MOSS_S, MOSS_H, back_bulge=3.5)
    wrap = shape(smooth([(-9, 18), (9, 17), (9, 32), (-8, 33)], t=0.2), LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2),
                 hd=(1, 1), sw=2.4, extra=line([(-8, 24), (9, 23)], LEATHER_S, 1.3) + line([(-8, 29), (9, 28)],
                                                                                           LEATHER_S, 1.3))
    return leg + wrap


def foot():
    d = smooth([(-8, -4), (-12, 6), (-9, 14), (22, 14), (28, 10), (24, 4), (10, -2), (6, -6)], t=0.45)
    nails = circ(26, 11, 2.0, BONE, stroke=OUT, w=1.2) + circ(20, 12, 1.8, BONE, stroke=OUT, w=1.2)
    return shape(d, MOSS, MOSS_S, MOSS_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=curve("M16,6 L18,13", MOSS_S, 1.3)) + nails


def upper_arm():
    arm = limb(38, 13, 10, MOSS, MOSS_S, MOSS_H, front_bulge=3, back_bulge=2,
               extra=curve("M6,10 Q10,20 6,30", MOSS_S, 1.5))
    pts = [(-15, 0), (-12, -12), (0, -17), (13, -12), (17, 0), (12, 10), (-10, 10)]
    pad = shape(smooth(pts, t=0.45), RUST, RUST_S, RUST_H, sd=(4, 3), hd=(2, 1.5),
                extra=circ(-6, -4, 1.6, RUST_S) + circ(6, -6, 1.6, RUST_S))
    spikes = "".join(shape(poly([(x - 3, y + 2), (x + dx, y - 10), (x + 3, y + 1)]), ASH_H, ASH, "#c9c4cf",
                           sd=(1, 1), hd=(0.5, 0.5), sw=2.0) for x, y, dx in [(-7, -11, -4), (3, -14, 0),
                                                                           (12, -8, 5)])
    return arm + spikes + pad


def lower_arm():
    arm = limb(36, 10.5, 8.5, MOSS, MOSS_S, MOSS_H, front_bulge=2, back_bulge=2)
    bracer = shape(smooth([(-10, 14), (10, 13), (10, 33), (-9, 34)], t=0.2), LEATHER, LEATHER_S, LEATHER_H,
                   sd=(3, 2), hd=(1.5, 1), extra=circ(2, 19, 1.7, RUST_H) + circ(2, 27, 1.7, RUST_H))
    return arm + bracer


def hand():
    return fist(MOSS, MOSS_S, MOSS_H, r=10)


def club():
    gx, gy = 1, 8
    handle = shape(f"M{gx - 22},{gy - 4} L{gx + 34},{gy - 5} L{gx + 34},{gy + 5} L{gx - 22},{gy + 4} Z", WOOD,
                   WOOD_S, WOOD_H, sd=(0, 2.5), hd=(0, 1), sw=2.6,
                   extra="".join(line([(x, gy - 4), (x + 3, gy + 4)], LEATHER, 2.2) for x in (-12, -8, -4, 0, 4)))
    spikes = ""
    for x, y, dx, dy in [(58, -6, 2, -16), (78, -8, 6, -14), (94, 0, 16, -2), (82, 18, 6, 14), (60, 18, 2, 14)]:
        spikes += shape(poly([(gx + x - 4, gy + y + (3 if dy < 0 else -3)), (gx + x + dx, gy + y + dy),
                              (gx + x + 4, gy + y + (3 if dy < 0 else -3))]), STEEL, STEEL_S, STEEL_H, sd=(1, 1),
                        hd=(0.5, 0.5), sw=2.0)
    head = shape(smooth([(gx + 30, gy - 5), (gx + 60, gy - 12), (gx + 88, gy - 12), (gx + 98, gy + 2),
                         (gx + 88, gy + 18), (gx + 60, gy + 16), (gx + 30, gy + 5)], t=0.45), WOOD, WOOD_S, WOOD_H,
                 sd=(4, 4), hd=(2, 2),
                 extra=curve(f"M{gx + 50},{gy - 4} Q{gx + 70},{gy - 8} {gx + 86},{gy - 4}", WOOD_S, 1.5)
                 + curve(f"M{gx + 56},{gy + 8} Q{gx + 74},{gy + 10} {gx + 88},{gy + 8}", WOOD_S, 1.5))
    band = shape(f"M{gx + 40},{gy - 9} L{gx + 48},{gy - 10} L{gx + 48},{gy + 13} L{gx + 40},{gy + 11} Z", RUST,
                 RUST_S, RUST_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return spikes + head + band + handle


def make():
    c = Char("walker1", mirror=True)
    rig_bones(c, DIMS)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("thigh", thigh),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm),
                 ("hand", hand), ("club", club)]:
        c.part(n, f)
    limb_slots(c, "b")
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm"))
    c.slot("club", "hand_f", "club")
    limb_slots(c, "f", ("hand",))
    anims(c)
    return c


def anims(c):
    A = c.anims
    base = dict(torso=-14, chest=-6, neck=-8, head=8, upper_arm_f=14, lower_arm_f=40, aim=-20,
                upper_arm_b=-4, lower_arm_b=30, hand_b=0)
    stand = maker(dict(base, hip=(0, 0, -4), ikf=(16, G, 0), ikb=(-18, G, 0)))
    A["stand"] = Anim(1.0, [
        (0.0, stand()),
        (0.5, stand(hip=(0, 0, -6), chest=-2, head=6, upper_arm_f=16, upper_arm_b=-2, lower_arm_b=34)),
        (1.0, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-12, upper_arm_f=14 - 12 * s, lower_arm_f=40, aim=-20 - 6 * s,
                    upper_arm_b=-4 + 16 * s, lower_arm_b=30 + 6 * s, head=4 + 2 * s)
    A["move"] = Anim(0.8, walk(0.8, up, stride=22, lift=14, g=G, bob=2.5))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-2, chest=0, head=2, upper_arm_f=40 - 6 * s, lower_arm_f=50, aim=40,
                    upper_arm_b=30 + 8 * s, lower_arm_b=50)
    A["move2"] = Anim(0.8, walk(0.8, back, stride=16, lift=10, g=G, bob=2, backward=True))

    A["atk"] = Anim(1.0, [
        (0.0, stand()),
        (0.35, stand(hip=(0, -6, -2), torso=8, chest=6, head=10, upper_arm_f=170, lower_arm_f=40, aim=150,
                     upper_arm_b=40, lower_arm_b=60, ikf=(20, G, 0), ikb=(-20, G, 0))),
        (0.5, stand(hip=(0, 12, -14), torso=-30, chest=-10, head=6, upper_arm_f=60, lower_arm_f=0, aim=-60,
                    upper_arm_b=-20, lower_arm_b=30, ikf=(40, G, 0), ikb=(-20, G, 0))),
        (0.72, stand(hip=(0, 12, -14), torso=-28, chest=-10, head=8, upper_arm_f=56, lower_arm_f=2, aim=-62,
                     upper_arm_b=-18, lower_arm_b=32, ikf=(40, G, 0), ikb=(-20, G, 0))),
        (1.0, stand()),
    ], loop=False, events=[(0.5, "atk")], curve="easeOut")

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=10, chest=8, neck=6, head=18, upper_arm_f=-10, lower_arm_f=30,
                    upper_arm_b=30, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=14, chest=8, neck=8, head=22, upper_arm_f=-16, lower_arm_f=30,
                     upper_arm_b=36, lower_arm_b=40, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
