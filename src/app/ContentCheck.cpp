/*
 * Checks the game's content and collects what is wrong as a list of LoadProblem entries.
 * loadCheckedContent covers the tables alone and hands them back if they have no errors.
 * validateAllContent goes further: it checks the tables and skeletons, then builds the templates
 * and scenes in a throwaway world and looks up the animations their components play. That build
 * relies on process-wide state, so the catalog, the content tables and the pref store are set
 * before it starts. The checks append to one shared list and carry on after a problem, so one run
 * reports as much as it can.
 */
#include "app/ContentCheck.h"

#include "app/GameSetup.h"
#include "data/GameContent.h"
#include "data/content/Content.h"
#include "platform/core/Assets.h"
#include "platform/core/JsonReader.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/PlaysAnimations.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SpriteSize.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace gb {
namespace {

// Every sprite the tables name must exist, and every template: a missing
// template is a warning when the game starts (that level spawns nothing of
// it) and fails --validate-content, like every other problem.
class CatalogLookup : public content::AssetLookup {
public:
    // Keeps a reference, so the catalog must outlive the lookup.
    explicit CatalogLookup(const AssetCatalog& c)
        : content::AssetLookup(/*missingTemplatesAreErrors=*/false, /*missingSpritesAreErrors=*/true),
          catalog_(c) {}
    bool hasTemplate(std::string_view name) const override { return catalog_.hasTemplate(name); }
    bool hasSprite(std::string_view name) const override { return catalog_.hasSprite(name); }

private:
    const AssetCatalog& catalog_;
};

// Gives the names without their extension: "walk.json" becomes "walk". A folder that cannot be
// opened gives an empty list through ec instead of an exception. Directory order is unspecified,
// so sorting keeps the order of the reports the same from run to run.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Returns the tables even when problems were found; the caller decides whether they can be used.
content::ContentTables loadAndCheckTables(const std::filesystem::path& assetsRoot,
                                          std::vector<LoadProblem>& problems) {
    const AssetCatalog catalog(assetsRoot);
    content::ContentTables tables = content::loadContent(assetsRoot, problems);
    content::checkContentShape(tables, CatalogLookup(catalog), problems);
    return tables;
}

// Every skeleton must load, and every sprite its attachments name must exist.
void checkSkeletons(const std::filesystem::path& assetsRoot, const AssetCatalog& catalog,
                    std::vector<LoadProblem>& problems) {
    const auto spriteSize = pngSpriteSizes(assetsRoot);
    for (const auto& name : namesIn(assetsRoot / "skeletons")) {
        const std::string rel = "skeletons/" + name + ".json";
        auto data = SkeletonData::load(assetsRoot / rel, rel, spriteSize, problems);
        // Without data there are no attachments to look at, so the check moves on to the next
        // skeleton.
        if (!data) continue;
        for (const auto& a : data->attachments()) {
            if (a.sprite.empty() || catalog.hasSprite(a.sprite)) continue;
            // Builds the place inside the JSON file that names the sprite: the default skin, then
            // the slot's name, then the attachment's, then its "sprite" key.
            const std::string path = childPath(
                childPath(childPath("/skins/default", data->slots()[a.slot].name), a.name), "sprite");
            problems.push_back({rel, path, "no sprite named \"" + a.sprite + "\""});
        }
    }
}

// The skeletons the animation check looks names up in, each read once. Their
// own problems are reported by checkSkeletons.
class SkeletonShelf {
public:
    explicit SkeletonShelf(const std::filesystem::path& root) : root_(root), sizes_(pngSpriteSizes(root)) {}

    // Tells a skeleton that has no file from one whose file does not load; get returns null for
    // both.
    bool exists(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::is_regular_file(file(name), ec);
    }
    // A failed load is kept as null too, so a broken file is read once and not again for each
    // component that uses it. The pointer belongs to the shelf and is good for as long as the
    // shelf lives.
    const SkeletonData* get(const std::string& name) {
        auto it = loaded_.find(name);
        if (it == loaded_.end()) {
            std::vector<LoadProblem> ignored;
            it = loaded_.emplace(name, SkeletonData::load(file(name), name, sizes_, ignored)).first;
        }
        return it->second.get();
    }

private:
    std::filesystem::path file(const std::string& name) const {
        return root_ / "skeletons" / (name + ".json");
    }

