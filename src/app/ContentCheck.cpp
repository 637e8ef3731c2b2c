#include "app/ContentCheck.h"

#include "app/GameSetup.h"
#include "data/GameContent.h"
#include "data/content/Content.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SpriteSize.h"

#include <algorithm>

namespace gb {
namespace {

class CatalogLookup : public content::AssetLookup {
public:
    CatalogLookup(const AssetCatalog& c, bool strict) : content::AssetLookup(strict), catalog_(c) {}
    bool hasTemplate(std::string_view name) const override { return catalog_.hasTemplate(name); }
    bool hasSprite(std::string_view name) const override { return catalog_.hasSprite(name); }

private:
    const AssetCatalog& catalog_;
};

std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void validateAllContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems) {
    AssetCatalog catalog(assetsRoot);
    AssetCatalog* previous = AssetCatalog::hasCurrent() ? &AssetCatalog::current() : nullptr;
    AssetCatalog::setCurrent(&catalog);

    std::vector<content::ContentProblem> cp;
    content::ContentTables tables = content::loadContent(assetsRoot, cp);
    setGameContent(tables); // the scenes below are built on these tables
    // Every template and sprite the tables name must exist.
    CatalogLookup lookup(catalog, true);
    content::checkContentShape(tables, lookup, cp);
    for (auto& p : cp)
        problems.push_back({p.file, p.path, p.message, p.warning});

    // Every skeleton must load, and every sprite its attachments name must exist.
    const auto spriteSize = pngSpriteSizes(assetsRoot);
    for (const auto& name : namesIn(assetsRoot / "skeletons")) {
        const std::string rel = "skeletons/" + name + ".json";
        std::vector<SkeletonLoadError> errors;
        auto data = SkeletonData::load(assetsRoot / rel, rel, spriteSize, errors);
        for (const auto& e : errors)
            problems.push_back({e.file, e.path, e.message});
        if (!data) continue;
        for (std::size_t i = 0; i < data->attachments().size(); ++i) {
            const auto& a = data->attachments()[i];
            if (!a.sprite.empty() && !catalog.hasSprite(a.sprite))
                problems.push_back({rel, "/attachments/" + a.name, "no sprite named \"" + a.sprite + "\""});
        }
    }

    // Every template and scene must build; a dry world holds them, with a
    // store in memory so nothing is written to the player's progress.
    auto dryStore = PrefStore::openInMemory();
    PrefStore::setCurrent(dryStore.get());
    World world;
    GameSetup setup(world, catalog);
    setup.configureWorld(problems);
    SceneLoader loader(world, catalog);
    for (const auto& name : namesIn(assetsRoot / "templates")) {
        std::vector<LoadProblem> tp;
        loader.instantiate(name, {}, nullptr, &tp);
        problems.insert(problems.end(), tp.begin(), tp.end());
    }
    for (const auto& name : namesIn(assetsRoot / "scenes")) {
        std::vector<LoadProblem> sp;
        loader.loadScene(name, sp);
        problems.insert(problems.end(), sp.begin(), sp.end());
    }
    AssetCatalog::setCurrent(previous);
    PrefStore::setCurrent(nullptr);
}

} // namespace gb
