"""gunner: a goblin musketeer in a rust coat and a tricorn hat (faces left)."""
import math
import rig
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
import svgkit as K
from pal import *

G = 12
DIMS = dict(hip=84, torso=5, chest=24, neck=(3, 26), head=(1, 3), shoulder_f=(4, 23), shoulder_b=(-5, 23),
            upper_arm=28, lower_arm=26, hip_f=(4, -2), hip_b=(-4, -2), thigh=35, shin=35)
GOB, GOB_S, GOB_H = "#9cc63e", "#5f8a24", "#c4e870"


def head():
    ear = shape(smooth([(-8, -26), (-34, -40), (-40, -38), (-30, -26), (-12, -16)], t=0.45), GOB, GOB_S, GOB_H,
                sd=(2.5, 2), hd=(1.2, 1), extra=curve("M-12,-22 Q-24,-30 -34,-36", GOB_S, 1.5))
    pts = [(-16, -20), (-10, -36), (6, -40), (18, -34), (24, -24), (24, -12), (18, -2), (4, 2), (-10, -2),
           (-16, -10)]
    face = shape(smooth(pts, t=0.45), GOB, GOB_S, GOB_H, sd=(4, 3.5), hd=(2, 2),
                 extra=curve("M10,-8 Q16,-4 22,-8", OUT, 1.8) + curve("M-4,-14 Q0,-8 6,-6", GOB_S, 1.4))
    nose = shape(smooth([(18, -26), (34, -20), (36, -14), (26, -14), (18, -16)], t=0.45), GOB, GOB_S, GOB_H,
                 sd=(2.5, 2.5), hd=(1.2, 1.2))
    eye = shape(ell_d(14, -26, 4.2, 3.6), "#fff6c8", BONE_S, None, sd=(1, 1), sw=1.6) + circ(15.5, -25.5, 1.8, OUT)
    tooth = shape(poly([(16, -7), (18, -2), (20, -7.5)]), BONE, None, None, sw=1.2)
    hat_pts = [(-22, -34), (-12, -46), (4, -56), (18, -50), (26, -40), (32, -34), (16, -36), (0, -36), (-14, -32)]
    hat = shape(smooth(hat_pts, t=0.45), INK, OUT, ASH_S, sd=(3, 3), hd=(1.5, 1.5),
                extra=curve("M-16,-36 Q4,-42 30,-35", GOLD, 2.4))
    feather = shape(smooth([(-6, -48), (-22, -64), (-34, -64), (-20, -54), (-10, -44)], t=0.45), CRIMSON,
                    CRIMSON_S, CRIMSON_H, sd=(2, 2), hd=(1, 1))
    return ear + feather + face + nose + eye + tooth + hat


def neck():
    return shape(capsule(0, -8, 6, 1, 5, 6), GOB, GOB_S, GOB_H, sd=(2, 2), hd=(1, 1))


