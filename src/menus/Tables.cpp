/*
 * Resolves content lookups in two steps: a table function picks the source, then the local at()
 * checks the index and returns a pointer into that table, or null. The choice is made again on
 * each call and for each table separately, so a DataGame holding only some tables still has the
 * others filled from gameContent(). The pointers and references lead into the tables themselves,
 * not to copies.
 */
#include "menus/Tables.h"

#include "data/DataGame.h"
#include "data/GameContent.h"

namespace gb::menu {
namespace {

template <class T> const T* at(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace

const content::DataWeapon& weaponTable() {
    return DataGame::ins && DataGame::ins->dataWeapon ? *DataGame::ins->dataWeapon : gameContent().dataWeapon;
}
const content::DataSkill& skillTable() {
    return DataGame::ins && DataGame::ins->dataSkill ? *DataGame::ins->dataSkill : gameContent().dataSkill;
}
const content::DataDiamond& diamondTable() {
    return DataGame::ins && DataGame::ins->dataDiamond ? *DataGame::ins->dataDiamond
                                                       : gameContent().dataDiamond;
}
const content::DataLevel& levelTable() {
    return DataGame::ins && DataGame::ins->dataLevel ? *DataGame::ins->dataLevel : gameContent().dataLevel;
}

const std::vector<content::DetailWeapon>& weaponsOf(int h) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<content::DetailWeapon> none;
    const auto* hero = at(weaponTable().slNhanVat, h);
    return hero ? hero->slVuKhi : none;
}

const content::DetailWeapon* weaponOf(int h, int w) {
    // An unknown hero yields the empty list, so any w then gives null.
    return at(weaponsOf(h), w);
}

const content::AmountSkill* skillOf(int h, int s) {
    const auto* hero = at(skillTable().SLNhanVat, h);
    return hero ? at(hero->slSKill, s) : nullptr;
}

const content::Diamond* diamondOf(int d) {
    return at(diamondTable().slDiamond, d);
}

const content::Level* levelOf(int L) {
    return at(levelTable().data, L);
}

std::string levelFrame(int k) {
    // Levels count from 1 and entries from 0: level 1 reads entry 0, while level 0 asks for entry
    // -1 and gets an empty string.
    const std::string* frame = at(weaponTable().colorLevelWeapon, k - 1);
    return frame ? *frame : std::string();
}

int bonusAt(const std::vector<int>& v, int i) {
    const int* b = at(v, i);
    return b ? *b : 0;
}

} // namespace gb::menu
