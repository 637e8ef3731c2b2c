"""The home screen's four scaling dialogs: weapon shop, stat upgrade, skill tree, inventory and crafting."""
import math
from kit import *
from heroes import spartan_model, warrior_model

SKILL_ROWS = [[0], [1], [2, 3], [4, 5], [6, 7], [8], [9, 10, 11], [12, 13], [14]]  # the tree's fixed layout


def dialog_canvas(name, order, body):
    """A dialog's own canvas: the backdrop `panel` and the body `dialog` (hidden, at scale 0 until opened)."""
    return canvas(name, order, [
        W("panel", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], **STRETCH, active=False),
        body])


def body(title_eng, title_vni, owner, children, first=None, size=(900, 580)):
    return W("dialog", [img("ui/panels/dialog_large", hit=True), scope(back=[act(owner, "CLose")], first=first)], [
        W("Title", [img("ui/panels/ribbon")], [label("Label", title_eng, title_vni, 36)], size=(520, 110),
          pos=(0, size[1] / 2 - 22), scale=0.9),
        icon_button(f"btnClose{owner[6:]}", "close", [act(owner, "CLose")], size=(76, 76),
                    pos=(size[0] / 2 - 44, size[1] / 2 - 44)),
    ] + children, size=size, active=False, scale=0)


def gold_label(field, x, y):
    return W(f"Gold{field[-1]}", [sliced("ui/panels/dark", 16)], [
        W("Coin", [img("ui/icons/coin")], size=(40, 40), pos=(-62, 0)),
        W(field, [txt("0", 24, color=GOLD, align="right")], size=(120, 36), pos=(14, 0))],
        size=(180, 50), pos=(x, y))


# ---------------------------------------------------------------- weapon shop
def badge(name, icon, y):
    return W(name, [img(f"ui/icons/{icon}")], [
        W("Label", [txt("+0", 22, align="left")], anchor=(1, 0.5), pivot=(0, 0.5), size=(130, 30), pos=(10, 0))],
        size=(30, 30), pos=(-78, y))


weapon_cell = W("WeaponCell", [img("ui/shop/cell")], [
    W("Body", [img("ui/shop/plates")], [
        W("Icon", [img("icons/weapons/spartan_0")], size=(128, 128), pos=(0, 57)),
        W("Name", [txt("Weapon", 22, color=GOLD)], size=(220, 30), pos=(0, -18)),
        badge("Attack", "stat_attack", -52),
        badge("Health", "stat_health", -90),
        badge("Extra", "stat_defence", -128),
        W("BuyButton", [sliced("ui/buttons/btn_gold", 28, hit=True), button()], [
            W("Price", [txt("0", 26, align="left")], size=(100, 36), pos=(14, 0)),
            W("Coin", [img("ui/icons/coin")], size=(36, 36), pos=(-44, 0))], size=(176, 60), pos=(0, -170)),
        W("EquipButton", [sliced("ui/buttons/btn_green", 28, hit=True), button()], [
            label("Label", "Equip", "Trang bị", 26, effect="shadow")], size=(176, 60), pos=(0, -170), active=False),
        W("EquippedMark", [img("ui/shop/equipped", hit=True), button()], [
            W("Label", [txt("", 20, align="left"), tr("Equipped", "Đã trang bị")], size=(110, 30), pos=(22, 2))],
          size=(160, 52), pos=(0, -170), active=False),
    ], **STRETCH),
    W("Lock", [sliced("ui/panels/lock_overlay", 20, hit=True)], [
        W("LockIcon", [img("ui/icons/lock")], size=(64, 64), pos=(0, 67)),
        W("Label", [txt("", 24, color=GOLD, wrap=True, effect_size=3)], size=(210, 64), pos=(0, -80))],
      size=(240, 340), pos=(0, -10)),
], anchor=(0, 0.5), size=(240, 320))

