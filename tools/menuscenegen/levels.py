"""Level select: five map pages of seven levels in the snapping pager, the play dialog, the ring template."""
import math
from kit import *

DSL = "DialogSelectLevel"
PAGES = 5
PER_PAGE = 7
# Where a page's seven levels sit (canvas pixels from the page's centre): a winding path that
# stays inside 960 px, so 4:3 shows it whole.
PATH = [(-380, -150), (-250, -30), (-120, 100), (0, -10), (125, -130), (255, -20), (380, 110)]
# Proper names, the same in both languages (a map's name is one text).
MAP_NAMES = ["Greenwood", "Sunscar", "Frostholm", "Emberdeep", "Umbragate"]


def line_between(L, a, b):
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0) - 70
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return W(f"Line{L}", [sliced("ui/levelselect/line", 8)], size=(round(length, 1), 18),
             pos=(round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)), rot=round(ang, 2), active=False)


def star_place(k):
    return W(f"Star{k}", [img("ui/stars/star_small_empty")], [
        W("Full", [img("ui/stars/star_small_full")], size=(44, 44), active=False)],
        size=(44, 44), pos=(-36 + 36 * k, -58 + (6 if k == 1 else 0)), scale=0.8, active=False)


def level_button(L, pos):
    return W(f"Level{L}", [img(None, [0, 0, 0, 0], hit=True), button(act(".", "OnClick")),
                           {"type": "ItemSelectLevel", "level": L, "vong": "LevelRing", "line": f"Line{L}" if L % PER_PAGE else None}], [
        W("Face", [img("ui/levelselect/node_open")], [W("Number", [txt(str(L + 1), 38, effect_size=3)], **STRETCH)],
          **STRETCH),
        W("Lock", [img("ui/levelselect/node_locked")], [
            W("Number", [txt(str(L + 1), 34, color=DIM, effect_size=3)], **STRETCH),
            W("Padlock", [img("ui/icons/lock_small")], anchor=(1, 0), size=(40, 40), pos=(-14, 14))], **STRETCH),
        star_place(0), star_place(1), star_place(2),
    ], size=(112, 112), pos=pos)


def page(k):
    lines, buttons = [], []
    for i, p in enumerate(PATH):
        L = k * PER_PAGE + i
        if i > 0:
            lines.append(line_between(L, PATH[i - 1], p))
        buttons.append(level_button(L, p))
    return W(f"Map{k}", [{"type": "RectMask"}], [
        W("Background", [img(f"ui/levelselect/page{k + 1}_spartan")], [
            W("Overlay", [img("ui/levelselect/overlay_spartan")], size=(1280, 720))],
          size=COVER),
        W("NameHolder", [], [W("Name", [txt(MAP_NAMES[k], 30, color=GOLD, effect_size=3)], size=(420, 44))],
          anchor=(0.5, 1), size=(420, 44), pos=(0, -35)),
    ] + lines + buttons, anchor=(0.5, 0), anchor_max=(0.5, 1), size=(1280, 0))


def stat_line(name, icon, eng, vni, y):
    return W(f"{name}Row", [], [
        W("Icon", [img(f"ui/icons/{icon}")], size=(44, 44), pos=(-150, 0)),
        W("Name", [txt(eng, 24, color=DIM, align="left"), tr(eng, vni)], size=(150, 36), pos=(-40, 0)),
        W(name, [txt("0", 28, align="right")], size=(130, 36), pos=(130, 0))], size=(380, 44), pos=(0, y))


