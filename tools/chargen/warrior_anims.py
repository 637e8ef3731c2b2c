"""Warrior animations. Authored facing right: + rotation is counter-clockwise."""
from rig import Anim
from anim_util import P, G, maker

stance = maker(dict(hip=(0, 0, -5), torso=-3, chest=3, neck=0, head=2, cape=-4,
                    upper_arm_f=10, lower_arm_f=50, aim=-28, upper_arm_b=-6, lower_arm_b=24, hand_b=0,
                    ikf=(16, G, 0), ikb=(-18, G, 0)))
ready = maker(dict(hip=(0, 2, -10), torso=-8, chest=0, neck=0, head=6, cape=-10,
                   upper_arm_f=34, lower_arm_f=50, aim=30, upper_arm_b=30, lower_arm_b=60, hand_b=0,
                   ikf=(24, G, 0), ikb=(-22, G, 0)))


def add(c):
    A = c.anims
    A["stand"] = Anim(1.2, [
        (0.0, stance()),
        (0.6, stance(hip=(0, 0, -6.5), chest=4.5, head=1, cape=-7, upper_arm_f=11, upper_arm_b=-5)),
        (1.2, stance()),
    ], curve="easeInOut")

    run = dict(torso=-14, chest=-2, neck=4, head=10, lower_arm_f=20, aim=-160)
    A["move"] = Anim(0.6, [
        (0.0, P(hip=(0, 0, -2), cape=-42, upper_arm_f=-34, upper_arm_b=40, lower_arm_b=70,
                ikf=(34, 28, 12), ikb=(-36, 40, -45), **run)),
        (0.15, P(hip=(0, 0, -10), cape=-32, upper_arm_f=-24, upper_arm_b=10, lower_arm_b=60,
                 ikf=(6, G, 0), ikb=(-18, 52, -40), **run)),
        (0.3, P(hip=(0, 0, -2), cape=-44, upper_arm_f=-34, upper_arm_b=-30, lower_arm_b=50,
                ikb=(34, 28, 12), ikf=(-36, 40, -45), **run)),
        (0.45, P(hip=(0, 0, -10), cape=-32, upper_arm_f=-24, upper_arm_b=10, lower_arm_b=60,
                 ikb=(6, G, 0), ikf=(-18, 52, -40), **run)),
        (0.6, P(hip=(0, 0, -2), cape=-42, upper_arm_f=-34, upper_arm_b=40, lower_arm_b=70,
                ikf=(34, 28, 12), ikb=(-36, 40, -45), **run)),
    ])

    A["jump"] = Anim(0.5, [
        (0.0, P(hip=(0, 0, -20), torso=-16, chest=-4, head=10, cape=-10, upper_arm_f=-30, lower_arm_f=40,
                aim=-140, upper_arm_b=-20, lower_arm_b=30, ikf=(16, G, 0), ikb=(-18, G, 0))),
        (0.1, P(hip=(0, 0, 4), torso=-4, chest=4, head=4, cape=-30, upper_arm_f=40, lower_arm_f=40, aim=60,
                upper_arm_b=60, lower_arm_b=40, ikf=(8, 8, -50), ikb=(-10, 10, -55))),
        (0.3, P(hip=(0, 0, 4), torso=-8, chest=2, head=4, cape=20, upper_arm_f=60, lower_arm_f=60, aim=70,
                upper_arm_b=40, lower_arm_b=70, ikf=(20, 52, -10), ikb=(-22, 40, -40))),
        (0.5, P(hip=(0, 0, 2), torso=-6, chest=2, head=2, cape=28, upper_arm_f=56, lower_arm_f=56, aim=66,
                upper_arm_b=38, lower_arm_b=70, ikf=(22, 46, -10), ikb=(-20, 34, -40))),
    ], loop=False)

    air = dict(ikf=(22, 50, -10), ikb=(-18, 36, -40), cape=24, upper_arm_b=30, lower_arm_b=70)
    A["atk in air"] = Anim(0.5, [
        (0.0, P(hip=(10, 0, 2), torso=6, chest=8, head=0, upper_arm_f=165, lower_arm_f=20, aim=130, **air)),
        (0.18, P(hip=(-10, 0, 2), torso=-14, chest=-6, head=-6, upper_arm_f=50, lower_arm_f=0, aim=-60, **air)),
        (0.32, P(hip=(-10, 0, 2), torso=-14, chest=-6, head=-6, upper_arm_f=20, lower_arm_f=0, aim=-100, **air)),
        (0.5, P(hip=(10, 0, 2), torso=6, chest=8, head=0, upper_arm_f=165, lower_arm_f=20, aim=130, **air)),
    ])

    # combo 1: diagonal downward cut
    A["combo 1"] = Anim(0.6, [
        (0.0, ready()),
        (0.12, ready(hip=(0, -4, -6), torso=6, chest=8, head=2, upper_arm_f=165, lower_arm_f=30, aim=125,
                     ikf=(22, G, 0), ikb=(-24, G, 0))),
        (0.25, ready(hip=(0, 12, -16), torso=-20, chest=-8, head=10, upper_arm_f=62, lower_arm_f=0, aim=-50,
                     ikf=(40, G, 0), ikb=(-22, G, 0), cape=-26)),
        (0.4, ready(hip=(0, 12, -16), torso=-20, chest=-8, head=10, upper_arm_f=56, lower_arm_f=2, aim=-58,
                    ikf=(40, G, 0), ikb=(-22, G, 0), cape=-18)),
        (0.6, ready()),
    ], loop=False, events=[(0.25, "combo1")], curve="easeOut")

    # combo 2: rising backhand
    A["combo 2"] = Anim(0.6, [
        (0.0, ready()),
        (0.12, ready(hip=(0, -6, -16), torso=-10, chest=-6, head=8, upper_arm_f=-20, lower_arm_f=20, aim=-150,
                     ikf=(24, G, 0), ikb=(-28, G, 0))),
        (0.26, ready(hip=(0, 10, -6), torso=6, chest=10, head=2, upper_arm_f=150, lower_arm_f=10, aim=80,
                     upper_arm_b=-20, lower_arm_b=40, ikf=(36, G, 0), ikb=(-18, G, 0), cape=-24)),
        (0.4, ready(hip=(0, 10, -6), torso=6, chest=10, head=2, upper_arm_f=156, lower_arm_f=10, aim=88,
                    upper_arm_b=-20, lower_arm_b=40, ikf=(36, G, 0), ikb=(-18, G, 0), cape=-16)),
        (0.6, ready()),
    ], loop=False, events=[(0.26, "combo2")], curve="easeOut")

    # combo 3: lunging thrust
    A["combo 3"] = Anim(0.7, [
        (0.0, ready()),
        (0.18, ready(hip=(0, -10, -16), torso=4, chest=6, upper_arm_f=-40, lower_arm_f=120, aim=2, head=4,
                     upper_arm_b=60, lower_arm_b=40, ikf=(20, G, 0), ikb=(-32, G, 0))),
        (0.32, ready(hip=(0, 22, -18), torso=-20, chest=-8, upper_arm_f=90, lower_arm_f=0, aim=0, head=12,
                     upper_arm_b=-30, lower_arm_b=20, ikf=(54, G, 0), ikb=(-12, 24, -40), cape=-50)),
        (0.48, ready(hip=(0, 22, -18), torso=-20, chest=-8, upper_arm_f=88, lower_arm_f=2, aim=0, head=12,
                     upper_arm_b=-26, lower_arm_b=24, ikf=(54, G, 0), ikb=(-12, 22, -40), cape=-38)),
        (0.7, ready()),
    ], loop=False, events=[(0.32, "combo3")], curve="easeOut")

    # combo 4: two heavy cuts
    A["combo 4"] = Anim(0.8, [
        (0.0, ready()),
        (0.15, ready(hip=(0, -4, -8), torso=8, chest=8, upper_arm_f=170, lower_arm_f=30, aim=150, head=2,
                     ikf=(22, G, 0), ikb=(-24, G, 0))),
        (0.3, ready(hip=(0, 10, -14), torso=-18, chest=-6, upper_arm_f=80, lower_arm_f=0, aim=-20, head=10,
                    ikf=(38, G, 0), ikb=(-22, G, 0), cape=-24)),
        (0.42, ready(hip=(0, 8, -8), torso=4, chest=8, upper_arm_f=175, lower_arm_f=10, aim=100, head=4,
                     ikf=(38, G, 0), ikb=(-22, G, 0), cape=-14)),
        (0.55, ready(hip=(0, 20, -26), torso=-28, chest=-10, upper_arm_f=55, lower_arm_f=0, aim=-70, head=8,
                     upper_arm_b=20, lower_arm_b=70, ikf=(50, G, 0), ikb=(-24, G, 0), cape=-40)),
        (0.66, ready(hip=(0, 20, -26), torso=-26, chest=-10, upper_arm_f=52, lower_arm_f=2, aim=-74, head=8,
                     upper_arm_b=20, lower_arm_b=70, ikf=(50, G, 0), ikb=(-24, G, 0), cape=-28)),
        (0.8, ready()),
    ], loop=False, events=[(0.3, "combo4_1"), (0.55, "combo4_2")], curve="easeOut")

    # skill 1: overhead slam into the ground
    A["skill 1"] = Anim(1.0, [
        (0.0, ready()),
        (0.28, P(hip=(0, -4, -2), torso=8, chest=10, neck=4, head=8, cape=-4, upper_arm_f=178, lower_arm_f=8,
                 aim=115, upper_arm_b=160, lower_arm_b=20, ikf=(18, G, 0), ikb=(-22, G, 0))),
        (0.5, P(hip=(0, 18, -40), torso=-30, chest=-12, neck=-2, head=6, cape=-36, upper_arm_f=60, lower_arm_f=0,
                aim=-75, upper_arm_b=50, lower_arm_b=20, ikf=(44, G, 0), ikb=(-26, 20, -20))),
        (0.8, P(hip=(0, 18, -40), torso=-28, chest=-12, neck=-2, head=8, cape=-24, upper_arm_f=58, lower_arm_f=2,
                aim=-76, upper_arm_b=48, lower_arm_b=22, ikf=(44, G, 0), ikb=(-26, 20, -20))),
        (1.0, ready()),
    ], loop=False, events=[(0.5, "skill1")], curve="easeOut")

    # skill 2: a flurry of four cuts
    hi = dict(upper_arm_f=160, lower_arm_f=20, aim=110)
    A["skill 2"] = Anim(1.2, [
        (0.0, ready()),
        (0.15, ready(hip=(0, 0, -8), torso=6, chest=8, **hi)),
        (0.3, ready(hip=(0, 12, -14), torso=-18, chest=-6, upper_arm_f=60, lower_arm_f=0, aim=-50, head=10,
                    ikf=(36, G, 0), cape=-24)),
        (0.45, ready(hip=(0, 14, -10), torso=0, chest=6, upper_arm_f=140, lower_arm_f=10, aim=70, head=6,
                     ikf=(38, G, 0), cape=-30)),
        (0.6, ready(hip=(0, 16, -16), torso=-22, chest=-8, upper_arm_f=70, lower_arm_f=0, aim=-40, head=10,
                    ikf=(40, G, 0), cape=-26)),
        (0.75, ready(hip=(0, 24, -18), torso=-22, chest=-8, upper_arm_f=90, lower_arm_f=0, aim=0, head=12,
                     upper_arm_b=-30, lower_arm_b=20, ikf=(54, G, 0), ikb=(-14, 22, -40), cape=-50)),
        (0.95, ready(hip=(0, 24, -18), torso=-20, chest=-8, upper_arm_f=88, lower_arm_f=2, aim=0, head=12,
                     upper_arm_b=-26, lower_arm_b=24, ikf=(54, G, 0), ikb=(-14, 22, -40), cape=-34)),
        (1.2, ready()),
    ], loop=False, events=[(0.3, "skill2"), (0.45, "skill2_1"), (0.6, "skill2_2"), (0.75, "skill2_3")],
        curve="easeOut")

    # skill 3: raise the blade to gather power, then one great sweeping cut
    A["skill 3"] = Anim(1.4, [
        (0.0, ready()),
        (0.3, P(hip=(0, 0, -4), torso=2, chest=8, neck=6, head=14, cape=-10, upper_arm_f=176, lower_arm_f=2,
                aim=90, upper_arm_b=30, lower_arm_b=80, ikf=(20, G, 0), ikb=(-20, G, 0))),
        (0.35, P(hip=(0, 0, -4), torso=2, chest=8, neck=6, head=14, cape=-12, upper_arm_f=178, lower_arm_f=2,
                 aim=91, upper_arm_b=30, lower_arm_b=80, ikf=(20, G, 0), ikb=(-20, G, 0))),
        (0.6, ready(hip=(0, -12, -24), torso=10, chest=10, head=4, upper_arm_f=-60, lower_arm_f=40, aim=170,
                    upper_arm_b=60, lower_arm_b=60, ikf=(22, G, 0), ikb=(-38, G, 0), cape=0)),
        (0.75, ready(hip=(0, 26, -22), torso=-24, chest=-10, head=12, upper_arm_f=100, lower_arm_f=0, aim=-10,
                     upper_arm_b=-40, lower_arm_b=20, ikf=(58, G, 0), ikb=(-12, 24, -40), cape=-56)),
        (1.1, ready(hip=(0, 26, -22), torso=-22, chest=-10, head=12, upper_arm_f=96, lower_arm_f=2, aim=-14,
                    upper_arm_b=-36, lower_arm_b=22, ikf=(58, G, 0), ikb=(-12, 22, -40), cape=-34)),
        (1.4, ready()),
    ], loop=False, events=[(0.35, "skill3_1"), (0.75, "skill3_2")], curve="easeOut")

    # die: drop to the knees and fall forward
    A["die"] = Anim(1.0, [
        (0.0, stance()),
        (0.15, P(hip=(6, -4, -6), torso=10, chest=8, neck=6, head=16, cape=10, upper_arm_f=-30, lower_arm_f=30,
                 aim=-100, upper_arm_b=40, lower_arm_b=30, ikf=(20, G, 0), ikb=(-24, G, 0))),
        (0.4, P(hip=(0, 0, -52), torso=-10, chest=-6, neck=-6, head=-10, cape=-10, upper_arm_f=10, lower_arm_f=20,
                aim=-90, upper_arm_b=10, lower_arm_b=20, ikf=(30, G, 0), ikb=(-40, 12, -60))),
        (0.7, P(hip=(-50, 10, -62), torso=-10, chest=-6, neck=-6, head=-6, cape=-10, upper_arm_f=100,
                lower_arm_f=30, aim=0, upper_arm_b=80, lower_arm_b=20, thigh_f=70, shin_f=-100, thigh_b=60,
                shin_b=-90)),
        (0.88, P(hip=(-86, 26, -74), torso=-2, chest=-2, neck=0, head=10, cape=2, upper_arm_f=150,
                 lower_arm_f=10, aim=-8, upper_arm_b=120, lower_arm_b=10, thigh_f=-6, shin_f=-10, thigh_b=-10,
                 shin_b=-14)),
        (1.0, P(hip=(-88, 26, -76), torso=-2, chest=-2, neck=0, head=12, cape=4, upper_arm_f=152,
                lower_arm_f=8, aim=-4, upper_arm_b=122, lower_arm_b=8, thigh_f=-4, shin_f=-10, thigh_b=-8,
                shin_b=-12)),
    ], loop=False, curve="easeIn")

    A["landing"] = Anim(0.3, [
        (0.0, stance(hip=(0, 0, -26), torso=-14, head=8, ikf=(18, G, 0), ikb=(-20, G, 0))),
        (0.3, stance()),
    ], loop=False, curve="easeOut")
