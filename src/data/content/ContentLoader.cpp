/*
 * Turns the four JSON content files into the records of ContentTables. Both entry points parse a
 * document and hand it to readTable, which picks the table, its flag and its reader by file name.
 * readInto then empties the table, runs the reader and sets the flag. The readers go down through
 * the nested lists, passing along the path of the current element so that a problem can be
 * reported at its exact place. Errors don't stop the load: they collect in the caller's vector and
 * show in the readOk flags.
 */
#include "data/content/ContentLoader.h"

#include "platform/core/JsonReader.h"

#include <optional>

namespace gb::content {

namespace {

using Json = nlohmann::json;

// ---- levels.json ----

void readWave(JsonReader& r, const Json& j, const std::string& at, Wave& wave) {
    r.read(j, "totalAmountMonster", at, wave.totalAmountMonster);
    r.read(j, "MonsterMaxaTime", at, wave.MonsterMaxaTime);
    r.read(j, "monster", at, wave.monster);
}

// Boss and checkBoss are read independently, so the Boss key is expected even in a level without a
// boss. Whether the name is usable is left to the shape check.
void readLevel(JsonReader& r, const Json& j, const std::string& at, Level& level) {
    r.read(j, "totalTarget", at, level.totalTarget);
    r.readList(j, "waves", at, level.waves,
               [&r](const Json& w, const std::string& p, Wave& wave) { readWave(r, w, p, wave); });
    r.read(j, "checkBoss", at, level.checkBoss);
    r.read(j, "Boss", at, level.Boss);
    r.read(j, "mapSpartan", at, level.mapSpartan);
    r.read(j, "mapWarrior", at, level.mapWarrior);
    r.read(j, "idMap", at, level.idMap);
    r.read(j, "idDiamondDrop", at, level.idDiamondDrop);
}

void readLevels(JsonReader& r, const Json& root, DataLevel& table) {
    r.readList(root, "data", "", table.data,
               [&r](const Json& j, const std::string& p, Level& level) { readLevel(r, j, p, level); });
}

// ---- skills.json ----

void readKind(JsonReader& r, const Json& j, const std::string& at, LoaiSkill& out) {
    const Json* kind = r.member(j, "loaiSkill", at);
    if (!kind) return;
    if (*kind == "biDong") {
        out = LoaiSkill::biDong;
    } else if (*kind == "chuDong") {
        out = LoaiSkill::chuDong;
    } else {
        r.error(at + "/loaiSkill", "expected \"biDong\" or \"chuDong\", found " + kind->dump());
    }
}

void readSkill(JsonReader& r, const Json& j, const std::string& at, AmountSkill& skill) {
    r.read(j, "idSkill", at, skill.idSkill);
    r.read(j, "coinUnlock", at, skill.coinUnlock);
    r.read(j, "coinIncrease", at, skill.coinIncrease);
    r.read(j, "descriable", at, skill.descriable);
    r.read(j, "descriableVNI", at, skill.descriableVNI);
    readKind(r, j, at, skill.loaiSkill);
    r.read(j, "icon", at, skill.icon);
    r.read(j, "percent", at, skill.percent);
    r.read(j, "damage", at, skill.damage);
    r.read(j, "time", at, skill.time);
    r.read(j, "levelUnlock", at, skill.levelUnlock);
}

// Two lists are nested here: the outer one gives a record per hero, the inner one a record per
// skill. The position in each list becomes the hero or skill index, so the order in the file
// matters.
void readSkills(JsonReader& r, const Json& root, DataSkill& table) {
    r.readList(root, "SLNhanVat", "", table.SLNhanVat,
               [&r](const Json& j, const std::string& p, DataSkill::NhanVat& hero) {
                   r.readList(j, "slSKill", p, hero.slSKill,
                              [&r](const Json& s, const std::string& sp, AmountSkill& skill) {
                                  readSkill(r, s, sp, skill);
                              });
               });
}

// ---- weapons.json ----

void readWeapon(JsonReader& r, const Json& j, const std::string& at, DetailWeapon& weapon) {
    r.read(j, "id", at, weapon.id);
    r.read(j, "levelUnlock", at, weapon.levelUnlock);
    r.read(j, "str", at, weapon.str);
    r.read(j, "hp", at, weapon.hp);
    r.read(j, "def", at, weapon.def);
    r.read(j, "mana", at, weapon.mana);
    r.read(j, "price", at, weapon.price);
    r.read(j, "icon", at, weapon.icon);
    r.read(j, "nameWP", at, weapon.nameWP);
}

void readWeapons(JsonReader& r, const Json& root, DataWeapon& table) {
    r.readList(root, "slNhanVat", "", table.slNhanVat,
               [&r](const Json& j, const std::string& p, DataWeapon::NhanVat& hero) {
                   r.readList(j, "slVuKhi", p, hero.slVuKhi,
                              [&r](const Json& w, const std::string& wp, DetailWeapon& weapon) {
                                  readWeapon(r, w, wp, weapon);
                              });
               });
    // The level frames sit at the root of the file, beside the hero list, because the heroes share
    // them.
    r.read(root, "colorLevelWeapon", "", table.colorLevelWeapon);
}

// ---- diamonds.json ----

void readDiamonds(JsonReader& r, const Json& root, DataDiamond& table) {
    r.readList(root, "slDiamond", "", table.slDiamond, [&r](const Json& j, const std::string& p, Diamond& d) {
        r.read(j, "name", p, d.name);
        r.read(j, "icon", p, d.icon);
    });
    // The position in the list is the weapon level the recipe upgrades from. The two arrays of a
    // recipe belong together by index: idNguyenLieu {2, 5} with slNguyenLieu {3, 1} asks for three
    // of kind 2 and one of kind 5.
    r.readList(root, "UpgradeWeapon", "", table.UpgradeWeapon,
               [&r](const Json& j, const std::string& p, CraftDiamond& recipe) {
                   r.read(j, "idNguyenLieu", p, recipe.idNguyenLieu);
                   r.read(j, "slNguyenLieu", p, recipe.slNguyenLieu);
               });
}

// The part shared by the four tables. The reader function is a parameter, so emptying the table,
// checking the root and setting the flag happen the same way for each.
template <class Table, class Read>
void readInto(JsonReader& r, const std::optional<Json>& document, Table& table, bool& ok, Read read) {
    // Starts from an empty table, since the list readers append; without this a second load would
    // add its records behind the old ones. It also means that a document that failed to parse
    // leaves an empty table, not the former one.
    table = {};
    if (document && r.expectObject(*document, "")) read(r, *document, table);
    // Both parts are needed: without a document the reader has read nothing, so its own count of
    // errors says nothing about the file.
    ok = document && r.clean();
}

// Reads one parsed file into its table; the table's readOk flag says whether it went cleanly.
void readTable(std::string_view file, const std::optional<Json>& document, ContentTables& tables,
               std::vector<LoadProblem>& problems) {
    // Each file gets a new reader, so errors in one file don't turn off the flag of another,
    // though they share the problems vector.
    JsonReader r(std::string(file), problems);
    auto& ok = tables.readOk;
    if (file == kLevelsFile) {
        readInto(r, document, tables.dataLevel, ok.levels, readLevels);
    } else if (file == kSkillsFile) {
        readInto(r, document, tables.dataSkill, ok.skills, readSkills);
    } else if (file == kWeaponsFile) {
        readInto(r, document, tables.dataWeapon, ok.weapons, readWeapons);
    } else if (file == kDiamondsFile) {
        readInto(r, document, tables.dataDiamond, ok.diamonds, readDiamonds);
    } else {
        // An unknown name is reported and leaves the tables and flags as they were.
        r.error("", "is not one of the content tables");
    }
}

} // namespace

ContentTables loadContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems) {
    ContentTables tables;
    // The full path is used to open the file and the short name to report it. A failed file
    // doesn't end the loop, so one run reports the problems of all four.
    for (std::string_view file : kContentFiles)
        readTable(file, readJsonFile(assetsRoot / file, file, problems), tables, problems);
    return tables;
}

// Goes through the same path as a load from disk but touches only the table and flag of the named
// file; the other three keep their content.
void loadContentTable(std::string_view file, std::string_view text, ContentTables& tables,
                      std::vector<LoadProblem>& problems) {
    readTable(file, parseJson(text, file, problems), tables, problems);
}

} // namespace gb::content
