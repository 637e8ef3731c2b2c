"""The home screen itself: backgrounds with the hero, the chain and plaque, stats, gold, corner buttons,
settings, the menu bar, the gift dialog, the exit confirmation."""
from kit import *
from heroes import spartan_model, warrior_model

CH = "ControlHome"
CHAIN_END, CHAIN_START = 400, 900  # the chain's local y (canvas pixels from the centre), hanging and raised


def background(name, sprite, model):
    return W(name, [img(sprite)], [
        W("Pedestal", [img("ui/screens/pedestal")], pivot=(0.5, 0), size=(460, 134), pos=(-40, -300)),
        model], size=COVER, active=False)


def stat_row(i, icon, eng, vni, field):
    y = 66 - 52 * i
    return W(f"Row{i}", [], [
        W("Icon", [img(f"ui/icons/{icon}")], size=(44, 44), pos=(-104, 0)),
        W("Name", [txt(eng, 22, color=DIM, align="left"), tr(eng, vni)], size=(120, 34), pos=(-10, 0)),
        W(field, [txt("0", 26, align="right")], size=(110, 34), pos=(84, 0)),
    ], size=(280, 46), pos=(0, y))


stats = W("StatsPanel", [sliced("ui/panels/panel", 32)], [
    W("Title", [sliced("ui/panels/header", 36)], [label("Label", "Hero stats", "Chỉ số", 22, color=GOLD)],
      size=(220, 52), pos=(0, 128)),
    stat_row(0, "stat_attack", "Attack", "Tấn công", "txtAtk"),
    stat_row(1, "stat_defence", "Defence", "Phòng thủ", "txtDef"),
    stat_row(2, "stat_health", "Health", "Máu", "txtHP"),
    stat_row(3, "stat_mana", "Mana", "Năng lượng", "txtMp"),
], anchor=(0, 0.5), pivot=(0, 0.5), size=(300, 290), pos=(24, 40))

chain = W("Chain", [], [
    W("LinkL", [img("ui/home/chain")], pivot=(0.5, 1), size=(40, 440), pos=(-100, 220)),
    W("LinkR", [img("ui/home/chain")], pivot=(0.5, 1), size=(40, 440), pos=(100, 220)),
    W("Plaque", [img("ui/home/plaque")], [
        W("txtLV", [txt("Lv : 1", 38, color=GOLD, effect_size=3)], size=(240, 60), pos=(0, 4))],
      size=(280, 100), pos=(0, -250)),
], anchor=(0.5, 0.5), size=(300, 10), pos=(210, CHAIN_START), scale=0.88)


def slider(name, target_message, icon):
    return W(f"{name}Row", [], [
        W("Icon", [img(f"ui/buttons/{icon}")], size=(56, 56), pos=(-150, 0)),
        W(name, [sliced("ui/slider/track", 14, hit=True),
                 {"type": "Slider", "value": 0.7, "fillRect": f"{name}/Fill", "handleRect": f"{name}/Handle",
                  "onValueChanged": [act(CH, target_message)]}], [
            W("Fill", [sliced("ui/slider/fill", 8)], anchor=(0, 0), anchor_max=(0.7, 1), size=(-8, -8), pos=(0, 0)),
            W("Handle", [img("ui/slider/handle")], anchor=(0.7, 0.5), size=(48, 48)),
        ], size=(240, 28), pos=(40, 0)),
    ], size=(380, 60), pos=(0, 0))


settings = W("panelSetting", [sliced("ui/panels/panel", 32, hit=True), scope(back=[act(CH, "CloseSetting")])], [
    W("Title", [txt("Settings", 24, color=GOLD), tr("Settings", "Cài đặt")], size=(300, 34), pos=(0, 68)),
    W("Music", [], [slider("sliderMusic", "changeValueMusic", "music")], size=(380, 60), pos=(0, 14)),
    W("Sound", [], [slider("sliderSound", "changeValueSound", "sound")], size=(380, 60), pos=(0, -52)),
], anchor=(0, 1), pivot=(0, 1), size=(420, 190), pos=(24, -124), active=False)


def menu_button(name, icon, eng, vni, dialog, x):
    return W(name, [img(f"ui/home/{icon}", hit=True), button(act(dialog, "Open"))], [
        W("Label", [txt(eng, 22, effect_size=3), tr(eng, vni)], size=(150, 30), pos=(0, -70))],
        anchor=(0, 0), size=(132, 132), pos=(x, 104), scale=0.92)


menu_bar = W("MenuBar", [], [
    menu_button("btnWeapon", "btn_weapon", "Weapons", "Vũ khí", "DialogWeapon", 92),
    menu_button("btnUpgrade", "btn_upgrade", "Upgrade", "Nâng cấp", "DialogUpgrade", 232),
    menu_button("btnSkill", "btn_skill", "Skills", "Kỹ năng", "DialogSkill", 372),
    menu_button("btnInventory", "btn_inventory", "Bag", "Túi đồ", "DialogInventory", 512),
], **STRETCH)

play = W("btnLevels", [sliced("ui/buttons/btn_green", 28, hit=True), button(act("DialogSelectLevel", "Open"))], [
    W("Label", [txt("PLAY", 46, effect="shadow", effect_size=3), tr("PLAY", "CHƠI")], **STRETCH)],
    anchor=(1, 0), pivot=(1, 0), size=(300, 110), pos=(-28, 44))

gold = W("GoldPlate", [sliced("ui/panels/header", 36)], [
    W("Coin", [img("ui/icons/coin")], size=(48, 48), pos=(-92, 0)),
    W("txtCoin", [txt("0", 30, color=GOLD, align="right")], size=(170, 44), pos=(20, 0)),
], anchor=(1, 1), pivot=(1, 1), size=(260, 64), pos=(-128, -26))

