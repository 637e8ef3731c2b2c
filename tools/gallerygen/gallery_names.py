"""Writes assets/content/gallery_names.json: the art gallery's names, in English
and Vietnamese, for every character skeleton, animation, sprite group and sprite
(the gallery scene's own labels carry their two texts themselves).
Skill, weapon and gem names come from the content tables so the gallery calls
them what the game calls them; everything else is named here."""
import json, os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')


def pair(en, vi):
    return {"en": en, "vi": vi}


GROUPS = {
    "Characters": pair("Characters", "Nhân vật"),
    "Effects": pair("Effects", "Hiệu ứng"),
    "Skill icons": pair("Skill icons", "Biểu tượng kỹ năng"),
    "Weapon icons": pair("Weapon icons", "Biểu tượng vũ khí"),
    "Diamonds": pair("Diamonds", "Kim cương"),
    "Loot": pair("Loot", "Vật phẩm rơi"),
    "Interface": pair("Interface", "Giao diện"),
    "Scenery": pair("Scenery", "Cảnh vật"),
}

CHARACTERS = {
    "spartan": pair("Spartan", "Spartan"),
    "warrior": pair("Warrior", "Warrior"),
    "walker1": pair("Club Orc", "Orc cầm chùy"),
    "walker2": pair("Skeleton Swordsman", "Kiếm sĩ xương"),
    "mutant1": pair("Spiked Mutant", "Quái đột biến gai"),
    "mutant2": pair("Minotaur", "Quỷ đầu bò"),
    "archer": pair("Hooded Archer", "Cung thủ trùm mũ"),
    "gunner": pair("Goblin Gunner", "Yêu tinh xạ thủ"),
    "fire_mage": pair("Fire Mage", "Pháp sư lửa"),
    "flier_dive": pair("Diving Hawk", "Chim ưng bổ nhào"),
    "flier_buff": pair("Moth Fairy", "Tiên bướm"),
    "flier_summon": pair("Imp Summoner", "Tiểu quỷ triệu hồi"),
    "flier_summon2": pair("Gargoyle", "Quỷ đá có cánh"),
    "boss_stone_golem": pair("Stone Golem", "Người khổng lồ đá"),
    "boss_butcher": pair("Butcher", "Đồ tể"),
    "boss_blood_seeker": pair("Blood Seeker", "Kẻ săn máu"),
    "boss_hell_vanguard": pair("Hell Vanguard", "Tiên phong địa ngục"),
    "boss_blazing_abyss": pair("Blazing Abyss", "Vực lửa"),
    "boss_doom_father": pair("Doom Father", "Chúa tể diệt vong"),
}

ANIMATIONS = {
    "stand": pair("Stand", "Đứng"),
    "move": pair("Move", "Di chuyển"),
    "move2": pair("Back off", "Lùi lại"),
    "stand + move": pair("Stand and move", "Đứng và di chuyển"),
    "jump": pair("Jump", "Nhảy"),
    "landing": pair("Landing", "Tiếp đất"),
    "appear": pair("Appear", "Xuất hiện"),
    "hit": pair("Hurt", "Trúng đòn"),
    "die": pair("Death", "Gục ngã"),
    "atk": pair("Attack", "Tấn công"),
    "atk in air": pair("Air attack", "Tấn công trên không"),
}
for k in (1, 2, 3):
    ANIMATIONS[f"atk {k}"] = pair(f"Attack {k}", f"Tấn công {k}")
    ANIMATIONS[f"skill {k}"] = pair(f"Skill {k}", f"Kỹ năng {k}")
for k in (1, 2, 3, 4):
    ANIMATIONS[f"combo {k}"] = pair(f"Combo {k}", f"Liên hoàn {k}")

