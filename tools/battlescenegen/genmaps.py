import os
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
import json, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import fmt, num

OUT = ASSETS + '/templates'
STYLES = {1: 'forest', 2: 'desert', 3: 'frozen', 4: 'volcano', 5: 'shadow'}
AMBIENT = {1: 'AmbientLeaves', 2: 'AmbientSand', 3: 'AmbientSnow', 4: 'AmbientEmbers', 5: 'AmbientWisps'}

# Shared geometry (assets/scenes/README.md).
GROUND_L, GROUND_R = -30.0, 76.0
WALL_L, WALL_R = -16.0, 62.0
PLATFORM_TOP = 1.5

def sprite(name, sprite, pos, layer, order, pivot=(0.5, 0), color=None, scale=None, flip=False, extra=None, size=None, tiled=False,
           tile=None):
    c = {"type": "SpriteRenderer", "sprite": sprite}
    if color: c["color"] = color
    if flip: c["flipX"] = True
    if size: c["size"] = [num(size[0]), num(size[1])]
    if tiled: c["tiled"] = True
    if tile: c["tileSize"] = [num(tile[0]), num(tile[1])]
    c["pivot"] = [num(pivot[0]), num(pivot[1])]
    c["sortingLayer"] = layer
    c["sortingOrder"] = order
    n = {"name": name, "pos": [num(pos[0]), num(pos[1]), 0]}
    if scale is not None:
        s = scale if isinstance(scale, (list, tuple)) else (scale, scale)
        n["scale"] = [num(s[0]), num(s[1]), 1]
    n["components"] = [c] + (extra or [])
    return n

# Props of each style, by role; the front ones are low (they stand below the ground line).
PROPS = {
    'forest': dict(big=['tree', 'pine', 'tree', 'pine'], small=['bush', 'rock', 'flowers', 'mushrooms', 'bush', 'flowers'],
                   far=['pine', 'tree'], front=['bush', 'rock', 'flowers']),
    'desert': dict(big=['column', 'arch', 'column_broken', 'cactus'], small=['rock', 'urn', 'cactus', 'rock', 'urn', 'column_broken'],
                   far=['column', 'column_broken', 'cactus'], front=['rock', 'urn', 'rock']),
    'frozen': dict(big=['pine', 'crystal', 'pine', 'banner'], small=['snow_bush', 'rock', 'crystal', 'snow_bush', 'rock', 'crystal'],
                   far=['pine', 'pine', 'crystal'], front=['snow_bush', 'rock', 'snow_bush']),
    'volcano': dict(big=['brazier', 'chain_post', 'crystal', 'anvil'], small=['rock', 'anvil', 'crystal', 'rock', 'chain_post', 'rock'],
                    far=['chain_post', 'crystal', 'brazier'], front=['rock', 'anvil', 'rock']),
    'shadow': dict(big=['dead_tree', 'skull_totem', 'crystal', 'dead_tree'], small=['rock', 'crystal', 'skull_totem', 'rock', 'crystal', 'rock'],
                   far=['dead_tree', 'crystal', 'skull_totem'], front=['rock', 'rock', 'rock']),
}
PIVOT_X = {'banner': 42 / 136, 'chain_post': 40 / 100, 'skull_totem': 56 / 116}

# Where things stand, away from the portals (-2, 8, 18, 28, 38, 48) and the boss (56).
BIG_X = [-11.4, -7.0, 3.2, 11.0, 22.6, 31.0, 43.2, 51.0]
SMALL_X = [-14.2, -10.6, -9.0, -4.6, 1.0, 5.6, 10.4, 15.4, 20.8, 24.6, 30.4, 34.8, 40.6, 45.6, 50.0, 59.0]
FAR_X = [-17.0, -13.0, -8.4, -3.5, 1.8, 6.5, 12.0, 16.0, 21.0, 25.6, 30.0, 35.2, 40.0, 44.4, 49.6, 54.0, 58.2, 62.6]
FRONT_X = [-13.0, -6.0, 4.6, 14.8, 24.0, 35.4, 45.0, 53.6, 60.0]
TORCH_X = [-14.6, -5.0, 15.6, 35.8, 52.4, 59.6]
# Floating platforms: (x, sprite, collider width).
PLATFORMS = [(-12.4, 'platform_small', 1.6), (13.0, 'platform', 3.5), (33.0, 'platform_small', 1.6)]

def rot(lst, k):
    k %= len(lst)
    return lst[k:] + lst[:k]