gift = W("btnGift", [img("ui/home/btn_gift", hit=True), button(act(CH, "Open"))], [
    W("Label", [txt("Free gold", 20, color=GOLD, effect_size=3), tr("Free gold", "Vàng miễn phí")], size=(160, 28),
      pos=(0, -66))], anchor=(1, 1), pivot=(1, 1), size=(132, 132), pos=(-28, -112), scale=0.85)

corners = [
    icon_button("btnBack", "back", [act(CH, "ReloadScenes")], size=(84, 84), anchor=(0, 1), pivot=(0, 1), pos=(24, -24)),
    icon_button("btnSetting", "settings", [act(CH, "OpenSetting")], size=(84, 84), anchor=(0, 1), pivot=(0, 1),
                pos=(120, -24)),
    icon_button("btnExit", "exit", [act(CH, "OpenExit")], size=(84, 84), anchor=(1, 1), pivot=(1, 1), pos=(-24, -24)),
]

gift_dialog = W("dialogXemVideo", [], [
    W("Backdrop", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], **STRETCH, active=False),
    W("Offer", [img("ui/panels/dialog_medium", hit=True), scope(back=[act(CH, "CLose")], first="btnWatch")], [
        W("Title", [img("ui/panels/ribbon")], [label("Label", "FREE GOLD", "VÀNG MIỄN PHÍ", 36)], size=(520, 110),
          pos=(0, 200), scale=0.9),
        W("Chest", [img("ui/dialogs/gift_chest")], size=(220, 180), pos=(0, 56)),
        W("Text", [txt("", 26, wrap=True), tr("Watch a short video and get 500 gold!",
                                              "Xem một video ngắn để nhận 500 vàng!")], size=(520, 70), pos=(0, -70)),
        text_button("btnWatch", "Watch", "Xem", "green", [act(CH, "btnXem")], size=(240, 84), pos=(0, -160),
                    children=[W("Icon", [img("ui/buttons/video")], size=(56, 56), pos=(-88, 0))]),
        icon_button("btnCloseGift", "close", [act(CH, "CLose")], size=(76, 76), pos=(292, 190)),
    ], size=(640, 440), active=False),
    W("Reward", [img("ui/panels/dialog_medium", hit=True), scope(back=[act(CH, "CLose")], first="btnTakeGift")], [
        W("Title", [img("ui/panels/ribbon")], [label("Label", "REWARD", "PHẦN THƯỞNG", 36)], size=(520, 110),
          pos=(0, 200), scale=0.9),
        W("Coins", [img("ui/dialogs/coins_pile")], size=(200, 170), pos=(0, 60)),
        W("Amount", [txt("+500", 48, color=GOLD, effect_size=3)], size=(300, 64), pos=(0, -60)),
        text_button("btnTakeGift", "Great!", "Tuyệt!", "gold", [act(CH, "CLose")], size=(240, 84), pos=(0, -160)),
    ], size=(640, 440), active=False),
], **STRETCH)

exit_dialog = [
    W("panelExit", [img("ui/panels/dim", [255, 255, 255, 255], hit=True)], **STRETCH, active=False),
    W("dialogExit", [img("ui/panels/dialog_small", hit=True), scope(back=[act(CH, "CloseExit")], first="btnStay")], [
        W("Title", [txt("", 34, color=GOLD, effect_size=3), tr("Leave the game?", "Thoát trò chơi?")], size=(440, 50),
          pos=(0, 90)),
        W("Text", [txt("", 24, wrap=True), tr("Your progress is saved.", "Tiến trình của bạn đã được lưu.")],
          size=(440, 60), pos=(0, 20)),
        text_button("btnQuit", "Quit", "Thoát", "red", [act(CH, "Exit")], size=(190, 80), pos=(-105, -82)),
        text_button("btnStay", "Stay", "Ở lại", "green", [act(CH, "CloseExit")], size=(190, 80), pos=(105, -82)),
    ], size=(500, 320), active=False),
    W("imgExit", [img("ui/screens/loading", hit=True)], [
        W("Text", [txt("", 44, effect_size=3), tr("See you soon, hero!", "Hẹn gặp lại, anh hùng!")], size=(900, 80))],
      size=COVER, active=False),
]


def home_canvas():
    return canvas("ui", 0, [
        background("bgSpartan", "ui/screens/home_spartan", spartan_model("HeroModel", 1.6, anchor=(0.5, 0.5), pos=(-40, -212))),
        background("bgDarkNight", "ui/screens/home_warrior", warrior_model("HeroModel", 1.6, anchor=(0.5, 0.5), pos=(-40, -212))),
        chain, stats, menu_bar, play, gold, gift, *corners, settings, gift_dialog, *exit_dialog,
    ], comps=[scope(back=[act(CH, "OpenExit")], first="btnLevels")])


control_home = {"name": CH, "components": [{
    "type": CH, "arrayChain": [{"yStart": CHAIN_START, "yEnd": CHAIN_END, "OBChain": "Chain"}],
    "bgSpartan": "bgSpartan", "bgDarkNight": "bgDarkNight", "ui": "ui", "sliderMusic": "sliderMusic",
    "sliderSound": "sliderSound", "panelExit": "panelExit", "dialogExit": "dialogExit", "txtLV": "txtLV",
    "txtAtk": "txtAtk", "txtDef": "txtDef", "txtHP": "txtHP", "txtMp": "txtMp", "txtCoin": "GoldPlate/txtCoin",
    "txtCoin1": "txtCoin1", "txtCoin2": "txtCoin2", "btnSetting": "btnSetting", "btnBack": "btnBack",
    "btnExit": "btnExit", "imgExit": "imgExit", "dialogXemVideo": "dialogXemVideo", "panelSetting": "panelSetting"}]}