EFFECTS = {
    "blood_drop": pair("Blood drop", "Giọt máu"),
    "blood_splat": pair("Blood splatter", "Vết máu"),
    "crit_burst": pair("Critical burst", "Chớp chí mạng"),
    "death_puff": pair("Death puff", "Khói tử trận"),
    "heal_glow": pair("Healing glow", "Hào quang hồi máu"),
    "heal_plus": pair("Healing cross", "Dấu cộng hồi máu"),
    "hit_spark": pair("Hit spark", "Tia lửa va chạm"),
    "hit_spark_blue": pair("Blue hit spark", "Tia lửa xanh"),
    "levelup_beam": pair("Level-up beam", "Cột sáng lên cấp"),
    "levelup_ring": pair("Level-up ring", "Vòng sáng lên cấp"),
    "particle_ember": pair("Ember", "Tàn lửa"),
    "particle_leaf": pair("Falling leaf", "Lá rơi"),
    "particle_sand": pair("Sand grain", "Hạt cát"),
    "particle_snow": pair("Snowflake", "Bông tuyết"),
    "particle_soft": pair("Soft glow", "Đốm sáng mờ"),
    "particle_spark": pair("Spark", "Tia sáng"),
    "particle_wisp": pair("Wisp", "Ma trơi"),
    "portal_vortex": pair("Portal vortex", "Xoáy cổng"),
    "projectiles/arrow": pair("Arrow", "Mũi tên"),
    "projectiles/blood_orb": pair("Blood orb", "Cầu máu"),
    "projectiles/bullet": pair("Bullet", "Viên đạn"),
    "projectiles/dark_orb": pair("Dark orb", "Cầu bóng tối"),
    "projectiles/fireball": pair("Fireball", "Quả cầu lửa"),
    "projectiles/rock": pair("Thrown rock", "Tảng đá ném"),
    "shock_ring": pair("Shock ring", "Vòng chấn động"),
    "slam_ring": pair("Slam ring", "Vòng dậm đất"),
    "slash_streak": pair("Thrust streak", "Vệt đâm"),
    "slash_trail": pair("Slash trail", "Vệt chém"),
    "smoke_small": pair("Smoke puff", "Làn khói"),
    "spartan_leap_shockwave": pair("Leap slam shockwave", "Sóng chấn nhảy bổ"),
    "spartan_shield_burst": pair("Shield bash burst", "Bùng nổ khiên"),
    "spartan_spear_glow": pair("Spear thrust glow", "Hào quang mũi giáo"),
    "spartan_spear_wave": pair("Spear thrust wave", "Sóng đâm giáo"),
    "warrior_blade_whirl": pair("Blade whirl", "Lốc kiếm"),
    "warrior_crescent_slash": pair("Crescent slash", "Nhát chém bán nguyệt"),
    "warrior_ground_split": pair("Ground split", "Nứt đất"),
}

LOOT = {
    "glint": pair("Pickup glint", "Ánh lấp lánh"),
    "gold_coin": pair("Gold coin", "Đồng vàng"),
    "health_potion": pair("Health potion", "Bình máu"),
    "mana_potion": pair("Mana potion", "Bình mana"),
}

WEAPONS_VI = {
    "Bronze Spear": "Giáo đồng", "Hoplite Spear": "Giáo Hoplite", "Dawn Javelin": "Lao bình minh",
    "Phalanx Lance": "Thương Phalanx", "Storm Pike": "Giáo bão tố", "Lion's Dory": "Giáo sư tử",
    "Olympian Spear": "Giáo Olympus", "Spear of Ares": "Giáo của Ares", "Iron Sword": "Kiếm sắt",
    "Knight's Blade": "Kiếm hiệp sĩ", "Shadow Edge": "Lưỡi bóng tối", "Dusk Cleaver": "Đao hoàng hôn",
    "Soul Reaver": "Kiếm đoạt hồn", "Night Fang": "Nanh đêm", "Abyss Brand": "Kiếm vực thẳm",
    "Eclipse Greatsword": "Đại kiếm nhật thực",
}

GEMS_VI = {
    "Quartz": "Thạch anh", "Amethyst": "Thạch anh tím", "Topaz": "Hoàng ngọc", "Peridot": "Ngọc lục bảo nhạt",
    "Garnet": "Ngọc hồng lựu", "Sapphire": "Ngọc bích", "Emerald": "Ngọc lục bảo", "Ruby": "Hồng ngọc",
    "Opal": "Ngọc mắt mèo", "Onyx": "Mã não đen", "Starstone": "Đá sao", "Dragon Eye": "Mắt rồng",
}

