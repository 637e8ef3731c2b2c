"""fire_mage: a hooded fire cultist in a blood-red robe with a horned bone mask and an ember staff (faces left)."""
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
DIMS = dict(hip=100, torso=6, chest=28, neck=(2, 31), head=(1, 4), shoulder_f=(4, 28), shoulder_b=(-5, 28),
            upper_arm=34, lower_arm=30, hip_f=(4, -2), hip_b=(-4, -2), thigh=44, shin=42)
ROBE, ROBE_S, ROBE_H = BLOOD, "#861a28", "#e0505f"
DARK, DARK_S, DARK_H = VIOLET_S, "#2e1a42", VIOLET


def head():
    hood = [(-22, -4), (-26, -20), (-26, -38), (-18, -52), (-2, -58), (14, -52), (24, -40), (27, -26), (25, -8),
            (16, 2), (-8, 2)]
    h = shape(smooth(hood, t=0.45), ROBE, ROBE_S, ROBE_H, sd=(5, 4), hd=(2.5, 2),
              extra=curve("M-16,-8 Q-20,-30 -8,-48", ROBE_S, 1.8) + curve("M-14,-48 Q0,-56 12,-50", ROBE_H, 1.4))
    trim = curve(smooth([(2, -44), (14, -46), (24, -36), (26, -18), (22, -4)], close=False), GOLD, 2.6)
    cavity = shape(smooth([(4, -40), (18, -40), (24, -28), (24, -10), (14, -4), (4, -10)], t=0.45), INK, None,
                   None, sw=1.8)
    mask = shape(smooth([(8, -36), (20, -36), (25, -26), (23, -14), (16, -8), (9, -14), (6, -26)], t=0.45), BONE,
                 BONE_S, BONE_H, sd=(2.5, 2.5), hd=(1.2, 1.2),
                 extra=line([(14, -14), (22, -15)], BONE_S, 1.4))
    eyes = glow(18, -26, 9, FIRE2, 0.8) + blob("M13,-28 L23,-27 L15,-24 Z", FIRE1)
    horns = "".join(shape(smooth(pts, t=0.45), BONE, BONE_S, BONE_H, sd=(2, 2), hd=(1, 1)) for pts in [
        [(6, -44), (-2, -60), (-12, -70), (-6, -58), (0, -46)],
        [(14, -46), (16, -62), (10, -74), (20, -64), (22, -48)]])
    return horns + h + cavity + mask + eyes + trim


def neck():
    return shape(capsule(0, -8, 6.5, 1, 6, 6.5), DARK, DARK_S, DARK_H, sd=(2, 2), hd=(1, 1))


def chest():
    pts = [(-19, -30), (-10, -36), (4, -36), (14, -32), (21, -22), (23, -10), (19, 2), (17, 8), (-16, 8), (-20, -6),
           (-21, -18)]
    robe = shape(smooth(pts, t=0.45), ROBE, ROBE_S, ROBE_H, sd=(5, 4), hd=(2.5, 2),
                 extra=curve("M-2,-30 Q10,-18 22,-16", ROBE_S, 1.8))
    panel = shape("M8,-34 L16,-30 L18,8 L8,8 Z", DARK, DARK_S, DARK_H, sd=(2, 2), hd=(1, 1), sw=2.2,
                  extra=line([(9, -30), (9, 8)], GOLD, 1.6) + line([(17, -28), (17, 8)], GOLD, 1.6))
    mantle = shape(poly([(-22, -30), (-10, -40), (10, -40), (20, -30), (14, -20), (6, -26), (-4, -18), (-12, -26),
                         (-20, -18)]), DARK, DARK_S, DARK_H, sd=(3, 3), hd=(1.5, 1.5),
                   extra=curve("M-20,-20 L-12,-26 L-4,-18 L6,-26 L14,-20", GOLD, 1.6))
    amulet = glow(12, -14, 9, FIRE2, 0.6) + shape(poly([(12, -20), (16, -14), (12, -8), (8, -14)]), FIRE1, FIRE3,
                                                   None, sd=(1.5, 1.5), sw=1.8)
    return robe + panel + mantle + amulet


