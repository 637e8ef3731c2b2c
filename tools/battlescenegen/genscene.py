import os
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "menuscenegen"))
from jsonfmt import fmt
import kit  # the menus' widget helpers, shared where the battle's dialogs look the same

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

pause = W("btnPause", [img("ui/buttons/pause", hit=True), button(onClick=[{"target": "GameManager", "message": "PauseGame"}])],
          [key_hint("Pause", -14)],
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

# ---------------------------------------------------------------- dialogs
tr, sliced = kit.tr, kit.sliced

def act(message):
    return kit.act("GameManager", message)

def scope(back, first):
    """Keys and the pad move among the dialog's buttons; Esc or B is `back`."""
    return kit.scope(back=[act(back)] if back else None, first=first)

def dim(name, children=None, active=False, keys=None):
    """A full-screen backdrop that dims the battle and takes every press."""
    comps = [img("ui/panels/dim", [255, 255, 255, 255], hit=True)]
    if keys:
        comps.append(scope(*keys))
    return W(name, comps, children, active=active, **STRETCH)

def plate(children, size=(640, 440), pos=(0, -10), name="Plate", pop=True, keys=None):
    comps = [sliced("ui/panels/dialog_medium", 40, hit=True)]
    if pop:
        comps.append({"type": "PopIn", "from": 0.55, "duration": 0.4})
    if keys:
        comps.append(scope(*keys))
    return W(name, comps, children, size=size, pos=pos)

def ribbon(eng, vni, y, sprite="ui/dialogs/title_plain", size=(600, 160), text_y=0, text_name="Label", scale=0.9):
    return W("Title", [img(sprite)], [
        W(text_name, [txt(eng, 40, effect_size=3), tr(eng, vni)], size=(420, 64), pos=(0, text_y))],
        size=size, pos=(0, y), scale=scale)

def text_button(name, eng, vni, colour, message, pos, size=(240, 84), icon=None, font=30):
    kids = []
    if icon:
        kids.append(W("Icon", [img(icon)], anchor=(0, 0.5), size=(56, 56), pos=(44, 2)))
        kids.append(W("Label", [txt(eng, font, effect="shadow"), tr(eng, vni)], anchor=(0, 0), anchor_max=(1, 1),
                      size=(-70, 0), pos=(30, 2)))
    else:
        kids.append(W("Label", [txt(eng, font, effect="shadow"), tr(eng, vni)], anchor=(0, 0), anchor_max=(1, 1),
                      size=(0, 0), pos=(0, 2)))
    return W(name, [sliced(f"ui/buttons/btn_{colour}", 28, hit=True), button(onClick=[act(message)])], kids,
             size=size, pos=pos)

def icon_button(name, icon, message, pos, eng=None, vni=None, size=(92, 92)):
    kids = [W("Caption", [txt(eng, 20), tr(eng, vni)], anchor=(0.5, 0), pivot=(0.5, 1), size=(150, 28),
              pos=(0, -4))] if eng else None
    return W(name, [img(f"ui/buttons/{icon}", hit=True), button(onClick=[act(message)])], kids, size=size, pos=pos)

STAR_SPOTS = [(-128, -6, 96), (0, 14, 116), (128, -6, 96)]

def star_row(name, sprite, active=None):
    return W(name, [], [W(f"Star{i}", [img(sprite)], size=(s, s), pos=(x, y), active=active)
                        for i, (x, y, s) in enumerate(STAR_SPOTS)], size=(420, 130), pos=(0, 92))

def tally(name, icon, x):
    return W(f"{name}Row", [sliced("ui/panels/dark", 16)], [
        W("Icon", [img(icon)], anchor=(0, 0.5), size=(48, 48), pos=(34, 0)),
        W(name, [txt("0", 30, color=GOLD, align="left")], anchor=(0, 0.5), pivot=(0, 0.5), size=(140, 44), pos=(66, 0)),
    ], size=(220, 58), pos=(x, -28))

# The end of a level: child 0 the dialog, child 1 its title (its image is the
# loss title after a loss), shown together over the running or stopped battle.
dialog_win_lose = W("dialogWinLose", [], [
    dim("WinLosePanel", keys=("BackToHome", "btnNext"), children=[plate([
        star_row("StarPlaces", "ui/stars/star_empty"),
        star_row("parentStar", "ui/stars/star_full", active=False),
        W("Rewards", [txt("Rewards", 22, color=[182, 170, 200, 255]), tr("Rewards", "Phần thưởng")],
          size=(300, 30), pos=(0, 22)),
        tally("txtCoininLevel", "ui/icons/coin", -122),
        tally("txtExpinLevel", "ui/icons/exp", 122),
        W("EndButtons", [{"type": "ButtonRow", "spacing": 150}], [
            icon_button("btnHome", "home", "BackToHome", (-150, 0), "Home", "Trang chủ", size=(100, 100)),
            icon_button("btnReplay", "replay", "Replay", (0, 0), "Replay", "Chơi lại", size=(100, 100)),
            icon_button("btnNext", "next", "Next", (150, 0), "Next", "Màn tiếp", size=(100, 100)),
        ], size=(460, 100), pos=(0, -120)),
    ], size=(640, 460), pos=(0, -24))]),
    W("Title", [img("ui/dialogs/title_win"), {"type": "PopIn", "from": 0.4, "duration": 0.45}], [
        W("txtTitle", [txt("VICTORY", 46, effect_size=3)], size=(440, 70), pos=(0, -20))],
      size=(600, 200), pos=(0, 206), active=False),
], **STRETCH)

def stat_line(field, icon, x, y):
    return W(f"{field}Row", [], [
        W("Icon", [img(icon)], size=(48, 48), pos=(-60, 0)),
        W(field, [txt("0", 30, align="left")], anchor=(0.5, 0.5), pivot=(0, 0.5), size=(120, 40), pos=(-28, 0)),
    ], size=(180, 52), pos=(x, y))

dialog_uplv = dim("dialogUplv", keys=("ClickCloseDialogLevel", "btnCloseLevel"), children=[plate([
    ribbon("LEVEL UP!", "LÊN CẤP!", 226),
    W("Emblem", [img("ui/dialogs/levelup")], size=(320, 320), pos=(-178, 30), scale=0.72),
    W("Levels", [sliced("ui/panels/dark", 16)], [
        W("txtLvOld", [txt("1", 44, color=[182, 170, 200, 255])], size=(90, 60), pos=(-74, 0)),
        W("Arrow", [txt("\u279c", 40, color=GOLD)], size=(60, 60), pos=(0, 0)),
        W("txtLvNew", [txt("2", 52, color=GOLD, effect_size=3)], size=(90, 64), pos=(74, 0)),
    ], size=(250, 78), pos=(120, 110)),
    stat_line("txtStr", "ui/icons/stat_attack", 40, 20),
    stat_line("txtDef", "ui/icons/stat_defence", 210, 20),
    stat_line("txtHp", "ui/icons/stat_health", 40, -44),
    stat_line("txtMp", "ui/icons/stat_mana", 210, -44),
    text_button("btnCloseLevel", "Continue", "Tiếp tục", "green", "ClickCloseDialogLevel", (0, -156), size=(260, 84)),
], size=(640, 440))])

dialog_xem_video = dim("dialogXemVideo", keys=("CLoseVideoRivival", "btnWatch"), children=[plate([
    ribbon("REVIVE?", "HỒI SINH?", 226),
    W("Emblem", [img("ui/dialogs/revive")], size=(220, 200), pos=(0, 88), scale=0.8),
    W("Message", [txt("Watch a video to fight on with full health and mana.", 26, wrap=True),
                  tr("Watch a video to fight on with full health and mana.",
                     "Xem video để chiến đấu tiếp với đầy máu và năng lượng.")], size=(520, 80), pos=(0, -34)),
    text_button("btnWatch", "Revive", "Hồi sinh", "green", "ButtonWatch", (-132, -146), size=(240, 84),
                icon="ui/buttons/video"),
    text_button("btnGiveUp", "Give up", "Bỏ cuộc", "grey", "CLoseVideoRivival", (132, -146), size=(240, 84)),
], size=(640, 440))])

panel_pause = dim("panelPause")
dialog_pause = plate([
    ribbon("PAUSED", "TẠM DỪNG", 172),
    text_button("btnResume", "Resume", "Tiếp tục", "green", "Resume", (0, 40), size=(300, 88)),
    icon_button("btnHome", "home", "BackToHome", (-140, -82), "Home", "Trang chủ"),
    icon_button("btnReplay", "replay", "Replay", (0, -82), "Replay", "Chơi lại"),
    icon_button("btnSetting", "settings", "TurnOnSetting", (140, -82), "Settings", "Cài đặt"),
], size=(560, 360), pos=(0, -14), name="dialogPause", pop=False, keys=("Resume", "btnResume"))
dialog_pause["active"] = False
dialog_pause["scale"] = [0, 0, 1]

def slider(name, message, icon, y):
    return W(f"{name}Row", [], [
        W("Icon", [img(f"ui/buttons/{icon}")], size=(72, 72), pos=(-190, 0)),
        W(name, [sliced("ui/slider/track", 14, hit=True),
                 {"type": "Slider", "value": 0.7, "fillRect": f"{name}/Fill", "handleRect": f"{name}/Handle",
                  "onValueChanged": [act(message)]}], [
            W("Fill", [sliced("ui/slider/fill", 8)], anchor=(0, 0), anchor_max=(0.7, 1), size=(-8, -8)),
            W("Handle", [img("ui/slider/handle", hit=True)], anchor=(0.7, 0.5), size=(56, 56)),
        ], size=(320, 28), pos=(40, 0)),
    ], size=(460, 80), pos=(0, y))

panel_setting = dim("panelSetting")
dialog_setting = plate([
    ribbon("SETTINGS", "CÀI ĐẶT", 172),
    slider("sliderMusic", "changeValueMusic", "music", 38),
    slider("sliderSound", "changeValueSound", "sound", -62),
    icon_button("btnCloseSetting", "close", "TurnOffSetting", (236, 136), size=(76, 76)),
], size=(560, 392), pos=(0, 500), name="dialogSetting", pop=False, keys=("TurnOffSetting", "sliderMusic"))
dialog_setting["active"] = False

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
    "children": [status, diamonds, pause, boss_bar, img_continue, fight_banner, joystick, buttons,
                 dialog_xem_video, dialog_uplv, dialog_win_lose, panel_pause, dialog_pause, panel_setting, dialog_setting]}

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
    "parentItem": "parentItem", "itemDrop": "ItemDrop",
    "dialogUplv": "dialogUplv", "txtLvOld": "txtLvOld", "txtLvNew": "txtLvNew",
    "txtStr": "txtStr", "txtDef": "txtDef", "txtHp": "txtHp", "txtMp": "txtMp",
    "panelPause": "panelPause", "dialogPause": "dialogPause", "panelSetting": "panelSetting", "dialogSetting": "dialogSetting",
    "sliderMusic": "sliderMusic", "sliderSound": "sliderSound", "Loading": "Loading",
    "dialogWinLose": "dialogWinLose", "titleLose": "ui/dialogs/title_lose", "txtTitle": "txtTitle",
    "parentStar": "parentStar", "btnNext": "btnNext", "txtCoininLevel": "txtCoininLevel", "txtExpinLevel": "txtExpinLevel",
    "dialogXemVideo": "dialogXemVideo"}]}