# The interface skin, by sprite name under ui/ (a "_pressed" twin is named after it).
UI = {
    "bars/boss_fill": pair("Boss bar fill", "Thanh máu trùm"),
    "bars/boss_frame": pair("Boss bar frame", "Khung thanh máu trùm"),
    "bars/exp_fill": pair("Experience bar fill", "Thanh kinh nghiệm"),
    "bars/frame": pair("Bar frame", "Khung thanh"),
    "bars/frame_thin": pair("Thin bar frame", "Khung thanh mảnh"),
    "bars/gold_fill": pair("Gold bar fill", "Thanh vàng"),
    "bars/hp_fill": pair("Health bar fill", "Thanh máu"),
    "bars/mp_fill": pair("Mana bar fill", "Thanh mana"),
    "ads/countdown_ring": pair("Video countdown ring", "Vòng đếm ngược video"),
    "ads/poster": pair("Advert poster", "Áp phích quảng cáo"),
    "buttons/arrow_down": pair("Down arrow button", "Nút mũi tên xuống"),
    "buttons/arrow_left": pair("Left arrow button", "Nút mũi tên trái"),
    "buttons/arrow_right": pair("Right arrow button", "Nút mũi tên phải"),
    "buttons/arrow_up": pair("Up arrow button", "Nút mũi tên lên"),
    "buttons/back": pair("Back button", "Nút quay lại"),
    "buttons/btn_gold": pair("Gold button", "Nút vàng"),
    "buttons/btn_green": pair("Green button", "Nút xanh lá"),
    "buttons/btn_grey": pair("Grey button", "Nút xám"),
    "buttons/btn_red": pair("Red button", "Nút đỏ"),
    "buttons/btn_violet": pair("Violet button", "Nút tím"),
    "buttons/buy": pair("Buy button", "Nút mua"),
    "buttons/close": pair("Close button", "Nút đóng"),
    "buttons/exit": pair("Exit button", "Nút thoát"),
    "buttons/home": pair("Home button", "Nút trang chủ"),
    "buttons/info": pair("Info button", "Nút thông tin"),
    "buttons/music": pair("Music button", "Nút nhạc"),
    "buttons/next": pair("Next button", "Nút tiếp"),
    "buttons/pause": pair("Pause button", "Nút tạm dừng"),
    "buttons/play": pair("Play button", "Nút chơi"),
    "buttons/plus": pair("Plus button", "Nút cộng"),
    "buttons/replay": pair("Replay button", "Nút chơi lại"),
    "buttons/settings": pair("Settings button", "Nút cài đặt"),
    "buttons/sound": pair("Sound button", "Nút âm thanh"),
    "buttons/video": pair("Video button", "Nút xem video"),
    "dialogs/coins_pile": pair("Pile of coins", "Đống tiền vàng"),
    "focus/frame": pair("Key focus frame", "Khung chọn bằng phím"),
    "dialogs/gift_chest": pair("Gift chest", "Rương quà"),
    "dialogs/levelup": pair("Level-up banner", "Băng rôn lên cấp"),
    "dialogs/revive": pair("Revival emblem", "Huy hiệu hồi sinh"),
    "dialogs/title_lose": pair("Defeat title", "Tiêu đề thua"),
    "dialogs/title_plain": pair("Plain title", "Tiêu đề trơn"),
    "dialogs/title_win": pair("Victory title", "Tiêu đề thắng"),
    "home/btn_gift": pair("Gift button", "Nút quà tặng"),
    "home/btn_inventory": pair("Inventory button", "Nút hành trang"),
    "home/btn_play": pair("Home play button", "Nút chơi trang chủ"),
    "home/btn_skill": pair("Skills button", "Nút kỹ năng"),
    "home/btn_upgrade": pair("Upgrade button", "Nút nâng cấp"),
    "home/btn_weapon": pair("Weapons button", "Nút vũ khí"),
    "home/chain": pair("Hanging chain", "Dây xích treo"),
    "home/plaque": pair("Name plaque", "Bảng tên"),
    "hud/attack_button": pair("Attack button", "Nút tấn công"),
    "hud/boss_skull": pair("Boss skull", "Đầu lâu trùm"),
    "hud/continue": pair("Onward arrow", "Mũi tên đi tiếp"),
    "hud/cooldown": pair("Cooldown shade", "Lớp hồi chiêu"),
    "hud/diamond_slot": pair("Diamond slot", "Ô kim cương"),
    "hud/joystick_base": pair("Joystick base", "Đế cần điều khiển"),
    "hud/key_cap": pair("Key cap", "Phím bấm"),
    "hud/joystick_knob": pair("Joystick knob", "Núm cần điều khiển"),
    "hud/jump_button": pair("Jump button", "Nút nhảy"),
    "hud/jump_spartan": pair("Spartan jump icon", "Biểu tượng nhảy Spartan"),
    "hud/jump_warrior": pair("Warrior jump icon", "Biểu tượng nhảy Warrior"),
    "hud/level_badge": pair("Level badge", "Huy hiệu cấp"),
    "hud/portrait_frame": pair("Portrait frame", "Khung chân dung"),
    "hud/skill_button": pair("Skill button", "Nút kỹ năng"),
    "hud/skill_lock": pair("Skill lock", "Khóa kỹ năng"),
    "hud/status_panel": pair("Status panel", "Bảng trạng thái"),
    "icons/check": pair("Check mark", "Dấu tích"),
    "icons/coin": pair("Coin", "Đồng xu"),
    "icons/exp": pair("Experience", "Kinh nghiệm"),
    "icons/lock": pair("Lock", "Ổ khóa"),
    "icons/lock_small": pair("Small lock", "Ổ khóa nhỏ"),
    "icons/stat_attack": pair("Attack stat", "Chỉ số tấn công"),
    "icons/stat_defence": pair("Defence stat", "Chỉ số phòng thủ"),
    "icons/stat_health": pair("Health stat", "Chỉ số máu"),
    "icons/stat_mana": pair("Mana stat", "Chỉ số mana"),
    "icons/target": pair("Target", "Mục tiêu"),
    "inventory/cell": pair("Inventory cell", "Ô hành trang"),
    "inventory/cell_locked": pair("Locked inventory cell", "Ô hành trang bị khóa"),
    "inventory/equipped": pair("Equipped mark", "Dấu đang trang bị"),
    "levelselect/dot_off": pair("Page dot", "Chấm trang"),
    "levelselect/dot_on": pair("Current page dot", "Chấm trang hiện tại"),
    "levelselect/line": pair("Level path", "Đường nối màn"),
    "levelselect/node_locked": pair("Locked level", "Màn bị khóa"),
    "levelselect/node_open": pair("Open level", "Màn đã mở"),
    "levelselect/node_won": pair("Won level", "Màn đã thắng"),
    "levelselect/overlay_spartan": pair("Spartan map overlay", "Lớp phủ bản đồ Spartan"),
    "levelselect/overlay_warrior": pair("Warrior map overlay", "Lớp phủ bản đồ Warrior"),
    "levelselect/ring": pair("Level ring", "Vòng màn chơi"),
    "panels/dark": pair("Dark well", "Ô tối"),
    "panels/dialog_large": pair("Large dialog", "Hộp thoại lớn"),
    "panels/dialog_medium": pair("Medium dialog", "Hộp thoại vừa"),
    "panels/dialog_small": pair("Small dialog", "Hộp thoại nhỏ"),
    "panels/dim": pair("Dimmer", "Lớp làm tối"),
    "panels/header": pair("Header", "Thanh tiêu đề"),
    "panels/inner": pair("Inner panel", "Bảng trong"),
    "panels/lock_overlay": pair("Lock overlay", "Lớp phủ khóa"),
    "panels/panel": pair("Panel", "Bảng"),
    "panels/panel_inset": pair("Inset panel", "Bảng chìm"),
    "panels/ribbon": pair("Ribbon", "Dải băng"),
    "panels/ribbon_blue": pair("Blue ribbon", "Dải băng xanh"),
    "panels/slot": pair("Slot", "Ô"),
    "panels/toast": pair("Notice pill", "Khung thông báo"),
    "panels/white": pair("White panel", "Bảng trắng"),
    "portraits/spartan": pair("Spartan portrait", "Chân dung Spartan"),
    "portraits/warrior": pair("Warrior portrait", "Chân dung Warrior"),
    "screens/app_icon": pair("Game icon", "Biểu tượng trò chơi"),
    "screens/aura_spartan": pair("Spartan aura", "Hào quang Spartan"),
    "screens/aura_warrior": pair("Warrior aura", "Hào quang Warrior"),
    "screens/banner_spartan": pair("Spartan banner", "Cờ Spartan"),
    "screens/banner_warrior": pair("Warrior banner", "Cờ Warrior"),
    "screens/hero_card": pair("Hero card", "Thẻ anh hùng"),
    "screens/hero_card_selected": pair("Chosen hero card", "Thẻ anh hùng đã chọn"),
    "screens/home_spartan": pair("Spartan home backdrop", "Nền trang chủ Spartan"),
    "screens/home_warrior": pair("Warrior home backdrop", "Nền trang chủ Warrior"),
    "screens/loading": pair("Loading screen", "Màn hình tải"),
    "screens/loading_spinner": pair("Loading spinner", "Vòng xoay tải"),
    "screens/logo": pair("Logo", "Biểu trưng"),
    "screens/pedestal": pair("Pedestal", "Bệ đứng"),
    "screens/title_bg": pair("Title backdrop", "Nền màn hình chính"),
    "shop/badge": pair("Shop badge", "Huy hiệu cửa hàng"),
    "shop/cell": pair("Shop cell", "Ô cửa hàng"),
    "shop/equipped": pair("Shop equipped mark", "Dấu trang bị cửa hàng"),
    "shop/plates": pair("Shop badge plates", "Bảng huy hiệu cửa hàng"),
    "skilltree/connector_off": pair("Skill link", "Nối kỹ năng"),
    "skilltree/connector_on": pair("Lit skill link", "Nối kỹ năng sáng"),
    "skilltree/pip_off": pair("Skill pip", "Chấm kỹ năng"),
    "skilltree/pip_on": pair("Lit skill pip", "Chấm kỹ năng sáng"),
    "skilltree/select_frame": pair("Skill selection frame", "Khung chọn kỹ năng"),
    "skilltree/slot": pair("Skill slot", "Ô kỹ năng"),
    "slider/fill": pair("Slider fill", "Thanh trượt đầy"),
    "slider/handle": pair("Slider handle", "Núm thanh trượt"),
    "slider/track": pair("Slider track", "Rãnh thanh trượt"),
    "stars/star_empty": pair("Empty star", "Sao trống"),
    "stars/star_full": pair("Star", "Ngôi sao"),
    "stars/star_small_empty": pair("Small empty star", "Sao nhỏ trống"),
    "stars/star_small_full": pair("Small star", "Sao nhỏ"),
    "tabs/craft_off": pair("Crafting tab", "Thẻ chế tạo"),
    "tabs/craft_on": pair("Open crafting tab", "Thẻ chế tạo đang mở"),
    "tabs/hero_off": pair("Hero tab", "Thẻ anh hùng"),
    "tabs/hero_on": pair("Open hero tab", "Thẻ anh hùng đang mở"),
    "tabs/ring_off": pair("Ring tab", "Thẻ nhẫn"),
    "tabs/ring_on": pair("Open ring tab", "Thẻ nhẫn đang mở"),
    "upgrade/row": pair("Upgrade row", "Hàng nâng cấp"),
}
for k in range(1, 6):
    UI[f"frames/weapon_level_{k}"] = pair(f"Weapon level {k} frame", f"Khung vũ khí cấp {k}")
    for hero, shown in (("spartan", "Spartan"), ("warrior", "Warrior")):
        UI[f"levelselect/page{k}_{hero}"] = pair(f"Level map {k} ({shown})", f"Bản đồ màn {k} ({shown})")