def torso():
    waist = shape(smooth([(-17, -30), (15, -30), (18, -12), (17, 2), (-17, 2), (-19, -14)], t=0.4), ROBE, ROBE_S,
                  ROBE_H)
    front = shape(smooth([(4, -2), (18, -2), (20, 30), (18, 62), (6, 64), (4, 30)], t=0.3), DARK, DARK_S, DARK_H,
                  sd=(3, 2), hd=(1.5, 1), extra=line([(5, 0), (6, 62)], GOLD, 1.6) + line([(18, 0), (19, 62)], GOLD,
                                                                                       1.6))
    sash = shape("M-19,-6 L20,-6 L21,3 L-19,3 Z", GOLD, GOLD_S, GOLD_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    tail = shape(smooth([(-4, 0), (2, 0), (0, 22), (-6, 26), (-8, 14)], t=0.4), GOLD, GOLD_S, GOLD_H, sd=(1.5, 1.5),
                 hd=(0.8, 0.8), sw=2.2)
    return waist + front + sash + tail


def robe_leg():
    """A long robe panel that follows the thigh past the knee."""
    pts = [(-14, -4), (12, -4), (16, 30), (18, 60), (8, 64), (-2, 60), (-12, 64), (-18, 58), (-16, 28)]
    return shape(smooth(pts, t=0.35), ROBE, ROBE_S, ROBE_H, sd=(4, 3), hd=(2, 1.5),
                 extra=curve("M2,6 Q4,34 0,58", ROBE_S, 1.6)
                 + curve(smooth([(18, 60), (8, 64), (-2, 60), (-12, 64), (-18, 58)], close=False), GOLD, 2.2))


def shin():
    return limb(42, 7, 5.5, DARK, DARK_S, DARK_H, back_bulge=2)


def foot():
    d = smooth([(-6, -4), (-8, 6), (-6, 11), (20, 11), (28, 4), (16, 2), (6, -4)], t=0.45)
    return shape(d, DARK_S, OUT, DARK, sd=(2.5, 2.5), hd=(1.2, 1.2), extra=curve("M6,0 Q14,4 24,6", GOLD, 1.4))


def upper_arm():
    return shape(smooth([(-10, -6), (10, -6), (13, 20), (16, 38), (-12, 40), (-12, 18)], t=0.35), ROBE, ROBE_S,
                 ROBE_H, sd=(4, 3), hd=(2, 1.5), extra=curve("M0,4 Q2,20 0,34", ROBE_S, 1.4))


def lower_arm():
    sleeve = shape(smooth([(-11, -4), (10, -4), (14, 18), (17, 30), (-13, 30), (-12, 14)], t=0.35), ROBE, ROBE_S,
                   ROBE_H, sd=(4, 3), hd=(2, 1.5),
                   extra=curve(smooth([(17, 27), (2, 31), (-13, 27)], close=False, t=0.3), GOLD, 3.0))
    return sleeve


def hand():
    # an open casting hand
    d = smooth([(-6, 0), (6, 0), (8, 8), (12, 14), (8, 16), (4, 22), (0, 22), (-4, 20), (-7, 12)], t=0.45)
    return shape(d, ASH_H, ASH, "#b0aab6", sd=(2, 2), hd=(1, 1),
                 extra=line([(2, 14), (2, 20)], ASH, 1.2) + line([(-2, 13), (-2, 19)], ASH, 1.2))


def grip():
    return fist(ASH_H, ASH, "#b0aab6", r=6.5)


def staff():
    gx, gy = 1, 8
    shaft = shape(smooth([(gx - 70, gy - 3), (gx - 30, gy - 4), (gx + 20, gy - 3), (gx + 70, gy - 4),
                          (gx + 70, gy + 4), (gx + 20, gy + 3), (gx - 30, gy + 4), (gx - 70, gy + 3)], t=0.3), WOOD_S,
                  OUT, WOOD, sd=(0, 2), hd=(0, 1), sw=2.4,
                  extra="".join(curve(f"M{gx + x},{gy - 4} Q{gx + x + 4},{gy} {gx + x},{gy + 4}", OUT, 1.2)
                                for x in (-50, -20, 10, 40)))
    top = gx + 70
    claws = "".join(shape(smooth(pts, t=0.45), BONE, BONE_S, BONE_H, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.0)
                    for pts in [[(top - 4, gy - 3), (top + 10, gy - 14), (top + 22, gy - 12), (top + 10, gy - 8)],
                                [(top - 4, gy + 3), (top + 10, gy + 14), (top + 22, gy + 12), (top + 10, gy + 8)]])
    fdefs, furl = K.lin_grad([(0, "#fffbe0"), (0.4, FIRE1), (0.8, FIRE2), (1, FIRE3)], 0, 0, 1, 0)
    gem = shape(poly([(top + 4, gy), (top + 14, gy - 8), (top + 26, gy), (top + 14, gy + 8)]), furl, None, None,
                sw=2.2)
    return glow(top + 14, gy, 26, FIRE2, 0.75) + shaft + claws + fdefs + gem


def flame():
    """A fireball held in the casting hand's palm (below the wrist)."""
    cx, cy = 4, 20
    fdefs, furl = K.lin_grad([(0, "#fffbe0"), (0.35, FIRE1), (0.7, FIRE2), (1, FIRE3)], 0, 1, 0, 0)
    d = smooth([(cx - 10, cy + 4), (cx - 12, cy - 6), (cx - 6, cy - 14), (cx - 6, cy - 6), (cx, cy - 20),
                (cx + 4, cy - 8), (cx + 10, cy - 14), (cx + 12, cy - 2), (cx + 8, cy + 8), (cx, cy + 11)], t=0.45)
    return (glow(cx, cy - 2, 30, FIRE2, 0.75) + fdefs + shape(d, furl, None, None, sw=2.0)
            + blob(ell_d(cx, cy + 1, 5, 5), "#ffffff", 0.85))


def make():
    c = Char("fire_mage", mirror=True)
    rig_bones(c, DIMS)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("torso", torso), ("robe_leg", robe_leg),
                 ("shin", shin), ("foot", foot), ("upper_arm", upper_arm), ("lower_arm", lower_arm),
                 ("hand", hand), ("grip", grip), ("staff", staff), ("flame", flame)]:
        c.part(n, f)
    limb_slots(c, "b", ("upper_arm", "lower_arm"))
    c.slot("staff", "hand_b", "staff")
    limb_slots(c, "b", ("hand",), sprite={"hand": "grip"})
    limb_slots(c, "b", ("shin", "foot"))
    limb_slots(c, "b", ("thigh",), sprite={"thigh": "robe_leg"})
    limb_slots(c, "f", ("shin", "foot"))
    limb_slots(c, "f", ("thigh",), sprite={"thigh": "robe_leg"})
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm", "hand"))
    c.slot("flame", "hand_f", None, {"flame": "flame"})
    anims(c)
    return c


