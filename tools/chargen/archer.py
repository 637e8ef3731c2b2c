"""archer: a hooded grey-skinned archer with a recurve bow (faces left)."""
import math
import rig
from rig import Char, Anim
from humanoid import rig_bones, limb_slots
from anim_util import P, walk, maker
from svgkit import shape, capsule, smooth, poly, curve, blob, circ, line, ell_d, mir, glow
from common_parts import limb, fist
from pal import *

G = 13
DIMS = dict(hip=103, torso=6, chest=28, neck=(2, 31), head=(1, 4), shoulder_f=(4, 28), shoulder_b=(-5, 28),
            upper_arm=35, lower_arm=31, hip_f=(4, -2), hip_b=(-4, -2), thigh=44, shin=44)
GREY, GREY_S, GREY_H = ASH_H, ASH, "#b0aab6"
DRAW = 40  # how far the string is pulled behind the grip


def head():
    hood = [(-22, -6), (-26, -22), (-30, -40), (-40, -52), (-22, -50), (-6, -54), (12, -48), (22, -36), (26, -22),
            (24, -6), (14, 2), (-10, 2)]
    det = (curve("M-20,-44 Q-4,-52 14,-44", VIOLET_H, 1.6) + curve("M-16,-10 Q-18,-28 -10,-40", VIOLET_S, 1.8))
    h = shape(smooth(hood, t=0.45), VIOLET, VIOLET_S, VIOLET_H, sd=(5, 4), hd=(2.5, 2), extra=det)
    face = shape(smooth([(2, -38), (16, -38), (24, -28), (26, -20), (20, -12), (6, -10), (0, -24)], t=0.45), GREY_S,
                 INK, GREY, sd=(3, 3), hd=(1.5, 1.5))
    shade = blob("M2,-38 Q14,-42 24,-30 Q12,-34 2,-28 Z", INK, 0.85)
    eyes = glow(17, -27, 8, TOXIC, 0.7) + blob("M13,-28 L22,-27 L14,-25 Z", "#f4ffb0")
    mask = shape(smooth([(0, -18), (26, -20), (24, -8), (14, -2), (2, -6)], t=0.4), LEATHER_S, OUT, LEATHER,
                 sd=(2, 2), hd=(1, 1), extra=line([(4, -12), (22, -14)], OUT, 1.2))
    return h + face + shade + eyes + mask


def neck():
    return shape(capsule(0, -8, 6, 1, 6, 6), GREY_S, INK, GREY, sd=(2, 2), hd=(1, 1))


def chest():
    pts = [(-19, -30), (-10, -35), (4, -36), (14, -32), (21, -22), (23, -10), (19, 2), (17, 8), (-16, 8), (-20, -6),
           (-21, -18)]
    det = (curve("M-2,-30 Q10,-18 22,-16", LEATHER_S, 1.8) + line([(-14, -6), (18, -6)], LEATHER_S, 1.4)
           + "".join(circ(x, -6, 1.4, BRONZE_H) for x in (-8, 2, 12)))
    jerkin = shape(smooth(pts, t=0.45), LEATHER, LEATHER_S, LEATHER_H, sd=(5, 4), hd=(2.5, 2), extra=det)
    mantle = shape(poly([(-22, -30), (-10, -38), (8, -38), (18, -30), (14, -20), (8, -26), (2, -18), (-6, -26),
                         (-12, -16), (-18, -24)]), VIOLET, VIOLET_S, VIOLET_H, sd=(3, 3), hd=(1.5, 1.5))
    strap = shape("M-18,-30 L-12,-32 L18,4 L12,6 Z", LEATHER_S, OUT, LEATHER, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2)
    return jerkin + strap + mantle


