#pragma once
// Loads the four content tables from <assetsRoot>/content/. Every problem is appended to
// `problems` with the file (relative to the assets root) and the JSON pointer of the field:
// an unreadable file, malformed JSON (with line and column), a missing field, a wrong type.
// A table whose file has an error is still returned with what could be read, and its
// ContentTables::readOk flag stays false. Nothing here throws.

#include "data/content/ContentProblem.h"
#include "data/content/ContentTables.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace gb::content {

inline constexpr std::string_view kLevelsFile = "content/levels.json";
inline constexpr std::string_view kSkillsFile = "content/skills.json";
inline constexpr std::string_view kWeaponsFile = "content/weapons.json";
inline constexpr std::string_view kDiamondsFile = "content/diamonds.json";

ContentTables loadContent(const std::filesystem::path& assetsRoot, std::vector<ContentProblem>& problems);

} // namespace gb::content
