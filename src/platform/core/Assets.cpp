#include "platform/core/Assets.h"

#include <fstream>
#include <sstream>

namespace gb {
namespace {
AssetCatalog* g_catalog = nullptr;
}

std::string LoadProblem::format() const {
    std::string s = file + ": " + (path.empty() ? "/" : path) + ": ";
    if (warning) s += "warning: ";
    return s + message;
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

bool readJsonFile(const std::filesystem::path& file, const std::string& displayName, nlohmann::json& out,
                  std::vector<LoadProblem>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back({displayName, "", "cannot open file"});
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a person can find.
        std::size_t line = 1, col = 1;
        for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        problems.push_back(
            {displayName, "",
             "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(col)});
        return false;
    }
    return true;
}

const nlohmann::json* AssetCatalog::json(std::string_view relative, std::vector<LoadProblem>& problems) {
    if (auto it = cache_.find(relative); it != cache_.end()) return it->second.get();
    auto j = std::make_unique<nlohmann::json>();
    if (!readJsonFile(root_ / std::string(relative), std::string(relative), *j, problems)) return nullptr;
    const nlohmann::json* raw = j.get();
    cache_.emplace(std::string(relative), std::move(j));
    return raw;
}

const nlohmann::json* AssetCatalog::templateJson(std::string_view name, std::vector<LoadProblem>& problems) {
    return json("templates/" + std::string(name) + ".json", problems);
}

} // namespace gb