play_dialog = W("dialogPlay", [img(None, [0, 0, 0, 0]), scope(back=[act(DSL, "CloseDialogPlay")], first="btnPlay")], [
    W("Dim", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], size=(4000, 4000)),
    W("Plate", [img("ui/panels/dialog_medium", hit=True)], [
        W("LevelTitle", [img("ui/panels/ribbon")], [W("txtLevel", [txt("Level 1", 38, effect_size=3)], size=(320, 60),
                                                 pos=(0, 8))], size=(520, 110), pos=(0, 200), scale=0.85),
        W("txtNameMap", [txt("", 26, color=GOLD)], size=(420, 36), pos=(0, 138)),
        stat_line("txtslTarget", "target", "Target", "Mục tiêu", 90),
        stat_line("txtCoin", "coin", "Gold", "Vàng", 44),
        stat_line("txtExp", "exp", "Experience", "Kinh nghiệm", -2),
        W("Drops", [txt("", 22, color=DIM), tr("Drops", "Vật phẩm rơi")], size=(300, 30), pos=(0, -46)),
        *[W(f"Drop{i}", [img("ui/hud/diamond_slot")], [
            W(f"itemDrop{i}", [img("icons/diamonds/diamond_00")], size=(128, 128), scale=0.44)],
            size=(66, 66), pos=(-111 + 74 * i, -92)) for i in range(4)],
        text_button("btnPlay", "PLAY", "CHƠI", "green", [act(DSL, "BtnPlay")], size=(240, 84), pos=(0, -172), font=38),
        icon_button("btnClosePlay", "close", [act(DSL, "CloseDialogPlay")], size=(70, 70), pos=(290, 190)),
    ], size=(640, 440)),
], size=(640, 440), scale=0, active=False)

screen = W("dialog", [scope(back=[act(DSL, "CLose")])], [
    W("MapPager", [img(None, [20, 14, 30, 255], hit=True), {"type": "RectMask"},
                   {"type": "ScrollSnapRect", "prevButton": "btnPrevPage", "nextButton": "btnNextPage",
                    "unselectedPage": "ui/levelselect/dot_off", "selectedPage": "ui/levelselect/dot_on",
                    "pageSelectionIcons": "Dots"},
                   {"type": "ScrollView", "content": "Maps", "horizontal": True, "vertical": False,
                    "movementType": "elastic", "decelerationRate": 0.05}], [
        W("Maps", [], [page(k) for k in range(PAGES)], anchor=(0.5, 0), anchor_max=(0.5, 1), size=(6400, 0))],
      **STRETCH),
    icon_button("btnCloseLevels", "back", [act(DSL, "CLose")], size=(84, 84), anchor=(0, 1), pivot=(0, 1), pos=(24, -24)),
    icon_button("btnPrevPage", "arrow_left", [], size=(80, 80), anchor=(0, 0.5), pos=(60, 0)),
    icon_button("btnNextPage", "arrow_right", [], size=(80, 80), anchor=(1, 0.5), pos=(-60, 0)),
    W("Dots", [], [W(f"Dot{k}", [img("ui/levelselect/dot_off")], size=(32, 32), pos=(-80 + 40 * k, 0))
                   for k in range(PAGES)], anchor=(0.5, 0), size=(220, 40), pos=(0, 40)),
    play_dialog,
], **STRETCH)
screen["components"][0]["anchoredPosition"] = [2000, 0]

level_select = canvas(DSL, 20, [screen], comps=[{
    "type": DSL, "dialog": "./dialog", "mangBGMap": [f"Map{k}" for k in range(PAGES)],
    "bgSpartan": [f"ui/levelselect/page{k + 1}_spartan" for k in range(PAGES)],
    "bgWarrior": [f"ui/levelselect/page{k + 1}_warrior" for k in range(PAGES)],
    "nameSpartan": MAP_NAMES, "nameWarrior": MAP_NAMES,
    "bg2Spartan": "ui/levelselect/overlay_spartan", "bg2Warrior": "ui/levelselect/overlay_warrior",
    "dialogPlay": "dialogPlay", "itemDrop": [f"itemDrop{i}" for i in range(4)], "txtNameMap": "txtNameMap",
    "txtLevel": "LevelTitle/txtLevel", "txtslTarget": "txtslTargetRow/txtslTarget",
    "txtCoin": "txtCoinRow/txtCoin", "txtExp": "txtExpRow/txtExp",
    "Loading": "Loading"}])

ring = W("LevelRing", [img("ui/levelselect/ring"), {"type": "Rotate", "speed": 45, "chieu": -1}], size=(200, 200))
