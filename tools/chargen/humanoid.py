"""Builds a character on the shared humanoid rig from dimensions, parts and a draw order."""
from rig import Char
from anim_util import HUMAN_IK
from pal import BACK_TINT


def rig_bones(c, d, extra=()):
    """d: dict of dimensions in px (authored facing right, y up)."""
    ua, la = d["upper_arm"], d["lower_arm"]
    th, sh = d["thigh"], d["shin"]
    for n, p, x, y in [("root", None, 0, 0), ("hip", "root", 0, d["hip"]), ("torso", "hip", 0, d["torso"]),
                       ("chest", "torso", 0, d["chest"]), ("neck", "chest", *d["neck"]),
                       ("head", "neck", *d["head"]),
                       ("upper_arm_f", "chest", *d["shoulder_f"]), ("lower_arm_f", "upper_arm_f", 0, -ua),
                       ("hand_f", "lower_arm_f", 0, -la),
                       ("upper_arm_b", "chest", *d["shoulder_b"]), ("lower_arm_b", "upper_arm_b", 0, -ua),
                       ("hand_b", "lower_arm_b", 0, -la),
                       ("thigh_f", "hip", *d["hip_f"]), ("shin_f", "thigh_f", 0, -th), ("foot_f", "shin_f", 0, -sh),
                       ("thigh_b", "hip", *d["hip_b"]), ("shin_b", "thigh_b", 0, -th), ("foot_b", "shin_b", 0, -sh)]:
        c.bone(n, p, x, y)
    for e in extra:
        c.bone(*e)
    c.ik_chains = dict(HUMAN_IK)


def limb_slots(c, side, names=("upper_arm", "lower_arm", "hand"), sprite=None, tint=True):
    """Slots for one limb chain; sprite maps a part base name to the part used."""
    sprite = sprite or {}
    for n in names:
        b = f"{n}_{side}"
        part = sprite.get(n, n)
        if part is None:
            continue
        c.slot(b, b, b, {b: part}, BACK_TINT if (side == "b" and tint) else "ffffffff")
