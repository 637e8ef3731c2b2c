"""Scene 0, character select: the two heroes, their models, names and levels, Play, and the way to the gallery."""
from kit import *
from heroes import spartan_model, warrior_model

SC = "SelectCharacter"


def card(n, hero, name):
    glow = "spatha1" if n == 0 else "darknight1"
    return W(f"btnHero{n}", [img("ui/screens/hero_card", hit=True), button(act(SC, "SelectHero", n))], [
        W("Portrait", [img(f"ui/portraits/{hero}")], size=(128, 128), pos=(0, 30)),
        W("Name", [txt(name, 30, effect_size=3)], size=(200, 44), pos=(0, -84)),
        W(glow, [img("ui/screens/hero_card_selected")], size=(220, 260)),
    ], anchor=(0, 0.5), size=(220, 260), pos=(150, 140 - 280 * n), scale=0.9)


stage = W("Stage", [], [
    W("spatha2", [img("ui/screens/banner_spartan")], anchor=(0.5, 1), pivot=(0.5, 1), size=(180, 440), pos=(-250, 0)),
    W("darkknight2", [img("ui/screens/banner_warrior")], anchor=(0.5, 1), pivot=(0.5, 1), size=(180, 440), pos=(250, 0),
      active=False),
    W("Pedestal", [img("ui/screens/pedestal")], anchor=(0.5, 0), pivot=(0.5, 0), size=(460, 134), pos=(0, 40)),
    spartan_model("spartan", 1.75, pos=(0, 128), active=False, children=[
        W("Aura", [img("ui/screens/aura_spartan")], size=(440, 160), scale=1 / 1.75)]),
    warrior_model("darkNight", 1.75, pos=(0, 128), children=[
        W("Aura", [img("ui/screens/aura_warrior")], size=(440, 160), scale=1 / 1.75)]),
], anchor=(0.5, 0), anchor_max=(0.5, 1), size=(700, 0), pos=(0, 0))

right = W("Side", [], [
    W("NamePlate", [img("ui/panels/ribbon")], [W("txtNameHero", [txt("Warrior", 44, effect_size=3)], size=(300, 60),
                                                 pos=(0, 8))], anchor=(0.5, 1), pivot=(0.5, 1), size=(520, 110),
      pos=(0, -190), scale=0.7),
    W("LevelPlate", [sliced("ui/panels/header", 36)], [W("txtLevel", [txt("Level 1", 32, color=GOLD)], **STRETCH)],
      anchor=(0.5, 1), pivot=(0.5, 1), size=(260, 64), pos=(0, -282)),
    text_button("btnGallery", "Gallery", "Phòng tranh", "violet", [act("SceneSwitch", "LoadScene", "gallery")],
                size=(240, 80), anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 190), font=28),
    W("btnPlay", [sliced("ui/buttons/btn_green", 28, hit=True), button(act(SC, "ClickPlay"), interactable=False)], [
        W("Label", [txt("PLAY", 46, effect="shadow", effect_size=3), tr("PLAY", "CHƠI")], **STRETCH)],
      anchor=(0.5, 0), pivot=(0.5, 0), size=(300, 110), pos=(0, 50)),
], anchor=(1, 0), anchor_max=(1, 1), pivot=(1, 0.5), size=(340, 0), pos=(-20, 0))

ui = canvas("UI", 0, [
    W("Background", [img("ui/screens/title_bg")], size=COVER),
    W("Logo", [img("ui/screens/logo")], [
        W("Name", [txt("GATEBREAK", 56, color=TEXT, effect_size=4)], size=(560, 80), pos=(0, -128))],
      anchor=(0.5, 1), pivot=(0.5, 1), size=(760, 400), pos=(0, 6), scale=0.5),
    W("Choose", [sliced("ui/panels/header", 36)], [label("Label", "Choose your hero", "Chọn anh hùng", 28, color=GOLD)],
      anchor=(0, 1), pivot=(0, 1), size=(330, 64), pos=(24, -24)),
    stage, card(0, "spartan", "Spartan"), card(1, "warrior", "Warrior"), right,
], comps=[scope(first="btnPlay")])

scene = {"objects": scene_services() + [
    {"name": "SceneSwitch", "components": [{"type": "SceneSwitch"}]},
    {"name": SC, "components": [{"type": SC, "spartan": "spartan", "darkNight": "darkNight", "btnPlay": "btnPlay",
                                 "txtNameHero": "txtNameHero", "txtLevel": "txtLevel", "spatha1": "spatha1",
                                 "spatha2": "spatha2", "darknight1": "darknight1", "darkknight2": "darkknight2",
                                 "Loading": "Loading"}]},
    ui,
    {"template": "LoadingScreen", "name": "Loading", "active": False},
]}

write("scenes/scene0.json", scene)