def quiver():
    ox = -18  # slung across the back
    tube = shape(smooth([(ox - 6, -46), (ox + 6, -44), (ox + 2, 0), (ox - 10, -2)], t=0.2), LEATHER, LEATHER_S,
                 LEATHER_H, sd=(3, 2), hd=(1.5, 1),
                 extra=line([(ox - 7, -38), (ox + 5, -36)], BRONZE, 2.0) + line([(ox - 9, -8), (ox + 2, -6)], BRONZE, 2.0))
    fl = ""
    for k, x in enumerate((ox - 4, ox + 1, ox + 5)):
        fl += line([(x, -44), (x - 1, -56)], WOOD, 2.2)
        fl += shape(poly([(x - 1, -52), (x - 5, -62), (x - 1, -60), (x + 3, -62)]), CRIMSON, CRIMSON_S, None,
                    sd=(1, 1), sw=1.6)
    return fl + tube


def torso():
    skirt = shape(poly([(-18, -2), (20, -2), (22, 20), (16, 26), (10, 20), (4, 28), (-4, 20), (-10, 27), (-18, 20),
                        (-20, 8)]), VIOLET_S, OUT, VIOLET, sd=(3, 3), hd=(1.5, 1.5))
    waist = shape(smooth([(-17, -30), (15, -30), (18, -12), (17, 2), (-17, 2), (-19, -14)], t=0.4), LEATHER_S,
                  OUT, LEATHER)
    belt = shape("M-19,-5 L20,-5 L21,3 L-19,3 Z", LEATHER_S, OUT, LEATHER, sd=(1.5, 1.5), hd=(0.8, 0.8), sw=2.2,
                 extra=shape(poly([(8, -6), (14, -6), (14, 4), (8, 4)]), BRONZE, BRONZE_S, BRONZE_H, sd=(1, 1),
                             hd=(0.5, 0.5), sw=1.8))
    pouch = shape(smooth([(12, 2), (22, 2), (22, 12), (14, 14)], t=0.3), LEATHER, LEATHER_S, LEATHER_H, sd=(2, 2),
                  hd=(1, 1), sw=2.2)
    return waist + skirt + belt + pouch


def thigh():
    return limb(44, 11, 8, ASH_S, INK, ASH, front_bulge=2, back_bulge=1,
                extra=curve("M4,8 Q7,20 4,32", INK, 1.3))


def shin():
    leg = limb(44, 8, 6, ASH_S, INK, ASH, back_bulge=2.5)
    boot = shape(smooth([(-8, 14), (8, 12), (9, 30), (7, 44), (-6, 44), (-8, 30)], t=0.3), LEATHER, LEATHER_S,
                 LEATHER_H, sd=(3, 2), hd=(1.5, 1),
                 extra=line([(-8, 18), (8, 16)], LEATHER_S, 1.6) + curve("M3,20 Q5,30 3,40", LEATHER_H, 1.2))
    cuff = shape("M-9,10 L9,8 L10,16 L-9,18 Z", LEATHER_S, OUT, LEATHER, sd=(1, 1), hd=(0.5, 0.5), sw=2.2)
    return leg + boot + cuff


def foot():
    d = smooth([(-7, -5), (-9, 6), (-7, 12), (18, 12), (24, 8), (16, 3), (6, -5)], t=0.45)
    return shape(d, LEATHER, LEATHER_S, LEATHER_H, sd=(3, 3), hd=(1.5, 1.5),
                 extra=line([(-8, 10), (22, 10)], LEATHER_S, 2.0))


def upper_arm():
    return limb(35, 9, 7, LEATHER, LEATHER_S, LEATHER_H, front_bulge=1.5, back_bulge=1.2,
                extra=curve("M3,8 Q6,16 3,26", LEATHER_S, 1.3))


def lower_arm():
    arm = limb(31, 7, 5.5, GREY, GREY_S, GREY_H, front_bulge=1, back_bulge=1.2)
    bracer = shape(smooth([(-8, 10), (8, 9), (7.5, 28), (-7, 29)], t=0.2), LEATHER_S, OUT, LEATHER, sd=(2, 2),
                   hd=(1, 1), extra=line([(-7, 16), (7, 15)], LEATHER, 1.4) + line([(-7, 22), (7, 21)], LEATHER, 1.4))
    return arm + bracer