def build(n, hero):
    style = STYLES[n]
    P = PROPS[style]
    warm = hero == 'Spartan'
    tint = [255, 246, 236, 255] if warm else [234, 240, 255, 255]
    far_tint = [150, 132, 150, 255] if warm else [128, 142, 172, 255]
    front_tint = [120, 104, 112, 255] if warm else [98, 108, 130, 255]
    shift = 0 if warm else 2  # the warrior's maps arrange the props differently
    m = f"maps/{style}/"
    name = f"Map{hero}{n}"

    ground = {"name": "Ground", "layer": "Ground", "children": [
        # Tiles of binary-exact sizes, so every tile's texture span is exactly one.
        sprite("Surface", m + "ground", (GROUND_L, 0.375), "Default", 0, pivot=(0, 1), color=tint,
               size=(GROUND_R - GROUND_L, 2.5), tiled=True, tile=(5, 2.5)),
        sprite("Fill", m + "ground_fill", (GROUND_L, -2.0), "Default", -1, pivot=(0, 1), color=tint,
               size=(GROUND_R - GROUND_L, 6), tiled=True, tile=(2.5, 2.5)),
        # Tagged "ground": enemy shots and arrows end on it.
        {"name": "Collider", "tag": "ground", "layer": "Ground", "pos": [num((GROUND_L + GROUND_R) / 2), -4, 0],
         "components": [{"type": "BoxCollider2D", "size": [num(GROUND_R - GROUND_L), 8]}]},
    ]}

    def wall(nm, x, flip):
        cx = x - 1.25 if not flip else x + 1.25
        return {"name": nm, "tag": "limitmap", "layer": "MapEdge", "children": [
            sprite("Cliff", m + "wall", (x, -3.3), "Default", 20, pivot=(1, 0), color=tint, flip=flip),
            {"name": "Collider", "tag": "limitmap", "layer": "MapEdge", "pos": [num(cx), 12, 0],
             "components": [{"type": "BoxCollider2D", "size": [2.5, 30]}]},
        ]}

    platforms = {"name": "Platforms", "layer": "Ground", "children": []}
    for i, (x, spr, w) in enumerate(PLATFORMS):
        x = x if warm else {13.0: 23.2, 33.0: 42.8}.get(x, x)
        platforms["children"].append({"name": f"Platform{i}", "layer": "Ground", "pos": [num(x), PLATFORM_TOP, 0], "children": [
            sprite("Island", m + spr, (0, 0.3), "Default", 5, pivot=(0.5, 1), color=tint),
            {"name": "Collider", "tag": "ground", "layer": "Ground", "pos": [0, -0.22, 0],
             "components": [{"type": "BoxCollider2D", "size": [w, 0.44]}]},
        ]})

    far = {"name": "FarScenery", "children": []}
    for i, x in enumerate(FAR_X):
        leaf = rot(P['far'], i + shift)[0]
        s = 0.62 + 0.12 * ((i * 7 + shift) % 3) / 2
        far["children"].append(sprite(f"Far{i}", m + leaf, (x + 0.3 * shift, 0.55), "Far", 5 + i % 3,
                                      pivot=(PIVOT_X.get(leaf, 0.5), 0), color=far_tint, scale=s, flip=(i % 2 == 1)))

    props = {"name": "Props", "children": []}
    for i, x in enumerate(BIG_X):
        leaf = rot(P['big'], i + shift)[0]
        s = 0.9 + 0.1 * ((i + shift) % 3)
        props["children"].append(sprite(f"Big{i}", m + leaf, (x + 0.4 * shift, 0.22), "Default", -6,
                                        pivot=(PIVOT_X.get(leaf, 0.5), 0), color=tint, scale=s, flip=((i + shift) % 2 == 1)))
    for i, x in enumerate(SMALL_X):
        leaf = rot(P['small'], i + shift)[0]
        s = 0.75 + 0.1 * ((i * 5 + shift) % 4)
        props["children"].append(sprite(f"Small{i}", m + leaf, (x - 0.3 * shift, 0.2), "Default", -4,
                                        pivot=(PIVOT_X.get(leaf, 0.5), 0), color=tint, scale=s, flip=(i % 2 == 0)))
    for i, x in enumerate(TORCH_X):
        props["children"].append({"name": f"Torch{i}", "pos": [num(x), 0.18, 0], "children": [
            sprite("Post", m + "torch", (0, 0), "Default", -3, color=tint),
            {"template": "TorchEmbers", "name": "Embers", "pos": [0, 2.25, 0]},
        ]})

    boss = {"name": "BossArena", "pos": [56, 0, 0], "children": [
        sprite("Sigil", "maps/common/boss_sigil", (0, 0.08), "Default", 1, pivot=(0.5, 0.5), color=[255, 255, 255, 215], scale=(0.9, 0.55)),
        sprite("BannerLeft", "maps/common/boss_banner", (-4.2, 0.2), "Default", -5, color=tint, scale=0.85),
        sprite("BannerRight", "maps/common/boss_banner", (4.2, 0.2), "Default", -5, color=tint, scale=0.85, flip=True),
    ]}

    front = {"name": "FrontScenery", "children": []}
    for i, x in enumerate(FRONT_X):
        leaf = rot(P['front'], i + shift)[0]
        front["children"].append(sprite(f"Front{i}", m + leaf, (x + 0.5 * shift, -1.45), "Foreground", 0,
                                        pivot=(PIVOT_X.get(leaf, 0.5), 0), color=front_tint, scale=1.15, flip=(i % 2 == 1)))

    root = {"name": name, "children": [
        ground,
        wall("LimitLeft", WALL_L, False),
        wall("LimitRight", WALL_R, True),
        platforms,
        far,
        props,
        boss,
        front,
        {"template": AMBIENT[n], "name": "Ambient"},
    ]}
    return root

for n in range(1, 6):
    for hero in ('Spartan', 'Warrior'):
        t = build(n, hero)
        with open(f"{OUT}/Map{hero}{n}.json", 'w') as f:
            f.write(fmt(t) + '\n')
print('maps written')