def chest():
    pts = [(-17, -26), (-8, -30), (6, -30), (15, -26), (20, -16), (20, -4), (17, 6), (-15, 6), (-19, -6), (-19, -16)]
    coat = shape(smooth(pts, t=0.45), RUST, RUST_S, RUST_H, sd=(5, 4), hd=(2.5, 2),
                 extra=curve("M8,-28 L12,6", RUST_S, 1.8) + "".join(circ(15, y, 1.6, GOLD) for y in (-18, -10, -2)))
    collar = shape(poly([(-14, -28), (4, -31), (12, -28), (6, -20), (-2, -26), (-10, -20)]), BONE, BONE_S, BONE_H,
                   sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    bandolier = shape("M-14,-26 L-8,-29 L18,2 L12,5 Z", LEATHER_S, OUT, LEATHER, sd=(1.5, 1.5), hd=(0.8, 0.8),
                      sw=2.2, extra="".join(circ(x, y, 1.5, BRONZE_H) for x, y in [(-6, -22), (1, -14), (8, -6)]))
    return coat + bandolier + collar


def torso():
    tails = shape(poly([(-18, -2), (18, -2), (20, 20), (10, 22), (4, 14), (-4, 22), (-18, 24), (-20, 10)]), RUST,
                  RUST_S, RUST_H, sd=(3, 3), hd=(1.5, 1.5), extra=curve("M0,0 L0,16", RUST_S, 1.6))
    waist = shape(smooth([(-15, -24), (14, -24), (16, -10), (15, 2), (-15, 2), (-17, -12)], t=0.4), RUST, RUST_S,
                  RUST_H)
    belt = shape("M-17,-4 L18,-4 L18,3 L-17,3 Z", LEATHER_S, OUT, LEATHER, sd=(1.2, 1.2), hd=(0.6, 0.6), sw=2.2,
                 extra=shape(poly([(6, -5), (12, -5), (12, 4), (6, 4)]), BRONZE, BRONZE_S, BRONZE_H, sd=(1, 1),
                             hd=(0.5, 0.5), sw=1.6))
    pouch = shape(smooth([(-16, 0), (-6, 0), (-6, 10), (-14, 12)], t=0.3), LEATHER, LEATHER_S, LEATHER_H,
                  sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return tails + waist + belt + pouch


def thigh():
    return limb(35, 9, 7, ASH, ASH_S, ASH_H, front_bulge=1.5, back_bulge=1)


def shin():
    leg = limb(35, 7, 5.5, ASH, ASH_S, ASH_H, back_bulge=2)
    boot = shape(smooth([(-8, 10), (8, 8), (8, 24), (6, 35), (-6, 35), (-7, 24)], t=0.3), LEATHER_S, OUT, LEATHER,
                 sd=(2, 2), hd=(1, 1))
    cuff = shape("M-9,6 L9,4 L10,12 L-9,14 Z", LEATHER, LEATHER_S, LEATHER_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.2)
    return leg + boot + cuff


def foot():
    d = smooth([(-6, -4), (-8, 5), (-6, 11), (16, 11), (22, 6), (20, 0), (12, 0), (5, -4)], t=0.45)
    return shape(d, LEATHER_S, OUT, LEATHER, sd=(2.5, 2.5), hd=(1.2, 1.2),
                 extra=line([(-7, 9), (20, 9)], OUT, 1.6) + circ(8, 2, 1.6, BRONZE_H))


def upper_arm():
    return limb(28, 8.5, 7, RUST, RUST_S, RUST_H, front_bulge=1.5, back_bulge=1.2)


def lower_arm():
    arm = limb(26, 7, 5.5, RUST, RUST_S, RUST_H, front_bulge=1, back_bulge=1)
    cuff = shape("M-8,14 L8,13 L9,24 L-8,25 Z", BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return arm + cuff


def hand():
    return fist(GOB, GOB_S, GOB_H, r=6.5)


MUZZLE = 98


def musket():
    gx, gy = 1, 8
    stock = shape(smooth([(gx - 40, gy - 2), (gx - 30, gy - 6), (gx - 8, gy - 4), (gx + 34, gy - 4),
                          (gx + 34, gy + 4), (gx + 4, gy + 5), (gx - 10, gy + 10), (gx - 32, gy + 16),
                          (gx - 42, gy + 14)], t=0.3), WOOD, WOOD_S, WOOD_H, sd=(0, 3), hd=(0, 1.5), sw=2.6,
                  extra=curve(f"M{gx - 34},{gy + 4} Q{gx - 20},{gy + 2} {gx - 6},{gy + 2}", WOOD_S, 1.4))
    barrel = shape(f"M{gx + 6},{gy - 8} L{gx + MUZZLE},{gy - 7} L{gx + MUZZLE},{gy - 1} L{gx + 6},{gy - 1} Z", ASH,
                   ASH_S, ASH_H, sd=(0, 2), hd=(0, 1), sw=2.4)
    bands = "".join(shape(f"M{gx + x},{gy - 9} L{gx + x + 4},{gy - 9} L{gx + x + 4},{gy + 1} L{gx + x},{gy + 1} Z",
                          BRONZE, BRONZE_S, BRONZE_H, sd=(0, 1), hd=(0, 0.5), sw=1.8) for x in (20, 52, 86))
    lock = shape(poly([(gx - 4, gy - 8), (gx + 8, gy - 8), (gx + 8, gy), (gx - 4, gy)]), BRONZE, BRONZE_S,
                 BRONZE_H, sd=(1, 1), hd=(0.5, 0.5), sw=2.0)
    hammer = line([(gx - 2, gy - 8), (gx - 6, gy - 14)], OUT, 2.6)
    muzzle = shape(f"M{gx + MUZZLE - 2},{gy - 9} L{gx + MUZZLE + 3},{gy - 9} L{gx + MUZZLE + 3},{gy + 1} "
                   f"L{gx + MUZZLE - 2},{gy + 1} Z", ASH_S, OUT, ASH, sd=(0, 1), sw=2.0)
    guard = curve(f"M{gx - 6},{gy + 4} Q{gx - 2},{gy + 12} {gx + 6},{gy + 5}", OUT, 1.8)
    return barrel + bands + stock + lock + hammer + muzzle + guard


def flash():
    gx, gy = 1, 8
    x0, y0 = gx + MUZZLE + 4, gy - 4
    fdefs, furl = K.lin_grad([(0, "#fffbe0"), (0.35, FIRE1), (0.7, FIRE2), (1, FIRE3)], 0, 0, 1, 0)
    burst = poly([(x0, y0 - 4), (x0 + 10, y0 - 14), (x0 + 14, y0 - 6), (x0 + 30, y0 - 10), (x0 + 22, y0 - 2),
                  (x0 + 38, y0), (x0 + 22, y0 + 3), (x0 + 30, y0 + 11), (x0 + 14, y0 + 6), (x0 + 10, y0 + 14),
                  (x0, y0 + 4)])
    return (glow(x0 + 12, y0, 30, FIRE2, 0.7) + fdefs + shape(burst, furl, None, None, sw=2.0)
            + blob(ell_d(x0 + 6, y0, 6, 3.5), "#ffffff", 0.9))


def make():
    c = Char("gunner", mirror=True)
    rig_bones(c, DIMS)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("thigh", thigh),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm),
                 ("hand", hand), ("musket", musket), ("flash", flash)]:
        c.part(n, f)
    limb_slots(c, "b", ("upper_arm", "lower_arm"))
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm"))
    c.slot("musket", "hand_f", "musket")
    c.slot("flash", "hand_f", None, {"flash": "flash"})
    limb_slots(c, "b", ("hand",))
    limb_slots(c, "f", ("hand",))
    anims(c)
    return c


def support(c, pose, at=44):
    """Put the far hand under the barrel."""
    x, y = rig.world_point(c, pose, "hand_f", at, 14)
    p = dict(pose)
    p["@ik_arm_b"] = (x - 1, y + 8, None)
    return p


def anims(c):
    A = c.anims
    # at rest the musket is carried slanted across the body
    base = dict(torso=-6, chest=0, neck=-2, head=6, upper_arm_f=8, lower_arm_f=70, aim=34)
    stand = maker(dict(base, hip=(0, 0, -4), ikf=(14, G, 0), ikb=(-14, G, 0)))
    s0 = support(c, stand(), 40)
    s1 = support(c, stand(hip=(0, 0, -5), chest=1.5, head=4, aim=36), 40)
    A["stand"] = Anim(1.0, [(0.0, s0), (0.5, s1), (1.0, s0)], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-10, head=8, aim=34 + 3 * s)

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-2, head=4, aim=34 + 3 * s)

    def with_support(keys):
        return [(t, support(c, pose, 40)) for t, pose in keys]
    A["move"] = Anim(0.6, with_support(walk(0.6, up, stride=18, lift=12, g=G, bob=2)))
    A["move2"] = Anim(0.8, with_support(walk(0.8, back, stride=12, lift=8, g=G, bob=1.5, backward=True)))

    aim = dict(hip=(0, -2, -6), torso=-4, chest=2, neck=-8, head=-8, upper_arm_f=40, lower_arm_f=70, aim=0,
               ikf=(18, G, 0), ikb=(-18, G, 0))
    aimed = support(c, P(**aim), 46)
    kick = support(c, P(**dict(aim, hip=(0, -8, -6), torso=6, chest=6, head=0, upper_arm_f=48, lower_arm_f=62,
                                aim=16)), 46)
    A["atk"] = Anim(1.1, [
        (0.0, s0),
        (0.3, aimed),
        (0.5, support(c, P(**dict(aim, head=-9)), 46)),
        (0.58, kick),
        (0.8, support(c, P(**dict(aim, aim=6, head=-2)), 46)),
        (1.1, s0),
    ], loop=False, events=[(0.5, "atk")], curve="easeOut",
        slot_keys=[(0.0, "flash", None), (0.5, "flash", "flash"), (0.6, "flash", None)])
    c.release_point = rig.world_point(c, support(c, P(**dict(aim, head=-9)), 46), "hand_f", MUZZLE + 6, 4)
    # the twin-barrelled gunner fires both barrels, one after the other: "atk1" the upper, "atk2" the lower
    A["atk double"] = Anim(1.7, [
        (0.0, s0),
        (0.3, aimed),
        (0.5, support(c, P(**dict(aim, head=-9)), 46)),
        (0.58, kick),
        (0.85, aimed),
        (1.05, support(c, P(**dict(aim, head=-9)), 46)),
        (1.13, kick),
        (1.4, support(c, P(**dict(aim, aim=6, head=-2)), 46)),
        (1.7, s0),
    ], loop=False, events=[(0.5, "atk1"), (1.05, "atk2")], curve="easeOut",
        slot_keys=[(0.0, "flash", None), (0.5, "flash", "flash"), (0.6, "flash", None),
                   (1.05, "flash", "flash"), (1.15, "flash", None)])

    A["hit"] = Anim(0.35, [
        (0.0, support(c, stand(hip=(0, -6, -4), torso=10, chest=8, neck=6, head=18, aim=50,
                               ikf=(14, G, 0), ikb=(-18, G, 0)), 40)),
        (0.12, support(c, stand(hip=(0, -8, -6), torso=14, chest=8, neck=8, head=22, aim=56,
                                ikf=(14, G, 0), ikb=(-18, G, 0)), 40)),
        (0.35, s0),
    ], loop=False, curve="easeOut")
