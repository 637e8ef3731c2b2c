#pragma once
// The shape the game relies on when it indexes the content tables. Each broken rule is one
// problem at the JSON pointer of the field in its file. Names of templates and sprites are
// looked up through AssetLookup; a name that does not resolve is a warning until the art is in,
// or an error when the lookup says missing templates (or sprites) are errors.

#include "data/content/ContentTables.h"
#include "platform/core/LoadProblem.h"

#include <string_view>
#include <vector>

namespace gb::content {

inline constexpr int kHeroCount = 2;       // Spartan, Warrior
inline constexpr int kMapStyles = 5;       // background pairs per hero; idMap 0-4
inline constexpr int kWavesPerLevel = 3;   // the battle plays waves 0-2
inline constexpr int kDropSlots = 4;       // diamond kinds shown and dropped per level
inline constexpr int kMaxWeaponLevel = 5;  // weapon levels run 1-5
inline constexpr int kRecipeMaterials = 4; // diamonds per crafting recipe
inline constexpr int kMaxWeaponsPerHero =
    15; // the inventory lists weapons in 16 cells, with room for diamonds

// Tells whether a named object template or sprite exists. Implemented over the asset tree.
class AssetLookup {
public:
    explicit AssetLookup(bool missingAssetsAreErrors = false)
        : AssetLookup(missingAssetsAreErrors, missingAssetsAreErrors) {}
    AssetLookup(bool missingTemplatesAreErrors, bool missingSpritesAreErrors)
        : missingTemplatesAreErrors_(missingTemplatesAreErrors),
          missingSpritesAreErrors_(missingSpritesAreErrors) {}
    virtual ~AssetLookup() = default;

    virtual bool hasTemplate(std::string_view name) const = 0;
    virtual bool hasSprite(std::string_view name) const = 0;

    bool missingTemplatesAreErrors() const { return missingTemplatesAreErrors_; }
    bool missingSpritesAreErrors() const { return missingSpritesAreErrors_; }

protected:
    AssetLookup(const AssetLookup&) = default;
    AssetLookup& operator=(const AssetLookup&) = default;

private:
    bool missingTemplatesAreErrors_;
    bool missingSpritesAreErrors_;
};

// Appends one problem per broken rule. Tables not read cleanly (ContentTables::readOk) are skipped.
void checkContentShape(const ContentTables& tables, const AssetLookup& assets,
                       std::vector<LoadProblem>& problems);

} // namespace gb::content
