import os
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import fmt
OUT = ASSETS + '/templates'

def write(name, node):
    with open(f"{OUT}/{name}.json", 'w') as f:
        f.write(fmt(node) + '\n')

def fade(a0=0, a1=255, rise=0.15, hold=0.75, rgb=(255, 255, 255)):
    r, g, b = rgb
    return [{"t": 0, "color": [r, g, b, a0]}, {"t": rise, "color": [r, g, b, a1]},
            {"t": hold, "color": [r, g, b, a1]}, {"t": 1, "color": [r, g, b, 0]}]

# Weather over the view, one kind per map style. The emitter rides above (or
# below) the camera; particles live in the world, so running through them
# looks right.
def ambient(name, follow_offset, ps):
    base = {"type": "ParticleSystem", "looping": True, "duration": 5, "worldSpace": True, "shape": 2}
    base.update(ps)
    write(name, {"name": name, "components": [
        {"type": "FollowCamera", "offset": follow_offset},
        base]})

ambient("AmbientLeaves", [0, 8.6], {
    "maxParticles": 70, "startLifetime": [8, 11], "startSpeed": [0.7, 1.2], "startSize": [0.16, 0.26],
    "startRotation": [0, 360], "rotationSpeed": [-90, 90], "startColor": [255, 255, 255, 255], "startColorMax": [255, 190, 120, 255],
    "gravity": [-0.18, -0.12], "drag": 0.05, "rateOverTime": 5, "radius": 21, "angle": 20, "direction": -100,
    "texture": "effects/particle_leaf", "material": "alpha", "colorOverLife": fade(0, 235, 0.08, 0.85),
    "sortingLayer": "Foreground", "sortingOrder": 5})
ambient("AmbientSand", [20, -1.5], {
    "maxParticles": 90, "startLifetime": [6, 8], "startSpeed": [4.5, 7.0], "startSize": [0.05, 0.11],
    "startColor": [255, 226, 170, 255], "startColorMax": [230, 180, 120, 255], "gravity": [0, -0.05],
    "rateOverTime": 11, "radius": 5, "angle": 6, "direction": 180,
    "texture": "effects/particle_sand", "material": "alpha", "colorOverLife": fade(0, 200, 0.1, 0.8),
    "sortingLayer": "Foreground", "sortingOrder": 5})
ambient("AmbientSnow", [0, 8.6], {
    "maxParticles": 120, "startLifetime": [9, 12], "startSpeed": [0.6, 1.1], "startSize": [0.08, 0.18],
    "startRotation": [0, 360], "rotationSpeed": [-40, 40], "startColor": [255, 255, 255, 255], "startColorMax": [215, 230, 255, 255],
    "gravity": [-0.1, -0.05], "rateOverTime": 10, "radius": 21, "angle": 12, "direction": -95,
    "texture": "effects/particle_snow", "material": "alpha", "colorOverLife": fade(0, 240, 0.08, 0.85),
    "sortingLayer": "Foreground", "sortingOrder": 5})
ambient("AmbientEmbers", [0, -8.4], {
    "maxParticles": 80, "startLifetime": [6, 9], "startSpeed": [1.0, 1.9], "startSize": [0.08, 0.16],
    "startColor": [255, 210, 63, 255], "startColorMax": [255, 90, 31, 255], "gravity": [0.08, 0.05],
    "rateOverTime": 8, "radius": 21, "angle": 14, "direction": 92,
    "texture": "effects/particle_ember", "material": "additive", "colorOverLife": fade(0, 255, 0.1, 0.6),
    "sizeOverLife": [{"t": 0, "size": 1}, {"t": 1, "size": 0.4}], "sortingLayer": "Effects", "sortingOrder": -10})
ambient("AmbientWisps", [0, -8.4], {
    "maxParticles": 60, "startLifetime": [7, 10], "startSpeed": [0.5, 1.1], "startSize": [0.18, 0.34],
    "startRotation": [0, 360], "rotationSpeed": [-30, 30], "startColor": [190, 140, 255, 255], "startColorMax": [120, 200, 255, 255],
    "gravity": [0.05, 0.04], "rateOverTime": 5, "radius": 21, "angle": 18, "direction": 90,
    "texture": "effects/particle_wisp", "material": "additive", "colorOverLife": fade(0, 170, 0.2, 0.7),
    "sortingLayer": "Effects", "sortingOrder": -10})

