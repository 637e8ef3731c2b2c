#include "data/content/ContentLoader.h"

#include "data/content/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace gb::content {

namespace {

using Json = nlohmann::json;

// Line and column (both from 1) of the byte at 0-based `offset`.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return {line, offset - lineStart + 1};
}

// The parser's own explanation without its "[json.exception...] parse error at line L, column C: "
// prefix, since we say where ourselves.
std::string parserDetail(std::string_view what) {
    const auto column = what.find("column ");
    const auto colon = column == std::string_view::npos ? what.find(": ") : what.find(": ", column);
    if (colon == std::string_view::npos) return std::string(what);
    return std::string(what.substr(colon + 2));
}

std::optional<Json> parseFile(const std::filesystem::path& assetsRoot, std::string_view relative,
                              JsonReader& reader) {
    const std::filesystem::path path = assetsRoot / relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reader.error("", "cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        Json document = Json::parse(text);
        if (!reader.expectObject(document, "")) return std::nullopt;
        return document;
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 and points at the character that could not be read.
        const auto [line, column] = lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1);
        reader.error("", "malformed JSON at line " + std::to_string(line) + ", column " +
                             std::to_string(column) + ": " + parserDetail(e.what()));
    } catch (const Json::exception& e) {
        reader.error("", std::string("malformed JSON: ") + e.what());
    }
    return std::nullopt;
}

// ---- levels.json ----

void readWave(JsonReader& r, const Json& j, const std::string& at, Wave& wave) {
    r.read(j, "totalAmountMonster", at, wave.totalAmountMonster);
    r.read(j, "MonsterMaxaTime", at, wave.MonsterMaxaTime);
    r.read(j, "monster", at, wave.monster);
}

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
    if (*kind == "biDong")
        out = LoaiSkill::biDong;
    else if (*kind == "chuDong")
        out = LoaiSkill::chuDong;
    else
        r.error(at + "/loaiSkill", "expected \"biDong\" or \"chuDong\", found " + kind->dump());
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
    r.read(root, "colorLevelWeapon", "", table.colorLevelWeapon);
}

// ---- diamonds.json ----

void readDiamonds(JsonReader& r, const Json& root, DataDiamond& table) {
    r.readList(root, "slDiamond", "", table.slDiamond, [&r](const Json& j, const std::string& p, Diamond& d) {
        r.read(j, "name", p, d.name);
        r.read(j, "icon", p, d.icon);
    });
    r.readList(root, "UpgradeWeapon", "", table.UpgradeWeapon,
               [&r](const Json& j, const std::string& p, CraftDiamond& recipe) {
                   r.read(j, "idNguyenLieu", p, recipe.idNguyenLieu);
                   r.read(j, "slNguyenLieu", p, recipe.slNguyenLieu);
               });
}

template <class Table, class Read>
bool loadTable(const std::filesystem::path& assetsRoot, std::string_view file, Table& table,
               std::vector<ContentProblem>& problems, Read read) {
    JsonReader reader(std::string(file), problems);
    if (const auto document = parseFile(assetsRoot, file, reader)) read(reader, *document, table);
    return reader.clean();
}

} // namespace

ContentTables loadContent(const std::filesystem::path& assetsRoot, std::vector<ContentProblem>& problems) {
    ContentTables tables;
    tables.readOk.levels = loadTable(assetsRoot, kLevelsFile, tables.dataLevel, problems, readLevels);
    tables.readOk.skills = loadTable(assetsRoot, kSkillsFile, tables.dataSkill, problems, readSkills);
    tables.readOk.weapons = loadTable(assetsRoot, kWeaponsFile, tables.dataWeapon, problems, readWeapons);
    tables.readOk.diamonds = loadTable(assetsRoot, kDiamondsFile, tables.dataDiamond, problems, readDiamonds);
    return tables;
}

} // namespace gb::content
