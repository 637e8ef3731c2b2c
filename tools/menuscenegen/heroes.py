"""The two heroes as the menus show them: interface skeletons wearing the equipped weapon."""
from kit import W, img

WEAPONS = 8


def spartan_model(name, scale, pos=(0, 0), anchor=(0.5, 0), active=None, children=None):
    return W(name, [{"type": "SkeletonGraphic", "skeleton": "spartan", "animation": "stand", "loop": True},
                    {"type": "HeroSpartan", "slot": ["spear", "armor"],
                     "attachmentSpear": [f"spear_{w}" for w in range(WEAPONS)],
                     "attachmentArmor": [f"armor_{w}" for w in range(WEAPONS)]},
                    {"type": "HeroFlourish", "animations": ["combo 1", "skill 1", "combo 3"]}],
             children, anchor=anchor, size=(10, 10), pos=pos, scale=scale, active=active)


def warrior_model(name, scale, pos=(0, 0), anchor=(0.5, 0), active=None, children=None):
    return W(name, [{"type": "SkeletonGraphic", "skeleton": "warrior", "animation": "stand", "loop": True},
                    {"type": "HeroWarrior", "slot": "sword", "attachmentSword": [f"sword_{w}" for w in range(WEAPONS)]},
                    {"type": "HeroFlourish", "animations": ["combo 1", "skill 1", "combo 2"]}],
             children, anchor=anchor, size=(10, 10), pos=pos, scale=scale, active=active)
