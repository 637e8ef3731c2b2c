import rig
from rig import Char
import warrior_parts as P
from humanoid import rig_bones, limb_slots

DIMS = dict(hip=105, torso=6, chest=28, neck=(2, 32), head=(1, 4), shoulder_f=(5, 30), shoulder_b=(-5, 30),
            upper_arm=36, lower_arm=32, hip_f=(4, -2), hip_b=(-4, -2), thigh=44, shin=44)


def make():
    c = Char("warrior")
    rig_bones(c, DIMS, extra=[("cape", "chest", -9, 30)])
    for n, f in [("head", P.head), ("neck", P.neck), ("chest", P.chest), ("torso", P.torso), ("thigh", P.thigh),
                 ("shin", P.shin), ("foot", P.foot), ("upper_arm", P.upper_arm), ("lower_arm", P.lower_arm),
                 ("hand", P.hand), ("cape", P.cape)]:
        c.part(n, f)
    for i in range(8):
        c.part(f"sword_{i}", P.sword, i)
    c.slot("cape", "cape", "cape")
    limb_slots(c, "b")
    limb_slots(c, "b", ("thigh", "shin", "foot"))
    limb_slots(c, "f", ("thigh", "shin", "foot"))
    c.slot("torso", "torso", "torso")
    c.slot("neck", "neck", "neck")
    c.slot("chest", "chest", "chest")
    c.slot("head", "head", "head")
    limb_slots(c, "f", ("upper_arm", "lower_arm"))
    c.slot("sword", "hand_f", "sword_0", {f"sword_{i}": f"sword_{i}" for i in range(8)})
    limb_slots(c, "f", ("hand",))
    import warrior_anims
    warrior_anims.add(c)
    return c
