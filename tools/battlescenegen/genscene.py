import os
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jsonfmt import fmt

TEXT = [255, 244, 224, 255]
INK = [27, 20, 36, 255]
GOLD = [240, 193, 75, 255]

def W(name, comps=None, children=None, anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0),
      active=None, scale=None):
    rw = {"type": "RectWidget", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
          "size": list(size), "anchoredPosition": list(pos)}
    n = {"name": name}
    if active is not None: n["active"] = active
    if scale is not None: n["scale"] = [scale, scale, 1]
    n["components"] = [rw] + (comps or [])
    if children: n["children"] = children
    return n

def img(sprite, color=None, hit=False, **kw):
    c = {"type": "Image", "sprite": sprite}
    if color: c["color"] = color
    if not hit: c["raycastTarget"] = False
    c.update(kw)
    return c

def fill(sprite, method="horizontal", origin=0, amount=1.0, **kw):
    return img(sprite, imageType="filled", fillMethod=method, fillOrigin=origin, fillAmount=amount, **kw)

def txt(text, size=20, bold=True, color=TEXT, align="center", effect="outline", effect_size=2, **kw):
    c = {"type": "Text", "text": text, "fontSize": size, "bold": bold, "color": color, "alignment": align,
         "effect": effect, "effectColor": INK, "effectSize": effect_size, "raycastTarget": False}
    c.update(kw)
    return c

def button(**kw):
    c = {"type": "Button", "normalColor": [255, 255, 255, 255], "pressedColor": [190, 182, 205, 255],
         "disabledColor": [150, 146, 160, 235]}
    c.update(kw)
    return c

STRETCH = dict(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))

# ---------------------------------------------------------------- world
camera = {"name": "Main Camera", "tag": "MainCamera", "pos": [-8, 2, 0], "components": [
    {"type": "Camera", "orthographicSize": 5, "backgroundColor": [34, 28, 52, 255]},
    {"type": "CameraController", "smoothTime": 0.12, "useBounds": True, "boundsMin": [-18.5, -3], "boundsMax": [64.5, 12.4],
     "transitionDuration": 0.9, "transitionStyle": 1, "transitionColor": [16, 11, 24, 255],
     "shake": {"strength": [0.26, 0.2], "duration": 0.32, "frequency": 24, "decay": 1.6}},
    {"type": "ScreenShake", "unitsPerStrength": 0.14, "duration": 0.35, "frequency": 26, "decay": 1.5}]}

bg1 = {"name": "bg1", "pos": [-18.8, -2.885, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "maps/bg/map1_spartan_far", "size": [79, 22.5], "tiled": True, "tileSize": [40, 22.5],
     "pivot": [0, 0], "sortingLayer": "Background", "sortingOrder": 0},
    {"type": "MoveBgr", "parallaxEff": 0.95}]}
bg2 = {"name": "bg2", "pos": [-21.5, 0.575, 0], "components": [
    {"type": "SpriteRenderer", "sprite": "maps/bg/map1_spartan_near", "size": [61, 7.2], "tiled": True,
     "pivot": [0, 0], "sortingLayer": "Far", "sortingOrder": 0},
    {"type": "MoveBgr", "parallaxEff": 0.75}]}

# A shimmer of rising motes over the view, shown now and then by the battle.
hieu_ung = {"name": "hieuUng", "active": False, "components": [
    {"type": "FollowCamera", "offset": [0, -2.5]},
    {"type": "ReplayOnShow"},
    {"type": "ParticleSystem", "looping": False, "duration": 2, "maxParticles": 48, "worldSpace": False,
     "startLifetime": [1.3, 1.8], "startSpeed": [0.5, 1.3], "startSize": [0.24, 0.46], "startColor": [255, 240, 190, 255],
     "startColorMax": [190, 230, 255, 255], "gravity": [0.15, 0.25], "bursts": [{"time": 0, "count": 26}, {"time": 0.25, "count": 18}],
     "shape": 2, "radius": 15, "angle": 30, "direction": 90, "texture": "effects/particle_spark", "material": "additive",
     "colorOverLife": [{"t": 0, "color": [255, 255, 255, 0]}, {"t": 0.25, "color": [255, 255, 255, 230]},
                       {"t": 0.7, "color": [255, 255, 255, 200]}, {"t": 1, "color": [255, 255, 255, 0]}],
     "sizeOverLife": [{"t": 0, "size": 0.6}, {"t": 0.3, "size": 1}, {"t": 1, "size": 0.5}],
     "sortingLayer": "Effects", "sortingOrder": -5}]}

