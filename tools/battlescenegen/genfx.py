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