shop = dialog_canvas("DialogWeapon", 10, body("WEAPONS", "VŨ KHÍ", "DialogWeapon", [
    gold_label("txtCoin1", -320, 222),
    W("Viewport", [img(None, [0, 0, 0, 0], hit=True), {"type": "RectMask"},
                   {"type": "ScrollView", "content": "DialogWeapon/dialog/Viewport/content", "horizontal": True,
                    "vertical": False, "movementType": "elastic"}], [
        W("content", [], anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5), size=(2080, 0))],
      size=(760, 400), pos=(0, -20)),
    icon_button("btnPrevWeapon", "arrow_left", [act("DialogWeapon", "btnNextandPre", 0)], size=(64, 64), pos=(-412, -20)),
    icon_button("btnNextWeapon", "arrow_right", [act("DialogWeapon", "btnNextandPre", 1)], size=(64, 64), pos=(412, -20)),
    {"template": "WeaponCell", "name": "item", "active": False},
]))
shop["components"].append({"type": "DialogWeapon", "panel": "./panel", "dialog": "./dialog",
                           "content": "DialogWeapon/dialog/Viewport/content", "item": "item",
                           "iconDef": "ui/icons/stat_defence", "iconMana": "ui/icons/stat_mana", "cellSpacing": 260})

# ---------------------------------------------------------------- stat upgrade
STATS = [("stat_attack", "Attack", "Tấn công"), ("stat_defence", "Defence", "Phòng thủ"),
         ("stat_health", "Health", "Máu"), ("stat_mana", "Mana", "Năng lượng")]


def upgrade_row(r):
    icon, eng, vni = STATS[r]
    return W(f"UpgradeRow{r}", [sliced("ui/upgrade/row", 24)], [
        W("Icon", [img(f"ui/icons/{icon}")], size=(56, 56), pos=(-342, 0)),
        W("Name", [txt(eng, 26, align="left"), tr(eng, vni)], size=(170, 40), pos=(-200, 12)),
        W("Lv", [txt("", 20, color=DIM, align="left"), tr("Upgrade Lv.", "Cấp nâng")], size=(130, 28), pos=(-222, -20)),
        W("txtLevel", [txt("1", 22, color=DIM, align="left")], size=(50, 28), pos=(-124, -20)),
        W("txtCurrent", [txt("0", 30, align="right")], size=(120, 40), pos=(-10, 0)),
        W("txtNextLv", [txt("+ 0", 26, color=GREENTXT, align="left")], size=(100, 40), pos=(110, 0)),
        W("Coin", [img("ui/icons/coin")], size=(36, 36), pos=(182, 0)),
        W("txtCoin", [txt("0", 26, color=GOLD, align="left")], size=(90, 40), pos=(250, 0)),
        icon_button(f"btnUpgrade{r}", "plus", [act("DialogUpgrade", "btnUpgrade", r)], size=(76, 76), pos=(344, 0)),
    ], size=(800, 104), pos=(0, 158 - 106 * r), scale=0.95)


upgrade = dialog_canvas("DialogUpgrade", 11, body("UPGRADE", "NÂNG CẤP", "DialogUpgrade",
                                                                  [upgrade_row(r) for r in range(4)], first="btnUpgrade0"))
upgrade["components"].append({"type": "DialogUpgrade", "panel": "./panel", "dialog": "./dialog",
                              **{f: [f"UpgradeRow{r}/{f}" for r in range(4)]
                                 for f in ("txtLevel", "txtCurrent", "txtNextLv", "txtCoin")}})

# ---------------------------------------------------------------- skill tree
ROW_STEP, TOP = 104, -62
SPREAD = {1: [0], 2: [-76, 76], 3: [-130, 0, 130]}


def node_pos(row, i):
    xs = SPREAD[len(SKILL_ROWS[row])]
    return xs[i], TOP - ROW_STEP * row


def connector(name, a, b, sprite, active=None):
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0)
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return W(name, [sliced(sprite, 8)], anchor=(0.5, 1), size=(round(length, 1), 16),
             pos=(round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)), rot=round(ang, 2), active=active)


