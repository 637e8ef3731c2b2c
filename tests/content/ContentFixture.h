/*
 * Gives the content tests a source folder and a fixed list of asset names, so they can check
 * content without opening a real asset tree for lookups. The names are built once in the
 * constructor and only read afterwards. The flag given to the base class decides whether a missing
 * name counts as an error or a warning.
 */
#pragma once
// Helpers shared by the content tests: where the source assets are, and an asset lookup that
// knows exactly the template and sprite names the asset tree promises (assets/README.md).

#include "data/content/ShapeCheck.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace gb::content::test {

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another asset folder without a rebuild.
inline std::filesystem::path sourceAssets() {
    const char* dir = std::getenv("GB_SOURCE_ASSETS");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(GB_TEST_SOURCE_ASSETS);
}

class SharedNames final : public AssetLookup {
public:
    explicit SharedNames(bool missingAssetsAreErrors = false) : AssetLookup(missingAssetsAreErrors) {
        for (const char* t :
             {"HeroSpartan",      "HeroWarrior",     "EnemyWalk1",     "EnemyWalk2",      "EnemyMutan1",
              "EnemyMutan2",      "EnemyBowArcher",  "EnemyBowGunner", "EnemyBowTwoGun",  "EnemyBowFire",
              "EnemyFlySummon",   "EnemyFlyDive",    "EnemyFlyBuff",   "EnemyFlySummon2", "BossStoneGolem",
              "BossBlazingAbyss", "BossBloodSeeker", "BossButcher",    "BossDoomFather",  "BossHellVanguard"})
            templates_.insert(t);
        // Maps and weapon frames are numbered from 1 to 5, unlike the icons below, which start at
        // 0.
        for (int n = 1; n <= 5; ++n) {
            templates_.insert("MapSpartan" + std::to_string(n));
            templates_.insert("MapWarrior" + std::to_string(n));
            sprites_.insert("ui/frames/weapon_level_" + std::to_string(n));
        }
        for (const char* hero : {"spartan", "warrior"}) {
            // Skill numbers have two digits: 9 gives "spartan_09" and 10 gives "spartan_10".
            // Weapon numbers aren't padded.
            for (int s = 0; s < 15; ++s)
                sprites_.insert(std::string("icons/skills/") + hero + (s < 10 ? "_0" : "_") +
                                std::to_string(s));
            for (int w = 0; w < 8; ++w)
                sprites_.insert(std::string("icons/weapons/") + hero + "_" + std::to_string(w));
        }
        for (int d = 0; d < 12; ++d)
            sprites_.insert(std::string("icons/diamonds/diamond_") + (d < 10 ? "0" : "") + std::to_string(d));
    }

    // The set is keyed by std::string and its default comparator can't search by string_view,
    // hence the temporary string. The match is exact, including case.
    bool hasTemplate(std::string_view name) const override { return templates_.contains(std::string(name)); }
    bool hasSprite(std::string_view name) const override { return sprites_.contains(std::string(name)); }

private:
    std::set<std::string> templates_;
    std::set<std::string> sprites_;
};

} // namespace gb::content::test
