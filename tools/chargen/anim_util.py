"""Pose helpers shared by the humanoid animation files."""

G = 15  # ankle height when a foot stands flat on the ground (hero rigs)

ORDER = ["hip", "torso", "chest", "neck", "head", "cape", "upper_arm_f", "lower_arm_f", "hand_f",
         "upper_arm_b", "lower_arm_b", "hand_b", "thigh_f", "shin_f", "foot_f", "thigh_b", "shin_b", "foot_b"]
HUMAN_IK = {"leg_f": ("thigh_f", "shin_f", "foot_f", 1), "leg_b": ("thigh_b", "shin_b", "foot_b", 1),
            "arm_f": ("upper_arm_f", "lower_arm_f", "hand_f", -1),
            "arm_b": ("upper_arm_b", "lower_arm_b", "hand_b", -1)}


def P(**kw):
    """A pose: bones by keyword, plus ikf/ikb=(ankle x, y, foot angle), armf/armb=(wrist x, y, hand angle),
    aim=world angle of hand_f, aimb=world angle of hand_b. Other keywords are extra bones."""
    p = {}
    for b in ORDER:
        if b in kw:
            p[b] = kw[b]
    for b, v in kw.items():
        if b.startswith("world_"):
            p["@" + b] = v
        elif b not in ORDER and b not in ("ikf", "ikb", "armf", "armb", "aim", "aimb"):
            p[b] = v
    if "ikf" in kw:
        p["@ik_leg_f"] = kw["ikf"]
    if "ikb" in kw:
        p["@ik_leg_b"] = kw["ikb"]
    if "armf" in kw:
        p["@ik_arm_f"] = kw["armf"]
    if "armb" in kw:
        p["@ik_arm_b"] = kw["armb"]
    if "aim" in kw:
        p["@aim_hand_f"] = kw["aim"]
    if "aimb" in kw:
        p["@aim_hand_b"] = kw["aimb"]
    return p


def maker(defaults):
    def f(**kw):
        d = dict(defaults)
        d.update(kw)
        return P(**d)
    return f


def walk(T, upper, stride=24, lift=16, g=15, bob=2.5, n=8, backward=False, hip_x=0.0, foot_lift_angle=-25,
         hip_rot=0.0):
    """Keys of a walk cycle of period T. upper(p) gives the upper-body pose (a dict) at phase p in [0, 1]."""
    import math
    keys = []
    for i in range(n + 1):
        p = i / n
        q = 1 - p if backward else p

        def foot(ph):
            ph %= 1.0
            if ph < 0.5:  # stance: the foot rolls from front to back along the ground
                u = ph / 0.5
                return (stride - 2 * stride * u, g, 0.0)
            u = (ph - 0.5) / 0.5
            x = -stride + 2 * stride * (0.5 - 0.5 * math.cos(math.pi * u))
            y = g + lift * math.sin(math.pi * u)
            a = foot_lift_angle * math.sin(math.pi * min(1.0, u * 1.6))
            return (x, y, a)

        pose = dict(upper(q))
        pose["hip"] = (hip_rot, hip_x, -bob * math.cos(4 * math.pi * q) - bob)
        pose["ikf"] = foot(q)
        pose["ikb"] = foot(q + 0.5)
        keys.append((round(T * p, 4), P(**pose)))
    return keys