def anims(c):
    A = c.anims
    base = dict(torso=-2, chest=2, neck=0, head=2, upper_arm_f=10, lower_arm_f=30, hand_f=10,
                upper_arm_b=20, lower_arm_b=60, aimb=84)
    stand = maker(dict(base, hip=(0, 0, -4), ikf=(14, G, 0), ikb=(-14, G, 0)))
    A["stand"] = Anim(1.4, [
        (0.0, stand()),
        (0.7, stand(hip=(0, 0, -6), chest=3.5, head=0, upper_arm_f=14, lower_arm_f=36, aimb=86)),
        (1.4, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-6, upper_arm_f=10 - 12 * s, upper_arm_b=20 + 6 * s, aimb=80 + 4 * s, head=4)
    A["move"] = Anim(0.8, walk(0.8, up, stride=20, lift=12, g=G, bob=2))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=2, chest=4, head=0, upper_arm_f=40, lower_arm_f=50, hand_f=-30, upper_arm_b=30,
                    aimb=96)
    A["move2"] = Anim(0.9, walk(0.9, back, stride=14, lift=8, g=G, bob=1.5, backward=True))

    cast = dict(hip=(0, 6, -8), torso=-10, chest=-4, neck=0, head=4, upper_arm_f=86, lower_arm_f=4, hand_f=-100,
                upper_arm_b=60, lower_arm_b=70, aimb=100, ikf=(24, G, 0), ikb=(-18, G, 0))
    A["atk"] = Anim(1.4, [
        (0.0, stand()),
        (0.22, stand(hip=(0, -4, -6), torso=6, chest=8, head=8, upper_arm_f=-30, lower_arm_f=110, hand_f=-40,
                     upper_arm_b=120, lower_arm_b=40, aimb=110, ikf=(14, G, 0), ikb=(-20, G, 0))),
        (0.35, P(**cast)),
        (0.7, P(**dict(cast, upper_arm_f=88, chest=-2, head=6))),
        (1.0, P(**dict(cast, upper_arm_f=84))),
        (1.4, stand()),
    ], loop=False, events=[(0.35, "atk")], curve="easeOut",
        slot_keys=[(0.0, "flame", None), (0.15, "flame", "flame"), (1.0, "flame", None)])
    c.release_point = rig.world_point(c, P(**cast), "hand_f", 4, 20)

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=10, chest=8, neck=6, head=18, upper_arm_f=-20, lower_arm_f=30,
                    upper_arm_b=40, lower_arm_b=40, ikf=(14, G, 0), ikb=(-18, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=14, chest=8, neck=8, head=22, upper_arm_f=-26, lower_arm_f=30,
                     upper_arm_b=44, lower_arm_b=40, ikf=(14, G, 0), ikb=(-18, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