STYLES = {  # map style n: folder, English, Vietnamese
    1: ("forest", "Forest", "Rừng"), 2: ("desert", "Desert", "Sa mạc"), 3: ("frozen", "Frozen", "Băng giá"),
    4: ("volcano", "Volcano", "Núi lửa"), 5: ("shadow", "Shadow", "Bóng tối"),
}
SCENERY = {
    "arch": pair("Arch", "Cổng vòm"), "cactus": pair("Cactus", "Xương rồng"), "column": pair("Column", "Cột đá"),
    "column_broken": pair("Broken column", "Cột gãy"), "ground": pair("Ground", "Mặt đất"),
    "ground_fill": pair("Deep ground", "Lòng đất"), "platform": pair("Platform", "Bệ nổi"),
    "platform_small": pair("Small platform", "Bệ nổi nhỏ"), "rock": pair("Rock", "Tảng đá"),
    "torch": pair("Torch", "Ngọn đuốc"), "urn": pair("Urn", "Bình gốm"), "wall": pair("Cliff wall", "Vách đá"),
    "bush": pair("Bush", "Bụi cây"), "flowers": pair("Flowers", "Hoa"), "mushrooms": pair("Mushrooms", "Nấm"),
    "pine": pair("Pine", "Cây thông"), "tree": pair("Tree", "Cây"), "banner": pair("Banner", "Cờ hiệu"),
    "crystal": pair("Crystal", "Pha lê"), "snow_bush": pair("Snowy bush", "Bụi tuyết"),
    "dead_tree": pair("Dead tree", "Cây chết"), "skull_totem": pair("Skull totem", "Cột đầu lâu"),
    "anvil": pair("Anvil", "Đe rèn"), "brazier": pair("Brazier", "Lò than"), "chain_post": pair("Chain post", "Cột xích"),
}
COMMON = {
    "boss_banner": pair("Boss banner", "Cờ trùm"), "boss_sigil": pair("Boss sigil", "Ấn trùm"),
    "portal_frame": pair("Portal frame", "Khung cổng"), "portal_swirl": pair("Portal swirl", "Xoáy cổng dịch chuyển"),
}