def hand():
    return fist(GREY, GREY_S, GREY_H, r=7)


def bow(drawn):
    """Bow through the grip (1, 8): the stave runs along x (up when aimed), the string lies toward -y."""
    gx, gy = 1, 8
    tip = 46 if not drawn else 42
    ty = -4 if not drawn else -9
    # stave: belly toward +y, recurved tips
    top = [(gx - tip - 4, ty - 3), (gx - tip + 6, ty + 3), (gx - 26, gy + 2), (gx - 8, gy + 5), (gx + 8, gy + 5),
           (gx + 26, gy + 2), (gx + tip - 6, ty + 3), (gx + tip + 4, ty - 3)]
    inner = [(gx + tip + 2, ty + 1), (gx + tip - 8, ty + 7), (gx + 26, gy + 7), (gx + 8, gy + 10),
             (gx - 8, gy + 10), (gx - 26, gy + 7), (gx - tip + 8, ty + 7), (gx - tip - 2, ty + 1)]
    stave = shape(smooth(top + inner, t=0.4), WOOD, WOOD_S, WOOD_H, sd=(0, 2.5), hd=(0, 1.2), sw=2.6)
    grip = shape(f"M{gx - 7},{gy + 2} L{gx + 7},{gy + 2} L{gx + 7},{gy + 12} L{gx - 7},{gy + 12} Z", LEATHER_S,
                 OUT, LEATHER, sd=(1, 1), hd=(0.5, 0.5), sw=2.0)
    ax, ay = gx - tip + 1, ty + 1
    bx, by = gx + tip - 1, ty + 1
    if drawn:
        s = line([(ax, ay), (gx, gy - DRAW), (bx, by)], PARCH, 1.6)
    else:
        s = line([(ax, ay), (bx, by)], PARCH, 1.6)
    return s + stave + grip


def arrow():
    gx, gy = 1, 8
    shaft = shape(f"M{gx - 4},{gy - 1.6} L{gx + 56},{gy - 1.6} L{gx + 56},{gy + 1.6} L{gx - 4},{gy + 1.6} Z", WOOD,
                  WOOD_S, None, sd=(0, 1), sw=1.8)
    headp = shape(poly([(gx + 54, gy - 5), (gx + 66, gy), (gx + 54, gy + 5), (gx + 56, gy)]), STEEL, STEEL_S,
                  STEEL_H, sd=(0, 1.5), hd=(0, 0.8), sw=2.0)
    fl = shape(poly([(gx - 4, gy - 1), (gx + 8, gy - 1), (gx + 2, gy - 7), (gx - 8, gy - 7)]), CRIMSON, CRIMSON_S,
               None, sd=(0, 1), sw=1.6)
    fl += shape(poly([(gx - 4, gy + 1), (gx + 8, gy + 1), (gx + 2, gy + 7), (gx - 8, gy + 7)]), CRIMSON, CRIMSON_S,
                None, sd=(0, 1), sw=1.6)
    return shaft + fl + headp


def make():
    c = Char("archer", mirror=True)
    rig_bones(c, DIMS)
    c.ik_chains["arm_f_up"] = ("upper_arm_f", "lower_arm_f", "hand_f", 1)
    for n, f in [("head", head), ("neck", neck), ("chest", chest), ("quiver", quiver), ("torso", torso),
                 ("thigh", thigh), ("shin", shin), ("foot", foot), ("upper_arm", upper_arm),
                 ("lower_arm", lower_arm), ("hand", hand), ("arrow", arrow)]:
        c.part(n, f)
    c.part("bow", bow, False)
    c.part("bow_drawn", bow, True)
    c.slot("quiver", "chest", "quiver")
    limb_slots(c, "b", ("upper_arm", "lower_arm"))
    c.slot("bow", "hand_b", "bow", {"bow": "bow", "bow_drawn": "bow_drawn"})
    limb_slots(c, "b", ("hand",))
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm"))
    c.slot("arrow", "hand_f", None, {"arrow": "arrow"})
    limb_slots(c, "f", ("hand",))
    anims(c)
    return c