# The flame of a standing torch: a few embers drifting up.
write("TorchEmbers", {"name": "TorchEmbers", "components": [
    {"type": "ParticleSystem", "looping": True, "duration": 2, "maxParticles": 14, "worldSpace": True,
     "startLifetime": [0.7, 1.2], "startSpeed": [0.5, 1.0], "startSize": [0.05, 0.1], "startColor": [255, 210, 63, 255],
     "startColorMax": [255, 120, 31, 255], "gravity": [0, 0.3], "rateOverTime": 9, "shape": 2, "radius": 0.09, "angle": 18,
     "direction": 90, "texture": "effects/particle_ember", "material": "additive",
     "colorOverLife": fade(0, 255, 0.1, 0.5), "sizeOverLife": [{"t": 0, "size": 1}, {"t": 1, "size": 0.3}],
     "sortingLayer": "Default", "sortingOrder": -2}]})

# Floating numbers: child 0 carries the text; FloatUp moves the whole number.
# Numbers of one moment stack in lanes, set aside alternately, and drift
# sideways each by its own amount. One lane step for every kind, enough for a
# critical next to a plain number.
LANE_STEP, LANE_SHIFT = 0.66, 0.35

def number_motion(rise, pop, drift, pop_time=0.16):
    return {"type": "FloatUp", "duration": 1, "rise": rise, "drift": drift, "laneStep": LANE_STEP,
            "laneShift": LANE_SHIFT, "popScale": pop, "popTime": pop_time, "fadeTime": 0.3}

def number(name, color, outline, size, rise, pop, drift):
    write(name, {"name": name, "components": [number_motion(rise, pop, drift)],
        "children": [{"name": "Text", "components": [
            {"type": "TextRenderer", "text": "-0", "fontSize": size, "color": color, "bold": True, "outline": True,
             "outlineColor": outline, "outlineWidth": 0.045, "sortingLayer": "Effects", "sortingOrder": 20}]}]})

# An enemy hurt by the hero: warm white-gold.
number("FxHpMain", [255, 236, 150, 255], [27, 20, 36, 255], 0.54, 1.1, 1.5, 0.25)
# The hero hurt: red.
number("FxHpEnemy", [255, 72, 92, 255], [42, 10, 18, 255], 0.5, 1.0, 1.4, 0.2)
# A critical hit: big, orange-red with a burst behind it.
crit = {"name": "FxHpCritical", "components": [number_motion(1.35, 2.1, 0.15, pop_time=0.2)],
    "children": [
        {"name": "Text", "components": [
            {"type": "TextRenderer", "text": "-0", "fontSize": 0.78, "color": [255, 150, 40, 255], "bold": True, "outline": True,
             "outlineColor": [60, 12, 8, 255], "outlineWidth": 0.06, "sortingLayer": "Effects", "sortingOrder": 21}]},
        {"name": "Burst", "scale": [0.55, 0.55, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "effects/crit_burst", "color": [255, 220, 160, 200], "sortingLayer": "Effects", "sortingOrder": 19},
            {"type": "DeadTime", "deadTime": 0.3}]}]}
write("FxHpCritical", crit)
print('fx written')

# The heroes' skill effects. The root carries the hit volume and hides itself
# (DelayOff); art children grow, fade and travel (EffectMotion). Orders in the
# Effects layer: death smoke and blood of monsters lie at 0-3, so the strikes
# that must read over a kill sit at 4-9, under the floating numbers (19-21).
def skill_root(name, skill, size, offset, time, children, replay=False):
    comps = [{"type": "BoxCollider2D", "isTrigger": True, "size": size, "offset": offset},
             {"type": "BoxDamage", "skill": skill}, {"type": "DelayOff", "time": time}]
    if replay:  # particle bursts play afresh each time the reused effect is shown
        comps.append({"type": "ReplayOnShow"})
    write(name, {"name": name, "layer": "PlayerAttack", "components": comps, "children": children})

def art(name, sprite, pivot, order, motion, color=(255, 255, 255, 255), pos=(0, 0, 0), flip=False):
    sr = {"type": "SpriteRenderer", "sprite": sprite, "pivot": pivot, "color": list(color),
          "sortingLayer": "Effects", "sortingOrder": order}
    if flip:
        sr["flipX"] = True
    return {"name": name, "pos": list(pos), "components": [sr, dict({"type": "EffectMotion"}, **motion)]}

def motion(duration, scale, alpha=(1, 0), **more):
    m = {"duration": duration, "scaleFrom": scale[0], "scaleTo": scale[1], "alphaFrom": alpha[0], "alphaTo": alpha[1]}
    m.update(more)
    return m