def tree(h, hero):
    kids, lines = [], []
    for row, skills in enumerate(SKILL_ROWS):
        for i, s in enumerate(skills):
            x, y = node_pos(row, i)
            if row > 0:
                above = node_pos(row - 1, len(SKILL_ROWS[row - 1]) // 2)
                start = (0, above[1])
                lines.append(connector(f"Path{h}_{s}", start, (x, y), "ui/skilltree/connector_off"))
                lines.append(connector(f"Tree{h}_{s}", start, (x, y), "ui/skilltree/connector_on", active=False))
            kids.append(W(f"Skill{h}_{s}", [img("ui/skilltree/slot", hit=True),
                                            button(act("DialogSkill", "btnSKill", s), act("DialogSkill", "RowSkill", row))], [
                W("Icon", [img(f"icons/skills/{hero}_{s:02d}", [115, 108, 130, 255])], size=(104, 104)),
                W("Frame", [img("ui/skilltree/select_frame")], size=(144, 144), active=False),
            ], anchor=(0.5, 1), size=(128, 128), pos=(x, y), scale=0.68))
    content = W(f"content{h}", [], lines + kids, anchor=(0.5, 1), pivot=(0.5, 1),
                size=(470, -TOP * 2 + ROW_STEP * (len(SKILL_ROWS) - 1)), pos=(0, 0))
    return W("ListSpartan" if h == 0 else "ListWarrior", [], [
        W(f"TreeView{h}", [img(None, [0, 0, 0, 0], hit=True), {"type": "RectMask"},
                           {"type": "ScrollView", "content": f"content{h}", "horizontal": False, "vertical": True,
                            "movementType": "elastic"}], [content], size=(470, 450)),
        icon_button(f"btnUp{h}", "arrow_up", [act("DialogSkill", f"btnNextandPre{h}", 1)], size=(56, 56), pos=(200, 150)),
        icon_button(f"btnDown{h}", "arrow_down", [act("DialogSkill", f"btnNextandPre{h}", 0)], size=(56, 56),
                    pos=(200, -150)),
    ], size=(470, 450), pos=(-190, -30), active=False)


skill_children = [
    gold_label("txtCoin2", -320, 222),
    W("TreeFrame", [sliced("ui/panels/dark", 16)], size=(490, 470), pos=(-190, -30)),
    tree(0, "spartan"), tree(1, "warrior"),
    W("Detail", [sliced("ui/panels/panel_inset", 32)], [
        W("icon", [img("icons/skills/spartan_00")], size=(128, 128), pos=(0, 148), scale=0.9),
        W("txtMota", [txt("", 20, bold=False, wrap=True, verticalAlignment="top")], size=(300, 150), pos=(0, 10)),
        W("Pips", [], [W(f"Pip{i}", [img("ui/skilltree/pip_off")], [
            W("On", [img("ui/skilltree/pip_on")], size=(26, 26))], size=(26, 26), pos=(-126 + 28 * i, 0))
            for i in range(10)], size=(300, 30), pos=(0, -92)),
        W("txtLevelSkill", [txt("Lv. 1", 24, color=GOLD)], size=(300, 34), pos=(0, -128)),
        W("Price", [], [W("Coin", [img("ui/icons/coin")], size=(36, 36), pos=(-50, 0)),
                        W("txtCoin", [txt("0", 26, color=GOLD, align="left")], size=(110, 36), pos=(24, 0))],
          size=(200, 40), pos=(0, -164)),
        text_button("btnBuy", "Learn", "Học", "gold", [act("DialogSkill", "BuyOrIncreaseSkill")], size=(220, 70),
                    pos=(0, -222), font=28),
    ], size=(340, 500), pos=(250, -30)),
]
skill = dialog_canvas("DialogSkill", 12, body("SKILLS", "KỸ NĂNG", "DialogSkill",
                                                            skill_children, first="btnBuy"))
# The pips the dialog switches are the filled halves.
skill["components"].append({
    "type": "DialogSkill", "panel": "./panel", "dialog": "./dialog", "ListSpartan": "ListSpartan",
    "ListWarrior": "ListWarrior", "txtMota": "txtMota", "icon": "Detail/icon", "txtLevelSkill": "txtLevelSkill",
    "txtCoin": "Detail/Price/txtCoin", "btnBuy": "btnBuy", "mangLevelSkill": [f"Pip{i}/On" for i in range(10)],
    "mangSkillChar0": [f"Skill0_{s}" for s in range(15)], "mangSkillChar1": [f"Skill1_{s}" for s in range(15)],
    "mangTreeChar0": [f"Tree0_{s}" if s > 0 else None for s in range(15)],
    "mangTreeChar1": [f"Tree1_{s}" if s > 0 else None for s in range(15)],
    "content0": "content0", "content1": "content1"})

# ---------------------------------------------------------------- inventory and crafting
INV = "DialogInventory"


def inv_cell(c):
    x = 205 + (c % 4 - 1.5) * 116
    y = -24 + (1.5 - c // 4) * 116
    return W(f"Cell{c}", [img("ui/inventory/cell", hit=True), button(act(".", "OnClick")),
                          {"type": "ItemInventory", "stt": c}], [
        W("Body", [], [
            W("Icon", [img("icons/weapons/spartan_0")], size=(128, 128), scale=0.66, active=False),
            W("Frame", [img("ui/frames/weapon_level_1")], size=(128, 128), scale=0.8, active=False),
            W("Count", [txt("x0", 20, align="right")], anchor=(1, 0), pivot=(1, 0), size=(80, 28), pos=(-8, 6),
              active=False),
            W("Equipped", [img("ui/inventory/equipped")], anchor=(0, 1), pivot=(0, 1), size=(34, 34), pos=(4, -4),
              active=False),
        ], **STRETCH),
        W("Lock", [img("ui/inventory/cell_locked")], **STRETCH, active=False),
    ], size=(112, 112), pos=(x, y))


def hero_panel(h, model):
    return W(f"Character{h}", [sliced("ui/panels/panel_inset", 32)], [
        W("Floor", [img("ui/screens/pedestal")], pivot=(0.5, 0), size=(460, 134), pos=(0, -200), scale=0.6),
        model,
        W("WeaponIcon", [img("icons/weapons/spartan_0")], size=(128, 128), pos=(110, 150), scale=0.6),
        W("WeaponFrame", [img("ui/frames/weapon_level_1")], size=(128, 128), pos=(110, 150), scale=0.66),
    ], size=(370, 440), pos=(-225, -34), active=False)


def material(m):
    return W(f"Material{m}", [img("icons/diamonds/diamond_00")], [
        W("Label", [txt("0/0", 40, effect_size=4)], pivot=(0.5, 1), size=(220, 56), pos=(0, -52))],
        size=(128, 128), pos=(-70 + 140 * (m % 2), 14 - 106 * (m // 2)), scale=0.55, active=False)


craft_panel = W("Craft", [sliced("ui/panels/panel_inset", 32)], [
    W("Target", [img("ui/inventory/cell")], size=(112, 112), pos=(0, 140)),
    W("mainWPUpgrade", [img("icons/weapons/spartan_0")], [
        W("Frame", [img("ui/frames/weapon_level_1")], size=(128, 128))], size=(128, 128), pos=(0, 140), scale=0.8,
      active=False),
    W("Hint", [txt("", 18, color=DIM, wrap=True), tr("Pick a weapon, then combine", "Chọn vũ khí rồi ghép")],
      size=(320, 30), pos=(0, 66)),
    *[W(f"Socket{m}", [img("ui/panels/slot")], size=(88, 88), pos=(-70 + 140 * (m % 2), 14 - 106 * (m // 2)))
      for m in range(4)],
    *[material(m) for m in range(4)],
    text_button("btnCombine", "Combine", "Ghép", "gold", [act(INV, "Combine")], size=(210, 70), pos=(0, -196), font=28),
], size=(370, 440), pos=(-225, -34), active=False)


def popup(name, eng, vni, children, first, back):
    return W(name, [img("ui/panels/dim", [255, 255, 255, 255], hit=True), scope(back=back, first=first)], [
        W("Plate", [img("ui/panels/dialog_small", hit=True)], [
            W("Title", [txt("", 30, color=GOLD, effect_size=3), tr(eng, vni)], size=(440, 44), pos=(0, 112))] + children,
          size=(500, 320))], size=(900, 580), active=False)


def chi_so(i, icon):
    return W(f"ChiSo{i}", [img(f"ui/icons/{icon}")], [
        W("Label", [txt("+0", 24, align="left")], anchor=(1, 0.5), pivot=(0, 0.5), size=(110, 32), pos=(8, 0))],
        size=(34, 34), pos=(40, 52 - 44 * i))


equip_popup = popup("dialogEquip", "Equip weapon", "Trang bị vũ khí", [
    W("iconWP", [img("icons/weapons/spartan_0")], size=(128, 128), pos=(-120, 10), scale=0.9),
    W("lvWP", [img("ui/frames/weapon_level_1")], size=(128, 128), pos=(-120, 10), scale=0.98),
    W("txtName", [txt("", 26)], size=(260, 36), pos=(90, 96)),
    chi_so(0, "stat_attack"), chi_so(1, "stat_health"), chi_so(2, "stat_defence"),
    text_button("btnEquip", "Equip", "Trang bị", "green", [], size=(190, 72), pos=(90, -104), font=28),
    icon_button("btnCloseEquip", "close", [act(INV, "CloseEquip")], size=(64, 64), pos=(222, 132)),
], "btnEquip", [act(INV, "CloseEquip")])

unlock_popup = popup("dialogUnlockSlot", "New slot", "Ô mới", [
    W("Text", [txt("", 24, wrap=True), tr("Open one more slot for 100 gold?", "Mở thêm một ô với 100 vàng?")],
      size=(420, 70), pos=(0, 30)),
    text_button("btnYesUnLock", "Open", "Mở", "gold", [], size=(190, 72), pos=(-105, -84), font=28,
                children=[W("Coin", [img("ui/icons/coin")], size=(34, 34), pos=(-62, 0))]),
    text_button("btnNoUnLock", "Cancel", "Hủy", "grey", [act(INV, "CloseUnlockSlot")], size=(190, 72), pos=(105, -84),
                font=28),
], "btnYesUnLock", [act(INV, "CloseUnlockSlot")])

complete_popup = popup("dialogComplete", "Upgrade complete!", "Nâng cấp thành công!", [
    W("Glow", [img("ui/dialogs/levelup")], size=(320, 320), pos=(0, 14), scale=0.55),
    W("iconWPComplete", [img("icons/weapons/spartan_0")], size=(128, 128), pos=(0, 14)),
    W("iconLevelComplete", [img("ui/frames/weapon_level_2")], size=(128, 128), pos=(0, 14), scale=1.08),
    text_button("btnOkComplete", "Great!", "Tuyệt!", "green", [act(INV, "CloseComplete")], size=(190, 72),
                pos=(0, -104), font=28),
], "btnOkComplete", [act(INV, "CloseComplete")])

tabs = [
    W("TabHero", [img(None, [0, 0, 0, 0], hit=True), button(act(INV, "LoadViewWeapon"))], [
        W("iconVongHero", [img("ui/tabs/ring_on")], size=(136, 136)),
        W("iconHero", [img("ui/tabs/hero_on")], size=(112, 112))], size=(112, 112), pos=(-350, 222), scale=0.72),
    W("TabCraft", [img(None, [0, 0, 0, 0], hit=True), button(act(INV, "LoadViewCraft"))], [
        W("iconVongCraft", [img("ui/tabs/ring_off")], size=(136, 136)),
        W("iconCraft", [img("ui/tabs/craft_off")], size=(112, 112))], size=(112, 112), pos=(-260, 222), scale=0.72),
]

inventory_children = [
    *tabs,
    hero_panel(0, spartan_model("InvModel0", 1.05, anchor=(0.5, 0.5), pos=(-30, -180))),
    hero_panel(1, warrior_model("InvModel1", 1.05, anchor=(0.5, 0.5), pos=(-30, -180))),
    craft_panel,
    W("Grid", [sliced("ui/panels/dark", 16)], size=(480, 480), pos=(205, -24)),
    *[inv_cell(c) for c in range(16)],
    W("btnPage", [img(None, [0, 0, 0, 0], hit=True), button(act(INV, "btnNextTab"))], [
        W("imgNexttab", [img("ui/buttons/arrow_right")], size=(64, 64))], size=(64, 64), pos=(205 + 268, -24)),
    equip_popup, unlock_popup, complete_popup,
]
inventory = dialog_canvas("DialogInventory", 13, body("BAG", "TÚI ĐỒ", INV, inventory_children, first="Cell0"))
inventory["components"].append({
    "type": INV, "panel": "./panel", "dialog": "./dialog", "dialogUnlockSlot": "dialogUnlockSlot",
    "btnYesUnLock": "btnYesUnLock", "dialogEquip": "dialogEquip", "btnEquip": "btnEquip", "imgNexttab": "imgNexttab",
    "Craft": "Craft", "Character": ["Character0", "Character1"], "iconCraft": "iconCraft", "iconHero": "iconHero",
    "iconVongCraft": "iconVongCraft", "iconVongHero": "iconVongHero", "imgCraftOn": "ui/tabs/craft_on",
    "imgCraftOff": "ui/tabs/craft_off", "imgHeroOn": "ui/tabs/hero_on", "imgHeroOff": "ui/tabs/hero_off",
    "imgVongOn": "ui/tabs/ring_on", "imgVOngOff": "ui/tabs/ring_off",
    "mangItemInvetory": [f"Cell{c}" for c in range(16)], "mainWPUpgrade": "mainWPUpgrade",
    "materialUpgrade": [f"Material{m}" for m in range(4)], "txtName": "txtName", "iconWP": "iconWP", "lvWP": "lvWP",
    "chiSo": ["ChiSo0", "ChiSo1", "ChiSo2"], "iconDef": "ui/icons/stat_defence", "iconMana": "ui/icons/stat_mana",
    "dialogComplete": "dialogComplete", "iconWPComplete": "iconWPComplete", "iconLevelComplete": "iconLevelComplete"})
