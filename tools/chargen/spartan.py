import rig
from rig import Char, Anim
import spartan_parts as P
from pal import BACK_TINT


def make():
    c = Char("spartan")
    for n, p, x, y in [("root", None, 0, 0), ("hip", "root", 0, 105), ("torso", "hip", 0, 6), ("chest", "torso", 0, 28),
                       ("neck", "chest", 2, 32), ("head", "neck", 1, 4),
                       ("upper_arm_f", "chest", 5, 30), ("lower_arm_f", "upper_arm_f", 0, -36),
                       ("hand_f", "lower_arm_f", 0, -32),
                       ("upper_arm_b", "chest", -5, 30), ("lower_arm_b", "upper_arm_b", 0, -36),
                       ("hand_b", "lower_arm_b", 0, -32),
                       ("thigh_f", "hip", 4, -2), ("shin_f", "thigh_f", 0, -44), ("foot_f", "shin_f", 0, -44),
                       ("thigh_b", "hip", -4, -2), ("shin_b", "thigh_b", 0, -44), ("foot_b", "shin_b", 0, -44),
                       ("cape", "chest", -9, 30), ("shield", "lower_arm_b", 0, -16)]:
        c.bone(n, p, x, y)
    for n, f in [("head", P.head), ("neck", P.neck), ("torso", P.torso), ("thigh", P.thigh), ("shin", P.shin),
                 ("foot", P.foot), ("upper_arm", P.upper_arm), ("lower_arm", P.lower_arm), ("hand", P.hand),
                 ("cape", P.cape), ("shield", P.shield)]:
        c.part(n, f)
    for i in range(8):
        c.part(f"spear_{i}", P.spear, i)
        c.part(f"armor_{i}", P.armor, i)
    bt = BACK_TINT
    c.slot("cape", "cape", "cape")
    c.slot("upper_arm_b", "upper_arm_b", "upper_arm_b", {"upper_arm_b": "upper_arm"}, bt)
    c.slot("lower_arm_b", "lower_arm_b", "lower_arm_b", {"lower_arm_b": "lower_arm"}, bt)
    c.slot("hand_b", "hand_b", "hand_b", {"hand_b": "hand"}, bt)
    c.slot("shield", "shield", "shield")
    c.slot("thigh_b", "thigh_b", "thigh_b", {"thigh_b": "thigh"}, bt)
    c.slot("shin_b", "shin_b", "shin_b", {"shin_b": "shin"}, bt)
    c.slot("foot_b", "foot_b", "foot_b", {"foot_b": "foot"}, bt)
    c.slot("thigh_f", "thigh_f", "thigh_f", {"thigh_f": "thigh"})
    c.slot("shin_f", "shin_f", "shin_f", {"shin_f": "shin"})
    c.slot("foot_f", "foot_f", "foot_f", {"foot_f": "foot"})
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("armor", "chest", "armor_0", {f"armor_{i}": f"armor_{i}" for i in range(8)})
    c.slot("head", "head", "head")
    c.slot("upper_arm_f", "upper_arm_f", "upper_arm_f", {"upper_arm_f": "upper_arm"})
    c.slot("lower_arm_f", "lower_arm_f", "lower_arm_f", {"lower_arm_f": "lower_arm"})
    c.slot("spear", "hand_f", "spear_0", {f"spear_{i}": f"spear_{i}" for i in range(8)})
    c.slot("hand_f", "hand_f", "hand_f", {"hand_f": "hand"})
    import spartan_anims
    spartan_anims.add(c)
    return c


if __name__ == "__main__":
    import sys
    c = make()
    sk = c.build()
    import os
    out = os.path.join(rig.ROOT, "build-art_chars1", "preview")
    os.makedirs(out, exist_ok=True)
    rig.contact(c, sk, [(None, 0)], f"{out}/spartan_setup.png", cols=1)