def art_names():
    names = {}
    for k, v in EFFECTS.items():
        names["effects/" + k] = v
    for k, v in LOOT.items():
        names["loot/" + k] = v
    for k, v in UI.items():
        names["ui/" + k] = v
        names["ui/" + k + "_pressed"] = pair(v["en"] + " (pressed)", v["vi"] + " (đang nhấn)")
    for n, (folder, en, vi) in STYLES.items():
        for k, v in SCENERY.items():
            names[f"maps/{folder}/{k}"] = pair(f"{v['en']} ({en})", f"{v['vi']} ({vi})")
        for hero, shown in (("spartan", "Spartan"), ("warrior", "Warrior")):
            for layer, len_, lvi in (("far", "far", "xa"), ("near", "near", "gần")):
                names[f"maps/bg/map{n}_{hero}_{layer}"] = pair(f"{en} backdrop, {len_} ({shown})",
                                                               f"Nền {vi.lower()}, lớp {lvi} ({shown})")
    for k, v in COMMON.items():
        names["maps/common/" + k] = v

    content = os.path.join(ASSETS, 'content')
    skills = json.load(open(os.path.join(content, 'skills.json'), encoding='utf-8'))
    for hero in skills["SLNhanVat"]:
        for s in hero["slSKill"]:
            names[s["icon"]] = pair(s["descriable"].split(":")[0], s["descriableVNI"].split(":")[0])
    weapons = json.load(open(os.path.join(content, 'weapons.json'), encoding='utf-8'))
    for hero in weapons["slNhanVat"]:
        for w in next(iter(hero.values())):
            names[w["icon"]] = pair(w["nameWP"], WEAPONS_VI[w["nameWP"]])
    gems = json.load(open(os.path.join(content, 'diamonds.json'), encoding='utf-8'))
    for d in gems["slDiamond"]:
        names[d["icon"]] = pair(d["name"], GEMS_VI[d["name"]])
    return names


def main():
    # Only art that exists is named, so a sprite removed from the tree drops out.
    art = os.path.join(ASSETS, 'art')
    present = set()
    for root, _, files in os.walk(art):
        for f in files:
            if f.endswith('.svg'):
                present.add(os.path.relpath(os.path.join(root, f[:-4]), art).replace(os.sep, '/'))
    sprites = {k: v for k, v in sorted(art_names().items()) if k in present}
    table = {"groups": GROUPS, "characters": CHARACTERS, "animations": ANIMATIONS,
             "sprites": sprites}
    out = os.path.join(ASSETS, 'content', 'gallery_names.json')
    with open(out, 'w', encoding='utf-8') as fh:
        fh.write('{\n' + ',\n'.join(
            f'  {json.dumps(section)}: {{\n' + ',\n'.join(
                f'    {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}' for k, v in entries.items())
            + '\n  }' for section, entries in table.items()) + '\n}\n')
    missing = sorted(p for p in present if not p.startswith('characters/') and p not in sprites
                     and p.split('/')[0] in ('effects', 'icons', 'loot', 'ui', 'maps'))
    print(len(sprites), 'sprites named;', 'unnamed:', missing or 'none')


if __name__ == '__main__':
    main()