def portal(name, x):
    return {"name": name, "active": False, "pos": [x, 0, 0], "scale": [0.75, 0.75, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "maps/common/portal_frame", "pivot": [0.5, 0], "sortingLayer": "Default", "sortingOrder": 12}],
        "children": [
            {"name": "Swirl", "pos": [0, 2.8, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "maps/common/portal_swirl", "color": [150, 112, 255, 220],
                 "sortingLayer": "Default", "sortingOrder": 10},
                {"type": "Rotate", "speed": 70, "chieu": -1}]},
            {"name": "Vortex", "pos": [0, 2.8, 0], "scale": [0.78, 0.78, 1], "components": [
                {"type": "SpriteRenderer", "sprite": "effects/portal_vortex", "color": [255, 255, 255, 150],
                 "sortingLayer": "Default", "sortingOrder": 11},
                {"type": "Rotate", "speed": 120, "chieu": 1}]},
            {"name": "Sparks", "pos": [0, 2.8, 0], "components": [
                {"type": "ParticleSystem", "looping": True, "duration": 2, "maxParticles": 16, "worldSpace": True,
                 "startLifetime": [0.8, 1.3], "startSpeed": [0.4, 0.9], "startSize": [0.08, 0.16], "startColor": [255, 255, 255, 255],
                 "startColorMax": [200, 180, 255, 255], "rateOverTime": 10, "shape": 1, "radius": 1.0,
                 "texture": "effects/particle_spark", "material": "additive",
                 "colorOverLife": [{"t": 0, "color": [255, 255, 255, 0]}, {"t": 0.3, "color": [255, 255, 255, 220]},
                                   {"t": 1, "color": [255, 255, 255, 0]}],
                 "sortingLayer": "Default", "sortingOrder": 13}]}]}

PORTALS = [(-2, 8), (18, 28), (38, 48)]
waves_obj = {"name": "Waves", "children": [portal(f"Portal{w}_{i}", x) for w, pair in enumerate(PORTALS) for i, x in enumerate(pair)]}

# ---------------------------------------------------------------- interface
def bar(name, frame, fill_name, fill_sprite, y, text_name=None, thin=False, amount=1.0):
    if thin:
        fw, fh, ox, oy, iw, ih = 330, 28, 8, 8, 314, 12
    else:
        fw, fh, ox, oy, iw, ih = 330, 40, 13, 9, 304, 22
    kids = [W(fill_name, [fill(fill_sprite, amount=amount)], anchor=(0, 1), pivot=(0, 1), size=(iw, ih), pos=(ox, -oy))]
    if text_name:
        kids.append(W(text_name, [txt("0/0", 19)], **STRETCH))
    return W(name, [img(frame)], kids, anchor=(0, 1), pivot=(0, 1), size=(fw, fh), pos=(140, y))

status = W("StatusPanel", [img("ui/hud/status_panel")], [
    W("icon", [img("ui/portraits/spartan")], anchor=(0, 0.5), size=(112, 112), pos=(68, 0)),
    W("PortraitFrame", [img("ui/hud/portrait_frame")], anchor=(0, 0.5), size=(126, 126), pos=(68, 0)),
    W("LevelBadge", [img("ui/hud/level_badge")], [W("txtLevelHero", [txt("1", 22)], **STRETCH)],
      anchor=(0, 0.5), size=(46, 46), pos=(112, -44)),
    bar("HpBar", "ui/bars/frame", "imgHp", "ui/bars/hp_fill", -14, "TextHP"),
    bar("MpBar", "ui/bars/frame", "imgMp", "ui/bars/mp_fill", -58, "TextMP"),
    bar("ExpBar", "ui/bars/frame_thin", "imgExp", "ui/bars/exp_fill", -102, thin=True, amount=0.0),
], anchor=(0, 1), pivot=(0, 1), size=(480, 140), pos=(12, -10), scale=0.9)

def slot(k):
    return W(f"Slot{k}", [img("ui/hud/diamond_slot")], [
        W("Icon", [img(f"icons/diamonds/diamond_0{k}")], size=(128, 128), scale=0.42),
        W("Count", [txt("x0", 17)], anchor=(1, 0), pivot=(1, 0), size=(50, 22), pos=(-2, 1)),
    ], anchor=(0, 0.5), size=(60, 60), pos=(30 + 68 * k, 0))

diamonds = W("parentItem", [], [slot(k) for k in range(4)], anchor=(1, 1), pivot=(1, 1), size=(264, 60), pos=(-108, -22))

# The key (or pad button) that does what an on-screen button does, on a cap at the
# button's lower edge; KeyHint fills in the label and hides it after a touch.
def key_hint(action, y=4, anchor=(0.5, 0), x=0):
    return W("KeyHint", [{"type": "KeyHint", "action": action}], [
        W("Cap", [img("ui/hud/key_cap", imageType="sliced", border=[16, 16, 16, 16])], [
            W("Label", [txt("", 19)], **STRETCH)], size=(36, 34))], anchor=anchor, size=(1, 1), pos=(x, y))

