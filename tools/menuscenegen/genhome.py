"""Scene 1, the home screen, and the templates its lists make copies of."""
from kit import *
from home import home_canvas, control_home
from dialogs import shop, upgrade, skill, inventory, weapon_cell
from levels import level_select, ring

write("templates/WeaponCell.json", weapon_cell)
write("templates/LevelRing.json", ring)
scene = {"objects": scene_services() + [
    control_home,
    home_canvas(),
    shop, upgrade, skill, inventory,
    level_select,
    {"template": "LoadingScreen", "name": "Loading", "active": False},
]}
write("scenes/scene1.json", scene)