scene = {"objects": [
    {"name": "DataGame", "components": [{"type": "DataGame", "ThongBao": "ThongBao"}]},
    {"name": "LanguageController", "components": [{"type": "LanguageController"}]},
    # The rewarded-video holder (the first scene's survives; this one then goes).
    {"name": "MobileRewardAd", "components": [{"type": "MobileRewardAd"}]},
    {"name": "SoundAndMusic", "components": [{"type": "SoundAndMusic",
        "backGroundMusic": [f"audio/music_{i}.wav" for i in range(3)], "sound": [f"audio/sfx_{i}.wav" for i in range(10)]}]},
    camera, bg1, bg2, hieu_ung,
    {"name": "posSummonHero", "pos": [-8, 0.02, 0]},
    {"name": "posSummonBoss", "pos": [56, 0.02, 0]},
    {"name": "parentMonster"},
    waves_obj,
    canvas,
    # The dialogs' keys hear a key after the fight's (BattleKeys, on the
    # canvas), which first see whether a dialog covers the controls: so a
    # key that closes a dialog does not also strike behind it.
    {"name": "MenuKeys", "components": [{"type": "MenuKeys"}]},
    {"template": "LoadingScreen", "name": "Loading", "active": False},
    gm,
]}

with open(ASSETS + '/scenes/scene2.json', 'w') as f:
    f.write(fmt(scene) + '\n')
print('scene written')
