/*
 * Checks that loaded tables have the sizes, index ranges and asset names the game relies on.
 * checkContentShape starts one Checker for each cleanly read file and runs that table's rules
 * through it. The rules walk the records, build the JSON path as they go and call the Checker's
 * helpers, which append a problem when a rule is broken and carry on, so one run lists them all.
 * Nothing is changed or repaired. The level rules also look at the diamond table, to check the
 * drop kinds.
 */
#include "data/content/ShapeCheck.h"

#include "data/content/ContentLoader.h"
#include "data/content/SkillTree.h"

#include <string>

namespace gb::content {

namespace {

// The two overloads extend a path by a key or by an array position: at(at("/data", 3), "waves")
// gives "/data/3/waves".
std::string at(const std::string& base, std::string_view key) {
    return base + "/" + std::string(key);
}
std::string at(const std::string& base, std::size_t index) {
    return base + "/" + std::to_string(index);
}
std::string num(std::size_t n) {
    return std::to_string(n);
}

// Binds the rules to one file, so they need to pass only a path and a value. It keeps references
// to the lookup and the problem list, so both must outlive it.
class Checker {
public:
    Checker(std::string_view file, const AssetLookup& assets, std::vector<LoadProblem>& problems)
        : file_(file), assets_(assets), problems_(problems) {}

    void error(std::string path, std::string message) {
        problems_.push_back({file_, std::move(path), std::move(message), false});
    }

    // Accepts more entries than asked for; a rule with an upper limit adds its own test.
    void atLeast(const std::string& path, std::size_t size, std::size_t least, std::string_view what) {
        if (size < least)
            error(path, "needs at least " + num(least) + " " + std::string(what) + ", has " + num(size));
    }

    // Valid values run from 0 to count - 1. With a count of 5, the value 4 passes and 5 gives "5
    // is not a diamond kind (0 to 4)".
    void index(const std::string& path, int value, std::size_t count, std::string_view what) {
        // The sign is tested before the cast, because a negative int would become a huge unsigned
        // number.
        if (value >= 0 && static_cast<std::size_t>(value) < count) return;
        // Handled apart because count - 1 would wrap round to a huge number when the count is 0.
        if (count == 0) {
            error(path, std::to_string(value) + " is not a " + std::string(what) + " (there are none)");
        } else {
            error(path, std::to_string(value) + " is not a " + std::string(what) + " (0 to " +
                            num(count - 1) + ")");
        }
    }

    void templateName(const std::string& path, const std::string& name) {
        asset(path, name, "template", assets_.hasTemplate(name), assets_.missingTemplatesAreErrors());
    }
    void spriteName(const std::string& path, const std::string& name) {
        asset(path, name, "sprite", assets_.hasSprite(name), assets_.missingSpritesAreErrors());
    }

private:
    // An empty name is an error whatever the lookup answers. A name that isn't found is an error
    // or a warning as the lookup decides, separately for templates and sprites.
    void asset(const std::string& path, const std::string& name, std::string_view kind, bool found,
               bool missingIsError) {
        if (name.empty()) {
            error(path, "names no " + std::string(kind));
            return;
        }
        if (found) return;
        // The last member is the warning flag, hence the negation.
        problems_.push_back(
            {file_, path, "no " + std::string(kind) + " named \"" + name + "\"", !missingIsError});
    }

