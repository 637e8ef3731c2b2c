"""Spartan animations. Authored facing right: + rotation is counter-clockwise (limb swings forward)."""
from rig import Anim

from anim_util import P, G


def stance(dy=0.0, chest=2.0, cape=-4.0, **kw):
    base = dict(hip=(0, 0, -6 + dy), torso=-3, chest=chest, neck=0, head=1, cape=cape,
                upper_arm_f=18, lower_arm_f=62, aim=80,
                upper_arm_b=34, lower_arm_b=62, hand_b=10,
                ikf=(17, G, 0), ikb=(-19, G, 0))
    base.update(kw)
    return P(**base)


def ready(**kw):
    """Fighting stance, spear levelled at the enemy, shield up."""
    base = dict(hip=(0, 2, -10), torso=-6, chest=0, neck=0, head=4, cape=-10,
                upper_arm_f=30, lower_arm_f=40, aim=4,
                upper_arm_b=45, lower_arm_b=55, hand_b=10,
                ikf=(22, G, 0), ikb=(-22, G, 0))
    base.update(kw)
    return P(**base)


def add(c):
    c.ik_chains = {"leg_f": ("thigh_f", "shin_f", "foot_f", 1), "leg_b": ("thigh_b", "shin_b", "foot_b", 1),
                   "arm_f": ("upper_arm_f", "lower_arm_f", "hand_f", -1),
                   "arm_b": ("upper_arm_b", "lower_arm_b", "hand_b", -1)}
    c.stab = {"shield": 0}
    A = c.anims

    # stand: slow breathing, spear upright, shield at the side
    A["stand"] = Anim(1.2, [
        (0.0, stance()),
        (0.6, stance(dy=-1.5, chest=3.5, cape=-7, head=0, upper_arm_f=19, upper_arm_b=35)),
        (1.2, stance()),
    ], curve="easeInOut")

    # move: run cycle, spear levelled forward, cape streaming
    run = dict(torso=-12, chest=-2, neck=4, head=8, upper_arm_b=52, lower_arm_b=48, hand_b=10)
    A["move"] = Anim(0.6, [
        (0.0, P(hip=(0, 0, -2), cape=-40, upper_arm_f=36, lower_arm_f=32, aim=-4,
                ikf=(34, 28, 12), ikb=(-36, 40, -45), **run)),
        (0.15, P(hip=(0, 0, -10), cape=-30, upper_arm_f=40, lower_arm_f=34, aim=-2,
                 ikf=(6, G, 0), ikb=(-18, 52, -40), **run)),
        (0.3, P(hip=(0, 0, -2), cape=-42, upper_arm_f=36, lower_arm_f=32, aim=-4,
                ikb=(34, 28, 12), ikf=(-36, 40, -45), **run)),
        (0.45, P(hip=(0, 0, -10), cape=-30, upper_arm_f=40, lower_arm_f=34, aim=-2,
                 ikb=(6, G, 0), ikf=(-18, 52, -40), **run)),
        (0.6, P(hip=(0, 0, -2), cape=-40, upper_arm_f=36, lower_arm_f=32, aim=-4,
                ikf=(34, 28, 12), ikb=(-36, 40, -45), **run)),
    ])

    # jump: crouch, spring, tuck (the last pose holds while airborne)
    A["jump"] = Anim(0.5, [
        (0.0, P(hip=(0, 0, -20), torso=-16, chest=-4, head=10, cape=-10, upper_arm_f=-10, lower_arm_f=70, aim=40,
                upper_arm_b=-5, lower_arm_b=50, ikf=(16, G, 0), ikb=(-18, G, 0))),
        (0.1, P(hip=(0, 0, 4), torso=-4, chest=4, head=4, cape=-30, upper_arm_f=50, lower_arm_f=50, aim=70,
                upper_arm_b=60, lower_arm_b=40, ikf=(8, 8, -50), ikb=(-10, 10, -55))),
        (0.3, P(hip=(0, 0, 4), torso=-8, chest=2, head=4, cape=20, upper_arm_f=60, lower_arm_f=50, aim=50,
                upper_arm_b=50, lower_arm_b=60, ikf=(20, 52, -10), ikb=(-22, 40, -40))),
        (0.5, P(hip=(0, 0, 2), torso=-6, chest=2, head=2, cape=28, upper_arm_f=55, lower_arm_f=45, aim=45,
                upper_arm_b=48, lower_arm_b=60, ikf=(22, 46, -10), ikb=(-20, 34, -40))),
    ], loop=False)

    # atk in air: repeated downward stab (plays at double speed)
    air = dict(ikf=(22, 50, -10), ikb=(-18, 36, -40), cape=24, upper_arm_b=40, lower_arm_b=60)
    A["atk in air"] = Anim(0.5, [
        (0.0, P(hip=(8, 0, 2), torso=4, chest=6, head=0, upper_arm_f=150, lower_arm_f=20, aim=-50, **air)),
        (0.2, P(hip=(-8, 0, 2), torso=-14, chest=-6, head=-6, upper_arm_f=40, lower_arm_f=0, aim=-55, **air)),
        (0.32, P(hip=(-8, 0, 2), torso=-14, chest=-6, head=-6, upper_arm_f=36, lower_arm_f=4, aim=-58, **air)),
        (0.5, P(hip=(8, 0, 2), torso=4, chest=6, head=0, upper_arm_f=150, lower_arm_f=20, aim=-50, **air)),
    ])

    # combo 1: quick jab
    A["combo 1"] = Anim(0.6, [
        (0.0, ready()),
        (0.14, ready(hip=(0, -6, -10), torso=2, chest=6, upper_arm_f=-25, lower_arm_f=110, aim=4, ikf=(20, G, 0),
                     ikb=(-26, G, 0))),
        (0.3, ready(hip=(0, 14, -14), torso=-16, chest=-4, upper_arm_f=88, lower_arm_f=2, aim=0, head=10,
                    ikf=(40, G, 0), ikb=(-20, G, 0), cape=-22)),
        (0.42, ready(hip=(0, 14, -14), torso=-16, chest=-4, upper_arm_f=86, lower_arm_f=4, aim=0, head=10,
                     ikf=(40, G, 0), ikb=(-20, G, 0), cape=-18)),
        (0.6, ready()),
    ], loop=False, events=[(0.3, "combo1")], curve="easeOut")

    # combo 2: shield bash, spear held back
    A["combo 2"] = Anim(0.6, [
        (0.0, ready()),
        (0.14, ready(hip=(0, -8, -12), torso=6, chest=8, upper_arm_b=10, lower_arm_b=80, upper_arm_f=-10,
                     lower_arm_f=60, aim=10, ikf=(18, G, 0), ikb=(-28, G, 0))),
        (0.28, ready(hip=(0, 16, -12), torso=-18, chest=-6, head=8, upper_arm_b=88, lower_arm_b=8,
                     upper_arm_f=-20, lower_arm_f=80, aim=14, ikf=(42, G, 0), ikb=(-16, G, 0), cape=-30)),
        (0.4, ready(hip=(0, 14, -12), torso=-16, chest=-6, head=8, upper_arm_b=84, lower_arm_b=10,
                    upper_arm_f=-16, lower_arm_f=80, aim=12, ikf=(42, G, 0), ikb=(-16, G, 0), cape=-22)),
        (0.6, ready()),
    ], loop=False, events=[(0.28, "combo2")], curve="easeOut")

    # combo 3: overhead chop, spear swung from high behind to low in front
    A["combo 3"] = Anim(0.7, [
        (0.0, ready()),
        (0.18, ready(hip=(0, -6, -6), torso=8, chest=10, head=0, upper_arm_f=170, lower_arm_f=20, aim=130,
                     upper_arm_b=60, lower_arm_b=40, ikf=(24, G, 0), ikb=(-20, G, 0), cape=-6)),
        (0.32, ready(hip=(0, 12, -18), torso=-24, chest=-8, head=6, upper_arm_f=70, lower_arm_f=0, aim=-30,
                     upper_arm_b=30, lower_arm_b=60, ikf=(40, G, 0), ikb=(-26, G, 0), cape=-30)),
        (0.46, ready(hip=(0, 12, -18), torso=-24, chest=-8, head=6, upper_arm_f=66, lower_arm_f=2, aim=-34,
                     upper_arm_b=30, lower_arm_b=60, ikf=(40, G, 0), ikb=(-26, G, 0), cape=-22)),
        (0.7, ready()),
    ], loop=False, events=[(0.32, "combo3")], curve="easeOut")

    # combo 4: coiled power lunge
    A["combo 4"] = Anim(0.8, [
        (0.0, ready()),
        (0.26, ready(hip=(0, -14, -22), torso=4, chest=8, head=2, upper_arm_f=-40, lower_arm_f=120, aim=6,
                     upper_arm_b=60, lower_arm_b=50, ikf=(18, G, 0), ikb=(-34, G, 0), cape=-4)),
        (0.4, ready(hip=(0, 26, -18), torso=-22, chest=-8, head=12, upper_arm_f=92, lower_arm_f=0, aim=0,
                    upper_arm_b=-20, lower_arm_b=20, ikf=(56, G, 0), ikb=(-10, 26, -40), cape=-50)),
        (0.58, ready(hip=(0, 26, -18), torso=-22, chest=-8, head=12, upper_arm_f=90, lower_arm_f=2, aim=0,
                     upper_arm_b=-16, lower_arm_b=24, ikf=(56, G, 0), ikb=(-10, 24, -40), cape=-40)),
        (0.8, ready()),
    ], loop=False, events=[(0.4, "combo4")], curve="easeOut")

    # skill 1: spear spun back, then a charged thrust
    A["skill 1"] = Anim(1.0, [
        (0.0, ready()),
        (0.12, ready(hip=(0, -4, -10), torso=4, chest=6, upper_arm_f=150, lower_arm_f=30, aim=150, head=0,
                     ikf=(20, G, 0), ikb=(-24, G, 0))),
        (0.28, ready(hip=(0, -14, -24), torso=8, chest=8, upper_arm_f=-50, lower_arm_f=130, aim=-2, head=0,
                     upper_arm_b=80, lower_arm_b=20, ikf=(18, G, 0), ikb=(-38, G, 0), cape=0)),
        (0.45, ready(hip=(0, 24, -18), torso=-22, chest=-8, upper_arm_f=92, lower_arm_f=0, aim=0, head=12,
                     upper_arm_b=-10, lower_arm_b=30, ikf=(56, G, 0), ikb=(-14, G, -10), cape=-60)),
        (0.75, ready(hip=(0, 24, -18), torso=-20, chest=-8, upper_arm_f=90, lower_arm_f=2, aim=0, head=12,
                     upper_arm_b=-8, lower_arm_b=30, ikf=(56, G, 0), ikb=(-14, G, -10), cape=-36)),
        (1.0, ready()),
    ], loop=False, events=[(0.45, "skill1")], curve="easeOut")

    # skill 2: spear raised to the sky, then driven into the ground
    A["skill 2"] = Anim(1.2, [
        (0.0, ready()),
        (0.3, P(hip=(0, 0, -4), torso=4, chest=8, neck=4, head=14, cape=-8, upper_arm_f=175, lower_arm_f=0,
                aim=95, upper_arm_b=20, lower_arm_b=40, ikf=(18, G, 0), ikb=(-18, G, 0))),
        (0.48, P(hip=(0, 0, -2), torso=6, chest=10, neck=4, head=16, cape=-6, upper_arm_f=178, lower_arm_f=4,
                 aim=92, upper_arm_b=22, lower_arm_b=40, ikf=(18, G, 0), ikb=(-18, G, 0))),
        (0.62, P(hip=(0, 16, -36), torso=-30, chest=-10, neck=-4, head=0, cape=-30, upper_arm_f=60,
                 lower_arm_f=10, aim=-80, upper_arm_b=60, lower_arm_b=40, ikf=(42, G, 0), ikb=(-24, 20, -20))),
        (0.95, P(hip=(0, 16, -36), torso=-28, chest=-10, neck=-4, head=2, cape=-20, upper_arm_f=58,
                 lower_arm_f=12, aim=-80, upper_arm_b=58, lower_arm_b=40, ikf=(42, G, 0), ikb=(-24, 20, -20))),
        (1.2, ready()),
    ], loop=False, events=[(0.62, "skill2")], curve="easeOut")

    # skill 3: leap, dive, impact, recoil
    A["skill 3"] = Anim(1.4, [
        (0.0, ready()),
        (0.12, ready(hip=(0, -4, -28), torso=-18, chest=-4, head=10, upper_arm_f=-20, lower_arm_f=60, aim=30,
                     upper_arm_b=-10, lower_arm_b=40, ikf=(20, G, 0), ikb=(-22, G, 0), cape=-4)),
        (0.2, P(hip=(0, 0, 4), torso=-6, chest=4, head=8, cape=-40, upper_arm_f=170, lower_arm_f=10, aim=110,
                upper_arm_b=40, lower_arm_b=50, ikf=(8, 6, -50), ikb=(-10, 8, -55))),
        (0.38, P(hip=(10, 0, 4), torso=4, chest=8, head=6, cape=30, upper_arm_f=178, lower_arm_f=20, aim=140,
                 upper_arm_b=50, lower_arm_b=60, ikf=(22, 50, -10), ikb=(-22, 40, -40))),
        (0.5, P(hip=(-14, 0, 4), torso=-16, chest=-6, head=-4, cape=40, upper_arm_f=120, lower_arm_f=0, aim=-70,
                upper_arm_b=60, lower_arm_b=50, ikf=(20, 40, -20), ikb=(-24, 30, -50))),
        (0.7, P(hip=(0, 10, -40), torso=-30, chest=-10, head=4, cape=-20, upper_arm_f=50, lower_arm_f=10, aim=-85,
                upper_arm_b=70, lower_arm_b=40, ikf=(36, G, 0), ikb=(-30, 18, -30))),
        (0.9, P(hip=(0, 10, -40), torso=-28, chest=-10, head=6, cape=-14, upper_arm_f=52, lower_arm_f=10, aim=-85,
                upper_arm_b=68, lower_arm_b=40, ikf=(36, G, 0), ikb=(-30, 18, -30))),
        (1.05, ready(hip=(-6, -6, -6), torso=6, chest=6, head=-2, upper_arm_f=30, lower_arm_f=50, aim=30,
                     ikf=(18, 24, 20), ikb=(-24, G, 0), cape=10)),
        (1.4, ready()),
    ], loop=False, events=[(0.15, "bay_skill3"), (0.42, "roixuong_skill3"), (0.7, "skill3"),
                           (0.95, "skill3_giatlai")], curve="easeOut")

    # die: stagger back, knees give way, fall onto the back
    A["die"] = Anim(1.2, [
        (0.0, stance()),
        (0.18, P(hip=(8, -6, -8), torso=12, chest=8, neck=6, head=16, cape=10, upper_arm_f=-30, lower_arm_f=40,
                 aim=60, upper_arm_b=60, lower_arm_b=20, ikf=(22, G, 0), ikb=(-26, G, 0), world_shield=10)),
        (0.45, P(hip=(20, -14, -40), torso=12, chest=6, neck=6, head=12, cape=20, upper_arm_f=-60, lower_arm_f=30,
                 aim=80, upper_arm_b=90, lower_arm_b=20, ikf=(24, G, 10), ikb=(-24, G, 0), world_shield=30)),
        (0.75, P(hip=(70, -24, -72), torso=10, chest=6, neck=4, head=4, cape=10, upper_arm_f=-80, lower_arm_f=20,
                 aim=130, upper_arm_b=100, lower_arm_b=10, thigh_f=40, shin_f=-40, thigh_b=30, shin_b=-30,
                 world_shield=70)),
        (0.95, P(hip=(88, -28, -80), torso=4, chest=2, neck=0, head=-10, cape=4, upper_arm_f=-110,
                 lower_arm_f=10, aim=178, upper_arm_b=120, lower_arm_b=0, thigh_f=16, shin_f=-22, foot_f=10,
                 thigh_b=8, shin_b=-10, world_shield=84)),
        (1.2, P(hip=(88, -28, -82), torso=4, chest=2, neck=0, head=-12, cape=2, upper_arm_f=-112,
                lower_arm_f=10, aim=180, upper_arm_b=122, lower_arm_b=0, thigh_f=14, shin_f=-20, foot_f=10,
                thigh_b=6, shin_b=-8, world_shield=86)),
    ], loop=False, curve="easeIn")

    # landing: absorb the impact
    A["landing"] = Anim(0.3, [
        (0.0, stance(hip=(0, 0, -26), torso=-14, head=8, ikf=(18, G, 0), ikb=(-20, G, 0))),
        (0.3, stance()),
    ], loop=False, curve="easeOut")