    std::filesystem::path root_;
    SpriteSizeFn sizes_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> loaded_;
};

// Each component that plays animations on its object's skeleton finds every
// name it plays there.
void checkAnimations(const std::vector<BuiltComponent>& built, SkeletonShelf& skeletons,
                     std::vector<LoadProblem>& problems) {
    std::vector<PlaysAnimations::Use> uses;
    for (const BuiltComponent& b : built) {
        const auto* player = dynamic_cast<const PlaysAnimations*>(b.component);
        if (!player) continue;
        const auto* skeleton = b.component->gameObject().getComponent<SkeletonAnimation>();
        // Nothing to look names up in: the object has no skeleton component, or that component
        // names no skeleton.
        if (!skeleton || skeleton->skeletonName.empty()) continue;
        const std::string& name = skeleton->skeletonName;
        // Only the skeleton component itself reports a missing skeleton. Other players on the same
        // object get null from the shelf below and stay silent, so one missing file is not
        // reported again by each of them.
        if (skeleton == b.component && !skeletons.exists(name)) {
            problems.push_back({b.file, b.node->contains("skeleton") ? childPath(b.path, "skeleton") : b.path,
                                "no skeleton named \"" + name + "\""});
            continue;
        }
        const SkeletonData* data = skeletons.get(name);
        if (!data) continue;
        // The list is shared by all components to save allocations, and has to be emptied so that
        // one component's names are not reported under another.
        uses.clear();
        player->animationsPlayed(uses);
        for (const auto& use : uses) {
            if (data->findAnimation(use.animation)) continue;
            // A name that the component's JSON does not state has no place of its own to point at.
            // The path then stops at the component, and the message starts with the field's name
            // instead.
            const bool inFile = b.node->contains(use.field);
            problems.push_back({b.file, inFile ? childPath(b.path, use.field) : b.path,
                                std::string(inFile ? "" : std::string(use.field) + ": ") + "the skeleton \"" +
                                    name + "\" has no animation \"" + std::string(use.animation) + "\""});
        }
    }
}

// A template nested in others reports its problems with each of them.
void dropRepeats(std::vector<LoadProblem>& problems) {
    std::set<std::tuple<std::string, std::string, std::string, bool>> seen;
    std::vector<LoadProblem> once;
    for (auto& p : problems)
        if (seen.emplace(p.file, p.path, p.message, p.warning).second) once.push_back(std::move(p));
    problems = std::move(once);
}

} // namespace

std::optional<content::ContentTables> loadCheckedContent(const std::filesystem::path& assetsRoot,
                                                         std::vector<LoadProblem>& problems) {
    // The list may already hold problems from earlier steps; only those added from here on decide
    // the result. Warnings, such as a missing template, do not stop the tables from being
    // returned.
    const std::size_t before = problems.size();
    content::ContentTables tables = loadAndCheckTables(assetsRoot, problems);
    if (hasErrors(std::span(problems).subspan(before))) return std::nullopt;
    return tables;
}

void validateAllContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems) {
    AssetCatalog catalog(assetsRoot);
    // The catalog set below is a local of this function, so the one in use before is remembered
    // and put back at the end.
    AssetCatalog* previous = AssetCatalog::hasCurrent() ? &AssetCatalog::current() : nullptr;
    AssetCatalog::setCurrent(&catalog);

    setGameContent(loadAndCheckTables(assetsRoot, problems)); // the scenes below are built on these tables
    checkSkeletons(assetsRoot, catalog, problems);

    // Every template and scene must build; a dry world holds them, with a
    // store in memory so nothing is written to the player's progress.
    auto dryStore = PrefStore::openInMemory();
    PrefStore::setCurrent(dryStore.get());
    {
        // The inner scope destroys the loader and the world while the dry store and this catalog
        // are still current, so objects being torn down can still reach both.
        World world;
        GameSetup setup(world, catalog);
        setup.configureWorld(problems);
        SceneLoader loader(world, catalog);
        std::vector<BuiltComponent> built;
        // The loader records the components it builds in this list, which is how checkAnimations
        // gets to see them.
        loader.setBuildLog(&built);
        SkeletonShelf skeletons(assetsRoot);
        for (const auto& name : namesIn(assetsRoot / "templates")) {
            // Emptied before each build, so the animation check covers just the template at hand
            // and not the components of earlier ones.
            built.clear();
            loader.instantiate(name, {}, nullptr, &problems);
            checkAnimations(built, skeletons, problems);
        }
        for (const auto& name : namesIn(assetsRoot / "scenes")) {
            built.clear();
            loader.loadScene(name, problems);
            checkAnimations(built, skeletons, problems);
        }
    }
    // Both pointers would otherwise refer to locals that end with this function. The earlier
    // catalog comes back, while no pref store is current afterwards; the tables given to
    // setGameContent stay in place.
    AssetCatalog::setCurrent(previous);
    PrefStore::setCurrent(nullptr);
    dropRepeats(problems);
}

int runContentValidation(const std::filesystem::path& assetsRoot) {
    std::vector<LoadProblem> problems;
    validateAllContent(assetsRoot, problems);
    // One problem a line on standard output; the return value is meant as an exit code, 0 only for
    // an empty list.
    for (const auto& p : problems)
        std::puts(p.format().c_str());
    // A warning fails the check too: the shipped content has none.
    return problems.empty() ? 0 : 1;
}

} // namespace gb
