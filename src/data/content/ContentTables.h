#pragma once
// The four read-only content tables (levels, skills, weapons, diamonds) as plain records.
// A record's index in its array is its identity: level L, hero h, skill s, weapon w, diamond d.
// Object templates and sprites are held by name; the engine resolves them when it spawns or draws.
// Field names are the game's own and match the keys of the JSON files under assets/content/.

#include <string>
#include <vector>

namespace gb::content {

// ---- Level table (assets/content/levels.json) ----

struct Wave {
    int totalAmountMonster = 0;       // monsters spawned in the wave in total
    int MonsterMaxaTime = 0;          // below this many alive, a kill spawns the next one at once
    std::vector<std::string> monster; // monster templates; each spawn picks one at random
};

struct Level {
    int totalTarget = 0;            // target shown on the play dialog; the gold shown is totalTarget * 5
    std::vector<Wave> waves;        // the battle plays waves 0, 1 and 2
    bool checkBoss = false;         // a boss follows wave 2
    std::string Boss;               // boss template, used when checkBoss is set
    std::string mapSpartan;         // map template for hero 0
    std::string mapWarrior;         // map template for hero 1
    int idMap = 0;                  // background pair of the battle (map style 0-4)
    std::vector<int> idDiamondDrop; // diamond kinds that can drop; the battle uses the first four
};

struct DataLevel {
    std::vector<Level> data;
};

// ---- Skill table (assets/content/skills.json) ----

enum class LoaiSkill : int { biDong = 0, chuDong = 1 }; // passive, active

struct AmountSkill {
    int idSkill = 0;
    int coinUnlock = 0;        // gold to buy
    int coinIncrease = 0;      // gold per current level to raise by one level
    std::string descriable;    // English; "&" percent, "#" damage, "*" time at the row's level
    std::string descriableVNI; // Vietnamese, same placeholders
    LoaiSkill loaiSkill = LoaiSkill::biDong;
    std::string icon;    // sprite
    int percent = 0;     // base percentage; +3 per skill level
    int damage = 0;      // base extra damage of an active skill; +10 per skill level
    int time = 0;        // base cooldown in seconds of an active skill; -1 per skill level
    int levelUnlock = 0; // hero level needed to buy
};

struct DataSkill {
    struct NhanVat {
        std::vector<AmountSkill> slSKill; // index = skill index 0-14
    };
    std::vector<NhanVat> SLNhanVat; // index = hero h
};

// ---- Weapon table (assets/content/weapons.json) ----

// Bonus arrays are indexed by weapon level k: the battle reads [k], the shop [0] and the
// inventory [k - 1]. A weapon carries either a defence or a mana bonus.
struct DetailWeapon {
    int id = 0;
    int levelUnlock = 0; // hero level needed to buy
    std::vector<int> str;
    std::vector<int> hp;
    std::vector<int> def;
    std::vector<int> mana;
    int price = 0;
    std::string icon; // sprite
    std::string nameWP;
};

struct DataWeapon {
    struct NhanVat {
        std::vector<DetailWeapon> slVuKhi; // index = weapon w
    };
    std::vector<NhanVat> slNhanVat;            // index = hero h
    std::vector<std::string> colorLevelWeapon; // level frame sprite; a level-k weapon uses [k - 1]
};

// ---- Diamond table (assets/content/diamonds.json) ----

struct Diamond {
    std::string name;
    std::string icon; // sprite
};

// Four materials: diamond kind idNguyenLieu[m], slNguyenLieu[m] of them.
struct CraftDiamond {
    std::vector<int> idNguyenLieu;
    std::vector<int> slNguyenLieu;
};

struct DataDiamond {
    std::vector<Diamond> slDiamond;          // index = diamond d
    std::vector<CraftDiamond> UpgradeWeapon; // [k] upgrades a weapon of level k to k + 1
};

// ---- All of it ----

struct ContentTables {
    DataLevel dataLevel;
    DataSkill dataSkill;
    DataWeapon dataWeapon;
    DataDiamond dataDiamond;

    // Which files were read without an error. The shape checks skip a table that was not,
    // so one broken field is reported once rather than echoed by every rule behind it.
    struct ReadOk {
        bool levels = false;
        bool skills = false;
        bool weapons = false;
        bool diamonds = false;
    } readOk;
};

} // namespace gb::content
