/*
 * Turns asset names into paths under one root and keeps parsed JSON by relative path, so a
 * document that has parsed is not read from disk again. provide puts text into the same cache,
 * which lets it stand in for a file or replace one already read; templateJson is json with the
 * template path filled in.
 */
#include "platform/core/Assets.h"

#include "platform/core/JsonReader.h"

namespace gb {
namespace {
// Not owned: whoever calls setCurrent keeps the catalog alive. current() dereferences this without
// a check, so hasCurrent has to be true first.
AssetCatalog* g_catalog = nullptr;
}

AssetCatalog::AssetCatalog(std::filesystem::path root) : root_(std::move(root)) {}

AssetCatalog& AssetCatalog::current() {
    return *g_catalog;
}
bool AssetCatalog::hasCurrent() {
    return g_catalog != nullptr;
}
void AssetCatalog::setCurrent(AssetCatalog* c) {
    g_catalog = c;
}

std::filesystem::path AssetCatalog::templatePath(std::string_view name) const {
    return root_ / "templates" / (std::string(name) + ".json");
}
std::filesystem::path AssetCatalog::scenePath(std::string_view name) const {
    return root_ / "scenes" / (std::string(name) + ".json");
}
std::filesystem::path AssetCatalog::spritePath(std::string_view name) const {
    return root_ / "art" / (std::string(name) + ".png");
}

// Only a name found is remembered: a missing file is looked for again.
bool AssetCatalog::hasTemplate(std::string_view name) const {
    if (name.empty()) return false;
    if (knownTemplates_.contains(name)) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(templatePath(name), ec)) return false;
    knownTemplates_.emplace(name);
    return true;
}

bool AssetCatalog::hasSprite(std::string_view name) const {
    if (name.empty()) return false;
    if (knownSprites_.contains(name)) return true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(spritePath(name), ec)) return false;
    knownSprites_.emplace(name);
    return true;
}

const nlohmann::json* AssetCatalog::json(std::string_view relative, std::vector<LoadProblem>& problems) {
    if (auto it = cache_.find(relative); it != cache_.end()) return it->second.get();
    auto j = readJsonFile(root_ / std::string(relative), relative, problems);
    // Failures are not cached, so a later call tries the file again.
    if (!j) return nullptr;
    return cache_.insert_or_assign(std::string(relative), std::make_unique<nlohmann::json>(std::move(*j)))
        .first->second.get();
}

bool AssetCatalog::provide(std::string_view relative, std::string_view text,
                           std::vector<LoadProblem>& problems) {
    auto j = parseJson(text, relative, problems);
    if (!j) return false;
    // Replaces the old document, so a pointer that json gave earlier for this path is no longer
    // valid; the raised version tells holders to fetch again.
    cache_.insert_or_assign(std::string(relative), std::make_unique<nlohmann::json>(std::move(*j)));
    ++version_;
    // A provided template counts as known even if no file exists: templates/a.json adds a, while
    // templates/.json has no name and is left out.
    constexpr std::string_view dir = "templates/", ext = ".json";
    if (relative.starts_with(dir) && relative.ends_with(ext) && relative.size() > dir.size() + ext.size())
        knownTemplates_.emplace(relative.substr(dir.size(), relative.size() - dir.size() - ext.size()));
    return true;
}

const nlohmann::json* AssetCatalog::templateJson(std::string_view name, std::vector<LoadProblem>& problems) {
    return json("templates/" + std::string(name) + ".json", problems);
}

} // namespace gb