pause = W("btnPause", [img("ui/buttons/pause", hit=True), button()], [key_hint("Pause", -14)],
          anchor=(1, 1), pivot=(1, 1), size=(80, 80), pos=(-14, -12))

boss_bar = W("BossBar", [], [
    W("Frame", [img("ui/bars/boss_frame")], **STRETCH),
    W("imgHPBoss", [fill("ui/bars/boss_fill")], anchor=(0, 1), pivot=(0, 1), size=(592, 20), pos=(82, -26)),
    W("Skull", [img("ui/hud/boss_skull")], anchor=(0, 0.5), size=(78, 78), pos=(26, 0)),
], anchor=(0.5, 1), pivot=(0.5, 1), size=(700, 72), pos=(0, -146), scale=0.8, active=False)

img_continue = W("imgContinue", [img("ui/hud/continue"), {"type": "Bob", "amplitude": [0.18, 0], "period": 0.9}],
                 anchor=(1, 0.5), pivot=(1, 0.5), size=(180, 108), pos=(-44, 185), active=False)

joystick = W("Joystick", [{"type": "JoyStickNew", "CenterReference": "Joystick/CenterReference", "stick": "Joystick/Knob",
                           "xMin": "Joystick/xMin", "xMax": "Joystick/xMax"}], [
    W("Base", [img("ui/hud/joystick_base", [255, 255, 255, 215])], size=(230, 230)),
    W("CenterReference", [], size=(1, 1)),
    W("xMin", [], size=(1, 1), pos=(-72, 0)),
    W("xMax", [], size=(1, 1), pos=(72, 0)),
    key_hint("RunLeft", 0, (0.5, 0.5), -142),
    key_hint("RunRight", 0, (0.5, 0.5), 142),
    W("Knob", [img("ui/hud/joystick_knob", hit=True),
               {"type": "Stick", "xMin": "Joystick/xMin", "xMax": "Joystick/xMax", "CenterReference": "Joystick/CenterReference"}],
      size=(104, 104)),
], anchor=(0, 0), size=(360, 300), pos=(178, 158))

def skill_button(n, pos):
    # Buttons 2 and 3 open with the skill tree: their icon waits under the lock.
    icon = {1: "icons/skills/spartan_01", 2: "icons/skills/spartan_08", 3: "icons/skills/spartan_14"}[n]
    kids = [W("Icon", [img(icon)], size=(90, 90), active=False if n != 1 else None)]
    kids.append(W("Cooldown", [fill("ui/hud/cooldown", method="radial360", origin=2, amount=0.0, fillClockwise=False,
                                    color=[255, 255, 255, 215])], size=(104, 104)))
    if n in (2, 3):
        kids.append(W("Lock", [img("ui/hud/skill_lock")], size=(98, 98)))
    kids.append(W("Countdown", [txt("0", 34, effect_size=3)], size=(110, 50), active=False))
    kids.append(key_hint(f"Skill{n}"))
    comps = [img("ui/hud/skill_button", hit=True), button()]
    if n in (2, 3):
        comps.append({"type": "LockedPress", "lockCover": f"Skill{n}/Lock"})
    return W(f"Skill{n}", comps, kids, anchor=(1, 0), size=(124, 124), pos=pos)

buttons = W("ActionButtons", [], [
    W("Skill0", [img("ui/hud/attack_button", hit=True), button()], [
        W("Icon", [img("icons/skills/spartan_00")], size=(128, 128)), key_hint("Attack", 14)],
      anchor=(1, 0), size=(200, 200), pos=(-150, 150)),
    skill_button(1, (-318, 262)),
    skill_button(2, (-215, 345)),
    skill_button(3, (-88, 352)),
    W("Skill4", [img("ui/hud/jump_button", hit=True), button()], [
        W("Icon", [img("ui/hud/jump_spartan")], size=(84, 84)), key_hint("Jump")],
      anchor=(1, 0), size=(124, 124), pos=(-345, 100)),
], **STRETCH)

def star(x, y, s):
    return W(f"Star{x}", [img("ui/stars/star_full")], size=(s, s), pos=(x, y))