    std::string file_;
    const AssetLookup& assets_;
    std::vector<LoadProblem>& problems_;
};

void checkLevels(const DataLevel& table, const ContentTables& tables, Checker& c) {
    // If the diamond file had an error, its list may be short or empty, and correct drop kinds
    // would be reported as out of range. Only the range check is skipped then; the number of drop
    // slots is still checked.
    const bool diamondsKnown = tables.readOk.diamonds;
    const std::size_t diamondCount = tables.dataDiamond.slDiamond.size();
    c.atLeast("/data", table.data.size(), 1, "level");
    for (std::size_t l = 0; l < table.data.size(); ++l) {
        const Level& level = table.data[l];
        const std::string lp = at("/data", l);

        c.atLeast(at(lp, "waves"), level.waves.size(), kWavesPerLevel, "waves");
        // Goes through every wave present, including those past the required number, so a broken
        // spare wave is reported too.
        for (std::size_t w = 0; w < level.waves.size(); ++w) {
            const Wave& wave = level.waves[w];
            const std::string wp = at(at(lp, "waves"), w);
            if (wave.totalAmountMonster < 1) {
                c.error(at(wp, "totalAmountMonster"),
                        "must be at least 1, is " + std::to_string(wave.totalAmountMonster));
            }
            if (wave.MonsterMaxaTime < 1) {
                c.error(at(wp, "MonsterMaxaTime"),
                        "must be at least 1, is " + std::to_string(wave.MonsterMaxaTime));
            }
            // A spawn picks one of these templates at random, so an empty list would leave nothing
            // to pick from.
            c.atLeast(at(wp, "monster"), wave.monster.size(), 1, "monster template");
            for (std::size_t m = 0; m < wave.monster.size(); ++m)
                c.templateName(at(at(wp, "monster"), m), wave.monster[m]);
        }

        // The name matters only when a boss follows, so an empty Boss is fine in other levels.
        // With checkBoss set, an empty name is reported as an error.
        if (level.checkBoss) c.templateName(at(lp, "Boss"), level.Boss);
        c.templateName(at(lp, "mapSpartan"), level.mapSpartan);
        c.templateName(at(lp, "mapWarrior"), level.mapWarrior);
        c.index(at(lp, "idMap"), level.idMap, kMapStyles, "map style");

        c.atLeast(at(lp, "idDiamondDrop"), level.idDiamondDrop.size(), kDropSlots, "diamond kinds");
        if (diamondsKnown) {
            for (std::size_t d = 0; d < level.idDiamondDrop.size(); ++d)
                c.index(at(at(lp, "idDiamondDrop"), d), level.idDiamondDrop[d], diamondCount, "diamond kind");
        }
    }
}

// A passive skill's text shows its percent; an active skill's its damage and cooldown.
void checkPlaceholders(const std::string& path, const std::string& text, LoaiSkill kind, Checker& c) {
    // Each mark is reported at most once per text, however often it occurs. A text without marks
    // passes, since showing the numbers isn't required.
    for (const char mark : {'&', '#', '*'}) {
        if (text.find(mark) == std::string::npos) continue;
        // For a passive skill only '&' has a value; for an active one '#' and '*' do. So "deals #
        // damage" passes for an active skill and is an error for a passive one.
        const bool used = kind == LoaiSkill::biDong ? mark == '&' : mark != '&';
        if (!used) {
            c.error(path, std::string("\"") + mark + "\" has no value in the text of " +
                              (kind == LoaiSkill::biDong ? "a passive" : "an active") + " skill");
        }
    }
}

void checkSkills(const DataSkill& table, Checker& c) {
    c.atLeast("/SLNhanVat", table.SLNhanVat.size(), kHeroCount, "heroes");
    for (std::size_t h = 0; h < table.SLNhanVat.size(); ++h) {
        const std::string hp = at(at("/SLNhanVat", h), "slSKill");
        const auto& skills = table.SLNhanVat[h].slSKill;
        c.atLeast(hp, skills.size(), kSkillsPerHero, "skills");
        for (std::size_t s = 0; s < skills.size(); ++s) {
            const AmountSkill& skill = skills[s];
            const std::string sp = at(hp, s);
            c.spriteName(at(sp, "icon"), skill.icon);
            // Both languages are checked against the same kind, so a mark that is wrong in only
            // one translation is reported under that field.
            checkPlaceholders(at(sp, "descriable"), skill.descriable, skill.loaiSkill, c);
            checkPlaceholders(at(sp, "descriableVNI"), skill.descriableVNI, skill.loaiSkill, c);
        }
    }
}

void checkWeapons(const DataWeapon& table, Checker& c) {
    // Bonus arrays are read at the weapon's level, 1 to the top level.
    constexpr std::size_t bonusEntries = kMaxWeaponLevel + 1;
    c.atLeast("/slNhanVat", table.slNhanVat.size(), kHeroCount, "heroes");
    for (std::size_t h = 0; h < table.slNhanVat.size(); ++h) {
        const std::string hp = at(at("/slNhanVat", h), "slVuKhi");
        const auto& weapons = table.slNhanVat[h].slVuKhi;
        // Weapon 0 is every hero's first weapon; the inventory has no room past fifteen.
        c.atLeast(hp, weapons.size(), 1, "weapon");
        if (weapons.size() > static_cast<std::size_t>(kMaxWeaponsPerHero)) {
            c.error(hp, "holds " + num(weapons.size()) + " weapons; the inventory lists at most " +
                            std::to_string(kMaxWeaponsPerHero));
        }
        for (std::size_t w = 0; w < weapons.size(); ++w) {
            const DetailWeapon& weapon = weapons[w];
            const std::string wp = at(hp, w);
            c.atLeast(at(wp, "str"), weapon.str.size(), bonusEntries, "entries");
            c.atLeast(at(wp, "hp"), weapon.hp.size(), bonusEntries, "entries");
            // Both def and mana must have full length, even though a weapon gives only one of the
            // two bonuses, because the arrays are indexed by level without regard to which one the
            // weapon carries.
            c.atLeast(at(wp, "def"), weapon.def.size(), bonusEntries, "entries");
            c.atLeast(at(wp, "mana"), weapon.mana.size(), bonusEntries, "entries");
            c.spriteName(at(wp, "icon"), weapon.icon);
        }
    }
    // No extra entry is needed here, unlike in the bonus arrays: a weapon of level k uses frame k
    // - 1, so the top level uses the last of kMaxWeaponLevel frames.
    c.atLeast("/colorLevelWeapon", table.colorLevelWeapon.size(), kMaxWeaponLevel, "level frames");
    for (std::size_t k = 0; k < table.colorLevelWeapon.size(); ++k)
        c.spriteName(at("/colorLevelWeapon", k), table.colorLevelWeapon[k]);
}

void checkDiamonds(const DataDiamond& table, Checker& c) {
    // Can be used without asking readOk, as this function runs only when the diamond file itself
    // was read without an error.
    const std::size_t kinds = table.slDiamond.size();
    for (std::size_t d = 0; d < kinds; ++d)
        c.spriteName(at(at("/slDiamond", d), "icon"), table.slDiamond[d].icon);

    // Entry k is the recipe for a weapon of level k. No weapon has level 0, so entry 0 is
    // never read; a weapon of the top level must find no recipe, or it would climb past it.
    const auto& recipes = table.UpgradeWeapon;
    // Together with the upper test below this demands exactly kMaxWeaponLevel entries. If the top
    // level were 5, there would be entries 0 to 4, and entry 4 would lead from level 4 to 5.
    c.atLeast("/UpgradeWeapon", recipes.size(), kMaxWeaponLevel,
              "entries (one per weapon level below the top)");
    if (recipes.size() > static_cast<std::size_t>(kMaxWeaponLevel)) {
        c.error("/UpgradeWeapon", "has a recipe for weapon level " + num(kMaxWeaponLevel) +
                                      ", the top level; it must hold exactly " + num(kMaxWeaponLevel) +
                                      " entries");
    }
    // Starts at 1 because entry 0 is never read, and stops before the top level because a recipe
    // there has already been reported as one too many. The first bound covers a list that is too
    // short.
    for (std::size_t k = 1; k < recipes.size() && k < static_cast<std::size_t>(kMaxWeaponLevel); ++k) {
        const CraftDiamond& recipe = recipes[k];
        const std::string rp = at("/UpgradeWeapon", k);
        // The two arrays are paired by index, so each must have exactly the set number of
        // materials; a longer one is as wrong as a shorter one.
        if (recipe.idNguyenLieu.size() != kRecipeMaterials) {
            c.error(at(rp, "idNguyenLieu"), "needs exactly " + num(kRecipeMaterials) + " materials, has " +
                                                num(recipe.idNguyenLieu.size()));
        }
        if (recipe.slNguyenLieu.size() != kRecipeMaterials) {
            c.error(at(rp, "slNguyenLieu"), "needs exactly " + num(kRecipeMaterials) + " counts, has " +
                                                num(recipe.slNguyenLieu.size()));
        }
        // The elements are checked even when the length is wrong, each loop using its own array's
        // size, so one run shows both kinds of mistake.
        for (std::size_t m = 0; m < recipe.idNguyenLieu.size(); ++m)
            c.index(at(at(rp, "idNguyenLieu"), m), recipe.idNguyenLieu[m], kinds, "diamond kind");
        for (std::size_t m = 0; m < recipe.slNguyenLieu.size(); ++m) {
            if (recipe.slNguyenLieu[m] < 1) {
                c.error(at(at(rp, "slNguyenLieu"), m),
                        "must be at least 1, is " + std::to_string(recipe.slNguyenLieu[m]));
            }
        }
    }
}

} // namespace

// Appends to problems without clearing it, so the findings follow those of the loader. A table
// whose readOk flag is false is passed over, and the other tables are still checked.
void checkContentShape(const ContentTables& tables, const AssetLookup& assets,
                       std::vector<LoadProblem>& problems) {
    if (tables.readOk.levels) {
        Checker c(kLevelsFile, assets, problems);
        checkLevels(tables.dataLevel, tables, c);
    }
    if (tables.readOk.skills) {
        Checker c(kSkillsFile, assets, problems);
        checkSkills(tables.dataSkill, c);
    }
    if (tables.readOk.weapons) {
        Checker c(kWeaponsFile, assets, problems);
        checkWeapons(tables.dataWeapon, c);
    }
    if (tables.readOk.diamonds) {
        Checker c(kDiamondsFile, assets, problems);
        checkDiamonds(tables.dataDiamond, c);
    }
}

} // namespace gb::content
