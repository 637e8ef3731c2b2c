#pragma once
// The asset tree of a run (--assets DIR): finds templates, scenes and
// sprites by name and keeps parsed template files.

#include "platform/core/LoadProblem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class AssetCatalog {
public:
    explicit AssetCatalog(std::filesystem::path root);

    static AssetCatalog& current();
    static bool hasCurrent();
    static void setCurrent(AssetCatalog* c);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view relative) const { return root_ / std::string(relative); }

    bool hasTemplate(std::string_view name) const;
    bool hasSprite(std::string_view name) const;
    std::filesystem::path templatePath(std::string_view name) const;
    std::filesystem::path scenePath(std::string_view name) const;
    std::filesystem::path spritePath(std::string_view name) const;

    // Parsed JSON of a data file under the root, cached; nullptr (and a
    // problem) if it is missing or malformed.
    const nlohmann::json* json(std::string_view relative, std::vector<LoadProblem>& problems);
    const nlohmann::json* templateJson(std::string_view name, std::vector<LoadProblem>& problems);
    // A data file given as text instead of read from disk (tests, fuzzing):
    // false, with the problems, if it does not parse.
    bool provide(std::string_view relative, std::string_view text, std::vector<LoadProblem>& problems);
    // Rises whenever a file already read may read differently (provide()), so that what was
    // compiled from it is compiled again.
    std::uint64_t version() const { return version_; }

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache_;
    std::uint64_t version_ = 0;
    // Names already seen on disk: loading a template checks every sprite and
    // template it names, and asking the file system each time is slow.
    mutable std::set<std::string, std::less<>> knownTemplates_, knownSprites_;
};

} // namespace gb