dialog_win = W("dialogWin", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], [
    W("Panel", [img("ui/panels/dialog_medium"), {"type": "PopIn", "from": 0.55, "duration": 0.4}], [
        W("Title", [img("ui/dialogs/title_win")], size=(600, 200), pos=(0, 205)),
        W("TitleText", [txt("VICTORY", 46, color=[255, 244, 224, 255], effect_size=3),
                        {"type": "TranslateLanguage", "ENG": "VICTORY", "VNI": "CHIẾN THẮNG"}], size=(440, 70), pos=(0, 186)),
        W("Stars", [], [star(-128, -6, 96), star(0, 14, 116), star(128, -6, 96)], size=(420, 130), pos=(0, 50)),
        W("Message", [txt("Level complete!", 34), {"type": "TranslateLanguage", "ENG": "Level complete!", "VNI": "Hoàn thành màn chơi!"}],
          size=(560, 50), pos=(0, -62)),
        W("Hint", [txt("All waves cleared", 24, color=GOLD), {"type": "TranslateLanguage", "ENG": "All waves cleared",
                                                                  "VNI": "Đã quét sạch mọi đợt quái"}], size=(560, 40), pos=(0, -116)),
    ], size=(640, 440), pos=(0, -10)),
], active=False, **STRETCH)

# The call to arms as the battle opens; it hides itself.
fight_banner = W("FightBanner", [img("ui/panels/ribbon"), {"type": "PopIn", "from": 0.4, "duration": 0.45},
                                 {"type": "DelayOff", "time": 2.2}], [
    W("Label", [txt("FIGHT!", 48, effect_size=3), {"type": "TranslateLanguage", "ENG": "FIGHT!", "VNI": "CHIẾN ĐẤU!"}],
      size=(400, 70), pos=(0, 6)),
], size=(520, 110), pos=(0, 150))

canvas = {"name": "Canvas", "components": [
    {"type": "Canvas", "sortOrder": 0},
    {"type": "BattleKeys", "Skill0": "Skill0", "Skill1": "Skill1", "Skill2": "Skill2", "Skill3": "Skill3", "Skill4": "Skill4",
     "pause": "btnPause"}],
    "children": [status, diamonds, pause, boss_bar, img_continue, fight_banner, joystick, buttons, dialog_win]}

# ---------------------------------------------------------------- controller
def bgpair(n, hero):
    return {"bg1": f"maps/bg/map{n}_{hero}_far", "bg2": f"maps/bg/map{n}_{hero}_near"}

gm = {"name": "GameManager", "components": [{
    "type": "GameManager",
    "Hero": ["HeroSpartan", "HeroWarrior"],
    "posSummonHero": "posSummonHero",
    "Skill": ["Skill0", "Skill1", "Skill2", "Skill3", "Skill4"],
    "jumpChar0": "ui/hud/jump_spartan", "jumpChar1": "ui/hud/jump_warrior",
    "mapbg12": [{"sl": [bgpair(n, "spartan") for n in range(1, 6)]}, {"sl": [bgpair(n, "warrior") for n in range(1, 6)]}],
    "bg1": "bg1", "bg2": "bg2",
    "icon": "icon", "iconhero": ["ui/portraits/spartan", "ui/portraits/warrior"], "txtLevelHero": "txtLevelHero",
    "imgHp": "imgHp", "imgMp": "imgMp", "imgExp": "imgExp", "TextHP": "TextHP", "TextMP": "TextMP",
    "hieuUng": "hieuUng",
    "shake": {"strength": [0.26, 0.2], "duration": 0.32, "frequency": 24, "decay": 1.6},
    "recoveryEnemy": "RecoveryEnemy",
    "fxHpMain": "FxHpMain", "fxHpEnemy": "FxHpEnemy", "fxHpCritical": "FxHpCritical",
    "waves": [{"transPort": [f"Portal{w}_0", f"Portal{w}_1"]} for w in range(3)],
    "parentMonster": "parentMonster", "posSummonBoss": "posSummonBoss", "imgHPBoss": "imgHPBoss", "imgContinue": "imgContinue",
    "parentItem": "parentItem", "dialogWin": "dialogWin"}]}

scene = {"objects": [
    {"name": "DataGame", "components": [{"type": "DataGame", "ThongBao": "ThongBao"}]},
    {"name": "LanguageController", "components": [{"type": "LanguageController"}]},
    {"name": "SoundAndMusic", "components": [{"type": "SoundAndMusic",
        "backGroundMusic": [f"audio/music_{i}.wav" for i in range(3)], "sound": [f"audio/sfx_{i}.wav" for i in range(10)]}]},
    camera, bg1, bg2, hieu_ung,
    {"name": "posSummonHero", "pos": [-8, 0.02, 0]},
    {"name": "posSummonBoss", "pos": [56, 0.02, 0]},
    {"name": "parentMonster"},
    waves_obj,
    canvas,
    gm,
]}

with open(ASSETS + '/scenes/scene2.json', 'w') as f:
    f.write(fmt(scene) + '\n')
print('scene written')