def sparks(name, pos, count, direction, angle, speed, life, size, color, order, gravity=(0, 0), drag=2.0):
    return {"name": name, "pos": list(pos), "components": [
        {"type": "ParticleSystem", "duration": 0.6, "maxParticles": count, "startLifetime": life, "startSpeed": speed,
         "startSize": size, "startColor": list(color), "gravity": list(gravity), "drag": drag, "shape": 2, "radius": 0.15,
         "angle": angle, "direction": direction, "bursts": [{"time": 0, "count": count}],
         "texture": "effects/particle_spark", "material": "additive", "colorOverLife": fade(255, 255, 0.0, 0.55, color[:3]),
         "sizeOverLife": [{"t": 0, "size": 1}, {"t": 1, "size": 0.35}], "sortingLayer": "Effects", "sortingOrder": order}]}

# Spartan 1, the spear thrust: a warm halo, the hot wave with its ember rim,
# a bright streak and a spray of sparks along the thrust.
skill_root("FxSpartanSkill1", 1, [4.2, 1.5], [2.4, 0], 0.6, [
    art("SpearGlow", "effects/spartan_spear_glow", [0.5, 0.5], 5, motion(0.5, (0.5, 1.0), (0.9, 0), travel=1.0), pos=(1.8, 0, 0)),
    art("SpearWave", "effects/spartan_spear_wave", [0, 0.5], 7, motion(0.6, (0.6, 1.0), travel=1.2)),
    art("SpearStreak", "effects/slash_streak", [0, 0.5], 8, motion(0.35, (0.7, 1.25), (1, 0)), color=(255, 236, 170, 255)),
    sparks("SpearSparks", (0.6, 0, 0), 18, 0, 10, [5, 9], [0.25, 0.45], [0.12, 0.22], (255, 236, 150, 255), 9)],
    replay=True)
skill_root("FxSpartanSkill2", 2, [2.8, 2.8], [0, 0], 0.7, [
    art("ShieldBurst", "effects/spartan_shield_burst", [0.5, 0.5], 0, motion(0.7, (0.35, 1.0))),
    art("BurstRing", "effects/shock_ring", [0.5, 0.5], 1, motion(0.5, (0.3, 1.0)), color=(255, 200, 90, 255), pos=(0, -0.9, 0))])
# Spartan 3, the leap slam: the dome and a bright double ring above any
# death smoke, with sparks thrown up from the impact.
skill_root("FxSpartanSkill3", 3, [5.0, 1.8], [0, 0.9], 0.75, [
    art("LeapShockwave", "effects/spartan_leap_shockwave", [0.5, 0], 4, motion(0.75, (0.45, 1.0))),
    art("SlamRing", "effects/slam_ring", [0.5, 0.5], 8, motion(0.55, (0.4, 1.6)), pos=(0, 0.15, 0)),
    art("SlamRingCore", "effects/shock_ring", [0.5, 0.5], 9, motion(0.4, (0.3, 1.15)), color=(255, 250, 230, 255), pos=(0, 0.15, 0)),
    sparks("SlamSparks", (0, 0.2, 0), 16, 90, 65, [3, 7], [0.3, 0.55], [0.1, 0.2], (255, 220, 120, 255), 9, gravity=(0, -9))],
    replay=True)
skill_root("FxWarriorSkill1", 1, [3.2, 2.8], [0, 0], 0.55, [
    art("CrescentA", "effects/warrior_crescent_slash", [0.5, 0.5], 0, motion(0.55, (0.5, 0.9))),
    art("CrescentB", "effects/warrior_crescent_slash", [0.5, 0.5], 1, motion(0.55, (0.5, 0.9)), flip=True)])
skill_root("FxWarriorSkill2", 2, [3.0, 3.0], [0, 0], 0.6, [
    art("BladeWhirl", "effects/warrior_blade_whirl", [0.5, 0.5], 0, motion(0.6, (0.6, 0.85), spin=-720))])
# Warrior 3: its ring too stays above the smoke of what it kills.
skill_root("FxWarriorSkill3", 3, [4.8, 1.8], [0, 0.9], 0.75, [
    art("GroundSplit", "effects/warrior_ground_split", [0.5, 0], 4, motion(0.75, (0.5, 0.95))),
    art("SplitRing", "effects/shock_ring", [0.5, 0.5], 8, motion(0.5, (0.4, 1.4)), color=(110, 200, 255, 255), pos=(0, 0.15, 0))])
