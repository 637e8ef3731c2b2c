/*
 * Builds a skill's text by replacing marker characters with values computed from its level.
 */
#include "menus/skills/SkillText.h"

namespace gb::menu {
namespace {

// The search goes on behind the inserted text, so a replacement containing the mark would not be
// replaced again.
void replaceAll(std::string& text, char mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, 1, with);
}

} // namespace

std::string describeSkill(const content::AmountSkill& skill, int level, bool vietnamese) {
    std::string text = vietnamese ? skill.descriableVNI : skill.descriable;
    replaceAll(text, '&', std::to_string(skill.percent + 3 * level) + "%");
    replaceAll(text, '#', std::to_string(skill.damage + 10 * level) + " ");
    replaceAll(text, '*', std::to_string(skill.time - level) + "s");
    return text;
}

} // namespace gb::menu
