/*
 * Loads a skeleton when its name is first asked for, keeps the result in one static map and hands
 * the same shared data to later callers. Clearing the map drops only its own references: data a
 * caller still holds lives on, and the next request reads the file again.
 */
#include "platform/scene2d/SkeletonCache.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SpriteSize.h"

#include <map>
#include <string>

namespace gb {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> c;
    return c;
}

} // namespace

std::shared_ptr<const SkeletonData> sharedSkeleton(std::string_view name) {
    if (name.empty()) return nullptr;
    // This return caches nothing, so a later call, made once a catalog exists, can still load the
    // file.
    if (!AssetCatalog::hasCurrent()) {
        logError("skeletons/" + std::string(name) + ".json: no assets to load it from");
        return nullptr;
    }
    const AssetCatalog& assets = AssetCatalog::current();
    // The root is in the key so that one name under two asset roots gets two entries.
    const std::string key = assets.root().string() + '\n' + std::string(name);
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;

    const std::string display = "skeletons/" + std::string(name) + ".json";
    std::vector<LoadProblem> errors;
    auto data = SkeletonData::load(assets.path(display), display, pngSpriteSizes(assets.root()), errors);
    for (const auto& e : errors)
        logError(e.format());
    c.emplace(key, data); // a failure is remembered too, and reported once
    return data;
}

void clearSkeletonCache() {
    cache().clear();
}

} // namespace gb