print('skill effects written')

# The notice pop-up: its own canvas above the battle, child 0 the text on a pill.
write("ThongBao", {"name": "ThongBao", "components": [{"type": "Canvas", "sortOrder": 60}], "children": [
    {"name": "Notice", "components": [
        {"type": "RectWidget", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "size": [520, 80],
         "anchoredPosition": [0, 130]},
        {"type": "Image", "sprite": "ui/panels/toast", "raycastTarget": False},
        {"type": "Text", "text": "", "fontSize": 28, "bold": True, "color": [255, 244, 224, 255], "effect": "shadow",
         "effectColor": [27, 20, 36, 255], "effectSize": 2, "raycastTarget": False},
        {"type": "PopIn", "from": 0.7, "duration": 0.18}]}]})

# Shown for the few frames of a background scene load.
write("LoadingScreen", {"name": "LoadingScreen", "components": [{"type": "Canvas", "sortOrder": 100}], "children": [
    {"name": "Background", "components": [
        {"type": "RectWidget", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        {"type": "Image", "sprite": "ui/screens/loading"}]},
    {"name": "Spinner", "components": [
        {"type": "RectWidget", "anchorMin": [1, 0], "anchorMax": [1, 0], "size": [96, 96], "anchoredPosition": [-90, 90]},
        {"type": "Image", "sprite": "ui/screens/loading_spinner", "raycastTarget": False},
        {"type": "Rotate", "speed": 240, "chieu": -1}]},
    {"name": "Label", "components": [
        {"type": "RectWidget", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0.5], "size": [320, 50],
         "anchoredPosition": [-150, 90]},
        {"type": "Text", "text": "Loading...", "fontSize": 30, "bold": True, "alignment": "right", "color": [255, 244, 224, 255],
         "effect": "outline", "effectColor": [27, 20, 36, 255], "effectSize": 2, "raycastTarget": False},
        {"type": "TranslateLanguage", "ENG": "Loading...", "VNI": "Đang tải..."}]}]})

# Loot where a monster fell: it decides on its first frame what it is (gold,
# a potion, a diamond) and only then plays. Its particles pop up, hang a
# moment, then fly to the hero and vanish as they pay; one particle unless
# it is gold (three). Gold keeps the template's coin look, potions take the
# `mau` or `mana` look and diamonds their own icon.
write("ItemDrop", {"name": "ItemDrop", "components": [
    {"type": "ParticleSystem", "looping": False, "playOnAwake": False, "duration": 1, "maxParticles": 8, "worldSpace": True,
     "startLifetime": [4.6, 4.6], "startSpeed": [3.2, 4.6], "startSize": [0.46, 0.46], "startRotation": [-12, 12],
     "gravity": [0, -9], "drag": 1.6, "shape": 2, "radius": 0.2, "angle": 32, "direction": 90,
     "bursts": [{"time": 0, "count": 1}], "material": "alpha:loot/gold_coin",
     "colorOverLife": [{"t": 0, "color": [255, 255, 255, 0]}, {"t": 0.02, "color": [255, 255, 255, 255]},
                       {"t": 1, "color": [255, 255, 255, 255]}],
     "sizeOverLife": [{"t": 0, "size": 0.5}, {"t": 0.05, "size": 1.15}, {"t": 0.1, "size": 1}, {"t": 1, "size": 1}],
     "killOnTrigger": True, "homingDelay": 0.55, "homingAcceleration": 70, "homingMaxSpeed": 14,
     "sortingLayer": "Effects", "sortingOrder": 30},
    {"type": "ItemDrop", "mau": "alpha:loot/health_potion", "mana": "alpha:loot/mana_potion", "txtVang": "TxtVang"}]})

# The gold a pickup paid, rising where the loot fell.
write("TxtVang", {"name": "TxtVang", "components": [
    {"type": "FloatUp", "duration": 1.5, "rise": 1.3, "drift": 0.1, "laneStep": LANE_STEP, "laneShift": LANE_SHIFT,
     "popScale": 1.35, "popTime": 0.16, "fadeTime": 0.4}],
    "children": [{"name": "Text", "components": [
        {"type": "TextRenderer", "text": "+0", "fontSize": 0.46, "color": [255, 212, 72, 255], "bold": True, "outline": True,
         "outlineColor": [60, 36, 8, 255], "outlineWidth": 0.045, "sortingLayer": "Effects", "sortingOrder": 22}]}]})
print('loot written')
