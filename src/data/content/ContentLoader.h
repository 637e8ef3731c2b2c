#pragma once
// Loads the four content tables from <assetsRoot>/content/. Every problem is appended to
// `problems` with the file (relative to the assets root) and the JSON pointer of the field:
// an unreadable file, malformed JSON (with line and column), a missing field, a wrong type.
// A table whose file has an error is still returned with what could be read, and its
// ContentTables::readOk flag stays false. Nothing here throws.

#include "data/content/ContentTables.h"
#include "platform/core/LoadProblem.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace gb::content {

inline constexpr std::string_view kLevelsFile = "content/levels.json";
inline constexpr std::string_view kSkillsFile = "content/skills.json";
inline constexpr std::string_view kWeaponsFile = "content/weapons.json";
inline constexpr std::string_view kDiamondsFile = "content/diamonds.json";
inline constexpr std::array<std::string_view, 4> kContentFiles = {kLevelsFile, kSkillsFile, kWeaponsFile,
                                                                  kDiamondsFile};

ContentTables loadContent(const std::filesystem::path& assetsRoot, std::vector<LoadProblem>& problems);
// Replaces the table of `file` (one of kContentFiles) in `tables` with the one read from `text`.
void loadContentTable(std::string_view file, std::string_view text, ContentTables& tables,
                      std::vector<LoadProblem>& problems);

} // namespace gb::content