def with_draw(c, pose, pulled):
    """Place the drawing hand on the string (relaxed or pulled to full draw)."""
    v = -DRAW if pulled else -4
    x, y = rig.world_point(c, pose, "hand_b", 1, 8 + v)
    p = dict(pose)
    p["@ik_arm_f_up"] = (x - 1, y + 8, 0)
    return p


def anims(c):
    A = c.anims
    base = dict(torso=-4, chest=0, neck=0, head=4, upper_arm_f=6, lower_arm_f=24, hand_f=0,
                upper_arm_b=24, lower_arm_b=30, aimb=70)
    stand = maker(dict(base, hip=(0, 0, -4), ikf=(16, G, 0), ikb=(-16, G, 0)))
    A["stand"] = Anim(1.2, [
        (0.0, stand()),
        (0.6, stand(hip=(0, 0, -5), chest=1.5, head=2, upper_arm_b=26, aimb=72, upper_arm_f=8)),
        (1.2, stand()),
    ], curve="easeInOut")

    def up(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=-8, upper_arm_f=6 - 16 * s, lower_arm_f=30, upper_arm_b=24 + 10 * s, aimb=60,
                    head=6)
    A["move"] = Anim(0.7, walk(0.7, up, stride=24, lift=16, g=G, bob=2.5))

    def back(p):
        s = math.sin(2 * math.pi * p)
        return dict(base, torso=2, chest=2, head=2, upper_arm_f=-6 + 6 * s, upper_arm_b=50, lower_arm_b=20, aimb=80)
    A["move2"] = Anim(0.8, walk(0.8, back, stride=16, lift=10, g=G, bob=2, backward=True))

    aimpose = dict(hip=(0, -2, -6), torso=2, chest=4, neck=-4, head=-2, upper_arm_b=88, lower_arm_b=2, aimb=92,
                   ikf=(20, G, 0), ikb=(-20, G, 0))
    nock = with_draw(c, P(**aimpose), False)
    full = with_draw(c, P(**dict(aimpose, chest=0, torso=-2, head=0)), True)
    full2 = with_draw(c, P(**dict(aimpose, chest=0, torso=-2, head=0, upper_arm_b=89)), True)
    rel = P(**dict(aimpose, chest=0, torso=-2, head=0, upper_arm_f=-70, lower_arm_f=60, hand_f=0))
    A["atk"] = Anim(1.0, [
        (0.0, stand()),
        (0.2, nock),
        (0.35, full),
        (0.55, full2),
        (0.7, rel),
        (1.0, stand()),
    ], loop=False, events=[(0.55, "atk_ban")], curve="easeOut",
        slot_keys=[(0.0, "arrow", None), (0.12, "arrow", "arrow"), (0.55, "arrow", None),
                   (0.0, "bow", "bow"), (0.3, "bow", "bow_drawn"), (0.55, "bow", "bow")])
    c.release_point = rig.world_point(c, full2, "hand_f", 67, 8)

    A["hit"] = Anim(0.35, [
        (0.0, stand(hip=(0, -6, -4), torso=10, chest=8, neck=6, head=18, upper_arm_f=-20, lower_arm_f=30,
                    upper_arm_b=50, lower_arm_b=20, ikf=(16, G, 0), ikb=(-20, G, 0))),
        (0.12, stand(hip=(0, -8, -6), torso=14, chest=8, neck=8, head=22, upper_arm_f=-26, lower_arm_f=30,
                     upper_arm_b=54, lower_arm_b=20, ikf=(16, G, 0), ikb=(-20, G, 0))),
        (0.35, stand()),
    ], loop=False, curve="easeOut")
